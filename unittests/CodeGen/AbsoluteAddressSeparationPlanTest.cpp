//===- AbsoluteAddressSeparationPlanTest.cpp - Bases of fixed addresses ---===//

#include "velmor/CodeGen/SelectionDAG/AbsoluteAddressSeparationPlan.h"
#include "PlainInstrHooks.h"
#include "velmor/Target/VelmorInstrHooks.h"

#include "llvm/IR/DataLayout.h"
#include "llvm/IR/LLVMContext.h"
#include "llvm/IR/Type.h"

#include "gtest/gtest.h"

using namespace llvm;
using namespace velmor;

namespace {

/// A size model simple enough to price by hand: moving any value costs
/// MoveSize, an access costs 2 at offset 0 and 3 with a displacement that is
/// a multiple of its width below 256, an add costs 3, an absolute access
/// AbsoluteSize. With ReferenceWindow set, every address is reached from the
/// start of its window instead of absolutely.
class SizeModel : public test::PlainInstrHooks {
public:
  unsigned MoveSize = 4;
  unsigned AbsoluteSize = 6;
  unsigned Below = 3;
  uint64_t ReferenceWindow = 0;
  bool FlatAccessSize = false;

  unsigned getMoveImmInstrSize(const APInt &) const override {
    return MoveSize;
  }
  unsigned get3AddrAddImmSize(const APInt &V) const override {
    return V.isZero() ? 0 : 3;
  }
  unsigned getAbsoluteLoadStoreInstrSize(const APInt &,
                                         unsigned) const override {
    return AbsoluteSize;
  }
  unsigned getRelativeLoadStoreInstrSize(const APInt &Offset,
                                         unsigned) const override {
    return FlatAccessSize || Offset.isZero() ? 2 : 3;
  }
  bool isValidIndirectRefOffset(const APInt &Offset,
                                unsigned Width) const override {
    return Offset.ult(256) && Offset.urem(Width) == 0;
  }
  bool getReferenceBaseAndOffset(const APInt &Address, APInt &Base,
                                 APInt &Offset) const override {
    if (!ReferenceWindow)
      return false;
    Base = Address - Address.urem(ReferenceWindow);
    Offset = Address - Base;
    return true;
  }
  /// From Below bytes under the lowest access up to it.
  std::pair<APInt, APInt>
  getOptimalBaseAddressLookupRange(const APInt &Origin, const APInt &MinOffset,
                                   const APInt &) const override {
    APInt High = Origin + MinOffset;
    return {High - Below, High};
  }

};

APInt addr(uint64_t V) { return APInt(32, V); }

AccessPieces word() { return AccessPieces{4, 1, nullptr, Align(4)}; }

/// Two words of one object at 0x100 and 0x104 in one block.
AbsoluteAddressSeparationPlan twoWords(const SizeModel &Model) {
  AbsoluteAddressSeparationPlan Plan(addr(0x100), addr(0x100));
  Plan.addAccess(nullptr, addr(0x100), word(), Model);
  Plan.addAccess(nullptr, addr(0x104), word(), Model);
  return Plan;
}

TEST(AbsoluteAddressSeparationPlanTest, TiesKeepTheLowerCandidate) {
  SizeModel Model;
  Model.FlatAccessSize = true;
  Model.Below = 4;
  // 0xFC (displacements 4 and 8) and 0x100 (0 and 4) both cost 4 + 2 + 2
  // against two absolute accesses of 6; 0xFD to 0xFF need adds.
  AbsoluteAddressSeparationPlan Plan = twoWords(Model);
  EXPECT_EQ(Plan.getInitialCost(), 12u);
  EXPECT_TRUE(Plan.chooseBase(Model));
  EXPECT_EQ(Plan.getChosenBase(), addr(0xFC));
}

TEST(AbsoluteAddressSeparationPlanTest, CheapestCandidateWins) {
  SizeModel Model;
  // 0xFC reaches both words with displacements 4 and 8 (4 + 3 + 3), 0x100
  // with 0 and 4 (4 + 2 + 3); 0xFD to 0xFF need an add per address.
  AbsoluteAddressSeparationPlan Plan = twoWords(Model);
  EXPECT_TRUE(Plan.chooseBase(Model));
  EXPECT_EQ(Plan.getChosenBase(), addr(0x100));
}

TEST(AbsoluteAddressSeparationPlanTest, ACostEqualToNoBaseIsNotTaken) {
  SizeModel Model;
  Model.AbsoluteSize = 4; // 8 without a base, 9 at best with one.
  AbsoluteAddressSeparationPlan Plan = twoWords(Model);
  EXPECT_FALSE(Plan.chooseBase(Model));
  Model.AbsoluteSize = 5; // 10 without a base, 9 with 0x100.
  AbsoluteAddressSeparationPlan Cheaper = twoWords(Model);
  EXPECT_TRUE(Cheaper.chooseBase(Model));

  Model.AbsoluteSize = 4;
  Model.FlatAccessSize = true; // Now exactly 8 with every candidate.
  AbsoluteAddressSeparationPlan Equal = twoWords(Model);
  EXPECT_FALSE(Equal.chooseBase(Model));
  EXPECT_EQ(Equal.getChosenBase(), addr(0x100));
}

TEST(AbsoluteAddressSeparationPlanTest, AlignmentOfTheAddress) {
  SizeModel Model;
  // Known better than declared: the access gets the known alignment.
  AbsoluteAddressSeparationPlan Raised = twoWords(Model);
  EXPECT_EQ(Raised.checkAlignment(Align(4), Align(1), false).value(), 4u);
  EXPECT_TRUE(Raised.chooseBase(Model));

  // Declared better than known: fine where unaligned accesses work.
  AbsoluteAddressSeparationPlan Unaligned = twoWords(Model);
  EXPECT_EQ(Unaligned.checkAlignment(Align(2), Align(4), true).value(), 4u);
  EXPECT_TRUE(Unaligned.isSelectable());
  EXPECT_TRUE(Unaligned.chooseBase(Model));

  // Misaligned without unaligned accesses: the group keeps its absolute
  // addresses although a base would be cheaper.
  AbsoluteAddressSeparationPlan Misaligned = twoWords(Model);
  EXPECT_EQ(Misaligned.checkAlignment(Align(2), Align(4), false).value(), 4u);
  EXPECT_FALSE(Misaligned.isSelectable());
  EXPECT_FALSE(Misaligned.chooseBase(Model));
}

TEST(AbsoluteAddressSeparationPlanTest, ReferenceBasesArePaidOnce) {
  SizeModel Model;
  Model.ReferenceWindow = 0x100;
  // 0x100 and 0x104 share the reference base 0x100: one move, then
  // displacements 0 and 4; 0x200 needs a second move.
  AbsoluteAddressSeparationPlan Plan = twoWords(Model);
  EXPECT_EQ(Plan.getInitialCost(), 4u + 2u + 3u);
  Plan.addAccess(nullptr, addr(0x200), word(), Model);
  EXPECT_EQ(Plan.getInitialCost(), 4u + 2u + 3u + 4u + 2u);
}

TEST(AbsoluteAddressSeparationPlanTest, OffsetsAndPiecesPerBlock) {
  SizeModel Model;
  // Blocks are only told apart by address here.
  auto *BB1 = reinterpret_cast<const BasicBlock *>(uintptr_t(0x10));
  auto *BB2 = reinterpret_cast<const BasicBlock *>(uintptr_t(0x20));
  AbsoluteAddressSeparationPlan Plan(addr(0x100), addr(0x108));
  Plan.addAccess(BB1, addr(0x108), AccessPieces{4, 2, nullptr, Align(4)},
                 Model);
  Plan.addAccess(BB2, addr(0x104), word(), Model);
  Plan.addAccess(BB1, addr(0x104), word(), Model);
  EXPECT_EQ(Plan.getMinOffset(), addr(4));
  EXPECT_EQ(Plan.getMaxOffset(), addr(0xC));

  const auto &Addresses = Plan.getAddresses();
  ASSERT_EQ(Addresses.size(), 3u);
  EXPECT_EQ(Addresses.begin()->first, addr(0x104));
  EXPECT_EQ(Addresses.begin()->second.size(), 2u);
  SmallVector<unsigned, 4> HighWord = Addresses.at(addr(0x10C)).lookup(BB1);
  ASSERT_EQ(HighWord.size(), 1u);
  EXPECT_EQ(HighWord.front(), 4u);

  auto *U = reinterpret_cast<const Value *>(uintptr_t(0x30));
  Plan.addUser(U, addr(0x108));
  Plan.addUser(U, addr(0x104));
  ASSERT_EQ(Plan.getUsers().size(), 1u);
  EXPECT_EQ(Plan.getUsers().front().second, addr(0x108));
}

TEST(AbsoluteAddressSeparationPlanTest, PieceSplitting) {
  LLVMContext Ctx;
  DataLayout DL("e-p:32:32:32-i1:8:8-i8:8:8-i16:16:16-i32:32:32-i64:32:32-"
                "f32:32:32-f64:32:32-n32");
  Type *I8 = Type::getInt8Ty(Ctx), *I32 = Type::getInt32Ty(Ctx),
       *I64 = Type::getInt64Ty(Ctx), *F64 = Type::getDoubleTy(Ctx);
  struct Case {
    Type *Ty;
    uint64_t Address;
    unsigned RegisterSize;
    bool Unaligned;
    unsigned Size, Count, Alignment;
  } Cases[] = {
      {I32, 0x100, 4, false, 4, 1, 4},
      // Misaligned for a target without unaligned accesses: halves.
      {I32, 0x102, 4, false, 2, 2, 2},
      {I32, 0x101, 4, false, 1, 4, 1},
      {I32, 0x102, 4, true, 4, 1, 4},
      // Wider than a register: halves even when aligned.
      {I64, 0x100, 4, false, 4, 2, 4},
      {I64, 0x100, 8, false, 8, 1, 4},
      {F64, 0x104, 8, true, 8, 1, 4},
      {I8, 0x101, 4, false, 1, 1, 1},
  };
  for (const Case &C : Cases) {
    AccessPieces P = splitAccessIntoPieces(
        DL, C.Ty, addr(C.Address), C.RegisterSize,
        [&](Type *) { return C.Unaligned; });
    EXPECT_EQ(P.Size, C.Size) << C.Address;
    EXPECT_EQ(P.Count, C.Count) << C.Address;
    EXPECT_EQ(P.Alignment.value(), C.Alignment) << C.Address;
  }
}

TEST(AbsoluteAddressSeparationPlanTest, KnownAlignment) {
  EXPECT_EQ(getKnownAlignment(addr(0x104), Align(4)).value(), 4u);
  // The piece alignment bounds what an aligned address tells.
  EXPECT_EQ(getKnownAlignment(addr(0x100), Align(2)).value(), 2u);
  EXPECT_EQ(getKnownAlignment(addr(0), Align(4)).value(), 4u);
  EXPECT_EQ(getKnownAlignment(addr(0x106), Align(4)).value(), 2u);
  EXPECT_EQ(getKnownAlignment(addr(0x10B), Align(8)).value(), 1u);
}

} // namespace
