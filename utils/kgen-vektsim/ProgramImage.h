//===- ProgramImage.h - Linked image of a Vekt program ----------*- C++ -*-===//
//
// Links parsed assembly files into a runnable image: sections of one name
// are joined in file order, code sections are laid out as one array of
// instruction slots, data sections follow in one flat block of memory with
// the stack at its top, symbols resolve (file-local labels first, then the
// globals, then the natively run routines) and every instruction is decoded.
//
// Address map: natively run routines at NativeBase + 4 * N, the return
// sentinel at SentinelAddress, code slots from CodeBase, then memory (data,
// free space, stack). Everything below CodeBase and the code slots
// themselves are unmapped for loads and stores.
//
//===----------------------------------------------------------------------===//

#ifndef KGEN_VEKTSIM_PROGRAMIMAGE_H
#define KGEN_VEKTSIM_PROGRAMIMAGE_H

#include "AsmStatement.h"
#include "SimDiagnostic.h"
#include "SimInstruction.h"
#include "VektSimMachine.h"

#include "llvm/ADT/StringMap.h"

#include <memory>
#include <string>
#include <vector>

namespace velmor {
namespace vektsim {

class ProgramImage {
public:
  static constexpr uint32_t NativeBase = 0x100;
  static constexpr uint32_t SentinelAddress = 0xFF0;
  static constexpr uint32_t CodeBase = 0x1000;
  /// The base of position-independent data, __PID_TOP: the program reaches
  /// its data as offsets from it through the PID register, which the start-up
  /// sets to it.
  static constexpr uint32_t PIDTopAddress = CodeBase;

  /// The link-time symbols that head an area of data reached through a base
  /// register: __PID_TOP (position-independent data), __ROM_TOP (constants)
  /// and __RAM_TOP (rewritable data).
  enum TopSymbol { PIDTop, ROMTop, RAMTop, NumTopSymbols };

  struct Options {
    bool BigEndian = false;
    uint32_t StackSize = 1u << 20;
    /// Free memory between the data and the stack.
    uint32_t FreeSize = 1u << 20;
  };

  /// Links \p Files. Returns false with \p Diag set on an unsupported or
  /// bad statement or a symbol problem.
  bool load(std::vector<AsmFile> Files, const Options &Opts,
            SimDiagnostic &Diag);

  Memory &memory() { return *Mem; }
  const std::vector<SimInstruction> &code() const { return Code; }
  /// "file:line: text" of the instruction in slot \p Index.
  std::string describe(uint32_t Index) const;

  uint32_t addressOf(uint32_t Index) const { return CodeBase + 4 * Index; }
  /// The slot of a code address, or false.
  bool slotOf(uint32_t Addr, uint32_t &Index) const {
    uint32_t Offset = Addr - CodeBase;
    if (Addr < CodeBase || Offset % 4 || Offset / 4 >= Code.size())
      return false;
    Index = Offset / 4;
    return true;
  }

  /// True when the program refers to top symbol \p T.
  bool usesTop(TopSymbol T) const { return UsesTop[T]; }
  /// The address of top symbol \p T, which the start-up loads into its base
  /// register.
  uint32_t topAddress(TopSymbol T) const { return TopAddress[T]; }

  /// The native routine at \p Addr, or null.
  NativeRoutine nativeAt(uint32_t Addr) const;
  /// The symbol of the native routine at \p Addr.
  llvm::StringRef nativeNameAt(uint32_t Addr) const;

  /// The address of global symbol \p Name, or false.
  bool lookupGlobal(llvm::StringRef Name, uint32_t &Addr) const;

  uint32_t stackBottom() const { return StackBottom; }
  /// The free memory between the data and the stack starts here.
  uint32_t freeBottom() const { return FreeBottom; }
  uint32_t stackTop() const { return StackTop; }

private:
  bool UsesTop[NumTopSymbols] = {};
  uint32_t TopAddress[NumTopSymbols] = {PIDTopAddress, 0, 0};
  class FileResolver;
  struct Placement {
    unsigned File;
    unsigned Stmt;
  };
  struct Section {
    std::string Name;
    bool IsCode = false;
    bool BigEndian = false;
    unsigned Align = 1;
    std::vector<Placement> Items;
    uint32_t Address = 0;
    uint32_t Size = 0;
  };

  std::vector<AsmFile> Files;
  std::vector<Section> Sections;
  llvm::StringMap<unsigned> SectionIndex;
  std::vector<llvm::StringMap<uint32_t>> LocalSymbols;
  std::vector<llvm::StringMap<bool>> Exported;
  llvm::StringMap<std::pair<uint32_t, unsigned>> GlobalSymbols;
  llvm::StringMap<unsigned> NativeIndex;
  std::vector<std::pair<std::string, NativeRoutine>> Natives;
  std::unique_ptr<Memory> Mem;
  std::vector<SimInstruction> Code;
  std::vector<Placement> CodeSource;
  uint32_t FreeBottom = 0;
  uint32_t StackBottom = 0;
  uint32_t StackTop = 0;

  bool collectSections(const Options &Opts, SimDiagnostic &Diag);
  bool layOut(const Options &Opts, SimDiagnostic &Diag);
  bool defineLabel(unsigned File, const AsmStatement &S, uint32_t Addr,
                   SimDiagnostic &Diag);
  bool writeData(SimDiagnostic &Diag);
  bool decodeCode(SimDiagnostic &Diag);
  std::string where(unsigned File, const AsmStatement &S) const;
};

} // namespace vektsim
} // namespace velmor

#endif // KGEN_VEKTSIM_PROGRAMIMAGE_H
