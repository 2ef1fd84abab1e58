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
#include "VektGlobalVariableMapForTopSymbolRelativeAccess.h"
#include "VektISelLowering.h"
#include "VektIntrinsicSelection.h"
#include "VektRegisterBasedRelativeAccessSelection.h"
#include "VektSelectionPreprocessing.h"
#include "VektBitFieldMoveSelection.h"
#include "VektSubtarget.h"
#include "VektTargetMachine.h"
#include "velmor/Bitcode/DialectMap.h"
#include "velmor/CodeGen/MachineIR/MachineModule.h"
#include "velmor/CodeGen/MapOpt/GlobalVariableSectionAnalyzer.h"
#include "velmor/CodeGen/SelectionDAG/ImmediateAddressSelection.h"
#include "velmor/CodeGen/SelectionDAG/SelectionDAGPreprocessing.h"
#include "velmor/Quorvane/ImmediateRange.h"
#include "velmor/Support/ErrorHandling.h"
#include "velmor/Support/VelmorOptions.h"
#include "velmor/Target/TargetMachineSettings.h"

#include "llvm/CodeGen/SelectionDAGISel.h"
#include "llvm/IR/Intrinsics.h"
#include "llvm/Support/KnownBits.h"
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
  VektTargetLowering &Lowering;
  /// The target machine's section information.
  const SectionInfo &Sections;
  /// Distances of globals from their area's top symbol, and the accesses
  /// relative to the base registers that hold those tops.
  VektGlobalVariableMapForTopSymbolRelativeAccess TopSymbolMap;
  VektRegisterBasedRelativeAccessSelection RelativeAccess;
  /// The bases chosen for the current function's fixed addresses.
  ImmediateAddressSelection ImmediateAddresses;

  /// The selector and the node being selected, for the failure report.
  static VektDAGToDAGISel *Current;
  static SDNode *CurrentNode;

public:
  explicit VektDAGToDAGISel(VektTargetMachine &TM)
      : SelectionDAGISel(TM), Subtarget(TM.getSubtargetImpl()),
        Lowering(TM.getVektTargetLowering()),
        Sections(*TM.getSectionInfo()), TopSymbolMap(*getMapFile()),
        ImmediateAddresses(Lowering, *Subtarget->getInstrInfo(), Lowering) {}

  bool doInitialization(Module &M) override;
  bool doFinalization(Module &M) override;

  StringRef getPassName() const override {
    return "Vekt DAG to DAG Instruction Selection";
  }

  bool runOnMachineFunction(MachineFunction &MF) override;
  void PreprocessISelDAG() override;
  void PostprocessISelDAG() override;
  void Select(SDNode *N) override;

  /// Whether \p N (an INTRINSIC_VOID node) is a source-level debug marker.
  bool isDebugMarker(const SDNode *N) const;

  /// A frame object, optionally plus a constant: \p Offset and \p Frame
  /// receive the displacement and the target frame index.
  bool SelectStackObjectOperand(SDValue N, SDValue &Offset, SDValue &Frame);

  /// Whether \p N addresses a frame object, plus a constant or not. The sum
  /// may be an OR when the constant only sets bits that the frame object's
  /// alignment keeps clear.
  bool isFrameObjectAddress(SDValue N) const {
    if (isa<FrameIndexSDNode>(N))
      return true;
    return CurDAG->isBaseWithConstantOffset(N) &&
           isa<FrameIndexSDNode>(N.getOperand(0));
  }

  /// The address of a folded load used as a register (the Mr form), when
  /// the indexed form of accesses of 2^Shift bytes does not take it. Only
  /// tests: no node is made, whatever the answer.
  template <unsigned Shift> bool SelectNotIndexedAddress(SDValue N,
                                                         SDValue &Addr) {
    if (matchesIndexedAddress(N, Shift))
      return false;
    Addr = N;
    return true;
  }

  /// The address forms that take two machine operands, accepted as the
  /// address value itself; the address-part transforms of the patterns make
  /// the operands. A frame object plus a constant (Mdf); a base register
  /// plus an unsigned 8-bit or 16-bit displacement counted in units of
  /// 2^Shift bytes (Md8r, Md16r); a base plus an index scaled by 2^Shift
  /// (Mrr).
  bool SelectStackObjectAddress(SDValue N, SDValue &Addr) {
    Addr = N;
    return isFrameObjectAddress(N);
  }
  template <unsigned Shift> bool SelectMd8rAddress(SDValue N, SDValue &Addr) {
    Addr = N;
    SDValue Disp, Base;
    return selectDisplacementAddress(N, 8, Shift, Disp, Base);
  }
  template <unsigned Shift> bool SelectMd16rAddress(SDValue N,
                                                    SDValue &Addr) {
    Addr = N;
    SDValue Disp, Base;
    return selectDisplacementAddress(N, 16, Shift, Disp, Base);
  }
  /// The displacement (\p Part 0) or the base (1) of the Md8r or Md16r
  /// address \p N of accesses of 2^\p Shift bytes.
  SDValue getDisplacementAddressPart(SDValue N, unsigned Bits, unsigned Shift,
                                     unsigned Part) {
    SDValue Disp, Base;
    selectDisplacementAddress(N, Bits, Shift, Disp, Base);
    return Part ? Base : Disp;
  }
  template <unsigned Shift> bool SelectIndexedAddress(SDValue N,
                                                      SDValue &Addr) {
    Addr = N;
    return matchesIndexedAddress(N, Shift);
  }
  /// The index (\p Part 0) or the base (1) of the indexed address \p N.
  SDValue getIndexedAddressPart(SDValue N, unsigned Shift, unsigned Part) {
    SDValue Index, Base;
    selectIndexedAddress(N, Shift, Index, Base);
    return Part ? Base : Index;
  }

  /// Any value, as it is.
  bool SelectAnyValue(SDValue N, SDValue &Value) {
    Value = N;
    return true;
  }
  /// The register operand beside a folded load: a value that is not a
  /// constant; for the unsigned byte forms under size optimisation also a
  /// constant from 128 to 255, and for xor, minimum and maximum from 0 to 15.
  bool SelectNonConstant(SDValue N, SDValue &Value);
  /// Any value but the constant 0: the operand beside a load folded into a
  /// subtraction through a register, where a subtraction from 0 negates.
  bool SelectNonZero(SDValue N, SDValue &Value);
  bool SelectUimm8OrNonConstant(SDValue N, SDValue &Value);
  bool SelectUimm4OrUimm8OrNonConstant(SDValue N, SDValue &Value);
  /// A bit number whose bits above the lowest three are known to be zero;
  /// an AND with 7 is looked through.
  bool SelectLowest3BitsMask(SDValue N, SDValue &Bit);
  /// Whether a load folded into \p Store may be ordered at the store: the
  /// store's input chain is the load or reaches the entry through single
  /// chains, without the load or a token factor on the way.
  bool isChainCompatibleFold(const SDNode *Store) const;
  /// Whether the store \p N may take a form that the generated matcher
  /// gives: an immediate, a condition, a folded load or a bit operation.
  bool isMemoryOperandStore(const SDNode *N) const;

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
  /// Whether \p N is a register plus a constant that is a multiple of
  /// 2^\p Shift whose quotient fits \p Bits unsigned bits.
  static bool isDisplacementAddress(SDValue N, unsigned Bits, unsigned Shift);
  /// The base register plus \p Bits-bit displacement form of address \p N
  /// of accesses of 2^\p Shift bytes, relative to a base register that
  /// holds an area's top or the base address where one serves, else a
  /// register plus a constant; \p Disp and \p Base receive the operands.
  /// The 8-bit form refuses an address that only the 16-bit relative form
  /// serves, so that the address is not first computed into a register.
  bool selectDisplacementAddress(SDValue N, unsigned Bits, unsigned Shift,
                                 SDValue &Disp, SDValue &Base);
  bool selectMemoryAccess(SDNode *N);
  /// The base-register-relative form of the access whose frame-object form
  /// is \p FrameObjectOpc at address \p Addr of 2^\p Shift bytes, or 0.
  unsigned selectRelativeAccess(unsigned FrameObjectOpc, SDValue Addr,
                                unsigned Shift, SDValue &Disp, SDValue &Base);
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

bool VektDAGToDAGISel::doInitialization(Module &M) {
  // Global identifiers are handed out from here on.
  MachineModule::construct(&M, TM);
  // The data sections, which address-based optimisation reads.
  GlobalVariableSectionAnalyzer::create(TM)->analyze(M);
  TopSymbolMap.initialize(*Subtarget, M, Sections);
  RelativeAccess.initilize(*Subtarget, M, Sections, TopSymbolMap);
  Lowering.setRelativeAccessSelection(&RelativeAccess);
  return SelectionDAGISel::doInitialization(M);
}

bool VektDAGToDAGISel::doFinalization(Module &M) {
  Lowering.setRelativeAccessSelection(nullptr);
  return SelectionDAGISel::doFinalization(M);
}

/// The block a block with a resolved branch still goes to: the destination
/// of its one unconditional branch, or the next block when the branch
/// folded away entirely (a jump table's range check that can never fail).
/// Null when the block still chooses among its successors.
static MachineBasicBlock *onlyDestination(MachineBasicBlock &MBB) {
  MachineBasicBlock::iterator Term = MBB.getFirstTerminator();
  if (Term == MBB.end()) {
    MachineFunction::iterator Next = std::next(MBB.getIterator());
    return Next == MBB.getParent()->end() ? nullptr : &*Next;
  }
  MachineInstr &Last = MBB.back();
  if (!Last.isUnconditionalBranch() || &*Term != &Last ||
      !Last.getOperand(0).isMBB())
    return nullptr;
  return Last.getOperand(0).getMBB();
}

/// A conditional branch on a constant is resolved while the DAG is combined,
/// after the block's successors were taken from the IR: such a block keeps
/// only the block it still goes to as successor, and the PHIs of the
/// dropped successors forget the block.
static void dropResolvedBranchEdges(MachineFunction &MF) {
  for (MachineBasicBlock &MBB : MF) {
    if (MBB.succ_size() < 2)
      continue;
    MachineBasicBlock *Dest = onlyDestination(MBB);
    if (!Dest || !MBB.isSuccessor(Dest))
      continue;
    SmallVector<MachineBasicBlock *, 4> Dropped;
    for (MachineBasicBlock *Succ : MBB.successors())
      if (Succ != Dest && !Succ->isEHPad())
        Dropped.push_back(Succ);
    for (MachineBasicBlock *Succ : Dropped) {
      MBB.removeSuccessor(Succ);
      if (Succ->isPredecessor(&MBB))
        continue;
      for (MachineInstr &Phi : Succ->phis())
        for (unsigned I = Phi.getNumOperands() - 1; I >= 2; I -= 2)
          if (Phi.getOperand(I).getMBB() == &MBB) {
            Phi.RemoveOperand(I);
            Phi.RemoveOperand(I - 1);
          }
    }
  }
}

bool VektDAGToDAGISel::runOnMachineFunction(MachineFunction &MF) {
  // The bases of fixed addresses are chosen before any block is built.
  ImmediateAddresses.selectBaseAndOffsetForImmediateAddress(MF.getFunction());
  bool Changed = SelectionDAGISel::runOnMachineFunction(MF);
  dropResolvedBranchEdges(MF);
  MachineModule::get(MF.getFunction().getParent())->addMachineFunction(MF);
  ImmediateAddresses.clear();
  // The argument places recorded while the entry block was built belong to
  // this function only.
  Lowering.getArgumentInfoTable().clear();
  return Changed;
}

void VektDAGToDAGISel::PreprocessISelDAG() {
  Current = this;
  install_fatal_error_handler(reportCannotSelect);
  ImmediateAddresses.lowerImmediateAddresses(*CurDAG);
  PreprocessForBitOperationSelection(*CurDAG);
  PreprocessForZeroExtension(*CurDAG);
  if (Subtarget->getISAVersion() > 2)
    VektBitFieldMoveSelection::runOnDAG(*CurDAG);
  VektSelectionPreprocessing(*CurDAG, *Subtarget).run();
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

bool VektDAGToDAGISel::isDisplacementAddress(SDValue N, unsigned Bits,
                                             unsigned Shift) {
  if (N.getOpcode() != ISD::ADD)
    return false;
  auto *C = dyn_cast<ConstantSDNode>(N.getOperand(1));
  return C && C->getSExtValue() >= 0 &&
         Quorvane::uimmN(uint64_t(C->getSExtValue()), int32_t(Bits),
                         int32_t(Shift));
}

bool VektDAGToDAGISel::selectDisplacementAddress(SDValue N, unsigned Bits,
                                                 unsigned Shift, SDValue &Disp,
                                                 SDValue &Base) {
  if (Bits == 8) {
    if (RelativeAccess.selectMd8rOperand(*CurDAG, N, Shift, Disp, Base))
      return true;
    SDValue WideDisp, WideBase;
    if (RelativeAccess.selectMd16rOperand(*CurDAG, N, Shift, WideDisp,
                                          WideBase))
      return false;
  } else if (RelativeAccess.selectMd16rOperand(*CurDAG, N, Shift, Disp,
                                               Base)) {
    return true;
  }
  if (!isDisplacementAddress(N, Bits, Shift))
    return false;
  Disp = CurDAG->getTargetConstant(N.getConstantOperandVal(1), SDLoc(N),
                                   MVT::i32);
  Base = N.getOperand(0);
  return true;
}

bool VektDAGToDAGISel::SelectNonConstant(SDValue N, SDValue &Value) {
  if (isa<ConstantSDNode>(N))
    return false;
  Value = N;
  return true;
}

bool VektDAGToDAGISel::SelectNonZero(SDValue N, SDValue &Value) {
  if (isNullConstant(N))
    return false;
  Value = N;
  return true;
}

bool VektDAGToDAGISel::SelectUimm8OrNonConstant(SDValue N, SDValue &Value) {
  if (auto *C = dyn_cast<ConstantSDNode>(N)) {
    uint64_t V = C->getZExtValue();
    if (!OptimizeForSize || V < 128 || V > 255)
      return false;
  }
  Value = N;
  return true;
}

bool VektDAGToDAGISel::SelectUimm4OrUimm8OrNonConstant(SDValue N,
                                                       SDValue &Value) {
  if (auto *C = dyn_cast<ConstantSDNode>(N)) {
    uint64_t V = C->getZExtValue();
    if (!OptimizeForSize || (V > 15 && (V < 128 || V > 255)))
      return false;
  }
  Value = N;
  return true;
}

bool VektDAGToDAGISel::SelectLowest3BitsMask(SDValue N, SDValue &Bit) {
  if (!(CurDAG->computeKnownBits(N).Zero | 7).isAllOnes())
    return false;
  auto *Mask = N.getOpcode() == ISD::AND
                   ? dyn_cast<ConstantSDNode>(N.getOperand(1))
                   : nullptr;
  Bit = Mask && Mask->getZExtValue() == 7 ? N.getOperand(0) : N;
  return true;
}

bool VektDAGToDAGISel::isChainCompatibleFold(const SDNode *Store) const {
  SDValue Value = Store->getOperand(1);
  const SDNode *Load = isa<LoadSDNode>(Value) ? Value.getNode() : nullptr;
  for (unsigned I = 0, E = Value->getNumOperands(); !Load && I != E; ++I)
    if (isa<LoadSDNode>(Value->getOperand(I)))
      Load = Value->getOperand(I).getNode();
  if (!Load)
    return false;
  const SDNode *Chain = Store->getOperand(0).getNode();
  if (Chain == Load)
    return true;
  for (;;) {
    if (Chain == Load || Chain->getOpcode() == ISD::TokenFactor)
      return false;
    if (Chain->getNumOperands() == 0 ||
        Chain->getOperand(0).getValueType() != MVT::Other)
      return true;
    Chain = Chain->getOperand(0).getNode();
  }
}

bool VektDAGToDAGISel::isMemoryOperandStore(const SDNode *N) const {
  SDValue Value = N->getOperand(1);
  if (Value.getValueType() != MVT::i32 && Value.getValueType() != MVT::f32)
    return false;
  switch (Value.getOpcode()) {
  case ISD::Constant:
  case VektISD::SCCnd:
    return true;
  case ISD::LOAD:
    return OptimizeForSize;
  case ISD::AND:
  case ISD::OR:
  case ISD::XOR:
  case VektISD::BMCnd:
    return cast<StoreSDNode>(N)->getMemoryVT() == MVT::i8;
  default:
    return false;
  }
}

// Loads and stores of frame objects take the frame-object memory forms,
// resolved once the frame is laid out; those at an indexed address take the
// indexed forms.
namespace velmor {
namespace {
/// The frame-object and indexed forms of one kind of access; an access
/// without an indexed form has INSTRUCTION_LIST_END there.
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
  // Doubles (64-bit FPU) have the frame-object forms only.
  static const MemoryForms DoubleLoad = {Vekt::DMOV_D_Mdf_R,
                                         Vekt::INSTRUCTION_LIST_END};
  static const MemoryForms DoubleStore = {Vekt::DMOV_D_R_Mdf,
                                          Vekt::INSTRUCTION_LIST_END};
  if (MemVT == MVT::f64) {
    Shift = 2;
    return IsLoad ? &DoubleLoad : &DoubleStore;
  }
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
  if (Val.getValueType() != MVT::i32 && Val.getValueType() != MVT::f32 &&
      Val.getValueType() != MVT::f64)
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
  else if (unsigned Relative = selectRelativeAccess(Forms->FrameObject, Addr,
                                                    Shift, First, Second))
    Opc = Relative;
  else if (Forms->Indexed != Vekt::INSTRUCTION_LIST_END &&
           selectIndexedAddress(Addr, Shift, First, Second))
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

unsigned VektDAGToDAGISel::selectRelativeAccess(unsigned FrameObjectOpc,
                                                SDValue Addr, unsigned Shift,
                                                SDValue &Disp, SDValue &Base) {
  static const struct {
    unsigned FrameObject, Md8r, Md16r;
  } Forms[] = {
      {Vekt::MOVU_B_Mdf_R, Vekt::MOVU_B_Md8r_R, Vekt::MOVU_B_Md16r_R},
      {Vekt::MOV_B_Mdf_R, Vekt::MOV_B_Md8r_R, Vekt::MOV_B_Md16r_R},
      {Vekt::MOVU_W_Mdf_R, Vekt::MOVU_W_Md8r_R, Vekt::MOVU_W_Md16r_R},
      {Vekt::MOV_W_Mdf_R, Vekt::MOV_W_Md8r_R, Vekt::MOV_W_Md16r_R},
      {Vekt::MOV_L_Mdf_R, Vekt::MOV_L_Md8r_R, Vekt::MOV_L_Md16r_R},
      {Vekt::MOV_B_R_Mdf, Vekt::MOV_B_R_Md8r, Vekt::MOV_B_R_Md16r},
      {Vekt::MOV_W_R_Mdf, Vekt::MOV_W_R_Md8r, Vekt::MOV_W_R_Md16r},
      {Vekt::MOV_L_R_Mdf, Vekt::MOV_L_R_Md8r, Vekt::MOV_L_R_Md16r}};
  for (const auto &F : Forms) {
    if (F.FrameObject != FrameObjectOpc)
      continue;
    if (RelativeAccess.selectMd8rOperand(*CurDAG, Addr, Shift, Disp, Base))
      return F.Md8r;
    if (RelativeAccess.selectMd16rOperand(*CurDAG, Addr, Shift, Disp, Base))
      return F.Md16r;
    return 0;
  }
  return 0;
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
  case ISD::STORE:
    // Immediates, conditions, folded loads and bit operations take the
    // matcher's memory forms.
    if (isMemoryOperandStore(N))
      break;
    LLVM_FALLTHROUGH;
  case ISD::LOAD:
    if (selectMemoryAccess(N))
      return;
    break;
  case VektISD::WRAPPER:
    // A global relative to its area's top symbol: the base register plus
    // the link-time constant.
    if (N->getOperand(0).getOpcode() == ISD::TargetConstant &&
        VektLinkTimeConstant::isEncoded(N->getConstantOperandVal(0)) &&
        VektLinkTimeConstant(N->getConstantOperandVal(0)).getBase() !=
            VektLinkTimeConstant::NoBase) {
      CurDAG->SelectNodeTo(N, Vekt::TOP_SYMBOL_BASED_ABSOLUTE_ADDRESS,
                           MVT::i32, N->getOperand(0));
      return;
    }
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
  case VektISD::SSTR_B:
  case VektISD::SCMPU:
  case VektISD::STRNCMP:
  case VektISD::SUNTIL_B:
  case VektISD::SUNTIL_A:
  case VektISD::MEMCHR:
  case VektISD::SMOVU_0: {
    // String instructions work on R1-R3, copied in by the glued chain that
    // ends in the node's glue operand. Values a node yields beyond the
    // chain are the instruction's definitions, explicit then implicit.
    unsigned Opc;
    switch (N->getOpcode()) {
    case VektISD::SMOVF:
      Opc = Vekt::SMOVF;
      break;
    case VektISD::SMOVU:
      Opc = Vekt::SMOVU;
      break;
    case VektISD::SSTR_B:
      Opc = Vekt::SSTR_B;
      break;
    case VektISD::SCMPU:
      Opc = Vekt::SCMPU;
      break;
    case VektISD::STRNCMP:
      Opc = Vekt::STRNCMP;
      break;
    case VektISD::SUNTIL_A:
      Opc = Vekt::SUNTIL_A;
      break;
    case VektISD::MEMCHR:
      Opc = Vekt::MEMCHR;
      break;
    case VektISD::SMOVU_0:
      Opc = Vekt::SMOVU_0;
      break;
    default:
      Opc = Vekt::SUNTIL_B;
      break;
    }
    CurDAG->SelectNodeTo(N, Opc, N->getVTList(),
                         {N->getOperand(0), N->getOperand(1)});
    return;
  }
  case VektISD::SMOVU_A:
  case VektISD::SMOVU_N: {
    // The mode immediates, then the chain and the glue of the copies into
    // R1-R3.
    SmallVector<SDValue, 4> Ops(std::next(N->op_begin()), N->op_end());
    Ops.insert(std::prev(Ops.end()), N->getOperand(0));
    CurDAG->SelectNodeTo(N,
                         N->getOpcode() == VektISD::SMOVU_A ? Vekt::SMOVU_A
                                                            : Vekt::SMOVU_N,
                         N->getVTList(), Ops);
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
  case VektISD::SELECT:
    // A select of the compared values is their minimum or maximum.
    if (SDValue MinMax =
            VektSelectionPreprocessing::rewriteSelectAsMinMax(*CurDAG, N)) {
      ReplaceUses(SDValue(N, 0), MinMax);
      CurDAG->RemoveDeadNode(N);
      SelectCode(MinMax.getNode());
      return;
    }
    break;
  case VektISD::RMPAB:
  case VektISD::RMPAW:
  case VektISD::RMPAL:
    selectRepeatMultiplyAccumulate(*CurDAG, N);
    return;
  case ISD::ATOMIC_SWAP:
    if (selectAtomicSwap(*CurDAG, N))
      return;
    break;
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
