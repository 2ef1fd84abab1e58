//===- DivByConstExpansionTest.cpp - Divisions by constants ---------------===//
//
// Division and remainder by constants, checked against plain arithmetic:
// every 8-bit divisor on every dividend; every 16-bit divisor and a set of
// 32-bit divisors on the dividends around zero, the extremes and the
// divisor's multiples. One pass object serves all divisors of a width in
// increasing order, so even divisors also take the magic numbers derived
// from their odd part.
//
//===----------------------------------------------------------------------===//

#include "FoldedSequence.h"
#include "ParsedIR.h"

#include "velmor/Transforms/Scalar.h"

#include "llvm/Pass.h"

#include <memory>
#include <vector>

using namespace llvm;
using namespace velmor;
using namespace velmor::test;
using namespace velmor::testing;

namespace {

const Instruction::BinaryOps Ops[] = {Instruction::SDiv, Instruction::UDiv,
                                      Instruction::SRem, Instruction::URem};

/// x op d by plain arithmetic; false when it is undefined.
bool reference(Instruction::BinaryOps Op, const APInt &X, const APInt &D,
               APInt &Result) {
  bool Signed = Op == Instruction::SDiv || Op == Instruction::SRem;
  if (D.isZero() || (Signed && D.isAllOnes() && X.isMinSignedValue()))
    return false;
  switch (Op) {
  case Instruction::SDiv:
    Result = X.sdiv(D);
    break;
  case Instruction::UDiv:
    Result = X.udiv(D);
    break;
  case Instruction::SRem:
    Result = X.srem(D);
    break;
  default:
    Result = X.urem(D);
    break;
  }
  return true;
}

/// 0, +-1, the extremes and the divisor's multiples +-1, in \p D's width.
std::vector<APInt> dividendsFor(const APInt &D) {
  unsigned W = D.getBitWidth();
  std::vector<APInt> Xs = {APInt(W, 0),
                           APInt(W, 1),
                           APInt::getAllOnes(W),
                           APInt::getSignedMinValue(W),
                           APInt::getSignedMaxValue(W),
                           APInt::getMaxValue(W)};
  APInt AbsD = D.abs();
  for (const APInt &Multiple :
       {D, -D, APInt::getSignedMaxValue(W).udiv(AbsD) * AbsD,
        APInt::getMaxValue(W).udiv(D) * D,
        -(APInt::getSignedMaxValue(W).udiv(AbsD) * AbsD)})
    for (int Delta : {-1, 0, 1})
      Xs.push_back(Multiple + APInt(W, Delta, true));
  return Xs;
}

/// Expands the four operations by each of \p Divisors (all of one width)
/// and compares them on \p Dividends (all dividends when null) with plain
/// arithmetic. No division or remainder may stay but a signed one by -1.
void checkDivisors(const std::vector<APInt> &Divisors, bool AllDividends) {
  LLVMContext Ctx;
  Module M("div", Ctx);
  std::unique_ptr<FunctionPass> P(createDivByConstExpansionPass());
  for (const APInt &D : Divisors) {
    Function *F = makeSequenceFunction(
        M, {{Ops[0], D}, {Ops[1], D}, {Ops[2], D}, {Ops[3], D}});
    P->runOnFunction(*F);
    for (unsigned Opcode : Ops) {
      if (D.isAllOnes() &&
          (Opcode == Instruction::SDiv || Opcode == Instruction::SRem))
        continue;
      ASSERT_FALSE(holdsOpcode(*F, Opcode))
          << Instruction::getOpcodeName(Opcode) << " by " << D.getSExtValue();
    }
    std::vector<APInt> Xs;
    if (AllDividends) {
      for (uint64_t X = 0, End = 1ull << D.getBitWidth(); X < End; ++X)
        Xs.push_back(APInt(D.getBitWidth(), X));
    } else {
      Xs = dividendsFor(D);
    }
    for (const APInt &X : Xs) {
      SmallVector<Optional<APInt>, 4> Got = evaluate(*F, X);
      ASSERT_EQ(Got.size(), 4u);
      for (unsigned I = 0; I < 4; ++I) {
        APInt Expected;
        if (!reference(Ops[I], X, D, Expected))
          continue;
        ASSERT_TRUE(Got[I].hasValue());
        ASSERT_EQ(Got[I]->getZExtValue(), Expected.getZExtValue())
            << Instruction::getOpcodeName(Ops[I]) << " " << X.getSExtValue()
            << " by " << D.getSExtValue() << " (" << D.getZExtValue() << ")";
      }
    }
    F->eraseFromParent();
  }
}

class DivByConstExpansionMethod
    : public ::testing::TestWithParam<const char *> {
protected:
  void SetUp() override {
    setOption("divbyconst-expansion-method", GetParam());
  }
  void TearDown() override { setOption("divbyconst-expansion-method", "auto"); }
};

TEST_P(DivByConstExpansionMethod, EveryI8DivisorAndDividend) {
  std::vector<APInt> Divisors;
  for (unsigned D = 1; D < 256; ++D)
    Divisors.push_back(APInt(8, D));
  checkDivisors(Divisors, /*AllDividends=*/true);
}

TEST_P(DivByConstExpansionMethod, EveryI16Divisor) {
  std::vector<APInt> Divisors;
  for (unsigned D = 1; D < 65536; ++D)
    Divisors.push_back(APInt(16, D));
  checkDivisors(Divisors, /*AllDividends=*/false);
}

TEST_P(DivByConstExpansionMethod, I32Divisors) {
  std::vector<APInt> Divisors;
  for (int D = 1; D <= 10000; ++D)
    Divisors.push_back(APInt(32, D));
  for (int D = 1; D <= 10000; ++D)
    Divisors.push_back(APInt(32, -D, true));
  for (unsigned K = 2; K < 32; ++K)
    for (int Delta : {-1, 0, 1}) {
      APInt Power = APInt::getOneBitSet(32, K) + APInt(32, Delta, true);
      Divisors.push_back(Power);
      Divisors.push_back(-Power);
    }
  Divisors.push_back(APInt::getSignedMinValue(32));
  Divisors.push_back(APInt::getSignedMaxValue(32));
  Divisors.push_back(APInt::getMaxValue(32) - 1);
  checkDivisors(Divisors, /*AllDividends=*/false);
}

INSTANTIATE_TEST_SUITE_P(Methods, DivByConstExpansionMethod,
                         ::testing::Values("auto", "mul"));

} // namespace
