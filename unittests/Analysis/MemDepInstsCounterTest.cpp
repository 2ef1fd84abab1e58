//===- MemDepInstsCounterTest.cpp - Memory-access counts ------------------===//

#include "ParsedIR.h"

#include "velmor/Analysis/MemDepInstsCounter.h"

#include "llvm/Support/CommandLine.h"

using namespace llvm;
using namespace velmor;
using namespace velmor::testing;

namespace {

const char *CounterIR = R"IR(
declare void @velmor.free(i8*)
declare void @llvm.memcpy.p0i8.p0i8.i32(i8*, i8*, i32, i1)
declare void @external()

define i32 @mixed(i32* %p, i8* %q, i8* %r) {
entry:
  %a = load i32, i32* %p
  %b = load volatile i32, i32* %p
  br label %next
next:
  %c = load i32, i32* %p
  store i32 %a, i32* %p
  store volatile i32 %b, i32* %p
  call void @velmor.free(i8* %q)
  call void @llvm.memcpy.p0i8.p0i8.i32(i8* %q, i8* %r, i32 4, i1 false)
  %f = freeze i32 %c
  ret i32 %f
}

define i32 @none(i32 %x) {
  %s = alloca i32
  call void @external()
  %y = add i32 %x, 1
  ret i32 %y
}

define i32 @varargs(i8* %ap) {
  %v = va_arg i8* %ap, i32
  %w = va_arg i8* %ap, i32
  %s = add i32 %v, %w
  ret i32 %s
}

declare void @no_body()
)IR";

struct CounterCase {
  const char *Function;
  unsigned Loads, Stores, Frees, VAArgs;
};

class MemDepInstsCounterTest : public ::testing::Test {
protected:
  LLVMContext Ctx;
  std::unique_ptr<Module> M = test::parseModule(Ctx, CounterIR);
};

TEST_F(MemDepInstsCounterTest, CountsTheFourKinds) {
  const CounterCase Cases[] = {
      {"mixed", 3, 2, 1, 0},
      {"none", 0, 0, 0, 0},
      {"varargs", 0, 0, 0, 2},
      {"no_body", 0, 0, 0, 0},
  };
  MemDepInstsCounter Counter;
  for (const CounterCase &Case : Cases) {
    SCOPED_TRACE(Case.Function);
    EXPECT_FALSE(Counter.runOnFunction(*M->getFunction(Case.Function)));
    EXPECT_EQ(Counter.NumLoads, Case.Loads);
    EXPECT_EQ(Counter.NumStores, Case.Stores);
    EXPECT_EQ(Counter.NumFrees, Case.Frees);
    EXPECT_EQ(Counter.NumVAArgs, Case.VAArgs);
  }
  Counter.runOnFunction(*M->getFunction("mixed"));
  EXPECT_EQ(Counter.getTotal(), 6u);
}

TEST_F(MemDepInstsCounterTest, DisabledCounterReportsZero) {
  auto *Opt = static_cast<cl::opt<bool> *>(
      cl::getRegisteredOptions()["disable-mem-dep-insts-counter"]);
  ASSERT_NE(Opt, nullptr);
  Opt->setValue(true);
  MemDepInstsCounter Counter;
  Counter.runOnFunction(*M->getFunction("mixed"));
  Opt->setValue(false);
  EXPECT_EQ(Counter.getTotal(), 0u);
}

} // namespace
