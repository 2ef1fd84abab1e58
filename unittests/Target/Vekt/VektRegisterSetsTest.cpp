//===- VektRegisterSetsTest.cpp - Allocation orders and save lists --------===//

#include "VektMachineFunctionFixture.h"

#include "MCTargetDesc/VektMCTargetDesc.h"
#include "VektRegisterInfo.h"

#include "llvm/CodeGen/MachineRegisterInfo.h"

#include "gtest/gtest.h"

#include <cstdlib>

using namespace llvm;
namespace velmor {
namespace {
using test::MachineFunctionFixture;
using test::PlainFunction;
using test::pragma;

std::vector<std::string> names(const VektRegisterInfo &RI,
                               const MCPhysReg *List) {
  std::vector<std::string> Names;
  for (; *List; ++List)
    Names.push_back(RI.getName(*List));
  return Names;
}

std::vector<std::string> split(const std::string &Text) {
  std::vector<std::string> Words;
  std::string Word;
  for (char C : Text + " ") {
    if (C != ' ') {
      Word += C;
    } else if (!Word.empty()) {
      Words.push_back(Word);
      Word.clear();
    }
  }
  return Words;
}

TEST(VektRegisterSetsTest, AllocationOrders) {
  static const struct {
    const char *Options;
    bool Fast, Restricted, FP;
    const char *Order;
  } Cases[] = {
      {"-vekt-fint_register=0", false, false, false,
       "R1 R2 R3 R4 R5 R15 R14 R6 R7 R8 R9 R10 R11 R12 R13"},
      {"-vekt-fint_register=0", false, false, true,
       "R1 R2 R3 R4 R5 R15 R14 R6 R8 R9 R10 R11 R12 R13"},
      {"-vekt-fint_register=0", false, true, false, "R1 R2 R3 R4 R5 R15 R14"},
      {"-vekt-fint_register=2", false, false, false,
       "R1 R2 R3 R4 R5 R15 R14 R6 R7 R8 R9 R10 R11"},
      // A fast-interrupt handler takes its dedicated registers first.
      {"-vekt-fint_register=2", true, false, false,
       "R12 R13 R1 R2 R3 R4 R5 R15 R14 R6 R7 R8 R9 R10 R11"},
      {"-vekt-fint_register=4", true, true, true,
       "R10 R11 R12 R13 R1 R2 R3 R4 R5 R15 R14"},
  };
  for (const auto &C : Cases) {
    test::parseOptions({C.Options});
    auto TM = createTestVektTarget();
    const VektRegisterInfo &RI = *TM->getSubtargetImpl()->getRegisterInfo();
    EXPECT_EQ(split(C.Order),
              names(RI, RI.getAllocatableRegs(C.Fast, C.Restricted, C.FP)))
        << C.Options << " " << C.Fast << C.Restricted << C.FP;
  }
  test::parseOptions({"-vekt-fint_register=0"});
}

// The allocator's view of the order: the general-register class follows
// the function's kind.
TEST(VektRegisterSetsTest, ClassOrderFollowsFunction) {
  test::parseOptions({"-vekt-fint_register=2"});
  MachineFunctionFixture Normal(PlainFunction);
  MachineFunctionFixture Fast(
      PlainFunction +
      pragma(0, "interrupt", "f", {0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
  test::parseOptions({"-vekt-fint_register=0"});
  auto Order = [](MachineFunctionFixture &Fix) {
    std::string Text;
    for (MCPhysReg Reg : Vekt::GPRegsRegClass.getRawAllocationOrder(Fix.MF()))
      Text += std::string(Text.empty() ? "" : " ") + Fix.RI().getName(Reg);
    return Text;
  };
  EXPECT_EQ("R1 R2 R3 R4 R5 R15 R14 R6 R7 R8 R9 R10 R11 R12 R13", Order(Normal));
  EXPECT_EQ("R12 R13 R1 R2 R3 R4 R5 R15 R14 R6 R7 R8 R9 R10 R11", Order(Fast));
}

std::string gpRegs(const VektRegisterInfo &RI, const MCPhysReg *List) {
  std::string Text;
  for (; *List; ++List)
    if (!Vekt::DPRegsRegClass.contains(*List) &&
        !Vekt::VPRegsRegClass.contains(*List))
      Text += std::string(Text.empty() ? "" : " ") + RI.getName(*List);
  return Text;
}

// The save list of a function by its pragmas; vector and double-precision
// registers, always at the front, are left out of the comparison.
TEST(VektRegisterSetsTest, SaveLists) {
  static const struct {
    const char *ISA;
    std::string Pragmas;
    const char *Saved;
  } Cases[] = {
      {"1", "", "R13 R12 R11 R10 R9 R8 R7 R6 DCMR VL VTYPE"},
      {"1", pragma(0, "interrupt", "f", {}),
       "R15 R14 R13 R12 R11 R10 R9 R8 R7 R6 R5 R4 R3 R2 R1 DCMR VL VTYPE"},
      {"1", pragma(0, "interrupt", "f", {0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0}),
       "R15 R14 R13 R12 R11 R10 R9 R8 R7 R6 R5 R4 R3 R2 R1 ACC DCMR VL VTYPE"},
      {"2", pragma(0, "interrupt", "f", {0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 1}),
       "R15 R14 R13 R12 R11 R10 R9 R8 R7 R6 R5 R4 R3 R2 R1 A1 A0 DCMR DTSRX "
       "VL VTYPE"},
      // The register bank holds the general registers.
      {"1", pragma(0, "interrupt", "f", {0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 2, 1}),
       "DCMR DTSRX VL VTYPE"},
      {"1", pragma(0, "task", "f", {}) + pragma(1, "interrupt", "f", {}), ""},
  };
  for (const auto &C : Cases) {
    test::parseOptions(
        {(std::string("-vekt-instruction-set-architecture-version=") + C.ISA)
             .c_str()});
    MachineFunctionFixture Fix(PlainFunction + C.Pragmas);
    EXPECT_EQ(C.Saved, gpRegs(Fix.RI(), Fix.RI().getCalleeSavedRegs(&Fix.MF())))
        << C.Pragmas;
  }
  test::parseOptions({"-vekt-instruction-set-architecture-version=1"});
  MachineFunctionFixture Naked(
      "define void @f() naked {\n  ret void\n}\n");
  EXPECT_EQ(0u, *Naked.RI().getCalleeSavedRegs(&Naked.MF()));
}

TEST(VektRegisterSetsTest, ReservedRegistersOfHandlers) {
  test::parseOptions({"-vekt-fint_register=2"});
  MachineFunctionFixture Normal(PlainFunction);
  MachineFunctionFixture Fast(
      PlainFunction +
      pragma(0, "interrupt", "f", {0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
  MachineFunctionFixture Restricted(
      PlainFunction +
      pragma(0, "interrupt", "f", {0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0}));
  test::parseOptions({"-vekt-fint_register=0"});
  BitVector N = Normal.RI().getReservedRegs(Normal.MF());
  BitVector F = Fast.RI().getReservedRegs(Fast.MF());
  BitVector R = Restricted.RI().getReservedRegs(Restricted.MF());
  EXPECT_TRUE(N.test(Vekt::R12) && N.test(Vekt::R13) && !N.test(Vekt::R11));
  EXPECT_FALSE(F.test(Vekt::R12) || F.test(Vekt::R13));
  EXPECT_TRUE(F.test(Vekt::R0));
  for (unsigned Reg : {Vekt::R6, Vekt::R9, Vekt::R13})
    EXPECT_TRUE(R.test(Reg));
  EXPECT_FALSE(R.test(Vekt::R5));
}

// A register holding a base address must not also serve fast interrupts,
// which allocate theirs freely.
TEST(VektRegisterSetsTest, BaseRegisterAmongFastInterruptRegisters) {
  EXPECT_EXIT(
      {
        test::parseOptions({"-vekt-fint_register=1", "-vekt-base-rom=R13"});
        createTestVektTarget();
      },
      testing::ExitedWithCode(6), "");
  EXPECT_EXIT(
      {
        test::parseOptions({"-vekt-fint_register=2", "-vekt-base-ram=R11"});
        createTestVektTarget();
        std::exit(0);
      },
      testing::ExitedWithCode(0), "");
}

TEST(VektRegisterSetsTest, FrameCodeRegisters) {
  MachineFunctionFixture Normal(PlainFunction);
  MachineFunctionFixture Handler(PlainFunction +
                                 pragma(0, "interrupt", "f", {}));
  EXPECT_EQ(Vekt::R14, Normal.RI().getRegForStackProtectorOrVCRAccess(
                           Normal.MF()));
  EXPECT_EQ(Vekt::R1, Handler.RI().getRegForStackProtectorOrVCRAccess(
                          Handler.MF()));
  auto Temps = Handler.RI().getTemporaryRegistersForSaveOrRestore(
      Handler.MF(), 3);
  EXPECT_EQ((SmallVector<unsigned, 3>{Vekt::R1, Vekt::R2, Vekt::R3}), Temps);
  MachineRegisterInfo &MRI = Normal.MF().getRegInfo();
  auto Bases = Normal.RI().getVirtualRegsForBaseAddresses(MRI);
  ASSERT_EQ(1u, Bases.size());
  EXPECT_EQ(&Vekt::GPRegsRegClass, MRI.getRegClass(Bases.front()));

  // The restricted order R1-R5, R15, R14 has no run of four.
  MachineFunctionFixture Restricted(
      PlainFunction +
      pragma(0, "interrupt", "f", {0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0}));
  EXPECT_EQ(4u, Restricted.RI()
                    .getTemporaryRegistersForSaveOrRestore(Restricted.MF(), 4)
                    .size());
  EXPECT_EXIT(Restricted.RI().getTemporaryRegistersForSaveOrRestore(
                  Restricted.MF(), 6),
              testing::ExitedWithCode(6), "");
}

} // namespace
} // namespace velmor
