//===- ELFWriter.h - The ELF file of a module -------------------*- C++ -*-===//
//
// Builds one 32-bit relocatable ELF file in memory while a module is
// compiled and writes it in one piece at the end of the module.
//
// In debug-information mode the assembly printer owns the writer and mirrors
// into it every section, symbol and printed instruction of the assembly
// source: code sections get a size counted in instructions and no bytes,
// data sections a size in bytes and no bytes. In object-file mode the writer
// is a pass of its own and the file holds the global variables' symbols.
//
//===----------------------------------------------------------------------===//

#ifndef VELMOR_CODEGEN_ELF_ELFWRITER_H
#define VELMOR_CODEGEN_ELF_ELFWRITER_H

#include "velmor/CodeGen/Mangler.h"

#include "llvm/CodeGen/MachineFunctionPass.h"

#include <cstdint>
#include <list>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace llvm {
class GlobalAlias;
class GlobalValue;
class MachineInstr;
class Module;
class TargetMachine;
class raw_fd_ostream;
class raw_ostream;
} // namespace llvm

namespace velmor {

class IOPWriter;
class TargetELFWriterInfo;

class ELFWriter : public llvm::MachineFunctionPass {
public:
  static char ID;

  /// One symbol of ".symtab".
  struct ELFSym {
    const llvm::GlobalValue *GV = nullptr;
    uint32_t NameIdx = 0;
    uint64_t Value = 0;
    uint32_t Size = 0;
    uint8_t Info = 0;
    uint8_t Other = 0;
    uint16_t SectionIdx = 0;
    std::string Name;

    enum { STB_LOCAL = 0, STB_GLOBAL = 1, STB_WEAK = 2 };
    enum {
      STT_NOTYPE = 0,
      STT_OBJECT = 1,
      STT_FUNC = 2,
      STT_SECTION = 3,
      STT_FILE = 4
    };

    unsigned getBind() const { return Info >> 4; }
    unsigned getType() const { return Info & 15; }
    void SetBind(unsigned Bind);
    void SetType(unsigned Type);
    /// The sort class of the symbol in ".symtab": 0 empty name, 1 file,
    /// 2 section, 3 other local, 4 global or weak.
    unsigned getSymbolType() const;
  };

  /// A 32-bit field of a section that refers to a symbol.
  struct ELFRelocation {
    uint32_t Offset;
    ELFSym Sym;
    uint8_t Type;
    int32_t Addend;
  };

  struct ELFSection {
    std::string Name;
    uint32_t NameIdx = 0;
    uint32_t Type = 0;
    uint32_t Flags = 0;
    uint32_t Offset = 0;
    /// The size counter: every appended byte and every counted datum or
    /// instruction of the printers.
    uint32_t Size = 0;
    uint32_t Link = 0;
    uint32_t Info = 0;
    uint32_t Align = 0;
    uint32_t EntSize = 0;
    uint16_t SectionIdx = 0;
    std::vector<uint8_t> SectionData;
    std::vector<ELFRelocation> Relocations;
  };

  /// A writer on \p O, which the caller keeps.
  ELFWriter(llvm::raw_ostream &O, const llvm::TargetMachine &TM,
            const TargetELFWriterInfo &EWI, bool IsDebugInfoFile,
            const char *GlobalPrefix);
  /// A debug-information writer that owns \p File, opened on \p Path and
  /// registered as an output of the run. Finalisation closes it and reports
  /// a failed write like that of the assembly file.
  ELFWriter(std::unique_ptr<llvm::raw_fd_ostream> File, std::string Path,
            const llvm::TargetMachine &TM, const TargetELFWriterInfo &EWI,
            const char *GlobalPrefix);
  ~ELFWriter() override;

  llvm::StringRef getPassName() const override { return "ELF Writer"; }
  void getAnalysisUsage(llvm::AnalysisUsage &AU) const override;
  bool doInitialization(llvm::Module &M) override;
  bool runOnMachineFunction(llvm::MachineFunction &MF) override {
    return false;
  }
  bool doFinalization(llvm::Module &M) override;

  bool isDebugInfoFile() const { return IsDebugInfoFile; }
  /// Binds the target's optimisation-information writer, which the target
  /// keeps; in debug-information mode the file then gets a "$iop" section.
  void setIOPWriter(IOPWriter *W) { IOPW = W; }
  IOPWriter *getIOPWriter() const { return IOPW; }
  const std::string &getGlobalPrefix() const { return GlobalPrefix; }
  const std::string &getSourceFullPath() const { return SourceFullPath; }
  const std::string &getObjectFullPath() const { return ObjectFullPath; }
  /// The mangler of the names the writer makes itself (the imports).
  Mangler &getMangler() { return *Mang; }
  bool isLittleEndian() const { return IsLittleEndian; }

  /// Whether the printers count \p MI as an instruction of its code
  /// section: not for inline assembly, labels, declarations, implicit
  /// definitions, debug values and LLVM's other text-less markers.
  static bool isCountableInstruction(const llvm::MachineInstr &MI);

  // Sections.
  ELFSection &getSection(const std::string &Name, unsigned Type,
                         unsigned Flags = 0);
  ELFSection &getDebugSection(const std::string &Name) {
    return getSection(Name, 1);
  }
  ELFSection &getCodeSection(const std::string &Name) {
    return getSection(Name, 1, 6);
  }
  /// Makes the section \p Name current, creating it and its section symbol
  /// on first use; the alignment is replaced on every call.
  void SetSectionELFSym(unsigned Type, unsigned Flags, unsigned Align,
                        const std::string &Name);
  bool hasCurrentSection() const { return CurrentSection != nullptr; }
  const ELFSection *getCurrentSection() const { return CurrentSection; }
  unsigned getCurrentELFSectionSize() const;
  void addCurrentELFSectionSize(unsigned N);
  const std::list<ELFSection> &getSections() const { return SectionList; }

  // Symbols.
  void SetSymbolELFSym(const llvm::GlobalValue *GV, unsigned Type,
                       const std::string &Name);
  void SetImportELFSym(llvm::Module &M);
  void SetExternalSymbolELFSym(const std::string &Name);
  void SetLabelELFSym(const std::string &Name);
  void SetAliasELFSym(const llvm::GlobalAlias *GA);
  ELFSym &getNormalSymbol(const std::string &Name);
  ELFSym &getSectionSymbol(const std::string &Name);
  unsigned getELFSymIndex(const ELFSym &Sym) const;
  /// The symbol last added by SetSymbolELFSym.
  ELFSym &getLastSymbol() { return SymbolTable[LastSymbolIndex]; }
  const ELFSym &getLastSymbol() const { return SymbolTable[LastSymbolIndex]; }
  /// Ends the function whose symbol was added last: its size is the growth
  /// of the current section since the symbol was added.
  void setLastSymbolSizeToCurrentSection();
  const std::vector<ELFSym> &getSymbolTable() const { return SymbolTable; }

  // Relocations.
  void EmitRelocationInt32(ELFSection &S, const ELFSym &Sym, int Addend);

  // Bytes, in the target's byte order.
  void EmitInt8(ELFSection &S, int V);
  void EmitInt16(ELFSection &S, int V);
  void EmitInt32(ELFSection &S, int V);
  void EmitInt64(ELFSection &S, uint64_t V);
  void EmitULEB128Bytes(ELFSection &S, uint64_t V);
  void EmitSLEB128Bytes(ELFSection &S, int64_t V);
  void EmitAlignment(ELFSection &S, unsigned Log2, int Fill);
  void EmitString(ELFSection &S, const std::string &Str, unsigned N);
  void FixInt16(ELFSection &S, int V, unsigned Pos);
  void FixInt32(ELFSection &S, int V, unsigned Pos);

  /// The offset of the object path in ".strtab", once the table is built.
  uint32_t getObjectFullPathNameIdx() const { return ObjectFullPathNameIdx; }

  // End-of-module steps, in their order.
  void RegisterRelaSection();
  void EmitSymbolTable();
  unsigned sortSymbolTable();
  void EmitRelaSection();
  void EmitSectionTableStringTable();
  void EmitIOPSection();
  void OutputSectionsAndSectionTable();

private:
  llvm::raw_ostream &OutputStream;
  std::unique_ptr<llvm::raw_fd_ostream> OwnedFile;
  std::string OwnedFilePath;
  const llvm::TargetMachine &TM;
  const TargetELFWriterInfo &EWI;
  std::string GlobalPrefix;
  std::unique_ptr<Mangler> Mang;
  std::string SourceFullPath;
  std::string ObjectFullPath;
  uint32_t ObjectFullPathNameIdx = 0;
  std::string SourcePath;
  uint32_t EFlags = 0;
  bool Is64Bit = false;
  bool IsLittleEndian = true;
  bool IsDebugInfoFile;
  IOPWriter *IOPW = nullptr;
  std::vector<uint8_t> FileHeader;
  std::list<ELFSection> SectionList;
  unsigned NumSections = 0;
  std::map<std::string, ELFSection *> SectionLookup;
  std::vector<ELFSym> SymbolTable;
  std::map<std::string, unsigned> NormalSymbolIndex;
  std::map<std::string, unsigned> SectionSymbolIndex;
  ELFSection *CurrentSection = nullptr;
  unsigned LastSymbolIndex = 0;
  /// The end of the .bss section of object-file mode.
  ELFSection *BssSection = nullptr;

  void addNormalSymbol(ELFSym Sym, unsigned ErrorLine);
  void EmitGlobal(const llvm::GlobalVariable &GV);
  void collectUndeletables(llvm::Module &M);
  void putWord(std::vector<uint8_t> &Out, uint64_t V, unsigned Bytes) const;
  void fixWord(std::vector<uint8_t> &Out, uint64_t V, unsigned Bytes,
               unsigned Pos) const;
  void closeOwnedFile();
};

} // namespace velmor

#endif // VELMOR_CODEGEN_ELF_ELFWRITER_H
