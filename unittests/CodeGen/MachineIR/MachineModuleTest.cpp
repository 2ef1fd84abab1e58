//===- MachineModuleTest.cpp - The machine module and its passes ----------===//

#include "../VektMachineCodeFixture.h"
#include "ErrorText.h"
#include "velmor/CodeGen/MachineIR/MachineFunctionRecord.h"
#include "velmor/CodeGen/MachineIR/MachineModule.h"
#include "velmor/CodeGen/MachineIR/MachineModulePass.h"

#include "llvm/CodeGen/TargetSubtargetInfo.h"
#include "llvm/IR/GlobalVariable.h"
#include "llvm/Support/raw_ostream.h"

#include "gtest/gtest.h"

#include <functional>
#include <string>
#include <vector>

using namespace llvm;
using namespace velmor;
using namespace velmor::test;

namespace {

const char *const Code = R"(
@a = global i32 1
@b = global i32 2
@c = global i32 3
define void @f() section "P,L,A" {
  ret void
}
define void @g() section "P,L,B" {
  ret void
}
define void @h() section "P,L,A" {
  ret void
}
define void @u() {
  ret void
}
define void @v() {
  ret void
}
)";

/// The names of the functions of each text section, "|" between sections.
std::string layout(const MachineModule &MM) {
  std::string S;
  for (const MachineModule::TextSection &Sec : MM.texts()) {
    if (!S.empty())
      S += "|";
    S += Sec.getName() + ":";
    for (const MachineFunction *MF : Sec)
      S += MF->getName().str();
  }
  return S;
}

const TargetMachine &targetOf(VektMachineCodeFixture &F) {
  return F.MF("f").getTarget();
}

TEST(MachineModuleTest, SectionsFollowTheOrderOfFirstAddition) {
  VektMachineCodeFixture F(Code);
  MachineModule *MM = MachineModule::construct(&F.module(), targetOf(F));
  EXPECT_EQ(MM, MachineModule::get(&F.module()));
  EXPECT_EQ(nullptr, MM->getTextSection(&F.MF("f")));
  for (const char *Name : {"f", "u", "g", "h", "v"})
    MM->addMachineFunction(F.MF(Name));
  EXPECT_EQ("A:fh|:uv|B:g", layout(*MM));
  EXPECT_EQ(MM->getTextSection(&F.MF("f")), MM->getTextSection(&F.MF("h")));
  EXPECT_EQ(SectionInfo::ProgramSection,
            MM->getTextSection(&F.MF("g"))->getType());
  EXPECT_EQ(MM, getMachineModule(F.MF("g")));
}

TEST(MachineModuleTest, InsertNextToAFunction) {
  struct Case {
    const char *Pos;
    bool After;
    const char *Layout;
  };
  const Case Cases[] = {{"f", false, "A:ufh"},
                        {"f", true, "A:fuh"},
                        {"h", true, "A:fhu"},
                        {"h", false, "A:fuh"}};
  for (const Case &C : Cases) {
    VektMachineCodeFixture F(Code);
    MachineModule *MM = MachineModule::construct(&F.module(), targetOf(F));
    MM->addMachineFunction(F.MF("f"));
    MM->addMachineFunction(F.MF("h"));
    MM->insertMachineFunction(F.MF("u"), F.MF(C.Pos), C.After);
    EXPECT_EQ(C.Layout, layout(*MM)) << C.Pos << " " << C.After;
    EXPECT_EQ(MM, getMachineModule(F.MF("u")));
  }
}

TEST(MachineModuleTest, ValueIdentifiers) {
  VektMachineCodeFixture F(Code);
  MachineModule *MM = MachineModule::construct(&F.module(), targetOf(F));
  Module &M = F.module();
  GlobalVariable *C = M.getNamedGlobal("c");
  EXPECT_EQ(1u, MM->getOrCreateValueID(C));
  EXPECT_EQ(2u, MM->getOrCreateValueID(M.getFunction("g")));
  EXPECT_EQ(1u, MM->getOrCreateValueID(C));
  EXPECT_EQ(3u, MM->getOrCreateValueID(M.getNamedGlobal("a")));
  EXPECT_EQ(nullptr, MM->getGlobalValueByID(0));
  EXPECT_EQ(C, MM->getGlobalValueByID(1));
  EXPECT_EQ(M.getFunction("g"), MM->getGlobalValueByID(2));
  EXPECT_EQ(nullptr, MM->getGlobalValueByID(4));

  // Globals added or removed later shift nothing; a removed one is gone.
  M.getNamedGlobal("b")->eraseFromParent();
  new GlobalVariable(M, Type::getInt32Ty(M.getContext()), false,
                     GlobalValue::ExternalLinkage, nullptr, "d");
  M.getNamedGlobal("a")->eraseFromParent();
  EXPECT_EQ(C, MM->getGlobalValueByID(1));
  EXPECT_EQ(nullptr, MM->getGlobalValueByID(3));
  EXPECT_EQ(4u, MM->getOrCreateValueID(M.getNamedGlobal("d")));
}

TEST(MachineModuleTest, SectionTypeStrings) {
  const char *const Names[] = {"TEXT", "BSS", "CONST", "DATA", "UNKNOWN"};
  for (unsigned T = 0; T != 5; ++T)
    EXPECT_EQ(Names[T], SectionType::getSectionTypeString(T));
}

TEST(MachineModuleTest, Print) {
  VektMachineCodeFixture F(Code);
  MachineModule *MM = MachineModule::construct(&F.module(), targetOf(F));
  std::string Empty;
  raw_string_ostream EOS(Empty);
  MM->print(EOS);
  EXPECT_EQ("", EOS.str());

  MachineModule::DataSection &D =
      MM->addDataSection(SectionInfo::BssSection, "SU");
  D.getMembers().push_back(F.module().getNamedGlobal("b"));
  F.addBlock(F.MF("g"));
  MM->addMachineFunction(F.MF("g"));
  EXPECT_EQ(&D, MM->getDataSection(F.module().getNamedGlobal("b")));
  EXPECT_EQ(nullptr, MM->getDataSection(F.module().getNamedGlobal("a")));
  std::string S;
  raw_string_ostream OS(S);
  MM->print(OS);
  EXPECT_EQ(0u, OS.str().find("SectionType:BSS, SectionName:SU\n"
                              "@b = global i32 2\n"
                              "SectionType:TEXT, SectionName:B\n"
                              "# Machine code for function g:"))
      << OS.str();
}

/// Counts the target data objects alive.
struct CountedImpl : MachineModuleImpl {
  static int Alive;
  explicit CountedImpl(MachineModule &) { ++Alive; }
  ~CountedImpl() override { --Alive; }
};
int CountedImpl::Alive = 0;

struct OtherImpl : MachineModuleImpl {
  explicit OtherImpl(MachineModule &) {}
};

TEST(MachineModuleTest, TargetDataLivesWithTheMachineModule) {
  {
    VektMachineCodeFixture F(Code);
    MachineModule *MM = MachineModule::construct(&F.module(), targetOf(F));
    CountedImpl &Impl = MM->getImpl<CountedImpl>();
    EXPECT_EQ(&Impl, &MM->getImpl<CountedImpl>());
    EXPECT_EQ(1, CountedImpl::Alive);
    MachineModule::destruct(&F.module());
    EXPECT_EQ(0, CountedImpl::Alive);
    // A new machine module for the same module starts without data.
    MachineModule::construct(&F.module(), targetOf(F))->getImpl<CountedImpl>();
    EXPECT_EQ(1, CountedImpl::Alive);
  }
  // Never destructed: it went with its module.
  EXPECT_EQ(0, CountedImpl::Alive);
}

TEST(MachineModuleTest, OperandReachesTheMachineModule) {
  VektMachineCodeFixture F(Code);
  MachineModule *MM = MachineModule::construct(&F.module(), targetOf(F));
  MachineFunction &MF = F.MF("f");
  MachineInstr &MI =
      *F.build(F.addBlock(MF), llvm::Vekt::MOV_L_I32_R).addDef(llvm::Vekt::R1)
           .addImm(0);
  EXPECT_EQ(nullptr, getMachineModule(MI.getOperand(0)));
  MM->addMachineFunction(MF);
  EXPECT_EQ(MM, getMachineModule(MI.getOperand(0)));
  MI.removeFromParent();
  EXPECT_EQ(nullptr, getMachineModule(MI.getOperand(0)));
  MachineOperand Detached = MachineOperand::CreateImm(1);
  EXPECT_EQ(nullptr, getMachineModule(Detached));
  MF.deleteMachineInstr(&MI);
}

TEST(MachineModuleTest, RecordsAreNotInheritedByANewMachineFunction) {
  VektMachineCodeFixture F(Code);
  MachineModule *MM = MachineModule::construct(&F.module(), targetOf(F));
  Function &G = *F.module().getFunction("g");
  MachineFunction *Old = &F.MF("g");
  MM->addMachineFunction(*Old);
  setHasDebugValues(*Old);
  EXPECT_TRUE(hasDebugValues(*Old));
  // Freed and made again, possibly at the same address.
  F.MMI().deleteMachineFunctionFor(G);
  MachineFunction &New = F.MMI().getOrCreateMachineFunction(G);
  EXPECT_EQ(nullptr, getMachineModule(New));
  EXPECT_FALSE(hasDebugValues(New));
  MachineModule::destruct(&F.module());
  EXPECT_FALSE(hasDebugValues(F.MF("f")));
}

//===----------------------------------------------------------------------===//
// Internal errors.
//===----------------------------------------------------------------------===//

struct ErrorCase {
  const char *Text;
  std::function<void(VektMachineCodeFixture &)> Fail;
};

class MachineModuleDeathTest : public testing::TestWithParam<ErrorCase> {};

TEST_P(MachineModuleDeathTest, StopsWithTheInternalError) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  const ErrorCase &C = GetParam();
  EXPECT_EXIT(runWithErrorText([&] {
                VektMachineCodeFixture F(Code);
                C.Fail(F);
              }),
              testing::ExitedWithCode(6), internalErrorPattern(C.Text));
}

MachineModule *constructFor(VektMachineCodeFixture &F) {
  return MachineModule::construct(&F.module(), targetOf(F));
}

/// Runs \p P on the fixture's module with its machine functions.
void runPass(VektMachineCodeFixture &F, MachineModulePass *P) {
  std::unique_ptr<MachineModulePass> Owner(P);
  P->runOnModule(F.module());
}

const ErrorCase ErrorCases[] = {
    {"Object already exists for this module!",
     [](VektMachineCodeFixture &F) {
       constructFor(F);
       constructFor(F);
     }},
    {"Call construct() method first to allocate the object",
     [](VektMachineCodeFixture &F) { MachineModule::get(&F.module()); }},
    {"Call construct() method first to allocate the object",
     [](VektMachineCodeFixture &F) {
       runPass(F, static_cast<MachineModulePass *>(
                      createMachineModuleCodeDeleter()));
     }},
    {"Machine code did not exist for module!",
     [](VektMachineCodeFixture &F) {
       constructFor(F);
       runPass(F, static_cast<MachineModulePass *>(
                      createMachineModuleCodeDeleter()));
       MachineModule::destruct(&F.module());
     }},
    {"MachineFunction has already been included other MachineModule !",
     [](VektMachineCodeFixture &F) {
       MachineModule *MM = constructFor(F);
       MM->addMachineFunction(F.MF("f"));
       MM->addMachineFunction(F.MF("f"));
     }},
    {"MachineFunction is not in a text section",
     [](VektMachineCodeFixture &F) {
       MachineModule *MM = constructFor(F);
       MM->addMachineFunction(F.MF("f"));
       MM->insertMachineFunction(F.MF("g"), F.MF("h"), true);
     }},
    {"Invalid text section type.",
     [](VektMachineCodeFixture &) {
       MachineModule::TextSection S(SectionInfo::DataSection, "A");
     }},
    {"Invalid section type.",
     [](VektMachineCodeFixture &) { SectionType::getSectionTypeString(5); }},
    {"Not supposed",
     [](VektMachineCodeFixture &F) {
       MachineModule *MM = constructFor(F);
       MM->getImpl<CountedImpl>();
       MM->getImpl<OtherImpl>();
     }},
};

INSTANTIATE_TEST_SUITE_P(All, MachineModuleDeathTest,
                         testing::ValuesIn(ErrorCases));

} // end anonymous namespace
