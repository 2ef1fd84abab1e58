//===- VektTargetMachineTest.cpp - Hooks of the Vekt target machine -------===//

#include "VektTestTarget.h"

#include "VektPragmaDirective.h"
#include "VektSectionInfo.h"
#include "VektTargetAsmInfo.h"

#include "llvm/IR/GlobalVariable.h"
#include "llvm/IR/LLVMContext.h"
#include "llvm/IR/Module.h"

#include "gtest/gtest.h"

using namespace llvm;

namespace velmor {
namespace {

TEST(VektTargetMachineTest, PragmaDirectivesAreTheTargetsOwn) {
  auto TM = createTestVektTarget();
  const PragmaDirectiveBase *Pragmas = TM->getPragmaDirectiveBase();
  ASSERT_NE(nullptr, Pragmas);
  EXPECT_NE(nullptr, dynamic_cast<const VektPragmaDirectiveBase *>(Pragmas));
  EXPECT_EQ(Pragmas, TM->getPragmaDirectiveBase());
}

// The section information reads byte-order fields against the byte order of
// the module's data layout.
TEST(VektTargetMachineTest, SectionInfoFollowsTheDataLayout) {
  static const struct {
    const char *Layout;
    bool LittleOpposite;
    bool BigOpposite;
  } Cases[] = {{"e-p:32:32:32-i32:32:32-n32", false, true},
               {"E-p:32:32:32-i32:32:32-n32", true, false}};
  linkVektTarget();
  const VelmorTargetEntry *E = lookupVelmorTarget("vekt");
  for (const auto &C : Cases) {
    SCOPED_TRACE(C.Layout);
    LLVMContext Context;
    Module M("test", Context);
    M.setDataLayout(C.Layout);
    std::unique_ptr<VelmorTargetMachine> TM(E->Ctor(*E->TheTarget, M, "", ""));
    const auto *SI =
        dynamic_cast<const VektSectionInfo *>(TM->getSectionInfo());
    ASSERT_NE(nullptr, SI);
    EXPECT_EQ(SI, TM->getSectionInfo());

    Type *I32 = Type::getInt32Ty(Context);
    auto *Little = new GlobalVariable(
        M, I32, false, GlobalValue::ExternalLinkage, nullptr, "little");
    Little->setSection("D,L,D,4");
    auto *Big = new GlobalVariable(M, I32, false, GlobalValue::ExternalLinkage,
                                   nullptr, "big");
    Big->setSection("D,B,D,4");
    EXPECT_EQ(C.LittleOpposite, SI->isOppositeEndian(*Little));
    EXPECT_EQ(C.BigOpposite, SI->isOppositeEndian(*Big));
  }
}

TEST(VektTargetMachineTest, JumpTableDataSectionName) {
  EXPECT_EQ("", TargetAsmInfo().getSectionNameOfJumpTableDataSection());
  auto TM = createTestVektTarget();
  EXPECT_EQ("W", VektTargetAsmInfo(*TM->getSubtargetImpl())
                     .getSectionNameOfJumpTableDataSection());
}

} // namespace
} // namespace velmor
