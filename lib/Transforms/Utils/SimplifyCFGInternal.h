//===- SimplifyCFGInternal.h - Block simplification internals ---*- C++ -*-===//
//
// The options and helpers that the block simplification, its select
// formation and its switch formation share. Not part of the public interface.
//
//===----------------------------------------------------------------------===//

#ifndef VELMOR_LIB_TRANSFORMS_UTILS_SIMPLIFYCFGINTERNAL_H
#define VELMOR_LIB_TRANSFORMS_UTILS_SIMPLIFYCFGINTERNAL_H

#include "llvm/Support/CommandLine.h"

namespace llvm {
class BasicBlock;
class BranchInst;
class Instruction;
class Value;
} // namespace llvm

namespace velmor {

extern llvm::cl::opt<bool> EnableGenSwitch;
extern llvm::cl::opt<unsigned> PhiNodeThresHold;
extern llvm::cl::opt<bool> SelectInvalidatesAddCondition;

/// True when every instruction of \p BB in front of its terminator \p T is a
/// PHI node or just for debug information.
bool isTerminatorFirstRelevantInsn(llvm::BasicBlock *BB, llvm::Instruction *T);

/// The first instruction of \p BB that is not just for debug information.
llvm::Instruction *getFirstRelevantInst(llvm::BasicBlock *BB);

/// The next instruction after \p I that is not just for debug information,
/// or null at the end of the block.
llvm::Instruction *getNextRelevantInst(llvm::Instruction *I);

/// Erases terminator \p TI and then its condition when that became dead.
void eraseTerminatorAndDCECond(llvm::Instruction *TI);

/// False when a successor common to the blocks of both terminators would
/// need two different PHI values for the one merged block.
bool safeToMergeTerminators(llvm::Instruction *T1, llvm::Instruction *T2);

/// \p NewPred now reaches \p Succ as \p ExistPred does.
void addPredecessorToBlock(llvm::BasicBlock *Succ, llvm::BasicBlock *NewPred,
                           llvm::BasicBlock *ExistPred);

/// Folds a block that only computes the condition of its branch \p BI into
/// a predecessor branching to one of the same destinations, combining both
/// conditions; true when one was folded.
bool foldBranchToCommonDest(llvm::BranchInst *BI);

/// True when the block ending in the conditional branch \p BB holds at most
/// 11 instructions besides it, none used outside the block or by a PHI node.
bool blockIsSimpleEnoughToThreadThrough(llvm::BasicBlock *BB);

/// Threads each predecessor that gives the PHI-node condition of \p BI a
/// constant straight to the destination it decides; true when it did.
bool foldCondBranchOnPHI(llvm::BranchInst *BI);

/// Simplifies the conditional branch \p BI using the conditional branch
/// \p PBI of a predecessor: decides BI when both test the same condition, or
/// merges both into \p PBI when BI is alone in its block and they share a
/// destination; true when it changed anything.
bool simplifyCondBranchToCondBranch(llvm::BranchInst *PBI,
                                    llvm::BranchInst *BI);

/// Folds \p BB, which holds only PHI nodes, debug-information instructions
/// and an unconditional branch to \p Succ, into \p Succ; true when it did.
bool tryToSimplifyUncondBranchFromEmptyBlock(llvm::BasicBlock *BB,
                                             llvm::BasicBlock *Succ);

/// True when \p I may be moved into the block of a conditional branch by the
/// then/else hoisting.
bool canHoistInst(llvm::Instruction *I);

/// Hoists the identical leading instructions of both arms of \p BI in front
/// of the compare chain that feeds it.
bool hoistThenElseCodeToIf(llvm::BranchInst *BI);

/// The value compared against constants by \p TI (a switch, or a branch on
/// an equality compare of a value with a constant); null otherwise.
llvm::Value *isValueEqualityComparison(llvm::Instruction *TI);

/// Merges the comparisons of the terminator \p TI of its block into the
/// predecessors that compare the same value; true when one was folded.
bool foldValueComparisonIntoPredecessors(llvm::Instruction *TI);

/// Simplifies \p TI, which compares a value against constants, knowing what
/// the terminator of the single predecessor \p Pred decided about it.
bool simplifyEqualityComparisonWithOnlyPredecessor(llvm::Instruction *TI,
                                                   llvm::BasicBlock *Pred);

/// Turns the branch of a predecessor of \p BB on an or-chain of equality
/// tests (or an and-chain of inequality tests) into a switch.
bool formSwitchFromEqualityChain(llvm::BasicBlock *BB);

} // namespace velmor

#endif // VELMOR_LIB_TRANSFORMS_UTILS_SIMPLIFYCFGINTERNAL_H
