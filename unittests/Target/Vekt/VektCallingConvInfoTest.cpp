//===- VektCallingConvInfoTest.cpp - Places of arguments and results ------===//

#include "VektCallingConvInfo.h"
#include "MCTargetDesc/VektMCTargetDesc.h"

#include "gtest/gtest.h"

using namespace llvm;
namespace velmor {
namespace {

using CC = VektCallingConvInfo;

CC::ArgTypeInfo arg(MVT VT, unsigned Size, unsigned Align, bool ByVal = false) {
  return CC::ArgTypeInfo(VT, Size, Align, ByVal);
}
const CC::ArgTypeInfo I8 = arg(MVT::i8, 1, 1), I32 = arg(MVT::i32, 4, 4),
                      I64 = arg(MVT::i64, 8, 4), F64 = arg(MVT::f64, 8, 4),
                      V4I32 = arg(MVT::v4i32, 16, 4);

/// An expected place: registers, or memory (offset, size) with its kind.
struct Place {
  CC::PlaceKind Kind;
  std::vector<unsigned> Regs;
  unsigned Offset = 0, Size = 0;
};
Place regs(std::vector<unsigned> R) { return {CC::InRegisters, R}; }
Place mem(unsigned Off, unsigned Size, CC::PlaceKind K = CC::InMemory) {
  return {K, {}, Off, Size};
}

void expectPlaces(const CC &Info, const std::vector<Place> &Expected,
                  unsigned AreaSize) {
  ASSERT_EQ(Expected.size(), Info.ArgPlaces.size());
  for (unsigned I = 0; I != Expected.size(); ++I) {
    const CC::ArgPlaceInfo &P = Info.ArgPlaces[I];
    EXPECT_EQ(Expected[I].Kind, P.Kind) << "argument " << I;
    if (P.Kind == CC::InRegisters) {
      EXPECT_EQ(Expected[I].Regs,
                std::vector<unsigned>(P.Registers.begin(), P.Registers.end()))
          << "argument " << I;
    } else if (P.Kind != CC::DummyStructReturn) {
      EXPECT_EQ(Expected[I].Offset, P.getOffset()) << "argument " << I;
      EXPECT_EQ(Expected[I].Size, P.Size) << "argument " << I;
    }
  }
  EXPECT_EQ(AreaSize, Info.ArgAreaSize);
}

const CC::ReturnValueTypeInfo VoidRet(MVT::isVoid, 0, false);

TEST(VektCallingConvInfoTest, ArgumentPlaces) {
  using namespace Vekt;
  // A 64-bit value takes two consecutive registers; one that does not fit
  // leaves its register to a later word.
  expectPlaces(CC(VoidRet, {I32, I64, I32, I32}, false, 4, false, {}),
               {regs({R1}), regs({R2, R3}), regs({R4}), mem(0, 4)}, 4);
  expectPlaces(CC(VoidRet, {I32, I32, I32, I64, I32}, false, 5, false, {}),
               {regs({R1}), regs({R2}), regs({R3}), mem(0, 8), regs({R4})}, 8);
  expectPlaces(CC(VoidRet, {I8, I8, I8, I8, I8, I8}, false, 6, false, {}),
               {regs({R1}), regs({R2}), regs({R3}), regs({R4}), mem(0, 1),
                mem(1, 1)},
               2);
  // Variadic: the last fixed argument and the variadic ones go to memory,
  // the variadic ones 4-byte aligned.
  expectPlaces(CC(VoidRet, {I32, I32, F64}, true, 1, false, {}),
               {mem(0, 4), mem(4, 4), mem(8, 8)}, 16);
  // Vectors always go to memory.
  expectPlaces(CC(VoidRet, {V4I32, I32}, false, 2, false, {}),
               {mem(0, 16), regs({R1})}, 16);
  // A by-value structure is copied into the argument area.
  expectPlaces(CC(VoidRet, {I32, I32, I32, I32, I32, arg(MVT::i32, 6, 2, true),
                            I8},
                  false, 7, false, {}),
               {regs({R1}), regs({R2}), regs({R3}), regs({R4}), mem(0, 4),
                mem(4, 6, CC::ByValCopyInMemory), mem(10, 1)},
               11);
  // A structure returned through memory: the dummy argument uses nothing.
  CC SRet(CC::ReturnValueTypeInfo(MVT::isVoid, 0, true), {I32, I32}, false, 2,
          false, {});
  EXPECT_EQ(CC::ReturnInMemory, SRet.ReturnValuePlace);
  expectPlaces(SRet, {mem(0, 0, CC::DummyStructReturn), regs({R1})}, 0);
  // Pragma registers are given as suffixes.
  expectPlaces(CC(VoidRet, {I32, arg(MVT::i16, 2, 2)}, false, 2, true, {5, 2}),
               {regs({R5}), regs({R2})}, 0);
}

TEST(VektCallingConvInfoTest, ReturnPlaces) {
  static const struct {
    MVT VT;
    uint64_t AggregateSize;
    CC::ReturnPlace Place;
  } Cases[] = {{MVT::i8, 0, CC::ReturnInR1},      {MVT::f32, 0, CC::ReturnInR1},
               {MVT::i64, 0, CC::ReturnInR1R2},   {MVT::f64, 0, CC::ReturnInR1R2},
               {MVT::isVoid, 0, CC::ReturnNone},  {MVT::Other, 4, CC::ReturnInR1},
               {MVT::Other, 8, CC::ReturnInR1R2}, {MVT::Other, 12, CC::ReturnInR1ToR3},
               {MVT::Other, 16, CC::ReturnInR1ToR4}};
  for (const auto &C : Cases)
    EXPECT_EQ(C.Place,
              CC(CC::ReturnValueTypeInfo(C.VT, C.AggregateSize, false), {},
                 false, 0, false, {})
                  .ReturnValuePlace);
}

TEST(VektCallingConvInfoTest, InconsistentSignaturesStopTheRun) {
  auto Make = [](CC::ReturnValueTypeInfo Ret, std::vector<CC::ArgTypeInfo> A,
                 bool VarArg, unsigned Fixed, bool Pragma,
                 std::vector<unsigned> Regs) {
    CC(Ret, A, VarArg, Fixed, Pragma, Regs);
  };
  EXPECT_EXIT(Make(CC::ReturnValueTypeInfo(MVT::Other, 6, false), {}, false, 0,
                   false, {}),
              testing::ExitedWithCode(6), "");
  EXPECT_EXIT(Make(VoidRet, {I32, I32, I32}, false, 3, true, {5, 2}),
              testing::ExitedWithCode(6), "");
  EXPECT_EXIT(Make(CC::ReturnValueTypeInfo(MVT::i64, 0, false), {I32}, false,
                   1, true, {5}),
              testing::ExitedWithCode(6), "");
  EXPECT_EXIT(Make(VoidRet, {I32}, true, 1, true, {5}),
              testing::ExitedWithCode(6), "");
  EXPECT_EXIT(Make(VoidRet, {I32, I32}, false, 1, false, {}),
              testing::ExitedWithCode(6), "");
  EXPECT_EXIT(mem(0, 0, CC::InRegisters).Kind == CC::InRegisters
                  ? (void)CC::ArgPlaceInfo().getOffset()
                  : (void)0,
              testing::ExitedWithCode(6), "");
}

} // namespace
} // namespace velmor
