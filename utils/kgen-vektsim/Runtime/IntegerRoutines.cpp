//===- IntegerRoutines.cpp - Vekt runtime integer routines ----------------===//
//
// 64-bit shifts and multiplication, and the integer divisions and
// remainders of 32 and 64 bits. Division has a defined result for every
// operand pair, so that a program that divides by zero runs on instead of
// stopping the simulator:
//  - x / 0 is x and x % 0 is x, signed and unsigned. This is what the DIV
//    and DIVU instructions give (they leave the dividend unchanged), and the
//    remainder the compiler computes from them, x - (x / y) * y, is then x.
//  - MIN / -1 wraps to MIN and MIN % -1 is 0, again x - (x / y) * y.
// A shift amount counts modulo 64.
//
//===----------------------------------------------------------------------===//

#include "NativeCall.h"
#include "NativeRoutineList.h"

#include <limits>

using namespace velmor::vektsim;

namespace {

template <typename T> T divide(T X, T Y) {
  if (Y == 0)
    return X;
  if (std::numeric_limits<T>::is_signed && Y == T(-1))
    return static_cast<T>(0 - static_cast<std::make_unsigned_t<T>>(X));
  return X / Y;
}

template <typename T> T remainder(T X, T Y) {
  if (Y == 0)
    return X;
  if (std::numeric_limits<T>::is_signed && Y == T(-1))
    return 0;
  return X % Y;
}

/// Runs Op on two 32-bit operands of type T.
template <typename T, T (*Op)(T, T)>
NativeResult binary32(const char *Name, MachineState &State, Memory &Mem) {
  NativeCall Call(Name, State, Mem);
  T X = static_cast<T>(Call.word());
  T Y = static_cast<T>(Call.word());
  return Call.returnWord(static_cast<uint32_t>(Op(X, Y)));
}

template <typename T, T (*Op)(T, T)>
NativeResult binary64(const char *Name, MachineState &State, Memory &Mem) {
  NativeCall Call(Name, State, Mem);
  T X = static_cast<T>(Call.doubleWord());
  T Y = static_cast<T>(Call.doubleWord());
  if (Call.failed())
    return Call.fault();
  return Call.returnDoubleWord(static_cast<uint64_t>(Op(X, Y)));
}

enum class Shift { Left, LogicalRight, ArithmeticRight };

uint64_t shift(Shift Kind, uint64_t X, unsigned Amount) {
  switch (Kind) {
  case Shift::Left:
    return X << Amount;
  case Shift::LogicalRight:
    return X >> Amount;
  case Shift::ArithmeticRight:
    // Fill the vacated bits with copies of the sign without relying on the
    // host's right shift of negative numbers.
    if (X >> 63 && Amount)
      return X >> Amount | ~uint64_t(0) << (64 - Amount);
    return X >> Amount;
  }
  return X;
}

NativeResult shift64(const char *Name, Shift Kind, MachineState &State,
                     Memory &Mem) {
  NativeCall Call(Name, State, Mem);
  uint64_t X = Call.doubleWord();
  unsigned Amount = Call.word() & 63;
  return Call.returnDoubleWord(shift(Kind, X, Amount));
}

uint64_t multiply(uint64_t X, uint64_t Y) { return X * Y; }

} // namespace

namespace velmor {
namespace vektsim {
namespace routines {

NativeResult comShll64(MachineState &State, Memory &Mem, llvm::raw_ostream &) {
  return shift64("_COM_SHLL64", Shift::Left, State, Mem);
}
NativeResult comShlr64(MachineState &State, Memory &Mem, llvm::raw_ostream &) {
  return shift64("_COM_SHLR64", Shift::LogicalRight, State, Mem);
}
NativeResult comShar64(MachineState &State, Memory &Mem, llvm::raw_ostream &) {
  return shift64("_COM_SHAR64", Shift::ArithmeticRight, State, Mem);
}
NativeResult comMul64(MachineState &State, Memory &Mem, llvm::raw_ostream &) {
  return binary64<uint64_t, multiply>("_COM_MUL64", State, Mem);
}
NativeResult comDiv32s(MachineState &State, Memory &Mem, llvm::raw_ostream &) {
  return binary32<int32_t, divide<int32_t>>("_COM_DIV32s", State, Mem);
}
NativeResult comDiv32u(MachineState &State, Memory &Mem, llvm::raw_ostream &) {
  return binary32<uint32_t, divide<uint32_t>>("_COM_DIV32u", State, Mem);
}
NativeResult comMod32s(MachineState &State, Memory &Mem, llvm::raw_ostream &) {
  return binary32<int32_t, remainder<int32_t>>("_COM_MOD32s", State, Mem);
}
NativeResult comMod32u(MachineState &State, Memory &Mem, llvm::raw_ostream &) {
  return binary32<uint32_t, remainder<uint32_t>>("_COM_MOD32u", State, Mem);
}
NativeResult comDiv64s(MachineState &State, Memory &Mem, llvm::raw_ostream &) {
  return binary64<int64_t, divide<int64_t>>("_COM_DIV64s", State, Mem);
}
NativeResult comDiv64u(MachineState &State, Memory &Mem, llvm::raw_ostream &) {
  return binary64<uint64_t, divide<uint64_t>>("_COM_DIV64u", State, Mem);
}
NativeResult comMod64s(MachineState &State, Memory &Mem, llvm::raw_ostream &) {
  return binary64<int64_t, remainder<int64_t>>("_COM_MOD64s", State, Mem);
}
NativeResult comMod64u(MachineState &State, Memory &Mem, llvm::raw_ostream &) {
  return binary64<uint64_t, remainder<uint64_t>>("_COM_MOD64u", State, Mem);
}

/// The signed 64-bit product with an overflow flag, the routine LLVM calls
/// for a checked 64-bit multiplication: the product wraps, and the int at
/// the third argument becomes 1 when it did.
NativeResult mulodi4(MachineState &State, Memory &Mem, llvm::raw_ostream &) {
  NativeCall Call("__mulodi4", State, Mem);
  int64_t X = static_cast<int64_t>(Call.doubleWord());
  int64_t Y = static_cast<int64_t>(Call.doubleWord());
  uint32_t Overflow = Call.word();
  if (Call.failed() || !Call.checkRange(Overflow, 4))
    return Call.fault();
  int64_t Product;
  bool Overflowed = __builtin_mul_overflow(X, Y, &Product);
  Mem.store(Overflow, 4, Overflowed ? 1 : 0);
  return Call.returnDoubleWord(static_cast<uint64_t>(Product));
}

} // namespace routines
} // namespace vektsim
} // namespace velmor
