//===- NativeCall.cpp - One call of a natively run routine ----------------===//

#include "NativeCall.h"

#include "llvm/ADT/bit.h"

#include <cstdio>

using namespace velmor::vektsim;

namespace {
constexpr unsigned LastArgumentRegister = 4;
/// The stack arguments start above the return address.
constexpr uint32_t ArgumentAreaOffset = 4;
} // namespace

NativeCall::NativeCall(llvm::StringRef Routine, MachineState &State,
                       Memory &Mem)
    : Routine(Routine), State(State), Mem(Mem),
      ArgumentArea(State.R[0] + ArgumentAreaOffset) {}

uint32_t NativeCall::allocateStack(uint32_t Size) {
  // Words and double words both sit at 4-byte alignment.
  uint32_t Offset = (StackUsed + 3) & ~3u;
  StackUsed = Offset + Size;
  return Offset;
}

uint32_t NativeCall::stackWord(uint32_t Offset) {
  uint32_t Addr = ArgumentArea + Offset;
  if (!checkRange(Addr, 4))
    return 0;
  return Mem.load(Addr, 4);
}

uint32_t NativeCall::word() {
  if (!OnStack && NextReg <= LastArgumentRegister)
    return State.R[NextReg++];
  return stackWord(allocateStack(4));
}

uint64_t NativeCall::doubleWord() {
  if (!OnStack && NextReg + 1 <= LastArgumentRegister) {
    uint64_t Low = State.R[NextReg], High = State.R[NextReg + 1];
    NextReg += 2;
    return High << 32 | Low;
  }
  // In memory the value is stored in the program's byte order as a whole, so
  // a big-endian program keeps the high word at the lower address.
  uint32_t Offset = allocateStack(8);
  uint64_t First = stackWord(Offset), Second = stackWord(Offset + 4);
  return Mem.isBigEndian() ? First << 32 | Second : Second << 32 | First;
}

float NativeCall::floatArg() { return bitsToFloat(word()); }

double NativeCall::doubleArg() { return bitsToDouble(doubleWord()); }

bool NativeCall::faultWith(const llvm::Twine &Message) {
  if (!failed())
    Fault = (Routine + ": " + Message).str();
  return false;
}

bool NativeCall::faultAt(uint32_t Addr, const llvm::Twine &What) {
  return faultWith(What + " at " + hexAddress(Addr) + ", outside memory");
}

bool NativeCall::checkRange(uint32_t Addr, uint32_t Size) {
  if (failed())
    return false;
  if (Size == 0 || Mem.isMapped(Addr, Size))
    return true;
  // Name the first byte that is not memory.
  uint32_t Bad = Mem.isMapped(Addr, 1) ? Mem.end() : Addr;
  return faultAt(Bad, "access of " + llvm::Twine(Size) + " bytes from " +
                          hexAddress(Addr) + " reaches the byte");
}

bool NativeCall::readString(uint32_t Addr, std::string &Text, uint32_t Limit) {
  Text.clear();
  if (failed())
    return false;
  for (uint32_t I = 0; I < Limit; ++I) {
    uint32_t At = Addr + I;
    if (!Mem.isMapped(At, 1))
      return faultAt(At,
                     "string from " + hexAddress(Addr) + " reaches the byte");
    char C = static_cast<char>(*Mem.at(At));
    if (C == '\0')
      break;
    Text.push_back(C);
  }
  return true;
}

NativeResult NativeCall::fault() const {
  NativeResult Result;
  Result.Status = NativeResult::Faulted;
  Result.Fault = Fault;
  return Result;
}

NativeResult NativeCall::returnWord(uint32_t Value) {
  State.R[1] = Value;
  NativeResult Result;
  Result.ResultRegs = 1u << 1;
  return Result;
}

NativeResult NativeCall::returnDoubleWord(uint64_t Value) {
  State.R[1] = static_cast<uint32_t>(Value);
  State.R[2] = static_cast<uint32_t>(Value >> 32);
  NativeResult Result;
  Result.ResultRegs = 1u << 1 | 1u << 2;
  return Result;
}

NativeResult NativeCall::returnFloat(float Value) {
  return returnWord(floatBits(Value));
}

NativeResult NativeCall::returnDouble(double Value) {
  return returnDoubleWord(doubleBits(Value));
}

uint32_t velmor::vektsim::floatBits(float Value) {
  return llvm::bit_cast<uint32_t>(Value);
}

float velmor::vektsim::bitsToFloat(uint32_t Bits) {
  return llvm::bit_cast<float>(Bits);
}

uint64_t velmor::vektsim::doubleBits(double Value) {
  return llvm::bit_cast<uint64_t>(Value);
}

double velmor::vektsim::bitsToDouble(uint64_t Bits) {
  return llvm::bit_cast<double>(Bits);
}

std::string velmor::vektsim::hexAddress(uint32_t Addr) {
  char Text[16];
  std::snprintf(Text, sizeof Text, "0x%08X", static_cast<unsigned>(Addr));
  return Text;
}
