//===- VelmorRegisterHooks.cpp - Register hooks and services --------------===//

#include "velmor/Target/VelmorRegisterHooks.h"
#include "velmor/Support/ErrorHandling.h"

#include "llvm/ADT/STLExtras.h"
#include "llvm/CodeGen/MachineFrameInfo.h"
#include "llvm/CodeGen/MachineFunction.h"
#include "llvm/CodeGen/TargetRegisterInfo.h"


using namespace llvm;
using namespace velmor;

VelmorRegisterHooks::~VelmorRegisterHooks() = default;

unsigned VelmorRegisterHooks::getFlagsRegister() const {
  VELMOR_INTERNAL_ERROR("この関数は機種ごとに実装して使うこと");
}

int VelmorRegisterHooks::getDwarfRegNumOfCallFrameInfo(unsigned Reg,
                                                       bool IsEH) const {
  return TRI.getDwarfRegNum(Reg, IsEH);
}

unsigned VelmorRegisterHooks::getStackPointer() const {
  VELMOR_INTERNAL_ERROR("Should be implemented.");
}

int64_t VelmorRegisterHooks::getOffsetFromStackPointerAtMachineFunctionEntry(
    const MachineFunction &MF, int FI, int64_t Adjustment) const {
  const MachineFrameInfo &MFI = MF.getFrameInfo();
  int64_t Index = int64_t(FI) + MFI.getNumFixedObjects();
  if (Index < 0 || Index >= int64_t(MFI.getNumObjects()))
    VELMOR_INTERNAL_ERROR("Invalid Object Idx!");
  if (MFI.isDeadObjectIndex(FI))
    VELMOR_INTERNAL_ERROR("Getting frame offset for a dead object?");
  return Adjustment + MFI.getObjectOffset(FI);
}

void VelmorRegisterHooks::getCalicoSystemRegisters(
    std::set<unsigned> &, std::set<const TargetRegisterClass *> &) const {
  VELMOR_INTERNAL_ERROR("Should be implemented.");
}

BitVector
VelmorRegisterHooks::getAtomicCalleeSavedRegs(const MachineFunction &MF) const {
  BitVector Atomic(TRI.getNumRegs());
  for (const MCPhysReg *R = TRI.getCalleeSavedRegs(&MF); R && *R; ++R) {
    if (*R >= TRI.getNumRegs())
      VELMOR_INTERNAL_ERROR(
          "Attempting to access record for invalid register number!");
    if (TRI.subregs(*R).empty()) {
      Atomic.set(*R);
      continue;
    }
    for (MCPhysReg Sub : TRI.subregs(*R))
      if (TRI.subregs(Sub).empty())
        Atomic.set(Sub);
  }
  return Atomic;
}

std::map<unsigned, BitVector>
VelmorRegisterHooks::getReg2CalleeSavedPartMap(const MachineFunction &MF) const {
  BitVector Atomic = getAtomicCalleeSavedRegs(MF);
  std::map<unsigned, BitVector> Parts;
  for (const TargetRegisterClass *RC : TRI.regclasses()) {
    for (MCPhysReg R : RC->getRawAllocationOrder(MF)) {
      if (Parts.count(R))
        continue;
      BitVector P(TRI.getNumRegs());
      if (Atomic.test(R)) {
        P.set(R);
      } else {
        for (MCPhysReg Sub : TRI.subregs(R))
          if (Atomic.test(Sub))
            P.set(Sub);
      }
      Parts.emplace(R, std::move(P));
    }
  }
  return Parts;
}

const TargetRegisterClass *
VelmorRegisterHooks::getPhysicalRegisterRegClass(unsigned Reg,
                                                 MVT::SimpleValueType VT) const {
  if (Reg == 0)
    VELMOR_INTERNAL_ERROR("this is not a register!");
  if (Reg >= 1024 || Reg >= TRI.getNumRegs())
    VELMOR_INTERNAL_ERROR("reg must be a physical register");
  SmallVector<const TargetRegisterClass *, 8> Candidates;
  for (const TargetRegisterClass *RC : TRI.regclasses())
    if (RC->contains(Reg) &&
        (VT == MVT::INVALID_SIMPLE_VALUE_TYPE || TRI.isTypeLegalForClass(*RC, VT)))
      Candidates.push_back(RC);
  if (Candidates.empty())
    VELMOR_INTERNAL_ERROR("Couldn't find the register class");
  // A class comes before every class it is a super-class of; unrelated
  // classes keep the target's order (an insertion sort, stable by
  // construction).
  SmallVector<const TargetRegisterClass *, 8> Ordered;
  for (const TargetRegisterClass *RC : Candidates) {
    auto *Pos = llvm::find_if(Ordered, [RC](const TargetRegisterClass *X) {
      return X->hasSuperClass(RC);
    });
    Ordered.insert(Pos, RC);
  }
  return Ordered.front();
}
