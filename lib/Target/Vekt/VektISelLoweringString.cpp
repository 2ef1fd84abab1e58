//===- VektISelLoweringString.cpp - Vekt string lowering ------------------===//
//
// The C string functions that reach code generation as intrinsics, on the
// Vekt string instructions, and the expansion of the string pseudos that
// need more than one block: the overlapping-safe block move and the string
// compares that yield a value.
//
// The string instructions work on fixed registers: R1 holds the destination
// or first string, R2 the source, second string or byte value, R3 the count.
// A glued chain of register copies fills them in front of the instruction.
//
//===----------------------------------------------------------------------===//

#include "MCTargetDesc/VektMCTargetDesc.h"
#include "VektISelLowering.h"
#include "VektSubtarget.h"
#include "velmor/Support/ErrorHandling.h"

#include "llvm/CodeGen/MachineFunction.h"
#include "llvm/CodeGen/MachineInstrBuilder.h"
#include "llvm/CodeGen/MachineRegisterInfo.h"
#include "llvm/CodeGen/SelectionDAG.h"
#include "llvm/CodeGen/TargetInstrInfo.h"
#include "llvm/IR/DataLayout.h"
#include "llvm/IR/DerivedTypes.h"
#include "llvm/Support/CommandLine.h"
#include "llvm/Support/KnownBits.h"

using namespace llvm;
using namespace velmor;

static cl::opt<bool> AvoidCrossBoundaryPrefetch(
    "vekt-avoid-cross-boundary-prefetch", cl::init(true),
    cl::desc("Avoid string instructions cause unexpected exceptions."));

bool VektTargetLowering::avoidsCrossBoundaryPrefetch() {
  return AvoidCrossBoundaryPrefetch;
}

/// Copies (register, value) pairs in order as one glued chain starting at
/// \p Chain; returns the chain of the last copy and sets \p Glue to its glue.
static SDValue
copyToFixedRegisters(SelectionDAG &DAG, const SDLoc &DL, SDValue Chain,
                     ArrayRef<std::pair<unsigned, SDValue>> Copies,
                     SDValue &Glue) {
  Glue = SDValue();
  for (const auto &Copy : Copies) {
    Chain = DAG.getCopyToReg(Chain, DL, Copy.first, Copy.second, Glue);
    Glue = Chain.getValue(1);
  }
  return Chain;
}

/// Reads \p Reg right after the glued node \p Node as an i32, chained and
/// glued to it.
static SDValue readAfter(SelectionDAG &DAG, const SDLoc &DL, SDValue Node,
                         unsigned Reg) {
  return DAG.getCopyFromReg(Node.getValue(0), DL, Reg, MVT::i32,
                            Node.getValue(1));
}

//===----------------------------------------------------------------------===//
// Searches and lengths.
//===----------------------------------------------------------------------===//

// A byte search examines no byte when its count is 0; the equal condition it
// leaves then comes from \p Flags, when given.
SDValue VektTargetLowering::getSearchUntilByte(SDValue Op, SDValue Byte,
                                               SDValue Count, SDValue Flags,
                                               SelectionDAG &DAG) const {
  SDLoc DL(Op);
  SmallVector<std::pair<unsigned, SDValue>, 4> Copies = {
      {velmor::Vekt::R1, Op.getOperand(2)},
      {velmor::Vekt::R2, DAG.getAnyExtOrTrunc(Byte, DL, MVT::i32)},
      {velmor::Vekt::R3, Count}};
  if (Flags.getNode())
    Copies.push_back({velmor::Vekt::FLAGS, Flags});
  SDValue Glue;
  SDValue Chain = copyToFixedRegisters(DAG, DL, Op.getOperand(0), Copies, Glue);
  const EVT ResultTypes[] = {MVT::i32, MVT::i32, MVT::i32, MVT::Other,
                             MVT::Glue};
  return DAG.getNode(VektISD::SUNTIL_B, DL, DAG.getVTList(ResultTypes), Chain,
                     Glue);
}

// With the count all ones the search always examines a byte; the flags it
// starts with do not matter.
SDValue VektTargetLowering::getSearchUntilZero(SDValue Op,
                                               SelectionDAG &DAG) const {
  SDLoc DL(Op);
  return getSearchUntilByte(Op, DAG.getConstant(0, DL, MVT::i32),
                            DAG.getConstant(0xFFFFFFFF, DL, MVT::i32),
                            SDValue(), DAG);
}

// The unbounded search that avoids the prefetch across a boundary; R3 is
// not read.
SDValue VektTargetLowering::getVektSearchUntilZero(SDValue Op,
                                                   SelectionDAG &DAG) const {
  SDLoc DL(Op);
  SDValue Glue;
  SDValue Chain = copyToFixedRegisters(
      DAG, DL, Op.getOperand(0),
      {{velmor::Vekt::R2, DAG.getConstant(0, DL, MVT::i32)},
       {velmor::Vekt::R1, Op.getOperand(2)}},
      Glue);
  return DAG.getNode(VektISD::SUNTIL_A, DL,
                     DAG.getVTList(MVT::i32, MVT::i32, MVT::i32, MVT::Other),
                     Chain, Glue);
}

// One past the terminator, minus the start, minus one.
SDValue VektTargetLowering::LowerIntrinsicVektSTRLEN(SDValue Op,
                                                     SelectionDAG &DAG) const {
  SDLoc DL(Op);
  SDValue A = getVektSearchUntilZero(Op, DAG);
  SDValue Length = DAG.getNode(
      ISD::ADD, DL, MVT::i32,
      DAG.getNode(ISD::SUB, DL, MVT::i32, A.getValue(0), Op.getOperand(2)),
      DAG.getConstant(0xFFFFFFFF, DL, MVT::i32));
  return DAG.getMergeValues({Length, A.getValue(3)}, DL);
}

SDValue VektTargetLowering::LowerIntrinsicSTRLEN(SDValue Op,
                                                 SelectionDAG &DAG) const {
  SDLoc DL(Op);
  SDValue S = getSearchUntilZero(Op, DAG);
  // Started at all ones, the count has lost length + 1 at the terminator.
  SDValue Length =
      DAG.getNode(ISD::SUB, DL, MVT::i32,
                  DAG.getConstant(0xFFFFFFFE, DL, MVT::i32), S.getValue(1));
  return DAG.getMergeValues({Length, S.getValue(3)}, DL);
}

SDValue VektTargetLowering::LowerIntrinsicMEMCHR(SDValue Op,
                                                 SelectionDAG &DAG) const {
  SDLoc DL(Op);
  SDValue Count = Op.getOperand(4);
  auto *C = dyn_cast<ConstantSDNode>(Count);
  if (C && C->isZero())
    return DAG.getMergeValues(
        {DAG.getConstant(0, DL, MVT::i32), Op.getOperand(0)}, DL);
  // A count that may be 0 at run time: Count - 1 leaves the equal condition
  // clear, as a search that found nothing does.
  SDValue Flags;
  if (!C && Op.getNode()->hasAnyUseOfValue(0))
    Flags = DAG.getNode(VektISD::CMP, DL, MVT::i32, Count,
                        DAG.getConstant(1, DL, MVT::i32));
  SDValue S = getSearchUntilByte(Op, Op.getOperand(3), Count, Flags, DAG);
  // 1 when nothing was found, else one past the byte found.
  SDValue T =
      DAG.getNode(VektISD::STNZ, DL, MVT::i32, DAG.getConstant(1, DL, MVT::i32),
                  S.getValue(0), S.getValue(2));
  return DAG.getMergeValues(
      {DAG.getNode(ISD::SUB, DL, MVT::i32, T, DAG.getConstant(1, DL, MVT::i32)),
       S.getValue(3)},
      DL);
}

SDValue VektTargetLowering::LowerIntrinsicVektMEMCHR(SDValue Op,
                                                     SelectionDAG &DAG) const {
  SDLoc DL(Op);
  SDValue Glue;
  SDValue Chain = copyToFixedRegisters(
      DAG, DL, Op.getOperand(0),
      {{velmor::Vekt::R1, Op.getOperand(2)},
       {velmor::Vekt::R2, DAG.getAnyExtOrTrunc(Op.getOperand(3), DL, MVT::i32)},
       {velmor::Vekt::R3, Op.getOperand(4)}},
      Glue);
  SDValue Found = DAG.getNode(VektISD::MEMCHR, DL,
                              DAG.getVTList(MVT::i32, MVT::Other), Chain, Glue);
  return DAG.getMergeValues({Found, Found.getValue(1)}, DL);
}

//===----------------------------------------------------------------------===//
// Copies.
//===----------------------------------------------------------------------===//

SDValue VektTargetLowering::LowerIntrinsicVektSTRCAT(SDValue Op,
                                                     SelectionDAG &DAG) const {
  SDLoc DL(Op);
  SDValue A = getVektSearchUntilZero(Op, DAG);
  SDValue Terminator = DAG.getNode(ISD::SUB, DL, MVT::i32, A.getValue(0),
                                   DAG.getConstant(1, DL, MVT::i32));
  SDValue Glue;
  SDValue Chain = copyToFixedRegisters(
      DAG, DL, A.getValue(3),
      {{velmor::Vekt::R2, Op.getOperand(3)}, {velmor::Vekt::R1, Terminator}},
      Glue);
  return DAG.getNode(VektISD::SMOVU_0, DL, MVT::Other, Chain, Glue);
}

// The append starts one past the destination's terminator; its expansion
// steps back onto the terminator and ends the result with a zero byte.
SDValue VektTargetLowering::LowerIntrinsicSTRNCAT(SDValue Op,
                                                  SelectionDAG &DAG) const {
  SDLoc DL(Op);
  bool Avoid = avoidsCrossBoundaryPrefetch();
  SDValue S =
      Avoid ? getVektSearchUntilZero(Op, DAG) : getSearchUntilZero(Op, DAG);
  SDValue Glue;
  SDValue Chain = copyToFixedRegisters(DAG, DL, S.getValue(3),
                                       {{velmor::Vekt::R1, S.getValue(0)},
                                        {velmor::Vekt::R2, Op.getOperand(3)},
                                        {velmor::Vekt::R3, Op.getOperand(4)}},
                                       Glue);
  return DAG.getNode(VektISD::SMOVU_N, DL, MVT::Other, Chain,
                     DAG.getTargetConstant(1, DL, MVT::i32),
                     DAG.getTargetConstant(Avoid, DL, MVT::i32), Glue);
}

// The search's remaining count bounds the copy to what is left of the
// address space behind the destination's terminator.
SDValue VektTargetLowering::LowerIntrinsicSTRCAT(SDValue Op,
                                                 SelectionDAG &DAG) const {
  SDLoc DL(Op);
  SDValue S = getSearchUntilZero(Op, DAG);
  SDValue Terminator = DAG.getNode(ISD::SUB, DL, MVT::i32, S.getValue(0),
                                   DAG.getConstant(1, DL, MVT::i32));
  SDValue Glue;
  SDValue Chain = copyToFixedRegisters(DAG, DL, S.getValue(3),
                                       {{velmor::Vekt::R3, S.getValue(1)},
                                        {velmor::Vekt::R2, Op.getOperand(3)},
                                        {velmor::Vekt::R1, Terminator}},
                                       Glue);
  return DAG.getNode(VektISD::SMOVU, DL, MVT::Other, Chain, Glue);
}

// The string move stops after the terminator or after N bytes; the bytes
// it left of the N are filled with zeros.
SDValue VektTargetLowering::LowerIntrinsicSTRNCPY(SDValue Op,
                                                  SelectionDAG &DAG) const {
  SDLoc DL(Op);
  SDValue Dst = Op.getOperand(2);
  SDValue Count = Op.getOperand(4);
  SDValue Glue;
  SDValue Chain = copyToFixedRegisters(DAG, DL, Op.getOperand(0),
                                       {{velmor::Vekt::R1, Dst},
                                        {velmor::Vekt::R2, Op.getOperand(3)},
                                        {velmor::Vekt::R3, Count}},
                                       Glue);
  SDValue Left;
  if (avoidsCrossBoundaryPrefetch()) {
    SDValue Move =
        DAG.getNode(VektISD::SMOVU_A, DL, DAG.getVTList(MVT::i32, MVT::Other),
                    Chain, DAG.getTargetConstant(1, DL, MVT::i32), Glue);
    Left = Move;
  } else {
    SDValue Move = DAG.getNode(
        VektISD::SMOVU, DL, DAG.getVTList(MVT::Other, MVT::Glue), Chain, Glue);
    Left = readAfter(DAG, DL, Move, velmor::Vekt::R3);
  }
  SDValue End = DAG.getNode(ISD::ADD, DL, MVT::i32, Dst, Count);
  SDValue Rest = DAG.getNode(ISD::SUB, DL, MVT::i32, End, Left);
  Chain = copyToFixedRegisters(
      DAG, DL, Left.getValue(1),
      {{velmor::Vekt::R1, Rest},
       {velmor::Vekt::R2, DAG.getConstant(0, DL, MVT::i32)},
       {velmor::Vekt::R3, Left}},
      Glue);
  return DAG.getNode(VektISD::SSTR_B, DL, MVT::Other, Chain, Glue);
}

//===----------------------------------------------------------------------===//
// Compares.
//===----------------------------------------------------------------------===//

SDValue VektTargetLowering::LowerIntrinsicSTRXCMP(SDValue Op, SDValue Count,
                                                  SelectionDAG &DAG) const {
  SDLoc DL(Op);
  auto *C = dyn_cast<ConstantSDNode>(Count);
  if (C && C->isZero())
    return DAG.getMergeValues(
        {DAG.getConstant(0, DL, MVT::i32), Op.getOperand(0)}, DL);
  SDValue First = Op.getOperand(2);
  SDValue Second = Op.getOperand(3);
  if (avoidsCrossBoundaryPrefetch())
    return DAG.getNode(VektISD::STRNCMP_A, DL,
                       DAG.getVTList(MVT::i32, MVT::Other), Op.getOperand(0),
                       First, Second, Count,
                       DAG.getTargetConstant(1, DL, MVT::i32));

  bool Used = Op.getNode()->hasAnyUseOfValue(0);
  SmallVector<std::pair<unsigned, SDValue>, 4> Copies = {
      {velmor::Vekt::R1, First},
      {velmor::Vekt::R2, Second},
      {velmor::Vekt::R3, Count}};
  // A compare that examines no byte leaves the flags of Count - 0, which
  // read as equal.
  if (!C && Used)
    Copies.push_back(
        {velmor::Vekt::FLAGS, DAG.getNode(VektISD::CMP, DL, MVT::i32, Count,
                                          DAG.getConstant(0, DL, MVT::i32))});
  SDValue Glue;
  SDValue Chain = copyToFixedRegisters(DAG, DL, Op.getOperand(0), Copies, Glue);
  if (!Used) {
    SDValue Compare = DAG.getNode(VektISD::SCMPU, DL, MVT::Other, Chain, Glue);
    return DAG.getMergeValues({DAG.getConstant(0, DL, MVT::i32), Compare}, DL);
  }
  SDValue Compare = DAG.getNode(
      VektISD::STRNCMP, DL, DAG.getVTList(MVT::i32, MVT::Other), Chain, Glue);
  return DAG.getMergeValues({Compare, Compare.getValue(1)}, DL);
}

// No string instruction compares two blocks byte for byte past a zero
// byte, so memcmp is the C library's.
SDValue VektTargetLowering::LowerIntrinsicMEMCMP(SDValue Op,
                                                 SelectionDAG &DAG) const {
  SDLoc DL(Op);
  SDValue Length = Op.getOperand(4);
  if (auto *C = dyn_cast<ConstantSDNode>(Length))
    if (C->isZero())
      return DAG.getMergeValues(
          {DAG.getConstant(0, DL, MVT::i32), Op.getOperand(0)}, DL);
  LLVMContext &Context = *DAG.getContext();
  const DataLayout &Layout = DAG.getDataLayout();
  ArgListTy Args;
  for (unsigned I = 2; I != 5; ++I) {
    ArgListEntry Arg;
    Arg.Node = Op.getOperand(I);
    Arg.Ty = I == 4 ? Layout.getIntPtrType(Context)
                    : static_cast<Type *>(Type::getInt8PtrTy(Context));
    Args.push_back(Arg);
  }
  CallLoweringInfo CLI(DAG);
  CLI.setDebugLoc(DL).setChain(Op.getOperand(0)).setLibCallee(
      CallingConv::C, Type::getInt32Ty(Context),
      DAG.getExternalSymbol("memcmp", getPointerTy(Layout)), std::move(Args));
  std::pair<SDValue, SDValue> Call = LowerCallTo(CLI);
  return DAG.getMergeValues({Call.first, Call.second}, DL);
}

// STRNCMP_A has the count as an operand; the copies take it from the last
// of the register copies glued to them, the one into R3.
SDValue VektTargetLowering::combineZeroCountFlag(SDNode *N,
                                                 SelectionDAG &DAG) const {
  unsigned FlagNo = N->getOpcode() == VektISD::STRNCMP_A ? 4 : 1;
  SDValue Count;
  if (N->getOpcode() == VektISD::STRNCMP_A) {
    Count = N->getOperand(3);
  } else {
    SDValue Copy = N->getOperand(N->getNumOperands() - 1);
    auto *Reg = Copy.getOpcode() == ISD::CopyToReg
                    ? dyn_cast<RegisterSDNode>(Copy.getOperand(1))
                    : nullptr;
    if (!Reg || Reg->getReg() != velmor::Vekt::R3)
      return SDValue();
    Count = Copy.getOperand(2);
  }
  if (N->getConstantOperandVal(FlagNo) == 0 ||
      DAG.computeKnownBits(Count).One.isZero())
    return SDValue();
  SmallVector<SDValue, 5> Ops(N->op_begin(), N->op_end());
  Ops[FlagNo] = DAG.getTargetConstant(0, SDLoc(N), MVT::i32);
  return SDValue(DAG.UpdateNodeOperands(N, Ops), 0);
}

//===----------------------------------------------------------------------===//
// Custom inserters.
//===----------------------------------------------------------------------===//

/// Moves \p First, \p Second and \p Third into R1, R2 and R3, appended to
/// \p MBB. Copies, so that a value already allocated to its register costs
/// no move.
static void buildMovesToR1R2R3(MachineBasicBlock *MBB,
                               const TargetInstrInfo &TII, const DebugLoc &DL,
                               Register First, Register Second,
                               Register Third) {
  const std::pair<unsigned, Register> Moves[] = {{velmor::Vekt::R1, First},
                                                 {velmor::Vekt::R2, Second},
                                                 {velmor::Vekt::R3, Third}};
  for (const auto &Move : Moves)
    BuildMI(MBB, DL, TII.get(TargetOpcode::COPY), Move.first)
        .addReg(Move.second);
}

/// Moves everything behind \p MI in its block, and the block's successors,
/// into a new block placed after \p Pos; returns that block.
static MachineBasicBlock *splitAfter(MachineInstr &MI,
                                     MachineFunction::iterator Pos) {
  MachineBasicBlock *BB = MI.getParent();
  MachineFunction *MF = BB->getParent();
  MachineBasicBlock *Rest = MF->CreateMachineBasicBlock(BB->getBasicBlock());
  MF->insert(Pos, Rest);
  Rest->splice(Rest->begin(), BB, std::next(MI.getIterator()), BB->end());
  Rest->transferSuccessorsAndUpdatePHIs(BB);
  return Rest;
}

// A move whose destination lies above its source copies from the last byte
// down, so that the source bytes are read before they are overwritten.
// Addresses are compared unsigned: signed order breaks for areas on both
// sides of 80000000H.
MachineBasicBlock *
VektTargetLowering::EmitMEMMOVE(MachineInstr &MI, MachineBasicBlock *BB) const {
  const TargetInstrInfo &TII = *Subtarget.getInstrInfo();
  MachineFunction *MF = BB->getParent();
  MachineRegisterInfo &MRI = MF->getRegInfo();
  const DebugLoc &DL = MI.getDebugLoc();
  Register Dst = MI.getOperand(0).getReg();
  Register Src = MI.getOperand(1).getReg();
  Register Size = MI.getOperand(2).getReg();

  MachineFunction::iterator Pos = std::next(BB->getIterator());
  MachineBasicBlock *Forward = MF->CreateMachineBasicBlock(BB->getBasicBlock());
  MachineBasicBlock *Backward =
      MF->CreateMachineBasicBlock(BB->getBasicBlock());
  MF->insert(Pos, Forward);
  MF->insert(Pos, Backward);
  MachineBasicBlock *Join = splitAfter(MI, Pos);
  BB->addSuccessor(Backward);
  BB->addSuccessor(Forward);
  Forward->addSuccessor(Join);
  Backward->addSuccessor(Join);

  BuildMI(BB, DL, TII.get(velmor::Vekt::BGTU_Lbl)).addMBB(Backward);

  buildMovesToR1R2R3(Forward, TII, DL, Dst, Src, Size);
  BuildMI(Forward, DL, TII.get(velmor::Vekt::SMOVF));
  BuildMI(Forward, DL, TII.get(velmor::Vekt::BRA_Lbl)).addMBB(Join);

  auto NewReg = [&] {
    return MRI.createVirtualRegister(&velmor::Vekt::GPRegsRegClass);
  };
  Register DstEnd = NewReg(), SrcEnd = NewReg();
  Register DstLast = NewReg(), SrcLast = NewReg();
  BuildMI(Backward, DL, TII.get(velmor::Vekt::ADD_R_R), DstEnd)
      .addReg(Size)
      .addReg(Dst);
  BuildMI(Backward, DL, TII.get(velmor::Vekt::ADD_R_R), SrcEnd)
      .addReg(Size)
      .addReg(Src);
  BuildMI(Backward, DL, TII.get(velmor::Vekt::SUB_U4_R), DstLast)
      .addImm(1)
      .addReg(DstEnd);
  BuildMI(Backward, DL, TII.get(velmor::Vekt::SUB_U4_R), SrcLast)
      .addImm(1)
      .addReg(SrcEnd);
  buildMovesToR1R2R3(Backward, TII, DL, DstLast, SrcLast, Size);
  BuildMI(Backward, DL, TII.get(velmor::Vekt::SMOVB));

  MI.eraseFromParent();
  return Join;
}

// The avoiding copy uses R14 and R15 as well.
MachineBasicBlock *
VektTargetLowering::EmitSMOVU_N(MachineInstr &MI, MachineBasicBlock *BB) const {
  if (!MI.getOperand(0).isImm() || !MI.getOperand(1).isImm())
    VELMOR_INTERNAL_ERROR("Wrong MachineOperand accessor");
  if (MI.getOperand(1).getImm() == 1) {
    MachineInstrBuilder MIB(*BB->getParent(), MI);
    MIB.addReg(velmor::Vekt::R14, RegState::ImplicitDefine | RegState::Dead);
    MIB.addReg(velmor::Vekt::R15, RegState::ImplicitDefine | RegState::Dead);
  }
  return BB;
}

/// Appends the compare of R1 and R2 over at most R3 bytes and turns its
/// flags into -1, 0 or 1 in \p Result. Returns the compare.
static MachineInstr &buildCompareResult(MachineBasicBlock *MBB,
                               MachineBasicBlock::iterator I,
                               const TargetInstrInfo &TII, const DebugLoc &DL,
                               MachineRegisterInfo &MRI, Register Result) {
  Register AtLeast = MRI.createVirtualRegister(&velmor::Vekt::GPRegsRegClass);
  Register AtMost = MRI.createVirtualRegister(&velmor::Vekt::GPRegsRegClass);
  MachineInstr &Compare = *BuildMI(*MBB, I, DL, TII.get(velmor::Vekt::SCMPU));
  BuildMI(*MBB, I, DL, TII.get(velmor::Vekt::SCGEU_L_R), AtLeast);
  BuildMI(*MBB, I, DL, TII.get(velmor::Vekt::SCLEU_L_R), AtMost);
  BuildMI(*MBB, I, DL, TII.get(velmor::Vekt::SUB_R_R), Result)
      .addReg(AtMost)
      .addReg(AtLeast);
  return Compare;
}

/// Whether the last write of the flags before \p MI in its block is read.
static bool readsFlagsSetBefore(MachineInstr &MI) {
  for (MachineInstr &Prev :
       make_range(std::next(MachineBasicBlock::reverse_iterator(MI)),
                  MI.getParent()->rend()))
    if (Prev.modifiesRegister(velmor::Vekt::FLAGS))
      return !Prev.registerDefIsDead(velmor::Vekt::FLAGS);
  return false;
}

MachineBasicBlock *
VektTargetLowering::EmitSTRNCMP(MachineInstr &MI, MachineBasicBlock *BB) const {
  const TargetInstrInfo &TII = *Subtarget.getInstrInfo();
  // A count that may be zero comes with a compare of it with zero, whose
  // flags SCMPU leaves when it examines no byte: SCMPU reads them then.
  bool KeepsFlags = readsFlagsSetBefore(MI);
  MachineInstr &Compare = buildCompareResult(
      BB, MI.getIterator(), TII, MI.getDebugLoc(),
      BB->getParent()->getRegInfo(), MI.getOperand(0).getReg());
  if (KeepsFlags)
    Compare.addOperand(MachineOperand::CreateReg(
        velmor::Vekt::FLAGS, /*isDef=*/false, /*isImp=*/true));
  MI.eraseFromParent();
  return BB;
}

// Strings whose addresses differ modulo 4 are compared byte by byte. Others
// are compared byte by byte until both are aligned, then by SCMPU, whose
// prefetch then never crosses into the next aligned word beyond the end.
MachineBasicBlock *
VektTargetLowering::EmitSTRNCMP_A(MachineInstr &MI,
                                  MachineBasicBlock *BB) const {
  const TargetInstrInfo &TII = *Subtarget.getInstrInfo();
  MachineFunction *MF = BB->getParent();
  MachineRegisterInfo &MRI = MF->getRegInfo();
  const DebugLoc &DL = MI.getDebugLoc();
  Register Result = MI.getOperand(0).getReg();
  Register P1 = MI.getOperand(1).getReg();
  Register P2 = MI.getOperand(2).getReg();
  Register N = MI.getOperand(3).getReg();
  bool MayBeZero = MI.getOperand(4).getImm() == 1;
  auto NewReg = [&] {
    return MRI.createVirtualRegister(&velmor::Vekt::GPRegsRegClass);
  };

  const BasicBlock *LLVMBB = BB->getBasicBlock();
  MachineFunction::iterator Pos = std::next(BB->getIterator());
  auto NewBlock = [&] {
    MachineBasicBlock *New = MF->CreateMachineBasicBlock(LLVMBB);
    MF->insert(Pos, New);
    return New;
  };
  MachineBasicBlock *Entry = MayBeZero ? NewBlock() : BB;
  MachineBasicBlock *Aligned = NewBlock();
  MachineBasicBlock *Tail = NewBlock();
  MachineBasicBlock *Zero = MayBeZero ? NewBlock() : nullptr;
  MachineBasicBlock *AlignLoop = NewBlock();
  MachineBasicBlock *AlignZero = NewBlock();
  MachineBasicBlock *AlignCount = NewBlock();
  MachineBasicBlock *AlignStep = NewBlock();
  MachineBasicBlock *ByteLoop = NewBlock();
  MachineBasicBlock *ByteZero = NewBlock();
  MachineBasicBlock *ByteCount = NewBlock();
  MachineBasicBlock *Exit = splitAfter(MI, Pos);

  // A zero count compares nothing.
  Register ZeroResult;
  if (MayBeZero) {
    BuildMI(BB, DL, TII.get(velmor::Vekt::CMP_U4_R)).addImm(0).addReg(N);
    BuildMI(BB, DL, TII.get(velmor::Vekt::BEQ_Lbl)).addMBB(Zero);
    BB->addSuccessor(Entry);
    BB->addSuccessor(Zero);
    ZeroResult = NewReg();
    BuildMI(Zero, DL, TII.get(velmor::Vekt::MOV_L_U4_R), ZeroResult).addImm(0);
    BuildMI(Zero, DL, TII.get(velmor::Vekt::BRA_Lbl)).addMBB(Exit);
    Zero->addSuccessor(Exit);
  }

  // Entry: addresses that differ modulo 4 never align together.
  Register Diff = NewReg(), Misalign = NewReg();
  if (Subtarget.getISAVersion() > 2)
    BuildMI(Entry, DL, TII.get(velmor::Vekt::XOR_R_R_R), Diff)
        .addReg(P1)
        .addReg(P2);
  else
    BuildMI(Entry, DL, TII.get(velmor::Vekt::XOR_R_R), Diff)
        .addReg(P2)
        .addReg(P1);
  BuildMI(Entry, DL, TII.get(velmor::Vekt::AND_U4_R), Misalign)
      .addImm(3)
      .addReg(Diff);
  BuildMI(Entry, DL, TII.get(velmor::Vekt::BNE_Lbl)).addMBB(ByteLoop);
  Entry->addSuccessor(Aligned);
  Entry->addSuccessor(ByteLoop);

  // Aligned: K bytes until P1, and with it P2, is aligned.
  Register Negated = NewReg(), K = NewReg();
  BuildMI(Aligned, DL, TII.get(velmor::Vekt::NEG_R), Negated).addReg(P1);
  BuildMI(Aligned, DL, TII.get(velmor::Vekt::AND_U4_R), K)
      .addImm(3)
      .addReg(Negated);
  BuildMI(Aligned, DL, TII.get(velmor::Vekt::BNE_Lbl)).addMBB(AlignLoop);
  Aligned->addSuccessor(Tail);
  Aligned->addSuccessor(AlignLoop);

  // The head loop's values, defined below.
  Register AlignCountLeft = NewReg(), K1 = NewReg();
  Register AlignP = NewReg(), AlignQ = NewReg();
  Register AlignP1 = NewReg(), AlignQ1 = NewReg();

  // Tail: the string compare from aligned addresses; the count is not 0.
  Register TailCount = NewReg(), TailQ = NewReg(), TailP = NewReg();
  Register TailResult = NewReg();
  BuildMI(Tail, DL, TII.get(TargetOpcode::PHI), TailCount)
      .addReg(N)
      .addMBB(Aligned)
      .addReg(AlignCountLeft)
      .addMBB(AlignStep);
  BuildMI(Tail, DL, TII.get(TargetOpcode::PHI), TailQ)
      .addReg(P2)
      .addMBB(Aligned)
      .addReg(AlignQ1)
      .addMBB(AlignStep);
  BuildMI(Tail, DL, TII.get(TargetOpcode::PHI), TailP)
      .addReg(P1)
      .addMBB(Aligned)
      .addReg(AlignP1)
      .addMBB(AlignStep);
  BuildMI(Tail, DL, TII.get(velmor::Vekt::MOV_L_R_R), velmor::Vekt::R3)
      .addReg(TailCount);
  BuildMI(Tail, DL, TII.get(velmor::Vekt::MOV_L_R_R), velmor::Vekt::R2)
      .addReg(TailQ);
  BuildMI(Tail, DL, TII.get(velmor::Vekt::MOV_L_R_R), velmor::Vekt::R1)
      .addReg(TailP);
  BuildMI(Tail, DL, TII.get(TargetOpcode::IMPLICIT_DEF), velmor::Vekt::FLAGS);
  buildCompareResult(Tail, Tail->end(), TII, DL, MRI, TailResult);
  BuildMI(Tail, DL, TII.get(velmor::Vekt::BRA_Lbl)).addMBB(Exit);
  Tail->addSuccessor(Exit);

  // AlignLoop to AlignStep: one byte of each string per round.
  Register AlignC = NewReg(), AlignK = NewReg();
  Register AlignX = NewReg(), AlignY = NewReg(), AlignDiff = NewReg();
  BuildMI(AlignLoop, DL, TII.get(TargetOpcode::PHI), AlignC)
      .addReg(N)
      .addMBB(Aligned)
      .addReg(AlignCountLeft)
      .addMBB(AlignStep);
  BuildMI(AlignLoop, DL, TII.get(TargetOpcode::PHI), AlignK)
      .addReg(K)
      .addMBB(Aligned)
      .addReg(K1)
      .addMBB(AlignStep);
  BuildMI(AlignLoop, DL, TII.get(TargetOpcode::PHI), AlignQ)
      .addReg(P2)
      .addMBB(Aligned)
      .addReg(AlignQ1)
      .addMBB(AlignStep);
  BuildMI(AlignLoop, DL, TII.get(TargetOpcode::PHI), AlignP)
      .addReg(P1)
      .addMBB(Aligned)
      .addReg(AlignP1)
      .addMBB(AlignStep);
  BuildMI(AlignLoop, DL, TII.get(velmor::Vekt::MOVU_B_Mrp_R), AlignX)
      .addReg(AlignP1, RegState::Define)
      .addReg(AlignP);
  BuildMI(AlignLoop, DL, TII.get(velmor::Vekt::MOVU_B_Mrp_R), AlignY)
      .addReg(AlignQ1, RegState::Define)
      .addReg(AlignQ);
  BuildMI(AlignLoop, DL, TII.get(velmor::Vekt::SUB_R_R), AlignDiff)
      .addReg(AlignY)
      .addReg(AlignX);
  BuildMI(AlignLoop, DL, TII.get(velmor::Vekt::BNE_Lbl)).addMBB(Exit);
  AlignLoop->addSuccessor(AlignZero);
  AlignLoop->addSuccessor(Exit);

  BuildMI(AlignZero, DL, TII.get(velmor::Vekt::CMP_U4_R))
      .addImm(0)
      .addReg(AlignY);
  BuildMI(AlignZero, DL, TII.get(velmor::Vekt::BEQ_Lbl)).addMBB(Exit);
  AlignZero->addSuccessor(AlignCount);
  AlignZero->addSuccessor(Exit);

  BuildMI(AlignCount, DL, TII.get(velmor::Vekt::SUB_U4_R), AlignCountLeft)
      .addImm(1)
      .addReg(AlignC);
  BuildMI(AlignCount, DL, TII.get(velmor::Vekt::BEQ_Lbl)).addMBB(Exit);
  AlignCount->addSuccessor(AlignStep);
  AlignCount->addSuccessor(Exit);

  BuildMI(AlignStep, DL, TII.get(velmor::Vekt::SUB_U4_R), K1)
      .addImm(1)
      .addReg(AlignK);
  BuildMI(AlignStep, DL, TII.get(velmor::Vekt::BEQ_Lbl)).addMBB(Tail);
  BuildMI(AlignStep, DL, TII.get(velmor::Vekt::BRA_Lbl)).addMBB(AlignLoop);
  AlignStep->addSuccessor(AlignLoop);
  AlignStep->addSuccessor(Tail);

  // ByteLoop to ByteCount: the whole compare byte by byte.
  Register ByteC = NewReg(), ByteC1 = NewReg();
  Register ByteP = NewReg(), ByteQ = NewReg();
  Register ByteP1 = NewReg(), ByteQ1 = NewReg();
  Register ByteX = NewReg(), ByteY = NewReg(), ByteDiff = NewReg();
  BuildMI(ByteLoop, DL, TII.get(TargetOpcode::PHI), ByteC)
      .addReg(N)
      .addMBB(Entry)
      .addReg(ByteC1)
      .addMBB(ByteCount);
  BuildMI(ByteLoop, DL, TII.get(TargetOpcode::PHI), ByteQ)
      .addReg(P2)
      .addMBB(Entry)
      .addReg(ByteQ1)
      .addMBB(ByteCount);
  BuildMI(ByteLoop, DL, TII.get(TargetOpcode::PHI), ByteP)
      .addReg(P1)
      .addMBB(Entry)
      .addReg(ByteP1)
      .addMBB(ByteCount);
  BuildMI(ByteLoop, DL, TII.get(velmor::Vekt::MOVU_B_Mrp_R), ByteX)
      .addReg(ByteP1, RegState::Define)
      .addReg(ByteP);
  BuildMI(ByteLoop, DL, TII.get(velmor::Vekt::MOVU_B_Mrp_R), ByteY)
      .addReg(ByteQ1, RegState::Define)
      .addReg(ByteQ);
  BuildMI(ByteLoop, DL, TII.get(velmor::Vekt::SUB_R_R), ByteDiff)
      .addReg(ByteY)
      .addReg(ByteX);
  BuildMI(ByteLoop, DL, TII.get(velmor::Vekt::BNE_Lbl)).addMBB(Exit);
  ByteLoop->addSuccessor(ByteZero);
  ByteLoop->addSuccessor(Exit);

  BuildMI(ByteZero, DL, TII.get(velmor::Vekt::CMP_U4_R))
      .addImm(0)
      .addReg(ByteY);
  BuildMI(ByteZero, DL, TII.get(velmor::Vekt::BEQ_Lbl)).addMBB(Exit);
  ByteZero->addSuccessor(ByteCount);
  ByteZero->addSuccessor(Exit);

  BuildMI(ByteCount, DL, TII.get(velmor::Vekt::SUB_U4_R), ByteC1)
      .addImm(1)
      .addReg(ByteC);
  BuildMI(ByteCount, DL, TII.get(velmor::Vekt::BNE_Lbl)).addMBB(ByteLoop);
  ByteCount->addSuccessor(Exit);
  ByteCount->addSuccessor(ByteLoop);

  MachineInstrBuilder Phi =
      BuildMI(*Exit, Exit->begin(), DL, TII.get(TargetOpcode::PHI), Result);
  Phi.addReg(TailResult).addMBB(Tail);
  if (MayBeZero)
    Phi.addReg(ZeroResult).addMBB(Zero);
  for (MachineBasicBlock *From : {AlignLoop, AlignZero, AlignCount})
    Phi.addReg(AlignDiff).addMBB(From);
  for (MachineBasicBlock *From : {ByteLoop, ByteZero, ByteCount})
    Phi.addReg(ByteDiff).addMBB(From);

  MI.eraseFromParent();
  return Exit;
}
