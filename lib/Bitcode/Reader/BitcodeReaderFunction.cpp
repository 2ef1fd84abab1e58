//===- BitcodeReaderFunction.cpp - Function bodies of the dialect ---------===//
//
// Reads one FUNCTION block into the body of its function. Each record is
// checked against the types of its operands before an instruction is made
// from it; the dialect's instructions that LLVM 14 lacks take the forms of
// DialectMap.h.
//
//===----------------------------------------------------------------------===//

#include "BitcodeReader.h"
#include "velmor/Bitcode/DialectCodes.h"
#include "velmor/Bitcode/DialectMap.h"
#include "velmor/IR/StructAlignment.h"
#include "velmor/Support/ErrorHandling.h"

#include "llvm/ADT/SmallPtrSet.h"
#include "llvm/IR/BasicBlock.h"
#include "llvm/IR/Constants.h"
#include "llvm/IR/DebugInfoMetadata.h"
#include "llvm/IR/DerivedTypes.h"
#include "llvm/IR/Function.h"
#include "llvm/IR/InlineAsm.h"
#include "llvm/IR/Instructions.h"
#include "llvm/IR/Module.h"
#include "llvm/IR/Operator.h"

using namespace llvm;
using namespace velmor;
using namespace velmor::bitc;

/// True for a type an instruction operand may have.
static bool isOperandType(Type *Ty) {
  return Ty->isFirstClassType() && !Ty->isLabelTy() && !Ty->isMetadataTy() &&
         !Ty->isTokenTy();
}

/// True for a type that memory holds and loads and stores move.
static bool isMemoryType(Type *Ty) {
  return isOperandType(Ty) && Ty->isSized();
}

bool BitcodeReader::getValueTypePair(const Record &R, unsigned &Slot,
                                     Value *&V) {
  if (Slot >= R.size())
    return true;
  uint64_t No = R[Slot++];
  if (No < Values.size()) {
    V = Values.get(No);
    return V == nullptr;
  }
  if (Slot >= R.size())
    return true;
  Type *Ty = getTypeByID(R[Slot++]);
  if (!Ty || !isOperandType(Ty))
    return true;
  V = Values.getValueFwdRef(No, Ty);
  if (!V)
    VELMOR_INTERNAL_ERROR("Type mismatch in value table!");
  return false;
}

Value *BitcodeReader::getTypedValue(const Record &R, unsigned Slot, Type *Ty) {
  if (Slot >= R.size())
    return nullptr;
  uint64_t No = R[Slot];
  if (No < Values.size()) {
    Value *V = Values.get(No);
    if (V && V->getType() != Ty)
      VELMOR_INTERNAL_ERROR("Type mismatch in value table!");
    return V;
  }
  if (!isOperandType(Ty))
    return nullptr;
  Value *V = Values.getValueFwdRef(No, Ty);
  if (!V)
    VELMOR_INTERNAL_ERROR("Type mismatch in value table!");
  return V;
}

bool BitcodeReader::mapStructIndices(Type *SourceTy,
                                     MutableArrayRef<Value *> Indices) {
  // Records count the fields of a structure of the alignment side table;
  // in memory its padding fields stand between them.
  Type *Ty = SourceTy;
  for (unsigned K = 1; K < Indices.size() && Ty; ++K) {
    auto *STy = dyn_cast<StructType>(Ty);
    const AlignedStructInfo *Info = STy ? getAlignedStructInfo(STy) : nullptr;
    if (Info) {
      auto *CI = dyn_cast<ConstantInt>(Indices[K]);
      if (!CI || CI->getValue().uge(Info->Fields.size()))
        return false;
      unsigned Element = Info->ElementIndex[CI->getZExtValue()];
      Indices[K] = ConstantInt::get(CI->getType(), Element);
    }
    Ty = GetElementPtrInst::getTypeAtIndex(Ty, Indices[K]);
  }
  return true;
}

Function *BitcodeReader::getHelperFunction(const char *Name,
                                           FunctionType *FTy) {
  Function *&F = HelperFunctions[{Name, FTy}];
  if (!F)
    F = Function::Create(FTy, GlobalValue::ExternalLinkage, Name,
                         TheModule.get());
  return F;
}

AttributeList BitcodeReader::getCallAttributes(uint64_t ListNoPlus1,
                                               FunctionType *FTy,
                                               ArrayRef<Value *> Args,
                                               Value *Callee) const {
  SmallVector<Type *, 8> ArgTys;
  for (Value *Arg : Args)
    ArgTys.push_back(Arg->getType());
  bool KeepAlive = false;
  if (auto *F = dyn_cast<Function>(Callee))
    KeepAlive = dialect::isDebugMarkerName(
        dialect::getDialectFunctionName(F->getName()));
  return getAttributes(ListNoPlus1, FTy->getReturnType(), ArgTys, KeepAlive);
}

Instruction *BitcodeReader::getDebugLocTarget() {
  if (CurBB && !CurBB->empty())
    return &CurBB->back();
  if (CurBBNo == 0)
    return nullptr;
  BasicBlock *Prev = FunctionBBs[CurBBNo - 1];
  if (Prev->empty())
    VELMOR_INTERNAL_ERROR("Invalid debug location without an instruction");
  return &Prev->back();
}

bool BitcodeReader::parseFunctionBody(Function *F) {
  unsigned NumWords = 0;
  if (llvm::Error Err = enterBlock(FUNCTION_BLOCK_ID, &NumWords))
    return error(std::move(Err), "Malformed block record");
  CurBlockBits = uint64_t(NumWords) * 32;
  InstructionList.clear();
  Invokes.clear();
  FunctionBBs.clear();
  CurFunction = F;
  CurBB = nullptr;
  CurBBNo = 0;
  LastLoc = DebugLoc();
  unsigned ModuleValues = Values.size();
  for (Argument &A : F->args())
    Values.push_back(&A);

  Record R;
  while (true) {
    Expected<BitstreamEntry> MaybeEntry = advance();
    if (!MaybeEntry)
      return error(MaybeEntry.takeError(), "Error at end of function block");
    BitstreamEntry Entry = *MaybeEntry;
    switch (Entry.Kind) {
    case BitstreamEntry::Error:
      return error("Error at end of function block");
    case BitstreamEntry::EndBlock:
      return finishFunctionBody(F, ModuleValues);
    case BitstreamEntry::SubBlock:
      switch (Entry.ID) {
      case CONSTANTS_BLOCK_ID:
        if (parseConstants())
          return true;
        break;
      case VALUE_SYMTAB_BLOCK_ID:
        if (parseValueSymbolTable())
          return true;
        break;
      case METADATA_ATTACHMENT_ID:
        if (parseMetadataAttachment())
          return true;
        break;
      default:
        if (skipBlock())
          return true;
        VELMOR_INTERNAL_ERROR("Not supposed.");
      }
      break;
    case BitstreamEntry::Record: {
      unsigned Code;
      if (readRecord(Entry.ID, R, Code) || parseInstruction(Code, R))
        return true;
      break;
    }
    }
  }
}

bool BitcodeReader::parseInstruction(unsigned Code, const Record &R) {
  Function *F = CurFunction;
  switch (Code) {
  case FUNC_CODE_DECLAREBLOCKS: {
    // Every block ends in a terminator record, so a block count beyond the
    // bits of the function block is malformed.
    if (R.size() != 1 || R[0] == 0 || !FunctionBBs.empty() ||
        R[0] > CurBlockBits)
      return error("Invalid DECLAREBLOCKS record");
    for (uint64_t I = 0; I != R[0]; ++I)
      FunctionBBs.push_back(BasicBlock::Create(Context, "", F));
    CurBB = FunctionBBs[0];
    return false;
  }
  case FUNC_CODE_DEBUG_LOC_AGAIN: {
    Instruction *I = R.empty() ? getDebugLocTarget() : nullptr;
    if (!I)
      return error("Invalid record");
    I->setDebugLoc(LastLoc);
    return false;
  }
  case FUNC_CODE_DEBUG_LOC: {
    if (R.size() != 4)
      return error("Invalid record");
    Instruction *I = getDebugLocTarget();
    if (!I)
      return error("Invalid record");
    MDNode *Scope = R[2] < MDList.size()
                        ? dyn_cast_or_null<MDNode>(MDList[R[2]].get())
                        : nullptr;
    if (!Scope)
      VELMOR_INTERNAL_ERROR("Invalid debug location scope");
    Metadata *InlinedAt = nullptr;
    if (R[3]) {
      InlinedAt = R[3] - 1 < MDList.size() ? MDList[R[3] - 1].get() : nullptr;
      if (!isa_and_nonnull<DILocation>(InlinedAt))
        VELMOR_INTERNAL_ERROR("Invalid debug location inlined-at");
    }
    LastLoc = DILocation::get(Context, unsigned(R[0]), unsigned(R[1]), Scope,
                              InlinedAt);
    I->setDebugLoc(LastLoc);
    return false;
  }
  case FUNC_CODE_INST_STORE_OLD:
    VELMOR_INTERNAL_ERROR("VELMORでは、不使用。");
  default:
    break;
  }

  if (!CurBB)
    return error("Invalid instruction with no BB");

  // The instructions made for this record, in order; Listed is the one the
  // record stands for (numbered, and named by attachments).
  SmallVector<Instruction *, 4> Made;
  Instruction *Listed = nullptr;
  auto Emit = [&](Instruction *I) {
    Made.push_back(I);
    Listed = I;
    return I;
  };
  const DataLayout &DL = TheModule->getDataLayout();
  unsigned Slot = 0;

  switch (Code) {
  case FUNC_CODE_INST_BINOP: {
    const char *Invalid = "Invalid BINOP record";
    Value *L;
    if (getValueTypePair(R, Slot, L))
      return error(Invalid);
    // The opcode, then the flags when there are any.
    Value *Rhs = getTypedValue(R, Slot++, L->getType());
    if (!Rhs || Slot >= R.size() || R.size() - Slot > 2)
      return error(Invalid);
    Type *Ty = L->getType();
    unsigned Opcode = decodeBinaryOpcode(R[Slot], Ty);
    if (!Opcode || (!Ty->isIntOrIntVectorTy() && !Ty->isFPOrFPVectorTy()))
      return error(Invalid);
    auto *BO = BinaryOperator::Create(Instruction::BinaryOps(Opcode), L, Rhs);
    if (Slot + 1 < R.size()) {
      unsigned Flags = decodeBinaryFlags(Opcode, R[Slot + 1]);
      if (Flags & OverflowingBinaryOperator::NoUnsignedWrap)
        BO->setHasNoUnsignedWrap(true);
      if (Flags & OverflowingBinaryOperator::NoSignedWrap)
        BO->setHasNoSignedWrap(true);
      if (Flags & PossiblyExactOperator::IsExact)
        BO->setIsExact(true);
    }
    Emit(BO);
    break;
  }
  case FUNC_CODE_INST_CAST: {
    const char *Invalid = "Invalid CAST record";
    Value *Op;
    if (getValueTypePair(R, Slot, Op) || Slot + 2 != R.size())
      return error(Invalid);
    Type *DestTy = getTypeByID(R[Slot]);
    if (!DestTy || R[Slot + 1] > CAST_BITCAST)
      return error(Invalid);
    auto Opcode = dialect::castFromDialect(
        Instruction::CastOps(Instruction::CastOpsBegin + R[Slot + 1]),
        Op->getType(), DestTy);
    if (!CastInst::castIsValid(Opcode, Op->getType(), DestTy))
      return error(Invalid);
    Emit(CastInst::Create(Opcode, Op, DestTy));
    break;
  }
  case FUNC_CODE_INST_GEP:
  case FUNC_CODE_INST_INBOUNDS_GEP: {
    const char *Invalid = "Invalid GEP record";
    SmallVector<Value *, 8> Ops;
    SmallVector<Type *, 8> Tys;
    while (Slot != R.size()) {
      Value *Op;
      if (getValueTypePair(R, Slot, Op))
        return error(Invalid);
      Ops.push_back(Op);
      Tys.push_back(Op->getType());
    }
    if (Ops.empty())
      return error(Invalid);
    auto *BaseTy = dyn_cast<PointerType>(Tys[0]->getScalarType());
    if (!BaseTy)
      return error(Invalid);
    Optional<unsigned> Width;
    for (Type *Ty : Tys) {
      if (auto *VTy = dyn_cast<FixedVectorType>(Ty)) {
        if (Width && *Width != VTy->getNumElements())
          return error(Invalid);
        Width = VTy->getNumElements();
      }
    }
    MutableArrayRef<Value *> Indices =
        MutableArrayRef<Value *>(Ops).drop_front();
    for (Value *Idx : Indices)
      if (!Idx->getType()->isIntOrIntVectorTy())
        return error(Invalid);
    Type *SourceTy = BaseTy->getPointerElementType();
    if (!mapStructIndices(SourceTy, Indices))
      return error(Invalid);
    if (!Indices.empty() &&
        (!SourceTy->isSized() ||
         !GetElementPtrInst::getIndexedType(SourceTy, Indices)))
      VELMOR_INTERNAL_ERROR("Invalid GetElementPtrInst indices for type!");
    auto *GEP = GetElementPtrInst::Create(SourceTy, Ops[0], Indices);
    if (Code == FUNC_CODE_INST_INBOUNDS_GEP)
      GEP->setIsInBounds(true);
    Emit(GEP);
    break;
  }
  case FUNC_CODE_INST_SELECT: {
    const char *Invalid = "Invalid SELECT record";
    Value *T;
    if (getValueTypePair(R, Slot, T))
      return error(Invalid);
    if (Slot + 2 != R.size())
      return error(Invalid);
    Value *FV = getTypedValue(R, Slot, T->getType());
    Value *Cond = getTypedValue(R, Slot + 1, Type::getInt1Ty(Context));
    if (!FV || !Cond || !isOperandType(T->getType()))
      return error(Invalid);
    Emit(SelectInst::Create(Cond, T, FV));
    break;
  }
  case FUNC_CODE_INST_EXTRACTELT: {
    const char *Invalid = "Invalid EXTRACTELT record";
    Value *Vec;
    if (getValueTypePair(R, Slot, Vec) ||
        !isa<FixedVectorType>(Vec->getType()) || Slot + 1 != R.size())
      return error(Invalid);
    Value *Idx = getTypedValue(R, Slot, Type::getInt32Ty(Context));
    if (!Idx)
      return error(Invalid);
    Emit(ExtractElementInst::Create(Vec, Idx));
    break;
  }
  case FUNC_CODE_INST_INSERTELT: {
    const char *Invalid = "Invalid INSERTELT record";
    Value *Vec;
    if (getValueTypePair(R, Slot, Vec) ||
        !isa<FixedVectorType>(Vec->getType()) || Slot + 2 != R.size())
      return error(Invalid);
    Value *Elt = getTypedValue(
        R, Slot, cast<VectorType>(Vec->getType())->getElementType());
    Value *Idx = getTypedValue(R, Slot + 1, Type::getInt32Ty(Context));
    if (!Elt || !Idx)
      return error(Invalid);
    Emit(InsertElementInst::Create(Vec, Elt, Idx));
    break;
  }
  case FUNC_CODE_INST_SHUFFLEVEC: {
    const char *Invalid = "Invalid SHUFFLEVEC record";
    Value *V1;
    if (getValueTypePair(R, Slot, V1) || !isa<FixedVectorType>(V1->getType()) ||
        Slot + 2 != R.size())
      return error(Invalid);
    Value *V2 = getTypedValue(R, Slot, V1->getType());
    Type *MaskTy = FixedVectorType::get(
        Type::getInt32Ty(Context),
        cast<FixedVectorType>(V1->getType())->getNumElements());
    Value *Mask = getTypedValue(R, Slot + 1, MaskTy);
    if (!V2 || !Mask || !isa<Constant>(Mask) ||
        !ShuffleVectorInst::isValidOperands(V1, V2, Mask))
      return error(Invalid);
    Emit(new ShuffleVectorInst(V1, V2, Mask));
    break;
  }
  case FUNC_CODE_INST_CMP: {
    const char *Invalid = "Invalid CMP record";
    Value *L;
    if (getValueTypePair(R, Slot, L))
      return error(Invalid);
    Value *Rhs = getTypedValue(R, Slot++, L->getType());
    if (!Rhs || Slot + 1 != R.size())
      return error(Invalid);
    Type *Ty = L->getType();
    uint64_t Pred = R[Slot];
    if (Ty->isFPOrFPVectorTy()) {
      if (Pred > FCMP_TRUE)
        return error(Invalid);
      Emit(new FCmpInst(CmpInst::Predicate(Pred), L, Rhs));
    } else {
      if (Pred < ICMP_EQ || Pred > ICMP_SLE ||
          (!Ty->isIntOrIntVectorTy() && !Ty->isPtrOrPtrVectorTy()))
        return error(Invalid);
      Emit(new ICmpInst(CmpInst::Predicate(Pred), L, Rhs));
    }
    break;
  }
  case FUNC_CODE_INST_RET: {
    const char *Invalid = "Invalid RET record";
    SmallVector<Value *, 4> Vals;
    while (Slot != R.size()) {
      Value *V;
      if (getValueTypePair(R, Slot, V))
        return error(Invalid);
      Vals.push_back(V);
    }
    // A return carries nothing in a void function, else one value of the
    // result type or one value per element of the result structure.
    Type *RetTy = F->getReturnType();
    if (Vals.size() <= 1) {
      if (Vals.empty() ? !RetTy->isVoidTy() : Vals[0]->getType() != RetTy)
        return error(Invalid);
      Emit(ReturnInst::Create(Context, Vals.empty() ? nullptr : Vals[0]));
      break;
    }
    // Several values: a structure built value by value, then returned.
    auto *STy = dyn_cast<StructType>(RetTy);
    const AlignedStructInfo *Info = STy ? getAlignedStructInfo(STy) : nullptr;
    if (!STy ||
        (Info ? Info->Fields.size() : STy->getNumElements()) != Vals.size())
      return error(Invalid);
    for (unsigned I = 0; I != Vals.size(); ++I)
      if (Vals[I]->getType() !=
          STy->getElementType(Info ? Info->ElementIndex[I] : I))
        return error(Invalid);
    Value *Agg = UndefValue::get(STy);
    for (unsigned I = 0; I != Vals.size(); ++I) {
      unsigned Element = Info ? Info->ElementIndex[I] : I;
      Agg = Emit(InsertValueInst::Create(Agg, Vals[I], {Element}));
    }
    Instruction *Ret = Emit(ReturnInst::Create(Context, Agg));
    Ret->setMetadata(dialect::MultiValueRetKind, MDNode::get(Context, None));
    break;
  }
  case FUNC_CODE_INST_BR: {
    const char *Invalid = "Invalid BR record";
    if (R.size() != 1 && R.size() != 3)
      return error(Invalid);
    BasicBlock *True = getBlock(R[0]);
    if (!True)
      return error(Invalid);
    if (R.size() == 1) {
      Emit(BranchInst::Create(True));
      break;
    }
    BasicBlock *False = getBlock(R[1]);
    Value *Cond = getTypedValue(R, 2, Type::getInt1Ty(Context));
    if (!False || !Cond)
      return error(Invalid);
    Emit(BranchInst::Create(True, False, Cond));
    break;
  }
  case FUNC_CODE_INST_SWITCH: {
    const char *Invalid = "Invalid SWITCH record";
    if (R.size() < 3 || R.size() % 2 == 0)
      return error(Invalid);
    Type *OpTy = getTypeByID(R[0]);
    if (!OpTy || !OpTy->isIntegerTy())
      return error(Invalid);
    Value *Cond = getTypedValue(R, 1, OpTy);
    BasicBlock *Default = getBlock(R[2]);
    if (!Cond || !Default)
      return error(Invalid);
    unsigned NumCases = (R.size() - 3) / 2;
    SmallVector<std::pair<ConstantInt *, BasicBlock *>, 8> Cases;
    for (unsigned I = 0; I != NumCases; ++I) {
      auto *CaseVal = dyn_cast_or_null<ConstantInt>(Values.get(R[3 + 2 * I]));
      BasicBlock *Dest = getBlock(R[4 + 2 * I]);
      if (!CaseVal || CaseVal->getType() != OpTy || !Dest)
        return error("Invalid SWITCH record!");
      Cases.push_back({CaseVal, Dest});
    }
    SwitchInst *SI = SwitchInst::Create(Cond, Default, NumCases);
    for (auto &Case : Cases)
      SI->addCase(Case.first, Case.second);
    Emit(SI);
    break;
  }
  case FUNC_CODE_INST_INVOKE:
  case FUNC_CODE_INST_CALL: {
    bool IsInvoke = Code == FUNC_CODE_INST_INVOKE;
    const char *Invalid =
        IsInvoke ? "Invalid INVOKE record" : "Invalid CALL record";
    if (R.size() < (IsInvoke ? 4u : 3u))
      return error(Invalid);
    uint64_t CC = IsInvoke ? R[1] : R[1] >> 1;
    if (CC > CallingConv::MaxID)
      return error(Invalid);
    BasicBlock *Normal = nullptr, *Unwind = nullptr;
    if (IsInvoke) {
      Normal = getBlock(R[2]);
      Unwind = getBlock(R[3]);
      if (!Normal || !Unwind)
        return error(Invalid);
    }
    Slot = IsInvoke ? 4 : 2;
    Value *Callee;
    if (getValueTypePair(R, Slot, Callee))
      return error(Invalid);
    auto *PTy = dyn_cast<PointerType>(Callee->getType());
    auto *FTy =
        PTy ? dyn_cast<FunctionType>(PTy->getPointerElementType()) : nullptr;
    if (!FTy)
      return error(Invalid);
    SmallVector<Value *, 8> Args;
    for (Type *ParamTy : FTy->params()) {
      if (Slot >= R.size())
        return error(Invalid);
      Value *Arg;
      if (ParamTy->isLabelTy() && !IsInvoke)
        Arg = getBlock(R[Slot]);
      else
        Arg = getTypedValue(R, Slot, ParamTy);
      if (!Arg)
        return error(Invalid);
      Args.push_back(Arg);
      ++Slot;
    }
    if (FTy->isVarArg()) {
      while (Slot != R.size()) {
        Value *Arg;
        if (getValueTypePair(R, Slot, Arg))
          return error(Invalid);
        Args.push_back(Arg);
      }
    } else if (Slot != R.size()) {
      return error(Invalid);
    }
    AttributeList Attrs = getCallAttributes(R[0], FTy, Args, Callee);
    if (IsInvoke) {
      auto *II = InvokeInst::Create(FTy, Callee, Normal, Unwind, Args);
      II->setCallingConv(CallingConv::ID(CC));
      II->setAttributes(Attrs);
      Invokes.push_back(II);
      Emit(II);
    } else {
      auto *CI = CallInst::Create(FTy, Callee, Args);
      CI->setCallingConv(CallingConv::ID(CC));
      CI->setTailCall(R[1] & 1);
      CI->setAttributes(Attrs);
      Emit(CI);
    }
    break;
  }
  case FUNC_CODE_INST_UNWIND: {
    if (!R.empty())
      return error("Invalid record");
    FunctionType *FTy = FunctionType::get(Type::getVoidTy(Context), false);
    Emit(CallInst::Create(FTy,
                          getHelperFunction(dialect::UnwindFunctionName, FTy)));
    Emit(new UnreachableInst(Context));
    break;
  }
  case FUNC_CODE_INST_UNREACHABLE:
    if (!R.empty())
      return error("Invalid record");
    Emit(new UnreachableInst(Context));
    break;
  case FUNC_CODE_INST_PHI: {
    const char *Invalid = "Invalid PHI record";
    if (R.empty() || R.size() % 2 == 0)
      return error(Invalid);
    Type *Ty = getTypeByID(R[0]);
    if (!Ty || !isOperandType(Ty))
      return error(Invalid);
    unsigned NumIncoming = (R.size() - 1) / 2;
    SmallVector<std::pair<Value *, BasicBlock *>, 8> Incoming;
    for (unsigned I = 0; I != NumIncoming; ++I) {
      Value *V = getTypedValue(R, 1 + 2 * I, Ty);
      BasicBlock *BB = getBlock(R[2 + 2 * I]);
      if (!V || !BB)
        return error(Invalid);
      Incoming.push_back({V, BB});
    }
    PHINode *PN = PHINode::Create(Ty, NumIncoming);
    for (auto &In : Incoming)
      PN->addIncoming(In.first, In.second);
    Emit(PN);
    break;
  }
  case FUNC_CODE_INST_MALLOC:
  case FUNC_CODE_INST_ALLOCA: {
    bool IsMalloc = Code == FUNC_CODE_INST_MALLOC;
    const char *Invalid =
        IsMalloc ? "Invalid MALLOC record" : "Invalid ALLOCA record";
    if (R.size() != 3)
      return error(Invalid);
    auto *PTy = dyn_cast_or_null<PointerType>(getTypeByID(R[0]));
    Value *Count = getTypedValue(R, 1, Type::getInt32Ty(Context));
    MaybeAlign Alignment;
    if (!PTy || !Count || R[2] > Value::MaxAlignmentExponent + 1)
      return error(Invalid);
    if (R[2])
      Alignment = Align(uint64_t(1) << (R[2] - 1));
    Type *ElemTy = PTy->getPointerElementType();
    if (!ElemTy->isSized())
      return error(Invalid);
    if (IsMalloc) {
      FunctionType *FTy = FunctionType::get(PTy, {Count->getType()}, false);
      auto *CI = CallInst::Create(
          FTy, getHelperFunction(dialect::MallocFunctionName, FTy), {Count});
      if (Alignment)
        CI->addRetAttr(Attribute::getWithAlignment(Context, *Alignment));
      Emit(CI);
    } else {
      Emit(
          new AllocaInst(ElemTy, PTy->getAddressSpace(), Count,
                         Alignment ? *Alignment : DL.getPrefTypeAlign(ElemTy)));
    }
    break;
  }
  case FUNC_CODE_INST_FREE: {
    Value *Ptr;
    if (getValueTypePair(R, Slot, Ptr) || Slot != R.size() ||
        !Ptr->getType()->isPointerTy())
      return error("Invalid FREE record");
    FunctionType *FTy =
        FunctionType::get(Type::getVoidTy(Context), {Ptr->getType()}, false);
    Emit(CallInst::Create(
        FTy, getHelperFunction(dialect::FreeFunctionName, FTy), {Ptr}));
    break;
  }
  case FUNC_CODE_INST_LOAD: {
    const char *Invalid = "Invalid LOAD record";
    Value *Ptr;
    if (getValueTypePair(R, Slot, Ptr) || !Ptr->getType()->isPointerTy())
      return error(Invalid);
    unsigned Rest = R.size() - Slot;
    if (Rest != 2 && Rest != 4)
      return error(Invalid);
    Type *Ty = Ptr->getType()->getPointerElementType();
    if (!isMemoryType(Ty) || R[Slot] > Value::MaxAlignmentExponent + 1)
      return error(Invalid);
    unsigned Flags;
    if (Rest == 2)
      Flags = unsigned(R[Slot + 1]);
    else
      Flags = (R[Slot + 1] ? unsigned(ACCESS_VOLATILE) : 0u) |
              (R[Slot + 2] ? unsigned(ACCESS_EVENACCESS) : 0u) |
              (R[Slot + 3] ? unsigned(ACCESS_TYPECHANGED) : 0u);
    Align A =
        R[Slot] ? Align(uint64_t(1) << (R[Slot] - 1)) : DL.getABITypeAlign(Ty);
    auto *LI = new LoadInst(Ty, Ptr, "", false, A);
    dialect::setAccessFlags(*LI, Flags);
    Emit(LI);
    break;
  }
  case FUNC_CODE_INST_STORE: {
    const char *Invalid = "Invalid STORE record";
    Value *Ptr;
    if (getValueTypePair(R, Slot, Ptr) || !Ptr->getType()->isPointerTy())
      return error(Invalid);
    Type *Ty = Ptr->getType()->getPointerElementType();
    if (!isMemoryType(Ty) || Slot + 3 != R.size())
      return error(Invalid);
    Value *Val = getTypedValue(R, Slot, Ty);
    if (!Val || R[Slot + 1] > Value::MaxAlignmentExponent + 1)
      return error(Invalid);
    Align A = R[Slot + 1] ? Align(uint64_t(1) << (R[Slot + 1] - 1))
                          : DL.getABITypeAlign(Ty);
    auto *SI = new StoreInst(Val, Ptr, false, A);
    dialect::setAccessFlags(*SI, unsigned(R[Slot + 2]));
    Emit(SI);
    break;
  }
  case FUNC_CODE_INST_VAARG: {
    const char *Invalid = "Invalid VAARG record";
    if (R.size() != 3)
      return error(Invalid);
    Type *ListTy = getTypeByID(R[0]);
    Type *ResTy = getTypeByID(R[2]);
    if (!ListTy || !ResTy || !isOperandType(ResTy))
      return error(Invalid);
    Value *List = getTypedValue(R, 1, ListTy);
    if (!List)
      return error(Invalid);
    Emit(new VAArgInst(List, ResTy));
    break;
  }
  case FUNC_CODE_INST_GETRESULT: {
    const char *Invalid = "Invalid GETRESULT record";
    if (R.size() != 2)
      return error(Invalid);
    Value *V = Values.get(R[0]);
    auto *STy = V ? dyn_cast<StructType>(V->getType()) : nullptr;
    if (!STy || R[1] >= STy->getNumElements())
      return error(Invalid);
    unsigned Index = unsigned(R[1]);
    if (const AlignedStructInfo *Info = getAlignedStructInfo(STy)) {
      if (Index >= Info->Fields.size())
        return error(Invalid);
      Index = Info->ElementIndex[Index];
    }
    Emit(ExtractValueInst::Create(V, {Index}));
    break;
  }
  case FUNC_CODE_INST_FREEZE: {
    // The operand is a value and, when it is defined later, its type.
    const char *Invalid = "Invalid FREEZE record";
    unsigned Slot = 0;
    Value *V = nullptr;
    if (getValueTypePair(R, Slot, V) || Slot != R.size() ||
        !isOperandType(V->getType()))
      return error(Invalid);
    Emit(new FreezeInst(V));
    break;
  }
  default:
    return error("Unknown instruction");
  }

  for (Instruction *I : Made)
    CurBB->getInstList().push_back(I);
  InstructionList.push_back(Listed);
  if (Listed->isTerminator()) {
    ++CurBBNo;
    CurBB = getBlock(CurBBNo);
  }
  if (!Listed->getType()->isVoidTy() && !Values.push_back(Listed))
    VELMOR_INTERNAL_ERROR("Type mismatch in value table!");
  return false;
}

bool BitcodeReader::finishFunctionBody(Function *F, unsigned ModuleValues) {
  if (Values.hasForwardReferences())
    return error("Never resolved value found in function!");
  if (FunctionBBs.empty())
    return error("Invalid DECLAREBLOCKS record");

  // An invoke's unwind destination starts with a landing pad in LLVM 14.
  if (!Invokes.empty()) {
    Type *I8Ptr = Type::getInt8PtrTy(Context);
    FunctionType *PersonalityTy =
        FunctionType::get(Type::getInt32Ty(Context), true);
    F->setPersonalityFn(
        getHelperFunction(dialect::PersonalityFunctionName, PersonalityTy));
    StructType *PadTy =
        StructType::get(Context, {I8Ptr, Type::getInt32Ty(Context)});
    SmallPtrSet<BasicBlock *, 8> Done;
    for (InvokeInst *II : Invokes) {
      BasicBlock *Dest = II->getUnwindDest();
      if (!Done.insert(Dest).second)
        continue;
      auto *LP = LandingPadInst::Create(PadTy, 0);
      LP->setCleanup(true);
      LP->setMetadata(dialect::SyntheticLandingPadKind,
                      MDNode::get(Context, None));
      if (Instruction *First = Dest->getFirstNonPHI())
        LP->insertBefore(First);
      else
        Dest->getInstList().push_back(LP);
    }
  }

  Values.shrinkTo(ModuleValues);
  FunctionBBs.clear();
  InstructionList.clear();
  Invokes.clear();
  CurFunction = nullptr;
  CurBB = nullptr;
  return false;
}
