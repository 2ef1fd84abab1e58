//===- MachineFrameAdditionsTest.cpp - The local-area estimate ------------===//

#include "MIRFixture.h"

#include "ErrorText.h"
#include "velmor/CodeGen/MachineIR/MachineFrameAdditions.h"

#include "llvm/CodeGen/MachineFrameInfo.h"

#include "gtest/gtest.h"

using namespace llvm;
namespace velmor {
namespace {
using test::MIRFixture;

const char Plain[] = "--- |\n  define void @f() { ret void }\n...\n---\n"
                     "name: f\nbody: |\n  bb.0:\n    RTS\n...\n";

TEST(MachineFrameAdditionsTest, LocalAreaEstimate) {
  static const struct {
    std::vector<std::pair<uint64_t, unsigned>> Objects; // size, alignment
    bool Fixed, DeadFirst, ProtectLast;
    int64_t Estimate;
  } Cases[] = {
      {{}, false, false, false, 0},
      // Fixed objects never count.
      {{{8, 4}}, true, false, false, 0},
      // 1 -> 8 -> 10, rounded to the stack alignment of 4.
      {{{1, 1}, {4, 4}, {2, 2}}, false, false, false, 12},
      // Dead objects and the guard object do not count.
      {{{16, 4}, {4, 4}}, false, true, false, 4},
      {{{4, 4}, {4, 4}}, false, false, true, 4},
  };
  for (const auto &C : Cases) {
    MIRFixture Fix(Plain);
    MachineFrameInfo &MFI = Fix.MF().getFrameInfo();
    int Last = -1;
    for (auto [Size, Alignment] : C.Objects)
      Last = C.Fixed ? MFI.CreateFixedObject(Size, 0, true)
                     : MFI.CreateStackObject(Size, Align(Alignment), false);
    if (C.DeadFirst)
      MFI.RemoveStackObject(0);
    if (C.ProtectLast)
      MFI.setStackProtectorIndex(Last);
    EXPECT_EQ(C.Estimate, estimateLocalAreaSize(Fix.MF())) << C.Estimate;
  }

  EXPECT_EXIT(test::runWithErrorText([] {
                MIRFixture Fix(Plain);
                Fix.MF().getFrameInfo().setCalleeSavedInfoValid(true);
                estimateLocalAreaSize(Fix.MF());
              }),
              testing::ExitedWithCode(6),
              test::internalErrorPattern("Not implemented yet."));
}

} // namespace
} // namespace velmor
