//===- SectionInfoTest.cpp - Section type and name of a global ------------===//

#include "velmor/Support/SectionInfo.h"
#include "velmor/Support/VelmorOptions.h"

#include "llvm/AsmParser/Parser.h"
#include "llvm/IR/LLVMContext.h"
#include "llvm/IR/Module.h"
#include "llvm/Support/SourceMgr.h"
#include "gtest/gtest.h"

using namespace llvm;
using namespace velmor;

namespace {

class SectionInfoTest : public testing::Test {
protected:
  void SetUp() override {
    SMDiagnostic Err;
    M = parseAssemblyString(R"(
      @zero = global i32 0
      @data = global i32 1
      @const_zero = constant i32 0
      @const_decl = external constant i32
      @var_decl = external global i32
      @alias = alias i32, i32* @data
      define void @fn() section "D,x,data" { ret void }
    )",
                            Err, Ctx);
    ASSERT_TRUE(M);
  }
  void TearDown() override { UseLLVMGCC = false; }

  GlobalVariable &var(const char *Section) {
    GlobalVariable *GV = M->getGlobalVariable("data");
    GV->setSection(Section);
    return *GV;
  }

  LLVMContext Ctx;
  std::unique_ptr<Module> M;
  SectionInfo Info;
};

struct SectionCase {
  const char *Section;
  SectionInfo::SectionType Type;
  const char *Name;
  std::vector<const char *> Fields; // fields 0, 1, 2, 3
};

TEST_F(SectionInfoTest, SectionStrings) {
  const SectionCase Cases[] = {
      {"P,x,code", SectionInfo::ProgramSection, "code", {"P", "x", "code", ""}},
      {"B,b,bss,4", SectionInfo::BssSection, "bss", {"B", "b", "bss", "4"}},
      {"C,,name", SectionInfo::ConstantSection, "name", {"C", "", "name", ""}},
      {"D", SectionInfo::DataSection, "", {"D", "", "", ""}},
      {"p,x,code", SectionInfo::OtherSection, "code", {"p", "x", "code", ""}},
      {"PX,x,code", SectionInfo::OtherSection, "code", {"PX", "x", "code", ""}},
      {"", SectionInfo::OtherSection, "", {"", "", "", ""}},
      {",,,", SectionInfo::OtherSection, "", {"", "", "", ""}},
      {"Z,l,lit,2,L", SectionInfo::OtherSection, "lit", {"Z", "l", "lit", "2"}},
  };
  for (const SectionCase &C : Cases) {
    GlobalVariable &GV = var(C.Section);
    EXPECT_EQ(C.Type, Info.getSectionType(GV)) << C.Section;
    EXPECT_EQ(C.Name, Info.getSectionName(GV)) << C.Section;
    for (unsigned N = 0; N < C.Fields.size(); ++N)
      EXPECT_EQ(C.Fields[N], Info.getSectionInfo(GV, N))
          << C.Section << " field " << N;
  }
}

TEST_F(SectionInfoTest, LLVMGCCMode) {
  UseLLVMGCC = true;
  struct {
    const char *Global;
    SectionInfo::SectionType Type;
  } Cases[] = {
      {"fn", SectionInfo::ProgramSection},
      {"zero", SectionInfo::BssSection},
      {"data", SectionInfo::DataSection},
      {"const_zero", SectionInfo::ConstantSection},
      {"const_decl", SectionInfo::ConstantSection},
  };
  for (const auto &C : Cases)
    EXPECT_EQ(C.Type, Info.getSectionType(*M->getNamedValue(C.Global)))
        << C.Global;
  // The name is the whole section string.
  EXPECT_EQ("D,x,data", Info.getSectionName(*M->getFunction("fn")));
}

TEST_F(SectionInfoTest, LLVMGCCModeInternalErrors) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  UseLLVMGCC = true;
  for (const char *Global : {"var_decl", "alias"})
    EXPECT_EXIT(Info.getSectionType(*M->getNamedValue(Global)),
                testing::ExitedWithCode(6), "C0530001:Internal Error")
        << Global;
}

} // namespace
