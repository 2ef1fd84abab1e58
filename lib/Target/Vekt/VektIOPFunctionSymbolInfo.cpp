//===- VektIOPFunctionSymbolInfo.cpp - Vekt functions of "$iop" -----------===//

#include "VektIOPFunctionSymbolInfo.h"
#include "VektPragmaDirective.h"
#include "velmor/IR/IRQueries.h"
#include "velmor/Support/VelmorOptions.h"

#include "llvm/IR/Function.h"

using namespace llvm;
using namespace velmor;

uint16_t VektIOPFunctionSymbolInfo::getSymbolAttribute(const Function &F) const {
  uint16_t Bits = 0;
  if (VektPragmaDirectiveBase().hasInterruptDirective(F))
    Bits |= 0x08;
  if (isTakenAddress(F))
    Bits |= 0x02;
  if (F.hasLocalLinkage())
    Bits |= 0x01;
  return Bits;
}

uint8_t VektIOPFunctionSymbolInfo::getFunctionInfo() const {
  uint8_t Bits = LeafFunction;
  if (OptimizeLevel == OptLevel::Size || OptimizeLevel == OptLevel::Speed)
    Bits |= 0x20;
  return Bits;
}

uint8_t VektIOPFunctionSymbolInfo::getVektCompileOptionInfo() {
  uint8_t Bits = 0x80;
  if (FunctionInlineSize != 0)
    Bits |= 0x10;
  if (LoopUnrollingMaximumNumber >= 2)
    Bits |= 0x04;
  return Bits;
}
