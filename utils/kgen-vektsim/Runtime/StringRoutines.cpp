//===- StringRoutines.cpp - C library memory and string functions ---------===//
//
// memcpy, memmove, memset, memcmp, memchr and the str* functions on simulated
// memory. Every byte they touch is checked first: a pointer outside memory,
// or a string that runs to the end of memory without its terminating zero,
// stops the program with a fault instead of a partial result. Comparisons
// answer the difference of the first differing bytes (as unsigned char), as
// glibc's generic versions do.
//
//===----------------------------------------------------------------------===//

#include "NativeCall.h"
#include "NativeRoutineList.h"

#include <algorithm>
#include <cstring>
#include <string>

using namespace velmor::vektsim;

namespace {

int compareBytes(const uint8_t *X, const uint8_t *Y, uint32_t Size) {
  for (uint32_t I = 0; I < Size; ++I)
    if (X[I] != Y[I])
      return static_cast<int>(X[I]) - static_cast<int>(Y[I]);
  return 0;
}

/// strcmp and strncmp: the strings are compared up to Limit bytes, each
/// read only as far as it is needed.
NativeResult compareStrings(NativeCall &Call, uint32_t X, uint32_t Y,
                            uint32_t Limit) {
  std::string A, B;
  if (!Call.readString(X, A, Limit) || !Call.readString(Y, B, Limit))
    return Call.fault();
  // Both strings end in their zero (or at the limit); comparing the zero too
  // orders a prefix first.
  uint32_t Size = std::min<uint32_t>(std::max(A.size(), B.size()) + 1, Limit);
  A.resize(Size, '\0');
  B.resize(Size, '\0');
  return Call.returnWord(static_cast<uint32_t>(
      compareBytes(reinterpret_cast<const uint8_t *>(A.data()),
                   reinterpret_cast<const uint8_t *>(B.data()), Size)));
}

NativeResult copyBytes(const char *Name, MachineState &State, Memory &Mem) {
  NativeCall Call(Name, State, Mem);
  uint32_t Dst = Call.word(), Src = Call.word(), Size = Call.word();
  if (!Call.checkRange(Src, Size) || !Call.checkRange(Dst, Size))
    return Call.fault();
  if (Size)
    std::memmove(Mem.at(Dst), Mem.at(Src), Size);
  return Call.returnWord(Dst);
}

/// strspn and strcspn: the length of the longest prefix of the string whose
/// bytes are all in the set (Inside) or all outside it.
NativeResult spanOf(const char *Name, bool Inside, MachineState &State,
                    Memory &Mem) {
  NativeCall Call(Name, State, Mem);
  uint32_t Str = Call.word(), Set = Call.word();
  std::string Text, Bytes;
  if (!Call.readString(Str, Text) || !Call.readString(Set, Bytes))
    return Call.fault();
  size_t Pos = Inside ? Text.find_first_not_of(Bytes)
                      : Text.find_first_of(Bytes);
  return Call.returnWord(static_cast<uint32_t>(
      Pos == std::string::npos ? Text.size() : Pos));
}

} // namespace

namespace velmor {
namespace vektsim {
namespace routines {

// Overlapping blocks are copied as memmove copies them.
NativeResult cMemcpy(MachineState &State, Memory &Mem, llvm::raw_ostream &) {
  return copyBytes("memcpy", State, Mem);
}

NativeResult cMemmove(MachineState &State, Memory &Mem, llvm::raw_ostream &) {
  return copyBytes("memmove", State, Mem);
}

NativeResult cMemset(MachineState &State, Memory &Mem, llvm::raw_ostream &) {
  NativeCall Call("memset", State, Mem);
  uint32_t Dst = Call.word(), Byte = Call.word(), Size = Call.word();
  if (!Call.checkRange(Dst, Size))
    return Call.fault();
  if (Size)
    std::memset(Mem.at(Dst), static_cast<uint8_t>(Byte), Size);
  return Call.returnWord(Dst);
}

NativeResult cMemcmp(MachineState &State, Memory &Mem, llvm::raw_ostream &) {
  NativeCall Call("memcmp", State, Mem);
  uint32_t X = Call.word(), Y = Call.word(), Size = Call.word();
  if (!Call.checkRange(X, Size) || !Call.checkRange(Y, Size))
    return Call.fault();
  if (!Size)
    return Call.returnWord(0);
  return Call.returnWord(
      static_cast<uint32_t>(compareBytes(Mem.at(X), Mem.at(Y), Size)));
}

NativeResult cStrlen(MachineState &State, Memory &Mem, llvm::raw_ostream &) {
  NativeCall Call("strlen", State, Mem);
  std::string Text;
  if (!Call.readString(Call.word(), Text))
    return Call.fault();
  return Call.returnWord(static_cast<uint32_t>(Text.size()));
}

NativeResult cStrcmp(MachineState &State, Memory &Mem, llvm::raw_ostream &) {
  NativeCall Call("strcmp", State, Mem);
  uint32_t X = Call.word(), Y = Call.word();
  return compareStrings(Call, X, Y, UINT32_MAX);
}

NativeResult cStrncmp(MachineState &State, Memory &Mem, llvm::raw_ostream &) {
  NativeCall Call("strncmp", State, Mem);
  uint32_t X = Call.word(), Y = Call.word(), Limit = Call.word();
  if (!Limit)
    return Call.returnWord(0);
  return compareStrings(Call, X, Y, Limit);
}

NativeResult cStrcpy(MachineState &State, Memory &Mem, llvm::raw_ostream &) {
  NativeCall Call("strcpy", State, Mem);
  uint32_t Dst = Call.word(), Src = Call.word();
  std::string Text;
  if (!Call.readString(Src, Text))
    return Call.fault();
  uint32_t Size = static_cast<uint32_t>(Text.size()) + 1;
  if (!Call.checkRange(Dst, Size))
    return Call.fault();
  std::memmove(Mem.at(Dst), Text.c_str(), Size);
  return Call.returnWord(Dst);
}

// Copies at most Size bytes of the string and fills the rest of the Size
// bytes with zeros.
NativeResult cStrncpy(MachineState &State, Memory &Mem, llvm::raw_ostream &) {
  NativeCall Call("strncpy", State, Mem);
  uint32_t Dst = Call.word(), Src = Call.word(), Size = Call.word();
  std::string Text;
  if (!Call.readString(Src, Text, Size) || !Call.checkRange(Dst, Size))
    return Call.fault();
  if (Size) {
    std::memmove(Mem.at(Dst), Text.data(), Text.size());
    std::memset(Mem.at(Dst + Text.size()), 0, Size - Text.size());
  }
  return Call.returnWord(Dst);
}

// The terminating zero is part of the string: strchr(s, 0) finds it.
NativeResult cStrchr(MachineState &State, Memory &Mem, llvm::raw_ostream &) {
  NativeCall Call("strchr", State, Mem);
  uint32_t Str = Call.word();
  char Wanted = static_cast<char>(Call.word());
  std::string Text;
  if (!Call.readString(Str, Text))
    return Call.fault();
  size_t Pos = Wanted ? Text.find(Wanted) : Text.size();
  return Call.returnWord(
      Pos == std::string::npos ? 0 : Str + static_cast<uint32_t>(Pos));
}

// The first Size bytes are searched only as far as the byte found: a block
// that ends in memory's last byte before Size does not fault.
NativeResult cMemchr(MachineState &State, Memory &Mem, llvm::raw_ostream &) {
  NativeCall Call("memchr", State, Mem);
  uint32_t Block = Call.word();
  uint8_t Wanted = static_cast<uint8_t>(Call.word());
  uint32_t Size = Call.word();
  for (uint32_t I = 0; I < Size; ++I) {
    if (!Call.checkRange(Block + I, 1))
      return Call.fault();
    if (*Mem.at(Block + I) == Wanted)
      return Call.returnWord(Block + I);
  }
  return Call.returnWord(0);
}

// As strchr, the last occurrence.
NativeResult cStrrchr(MachineState &State, Memory &Mem, llvm::raw_ostream &) {
  NativeCall Call("strrchr", State, Mem);
  uint32_t Str = Call.word();
  char Wanted = static_cast<char>(Call.word());
  std::string Text;
  if (!Call.readString(Str, Text))
    return Call.fault();
  size_t Pos = Wanted ? Text.rfind(Wanted) : Text.size();
  return Call.returnWord(
      Pos == std::string::npos ? 0 : Str + static_cast<uint32_t>(Pos));
}

NativeResult cStrcat(MachineState &State, Memory &Mem, llvm::raw_ostream &) {
  NativeCall Call("strcat", State, Mem);
  uint32_t Dst = Call.word(), Src = Call.word();
  std::string Head, Tail;
  if (!Call.readString(Dst, Head) || !Call.readString(Src, Tail))
    return Call.fault();
  uint32_t End = Dst + static_cast<uint32_t>(Head.size());
  uint32_t Size = static_cast<uint32_t>(Tail.size()) + 1;
  if (!Call.checkRange(End, Size))
    return Call.fault();
  std::memmove(Mem.at(End), Tail.c_str(), Size);
  return Call.returnWord(Dst);
}

NativeResult cStrspn(MachineState &State, Memory &Mem, llvm::raw_ostream &) {
  return spanOf("strspn", true, State, Mem);
}

NativeResult cStrcspn(MachineState &State, Memory &Mem, llvm::raw_ostream &) {
  return spanOf("strcspn", false, State, Mem);
}

} // namespace routines
} // namespace vektsim
} // namespace velmor
