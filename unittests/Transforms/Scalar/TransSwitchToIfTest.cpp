//===- TransSwitchToIfTest.cpp - Switches selecting constants to tables ---===//
//
// The element-type rule and the branch-cost estimate on case maps, and the
// table decision of the pass on parsed switches at the size and the speed
// level.
//
//===----------------------------------------------------------------------===//

#include "ParsedIR.h"

#include "velmor/Support/VelmorOptions.h"
#include "velmor/Transforms/Scalar.h"
#include "velmor/Transforms/Scalar/TransSwitchToIf.h"

#include "llvm/IR/Constants.h"
#include "llvm/IR/DerivedTypes.h"
#include "llvm/IR/Instructions.h"
#include "llvm/Pass.h"

#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

using namespace llvm;
using namespace velmor;
using namespace velmor::test;
using namespace velmor::testing;

namespace {

using Entries = std::vector<std::pair<int64_t, int64_t>>;

std::map<int64_t, ConstantInt *> makeMap(LLVMContext &Ctx, const Entries &E) {
  std::map<int64_t, ConstantInt *> M;
  for (auto &KV : E)
    M[KV.first] =
        ConstantInt::get(Type::getInt32Ty(Ctx), uint64_t(KV.second), true);
  return M;
}

TEST(TransSwitchToIfTest, ElementTypeRule) {
  struct Case {
    Entries Map;
    unsigned Width;
    bool Signed;
  } Cases[] = {
      {{}, 8, false},
      {{{0, 200}, {1, 5}}, 8, false},
      {{{0, -1}, {1, 3}}, 8, true},
      {{{0, 300}, {1, -300}}, 16, true},
      {{{0, 70000}}, 32, false},
      {{{0, 255}, {1, -128}}, 16, true},
  };
  LLVMContext Ctx;
  for (const Case &C : Cases) {
    SCOPED_TRACE(C.Map.size() ? std::to_string(C.Map[0].second) : "empty");
    bool Signed = !C.Signed;
    IntegerType *Ty = getMinimumBitwidthTypeForIncomingValues(
        makeMap(Ctx, C.Map), Signed, Ctx);
    EXPECT_EQ(Ty->getBitWidth(), C.Width);
    EXPECT_EQ(Signed, C.Signed);
  }
}

TEST(TransSwitchToIfTest, BranchCost) {
  struct Case {
    Entries Map;
    unsigned Cost;
  } Cases[] = {
      // D 4, R 4, Rm 0, B 4.
      {{{0, 10}, {1, 20}, {2, 30}, {3, 40}}, 32},
      // D 2, R 2, B 2: far-apart keys break the run.
      {{{0, 10}, {8, 20}}, 16},
      // A first run of two keys counts, a last one does not.
      {{{0, 1}, {1, 1}, {2, 2}}, 18},
      {{{0, 2}, {1, 1}, {2, 1}}, 16},
      // A constant that needs 16 bits unsigned and signed.
      {{{0, 300}, {1, 0}}, 3 * 2 + 4 * 2 + 2 + 1},
  };
  LLVMContext Ctx;
  for (const Case &C : Cases)
    EXPECT_EQ(getSwitchBranchCost(makeMap(Ctx, C.Map)), C.Cost)
        << "first constant " << C.Map[0].second;
}

/// A switch on %k (or on %n zero-extended from i4 with \p Nibble) selecting
/// each constant of \p Map, and \p Default otherwise, for one PHI node.
std::string switchText(const Entries &Map, int64_t Default, bool Nibble) {
  std::string Cases, Blocks, Incoming;
  for (auto &KV : Map) {
    std::string B = "c" + std::to_string(KV.first);
    Cases += "    i32 " + std::to_string(KV.first) + ", label %" + B + "\n";
    Blocks += B + ":\n  br label %join\n";
    Incoming += "[ " + std::to_string(KV.second) + ", %" + B + " ], ";
  }
  return std::string("target datalayout = \"e-p:32:32-i64:32\"\n"
                     "define i32 @f(i32 %x, i4 %n) {\nentry:\n") +
         (Nibble ? "  %k = zext i4 %n to i32\n" : "  %k = add i32 %x, 0\n") +
         "  switch i32 %k, label %join [\n" + Cases + "  ]\n" + Blocks +
         "join:\n  %r = phi i32 " + Incoming + "[ " +
         std::to_string(Default) + ", %entry ]\n  ret i32 %r\n}\n";
}

TEST(TransSwitchToIfTest, TableDecision) {
  struct Case {
    Entries Map;
    bool Nibble;
    bool AtSize, AtSpeed;
  } Cases[] = {
      {{{0, 10}, {1, 20}, {2, 30}, {3, 40}}, false, true, true},
      {{{0, 10}, {8, 20}}, false, false, true},
      {{{0, 10}, {8, 20}}, true, false, true},
      // The span of the keys must stay below 64.
      {{{0, 1}, {63, 2}}, false, false, true},
      {{{0, 1}, {64, 2}}, false, false, false},
      // One run of one constant, and cases all selecting the default.
      {{{3, 7}, {4, 7}, {5, 7}}, false, false, false},
      {{{1, 0}, {4, 0}}, false, false, false},
  };
  setTransSwitchToIfDefaultFamily("vekt");
  for (const Case &C : Cases)
    for (OptLevel::Level L : {OptLevel::Size, OptLevel::Speed}) {
      bool Expected = L == OptLevel::Size ? C.AtSize : C.AtSpeed;
      SCOPED_TRACE(switchText(C.Map, 0, C.Nibble));
      LLVMContext Ctx;
      std::unique_ptr<Module> M =
          parseModule(Ctx, switchText(C.Map, 0, C.Nibble));
      ASSERT_TRUE(M);
      OptimizeLevel = L;
      std::unique_ptr<FunctionPass> P(createTransSwitchToIfPass());
      Function &F = *M->getFunction("f");
      EXPECT_EQ(P->runOnFunction(F), Expected) << "level " << int(L);
      EXPECT_EQ(findInst(F, "cond.rangeCheck") != nullptr, Expected);
    }
}

} // namespace
