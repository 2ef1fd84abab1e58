//===- MapOptTargetAnalyzer.cpp - Target questions of base selection ------===//

#include "velmor/CodeGen/MapOpt/MapOptTargetAnalyzer.h"
#include "velmor/Support/ErrorHandling.h"

#include "llvm/CodeGen/MachineFunction.h"
#include "llvm/CodeGen/MachineInstr.h"
#include "llvm/CodeGen/TargetInstrInfo.h"
#include "llvm/CodeGen/TargetSubtargetInfo.h"
#include "llvm/IR/GlobalVariable.h"

using namespace llvm;
using namespace velmor;

MapOptTargetAnalyzer::~MapOptTargetAnalyzer() = default;

unsigned
MapOptTargetAnalyzer::getInstSizeInBytes(const MachineInstr &MI) const {
  return MI.getDesc().getSize();
}

const GlobalVariable *
MapOptTargetAnalyzer::getGlobalVariableAndOffset(const MachineOperand &Op,
                                                 long &Offset) const {
  if (!Op.isGlobal())
    return nullptr;
  const auto *GV = dyn_cast<GlobalVariable>(Op.getGlobal());
  if (!GV)
    VELMOR_INTERNAL_ERROR("cast<Ty>() argument of incompatible type!");
  return GV;
}

unsigned MapOptTargetAnalyzer::getOpcodeSizeInBytes(const MachineInstr &MI,
                                                    unsigned Opcode) {
  const TargetInstrInfo &TII = *MI.getMF()->getSubtarget().getInstrInfo();
  if (Opcode >= TII.getNumOpcodes())
    VELMOR_INTERNAL_ERROR("Invalid opcode!");
  return TII.get(Opcode).getSize();
}
