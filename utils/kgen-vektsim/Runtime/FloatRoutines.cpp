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

NativeResult arithf(const char *Name, Arith Op, MachineState &State,
                    Memory &Mem) {
  NativeCall Call(Name, State, Mem);
  float X = Call.floatArg();
  float Y = Call.floatArg();
  return Call.returnFloat(compute(Op, X, Y));
}

NativeResult arithd(const char *Name, Arith Op, MachineState &State,
                    Memory &Mem) {
  NativeCall Call(Name, State, Mem);
  double X = Call.doubleArg();
  double Y = Call.doubleArg();
  return Call.returnDouble(compute(Op, X, Y));
}

NativeResult comparef(const char *Name, Cond C, MachineState &State,
                      Memory &Mem) {
  NativeCall Call(Name, State, Mem);
  float X = Call.floatArg();
  float Y = Call.floatArg();
  return Call.returnWord(holds(C, X, Y));
}

NativeResult compared(const char *Name, Cond C, MachineState &State,
                      Memory &Mem) {
  NativeCall Call(Name, State, Mem);
  double X = Call.doubleArg();
  double Y = Call.doubleArg();
  return Call.returnWord(holds(C, X, Y));
}

} // namespace

namespace velmor {
namespace vektsim {
namespace routines {

#define ARITH_ROUTINE(Function, Name, Kind, Op)                                \
  NativeResult Function(MachineState &State, Memory &Mem,                      \
                        llvm::raw_ostream &) {                                 \
    return arith##Kind(Name, Arith::Op, State, Mem);                           \
  }
ARITH_ROUTINE(comAddf, "_COM_ADDf", f, Add)
ARITH_ROUTINE(comSubf, "_COM_SUBf", f, Sub)
ARITH_ROUTINE(comMulf, "_COM_MULf", f, Mul)
ARITH_ROUTINE(comDivf, "_COM_DIVf", f, Div)
ARITH_ROUTINE(comAddd, "_COM_ADDd", d, Add)
ARITH_ROUTINE(comSubd, "_COM_SUBd", d, Sub)
ARITH_ROUTINE(comMuld, "_COM_MULd", d, Mul)
ARITH_ROUTINE(comDivd, "_COM_DIVd", d, Div)
#undef ARITH_ROUTINE

#define COMPARE_ROUTINE(C, Kind)                                               \
  NativeResult comCmp##C##Kind(MachineState &State, Memory &Mem,               \
                               llvm::raw_ostream &) {                          \
    return compare##Kind("_COM_CMP" #C #Kind, Cond::C, State, Mem);            \
  }
COMPARE_ROUTINE(EQ, f)
COMPARE_ROUTINE(NE, f)
COMPARE_ROUTINE(GT, f)
COMPARE_ROUTINE(GE, f)
COMPARE_ROUTINE(LT, f)
COMPARE_ROUTINE(LE, f)
COMPARE_ROUTINE(UO, f)
COMPARE_ROUTINE(EQ, d)
COMPARE_ROUTINE(NE, d)
COMPARE_ROUTINE(GT, d)
COMPARE_ROUTINE(GE, d)
COMPARE_ROUTINE(LT, d)
COMPARE_ROUTINE(LE, d)
COMPARE_ROUTINE(UO, d)
#undef COMPARE_ROUTINE

} // namespace routines
} // namespace vektsim
} // namespace velmor
