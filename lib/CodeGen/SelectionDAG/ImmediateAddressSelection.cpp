//===- ImmediateAddressSelection.cpp - Bases for fixed absolute addresses -===//

#include "velmor/CodeGen/SelectionDAG/ImmediateAddressSelection.h"
#include "velmor/CodeGen/SelectionDAG/AbsoluteAddressSeparationPlan.h"
#include "velmor/CodeGen/SelectionDAG/ImmediateAddressLoweringHooks.h"
#include "velmor/CodeGen/SelectionDAG/SelectionDAGISelOptions.h"
#include "velmor/IR/Intrinsics.h"
#include "velmor/IR/PragmaDirectiveBase.h"
#include "velmor/Target/VelmorInstrHooks.h"

#include "llvm/CodeGen/SelectionDAG.h"
#include "llvm/CodeGen/TargetLowering.h"
#include "llvm/IR/Constants.h"
#include "llvm/IR/Function.h"
#include "llvm/IR/GlobalVariable.h"
#include "llvm/IR/Instructions.h"
#include "llvm/IR/Module.h"
#include "llvm/IR/Operator.h"

#include <map>

using namespace llvm;
using namespace velmor;

ImmediateAddressSelection::ImmediateAddressSelection(
    const TargetLowering &TLI, const VelmorInstrHooks &InstrHooks,
    const ImmediateAddressLoweringHooks &LoweringHooks)
    : TLI(TLI), InstrHooks(InstrHooks), LoweringHooks(LoweringHooks) {}

/// The address that \p C denotes when the object it is based on, \p Anchor
/// (a variable placed by the address pragma, or null for an integer cast to
/// a pointer), lies at \p Origin: what lowering the expression to a constant
/// gives. False when the expression does not fold to a constant.
static bool evaluateAddress(const DataLayout &DL, const Constant &C,
                            const GlobalVariable *Anchor, const APInt &Origin,
                            APInt &Address) {
  unsigned Width = Origin.getBitWidth();
  if (&C == Anchor) {
    Address = Origin;
    return true;
  }
  const auto *CE = dyn_cast<ConstantExpr>(&C);
  if (!CE)
    return false;
  switch (CE->getOpcode()) {
  case Instruction::IntToPtr: {
    const auto *Value = dyn_cast<ConstantInt>(CE->getOperand(0));
    if (!Value)
      return false;
    Address = Value->getValue().zextOrTrunc(Width);
    return true;
  }
  case Instruction::BitCast:
    return evaluateAddress(DL, *CE->getOperand(0), Anchor, Origin, Address);
  case Instruction::GetElementPtr: {
    APInt Offset(Width, 0);
    if (!evaluateAddress(DL, *CE->getOperand(0), Anchor, Origin, Address) ||
        !cast<GEPOperator>(CE)->accumulateConstantOffset(DL, Offset))
      return false;
    Address += Offset;
    return true;
  }
  default:
    return false;
  }
}

bool ImmediateAddressSelection::findOriginAndAddress(const DataLayout &DL,
                                                     const ConstantExpr &Ptr,
                                                     APInt &Origin,
                                                     APInt &Address) const {
  unsigned Width = DL.getPointerSizeInBits();
  const GlobalVariable *Anchor = nullptr;
  // From the outside in, down to the integer or the placed variable.
  for (const ConstantExpr *CE = &Ptr;;) {
    if (CE->getOpcode() == Instruction::IntToPtr) {
      const auto *Value = dyn_cast<ConstantInt>(CE->getOperand(0));
      if (!Value)
        return false;
      Origin = Value->getValue().zextOrTrunc(Width);
      break;
    }
    if (CE->getOpcode() != Instruction::BitCast &&
        CE->getOpcode() != Instruction::GetElementPtr)
      return false;
    const Constant *Base = CE->getOperand(0);
    if (const auto *GV = dyn_cast<GlobalVariable>(Base)) {
      // The linker may choose another definition of a weak variable.
      unsigned Placed;
      if (GV->hasLinkOnceLinkage() || GV->hasWeakLinkage() ||
          GV->hasExternalWeakLinkage() ||
          !PragmaDirectiveBase().hasAddressDirective(*GV, &Placed))
        return false;
      Anchor = GV;
      Origin = APInt(Width, Placed);
      break;
    }
    CE = dyn_cast<ConstantExpr>(Base);
    if (!CE)
      return false;
  }
  return evaluateAddress(DL, Ptr, Anchor, Origin, Address);
}

bool ImmediateAddressSelection::allowsUnalignedAccess(const DataLayout &DL,
                                                      Type *Ty) const {
  return TLI.allowsMisalignedMemoryAccesses(TLI.getValueType(DL, Ty),
                                            /*AddrSpace=*/0, Align(1),
                                            MachineMemOperand::MONone);
}

unsigned ImmediateAddressSelection::getRegisterSize(const DataLayout &DL,
                                                    Type *Ty) const {
  MVT RegisterVT = TLI.getRegisterType(Ty->getContext(),
                                       TLI.getValueType(DL, Ty));
  return unsigned(RegisterVT.getStoreSize().getFixedSize());
}

void ImmediateAddressSelection::selectBaseAndOffsetForImmediateAddress(
    Function &F) {
  ConstantExprBaseAndOffset.clear();
  if (!SelectImmediateAddressToOptimalBaseAndOffset)
    return;

  const DataLayout &DL = F.getParent()->getDataLayout();
  std::map<APInt, AbsoluteAddressSeparationPlan, APIntULess> Plans;
  auto AllowsUnaligned = [&](Type *Ty) {
    return allowsUnalignedAccess(DL, Ty);
  };

  for (BasicBlock &BB : F) {
    for (Instruction &I : BB) {
      Value *Ptr = nullptr;
      Type *Ty = nullptr;
      if (auto *Load = dyn_cast<LoadInst>(&I)) {
        Ptr = Load->getPointerOperand();
        Ty = Load->getType();
      } else if (auto *Store = dyn_cast<StoreInst>(&I)) {
        Ptr = Store->getPointerOperand();
        Ty = Store->getValueOperand()->getType();
      } else if (auto *Call = dyn_cast<CallInst>(&I)) {
        const Function *Callee = Call->getCalledFunction();
        if (!Callee || !Callee->isDeclaration())
          continue;
        velmor::Intrinsic::ID IID =
            velmor::getIntrinsicID(*Callee, /*Quiet=*/true);
        if (IID == velmor::Intrinsic::not_intrinsic ||
            !LoweringHooks.getTgtMemIntrinsicInfo(IID, *Call, Ptr, Ty))
          continue;
      } else {
        continue;
      }

      // A first-class aggregate is no single access of the target.
      const auto *CE = dyn_cast<ConstantExpr>(Ptr);
      if (!CE || Ty->isAggregateType())
        continue;
      APInt Origin, Address;
      if (!findOriginAndAddress(DL, *CE, Origin, Address))
        continue;

      AbsoluteAddressSeparationPlan &Plan =
          Plans.try_emplace(Origin, Origin, Address).first->second;
      Plan.addUser(CE, Address);

      AccessPieces Pieces = splitAccessIntoPieces(
          DL, Ty, Address, getRegisterSize(DL, Ty), AllowsUnaligned);

      // What the address tells of the alignment of a load or store.
      Align Known = getKnownAlignment(Address, Pieces.Alignment);
      auto Adjust = [&](auto *Access) {
        Access->setAlignment(Plan.checkAlignment(
            Known, Access->getAlign(), AllowsUnaligned(Pieces.PieceType)));
      };
      if (auto *Load = dyn_cast<LoadInst>(&I))
        Adjust(Load);
      else if (auto *Store = dyn_cast<StoreInst>(&I))
        Adjust(Store);

      Plan.addAccess(&BB, Address, Pieces, InstrHooks);
    }
  }

  for (auto &Entry : Plans) {
    AbsoluteAddressSeparationPlan &Plan = Entry.second;
    if (!Plan.chooseBase(InstrHooks))
      continue;
    const APInt &Base = Plan.getChosenBase();
    for (const auto &User : Plan.getUsers())
      ConstantExprBaseAndOffset[User.first] = {Base, User.second - Base};
  }
}

const ImmediateAddressSelection::BaseAndOffset *
ImmediateAddressSelection::getBaseAndOffset(const Value *U) const {
  auto It = ConstantExprBaseAndOffset.find(U);
  return It == ConstantExprBaseAndOffset.end() ? nullptr : &It->second;
}

void ImmediateAddressSelection::lowerImmediateAddresses(
    SelectionDAG &DAG) const {
  if (ConstantExprBaseAndOffset.empty())
    return;

  SmallVector<MemSDNode *, 8> Accesses;
  for (SDNode &N : DAG.allnodes()) {
    auto *Access = dyn_cast<MemSDNode>(&N);
    if (!Access || !getBaseAndOffset(Access->getMemOperand()->getValue()))
      continue;
    auto *LoadStore = dyn_cast<LSBaseSDNode>(Access);
    if (!LoadStore || LoadStore->isUnindexed())
      Accesses.push_back(Access);
  }

  unsigned WrapperOpcode = LoweringHooks.getImmediateWrapperOpcode();
  for (MemSDNode *Access : Accesses) {
    const MachineMemOperand &MMO = *Access->getMemOperand();
    const BaseAndOffset &Recorded = *getBaseAndOffset(MMO.getValue());
    const APInt &Base = Recorded.first;
    unsigned Width = Base.getBitWidth();
    // A part of a split access lies further from the base.
    APInt Offset = Recorded.second +
                   APInt(Width, uint64_t(MMO.getOffset()), /*isSigned=*/true);
    APInt Address = Base + Offset;
    // Only an address still lowered to the constant it denotes is rewritten.
    auto IsAddress = [&](SDValue V) {
      const auto *C = dyn_cast<ConstantSDNode>(V);
      return C && C->getOpcode() == ISD::Constant &&
             C->getAPIntValue().zextOrTrunc(Width) == Address;
    };

    SDLoc DL(Access);
    SDValue NewAddress;
    auto GetNewAddress = [&](EVT PtrVT) {
      if (NewAddress)
        return NewAddress;
      NewAddress = DAG.getNode(WrapperOpcode, DL, PtrVT,
                               DAG.getConstant(Base, DL, PtrVT));
      if (!Offset.isZero())
        NewAddress = DAG.getNode(ISD::ADD, DL, PtrVT, NewAddress,
                                 DAG.getConstant(Offset, DL, PtrVT));
      return NewAddress;
    };

    SmallVector<SDValue, 8> Ops(Access->op_begin(), Access->op_end());
    if (auto *LoadStore = dyn_cast<LSBaseSDNode>(Access)) {
      unsigned I = LoadStore->getOpcode() == ISD::STORE ? 2 : 1;
      if (IsAddress(Ops[I]))
        Ops[I] = GetNewAddress(Ops[I].getValueType());
    } else {
      // A target memory intrinsic: the operands that are its address.
      for (unsigned I = 1, E = Ops.size(); I != E; ++I)
        if (IsAddress(Ops[I]))
          Ops[I] = GetNewAddress(Ops[I].getValueType());
    }
    if (!NewAddress)
      continue;
    SDNode *Updated = DAG.UpdateNodeOperands(Access, Ops);
    if (Updated != Access)
      DAG.ReplaceAllUsesWith(Access, Updated);
  }
  DAG.RemoveDeadNodes();
}
