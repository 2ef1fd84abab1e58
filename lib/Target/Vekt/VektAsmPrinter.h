//===- VektAsmPrinter.h - Vekt assembly printer -----------------*- C++ -*-===//
//
// Writes the assembler source of one module for the Vekt assembler. The
// functions are written as they come; the stack sections, the data
// sections, the switch tables and the declarations collected during the
// module are written at module end.
//
//===----------------------------------------------------------------------===//

#ifndef VELMOR_TARGET_VEKT_VEKTASMPRINTER_H
#define VELMOR_TARGET_VEKT_VEKTASMPRINTER_H

#include "VektJumpTableInfo.h"
#include "VektPragmaDirective.h"
#include "VektSectionInfo.h"
#include "velmor/CodeGen/AsmPrinter.h"

#include "llvm/ADT/StringMap.h"

#include <memory>
#include <set>
#include <string>
#include <vector>

namespace llvm {
class ConstantDataSequential;
class raw_fd_ostream;
} // namespace llvm

namespace velmor {

class ELFWriter;
class IOPWriter;
class VektSubtarget;
class VektTargetAsmInfo;
class VektTargetMachine;

class VektAsmPrinter : public AsmPrinter {
public:
  /// One data section of the module with the variables placed in it.
  struct DataSectionTableEntry {
    SectionInfo::SectionType Kind;
    std::string Name;
    unsigned BaseNameOrdinal;
    bool OppositeEndian;
    unsigned Alignment;
    bool DefaultSection;
    int ConstOrderPriority = 0;
    bool Absolute;
    unsigned Address;
    bool CombinedWithPrevious = false;
    std::vector<const llvm::GlobalVariable *> Variables;

    int getConstSectionOrderPriority() const;
    unsigned getAbsoluteAddress() const;
  };

private:
  std::unique_ptr<const VektTargetAsmInfo> OwnedTAI;
  const VektSubtarget &ST;
  VektSectionInfo SI;
  VektPragmaDirectiveBase Pragmas;

  std::set<std::string> DeclaredNames;
  std::set<std::string> ExternalReferences;
  std::set<std::string> PrintedSections;
  std::set<std::string> AddressTakenSections;
  std::set<std::string> AssertNames;
  bool CurrentDataSectionIsLittleEndian = true;
  /// The module's 8-bit integer type, for the values per zero-fill line.
  llvm::Type *Int8Ty = nullptr;

  llvm::StringMap<unsigned> TextSectionAlignments;
  std::vector<VektJumpTableInfo> JumpTables;
  unsigned InlineAsmLabelCounter = 0;
  /// The source of the last line directive of the function: the compile-unit
  /// descriptor (for a file node paired with none, the file node itself;
  /// null for the main source file's line 0) and the line.
  const void *LastLineSource = nullptr;
  unsigned LastLine = 0;
  bool LineDirectivePrinted = false;
  /// The writer of the debug-information file, which mirrors the sections,
  /// symbols and instructions of the output; null when there is none.
  std::unique_ptr<ELFWriter> EW;

public:
  /// Takes over \p TAI and \p EW (which may be null).
  VektAsmPrinter(llvm::raw_ostream &O, VektTargetMachine &TM,
                 const VektTargetAsmInfo *TAI, std::unique_ptr<ELFWriter> EW);
  ~VektAsmPrinter() override;

  llvm::StringRef getPassName() const override {
    return "Vekt Assembly Printer";
  }
  bool doInitialization(llvm::Module &M) override;
  bool doFinalization(llvm::Module &M) override;
  bool runOnMachineFunction(llvm::MachineFunction &MF) override;

  // Constants and number forms.
  void EmitZeros(uint64_t Count) override;
  void EmitString(const llvm::ConstantDataSequential *A) const override;
  void EmitConstantValueOnly(const llvm::Constant *C) override;
  void EmitGlobalConstant(const llvm::Constant *C, bool Packed) override;
  void EmitConstantArray(const llvm::Constant *A);

  /// Writes the section-address operator that \p GV stands for.
  void printSectionAddressGlobal(const llvm::GlobalVariable *GV);

protected:
  unsigned getNumAllocatedLabels(const llvm::MachineFunction &F) const override;

private:
  // Module level.
  void printCompileInfoHeader();
  void EmitGlobalSymbolDefinition(llvm::Module &M);
  void printGlobalVariableDataSections(llvm::Module &M);
  void makeSectionTable(llvm::Module &M,
                        std::vector<DataSectionTableEntry> &Table);
  void addToSectionTable(const llvm::GlobalVariable *GV,
                         std::vector<DataSectionTableEntry> &Table,
                         llvm::StringMap<unsigned> &NameMap,
                         llvm::StringMap<unsigned> &StrippedNameMap);
  void checkSectionConsistency(DataSectionTableEntry *Entry,
                               SectionInfo::SectionType Kind,
                               bool OppositeEndian, bool Absolute);
  void setConstSectionOrderPriorityForConstSections(
      std::vector<DataSectionTableEntry> &Table);
  void combineContiguousAbsoluteAddressSections(
      std::vector<DataSectionTableEntry> &Table);
  unsigned getSizeOfAbsoluteAddressSection(const DataSectionTableEntry &E) const;
  void printDataSectionDirective(SectionInfo::SectionType Kind,
                                 const std::string &Name, bool OppositeEndian,
                                 unsigned Alignment, bool Absolute,
                                 unsigned Address);
  void printVariableData(const DataSectionTableEntry &Entry);
  unsigned getSizeOfPad(unsigned Alignment, unsigned Offset,
                        const DataSectionTableEntry &Entry) const;
  void printAlignmentWithZeros(unsigned Alignment, unsigned Pad);
  void printAlignmentWithAreaReservation(unsigned Pad);
  void printAreaReservationStatement(unsigned Unit, unsigned Size);
  void printEmptyButAddressTakenSections();
  void printTopSymbolDeclarations();
  void printTopSymbolDeclaration(const char *Name);
  /// With the ELF writer, defines the symbol of \p GV, named \p Name, unless
  /// it is a literal symbol.
  void setSymbolInfo(const llvm::GlobalVariable *GV, const std::string &Name);
  void printAssertDirective();
  bool allVariablesAreLiteralSymbol(const DataSectionTableEntry &E) const;
  unsigned getVariableAlignment(const llvm::GlobalVariable &GV) const;

  // Switch tables.
  void collectJumpTableInfoAndUpdateJumpTableIndex(const llvm::MachineInstr *MI);
  void printJumpTableSection();
  void printJumpTableSectionDirective(const std::string &Name,
                                      unsigned Alignment);

  // Functions and instructions.
  void createTextSectionAlignmentMap(const llvm::Module &M);
  std::string getFunctionSectionName(const llvm::Function &F) const;
  std::string getTextSectionDirective(const std::string &Name,
                                      unsigned Alignment) const;
  void emitFunctionStart(llvm::MachineFunction &MF);
  void emitFunctionEnd(llvm::MachineFunction &MF);
  /// Counts one printed instruction into the function's relative size and
  /// the size of the ELF writer's current section.
  void countInstruction();
  /// With the ELF writer, grows its current section by \p N bytes.
  void addCurrentSectionSize(unsigned N);
  /// The optimisation-information writer of the ELF writer, or null.
  IOPWriter *getIOPWriter() const;
  /// Makes \p Name current in the ELF writer and records it in the
  /// optimisation information as a section of \p Type.
  void setELFSection(unsigned ELFType, unsigned Flags, unsigned Align,
                     const std::string &Name, SectionInfo::SectionType Type);
  void printStackDirective(int64_t Size);
  void printStackSections(llvm::Module &M);
  /// The instruction alignment \p F asks for; 1 when none.
  unsigned getInstAlignment(const llvm::Function &F) const;
  void printInstAlignDirective(unsigned N) const;
  void printMachineInstruction(const llvm::MachineInstr *MI);
  void processDebugLoc(const llvm::MachineInstr *MI);
  void printLineDirective(const std::string &Path, unsigned Line);
  bool printInstruction(const llvm::MachineInstr *MI);
  void printInstructionText(const llvm::MachineInstr *MI);
  void printOperand(const llvm::MachineInstr *MI, unsigned OpNo);
  void printImmediate(const llvm::MachineInstr *MI, int64_t Imm);
  void printMdrOperand(const llvm::MachineInstr *MI, unsigned OpNo,
                       unsigned SizeBits);
  void printRegister(const llvm::MachineOperand &MO) const;
  void noteReference(const std::string &Name);
};

/// The Vekt assembly printer writing to \p O. With \p RI2File, opened on
/// \p RI2Path, the printer also writes the debug-information ELF file.
llvm::FunctionPass *
createVektCodePrinterPass(llvm::raw_ostream &O, VektTargetMachine &TM,
                          std::unique_ptr<llvm::raw_fd_ostream> RI2File = {},
                          const std::string &RI2Path = "");

} // namespace velmor

#endif // VELMOR_TARGET_VEKT_VEKTASMPRINTER_H
