//===- VektBitFieldMoveSelection.cpp - Vekt bit-field moves ---------------===//
//
// A value built by shifts and masks from a contiguous field of another value
// is one BFMOVZ; an OR of such a field into a value whose field bits are
// clear is one BFMOV. Additions, ORs, XORs and multiplies of fields whose
// result is shifted are rewritten so that the shift moves into the fields.
//
//===----------------------------------------------------------------------===//

#include "VektBitFieldMoveSelection.h"
#include "VektISelLowering.h"
#include "velmor/Support/ErrorHandling.h"
#include "velmor/Support/VelmorOptions.h"

#include "llvm/CodeGen/SelectionDAG.h"
#include "llvm/Support/KnownBits.h"

using namespace llvm;
using namespace velmor;

namespace {
/// A 32-bit value V as a field of Base: bit i of V, for i in Mask, is bit
/// (i - Shift) of Base; the bits outside Mask are zero.
struct MaskedOperandInfo {
  APInt Mask;
  SDValue Base;
  int Shift;

  /// Looks through at most \p Depth shifts by constants and ANDs with
  /// constants; an inner node must have a single use, the top one too
  /// unless \p IgnoreUses.
  static MaskedOperandInfo create(SDValue V, unsigned Depth, bool IgnoreUses);

  bool isField() const {
    return !Mask.isZero() && !Mask.isAllOnes() && Mask.isShiftedMask();
  }
  unsigned position() const { return Mask.countTrailingZeros(); }
  unsigned width() const { return Mask.countPopulation(); }
};
} // namespace

MaskedOperandInfo MaskedOperandInfo::create(SDValue V, unsigned Depth,
                                            bool IgnoreUses) {
  MaskedOperandInfo Whole{APInt::getAllOnes(32), V, 0};
  if (Depth == 0 || V.getValueType() != MVT::i32 ||
      !(IgnoreUses || V.hasOneUse()))
    return Whole;
  unsigned Opc = V.getOpcode();
  if (Opc != ISD::SHL && Opc != ISD::SRL && Opc != ISD::AND)
    return Whole;
  auto *C = dyn_cast<ConstantSDNode>(V.getOperand(1));
  if (!C)
    return Whole;
  MaskedOperandInfo I = create(V.getOperand(0), Depth - 1, false);
  uint64_t Amount = C->getZExtValue();
  switch (Opc) {
  case ISD::SHL:
    I.Mask = Amount >= 32 ? APInt(32, 0) : I.Mask.shl(unsigned(Amount));
    I.Shift += int(std::min<uint64_t>(Amount, 32));
    break;
  case ISD::SRL:
    I.Mask = Amount >= 32 ? APInt(32, 0) : I.Mask.lshr(unsigned(Amount));
    I.Shift -= int(std::min<uint64_t>(Amount, 32));
    break;
  default:
    I.Mask &= C->getAPIntValue().zextOrTrunc(32);
    break;
  }
  return I;
}

static bool isOperandOf(SDValue V, const SDNode *N) {
  return is_contained(N->op_values(), V);
}

// BFMOVZ of the field that \p I describes, placed at \p DestPos, with the
// type and location of \p V.
static SDValue makeBFMOVZ(SelectionDAG &DAG, SDValue V,
                          const MaskedOperandInfo &I, int DestPos) {
  int SrcPos = int(I.position()) - I.Shift;
  int Width = int(I.width());
  if (SrcPos < 0 || SrcPos > 31 || DestPos < 0 || DestPos > 31 || Width < 0 ||
      Width > 31 || Width + SrcPos > 32 || DestPos + Width > 32)
    InternalLogicalError("Illegal value.",
                         "lib/Target/Vekt/VektBitFieldMoveSelection", __LINE__);
  SDLoc DL(V);
  return DAG.getNode(VektISD::BFMOVZ, DL, V.getValueType(),
                     DAG.getConstant(SrcPos, DL, MVT::i32),
                     DAG.getConstant(DestPos, DL, MVT::i32),
                     DAG.getConstant(Width, DL, MVT::i32), I.Base);
}

static void replaceNode(SelectionDAG &DAG, SDNode *N, SDValue New) {
  DAG.ReplaceAllUsesOfValueWith(SDValue(N, 0), New);
}

void VektBitFieldMoveSelection::runOnDAG(SelectionDAG &DAG) {
  VektBitFieldMoveSelection Selection(DAG);
  while (Selection.select())
    DAG.RemoveDeadNodes();
}

bool VektBitFieldMoveSelection::select() {
  // Users before their operands: the widest shape is tried first.
  DAG.AssignTopologicalOrder();
  for (SDNode &N : reverse(DAG.allnodes())) {
    if (N.use_empty() || N.getNumValues() != 1 || N.getValueType(0) != MVT::i32)
      continue;
    if (N.getOpcode() == ISD::OR && selectBFMOV(&N))
      return true;
    if (OptimizeLevel == OptLevel::Size)
      continue;
    if (selectBFMOVZThroughAddOrXor(&N) || selectBFMOVZThroughMul(&N) ||
        selectBFMOVZFromBasicPattern(&N))
      return true;
  }
  return false;
}

// The field \p S moved into the value \p D of the OR \p N.
static bool selectBFMOV(SelectionDAG &DAG, SDNode *N,
                        const MaskedOperandInfo &S,
                        const MaskedOperandInfo &D) {
  if (D.Shift != 0 || !S.isField())
    return false;
  APInt Kept = D.Mask;
  // At the speed level, bits of an undecomposed destination known to be
  // zero within the field need no clearing.
  if (OptimizeLevel == OptLevel::Speed && isOperandOf(D.Base, N))
    Kept = ~(DAG.computeKnownBits(D.Base).Zero.zextOrTrunc(32) & S.Mask);
  if (Kept.intersects(S.Mask))
    return false;
  SDLoc DL(N);
  EVT VT = N->getValueType(0);
  SDValue Move =
      DAG.getNode(VektISD::BFMOV, DL, VT,
                  DAG.getConstant(int(S.position()) - S.Shift, DL, MVT::i32),
                  DAG.getConstant(S.position(), DL, MVT::i32),
                  DAG.getConstant(S.width(), DL, MVT::i32), S.Base, D.Base);
  // The destination's own mask still clears its bits outside the field.
  replaceNode(DAG, N,
              DAG.getNode(ISD::AND, DL, VT, Move,
                          DAG.getConstant(Kept | S.Mask, DL, VT)));
  return true;
}

bool VektBitFieldMoveSelection::selectBFMOV(SDNode *N) {
  MaskedOperandInfo A = MaskedOperandInfo::create(N->getOperand(0), 2, false);
  MaskedOperandInfo B = MaskedOperandInfo::create(N->getOperand(1), 2, false);
  return ::selectBFMOV(DAG, N, A, B) || ::selectBFMOV(DAG, N, B, A);
}

bool VektBitFieldMoveSelection::selectBFMOVZFromBasicPattern(SDNode *N) {
  MaskedOperandInfo I = MaskedOperandInfo::create(SDValue(N, 0), 2, true);
  if (isOperandOf(I.Base, N) || !I.isField() || I.Shift == 0)
    return false;
  replaceNode(DAG, N, makeBFMOVZ(DAG, I.Base, I, int(I.position())));
  return true;
}

// Whether the field \p I stays whole when shifted by \p S.
static bool isMovable(const MaskedOperandInfo &I, int S) {
  if (!I.isField() || I.Shift != 0 || S < -31 || S > 31)
    return false;
  if (S < 0)
    return I.Mask.countTrailingZeros() >= unsigned(-S);
  return I.Mask.countLeadingZeros() >= unsigned(S);
}

// \p C shifted like the value: right by -S for a negative S.
static uint64_t shiftConstant(uint64_t C, int S) {
  return uint32_t(S <= 0 ? C >> -S : C << S);
}

bool VektBitFieldMoveSelection::selectBFMOVZThroughAddOrXor(SDNode *N) {
  MaskedOperandInfo T = MaskedOperandInfo::create(SDValue(N, 0), 1, true);
  int S = T.Shift;
  SDValue Q = T.Base;
  if (S == 0 || (Q.getOpcode() != ISD::ADD && Q.getOpcode() != ISD::OR &&
                 Q.getOpcode() != ISD::XOR))
    return false;
  bool IsAdd = Q.getOpcode() == ISD::ADD;
  SDValue Op0 = Q.getOperand(0), Op1 = Q.getOperand(1);
  MaskedOperandInfo I0 = MaskedOperandInfo::create(Op0, 1, false);
  MaskedOperandInfo I1 = MaskedOperandInfo::create(Op1, 1, false);
  uint64_t M0 = I0.Mask.getZExtValue(), M1 = I1.Mask.getZExtValue();
  SDLoc DL(N);
  EVT VT = N->getValueType(0);
  SDValue New0, New1;
  if (auto *C = dyn_cast<ConstantSDNode>(Op1)) {
    uint64_t CV = C->getZExtValue() & 0xFFFFFFFFu;
    if (!isMovable(I0, S))
      return false;
    if (IsAdd && (int32_t(CV) < 0 || M0 + CV >= (uint64_t(1) << 32)))
      return false;
    New0 = makeBFMOVZ(DAG, Op0, I0, int(I0.position()) + S);
    New1 = DAG.getConstant(shiftConstant(CV, S), DL, VT);
  } else {
    if (!isMovable(I0, S) || !isMovable(I1, S))
      return false;
    if (IsAdd && M0 + M1 >= (uint64_t(1) << 32))
      return false;
    New0 = makeBFMOVZ(DAG, Op0, I0, int(I0.position()) + S);
    New1 = makeBFMOVZ(DAG, Op1, I1, int(I1.position()) + S);
  }
  replaceNode(DAG, N, DAG.getNode(Q.getOpcode(), DL, VT, New0, New1));
  return true;
}

bool VektBitFieldMoveSelection::selectBFMOVZThroughMul(SDNode *N) {
  MaskedOperandInfo T = MaskedOperandInfo::create(SDValue(N, 0), 1, true);
  int S = T.Shift;
  SDValue Q = T.Base;
  if (S >= 0 || Q.getOpcode() != ISD::MUL)
    return false;
  unsigned K = unsigned(-S);
  SDValue Op0 = Q.getOperand(0), Op1 = Q.getOperand(1);
  MaskedOperandInfo I0 = MaskedOperandInfo::create(Op0, 1, false);
  MaskedOperandInfo I1 = MaskedOperandInfo::create(Op1, 1, false);
  bool Usable0 = I0.isField() && I0.Shift == 0;
  bool Usable1 = I1.isField() && I1.Shift == 0;
  if (!Usable0 && !Usable1)
    return false;
  int D0 = int(I0.position()), D1 = int(I1.position());
  uint64_t M0 = I0.Mask.getZExtValue(), M1 = I1.Mask.getZExtValue();

  auto *C = dyn_cast<ConstantSDNode>(Op1);
  uint64_t CV = C ? C->getZExtValue() & 0xFFFFFFFFu : 0;
  if (C && int32_t(CV) < 0)
    return false;
  // The largest product must fit, and the shift may drop only zero bits.
  uint64_t Other = C ? CV : M1;
  if (Other != 0 && M0 > (uint64_t(0xFFFFFFFFu) / Other))
    return false;
  uint64_t P = M0 * Other;
  if (S < -31 || (P & ((uint64_t(1) << K) - 1)) != 0)
    return false;

  unsigned J = D0 < D1 ? (Usable1 ? 1 : 0) : (Usable0 ? 0 : 1);
  SDValue New0 = Op0, New1 = Op1;
  const MaskedOperandInfo &IJ = J == 0 ? I0 : I1;
  if (IJ.Mask.countTrailingZeros() >= K) {
    SDValue &NewJ = J == 0 ? New0 : New1;
    NewJ = makeBFMOVZ(DAG, J == 0 ? Op0 : Op1, IJ, int(IJ.position()) + S);
  } else {
    if (!Usable0 || (!Usable1 && !C))
      return false;
    New0 = makeBFMOVZ(DAG, Op0, I0, 0);
    if (Usable1)
      New1 = makeBFMOVZ(DAG, Op1, I1, D0 + D1 + S);
    else
      New1 = DAG.getConstant(shiftConstant(CV, D0 + S), SDLoc(Op1),
                             Op1.getValueType());
  }
  replaceNode(DAG, N,
              DAG.getNode(ISD::MUL, SDLoc(N), N->getValueType(0), New0, New1));
  return true;
}
