//===- ImmediateRange.cpp - Immediate and displacement field tests --------===//
//
// Widths and shifts that make the field cover all 64-bit values, and shifts
// of 64 and more, are answered without shifting by the word size or more.
//
//===----------------------------------------------------------------------===//

#include "velmor/Quorvane/ImmediateRange.h"

namespace velmor {
namespace Quorvane {

/// Whether the low \p Shift bits of \p Value are zero.
static bool isScaled(uint64_t Value, int32_t Shift) {
  if (Shift <= 0)
    return true;
  if (Shift >= 64)
    return Value == 0;
  return (Value & ((uint64_t(1) << Shift) - 1)) == 0;
}

bool simmN(int64_t Value, int32_t Bits, int32_t Shift) {
  if (Bits <= 0)
    return Value == 0;
  int64_t RangeShift = int64_t(Bits) + Shift - 1;
  if (RangeShift < 63) {
    int64_t High = RangeShift <= 0 ? Value : (Value >> RangeShift);
    if (High != 0 && High != -1)
      return false;
  }
  return isScaled(uint64_t(Value), Shift);
}

bool uimmN(uint64_t Value, int32_t Bits, int32_t Shift) {
  if (Bits >= 64)
    return true;
  if (Shift >= 64)
    return Value == 0;
  uint64_t Scaled = Shift > 0 ? Value >> Shift : Value;
  if (Bits < 0 || (Bits > 0 && (Scaled >> Bits) != 0) ||
      (Bits == 0 && Scaled != 0))
    return false;
  return isScaled(Value, Shift);
}

} // namespace Quorvane
} // namespace velmor
