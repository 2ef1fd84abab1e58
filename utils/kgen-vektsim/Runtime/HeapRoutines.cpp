//===- HeapRoutines.cpp - C library memory allocation ---------------------===//
//
// malloc, calloc, realloc and free over the free memory between the program's
// data and its stack. The allocator keeps its bookkeeping in that memory, so
// a routine needs nothing but the machine state: the heap is a chain of
// blocks, each an 8-byte header (payload size, in-use flag) followed by its
// payload, and a header of size zero marks where the untouched memory
// starts. Payloads are 8-byte aligned. Free neighbours are joined when an
// allocation passes them. A pointer that free or realloc did not get from
// the allocator, and a chain that no longer fits the heap, stop the program
// with a fault.
//
//===----------------------------------------------------------------------===//

#include "NativeCall.h"
#include "NativeRoutineList.h"

#include "llvm/Support/MathExtras.h"

#include <algorithm>
#include <cstring>

using namespace velmor::vektsim;

namespace {

constexpr uint32_t HeaderSize = 8;

class Heap {
public:
  Heap(NativeCall &Call, MachineState &State, Memory &Mem)
      : Call(Call), Begin(State.HeapBegin), End(State.HeapEnd), Mem(Mem) {}

  /// Sets Addr to a new block of Size bytes, or to 0 when there is no room.
  /// Returns false on a fault.
  bool allocate(uint32_t Size, uint32_t &Addr);
  /// Sets Header to the header of the block in use whose payload starts at
  /// Addr. Returns false with a fault when there is none.
  bool blockAt(uint32_t Addr, uint32_t &Header);
  void release(uint32_t Header) { Mem.store(Header + 4, 4, 0); }
  uint32_t sizeOf(uint32_t Header) const { return Mem.load(Header, 4); }

private:
  /// True when a header fits the heap at Header; else records a fault.
  bool headerFits(uint32_t Header);
  void setHeader(uint32_t Header, uint32_t Size, bool Used) {
    Mem.store(Header, 4, Size);
    Mem.store(Header + 4, 4, Used);
  }
  bool used(uint32_t Header) const { return Mem.load(Header + 4, 4) != 0; }

  NativeCall &Call;
  uint32_t Begin, End;
  Memory &Mem;
};

bool Heap::headerFits(uint32_t Header) {
  if (Header >= Begin && Header <= End && End - Header >= HeaderSize &&
      Mem.isMapped(Header, HeaderSize))
    return true;
  return Call.faultWith("the heap is corrupted: a block reaches " +
                        hexAddress(Header));
}

bool Heap::allocate(uint32_t Size, uint32_t &Addr) {
  Addr = 0;
  if (Size > UINT32_MAX - 2 * HeaderSize)
    return true;
  Size = static_cast<uint32_t>(llvm::alignTo(std::max(Size, 1u), 8));
  uint32_t Header = static_cast<uint32_t>(llvm::alignTo(Begin, 8));
  for (;;) {
    if (!headerFits(Header))
      return false;
    uint32_t Block = sizeOf(Header);
    if (Block && !used(Header)) {
      // Join the free blocks that follow; a free block before the untouched
      // memory becomes part of it.
      for (;;) {
        uint32_t Next = Header + HeaderSize + Block;
        if (!headerFits(Next))
          return false;
        if (used(Next))
          break;
        uint32_t NextBlock = sizeOf(Next);
        Block = NextBlock ? Block + HeaderSize + NextBlock : 0;
        setHeader(Header, Block, false);
        if (!NextBlock)
          break;
      }
    }
    if (!Block) {
      // The untouched memory: the block and the next end marker must fit.
      if (End - Header < 2 * HeaderSize ||
          End - Header - 2 * HeaderSize < Size)
        return true;
      setHeader(Header, Size, true);
      setHeader(Header + HeaderSize + Size, 0, false);
      Addr = Header + HeaderSize;
      return true;
    }
    if (!used(Header) && Block >= Size) {
      if (Block - Size >= 2 * HeaderSize) {
        setHeader(Header + HeaderSize + Size, Block - Size - HeaderSize,
                  false);
        Block = Size;
      }
      setHeader(Header, Block, true);
      Addr = Header + HeaderSize;
      return true;
    }
    Header += HeaderSize + Block;
  }
}

bool Heap::blockAt(uint32_t Addr, uint32_t &Header) {
  Header = static_cast<uint32_t>(llvm::alignTo(Begin, 8));
  while (Header + HeaderSize <= Addr) {
    if (!headerFits(Header))
      return false;
    uint32_t Block = sizeOf(Header);
    if (!Block)
      break;
    if (Header + HeaderSize == Addr && used(Header))
      return true;
    Header += HeaderSize + Block;
  }
  return Call.faultWith(hexAddress(Addr) +
                        " is not a block that the allocator handed out");
}

} // namespace

namespace velmor {
namespace vektsim {
namespace routines {

NativeResult cMalloc(MachineState &State, Memory &Mem, llvm::raw_ostream &) {
  NativeCall Call("malloc", State, Mem);
  uint32_t Size = Call.word(), Addr;
  if (!Heap(Call, State, Mem).allocate(Size, Addr))
    return Call.fault();
  return Call.returnWord(Addr);
}

// Memory given back by free may be handed out again: calloc clears it.
NativeResult cCalloc(MachineState &State, Memory &Mem, llvm::raw_ostream &) {
  NativeCall Call("calloc", State, Mem);
  uint32_t Count = Call.word(), Size = Call.word(), Addr = 0;
  uint64_t Total = uint64_t(Count) * Size;
  if (Total > UINT32_MAX)
    return Call.returnWord(0);
  if (!Heap(Call, State, Mem).allocate(static_cast<uint32_t>(Total), Addr))
    return Call.fault();
  if (Addr && Total)
    std::memset(Mem.at(Addr), 0, Total);
  return Call.returnWord(Addr);
}

// A block that is large enough already stays where it is; otherwise the
// contents move to a new block and the old one is freed. When there is no
// room the old block is left as it was and the answer is 0. A size of zero
// frees the block.
NativeResult cRealloc(MachineState &State, Memory &Mem, llvm::raw_ostream &) {
  NativeCall Call("realloc", State, Mem);
  uint32_t Old = Call.word(), Size = Call.word(), Header = 0, New;
  Heap H(Call, State, Mem);
  if (Old && !H.blockAt(Old, Header))
    return Call.fault();
  if (Old && !Size) {
    H.release(Header);
    return Call.returnWord(0);
  }
  if (Old && H.sizeOf(Header) >= Size)
    return Call.returnWord(Old);
  if (!H.allocate(Size, New))
    return Call.fault();
  if (New && Old) {
    std::memmove(Mem.at(New), Mem.at(Old), H.sizeOf(Header));
    H.release(Header);
  }
  return Call.returnWord(New);
}

NativeResult cFree(MachineState &State, Memory &Mem, llvm::raw_ostream &) {
  NativeCall Call("free", State, Mem);
  uint32_t Addr = Call.word(), Header;
  if (!Addr)
    return Call.returnNothing();
  Heap H(Call, State, Mem);
  if (!H.blockAt(Addr, Header))
    return Call.fault();
  H.release(Header);
  return Call.returnNothing();
}

} // namespace routines
} // namespace vektsim
} // namespace velmor
