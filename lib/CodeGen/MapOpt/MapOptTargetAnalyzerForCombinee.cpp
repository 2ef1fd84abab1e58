//===- MapOptTargetAnalyzerForCombinee.cpp --------------------------------===//

#include "velmor/CodeGen/MapOpt/MapOptTargetAnalyzerForCombinee.h"
#include "velmor/Support/ErrorHandling.h"

using namespace llvm;
using namespace velmor;

MapOptTargetAnalyzerForCombinee::~MapOptTargetAnalyzerForCombinee() = default;

unsigned MapOptTargetAnalyzerForCombinee::getOutputOpc(
    const MachineInstr &MI, const BaseAddressInfo &Info) const {
  VELMOR_INTERNAL_ERROR("getOutputOpc was called.");
}

void MapOptTargetAnalyzerForCombinee::rewriteAddressLoad(
    MachineInstr &MI, BaseAddressInfo &Info, const TargetInstrInfo *TII,
    unsigned Opcode, long Distance) const {
  VELMOR_INTERNAL_ERROR("rewriteAddressLoad was called.");
}
