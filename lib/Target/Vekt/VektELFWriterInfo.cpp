//===- VektELFWriterInfo.cpp - Vekt constants of ELF files ----------------===//

#include "VektELFWriterInfo.h"
#include "VektPragmaDirective.h"
#include "VektSubtarget.h"
#include "VektTargetMachine.h"
#include "velmor/IR/IRQueries.h"
#include "velmor/Support/ErrorHandling.h"
#include "velmor/Target/TargetMachineSettings.h"

#include "llvm/IR/Function.h"

using namespace llvm;
using namespace velmor;

unsigned VektELFWriterInfo::getEFlags(const TargetMachine &TM) const {
  const auto *VTM = dynamic_cast<const VektTargetMachine *>(&TM);
  if (!VTM)
    VELMOR_INTERNAL_ERROR("Not the right kind of subtarget!");
  const VektSubtarget &ST = *VTM->getSubtargetImpl();
  unsigned Flags = 0;
  if (ST.getISAVersion() == 2)
    Flags |= 1;
  else if (ST.getISAVersion() >= 3)
    Flags |= 2;
  if (UseSoftFloat)
    Flags |= 0x10;
  if (ST.has64BitFPU())
    Flags |= 0x20;
  switch (getDoubleSize()) {
  case DoubleSize::Size4:
    Flags |= 0x10000;
    break;
  case DoubleSize::Size8:
    Flags |= 0x20000;
    break;
  default:
    VELMOR_INTERNAL_ERROR("Unknown or not supported double size!");
  }
  return Flags;
}

bool VektELFWriterInfo::needsExternalDeclaration(const Function &F) const {
  if (!TargetELFWriterInfo::needsExternalDeclaration(F))
    return false;
  if (VektPragmaDirectiveBase().hasOscallDirectiveSpecifiedDirectly(F))
    return isTakenAddress(F);
  return true;
}
