//===- TargetResourceReservationTableTest.cpp - Slot table ----------------===//

#include "velmor/CodeGen/Scheduling/BUTargetResourceReservationTable.h"
#include "velmor/CodeGen/Scheduling/TDTargetResourceReservationTable.h"

#include "ErrorText.h"

#include "gtest/gtest.h"

using namespace velmor;
using velmor::test::internalErrorPattern;
using velmor::test::runWithErrorText;

namespace {

TEST(TargetResourceReservationTableTest, Indexing) {
  // Slots 0-3, units 0-1, registers 0-5.
  TDTargetResourceReservationTable T(3, 1, 5);
  T.forwardSlot(2);
  EXPECT_EQ(3u, T.slotIndexAtOffset(5));
  EXPECT_EQ(2u, T.slotIndexAtOffset(0));
  EXPECT_EQ(1u, T.executionUnitRowIndex(1));
  EXPECT_EQ(2u, T.registerRowIndex(0));
  EXPECT_EQ(7u, T.registerRowIndex(5));

  struct {
    const char *Text;
    std::function<void()> Fail;
  } Errors[] = {
      {"Invalid execution slot offset",
       [&] { T.reserveResource(0, 0, 4, 1, 1); }},
      {"Invalid execution slot offset",
       [&] { T.reserveResource(0, 2, 1, 1, 1); }},
      {"Invalid execution slot offset",
       [&] { T.reserveResource(0, 0, 1, 0, 1); }},
      {"Invalid execution slot offset",
       [&] { T.reserveResource(0, 0, 1, 1, 0); }},
      {"Invalid execution unit", [&] { T.executionUnitRowIndex(2); }},
      {"Invalid register", [&] { T.registerRowIndex(6); }},
  };
  for (auto &E : Errors)
    EXPECT_EXIT(runWithErrorText(E.Fail), testing::ExitedWithCode(6),
                internalErrorPattern(E.Text))
        << E.Text;
}

TEST(TargetResourceReservationTableTest, UnitGroups) {
  // Units 0-3 form one group of four at row 0.
  TDTargetResourceReservationTable T(3, 3, 0);
  // A single unit is marked whatever it holds.
  T.reserveResource(0, 0, 1, 1, 1);
  T.reserveResource(0, 1, 2, 1, 1);
  EXPECT_TRUE(T.resourceReserved(0, 2, 2, 1, 1));
  EXPECT_FALSE(T.resourceReserved(0, 3, 3, 1, 1));
  // Of units 0-2 with two needed, the first two free ones are taken: 1, 2.
  T.reserveResource(0, 0, 0, 3, 2);
  EXPECT_TRUE(T.resourceReserved(1, 0, 0, 1, 1));
  EXPECT_TRUE(T.resourceReserved(2, 0, 0, 1, 1));
  EXPECT_FALSE(T.resourceReserved(3, 0, 0, 1, 1));
  // Reversed offsets find every row free.
  EXPECT_FALSE(T.resourceReserved(0, 1, 0, 3, 3));
  // Units 0-3 at offset 0: only unit 3 is free.
  EXPECT_FALSE(T.resourceReserved(0, 0, 0, 4, 1));
  EXPECT_TRUE(T.resourceReserved(0, 0, 0, 4, 2));
  EXPECT_EXIT(runWithErrorText([&] { T.reserveResource(0, 0, 0, 4, 2); }),
              testing::ExitedWithCode(6),
              internalErrorPattern("Not supposed."));

  // Requests: all granted or none.
  const TargetExecutionUnitRequest Free[] = {{3, 0, 0, 1, 1}, {0, 3, 3, 2, 2}};
  const TargetExecutionUnitRequest Busy[] = {{3, 0, 0, 1, 1}, {0, 0, 0, 3, 1}};
  TargetExecutionUnitRequests FreeR{2, Free}, BusyR{2, Busy};
  EXPECT_TRUE(T.executionUnitsAvailable(nullptr));
  EXPECT_TRUE(T.executionUnitsAvailable(&FreeR));
  EXPECT_FALSE(T.executionUnitsAvailable(&BusyR));
  T.reserveExecutionUnits(nullptr);
  T.reserveExecutionUnits(&FreeR);
  EXPECT_FALSE(T.executionUnitsAvailable(&FreeR));
}

TEST(TargetResourceReservationTableTest, TopDownRegisters) {
  TDTargetResourceReservationTable T(3, 0, 7);
  T.reserveRegister(4, 2);
  T.reserveRegister(5, 0);
  EXPECT_TRUE(T.registerReserved(4, 0));
  EXPECT_TRUE(T.registerReserved(4, 1));
  EXPECT_FALSE(T.registerReserved(4, 2));
  EXPECT_FALSE(T.registerReserved(5, 0));
  T.forwardSlot(1);
  EXPECT_TRUE(T.registerReserved(4, 0));
  EXPECT_FALSE(T.registerReserved(4, 1));
  // Going once round the ring empties the table.
  T.forwardSlot(1);
  EXPECT_FALSE(T.registerReserved(4, 0));

  const unsigned Regs[] = {1, 2, 0};
  T.reserveRegisters(Regs, 3);
  T.forwardSlot(2);
  EXPECT_TRUE(T.registerReserved(1, 0));
  EXPECT_TRUE(T.registerReserved(2, 0));
  EXPECT_FALSE(T.registerReserved(2, 1));
  // A jump of more than one turn clears everything and lands where single
  // steps would.
  unsigned Expected = (T.getCurrentSlot() + 9) % 4;
  T.forwardSlot(9);
  EXPECT_EQ(Expected, T.getCurrentSlot());
  EXPECT_FALSE(T.registerReserved(1, 0));
  T.reset();
  EXPECT_EQ(0u, T.getCurrentSlot());
}

TEST(TargetResourceReservationTableTest, BottomUpRegisters) {
  BUTargetResourceReservationTable T(3, 0, 7);
  T.reserveRegister(4, 1);
  EXPECT_FALSE(T.registerReserved(4, 0));
  EXPECT_FALSE(T.registerReserved(4, 1));
  EXPECT_TRUE(T.registerReserved(4, 2));
  T.backwardSlot(1);
  EXPECT_EQ(3u, T.getCurrentSlot());
  // The new current column is empty; offset 1 moved to offset 2.
  EXPECT_FALSE(T.registerReserved(4, 2));
  EXPECT_TRUE(T.registerReserved(4, 3));
  EXPECT_TRUE(T.resourceReserved(T.registerRowIndex(4), 2, 2, 1, 1));
  T.reserveRegister(3, 0);
  T.backwardSlot(1);
  EXPECT_TRUE(T.resourceReserved(T.registerRowIndex(3), 1, 1, 1, 1));
}

TEST(TargetResourceReservationTableTest, WideTableClearsWhatWasReserved) {
  // A register row per virtual register: columns must still come back
  // empty after the ring turns, whichever rows were used.
  TDTargetResourceReservationTable T(4, 0, 100000);
  for (unsigned R = 0; R <= 100000; R += 997)
    T.reserveRegister(R, 1 + R % 5);
  T.forwardSlot(5);
  for (unsigned R = 0; R <= 100000; R += 997)
    for (unsigned K = 0; K <= 4; ++K)
      EXPECT_FALSE(T.registerReserved(R, K)) << R << " at " << K;
}

} // namespace
