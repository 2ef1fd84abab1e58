//===- DependenceVectorTest.cpp - Dependence vectors and sets -------------===//

#include "ErrorText.h"

#include "velmor/Analysis/DependenceVectorSet.h"

#include "llvm/Support/raw_ostream.h"
#include "gtest/gtest.h"

#include <functional>

using namespace llvm;
using namespace velmor;
using namespace velmor::test;

namespace {

template <typename T> std::string printed(const T &X) {
  std::string S;
  raw_string_ostream OS(S);
  X.print(OS);
  return OS.str();
}

DependenceVector vectorOf(int32_t D) {
  DependenceVector V;
  V.setDistance(D);
  return V;
}

TEST(DependenceVectorTest, DistancesAndPrintForms) {
  struct {
    int32_t Distance;
    DependenceDirection Direction;
    const char *Printed;
  } Cases[] = {
      {0, ZERO, "{.=., 0}"},
      {-5, NEG, "{..-, -5}"},
      {3, POS, "{+.., 3}"},
      {-1, NEG, "{..-, -1}"},
      {PositiveInfinityDistance, POS, "{+.., 2147483647}"},
      {NegativeInfinityDistance, NEG, "{..-, -2147483648}"},
  };
  for (const auto &C : Cases) {
    DependenceVector V = vectorOf(C.Distance);
    EXPECT_EQ(V.direction, C.Direction);
    EXPECT_EQ(V.distance, C.Distance);
    EXPECT_EQ(printed(V), C.Printed);
  }
  DependenceVector Unknown;
  EXPECT_EQ(printed(Unknown), "{*, 0}");

  const char *Rendered[] = {"", "+..", "..-", "+.-", ".=.", "+=.", ".=-", "*"};
  for (DependenceDirection D = 0; D != 8; ++D)
    EXPECT_EQ(directionToString(D), Rendered[D]);
}

TEST(DependenceVectorTest, SetMergesAndPrints) {
  DependenceVectorSet Empty;
  EXPECT_EQ(printed(Empty), "{Independent}max=-2147483648,min=2147483647\n");

  DependenceVectorSet ZeroOne;
  ZeroOne.addZero();
  ZeroOne.addOne();
  EXPECT_EQ(printed(ZeroOne), "{+=.}max=1,min=0\n");

  DependenceVectorSet Unknown;
  Unknown.setUnknown();
  EXPECT_EQ(printed(Unknown), "{Unknown}max=2147483647,min=-2147483648\n");

  // An unknown vector makes every distance possible, as setUnknown does.
  DependenceVectorSet FromUnknown;
  DependenceVector U;
  FromUnknown.mergeVector(&U);
  EXPECT_EQ(printed(FromUnknown), printed(Unknown));

  // Vectors widen the range; an empty set merges as nothing.
  DependenceVectorSet S;
  DependenceVector Minus3 = vectorOf(-3), Plus2 = vectorOf(2);
  S.mergeVector(&Minus3);
  S.mergeVector(&Plus2);
  S.mergeVector(&Empty);
  EXPECT_EQ(printed(S), "{+.-}max=2,min=-3\n");

  DependenceVectorSet Zero;
  Zero.addZero();
  Zero.mergeVector(&Empty);
  EXPECT_EQ(printed(Zero), "{.=.}max=0,min=0\n");
  DependenceVectorSet Copy;
  Copy.mergeVector(&Zero);
  EXPECT_EQ(printed(Copy), "{.=.}max=0,min=0\n");

  DependenceVectorSet PosInf, NegInf, MinusOne;
  PosInf.addPositiveInfinity();
  NegInf.addNegativeInfinity();
  MinusOne.addMinusOne();
  EXPECT_EQ(printed(PosInf), "{+..}max=2147483647,min=2147483647\n");
  EXPECT_EQ(printed(NegInf), "{..-}max=-2147483648,min=-2147483648\n");
  EXPECT_EQ(printed(MinusOne), "{..-}max=-1,min=-1\n");

  S.clear();
  EXPECT_EQ(S.getDirection(), 0u);
}

TEST(DependenceVectorTest, OnlyPositiveQueries) {
  const bool OnlyPOS[] = {false, true, false, false, false, false, false, false};
  const bool OnlyPOSOrZERO[] = {false, true, false, false,
                                true,  true, false, false};
  for (DependenceDirection D = 0; D != 8; ++D) {
    DependenceVectorSet S;
    S.setUnknown(); // a range that fits every direction
    S.direction = D;
    EXPECT_EQ(S.hasOnlyPOS(), OnlyPOS[D]) << D;
    EXPECT_EQ(S.hasOnlyPOSOrZERO(), OnlyPOSOrZERO[D]) << D;
  }
}

TEST(DependenceVectorDeathTest, InconsistentStatesAreInternalErrors) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  struct {
    const char *Text;
    std::function<void()> Fail;
  } Cases[] = {
      {"distance noteq 0\n",
       [] {
         DependenceVector V;
         V.distance = 4;
         V.valid();
       }},
      {"disntace notgt 0\n",
       [] {
         DependenceVector V;
         V.direction = POS;
         V.valid();
       }},
      {"distance netlt 0\n",
       [] {
         DependenceVector V;
         V.direction = NEG;
         V.valid();
       }},
      {"not valid direction\n",
       [] {
         DependenceVector V;
         V.direction = 3;
         V.valid();
       }},
      {"from unknown status",
       [] {
         DependenceVector V;
         V.direction = 0;
         DependenceVectorSet S;
         S.mergeVector(&V);
       }},
      {"POS && max_distance <= 0",
       [] {
         DependenceVectorSet S;
         S.addDirection(POS);
       }},
      {"NEG && min_distance >= 0",
       [] {
         DependenceVectorSet S;
         S.addDirection(NEG);
         S.valid();
       }},
  };
  for (const auto &C : Cases)
    EXPECT_EXIT(runWithErrorText(C.Fail), ::testing::ExitedWithCode(6),
                internalErrorPattern(C.Text))
        << C.Text;
}

} // namespace
