//===- IOPWriter.h - The optimisation-information section -------*- C++ -*-===//
//
// Collects, while a module is printed, what the linker needs for link-time
// optimisation across modules, in one block per kind, and lays it out at the
// end of the module as the bytes of the "$iop" section of the
// debug-information file. The outer header is in the target's byte order;
// everything from the data header on is big-endian. Each target derives its
// own writer and supplies the block factory.
//
//===----------------------------------------------------------------------===//

#ifndef VELMOR_CODEGEN_IOP_IOPWRITER_H
#define VELMOR_CODEGEN_IOP_IOPWRITER_H

#include "velmor/CodeGen/IOP/IOPOptionalInfo.h"
#include "velmor/Support/SectionInfo.h"

#include "llvm/ADT/SetVector.h"
#include "llvm/ADT/StringMap.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace llvm {
class Function;
class GlobalValue;
class GlobalVariable;
class MachineFunction;
class Module;
class TargetMachine;
} // namespace llvm

namespace velmor {

class ELFWriter;
class IOPDisabledSymbolOptimizationInfo;
class IOPFunctionSymbolInfo;
class IOPInlineAsmLabelInfo;
class IOPJumpTableInfo;
class IOPMapFileInfo;
class IOPModuleInfo;
class IOPOptimizationDisablementRangeInfo;
class IOPReferenceSymbolInfo;
class IOPSectionInfo;
class IOPStringInfo;
class IOPVariableSymbolInfo;
class Mangler;

class IOPWriter {
public:
  struct IOPString {
    std::string Text;
    uint32_t Offset;
  };

  IOPWriter(ELFWriter *ELFW, const llvm::TargetMachine &TM);
  virtual ~IOPWriter();

  /// Called by the printer at its initialisation: the mangler, the language
  /// code.
  virtual void doStartProcessForModule(llvm::Module &M);
  /// Called by the printer at its finalisation: makes sure the module block
  /// exists and drops the mangler.
  virtual void doEndProcessForModule();
  /// Called by the printer when a function's symbol has been defined.
  virtual void doStartProcessForFunction(llvm::MachineFunction *MF) {}
  /// Called by the printer when a function's end has been counted.
  virtual void doEndProcessForFunction() {}
  /// Called by the printer for every variable whose symbol it defines.
  virtual void setIOPOptionalInfoForVariable(const llvm::GlobalVariable &GV) {
  }
  /// Called by the printer for every external it declares.
  virtual void setIOPReferenceSymbol(const llvm::GlobalValue &GV) {}
  /// Called by the printer for every label of inline assembly.
  virtual void setIOPInlineAsmLabelInfo(const std::string &Label) {}
  /// The target's block factory: the block of \p Kind, created on the first
  /// request.
  virtual IOPOptionalInfo *getIOPOptionalInfo(unsigned Kind) = 0;
  /// The language code of the module's source.
  virtual uint8_t getLanguageType(const llvm::Module &M) const;

  IOPModuleInfo *getIOPModuleInfo();
  IOPStringInfo *getIOPStringInfo();
  IOPSectionInfo *getIOPSectionInfo();
  IOPJumpTableInfo *getIOPJumpTableInfo();
  IOPOptimizationDisablementRangeInfo *getIOPOptimizationDisablementRangeInfo();
  IOPInlineAsmLabelInfo *getIOPInlineAsmLabelInfo();
  IOPMapFileInfo *getIOPMapFileInfo();
  IOPReferenceSymbolInfo *getIOPReferenceSymbolInfo();
  IOPFunctionSymbolInfo *getIOPFunctionSymbolInfo();
  IOPDisabledSymbolOptimizationInfo *getIOPDisabledSymbolOptimizationInfo();
  IOPVariableSymbolInfo *getIOPVariableSymbolInfo();

  /// With module optimisation information on: records the current section.
  void setIOPSectionInfo(const std::string &Name,
                         SectionInfo::SectionType Type);
  /// With module optimisation information on: records an absolute section.
  void setIOPAbsoluteSectionInfo(const std::string &Name,
                                 SectionInfo::SectionType Type);
  void setIOPMapFileInfo(const llvm::Module &M);
  /// Records that \p FunctionName has jump tables in \p SectionName.
  void setIOPJumpTableInfo(const std::string &FunctionName,
                           const std::string &SectionName);
  /// Records the current position of \p F as code to be left alone.
  void setIOPOptimizationDisablementRangeInfo(const llvm::Function &F);
  /// Records every undeletable global that is only declared.
  void setIOPDisabledSymbolOptimizationInfoForExternalVariable();

  /// The string-block offset of \p Text, registered on first use.
  uint32_t getOffsetInIOPStringInfo(const std::string &Text);
  const std::vector<IOPString> &getStrings() const { return Strings; }

  void addUndeletable(const llvm::GlobalValue *GV) { Undeletable.insert(GV); }
  bool hasUndeletables() const { return !Undeletable.empty(); }
  bool isUndeletable(const llvm::GlobalValue &GV) const {
    return Undeletable.count(&GV);
  }
  /// \p GV when it is a function, the function an alias resolves to, or null.
  static const llvm::Function *getFunction(const llvm::GlobalValue *GV);

  /// Lays out the section into the buffer; called once by the ELF writer
  /// after its section-name table is final.
  void emitIOPSection();
  const std::vector<uint8_t> &getBuffer() const { return Buffer; }

  ELFWriter &getELFWriter() const { return *ELFW; }
  const llvm::TargetMachine &getTargetMachine() const { return TM; }
  /// The mangler of the module being printed.
  Mangler &getMangler() const;
  const std::string &getTimeStamp() const { return TimeStamp; }
  const std::vector<std::unique_ptr<IOPOptionalInfo>> &getBlocks() const {
    return Blocks;
  }

  // Payload primitives, all big-endian.
  void emitByte(uint8_t V) { Buffer.push_back(V); }
  void emitBigEndian(uint64_t V, unsigned Bytes);
  void emitText(const std::string &Text) {
    Buffer.insert(Buffer.end(), Text.begin(), Text.end());
  }

protected:
  /// The block of \p Kind when it exists.
  IOPOptionalInfo *findBlock(unsigned Kind) const;
  /// Appends a new block of its kind.
  IOPOptionalInfo *addBlock(std::unique_ptr<IOPOptionalInfo> Block);

private:
  std::vector<uint8_t> Buffer;
  ELFWriter *ELFW;
  const llvm::TargetMachine &TM;
  std::unique_ptr<Mangler> Mang;
  bool IsLittleEndian;
  std::string TimeStamp;
  std::vector<std::unique_ptr<IOPOptionalInfo>> Blocks;
  std::map<unsigned, unsigned> KindIndex;
  std::vector<IOPString> Strings;
  llvm::StringMap<unsigned> StringIndex;
  uint8_t LanguageType = 1;
  uint32_t NextStringOffset = 1;
  /// In the order of "llvm.used": the order of pointers would make the
  /// bytes differ between runs.
  llvm::SetVector<const llvm::GlobalValue *> Undeletable;
  uint32_t TotalSizePos = 0, DirectoryOffsetPos = 0, BlockCountPos = 0;

  void emitTargetOrder(uint64_t V, unsigned Bytes);
  void fix(uint64_t V, unsigned Bytes, unsigned Pos, bool Little);
  void emitIOPHeader();
  void emitIOPDataHeader();
  void emitIOPDataOptionalInfoBlock();
  void emitIOPDataOptionalInfoBlockHeader();
};

/// The build time "%Y%m%d%H%M%S": the local time, or the instant of
/// SOURCE_DATE_EPOCH in UTC when it is set, so that files are reproducible.
std::string getIOPTimeStamp();

} // namespace velmor

#endif // VELMOR_CODEGEN_IOP_IOPWRITER_H
