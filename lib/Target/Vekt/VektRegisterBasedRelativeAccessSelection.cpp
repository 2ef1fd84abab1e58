//===- VektRegisterBasedRelativeAccessSelection.cpp -----------------------===//

#include "VektRegisterBasedRelativeAccessSelection.h"
#include "MCTargetDesc/VektMCTargetDesc.h"
#include "VektGlobalVariableMapForTopSymbolRelativeAccess.h"
#include "VektISelLowering.h"
#include "VektInstrInfo.h"
#include "VektPidRegisterBasedRelativeAccessBuilderFactory.h"
#include "VektSubtarget.h"
#include "velmor/IR/PragmaDirectiveBase.h"
#include "velmor/Quorvane/ImmediateRange.h"
#include "velmor/Support/ErrorHandling.h"
#include "velmor/Target/TargetMachineSettings.h"

#include "llvm/CodeGen/MachineInstrBuilder.h"
#include "llvm/CodeGen/SelectionDAG.h"
#include "llvm/IR/Function.h"
#include "llvm/IR/GlobalVariable.h"
#include "llvm/IR/Module.h"
#include "llvm/Target/TargetMachine.h"

using namespace llvm;
using namespace velmor;

static const char *const SourcePath =
    "lib/Target/Vekt/VektRegisterBasedRelativeAccessSelection";
static const char *const HeaderPath =
    "lib/Target/Vekt/VektRegisterBasedRelativeAccessSelection.h";

/// The largest value identifier a link-time constant holds.
static const unsigned MaxValueID = (1U << 28) - 1;

// A constant node, or none.
static const ConstantSDNode *getConstantNode(SDValue V) {
  if (V.getOpcode() != ISD::Constant && V.getOpcode() != ISD::TargetConstant)
    return nullptr;
  return cast<ConstantSDNode>(V);
}

// The constant that the wrapper \p V carries, or none.
static const ConstantSDNode *getWrappedConstant(SDValue V) {
  if (V.getOpcode() != VektISD::WRAPPER)
    return nullptr;
  return getConstantNode(V.getOperand(0));
}

//===----------------------------------------------------------------------===//
// Operand builders.
//===----------------------------------------------------------------------===//

bool VektRegisterBasedRelativeAccessBuilder::isValidAddressAccess(
    const GlobalVariable &GV, uint32_t Offset, unsigned Scale) {
  uint64_t Size = 1ULL << Scale;
  Type *Ty = GV.getValueType();
  if (GV.getAlignment() < Size || Offset % Size != 0 || !Ty->isSized())
    return false;
  return Offset < GV.getParent()->getDataLayout().getTypeAllocSize(Ty);
}

SDValue VektRegisterBasedRelativeAccessBuilder::getBaseRegisterNode(
    SelectionDAG &DAG) const {
  return DAG.getRegister(BaseRegister, MVT::i32);
}

const GlobalVariable &VektRegisterBasedRelativeAccessBuilder::getGlobalVariable(
    const VektLinkTimeConstant &K) const {
  if (!M)
    InternalLogicalError("Invalid MachineModule", SourcePath, __LINE__);
  const auto *GV = dyn_cast_or_null<GlobalVariable>(
      VektLinkTimeConstant::getGlobalValueByID(*M, K.getGlobalValueID()));
  // Lowering wraps only global variables of the module.
  if (!GV)
    InternalLogicalError("Invalid link-time constant.", SourcePath, __LINE__);
  return *GV;
}

void VektRegisterBasedRelativeAccessBuilder::makeLinkTimeConstantOperands(
    SelectionDAG &DAG, SDValue Base, const VektLinkTimeConstant &K,
    uint32_t Offset, SDValue &Disp, SDValue &BaseOp) const {
  if (K.isLabel())
    InternalLogicalError("Failed to rewrite offset.", SourcePath, __LINE__);
  VektLinkTimeConstant Rewritten(K.getBase(), false, K.getGlobalValueID(),
                                 Offset);
  Disp = DAG.getTargetConstant(Rewritten.pack(), SDLoc(Base), MVT::i64);
  BaseOp = getBaseRegisterNode(DAG);
}

bool VektRegisterBasedRelativeAccessBuilder::
    selectMdrOperandWhenMapOptimizationIsAvailable(
        SelectionDAG &DAG, SDValue Base, uint32_t Offset, unsigned Scale,
        SDValue &Disp, SDValue &BaseOp, bool &DistanceKnown) const {
  DistanceKnown = false;
  const ConstantSDNode *C = getWrappedConstant(Base);
  if (!C)
    return false;
  VektLinkTimeConstant K(C->getZExtValue());
  uint32_t Distance;
  if (!TopSymbolMap->getDistanceFromTopSymbol(getGlobalVariable(K), Distance))
    return false;
  DistanceKnown = true;
  // The offset may be negative: the sum wraps as the address does.
  uint32_t Displacement = Offset + Distance;
  if (!Quorvane::uimmN(Displacement, DispBits, Scale))
    return false;
  makeLinkTimeConstantOperands(DAG, Base, K, Offset, Disp, BaseOp);
  return true;
}

bool Vekt8bitDispRomRamRegisterBasedRelativeAccessBuilder::select(
    SelectionDAG &DAG, SDValue Base, uint32_t Offset, unsigned Scale,
    SDValue &Disp, SDValue &BaseOp) const {
  bool DistanceKnown;
  return selectMdrOperandWhenMapOptimizationIsAvailable(
      DAG, Base, Offset, Scale, Disp, BaseOp, DistanceKnown);
}

bool Vekt16bitDispRomRamRegisterBasedRelativeAccessBuilder::select(
    SelectionDAG &DAG, SDValue Base, uint32_t Offset, unsigned Scale,
    SDValue &Disp, SDValue &BaseOp) const {
  bool DistanceKnown;
  if (selectMdrOperandWhenMapOptimizationIsAvailable(
          DAG, Base, Offset, Scale, Disp, BaseOp, DistanceKnown))
    return true;
  // A known distance that does not fit leaves the access to a register.
  if (DistanceKnown)
    return false;
  return selectInObject(DAG, Base, Offset, Scale, Disp, BaseOp);
}

bool VektRegisterBasedRelativeAccessBuilder::selectInObject(
    SelectionDAG &DAG, SDValue Base, uint32_t Offset, unsigned Scale,
    SDValue &Disp, SDValue &BaseOp) const {
  // An offset that alone exceeds the field never fits, however near the
  // object lies.
  const ConstantSDNode *C = getWrappedConstant(Base);
  if (!C)
    return false;
  VektLinkTimeConstant K(C->getZExtValue());
  if (!isValidAddressAccess(getGlobalVariable(K), Offset, Scale) ||
      !Quorvane::uimmN(Offset, DispBits, Scale))
    return false;
  makeLinkTimeConstantOperands(DAG, Base, K, Offset, Disp, BaseOp);
  return true;
}

bool VektImmediateAddressBasedRelativeAccessBuilder::select(
    SelectionDAG &DAG, SDValue Base, uint32_t Offset, unsigned Scale,
    SDValue &Disp, SDValue &BaseOp) const {
  const ConstantSDNode *C = getWrappedConstant(Base);
  if (!C)
    C = getConstantNode(Base);
  if (!C)
    return false;
  // An address below the base address value never fits.
  uint64_t Displacement =
      C->getZExtValue() + Offset - uint64_t(BaseAddressValue);
  if (!Quorvane::uimmN(Displacement, DispBits, Scale))
    return false;
  Disp = DAG.getTargetConstant(Displacement, SDLoc(Base), MVT::i32);
  BaseOp = getBaseRegisterNode(DAG);
  return true;
}

//===----------------------------------------------------------------------===//
// Address-load builders.
//===----------------------------------------------------------------------===//

SDValue Vekt32bitAbsoluteAddressLoadInstBuilder::lowerGlobalAddress(
    SelectionDAG &DAG, const GlobalAddressSDNode &GA) const {
  SDLoc DL(&GA);
  const GlobalValue *GV = GA.getGlobal();
  // A variable placed by an address pragma is that address, unless the
  // linker may choose another definition.
  if (const auto *Var = dyn_cast<GlobalVariable>(GV)) {
    unsigned Address;
    if (!Var->hasLinkOnceLinkage() && !Var->hasWeakLinkage() &&
        !Var->hasExternalWeakLinkage() &&
        PragmaDirectiveBase().hasAddressDirective(*Var, &Address))
      return DAG.getConstant(uint32_t(Address + GA.getOffset()), DL, MVT::i32);
  }
  // Position-independent code holds no absolute code address: a function's
  // address is computed from the program counter.
  if (isa<Function>(GV) &&
      DAG.getTarget().getRelocationModel() == Reloc::PIC_)
    return VektTargetLowering::getAbsoluteAddressInPIC(DAG, *GV, DL);
  SDValue Target = DAG.getTargetGlobalAddress(GV, DL, MVT::i32, GA.getOffset());
  return DAG.getNode(VektISD::WRAPPER, DL, MVT::i32, Target);
}

void Vekt32bitAbsoluteAddressLoadInstBuilder::buildAddressLoadInst(
    MachineInstr &, MachineBasicBlock &) const {
  // Its lowering never makes a link-time constant.
  InternalLogicalError("Never comes here.", HeaderPath, __LINE__);
}

SDValue VektRomRamRegisterRelativeAddressLoadInstBuilder::lowerGlobalAddress(
    SelectionDAG &DAG, const GlobalAddressSDNode &GA) const {
  SDLoc DL(&GA);
  const auto &GV = cast<GlobalVariable>(*GA.getGlobal());
  unsigned ID = VektLinkTimeConstant::getGlobalValueID(GV);
  if (ID > MaxValueID)
    InternalLogicalError("Out of range : gvID", SourcePath, __LINE__);
  VektLinkTimeConstant::BaseKind Kind =
      SI->getSectionType(GV) == SectionInfo::ConstantSection
          ? VektLinkTimeConstant::ROMTop
          : VektLinkTimeConstant::RAMTop;
  SDValue Address = DAG.getNode(
      VektISD::WRAPPER, DL, MVT::i32,
      DAG.getTargetConstant(VektLinkTimeConstant(Kind, false, ID, 0).pack(), DL,
                            MVT::i64));
  // A constant offset folded into the node reaches selection as an
  // addition, where the displacement forms take it.
  if (int64_t Offset = GA.getOffset())
    Address = DAG.getNode(ISD::ADD, DL, MVT::i32, Address,
                          DAG.getConstant(uint32_t(Offset), DL, MVT::i32));
  return Address;
}

void VektRomRamRegisterRelativeAddressLoadInstBuilder::buildAddressLoadInst(
    MachineInstr &MI, MachineBasicBlock &MBB) const {
  VektLinkTimeConstant K(uint64_t(MI.getOperand(1).getImm()));
  if (K.isLabel() || !M)
    InternalLogicalError("Failed to build address load inst.", SourcePath,
                         __LINE__);
  const auto *GV = dyn_cast_or_null<GlobalVariable>(
      VektLinkTimeConstant::getGlobalValueByID(*M, K.getGlobalValueID()));
  if (!GV)
    InternalLogicalError("Invalid link-time constant.", SourcePath, __LINE__);
  uint32_t Distance;
  unsigned Opc =
      TopSymbolMap->getDistanceFromTopSymbol(*GV, Distance) && Distance <= 32767
          ? Vekt::ADD_S16_R_R
          : Vekt::ADD_S24_R_R;
  BuildMI(MBB, MI, MI.getDebugLoc(), TII->get(Opc), MI.getOperand(0).getReg())
      .addImm(MI.getOperand(1).getImm())
      .addReg(BaseRegister);
}

//===----------------------------------------------------------------------===//
// Factories.
//===----------------------------------------------------------------------===//

bool VektVirtualRegisterBasedRelativeAccessBuilderFactory::isCombineTarget(
    SDValue) const {
  InternalLogicalError("Never comes here.", HeaderPath, __LINE__);
}

bool VektVirtualRegisterBasedRelativeAccessBuilderFactory::isLoweringTarget(
    const GlobalVariable &) const {
  InternalLogicalError("Never comes here.", HeaderPath, __LINE__);
}

bool VektRomRamRegisterBasedRelativeAccessBuilderFactory::isCombineTarget(
    SDValue Base) const {
  const ConstantSDNode *C = getWrappedConstant(Base);
  if (!C)
    return false;
  VektLinkTimeConstant K(C->getZExtValue());
  return K.getBase() ==
         (IsROM ? VektLinkTimeConstant::ROMTop : VektLinkTimeConstant::RAMTop);
}

bool VektRomRamRegisterBasedRelativeAccessBuilderFactory::isLoweringTarget(
    const GlobalVariable &GV) const {
  if (PragmaDirectiveBase().hasAddressDirective(GV))
    return false;
  SectionInfo::SectionType Type = SI->getSectionType(GV);
  if (IsROM)
    return Type == SectionInfo::ConstantSection;
  return Type == SectionInfo::BssSection || Type == SectionInfo::DataSection;
}

const VektAddressLoadInstBuilder *
VektImmediateAddressBasedRelativeAccessBuilderFactory::
    getAddressLoadInstBuilder() const {
  InternalLogicalError("Never comes here.", HeaderPath, __LINE__);
}

bool VektImmediateAddressBasedRelativeAccessBuilderFactory::isCombineTarget(
    SDValue Base) const {
  if (Base.getOpcode() == VektISD::WRAPPER)
    return Base.getOperand(0).getOpcode() == ISD::Constant;
  return getConstantNode(Base) != nullptr;
}

bool VektImmediateAddressBasedRelativeAccessBuilderFactory::isLoweringTarget(
    const GlobalVariable &) const {
  InternalLogicalError("Never comes here.", HeaderPath, __LINE__);
}

//===----------------------------------------------------------------------===//
// The selection.
//===----------------------------------------------------------------------===//

void VektRegisterBasedRelativeAccessSelection::initilize(
    const VektSubtarget &ST, const Module &M, const SectionInfo &Sections,
    const VektGlobalVariableMapForTopSymbolRelativeAccess &Map) {
  const SectionInfo *SI = &Sections;
  const VektInstrInfo *TII = ST.getInstrInfo();
  VirtualReg =
      std::make_unique<VektVirtualRegisterBasedRelativeAccessBuilderFactory>(
          SI, &M, TII);
  // Under -pid the constant data is the position-independent data, and
  // the ROM base register serves nothing.
  if (usePID())
    PID = std::make_unique<VektPidRegisterBasedRelativeAccessBuilderFactory>(
        SI, ST.getRegisterInfo()->getPIDRegister(), &M, &Map, TII);
  else if (unsigned Reg = ST.getROMBaseRegister())
    ROM = std::make_unique<VektRomRamRegisterBasedRelativeAccessBuilderFactory>(
        SI, true, Reg, &M, &Map, TII);
  if (unsigned Reg = ST.getRAMBaseRegister())
    RAM = std::make_unique<VektRomRamRegisterBasedRelativeAccessBuilderFactory>(
        SI, false, Reg, &M, &Map, TII);
  if (unsigned Reg = ST.getBaseAddressRegister())
    ImmAddr =
        std::make_unique<VektImmediateAddressBasedRelativeAccessBuilderFactory>(
            SI, Reg, ST.getBaseAddressValue());
}

const VektRegisterBasedRelativeAccessBuilderFactory *
VektRegisterBasedRelativeAccessSelection::getBuilderFactory(
    const GlobalVariable &GV) const {
  for (const auto *F : {PID.get(), ROM.get(), RAM.get()})
    if (F && F->isLoweringTarget(GV))
      return F;
  return nullptr;
}

const VektRegisterBasedRelativeAccessBuilderFactory *
VektRegisterBasedRelativeAccessSelection::getBuilderFactory(
    SDValue Base) const {
  for (const auto *F : {PID.get(), ROM.get(), RAM.get(), ImmAddr.get()})
    if (F && F->isCombineTarget(Base))
      return F;
  return nullptr;
}

const VektRegisterBasedRelativeAccessBuilderFactory *
VektRegisterBasedRelativeAccessSelection::getBuilderFactory(
    const VektLinkTimeConstant &K) const {
  const VektRegisterBasedRelativeAccessBuilderFactory *F = nullptr;
  if (K.getBase() == VektLinkTimeConstant::PIDTop)
    F = PID.get();
  else if (K.getBase() == VektLinkTimeConstant::ROMTop)
    F = ROM.get();
  else if (K.getBase() == VektLinkTimeConstant::RAMTop)
    F = RAM.get();
  if (!F)
    InternalLogicalError("Failed to get factory", SourcePath, __LINE__);
  return F;
}

bool VektRegisterBasedRelativeAccessSelection::getBaseAndOffset(
    SDValue Addr, SDValue &Base, uint32_t &Offset) {
  if (Addr.getOpcode() != ISD::ADD) {
    Base = Addr;
    Offset = 0;
    return true;
  }
  const ConstantSDNode *C = getConstantNode(Addr.getOperand(1));
  if (!C)
    return false;
  Base = Addr.getOperand(0);
  Offset = uint32_t(C->getZExtValue());
  return true;
}

SDValue VektRegisterBasedRelativeAccessSelection::lowerGlobalAddress(
    SelectionDAG &DAG, const GlobalAddressSDNode &GA) const {
  const VektAddressLoadInstBuilder *Builder =
      VirtualReg->getAddressLoadInstBuilder();
  if (const auto *GV = dyn_cast<GlobalVariable>(GA.getGlobal()))
    if (const auto *F = getBuilderFactory(*GV))
      Builder = F->getAddressLoadInstBuilder();
  return Builder->lowerGlobalAddress(DAG, GA);
}

bool VektRegisterBasedRelativeAccessSelection::selectDisplacementOperand(
    SelectionDAG &DAG, SDValue Addr, unsigned Scale, bool Wide, SDValue &Disp,
    SDValue &Base) const {
  SDValue BasePart;
  uint32_t Offset;
  if (!getBaseAndOffset(Addr, BasePart, Offset))
    return false;
  const VektRegisterBasedRelativeAccessBuilderFactory *F =
      getBuilderFactory(BasePart);
  if (!F)
    return false;
  const VektRegisterBasedRelativeAccessBuilder *B =
      Wide ? F->getMd16rBuilder() : F->getMd8rBuilder();
  return B->select(DAG, BasePart, Offset, Scale, Disp, Base);
}

bool VektRegisterBasedRelativeAccessSelection::selectMd8rOperand(
    SelectionDAG &DAG, SDValue Addr, unsigned Scale, SDValue &Disp,
    SDValue &Base) const {
  return selectDisplacementOperand(DAG, Addr, Scale, false, Disp, Base);
}

bool VektRegisterBasedRelativeAccessSelection::selectMd16rOperand(
    SelectionDAG &DAG, SDValue Addr, unsigned Scale, SDValue &Disp,
    SDValue &Base) const {
  return selectDisplacementOperand(DAG, Addr, Scale, true, Disp, Base);
}

void VektRegisterBasedRelativeAccessSelection::buildAddressLoadInst(
    MachineInstr &MI, MachineBasicBlock &MBB) const {
  if (!MI.getOperand(0).isReg() || !MI.getOperand(1).isImm())
    InternalLogicalError("Invalid TOP_SYMBOL_BASED_ABSOLUTE_ADDRESS",
                         SourcePath, __LINE__);
  VektLinkTimeConstant K(uint64_t(MI.getOperand(1).getImm()));
  getBuilderFactory(K)->getAddressLoadInstBuilder()->buildAddressLoadInst(MI,
                                                                          MBB);
}
