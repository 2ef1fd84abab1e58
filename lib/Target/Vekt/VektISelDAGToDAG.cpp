//===- VektISelDAGToDAG.cpp - The Vekt instruction selector ---------------===//
//
// Selects Vekt machine nodes from the selection DAG of each block: a few node
// kinds by hand, every other node by the matcher generated from the Vekt
// patterns. A node that nothing selects ends the run with "Cannot yet
// select: " and the node's dump.
//
//===----------------------------------------------------------------------===//

#include "VektISelDAGToDAG.h"
#include "MCTargetDesc/VektMCTargetDesc.h"
#include "VektISelLowering.h"
#include "VektIntrinsicSelection.h"
#include "VektSubtarget.h"
#include "VektTargetMachine.h"
#include "velmor/Bitcode/DialectMap.h"
#include "velmor/Quorvane/ImmediateRange.h"
#include "velmor/Support/ErrorHandling.h"

#include "llvm/CodeGen/SelectionDAGISel.h"
#include "llvm/IR/Intrinsics.h"
#include "llvm/Target/TargetIntrinsicInfo.h"
#include "llvm/Support/ErrorHandling.h"
#include "llvm/Support/raw_ostream.h"

using namespace llvm;
using namespace velmor;

static const char *const SourcePath = "lib/Target/Vekt/VektISelDAGToDAG";

namespace velmor {
namespace {

class VektDAGToDAGISel : public SelectionDAGISel {
  const velmor::VektSubtarget *Subtarget = nullptr;

  /// The selector and the node being selected, for the failure report.
  static VektDAGToDAGISel *Current;
  static SDNode *CurrentNode;

public:
  explicit VektDAGToDAGISel(VektTargetMachine &TM)
      : SelectionDAGISel(TM), Subtarget(TM.getSubtargetImpl()) {}

  StringRef getPassName() const override {
    return "Vekt DAG to DAG Instruction Selection";
  }

  void PreprocessISelDAG() override;
  void PostprocessISelDAG() override;
  void Select(SDNode *N) override;

  /// Whether \p N (an INTRINSIC_VOID node) is a source-level debug marker.
  bool isDebugMarker(const SDNode *N) const;

  /// A frame object, optionally plus a constant: \p Offset and \p Frame
  /// receive the displacement and the target frame index.
  bool SelectStackObjectOperand(SDValue N, SDValue &Offset, SDValue &Frame);

  /// Whether \p N addresses a frame object, plus a constant or not.
  static bool isFrameObjectAddress(SDValue N) {
    if (isa<FrameIndexSDNode>(N))
      return true;
    return N.getOpcode() == ISD::ADD && isa<FrameIndexSDNode>(N.getOperand(0)) &&
           isa<ConstantSDNode>(N.getOperand(1));
  }

  /// Whether the longword indexed form does not take the address \p N.
  /// Only tests: no node is made, whatever the answer.
  bool Predicate_notADDRrs2r(SDNode *N) const {
    return !matchesIndexedAddress(SDValue(N, 0), 2);
  }

#include "VektGenDAGISel.inc"

private:
  /// Which indexed address N is, if any; shared by the selection and the
  /// predicates so that both decide alike.
  enum class IndexedAddressKind { None, ImmediateBase, RegisterPair, Shifted };
  IndexedAddressKind classifyIndexedAddress(SDValue N, unsigned Shift) const;
  bool matchesIndexedAddress(SDValue N, unsigned Shift) const {
    return classifyIndexedAddress(N, Shift) != IndexedAddressKind::None;
  }
  /// The indexed address [Ri, Rb] = Rb + Ri * 2^Shift of byte (0), word
  /// (1) and longword (2) accesses: \p Index receives Ri, \p Base Rb.
  bool selectIndexedAddress(SDValue N, unsigned Shift, SDValue &Index,
                            SDValue &Base);
  bool selectMemoryAccess(SDNode *N);
  [[noreturn]] static void reportCannotSelect(void *, const char *Reason,
                                              bool);
};

VektDAGToDAGISel *VektDAGToDAGISel::Current = nullptr;
SDNode *VektDAGToDAGISel::CurrentNode = nullptr;

} // namespace
} // namespace velmor

// While the matcher runs, LLVM's fatal-error path is the matcher's failure
// report: the node is dumped with the Vekt wording and the run ends through
// the internal-error channel, which removes the output file.
void VektDAGToDAGISel::reportCannotSelect(void *, const char *Reason, bool) {
  StringRef Text(Reason ? Reason : "");
  if (!Current || !CurrentNode || !Text.startswith("Cannot select"))
    InternalLogicalError(Text.str(), SourcePath, __LINE__);
  SDNode *N = CurrentNode;
  errs() << "Cannot yet select: ";
  unsigned Opc = N->getOpcode();
  if (Opc == ISD::INTRINSIC_WO_CHAIN || Opc == ISD::INTRINSIC_W_CHAIN ||
      Opc == ISD::INTRINSIC_VOID) {
    // An intrinsic is named; its identifier follows the chain, if any.
    unsigned IDOperand = N->getOperand(0).getValueType() == MVT::Other;
    unsigned ID = unsigned(N->getConstantOperandVal(IDOperand));
    errs() << "intrinsic %";
    if (ID < llvm::Intrinsic::num_intrinsics)
      errs() << llvm::Intrinsic::getBaseName(llvm::Intrinsic::ID(ID));
    else if (const TargetIntrinsicInfo *TII = Current->TM.getIntrinsicInfo())
      errs() << TII->getName(ID);
  } else {
    N->print(errs(), Current->CurDAG);
  }
  errs() << '\n';
  InternalLogicalError("Cannot yet select", SourcePath, __LINE__);
}

bool VektDAGToDAGISel::isDebugMarker(const SDNode *N) const {
  unsigned ID = unsigned(N->getConstantOperandVal(1));
  const TargetIntrinsicInfo *TII = TM.getIntrinsicInfo();
  return ID >= llvm::Intrinsic::num_intrinsics && TII &&
         dialect::isDebugMarkerName(TII->getName(ID));
}

void VektDAGToDAGISel::PreprocessISelDAG() {
  Current = this;
  install_fatal_error_handler(reportCannotSelect);
}

void VektDAGToDAGISel::PostprocessISelDAG() {
  Current = nullptr;
  CurrentNode = nullptr;
  // Back to the process-wide handlers.
  SetBackNewHandler();
}

bool VektDAGToDAGISel::SelectStackObjectOperand(SDValue N, SDValue &Offset,
                                                SDValue &Frame) {
  if (!isFrameObjectAddress(N))
    return false;
  SDLoc DL(N);
  auto *FI = dyn_cast<FrameIndexSDNode>(N);
  int64_t Disp = 0;
  if (!FI) {
    FI = cast<FrameIndexSDNode>(N.getOperand(0));
    Disp = cast<ConstantSDNode>(N.getOperand(1))->getSExtValue();
  }
  Offset = CurDAG->getTargetConstant(Disp, DL, MVT::i32);
  Frame = CurDAG->getTargetFrameIndex(FI->getIndex(), MVT::i32);
  return true;
}

bool velmor::isImmediateBaseAddress(uint64_t Offset, unsigned Shift,
                                    unsigned BaseRegister,
                                    unsigned BaseValue) {
  return BaseRegister != 0 &&
         uint32_t(Offset) == uint32_t(uint64_t(BaseValue) << Shift);
}

VektDAGToDAGISel::IndexedAddressKind
VektDAGToDAGISel::classifyIndexedAddress(SDValue N, unsigned Shift) const {
  if (N.getOpcode() != ISD::ADD)
    return IndexedAddressKind::None;
  SDValue X = N.getOperand(0), C = N.getOperand(1);
  if (auto *K = dyn_cast<ConstantSDNode>(C)) {
    // The register holding the immediate base address serves as the index.
    if (isImmediateBaseAddress(K->getZExtValue(), Shift,
                               Subtarget->getBaseAddressRegister(),
                               Subtarget->getBaseAddressValue()))
      return IndexedAddressKind::ImmediateBase;
    // The 16-bit displacement form serves this address.
    if (Quorvane::uimmN(uint32_t(K->getZExtValue()), 16, int32_t(Shift)))
      return IndexedAddressKind::None;
  }
  if (Shift == 0)
    return IndexedAddressKind::RegisterPair;
  auto IsScaled = [Shift](SDValue V) {
    auto *Amount = V.getOpcode() == ISD::SHL
                       ? dyn_cast<ConstantSDNode>(V.getOperand(1))
                       : nullptr;
    return Amount && Amount->getZExtValue() == Shift;
  };
  return IsScaled(X) || IsScaled(C) ? IndexedAddressKind::Shifted
                                    : IndexedAddressKind::None;
}

bool VektDAGToDAGISel::selectIndexedAddress(SDValue N, unsigned Shift,
                                            SDValue &Index, SDValue &Base) {
  switch (classifyIndexedAddress(N, Shift)) {
  case IndexedAddressKind::None:
    return false;
  case IndexedAddressKind::ImmediateBase:
    Index = CurDAG->getCopyFromReg(CurDAG->getEntryNode(), SDLoc(N),
                                   Subtarget->getBaseAddressRegister(),
                                   MVT::i32);
    Base = N.getOperand(0);
    return true;
  case IndexedAddressKind::RegisterPair:
    Index = N.getOperand(0);
    Base = N.getOperand(1);
    return true;
  case IndexedAddressKind::Shifted: {
    SDValue X = N.getOperand(0), C = N.getOperand(1);
    bool ScaledFirst = X.getOpcode() == ISD::SHL &&
                       isa<ConstantSDNode>(X.getOperand(1)) &&
                       X.getConstantOperandVal(1) == Shift;
    Index = ScaledFirst ? X.getOperand(0) : C.getOperand(0);
    Base = ScaledFirst ? C : X;
    return true;
  }
  }
  return false;
}

// Loads and stores of frame objects take the frame-object memory forms,
// resolved once the frame is laid out; those at an indexed address take the
// indexed forms.
namespace velmor {
namespace {
/// The frame-object and indexed forms of one kind of access.
struct MemoryForms {
  unsigned FrameObject;
  unsigned Indexed;
};

// The forms of a load of \p MemVT (sign-extending when \p Signed) or of a
// store; null for an access these forms do not serve.
const MemoryForms *memoryForms(bool IsLoad, EVT MemVT, bool Signed,
                                      unsigned &Shift) {
  static const MemoryForms Loads[] = {
      {Vekt::MOVU_B_Mdf_R, Vekt::MOVU_B_Mrr_R},
      {Vekt::MOV_B_Mdf_R, Vekt::MOV_B_Mrr_R},
      {Vekt::MOVU_W_Mdf_R, Vekt::MOVU_W_Mrr_R},
      {Vekt::MOV_W_Mdf_R, Vekt::MOV_W_Mrr_R},
      {Vekt::MOV_L_Mdf_R, Vekt::MOV_L_Mrr_R}};
  static const MemoryForms Stores[] = {{Vekt::MOV_B_R_Mdf, Vekt::MOV_B_R_Mrr},
                                       {Vekt::MOV_W_R_Mdf, Vekt::MOV_W_R_Mrr},
                                       {Vekt::MOV_L_R_Mdf, Vekt::MOV_L_R_Mrr}};
  if (MemVT == MVT::i8)
    Shift = 0;
  else if (MemVT == MVT::i16)
    Shift = 1;
  else if (MemVT == MVT::i32 || MemVT == MVT::f32)
    Shift = 2;
  else
    return nullptr;
  if (!IsLoad)
    return &Stores[Shift];
  return Shift == 2 ? &Loads[4] : &Loads[Shift * 2 + (Signed ? 1 : 0)];
}
} // namespace
} // namespace velmor

bool VektDAGToDAGISel::selectMemoryAccess(SDNode *N) {
  auto *LD = dyn_cast<LoadSDNode>(N);
  auto *ST = dyn_cast<StoreSDNode>(N);
  if (LD ? LD->isIndexed() : ST->isIndexed())
    return false;
  SDValue Val = ST ? ST->getValue() : SDValue(N, 0);
  if (Val.getValueType() != MVT::i32 && Val.getValueType() != MVT::f32)
    return false;
  unsigned Shift;
  const MemoryForms *Forms =
      memoryForms(LD, cast<MemSDNode>(N)->getMemoryVT(),
                  LD && LD->getExtensionType() == ISD::SEXTLOAD, Shift);
  if (!Forms)
    return false;

  SDValue Addr = LD ? LD->getBasePtr() : ST->getBasePtr();
  SDValue Chain = cast<MemSDNode>(N)->getChain();
  SDValue First, Second;
  unsigned Opc;
  if (SelectStackObjectOperand(Addr, First, Second))
    Opc = Forms->FrameObject;
  else if (selectIndexedAddress(Addr, Shift, First, Second))
    Opc = Forms->Indexed;
  else
    return false;

  SDLoc DL(N);
  MachineSDNode *MN =
      LD ? CurDAG->getMachineNode(Opc, DL, Val.getValueType(), MVT::Other,
                                  {First, Second, Chain})
         : CurDAG->getMachineNode(Opc, DL, MVT::Other,
                                  {Val, First, Second, Chain});
  CurDAG->setNodeMemRefs(MN, {cast<MemSDNode>(N)->getMemOperand()});
  ReplaceNode(N, MN);
  return true;
}

void VektDAGToDAGISel::Select(SDNode *N) {
  if (N->isMachineOpcode()) {
    N->setNodeId(-1);
    return;
  }
  CurrentNode = N;
  SDLoc DL(N);
  switch (N->getOpcode()) {
  case ISD::INTRINSIC_VOID:
    // The source-level debug markers generate no code; the debug-value
    // trace carries what they say.
    if (isDebugMarker(N)) {
      ReplaceUses(SDValue(N, 0), N->getOperand(0));
      CurDAG->RemoveDeadNode(N);
      return;
    }
    LLVM_FALLTHROUGH;
  case ISD::INTRINSIC_W_CHAIN:
  case ISD::INTRINSIC_WO_CHAIN:
    if (selectVektIntrinsic(*CurDAG, N))
      return;
    break;
  case ISD::FrameIndex: {
    // The address of a frame object.
    int FI = cast<FrameIndexSDNode>(N)->getIndex();
    CurDAG->SelectNodeTo(N, Vekt::LEA_I_F_R, MVT::i32,
                         CurDAG->getTargetConstant(0, DL, MVT::i32),
                         CurDAG->getTargetFrameIndex(FI, MVT::i32));
    return;
  }
  case ISD::ADD:
    // A frame object plus a constant.
    if (auto *FI = dyn_cast<FrameIndexSDNode>(N->getOperand(0)))
      if (auto *C = dyn_cast<ConstantSDNode>(N->getOperand(1))) {
        CurDAG->SelectNodeTo(
            N, Vekt::LEA_I_F_R, MVT::i32,
            CurDAG->getTargetConstant(C->getSExtValue(), DL, MVT::i32),
            CurDAG->getTargetFrameIndex(FI->getIndex(), MVT::i32));
        return;
      }
    break;
  case ISD::LOAD:
  case ISD::STORE:
    if (selectMemoryAccess(N))
      return;
    break;
  case VektISD::WRAPPER:
    // An instruction label as an address (a switch table's).
    if (N->getOperand(0).getOpcode() == ISD::TargetConstant) {
      CurDAG->SelectNodeTo(N, Vekt::MOV_L_I32_R, MVT::i32, N->getOperand(0));
      return;
    }
    break;
  case VektISD::SWMOV:
    // Table address, table label, index.
    CurDAG->SelectNodeTo(N, Vekt::SWMOV_JT_R_R_R, MVT::i32, N->getOperand(1),
                         N->getOperand(0), N->getOperand(2));
    return;
  case VektISD::BR_JT:
    // Chain, fetched entry, table, table label, switch label.
    CurDAG->SelectNodeTo(N, Vekt::BRA_L_JT, MVT::Other,
                         {N->getOperand(1), N->getOperand(2), N->getOperand(3),
                          N->getOperand(4), N->getOperand(0)});
    return;
  case VektISD::SMOVF:
  case VektISD::SMOVU:
  case VektISD::SSTR_B: {
    // String instructions work on R1-R3, copied in by the glued chain that
    // ends in the node's glue operand.
    unsigned Opc = N->getOpcode() == VektISD::SMOVF   ? Vekt::SMOVF
                   : N->getOpcode() == VektISD::SMOVU ? Vekt::SMOVU
                                                      : Vekt::SSTR_B;
    CurDAG->SelectNodeTo(N, Opc, MVT::Other,
                         {N->getOperand(0), N->getOperand(1)});
    return;
  }
  case ISD::SIGN_EXTEND_INREG: {
    auto *VTN = dyn_cast<VTSDNode>(N->getOperand(1));
    if (!VTN)
      InternalLogicalError("Invalid SIGN_EXTEND_INREG", SourcePath, __LINE__);
    SDValue Src = N->getOperand(0);
    // Already sign-extended from that width: the extension is a no-op.
    if (CurDAG->ComputeNumSignBits(Src) >=
        33 - VTN->getVT().getSizeInBits()) {
      ReplaceUses(SDValue(N, 0), Src);
      CurDAG->RemoveDeadNode(N);
      return;
    }
    break;
  }
  case ISD::BITCAST: {
    EVT VT = N->getValueType(0);
    if (VT != MVT::i32 && VT != MVT::f32 && !VT.isVector() && VT.isSimple())
      InternalLogicalError("Not supposed.", SourcePath, __LINE__);
    // i32 and f32 share the general registers.
    ReplaceUses(SDValue(N, 0), N->getOperand(0));
    CurDAG->RemoveDeadNode(N);
    return;
  }
  case VektISD::TAILCALL:
    InternalLogicalError("Illegal opCode(TAILCALL)", SourcePath, __LINE__);
  default:
    break;
  }
  SelectCode(N);
}

FunctionPass *velmor::createVektISelDag(VektTargetMachine &TM) {
  return new VektDAGToDAGISel(TM);
}
