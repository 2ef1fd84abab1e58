//===- PassTableTest.cpp - The pass table and its option parser -----------===//

#include "velmor/PassTable/PassTable.h"
#include "velmor/PassTable/PassTableParser.h"

#include "llvm/Pass.h"
#include "llvm/Support/CommandLine.h"
#include "gtest/gtest.h"

#include <string>
#include <vector>

using namespace llvm;
using namespace velmor;

namespace {

class EmptyModulePass : public ModulePass {
public:
  static char ID;
  EmptyModulePass() : ModulePass(ID) {}
  bool runOnModule(Module &) override { return false; }
};
char EmptyModulePass::ID = 0;

// Registered before and after the option below, in no particular order.
RegisterVelmorPass Zeta("test-zeta", "Zeta", velmor::callDefaultCtor<EmptyModulePass>);
RegisterVelmorPass NoCtor("test-no-ctor", "Without default form", nullptr);

cl::list<const PassTableEntry *, bool, PassTableParser>
    TestPassList(cl::desc("Test passes:"));

RegisterVelmorPass Alpha("test-alpha", "Alpha",
                         velmor::callDefaultCtor<EmptyModulePass>);

struct RecordingListener : PassTableListener {
  std::vector<std::string> Names;
  void passRegistered(const PassTableEntry &Entry) override {
    Names.push_back(Entry.Name.str());
  }
};

TEST(PassTableTest, LookupFindsRegisteredEntries) {
  const PassTableEntry *Entry = PassTable::get().lookup("test-zeta");
  ASSERT_NE(Entry, nullptr);
  EXPECT_EQ(Entry->Description, "Zeta");
  std::unique_ptr<Pass> P(Entry->Create());
  EXPECT_EQ(P->getPassID(), &EmptyModulePass::ID);
  EXPECT_EQ(PassTable::get().lookup("test-unknown"), nullptr);
}

TEST(PassTableTest, ListenerHearsOfEarlierAndLaterEntries) {
  RecordingListener L;
  PassTable::get().addListener(&L);
  EXPECT_NE(std::find(L.Names.begin(), L.Names.end(), "test-alpha"),
            L.Names.end());
  L.Names.clear();
  PassTable::get().registerPass({"test-late", "Late", nullptr});
  PassTable::get().removeListener(&L);
  PassTable::get().registerPass({"test-later", "Later", nullptr});
  EXPECT_EQ(L.Names, std::vector<std::string>{"test-late"});
}

TEST(PassTableDeathTest, NameRegisteredTwiceIsAnInternalError) {
  EXPECT_EXIT(PassTable::get().registerPass({"test-zeta", "Again", nullptr}),
              testing::ExitedWithCode(6), "30001");
}

TEST(PassTableParserTest, OffersPassesWithDefaultFormSortedByName) {
  // Registered while the option exists; must land in sorted position.
  PassTable::get().registerPass(
      {"test-beta", "Beta", velmor::callDefaultCtor<EmptyModulePass>});
  std::vector<std::string> Names;
  for (unsigned I = 0, E = TestPassList.getParser().getNumOptions(); I != E;
       ++I) {
    StringRef Name = TestPassList.getParser().getOption(I);
    if (Name.startswith("test-"))
      Names.push_back(Name.str());
  }
  EXPECT_EQ(Names, (std::vector<std::string>{"test-alpha", "test-beta",
                                             "test-zeta"}));
}

TEST(PassTableParserTest, NamedPassesAreParsedInCommandLineOrder) {
  const char *Argv[] = {"prog", "-test-zeta", "--test-alpha", "-test-zeta"};
  std::string Errors;
  raw_string_ostream ErrorStream(Errors);
  ASSERT_TRUE(cl::ParseCommandLineOptions(4, Argv, "", &ErrorStream));
  std::vector<std::string> Parsed;
  for (const PassTableEntry *Entry : TestPassList)
    Parsed.push_back(Entry->Name.str());
  EXPECT_EQ(Parsed,
            (std::vector<std::string>{"test-zeta", "test-alpha", "test-zeta"}));
  TestPassList.reset();

  const char *Refused[] = {"prog", "-test-no-ctor"};
  EXPECT_FALSE(cl::ParseCommandLineOptions(2, Refused, "", &ErrorStream));
}

} // namespace
