//===- SimpleRegisterCoalescing.h - Copy coalescing ------------*- C++ -*-===//
//
// Removes register-to-register copies before allocation by merging the live
// interval of a copy's source into that of its destination, then deletes
// the copies that became identities, repairs kill flags and computes the
// spill weight of every virtual register's interval.
//
//===----------------------------------------------------------------------===//

#ifndef VELMOR_CODEGEN_REGALLOC_SIMPLEREGISTERCOALESCING_H
#define VELMOR_CODEGEN_REGALLOC_SIMPLEREGISTERCOALESCING_H

#include "llvm/ADT/BitVector.h"
#include "llvm/ADT/DenseMap.h"
#include "llvm/ADT/SmallPtrSet.h"
#include "llvm/CodeGen/MachineFunctionPass.h"

#include <queue>
#include <vector>

namespace llvm {
class MachineLoopInfo;
class MachineRegisterInfo;
class TargetRegisterInfo;
} // namespace llvm

namespace velmor {

class LiveInterval;
class LiveIntervals;

/// A copy offered to the join decision.
struct CopyRec {
  llvm::MachineInstr *MI;
  unsigned LoopDepth;
  bool isBackEdge;
};

/// Orders the join queue: deeper loops first, then back-edge copies.
struct CopyRecSort {
  bool operator()(const CopyRec &L, const CopyRec &R) const;
};

class SimpleRegisterCoalescing : public llvm::MachineFunctionPass {
public:
  static char ID;
  SimpleRegisterCoalescing();

  llvm::StringRef getPassName() const override {
    return "Simple Register Coalescing";
  }
  void getAnalysisUsage(llvm::AnalysisUsage &AU) const override;
  bool runOnMachineFunction(llvm::MachineFunction &MF) override;
  void releaseMemory() override { JoinedCopies.clear(); }
  void print(llvm::raw_ostream &OS, const llvm::Module *M) const override;

  /// Coalesces \p MF, whose intervals are \p LIs and loops \p Loops.
  void coalesce(llvm::MachineFunction &MF, LiveIntervals &LIs,
                const llvm::MachineLoopInfo &Loops);

  /// Decides one copy: true when it was removed; otherwise \p Again tells
  /// whether it may become joinable later.
  bool JoinCopy(CopyRec &Rec, bool &Again);

private:
  void joinIntervals();
  void CopyCoalesceInMBB(llvm::MachineBasicBlock *MBB,
                         std::vector<CopyRec> &TryAgain);
  /// Merges the intervals of a copy's source and destination when they do
  /// not interfere. \p Swapped is set when the source survives (it is a
  /// physical register).
  bool JoinIntervals(LiveInterval &DstInt, LiveInterval &SrcInt,
                     llvm::MachineInstr *CopyMI, bool &Swapped);
  /// Whether a copy between physical register \p P and virtual register
  /// \p V would tie \p P down over a long, sparsely used range.
  bool isTooSparseForPhysJoin(unsigned P, unsigned V, bool BackEdge);
  /// Whether virtual interval \p VI overlaps the interval of a register
  /// that overlaps physical register \p P, other than \p P itself.
  bool overlapsAliasOf(const LiveInterval &VI, unsigned P);
  /// Gives the sub-registers of \p P the ranges of \p VI as clobbers and
  /// makes \p P live into the blocks \p VI enters.
  void extendPhysReg(unsigned P, const LiveInterval &VI);
  bool differingRegisterClasses(unsigned RegA, unsigned RegB) const;
  bool JoinCopyFromReservedRegister(llvm::MachineInstr *CopyMI,
                                    unsigned SrcReg, unsigned DstReg);
  void UpdateRegDefsUses(unsigned SrcReg, unsigned DstReg);
  bool isBackEdgeCopy(llvm::MachineInstr *CopyMI, unsigned DstReg) const;
  void deleteInstr(llvm::MachineInstr *MI);
  void rewrite();
  void computeSpillWeights();

  llvm::MachineFunction *MF = nullptr;
  llvm::MachineRegisterInfo *MRI = nullptr;
  const llvm::TargetRegisterInfo *TRI = nullptr;
  const llvm::TargetInstrInfo *TII = nullptr;
  LiveIntervals *LIs = nullptr;
  const llvm::MachineLoopInfo *Loops = nullptr;
  llvm::BitVector Allocatable;
  /// Number of allocatable registers per class, for the current function.
  llvm::DenseMap<const llvm::TargetRegisterClass *, unsigned> ClassSizes;
  /// Copies joined or made redundant, deleted by the rewrite.
  llvm::SmallPtrSet<llvm::MachineInstr *, 32> JoinedCopies;
  /// The join queue of the priority scheme; null in the block-local one.
  std::unique_ptr<
      std::priority_queue<CopyRec, std::vector<CopyRec>, CopyRecSort>>
      JoinQueue;
};

llvm::FunctionPass *createSimpleRegisterCoalescer();

} // namespace velmor

#endif // VELMOR_CODEGEN_REGALLOC_SIMPLEREGISTERCOALESCING_H
