//===- OutputRoutines.cpp - C library output and process end --------------===//
//
// printf, vprintf, puts and putchar write the program's output to the
// simulator's output stream, sprintf, snprintf and their v forms format into
// the program's memory; exit and abort end the program. In the variadic
// functions the format (the last fixed argument) and everything after it
// are on the stack; the arguments before the format are in registers.
//
//===----------------------------------------------------------------------===//

#include "NativeCall.h"
#include "NativeRoutineList.h"
#include "PrintfFormatter.h"

#include "llvm/Support/raw_ostream.h"

#include <algorithm>
#include <cstring>

using namespace velmor::vektsim;

namespace {

/// The sprintf family: formats the text, writes at most Size - 1 characters
/// of it and a terminating zero to Buffer, and answers the length of the
/// whole text. Nothing is written when the part to write is not all memory.
NativeResult printToBuffer(NativeCall &Call, Memory &Mem, uint32_t Buffer,
                           uint32_t Size, uint32_t Format) {
  std::string Text;
  if (Call.failed() || !formatPrintf(Call, Format, Text))
    return Call.fault();
  if (Size) {
    uint32_t Kept = std::min<uint32_t>(Text.size(), Size - 1);
    if (!Call.checkRange(Buffer, Kept + 1))
      return Call.fault();
    std::memcpy(Mem.at(Buffer), Text.data(), Kept);
    *Mem.at(Buffer + Kept) = 0;
  }
  return Call.returnWord(static_cast<uint32_t>(Text.size()));
}

} // namespace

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

NativeResult cSprintf(MachineState &State, Memory &Mem, llvm::raw_ostream &) {
  NativeCall Call("sprintf", State, Mem);
  uint32_t Buffer = Call.word();
  Call.argumentsOnStack();
  uint32_t Format = Call.word();
  return printToBuffer(Call, Mem, Buffer, UINT32_MAX, Format);
}

NativeResult cSnprintf(MachineState &State, Memory &Mem, llvm::raw_ostream &) {
  NativeCall Call("snprintf", State, Mem);
  uint32_t Buffer = Call.word();
  uint32_t Size = Call.word();
  Call.argumentsOnStack();
  uint32_t Format = Call.word();
  return printToBuffer(Call, Mem, Buffer, Size, Format);
}

// The v forms take the va_list, a pointer to the first variadic argument,
// after the format; all their arguments are in registers.
NativeResult cVprintf(MachineState &State, Memory &Mem,
                      llvm::raw_ostream &Out) {
  NativeCall Call("vprintf", State, Mem);
  uint32_t Format = Call.word();
  Call.argumentsFrom(Call.word());
  std::string Text;
  if (!formatPrintf(Call, Format, Text))
    return Call.fault();
  Out << Text;
  return Call.returnWord(static_cast<uint32_t>(Text.size()));
}

NativeResult cVsprintf(MachineState &State, Memory &Mem, llvm::raw_ostream &) {
  NativeCall Call("vsprintf", State, Mem);
  uint32_t Buffer = Call.word();
  uint32_t Format = Call.word();
  Call.argumentsFrom(Call.word());
  return printToBuffer(Call, Mem, Buffer, UINT32_MAX, Format);
}

NativeResult cVsnprintf(MachineState &State, Memory &Mem, llvm::raw_ostream &) {
  NativeCall Call("vsnprintf", State, Mem);
  uint32_t Buffer = Call.word();
  uint32_t Size = Call.word();
  uint32_t Format = Call.word();
  Call.argumentsFrom(Call.word());
  return printToBuffer(Call, Mem, Buffer, Size, Format);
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
