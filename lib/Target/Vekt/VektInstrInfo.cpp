//===- VektInstrInfo.cpp - The Vekt instruction information ----------------===//

#include "VektInstrInfo.h"
#include "MCTargetDesc/VektMCTargetDesc.h"
#include "VektSubtarget.h"
#include "velmor/Support/ErrorHandling.h"

#include "llvm/ADT/StringMap.h"
#include "llvm/CodeGen/MachineFrameInfo.h"
#include "llvm/CodeGen/MachineInstrBuilder.h"
#include "llvm/CodeGen/MachineMemOperand.h"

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
    : VektGenInstrInfo(velmor::Vekt::ADJCALLSTACKDOWN, velmor::Vekt::ADJCALLSTACKUP), RI(ST),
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

static bool isFlagsLiveOut(const MachineBasicBlock &MBB) {
  for (const MachineBasicBlock *Succ : MBB.successors())
    if (Succ->isLiveIn(velmor::Vekt::FLAGS))
      return true;
  return false;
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
  bool FlagsLiveOut = isFlagsLiveOut(MBB);
  MachineInstr *Br =
      BuildMI(&MBB, DebugLoc(),
              get(getBranchOpcode(velmor::Vekt::CondCode(Cond[0].getImm()))))
          .addMBB(TBB);
  if (!FlagsLiveOut)
    Br->addRegisterKilled(velmor::Vekt::FLAGS, &RI);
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
  unsigned Opcode;
  if (velmor::Vekt::GPRegsRegClass.contains(DestReg, SrcReg))
    Opcode = velmor::Vekt::MOV_L_R_R;
  else if (velmor::Vekt::DPRegsRegClass.contains(DestReg, SrcReg))
    Opcode = velmor::Vekt::DMOV_D_R_R;
  else
    VELMOR_INTERNAL_ERROR("Can't copy this register");
  BuildMI(MBB, I, DL, get(Opcode), DestReg)
      .addReg(SrcReg, getKillRegState(KillSrc));
}

// The store and load of a stack slot for a register class.
static bool getSpillOpcodes(const TargetRegisterClass *RC, unsigned &Store,
                            unsigned &Load) {
  if (RC->getID() == velmor::Vekt::GPRegsRegClassID) {
    Store = velmor::Vekt::MOV_L_R_Mdf;
    Load = velmor::Vekt::MOV_L_Mdf_R;
    return true;
  }
  if (RC->getID() == velmor::Vekt::DPRegsRegClassID) {
    Store = velmor::Vekt::DMOV_D_R_Mdf;
    Load = velmor::Vekt::DMOV_D_Mdf_R;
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
                                        bool IsDead) const {
  if (Imm == 0) {
    if (Dst != Base)
      BuildMI(MBB, I, DL, get(velmor::Vekt::MOV_L_R_R))
          .addReg(Dst, RegState::Define | getDeadRegState(IsDead))
          .addReg(Base);
    return;
  }
  MachineInstrBuilder MIB;
  if (Dst == Base) {
    unsigned Opcode = Imm > 0 && Imm < 16           ? velmor::Vekt::ADD_U4_R
                      : isInt<8>(Imm)               ? velmor::Vekt::ADD_S8_R
                      : isInt<16>(Imm)              ? velmor::Vekt::ADD_S16_R
                      : isInt<24>(Imm)              ? velmor::Vekt::ADD_S24_R
                                                    : velmor::Vekt::ADD_I32_R;
    MIB = BuildMI(MBB, I, DL, get(Opcode))
              .addReg(Dst, RegState::Define | getDeadRegState(IsDead))
              .addImm(Imm)
              .addReg(Base);
  } else {
    unsigned Opcode = isInt<8>(Imm)    ? velmor::Vekt::ADD_S8_R_R
                      : isInt<16>(Imm) ? velmor::Vekt::ADD_S16_R_R
                      : isInt<24>(Imm) ? velmor::Vekt::ADD_S24_R_R
                                       : velmor::Vekt::ADD_I32_R_R;
    MIB = BuildMI(MBB, I, DL, get(Opcode))
              .addReg(Dst, RegState::Define | getDeadRegState(IsDead))
              .addImm(Imm)
              .addReg(Base);
  }
  MIB->addRegisterDead(velmor::Vekt::FLAGS, &RI);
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
    if (IsSPDef())
      VELMOR_INTERNAL_ERROR("Not supposed.");
    return false;
  case velmor::Vekt::ADJCALLSTACKDOWN:
    Growth = MI.getOperand(0).getImm();
    return true;
  case velmor::Vekt::ADJCALLSTACKUP:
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
