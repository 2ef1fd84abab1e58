//===- SimplifiedRegisterLiveAnalysis.h - Block-local liveness --*- C++ -*-===//
//
// Whether one physical register is live at an instruction, judged from the
// instruction's own block only: a register live out of the block counts as
// dead at its end. Each block is scanned once, backwards, on its first
// query; the answer set is kept, so a block must not be asked again after
// its instructions changed in ways that matter to the register.
//
//===----------------------------------------------------------------------===//

#ifndef VELMOR_CODEGEN_AROUNDALLOCATION_SIMPLIFIEDREGISTERLIVEANALYSIS_H
#define VELMOR_CODEGEN_AROUNDALLOCATION_SIMPLIFIEDREGISTERLIVEANALYSIS_H

#include "llvm/ADT/DenseMap.h"
#include "llvm/ADT/SmallPtrSet.h"

namespace llvm {
class MachineBasicBlock;
class MachineInstr;
class TargetRegisterInfo;
} // namespace llvm

namespace velmor {

class SimplifiedRegisterLiveAnalysis {
public:
  SimplifiedRegisterLiveAnalysis(unsigned Reg,
                                 const llvm::TargetRegisterInfo &TRI)
      : Reg(Reg), TRI(TRI), LiveRanges(64) {}

  /// (Re)computes the instructions of \p MBB inside a block-local live
  /// range of the register: readers, and every instruction between a
  /// writer and the readers of what it wrote.
  void createLiveRangeOfMBB(const llvm::MachineBasicBlock *MBB);

  bool isLiveAt(const llvm::MachineInstr *MI,
                const llvm::MachineBasicBlock *MBB);
  /// isLiveAt for the instruction's own block.
  bool isLiveAt(const llvm::MachineInstr *MI);

private:
  unsigned Reg;
  const llvm::TargetRegisterInfo &TRI;
  llvm::DenseMap<const llvm::MachineBasicBlock *,
                 llvm::SmallPtrSet<const llvm::MachineInstr *, 16>>
      LiveRanges;
};

} // namespace velmor

#endif // VELMOR_CODEGEN_AROUNDALLOCATION_SIMPLIFIEDREGISTERLIVEANALYSIS_H
