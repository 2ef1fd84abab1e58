//===- TargetDataTest.cpp - The size of int -------------------------------===//

#include "velmor/Target/TargetData.h"

#include "llvm/IR/DataLayout.h"
#include "llvm/Support/CommandLine.h"
#include "gtest/gtest.h"

#include <vector>

using namespace llvm;
using namespace velmor;

namespace {

TEST(TargetDataTest, IntByteSizeIsTheLowByteOfTheOption) {
  const char *Layout =
      "e-p:32:32:32-i1:8:8-i8:8:8-i16:16:16-i32:32:32-i64:32:32-n32";
  struct Case {
    const char *Option;
    unsigned Expected;
  } Cases[] = {{nullptr, 4}, {"-int-size=2", 2}, {"-int-size=258", 2}};
  for (const Case &C : Cases) {
    cl::ResetAllOptionOccurrences();
    std::vector<const char *> Args = {"TargetDataTest"};
    if (C.Option)
      Args.push_back(C.Option);
    ASSERT_TRUE(cl::ParseCommandLineOptions(int(Args.size()), Args.data(), "",
                                            &nulls()));
    DataLayout DL(Layout), Copy(DL);
    EXPECT_EQ(C.Expected, getIntByteSize(DL)) << C.Option;
    EXPECT_EQ(C.Expected, getIntByteSize(Copy)) << C.Option;
    EXPECT_EQ(C.Expected, getIntByteSize(DataLayout("E-p:32:32:32")));
  }
  // Later tests of this program read the default.
  cl::ResetAllOptionOccurrences();
  const char *Default[] = {"TargetDataTest", "-int-size=4"};
  ASSERT_TRUE(cl::ParseCommandLineOptions(2, Default, "", &nulls()));
  cl::ResetAllOptionOccurrences();
}

} // namespace
