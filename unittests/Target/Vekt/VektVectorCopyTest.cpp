//===- VektVectorCopyTest.cpp - Copies and spills of vector registers -----===//

#include "VektMachineFunctionFixture.h"

#include "MCTargetDesc/VektMCTargetDesc.h"
#include "VektInstrInfo.h"
#include "VektRegisterInfo.h"

#include "llvm/CodeGen/MachineFrameInfo.h"

#include "gtest/gtest.h"

using namespace llvm;
namespace velmor {
namespace {

TEST(VektVectorCopyTest, WholeRegisterMovesPerGroupSize) {
  test::MachineFunctionFixture Fix(test::PlainFunction);
  MachineBasicBlock &MBB = Fix.entry();
  const VektInstrInfo &TII = Fix.TII();
  static const struct {
    const TargetRegisterClass *RC;
    unsigned Dst, Src;
  } Groups[] = {{&Vekt::VPRegsRegClass, Vekt::VP3, Vekt::VP7},
                {&Vekt::VPRegPairsRegClass, Vekt::VP2_VP3, Vekt::VP6_VP7},
                {&Vekt::VPRegQuadsRegClass, Vekt::VP4_VP7, Vekt::VP28_VP31},
                {&Vekt::VPRegOctadsRegClass, Vekt::VP8_VP15, Vekt::VP0_VP7}};
  MachineFrameInfo &MFI = Fix.MF().getFrameInfo();
  for (const auto &G : Groups) {
    int FI =
        MFI.CreateStackObject(Fix.RI().getSpillSize(*G.RC), Align(4), false);
    TII.copyPhysReg(MBB, MBB.end(), DebugLoc(), G.Dst, G.Src, true);
    TII.storeRegToStackSlot(MBB, MBB.end(), G.Src, true, FI, G.RC, &Fix.RI());
    TII.loadRegFromStackSlot(MBB, MBB.end(), G.Dst, FI, G.RC, &Fix.RI());
  }
  EXPECT_EQ(
      (std::vector<std::string>{
          "VMOVR_Rs_Rs VP3 VP7", "VMOVR_L_Rs_Mdf VP7 0 %fi0",
          "VMOVR_L_Mdf_Rs VP3 0 %fi0", "VMOVR_Rp_Rp VP2_VP3 VP6_VP7",
          "VMOVR_L_Rp_Mdf VP6_VP7 0 %fi1", "VMOVR_L_Mdf_Rp VP2_VP3 0 %fi1",
          "VMOVR_Rq_Rq VP4_VP7 VP28_VP31", "VMOVR_L_Rq_Mdf VP28_VP31 0 %fi2",
          "VMOVR_L_Mdf_Rq VP4_VP7 0 %fi2", "VMOVR_Ro_Ro VP8_VP15 VP0_VP7",
          "VMOVR_L_Ro_Mdf VP0_VP7 0 %fi3", "VMOVR_L_Mdf_Ro VP8_VP15 0 %fi3"}),
      Fix.print(MBB));

  // The spill and reload are recognised as stack-slot accesses.
  auto It = MBB.begin();
  int FI = -1;
  EXPECT_EQ(0u, TII.isStoreToStackSlot(*It, FI));
  EXPECT_EQ(unsigned(Vekt::VP7), TII.isStoreToStackSlot(*++It, FI));
  EXPECT_EQ(0, FI);
  EXPECT_EQ(unsigned(Vekt::VP3), TII.isLoadFromStackSlot(*++It, FI));
  // A copy between groups of different sizes has no whole-register move.
  EXPECT_EXIT(TII.copyPhysReg(MBB, MBB.end(), DebugLoc(), Vekt::VP0_VP1,
                              Vekt::VP4, false),
              testing::ExitedWithCode(6), "");
}

} // namespace
} // namespace velmor
