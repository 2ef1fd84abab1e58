//===- PhysRegTracker.cpp - Use counts of physical registers --------------===//

#include "velmor/CodeGen/RegAlloc/PhysRegTracker.h"
#include "velmor/Support/ErrorHandling.h"

#include "llvm/CodeGen/TargetRegisterInfo.h"

using namespace llvm;
namespace velmor {

PhysRegTracker::PhysRegTracker(const TargetRegisterInfo &TRI)
    : TRI(&TRI), RegUse(TRI.getNumRegs(), 0) {}

static void checkPhysical(unsigned Reg) {
  if (!Register::isPhysicalRegister(Reg))
    VELMOR_INTERNAL_ERROR("should be physical register!");
}

void PhysRegTracker::addRegUse(unsigned Reg) {
  checkPhysical(Reg);
  for (MCRegAliasIterator A(Reg, TRI, /*IncludeSelf=*/true); A.isValid(); ++A)
    ++RegUse[*A];
}

void PhysRegTracker::delRegUse(unsigned Reg) {
  checkPhysical(Reg);
  for (MCRegAliasIterator A(Reg, TRI, /*IncludeSelf=*/true); A.isValid(); ++A) {
    if (!RegUse[*A])
      VELMOR_INTERNAL_ERROR("");
    --RegUse[*A];
  }
}

bool PhysRegTracker::isRegAvail(unsigned Reg) const {
  checkPhysical(Reg);
  return !RegUse[Reg];
}

} // namespace velmor
