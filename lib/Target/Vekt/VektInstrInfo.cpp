//===- VektInstrInfo.cpp - The Vekt instruction information ----------------===//

#include "VektInstrInfo.h"
#include "MCTargetDesc/VektMCTargetDesc.h"
#include "VektSubtarget.h"
#include "velmor/CodeGen/MachineIR/LiveIntervalAdjustment.h"
#include "velmor/CodeGen/MachineIR/MachineBasicBlockAdditions.h"
#include "velmor/Support/ErrorHandling.h"
#include "velmor/Target/TargetMachineSettings.h"

#include "llvm/ADT/StringMap.h"
#include "llvm/CodeGen/MachineFrameInfo.h"
#include "llvm/CodeGen/MachineInstrBuilder.h"
#include "llvm/CodeGen/LiveVariables.h"
#include "llvm/CodeGen/MachineMemOperand.h"
#include "llvm/Support/MachineValueType.h"
#include "llvm/IR/Function.h"

using namespace llvm;
using namespace velmor;

#define GET_INSTRINFO_CTOR_DTOR
#include "VektGenInstrInfo.inc"

unsigned VektFrameIndexResolutionInfo::opcode(int64_t D) const {
  uint64_t U = static_cast<uint64_t>(D);
  if (U == 0)
    return Opcode0;
  if (U % (uint64_t(1) << Shift) != 0)
    return 0;
  uint64_t Units = U >> Shift;
  if (Units < 256)
    return Opcode8;
  if (Units < 65536)
    return Opcode16;
  return 0;
}

VektInstrInfo::VektInstrInfo(const VektSubtarget &ST)
    : VektGenInstrInfo(velmor::Vekt::ADJCALLSTACKDOWN_WITH_FLAGSDEF,
                       velmor::Vekt::ADJCALLSTACKUP_WITH_FLAGSDEF), RI(ST),
      Subtarget(ST) {
  buildFrameIndexResolutionTable();
}

// The access width of a memory form, from its name: the token after "Mdf" in
// the arithmetic forms (B, W, L, UB, UW), else the size token after the
// mnemonic (B, W, L; D for double precision).
static unsigned accessShift(StringRef Name, size_t MdfPos) {
  StringRef After = Name.substr(MdfPos + 3);
  if (After.startswith("UB") || After.startswith("B"))
    return 0;
  if (After.startswith("UW") || After.startswith("W"))
    return 1;
  if (After.startswith("L"))
    return 2;
  SmallVector<StringRef, 4> Tokens;
  Name.split(Tokens, '_');
  if (Tokens.size() > 1) {
    if (Tokens[1] == "B")
      return 0;
    if (Tokens[1] == "W")
      return 1;
  }
  return 2;
}

// The frame-index operand of a frame form: where the form with a
// displacement takes its base register.
static unsigned frameIndexOperand(const MCInstrDesc &Frame,
                                  const MCInstrDesc &Displaced) {
  for (unsigned I = 1, E = Frame.getNumOperands(); I < E; ++I)
    if (Frame.OpInfo[I].RegClass < 0 && I < Displaced.getNumOperands() &&
        Displaced.OpInfo[I].RegClass == velmor::Vekt::GPRegsRegClassID)
      return I;
  return 2;
}

void VektInstrInfo::buildFrameIndexResolutionTable() {
  StringMap<unsigned> ByName;
  for (unsigned Opc = 0; Opc != velmor::Vekt::INSTRUCTION_LIST_END; ++Opc)
    ByName[getName(Opc)] = Opc;
  auto Lookup = [&](const std::string &Name) -> unsigned {
    auto It = ByName.find(Name);
    return It == ByName.end() ? 0 : It->second;
  };
  // Every form with a frame-index memory operand resolves its first such
  // operand into the Md16r, Md8r or Mr form of the same instruction.
  for (unsigned Opc = 0; Opc != velmor::Vekt::INSTRUCTION_LIST_END; ++Opc) {
    StringRef Name = getName(Opc);
    size_t Pos = Name.find("Mdf");
    if (Pos == StringRef::npos)
      continue;
    std::string Head = Name.substr(0, Pos).str();
    std::string Tail = Name.substr(Pos + 3).str();
    VektFrameIndexResolutionInfo Info;
    Info.Opcode16 = Lookup(Head + "Md16r" + Tail);
    Info.Opcode8 = Lookup(Head + "Md8r" + Tail);
    Info.Opcode0 = Lookup(Head + "Mr" + Tail);
    Info.Shift = accessShift(Name, Pos);
    Info.FIOperand = frameIndexOperand(get(Opc), Info.Opcode8 ? get(Info.Opcode8)
                                       : Info.Opcode16 ? get(Info.Opcode16)
                                                       : get(Opc));
    FrameIndexResolution[Opc] = Info;
  }
}

const VektFrameIndexResolutionInfo *
VektInstrInfo::getFrameIndexResolutionInfo(unsigned Opcode) const {
  auto It = FrameIndexResolution.find(Opcode);
  return It == FrameIndexResolution.end() ? nullptr : &It->second;
}

//===----------------------------------------------------------------------===//
// Conditions and branches.
//===----------------------------------------------------------------------===//

static const unsigned BranchOpcodes[] = {
    velmor::Vekt::BGEU_Lbl, velmor::Vekt::BEQ_Lbl, velmor::Vekt::BGTU_Lbl, velmor::Vekt::BPZ_Lbl,
    velmor::Vekt::BGE_Lbl,  velmor::Vekt::BGT_Lbl, velmor::Vekt::BO_Lbl,   velmor::Vekt::BLTU_Lbl,
    velmor::Vekt::BNE_Lbl,  velmor::Vekt::BLEU_Lbl, velmor::Vekt::BN_Lbl,  velmor::Vekt::BLE_Lbl,
    velmor::Vekt::BLT_Lbl,  velmor::Vekt::BNO_Lbl};

static bool isConditionalBranch(unsigned Opcode) {
  for (unsigned B : BranchOpcodes)
    if (B == Opcode)
      return true;
  return false;
}

unsigned VektInstrInfo::getBranchOpcode(velmor::Vekt::CondCode CC) {
  if (CC >= velmor::Vekt::COND_NONE)
    VELMOR_INTERNAL_ERROR("Invalid condition code for conditional branch.");
  return BranchOpcodes[CC];
}

velmor::Vekt::CondCode VektInstrInfo::reverseConditionCode(velmor::Vekt::CondCode CC) {
  static const velmor::Vekt::CondCode Reverse[] = {
      velmor::Vekt::COND_LTU, velmor::Vekt::COND_NE, velmor::Vekt::COND_LEU, velmor::Vekt::COND_N,
      velmor::Vekt::COND_LT,  velmor::Vekt::COND_LE, velmor::Vekt::COND_NO,  velmor::Vekt::COND_GEU,
      velmor::Vekt::COND_EQ,  velmor::Vekt::COND_GTU, velmor::Vekt::COND_PZ, velmor::Vekt::COND_GT,
      velmor::Vekt::COND_GE,  velmor::Vekt::COND_O};
  if (CC >= velmor::Vekt::COND_NONE)
    VELMOR_INTERNAL_ERROR("Illegal condition code.");
  return Reverse[CC];
}

velmor::Vekt::CondCode VektInstrInfo::getCondition(unsigned Opcode) {
  for (unsigned CC = 0; CC != velmor::Vekt::COND_NONE; ++CC)
    if (BranchOpcodes[CC] == Opcode)
      return velmor::Vekt::CondCode(CC);
#define VEKT_COND_FORMS(CC, Cond)                                              \
  case velmor::Vekt::BM##CC##_I3_MrB:                                                  \
  case velmor::Vekt::BM##CC##_I3_Md8rB:                                                \
  case velmor::Vekt::BM##CC##_I3_Md16rB:                                               \
  case velmor::Vekt::BM##CC##_I5_R:                                                    \
  case velmor::Vekt::SC##CC##_L_R:                                                     \
  case velmor::Vekt::SC##CC##_B_Mr:                                                    \
  case velmor::Vekt::SC##CC##_B_Md8r:                                                  \
  case velmor::Vekt::SC##CC##_B_Md16r:                                                 \
  case velmor::Vekt::SC##CC##_W_Mr:                                                    \
  case velmor::Vekt::SC##CC##_W_Md8r:                                                  \
  case velmor::Vekt::SC##CC##_W_Md16r:                                                 \
  case velmor::Vekt::SC##CC##_L_Mr:                                                    \
  case velmor::Vekt::SC##CC##_L_Md8r:                                                  \
  case velmor::Vekt::SC##CC##_L_Md16r:                                                 \
    return velmor::Vekt::Cond;
  switch (Opcode) {
    VEKT_COND_FORMS(GEU, COND_GEU)
    VEKT_COND_FORMS(EQ, COND_EQ)
    VEKT_COND_FORMS(GTU, COND_GTU)
    VEKT_COND_FORMS(PZ, COND_PZ)
    VEKT_COND_FORMS(GE, COND_GE)
    VEKT_COND_FORMS(GT, COND_GT)
    VEKT_COND_FORMS(O, COND_O)
    VEKT_COND_FORMS(LTU, COND_LTU)
    VEKT_COND_FORMS(NE, COND_NE)
    VEKT_COND_FORMS(LEU, COND_LEU)
    VEKT_COND_FORMS(N, COND_N)
    VEKT_COND_FORMS(LE, COND_LE)
    VEKT_COND_FORMS(LT, COND_LT)
    VEKT_COND_FORMS(NO, COND_NO)
  case velmor::Vekt::STZ_S8_R:
  case velmor::Vekt::STZ_S16_R:
  case velmor::Vekt::STZ_S24_R:
  case velmor::Vekt::STZ_I32_R:
  case velmor::Vekt::STZ_R_R:
    return velmor::Vekt::COND_EQ;
  case velmor::Vekt::STNZ_S8_R:
  case velmor::Vekt::STNZ_S16_R:
  case velmor::Vekt::STNZ_S24_R:
  case velmor::Vekt::STNZ_I32_R:
  case velmor::Vekt::STNZ_R_R:
    return velmor::Vekt::COND_NE;
  case velmor::Vekt::ADC_S8_R:
  case velmor::Vekt::ADC_S16_R:
  case velmor::Vekt::ADC_S24_R:
  case velmor::Vekt::ADC_I32_R:
  case velmor::Vekt::ADC_R_R:
  case velmor::Vekt::ADC_MrL_R:
  case velmor::Vekt::ADC_Md8rL_R:
  case velmor::Vekt::ADC_Md16rL_R:
  case velmor::Vekt::ADC_MdfL_R:
    return velmor::Vekt::COND_GEU;
  case velmor::Vekt::SBB_R_R:
  case velmor::Vekt::SBB_MrL_R:
  case velmor::Vekt::SBB_Md8rL_R:
  case velmor::Vekt::SBB_Md16rL_R:
  case velmor::Vekt::SBB_MdfL_R:
    return velmor::Vekt::COND_LTU;
  default:
    return velmor::Vekt::COND_NONE;
  }
#undef VEKT_COND_FORMS
}

// The terminator before \p I in its block, skipping debug values; null when
// there is none.
static MachineInstr *previousTerminator(MachineBasicBlock &MBB,
                                        MachineBasicBlock::iterator I,
                                        const TargetInstrInfo &TII) {
  while (I != MBB.begin()) {
    --I;
    if (I->isDebugInstr())
      continue;
    return TII.isUnpredicatedTerminator(*I) ? &*I : nullptr;
  }
  return nullptr;
}

bool VektInstrInfo::analyzeBranch(MachineBasicBlock &MBB,
                                  MachineBasicBlock *&TBB,
                                  MachineBasicBlock *&FBB,
                                  SmallVectorImpl<MachineOperand> &Cond,
                                  bool AllowModify) const {
  if (TBB)
    VELMOR_INTERNAL_ERROR("TBB must be null.");
  if (FBB)
    VELMOR_INTERNAL_ERROR("FBB must be null.");
  if (!Cond.empty())
    VELMOR_INTERNAL_ERROR("Cond must be empty.");
  if (MBB.succ_empty())
    return true;
  MachineBasicBlock::iterator LastIt = MBB.getLastNonDebugInstr();
  if (LastIt == MBB.end())
    return false;
  MachineInstr &Last = *LastIt;
  if (!isUnpredicatedTerminator(Last))
    return false;
  if (!Last.isBranch())
    VELMOR_INTERNAL_ERROR("Not supposed.");

  MachineInstr *SecondLast = previousTerminator(MBB, LastIt, *this);
  if (!SecondLast) {
    if (isConditionalBranch(Last.getOpcode())) {
      Cond.push_back(MachineOperand::CreateImm(getCondition(Last.getOpcode())));
      TBB = Last.getOperand(0).getMBB();
      return false;
    }
    if (Last.getOpcode() == velmor::Vekt::BRA_Lbl) {
      TBB = Last.getOperand(0).getMBB();
      return false;
    }
    return true;
  }
  if (previousTerminator(MBB, SecondLast->getIterator(), *this))
    return true;
  if (isConditionalBranch(SecondLast->getOpcode()) &&
      Last.getOpcode() == velmor::Vekt::BRA_Lbl) {
    Cond.push_back(
        MachineOperand::CreateImm(getCondition(SecondLast->getOpcode())));
    TBB = SecondLast->getOperand(0).getMBB();
    FBB = Last.getOperand(0).getMBB();
    return false;
  }
  if (SecondLast->getOpcode() == velmor::Vekt::BRA_Lbl &&
      Last.getOpcode() == velmor::Vekt::BRA_Lbl)
    VELMOR_INTERNAL_ERROR("Unreachable branch found.");
  return true;
}

unsigned VektInstrInfo::insertBranch(MachineBasicBlock &MBB,
                                     MachineBasicBlock *TBB,
                                     MachineBasicBlock *FBB,
                                     ArrayRef<MachineOperand> Cond,
                                     const DebugLoc &DL,
                                     int *BytesAdded) const {
  if (!MBB.empty() && MBB.back().isReturn())
    VELMOR_INTERNAL_ERROR("Failed to insert branch.");
  if (!TBB)
    VELMOR_INTERNAL_ERROR("At least 1 destination required.");
  if (BytesAdded)
    *BytesAdded = 0; // Generic branches get their size later.
  if (Cond.empty()) {
    BuildMI(&MBB, DebugLoc(), get(velmor::Vekt::BRA_Lbl)).addMBB(TBB);
    return 1;
  }
  if (Cond.size() != 1)
    VELMOR_INTERNAL_ERROR("1 condition code required.");
  if (!Cond[0].isImm() || Cond[0].getImm() < 0 ||
      Cond[0].getImm() >= velmor::Vekt::COND_NONE)
    VELMOR_INTERNAL_ERROR("Invalid condition code for conditional branch.");
  bool FlagsLiveOut = velmor::isLiveOut(MBB, velmor::Vekt::FLAGS);
  MachineInstr *Br =
      BuildMI(&MBB, DebugLoc(),
              get(getBranchOpcode(velmor::Vekt::CondCode(Cond[0].getImm()))))
          .addMBB(TBB);
  // The new branch is the last reader of FLAGS unless FLAGS lives on.
  if (!FlagsLiveOut) {
    Br->addRegisterKilled(velmor::Vekt::FLAGS, &RI);
    velmor::extendLiveInterval(Br, velmor::Vekt::FLAGS);
  }
  if (!FBB)
    return 1;
  BuildMI(&MBB, DebugLoc(), get(velmor::Vekt::BRA_Lbl)).addMBB(FBB);
  return 2;
}

unsigned VektInstrInfo::removeBranch(MachineBasicBlock &MBB,
                                     int *BytesRemoved) const {
  if (BytesRemoved)
    *BytesRemoved = 0;
  MachineBasicBlock::iterator I = MBB.getLastNonDebugInstr();
  if (I == MBB.end())
    return 0;
  bool ErasedUnconditional = false;
  if (I->getOpcode() == velmor::Vekt::BRA_Lbl) {
    I->eraseFromParent();
    ErasedUnconditional = true;
    I = MBB.getLastNonDebugInstr();
    if (I == MBB.end())
      return 1;
  }
  if (!isConditionalBranch(I->getOpcode()))
    return ErasedUnconditional ? 1 : 0;
  // A branch that ended the life of FLAGS hands that end back to the
  // instructions before it.
  if (I->killsRegister(velmor::Vekt::FLAGS))
    velmor::shortenLiveInterval(&*I, velmor::Vekt::FLAGS);
  I->eraseFromParent();
  return ErasedUnconditional ? 2 : 1;
}

bool VektInstrInfo::reverseBranchCondition(
    SmallVectorImpl<MachineOperand> &Cond) const {
  if (Cond.size() != 1)
    VELMOR_INTERNAL_ERROR("Invalid Vekt branch condition.");
  Cond[0].setImm(reverseConditionCode(velmor::Vekt::CondCode(Cond[0].getImm())));
  return false;
}

//===----------------------------------------------------------------------===//
// Copies, spills and reloads.
//===----------------------------------------------------------------------===//

void VektInstrInfo::copyPhysReg(MachineBasicBlock &MBB,
                                MachineBasicBlock::iterator I,
                                const DebugLoc &DL, MCRegister DestReg,
                                MCRegister SrcReg, bool KillSrc) const {
  // The flags travel through a general register (the cross-copy class of
  // the flags): the whole PSW is read and written back, and the bits other
  // than the flags are not changed in between.
  if (SrcReg == velmor::Vekt::FLAGS &&
      velmor::Vekt::GPRegsRegClass.contains(DestReg)) {
    BuildMI(MBB, I, DL, get(velmor::Vekt::MVFC_PSW_R), DestReg)
        .addReg(SrcReg, RegState::Implicit | getKillRegState(KillSrc));
    return;
  }
  if (DestReg == velmor::Vekt::FLAGS &&
      velmor::Vekt::GPRegsRegClass.contains(SrcReg)) {
    BuildMI(MBB, I, DL, get(velmor::Vekt::MVTC_R_PSW))
        .addReg(SrcReg, getKillRegState(KillSrc))
        .addReg(DestReg, RegState::ImplicitDefine);
    return;
  }
  unsigned Opcode;
  if (velmor::Vekt::GPRegsRegClass.contains(DestReg, SrcReg))
    Opcode = velmor::Vekt::MOV_L_R_R;
  else if (velmor::Vekt::DPRegsRegClass.contains(DestReg, SrcReg))
    Opcode = velmor::Vekt::DMOV_D_R_R;
  else if (velmor::Vekt::VPRegsRegClass.contains(DestReg, SrcReg))
    Opcode = velmor::Vekt::VMOVR_Rs_Rs;
  else if (velmor::Vekt::VPRegPairsRegClass.contains(DestReg, SrcReg))
    Opcode = velmor::Vekt::VMOVR_Rp_Rp;
  else if (velmor::Vekt::VPRegQuadsRegClass.contains(DestReg, SrcReg))
    Opcode = velmor::Vekt::VMOVR_Rq_Rq;
  else if (velmor::Vekt::VPRegOctadsRegClass.contains(DestReg, SrcReg))
    Opcode = velmor::Vekt::VMOVR_Ro_Ro;
  else
    VELMOR_INTERNAL_ERROR("Can't copy this register");
  BuildMI(MBB, I, DL, get(Opcode), DestReg)
      .addReg(SrcReg, getKillRegState(KillSrc));
}

// The store and load of a stack slot for a register class. An allocator
// may ask for any subclass of a spillable class (a class it inferred from
// the constraints of the instructions), so the class is looked up by
// inclusion.
static bool getSpillOpcodes(const TargetRegisterClass *RC, unsigned &Store,
                            unsigned &Load) {
  // Vector registers and groups are spilled whole, a longword at a time.
  static const struct {
    const TargetRegisterClass *Class;
    unsigned Store, Load;
  } Spills[] = {
      {&velmor::Vekt::GPRegsRegClass, velmor::Vekt::MOV_L_R_Mdf,
       velmor::Vekt::MOV_L_Mdf_R},
      {&velmor::Vekt::DPRegsRegClass, velmor::Vekt::DMOV_D_R_Mdf,
       velmor::Vekt::DMOV_D_Mdf_R},
      {&velmor::Vekt::VPRegsRegClass, velmor::Vekt::VMOVR_L_Rs_Mdf,
       velmor::Vekt::VMOVR_L_Mdf_Rs},
      {&velmor::Vekt::VPRegPairsRegClass, velmor::Vekt::VMOVR_L_Rp_Mdf,
       velmor::Vekt::VMOVR_L_Mdf_Rp},
      {&velmor::Vekt::VPRegQuadsRegClass, velmor::Vekt::VMOVR_L_Rq_Mdf,
       velmor::Vekt::VMOVR_L_Mdf_Rq},
      {&velmor::Vekt::VPRegOctadsRegClass, velmor::Vekt::VMOVR_L_Ro_Mdf,
       velmor::Vekt::VMOVR_L_Mdf_Ro}};
  for (const auto &S : Spills)
    if (S.Class->hasSubClassEq(RC)) {
      Store = S.Store;
      Load = S.Load;
      return true;
    }
  return false;
}

static MachineMemOperand *stackSlotMemOperand(MachineFunction &MF,
                                              int FrameIndex,
                                              MachineMemOperand::Flags Flags,
                                              const TargetRegisterClass *RC,
                                              const TargetRegisterInfo &TRI) {
  MachineFrameInfo &MFI = MF.getFrameInfo();
  return MF.getMachineMemOperand(
      MachinePointerInfo::getFixedStack(MF, FrameIndex), Flags,
      TRI.getSpillSize(*RC), MFI.getObjectAlign(FrameIndex));
}

void VektInstrInfo::storeRegToStackSlot(MachineBasicBlock &MBB,
                                        MachineBasicBlock::iterator I,
                                        Register SrcReg, bool IsKill,
                                        int FrameIndex,
                                        const TargetRegisterClass *RC,
                                        const TargetRegisterInfo *TRI) const {
  unsigned Store, Load;
  if (!getSpillOpcodes(RC, Store, Load))
    VELMOR_INTERNAL_ERROR("Invalid register class");
  MachineFunction &MF = *MBB.getParent();
  BuildMI(MBB, I, MBB.findDebugLoc(I), get(Store))
      .addReg(SrcReg, getKillRegState(IsKill))
      .addImm(0)
      .addFrameIndex(FrameIndex)
      .addMemOperand(stackSlotMemOperand(MF, FrameIndex,
                                         MachineMemOperand::MOStore, RC, RI));
}

void VektInstrInfo::loadRegFromStackSlot(MachineBasicBlock &MBB,
                                         MachineBasicBlock::iterator I,
                                         Register DestReg, int FrameIndex,
                                         const TargetRegisterClass *RC,
                                         const TargetRegisterInfo *TRI) const {
  unsigned Store, Load;
  if (!getSpillOpcodes(RC, Store, Load))
    VELMOR_INTERNAL_ERROR("Invalid register class");
  MachineFunction &MF = *MBB.getParent();
  BuildMI(MBB, I, MBB.findDebugLoc(I), get(Load), DestReg)
      .addImm(0)
      .addFrameIndex(FrameIndex)
      .addMemOperand(stackSlotMemOperand(MF, FrameIndex,
                                         MachineMemOperand::MOLoad, RC, RI));
}

unsigned VektInstrInfo::isLoadFromStackSlot(const MachineInstr &MI,
                                            int &FrameIndex) const {
  switch (MI.getOpcode()) {
  case velmor::Vekt::MOV_L_Mdf_R:
  case velmor::Vekt::DMOV_D_Mdf_R:
  case velmor::Vekt::VMOVR_L_Mdf_Rs:
  case velmor::Vekt::VMOVR_L_Mdf_Rp:
  case velmor::Vekt::VMOVR_L_Mdf_Rq:
  case velmor::Vekt::VMOVR_L_Mdf_Ro:
    if (MI.getOperand(2).isFI() && MI.getOperand(1).isImm() &&
        MI.getOperand(1).getImm() == 0) {
      FrameIndex = MI.getOperand(2).getIndex();
      return MI.getOperand(0).getReg();
    }
    break;
  default:
    break;
  }
  return 0;
}

unsigned VektInstrInfo::isStoreToStackSlot(const MachineInstr &MI,
                                           int &FrameIndex) const {
  switch (MI.getOpcode()) {
  case velmor::Vekt::MOV_L_R_Mdf:
  case velmor::Vekt::DMOV_D_R_Mdf:
  case velmor::Vekt::VMOVR_L_Rs_Mdf:
  case velmor::Vekt::VMOVR_L_Rp_Mdf:
  case velmor::Vekt::VMOVR_L_Rq_Mdf:
  case velmor::Vekt::VMOVR_L_Ro_Mdf:
    if (MI.getOperand(2).isFI() && MI.getOperand(1).isImm() &&
        MI.getOperand(1).getImm() == 0) {
      FrameIndex = MI.getOperand(2).getIndex();
      return MI.getOperand(0).getReg();
    }
    break;
  default:
    break;
  }
  return 0;
}

unsigned VektInstrInfo::getInstSizeInBytes(const MachineInstr &MI) const {
  return get(MI.getOpcode()).getSize();
}

void VektInstrInfo::buildAddImmRegInstr(MachineBasicBlock &MBB,
                                        MachineBasicBlock::iterator I,
                                        const DebugLoc &DL, int64_t Imm,
                                        unsigned Base, unsigned Dst,
                                        bool IsDead, bool FlagsAreDead) const {
  if (Imm == 0) {
    if (Dst != Base)
      BuildMI(MBB, I, DL, get(velmor::Vekt::MOV_L_R_R))
          .addReg(Dst, RegState::Define | getDeadRegState(IsDead))
          .addReg(Base);
    return;
  }
  unsigned Opcode;
  if (Dst == Base) {
    if (Imm < 0 && Imm > -16) {
      // The 4-bit subtraction is shorter than any addition of a negative.
      Opcode = velmor::Vekt::SUB_U4_R;
      Imm = -Imm;
    } else {
      Opcode = Imm > 0 && Imm < 16 ? velmor::Vekt::ADD_U4_R
               : isInt<8>(Imm)     ? velmor::Vekt::ADD_S8_R
               : isInt<16>(Imm)    ? velmor::Vekt::ADD_S16_R
               : isInt<24>(Imm)    ? velmor::Vekt::ADD_S24_R
                                   : velmor::Vekt::ADD_I32_R;
    }
  } else {
    Opcode = isInt<8>(Imm)    ? velmor::Vekt::ADD_S8_R_R
             : isInt<16>(Imm) ? velmor::Vekt::ADD_S16_R_R
             : isInt<24>(Imm) ? velmor::Vekt::ADD_S24_R_R
                              : velmor::Vekt::ADD_I32_R_R;
  }
  MachineInstr *MI = BuildMI(MBB, I, DL, get(Opcode))
                         .addReg(Dst, RegState::Define | getDeadRegState(IsDead))
                         .addImm(Imm)
                         .addReg(Base);
  MachineOperand *Flags = MI->findRegisterDefOperand(velmor::Vekt::FLAGS);
  if (Flags)
    Flags->setIsDead(FlagsAreDead);
}

bool VektInstrInfo::isStackManipulator(const MachineInstr &MI,
                                       long &Growth) const {
  auto IsSPDef = [&]() {
    return MI.getOperand(0).isReg() && MI.getOperand(0).getReg() == velmor::Vekt::R0;
  };
  switch (MI.getOpcode()) {
  case velmor::Vekt::ADD_U4_R:
  case velmor::Vekt::ADD_S8_R:
  case velmor::Vekt::ADD_S16_R:
  case velmor::Vekt::ADD_S24_R:
  case velmor::Vekt::ADD_I32_R:
    if (!IsSPDef())
      return false;
    Growth = -MI.getOperand(1).getImm();
    return true;
  case velmor::Vekt::SUB_U4_R:
    if (!IsSPDef())
      return false;
    Growth = MI.getOperand(1).getImm();
    return true;
  case velmor::Vekt::ADD_S8_R_R:
  case velmor::Vekt::ADD_S16_R_R:
  case velmor::Vekt::ADD_S24_R_R:
  case velmor::Vekt::ADD_I32_R_R:
    // The epilogue of a function with a frame pointer sets the stack pointer
    // from it ("ADD #size, FP, SP"). The frame pointer holds the stack
    // pointer of the body, so the stack changes as if the immediate were
    // added to the stack pointer itself; above all, a positive immediate
    // releases stack, which memory dependencies must see.
    if (!IsSPDef())
      return false;
    Growth = -MI.getOperand(1).getImm();
    return true;
  case velmor::Vekt::ADJCALLSTACKDOWN:
  case velmor::Vekt::ADJCALLSTACKDOWN_WITH_FLAGSDEF:
    Growth = MI.getOperand(0).getImm();
    return true;
  case velmor::Vekt::ADJCALLSTACKUP:
  case velmor::Vekt::ADJCALLSTACKUP_WITH_FLAGSDEF:
    Growth = -MI.getOperand(0).getImm();
    return true;
  case velmor::Vekt::PUSH_L_R:
  case velmor::Vekt::PUSH_L_Mr:
  case velmor::Vekt::PUSH_L_Md8r:
  case velmor::Vekt::PUSH_L_Md16r:
  case velmor::Vekt::PUSHC_PSW:
  case velmor::Vekt::DPUSHM_L_DCMRtoDCMR:
    Growth = 4;
    return true;
  case velmor::Vekt::POP_R:
  case velmor::Vekt::POPC_PSW:
  case velmor::Vekt::POPC_PSW_with_PM_and_BRA_Lbl:
  case velmor::Vekt::DPOPM_L_DCMRtoDCMR:
    Growth = -4;
    return true;
  case velmor::Vekt::POPC_PC_and_PSW_with_PM:
    Growth = -8;
    return true;
  case velmor::Vekt::PUSHM_RtoR:
    Growth = 4 * long(MI.getNumExplicitOperands());
    return true;
  case velmor::Vekt::POPM_RtoR:
    Growth = -4 * long(MI.getNumExplicitOperands());
    return true;
  case velmor::Vekt::DPUSHM_D_RtoR:
    Growth = 8 * long(MI.getNumExplicitOperands());
    return true;
  case velmor::Vekt::DPOPM_D_RtoR:
    Growth = -8 * long(MI.getNumExplicitOperands());
    return true;
  default:
    return false;
  }
}

//===----------------------------------------------------------------------===//
// Sizes and costs.
//===----------------------------------------------------------------------===//

// The 32-bit value of an immediate operand of the cost hooks.
static const APInt &requireWord(const APInt &V) {
  if (V.getBitWidth() != 32)
    VELMOR_INTERNAL_ERROR("Not supposed");
  return V;
}

unsigned VektInstrInfo::getMoveInstrSize() const {
  return get(velmor::Vekt::MOV_L_R_R).getSize();
}

unsigned VektInstrInfo::getMoveImmInstrSize(const APInt &Value) const {
  uint64_t U = requireWord(Value).getZExtValue();
  int64_t S = Value.getSExtValue();
  unsigned Opcode = isUInt<4>(U)                ? velmor::Vekt::MOV_L_U4_R
                    : isUInt<8>(U)              ? velmor::Vekt::MOV_L_U8_R
                    : isInt<8>(S)               ? velmor::Vekt::MOV_L_S8_R
                    : isInt<16>(S)              ? velmor::Vekt::MOV_L_S16_R
                    : isInt<24>(S)              ? velmor::Vekt::MOV_L_S24_R
                                                : velmor::Vekt::MOV_L_I32_R;
  return get(Opcode).getSize();
}

unsigned VektInstrInfo::get3AddrAddImmSize(const APInt &Value) const {
  int64_t S = requireWord(Value).getSExtValue();
  if (S == 0)
    return 0;
  unsigned Opcode = isInt<8>(S)    ? velmor::Vekt::ADD_S8_R_R
                    : isInt<16>(S) ? velmor::Vekt::ADD_S16_R_R
                    : isInt<24>(S) ? velmor::Vekt::ADD_S24_R_R
                                   : velmor::Vekt::ADD_I32_R_R;
  return get(Opcode).getSize();
}

unsigned VektInstrInfo::getRelativeLoadStoreInstrSize(const APInt &Offset,
                                                      unsigned Width) const {
  uint64_t U = requireWord(Offset).getZExtValue();
  unsigned Base, Shift;
  switch (Width) {
  case 8:
    Base = 4;
    Shift = 2;
    break;
  case 4:
    Base = 2;
    Shift = 2;
    break;
  case 2:
    Base = 2;
    Shift = 1;
    break;
  case 1:
    Base = 2;
    Shift = 0;
    break;
  default:
    VELMOR_INTERNAL_ERROR("Check offset validity first.");
  }
  if (U == 0)
    return Base;
  uint64_t Units = U >> Shift;
  if (Units < 256)
    return Base + 1;
  if (Units < 65536)
    return Base + 2;
  VELMOR_INTERNAL_ERROR("Check offset validity first.");
}

bool VektInstrInfo::isValidIndirectRefOffset(const APInt &Offset,
                                             unsigned Width) const {
  uint64_t U = requireWord(Offset).getZExtValue();
  switch (Width) {
  case 1:
    return U <= 65535;
  case 2:
    return U % 2 == 0 && U <= 2 * 65535;
  case 4:
  case 8:
    return U % 4 == 0 && U <= 4 * 65535;
  default:
    VELMOR_INTERNAL_ERROR("Invalid access width.");
  }
}

bool VektInstrInfo::getReferenceBaseAndOffset(const APInt &Address,
                                              APInt &Base,
                                              APInt &Offset) const {
  Base = Address;
  Offset = APInt(Address.getBitWidth(), 0);
  return true;
}

std::pair<APInt, APInt> VektInstrInfo::getOptimalBaseAddressLookupRange(
    const APInt &A, const APInt &B, const APInt &) const {
  APInt High = A + B.zextOrTrunc(A.getBitWidth());
  return {High - 3, High};
}

unsigned VektInstrInfo::getTailMergeThresholdForSize() const {
  return get(velmor::Vekt::BRA_W_Lbl).getSize();
}

void VektInstrInfo::getCostOfBranchInst(bool Flag, CostPair &Cost) const {
  Cost = {2, 2 + (Flag ? 1 : 0)};
}

void VektInstrInfo::getCostOfJumpTable(const Function &, unsigned long Entries,
                                       CostPair &Cost) const {
  Cost = {2 * uint64_t(Entries) + 2, 0};
}

void VektInstrInfo::getCostOfSwitchInst(const Function &,
                                        CostPair &Cost) const {
  // Loading the table address, then the indexed branch. Position-independent
  // data limited to 16 bits adds the table's offset to the PID register.
  uint64_t Load = usePID() && maxConstSectionsSizeIs16bit()
                      ? get(velmor::Vekt::ADD_S24_R_R).getSize()
                      : get(velmor::Vekt::MOV_L_I32_R).getSize();
  CostPair Branch;
  getCostOfBranchInst(true, Branch);
  Cost = {Load + Branch.first + 3, Branch.second + 2};
}

void VektInstrInfo::getCostOfCmpImmRegInst(long Value, bool, const Type *,
                                           CostPair &Cost) const {
  unsigned Opcode = Value >= 0 && Value < 16        ? velmor::Vekt::CMP_U4_R
                    : isInt<8>(Value) || isUInt<8>(Value) ? velmor::Vekt::CMP_S8_R
                    : isInt<16>(Value)              ? velmor::Vekt::CMP_S16_R
                    : isInt<24>(Value)              ? velmor::Vekt::CMP_S24_R
                                                    : velmor::Vekt::CMP_I32_R;
  Cost = {get(Opcode).getSize(), 1};
}

void VektInstrInfo::getCostOfAddImmRegInst(long Value, const Type *,
                                           CostPair &Cost) const {
  if (Value == 0) {
    Cost = {0, 0};
    return;
  }
  // A small negative value is subtracted with the same size.
  if (Value < 0 && Value > -16)
    Value = -Value;
  unsigned Opcode = Value > 0 && Value < 16 ? velmor::Vekt::ADD_U4_R
                    : isInt<8>(Value)       ? velmor::Vekt::ADD_S8_R
                    : isInt<16>(Value)      ? velmor::Vekt::ADD_S16_R
                    : isInt<24>(Value)      ? velmor::Vekt::ADD_S24_R
                                            : velmor::Vekt::ADD_I32_R;
  Cost = {get(Opcode).getSize(), 1};
}

void VektInstrInfo::getCostOfCompareInst(long Low, long High, const Type *Ty,
                                         CostPair &Cost) const {
  if (Low == High) {
    getCostOfCmpImmRegInst(High, false, Ty, Cost);
    return;
  }
  CostPair Sub, Cmp;
  getCostOfAddImmRegInst(-Low, Ty, Sub);
  getCostOfCmpImmRegInst(High - Low, false, Ty, Cmp);
  Cost = {Sub.first + Cmp.first, Sub.second + Cmp.second};
}

bool VektInstrInfo::areImplicitOperandsAvailableInLICM(
    const MCInstrDesc &Desc) const {
  return Desc.getNumImplicitUses() == 0 && Desc.getNumImplicitDefs() == 0;
}

bool VektInstrInfo::isAppropriateToHoistInBranchFolding(
    const MachineInstr &MI) const {
  switch (MI.getOpcode()) {
  case velmor::Vekt::MOV_L_U4_R:
  case velmor::Vekt::MOV_L_U8_R:
  case velmor::Vekt::MOV_L_S8_R:
  case velmor::Vekt::MOV_L_S16_R:
  case velmor::Vekt::MOV_L_S24_R:
  case velmor::Vekt::MOV_L_I32_R:
  case velmor::Vekt::MOV_L_R_R:
  case velmor::Vekt::DMOV_D_R_R:
    return true;
  default:
    return false;
  }
}

// A callee that may return twice needs its caller's frame to stay in place:
// setjmp and its relatives, and any function marked returns_twice.
bool VektInstrInfo::isTailCallHazard(const Function &Callee) const {
  if (Callee.hasFnAttribute(Attribute::ReturnsTwice))
    return true;
  StringRef Name = Callee.getName();
  return Name == "setjmp" || Name == "_setjmp" || Name == "sigsetjmp" ||
         Name == "__sigsetjmp";
}

//===----------------------------------------------------------------------===//
// Instruction rewriting.
//===----------------------------------------------------------------------===//

// The 5-bit-displacement form of a memory move and its scale.
static bool getShortForm(unsigned Opcode, unsigned &Shift, unsigned &Short) {
  switch (Opcode) {
#define VEKT_SHORT(KEY, SHIFT, SHORT)                                          \
  case velmor::Vekt::KEY:                                                      \
    Shift = SHIFT;                                                             \
    Short = velmor::Vekt::SHORT;                                               \
    return true;
    VEKT_SHORT(MOV_B_Md8r_R, 0, MOV_B_Md5r_R)
    VEKT_SHORT(MOV_B_Mdf_R, 0, MOV_B_Md5r_R)
    VEKT_SHORT(MOV_W_Md8r_R, 1, MOV_W_Md5r_R)
    VEKT_SHORT(MOV_W_Mdf_R, 1, MOV_W_Md5r_R)
    VEKT_SHORT(MOV_L_Md8r_R, 2, MOV_L_Md5r_R)
    VEKT_SHORT(MOV_L_Mdf_R, 2, MOV_L_Md5r_R)
    VEKT_SHORT(MOVU_B_Md8r_R, 0, MOVU_B_Md5r_R)
    VEKT_SHORT(MOVU_B_Mdf_R, 0, MOVU_B_Md5r_R)
    VEKT_SHORT(MOVU_W_Md8r_R, 1, MOVU_W_Md5r_R)
    VEKT_SHORT(MOVU_W_Mdf_R, 1, MOVU_W_Md5r_R)
    VEKT_SHORT(MOV_B_R_Md8r, 0, MOV_B_R_Md5r)
    VEKT_SHORT(MOV_B_R_Mdf, 0, MOV_B_R_Md5r)
    VEKT_SHORT(MOV_W_R_Md8r, 1, MOV_W_R_Md5r)
    VEKT_SHORT(MOV_W_R_Mdf, 1, MOV_W_R_Md5r)
    VEKT_SHORT(MOV_L_R_Md8r, 2, MOV_L_R_Md5r)
    VEKT_SHORT(MOV_L_R_Mdf, 2, MOV_L_R_Md5r)
    VEKT_SHORT(MOV_B_I8_Md8r, 0, MOV_B_I8_Md5r)
    VEKT_SHORT(MOV_B_I8_Mdf, 0, MOV_B_I8_Md5r)
    VEKT_SHORT(MOV_W_S8_Md8r, 1, MOV_W_U8_Md5r)
    VEKT_SHORT(MOV_W_S8_Mdf, 1, MOV_W_U8_Md5r)
    VEKT_SHORT(MOV_W_I16_Mr, 1, MOV_W_U8_Md5r)
    VEKT_SHORT(MOV_W_I16_Md8r, 1, MOV_W_U8_Md5r)
    VEKT_SHORT(MOV_W_I16_Mdf, 1, MOV_W_U8_Md5r)
    VEKT_SHORT(MOV_L_S8_Md8r, 2, MOV_L_U8_Md5r)
    VEKT_SHORT(MOV_L_S8_Mdf, 2, MOV_L_U8_Md5r)
    VEKT_SHORT(MOV_L_S16_Mr, 2, MOV_L_U8_Md5r)
    VEKT_SHORT(MOV_L_S16_Md8r, 2, MOV_L_U8_Md5r)
    VEKT_SHORT(MOV_L_S16_Mdf, 2, MOV_L_U8_Md5r)
#undef VEKT_SHORT
  default:
    return false;
  }
}

// A register the short forms can address: R0-R7, or a virtual register that
// the caller then restricts to them.
static bool shortFormLoadStoreAccepts(Register Reg,
                                      SmallVectorImpl<unsigned> *VirtualRegs) {
  if (!Reg)
    VELMOR_INTERNAL_ERROR("this is not a register!");
  if (Reg.isVirtual()) {
    if (VirtualRegs)
      VirtualRegs->push_back(Reg);
    return true;
  }
  for (unsigned N = 0; N != 8; ++N)
    if (Reg == VektRegisterInfo::suffix2GPReg(N))
      return true;
  return false;
}

bool VektInstrInfo::isShortFormAvailable(
    const MachineInstr &MI, unsigned *ShortOpcode,
    SmallVectorImpl<unsigned> *VirtualRegs) const {
  unsigned Shift, Short;
  if (!getShortForm(MI.getOpcode(), Shift, Short))
    return false;
  const MachineOperand &Op0 = MI.getOperand(0);
  if (Op0.isImm()) {
    if (Shift != 0 && !isUInt<8>(uint64_t(Op0.getImm())))
      return false;
  } else if (Op0.isReg()) {
    if (!shortFormLoadStoreAccepts(Op0.getReg(), VirtualRegs))
      return false;
  } else {
    VELMOR_INTERNAL_ERROR("Not supposed.");
  }
  const MachineOperand &Op1 = MI.getOperand(1);
  if (Op1.isImm()) {
    int64_t Disp = Op1.getImm();
    if (!isInt<32>(Disp) && !isUInt<32>(Disp))
      return false;
    uint64_t Units = uint64_t(uint32_t(Disp)) >> Shift;
    if (Units > 31)
      return false;
    const MachineOperand &Base = MI.getOperand(2);
    if (Base.isReg()) {
      if (!shortFormLoadStoreAccepts(Base.getReg(), VirtualRegs))
        return false;
    } else if (!Base.isFI()) {
      VELMOR_INTERNAL_ERROR("Not supposed.");
    }
  } else if (Op1.isReg()) {
    if (!shortFormLoadStoreAccepts(Op1.getReg(), VirtualRegs))
      return false;
  } else {
    VELMOR_INTERNAL_ERROR("Not supposed.");
  }
  if (ShortOpcode)
    *ShortOpcode = Short;
  return true;
}

bool VektInstrInfo::getSelectRewriteForms(unsigned Opcode, unsigned &IfZero,
                                          unsigned &IfNotZero) const {
  const unsigned None = velmor::Vekt::INSTRUCTION_LIST_END;
  switch (Opcode) {
  case velmor::Vekt::MOV_L_U4_R:
  case velmor::Vekt::MOV_L_S8_R:
    IfZero = velmor::Vekt::STZ_S8_R;
    IfNotZero = velmor::Vekt::STNZ_S8_R;
    return true;
  case velmor::Vekt::MOV_L_U8_R:
  case velmor::Vekt::MOV_L_S16_R:
    IfZero = velmor::Vekt::STZ_S16_R;
    IfNotZero = velmor::Vekt::STNZ_S16_R;
    return true;
  case velmor::Vekt::MOV_L_S24_R:
    IfZero = velmor::Vekt::STZ_S24_R;
    IfNotZero = velmor::Vekt::STNZ_S24_R;
    return true;
  case velmor::Vekt::MOV_L_I32_R:
    IfZero = velmor::Vekt::STZ_I32_R;
    IfNotZero = velmor::Vekt::STNZ_I32_R;
    return true;
  case velmor::Vekt::MOV_L_R_R: {
    bool HasRegisterForms = Subtarget.getISAVersion() >= 2;
    IfZero = HasRegisterForms ? unsigned(velmor::Vekt::STZ_R_R) : None;
    IfNotZero = HasRegisterForms ? unsigned(velmor::Vekt::STNZ_R_R) : None;
    return true;
  }
  case velmor::Vekt::DMOV_D_R_R:
    IfZero = IfNotZero = None;
    return true;
  default:
    return false;
  }
}

// The condition of a branch condition operand list.
static velmor::Vekt::CondCode selectCondition(ArrayRef<MachineOperand> Cond) {
  if (Cond.size() != 1 || !Cond[0].isImm())
    VELMOR_INTERNAL_ERROR("Failed to get condCode");
  return velmor::Vekt::CondCode(Cond[0].getImm());
}

bool VektInstrInfo::isRewritableToSelectInst(
    const MachineInstr &MI, ArrayRef<MachineOperand> Cond) const {
  velmor::Vekt::CondCode CC = selectCondition(Cond);
  unsigned IfZero, IfNotZero;
  return getSelectRewriteForms(MI.getOpcode(), IfZero, IfNotZero) &&
         IfZero != velmor::Vekt::INSTRUCTION_LIST_END &&
         (CC == velmor::Vekt::COND_EQ || CC == velmor::Vekt::COND_NE);
}

void VektInstrInfo::rewriteToSelectInst(MachineInstr &MI,
                                        ArrayRef<MachineOperand> Cond) const {
  velmor::Vekt::CondCode CC = selectCondition(Cond);
  unsigned IfZero, IfNotZero;
  if (!getSelectRewriteForms(MI.getOpcode(), IfZero, IfNotZero) ||
      IfZero == velmor::Vekt::INSTRUCTION_LIST_END)
    VELMOR_INTERNAL_ERROR("Failed to rewrite to select inst.");
  MachineFunction &MF = *MI.getMF();
  Register Dst = MI.getOperand(0).getReg();
  MI.setDesc(get(CC == velmor::Vekt::COND_EQ ? IfZero : IfNotZero));
  // The store keeps the old value when the condition fails: the
  // destination is also an input, explicit operand 2.
  MI.addOperand(MF, MachineOperand::CreateReg(Dst, /*isDef=*/false));
  MI.addOperand(MF, MachineOperand::CreateReg(velmor::Vekt::FLAGS,
                                              /*isDef=*/false,
                                              /*isImp=*/true));
  if (MI.getDesc().getOperandConstraint(2, MCOI::TIED_TO) == 0)
    MI.tieOperands(0, 2);
}

// The plain compare of a combined double-precision compare.
static unsigned separatedCompare(unsigned Opcode) {
  switch (Opcode) {
  case velmor::Vekt::DCMPUN_R_R_and_MVFDR:
    return velmor::Vekt::DCMPUN_R_R;
  case velmor::Vekt::DCMPEQ_R_R_and_MVFDR:
    return velmor::Vekt::DCMPEQ_R_R;
  case velmor::Vekt::DCMPLT_R_R_and_MVFDR:
    return velmor::Vekt::DCMPLT_R_R;
  case velmor::Vekt::DCMPLE_R_R_and_MVFDR:
    return velmor::Vekt::DCMPLE_R_R;
  default:
    return 0;
  }
}

bool VektInstrInfo::isFcmpAndMoveFromFpuStatusWord(
    const MachineInstr &MI) const {
  return separatedCompare(MI.getOpcode()) != 0;
}

void VektInstrInfo::separateFcmpAndMoveFromFpuStatusWord(
    MachineInstr &MI) const {
  unsigned Compare = separatedCompare(MI.getOpcode());
  if (!Compare)
    VELMOR_INTERNAL_ERROR("Not supposed.");
  MachineBasicBlock &MBB = *MI.getParent();
  const DebugLoc &DL = MI.getDebugLoc();
  BuildMI(MBB, MI, DL, get(Compare))
      .addReg(MI.getOperand(0).getReg())
      .addReg(MI.getOperand(1).getReg())
      ->addRegisterDefined(velmor::Vekt::DCMR, &RI);
  BuildMI(MBB, MI, DL, get(velmor::Vekt::MVFDR))
      ->addRegisterKilled(velmor::Vekt::DCMR, &RI, /*AddIfNotFound=*/true);
  MI.eraseFromParent();
}

// Post-allocation expansion of the double-precision pseudos.
bool VektInstrInfo::expandPostRAPseudo(MachineInstr &MI) const {
  MachineBasicBlock &MBB = *MI.getParent();
  const DebugLoc &DL = MI.getDebugLoc();
  switch (MI.getOpcode()) {
  case velmor::Vekt::DCMPUN_R_R_and_MVFDR:
  case velmor::Vekt::DCMPEQ_R_R_and_MVFDR:
  case velmor::Vekt::DCMPLT_R_R_and_MVFDR:
  case velmor::Vekt::DCMPLE_R_R_and_MVFDR:
    separateFcmpAndMoveFromFpuStatusWord(MI);
    return true;
  case velmor::Vekt::DMOV_D_I64_R: {
    // A zero low word comes with the high word; otherwise the high word
    // starts the register and the low word completes it.
    Register Dst = MI.getOperand(0).getReg();
    APInt Bits = MI.getOperand(1).getFPImm()->getValueAPF().bitcastToAPInt();
    if (Bits.getBitWidth() != 64)
      VELMOR_INTERNAL_ERROR("Not supposed.");
    uint64_t V = Bits.getZExtValue();
    int64_t Hi = int64_t(V >> 32), Lo = int64_t(V & 0xFFFFFFFFu);
    if (Lo == 0) {
      BuildMI(MBB, MI, DL, get(velmor::Vekt::DMOV_D_I32_RH), Dst).addImm(Hi);
    } else {
      BuildMI(MBB, MI, DL, get(velmor::Vekt::DMOV_L_I32_RH), Dst)
          .addImm(Hi)
          .addReg(Dst, RegState::Undef);
      BuildMI(MBB, MI, DL, get(velmor::Vekt::DMOV_L_I32_RL), Dst)
          .addImm(Lo)
          .addReg(Dst, RegState::Kill);
    }
    MI.eraseFromParent();
    return true;
  }
  default:
    return false;
  }
}

// The three-address form of a two-address instruction.
static unsigned threeAddressForm(unsigned Opcode) {
  switch (Opcode) {
  case velmor::Vekt::ABS_R:
    return velmor::Vekt::ABS_R_R;
  case velmor::Vekt::NEG_R:
    return velmor::Vekt::NEG_R_R;
  case velmor::Vekt::NOT_R:
    return velmor::Vekt::NOT_R_R;
  case velmor::Vekt::ADD_U4_R:
  case velmor::Vekt::ADD_S8_R:
  case velmor::Vekt::SUB_U4_R:
    return velmor::Vekt::ADD_S8_R_R;
  case velmor::Vekt::ADD_S16_R:
    return velmor::Vekt::ADD_S16_R_R;
  case velmor::Vekt::ADD_S24_R:
    return velmor::Vekt::ADD_S24_R_R;
  case velmor::Vekt::ADD_I32_R:
    return velmor::Vekt::ADD_I32_R_R;
  case velmor::Vekt::ADD_R_R:
    return velmor::Vekt::ADD_R_R_R;
  case velmor::Vekt::SUB_R_R:
    return velmor::Vekt::SUB_R_R_R;
  case velmor::Vekt::AND_R_R:
    return velmor::Vekt::AND_R_R_R;
  case velmor::Vekt::OR_R_R:
    return velmor::Vekt::OR_R_R_R;
  case velmor::Vekt::XOR_R_R:
    return velmor::Vekt::XOR_R_R_R;
  case velmor::Vekt::MUL_R_R:
    return velmor::Vekt::MUL_R_R_R;
  case velmor::Vekt::FADD_R_R:
    return velmor::Vekt::FADD_R_R_R;
  case velmor::Vekt::FSUB_R_R:
    return velmor::Vekt::FSUB_R_R_R;
  case velmor::Vekt::FMUL_R_R:
    return velmor::Vekt::FMUL_R_R_R;
  case velmor::Vekt::SHAR_I5_R:
    return velmor::Vekt::SHAR_I5_R_R;
  case velmor::Vekt::SHLL_I5_R:
    return velmor::Vekt::SHLL_I5_R_R;
  case velmor::Vekt::SHLR_I5_R:
    return velmor::Vekt::SHLR_I5_R_R;
  default:
    return 0;
  }
}

Optional<DestSourcePair>
VektInstrInfo::isCopyInstrImpl(const MachineInstr &MI) const {
  if (MI.getOpcode() != velmor::Vekt::MOV_L_R_R || MI.getNumOperands() != 2)
    return None;
  return DestSourcePair{MI.getOperand(0), MI.getOperand(1)};
}

MachineInstr *VektInstrInfo::convertToThreeAddress(MachineInstr &MI,
                                                   LiveVariables *LV,
                                                   LiveIntervals *) const {
  unsigned Opcode = MI.getOpcode();
  int ISA = Subtarget.getISAVersion();
  if (ISA <= 1 && (Opcode == velmor::Vekt::FADD_R_R ||
                   Opcode == velmor::Vekt::FSUB_R_R ||
                   Opcode == velmor::Vekt::FMUL_R_R))
    return nullptr;
  if (ISA < 3 && Opcode == velmor::Vekt::XOR_R_R)
    return nullptr;
  bool Negate = Opcode == velmor::Vekt::SUB_U4_R;
  if (Negate) {
    // The addition of the negated value sets the carry differently: no
    // reader may test it.
    const MachineOperand *Flags = MI.findRegisterDefOperand(velmor::Vekt::FLAGS);
    if (Flags && !Flags->isDead()) {
      for (MachineBasicBlock::iterator I = std::next(MI.getIterator()),
                                       E = MI.getParent()->end();
           I != E; ++I) {
        int Use = I->findRegisterUseOperandIdx(velmor::Vekt::FLAGS);
        if (Use < 0)
          continue;
        switch (getCondition(I->getOpcode())) {
        case velmor::Vekt::COND_GEU:
        case velmor::Vekt::COND_LTU:
        case velmor::Vekt::COND_GTU:
        case velmor::Vekt::COND_LEU:
          return nullptr;
        case velmor::Vekt::COND_NONE:
          VELMOR_INTERNAL_ERROR("Not supposed.");
        default:
          break;
        }
        if (I->getOperand(Use).isKill())
          break;
      }
    }
  }
  unsigned NewOpcode = threeAddressForm(Opcode);
  if (!NewOpcode)
    VELMOR_INTERNAL_ERROR("Not implemented yet?");
  MachineInstrBuilder MIB =
      BuildMI(*MI.getParent(), MI, MI.getDebugLoc(), get(NewOpcode));
  const MachineOperand &Dst = MI.getOperand(0);
  MIB.addReg(Dst.getReg(), RegState::Define | getDeadRegState(Dst.isDead()));
  // Counted without the implicit operands: MUL_R_R defines no flags, so the
  // full count would take it for a one-source operation.
  switch (MI.getDesc().getNumOperands()) {
  case 2:
    MIB.addReg(MI.getOperand(1).getReg(),
               getKillRegState(MI.getOperand(1).isKill()));
    break;
  case 3: {
    const MachineOperand &Src1 = MI.getOperand(1);
    if (Src1.isImm())
      MIB.addImm(Negate ? -Src1.getImm() : Src1.getImm());
    else
      MIB.addReg(Src1.getReg(), getKillRegState(Src1.isKill()));
    MIB.addReg(MI.getOperand(2).getReg(),
               getKillRegState(MI.getOperand(2).isKill()));
    break;
  }
  default:
    VELMOR_INTERNAL_ERROR("Unexpected number of operands.");
  }
  if (const MachineOperand *Flags =
          MI.findRegisterDefOperand(velmor::Vekt::FLAGS))
    if (Flags->isDead())
      MIB->addRegisterDead(velmor::Vekt::FLAGS, &RI);
  if (LV)
    for (const MachineOperand &MO : MI.operands())
      if (MO.isReg() && MO.getReg().isVirtual() && MO.isKill())
        LV->replaceKillInstruction(MO.getReg(), MI, *MIB);
  return MIB;
}

bool VektInstrInfo::isAddImm(const MachineInstr &MI, long &Imm,
                             unsigned &Reg) const {
  if (MI.getOpcode() != velmor::Vekt::ADD_U4_R ||
      !MI.registerDefIsDead(velmor::Vekt::FLAGS))
    return false;
  if (!MI.getOperand(1).isImm())
    VELMOR_INTERNAL_ERROR("Invalid ADD with immediate");
  Imm = MI.getOperand(1).getImm();
  Reg = MI.getOperand(0).getReg();
  return true;
}

//===----------------------------------------------------------------------===//
// Extension and comparison-with-zero queries.
//===----------------------------------------------------------------------===//

static unsigned typeBits(unsigned Type) {
  return MVT(MVT::SimpleValueType(Type)).getSizeInBits();
}

bool VektInstrInfo::isExtendInReg(const MachineInstr &MI, unsigned &DestReg,
                                  unsigned &SrcReg, unsigned &FromType,
                                  bool &IsSigned) const {
  switch (MI.getOpcode()) {
  case velmor::Vekt::MOVU_B_R_R:
    FromType = MVT::i8;
    IsSigned = false;
    break;
  case velmor::Vekt::MOVU_W_R_R:
    FromType = MVT::i16;
    IsSigned = false;
    break;
  case velmor::Vekt::MOV_B_R_R:
    FromType = MVT::i8;
    IsSigned = true;
    break;
  case velmor::Vekt::MOV_W_R_R:
    FromType = MVT::i16;
    IsSigned = true;
    break;
  default:
    return false;
  }
  DestReg = MI.getOperand(0).getReg();
  SrcReg = MI.getOperand(1).getReg();
  return true;
}

bool VektInstrInfo::hasExtendInReg(const MachineInstr &MI, unsigned &SrcReg,
                                   unsigned &FromType, bool &IsSigned) const {
  if (MI.getOpcode() == velmor::Vekt::BFMOVZ_I_I_I_R_R) {
    int64_t Width = MI.getOperand(3).getImm();
    if (MI.getOperand(1).getImm() != 0 || (Width != 8 && Width != 16))
      return false;
    SrcReg = MI.getOperand(4).getReg();
    FromType = Width == 8 ? MVT::i8 : MVT::i16;
    IsSigned = false;
    return true;
  }
  unsigned DestReg;
  return isExtendInReg(MI, DestReg, SrcReg, FromType, IsSigned);
}

// The loads of one width and signedness, by the access token of the name.
static bool isLoadOf(StringRef Name, StringRef Prefix) {
  if (!Name.consume_front(Prefix) || !Name.consume_back("_R"))
    return false;
  return Name == "Mr" || Name == "Md5r" || Name == "Md8r" ||
         Name == "Md16r" || Name == "Mdf" || Name == "Mrr" || Name == "Mmr" ||
         Name == "Mrp";
}

bool VektInstrInfo::isExtended(const MachineOperand &MO, unsigned Type,
                               bool Signed) const {
  const MachineInstr &MI = *MO.getParent();
  StringRef Name = getName(MI.getOpcode());
  unsigned Bits = typeBits(Type);
  bool IsDest = &MO == &MI.getOperand(0);
  if (isLoadOf(Name, "MOVU_B_"))
    return IsDest && Bits >= 8 && !Signed;
  if (isLoadOf(Name, "MOVU_W_"))
    return IsDest && Bits >= 16 && !Signed;
  if (isLoadOf(Name, "MOV_B_"))
    return IsDest && Bits >= 8 && Signed;
  if (isLoadOf(Name, "MOV_W_"))
    return IsDest && Bits >= 16 && Signed;
  switch (MI.getOpcode()) {
  case velmor::Vekt::MOV_L_U4_R:
  case velmor::Vekt::MOV_L_U8_R:
  case velmor::Vekt::MOV_L_S8_R:
  case velmor::Vekt::MOV_L_S16_R:
  case velmor::Vekt::MOV_L_S24_R: {
    int64_t V = MI.getOperand(1).getImm();
    if (!isInt<32>(V))
      return false;
    return Signed ? isIntN(Bits, V) : V >= 0 && isUIntN(Bits, uint64_t(V));
  }
  default:
    break;
  }
  if (getCondition(MI.getOpcode()) != velmor::Vekt::COND_NONE &&
      Name.startswith("SC") && Name.endswith("_L_R"))
    return true;
  return VelmorInstrHooks::isExtended(MO, Type, Signed);
}

bool VektInstrInfo::usesLowerBitsOnly(const MachineOperand &MO,
                                      unsigned Type) const {
  const MachineInstr &MI = *MO.getParent();
  unsigned Bits = typeBits(Type);
  unsigned OpNo = unsigned(&MO - &MI.getOperand(0));
  switch (MI.getOpcode()) {
  case velmor::Vekt::BTST_I5_R:
    if (OpNo != 1)
      VELMOR_INTERNAL_ERROR("Not supposed.");
    return uint64_t(MI.getOperand(0).getImm()) < Bits;
  case velmor::Vekt::TST_S8_R:
  case velmor::Vekt::TST_S16_R:
  case velmor::Vekt::TST_S24_R:
  case velmor::Vekt::TST_I32_R: {
    if (OpNo != 1)
      VELMOR_INTERNAL_ERROR("Not supposed.");
    int64_t Mask = MI.getOperand(0).getImm();
    if (!isInt<32>(Mask) && !isUInt<32>(Mask))
      VELMOR_INTERNAL_ERROR("Not supposed.");
    return isUIntN(Bits, uint64_t(uint32_t(Mask)));
  }
  default:
    break;
  }
  StringRef Name = getName(MI.getOpcode());
  for (auto [Prefix, Width] : {std::pair<StringRef, unsigned>{"MOV_B_R_", 8},
                               std::pair<StringRef, unsigned>{"MOV_W_R_", 16}}) {
    StringRef Form = Name;
    if (!Form.consume_front(Prefix))
      continue;
    if (Form != "Mr" && Form != "Md5r" && Form != "Md8r" && Form != "Md16r" &&
        Form != "Mdf" && Form != "Mrr" && Form != "Mmr" && Form != "Mrp")
      break;
    unsigned Stored = Form == "Mmr" || Form == "Mrp" ? 1 : 0;
    return Bits >= Width && OpNo == Stored;
  }
  return VelmorInstrHooks::usesLowerBitsOnly(MO, Type);
}

bool VektInstrInfo::isComparisonWithZero(const MachineInstr &MI,
                                         unsigned &Reg) const {
  bool Zero;
  switch (MI.getOpcode()) {
  case velmor::Vekt::CMP_U4_R:
  case velmor::Vekt::CMP_U8_R:
  case velmor::Vekt::CMP_S8_R:
  case velmor::Vekt::CMP_S16_R:
  case velmor::Vekt::CMP_S24_R:
  case velmor::Vekt::CMP_I32_R:
    if (!MI.getOperand(0).isImm() || !MI.getOperand(1).isReg())
      VELMOR_INTERNAL_ERROR("Invalid CMP");
    Zero = MI.getOperand(0).getImm() == 0;
    break;
  case velmor::Vekt::TST_R_R:
    if (!MI.getOperand(0).isReg() || !MI.getOperand(1).isReg())
      VELMOR_INTERNAL_ERROR("Invalid TST_R_R");
    Zero = MI.getOperand(0).getReg() == MI.getOperand(1).getReg();
    break;
  default:
    return false;
  }
  if (!Zero || MI.getNumOperands() != MI.getDesc().getNumOperands() + 1 ||
      !MI.definesRegister(velmor::Vekt::FLAGS))
    return false;
  Reg = MI.getOperand(1).getReg();
  return true;
}

bool VektInstrInfo::substitutesForComparisonWithZero(
    const MachineInstr &MI) const {
  // Bit 1 of the target flags: the instruction's flags describe its result
  // compared with zero.
  return MI.getDesc().TSFlags & (1u << 1);
}

bool VektInstrInfo::acceptsSubstitutionForComparisonWithZero(
    const MachineInstr &FlagsUser) const {
  switch (getCondition(FlagsUser.getOpcode())) {
  case velmor::Vekt::COND_EQ:
  case velmor::Vekt::COND_NE:
  case velmor::Vekt::COND_PZ:
  case velmor::Vekt::COND_N:
    return true;
  default:
    return false;
  }
}

MachineInstr *VektInstrInfo::insertSubstituteForCopyAndComparisonWithZero(
    MachineBasicBlock &MBB, MachineBasicBlock::iterator I, unsigned DestReg,
    unsigned SrcReg) const {
  DebugLoc DL = I != MBB.end() ? I->getDebugLoc() : DebugLoc();
  return BuildMI(MBB, I, DL, get(velmor::Vekt::ADD_S8_R_R), DestReg)
      .addImm(0)
      .addReg(SrcReg);
}

//===----------------------------------------------------------------------===//
// Post-increment loads.
//===----------------------------------------------------------------------===//

bool VektInstrInfo::isSimpleLoadForPostIndexedLoad(
    const MachineInstr &MI, SmallVectorImpl<PostIndexedLoadInfo> &Forms,
    unsigned &AddrReg, unsigned &DestReg) const {
  PostIndexedLoadInfo Form;
  switch (MI.getOpcode()) {
  case velmor::Vekt::MOVU_B_Mr_R:
    Form = {velmor::Vekt::MOVU_B_Mrp_R, 1};
    break;
  case velmor::Vekt::MOVU_W_Mr_R:
    Form = {velmor::Vekt::MOVU_W_Mrp_R, 2};
    break;
  case velmor::Vekt::MOV_B_Mr_R:
    Form = {velmor::Vekt::MOV_B_Mrp_R, 1};
    break;
  case velmor::Vekt::MOV_W_Mr_R:
    Form = {velmor::Vekt::MOV_W_Mrp_R, 2};
    break;
  case velmor::Vekt::MOV_L_Mr_R:
    Form = {velmor::Vekt::MOV_L_Mrp_R, 4};
    break;
  default:
    return false;
  }
  const MachineOperand &Last = MI.getOperand(MI.getNumOperands() - 1);
  if (Last.isReg() && Last.isImplicit())
    VELMOR_INTERNAL_ERROR("Simple load has implicit operands");
  Forms.push_back(Form);
  AddrReg = MI.getOperand(1).getReg();
  DestReg = MI.getOperand(0).getReg();
  return true;
}

void VektInstrInfo::convertToPostIndexedLoad(MachineInstr &Load,
                                             MachineInstr &Add,
                                             MachineBasicBlock::iterator InsertPt,
                                             unsigned NewOpcode) const {
  MachineInstr *New =
      BuildMI(*InsertPt->getParent(), InsertPt, Load.getDebugLoc(),
              get(NewOpcode), Load.getOperand(0).getReg())
          .addReg(Add.getOperand(0).getReg(), RegState::Define)
          .addReg(Load.getOperand(1).getReg());
  New->cloneMemRefs(*Load.getMF(), Load);
  Load.eraseFromParent();
  Add.eraseFromParent();
}

//===----------------------------------------------------------------------===//
// Bit dependences, extension removal and temporaries.
//===----------------------------------------------------------------------===//

namespace {
/// How the low bits of an instruction's result depend on its inputs.
enum class LowBits { Default, Always, Last, FlagsDead, FlagsDeadAndLast };

// A memory operand form M{r,d8r,d16r,df}{B,W,L,UB,UW}_R.
bool isArithMemoryForm(StringRef Rest) {
  if (!Rest.consume_front("M") || !Rest.consume_back("_R"))
    return false;
  for (StringRef Base : {"r", "d8r", "d16r", "df"})
    if (Rest.consume_front(Base))
      return Rest == "B" || Rest == "W" || Rest == "L" || Rest == "UB" ||
             Rest == "UW";
  return false;
}

LowBits lowBitsKind(StringRef Name) {
  StringRef Mnemonic, Rest;
  std::tie(Mnemonic, Rest) = Name.split('_');
  bool Memory = isArithMemoryForm(Rest);
  bool Imm5 = Rest == "U4_R" || Rest == "S8_R" || Rest == "S16_R" ||
              Rest == "S24_R" || Rest == "I32_R";
  bool Imm4 = Imm5 && Rest != "U4_R";
  if (Mnemonic == "BCLR" || Mnemonic == "BSET" || Mnemonic == "BNOT") {
    if (Rest == "I5_R")
      return LowBits::Always;
    if (Rest == "R_R")
      return LowBits::Last;
  }
  if (Mnemonic.startswith("BM") && Rest == "I5_R")
    return LowBits::Always;
  if (Mnemonic == "MUL" || Mnemonic == "MAX" || Mnemonic == "MIN") {
    if (Memory)
      return LowBits::Last;
    if ((Mnemonic == "MUL" ? Imm5 : Imm4) || Rest == "R_R" ||
        (Mnemonic == "MUL" && Rest == "R_R_R"))
      return LowBits::Always;
  }
  if ((Mnemonic == "STZ" || Mnemonic == "STNZ") && (Imm4 || Rest == "R_R"))
    return LowBits::Always;
  if (Mnemonic == "ADD" || Mnemonic == "AND" || Mnemonic == "OR" ||
      Mnemonic == "XOR" || Mnemonic == "SUB") {
    if (Memory)
      return LowBits::FlagsDeadAndLast;
    bool Three = Rest == "R_R_R" && Mnemonic != "XOR";
    bool Imms = Mnemonic == "XOR"   ? Imm4
                : Mnemonic == "SUB" ? Rest == "U4_R"
                                    : Imm5;
    if (Imms || Rest == "R_R" || Three)
      return LowBits::FlagsDead;
  }
  if ((Mnemonic == "NEG" || Mnemonic == "NOT") && (Rest == "R" || Rest == "R_R"))
    return LowBits::FlagsDead;
  if (Name == "SHLL_R_R")
    return LowBits::FlagsDeadAndLast;
  return LowBits::Default;
}
} // end anonymous namespace

bool VektInstrInfo::higherInputBitDoesNotAffectLowerOutputBit(
    const MachineOperand &MO) const {
  const MachineInstr &MI = *MO.getParent();
  bool IsLast = &MO == &MI.getOperand(MI.getNumExplicitOperands() - 1);
  bool FlagsDead = MI.registerDefIsDead(velmor::Vekt::FLAGS);
  switch (lowBitsKind(getName(MI.getOpcode()))) {
  case LowBits::Always:
    return true;
  case LowBits::Last:
    return IsLast;
  case LowBits::FlagsDead:
    return FlagsDead;
  case LowBits::FlagsDeadAndLast:
    return FlagsDead && IsLast;
  case LowBits::Default:
    break;
  }
  if (MI.isPHI())
    return true;
  switch (MI.getOpcode()) {
  case velmor::Vekt::MOV_L_R_R:
  case velmor::Vekt::DMOV_D_R_R: {
    // A copy with implicit operands is no plain move.
    const MachineOperand &Last = MI.getOperand(MI.getNumOperands() - 1);
    return !(Last.isReg() && Last.isImplicit());
  }
  default:
    return false;
  }
}

// Whether \p Reg is read after \p I before being redefined, or live out
// of the block.
static bool physRegIsLiveAfter(unsigned Reg, MachineBasicBlock::iterator I) {
  MachineBasicBlock &MBB = *I->getParent();
  for (auto E = MBB.end(); ++I != E;) {
    if (I->readsRegister(Reg))
      return true;
    if (I->definesRegister(Reg))
      return false;
  }
  for (const MachineBasicBlock *Succ : MBB.successors())
    if (Succ->isLiveIn(Reg))
      return true;
  return false;
}

bool VektInstrInfo::eraseExtendInReg(MachineInstr &MI) const {
  if (MI.getOpcode() == velmor::Vekt::BFMOVZ_I_I_I_R_R) {
    if (physRegIsLiveAfter(velmor::Vekt::FLAGS, MI.getIterator()))
      return false;
    MI.RemoveOperand(3);
    MI.RemoveOperand(1);
    MI.setDesc(get(velmor::Vekt::SHLL_I5_R));
    MI.addRegisterDead(velmor::Vekt::FLAGS, &RI, /*AddIfNotFound=*/true);
    return true;
  }
  return VelmorInstrHooks::eraseExtendInReg(MI);
}

bool VektInstrInfo::UseTemporaryRegister(const TargetRegisterClass *RC,
                                         const MachineInstr &MI) const {
  const MachineFunction &MF = *MI.getMF();
  const MachineRegisterInfo &MRI = MF.getRegInfo();
  BitVector Allocatable = RI.getAllocatableSet(MF, RC);
  BitVector Uses(RI.getNumRegs()), Defs(RI.getNumRegs());
  bool VirtualOfClass = false;
  for (unsigned I = 0, E = MI.getNumOperands(); I != E; ++I) {
    const MachineOperand &MO = MI.getOperand(I);
    if (!MO.isReg() || !(MO.isDef() || MO.isKill()))
      continue;
    if (MO.isUse() && MO.isTied())
      continue;
    Register Reg = MO.getReg();
    if (!Reg)
      VELMOR_INTERNAL_ERROR("this is not a register!");
    if (Reg.isPhysical()) {
      if (Allocatable.test(Reg))
        (MO.isDef() ? Defs : Uses).set(Reg);
    } else if (MO.isUse() && MRI.getRegClass(Reg) == RC) {
      VirtualOfClass = true;
    }
  }
  BitVector Both = Uses;
  Both &= Defs;
  Uses.reset(Both);
  Defs.reset(Both);
  if (Uses.none() || Defs.none())
    return false;
  if (Defs.count() != 1)
    VELMOR_INTERNAL_ERROR("Not supposed.");
  return !VirtualOfClass;
}
