//===- ComplexRoutines.cpp - Complex multiplication and division ----------===//
//
// __mulsc3, __divsc3, __muldc3 and __divdc3, which C compilers call for the
// multiplication and division of complex values (with their special cases
// for infinities and NaNs). The host's complex arithmetic calls the host's
// routines of the same names, so the results are the host program's.
//
// The float forms take (a, b, c, d) in R1-R4 and return the complex value
// as the 64-bit integer of its memory image: real part at the lower
// address. The double forms store the result in the caller's buffer, whose
// address is in R15, and take a in R1:R2, b in R3:R4 and c and d on the
// stack.
//
//===----------------------------------------------------------------------===//

#include "NativeCall.h"
#include "NativeRoutineList.h"

#include <complex>

using namespace velmor::vektsim;

namespace {

enum class Op { Mul, Div };

template <typename T> std::complex<T> compute(Op Kind, T A, T B, T C, T D) {
  std::complex<T> X(A, B), Y(C, D);
  return Kind == Op::Mul ? X * Y : X / Y;
}

NativeResult floatComplex(const char *Name, Op Kind, MachineState &State,
                          Memory &Mem) {
  NativeCall Call(Name, State, Mem);
  float A = Call.floatArg(), B = Call.floatArg(), C = Call.floatArg(),
        D = Call.floatArg();
  std::complex<float> Z = compute(Kind, A, B, C, D);
  uint64_t Real = floatBits(Z.real()), Imag = floatBits(Z.imag());
  return Call.returnDoubleWord(Mem.isBigEndian() ? Real << 32 | Imag
                                                 : Imag << 32 | Real);
}

void storeDouble(Memory &Mem, uint32_t Addr, double V) {
  uint64_t Bits = doubleBits(V);
  uint32_t Low = static_cast<uint32_t>(Bits);
  uint32_t High = static_cast<uint32_t>(Bits >> 32);
  Mem.store(Addr, 4, Mem.isBigEndian() ? High : Low);
  Mem.store(Addr + 4, 4, Mem.isBigEndian() ? Low : High);
}

NativeResult doubleComplex(const char *Name, Op Kind, MachineState &State,
                           Memory &Mem) {
  NativeCall Call(Name, State, Mem);
  uint32_t Result = Call.structReturnAddress();
  double A = Call.doubleArg(), B = Call.doubleArg(), C = Call.doubleArg(),
         D = Call.doubleArg();
  if (!Call.checkRange(Result, 16))
    return Call.fault();
  std::complex<double> Z = compute(Kind, A, B, C, D);
  storeDouble(Mem, Result, Z.real());
  storeDouble(Mem, Result + 8, Z.imag());
  return Call.returnNothing();
}

} // namespace

namespace velmor {
namespace vektsim {
namespace routines {

NativeResult cMulsc3(MachineState &State, Memory &Mem, llvm::raw_ostream &) {
  return floatComplex("__mulsc3", Op::Mul, State, Mem);
}
NativeResult cDivsc3(MachineState &State, Memory &Mem, llvm::raw_ostream &) {
  return floatComplex("__divsc3", Op::Div, State, Mem);
}
NativeResult cMuldc3(MachineState &State, Memory &Mem, llvm::raw_ostream &) {
  return doubleComplex("__muldc3", Op::Mul, State, Mem);
}
NativeResult cDivdc3(MachineState &State, Memory &Mem, llvm::raw_ostream &) {
  return doubleComplex("__divdc3", Op::Div, State, Mem);
}

} // namespace routines
} // namespace vektsim
} // namespace velmor
