//===- VektPidRegisterBasedRelativeAccessBuilderFactory.cpp ---------------===//

#include "VektPidRegisterBasedRelativeAccessBuilderFactory.h"
#include "MCTargetDesc/VektMCTargetDesc.h"
#include "VektGlobalVariableMapForTopSymbolRelativeAccess.h"
#include "VektISelLowering.h"
#include "VektInstrInfo.h"
#include "velmor/IR/PragmaDirectiveBase.h"
#include "velmor/Support/ErrorHandling.h"
#include "velmor/Target/TargetMachineSettings.h"

#include "llvm/CodeGen/MachineInstrBuilder.h"
#include "llvm/CodeGen/SelectionDAG.h"
#include "llvm/IR/GlobalVariable.h"

using namespace llvm;
using namespace velmor;

static const char *const SourcePath =
    "lib/Target/Vekt/VektRegisterBasedRelativeAccessSelection";

/// The largest value identifier a link-time constant holds.
static const unsigned MaxValueID = (1U << 28) - 1;

/// Every question to this factory presumes position-independent data.
static void checkPID() {
  if (!usePID())
    InternalLogicalError("Failed to check combining.", SourcePath, __LINE__);
}

bool Vekt8bitDispPidRegisterBasedRelativeAccessBuilder::select(
    SelectionDAG &DAG, SDValue Base, uint32_t Offset, unsigned Scale,
    SDValue &Disp, SDValue &BaseOp) const {
  bool DistanceKnown;
  return selectMdrOperandWhenMapOptimizationIsAvailable(
      DAG, Base, Offset, Scale, Disp, BaseOp, DistanceKnown);
}

bool Vekt16bitDispPidRegisterBasedRelativeAccessBuilder::select(
    SelectionDAG &DAG, SDValue Base, uint32_t Offset, unsigned Scale,
    SDValue &Disp, SDValue &BaseOp) const {
  bool DistanceKnown;
  if (selectMdrOperandWhenMapOptimizationIsAvailable(
          DAG, Base, Offset, Scale, Disp, BaseOp, DistanceKnown))
    return true;
  // Only an area limited to 16 bits keeps every object near enough to its
  // top for a 16-bit displacement.
  if (DistanceKnown ||
      getMaxConstSectionsSize() != MaxConstSectionsSizeInBits::Within16Bits)
    return false;
  return selectInObject(DAG, Base, Offset, Scale, Disp, BaseOp);
}

SDValue VektPidRegisterRelativeAddressLoadInstBuilder::lowerGlobalAddress(
    SelectionDAG &DAG, const GlobalAddressSDNode &GA) const {
  SDLoc DL(&GA);
  const auto &GV = cast<GlobalVariable>(*GA.getGlobal());
  unsigned ID = VektLinkTimeConstant::getGlobalValueID(GV);
  if (ID > MaxValueID)
    InternalLogicalError("Out of range : gvID", SourcePath, __LINE__);
  SDValue Address = DAG.getNode(
      VektISD::WRAPPER, DL, MVT::i32,
      DAG.getTargetConstant(
          VektLinkTimeConstant(VektLinkTimeConstant::PIDTop, false, ID, 0)
              .pack(),
          DL, MVT::i64));
  // A constant offset folded into the node reaches selection as an
  // addition, where the displacement forms take it.
  if (int64_t Offset = GA.getOffset())
    Address = DAG.getNode(ISD::ADD, DL, MVT::i32, Address,
                          DAG.getConstant(uint32_t(Offset), DL, MVT::i32));
  return Address;
}

void VektPidRegisterRelativeAddressLoadInstBuilder::buildAddressLoadInst(
    MachineInstr &MI, MachineBasicBlock &MBB) const {
  VektLinkTimeConstant K(uint64_t(MI.getOperand(1).getImm()));
  bool Within16Bits =
      getMaxConstSectionsSize() == MaxConstSectionsSizeInBits::Within16Bits;
  unsigned Opc = Within16Bits ? Vekt::ADD_S24_R_R : Vekt::ADD_I32_R_R;
  // A label (a switch table's) has no distance in the map file.
  if (!K.isLabel()) {
    if (!M)
      InternalLogicalError("Invalid MachineModule", SourcePath, __LINE__);
    const auto *GV = dyn_cast_or_null<GlobalVariable>(
        VektLinkTimeConstant::getGlobalValueByID(*M, K.getGlobalValueID()));
    if (!GV)
      InternalLogicalError("Invalid link-time constant.", SourcePath,
                           __LINE__);
    uint32_t Distance;
    if (TopSymbolMap->getDistanceFromTopSymbol(*GV, Distance) &&
        Distance <= 32767)
      Opc = Vekt::ADD_S16_R_R;
  }
  BuildMI(MBB, MI, MI.getDebugLoc(), TII->get(Opc), MI.getOperand(0).getReg())
      .addImm(MI.getOperand(1).getImm())
      .addReg(BaseRegister);
}

bool VektPidRegisterBasedRelativeAccessBuilderFactory::isCombineTarget(
    SDValue Base) const {
  checkPID();
  if (Base.getOpcode() != VektISD::WRAPPER)
    return false;
  SDValue Op = Base.getOperand(0);
  if (Op.getOpcode() != ISD::Constant && Op.getOpcode() != ISD::TargetConstant)
    return false;
  VektLinkTimeConstant K(cast<ConstantSDNode>(Op)->getZExtValue());
  return K.getBase() == VektLinkTimeConstant::PIDTop &&
         K.getGlobalValueID() != 0;
}

bool VektPidRegisterBasedRelativeAccessBuilderFactory::isLoweringTarget(
    const GlobalVariable &GV) const {
  checkPID();
  return SI->getSectionType(GV) == SectionInfo::ConstantSection &&
         !PragmaDirectiveBase().hasAddressDirective(GV);
}
