//===- VektIOPWriter.cpp - Vekt writer of the "$iop" section --------------===//

#include "VektIOPWriter.h"
#include "VektIOPFunctionSymbolInfo.h"
#include "VektIOPModuleInfo.h"
#include "VektIOPSectionInfo.h"
#include "VektIOPVariableSymbolInfo.h"
#include "velmor/CodeGen/IOP/IOPDisabledSymbolOptimizationInfo.h"
#include "velmor/CodeGen/IOP/IOPInlineAsmLabelInfo.h"
#include "velmor/CodeGen/IOP/IOPJumpTableInfo.h"
#include "velmor/CodeGen/IOP/IOPMapFileInfo.h"
#include "velmor/CodeGen/IOP/IOPOptimizationDisablementRangeInfo.h"
#include "velmor/CodeGen/IOP/IOPReferenceSymbolInfo.h"
#include "velmor/CodeGen/IOP/IOPStringInfo.h"
#include "velmor/CodeGen/Mangler.h"
#include "velmor/Support/ErrorHandling.h"
#include "velmor/Target/TargetMachineSettings.h"

#include "llvm/CodeGen/MachineFunction.h"
#include "llvm/IR/Function.h"
#include "llvm/IR/GlobalVariable.h"

using namespace llvm;
using namespace velmor;

void VektIOPWriter::doStartProcessForModule(Module &M) {
  IOPWriter::doStartProcessForModule(M);
  // Names are spelled as the Vekt printer spells them.
  getMangler().setDotIsAcceptable(false);
}

void VektIOPWriter::doStartProcessForFunction(MachineFunction *MF) {
  CurrentMF = MF;
  const Function &F = MF->getFunction();
  if (GenerateModuleOptimizeInfo)
    getIOPFunctionSymbolInfo()->createFunctionSymbolInfo(F);
  if (isUndeletable(F))
    getIOPDisabledSymbolOptimizationInfo()->createDisabledSymbolInfo(F);
}

void VektIOPWriter::doEndProcessForFunction() {
  if (GenerateModuleOptimizeInfo)
    getIOPFunctionSymbolInfo()->setFunctionSize();
}

void VektIOPWriter::setIOPOptionalInfoForVariable(const GlobalVariable &GV) {
  getIOPVariableSymbolInfo()->createVariableSymbolInfo(GV);
  if (isUndeletable(GV))
    getIOPDisabledSymbolOptimizationInfo()->createDisabledSymbolInfo(GV);
}

void VektIOPWriter::setIOPReferenceSymbol(const GlobalValue &GV) {
  if (GenerateModuleOptimizeInfo)
    getIOPReferenceSymbolInfo()->createReferenceSymbolInfo(GV);
}

void VektIOPWriter::setIOPInlineAsmLabelInfo(const std::string &Label) {
  if (!CurrentMF)
    VELMOR_INTERNAL_ERROR("所属関数が取得できない");
  getIOPInlineAsmLabelInfo()->createInlineAsmLabelInfo(
      Label, CurrentMF->getFunction());
}

/// A new block of class \p T for \p Kind of \p W.
template <typename T>
static std::unique_ptr<IOPOptionalInfo> make(IOPWriter *W, unsigned Kind) {
  return std::make_unique<T>(W, Kind);
}

IOPOptionalInfo *VektIOPWriter::getIOPOptionalInfo(unsigned Kind) {
  if (IOPOptionalInfo *Block = findBlock(Kind))
    return Block;
  std::unique_ptr<IOPOptionalInfo> Block;
  switch (Kind) {
  case IOPKind::Module:
    Block = make<VektIOPModuleInfo>(this, Kind);
    break;
  case IOPKind::String:
    Block = make<IOPStringInfo>(this, Kind);
    break;
  case IOPKind::Section:
    Block = make<VektIOPSectionInfo>(this, Kind);
    break;
  case IOPKind::JumpTable:
    Block = make<IOPJumpTableInfo>(this, Kind);
    break;
  case IOPKind::ReferenceSymbol:
    Block = make<IOPReferenceSymbolInfo>(this, Kind);
    break;
  case IOPKind::FunctionSymbol:
    Block = make<VektIOPFunctionSymbolInfo>(this, Kind);
    break;
  case IOPKind::DisabledSymbolOptimization:
    Block = make<IOPDisabledSymbolOptimizationInfo>(this, Kind);
    break;
  case IOPKind::VariableSymbol:
    Block = make<VektIOPVariableSymbolInfo>(this, Kind);
    break;
  case IOPKind::OptimizationDisablementRange:
    Block = make<IOPOptimizationDisablementRangeInfo>(this, Kind);
    break;
  case IOPKind::InlineAsmLabel:
    Block = make<IOPInlineAsmLabelInfo>(this, Kind);
    break;
  case IOPKind::MapFile:
    Block = make<IOPMapFileInfo>(this, Kind);
    break;
  default:
    VELMOR_INTERNAL_ERROR("不正な付加情報ブロック識別値");
  }
  return addBlock(std::move(Block));
}
