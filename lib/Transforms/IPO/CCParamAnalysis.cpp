//===- CCParamAnalysis.cpp - Parameter analysis of adjust-cc --------------===//
//
// Builds the analysis list of one function type: entry 0 for the return,
// entry i for parameter i, each with its state and pieces, and the order of
// the new parameter list that functions and calls share.
//
//===----------------------------------------------------------------------===//

#include "velmor/Transforms/IPO/CCParamAnalysis.h"

#include "velmor/Support/ErrorHandling.h"

#include "llvm/IR/DataLayout.h"
#include "llvm/IR/DerivedTypes.h"
#include "llvm/IR/Instructions.h"
#include "llvm/Support/MathExtras.h"

using namespace llvm;
using namespace velmor;

CCConfig CCConfig::getPreset(MachineArchitectureTy Family) {
  CCConfig C;
  C.Family = Family;
  switch (Family) {
  case MachineArchitectureTy::Vekt:
    C.allowSortParam = true;
    C.allowStackForStructByval = true;
    C.enableChangeStructRet = true;
    C.allowOtherRegForStructRet = true;
    C.allowTransFuncWithoutDeclaring = true;
    C.disableRegistersForVec = true;
    break;
  case MachineArchitectureTy::Kesh:
    C.allowNonRegNSizedStruct = true;
    break;
  case MachineArchitectureTy::Orbo:
    C.allowStackForStructByval = true;
    C.allowLastParamChangeForVAArg = true;
    C.enableChangeStructRet = true;
    C.allowTransFuncWithoutDeclaring = true;
    C.disableRegistersForI64 = true;
    C.enablePageNoOfFirstArg = true;
    C.REGISTER_BYTE = 1;
    C.INT_BYTE = 2;
    C.ARG_MAX_REGISTERS_SIZE = 6;
    C.ARG_MAX_STRUCT_SIZE = 4;
    C.RET_MAX_STRUCT_SIZE = 4;
    break;
  case MachineArchitectureTy::None:
    VELMOR_INTERNAL_ERROR("Invalid");
  }
  return C;
}

static bool hasSRet(const AttributeList *Attrs, unsigned ArgNo) {
  return Attrs && Attrs->hasParamAttr(ArgNo, Attribute::StructRet);
}

int CCParamAnalysis::getLastEffectiveArgNoInVarArg(
    FunctionType *FTy, const AttributeList *Attrs) const {
  if (!FTy->isVarArg())
    return -1;
  unsigned N = FTy->getNumParams();
  // Without fixed parameters nothing may change: -1 would take every
  // variadic argument for a parameter.
  if (N == 0)
    return -2;
  if (!Config.enablePageNoOfFirstArg) {
    if (N == 1 && hasSRet(Attrs, 0))
      return -2;
  } else {
    if (N == 1 && FTy->getParamType(0)->isIntegerTy(8))
      return -2;
    if (N == 2 && hasSRet(Attrs, 0) && FTy->getParamType(1)->isIntegerTy(8))
      return -2;
  }
  return Config.allowLastParamChangeForVAArg ? int(N) : int(N) - 1;
}

bool CCParamAnalysis::is8ByteScalarType(Type *Ty) const {
  if (Ty->isIntegerTy(64))
    return true;
  return Ty->isDoubleTy() && getRoundedSize(Ty) == 8;
}

StructType *CCParamAnalysis::getConsideredType(Type *Ty) {
  auto *PT = dyn_cast<PointerType>(Ty);
  if (!PT)
    return nullptr;
  return dyn_cast<StructType>(PT->getPointerElementType());
}

unsigned CCParamAnalysis::getRoundedSize(Type *Ty) const {
  if (!Ty->isSized())
    return 0;
  return alignTo(DL.getTypeStoreSize(Ty).getFixedSize(),
                 DL.getABITypeAlign(Ty));
}

unsigned CCParamAnalysis::checkTransformableByElementType(Type *Ty) const {
  auto *ST = dyn_cast<StructType>(Ty);
  if (!ST)
    VELMOR_INTERNAL_ERROR("Invalid Uses");
  if (Config.Family != MachineArchitectureTy::Orbo ||
      ST->getNumElements() != 2)
    return 0;
  auto *First = dyn_cast<PointerType>(ST->getElementType(0));
  if (First && First->getAddressSpace() == 1 &&
      ST->getElementType(1)->isIntegerTy(8))
    return 3;
  return 0;
}

void CCParamAnalysis::calcNewParamsType(Type *Ty,
                                        TargetParamInfo &Entry) const {
  if (!isa<StructType>(Ty))
    VELMOR_INTERNAL_ERROR("Invalid Uses");
  if (!Config.SplitByDataLayout)
    return;
  unsigned D = getRoundedSize(Ty);
  LLVMContext &Ctx = Ty->getContext();
  Type *I = IntegerType::get(Ctx, Config.INT_BYTE * 8);
  Type *R = IntegerType::get(Ctx, Config.REGISTER_BYTE * 8);
  for (unsigned K = D / Config.INT_BYTE; K; --K)
    Entry.Pieces.push_back({Ty, I, Config.INT_BYTE, 3});
  D %= Config.INT_BYTE;
  for (unsigned K = D / Config.REGISTER_BYTE; K; --K)
    Entry.Pieces.push_back({Ty, R, Config.REGISTER_BYTE, 3});
  D %= Config.REGISTER_BYTE;
  if (D) {
    if (!Config.allowNonRegNSizedStruct)
      VELMOR_INTERNAL_ERROR("Invalid Uses");
    Entry.Pieces.push_back({Ty, I, D, 3});
  }
}

void CCParamAnalysis::calcNewParamsTypeByElementType(
    Type *Ty, TargetParamInfo &Entry) const {
  auto *ST = dyn_cast<StructType>(Ty);
  if (!ST)
    VELMOR_INTERNAL_ERROR("Invalid Uses");
  unsigned Size = getRoundedSize(ST);
  for (Type *E : ST->elements()) {
    if (!E->isFloatingPointTy() && !E->isLabelTy() && !E->isMetadataTy() &&
        !E->isIntegerTy() && !E->isPointerTy() && !E->isVectorTy())
      VELMOR_INTERNAL_ERROR("Invalid Type");
    Entry.Pieces.push_back({ST, E, Size, 3});
  }
}

/// Turns the sret structure \p S of a parameter into the returned structure
/// described by entry 0; false when it stays in memory.
static bool changeStructReturn(const CCParamAnalysis &A, const CCConfig &C,
                               const DataLayout &DL, StructType *S,
                               TargetParamInfo &Ret) {
  if (A.checkTransformableByElementType(S)) {
    Ret.State = TargetParamInfo::SplitByElement;
    A.calcNewParamsTypeByElementType(S, Ret);
  } else {
    uint64_t Size = DL.getTypeAllocSize(S);
    bool RegMultiple = Size % C.REGISTER_BYTE == 0;
    if (!Size || Size > C.RET_MAX_STRUCT_SIZE || !C.SplitByDataLayout ||
        (!RegMultiple && !C.allowNonRegNSizedStruct))
      return false;
    if (!RegMultiple)
      VELMOR_INTERNAL_ERROR("Not supported.");
    Ret.State = TargetParamInfo::SplitByLayout;
    A.calcNewParamsType(S, Ret);
  }
  SmallVector<Type *, 8> Types;
  for (const NewParamInfo &P : Ret.Pieces) {
    if (P.OldTy != S)
      VELMOR_INTERNAL_ERROR("Bad Analysis Result");
    Types.push_back(P.NewTy);
  }
  StructType *NewRet = StructType::get(S->getContext(), Types);
  Ret.Pieces.clear();
  Ret.Pieces.push_back(
      {nullptr, NewRet, unsigned(DL.getTypeAllocSize(NewRet)), 0});
  return true;
}

unsigned CCParamAnalysis::analyzeParameter(bool IsIntrinsic,
                                           const AttributeList &Attrs,
                                           Type *Ty, unsigned No,
                                           unsigned Budget,
                                           ParamInfoList &List) const {
  TargetParamInfo Entry;
  Entry.Index = No;
  unsigned C = getRoundedSize(Ty);
  bool SRet = Attrs.hasParamAttr(No - 1, Attribute::StructRet);
  auto Finish = [&](unsigned Bytes) {
    List.push_back(std::move(Entry));
    return Bytes;
  };

  if (Config.enableChangeStructRet && Ty->isPointerTy() && SRet) {
    if (No != 1)
      VELMOR_INTERNAL_ERROR("Why sret not found in first param");
    if (List.empty())
      VELMOR_INTERNAL_ERROR("Need to make 0th entry");
    StructType *S = getConsideredType(Ty);
    if (S && changeStructReturn(*this, Config, DL, S, List[0])) {
      Entry.State = TargetParamInfo::Removed;
      return Finish(0);
    }
  }
  if (Config.allowOtherRegForStructRet && SRet)
    return Finish(0);
  if (Config.disableRegistersForI64 && is8ByteScalarType(Ty))
    return Finish(0);
  if (Config.disableRegistersForVec && Ty->isVectorTy()) {
    if (Config.allowSortParam && !IsIntrinsic)
      Entry.State = TargetParamInfo::Moved;
    return Finish(0);
  }
  if (Config.enablePageNoOfFirstArg && Ty->isIntegerTy(8) &&
      (No == 1 || (No == 2 && Attrs.hasParamAttr(0, Attribute::StructRet))))
    return Finish(0);

  StructType *S = getConsideredType(Ty);
  if (Attrs.hasParamAttr(No - 1, Attribute::ByVal) && S) {
    unsigned K = checkTransformableByElementType(S);
    if (K && K <= Budget) {
      calcNewParamsTypeByElementType(S, Entry);
      Entry.State = TargetParamInfo::SplitByElement;
      return Finish(K);
    }
    C = getRoundedSize(S);
    // Without a layout split the structure keeps its form, as a pointer.
    if (Config.SplitByDataLayout && C && C <= Config.ARG_MAX_STRUCT_SIZE &&
        (C % Config.REGISTER_BYTE == 0 || Config.allowNonRegNSizedStruct) &&
        C <= Budget) {
      Entry.State = TargetParamInfo::SplitByLayout;
      calcNewParamsType(S, Entry);
    } else if (Config.allowStackForStructByval) {
      if (Config.allowSortParam)
        Entry.State = TargetParamInfo::Moved;
      return Finish(0);
    }
  }

  if (!C)
    return Finish(0);
  unsigned R = alignTo(C, Config.REGISTER_BYTE);
  if (R > Budget && Config.allowStackForStructByval) {
    if (Config.allowSortParam)
      Entry.State = TargetParamInfo::Moved;
    return Finish(0);
  }
  return Finish(R);
}

void CCParamAnalysis::analyzeReturn(bool IsIntrinsic, Type *RetTy,
                                    unsigned &Budget,
                                    ParamInfoList &List) const {
  if (!(Config.disableRegistersForI64 && is8ByteScalarType(RetTy)) &&
      !(Config.disableRegistersForVec && RetTy->isVectorTy()))
    return;
  Budget -= std::min(Budget, Config.INT_BYTE);
  if (IsIntrinsic)
    return;
  List[0].Pieces.push_back({RetTy, Type::getVoidTy(RetTy->getContext()), 0, 0});
  List[0].State = TargetParamInfo::SplitByLayout;
}

void CCParamAnalysis::clearStackStates(ParamInfoList &List) {
  for (auto It = List.rbegin(), End = List.rend(); It != End; ++It) {
    if (It->Index <= 1)
      break;
    if (It->State != TargetParamInfo::Moved)
      return;
  }
  for (TargetParamInfo &E : List)
    if (E.State == TargetParamInfo::Moved)
      E.State = TargetParamInfo::Unchanged;
}

bool CCParamAnalysis::needsTransform(const ParamInfoList &List) {
  for (const TargetParamInfo &E : List)
    if (E.State == TargetParamInfo::Removed ||
        E.State == TargetParamInfo::Moved || E.isSplit())
      return true;
  return false;
}

const TargetParamInfo *CCParamAnalysis::findEntry(const ParamInfoList &List,
                                                  unsigned No) {
  if (No >= List.size())
    return nullptr;
  if (List[No].Index != No)
    VELMOR_INTERNAL_ERROR("Invalid");
  return &List[No];
}

void CCParamAnalysis::getNewParamOrder(
    ArrayRef<Type *> Types, const ParamInfoList &List,
    const AttributeList &Attrs, int L, bool HiddenPointer,
    SmallVectorImpl<NewParamSlot> &Order) const {
  unsigned Slots = Config.ARG_MAX_REGISTERS_SIZE / Config.REGISTER_BYTE;
  const TargetParamInfo *First = findEntry(List, 1);
  if (First && First->State != TargetParamInfo::Removed &&
      Config.allowOtherRegForStructRet &&
      Attrs.hasParamAttr(0, Attribute::StructRet))
    ++Slots;

  unsigned Len = HiddenPointer ? 1 : 0;
  SmallVector<unsigned, 4> Deferred;
  auto Flush = [&] {
    for (unsigned No : Deferred)
      Order.push_back({No, -1});
    Len += Deferred.size();
    Deferred.clear();
  };
  for (unsigned No = 1; No <= Types.size(); ++No) {
    if ((L > 0 && No > unsigned(L)) || Len == Slots)
      Flush();
    const TargetParamInfo *E = findEntry(List, No);
    unsigned char State =
        E ? E->State : (unsigned char)TargetParamInfo::Unchanged;
    if (State == TargetParamInfo::Removed)
      continue;
    if (State == TargetParamInfo::Moved) {
      Deferred.push_back(No);
      continue;
    }
    if (State & 1) {
      for (unsigned K = 0; K < E->Pieces.size(); ++K)
        Order.push_back({No, int(K)});
      Len += E->Pieces.size();
      continue;
    }
    Order.push_back({No, -1});
    ++Len;
    if (!Config.disableRegistersForI64 && is8ByteScalarType(Types[No - 1]) &&
        Slots)
      --Slots;
  }
  Flush();
}

void CCParamAnalysis::getMaskMembers(ArrayRef<NewParamInfo> Pieces,
                                     SmallVectorImpl<Type *> &Members,
                                     LLVMContext &Ctx) const {
  for (const NewParamInfo &P : Pieces) {
    if (P.Size >= Config.REGISTER_BYTE) {
      Members.push_back(P.NewTy);
    } else if (P.Size == 2) {
      Members.push_back(Type::getInt16Ty(Ctx));
    } else if (P.Size == 3) {
      Members.push_back(Type::getInt16Ty(Ctx));
      Members.push_back(Type::getInt8Ty(Ctx));
    } else if (P.Size == 1) {
      Members.push_back(Type::getInt8Ty(Ctx));
    } else {
      VELMOR_INTERNAL_ERROR("Broken Analysis");
    }
  }
}

Value *CCParamAnalysis::createMaskFor(Value *Base, Value *NameSource,
                                      ArrayRef<NewParamInfo> Pieces,
                                      Instruction *InsertBefore) const {
  StructType *S = getConsideredType(NameSource->getType());
  for (const NewParamInfo &P : Pieces)
    if (!S || P.OldTy != S)
      VELMOR_INTERNAL_ERROR("Bad Analysis Result");
  SmallVector<Type *, 8> Members;
  getMaskMembers(Pieces, Members, Base->getContext());
  StructType *Mask = StructType::get(Base->getContext(), Members);
  unsigned AS = NameSource->getType()->getPointerAddressSpace();
  return new BitCastInst(Base, PointerType::get(Mask, AS),
                         NameSource->getName() + ".mask", InsertBefore);
}
