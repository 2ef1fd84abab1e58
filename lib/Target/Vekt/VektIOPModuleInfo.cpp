//===- VektIOPModuleInfo.cpp - Vekt module block of "$iop" ----------------===//

#include "VektIOPModuleInfo.h"
#include "VektSubtarget.h"
#include "VektTargetMachine.h"
#include "velmor/CodeGen/IOP/IOPWriter.h"
#include "velmor/Support/ErrorHandling.h"
#include "velmor/Target/TargetMachineSettings.h"

using namespace velmor;

uint8_t VektIOPModuleInfo::getCPUTypeCode(int ISA, bool SoftFloat,
                                          bool Has64BitFPU) {
  // Rows: VektA and lower, VektB, VektC and higher; columns: hardware or
  // library floating point, each without and with the 64-bit unit.
  static const uint8_t Codes[3][2][2] = {
      {{31, 51}, {35, 48}}, {{32, 52}, {36, 49}}, {{46, 53}, {47, 50}}};
  unsigned Row = ISA <= 1 ? 0 : ISA == 2 ? 1 : 2;
  return Codes[Row][SoftFloat][Has64BitFPU];
}

uint8_t VektIOPModuleInfo::getCPUType() const {
  const auto *VTM =
      dynamic_cast<const VektTargetMachine *>(&Writer->getTargetMachine());
  if (!VTM)
    VELMOR_INTERNAL_ERROR("Not the right kind of subtarget!");
  const VektSubtarget &ST = *VTM->getSubtargetImpl();
  return getCPUTypeCode(ST.getISAVersion(), UseSoftFloat, ST.has64BitFPU());
}
