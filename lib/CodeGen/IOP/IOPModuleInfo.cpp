//===- IOPModuleInfo.cpp - The module block of "$iop" ---------------------===//

#include "velmor/CodeGen/IOP/IOPModuleInfo.h"
#include "velmor/CodeGen/ELF/ELFWriter.h"
#include "velmor/CodeGen/IOP/IOPWriter.h"
#include "velmor/Support/VelmorOptions.h"
#include "velmor/Target/TargetMachineSettings.h"

using namespace velmor;

uint8_t IOPModuleInfo::getOptionAndOptimizeInfo() const {
  uint8_t Bits = 0;
  if (GenerateModuleOptimizeInfo)
    Bits |= 0x80;
  if (SMapOptimizationIsActive)
    Bits |= 0x08;
  if (!OptimizeForSize)
    Bits |= 0x02;
  if (OptimizeLevel == OptLevel::Size || OptimizeLevel == OptLevel::Speed)
    Bits |= 0x01;
  return Bits;
}

void IOPModuleInfo::emitIOPInfoData() {
  const ELFWriter &EW = Writer->getELFWriter();
  Writer->emitText(Writer->getTimeStamp());
  Writer->emitByte(getOptionAndOptimizeInfo());
  Writer->emitByte(getCPUType());
  Writer->emitByte(getCPUOption());
  Writer->emitBigEndian(0, 3);
  Writer->emitBigEndian(
      Writer->getOffsetInIOPStringInfo(EW.getObjectFullPath()), 4);
  Writer->emitByte(getStackSizeDirective());
  Writer->emitBigEndian(0, 3);
  Writer->emitBigEndian(
      Writer->getOffsetInIOPStringInfo(EW.getSourceFullPath()), 4);
}
