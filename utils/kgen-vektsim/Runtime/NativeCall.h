//===- NativeCall.h - One call of a natively run routine --------*- C++ -*-===//
//
// The view a native routine has of the call that entered it: its arguments,
// placed as the Vekt calling convention places them, checked access to the
// simulated memory, and the result it leaves in R1 or R1:R2. The first
// access outside memory is remembered as the call's fault; later reads give
// zero and later checks fail, so a routine reads all its arguments, tests
// failed() once and returns fault().
//
//===----------------------------------------------------------------------===//

#ifndef KGEN_VEKTSIM_RUNTIME_NATIVECALL_H
#define KGEN_VEKTSIM_RUNTIME_NATIVECALL_H

#include "VektSimMachine.h"

#include "llvm/ADT/StringRef.h"
#include "llvm/ADT/Twine.h"

#include <cstdint>
#include <string>

namespace velmor {
namespace vektsim {

class NativeCall {
public:
  /// Routine is the C or runtime name that fault messages give.
  NativeCall(llvm::StringRef Routine, MachineState &State, Memory &Mem);

  /// The next argument of 32 bits (an integer, a pointer or the pattern of
  /// a float): the next free register of R1-R4, else the stack.
  uint32_t word();
  /// The next argument of 64 bits (long long or the pattern of a double): the
  /// next two registers, low word first, when both are free; else the stack,
  /// where a later 32-bit argument may still take the register left over.
  uint64_t doubleWord();
  float floatArg();
  double doubleArg();

  /// The caller's buffer for a structure returned through memory.
  uint32_t structReturnAddress() const { return State.R[15]; }

  /// Every later argument is on the stack at 4-byte alignment: the last
  /// fixed argument of a variadic function and the variadic ones.
  void argumentsOnStack() { OnStack = true; }
  /// Every later argument is read upward from Addr at 4-byte alignment, as
  /// va_arg reads them through a va_list pointing there.
  void argumentsFrom(uint32_t Addr) {
    OnStack = true;
    ArgumentArea = Addr;
    StackUsed = 0;
  }

  bool failed() const { return !Fault.empty(); }
  /// The result of a call that failed.
  NativeResult fault() const;
  /// Records the fault "<routine>: <Message>" unless one is recorded
  /// already; returns false.
  bool faultWith(const llvm::Twine &Message);

  /// True when [Addr, Addr + Size) is memory; otherwise records a fault.
  /// An empty range is never checked.
  bool checkRange(uint32_t Addr, uint32_t Size);
  /// Reads the string at Addr up to its terminating zero, or up to Limit
  /// bytes when no zero comes first. Fails at the end of memory.
  bool readString(uint32_t Addr, std::string &Text,
                  uint32_t Limit = UINT32_MAX);

  NativeResult returnNothing() const { return NativeResult(); }
  NativeResult returnWord(uint32_t Value);
  NativeResult returnDoubleWord(uint64_t Value);
  NativeResult returnFloat(float Value);
  NativeResult returnDouble(double Value);

private:
  bool faultAt(uint32_t Addr, const llvm::Twine &What);
  uint32_t stackWord(uint32_t Offset);
  /// The offset of the next stack argument of Size bytes; advances the area.
  uint32_t allocateStack(uint32_t Size);

  llvm::StringRef Routine;
  MachineState &State;
  Memory &Mem;
  unsigned NextReg = 1;
  /// Where the stack arguments start, and how many bytes of them are read.
  uint32_t ArgumentArea;
  uint32_t StackUsed = 0;
  bool OnStack = false;
  std::string Fault;
};

/// Addr as printed in fault messages.
std::string hexAddress(uint32_t Addr);

/// The patterns of IEEE single and double values.
uint32_t floatBits(float Value);
float bitsToFloat(uint32_t Bits);
uint64_t doubleBits(double Value);
double bitsToDouble(uint64_t Bits);

} // namespace vektsim
} // namespace velmor

#endif // KGEN_VEKTSIM_RUNTIME_NATIVECALL_H
