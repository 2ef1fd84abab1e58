//===- OutputRoutines.cpp - C library output and process end --------------===//
//
// printf, puts and putchar write the program's output to the simulator's
// output stream; exit and abort end the program. printf is variadic, so its
// format and all other arguments are on the stack.
//
//===----------------------------------------------------------------------===//

#include "NativeCall.h"
#include "NativeRoutineList.h"
#include "PrintfFormatter.h"

#include "llvm/Support/raw_ostream.h"

using namespace velmor::vektsim;

namespace velmor {
namespace vektsim {
namespace routines {

NativeResult cPrintf(MachineState &State, Memory &Mem, llvm::raw_ostream &Out) {
  NativeCall Call("printf", State, Mem);
  Call.argumentsOnStack();
  uint32_t Format = Call.word();
  std::string Text;
  if (Call.failed() || !formatPrintf(Call, Format, Text))
    return Call.fault();
  Out << Text;
  return Call.returnWord(static_cast<uint32_t>(Text.size()));
}

// Like glibc, puts answers the number of characters written, the newline
// included.
NativeResult cPuts(MachineState &State, Memory &Mem, llvm::raw_ostream &Out) {
  NativeCall Call("puts", State, Mem);
  std::string Text;
  if (!Call.readString(Call.word(), Text))
    return Call.fault();
  Out << Text << '\n';
  return Call.returnWord(static_cast<uint32_t>(Text.size() + 1));
}

NativeResult cPutchar(MachineState &State, Memory &Mem,
                      llvm::raw_ostream &Out) {
  NativeCall Call("putchar", State, Mem);
  unsigned char C = static_cast<unsigned char>(Call.word());
  Out << static_cast<char>(C);
  return Call.returnWord(C);
}

// The exit status is what a parent process sees: its low 8 bits.
NativeResult cExit(MachineState &State, Memory &Mem, llvm::raw_ostream &) {
  NativeCall Call("exit", State, Mem);
  NativeResult Result;
  Result.Status = NativeResult::Exited;
  Result.ExitStatus = static_cast<int>(Call.word() & 0xFF);
  return Result;
}

// The status of a process that SIGABRT ended, as a shell reports it.
NativeResult cAbort(MachineState &, Memory &, llvm::raw_ostream &) {
  NativeResult Result;
  Result.Status = NativeResult::Exited;
  Result.ExitStatus = 134;
  return Result;
}

} // namespace routines
} // namespace vektsim
} // namespace velmor
