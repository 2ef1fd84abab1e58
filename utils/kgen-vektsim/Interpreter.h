//===- Interpreter.h - Runs a linked Vekt program ---------------*- C++ -*-===//
//
// Executes the decoded instructions of a program image from a start
// address until the program returns to the start-up sentinel, exits through
// a native routine, faults or runs out of steps. Natively run routines are
// entered when control reaches their addresses; afterwards the registers the
// calling convention lets a callee destroy, and the flags, are filled with a
// fixed pseudo-random pattern.
//
//===----------------------------------------------------------------------===//

#ifndef KGEN_VEKTSIM_INTERPRETER_H
#define KGEN_VEKTSIM_INTERPRETER_H

#include "ProgramImage.h"
#include "VektSimMachine.h"

#include "llvm/Support/raw_ostream.h"

#include <cstdint>
#include <string>

namespace velmor {
namespace vektsim {

class Interpreter {
public:
  struct Outcome {
    enum KindTy { Exited, Faulted, OutOfSteps } Kind = Exited;
    /// The program's exit status for Exited.
    int ExitStatus = 0;
    /// What went wrong, for Faulted and OutOfSteps.
    std::string Message;
    uint64_t Steps = 0;
  };

  Interpreter(ProgramImage &Image, llvm::raw_ostream &Out);

  MachineState &state() { return State; }

  /// Sets up the stack (stack pointer at the top, the sentinel return
  /// address pushed) and runs the routine at \p Entry.
  Outcome run(uint32_t Entry, uint64_t MaxSteps);

private:
  ProgramImage &Image;
  Memory &Mem;
  const SimInstruction *Code;
  llvm::raw_ostream &Out;
  MachineState State;
  uint64_t JunkSeed = 0x9E3779B97F4A7C15ull;

  // Set when the run must stop after the current instruction.
  bool Halt = false;
  Outcome Result;
  uint32_t PC = 0;

  void fault(const std::string &Message);
  void exitWith(int Status);
  uint32_t nextJunk();

  uint32_t load(uint32_t Addr, unsigned Size);
  void store(uint32_t Addr, unsigned Size, uint32_t Value);
  uint64_t load64(uint32_t Addr);
  void store64(uint32_t Addr, uint64_t Value);
  uint32_t address(const SimOperand &Op);
  uint32_t read(const SimOperand &Op);
  void write(const SimOperand &Op, uint32_t Value, unsigned Size);
  void push(uint32_t Value);
  uint32_t pop();
  bool reserveStack(uint32_t Bytes);
  void transferTo(uint32_t Addr, uint32_t &Next);
  void callNative(NativeRoutine Routine, uint32_t Addr);

  bool condition(uint8_t C) const;
  void setZS(uint32_t V) {
    State.Z = V == 0;
    State.S = int32_t(V) < 0;
  }
  uint32_t addWithFlags(uint32_t A, uint32_t B, bool Carry);
  uint32_t subWithFlags(uint32_t Minuend, uint32_t Subtrahend, bool Borrow);
  uint32_t psw() const;
  void setPsw(uint32_t V);

  void step(const SimInstruction &I, uint32_t &Next);
  void stepDouble(const SimInstruction &I);
  void stepString(const SimInstruction &I);
};

} // namespace vektsim
} // namespace velmor

#endif // KGEN_VEKTSIM_INTERPRETER_H
