//===- VektRegisterInfo.cpp - The Vekt register information ----------------===//

#include "VektRegisterInfo.h"
#include "MCTargetDesc/VektMCTargetDesc.h"
#include "VektInstrInfo.h"
#include "VektMachineFunctionInfo.h"
#include "VektSubtarget.h"
#include "velmor/CodeGen/AroundAllocation/StackObjectAddressOffsetAdjuster.h"
#include "velmor/CodeGen/MachineIR/MachineFrameAdditions.h"
#include "velmor/CodeGen/MachineIR/MachineInstrAdditions.h"
#include "velmor/Support/ErrorHandling.h"
#include "velmor/Support/VelmorOptions.h"
#include "velmor/Target/TargetMachineSettings.h"

#include "llvm/CodeGen/MachineFrameInfo.h"
#include "llvm/CodeGen/MachineFunction.h"
#include "llvm/CodeGen/MachineInstrBuilder.h"
#include "llvm/CodeGen/MachineRegisterInfo.h"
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
      VelmorRegisterHooks(static_cast<const TargetRegisterInfo &>(*this)),
      Subtarget(ST) {
  checkBaseRegisters();
  buildCalleeSavedLists();
  buildAllocationOrders();
}

// Position-independent data is generated (-pid) or its register is kept
// from allocation (-nouse-pid-register).
static bool pidRegisterIsDedicated() {
  return NoUsePIDRegister || usePID();
}

// A fast-interrupt handler allocates the fast-interrupt registers freely, so
// none of them may also hold a base address that every function relies on.
// Nor may a base address share the register that holds the top of the
// position-independent data area.
void VektRegisterInfo::checkBaseRegisters() const {
  BitVector Fast = getFastInterruptionRegs();
  for (unsigned Base :
       {Subtarget.getROMBaseRegister(), Subtarget.getRAMBaseRegister(),
        Subtarget.getBaseAddressRegister()}) {
    if (Base && Fast.test(Base))
      VELMOR_INTERNAL_ERROR(
          "A base register is also a fast-interrupt register.");
    if (Base && pidRegisterIsDedicated() && Base == getPIDRegister())
      VELMOR_INTERNAL_ERROR("A base register is also the PID register.");
  }
}

namespace {
/// The static lists from which the orders and save lists are drawn.
struct StaticRegLists {
  SmallVector<MCPhysReg, 16> AllAllocatable;
  SmallVector<MCPhysReg, 70> CalleeSaved;
  SmallVector<MCPhysReg, 70> CalleeSavedInInterruptHandler;
  SmallVector<MCPhysReg, 70> CalleeSavedNotInContext;

  StaticRegLists() {
    AllAllocatable = {velmor::Vekt::R1,  velmor::Vekt::R2,  velmor::Vekt::R3,  velmor::Vekt::R4, velmor::Vekt::R5,
                      velmor::Vekt::R15, velmor::Vekt::R14, velmor::Vekt::R6,  velmor::Vekt::R7, velmor::Vekt::R8,
                      velmor::Vekt::R9,  velmor::Vekt::R10, velmor::Vekt::R11, velmor::Vekt::R12, velmor::Vekt::R13};
    SmallVector<MCPhysReg, 48> VectorAndDouble;
    for (int N = 31; N >= 0; --N)
      VectorAndDouble.push_back(VektRegisterInfo::suffix2VPReg(N));
    for (int N = 15; N >= 0; --N)
      VectorAndDouble.push_back(VektRegisterInfo::suffix2DPReg(N));

    CalleeSaved.append(VectorAndDouble.begin(), VectorAndDouble.end());
    for (int N = 13; N >= 6; --N)
      CalleeSaved.push_back(VektRegisterInfo::suffix2GPReg(N));
    CalleeSaved.append({velmor::Vekt::DCMR, velmor::Vekt::VL, velmor::Vekt::VTYPE});

    CalleeSavedInInterruptHandler.append(VectorAndDouble.begin(),
                                         VectorAndDouble.end());
    for (int N = 15; N >= 1; --N)
      CalleeSavedInInterruptHandler.push_back(
          VektRegisterInfo::suffix2GPReg(N));
    CalleeSavedInInterruptHandler.append({velmor::Vekt::ACC, velmor::Vekt::A1, velmor::Vekt::A0,
                                          velmor::Vekt::DCMR, velmor::Vekt::DTSRX, velmor::Vekt::VL,
                                          velmor::Vekt::VTYPE});

    CalleeSavedNotInContext.append(VectorAndDouble.begin(),
                                   VectorAndDouble.end());
    CalleeSavedNotInContext.append(
        {velmor::Vekt::DCMR, velmor::Vekt::DTSRX, velmor::Vekt::VL, velmor::Vekt::VTYPE});
  }
};

const StaticRegLists &staticRegLists() {
  static const StaticRegLists Lists;
  return Lists;
}

/// Copies the members of \p List that are in \p Keep into \p Dst from
/// position \p Pos on; the rest of \p Dst is zero. Returns the position
/// after the last copied register.
template <size_t N>
unsigned copyRegisters(ArrayRef<MCPhysReg> List, const BitVector &Keep,
                       MCPhysReg (&Dst)[N], unsigned Pos = 0) {
  std::fill(Dst + Pos, Dst + N, 0);
  for (MCPhysReg Reg : List)
    if (Keep.test(Reg))
      Dst[Pos++] = Reg;
  return Pos;
}
} // end anonymous namespace

void VektRegisterInfo::buildCalleeSavedLists() {
  const StaticRegLists &Lists = staticRegLists();
  BitVector NotReserved = getReservedRegsForAllFunction().flip();
  copyRegisters(Lists.CalleeSaved, NotReserved, CalleeSaved);
  copyRegisters(Lists.CalleeSavedNotInContext, NotReserved,
                CalleeSavedNotInContext[0]);
  BitVector WithDTSRX = NotReserved;
  WithDTSRX.set(velmor::Vekt::DTSRX);
  copyRegisters(Lists.CalleeSavedNotInContext, WithDTSRX,
                CalleeSavedNotInContext[1]);

  BitVector Fast = getFastInterruptionRegs();
  for (unsigned F = 0; F != 2; ++F)
    for (unsigned Acc = 0; Acc != 2; ++Acc)
      for (unsigned Angu = 0; Angu != 2; ++Angu) {
        BitVector Keep = NotReserved;
        Keep.reset(velmor::Vekt::ACC);
        Keep.reset(velmor::Vekt::A0);
        if (F)
          Keep.reset(Fast);
        if (Acc) {
          if (Subtarget.getISAVersion() <= 1) {
            Keep.set(velmor::Vekt::ACC);
          } else {
            Keep.set(velmor::Vekt::A0);
            Keep.set(velmor::Vekt::A1);
          }
        }
        if (Angu)
          Keep.set(velmor::Vekt::DTSRX);
        copyRegisters(Lists.CalleeSavedInInterruptHandler, Keep,
                      CalleeSavedInInterrupt[F][Acc][Angu]);
      }
}

void VektRegisterInfo::buildAllocationOrders() {
  const StaticRegLists &Lists = staticRegLists();
  BitVector Fast = getFastInterruptionRegs();
  BitVector A = getReservedRegsForAllFunction();
  A |= Fast;
  if (Subtarget.noBaseFastInterruptRegisters())
    A |= getBaseFastInterruptionRegisters();
  A.flip();
  static const MCPhysReg FastCandidates[] = {velmor::Vekt::R10, velmor::Vekt::R11, velmor::Vekt::R12,
                                             velmor::Vekt::R13};
  for (unsigned Restricted = 0; Restricted != 2; ++Restricted)
    for (unsigned FP = 0; FP != 2; ++FP) {
      BitVector Keep = A;
      if (Restricted)
        Keep.reset(getRegsSavedInInterruptHandler());
      if (FP)
        Keep.reset(velmor::Vekt::R7);
      copyRegisters(Lists.AllAllocatable, Keep, AllocOrders[0][Restricted][FP]);
      MCPhysReg(&FastOrder)[16] = AllocOrders[1][Restricted][FP];
      unsigned Pos = copyRegisters(FastCandidates, Fast, FastOrder);
      copyRegisters(Lists.AllAllocatable, Keep, FastOrder, Pos);
    }
}

// The function information of MF, created on the first request.
static const VektMachineFunctionInfo &functionInfo(const MachineFunction &MF) {
  return *const_cast<MachineFunction &>(MF).getInfo<VektMachineFunctionInfo>();
}

unsigned VektRegisterInfo::getGPRegsAltOrder(const MachineFunction &MF) {
  const VektInterruptDirective *ID = functionInfo(MF).getInterruptDirective();
  if (!ID || !ID->isFastInterrupt())
    return 1;
  const auto &ST = static_cast<const VektSubtarget &>(MF.getSubtarget());
  return 1 + unsigned(ST.getFastInterruptRegisters());
}

ArrayRef<MCPhysReg>
VektRegisterInfo::getAllocationOrder(const MachineFunction &MF) const {
  const VektInterruptDirective *ID = functionInfo(MF).getInterruptDirective();
  bool Fast = ID && ID->isFastInterrupt();
  bool Restricted = ID && ID->restrictRegisters();
  bool FP = Subtarget.getFrameLowering()->hasFP(MF);
  const MCPhysReg *Order = getAllocatableRegs(Fast, Restricted, FP);
  unsigned N = 0;
  while (Order[N])
    ++N;
  return makeArrayRef(Order, N);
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
  if (!MF)
    return CalleeSaved;
  const VektMachineFunctionInfo &FI = functionInfo(*MF);
  if (FI.isOsHandlerOrEntry() ||
      MF->getFunction().hasFnAttribute(Attribute::Naked))
    return None;
  const VektInterruptDirective *ID = FI.getInterruptDirective();
  if (!ID)
    return CalleeSaved;
  if (ID->saveRegisterBank())
    return CalleeSavedNotInContext[ID->saveAnguStatus()];
  return CalleeSavedInInterrupt[ID->isFastInterrupt()][ID->saveAccumulator()]
                               [ID->saveAnguStatus()];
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
  if (const VektInterruptDirective *ID =
          functionInfo(MF).getInterruptDirective()) {
    if (ID->restrictRegisters())
      Set |= getRegsSavedInInterruptHandler();
    // A fast-interrupt handler uses its registers freely (no base
    // register is among them: the options are checked at construction).
    if (ID->isFastInterrupt())
      Set.reset(getFastInterruptionRegs());
  }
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

// When the scheduler has to keep a flags value alive across an instruction
// that sets the flags (a call, another compare), it first tries to repeat
// the instruction that made them; where it cannot, it copies them through a
// general register, which the allocator can keep in a register or spill.
const TargetRegisterClass *
VektRegisterInfo::getCrossCopyRegClass(const TargetRegisterClass *RC) const {
  if (RC == &velmor::Vekt::PSWRegsRegClass)
    return &velmor::Vekt::GPRegsRegClass;
  return RC;
}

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
// Registers for frame code.
//===----------------------------------------------------------------------===//

unsigned VektRegisterInfo::getSpillableRegister(const MachineFunction &MF,
                                                BitVector Used) const {
  Used.resize(getNumRegs());
  Used |= MF.getFrameInfo().getPristineRegs(MF);
  for (MCPhysReg Reg : getAllocationOrder(MF))
    if (!Used.test(Reg))
      return Reg;
  return 0;
}

unsigned VektRegisterInfo::getRegForStackProtectorOrVCRAccess(
    const MachineFunction &MF) const {
  if (!functionInfo(MF).getInterruptDirective())
    return velmor::Vekt::R14;
  ArrayRef<MCPhysReg> Order = getAllocationOrder(MF);
  const MachineRegisterInfo &MRI = MF.getRegInfo();
  for (MCPhysReg Reg : Order)
    if (MRI.isPhysRegModified(Reg))
      return Reg;
  return Order.empty() ? 0 : Order.front();
}

SmallVector<unsigned, 3>
VektRegisterInfo::getTemporaryRegistersForSaveOrRestore(
    const MachineFunction &MF, unsigned N) const {
  SmallVector<unsigned, 3> Regs;
  if (N == 0)
    return Regs;
  for (MCPhysReg Reg : getAllocationOrder(MF)) {
    if (!Regs.empty() && reg2Suffix(Reg) != reg2Suffix(Regs.back()) + 1)
      Regs.clear();
    Regs.push_back(Reg);
    if (Regs.size() == N)
      return Regs;
  }
  VELMOR_INTERNAL_ERROR("No appropriate registers found.");
}

SmallVector<unsigned, 1> VektRegisterInfo::getVirtualRegsForBaseAddresses(
    MachineRegisterInfo &RegInfo) const {
  return {RegInfo.createVirtualRegister(&velmor::Vekt::GPRegsRegClass)};
}

VektRegisterInfo::RegRangeList
VektRegisterInfo::getSavedRegRanges(const MachineFunction &MF,
                                    const TargetRegisterClass &RC) {
  const std::vector<CalleeSavedInfo> &CSI = MF.getFrameInfo().getCalleeSavedInfo();
  RegRangeList Ranges;
  for (int I = int(CSI.size()) - 1; I >= 0; --I) {
    unsigned Reg = CSI[I].getReg();
    if (!RC.contains(Reg))
      continue;
    unsigned First = reg2Suffix(Reg), Last = First;
    while (I > 0 && RC.contains(CSI[I - 1].getReg()) &&
           reg2Suffix(CSI[I - 1].getReg()) == Last + 1) {
      --I;
      ++Last;
    }
    Ranges.push_back({First, Last});
  }
  return Ranges;
}

//===----------------------------------------------------------------------===//
// Vector register saves.
//===----------------------------------------------------------------------===//

SmallVector<unsigned, 8>
VektRegisterInfo::getSavedVPRegRanges(const MachineFunction &MF) const {
  uint32_t Saved = 0;
  for (const CalleeSavedInfo &I : MF.getFrameInfo().getCalleeSavedInfo())
    if (velmor::Vekt::VPRegsRegClass.contains(I.getReg()))
      Saved |= uint32_t(1) << reg2Suffix(I.getReg());
  // The group classes by members per group, largest first; the groups of a
  // class are in suffix order.
  static const struct {
    unsigned Members;
    const TargetRegisterClass *RC;
  } Groups[] = {{8, &velmor::Vekt::VPRegOctadsRegClass},
                {4, &velmor::Vekt::VPRegQuadsRegClass},
                {2, &velmor::Vekt::VPRegPairsRegClass},
                {1, &velmor::Vekt::VPRegsRegClass}};
  SmallVector<unsigned, 8> Ranges;
  for (unsigned N = 0; N < 32;) {
    if (!(Saved >> N & 1)) {
      ++N;
      continue;
    }
    for (const auto &G : Groups) {
      uint32_t Mask = uint32_t((uint64_t(1) << G.Members) - 1) << N;
      if (N % G.Members || (Saved & Mask) != Mask)
        continue;
      Ranges.push_back(G.RC->getRegister(N / G.Members));
      N += G.Members;
      break;
    }
  }
  return Ranges;
}

unsigned VektRegisterInfo::getVMOVROpcode(unsigned Size, bool Store) {
  switch (Size) {
  case 16:
    return Store ? velmor::Vekt::VMOVR_L_Rs_Mr : velmor::Vekt::VMOVR_L_Mr_Rs;
  case 32:
    return Store ? velmor::Vekt::VMOVR_L_Rp_Mr : velmor::Vekt::VMOVR_L_Mr_Rp;
  case 64:
    return Store ? velmor::Vekt::VMOVR_L_Rq_Mr : velmor::Vekt::VMOVR_L_Mr_Rq;
  case 128:
    return Store ? velmor::Vekt::VMOVR_L_Ro_Mr : velmor::Vekt::VMOVR_L_Mr_Ro;
  default:
    VELMOR_INTERNAL_ERROR("Unsupported VMOVR instruction.");
  }
}

/// Adds to \p MIB a reference with \p Flags to the callee-saved slot of
/// each register of the vector group \p Group of \p Size bytes.
static void addVPSlotRefs(const MachineInstrBuilder &MIB, unsigned Group,
                          unsigned Size, MachineMemOperand::Flags Flags) {
  MachineFunction &MF = *MIB->getMF();
  const MachineFrameInfo &MFI = MF.getFrameInfo();
  const std::vector<CalleeSavedInfo> &CSI = MFI.getCalleeSavedInfo();
  unsigned First = VektRegisterInfo::reg2Suffix(Group);
  for (unsigned N = First, E = First + Size / 16; N != E; ++N) {
    unsigned Reg = VektRegisterInfo::suffix2VPReg(N);
    auto It = llvm::find_if(
        CSI, [&](const CalleeSavedInfo &I) { return I.getReg() == Reg; });
    if (It == CSI.end())
      VELMOR_INTERNAL_ERROR("regはCSI中に存在するものに限る");
    int FI = It->getFrameIdx();
    MIB.addMemOperand(MF.getMachineMemOperand(
        MachinePointerInfo::getFixedStack(MF, FI), Flags, 16,
        MFI.getObjectAlign(FI)));
  }
}

void VektRegisterInfo::emitSpillVPRegs(MachineBasicBlock &MBB,
                                       MachineBasicBlock::iterator I) const {
  const VektInstrInfo &TII = *Subtarget.getInstrInfo();
  for (unsigned Group : getSavedVPRegRanges(*MBB.getParent())) {
    unsigned Size = getSpillSize(*getMinimalPhysRegClass(Group));
    TII.buildAddImmRegInstr(MBB, I, DebugLoc(), -int64_t(Size),
                            velmor::Vekt::R0, velmor::Vekt::R0,
                            /*IsDead=*/false);
    MachineInstrBuilder Store =
        BuildMI(MBB, I, DebugLoc(), TII.get(getVMOVROpcode(Size, true)))
            .addReg(Group, RegState::Kill)
            .addReg(velmor::Vekt::R0);
    addVPSlotRefs(Store, Group, Size, MachineMemOperand::MOStore);
  }
}

void VektRegisterInfo::emitRestoreVPRegs(MachineBasicBlock &MBB,
                                         MachineBasicBlock::iterator I) const {
  const VektInstrInfo &TII = *Subtarget.getInstrInfo();
  DebugLoc DL = I != MBB.end() ? I->getDebugLoc() : DebugLoc();
  SmallVector<unsigned, 8> Groups = getSavedVPRegRanges(*MBB.getParent());
  for (unsigned Group : llvm::reverse(Groups)) {
    unsigned Size = getSpillSize(*getMinimalPhysRegClass(Group));
    MachineInstrBuilder Load =
        BuildMI(MBB, I, DL, TII.get(getVMOVROpcode(Size, false)), Group)
            .addReg(velmor::Vekt::R0);
    addVPSlotRefs(Load, Group, Size, MachineMemOperand::MOLoad);
    TII.buildAddImmRegInstr(MBB, I, DL, Size, velmor::Vekt::R0,
                            velmor::Vekt::R0, /*IsDead=*/false);
  }
}

void VektRegisterInfo::getRegRangeList(SmallVectorImpl<unsigned> &List,
                                       unsigned First, unsigned Last) {
  unsigned F = reg2Suffix(First), L = reg2Suffix(Last);
  if (L < F)
    VELMOR_INTERNAL_ERROR("Invalid register range.");
  for (unsigned N = F; N <= L; ++N)
    List.push_back(suffix2GPReg(N));
}

// The register operands \p MI reads.
static BitVector registersRead(const MachineInstr &MI, unsigned NumRegs) {
  BitVector Read(NumRegs);
  for (const MachineOperand &MO : MI.operands())
    if (MO.isReg() && MO.getReg() && MO.isUse() && !MO.isUndef() &&
        Register::isPhysicalRegister(MO.getReg()))
      Read.set(MO.getReg());
  return Read;
}

void VektRegisterInfo::allocateTemporaryRegistersForFrameIndexElimination(
    MachineFunction &MF, BitVector &SavedRegs) const {
  const VektInstrInfo &TII = *Subtarget.getInstrInfo();
  const MachineFrameInfo &MFI = MF.getFrameInfo();
  uint64_t MaxDisp = 0;
  unsigned MaxNeed = 0;
  bool Forced = false;
  for (const MachineBasicBlock &MBB : MF)
    for (const MachineInstr &MI : MBB) {
      const VektFrameIndexResolutionInfo *Info =
          TII.getFrameIndexResolutionInfo(MI.getOpcode());
      if (!Info)
        continue;
      unsigned Need = 0;
      for (; Info; Info = TII.getFrameIndexResolutionInfo(Info->opcode(4))) {
        const MachineOperand &FIOp = MI.getOperand(Info->FIOperand);
        const MachineOperand &DispOp = MI.getOperand(Info->FIOperand - 1);
        ++Need;
        uint64_t D = DispOp.isImm() ? uint64_t(DispOp.getImm()) : 0;
        MaxDisp = std::max(MaxDisp, D);
        uint64_t Align =
            FIOp.isFI() ? MFI.getObjectAlign(FIOp.getIndex()).value() : 1;
        if (!Info->isCombinable(D) || !Info->isCombinable(Align))
          Forced = true;
      }
      for (const MachineOperand &MO : MI.explicit_operands())
        if (MO.isReg() && MO.isUse() && !MO.isUndef())
          ++Need;
      MaxNeed = std::max(MaxNeed, Need);
    }

  const MachineRegisterInfo &MRI = MF.getRegInfo();
  BitVector CalleeSavedSet(getNumRegs());
  for (const MCPhysReg *R = getCalleeSavedRegs(&MF); *R; ++R)
    CalleeSavedSet.set(*R);
  unsigned Free = 0;
  SmallVector<MCPhysReg, 16> Candidates;
  for (MCPhysReg Reg : getAllocationOrder(MF)) {
    if (!CalleeSavedSet.test(Reg) || SavedRegs.test(Reg) ||
        MRI.isPhysRegModified(Reg))
      ++Free;
    else
      Candidates.push_back(Reg);
  }
  if (Free >= MaxNeed)
    return;
  // The frame reaches at most the estimated local area with the guard word,
  // the incoming stack arguments, the registers already saved and the
  // candidates.
  uint64_t Estimate =
      velmor::estimateLocalAreaSize(MF) + 4 * Candidates.size();
  if (MFI.hasStackProtectorIndex())
    Estimate += MFI.getObjectSize(MFI.getStackProtectorIndex());
  int64_t ArgumentsEnd = 0;
  for (int FI = MFI.getObjectIndexBegin(); FI < 0; ++FI)
    ArgumentsEnd = std::max(ArgumentsEnd,
                            MFI.getObjectOffset(FI) + MFI.getObjectSize(FI));
  Estimate += ArgumentsEnd;
  for (unsigned Reg : SavedRegs.set_bits())
    Estimate += getSpillSize(*getMinimalPhysRegClass(Reg));
  if (!Forced && Estimate + MaxDisp < 65536)
    return;
  if (MaxNeed - Free > Candidates.size())
    VELMOR_INTERNAL_ERROR("Not supposed.");
  for (unsigned I = 0, E = MaxNeed - Free; I != E; ++I)
    SavedRegs.set(Candidates[I]);
}

//===----------------------------------------------------------------------===//
// Frame-index elimination.
//===----------------------------------------------------------------------===//

int64_t VektRegisterInfo::stackObjectOffset(int FI, const MachineFunction &MF) {
  const MachineFrameInfo &MFI = MF.getFrameInfo();
  const TargetFrameLowering *TFL = MF.getSubtarget().getFrameLowering();
  return int64_t(MFI.getStackSize()) + MFI.getObjectOffset(FI) -
         TFL->getOffsetOfLocalArea();
}

// How far a push before the instruction moves its frame objects: the stack
// pointer moves, a frame pointer does not.
static int64_t pushAdjustment(Register FrameReg) {
  return FrameReg == velmor::Vekt::R0 ? 4 : 0;
}

void VektRegisterInfo::eliminateFrameIndex(MachineBasicBlock::iterator II,
                                           int SPAdj, unsigned FIOperandNum,
                                           RegScavenger *RS) const {
  MachineInstr &MI = *II;
  MachineBasicBlock &MBB = *MI.getParent();
  MachineFunction &MF = *MBB.getParent();
  const VektInstrInfo &TII = *Subtarget.getInstrInfo();
  Register FrameReg = getFrameRegister(MF);

  // Lifetime markers only delimit the object's live range; once the frame
  // is laid out they carry nothing.
  if (MI.getOpcode() == TargetOpcode::LIFETIME_START ||
      MI.getOpcode() == TargetOpcode::LIFETIME_END) {
    MI.eraseFromParent();
    return;
  }

  // The offsets already include the stack pointer's moves inside the
  // function: the stack-object offset adjuster folded them in, and the
  // frame-index replacement passes no adjustment of its own.
  if (MI.getOpcode() == velmor::Vekt::LEA_I_F_R) {
    MachineOperand &Dst = MI.getOperand(0);
    // An address nobody reads is dropped when optimising.
    if (!(Dst.isDead() && OptimizeLevel > OptLevel::Nothing)) {
      int64_t Off = MI.getOperand(1).getImm() +
                    stackObjectOffset(MI.getOperand(2).getIndex(), MF);
      TII.buildAddImmRegInstr(MBB, II, MI.getDebugLoc(), Off, FrameReg,
                              Dst.getReg(), Dst.isDead());
    }
    MI.eraseFromParent();
    return;
  }

  const VektFrameIndexResolutionInfo *Info =
      TII.getFrameIndexResolutionInfo(MI.getOpcode());
  if (!Info)
    VELMOR_INTERNAL_ERROR("Not registered?");
  switch (MI.getOpcode()) {
  case velmor::Vekt::MOV_B_Mdf_Mdf:
  case velmor::Vekt::MOV_W_Mdf_Mdf:
  case velmor::Vekt::MOV_L_Mdf_Mdf:
    eliminateTwoFrameIndicies(MI, RS, *Info);
    return;
  default:
    eliminateOneFrameIndex(MI, RS, *Info, Info->FIOperand);
    return;
  }
}

void VektRegisterInfo::eliminateOneFrameIndex(
    MachineInstr &MI, RegScavenger *RS, const VektFrameIndexResolutionInfo &Info,
    unsigned F) const {
  MachineBasicBlock &MBB = *MI.getParent();
  MachineFunction &MF = *MBB.getParent();
  const VektInstrInfo &TII = *Subtarget.getInstrInfo();
  Register FrameReg = getFrameRegister(MF);
  unsigned D = F - 1;
  int64_t Off = MI.getOperand(D).getImm() +
                stackObjectOffset(MI.getOperand(F).getIndex(), MF);
  StackObjectAddressOffsetAdjuster::eliminateDependenceToStackPointer(MI);

  if (Info.isCombinable(Off)) {
    MI.setDesc(TII.get(Info.opcode(Off)));
    MI.getOperand(F).ChangeToRegister(FrameReg, /*isDef=*/false);
    if (Off == 0)
      removeOperandKeepingTies(MI, D);
    else
      MI.getOperand(D).setImm(Off);
    return;
  }

  // The offset does not fit: address the object through a temporary.
  MachineBasicBlock::iterator II = MI.getIterator();
  DebugLoc DL = MI.getDebugLoc();
  unsigned Temp = RS ? unsigned(RS->FindUnusedReg(&velmor::Vekt::GPRegsRegClass)) : 0;
  bool PushedTemp = false;
  if (!Temp) {
    Temp = getSpillableRegister(MF, registersRead(MI, getNumRegs()));
    if (!Temp)
      VELMOR_INTERNAL_ERROR("Not supposed.");
    BuildMI(MBB, II, DL, TII.get(velmor::Vekt::PUSH_L_R)).addReg(Temp);
    PushedTemp = true;
    Off += pushAdjustment(FrameReg);
  }
  bool PushedFlags = !RS || RS->isRegUsed(velmor::Vekt::FLAGS);
  if (PushedFlags) {
    BuildMI(MBB, II, DL, TII.get(velmor::Vekt::PUSHC_PSW))
        ->addRegisterKilled(velmor::Vekt::FLAGS, this);
    Off += pushAdjustment(FrameReg);
  }
  TII.buildAddImmRegInstr(MBB, II, DL, Off, FrameReg, Temp, /*IsDead=*/false);
  if (PushedFlags)
    BuildMI(MBB, II, DL, TII.get(velmor::Vekt::POPC_PSW));
  if (!Info.isCombinable(0))
    VELMOR_INTERNAL_ERROR("Not supposed.");
  MI.setDesc(TII.get(Info.opcode(0)));
  MI.getOperand(D).ChangeToRegister(Temp, /*isDef=*/false, /*isImp=*/false,
                                    /*isKill=*/true);
  removeOperandKeepingTies(MI, F);
  if (PushedTemp)
    BuildMI(MBB, std::next(II), DL, TII.get(velmor::Vekt::POP_R), Temp);
}

void VektRegisterInfo::eliminateTwoFrameIndicies(
    MachineInstr &MI, RegScavenger *RS,
    const VektFrameIndexResolutionInfo &Info) const {
  MachineBasicBlock &MBB = *MI.getParent();
  MachineFunction &MF = *MBB.getParent();
  const VektInstrInfo &TII = *Subtarget.getInstrInfo();
  Register FrameReg = getFrameRegister(MF);
  int64_t Adjust = pushAdjustment(FrameReg);
  MachineBasicBlock::iterator II = MI.getIterator();
  DebugLoc DL = MI.getDebugLoc();

  int64_t OffA = MI.getOperand(0).getImm() +
                 stackObjectOffset(MI.getOperand(1).getIndex(), MF);
  int64_t OffB = MI.getOperand(2).getImm() +
                 stackObjectOffset(MI.getOperand(3).getIndex(), MF);
  StackObjectAddressOffsetAdjuster::eliminateDependenceToStackPointer(MI);
  BitVector Read = registersRead(MI, getNumRegs());
  // The first general register free at MI other than \p Taken.
  auto FindFree = [&](unsigned Taken) -> unsigned {
    if (RS)
      for (MCPhysReg Reg : velmor::Vekt::GPRegsRegClass)
        if (Reg != Taken && !RS->isRegUsed(Reg))
          return Reg;
    return 0;
  };
  auto Spillable = [&](std::initializer_list<unsigned> Used) {
    BitVector Set(getNumRegs());
    for (unsigned R : Used)
      Set.set(R);
    unsigned Reg = getSpillableRegister(MF, Set);
    if (!Reg || Read.test(Reg))
      VELMOR_INTERNAL_ERROR("Not supposed.");
    return Reg;
  };

  unsigned RegA = FrameReg;
  bool PushA = false, FreeA = false;
  if (!Info.isCombinable(OffA)) {
    RegA = FindFree(0);
    FreeA = RegA != 0;
    if (!RegA) {
      RegA = Spillable({});
      PushA = true;
      OffA += Adjust;
      OffB += Adjust;
    }
  }
  const VektFrameIndexResolutionInfo *Info2 =
      TII.getFrameIndexResolutionInfo(Info.opcode(0));
  if (!Info2)
    VELMOR_INTERNAL_ERROR("Not supposed.");
  unsigned RegB = FrameReg;
  bool PushB = false;
  if (!Info2->isCombinable(OffB)) {
    RegB = FindFree(FreeA ? RegA : 0);
    if (!RegB) {
      RegB = Spillable({RegA});
      BuildMI(MBB, II, DL, TII.get(velmor::Vekt::PUSH_L_R)).addReg(RegB);
      PushB = true;
      if (RegA == FrameReg) {
        if (Info.isCombinable(OffA + Adjust)) {
          OffA += Adjust;
          OffB += Adjust;
        } else {
          RegA = Spillable({unsigned(FrameReg), RegB});
          PushA = true;
          OffA += 2 * Adjust;
          OffB += 2 * Adjust;
        }
      } else {
        OffA += Adjust;
        OffB += Adjust;
      }
    }
  }
  if (PushA)
    BuildMI(MBB, II, DL, TII.get(velmor::Vekt::PUSH_L_R)).addReg(RegA);

  int64_t Delta = 0;
  bool PushedFlags = false;
  if ((!RS || RS->isRegUsed(velmor::Vekt::FLAGS)) &&
      (RegA != FrameReg || RegB != FrameReg)) {
    BuildMI(MBB, II, DL, TII.get(velmor::Vekt::PUSHC_PSW))
        ->addRegisterKilled(velmor::Vekt::FLAGS, this);
    PushedFlags = true;
    Delta = Adjust;
  }
  if (RegA != FrameReg) {
    TII.buildAddImmRegInstr(MBB, II, DL, OffA + Delta, FrameReg, RegA,
                            /*IsDead=*/false);
    OffA = 0;
  }
  if (RegB != FrameReg) {
    TII.buildAddImmRegInstr(MBB, II, DL, OffB + Delta, FrameReg, RegB,
                            /*IsDead=*/false);
    OffB = 0;
  }
  if (PushedFlags)
    BuildMI(MBB, II, DL, TII.get(velmor::Vekt::POPC_PSW));

  const VektFrameIndexResolutionInfo *Final =
      TII.getFrameIndexResolutionInfo(Info.opcode(OffA));
  if (!Final)
    VELMOR_INTERNAL_ERROR("Not registered?");
  MI.setDesc(TII.get(Final->opcode(OffB)));
  MI.getOperand(1).ChangeToRegister(RegA, false, false, RegA != FrameReg);
  MI.getOperand(3).ChangeToRegister(RegB, false, false, RegB != FrameReg);
  // Operands: dispA, RegA, dispB, RegB; a zero displacement is dropped.
  if (OffB == 0)
    removeOperandKeepingTies(MI, 2);
  else
    MI.getOperand(2).setImm(OffB);
  if (OffA == 0)
    removeOperandKeepingTies(MI, 0);
  else
    MI.getOperand(0).setImm(OffA);

  MachineBasicBlock::iterator After = std::next(II);
  if (PushA)
    BuildMI(MBB, After, DL, TII.get(velmor::Vekt::POP_R), RegA);
  if (PushB)
    BuildMI(MBB, After, DL, TII.get(velmor::Vekt::POP_R), RegB);
}
