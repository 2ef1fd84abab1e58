//===- LoopUtils.h - Loop-shape tests and the perfect-nest converter -*- C++ -*-//
//
// Tests of the shape of loops and loop nests that the loop passes share
// (single sub loop, single exiting block, dedicated exit block, the
// perfect-nest tests on the two sides of an inner loop, the guard block of a
// loop, the exiting branch on the canonical induction variable), the repair
// of loop-closed SSA form after instructions moved into a loop, and
// PerfectlyNestedLoopConverter, which moves the instructions between the
// levels of a nest into its innermost loop.
//
//===----------------------------------------------------------------------===//

#ifndef VELMOR_TRANSFORMS_UTILS_LOOPUTILS_H
#define VELMOR_TRANSFORMS_UTILS_LOOPUTILS_H

#include "llvm/ADT/SmallVector.h"
#include "llvm/Support/CommandLine.h"

namespace llvm {
class AAResults;
class AliasSetTracker;
class BasicBlock;
class BranchInst;
class DominatorTree;
class Instruction;
class Loop;
class LoopInfo;
class Pass;
class Value;
} // namespace llvm

namespace velmor {

class DependenceAnalysis;
template <typename LoopT> class LoopRecords;

/// Also move the instructions below each inner loop into the innermost loop.
extern llvm::cl::opt<bool> EnableFullConvertPerfectlyNestedLoop;

/// \p L's only sub loop, or null when it has none; several are an internal
/// error.
llvm::Loop *getSingleSubLoop(llvm::Loop *L);
/// Every user of \p I is an instruction of \p L (or, with \p AllowPHIUsers,
/// any PHI node).
bool isOnlyUsedInLoop(llvm::Instruction *I, llvm::Loop *L, bool AllowPHIUsers);
/// No PHI node of \p L's header uses \p I.
bool isNotUsedInLoopHeaderPHI(llvm::Instruction *I, llvm::Loop *L);
/// \p V is a one-input PHI node in \p BB or in a block \p BB dominates.
bool isLCSSAPHINode(llvm::Value *V, llvm::BasicBlock *BB,
                    llvm::DominatorTree *DT);
/// The function of \p L calls the loop-counter decrement-and-compare
/// intrinsic, so loop transformations leave all its loops alone.
bool isSuppressLoopTrans(llvm::Loop *L);
/// Nothing but control flow lies between \p L's header and its sub loop.
bool isPerfectlyNestedLoopUpsideEdge(llvm::Loop *L);
/// Nothing but control flow and PHI nodes lies between \p L's sub loop and
/// \p L's latch.
bool isPerfectlyNestedLoopDownsideEdge(llvm::Loop *L, llvm::DominatorTree *DT);
/// \p L has a preheader and only its header is entered from outside.
bool isSimplePredecessorLoop(llvm::Loop *L);
/// The exit block with a single predecessor that the conditional branch of
/// \p BB (\p L's latch or header) leads to, or null.
llvm::BasicBlock *getLoopExitBlock(llvm::BasicBlock *BB, llvm::Loop *L);
/// The block whose branch decides whether \p L runs at all, or null.
llvm::BasicBlock *getLoopExecCondBlock(llvm::Loop *L,
                                       llvm::BasicBlock *ExitingBB,
                                       llvm::DominatorTree *DT);
/// The exiting branch comparing the canonical induction variable with a
/// loop-invariant bound, or null.
llvm::BranchInst *getLoopExitingBrInst(llvm::Loop *L, bool SkipLatchBranchTest);
/// \p Inner does not run on every iteration of \p Outer.
bool containLoopExecCondBlock(llvm::Loop *Outer, llvm::Loop *Inner,
                              llvm::DominatorTree *DT);
/// The single exiting block (latch or header) of a loop with one exit edge,
/// or null.
llvm::BasicBlock *getSingleLoopExitingBlock(llvm::Loop *L);
/// Gives the uses of \p I outside its loop, and then outside each enclosing
/// loop, a loop-closed PHI node.
void updateLCSSAForm(llvm::Instruction *I, llvm::LoopInfo *LI);

/// Turns a loop nest into a perfect nest by moving the instructions above
/// each inner loop (and, with EnableFullConvertPerfectlyNestedLoop, below
/// it) into the innermost loop, where repeating them leaves the program's
/// meaning unchanged.
class PerfectlyNestedLoopConverter {
  llvm::Loop *Outer = nullptr;
  llvm::Loop *Inner = nullptr;
  llvm::BasicBlock *InnerExitingBlock = nullptr;
  llvm::SmallVector<llvm::Instruction *, 8> UpsideMovedInsts;
  llvm::SmallVector<llvm::Instruction *, 8> DownsideMovedInsts;
  llvm::AAResults *AA = nullptr;
  DependenceAnalysis *DA = nullptr;
  llvm::DominatorTree *DT = nullptr;
  llvm::LoopInfo *LI = nullptr;
  LoopRecords<llvm::Loop> *Records = nullptr;

public:
  /// Converts the nest from \p Outer down to its innermost loop \p Inner;
  /// true when an instruction moved. \p P provides the alias analysis, the
  /// dependence analysis, the dominator tree and the loop information, and
  /// the loop records when it keeps them.
  bool convertToPerfectlyNestedLoop(llvm::Loop *Outer, llvm::Loop *Inner,
                                    llvm::Pass *P);
  /// Whether the nest can be converted; fetches the analyses.
  bool initialize(llvm::Loop *Outer, llvm::Loop *Inner, llvm::Pass *P);
  bool moveUpsideInstsToInnerMostLoop(llvm::Loop *L);
  bool moveDownsideInstsToInnerMostLoop(llvm::Loop *L);
  bool canMoveToInnerMostLoopHeader(llvm::Instruction *I,
                                    llvm::AliasSetTracker *AST);
  /// On true, \p I's operands that are loop-closed PHI nodes of the
  /// innermost loop's exit are replaced by the values they carry.
  bool canMoveToInnerMostLoopLatch(llvm::Instruction *I,
                                   llvm::AliasSetTracker *AST);
  llvm::Value *getValueBeforeLCSSAForm(llvm::Value *V);
  void addSideEffectInstIntoAliasSet(llvm::Loop *L, llvm::AliasSetTracker *AST,
                                     bool AddReaders, bool AddWriters);
};

} // namespace velmor

#endif // VELMOR_TRANSFORMS_UTILS_LOOPUTILS_H
