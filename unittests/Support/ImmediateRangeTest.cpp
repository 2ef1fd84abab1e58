//===- ImmediateRangeTest.cpp - Immediate and displacement field tests ----===//

#include "velmor/Quorvane/ImmediateRange.h"

#include "gtest/gtest.h"

#include <cstdint>

using namespace velmor::Quorvane;

namespace {

struct SignedCase {
  int64_t Value;
  int32_t Bits, Shift;
  bool Fits;
};

struct UnsignedCase {
  uint64_t Value;
  int32_t Bits, Shift;
  bool Fits;
};

TEST(ImmediateRangeTest, Signed) {
  const SignedCase Cases[] = {
      {127, 8, 0, true},     {-128, 8, 0, true},   {128, 8, 0, false},
      {-129, 8, 0, false},   {508, 8, 2, true},    {-512, 8, 2, true},
      {510, 8, 2, false},    {512, 8, 2, false},   {-516, 8, 2, false},
      {0, 0, 5, true},       {1, 0, 0, false},     {-1, 1, 0, true},
      {1, 1, 0, false},      {0x7FFF0000, 16, 16, true},
      {0x80000000LL, 16, 16, false},               {-0x80000000LL, 16, 16, true},
      {INT64_MIN, 64, 0, true},                    {INT64_MAX, 64, 0, true},
      {INT64_MIN, 63, 1, true},                    {INT64_MAX, 63, 1, false},
      {1, 32, 0, true},      {-(int64_t(1) << 31), 32, 0, true},
      {int64_t(1) << 31, 32, 0, false},
  };
  for (const SignedCase &C : Cases)
    EXPECT_EQ(C.Fits, simmN(C.Value, C.Bits, C.Shift))
        << "simmN(" << C.Value << ", " << C.Bits << ", " << C.Shift << ")";
}

TEST(ImmediateRangeTest, Unsigned) {
  const UnsignedCase Cases[] = {
      {255, 8, 0, true},         {256, 8, 0, false},
      {1020, 8, 2, true},        {1022, 8, 2, false},
      {1024, 8, 2, false},       {0x10000, 16, 16, true},
      {0x10001, 16, 16, false},  {0xFFFF0000, 16, 16, true},
      {0x100000000ULL, 16, 16, false},
      {0, 0, 0, true},           {1, 0, 0, false},
      {uint64_t(-1), 32, 0, false},   {uint64_t(-4), 63, 0, false},
      {uint64_t(-1), 64, 0, true},    {uint64_t(-4), 62, 2, true},
      {uint64_t(-2), 62, 2, false},
  };
  for (const UnsignedCase &C : Cases)
    EXPECT_EQ(C.Fits, uimmN(C.Value, C.Bits, C.Shift))
        << "uimmN(" << C.Value << ", " << C.Bits << ", " << C.Shift << ")";
}

} // namespace
