//===- TemporaryRegisterFinder.h - Scratch registers after allocation -*- C++ -*-===//
//
// Picks a free physical register at one instruction of allocated code: the
// register scavenger tells which candidates are free just before it, each
// free candidate is scored by how little choosing it would constrain a
// later scheduler (no new ordering against the last reader of its old value
// and against its next writer), and the lowest-numbered candidate of the
// best score is taken and recorded as used in the function. A target
// derives from the finder to supply the candidates and its scheduling
// barriers.
//
//===----------------------------------------------------------------------===//

#ifndef VELMOR_CODEGEN_AROUNDALLOCATION_TEMPORARYREGISTERFINDER_H
#define VELMOR_CODEGEN_AROUNDALLOCATION_TEMPORARYREGISTERFINDER_H

#include "llvm/ADT/BitVector.h"
#include "llvm/CodeGen/RegisterScavenging.h"

#include <set>

namespace llvm {
class MachineFunction;
class MachineInstr;
class MachineRegisterInfo;
class TargetRegisterClass;
class TargetRegisterInfo;
} // namespace llvm

namespace velmor {

class TemporaryRegisterFinder {
public:
  explicit TemporaryRegisterFinder(llvm::MachineFunction &MF);
  virtual ~TemporaryRegisterFinder();

  /// A free candidate register at \p MI; none is an internal error.
  unsigned FindTemporaryReg(llvm::MachineInstr &MI);

  /// True for an instruction across which nothing is scheduled.
  virtual bool StopScheduling(const llvm::MachineInstr &MI) const {
    return false;
  }

  void SetUpRegScavengerforThePointBeforeMI(llvm::MachineInstr &MI);
  /// The free candidates at \p MI (the scavenger set up for it) with the
  /// best score.
  void LookUpLeastScheduingHazardTemporaryRegisters(llvm::MachineInstr &MI,
                                                    llvm::BitVector &Result);
  /// 1 when writing \p Reg at \p MI orders it after no earlier reader.
  unsigned EvaluateInputDependency(unsigned Reg, llvm::MachineInstr &MI) const;
  /// 1 when using \p Reg at \p MI orders it before no later writer.
  unsigned EvaluateOutputDependency(unsigned Reg,
                                    llvm::MachineInstr &MI) const;
  unsigned EvaluateDependency(unsigned Reg, llvm::MachineInstr &MI) const;
  /// Whether \p Later depends on \p Earlier, of the same block, through
  /// registers or memory.
  bool DependsOn(const llvm::MachineInstr &Later,
                 const llvm::MachineInstr &Earlier) const;
  /// Whether \p MI reads a register of \p Deps, or loads while its memory
  /// bit (the one past the registers) is set.
  bool DependsOn(const llvm::BitVector &Deps,
                 const llvm::MachineInstr &MI) const;

protected:
  /// Only registers of this class are chosen.
  const llvm::TargetRegisterClass *CandidateClass = nullptr;
  std::set<unsigned> Candidates;

private:
  llvm::RegScavenger RS;
  const llvm::TargetRegisterInfo *TRI;
  llvm::MachineRegisterInfo *MRI;
};

} // namespace velmor

#endif // VELMOR_CODEGEN_AROUNDALLOCATION_TEMPORARYREGISTERFINDER_H
