//===- LoopStructure.h - A loop described by its exit test -----*- C++ -*-===//
//
// LoopStructure describes one loop by one of its exit branches: the integer
// compare feeding the branch, the induction variable (IV) with its
// increment, start value and constant stride, the bound it is compared
// against and the predicate under which the loop keeps running. It can
// rewrite the exit test into canonical form: the branch continues on its
// true edge, and the compare tests (IV or its increment) against the bound
// with that predicate.
//
// The object owns nothing; every member points into the function's IR.
//
//===----------------------------------------------------------------------===//

#ifndef VELMOR_TRANSFORMS_UTILS_LOOPSTRUCTURE_H
#define VELMOR_TRANSFORMS_UTILS_LOOPSTRUCTURE_H

#include "llvm/IR/InstrTypes.h"

namespace llvm {
class BranchInst;
class ConstantInt;
class ICmpInst;
class Instruction;
class Loop;
class PHINode;
class Type;
class Value;
} // namespace llvm

namespace velmor {

class LoopStructure {
public:
  llvm::Loop *L;
  llvm::BranchInst *ExitBranch = nullptr;
  llvm::ICmpInst *ConditionInst = nullptr;
  llvm::CmpInst::Predicate Predicate = llvm::CmpInst::BAD_ICMP_PREDICATE;
  llvm::PHINode *IV = nullptr;
  const llvm::Type *IVType = nullptr;
  llvm::BinaryOperator *IncrementInst = nullptr;
  /// The compared value of the derived-IV pattern only.
  llvm::Instruction *DerivedStartInst = nullptr;
  llvm::Value *BaseValue = nullptr;
  llvm::Value *ExitValue = nullptr;
  llvm::Value *StrideValue = nullptr;
  /// The compare tests a value computed from the IV by an add or subtract
  /// rather than the IV itself.
  bool predicateIncrementedIV = false;

  explicit LoopStructure(llvm::Loop *L) : L(L) {}

  /// Fills the object from exit branch \p BI; true when the loop has an IV
  /// with a constant stride and an add or subtract increment.
  bool analysisIV(llvm::BranchInst *BI);
  /// Tries the three IV patterns on the compared value \p I with bound
  /// \p Bound.
  bool findAndSetIV(llvm::Loop *L, llvm::Instruction *I, llvm::Value *Bound);
  /// \p I is a two-input PHI node of \p L's header one of whose inputs is a
  /// binary operator using \p I (\p Inc); \p Start is the other input.
  bool matchIV(llvm::Loop *L, llvm::Instruction *I, llvm::BinaryOperator *&Inc,
               llvm::Value *&Start);
  /// Looks through casts from \p V to an add or sub of a constant \p C;
  /// true when its first operand \p X is an instruction.
  bool matchAddOrSubCI(llvm::Instruction *V, llvm::Instruction *&X,
                       llvm::ConstantInt *&C);
  /// The canonical predicate of the current compare, not stored.
  llvm::CmpInst::Predicate analysisCanonicalPredicate() const;
  /// True, or an internal error naming the first member not found.
  bool isValid() const;

  bool isLoopExitIfTrue() const;
  bool isPreTest() const;
  bool isSingleType() const;
  bool isSimpleLoop() const;
  bool isSingleExitingLoop();
  bool isLoopUnrollingBody();
  bool isLoopUnrollingRemainder();
  bool isLoopRotation();

  /// Exchanges the exit branch's successors; the compare stays.
  void swapSucc();
  /// Brings the exit test into canonical form.
  void transCanonicalLoopForm();

  void dump() const;
};

/// The name of an integer predicate as dump prints it.
const char *getPredicateName(llvm::CmpInst::Predicate P);

/// Dumps the structure of \p L's first exiting branch, when it analyses, and
/// then every block of \p L.
void dumpLoop(llvm::Loop *L);

} // namespace velmor

#endif // VELMOR_TRANSFORMS_UTILS_LOOPSTRUCTURE_H
