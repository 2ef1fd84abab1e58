//===- VektFrameLowering.cpp - The Vekt stack frame ------------------------===//

#include "VektFrameLowering.h"
#include "MCTargetDesc/VektMCTargetDesc.h"
#include "VektInstrInfo.h"
#include "VektMachineFunctionInfo.h"
#include "VektSubtarget.h"
#include "VektTemporarilyAnguRegOperandAdder.h"
#include "VektUtils.h"

#include "velmor/IR/StackProtectorDirective.h"
#include "velmor/Support/ErrorHandling.h"
#include "velmor/Support/VelmorOptions.h"
#include "velmor/Target/TargetMachineSettings.h"
#include "velmor/CodeGen/MachineIR/MachineFrameAdditions.h"

#include "llvm/CodeGen/LivePhysRegs.h"
#include "llvm/CodeGen/MachineFrameInfo.h"
#include "llvm/CodeGen/MachineFunction.h"
#include "llvm/CodeGen/MachineInstrBuilder.h"
#include "llvm/CodeGen/MachineMemOperand.h"
#include "llvm/CodeGen/MachineRegisterInfo.h"
#include "llvm/Target/TargetMachine.h"

using namespace llvm;
using velmor::VektInstrInfo;
using velmor::VektMachineFunctionInfo;
using velmor::VektRegisterInfo;
namespace VK = velmor::Vekt;

using RegRangeList = VektRegisterInfo::RegRangeList;

// The prologue never realigns the stack, so a frame object is only as
// aligned as the stack itself: declaring the stack not realignable makes the
// frame information clamp every object's alignment to 4, and the selector's
// known bits of a frame address then hold at run time.
velmor::VektFrameLowering::VektFrameLowering()
    : llvm::VektFrameLowering(StackGrowsDown, Align(4),
                              /*LocalAreaOffset=*/-4,
                              /*TransientStackAlignment=*/Align(1),
                              /*StackRealignable=*/false) {}

bool velmor::VektFrameLowering::hasFP(const MachineFunction &MF) const {
  return NoFramePointerElim ||
         MF.getFrameInfo().hasVarSizedObjects();
}

namespace {

/// What the prologue and the epilogues of one function share.
struct FrameContext {
  MachineFunction &MF;
  const velmor::VektSubtarget &ST;
  const VektInstrInfo &TII;
  const VektRegisterInfo &RI;
  const VektMachineFunctionInfo &FI;
  MachineFrameInfo &MFI;

  explicit FrameContext(MachineFunction &MF)
      : MF(MF), ST(MF.getSubtarget<velmor::VektSubtarget>()),
        TII(*ST.getInstrInfo()), RI(*ST.getRegisterInfo()),
        FI(*MF.getInfo<VektMachineFunctionInfo>()), MFI(MF.getFrameInfo()) {}

  /// The frame index of \p Reg's callee-saved slot.
  int slotOf(unsigned Reg) const {
    for (const CalleeSavedInfo &I : MFI.getCalleeSavedInfo())
      if (I.getReg() == Reg)
        return I.getFrameIdx();
    VELMOR_INTERNAL_ERROR("regはCSI中に存在するものに限る");
  }

  /// A reference to \p Bytes of \p Reg's slot at \p Offset.
  MachineMemOperand *slotRef(unsigned Reg, MachineMemOperand::Flags Flags,
                             int64_t Offset, uint64_t Bytes) const {
    return MF.getMachineMemOperand(
        MachinePointerInfo::getFixedStack(MF, slotOf(Reg), Offset), Flags,
        Bytes, Align(4));
  }
  uint64_t spillSize(unsigned Reg) const {
    return RI.getSpillSize(*RI.getMinimalPhysRegClass(Reg));
  }
  /// The class spill sizes of all saved registers.
  uint64_t savedBytes() const {
    uint64_t Sum = 0;
    for (const CalleeSavedInfo &I : MFI.getCalleeSavedInfo())
      Sum += spillSize(I.getReg());
    return Sum;
  }
  bool saves(unsigned Reg) const {
    for (const CalleeSavedInfo &I : MFI.getCalleeSavedInfo())
      if (I.getReg() == Reg)
        return true;
    return false;
  }
  /// R0 = Src + Imm, FLAGS dead.
  void adjustStackPointer(MachineBasicBlock &MBB,
                          MachineBasicBlock::iterator I, const DebugLoc &DL,
                          unsigned Src, int64_t Imm) const {
    TII.buildAddImmRegInstr(MBB, I, DL, Imm, Src, VK::R0, /*IsDead=*/false);
  }
  unsigned frameRegister() const { return RI.getFrameRegister(MF); }
};

/// Push and pop opcodes of a class of ranged registers.
class PushPopHelper {
public:
  virtual ~PushPopHelper() = default;
  virtual unsigned popOpcode(unsigned First, unsigned Last) const = 0;
  virtual unsigned pushOpcode(unsigned First, unsigned Last) const = 0;
  virtual unsigned suffixToReg(unsigned Suffix) const = 0;
};

class GPRegPushPopHelper final : public PushPopHelper {
public:
  unsigned popOpcode(unsigned First, unsigned Last) const override {
    return First == Last ? VK::POP_R : VK::POPM_RtoR;
  }
  unsigned pushOpcode(unsigned First, unsigned Last) const override {
    return First == Last ? VK::PUSH_L_R : VK::PUSHM_RtoR;
  }
  unsigned suffixToReg(unsigned Suffix) const override {
    return VektRegisterInfo::suffix2GPReg(Suffix);
  }
};

class DPRegPushPopHelper final : public PushPopHelper {
public:
  unsigned popOpcode(unsigned, unsigned) const override {
    return VK::DPOPM_D_RtoR;
  }
  unsigned pushOpcode(unsigned, unsigned) const override {
    return VK::DPUSHM_D_RtoR;
  }
  unsigned suffixToReg(unsigned Suffix) const override {
    return VektRegisterInfo::suffix2DPReg(Suffix);
  }
};

/// One push per range, from the last range to the first.
void emitPushXPRegs(const FrameContext &C, MachineBasicBlock &MBB,
                    MachineBasicBlock::iterator I, const RegRangeList &Ranges,
                    const PushPopHelper &H) {
  for (auto It = Ranges.rbegin(), E = Ranges.rend(); It != E; ++It) {
    MachineInstrBuilder MIB = BuildMI(MBB, I, DebugLoc(),
                                      C.TII.get(H.pushOpcode(It->first, It->second)));
    for (unsigned N = It->first; N <= It->second; ++N) {
      unsigned Reg = H.suffixToReg(N);
      MIB.addReg(Reg, RegState::Kill);
      MIB.addMemOperand(
          C.slotRef(Reg, MachineMemOperand::MOStore, 0, C.spillSize(Reg)));
    }
  }
}

/// One pop per range, from the first range to the last; returns the number
/// of registers popped.
unsigned emitPopXPRegs(const FrameContext &C, MachineBasicBlock &MBB,
                       MachineBasicBlock::iterator I,
                       const RegRangeList &Ranges, const PushPopHelper &H) {
  DebugLoc DL = I != MBB.end() ? I->getDebugLoc() : DebugLoc();
  unsigned Popped = 0;
  for (const auto &R : Ranges) {
    MachineInstrBuilder MIB =
        BuildMI(MBB, I, DL, C.TII.get(H.popOpcode(R.first, R.second)));
    for (unsigned N = R.first; N <= R.second; ++N, ++Popped) {
      unsigned Reg = H.suffixToReg(N);
      MIB.addReg(Reg, RegState::Define);
      uint64_t Size = C.spillSize(Reg);
      MIB.addMemOperand(C.slotRef(Reg, MachineMemOperand::MOLoad, 0, Size));
      MIB.addMemOperand(C.slotRef(Reg, MachineMemOperand::MOStore, 0, Size));
    }
  }
  return Popped;
}

bool isSpecialSaved(unsigned Reg) {
  switch (Reg) {
  case VK::ACC:
  case VK::A0:
  case VK::A1:
  case VK::DCMR:
  case VK::DTSRX:
  case VK::VL:
  case VK::VTYPE:
    return true;
  default:
    return false;
  }
}

/// The address of the Angu unit's status register: the base address of
/// the unit's register map plus the offset of DTSR0.
int64_t anguStatusAddress(const velmor::VektSubtarget &ST) {
  const velmor::AnguRegisterInfo &Map = ST.getAnguRegisterInfo();
  return int64_t(Map.getBaseAddress() +
                 Map.getOffset(velmor::AnguRegisterInfo::DTSR0));
}

void requireEntryLiveIn(MachineBasicBlock &Entry, unsigned Reg) {
  if (!Entry.isLiveIn(Reg))
    VELMOR_INTERNAL_ERROR("Not supposed.");
}

/// The save sequence of one special register, before \p I.
void emitSpecialSave(const FrameContext &C, MachineBasicBlock &MBB,
                     MachineBasicBlock::iterator I, unsigned Reg,
                     unsigned &AccumulatorsLeft) {
  const VektInstrInfo &TII = C.TII;
  DebugLoc DL;
  auto Store = [&](unsigned Offset, uint64_t Size) {
    return C.slotRef(Reg, MachineMemOperand::MOStore, Offset, Size);
  };
  switch (Reg) {
  case VK::DCMR:
    requireEntryLiveIn(MBB, Reg);
    BuildMI(MBB, I, DL, TII.get(VK::DPUSHM_L_DCMRtoDCMR))
        .addMemOperand(Store(0, 4))
        ->addRegisterKilled(VK::DCMR, &C.RI, /*AddIfNotFound=*/true);
    return;
  case VK::VL:
  case VK::VTYPE: {
    requireEntryLiveIn(MBB, Reg);
    unsigned S = C.RI.getRegForStackProtectorOrVCRAccess(C.MF);
    BuildMI(MBB, I, DL, TII.get(VK::MVFVC_R_R), S)
        .addReg(Reg, RegState::Kill);
    BuildMI(MBB, I, DL, TII.get(VK::PUSH_L_R))
        .addReg(S, RegState::Kill)
        .addMemOperand(Store(0, 4));
    return;
  }
  case VK::ACC: {
    requireEntryLiveIn(MBB, Reg);
    MBB.removeLiveIn(VK::ACC);
    MBB.addLiveIn(VK::A0);
    auto T = C.RI.getTemporaryRegistersForSaveOrRestore(C.MF, 2);
    BuildMI(MBB, I, DL, TII.get(VK::MVFACMI_R), T[0]);
    BuildMI(MBB, I, DL, TII.get(VK::SHLL_I5_R), T[0])
        .addImm(16)
        .addReg(T[0])
        ->addRegisterDead(VK::FLAGS, &C.RI, /*AddIfNotFound=*/true);
    BuildMI(MBB, I, DL, TII.get(VK::MVFACHI_R), T[1])
        ->addRegisterKilled(VK::A0, &C.RI, /*AddIfNotFound=*/true);
    BuildMI(MBB, I, DL, TII.get(VK::PUSHM_RtoR))
        .addReg(T[0], RegState::Kill)
        .addReg(T[1], RegState::Kill)
        .addMemOperand(Store(0, 4))
        .addMemOperand(Store(4, 4));
    return;
  }
  case VK::A0:
  case VK::A1: {
    auto T = C.RI.getTemporaryRegistersForSaveOrRestore(C.MF, 3);
    bool Kill = !C.RI.getReservedRegs(C.MF).test(Reg);
    BuildMI(MBB, I, DL, TII.get(VK::MVFACLO_I_R_R), T[0]).addImm(0).addReg(Reg);
    BuildMI(MBB, I, DL, TII.get(VK::MVFACHI_I_R_R), T[1]).addImm(0).addReg(Reg);
    BuildMI(MBB, I, DL, TII.get(VK::MVFACGU_I_R_R), T[2])
        .addImm(0)
        .addReg(Reg, getKillRegState(Kill));
    --AccumulatorsLeft;
    if (velmor::OptimizeLevel == velmor::OptLevel::Speed &&
        AccumulatorsLeft == 0) {
      BuildMI(MBB, I, DL, TII.get(VK::PUSHM_RtoR))
          .addReg(T[0], RegState::Kill)
          .addReg(T[1], RegState::Kill)
          .addReg(T[2], RegState::Kill)
          .addMemOperand(Store(0, 4))
          .addMemOperand(Store(4, 4))
          .addMemOperand(Store(8, 4));
      return;
    }
    for (int N = 2; N >= 0; --N)
      BuildMI(MBB, I, DL, TII.get(VK::PUSH_L_R))
          .addReg(T[N], RegState::Kill)
          .addMemOperand(Store(4 * N, 4));
    return;
  }
  case VK::DTSRX: {
    // The address of the status register, then the two status words.
    auto T = C.RI.getTemporaryRegistersForSaveOrRestore(C.MF, 3);
    BuildMI(MBB, I, DL, TII.get(VK::MOV_L_S24_R), T[0])
        .addImm(anguStatusAddress(C.ST));
    MachineMemOperand *Load = C.MF.getMachineMemOperand(
        MachinePointerInfo(), MachineMemOperand::MOLoad, 4, Align(4));
    if (velmor::OptimizeLevel != velmor::OptLevel::Speed) {
      BuildMI(MBB, I, DL, TII.get(VK::MOV_L_Md8r_R), T[2])
          .addImm(4)
          .addReg(T[0])
          .addMemOperand(Load);
      BuildMI(MBB, I, DL, TII.get(VK::MOV_L_Mr_R), T[1])
          .addReg(T[0])
          .addMemOperand(Load);
      MachineInstrBuilder Push = BuildMI(MBB, I, DL, TII.get(VK::PUSHM_RtoR));
      for (unsigned N = 0; N != 3; ++N)
        Push.addReg(T[N], RegState::Kill).addMemOperand(Store(4 * N, 4));
      return;
    }
    // At the highest level the address is not kept: the epilogue loads it
    // again.
    BuildMI(MBB, I, DL, TII.get(VK::MOV_L_Md8r_R), T[1])
        .addImm(4)
        .addReg(T[0])
        .addMemOperand(Load);
    BuildMI(MBB, I, DL, TII.get(VK::MOV_L_Mr_R), T[0])
        .addReg(T[0], RegState::Kill)
        .addMemOperand(Load);
    BuildMI(MBB, I, DL, TII.get(VK::PUSH_L_R))
        .addReg(T[1], RegState::Kill)
        .addMemOperand(Store(4, 4));
    BuildMI(MBB, I, DL, TII.get(VK::PUSH_L_R))
        .addReg(T[0], RegState::Kill)
        .addMemOperand(Store(0, 4));
    return;
  }
  default:
    VELMOR_INTERNAL_ERROR("Not supposed.");
  }
}

/// The restore sequence of one special register, before \p I.
void emitSpecialRestore(const FrameContext &C, MachineBasicBlock &MBB,
                        MachineBasicBlock::iterator I, unsigned Reg) {
  const VektInstrInfo &TII = C.TII;
  DebugLoc DL = I->getDebugLoc();
  auto LoadStore = [&](MachineInstrBuilder &MIB, unsigned Offset) {
    MIB.addMemOperand(C.slotRef(Reg, MachineMemOperand::MOLoad, Offset, 4));
    MIB.addMemOperand(C.slotRef(Reg, MachineMemOperand::MOStore, Offset, 4));
  };
  switch (Reg) {
  case VK::DCMR: {
    MachineInstrBuilder MIB = BuildMI(MBB, I, DL, TII.get(VK::DPOPM_L_DCMRtoDCMR));
    LoadStore(MIB, 0);
    return;
  }
  case VK::VL:
  case VK::VTYPE: {
    unsigned S = C.RI.getRegForStackProtectorOrVCRAccess(C.MF);
    MachineInstrBuilder Pop = BuildMI(MBB, I, DL, TII.get(VK::POP_R), S);
    LoadStore(Pop, 0);
    MachineInstr *Move =
        BuildMI(MBB, I, DL,
                TII.get(Reg == VK::VL ? VK::MVTVC_R_VL : VK::MVTVC_R_VTYPE),
                Reg)
            .addReg(S, RegState::Kill);
    if (Reg == VK::VTYPE) {
      // Setting VTYPE also sets VL, which VL's own restore (or the value
      // saved with it) decides.
      MachineOperand *VLDef = Move->findRegisterDefOperand(VK::VL);
      MachineOperand *VLUse = Move->findRegisterUseOperand(VK::VL);
      if (!VLDef || !VLUse)
        VELMOR_INTERNAL_ERROR("Wrong MachineOperand accessor");
      VLDef->setIsDead();
      VLUse->setIsUndef();
    }
    return;
  }
  case VK::ACC: {
    auto T = C.RI.getTemporaryRegistersForSaveOrRestore(C.MF, 2);
    MachineInstrBuilder Pop = BuildMI(MBB, I, DL, TII.get(VK::POPM_RtoR))
                                  .addReg(T[0], RegState::Define)
                                  .addReg(T[1], RegState::Define);
    LoadStore(Pop, 0);
    LoadStore(Pop, 4);
    MachineInstr *Lo = BuildMI(MBB, I, DL, TII.get(VK::MVTACLO_R))
                           .addReg(T[0], RegState::Kill);
    MachineOperand *A0Use = Lo->findRegisterUseOperand(VK::A0);
    if (!A0Use)
      VELMOR_INTERNAL_ERROR("Not supposed.");
    A0Use->setIsUndef();
    BuildMI(MBB, I, DL, TII.get(VK::MVTACHI_R))
        .addReg(T[1], RegState::Kill)
        ->addRegisterKilled(VK::A0, &C.RI, /*AddIfNotFound=*/true);
    return;
  }
  case VK::A0:
  case VK::A1: {
    auto T = C.RI.getTemporaryRegistersForSaveOrRestore(C.MF, 3);
    if (velmor::OptimizeLevel == velmor::OptLevel::Speed) {
      for (unsigned N = 0; N != 3; ++N) {
        MachineInstrBuilder Pop = BuildMI(MBB, I, DL, TII.get(VK::POP_R), T[N]);
        LoadStore(Pop, 4 * N);
      }
    } else {
      MachineInstrBuilder Pop = BuildMI(MBB, I, DL, TII.get(VK::POPM_RtoR));
      for (unsigned N = 0; N != 3; ++N) {
        Pop.addReg(T[N], RegState::Define);
        LoadStore(Pop, 4 * N);
      }
    }
    BuildMI(MBB, I, DL, TII.get(VK::MVTACLO_R_R), Reg)
        .addReg(T[0], RegState::Kill)
        .addReg(Reg, RegState::Implicit | RegState::Undef);
    BuildMI(MBB, I, DL, TII.get(VK::MVTACHI_R_R), Reg)
        .addReg(T[1], RegState::Kill)
        .addReg(Reg, RegState::Implicit);
    BuildMI(MBB, I, DL, TII.get(VK::MVTACGU_R_R), Reg)
        .addReg(T[2], RegState::Kill)
        .addReg(Reg, RegState::Implicit);
    return;
  }
  case VK::DTSRX: {
    auto T = C.RI.getTemporaryRegistersForSaveOrRestore(C.MF, 3);
    if (velmor::OptimizeLevel != velmor::OptLevel::Speed) {
      MachineInstrBuilder Pop = BuildMI(MBB, I, DL, TII.get(VK::POPM_RtoR));
      for (unsigned N = 0; N != 3; ++N) {
        Pop.addReg(T[N], RegState::Define);
        LoadStore(Pop, 4 * N);
      }
    } else {
      BuildMI(MBB, I, DL, TII.get(VK::MOV_L_S24_R), T[0])
          .addImm(anguStatusAddress(C.ST));
      for (unsigned N = 1; N != 3; ++N) {
        MachineInstrBuilder Pop = BuildMI(MBB, I, DL, TII.get(VK::POP_R), T[N]);
        LoadStore(Pop, 4 * (N - 1));
      }
    }
    auto Store = [&] {
      return C.MF.getMachineMemOperand(MachinePointerInfo(),
                                       MachineMemOperand::MOStore, 4, Align(4));
    };
    BuildMI(MBB, I, DL, TII.get(VK::MOV_L_R_Mr))
        .addReg(T[1], RegState::Kill)
        .addReg(T[0])
        .addMemOperand(Store());
    BuildMI(MBB, I, DL, TII.get(VK::MOV_L_R_Md8r))
        .addReg(T[2], RegState::Kill)
        .addImm(4)
        .addReg(T[0], RegState::Kill)
        .addMemOperand(Store());
    return;
  }
  default:
    VELMOR_INTERNAL_ERROR("Not supposed.");
  }
}

bool savesVectorState(const FrameContext &C) {
  for (const CalleeSavedInfo &I : C.MFI.getCalleeSavedInfo()) {
    unsigned Reg = I.getReg();
    if (Reg == VK::DCMR || Reg == VK::VL || Reg == VK::VTYPE ||
        VK::VPRegsRegClass.contains(Reg))
      return true;
  }
  return false;
}

/// Turns the RTS \p Ret into RTSD #Size, or RTSD #Size with the pops of
/// the registers First to Last when \p First is not 0.
void turnRTSIntoRTSD(const FrameContext &C, MachineInstr &Ret, int64_t Size,
                     unsigned First, unsigned Last) {
  if (Ret.getOpcode() != VK::RTS)
    VELMOR_INTERNAL_ERROR("RTS expected.");
  Ret.setDesc(C.TII.get(First ? VK::RTSD_U8_RtoR : VK::RTSD_U8));
  Ret.addOperand(C.MF, MachineOperand::CreateImm(Size));
  if (First)
    for (unsigned N = VektRegisterInfo::reg2Suffix(First),
                  E = VektRegisterInfo::reg2Suffix(Last);
         N <= E; ++N)
      Ret.addOperand(C.MF, MachineOperand::CreateReg(
                               VektRegisterInfo::suffix2GPReg(N), true));
  Ret.addImplicitDefUseOperands(C.MF);
}

/// Rewrites the return of an interrupt handler, task or task-exception
/// handler.
void rewriteSpecialReturn(const FrameContext &C, MachineInstr &Ret) {
  const Function &F = C.MF.getFunction();
  const velmor::VektInterruptDirective *ID = C.FI.getInterruptDirective();
  bool Task = C.FI.hasTask(), TaskException = C.FI.hasTaskexception();
  if (Task || TaskException || (ID && ID->isOsInterrupt())) {
    velmor::VektPragmaDirectiveBase Pragmas;
    GlobalVariable *Info = nullptr;
    if (!Pragmas.hasOscallDirective(F, Info))
      VELMOR_INTERNAL_ERROR("同時に#pragma oscallが指定されているはず");
    velmor::VektOscallDirective Oscall(*Info);
    MachineBasicBlock &MBB = *Ret.getParent();
    if (Oscall.getFunctionCode() != -1)
      BuildMI(MBB, Ret, Ret.getDebugLoc(), C.TII.get(VK::MOV_L_I32_R), VK::R1)
          .addImm(Oscall.getFunctionCode());
    Ret.setDesc(C.TII.get(Task            ? VK::TASK_RET
                          : TaskException ? VK::TASKEXCEPTION_RET
                                          : VK::INTERRUPT_OS_RET));
    Ret.addOperand(C.MF, MachineOperand::CreateImm(Oscall.getIntNumber()));
    return;
  }
  if (!ID)
    VELMOR_INTERNAL_ERROR("ここには到達しない");
  Ret.setDesc(C.TII.get(ID->isFastInterrupt() ? VK::RTFI : VK::RTE));
}

/// A volatile reference to the 4-byte guard object of a protected frame.
MachineMemOperand *guardRef(const FrameContext &C,
                            MachineMemOperand::Flags Flags) {
  return C.MF.getMachineMemOperand(
      MachinePointerInfo::getFixedStack(C.MF, C.MFI.getStackProtectorIndex()),
      Flags | MachineMemOperand::MOVolatile, 4, Align(4));
}

/// The tail branch of a failed guard check to the routine \p Fail, by the
/// branch width the run guarantees.
void emitStackProtectorFailure(const FrameContext &C, MachineBasicBlock &MBB,
                               const DebugLoc &DL, const Function *Fail) {
  const VektInstrInfo &TII = C.TII;
  switch (velmor::Vekt::getMaxBranchOffset()) {
  case 1:
    BuildMI(&MBB, DL, TII.get(VK::TAILBRA_W_Lbl)).addGlobalAddress(Fail, 0);
    return;
  case 3:
    BuildMI(&MBB, DL, TII.get(VK::TAILBRA_Lbl)).addGlobalAddress(Fail, 0);
    return;
  case 4: {
    MachineInstr *Branch;
    if (C.MF.getTarget().isPositionIndependent()) {
      unsigned Label =
          C.MF.getInfo<VektMachineFunctionInfo>()->allocateInstrLabels(1);
      Branch = BuildMI(&MBB, DL, TII.get(VK::TAILBRA_PicLbl))
                   .addGlobalAddress(Fail, 0)
                   .addImm(Label);
    } else {
      Branch = BuildMI(&MBB, DL, TII.get(VK::TAILJMP_Lbl))
                   .addGlobalAddress(Fail, 0);
    }
    // The tail branch loads the routine's address into R5.
    Branch->addRegisterDead(VK::R5, &C.RI, /*AddIfNotFound=*/true);
    return;
  }
  default:
    VELMOR_INTERNAL_ERROR("Not supposed.");
  }
}

/// Checks the guard word of a protected function before the return \p Ret
/// of \p MBB: a mismatch branches to a new failure block, which tail-calls
/// the directive's failure routine; the return moves into a new
/// continuation block, which is returned and receives the rest of the
/// epilogue.
MachineBasicBlock &emitStackProtectorCheck(const FrameContext &C,
                                           MachineBasicBlock &MBB,
                                           MachineInstr &Ret) {
  if (!MBB.succ_empty())
    VELMOR_INTERNAL_ERROR("Not supposed.");
  MachineFunction &MF = C.MF;
  const VektInstrInfo &TII = C.TII;
  velmor::StackProtectorDirective Directive(MF);
  DebugLoc DL = Ret.getDebugLoc();

  MachineBasicBlock *Cont = MF.CreateMachineBasicBlock(MBB.getBasicBlock());
  MachineBasicBlock *Fail = MF.CreateMachineBasicBlock(MBB.getBasicBlock());
  MachineFunction::iterator Pos = std::next(MBB.getIterator());
  MF.insert(Pos, Cont);
  MF.insert(Pos, Fail);
  MBB.addSuccessor(Cont);
  MBB.addSuccessor(Fail);

  unsigned S = C.RI.getRegForStackProtectorOrVCRAccess(MF);
  BuildMI(MBB, Ret, DL, TII.get(VK::MOV_L_Mdf_R), S)
      .addImm(0)
      .addFrameIndex(C.MFI.getStackProtectorIndex())
      .addReg(VK::R0, RegState::Implicit)
      .addMemOperand(guardRef(C, MachineMemOperand::MOLoad));
  BuildMI(MBB, Ret, DL, TII.get(VK::CMP_I32_R))
      .addImm(Directive.getGuardValue())
      .addReg(S, RegState::Kill);
  MachineInstr *Branch = BuildMI(MBB, Ret, DL, TII.get(VK::BNE_Lbl))
                             .addMBB(Fail);
  Branch->addRegisterKilled(VK::FLAGS, &C.RI, /*AddIfNotFound=*/true);

  emitStackProtectorFailure(C, *Fail, DL, Directive.getFailureFunction());

  // What is live after the branch is live into the continuation. The
  // callee-saved registers that the function leaves untouched are live
  // everywhere and are not listed.
  LivePhysRegs Live(C.RI);
  Live.addLiveInsNoPristines(MBB);
  for (MachineBasicBlock::iterator I = MBB.begin(), E = Ret.getIterator();
       I != E; ++I) {
    SmallVector<std::pair<MCPhysReg, const MachineOperand *>, 4> Clobbers;
    Live.stepForward(*I, Clobbers);
  }
  BitVector Reserved = C.RI.getReservedRegs(MF);
  for (MCPhysReg Reg : Live)
    if (!Reserved.test(Reg))
      Cont->addLiveIn(Reg);
  Cont->sortUniqueLiveIns();
  Cont->splice(Cont->end(), &MBB, Ret.getIterator(), MBB.end());
  return *Cont;
}

/// Whether a handler that saves the Angu status must save it: when it
/// calls out, since the callee may use the unit, or when it accesses the
/// unit's data registers itself.
bool needsAnguStatusSave(MachineFunction &MF, const velmor::VektSubtarget &ST) {
  std::vector<velmor::VektTemporarilyAnguRegOperandAdder::AnguAccessEntry>
      Accesses;
  bool HasCall = velmor::VektTemporarilyAnguRegOperandAdder::collectAnguAccess(
      MF, ST.getAnguRegisterInfo(), Accesses);
  return HasCall || !Accesses.empty();
}

} // end anonymous namespace

void velmor::VektFrameLowering::determineCalleeSaves(MachineFunction &MF,
                                                     BitVector &SavedRegs,
                                                     RegScavenger *RS) const {
  TargetFrameLowering::determineCalleeSaves(MF, SavedRegs, RS);
  FrameContext C(MF);
  if (hasFP(MF))
    SavedRegs.set(VK::R7);
  // A protected function keeps its guard word in a 4-byte object.
  bool Protected = setHasStackProtector(MF, 4, Align(4));
  // The accumulator saves of an interrupt handler borrow consecutive
  // general registers, which the handler then saves itself.
  const VektInterruptDirective *ID = C.FI.getInterruptDirective();
  if (ID && ID->saveAccumulator()) {
    static const unsigned Version1[] = {VK::ACC};
    static const unsigned Later[] = {VK::A0, VK::A1};
    ArrayRef<unsigned> Accumulators =
        C.ST.getISAVersion() <= 1 ? makeArrayRef(Version1) : makeArrayRef(Later);
    for (unsigned X : Accumulators) {
      unsigned Probe = X == VK::ACC ? unsigned(VK::A0) : X;
      if (!MF.getRegInfo().isPhysRegModified(Probe) && !SavedRegs.test(Probe))
        continue;
      unsigned N = C.spillSize(X) / 4;
      for (unsigned T : C.RI.getTemporaryRegistersForSaveOrRestore(MF, N))
        SavedRegs.set(T);
    }
  }
  // The Angu status save borrows three consecutive general registers.
  if (ID && ID->saveAnguStatus() && needsAnguStatusSave(MF, C.ST)) {
    SavedRegs.set(VK::DTSRX);
    for (unsigned T : C.RI.getTemporaryRegistersForSaveOrRestore(MF, 3))
      SavedRegs.set(T);
  }
  // The guard word and the vector control registers move through a
  // scratch register, which a handler saves as well.
  const MachineRegisterInfo &MRI = MF.getRegInfo();
  if (ID && (Protected || MRI.isPhysRegUsed(VK::VL) ||
             MRI.isPhysRegUsed(VK::VTYPE)))
    SavedRegs.set(C.RI.getRegForStackProtectorOrVCRAccess(MF));
  C.RI.allocateTemporaryRegistersForFrameIndexElimination(MF, SavedRegs);
}

bool velmor::VektFrameLowering::spillCalleeSavedRegisters(
    MachineBasicBlock &MBB, MachineBasicBlock::iterator MI,
    ArrayRef<CalleeSavedInfo> CSI, const TargetRegisterInfo *TRI) const {
  if (CSI.empty())
    VELMOR_INTERNAL_ERROR("CSI should not be empty.");
  MachineFunction &MF = *MBB.getParent();
  BitVector Reserved = TRI->getReservedRegs(MF);
  for (auto It = CSI.rbegin(), E = CSI.rend(); It != E; ++It) {
    unsigned Reg = It->getReg();
    if (!Reserved.test(Reg) && !MBB.isLiveIn(Reg))
      MBB.addLiveIn(Reg);
  }
  return true;
}

bool velmor::VektFrameLowering::restoreCalleeSavedRegisters(
    MachineBasicBlock &, MachineBasicBlock::iterator,
    MutableArrayRef<CalleeSavedInfo>, const TargetRegisterInfo *) const {
  return true;
}

uint64_t velmor::VektFrameLowering::getPushedBytesBeyondStackSize(
    const MachineFunction &MF) {
  const MachineFrameInfo &MFI = MF.getFrameInfo();
  if (!MFI.isCalleeSavedInfoValid())
    return 0;
  for (const CalleeSavedInfo &I : MFI.getCalleeSavedInfo())
    if (I.getReg() == VK::DTSRX)
      return velmor::OptimizeLevel == velmor::OptLevel::Speed ? 4 : 8;
  return 0;
}

void velmor::VektFrameLowering::emitPrologue(MachineFunction &MF,
                                             MachineBasicBlock &MBB) const {
  FrameContext C(MF);
  MachineBasicBlock::iterator I = MBB.begin();
  // The start-up code goes ahead of everything inserted below.
  C.FI.emitAdditionalPrologue(MF);
  DebugLoc DL;

  const VektInterruptDirective *ID = C.FI.getInterruptDirective();
  if (ID && ID->saveRegisterBank())
    BuildMI(MBB, I, DL, C.TII.get(VK::SAVE_I)).addImm(ID->getRegisterBank());

  C.RI.emitSpillVPRegs(MBB, I);

  RegRangeList RRanges =
      VektRegisterInfo::getSavedRegRanges(MF, VK::GPRegsRegClass);
  // With accumulators to save at the highest level, the first registers
  // of the first range are pushed singly, so that the call-frame
  // information can describe them one by one.
  if (OptimizeLevel == OptLevel::Speed && !RRanges.empty() &&
      (C.saves(VK::A0) || C.saves(VK::A1))) {
    auto [First, Last] = RRanges.front();
    unsigned K = std::min(First + 3, Last);
    RegRangeList Split;
    for (unsigned N = First; N < K; ++N)
      Split.push_back({N, N});
    Split.push_back({K, Last});
    Split.append(RRanges.begin() + 1, RRanges.end());
    RRanges = Split;
  }
  RegRangeList DRanges =
      VektRegisterInfo::getSavedRegRanges(MF, VK::DPRegsRegClass);
  emitPushXPRegs(C, MBB, I, DRanges, DPRegPushPopHelper());
  emitPushXPRegs(C, MBB, I, RRanges, GPRegPushPopHelper());

  unsigned AccumulatorsLeft = C.saves(VK::A0) + C.saves(VK::A1);
  for (const CalleeSavedInfo &Info : C.MFI.getCalleeSavedInfo())
    if (isSpecialSaved(Info.getReg()))
      emitSpecialSave(C, MBB, I, Info.getReg(), AccumulatorsLeft);

  uint64_t StackSize = alignTo(C.MFI.getStackSize(), 4);
  C.MFI.setStackSize(StackSize);
  if (StackSize > 2147483647)
    VelmorOutputErrorMessage("", 0, E40204, "", "");
  int64_t Local = int64_t(StackSize) - int64_t(C.savedBytes());
  if (hasStackProtector(C.MFI)) {
    unsigned S = C.RI.getRegForStackProtectorOrVCRAccess(MF);
    BuildMI(MBB, I, DL, C.TII.get(VK::MOV_L_I32_R), S)
        .addImm(StackProtectorDirective(MF).getGuardValue());
    BuildMI(MBB, I, DL, C.TII.get(VK::PUSH_L_R))
        .addReg(S, RegState::Kill)
        .addMemOperand(guardRef(C, MachineMemOperand::MOStore));
    Local -= 4;
  }
  C.adjustStackPointer(MBB, I, DL, VK::R0, -Local);
  if (hasFP(MF))
    BuildMI(MBB, I, DL, C.TII.get(VK::MOV_L_R_R), VK::R7).addReg(VK::R0);
}

void velmor::VektFrameLowering::emitEpilogue(
    MachineFunction &MF, MachineBasicBlock &ReturnBlock) const {
  FrameContext C(MF);
  MachineBasicBlock::iterator RI = ReturnBlock.getLastNonDebugInstr();
  if (RI == ReturnBlock.end() || !RI->isReturn())
    VELMOR_INTERNAL_ERROR("MBB doesn't end with RTS or tailcall");
  MachineInstr &Ret = *RI;
  DebugLoc DL = Ret.getDebugLoc();
  // The guard check stays in the return block; the rest of the epilogue
  // goes with the return into the continuation block.
  MachineBasicBlock &MBB = hasStackProtector(C.MFI)
                               ? emitStackProtectorCheck(C, ReturnBlock, Ret)
                               : ReturnBlock;

  uint64_t StackSize = C.MFI.getStackSize();
  if (StackSize > 2147483647)
    VELMOR_INTERNAL_ERROR("emitPrologue()にて保証している");
  int64_t E = int64_t(StackSize);
  int64_t Local = E - int64_t(C.savedBytes());
  RegRangeList RRanges =
      VektRegisterInfo::getSavedRegRanges(MF, VK::GPRegsRegClass);
  RegRangeList DRanges =
      VektRegisterInfo::getSavedRegRanges(MF, VK::DPRegsRegClass);
  unsigned FrameReg = C.frameRegister();
  const VektInterruptDirective *ID = C.FI.getInterruptDirective();
  bool SpecialReturn = ID || C.FI.hasTask() || C.FI.hasTaskexception();

  if (!SpecialReturn && Ret.getOpcode() == VK::RTS && E > 0 && E <= 1032 &&
      DRanges.empty() && !savesVectorState(C)) {
    // Return with deallocation. Variable-sized objects leave the stack
    // pointer below the frame, so it is brought back before RTSD unless an
    // adjustment from the frame pointer does so anyway.
    bool StackPointerRestored = FrameReg == VK::R0;
    if (E > 1023 && RRanges.size() <= 1) {
      C.adjustStackPointer(MBB, RI, DL, FrameReg, E - 1020);
      E = 1020;
      StackPointerRestored = true;
    }
    if (RRanges.size() > 1) {
      C.adjustStackPointer(MBB, RI, DL, FrameReg, Local);
      StackPointerRestored = true;
    }
    if (!StackPointerRestored && C.MFI.hasVarSizedObjects())
      C.adjustStackPointer(MBB, RI, DL, FrameReg, 0);
    if (RRanges.empty()) {
      turnRTSIntoRTSD(C, Ret, E, 0, 0);
      return;
    }
    auto [A, B] = RRanges.back();
    RRanges.pop_back();
    if (!RRanges.empty()) {
      unsigned Popped = emitPopXPRegs(C, MBB, RI, RRanges, GPRegPushPopHelper());
      E = E - Local - 4 * int64_t(Popped);
      if (E < 0)
        VELMOR_INTERNAL_ERROR("frameSize must be zero or positive.");
    }
    turnRTSIntoRTSD(C, Ret, E, VektRegisterInfo::suffix2GPReg(A),
                    VektRegisterInfo::suffix2GPReg(B));
    return;
  }

  C.adjustStackPointer(MBB, RI, DL, FrameReg, Local);
  const std::vector<CalleeSavedInfo> &CSI = C.MFI.getCalleeSavedInfo();
  for (auto It = CSI.rbegin(), End = CSI.rend(); It != End; ++It)
    if (isSpecialSaved(It->getReg()))
      emitSpecialRestore(C, MBB, RI, It->getReg());
  emitPopXPRegs(C, MBB, RI, RRanges, GPRegPushPopHelper());
  emitPopXPRegs(C, MBB, RI, DRanges, DPRegPushPopHelper());
  C.RI.emitRestoreVPRegs(MBB, RI);
  if (ID && ID->saveRegisterBank())
    BuildMI(MBB, RI, DL, C.TII.get(VK::RSTR_I)).addImm(ID->getRegisterBank());
  if (SpecialReturn)
    rewriteSpecialReturn(C, Ret);
}

bool velmor::VektFrameLowering::needsFrameIndexResolution(
    const MachineFunction &MF) const {
  const MachineFrameInfo &MFI = MF.getFrameInfo();
  return MFI.hasStackObjects() || MFI.adjustsStack();
}

MachineBasicBlock::iterator
velmor::VektFrameLowering::eliminateCallFramePseudoInstr(
    MachineFunction &MF, MachineBasicBlock &MBB,
    MachineBasicBlock::iterator I) const {
  const auto &TII = *MF.getSubtarget<velmor::VektSubtarget>().getInstrInfo();
  if (!I->getOperand(0).isImm())
    VELMOR_INTERNAL_ERROR("Wrong MachineOperand accessor");
  int64_t Amount = I->getOperand(0).getImm();
  if (Amount) {
    unsigned Opcode = I->getOpcode();
    bool Down = Opcode == VK::ADJCALLSTACKDOWN ||
                Opcode == VK::ADJCALLSTACKDOWN_WITH_FLAGSDEF;
    const MachineOperand *Flags = I->findRegisterDefOperand(VK::FLAGS);
    TII.buildAddImmRegInstr(MBB, I, I->getDebugLoc(), Down ? -Amount : Amount,
                            VK::R0, VK::R0, /*IsDead=*/false,
                            /*FlagsAreDead=*/Flags && Flags->isDead());
  }
  return MBB.erase(I);
}

StackOffset velmor::VektFrameLowering::getFrameIndexReference(
    const MachineFunction &MF, int FI, Register &FrameReg) const {
  const auto &RI = *MF.getSubtarget<velmor::VektSubtarget>().getRegisterInfo();
  FrameReg = RI.getFrameRegister(MF);
  return StackOffset::getFixed(VektRegisterInfo::stackObjectOffset(FI, MF));
}
