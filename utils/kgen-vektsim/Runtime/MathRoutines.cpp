//===- MathRoutines.cpp - C mathematics library ---------------------------===//
//
// The libm functions that the compiler calls (square roots without the
// instruction, remainders, powers, minimum and maximum) and that test
// programs call. Each runs the host's function of the same name, so a
// simulated program computes the same bits as the host program it is
// compared with. A float travels in one register, a double in a pair.
//
//===----------------------------------------------------------------------===//

#include "NativeCall.h"
#include "NativeRoutineList.h"

#include <cmath>
#include <cstdint>

using namespace velmor::vektsim;

namespace {

template <typename T> T readArgument(NativeCall &Call);
template <> float readArgument<float>(NativeCall &Call) {
  return Call.floatArg();
}
template <> double readArgument<double>(NativeCall &Call) {
  return Call.doubleArg();
}

NativeResult returnValue(NativeCall &Call, float V) {
  return Call.returnFloat(V);
}
NativeResult returnValue(NativeCall &Call, double V) {
  return Call.returnDouble(V);
}

template <typename T, T (*F)(T)>
NativeResult unary(const char *Name, MachineState &State, Memory &Mem) {
  NativeCall Call(Name, State, Mem);
  T X = readArgument<T>(Call);
  return returnValue(Call, F(X));
}

template <typename T, T (*F)(T, T)>
NativeResult binary(const char *Name, MachineState &State, Memory &Mem) {
  NativeCall Call(Name, State, Mem);
  T X = readArgument<T>(Call);
  T Y = readArgument<T>(Call);
  return returnValue(Call, F(X, Y));
}

// A double fma has its third operand on the stack: the first two take R1-R4.
template <typename T, T (*F)(T, T, T)>
NativeResult ternary(const char *Name, MachineState &State, Memory &Mem) {
  NativeCall Call(Name, State, Mem);
  T X = readArgument<T>(Call);
  T Y = readArgument<T>(Call);
  T Z = readArgument<T>(Call);
  if (Call.failed())
    return Call.fault();
  return returnValue(Call, F(X, Y, Z));
}

// The host functions, by name; the overloads of <cmath> make their addresses
// ambiguous.
#define HOST_MATH_1(Fn)                                                        \
  double host_##Fn(double X) { return ::Fn(X); }                               \
  float host_##Fn##f(float X) { return ::Fn##f(X); }
#define HOST_MATH_2(Fn)                                                        \
  double host_##Fn(double X, double Y) { return ::Fn(X, Y); }                  \
  float host_##Fn##f(float X, float Y) { return ::Fn##f(X, Y); }
HOST_MATH_1(sqrt)
HOST_MATH_1(fabs)
HOST_MATH_1(floor)
HOST_MATH_1(ceil)
HOST_MATH_1(trunc)
HOST_MATH_1(round)
HOST_MATH_1(roundeven)
HOST_MATH_1(rint)
HOST_MATH_1(nearbyint)
HOST_MATH_1(sin)
HOST_MATH_1(cos)
HOST_MATH_1(tan)
HOST_MATH_1(atan)
HOST_MATH_1(exp)
HOST_MATH_1(exp2)
HOST_MATH_1(log)
HOST_MATH_1(log2)
HOST_MATH_1(log10)
HOST_MATH_2(fmod)
HOST_MATH_2(fmin)
HOST_MATH_2(fmax)
HOST_MATH_2(atan2)
HOST_MATH_2(pow)
#undef HOST_MATH_1
#undef HOST_MATH_2
double host_fma(double X, double Y, double Z) { return ::fma(X, Y, Z); }
float host_fmaf(float X, float Y, float Z) { return ::fmaf(X, Y, Z); }

// frexp(x, int *e): the exponent is stored through the pointer.
template <typename T>
NativeResult splitExponent(const char *Name, MachineState &State, Memory &Mem) {
  NativeCall Call(Name, State, Mem);
  T X = readArgument<T>(Call);
  uint32_t ExponentAddr = Call.word();
  if (!Call.checkRange(ExponentAddr, 4))
    return Call.fault();
  int Exponent;
  T Fraction = std::frexp(X, &Exponent);
  Mem.store(ExponentAddr, 4, static_cast<uint32_t>(Exponent));
  return returnValue(Call, Fraction);
}

template <typename T>
NativeResult scaleByPower(const char *Name, MachineState &State, Memory &Mem) {
  NativeCall Call(Name, State, Mem);
  T X = readArgument<T>(Call);
  int Exponent = static_cast<int32_t>(Call.word());
  return returnValue(Call, std::ldexp(X, Exponent));
}

/// lround, lrint, llround and llrint. A NaN or a value outside the range of
/// the result type gives its most negative value, as glibc's versions do on
/// the host for its own long long.
template <typename T, bool Nearest, bool Wide>
NativeResult roundToInteger(const char *Name, MachineState &State,
                            Memory &Mem) {
  NativeCall Call(Name, State, Mem);
  T X = readArgument<T>(Call);
  T Rounded = Nearest ? std::rint(X) : std::round(X);
  T Limit = std::ldexp(T(1), Wide ? 63 : 31);
  int64_t Result = std::isnan(Rounded) || Rounded < -Limit || Rounded >= Limit
                       ? (Wide ? INT64_MIN : INT32_MIN)
                       : static_cast<int64_t>(Rounded);
  if (Wide)
    return Call.returnDoubleWord(static_cast<uint64_t>(Result));
  return Call.returnWord(static_cast<uint32_t>(Result));
}

} // namespace

namespace velmor {
namespace vektsim {
namespace routines {

#define MATH_ROUTINE(Arity, Fn, CFn)                                           \
  NativeResult CFn(MachineState &State, Memory &Mem, llvm::raw_ostream &) {    \
    return Arity<double, host_##Fn>(#Fn, State, Mem);                          \
  }                                                                            \
  NativeResult CFn##f(MachineState &State, Memory &Mem, llvm::raw_ostream &) { \
    return Arity<float, host_##Fn##f>(#Fn "f", State, Mem);                    \
  }
MATH_ROUTINE(unary, sqrt, cSqrt)
MATH_ROUTINE(unary, fabs, cFabs)
MATH_ROUTINE(unary, floor, cFloor)
MATH_ROUTINE(unary, ceil, cCeil)
MATH_ROUTINE(unary, trunc, cTrunc)
MATH_ROUTINE(unary, round, cRound)
MATH_ROUTINE(unary, roundeven, cRoundeven)
MATH_ROUTINE(unary, rint, cRint)
MATH_ROUTINE(unary, nearbyint, cNearbyint)
MATH_ROUTINE(unary, sin, cSin)
MATH_ROUTINE(unary, cos, cCos)
MATH_ROUTINE(unary, tan, cTan)
MATH_ROUTINE(unary, atan, cAtan)
MATH_ROUTINE(unary, exp, cExp)
MATH_ROUTINE(unary, exp2, cExp2)
MATH_ROUTINE(unary, log, cLog)
MATH_ROUTINE(unary, log2, cLog2)
MATH_ROUTINE(unary, log10, cLog10)
MATH_ROUTINE(binary, fmod, cFmod)
MATH_ROUTINE(binary, fmin, cFmin)
MATH_ROUTINE(binary, fmax, cFmax)
MATH_ROUTINE(binary, atan2, cAtan2)
MATH_ROUTINE(binary, pow, cPow)
MATH_ROUTINE(ternary, fma, cFma)
#undef MATH_ROUTINE

#define MATH_TEMPLATE_ROUTINE(CFn, Name, Template, ...)                        \
  NativeResult CFn(MachineState &State, Memory &Mem, llvm::raw_ostream &) {    \
    return Template<double, ##__VA_ARGS__>(Name, State, Mem);                  \
  }                                                                            \
  NativeResult CFn##f(MachineState &State, Memory &Mem, llvm::raw_ostream &) { \
    return Template<float, ##__VA_ARGS__>(Name "f", State, Mem);               \
  }
MATH_TEMPLATE_ROUTINE(cFrexp, "frexp", splitExponent)
MATH_TEMPLATE_ROUTINE(cLdexp, "ldexp", scaleByPower)
MATH_TEMPLATE_ROUTINE(cLround, "lround", roundToInteger, false, false)
MATH_TEMPLATE_ROUTINE(cLrint, "lrint", roundToInteger, true, false)
MATH_TEMPLATE_ROUTINE(cLlround, "llround", roundToInteger, false, true)
MATH_TEMPLATE_ROUTINE(cLlrint, "llrint", roundToInteger, true, true)
#undef MATH_TEMPLATE_ROUTINE

} // namespace routines
} // namespace vektsim
} // namespace velmor
