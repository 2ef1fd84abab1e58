//===- FloatRoutines.cpp - Vekt runtime floating-point routines -----------===//
//
// Single- and double-precision arithmetic and comparisons on IEEE patterns
// passed in general registers: a float in one register, a double in a pair
// with its low word first. The host's arithmetic is IEEE arithmetic with
// rounding to nearest, ties to even, and keeps denormals, which is what the
// routines promise. A comparison answers 1 when its condition holds and 0
// otherwise; EQ, GT and GE are ordered (false when an operand is a NaN), NE,
// LT and LE are unordered (true when an operand is a NaN), and UO is true
// exactly when an operand is a NaN.
//
//===----------------------------------------------------------------------===//

#include "NativeCall.h"
#include "NativeRoutineList.h"

#include <cmath>
#include <type_traits>

using namespace velmor::vektsim;

namespace {

enum class Arith { Add, Sub, Mul, Div };
enum class Cond { EQ, NE, GT, GE, LT, LE, UO };

template <typename T> T compute(Arith Op, T X, T Y) {
  switch (Op) {
  case Arith::Add:
    return X + Y;
  case Arith::Sub:
    return X - Y;
  case Arith::Mul:
    return X * Y;
  case Arith::Div:
    return X / Y;
  }
  return X;
}

template <typename T> bool holds(Cond C, T X, T Y) {
  bool Unordered = std::isnan(X) || std::isnan(Y);
  switch (C) {
  case Cond::EQ:
    return !Unordered && X == Y;
  case Cond::NE:
    return Unordered || X != Y;
  case Cond::GT:
    return !Unordered && X > Y;
  case Cond::GE:
    return !Unordered && X >= Y;
  case Cond::LT:
    return Unordered || X < Y;
  case Cond::LE:
    return Unordered || X <= Y;
  case Cond::UO:
    return Unordered;
  }
  return false;
}

/// The argument of type \p T (float or double) next in \p Call.
template <typename T> T floatingArg(NativeCall &Call) {
  if constexpr (std::is_same<T, float>::value)
    return Call.floatArg();
  else
    return Call.doubleArg();
}

template <typename T>
NativeResult arith(const char *Name, Arith Op, MachineState &State,
                   Memory &Mem) {
  NativeCall Call(Name, State, Mem);
  T X = floatingArg<T>(Call);
  T Y = floatingArg<T>(Call);
  if constexpr (std::is_same<T, float>::value)
    return Call.returnFloat(compute(Op, X, Y));
  else
    return Call.returnDouble(compute(Op, X, Y));
}

template <typename T>
NativeResult compare(const char *Name, Cond C, MachineState &State,
                     Memory &Mem) {
  NativeCall Call(Name, State, Mem);
  T X = floatingArg<T>(Call);
  T Y = floatingArg<T>(Call);
  return Call.returnWord(holds(C, X, Y));
}

} // namespace

namespace velmor {
namespace vektsim {
namespace routines {

#define ARITH_ROUTINE(Function, Name, Type, Op)                                \
  NativeResult Function(MachineState &State, Memory &Mem,                      \
                        llvm::raw_ostream &) {                                 \
    return arith<Type>(Name, Arith::Op, State, Mem);                           \
  }
ARITH_ROUTINE(comAddf, "_COM_ADDf", float, Add)
ARITH_ROUTINE(comSubf, "_COM_SUBf", float, Sub)
ARITH_ROUTINE(comMulf, "_COM_MULf", float, Mul)
ARITH_ROUTINE(comDivf, "_COM_DIVf", float, Div)
ARITH_ROUTINE(comAddd, "_COM_ADDd", double, Add)
ARITH_ROUTINE(comSubd, "_COM_SUBd", double, Sub)
ARITH_ROUTINE(comMuld, "_COM_MULd", double, Mul)
ARITH_ROUTINE(comDivd, "_COM_DIVd", double, Div)
#undef ARITH_ROUTINE

#define COMPARE_ROUTINE(C, Kind, Type)                                         \
  NativeResult comCmp##C##Kind(MachineState &State, Memory &Mem,               \
                               llvm::raw_ostream &) {                          \
    return compare<Type>("_COM_CMP" #C #Kind, Cond::C, State, Mem);            \
  }
COMPARE_ROUTINE(EQ, f, float)
COMPARE_ROUTINE(NE, f, float)
COMPARE_ROUTINE(GT, f, float)
COMPARE_ROUTINE(GE, f, float)
COMPARE_ROUTINE(LT, f, float)
COMPARE_ROUTINE(LE, f, float)
COMPARE_ROUTINE(UO, f, float)
COMPARE_ROUTINE(EQ, d, double)
COMPARE_ROUTINE(NE, d, double)
COMPARE_ROUTINE(GT, d, double)
COMPARE_ROUTINE(GE, d, double)
COMPARE_ROUTINE(LT, d, double)
COMPARE_ROUTINE(LE, d, double)
COMPARE_ROUTINE(UO, d, double)
#undef COMPARE_ROUTINE

} // namespace routines
} // namespace vektsim
} // namespace velmor
