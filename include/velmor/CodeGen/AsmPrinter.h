//===- AsmPrinter.h - Base of the assembly printers -------------*- C++ -*-===//
//
// The machine-function pass from which every target's assembly printer
// derives: module head and tail, section switching, labels, inline assembly
// and the directive and constant output the printers share.
//
//===----------------------------------------------------------------------===//

#ifndef VELMOR_CODEGEN_ASMPRINTER_H
#define VELMOR_CODEGEN_ASMPRINTER_H

#include "velmor/CodeGen/AslFile.h"
#include "velmor/CodeGen/LabelCreator.h"
#include "velmor/CodeGen/Mangler.h"
#include "velmor/CodeGen/TargetAsmInfo.h"

#include "llvm/ADT/DenseMap.h"
#include "llvm/ADT/StringMap.h"
#include "llvm/CodeGen/MachineFunctionPass.h"

#include <memory>
#include <set>
#include <string>
#include <vector>

namespace llvm {
class Constant;
class DataLayout;
class ConstantDataSequential;
class GlobalValue;
class GlobalVariable;
class MachineBasicBlock;
class MachineConstantPool;
class MachineConstantPoolValue;
class MachineJumpTableInfo;
class MachineModuleInfo;
class TargetMachine;
class TargetRegisterInfo;
class Type;
class raw_ostream;
} // namespace llvm

namespace velmor {

class SourceTrace;

/// Option "source-output": interleave the C/C++ source with the assembly.
extern bool SourceOutput;

class AsmPrinter : public llvm::MachineFunctionPass {
public:
  static char ID;

protected:
  unsigned FunctionNumber = 0;
  llvm::MachineModuleInfo *MMI = nullptr;
  llvm::DenseMap<const llvm::MachineInstr *, unsigned> InstrIndexMap;
  unsigned CurrentRelSize = 0;
  std::unique_ptr<LabelCreator> Labels;
  llvm::StringMap<std::unique_ptr<AslFile>> AslFiles;
  std::set<const llvm::GlobalValue *> ExtWeakSymbols;
  /// The source tracer of option "source-output"; null when it is off.
  std::unique_ptr<SourceTrace> Trace;

  llvm::raw_ostream &O;
  llvm::TargetMachine &TM;
  const TargetAsmInfo *TAI;
  const llvm::TargetRegisterInfo *TRI = nullptr;
  /// The module's data layout; set by doInitialization.
  const llvm::DataLayout *DL = nullptr;
  llvm::MachineFunction *MF = nullptr;
  std::unique_ptr<Mangler> Mang;
  std::string CurrentFnName;
  std::string CurrentSection;
  bool IsInTextSection = false;

public:
  /// With a null \p LC the printer chooses its label creator by the option
  /// "output-label-format-of-serial-number".
  AsmPrinter(llvm::raw_ostream &O, llvm::TargetMachine &TM,
             const TargetAsmInfo *TAI, LabelCreator *LC);
  ~AsmPrinter() override;

  static LabelCreator *createLabelCreator(const TargetAsmInfo *TAI);

  void getAnalysisUsage(llvm::AnalysisUsage &AU) const override;
  bool doInitialization(llvm::Module &M) override;
  bool doFinalization(llvm::Module &M) override;

  /// Starts printing \p F: its name, its number and its label numbering.
  void SetupMachineFunction(llvm::MachineFunction &F);

  // Sections.
  void SwitchToTextSection(const char *Section,
                           const llvm::GlobalValue *GV = nullptr);
  void SwitchToDataSection(const char *Section,
                           const llvm::GlobalValue *GV = nullptr);
  virtual std::string getSectionForFunction(const llvm::Function &F) const;

  // Labels.
  virtual void printBasicBlockLabel(const llvm::MachineBasicBlock *MBB,
                                    bool PrintAlign, bool PrintColon,
                                    bool PrintComment) const;
  virtual void printLabelAllocatedToInstruction(unsigned Id) const;
  void printLabel(const llvm::MachineInstr *MI) const;
  void printLabel(unsigned Id) const;
  void printIndentForInstructionLine() const;
  virtual void printImplicitDef(const llvm::MachineInstr *MI) const {}
  virtual std::string getGlobalLinkName(const llvm::GlobalValue *GV) const;
  virtual void EmitExternalGlobal(const llvm::GlobalVariable *GV);

  // Inline assembly and special operands.
  virtual void PrintSpecial(const llvm::MachineInstr *MI, const char *Code);
  virtual bool PrintAsmOperand(const llvm::MachineInstr *MI, unsigned OpNo,
                               unsigned AsmVariant, const char *ExtraCode) {
    return true;
  }
  virtual bool PrintAsmMemoryOperand(const llvm::MachineInstr *MI,
                                     unsigned OpNo, unsigned AsmVariant,
                                     const char *ExtraCode) {
    return true;
  }
  void printInlineAsm(const llvm::MachineInstr *MI);
  /// Prints the body that record \p Key of description file \p Path holds,
  /// between the inline-assembly markers.
  void printAssemblyDescription(const std::string &Path, unsigned Key,
                                const char *Prefix, const char *Suffix);
  AslFile *getAslFile(const std::string &Path);

  // Relative size of the current function.
  void addCurrentRelSize(unsigned N) { CurrentRelSize += N; }
  unsigned getCurrentRelSize() const { return CurrentRelSize; }
  void setCurrentRelSize(unsigned N) { CurrentRelSize = N; }

  // Directives and numbers.
  void EOL() const;
  void EOL(const std::string &Comment) const;
  void PrintHex(int V) const;
  void PrintULEB128(unsigned V) const;
  void PrintSLEB128(int V) const;
  static unsigned SizeULEB128(uint64_t V);
  static unsigned SizeSLEB128(int64_t V);
  void EmitULEB128Bytes(unsigned V) const;
  void EmitSLEB128Bytes(int V) const;
  void EmitInt8(int V) const;
  void EmitInt16(int V) const;
  void EmitInt32(int V) const;
  void EmitInt64(uint64_t V) const;
  void EmitString(const std::string &S) const;
  virtual void EmitString(const llvm::ConstantDataSequential *A) const;
  void EmitFile(unsigned N, const std::string &Name) const;
  void EmitAlignment(unsigned NumBits, const llvm::GlobalValue *GV = nullptr,
                     unsigned ForcedBits = 0, bool UseFill = true) const;
  virtual void EmitZeros(uint64_t N);
  void printDataDirective(const llvm::Type *Ty) const;
  virtual void EmitConstantValueOnly(const llvm::Constant *C);
  bool isImmediate(const llvm::Constant *C) const;
  unsigned getEmitElementNums(const llvm::Type *Ty) const;
  void EmitConstantListValueOnly(const std::vector<const llvm::Constant *> &L);
  virtual void EmitGlobalConstant(const llvm::Constant *C, bool AsStructMember);
  virtual void EmitMachineConstantPoolValue(llvm::MachineConstantPoolValue *V);
  bool EmitSpecialLLVMGlobal(const llvm::GlobalVariable *GV);
  void EmitConstantPool(llvm::MachineConstantPool *MCP);
  void EmitJumpTableInfo(llvm::MachineJumpTableInfo *MJTI,
                         llvm::MachineFunction &MF);
  virtual void printPICJumpTableSetLabel(
      unsigned UID, const llvm::MachineBasicBlock *MBB) const;
  virtual void printPICJumpTableEntry(const llvm::MachineJumpTableInfo *MJTI,
                                      const llvm::MachineBasicBlock *MBB,
                                      unsigned UID) const;

protected:
  /// The number of labels allocated to the instructions of \p F; a target
  /// whose lowering allocates labels counts them.
  virtual unsigned getNumAllocatedLabels(const llvm::MachineFunction &F) const {
    return 0;
  }
  void printStringChar(unsigned char C) const;
  void EmitLLVMUsedList(const llvm::Constant *List);
  void EmitXXStructorList(const llvm::Constant *List);
  bool isLittleEndian() const;

private:
  void switchToSection(const char *Section, const llvm::GlobalValue *GV,
                       bool Text);
  void EmitConstantPool(unsigned Alignment, const char *Section,
                        std::vector<std::pair<unsigned, unsigned>> &Entries,
                        llvm::MachineConstantPool *MCP);
};

} // namespace velmor

#endif // VELMOR_CODEGEN_ASMPRINTER_H
