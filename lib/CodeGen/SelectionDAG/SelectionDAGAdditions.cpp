//===- SelectionDAGAdditions.cpp - Builders and rewrites on a DAG ---------===//
//
// A combine blocker is a node that no combine knows. The string copy goes
// to the target's expansion. Narrow parts are joined level by level,
// neighbours first, so that four i16 values become
// BUILD_PAIR(BUILD_PAIR(a, b), BUILD_PAIR(c, d)). The filtered replacement
// rebuilds one user at a time and starts over, since a changed user leaves
// the use list of the replaced value.
//
//===----------------------------------------------------------------------===//

#include "velmor/CodeGen/SelectionDAG/SelectionDAGAdditions.h"
#include "velmor/Support/ErrorHandling.h"

#include "llvm/ADT/SmallVector.h"
#include "llvm/CodeGen/SelectionDAG.h"
#include "llvm/CodeGen/SelectionDAGTargetInfo.h"
#include "llvm/CodeGen/TargetLowering.h"

using namespace llvm;

velmor::ReplaceeUses::~ReplaceeUses() = default;

SDValue velmor::getCombineBlocker(SelectionDAG &DAG, unsigned Opcode,
                                 SDValue V) {
  SDLoc DL;
  EVT VT = V.getValueType();
  const TargetLowering &TLI = DAG.getTargetLoweringInfo();
  if (TLI.getTypeAction(*DAG.getContext(), VT) !=
      TargetLowering::TypePromoteInteger)
    return DAG.getNode(Opcode, DL, VT, V);
  EVT Promoted = TLI.getTypeToTransformTo(*DAG.getContext(), VT);
  SDValue Wide = DAG.getNode(Opcode, DL, Promoted,
                             DAG.getNode(ISD::SIGN_EXTEND, DL, Promoted, V));
  return DAG.getNode(ISD::TRUNCATE, DL, VT, Wide);
}

SDValue velmor::getStrcpy(SelectionDAG &DAG, SDValue Chain, const SDLoc &DL,
                          SDValue Dst, SDValue Src, const Value *DstValue,
                          uint64_t DstOffset, const Value *SrcValue,
                          uint64_t SrcOffset) {
  MachinePointerInfo DstInfo(DstValue, int64_t(DstOffset));
  MachinePointerInfo SrcInfo(SrcValue, int64_t(SrcOffset));
  return DAG.getSelectionDAGInfo()
      .EmitTargetCodeForStrcpy(DAG, DL, Chain, Dst, Src, DstInfo, SrcInfo,
                               /*isStpcpy=*/false)
      .second;
}

SDValue velmor::getRecursivePair(SelectionDAG &DAG, const SDLoc &DL,
                                 ArrayRef<SDValue> Values) {
  if (Values.empty() || !isPowerOf2_64(Values.size()))
    VELMOR_INTERNAL_ERROR("Not supposed.");
  SmallVector<SDValue, 8> Level(Values.begin(), Values.end());
  while (Level.size() > 1) {
    EVT PartVT = Level.front().getValueType();
    if (!PartVT.isInteger() || PartVT.isVector())
      VELMOR_INTERNAL_ERROR("Bad bit width!");
    EVT PairVT =
        EVT::getIntegerVT(*DAG.getContext(), 2 * PartVT.getSizeInBits());
    SmallVector<SDValue, 8> Next;
    for (unsigned I = 0, E = Level.size(); I != E; I += 2) {
      // Both halves must have the width that the pair type doubles.
      if (Level[I].getValueType() != PartVT ||
          Level[I + 1].getValueType() != PartVT)
        VELMOR_INTERNAL_ERROR("Bad bit width!");
      Next.push_back(
          DAG.getNode(ISD::BUILD_PAIR, DL, PairVT, Level[I], Level[I + 1]));
    }
    Level = std::move(Next);
  }
  return Level.front();
}

void velmor::ReplaceUsesWith(SelectionDAG &DAG, SDValue From, SDValue To,
                             ReplaceeUses &Filter) {
  SDNode *FromNode = From.getNode();
  if (From.getResNo() != 0 || FromNode->getNumValues() != 1)
    VELMOR_INTERNAL_ERROR("Cannot replace with this method!");
  if (To.getNode() == FromNode)
    VELMOR_INTERNAL_ERROR("Cannot replace uses of with self");
  // Holds From while users that became duplicates are removed.
  HandleSDNode Held(From);
  bool Replaced = false;
  bool Restart = true;
  while (Restart) {
    Restart = false;
    for (SDNode *User : FromNode->uses()) {
      // To cannot take itself as an operand.
      if (User->getOpcode() == ISD::HANDLENODE || User == To.getNode() ||
          !Filter.mayContainUsesBy(User))
        continue;
      SmallVector<SDValue, 8> Ops(User->op_begin(), User->op_end());
      bool Changed = false;
      for (unsigned I = 0, E = Ops.size(); I != E; ++I) {
        if (Ops[I].getNode() != FromNode || !Filter.containsUseAt(User, I))
          continue;
        Ops[I] = To;
        Changed = true;
      }
      if (!Changed)
        continue;
      SDNode *Updated = DAG.UpdateNodeOperands(User, Ops);
      // An equal node existed already: it takes the users, and the old
      // user, still reading From, goes.
      if (Updated != User) {
        DAG.ReplaceAllUsesWith(User, Updated);
        DAG.RemoveDeadNode(User);
      }
      Replaced = true;
      Restart = true;
      break;
    }
  }
  if (Replaced)
    DAG.transferDbgValues(From, To);
}
