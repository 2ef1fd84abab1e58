//===- IterationCountEvaluator.h - Iteration counts as IR -------*- C++ -*-===//
//
// Builds, in a loop's preheader, the number of iterations decided by one
// exit (a conditional branch on an integer compare) and, when needed, a
// one-bit precondition under which that count is valid. Scalar evolution
// is asked first; otherwise an induction expression with a constant stride
// whose magnitude is a power of two, compared with an invariant bound
// (possibly both extended from a narrower type), gives the count. Every
// instruction made here that ends up unused is erased again.
//
//===----------------------------------------------------------------------===//

#ifndef VELMOR_TRANSFORMS_UTILS_ITERATIONCOUNTEVALUATOR_H
#define VELMOR_TRANSFORMS_UTILS_ITERATIONCOUNTEVALUATOR_H

#include "llvm/ADT/SmallPtrSet.h"
#include "llvm/ADT/SmallVector.h"
#include "llvm/IR/Instruction.h"
#include "llvm/IR/Instructions.h"

namespace llvm {
class ConstantInt;
class Loop;
class LoopInfo;
class ScalarEvolution;
} // namespace llvm

namespace velmor {

class IterationCountEvaluator {
public:
  /// \p Br must be a conditional branch on \p Cond in a block of \p L.
  IterationCountEvaluator(const llvm::Loop *L, llvm::ICmpInst *Cond,
                          llvm::BranchInst *Br, bool AddOne,
                          llvm::LoopInfo *LI, llvm::ScalarEvolution *SE);

  /// Computes the count (and precondition); false, leaving nothing in the
  /// IR, when it cannot.
  bool evaluateIterationCount(bool UseScalarEvolution, bool OmitEntryTest);
  /// The count; the first call folds it and erases what became unused.
  llvm::Value *getIterationCount();
  /// The precondition, or null when the count holds unconditionally.
  llvm::Value *getPrecondition() const { return Precondition; }
  /// Erases every unused instruction made here and forgets the results.
  void clean();

private:
  const llvm::Loop *L;
  llvm::ICmpInst *Cond;
  llvm::BranchInst *Br;
  bool AddOne;
  llvm::LoopInfo *LI;
  llvm::ScalarEvolution *SE;
  llvm::Value *Start = nullptr;
  llvm::ConstantInt *Stride = nullptr;
  llvm::Value *Bound = nullptr;
  llvm::CmpInst::Predicate Pred = llvm::CmpInst::BAD_ICMP_PREDICATE;
  llvm::Value *Count = nullptr;
  llvm::Value *Precondition = nullptr;
  bool Finalized = false;
  llvm::SmallPtrSet<llvm::Instruction *, 16> DeadCandidates;

  void setIterationCountParameter();
  bool isAvailableExtIV(llvm::Value *X, llvm::Value *B);
  llvm::Value *createPrecondition(bool OmitEntryTest);
  llvm::Value *createIterationCount();
  llvm::Value *createBinaryOperator(llvm::Instruction::BinaryOps Op,
                                    llvm::Value *A, llvm::Value *B,
                                    const llvm::Twine &Name);
  llvm::Value *createICmp(llvm::CmpInst::Predicate P, llvm::Value *A,
                          llvm::Value *B, const llvm::Twine &Name);
  void collectAddSubInstOperands(llvm::Value *V,
                                 llvm::SmallVectorImpl<llvm::Value *> &Terms,
                                 bool Negate);
  llvm::Value *foldAddSubInst(llvm::Value *I);
  void foldIterationCountInst();
  void eliminateDeadCode();
  void forget(llvm::Value *V);
  void reset();
};

/// The base-2 logarithm of |\p V|, or -1 when \p V is null or |\p V| is no
/// power of two.
int getLogBase2ForStride(const llvm::ConstantInt *V);

} // namespace velmor

#endif // VELMOR_TRANSFORMS_UTILS_ITERATIONCOUNTEVALUATOR_H
