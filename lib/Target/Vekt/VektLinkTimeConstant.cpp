//===- VektLinkTimeConstant.cpp - Immediates the linker resolves ----------===//

#include "VektLinkTimeConstant.h"
#include "VektNumberFormat.h"
#include "velmor/CodeGen/LabelCreator.h"
#include "velmor/CodeGen/MachineIR/MachineModule.h"
#include "velmor/CodeGen/Mangler.h"
#include "velmor/Support/ErrorHandling.h"

#include "llvm/IR/Module.h"
#include "llvm/Support/raw_ostream.h"

using namespace llvm;
using namespace velmor;

VektLinkTimeConstant::VektLinkTimeConstant(uint64_t Packed)
    : Base(BaseKind(Packed >> 61)), IsLabel((Packed >> 60) & 1),
      GlobalValueID((Packed >> 32) & 0xFFFFFFF), Value(uint32_t(Packed)) {}

uint64_t VektLinkTimeConstant::pack() const {
  return uint64_t(Base) << 61 | uint64_t(IsLabel) << 60 |
         uint64_t(GlobalValueID) << 32 | Value;
}

const char *VektLinkTimeConstant::getBaseString(BaseKind Base) {
  static const char *const Names[] = {"", "__PID_TOP", "__ROM_TOP",
                                      "__RAM_TOP"};
  return Base <= RAMTop ? Names[Base] : "";
}

unsigned VektLinkTimeConstant::getGlobalValueID(const GlobalValue &GV) {
  return MachineModule::get(GV.getParent())->getOrCreateValueID(&GV);
}

const GlobalValue *VektLinkTimeConstant::getGlobalValueByID(const Module &M,
                                                            unsigned ID) {
  return MachineModule::get(&M)->getGlobalValueByID(ID);
}

void VektLinkTimeConstant::printLinkTimeConstant(raw_ostream &O, Mangler *Mang,
                                                 const Module *M,
                                                 const LabelCreator *LC,
                                                 bool Parenthesize) const {
  if (!GlobalValueID && !IsLabel && Base == NoBase) {
    velmor::Vekt::printHexValue(Value, O);
    return;
  }
  if (IsLabel && Base == NoBase) {
    if (!LC)
      VELMOR_INTERNAL_ERROR("Failed to print label.");
    O << LC->getAllocatedLabel(Value);
    return;
  }
  if (Parenthesize)
    O << '(';
  if (IsLabel) {
    if (!LC)
      VELMOR_INTERNAL_ERROR("Failed to print label.");
    O << LC->getAllocatedLabel(Value);
  } else {
    if (!M)
      VELMOR_INTERNAL_ERROR("Invalid MachineModule");
    const GlobalValue *GV = getGlobalValueByID(*M, GlobalValueID);
    if (!GV || !Mang)
      VELMOR_INTERNAL_ERROR("Failed to print global symbol.");
    O << Mang->getValueName(GV);
    if (Value) {
      O << '+';
      velmor::Vekt::printHexValue(Value, O);
    }
  }
  if (Base != NoBase)
    O << '-' << getBaseString(Base);
  if (Parenthesize)
    O << ')';
}
