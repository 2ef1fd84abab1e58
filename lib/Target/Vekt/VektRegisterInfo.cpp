//===- VektRegisterInfo.cpp - The Vekt register information ----------------===//

#include "VektRegisterInfo.h"
#include "MCTargetDesc/VektMCTargetDesc.h"
#include "VektInstrInfo.h"
#include "VektSubtarget.h"
#include "velmor/Support/ErrorHandling.h"
#include "velmor/Target/OptionLookup.h"

#include "llvm/CodeGen/MachineFrameInfo.h"
#include "llvm/CodeGen/MachineFunction.h"
#include "llvm/CodeGen/MachineInstrBuilder.h"
#include "llvm/CodeGen/RegisterScavenging.h"
#include "llvm/CodeGen/TargetFrameLowering.h"
#include "llvm/IR/Function.h"

using namespace llvm;
using namespace velmor;

#define GET_REGINFO_TARGET_DESC
#include "VektGenRegisterInfo.inc"

VektRegisterInfo::VektRegisterInfo(const VektSubtarget &ST)
    : VektGenRegisterInfo(velmor::Vekt::R16, /*DwarfFlavour=*/0, /*EHFlavour=*/1,
                          velmor::Vekt::PC),
      Subtarget(ST) {
  // The save list of normal functions: the static list without the
  // registers reserved in every function.
  BitVector Reserved = getReservedRegsForAllFunction();
  for (const MCPhysReg *R = CSR_Vekt_SaveList; *R; ++R)
    if (!Reserved.test(*R))
      CalleeSaved.push_back(*R);
  CalleeSaved.push_back(0);
}

BitVector VektRegisterInfo::regSet(std::initializer_list<unsigned> Regs) const {
  BitVector Set(getNumRegs());
  for (unsigned R : Regs)
    Set.set(R);
  return Set;
}

const MCPhysReg *
VektRegisterInfo::getCalleeSavedRegs(const MachineFunction *MF) const {
  static const MCPhysReg None[] = {0};
  if (MF && MF->getFunction().hasFnAttribute(Attribute::Naked))
    return None;
  return CalleeSaved.data();
}

BitVector VektRegisterInfo::getFastInterruptionRegs() const {
  switch (Subtarget.getFastInterruptRegisters()) {
  case 1:
    return regSet({velmor::Vekt::R13});
  case 2:
    return regSet({velmor::Vekt::R12, velmor::Vekt::R13});
  case 3:
    return regSet({velmor::Vekt::R11, velmor::Vekt::R12, velmor::Vekt::R13});
  case 4:
    return regSet({velmor::Vekt::R10, velmor::Vekt::R11, velmor::Vekt::R12, velmor::Vekt::R13});
  default:
    return BitVector(getNumRegs());
  }
}

BitVector VektRegisterInfo::getBaseFastInterruptionRegisters() const {
  return regSet({velmor::Vekt::R8, velmor::Vekt::R9, velmor::Vekt::R10, velmor::Vekt::R11, velmor::Vekt::R12,
                 velmor::Vekt::R13});
}

BitVector VektRegisterInfo::getRegsSavedInInterruptHandler() const {
  return regSet({velmor::Vekt::R6, velmor::Vekt::R7, velmor::Vekt::R8, velmor::Vekt::R9, velmor::Vekt::R10, velmor::Vekt::R11,
                 velmor::Vekt::R12, velmor::Vekt::R13});
}

// Position-independent data is generated (-pid) or its register is kept
// from allocation (-nouse-pid-register).
static bool pidRegisterIsDedicated() {
  return getBoolOption("nouse-pid-register") || isOptionGiven("pid");
}

unsigned VektRegisterInfo::getPIDRegister() const {
  if (!pidRegisterIsDedicated())
    VELMOR_INTERNAL_ERROR("Failed to get PID register.");
  static const unsigned PIDRegisters[] = {velmor::Vekt::R13, velmor::Vekt::R12, velmor::Vekt::R11,
                                          velmor::Vekt::R10, velmor::Vekt::R9};
  int Count = Subtarget.getFastInterruptRegisters();
  if (Count < 0 || Count > 4)
    VELMOR_INTERNAL_ERROR("Never comes here.");
  return PIDRegisters[Count];
}

BitVector VektRegisterInfo::getReservedAndFullyModeledRegs() const {
  BitVector Set = regSet({velmor::Vekt::R0, velmor::Vekt::A1});
  if (pidRegisterIsDedicated())
    Set.set(getPIDRegister());
  for (unsigned Base :
       {Subtarget.getROMBaseRegister(), Subtarget.getRAMBaseRegister(),
        Subtarget.getBaseAddressRegister()})
    if (Base)
      Set.set(Base);
  return Set;
}

BitVector VektRegisterInfo::getReservedRegsForAllFunction() const {
  BitVector Set = regSet({velmor::Vekt::ATDTX, velmor::Vekt::DTSRX, velmor::Vekt::FXATDTX,
                          velmor::Vekt::FXSCDTX, velmor::Vekt::PC, velmor::Vekt::SCDTX});
  Set |= getReservedAndFullyModeledRegs();
  return Set;
}

BitVector VektRegisterInfo::getReservedRegs(const MachineFunction &MF) const {
  BitVector Set = getReservedRegsForAllFunction();
  Set |= getFastInterruptionRegs();
  if (Subtarget.noBaseFastInterruptRegisters())
    Set |= getBaseFastInterruptionRegisters();
  if (Subtarget.getFrameLowering()->hasFP(MF))
    Set.set(velmor::Vekt::R7);
  return Set;
}

Register VektRegisterInfo::getFrameRegister(const MachineFunction &MF) const {
  return Subtarget.getFrameLowering()->hasFP(MF) ? velmor::Vekt::R7 : velmor::Vekt::R0;
}

unsigned VektRegisterInfo::getStackPointer() const { return velmor::Vekt::R0; }
unsigned VektRegisterInfo::getRARegister() const { return velmor::Vekt::R16; }
unsigned VektRegisterInfo::getFlagsRegister() const { return velmor::Vekt::FLAGS; }

int VektRegisterInfo::getDwarfRegNumFull(unsigned Reg, unsigned Flavour) const {
  if (Reg == 0 || Reg >= getNumRegs())
    VELMOR_INTERNAL_ERROR("Invalid RegNum");
  if (Flavour > 1)
    VELMOR_INTERNAL_ERROR("Unknown DWARF flavour");
  return getDwarfRegNum(Reg, /*isEH=*/Flavour == 1);
}

//===----------------------------------------------------------------------===//
// Register helpers.
//===----------------------------------------------------------------------===//

static const unsigned GPRegsBySuffix[] = {
    velmor::Vekt::R0,  velmor::Vekt::R1,  velmor::Vekt::R2,  velmor::Vekt::R3, velmor::Vekt::R4,  velmor::Vekt::R5,
    velmor::Vekt::R6,  velmor::Vekt::R7,  velmor::Vekt::R8,  velmor::Vekt::R9, velmor::Vekt::R10, velmor::Vekt::R11,
    velmor::Vekt::R12, velmor::Vekt::R13, velmor::Vekt::R14, velmor::Vekt::R15};
static const unsigned DPRegsBySuffix[] = {
    velmor::Vekt::DR0,  velmor::Vekt::DR1,  velmor::Vekt::DR2,  velmor::Vekt::DR3, velmor::Vekt::DR4,  velmor::Vekt::DR5,
    velmor::Vekt::DR6,  velmor::Vekt::DR7,  velmor::Vekt::DR8,  velmor::Vekt::DR9, velmor::Vekt::DR10, velmor::Vekt::DR11,
    velmor::Vekt::DR12, velmor::Vekt::DR13, velmor::Vekt::DR14, velmor::Vekt::DR15};

unsigned VektRegisterInfo::suffix2GPReg(unsigned N) {
  if (N > 15)
    VELMOR_INTERNAL_ERROR("Invalid register suffix.");
  return GPRegsBySuffix[N];
}

unsigned VektRegisterInfo::suffix2DPReg(unsigned N) {
  if (N > 15)
    VELMOR_INTERNAL_ERROR("Invalid register suffix.");
  return DPRegsBySuffix[N];
}

unsigned VektRegisterInfo::suffix2VPReg(unsigned N) {
  if (N > 31)
    VELMOR_INTERNAL_ERROR("Invalid register suffix.");
  return velmor::Vekt::VPRegsRegClass.getRegister(N);
}

unsigned VektRegisterInfo::reg2Suffix(unsigned Reg) {
  for (unsigned N = 0; N != 16; ++N)
    if (GPRegsBySuffix[N] == Reg || DPRegsBySuffix[N] == Reg)
      return N;
  for (const TargetRegisterClass *RC :
       {&velmor::Vekt::VPRegsRegClass, &velmor::Vekt::VPRegPairsRegClass,
        &velmor::Vekt::VPRegQuadsRegClass, &velmor::Vekt::VPRegOctadsRegClass}) {
    // The members of a vector class are in suffix order; a group is numbered
    // by its first member.
    unsigned Width = 32 / RC->getNumRegs();
    for (unsigned I = 0, E = RC->getNumRegs(); I != E; ++I)
      if (RC->getRegister(I) == Reg)
        return I * Width;
  }
  VELMOR_INTERNAL_ERROR("Supports GP/DP/VP regs only");
}

bool VektRegisterInfo::isVPRegRegisterClass(const TargetRegisterClass *RC) {
  return RC == &velmor::Vekt::VPRegsRegClass || RC == &velmor::Vekt::VPRegPairsRegClass ||
         RC == &velmor::Vekt::VPRegQuadsRegClass || RC == &velmor::Vekt::VPRegOctadsRegClass;
}

//===----------------------------------------------------------------------===//
// Frame-index elimination.
//===----------------------------------------------------------------------===//

// The offset of the frame object of \p FI from the stack pointer after the
// prologue.
static int64_t stackObjectOffset(int FI, const MachineFunction &MF) {
  const MachineFrameInfo &MFI = MF.getFrameInfo();
  const TargetFrameLowering *TFL = MF.getSubtarget().getFrameLowering();
  return int64_t(MFI.getStackSize()) + MFI.getObjectOffset(FI) -
         TFL->getOffsetOfLocalArea();
}

void VektRegisterInfo::eliminateFrameIndex(MachineBasicBlock::iterator II,
                                           int SPAdj, unsigned FIOperandNum,
                                           RegScavenger *RS) const {
  MachineInstr &MI = *II;
  MachineBasicBlock &MBB = *MI.getParent();
  MachineFunction &MF = *MBB.getParent();
  const VektInstrInfo &TII = *Subtarget.getInstrInfo();
  Register FrameReg = getFrameRegister(MF);
  int FI = MI.getOperand(FIOperandNum).getIndex();
  int64_t ObjectOffset = stackObjectOffset(FI, MF);

  if (MI.getOpcode() == velmor::Vekt::LEA_I_F_R) {
    // Dst = FrameReg + (immediate + object offset).
    MachineOperand &Dst = MI.getOperand(0);
    TII.buildAddImmRegInstr(MBB, II, MI.getDebugLoc(),
                            MI.getOperand(1).getImm() + ObjectOffset, FrameReg,
                            Dst.getReg(), Dst.isDead());
    MI.eraseFromParent();
    return;
  }

  const VektFrameIndexResolutionInfo *Info =
      TII.getFrameIndexResolutionInfo(MI.getOpcode());
  if (!Info)
    VELMOR_INTERNAL_ERROR("Not registered?");
  unsigned DispNum = FIOperandNum - 1;
  int64_t Off = MI.getOperand(DispNum).getImm() + ObjectOffset;

  if (Info->isCombinable(Off)) {
    MI.setDesc(TII.get(Info->opcode(Off)));
    MI.getOperand(FIOperandNum).ChangeToRegister(FrameReg, /*isDef=*/false);
    if (Off == 0)
      MI.RemoveOperand(DispNum);
    else
      MI.getOperand(DispNum).setImm(Off);
    return;
  }

  // The offset does not fit: address the object through a temporary.
  if (!RS || !Info->isCombinable(0))
    VELMOR_INTERNAL_ERROR("Not supposed.");
  Register Temp = RS->FindUnusedReg(&velmor::Vekt::GPRegsRegClass);
  if (!Temp)
    VELMOR_INTERNAL_ERROR("Not supposed.");
  TII.buildAddImmRegInstr(MBB, II, MI.getDebugLoc(), Off, FrameReg, Temp,
                          /*IsDead=*/false);
  MI.setDesc(TII.get(Info->opcode(0)));
  MI.getOperand(DispNum).ChangeToRegister(Temp, /*isDef=*/false,
                                          /*isImp=*/false, /*isKill=*/true);
  MI.RemoveOperand(FIOperandNum);
}
