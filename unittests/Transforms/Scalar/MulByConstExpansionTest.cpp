//===- MulByConstExpansionTest.cpp - Multiplications by constants ---------===//
//
// Every 8-bit multiplier, expanded under both methods and every cost limit
// from 0 to 6, must compute x * C for every 8-bit x.
//
//===----------------------------------------------------------------------===//

#include "FoldedSequence.h"
#include "ParsedIR.h"

#include "velmor/Transforms/Scalar.h"

#include "llvm/Pass.h"

#include <memory>
#include <string>

using namespace llvm;
using namespace velmor;
using namespace velmor::test;
using namespace velmor::testing;

namespace {

TEST(MulByConstExpansion, EveryI8MultiplierUnderEveryMethodAndLimit) {
  for (const char *Method : {"bit", "auto"}) {
    setOption("mulbyconst-expansion-method", Method);
    for (unsigned Limit = 0; Limit <= 6; ++Limit) {
      setOption("mulbyconst-expansion-max-cost", std::to_string(Limit));
      LLVMContext Ctx;
      Module M("mul", Ctx);
      std::unique_ptr<FunctionPass> P(createMulByConstExpansionPass());
      unsigned Expanded = 0;
      for (unsigned C = 0; C < 256; ++C) {
        Function *F =
            makeSequenceFunction(M, {{Instruction::Mul, APInt(8, C)}});
        P->runOnFunction(*F);
        Expanded += !holdsOpcode(*F, Instruction::Mul);
        for (unsigned X = 0; X < 256; ++X) {
          uint64_t Expected = (APInt(8, X) * APInt(8, C)).getZExtValue();
          Optional<APInt> Got = evaluate(*F, APInt(8, X))[0];
          ASSERT_TRUE(Got.hasValue());
          ASSERT_EQ(Got->getZExtValue(), Expected)
              << "x=" << X << " c=" << C << " method=" << Method
              << " limit=" << Limit;
        }
        F->eraseFromParent();
      }
      // Zero and one need nothing; a higher limit accepts more shapes.
      EXPECT_GE(Expanded, 2u);
      if (Limit == 6)
        EXPECT_GT(Expanded, 128u) << Method;
    }
  }
  setOption("mulbyconst-expansion-method", "auto");
  setOption("mulbyconst-expansion-max-cost", "3");
}

} // namespace
