//===- MulByConstExpansion.cpp - Multiplications by constants to shifts ---===//
//
// Replaces an integer multiplication by a constant (at most 32 bits wide)
// with shifts, additions, subtractions and a negation when the sequence
// stays within a small cost. A series of multiplier shapes (powers of two,
// their neighbours, sums and differences of two powers of two) is tried
// first, then a scan of the multiplier's bits from the top. The pass works
// block by block; it runs in the code generator's IR passes of the targets
// whose multiplier is slow.
//
//===----------------------------------------------------------------------===//

#include "velmor/PassTable/PassTable.h"
#include "velmor/Support/ErrorHandling.h"
#include "velmor/Transforms/Scalar.h"

#include "llvm/ADT/SmallVector.h"
#include "llvm/IR/Constants.h"
#include "llvm/IR/Function.h"
#include "llvm/IR/InstrTypes.h"
#include "llvm/IR/Instructions.h"
#include "llvm/Pass.h"
#include "llvm/Support/CommandLine.h"

#include <vector>

using namespace llvm;
using namespace velmor;

namespace {
enum Method { Bit, Auto };
} // namespace

static cl::opt<bool> DisablePass("disable-mulbyconst-expansion",
                                 cl::desc("Do not expand mul-by-const"));

static cl::opt<bool>
    DoPreprocess("mulbyconst-expansion-do-preprocess", cl::Hidden,
                 cl::desc("Try to make expensive mul-by-consts cheaper."));

static cl::opt<Method> ExpansionMethod(
    "mulbyconst-expansion-method", cl::Hidden, cl::init(Auto),
    cl::desc("How to expand mul-by-const (default=auto)"),
    cl::values(
        clEnumValN(Bit, "bit",
                   "Any multiplier would be interpreted as bit sequence"),
        clEnumValN(Auto, "auto",
                   "Appropriate expansion method for each multiplier "
                   "would be selected")));

static cl::opt<unsigned>
    MaxCost("mulbyconst-expansion-max-cost", cl::Hidden, cl::init(3),
            cl::ValueRequired,
            cl::desc("Maximum cost to expand mul-by-const (default=3)"));

static cl::opt<bool> DisableMultiplicandNegation(
    "disable-multiplicand-negation", cl::Hidden,
    cl::desc("Do not transform 'n * (-c)' to '-n * c'"));

namespace {

class MulByConstExpansion : public FunctionPass {
public:
  static char ID;
  MulByConstExpansion() : FunctionPass(ID) {}

  StringRef getPassName() const override {
    return "Mul-by-const Expansion Pass";
  }
  void getAnalysisUsage(AnalysisUsage &AU) const override {
    AU.setPreservesCFG();
  }
  /// LLVM 14 has no block passes: the blocks are expanded one by one.
  bool runOnFunction(Function &F) override;

  /// The cost of shifting left by \p Amount.
  virtual unsigned getShlCost(unsigned Amount) const;

private:
  bool runOnBasicBlock(BasicBlock &BB);
  bool expand(BasicBlock &BB);
  void preprocess(BasicBlock &BB);
  Value *expandByShape(BinaryOperator *I);
  Value *expandMulByRoughlyPowerOf2(BinaryOperator *I, bool Additive);
  Value *expandMulByPairOfPowersOf2(BinaryOperator *I, bool Additive);
  Value *expandMulByGeneralConst(BinaryOperator *I);
};

/// The parts of one multiplication x * C that every expansion reads: the
/// magnitude M of C and whether C is negative.
struct Multiplier {
  explicit Multiplier(const BinaryOperator &I)
      : C(cast<ConstantInt>(I.getOperand(1))->getValue()),
        Negative(C.isNegative()), M(Negative ? -C : C) {}

  APInt C;
  bool Negative;
  APInt M;
};

/// Creates the instructions of one expansion before the multiplication, each
/// named "mbcx", and remembers them so that a failed expansion can remove
/// them again.
class SequenceBuilder {
public:
  explicit SequenceBuilder(BinaryOperator *Mul) : Mul(Mul) {}

  Value *shl(Value *V, unsigned Amount) {
    return add(BinaryOperator::CreateShl(
        V, ConstantInt::get(Mul->getType(), Amount), "mbcx", Mul));
  }
  Value *add(Value *A, Value *B) {
    return add(BinaryOperator::CreateAdd(A, B, "mbcx", Mul));
  }
  Value *sub(Value *A, Value *B) {
    return add(BinaryOperator::CreateSub(A, B, "mbcx", Mul));
  }
  Value *neg(Value *V) {
    return add(BinaryOperator::CreateNeg(V, "mbcx", Mul));
  }
  /// The multiplicand, negated first when \p M's constant is negative.
  Value *multiplicand(const Multiplier &M) {
    Value *X = Mul->getOperand(0);
    return M.Negative ? neg(X) : X;
  }
  /// Erases everything created so far, the most recent first.
  void discard() {
    for (Instruction *I : llvm::reverse(Created)) {
      I->dropAllReferences();
      I->eraseFromParent();
    }
    Created.clear();
  }

private:
  Instruction *add(Instruction *I) {
    Created.push_back(I);
    return I;
  }

  BinaryOperator *Mul;
  SmallVector<Instruction *, 8> Created;
};

} // namespace

char MulByConstExpansion::ID = 0;

static RegisterPass<MulByConstExpansion>
    LLVMRegistration("expand-mulbyconst",
                     "Expand mul-by-const into shifts and some adds/subs",
                     false, false);
static RegisterVelmorPass
    Registration("expand-mulbyconst",
                 "Expand mul-by-const into shifts and some adds/subs",
                 velmor::callDefaultCtor<MulByConstExpansion>);

FunctionPass *velmor::createMulByConstExpansionPass() {
  return new MulByConstExpansion();
}

unsigned MulByConstExpansion::getShlCost(unsigned Amount) const {
  if (Amount == 1 || Amount == 2 || Amount == 8 || Amount == 16)
    return 1;
  return Amount <= 32 ? 2 : 99;
}

bool MulByConstExpansion::runOnFunction(Function &F) {
  bool Changed = false;
  for (BasicBlock &BB : F)
    Changed |= runOnBasicBlock(BB);
  return Changed;
}

bool MulByConstExpansion::runOnBasicBlock(BasicBlock &BB) {
  if (DisablePass)
    return false;
  if (DoPreprocess)
    preprocess(BB);
  return expand(BB);
}

void MulByConstExpansion::preprocess(BasicBlock &) {
  // Making expensive multipliers cheaper was never finished; asking for it
  // stops the compilation rather than silently doing nothing.
  VELMOR_INTERNAL_ERROR("Need bug fix.");
}

bool MulByConstExpansion::expand(BasicBlock &BB) {
  std::vector<Instruction *> Replaced;
  for (Instruction &Inst : BB) {
    auto *I = dyn_cast<BinaryOperator>(&Inst);
    if (!I || I->getOpcode() != Instruction::Mul ||
        I->getType()->getPrimitiveSizeInBits() > 32)
      continue;
    if (isa<ConstantInt>(I->getOperand(0)))
      I->swapOperands();
    auto *C = dyn_cast<ConstantInt>(I->getOperand(1));
    if (!C)
      continue;
    Value *Result = nullptr;
    if (auto *X = dyn_cast<ConstantInt>(I->getOperand(0))) {
      Result = ConstantExpr::getMul(X, C);
    } else if (DisableMultiplicandNegation && C->isNegative()) {
      continue;
    } else if (C->isZero()) {
      Result = Constant::getNullValue(I->getType());
    } else if (ExpansionMethod == Auto) {
      Result = expandByShape(I);
      if (!Result)
        Result = expandMulByGeneralConst(I);
    } else {
      Result = expandMulByGeneralConst(I);
    }
    if (!Result)
      continue;
    I->replaceAllUsesWith(Result);
    Replaced.push_back(I);
  }
  for (Instruction *I : Replaced) {
    I->dropAllReferences();
    I->eraseFromParent();
  }
  return !Replaced.empty();
}

/// The shapes tried before the general expansion under the method "auto".
Value *MulByConstExpansion::expandByShape(BinaryOperator *I) {
  Multiplier M(*I);
  if (M.C.isAllOnes() && MaxCost >= 2)
    return BinaryOperator::CreateNeg(I->getOperand(0), "mbcx", I);
  if (M.C.isOne())
    return I->getOperand(0);
  if (M.M.isPowerOf2()) {
    unsigned S = M.M.logBase2();
    if (getShlCost(S) + M.Negative <= MaxCost) {
      SequenceBuilder B(I);
      return B.shl(B.multiplicand(M), S);
    }
  }
  if (Value *V = expandMulByRoughlyPowerOf2(I, true))
    return V;
  if (Value *V = expandMulByRoughlyPowerOf2(I, false))
    return V;
  if (Value *V = expandMulByPairOfPowersOf2(I, true))
    return V;
  return expandMulByPairOfPowersOf2(I, false);
}

/// x * (2^s + 1) as (x << s) + x, or x * (2^s - 1) as (x << s) - x.
Value *MulByConstExpansion::expandMulByRoughlyPowerOf2(BinaryOperator *I,
                                                       bool Additive) {
  Multiplier M(*I);
  APInt Neighbour = Additive ? M.M - 1 : M.M + 1;
  if (!Neighbour.isPowerOf2())
    return nullptr;
  unsigned S = Neighbour.logBase2();
  if (getShlCost(S) + 1 + M.Negative > MaxCost)
    return nullptr;
  SequenceBuilder B(I);
  Value *X = B.multiplicand(M);
  Value *T = B.shl(X, S);
  return Additive ? B.add(T, X) : B.sub(T, X);
}

/// x * (2^a + 2^b) as ((x << (a - b)) + x) << b, or x * (2^a - 2^b), a run
/// of one bits from b to a - 1, as ((x << (a - b)) - x) << b.
Value *MulByConstExpansion::expandMulByPairOfPowersOf2(BinaryOperator *I,
                                                       bool Additive) {
  Multiplier M(*I);
  unsigned W = M.M.getBitWidth();
  unsigned A, B;
  if (Additive) {
    if (M.M.countPopulation() != 2)
      return nullptr;
    A = M.M.logBase2();
    B = M.M.countTrailingZeros();
  } else {
    unsigned LeadingZeros = M.M.countLeadingZeros();
    unsigned TrailingZeros = M.M.countTrailingZeros();
    if (M.M.countPopulation() != W - LeadingZeros - TrailingZeros)
      return nullptr;
    A = W - LeadingZeros;
    B = TrailingZeros;
  }
  if (getShlCost(A - B) + getShlCost(B) + 1 + M.Negative > MaxCost)
    return nullptr;
  SequenceBuilder Builder(I);
  Value *X = Builder.multiplicand(M);
  Value *T = Builder.shl(X, A - B);
  Value *U = Additive ? Builder.add(T, X) : Builder.sub(T, X);
  return Builder.shl(U, B);
}

/// Builds the product while scanning the multiplier's bits from the top:
/// each run of one bits shifts the accumulator up and adds the multiplicand
/// (runs of one or two bits) or adds 2^k - 1 times it by one shift and one
/// subtraction (longer runs). Gives up, removing what it built, as soon as
/// the cost passes the limit.
Value *MulByConstExpansion::expandMulByGeneralConst(BinaryOperator *I) {
  Multiplier M(*I);
  SequenceBuilder B(I);
  Value *X = B.multiplicand(M);
  unsigned Cost = M.Negative;
  uint64_t V = M.M.getZExtValue();
  Value *Acc = X;

  auto RunStep = [&](unsigned Run, unsigned Gap) {
    if (Run <= 2) {
      if (Gap > 0) {
        Acc = B.add(B.shl(Acc, Gap + 1), X);
        Cost += getShlCost(Gap + 1) + 1;
      }
      if (Run == 2) {
        Acc = B.add(B.shl(Acc, 1), X);
        Cost += 2;
      }
      return;
    }
    if (Gap > 0) {
      Acc = B.add(B.shl(Acc, Gap), X);
      Cost += getShlCost(Gap) + 1;
    }
    Acc = B.sub(B.shl(Acc, Run), X);
    Cost += getShlCost(Run) + 1;
  };

  unsigned Run = 0, Gap = 0;
  bool Seen = false;
  for (int Bit = M.M.getBitWidth() - 1; Bit >= 0; --Bit) {
    if ((V >> Bit) & 1) {
      Seen = true;
      ++Run;
    } else if (Run > 0) {
      RunStep(Run, Gap);
      Run = 0;
      Gap = 1;
    } else if (Seen) {
      ++Gap;
    }
    if (Cost > MaxCost) {
      B.discard();
      return nullptr;
    }
  }
  if (Run == 1 && Gap == 0)
    return Acc;
  if (Run > 0) {
    RunStep(Run, Gap);
  } else {
    Acc = B.shl(Acc, Gap);
    Cost += getShlCost(Gap);
  }
  if (Cost > MaxCost) {
    B.discard();
    return nullptr;
  }
  return Acc;
}
