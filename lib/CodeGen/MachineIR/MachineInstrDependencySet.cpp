//===- MachineInstrDependencySet.cpp - May an instruction cross? ----------===//

#include "velmor/CodeGen/MachineIR/MachineInstrDependencySet.h"
#include "velmor/CodeGen/MachineIR/MachineInstrAdditions.h"
#include "velmor/Support/ErrorHandling.h"
#include "velmor/Target/VelmorInstrHooks.h"
#include "velmor/Target/VelmorRegisterHooks.h"
#include "velmor/Target/VelmorTargetMachine.h"

#include "llvm/Analysis/AliasAnalysis.h"
#include "llvm/Analysis/ValueTracking.h"
#include "llvm/CodeGen/MachineFrameInfo.h"
#include "llvm/CodeGen/MachineFunction.h"
#include "llvm/CodeGen/MachineInstr.h"
#include "llvm/CodeGen/PseudoSourceValue.h"
#include "llvm/CodeGen/TargetInstrInfo.h"
#include "llvm/CodeGen/TargetRegisterInfo.h"
#include "llvm/CodeGen/TargetSubtargetInfo.h"

#include <algorithm>

using namespace llvm;
using namespace velmor;

/// The recorded dummy access of a load or a store.
static const MachineMemOperand &dummy(bool IsLoad) {
  static const MachineMemOperand Load(
      MachinePointerInfo(),
      MachineMemOperand::MOLoad | MachineMemOperand::MOVolatile,
      MemoryLocation::UnknownSize, Align(1));
  static const MachineMemOperand Store(
      MachinePointerInfo(),
      MachineMemOperand::MOStore | MachineMemOperand::MOVolatile,
      MemoryLocation::UnknownSize, Align(1));
  return IsLoad ? Load : Store;
}

//===----------------------------------------------------------------------===//
// Register bits.
//===----------------------------------------------------------------------===//

bool MachineInstrDependencySet::RegisterBits::test(unsigned Index) const {
  return Bits.test(Index);
}

void MachineInstrDependencySet::RegisterBits::set(unsigned Index) {
  if (Bits.test(Index))
    return;
  Bits.set(Index);
  Touched.push_back(Index);
}

void MachineInstrDependencySet::RegisterBits::reset(unsigned Index) {
  Bits.reset(Index);
}

void MachineInstrDependencySet::RegisterBits::clear() {
  for (unsigned Index : Touched)
    Bits.reset(Index);
  Touched.clear();
}

void MachineInstrDependencySet::RegisterBits::unite(const RegisterBits &Other) {
  for (unsigned Index : Other.Touched)
    if (Other.test(Index))
      set(Index);
}

//===----------------------------------------------------------------------===//
// Recording.
//===----------------------------------------------------------------------===//

MachineInstrDependencySet::MachineInstrDependencySet(
    const MachineFunction &MF, AAResults *AA, const MachineRegisterInfo *MRI)
    : AA(AA), LocalDefs(0), ReadRegs(0), OutgoingDefs(0), Killed(0),
      TII(MF.getSubtarget().getInstrInfo()),
      TRI(MF.getSubtarget().getRegisterInfo()),
      Hooks(&static_cast<const VelmorTargetMachine &>(MF.getTarget())
                 .getInstrHooks(MF.getFunction())),
      RegisterHooks(static_cast<const VelmorTargetMachine &>(MF.getTarget())
                        .getRegisterHooks(MF.getFunction())),
      Index(*TRI, MRI) {
  LocalDefs = ReadRegs = OutgoingDefs = Killed = RegisterBits(Index.size());
  // The alias sets, walked once here rather than at every recording.
  AliasBegin.push_back(0);
  for (unsigned Reg = 0, E = TRI->getNumRegs(); Reg != E; ++Reg) {
    if (Reg)
      for (MCRegAliasIterator A(Reg, TRI, false); A.isValid(); ++A)
        Aliases.push_back(*A);
    AliasBegin.push_back(Aliases.size());
  }
}

void MachineInstrDependencySet::clear() {
  Empty = true;
  MemoryAccesses.clear();
  LocalDefs.clear();
  ReadRegs.clear();
  OutgoingDefs.clear();
  Barrier = false;
}

unsigned MachineInstrDependencySet::indexOf(Register Reg) const {
  unsigned I = Index(Reg);
  if (LLVM_UNLIKELY(I >= Index.size()))
    VELMOR_INTERNAL_ERROR("Out-of-bounds Bit access.");
  return I;
}

bool MachineInstrDependencySet::test(const RegisterBits &Bits,
                                     Register Reg) const {
  return Bits.test(indexOf(Reg));
}

void MachineInstrDependencySet::recordRegisterAccess(Register Reg,
                                                     RegisterBits &Bits) const {
  if (!Reg)
    VELMOR_INTERNAL_ERROR("this is not a register!");
  Bits.set(indexOf(Reg));
  if (Reg.isPhysical())
    for (unsigned A = AliasBegin[Reg], E = AliasBegin[Reg + 1]; A != E; ++A)
      Bits.set(Aliases[A]);
}

void MachineInstrDependencySet::resetSuperRegisters(RegisterBits &Killed,
                                                    Register Reg) const {
  // Narrower super-registers have fewer parts.
  auto NumParts = [&](MCPhysReg S) {
    unsigned N = 0;
    for (MCSubRegIterator Sub(S, TRI); Sub.isValid(); ++Sub)
      ++N;
    return N;
  };
  SmallVector<std::pair<unsigned, MCPhysReg>, 4> Supers;
  for (MCSuperRegIterator S(Reg, TRI); S.isValid(); ++S)
    Supers.push_back({NumParts(*S), *S});
  llvm::sort(Supers);
  for (const auto &S : Supers) {
    for (MCSubRegIterator Sub(S.second, TRI); Sub.isValid(); ++Sub)
      if (Killed.test(*Sub))
        return;
    Killed.reset(S.second);
  }
}

bool MachineInstrDependencySet::isBarrier(const MachineInstr &MI) const {
  return MI.isCall() || MI.isInlineAsm() || Hooks->writesProcessorState(MI.getDesc());
}

void MachineInstrDependencySet::checkMovable(const MachineInstr &MI) {
  if (MI.isPHI() || isPlaceHolder(MI))
    VELMOR_INTERNAL_ERROR("Not supposed.");
}

void MachineInstrDependencySet::recordDependency(const MachineInstr *MI,
                                                 bool TerminatorsAllowed,
                                                 RegisterBits &Killed) {
  checkMovable(*MI);
  Empty = false;

  // Calls define a dozen registers; none of these lists needs the heap.
  SmallVector<Register, 16> DeadDefs, LiveDefs, KilledUses, LiveUses;
  // The searches below only find flagged operands: skip them when there are
  // none.
  bool AnyDead = false, AnyKill = false;
  // Registers read by a fixed use tied to a definition of the same register:
  // the definition overwrites the value read.
  SmallVector<Register, 2> TiedOver;
  const unsigned NumFixed = MI->getDesc().getNumOperands();
  for (unsigned OpNo = 0, E = MI->getNumOperands(); OpNo != E; ++OpNo) {
    const MachineOperand &MO = MI->getOperand(OpNo);
    if (!MO.isReg())
      continue;
    if (MO.isDef()) {
      AnyDead |= MO.isDead();
      continue;
    }
    AnyKill |= MO.isKill();
    if (OpNo < NumFixed && MO.isTied() && !MO.isKill() &&
        MI->getOperand(MI->findTiedOperandIdx(OpNo)).getReg() == MO.getReg())
      TiedOver.push_back(MO.getReg());
  }
  for (const MachineOperand &MO : MI->operands()) {
    if (!MO.isReg())
      continue;
    Register Reg = MO.getReg();
    if (!Reg)
      VELMOR_INTERNAL_ERROR("this is not a register!");
    if (Reg.isPhysical() && RegisterHooks && RegisterHooks->isImmutable(Reg))
      continue;
    // An operand is dead (killed) when any dead definition (killing use)
    // overlaps it; the operand itself is the usual one.
    if (MO.isDef()) {
      if (MO.isDead() ||
          (AnyDead && MI->findRegisterDefOperandIdx(Reg, /*isDead=*/true,
                                                    false, TRI) != -1))
        DeadDefs.push_back(Reg);
      else
        LiveDefs.push_back(Reg);
      continue;
    }
    if (MO.isKill() || is_contained(TiedOver, Reg) ||
        (AnyKill &&
         MI->findRegisterUseOperandIdx(Reg, /*isKill=*/true, TRI) != -1))
      KilledUses.push_back(Reg);
    else
      LiveUses.push_back(Reg);
  }

  for (Register Reg : DeadDefs)
    recordRegisterAccess(Reg, LocalDefs);
  for (Register Reg : LiveDefs)
    recordRegisterAccess(Reg, test(Killed, Reg) ? LocalDefs : OutgoingDefs);
  // The value a later instruction of the group kills is produced here: its
  // live range is complete inside the group.
  for (Register Reg : LiveDefs) {
    if (!test(Killed, Reg))
      continue;
    Killed.reset(indexOf(Reg));
    if (!Reg.isPhysical())
      continue;
    for (MCSubRegIterator Sub(Reg, TRI); Sub.isValid(); ++Sub)
      Killed.reset(*Sub);
    resetSuperRegisters(Killed, Reg);
  }
  for (Register Reg : KilledUses)
    recordRegisterAccess(Reg, Killed);
  for (Register Reg : LiveUses)
    if (!test(Killed, Reg))
      recordRegisterAccess(Reg, ReadRegs);

  if (!MI->memoperands_empty()) {
    MemoryAccesses.append(MI->memoperands_begin(), MI->memoperands_end());
  } else {
    if (MI->mayLoad())
      MemoryAccesses.push_back(&dummy(true));
    if (storesWithoutOperands(*MI))
      MemoryAccesses.push_back(&dummy(false));
  }

  if (isBarrier(*MI) || (MI->isTerminator() && !TerminatorsAllowed))
    Barrier = true;
}

void MachineInstrDependencySet::recordDependency(
    MachineBasicBlock::const_iterator First,
    MachineBasicBlock::const_iterator Last, bool TerminatorsAllowed) {
  // Visited backwards: a register killed later in the group is in Killed
  // when its definition is met.
  Killed.clear();
  while (Last != First) {
    --Last;
    if (!isDebugValue(*Last))
      recordDependency(&*Last, TerminatorsAllowed, Killed);
  }
  // Killed inside the group but produced before it.
  ReadRegs.unite(Killed);
  Killed.clear();
}

void MachineInstrDependencySet::recordDependency(const MachineInstr *MI) {
  MachineBasicBlock::const_iterator It(MI);
  recordDependency(It, std::next(It), /*TerminatorsAllowed=*/false);
}

//===----------------------------------------------------------------------===//
// Questions.
//===----------------------------------------------------------------------===//

bool MachineInstrDependencySet::noneDependsOn(const MachineInstr *MI,
                                              bool IgnoreDefs) const {
  if (Barrier)
    return false;
  if (!Empty) {
    checkMovable(*MI);
    if (isBarrier(*MI) || MI->isTerminator())
      return false;
  }
  if (!noneDependsOnMemoryAccessBy(MI))
    return false;
  for (const MachineOperand &MO : MI->operands()) {
    if (!MO.isReg())
      continue;
    Register Reg = MO.getReg();
    if (MO.isUse()) {
      if (test(OutgoingDefs, Reg) || test(LocalDefs, Reg))
        return false;
    } else if (!IgnoreDefs) {
      if (test(ReadRegs, Reg) || test(OutgoingDefs, Reg) ||
          (!MO.isDead() && test(LocalDefs, Reg)))
        return false;
    }
  }
  return true;
}

bool MachineInstrDependencySet::noneDependsOnMemoryAccessBy(
    const MachineInstr *MI) const {
  const MachineFrameInfo *MFI = &MI->getMF()->getFrameInfo();
  if (!MI->memoperands_empty()) {
    for (const MachineMemOperand *MMO : MI->memoperands())
      if (!noneDependsOnMemoryOperands(*MMO, MFI))
        return false;
    return true;
  }
  if (MemoryAccesses.empty())
    return true;
  if (MI->mayLoad() &&
      !noneDependsOnMemoryOperands(dummy(true), MFI))
    return false;
  return !storesWithoutOperands(*MI) ||
         noneDependsOnMemoryOperands(dummy(false), MFI);
}

bool MachineInstrDependencySet::noneDependsOnMemoryOperands(
    const MachineMemOperand &M, const MachineFrameInfo *MFI) const {
  for (const MachineMemOperand *R : MemoryAccesses)
    if (conflicts(M, *R, MFI))
      return false;
  return true;
}

bool MachineInstrDependencySet::accessMemory(const MachineInstr *MI) const {
  return !MI->memoperands_empty() || MI->mayLoad() ||
         storesWithoutOperands(*MI);
}

bool MachineInstrDependencySet::storesWithoutOperands(
    const MachineInstr &MI) const {
  return MI.mayStore() || MI.isCall() || releaseStack(&MI);
}

bool MachineInstrDependencySet::releaseStack(const MachineInstr *MI) const {
  long Amount = 0;
  return Hooks->isStackManipulator(*MI, Amount) && Amount < 0;
}

MachineMemOperand
MachineInstrDependencySet::getDummyMachineMemOperand(bool IsLoad) const {
  return dummy(IsLoad);
}

//===----------------------------------------------------------------------===//
// Memory accesses.
//===----------------------------------------------------------------------===//

/// Whether [A, A + SizeA) and [B, B + SizeB) overlap; an unknown size
/// reaches every byte. Computed without overflow.
static bool rangesOverlap(int64_t A, uint64_t SizeA, int64_t B,
                          uint64_t SizeB) {
  if (SizeA == MemoryLocation::UnknownSize ||
      SizeB == MemoryLocation::UnknownSize)
    return true;
  if (A <= B)
    return uint64_t(B) - uint64_t(A) < SizeA;
  return uint64_t(A) - uint64_t(B) < SizeB;
}

/// The pseudo source values that are neither the stack, a frame object nor
/// (in the framework's view) constant memory: call entries and target
/// values. Their memory is unknown.
static bool isOpaquePseudoValue(const PseudoSourceValue &PSV) {
  return !PSV.isStack() && !isa<FixedStackPseudoSourceValue>(PSV) && !PSV.isGOT() &&
         !PSV.isConstantPool() && !PSV.isJumpTable();
}

bool MachineInstrDependencySet::isConstantMemory(
    const MachineMemOperand &MMO, const MachineFrameInfo *MFI) const {
  if (const PseudoSourceValue *PSV = MMO.getPseudoValue())
    // A target's own value might not answer; it counts as writable.
    return PSV->kind() < PseudoSourceValue::TargetCustom &&
           PSV->isConstant(MFI);
  if (const Value *V = MMO.getValue())
    return AA && AA->pointsToConstantMemory(V);
  return false;
}

/// Compares two accesses to different IR values: both are extended to
/// start at the lower offset and the alias analysis is asked.
static bool irValuesMayAlias(AAResults &AA, const MachineMemOperand &M,
                             const MachineMemOperand &R) {
  int64_t Min = std::min(M.getOffset(), R.getOffset());
  auto Extended = [&](const MachineMemOperand &MMO) {
    // A negative start lies before the value: the size says nothing then.
    uint64_t Size = MMO.getSize(), Extra = uint64_t(MMO.getOffset() - Min);
    if (Min < 0 || Size == MemoryLocation::UnknownSize ||
        Size + Extra < Size)
      return LocationSize::beforeOrAfterPointer();
    return LocationSize::precise(Size + Extra);
  };
  return AA.alias(MemoryLocation(M.getValue(), Extended(M)),
                  MemoryLocation(R.getValue(), Extended(R))) !=
         AliasResult::NoAlias;
}

bool MachineInstrDependencySet::conflicts(const MachineMemOperand &M,
                                          const MachineMemOperand &R,
                                          const MachineFrameInfo *MFI) const {
  if (M.isVolatile() && R.isVolatile())
    return true;
  // Atomic accesses order the memory around them.
  if (M.isAtomic() || R.isAtomic())
    return true;
  if (M.isLoad() && !M.isStore() && R.isLoad() && !R.isStore())
    return false;
  bool MHasValue = M.getValue() || M.getPseudoValue();
  bool RHasValue = R.getValue() || R.getPseudoValue();
  if (MHasValue && isConstantMemory(M, MFI))
    return false;
  if (!RHasValue)
    return true;
  if (isConstantMemory(R, MFI))
    return false;
  if (!MHasValue)
    return true;

  const PseudoSourceValue *MP = M.getPseudoValue();
  const PseudoSourceValue *RP = R.getPseudoValue();
  if ((MP && isOpaquePseudoValue(*MP)) || (RP && isOpaquePseudoValue(*RP)))
    return true;
  if (!MP && !RP) {
    if (!AA)
      return true;
    if (M.getValue() == R.getValue())
      return rangesOverlap(M.getOffset(), M.getSize(), R.getOffset(),
                           R.getSize());
    return irValuesMayAlias(*AA, M, R);
  }
  if (!MP || !RP) {
    // The outgoing-argument area is no IR object. A frame object is: the
    // accesses of an alloca carry the alloca, while spill code and
    // frame-index lowering name the object itself, and a byval argument is
    // a fixed object. Only IR memory outside the frame is apart from it.
    const PseudoSourceValue &PSV = MP ? *MP : *RP;
    const Value *V = MP ? R.getValue() : M.getValue();
    return !PSV.isStack() && !isa<GlobalValue>(getUnderlyingObject(V));
  }
  if (MP->isStack() != RP->isStack())
    return false;
  if (MP->isStack())
    return rangesOverlap(M.getOffset(), M.getSize(), R.getOffset(),
                         R.getSize());

  int MIndex = cast<FixedStackPseudoSourceValue>(MP)->getFrameIndex();
  int RIndex = cast<FixedStackPseudoSourceValue>(RP)->getFrameIndex();
  // Fixed objects have their places from the start and may overlap one
  // another; other objects overlap none.
  if (MFI->isFixedObjectIndex(MIndex) && MFI->isFixedObjectIndex(RIndex)) {
    int64_t MStart, RStart;
    if (__builtin_add_overflow(M.getOffset(), MFI->getObjectOffset(MIndex),
                               &MStart) ||
        __builtin_add_overflow(R.getOffset(), MFI->getObjectOffset(RIndex),
                               &RStart))
      return true;
    return rangesOverlap(MStart, M.getSize(), RStart, R.getSize());
  }
  if (MIndex != RIndex)
    return false;
  return rangesOverlap(M.getOffset(), M.getSize(), R.getOffset(), R.getSize());
}
