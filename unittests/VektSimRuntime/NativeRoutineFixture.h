//===- NativeRoutineFixture.h - Running one native routine ------*- C++ -*-===//
//
// A small simulated machine for calling native routines directly: memory at
// 0x1000-0x10FFF, strings placed from the bottom, the stack arguments
// written above the return address slot at [R0].
//
//===----------------------------------------------------------------------===//

#ifndef UNITTESTS_VEKTSIMRUNTIME_NATIVEROUTINEFIXTURE_H
#define UNITTESTS_VEKTSIMRUNTIME_NATIVEROUTINEFIXTURE_H

#include "Runtime/NativeCall.h"
#include "VektSimMachine.h"

#include "llvm/Support/raw_ostream.h"
#include "gtest/gtest.h"

#include <cstring>
#include <string>

namespace velmor {
namespace vektsim {

class NativeRoutineFixture : public ::testing::Test {
protected:
  static constexpr uint32_t Base = 0x1000;
  static constexpr uint32_t Size = 0x10000;
  static constexpr uint32_t End = Base + Size;
  static constexpr uint32_t StackPointer = End - 0x1000;

  explicit NativeRoutineFixture(bool BigEndian = false)
      : Mem(Base, Size, BigEndian) {
    State.R[0] = StackPointer;
  }

  /// Copies Text and its terminating zero into memory; returns its address.
  uint32_t placeString(const std::string &Text) {
    uint32_t Addr = NextString;
    std::memcpy(Mem.at(Addr), Text.c_str(), Text.size() + 1);
    NextString += static_cast<uint32_t>(Text.size()) + 1;
    return Addr;
  }

  /// Appends a 4-byte stack argument.
  void pushWord(uint32_t Value) {
    Mem.store(State.R[0] + 4 + StackUsed, 4, Value);
    StackUsed += 4;
  }
  /// Appends an 8-byte stack argument in the program's byte order.
  void pushDoubleWord(uint64_t Value) {
    uint32_t Low = static_cast<uint32_t>(Value);
    uint32_t High = static_cast<uint32_t>(Value >> 32);
    pushWord(Mem.isBigEndian() ? High : Low);
    pushWord(Mem.isBigEndian() ? Low : High);
  }

  void setPair(unsigned Reg, uint64_t Value) {
    State.R[Reg] = static_cast<uint32_t>(Value);
    State.R[Reg + 1] = static_cast<uint32_t>(Value >> 32);
  }
  uint64_t resultPair() const {
    return uint64_t(State.R[2]) << 32 | State.R[1];
  }

  /// Runs the routine behind Symbol; its output lands in Output.
  NativeResult call(llvm::StringRef Symbol) {
    NativeRoutine Routine = findNativeRoutine(Symbol);
    if (!Routine) {
      ADD_FAILURE() << "no native routine " << Symbol.str();
      return NativeResult();
    }
    llvm::raw_string_ostream OS(Output);
    NativeResult Result = Routine(State, Mem, OS);
    OS.flush();
    return Result;
  }

  Memory Mem;
  MachineState State;
  std::string Output;
  uint32_t NextString = Base + 0x100;
  uint32_t StackUsed = 0;
};

} // namespace vektsim
} // namespace velmor

#endif // UNITTESTS_VEKTSIMRUNTIME_NATIVEROUTINEFIXTURE_H
