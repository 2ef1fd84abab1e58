//===- ValueSymbolTableTest.cpp - Renaming with the table's counter -------===//

#include "velmor/IR/ValueSymbolTable.h"

#include "../TestSupport/ParseIR.h"

#include "llvm/IR/Function.h"
#include "llvm/IR/Instructions.h"
#include "llvm/Support/CommandLine.h"
#include "gtest/gtest.h"

using namespace llvm;
using namespace velmor;

namespace {

class ValueSymbolTableTest : public testing::Test {
protected:
  LLVMContext Ctx;
  std::unique_ptr<Module> M;

  void SetUp() override {
    // Each function has eight unnamed instructions to name.
    M = test::parseModule(Ctx, R"(
      define void @f(i32 %a) {
        %1 = add i32 %a, 1
        %2 = add i32 %a, 2
        %3 = add i32 %a, 3
        %4 = add i32 %a, 4
        %5 = add i32 %a, 5
        %6 = add i32 %a, 6
        %7 = add i32 %a, 7
        %8 = add i32 %a, 8
        ret void
      }
      define void @g(i32 %a) {
        %1 = add i32 %a, 1
        %2 = add i32 %a, 2
        ret void
      }
    )");
  }
  void TearDown() override { setSeparator(false); }

  static void setSeparator(bool On) {
    auto *Opt = static_cast<cl::opt<bool> *>(
        cl::getRegisteredOptions()["kjoin-insert-separator-at-renaming"]);
    ASSERT_NE(nullptr, Opt);
    *Opt = On;
  }
  Instruction *inst(StringRef F, unsigned N) {
    auto It = M->getFunction(F)->getEntryBlock().begin();
    std::advance(It, N);
    return &*It;
  }
  /// Names the instructions of \p F in turn and returns the names given.
  std::vector<std::string> nameInTurn(StringRef F,
                                      std::vector<const char *> Names) {
    std::vector<std::string> Given;
    for (unsigned I = 0; I != Names.size(); ++I) {
      setUniqueName(inst(F, I), Names[I]);
      Given.push_back(inst(F, I)->getName().str());
    }
    return Given;
  }
};

using Names = std::vector<std::string>;

TEST_F(ValueSymbolTableTest, PlainNumbering) {
  EXPECT_EQ(Names({"x", "x1", "y", "y2", "x3", "a1", "a14"}),
            nameInTurn("f", {"x", "x", "y", "y", "x", "a1", "a1"}));
}

TEST_F(ValueSymbolTableTest, SeparatorNumbering) {
  setSeparator(true);
  // A candidate that is taken is skipped; a name ending in a digit keeps it.
  EXPECT_EQ(Names({"x", "x$$1", "x$$2", "y", "y$$3", "a1", "a1$$4"}),
            nameInTurn("f", {"x", "x$$1", "x", "y", "y", "a1", "a1"}));
}

TEST_F(ValueSymbolTableTest, CounterPerTable) {
  setSeparator(true);
  nameInTurn("f", {"x", "x", "x"});
  EXPECT_EQ(Names({"x", "x$$1"}), nameInTurn("g", {"x", "x"}));
  // Naming a value its own name again keeps it; an unnamed value stays so.
  setUniqueName(inst("g", 1), "x$$1");
  EXPECT_EQ("x$$1", inst("g", 1)->getName());
  setUniqueName(inst("g", 2), "");
  EXPECT_EQ("", inst("g", 2)->getName());
}

} // namespace
