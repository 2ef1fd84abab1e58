//===- ConversionRoutines.cpp - Vekt runtime conversion routines ----------===//
//
// Conversions between float, double, bfloat16 and integers of 32 and 64
// bits. Rounding to floating point is to nearest, ties to even, which the
// host's conversions give. Floating point to integer truncates towards zero
// and, so that no value is undefined, saturates: a NaN gives 0, a value
// below the integer type's range its minimum (0 for unsigned types) and a
// value above the range its maximum.
//
//===----------------------------------------------------------------------===//

#include "NativeCall.h"
#include "NativeRoutineList.h"

#include <cmath>
#include <limits>

using namespace velmor::vektsim;

namespace {

template <typename I, typename F> I toInteger(F X) {
  using Limits = std::numeric_limits<I>;
  if (std::isnan(X))
    return 0;
  F Truncated = std::trunc(X);
  // Both bounds are powers of two (or zero) and so exact in F.
  F Lowest = static_cast<F>(Limits::min());
  F AboveHighest = std::ldexp(F(1), Limits::digits);
  if (Truncated < Lowest)
    return Limits::min();
  if (Truncated >= AboveHighest)
    return Limits::max();
  return static_cast<I>(Truncated);
}

/// The bfloat16 pattern nearest to a single-precision value, ties to even;
/// a NaN stays a NaN of the same sign, made quiet.
uint32_t toBfloat16(uint32_t Bits) {
  if ((Bits & 0x7FFFFFFF) > 0x7F800000)
    return (Bits >> 16) | 0x0040;
  uint32_t Rounding = 0x7FFF + ((Bits >> 16) & 1);
  return (Bits + Rounding) >> 16;
}

template <typename From> From readArgument(NativeCall &Call);
template <> float readArgument<float>(NativeCall &Call) {
  return Call.floatArg();
}
template <> double readArgument<double>(NativeCall &Call) {
  return Call.doubleArg();
}
template <> int32_t readArgument<int32_t>(NativeCall &Call) {
  return static_cast<int32_t>(Call.word());
}
template <> uint32_t readArgument<uint32_t>(NativeCall &Call) {
  return Call.word();
}
template <> int64_t readArgument<int64_t>(NativeCall &Call) {
  return static_cast<int64_t>(Call.doubleWord());
}
template <> uint64_t readArgument<uint64_t>(NativeCall &Call) {
  return Call.doubleWord();
}

NativeResult returnValue(NativeCall &Call, float V) {
  return Call.returnFloat(V);
}
NativeResult returnValue(NativeCall &Call, double V) {
  return Call.returnDouble(V);
}
NativeResult returnValue(NativeCall &Call, int32_t V) {
  return Call.returnWord(static_cast<uint32_t>(V));
}
NativeResult returnValue(NativeCall &Call, uint32_t V) {
  return Call.returnWord(V);
}
NativeResult returnValue(NativeCall &Call, int64_t V) {
  return Call.returnDoubleWord(static_cast<uint64_t>(V));
}
NativeResult returnValue(NativeCall &Call, uint64_t V) {
  return Call.returnDoubleWord(V);
}

template <typename From, typename To>
NativeResult convert(const char *Name, MachineState &State, Memory &Mem) {
  NativeCall Call(Name, State, Mem);
  From X = readArgument<From>(Call);
  if constexpr (std::is_floating_point<From>::value &&
                std::is_integral<To>::value)
    return returnValue(Call, toInteger<To>(X));
  else
    return returnValue(Call, static_cast<To>(X));
}

} // namespace

namespace velmor {
namespace vektsim {
namespace routines {

#define CONVERSION_ROUTINE(Function, Name, From, To)                           \
  NativeResult Function(MachineState &State, Memory &Mem,                      \
                        llvm::raw_ostream &) {                                 \
    return convert<From, To>(Name, State, Mem);                                \
  }
CONVERSION_ROUTINE(comConvfd, "_COM_CONVfd", float, double)
CONVERSION_ROUTINE(comConvdf, "_COM_CONVdf", double, float)
CONVERSION_ROUTINE(comConvf32s, "_COM_CONVf32s", float, int32_t)
CONVERSION_ROUTINE(comConvf32u, "_COM_CONVf32u", float, uint32_t)
CONVERSION_ROUTINE(comConvf64s, "_COM_CONVf64s", float, int64_t)
CONVERSION_ROUTINE(comConvf64u, "_COM_CONVf64u", float, uint64_t)
CONVERSION_ROUTINE(comConvd32s, "_COM_CONVd32s", double, int32_t)
CONVERSION_ROUTINE(comConvd32u, "_COM_CONVd32u", double, uint32_t)
CONVERSION_ROUTINE(comConvd64s, "_COM_CONVd64s", double, int64_t)
CONVERSION_ROUTINE(comConvd64u, "_COM_CONVd64u", double, uint64_t)
CONVERSION_ROUTINE(comConv32sf, "_COM_CONV32sf", int32_t, float)
CONVERSION_ROUTINE(comConv32uf, "_COM_CONV32uf", uint32_t, float)
CONVERSION_ROUTINE(comConv64sf, "_COM_CONV64sf", int64_t, float)
CONVERSION_ROUTINE(comConv64uf, "_COM_CONV64uf", uint64_t, float)
CONVERSION_ROUTINE(comConv32sd, "_COM_CONV32sd", int32_t, double)
CONVERSION_ROUTINE(comConv32ud, "_COM_CONV32ud", uint32_t, double)
CONVERSION_ROUTINE(comConv64sd, "_COM_CONV64sd", int64_t, double)
CONVERSION_ROUTINE(comConv64ud, "_COM_CONV64ud", uint64_t, double)
#undef CONVERSION_ROUTINE

// The pattern comes back in the low half of R1, the high half cleared.
NativeResult comConvfbf(MachineState &State, Memory &Mem, llvm::raw_ostream &) {
  NativeCall Call("_COM_CONVfbf", State, Mem);
  return Call.returnWord(toBfloat16(Call.word()));
}

} // namespace routines
} // namespace vektsim
} // namespace velmor
