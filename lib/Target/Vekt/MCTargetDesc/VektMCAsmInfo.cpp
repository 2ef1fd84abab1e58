//===- VektMCAsmInfo.cpp - Assembler properties of Vekt --------------------===//

#include "MCTargetDesc/VektMCAsmInfo.h"

using namespace velmor;

VektMCAsmInfo::VektMCAsmInfo() {
  CodePointerSize = 4;
  CalleeSaveStackSlotSize = 4;
  IsLittleEndian = true;
  // No exception tables: invokes are lowered before selection.
  ExceptionsType = llvm::ExceptionHandling::None;
}
