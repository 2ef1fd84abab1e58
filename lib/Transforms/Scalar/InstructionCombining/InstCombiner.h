//===- InstCombiner.h - The instruction combining pass ----------*- C++ -*-===//
//
// The combiner folds and rewrites instructions one at a time, taking them
// from a work list. A visitor returns null for no change, the visited
// instruction when it changed it in place (or replaced all its uses), or a
// new instruction, not yet inserted, that takes the visited one's place.
//
//===----------------------------------------------------------------------===//

#ifndef VELMOR_TRANSFORMS_INSTCOMBINE_INSTCOMBINER_H
#define VELMOR_TRANSFORMS_INSTCOMBINE_INSTCOMBINER_H

#include "llvm/ADT/APInt.h"
#include "llvm/ADT/DenseMap.h"
#include "llvm/ADT/STLExtras.h"
#include "llvm/IR/InstVisitor.h"
#include "llvm/IR/Instructions.h"
#include "llvm/Pass.h"

#include <vector>

namespace llvm {
class DataLayout;
class LoopInfo;
} // namespace llvm

namespace velmor {

class InstCombiner : public llvm::FunctionPass,
                     public llvm::InstVisitor<InstCombiner, llvm::Instruction *> {
public:
  static char ID;
  explicit InstCombiner(bool AllowSelectToIntrinsic = true);

  llvm::StringRef getPassName() const override {
    return "Combine redundant instructions";
  }
  void getAnalysisUsage(llvm::AnalysisUsage &AU) const override;
  bool runOnFunction(llvm::Function &F) override;

  /// One iteration over \p F; true when it changed anything.
  bool DoOneIteration(llvm::Function &F, unsigned Iteration);

  // Work-list operations.
  void AddToWorkList(llvm::Instruction *I);
  void RemoveFromWorkList(llvm::Instruction *I);
  void AddUsesToWorkList(llvm::Instruction &I);
  void AddUsersToWorkList(llvm::Value &V);
  llvm::Instruction *InsertNewInstBefore(llvm::Instruction *New,
                                         llvm::Instruction &Old);
  llvm::Value *InsertCastBefore(llvm::Instruction::CastOps Op, llvm::Value *V,
                                llvm::Type *Ty, llvm::Instruction &Pos);
  llvm::Instruction *ReplaceInstUsesWith(llvm::Instruction &I, llvm::Value *V);
  llvm::Instruction *EraseInstFromFunction(llvm::Instruction &I);
  /// Replaces the uses of \p Old by \p New (unless they are the same) and
  /// queues the users and both values; true.
  bool UpdateValueUsesWith(llvm::Value *Old, llvm::Value *New);
  bool isWorkListEmpty() const { return WorkListMap.empty(); }
  llvm::Instruction *popWorkList();

  const llvm::DataLayout &getDataLayout() const { return *TD; }

  // Visitors. Opcodes without a rule set here fall to visitInstruction.
  llvm::Instruction *visitInstruction(llvm::Instruction &) { return nullptr; }
  llvm::Instruction *visitAdd(llvm::BinaryOperator &I);
  llvm::Instruction *visitFAdd(llvm::BinaryOperator &I) { return visitAdd(I); }
  llvm::Instruction *visitSub(llvm::BinaryOperator &I);
  llvm::Instruction *visitFSub(llvm::BinaryOperator &I) { return visitSub(I); }
  llvm::Instruction *visitMul(llvm::BinaryOperator &I);
  llvm::Instruction *visitFMul(llvm::BinaryOperator &I) { return visitMul(I); }
  llvm::Instruction *visitUDiv(llvm::BinaryOperator &I);
  llvm::Instruction *visitSDiv(llvm::BinaryOperator &I);
  llvm::Instruction *visitFDiv(llvm::BinaryOperator &I);
  llvm::Instruction *visitURem(llvm::BinaryOperator &I);
  llvm::Instruction *visitSRem(llvm::BinaryOperator &I);
  llvm::Instruction *visitFRem(llvm::BinaryOperator &I);
  llvm::Instruction *visitShl(llvm::BinaryOperator &I) {
    return commonShiftTransforms(I);
  }
  llvm::Instruction *visitLShr(llvm::BinaryOperator &I) {
    return commonShiftTransforms(I);
  }
  llvm::Instruction *visitAShr(llvm::BinaryOperator &I) {
    return commonShiftTransforms(I);
  }
  llvm::Instruction *visitAnd(llvm::BinaryOperator &I);
  llvm::Instruction *visitOr(llvm::BinaryOperator &I);
  llvm::Instruction *visitXor(llvm::BinaryOperator &I);
  llvm::Instruction *visitSelectInst(llvm::SelectInst &SI);
  llvm::Instruction *visitSwitchInst(llvm::SwitchInst &SI);
  llvm::Instruction *visitExtractElementInst(llvm::ExtractElementInst &EI);

  // Shared rule-set parts.
  llvm::Instruction *commonDivTransforms(llvm::BinaryOperator &I);
  llvm::Instruction *commonIDivTransforms(llvm::BinaryOperator &I);
  llvm::Instruction *commonRemTransforms(llvm::BinaryOperator &I);
  llvm::Instruction *commonIRemTransforms(llvm::BinaryOperator &I);
  llvm::Instruction *commonShiftTransforms(llvm::BinaryOperator &I);
  llvm::Instruction *FoldShiftByConstant(llvm::Value *Op0,
                                         llvm::ConstantInt *Op1,
                                         llvm::BinaryOperator &I);
  llvm::Value *transformSumOfShiftedValues(llvm::Value *V, llvm::ConstantInt *C,
                                           llvm::APInt A, llvm::APInt B,
                                           unsigned Depth);
  llvm::Instruction *transformMulOfShiftedValues(llvm::BinaryOperator &I);

  /// Puts a constant second for commutative \p I; true when it swapped.
  bool SimplifyCommutative(llvm::BinaryOperator &I);
  /// Searches the chain of single-use operators of \p Root's opcode below
  /// \p Root's first operand for a term that \p Qualifies, and rotates the
  /// chain so that the term becomes \p Root's first operand (the chain's
  /// top then takes \p Root's uses). True when \p Root's first operand
  /// qualifies at the end.
  bool AssociativeOpt(llvm::BinaryOperator &Root,
                      llvm::function_ref<bool(llvm::Value *)> Qualifies);
  /// Applies \p I, whose first operand is a PHI node, to each incoming
  /// value of that node when all but at most one are constants.
  llvm::Instruction *FoldOpIntoPhi(llvm::Instruction &I);
  /// Merges two compares, combined by \p I, of masks of one 8-bit value
  /// with zero: both eq under an and, both ne under an or.
  llvm::Instruction *FoldLogOpOfMaskedICmps(llvm::ICmpInst *LHS,
                                            llvm::ICmpInst *RHS, bool IsAnd,
                                            llvm::Instruction &I);
  /// Removes from the chain of the or (and) \p I a test of X against zero
  /// that another compare of the chain implies: X u<= W makes X == 0
  /// redundant in an or, X u> W makes X != 0 redundant in an and.
  llvm::Instruction *removeImpliedZeroTest(llvm::BinaryOperator &I);
  /// The rules for two compares combined by the and or or \p I whose
  /// right operand is an integer compare.
  llvm::Instruction *foldLogicOfCompares(llvm::BinaryOperator &I);
  /// Merges the right operand of the and, or or xor \p I, an integer
  /// compare, with a compare of the same operands further up \p I's chain.
  llvm::Instruction *foldCompareOfSameOperands(llvm::BinaryOperator &I);
  /// Two compares of one value with constants, combined by the and or or
  /// \p I: one compare, a constant or a range test; else the masked
  /// zero-test merge.
  llvm::Instruction *foldCompareConstantPair(llvm::BinaryOperator &I);
  /// The table entry of the and or or \p I of X P1 C1 (\p LHS) and X P2 C2
  /// (\p RHS) with C1 < C2; null for no change.
  llvm::Instruction *foldRangePair(llvm::ICmpInst *LHS, llvm::ICmpInst *RHS,
                                   llvm::BinaryOperator &I);
  /// One compare for Lo <= V < Hi (\p Inside) or V < Lo || V >= Hi, signed
  /// or unsigned; an add it needs goes before \p IB.
  llvm::Instruction *InsertRangeTest(llvm::Value *V, llvm::ConstantInt *Lo,
                                     llvm::ConstantInt *Hi, bool Signed,
                                     bool Inside, llvm::Instruction &IB);
  /// The regroupings of -instcombine-approxdiv for the division \p I and
  /// for the product \p I of a quotient.
  llvm::Instruction *approximateDivision(llvm::BinaryOperator &I);
  llvm::Instruction *approximateProductOfQuotients(llvm::BinaryOperator &I);
  /// For (LHS + RHS) & Mask or (LHS - RHS) & Mask (\p IsSub), LHS an and,
  /// or or xor with a constant that cannot change the masked bits: the new
  /// LHS' + RHS (or -), with LHS' the inner operand, inserted before \p I;
  /// null otherwise.
  llvm::Value *FoldLogicalPlusAnd(llvm::Value *LHS, llvm::Value *RHS,
                                  llvm::ConstantInt *Mask, bool IsSub,
                                  llvm::Instruction &I);
  /// The rules for \p I = (X op \p OpRHS) & \p AndRHS, \p Op being the
  /// xor, or, add or shift X op OpRHS.
  llvm::Instruction *OptAndOp(llvm::BinaryOperator *Op,
                              llvm::ConstantInt *OpRHS,
                              llvm::ConstantInt *AndRHS,
                              llvm::BinaryOperator &I);
  /// The rules of the and \p I with the constant mask \p AndRHS that look
  /// at its first operand: FoldLogicalPlusAnd, OptAndOp and a masked value
  /// under a truncation.
  llvm::Instruction *foldAndWithConstant(llvm::BinaryOperator &I,
                                         llvm::ConstantInt *AndRHS);
  /// FoldOpIntoSelect or FoldOpIntoPhi for \p I, whose second operand is a
  /// constant, by the kind of its first operand.
  llvm::Instruction *foldIntoSelectOrPhi(llvm::BinaryOperator &I);
  /// Applies binary operator \p I with a constant operand to both arms of
  /// the select \p SI when they are constants.
  llvm::Instruction *FoldOpIntoSelect(llvm::Instruction &I,
                                      llvm::SelectInst *SI);

  /// Simplifies \p V knowing that only the bits \p Demanded of it are
  /// used; true when \p V or an instruction feeding it changed. The bits
  /// known zero and one come back in \p KnownZero and \p KnownOne.
  bool SimplifyDemandedBits(llvm::Value *V, llvm::APInt Demanded,
                            llvm::APInt &KnownZero, llvm::APInt &KnownOne,
                            unsigned Depth);
  /// Simplifies the vector \p V knowing that only the elements \p Demanded
  /// (bit i for element i, never all of them) are read; returns the value
  /// to use in its place, or null. The elements known undefined come back
  /// in \p UndefElts. Vectors of more than 64 elements stay unchanged.
  llvm::Value *SimplifyDemandedVectorElts(llvm::Value *V, uint64_t Demanded,
                                          uint64_t &UndefElts, unsigned Depth);
  /// Returns operand \p OpNo of \p I; each instruction operand of \p I is
  /// queued and replaced by undef, as \p I is about to lose its last use.
  llvm::Value *AddSoonDeadInstToWorklist(llvm::Instruction &I, unsigned OpNo);
  /// SimplifyDemandedBits of \p I with every bit demanded.
  bool SimplifyDemandedInstructionBits(llvm::Instruction &I);

  /// True when \p V has all the bits of \p Mask known zero.
  bool MaskedValueIsZero(llvm::Value *V, const llvm::APInt &Mask) const;
  /// The unsigned maximum that the known bits of \p V allow.
  llvm::APInt unsignedMax(llvm::Value *V) const;

private:
  bool addReachableCodeToWorkList(llvm::BasicBlock *Entry,
                                  llvm::SmallPtrSetImpl<llvm::BasicBlock *> &
                                      Visited);
  bool tryToSinkInstruction(llvm::Instruction *I, llvm::BasicBlock *Dest);
  void applyResult(llvm::Instruction *I, llvm::Instruction *Result);
  bool replaceDemanded(llvm::Instruction *Old, llvm::Instruction *New);

  std::vector<llvm::Instruction *> WorkList;
  llvm::DenseMap<llvm::Instruction *, unsigned> WorkListMap;
  const llvm::DataLayout *TD = nullptr;
  llvm::LoopInfo *LI = nullptr;
  bool MustPreserveLCSSA = false;
  /// Set when an iteration ran out of visits: rules that undo each other
  /// would otherwise keep the work list from ever emptying.
  bool VisitBudgetExhausted = false;
  bool AllowSelectToIntrinsic;
};

} // namespace velmor

#endif // VELMOR_TRANSFORMS_INSTCOMBINE_INSTCOMBINER_H
