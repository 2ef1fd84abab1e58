//===- PrologEpilogInserter.cpp - Frame finalisation ----------------------===//
//
// One run per machine function, in this order: the call-frame pseudo
// instructions are collected (and eliminated at once where their stack
// adjustment never matters to frame addressing), the callee-saved
// registers are chosen and given slots, their saves and restores are
// inserted, the frame is laid out, the prologue and epilogues are emitted,
// and the frame indexes and remaining call-frame pseudos are replaced.
//
// Layout runs from the top of the frame in the direction of growth: fixed
// objects, callee-saved slots, the stack-protector object, the scavenging
// slots of a function with a frame pointer, the other objects, one area for
// all preallocated objects, the scavenging slots of a function without a
// frame pointer, and the rounding of a frame that calls or allocates.
//
// Frame-index replacement walks each block from the top. After the target
// rewrote an instruction, the walk resumes in front of the debug values the
// instruction carries, so that whatever the target inserted there, the
// debug values and the instruction itself are visited again.
//
//===----------------------------------------------------------------------===//

#include "velmor/CodeGen/AroundAllocation/PrologEpilogInserter.h"
#include "velmor/CodeGen/MachineIR/MachineFrameAdditions.h"
#include "velmor/CodeGen/MachineIR/MachineInstrAdditions.h"
#include "velmor/Support/ErrorHandling.h"

#include "llvm/ADT/DenseMap.h"
#include "llvm/CodeGen/MachineFrameInfo.h"
#include "llvm/CodeGen/MachineFunction.h"
#include "llvm/CodeGen/MachineFunctionPass.h"
#include "llvm/CodeGen/MachineRegisterInfo.h"
#include "llvm/CodeGen/RegisterScavenging.h"
#include "llvm/CodeGen/TargetFrameLowering.h"
#include "llvm/CodeGen/TargetInstrInfo.h"
#include "llvm/CodeGen/TargetRegisterInfo.h"
#include "llvm/CodeGen/TargetSubtargetInfo.h"
#include "llvm/IR/Function.h"

#include <climits>
#include <memory>
#include <vector>

using namespace llvm;
using namespace velmor;

namespace {

class PEI : public MachineFunctionPass {
public:
  static char ID;
  PEI() : MachineFunctionPass(ID) {}

  StringRef getPassName() const override {
    return "Prolog/Epilog Insertion & Frame Finalization";
  }
  bool runOnMachineFunction(MachineFunction &MF) override;

private:
  std::unique_ptr<RegScavenger> RS;
  /// The frame indexes of the callee-saved slots created here.
  unsigned MinCSFrameIndex = INT_MAX;
  unsigned MaxCSFrameIndex = 0;
  /// Whether call-frame pseudo instructions are left for frame-index
  /// replacement.
  bool CallFramePseudosLeft = false;

  void calculateCallFrameInfo(MachineFunction &MF);
  void calculateCalleeSavedRegisters(MachineFunction &MF);
  void insertCSRSavesAndRestores(MachineFunction &MF);
  void calculateFrameObjectOffsets(MachineFunction &MF);
  void insertPrologEpilogCode(MachineFunction &MF);
  void replaceFrameIndices(MachineFunction &MF);
  void replaceFrameIndices(MachineFunction &MF, MachineBasicBlock &MBB);
};

} // namespace

char PEI::ID = 0;

FunctionPass *velmor::createPrologEpilogCodeInserter() { return new PEI(); }

static bool isCallFramePseudo(const MachineInstr &MI,
                              const TargetInstrInfo &TII) {
  unsigned Opcode = MI.getOpcode();
  return Opcode == TII.getCallFrameSetupOpcode() ||
         Opcode == TII.getCallFrameDestroyOpcode();
}

bool PEI::runOnMachineFunction(MachineFunction &MF) {
  const TargetRegisterInfo &TRI = *MF.getSubtarget().getRegisterInfo();
  const TargetFrameLowering &TFL = *MF.getSubtarget().getFrameLowering();
  // A naked function has no frame of its own: its body is all there is.
  bool Naked = MF.getFunction().hasFnAttribute(Attribute::Naked);

  RS.reset(TRI.requiresRegisterScavenging(MF) ? new RegScavenger() : nullptr);
  calculateCallFrameInfo(MF);
  calculateCalleeSavedRegisters(MF);
  if (!Naked)
    insertCSRSavesAndRestores(MF);
  TFL.processFunctionBeforeFrameFinalized(MF, RS.get());
  calculateFrameObjectOffsets(MF);
  if (!Naked)
    insertPrologEpilogCode(MF);
  TFL.processFunctionBeforeFrameIndicesReplaced(MF, RS.get());
  replaceFrameIndices(MF);
  RS.reset();
  return true;
}

void PEI::calculateCallFrameInfo(MachineFunction &MF) {
  const TargetInstrInfo &TII = *MF.getSubtarget().getInstrInfo();
  const TargetFrameLowering &TFL = *MF.getSubtarget().getFrameLowering();
  MachineFrameInfo &MFI = MF.getFrameInfo();
  CallFramePseudosLeft = false;
  MFI.setMaxCallFrameSize(0);
  if (TII.getCallFrameSetupOpcode() == ~0u &&
      TII.getCallFrameDestroyOpcode() == ~0u)
    return;

  uint64_t MaxCallFrameSize = 0;
  std::vector<MachineBasicBlock::iterator> Pseudos;
  for (MachineBasicBlock &MBB : MF)
    for (MachineBasicBlock::iterator I = MBB.begin(), E = MBB.end(); I != E;
         ++I) {
      if (!isCallFramePseudo(*I, TII))
        continue;
      if (I->getNumOperands() < 1 || !I->getOperand(0).isImm())
        VELMOR_INTERNAL_ERROR("Call Frame Setup/Destroy Pseudo instructions "
                              "should have a single immediate argument!");
      MaxCallFrameSize =
          std::max(MaxCallFrameSize, uint64_t(I->getOperand(0).getImm()));
      Pseudos.push_back(I);
    }
  MFI.setMaxCallFrameSize(MaxCallFrameSize);
  if (Pseudos.empty())
    return;
  MFI.setAdjustsStack(true);

  // With a reserved call frame or a frame pointer, the stack pointer's
  // moves around calls do not affect frame addressing.
  if (!TFL.hasReservedCallFrame(MF) && !TFL.hasFP(MF)) {
    CallFramePseudosLeft = true;
    return;
  }
  for (MachineBasicBlock::iterator I : Pseudos)
    TFL.eliminateCallFramePseudoInstr(MF, *I->getParent(), I);
}

void PEI::calculateCalleeSavedRegisters(MachineFunction &MF) {
  const TargetRegisterInfo &TRI = *MF.getSubtarget().getRegisterInfo();
  const TargetFrameLowering &TFL = *MF.getSubtarget().getFrameLowering();
  MachineFrameInfo &MFI = MF.getFrameInfo();
  MinCSFrameIndex = INT_MAX;
  MaxCSFrameIndex = 0;

  BitVector SavedRegs;
  TFL.determineCalleeSaves(MF, SavedRegs, RS.get());
  std::vector<CalleeSavedInfo> CSI;
  if (const MCPhysReg *CSRegs = MF.getRegInfo().getCalleeSavedRegs())
    for (unsigned I = 0; CSRegs[I]; ++I)
      if (SavedRegs.test(CSRegs[I]))
        CSI.push_back(CalleeSavedInfo(CSRegs[I]));

  if (!TFL.assignCalleeSavedSpillSlots(MF, &TRI, CSI, MinCSFrameIndex,
                                       MaxCSFrameIndex)) {
    unsigned NumFixedSlots = 0;
    const TargetFrameLowering::SpillSlot *FixedSlots =
        TFL.getCalleeSavedSpillSlots(NumFixedSlots);
    for (CalleeSavedInfo &CS : CSI) {
      Register Reg = CS.getReg();
      int FI;
      if (TRI.hasReservedSpillSlot(MF, Reg, FI)) {
        CS.setFrameIdx(FI);
        continue;
      }
      const TargetRegisterClass &RC = *TRI.getMinimalPhysRegClass(Reg);
      unsigned Size = TRI.getSpillSize(RC);
      const TargetFrameLowering::SpillSlot *Fixed = FixedSlots;
      const TargetFrameLowering::SpillSlot *FixedEnd = FixedSlots + NumFixedSlots;
      while (Fixed != FixedEnd && Fixed->Reg != Reg)
        ++Fixed;
      if (Fixed != FixedEnd) {
        FI = MFI.CreateFixedSpillStackObject(Size, Fixed->Offset);
      } else {
        Align Alignment = std::min(TRI.getSpillAlign(RC), TFL.getStackAlign());
        FI = MFI.CreateStackObject(Size, Alignment, /*isSpillSlot=*/true);
        MinCSFrameIndex = std::min(MinCSFrameIndex, unsigned(FI));
        MaxCSFrameIndex = std::max(MaxCSFrameIndex, unsigned(FI));
      }
      CS.setFrameIdx(FI);
    }
  }
  MFI.setCalleeSavedInfo(CSI);
  MFI.setCalleeSavedInfoValid(true);
}

void PEI::insertCSRSavesAndRestores(MachineFunction &MF) {
  const TargetRegisterInfo &TRI = *MF.getSubtarget().getRegisterInfo();
  const TargetInstrInfo &TII = *MF.getSubtarget().getInstrInfo();
  const TargetFrameLowering &TFL = *MF.getSubtarget().getFrameLowering();
  MachineFrameInfo &MFI = MF.getFrameInfo();
  std::vector<CalleeSavedInfo> CSI = MFI.getCalleeSavedInfo();
  if (CSI.empty())
    return;

  MachineBasicBlock &Entry = MF.front();
  if (!TFL.spillCalleeSavedRegisters(Entry, Entry.begin(), CSI, &TRI))
    for (const CalleeSavedInfo &CS : CSI) {
      Register Reg = CS.getReg();
      if (!MF.getRegInfo().isReserved(Reg) && !Entry.isLiveIn(Reg))
        Entry.addLiveIn(Reg);
      TII.storeRegToStackSlot(Entry, Entry.begin(), Reg, /*isKill=*/true,
                              CS.getFrameIdx(), TRI.getMinimalPhysRegClass(Reg),
                              &TRI);
    }

  for (MachineBasicBlock &MBB : MF) {
    if (MBB.empty() || !MBB.back().isReturn())
      continue;
    MachineBasicBlock::iterator I = MBB.getFirstTerminator();
    if (TFL.restoreCalleeSavedRegisters(MBB, I, CSI, &TRI))
      continue;
    for (const CalleeSavedInfo &CS : CSI) {
      size_t Before = MBB.size();
      TII.loadRegFromStackSlot(MBB, I, CS.getReg(), CS.getFrameIdx(),
                               TRI.getMinimalPhysRegClass(CS.getReg()), &TRI);
      if (MBB.size() == Before)
        VELMOR_INTERNAL_ERROR("loadRegFromStackSlot didn't insert any code!");
    }
  }
}

namespace {
/// The running layout of one frame.
struct FrameLayout {
  MachineFrameInfo &MFI;
  bool GrowsDown;
  int64_t Offset = 0;
  Align MaxAlign;

  FrameLayout(MachineFrameInfo &MFI, bool GrowsDown)
      : MFI(MFI), GrowsDown(GrowsDown), MaxAlign(MFI.getMaxAlign()) {}

  static int64_t roundUp(int64_t Value, int64_t Alignment) {
    return (Value + Alignment - 1) / Alignment * Alignment;
  }

  void place(int FI, bool RaisesMaxAlign = true) {
    int64_t Size = MFI.getObjectSize(FI);
    Align A = MFI.getObjectAlign(FI);
    if (GrowsDown) {
      Offset = roundUp(Offset + Size, int64_t(A.value()));
      MFI.setObjectOffset(FI, -Offset);
    } else {
      Offset = roundUp(Offset, int64_t(A.value()));
      MFI.setObjectOffset(FI, Offset);
      Offset += Size;
    }
    if (RaisesMaxAlign)
      MaxAlign = std::max(MaxAlign, A);
  }
};
} // namespace

/// Stops the run when a preallocated object of \p MFI shares a byte with an
/// object laid out around it.
static void checkPreallocatedOverlap(const MachineFrameInfo &MFI,
                                     ArrayRef<int> Preallocated) {
  for (int P : Preallocated) {
    int64_t PBegin = MFI.getObjectOffset(P);
    int64_t PEnd = PBegin + int64_t(MFI.getObjectSize(P));
    for (int FI = MFI.getObjectIndexBegin(), E = MFI.getObjectIndexEnd();
         FI != E; ++FI) {
      if (MFI.isDeadObjectIndex(FI) || MFI.getObjectSize(FI) == 0 ||
          (FI >= 0 && isPreallocatedObjectIndex(MFI, FI)))
        continue;
      int64_t Begin = MFI.getObjectOffset(FI);
      int64_t End = Begin + int64_t(MFI.getObjectSize(FI));
      if (Begin < PEnd && PBegin < End)
        VELMOR_INTERNAL_ERROR("Preallocated stack object overlaps another.");
    }
  }
}

void PEI::calculateFrameObjectOffsets(MachineFunction &MF) {
  const TargetFrameLowering &TFL = *MF.getSubtarget().getFrameLowering();
  MachineFrameInfo &MFI = MF.getFrameInfo();
  bool GrowsDown =
      TFL.getStackGrowthDirection() == TargetFrameLowering::StackGrowsDown;
  int64_t LocalAreaOffset = TFL.getOffsetOfLocalArea();
  int64_t StackAlign = int64_t(TFL.getStackAlign().value());

  int64_t Offset0 = GrowsDown ? -LocalAreaOffset : LocalAreaOffset;
  if (Offset0 < 0)
    VELMOR_INTERNAL_ERROR(
        "Local area offset should be in direction of stack growth");
  FrameLayout L(MFI, GrowsDown);
  L.Offset = Offset0;

  for (int FI = MFI.getObjectIndexBegin(); FI != 0; ++FI) {
    int64_t Extent = GrowsDown
                         ? -MFI.getObjectOffset(FI)
                         : MFI.getObjectOffset(FI) + MFI.getObjectSize(FI);
    L.Offset = std::max(L.Offset, Extent);
  }

  if (MinCSFrameIndex <= MaxCSFrameIndex) {
    for (unsigned I = 0, N = MaxCSFrameIndex - MinCSFrameIndex + 1; I != N;
         ++I) {
      int FI = int(GrowsDown ? MinCSFrameIndex + I : MaxCSFrameIndex - I);
      if (!MFI.isDeadObjectIndex(FI))
        L.place(FI);
    }
  }
  auto isCalleeSavedSlot = [&](int FI) {
    return unsigned(FI) >= MinCSFrameIndex && unsigned(FI) <= MaxCSFrameIndex;
  };

  int Protector = hasStackProtector(MFI) ? MFI.getStackProtectorIndex() : -1;
  if (Protector >= 0)
    L.place(Protector);

  SmallVector<int, 2> ScavengingSlots;
  if (RS)
    RS->getScavengingFrameIndices(ScavengingSlots);
  bool HasFP = TFL.hasFP(MF);
  if (HasFP)
    for (int FI : ScavengingSlots)
      if (FI >= 0)
        L.place(FI, /*RaisesMaxAlign=*/false);

  SmallVector<int, 4> Preallocated;
  int64_t Lo = 0, Hi = 0;
  for (int FI = 0, E = MFI.getObjectIndexEnd(); FI != E; ++FI) {
    if (isCalleeSavedSlot(FI) || (RS && RS->isScavengingFrameIndex(FI)) ||
        MFI.isDeadObjectIndex(FI) || FI == Protector)
      continue;
    if (!isPreallocatedObjectIndex(MFI, FI)) {
      L.place(FI);
      continue;
    }
    int64_t P = getPreassignedObjectOffset(MFI, FI);
    int64_t End = P + int64_t(MFI.getObjectSize(FI));
    Lo = Preallocated.empty() ? P : std::min(Lo, P);
    Hi = Preallocated.empty() ? End : std::max(Hi, End);
    Preallocated.push_back(FI);
    L.MaxAlign = std::max(L.MaxAlign, MFI.getObjectAlign(FI));
  }

  // One area holds every preallocated object; holes in it stay unused.
  if (!Preallocated.empty()) {
    uint32_t Mask = uint32_t(StackAlign - 1);
    uint32_t Edge = uint32_t(GrowsDown ? Hi : -Lo);
    if ((Edge & Mask) + (uint32_t(L.Offset) & Mask) > uint32_t(StackAlign))
      L.Offset = FrameLayout::roundUp(L.Offset, StackAlign);
    L.Offset = (L.Offset + (Hi - Lo) + int64_t(Mask)) & ~int64_t(Mask);
  }

  if (!HasFP)
    for (int FI : ScavengingSlots)
      if (FI >= 0)
        L.place(FI);

  if (!TFL.targetHandlesStackFrameRounding() &&
      (MFI.adjustsStack() || MFI.hasVarSizedObjects())) {
    if (TFL.hasReservedCallFrame(MF))
      L.Offset += int64_t(MFI.getMaxCallFrameSize());
    L.Offset = (L.Offset + StackAlign - 1) & ~(StackAlign - 1);
  }

  int64_t StackSize = L.Offset - Offset0;
  MFI.setStackSize(uint64_t(StackSize));

  // A preallocated object lies at its preassigned offset from the stack
  // pointer after the prologue.
  for (int FI : Preallocated) {
    int64_t P = getPreassignedObjectOffset(MFI, FI);
    MFI.setObjectOffset(FI, GrowsDown ? P + LocalAreaOffset - StackSize
                                      : StackSize + P - LocalAreaOffset);
  }
  checkPreallocatedOverlap(MFI, Preallocated);
  MFI.ensureMaxAlignment(L.MaxAlign);
}

void PEI::insertPrologEpilogCode(MachineFunction &MF) {
  const TargetFrameLowering &TFL = *MF.getSubtarget().getFrameLowering();
  // The target may split return blocks while emitting an epilogue.
  SmallVector<MachineBasicBlock *, 4> ReturnBlocks;
  for (MachineBasicBlock &MBB : MF)
    if (!MBB.empty() && MBB.back().isReturn())
      ReturnBlocks.push_back(&MBB);
  TFL.emitPrologue(MF, MF.front());
  for (MachineBasicBlock *MBB : ReturnBlocks)
    TFL.emitEpilogue(MF, *MBB);
}

void PEI::replaceFrameIndices(MachineFunction &MF) {
  if (!MF.getFrameInfo().hasStackObjects() && !CallFramePseudosLeft)
    return;
  if (!MF.getSubtarget().getRegisterInfo())
    VELMOR_INTERNAL_ERROR("TM::getRegisterInfo() must be implemented!");
  for (MachineBasicBlock &MBB : MF)
    replaceFrameIndices(MF, MBB);
}

/// The index of the first frame-index operand of \p MI, or -1.
static int firstFrameIndexOperand(const MachineInstr &MI) {
  for (unsigned I = 0, E = MI.getNumOperands(); I != E; ++I)
    if (MI.getOperand(I).isFI())
      return int(I);
  return -1;
}

static unsigned countFrameIndexOperands(const MachineInstr &MI) {
  unsigned N = 0;
  for (const MachineOperand &MO : MI.operands())
    N += MO.isFI();
  return N;
}

void PEI::replaceFrameIndices(MachineFunction &MF, MachineBasicBlock &MBB) {
  const TargetInstrInfo &TII = *MF.getSubtarget().getInstrInfo();
  const TargetRegisterInfo &TRI = *MF.getSubtarget().getRegisterInfo();
  const TargetFrameLowering &TFL = *MF.getSubtarget().getFrameLowering();
  if (RS)
    RS->enterBasicBlock(MBB);

  // The frame-index operands each rewritten instruction had left; one that
  // comes round again must have fewer, or the target's rewrite made no
  // progress and the walk would never end.
  DenseMap<const MachineInstr *, unsigned> Left;
  // Where the walk goes on after the target rewrote the instruction whose
  // carried debug values start at \p First.
  auto resumeBefore = [&](MachineInstr &First) {
    return First.getIterator() == MBB.begin()
               ? MBB.end()
               : std::prev(First.getIterator());
  };
  auto resumeAt = [&](MachineBasicBlock::iterator Before) {
    return Before == MBB.end() ? MBB.begin() : std::next(Before);
  };

  MachineBasicBlock::iterator I = MBB.begin();
  while (I != MBB.end()) {
    MachineInstr &MI = *I;
    if (isCallFramePseudo(MI, TII)) {
      MachineBasicBlock::iterator Before =
          resumeBefore(carryingDBG_VALUEs_begin(MI));
      TFL.eliminateCallFramePseudoInstr(MF, MBB, I);
      I = resumeAt(Before);
      continue;
    }
    int FIOperand = firstFrameIndexOperand(MI);
    if (FIOperand < 0) {
      if (RS && !MI.isDebugValue())
        RS->forward(I);
      ++I;
      continue;
    }
    unsigned Count = countFrameIndexOperands(MI);
    auto Seen = Left.try_emplace(&MI, Count);
    if (!Seen.second && Count >= Seen.first->second)
      VELMOR_INTERNAL_ERROR("eliminateFrameIndex left the frame index.");
    Seen.first->second = Count;
    MachineBasicBlock::iterator Before =
        resumeBefore(MI.isDebugValue() ? MI : carryingDBG_VALUEs_begin(MI));
    TRI.eliminateFrameIndex(I, /*SPAdj=*/0, unsigned(FIOperand), RS.get());
    I = resumeAt(Before);
  }
}
