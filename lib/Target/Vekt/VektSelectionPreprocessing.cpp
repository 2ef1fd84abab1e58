//===- VektSelectionPreprocessing.cpp - Vekt DAG rewrites before selection ===//
//
// Before the Vekt selector matches a block, these rewrites put the DAG into
// the shapes that the Vekt patterns select to the shorter instructions:
// accumulator sequences for sums of 16-bit products, bit tests and tests for
// compares with zero, the base-address register for the immediate base
// address, one register for a constant stored many times, and EMUL/EMULU
// for extended multiplies.
//
//===----------------------------------------------------------------------===//

#include "VektSelectionPreprocessing.h"
#include "MCTargetDesc/VektMCTargetDesc.h"
#include "VektISelLowering.h"
#include "VektSubtarget.h"
#include "velmor/CodeGen/SelectionDAG/BitTestSelection.h"
#include "velmor/CodeGen/SelectionDAG/SelectionDAGAdditions.h"
#include "velmor/CodeGen/SelectionDAG/SelectionDAGPreprocessing.h"
#include "velmor/Quorvane/ImmediateRange.h"
#include "velmor/Support/ErrorHandling.h"
#include "velmor/Support/VelmorOptions.h"

#include "llvm/ADT/MapVector.h"
#include "llvm/ADT/SmallPtrSet.h"
#include "llvm/ADT/StringSwitch.h"
#include "llvm/CodeGen/SelectionDAG.h"
#include "llvm/IR/Intrinsics.h"
#include "llvm/Support/KnownBits.h"
#include "llvm/Target/TargetIntrinsicInfo.h"
#include "llvm/Target/TargetMachine.h"

using namespace llvm;
using namespace velmor;

// Failures are reported as the selector's.
static const char *const SourcePath = "lib/Target/Vekt/VektISelDAGToDAG";

[[noreturn]] static void preprocessingError(const char *Text, unsigned Line) {
  InternalLogicalError(Text, SourcePath, Line);
}
#define VEKT_PREPROCESSING_ERROR(Text) preprocessingError((Text), __LINE__)

void VektSelectionPreprocessing::run() {
  if (Subtarget.hasDSP())
    PreprocessForMACLO();
  PreprocessForBTSTAndTST();
  PreprocessForConstantFP32(DAG, VektISD::ConstantFP);
  if (Subtarget.getBaseAddressRegister())
    replaceImmediateBaseAddress();
  if (OptimizeForSize)
    PreprocessForSTORE();
  PreprocessForEMULX();
  DAG.RemoveDeadNodes();
}

//===----------------------------------------------------------------------===//
// Multiply-accumulate.
//===----------------------------------------------------------------------===//

namespace {
/// An addition, the eligible multiply that is one of its operands, and
/// whether a chain walk has taken the addition already.
struct MAEntry {
  SDNode *Mul;
  bool Visited;
};
using MAChainMap = MapVector<SDNode *, MAEntry>;
} // namespace

static SDNode *firstUser(const SDNode *N) { return *N->use_begin(); }

// Whether every use of \p N belongs to one user node.
static bool usedByOneNode(const SDNode *N) {
  if (N->use_empty())
    VEKT_PREPROCESSING_ERROR("Not supposed.");
  SDNode *User = firstUser(N);
  return all_of(N->uses(), [User](const SDNode *U) { return U == User; });
}

// A sign extension in register of the lower half, used by one node only.
static bool isFoldableExtractSignedLowerHalf(SDValue O) {
  return O.getOpcode() == ISD::SIGN_EXTEND_INREG &&
         cast<VTSDNode>(O.getOperand(1))->getVT() == MVT::i16 &&
         usedByOneNode(O.getNode());
}

// An arithmetic shift right by 16, used by one node only.
static bool isFoldableExtractUpperHalf(SDValue O) {
  return O.getOpcode() == ISD::SRA && isa<ConstantSDNode>(O.getOperand(1)) &&
         O.getConstantOperandVal(1) == 16 && usedByOneNode(O.getNode());
}

// A multiply of two sign-extended 16-bit values whose only user is an
// addition.
static bool isEligibleMultiply(SelectionDAG &DAG, SDNode *N) {
  return N->getOpcode() == ISD::MUL && N->getValueType(0) == MVT::i32 &&
         N->hasOneUse() && firstUser(N)->getOpcode() == ISD::ADD &&
         DAG.ComputeNumSignBits(N->getOperand(0)) > 16 &&
         DAG.ComputeNumSignBits(N->getOperand(1)) > 16;
}

// The saving of one multiply: one, plus one per operand extension that the
// accumulator instructions make unnecessary.
static int estimateMAProfit(SDNode *Mul, const velmor::VektSubtarget &ST) {
  SmallVector<SDValue, 2> Ops;
  if (Mul->getOperand(0) != Mul->getOperand(1))
    Ops.push_back(Mul->getOperand(0));
  Ops.push_back(Mul->getOperand(1));
  int Lower = 0, Upper = 0;
  for (SDValue O : Ops) {
    if (isFoldableExtractSignedLowerHalf(O)) {
      Lower += firstUser(O.getNode()) == Mul;
      continue;
    }
    if (isFoldableExtractUpperHalf(O))
      Upper += firstUser(O.getNode()) == Mul;
  }
  // The first ISA multiplies an upper half only by an upper half.
  return 1 + Lower + (ST.getISAVersion() > 1 || Lower == 0 ? Upper : 0);
}

// The last addition of the chain above \p N; the estimates of the additions
// passed on the way are added to \p Profit.
static SDNode *lookUpMAListTail(SDNode *N, MAChainMap &Map,
                                const velmor::VektSubtarget &ST, int &Profit) {
  while (N->hasOneUse()) {
    auto It = Map.find(firstUser(N));
    if (It == Map.end())
      break;
    if (It->second.Visited)
      VEKT_PREPROCESSING_ERROR("Not supposed.");
    It->second.Visited = true;
    Profit += estimateMAProfit(It->second.Mul, ST);
    N = It->first;
  }
  return N;
}

static SDValue stripLowerHalfExtension(SDValue O) {
  return isFoldableExtractSignedLowerHalf(O) ? O.getOperand(0) : O;
}

// MULLO of \p Mul, MACLO of the multiply of every addition from \p Add up
// to \p Tail, and the MVFACMI that reads the sum.
static SDValue combineMultiplyAndAddPairs(SDNode *Mul, SDNode *Add,
                                          SDNode *Tail, SelectionDAG &DAG,
                                          const MAChainMap &Map) {
  SDValue Acc = DAG.getNode(VektISD::MULLO, SDLoc(Mul), MVT::i32,
                            stripLowerHalfExtension(Mul->getOperand(0)),
                            stripLowerHalfExtension(Mul->getOperand(1)));
  for (SDNode *N = Add;; N = firstUser(N)) {
    SDNode *G = Map.find(N)->second.Mul;
    Acc = DAG.getNode(VektISD::MACLO, SDLoc(N), MVT::i32,
                      stripLowerHalfExtension(G->getOperand(0)),
                      stripLowerHalfExtension(G->getOperand(1)), Acc);
    if (N == Tail)
      break;
  }
  return DAG.getNode(VektISD::MVFACMI, SDLoc(Acc), MVT::i32, Acc);
}

void VektSelectionPreprocessing::PreprocessForMACLO() {
  if (OptimizeLevel != OptLevel::Speed)
    return;
  MAChainMap Map;
  SmallVector<SDNode *, 8> Pairs;
  for (SDNode &N : DAG.allnodes()) {
    if (!isEligibleMultiply(DAG, &N))
      continue;
    SDNode *Add = firstUser(&N);
    if (!Map.count(Add))
      Map.insert({Add, {&N, false}});
    else
      Pairs.push_back(&N);
  }

  // Additions of two products.
  for (SDNode *Mul : Pairs) {
    int Profit = -1;
    SDNode *Tail = lookUpMAListTail(Mul, Map, Subtarget, Profit);
    if (Profit > 0)
      DAG.ReplaceAllUsesWith(
          Tail, combineMultiplyAndAddPairs(Mul, firstUser(Mul), Tail, DAG, Map)
                    .getNode());
  }

  // Chains of additions of one product each.
  for (unsigned I = 0; I != Map.size(); ++I) {
    auto &Entry = *(Map.begin() + I);
    if (Entry.second.Visited)
      continue;
    Entry.second.Visited = true;
    int Profit = -2;
    SDNode *Tail = lookUpMAListTail(Entry.first, Map, Subtarget, Profit);
    SDNode *Bottom = Entry.first, *BottomMul = Entry.second.Mul;
    auto OtherOperand = [](SDNode *Add, SDNode *Mul) {
      return Add->getOperand(0).getNode() == Mul ? Add->getOperand(1)
                                                 : Add->getOperand(0);
    };
    for (;;) {
      SDValue T = OtherOperand(Bottom, BottomMul);
      auto It = T.getNode()->hasOneUse() ? Map.find(T.getNode()) : Map.end();
      if (It == Map.end())
        break;
      if (It->second.Visited)
        VEKT_PREPROCESSING_ERROR("Not supposed.");
      It->second.Visited = true;
      Profit += estimateMAProfit(It->second.Mul, Subtarget);
      Bottom = It->first;
      BottomMul = It->second.Mul;
    }
    if (Profit < 1)
      continue;
    SDValue X = OtherOperand(Bottom, BottomMul);
    SDValue R = combineMultiplyAndAddPairs(BottomMul, firstUser(Bottom), Tail,
                                           DAG, Map);
    SDValue Sum = DAG.getNode(ISD::ADD, SDLoc(Bottom), MVT::i32, R, X);
    DAG.ReplaceAllUsesWith(Tail, Sum.getNode());
  }
}

//===----------------------------------------------------------------------===//
// Bit tests and tests.
//===----------------------------------------------------------------------===//

namespace {
/// Which flags of one compare its users read.
struct VektFlagsUsage : FlagsUsage {
  bool usesCarry = false;
  bool usesZero = false;
  bool usesSign = false;
  bool usesOverflow = false;

  void addCondition(uint64_t CC) {
    switch (CC) {
    case velmor::Vekt::COND_GEU:
    case velmor::Vekt::COND_LTU:
      usesCarry = true;
      break;
    case velmor::Vekt::COND_EQ:
    case velmor::Vekt::COND_NE:
      usesZero = true;
      break;
    case velmor::Vekt::COND_GTU:
    case velmor::Vekt::COND_LEU:
      usesCarry = usesZero = true;
      break;
    case velmor::Vekt::COND_PZ:
    case velmor::Vekt::COND_N:
      usesSign = true;
      break;
    case velmor::Vekt::COND_GE:
    case velmor::Vekt::COND_LT:
      usesSign = usesOverflow = true;
      break;
    case velmor::Vekt::COND_GT:
    case velmor::Vekt::COND_LE:
      usesZero = usesSign = usesOverflow = true;
      break;
    case velmor::Vekt::COND_O:
    case velmor::Vekt::COND_NO:
      usesOverflow = true;
      break;
    default:
      VEKT_PREPROCESSING_ERROR("Invalid condition code.");
    }
  }
  /// A bit test sets only the zero flag as the compare would.
  bool satisfiesConditionToMakeBitTest() const override {
    return !usesCarry && !usesSign && !usesOverflow;
  }
  /// Only the sign is read: a test of the sign bit serves.
  bool satisfiesConditionToMakeSignBitTest() const override {
    return !usesCarry && !usesZero && !usesOverflow;
  }
  /// A test sets the zero and sign flags as the compare would.
  bool satisfiesConditionToMakeTest() const override {
    return !usesCarry && !usesOverflow;
  }
};
} // namespace

// The condition code and flags operand positions of a conditional node.
static bool getConditionOperands(const SDNode *N, unsigned &CCIdx,
                                 unsigned &FlagsIdx) {
  switch (N->getOpcode()) {
  case VektISD::BCnd:
  case VektISD::BMCnd:
  case VektISD::SELECT:
    CCIdx = 2;
    FlagsIdx = 3;
    return true;
  case VektISD::SCCnd:
    CCIdx = 0;
    FlagsIdx = 1;
    return true;
  default:
    return false;
  }
}

// The operands of a TST for an AND: a constant or a single-use load goes
// second. When optimising for size, AND with 255 or 65535 stays: the
// zero-extending move is shorter.
static bool selectTestOperands(SDValue And, bool ForSize, SDValue &First,
                               SDValue &Second) {
  if (And.getOpcode() != ISD::AND)
    VEKT_PREPROCESSING_ERROR("ISD::AND expected.");
  SDValue X = And.getOperand(0), Y = And.getOperand(1);
  if (isa<ConstantSDNode>(X) ||
      (X.getOpcode() == ISD::LOAD && X.hasOneUse() && And.hasOneUse()))
    std::swap(X, Y);
  if (ForSize)
    if (auto *C = dyn_cast<ConstantSDNode>(Y))
      if (C->getZExtValue() == 255 || C->getZExtValue() == 65535)
        return false;
  First = X;
  Second = Y;
  return true;
}

// The node that replaces \p User, a reader of the sign of a compare of a
// sign extension with zero, once the compare is the bit test \p BitTest of
// the sign bit: a set bit is a negative value, so N reads NE and PZ EQ.
static SDValue getBtstUserForCmpSExtInReg0User(SelectionDAG &DAG, SDNode *User,
                                               SDValue BitTest) {
  bool IsSet = User->getOpcode() == VektISD::SCCnd;
  SDValue OldCC = User->getOperand(IsSet ? 0 : 2);
  auto *CC = dyn_cast<ConstantSDNode>(OldCC);
  if (!CC)
    VEKT_PREPROCESSING_ERROR("Invalid condition code.");
  SDLoc DL(User);
  SDValue NewCC = DAG.getTargetConstant(
      CC->getZExtValue() == velmor::Vekt::COND_PZ ? velmor::Vekt::COND_EQ
                                                  : velmor::Vekt::COND_NE,
      DL, MVT::i32);
  if (IsSet)
    return DAG.getNode(User->getOpcode(), DL, User->getVTList(),
                       {NewCC, BitTest});
  return DAG.getNode(
      User->getOpcode(), DL, User->getVTList(),
      {User->getOperand(0), User->getOperand(1), NewCC, BitTest});
}

namespace {
/// TST takes a constant or a single-use load second; a sign test of a
/// narrow value reads the bit test's zero flag.
class VektBitTestSelection : public BitTestSelection {
public:
  using BitTestSelection::BitTestSelection;
  bool SelectTestOperands(SDValue And, SDValue &First,
                          SDValue &Second) override {
    return selectTestOperands(And, OptimizeForSize, First, Second);
  }
  SDValue getBtstUserForCmpSExtInReg0User(SDNode *User,
                                          SDValue BitTest) override {
    return ::getBtstUserForCmpSExtInReg0User(DAG, User, BitTest);
  }
};
} // namespace

void VektSelectionPreprocessing::PreprocessForBTSTAndTST() {
  MapVector<SDNode *, VektFlagsUsage> Usages;
  for (SDNode &N : DAG.allnodes()) {
    unsigned CCIdx, FlagsIdx;
    if (!getConditionOperands(&N, CCIdx, FlagsIdx))
      continue;
    SDValue Flags = N.getOperand(FlagsIdx);
    if (Flags.getOpcode() != VektISD::CMP)
      continue;
    auto *CC = dyn_cast<ConstantSDNode>(N.getOperand(CCIdx));
    if (!CC)
      VEKT_PREPROCESSING_ERROR("Invalid condition code.");
    Usages[Flags.getNode()].addCondition(CC->getZExtValue());
  }

  VektBitTestSelection Selection(DAG);
  for (auto &Entry : Usages)
    Selection.SelectBitTestOrTest(SDValue(Entry.first, 0), Entry.second,
                                  VektISD::BTST, VektISD::TST);
}

//===----------------------------------------------------------------------===//
// Immediate base address.
//===----------------------------------------------------------------------===//

// Whether an AND (\p Inverted) or OR/XOR mask \p V keeps its constant: a
// single-bit operation selects the bit instructions.
static bool isSingleBitMask(uint32_t V, bool Inverted) {
  uint32_t X = Inverted ? ~V : V;
  return isPowerOf2_32(X & 0xFF) || isPowerOf2_32(X);
}

// The Vekt intrinsics whose operands may read the base-address register.
static bool isRegisterOperandIntrinsic(StringRef Name) {
  return StringSwitch<bool>(Name)
      .Cases("llvm.vekt.revl", "llvm.vekt.revw", "llvm.vekt.rolc",
             "llvm.vekt.rorc", "llvm.vekt.rotl", "llvm.vekt.rotr", true)
      .Cases("llvm.vekt.set_bpc", "llvm.vekt.set_bpsw", "llvm.vekt.set_fintv",
             "llvm.vekt.set_fpsw", "llvm.vekt.set_intb", true)
      .Cases("llvm.vekt.set_isp", "llvm.vekt.set_psw", "llvm.vekt.set_usp",
             true)
      .Default(false);
}

// Whether \p User may read the immediate base address from its register.
// An addition is left to address selection.
static bool mayContainUsesBy(const SelectionDAG &DAG, const SDNode *User) {
  switch (User->getOpcode()) {
  case ISD::CopyToReg:
  case ISD::SUB:
  case ISD::MUL:
  case ISD::SDIV:
  case ISD::UDIV:
  case ISD::SMUL_LOHI:
  case ISD::UMUL_LOHI:
  case ISD::ADDC:
  case ISD::SUBC:
  case ISD::ADDE:
  case ISD::SUBE:
  case ISD::SMIN:
  case ISD::SMAX:
  case ISD::AND:
  case ISD::OR:
  case ISD::XOR:
  case ISD::SHL:
  case ISD::SRA:
  case ISD::SRL:
  case ISD::ROTL:
  case ISD::ROTR:
  case ISD::BSWAP:
  case ISD::LOAD:
  case ISD::STORE:
  case VektISD::BTST:
  case VektISD::CALL:
  case VektISD::CMP:
  case VektISD::ConstantFP:
  case VektISD::FCMP:
  case VektISD::MEMMOVE:
  case VektISD::TST:
    return true;
  case VektISD::SELECT: {
    auto *CC = dyn_cast<ConstantSDNode>(User->getOperand(2));
    if (!CC)
      VEKT_PREPROCESSING_ERROR("Failed to get CndCode.");
    return CC->getZExtValue() != velmor::Vekt::COND_EQ &&
           CC->getZExtValue() != velmor::Vekt::COND_NE;
  }
  case ISD::INTRINSIC_WO_CHAIN:
  case ISD::INTRINSIC_W_CHAIN:
  case ISD::INTRINSIC_VOID: {
    unsigned IDIdx = User->getOpcode() != ISD::INTRINSIC_WO_CHAIN;
    auto *ID = dyn_cast<ConstantSDNode>(User->getOperand(IDIdx));
    const TargetIntrinsicInfo *TII = DAG.getTarget().getIntrinsicInfo();
    if (!ID || !TII || ID->getZExtValue() < Intrinsic::num_intrinsics)
      return false;
    return isRegisterOperandIntrinsic(
        TII->getName(unsigned(ID->getZExtValue())));
  }
  default:
    return false;
  }
}

// Whether the immediate base address \p V at operand \p Idx of \p User is
// better read from its register than kept as an immediate.
static bool containsUseAt(const SDNode *User, unsigned Idx, uint32_t V) {
  switch (User->getOpcode()) {
  case ISD::INTRINSIC_WO_CHAIN:
    return Idx != 0;
  case ISD::INTRINSIC_W_CHAIN:
  case ISD::INTRINSIC_VOID:
    return Idx != 1;
  case ISD::AND:
    return !isSingleBitMask(V, /*Inverted=*/true);
  case ISD::OR:
  case ISD::XOR:
    return !isSingleBitMask(V, /*Inverted=*/false);
  case ISD::SHL:
    return Idx == 0 ? V != 1 : !Quorvane::uimmN(V, 5, 0);
  case ISD::SRA:
  case ISD::SRL:
    return Idx == 0 || !Quorvane::uimmN(V, 5, 0);
  case VektISD::SELECT:
    return Idx != 2;
  default:
    return true;
  }
}

namespace {
/// The uses of the immediate base address that read its register instead.
class ImmediateBaseAddressUses : public ReplaceeUses {
  const SelectionDAG &DAG;
  uint32_t Value;

public:
  ImmediateBaseAddressUses(const SelectionDAG &DAG, uint32_t Value)
      : DAG(DAG), Value(Value) {}
  bool mayContainUsesBy(SDNode *User) override {
    return ::mayContainUsesBy(DAG, User);
  }
  bool containsUseAt(SDNode *User, unsigned OperandIndex) override {
    return ::containsUseAt(User, OperandIndex, Value);
  }
};
} // namespace

void VektSelectionPreprocessing::replaceImmediateBaseAddress() {
  uint32_t Value = Subtarget.getBaseAddressValue();
  SDValue Constant = DAG.getConstant(Value, SDLoc(), MVT::i32);
  SDValue Register =
      DAG.getCopyFromReg(DAG.getEntryNode(), SDLoc(),
                         Subtarget.getBaseAddressRegister(), MVT::i32);
  ImmediateBaseAddressUses Filter(DAG, Value);
  ReplaceUsesWith(DAG, Constant, Register, Filter);
}

//===----------------------------------------------------------------------===//
// Stores of repeated constants.
//===----------------------------------------------------------------------===//

// The length of the shortest register load of \p V.
static unsigned getLoadCost(int64_t V) {
  if (Quorvane::uimmN(uint64_t(V), 4, 0))
    return 2;
  if (Quorvane::simmN(V, 8, 0) || Quorvane::uimmN(uint64_t(V), 8, 0))
    return 3;
  if (Quorvane::simmN(V, 16, 0))
    return 4;
  if (Quorvane::simmN(V, 24, 0))
    return 5;
  return 6;
}

// The length of the immediate store of \p V as \p Bits bits.
static unsigned getImmediateStoreCost(int64_t V, unsigned Bits) {
  switch (Bits) {
  case 8:
    return 3;
  case 16:
    return Quorvane::simmN(int16_t(V), 8, 0) ? 3 : 4;
  case 32:
    return Quorvane::simmN(V, 8, 0)    ? 3
           : Quorvane::simmN(V, 16, 0) ? 4
           : Quorvane::simmN(V, 24, 0) ? 5
                                       : 6;
  default:
    VEKT_PREPROCESSING_ERROR("Not supposed.");
  }
}

// The shortest register load of \p V, selected already so that no pattern
// folds the constant back into the stores.
static SDValue buildRegisterLoad(SelectionDAG &DAG, int64_t V) {
  unsigned Opc = Quorvane::uimmN(uint64_t(V), 4, 0)   ? velmor::Vekt::MOV_L_U4_R
                 : Quorvane::uimmN(uint64_t(V), 8, 0) ? velmor::Vekt::MOV_L_U8_R
                 : Quorvane::simmN(V, 8, 0)           ? velmor::Vekt::MOV_L_S8_R
                 : Quorvane::simmN(V, 16, 0) ? velmor::Vekt::MOV_L_S16_R
                 : Quorvane::simmN(V, 24, 0) ? velmor::Vekt::MOV_L_S24_R
                                             : velmor::Vekt::MOV_L_I32_R;
  SDLoc DL;
  return SDValue(DAG.getMachineNode(Opc, DL, MVT::i32,
                                    DAG.getTargetConstant(V, DL, MVT::i32)),
                 0);
}

static bool storesConstant(const SDNode *N, const SDNode *C) {
  auto *ST = dyn_cast<StoreSDNode>(N);
  return ST && ST->isUnindexed() && ST->getValue().getNode() == C;
}

void VektSelectionPreprocessing::PreprocessForSTORE() {
  MapVector<ConstantSDNode *, SmallVector<StoreSDNode *, 8>> Recorded;
  SmallPtrSet<ConstantSDNode *, 16> Seen;
  for (SDNode &N : DAG.allnodes()) {
    auto *ST = dyn_cast<StoreSDNode>(&N);
    if (!ST || !ST->isUnindexed())
      continue;
    auto *C = dyn_cast<ConstantSDNode>(ST->getValue());
    if (!C || C->getOpcode() != ISD::Constant || !Seen.insert(C).second)
      continue;
    int64_t V = C->getSExtValue();
    unsigned ImmediateTotal = 0, RegisterTotal = 0;
    SmallVector<StoreSDNode *, 8> Stores;
    for (auto U = C->use_begin(), E = C->use_end(); U != E; ++U) {
      if (U.getOperandNo() != 1 || !storesConstant(*U, C))
        continue;
      auto *S = cast<StoreSDNode>(*U);
      if (!S->getOffset().isUndef())
        VEKT_PREPROCESSING_ERROR("NG");
      Stores.push_back(S);
      ImmediateTotal +=
          getImmediateStoreCost(V, S->getMemoryVT().getSizeInBits());
      RegisterTotal += 2;
    }
    if (Stores.empty())
      VEKT_PREPROCESSING_ERROR("None store constVal?");
    if (getLoadCost(V) + RegisterTotal < ImmediateTotal)
      Recorded.insert({C, std::move(Stores)});
  }

  for (auto &Entry : Recorded) {
    SDValue Register = buildRegisterLoad(DAG, Entry.first->getSExtValue());
    for (StoreSDNode *S : Entry.second) {
      SDNode *Updated = DAG.UpdateNodeOperands(S, S->getChain(), Register,
                                               S->getBasePtr(), S->getOffset());
      if (Updated != S)
        DAG.ReplaceAllUsesWith(S, Updated);
    }
  }
}

//===----------------------------------------------------------------------===//
// Extended multiplies.
//===----------------------------------------------------------------------===//

void VektSelectionPreprocessing::PreprocessForEMULX() {
  SmallVector<SDNode *, 4> Muls;
  for (SDNode &N : DAG.allnodes())
    if (N.getOpcode() == ISD::SMUL_LOHI || N.getOpcode() == ISD::UMUL_LOHI)
      Muls.push_back(&N);
  for (SDNode *N : Muls) {
    if (N->getValueType(0) != MVT::i32)
      VEKT_PREPROCESSING_ERROR("Not supposed.");
    SDValue A = N->getOperand(0), B = N->getOperand(1);
    // The explicit operand takes an immediate or a memory source; the
    // other factor goes to R4.
    if (isa<ConstantSDNode>(A) || (A.getOpcode() == ISD::LOAD &&
                                   A.hasOneUse() && !isa<ConstantSDNode>(B)))
      std::swap(A, B);
    SDLoc DL(N);
    SDValue In = DAG.getCopyToReg(DAG.getEntryNode(), DL, velmor::Vekt::R4, A,
                                  SDValue());
    unsigned Opc =
        N->getOpcode() == ISD::SMUL_LOHI ? VektISD::EMUL : VektISD::EMULU;
    SDValue Mul = DAG.getNode(Opc, DL, DAG.getVTList(MVT::Other, MVT::Glue), In,
                              B, In.getValue(1));
    SDValue Hi = DAG.getCopyFromReg(Mul, DL, velmor::Vekt::R5, MVT::i32,
                                    Mul.getValue(1));
    SDValue Lo = DAG.getCopyFromReg(Hi.getValue(1), DL, velmor::Vekt::R4,
                                    MVT::i32, Hi.getValue(2));
    DAG.ReplaceAllUsesOfValueWith(SDValue(N, 1), Hi);
    DAG.ReplaceAllUsesOfValueWith(SDValue(N, 0), Lo);
  }
}

//===----------------------------------------------------------------------===//
// Minimum and maximum.
//===----------------------------------------------------------------------===//

bool VektSelectionPreprocessing::signBitsAreSame(SelectionDAG &DAG, SDValue A,
                                                 SDValue B) {
  if (A.getValueType() != B.getValueType())
    VEKT_PREPROCESSING_ERROR("Supposed to have the same value type.");
  KnownBits KA = DAG.computeKnownBits(A), KB = DAG.computeKnownBits(B);
  return (KA.isNonNegative() && KB.isNonNegative()) ||
         (KA.isNegative() && KB.isNegative());
}

SDValue VektSelectionPreprocessing::rewriteSelectAsMinMax(SelectionDAG &DAG,
                                                          SDNode *N) {
  SDValue T = N->getOperand(0), F = N->getOperand(1);
  auto *CCNode = dyn_cast<ConstantSDNode>(N->getOperand(2));
  if (!CCNode)
    VEKT_PREPROCESSING_ERROR("Invalid condition code.");
  SDValue Flags = N->getOperand(3);
  if (Flags.getOpcode() != VektISD::CMP || N->getValueType(0) != MVT::i32)
    return SDValue();
  SDValue A = Flags.getOperand(0), B = Flags.getOperand(1);
  bool Straight = A == T && B == F;
  if (!Straight && !(A == F && B == T))
    return SDValue();
  bool Greater;
  switch (CCNode->getZExtValue()) {
  case velmor::Vekt::COND_GEU:
  case velmor::Vekt::COND_GTU:
  case velmor::Vekt::COND_LTU:
  case velmor::Vekt::COND_LEU:
    // The unsigned order is the signed one when the signs agree.
    if (!signBitsAreSame(DAG, T, F))
      return SDValue();
    Greater = CCNode->getZExtValue() == velmor::Vekt::COND_GEU ||
              CCNode->getZExtValue() == velmor::Vekt::COND_GTU;
    break;
  case velmor::Vekt::COND_PZ:
  case velmor::Vekt::COND_N:
    // The sign of the difference orders the values only where the
    // subtraction cannot overflow: against zero.
    if (!isNullConstant(B))
      return SDValue();
    Greater = CCNode->getZExtValue() == velmor::Vekt::COND_PZ;
    break;
  case velmor::Vekt::COND_GE:
  case velmor::Vekt::COND_GT:
    Greater = true;
    break;
  case velmor::Vekt::COND_LE:
  case velmor::Vekt::COND_LT:
    Greater = false;
    break;
  default:
    return SDValue();
  }
  unsigned Opc = Greater == Straight ? ISD::SMAX : ISD::SMIN;
  return DAG.getNode(Opc, SDLoc(N), MVT::i32, T, F);
}
