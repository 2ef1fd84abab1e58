//===- SetCCOperandPromotionTest.cpp - Extension of compared operands -----===//

#include "velmor/CodeGen/SelectionDAG/SetCCOperandPromotion.h"
#include "velmor/Support/CommandLine.h"

#include "llvm/Support/CommandLine.h"
#include "llvm/Support/raw_ostream.h"

#include "gtest/gtest.h"

#include <vector>

using namespace llvm;
using namespace velmor;

namespace {

void parse(std::vector<const char *> Args) {
  static bool Prepared = false;
  if (!Prepared) {
    prepareCommandLine();
    Prepared = true;
  }
  Args.insert(Args.begin(), "SelectionDAGTests");
  ASSERT_TRUE(cl::ParseCommandLineOptions(int(Args.size()), Args.data(), "",
                                          &nulls()));
}

TEST(SetCCOperandPromotionTest, ZeroExtensionWinsWhenAsked) {
  struct Case {
    std::vector<const char *> Args;
    bool TargetPrefersSignExtension;
    bool SignExtends;
  } Cases[] = {
      {{}, false, false},
      {{}, true, true},
      {{"-prefer-zero-extend-for-setcc-operands"}, true, false},
      {{"-prefer-zero-extend-for-setcc-operands"}, false, false},
      // The last occurrence wins.
      {{"-prefer-zero-extend-for-setcc-operands",
        "-prefer-zero-extend-for-setcc-operands=false"},
       true,
       true},
  };
  for (const Case &C : Cases) {
    parse({"-prefer-zero-extend-for-setcc-operands=false"});
    parse(C.Args);
    EXPECT_EQ(C.SignExtends, isSignExtensionPreferredForSetCCOperands(
                                 C.TargetPrefersSignExtension))
        << C.Args.size() << " " << C.TargetPrefersSignExtension;
  }
}

} // namespace
