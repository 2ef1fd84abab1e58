//===- VektSimMachine.h - Machine state of the Vekt simulator -------------===//
//
// The state of a simulated Vekt program that both the instruction
// interpreter and the natively run routines (Vekt runtime routines, the C
// library) read and write: general registers, flags, the 64-bit FPU and one
// flat block of memory.
//
//===----------------------------------------------------------------------===//

#ifndef KGEN_VEKTSIM_VEKTSIMMACHINE_H
#define KGEN_VEKTSIM_VEKTSIMMACHINE_H

#include "llvm/ADT/StringRef.h"
#include "llvm/Support/raw_ostream.h"

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

namespace velmor {
namespace vektsim {

/// The memory of a simulated program: one block of bytes from base() up to,
/// not including, end(). Every other address is unmapped; callers check with
/// isMapped before they load or store.
class Memory {
public:
  Memory(uint32_t Base, uint32_t Size, bool BigEndian)
      : Base(Base), Bytes(Size, 0), BigEndian(BigEndian) {}

  uint32_t base() const { return Base; }
  uint32_t end() const { return Base + static_cast<uint32_t>(Bytes.size()); }
  bool isBigEndian() const { return BigEndian; }

  /// True when all of [Addr, Addr + Size) lies inside the block.
  bool isMapped(uint32_t Addr, uint32_t Size) const {
    uint32_t Offset = Addr - Base;
    return Addr >= Base && Size <= Bytes.size() &&
           Offset <= Bytes.size() - Size;
  }

  /// The bytes at Addr; Addr must be mapped.
  uint8_t *at(uint32_t Addr) { return Bytes.data() + (Addr - Base); }
  const uint8_t *at(uint32_t Addr) const {
    return Bytes.data() + (Addr - Base);
  }

  /// Loads Size (1, 2 or 4) bytes at a mapped address, zero-extended, in the
  /// program's byte order.
  uint32_t load(uint32_t Addr, unsigned Size) const {
    const uint8_t *P = at(Addr);
    uint32_t V = 0;
    if (BigEndian)
      for (unsigned I = 0; I < Size; ++I)
        V = (V << 8) | P[I];
    else
      for (unsigned I = Size; I-- > 0;)
        V = (V << 8) | P[I];
    return V;
  }

  /// Stores the low Size (1, 2 or 4) bytes of Value at a mapped address.
  void store(uint32_t Addr, unsigned Size, uint32_t Value) {
    uint8_t *P = at(Addr);
    for (unsigned I = 0; I < Size; ++I) {
      unsigned Byte = BigEndian ? Size - 1 - I : I;
      P[Byte] = static_cast<uint8_t>(Value >> (8 * I));
    }
  }

private:
  uint32_t Base;
  std::vector<uint8_t> Bytes;
  bool BigEndian;
};

/// Registers and flags. R0 is the stack pointer.
struct MachineState {
  uint32_t R[16] = {};
  bool Z = false, S = false, C = false, O = false;
  /// The 64-bit FPU: raw bits of DR0-DR15 and the compare result DCMR.
  uint64_t DR[16] = {};
  bool DCMR = false;
  /// The free memory [HeapBegin, HeapEnd) that malloc hands out; empty when
  /// the program has none.
  uint32_t HeapBegin = 0, HeapEnd = 0;
};

/// What a native routine did.
struct NativeResult {
  enum Kind { Returned, Exited, Faulted };
  Kind Status = Returned;
  /// The program's exit status, for Exited (exit, abort).
  int ExitStatus = 0;
  /// One line saying what went wrong, for Faulted (an argument pointing
  /// outside memory, a runaway string).
  std::string Fault;
  /// The registers the routine wrote as its result, bit N for RN. After the
  /// routine returns, the simulator fills every other register that the
  /// calling convention does not preserve, and the flags, with junk.
  uint16_t ResultRegs = 0;
};

/// A routine of the Vekt runtime library or the C library run natively in
/// place of simulated code. It is entered as a subroutine: [R0] holds the
/// return address, the register arguments are where the calling convention
/// puts them (R1-R4, 64-bit values in a register pair with the low word in
/// the lower register) and the stack arguments, variadic ones included,
/// start at 04H[R0]. The routine does not pop the return address: the
/// simulator returns for it. Program output goes to Out.
using NativeRoutine = NativeResult (*)(MachineState &State, Memory &Mem,
                                       llvm::raw_ostream &Out);

/// The native routine behind an assembly symbol (as printed, with the
/// leading underscore of C names: "_printf", "__COM_ADDd"), or null.
NativeRoutine findNativeRoutine(llvm::StringRef Symbol);

} // namespace vektsim
} // namespace velmor

#endif // KGEN_VEKTSIM_VEKTSIMMACHINE_H
