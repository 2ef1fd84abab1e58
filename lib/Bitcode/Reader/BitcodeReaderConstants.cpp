//===- BitcodeReaderConstants.cpp - Constants blocks of the dialect -------===//
//
// A constants block may refer forward to constants later in the same block.
// The block is read whole first; each constant is then built on demand,
// its operands before it, so no placeholder constant is ever made. A
// reference beyond the block, or a constant that contains itself, is a
// malformed stream.
//
//===----------------------------------------------------------------------===//

#include "BitcodeReader.h"
#include "velmor/Bitcode/DialectCodes.h"
#include "velmor/IR/StructAlignment.h"
#include "velmor/Support/ErrorHandling.h"

#include "llvm/IR/Constants.h"
#include "llvm/IR/DerivedTypes.h"
#include "llvm/IR/InlineAsm.h"
#include "llvm/IR/Instructions.h"
#include "llvm/IR/Operator.h"

using namespace llvm;
using namespace velmor;
using namespace velmor::bitc;

/// Nesting of constants built on demand; deeper is refused, not recursed.
static constexpr unsigned MaxConstantDepth = 1024;

uint64_t velmor::decodeSignedOperand(uint64_t V) {
  if ((V & 1) == 0)
    return V >> 1;
  if (V != 1)
    return -(V >> 1);
  return uint64_t(1) << 63;
}

unsigned velmor::decodeBinaryOpcode(uint64_t Code, Type *Ty) {
  bool FP = Ty->isFPOrFPVectorTy();
  switch (Code) {
  case BINOP_ADD:
    return FP ? Instruction::FAdd : Instruction::Add;
  case BINOP_SUB:
    return FP ? Instruction::FSub : Instruction::Sub;
  case BINOP_MUL:
    return FP ? Instruction::FMul : Instruction::Mul;
  case BINOP_UDIV:
    return FP ? 0 : Instruction::UDiv;
  case BINOP_SDIV:
    return FP ? Instruction::FDiv : Instruction::SDiv;
  case BINOP_UREM:
    return FP ? 0 : Instruction::URem;
  case BINOP_SREM:
    return FP ? Instruction::FRem : Instruction::SRem;
  case BINOP_SHL:
    return FP ? 0 : Instruction::Shl;
  case BINOP_LSHR:
    return FP ? 0 : Instruction::LShr;
  case BINOP_ASHR:
    return FP ? 0 : Instruction::AShr;
  case BINOP_AND:
    return FP ? 0 : Instruction::And;
  case BINOP_OR:
    return FP ? 0 : Instruction::Or;
  case BINOP_XOR:
    return FP ? 0 : Instruction::Xor;
  default:
    return 0;
  }
}

unsigned velmor::decodeBinaryFlags(unsigned Opcode, uint64_t Flags) {
  unsigned Result = 0;
  if (Opcode == Instruction::Add || Opcode == Instruction::Sub ||
      Opcode == Instruction::Mul) {
    if (Flags & (1 << OBO_NO_UNSIGNED_WRAP))
      Result |= OverflowingBinaryOperator::NoUnsignedWrap;
    if (Flags & (1 << OBO_NO_SIGNED_WRAP))
      Result |= OverflowingBinaryOperator::NoSignedWrap;
  } else if (Opcode == Instruction::SDiv && (Flags & (1 << SDIV_EXACT))) {
    Result |= PossiblyExactOperator::IsExact;
  }
  return Result;
}

/// True when a constant of type \p Ty can be made.
static bool isConstantType(Type *Ty) {
  return !Ty->isVoidTy() && !Ty->isLabelTy() && !Ty->isFunctionTy() &&
         !Ty->isMetadataTy();
}

/// True when every vector among \p Tys has the element count of the first.
static bool sameVectorWidths(ArrayRef<Type *> Tys) {
  Optional<unsigned> Width;
  for (Type *Ty : Tys) {
    auto *VTy = dyn_cast<FixedVectorType>(Ty);
    if (!VTy)
      continue;
    if (Width && *Width != VTy->getNumElements())
      return false;
    Width = VTy->getNumElements();
  }
  return true;
}

bool BitcodeReader::parseConstants() {
  if (llvm::Error Err = enterBlock(CONSTANTS_BLOCK_ID))
    return error(std::move(Err), "Malformed block record");
  Type *CurTy = Type::getInt32Ty(Context);
  RawConstants.clear();
  ConstantBase = Values.size();

  Record R;
  while (true) {
    unsigned Code;
    BlockStep Step =
        nextRecordInBlock(R, Code, "Error at end of constants block");
    if (Step == BlockStep::Failed)
      return true;
    if (Step == BlockStep::End)
      break;
    if (Code == CST_CODE_SETTYPE) {
      if (R.empty())
        return error("Malformed CST_SETTYPE record");
      Type *Ty = getTypeByID(R[0]);
      if (!Ty || !isConstantType(Ty))
        return error("Invalid Type ID in CST_SETTYPE record");
      CurTy = Ty;
      continue;
    }
    RawConstants.push_back(
        {CurTy, Code, SmallVector<uint64_t, 8>(R.begin(), R.end())});
  }

  BuiltConstants.assign(RawConstants.size(), nullptr);
  ConstantState.assign(RawConstants.size(), 0);
  for (unsigned I = 0, E = RawConstants.size(); I != E; ++I)
    if (!buildConstantRecord(I, 0))
      return true;
  for (unsigned I = 0, E = RawConstants.size(); I != E; ++I)
    if (!Values.push_back(BuiltConstants[I]))
      VELMOR_INTERNAL_ERROR("Type mismatch in value table!");
  RawConstants.clear();
  BuiltConstants.clear();
  ConstantState.clear();
  return false;
}

Constant *BitcodeReader::buildConstant(uint64_t No, Type *Ty, unsigned Depth) {
  Value *V;
  if (No < ConstantBase) {
    V = Values.get(No);
    if (!V) {
      error("Invalid constant reference!");
      return nullptr;
    }
  } else if (No - ConstantBase < RawConstants.size()) {
    V = buildConstantRecord(unsigned(No - ConstantBase), Depth + 1);
    if (!V)
      return nullptr;
  } else {
    error("Invalid constant reference!");
    return nullptr;
  }
  if (V->getType() != Ty)
    VELMOR_INTERNAL_ERROR("Type mismatch in constant table!");
  auto *C = dyn_cast<Constant>(V);
  if (!C)
    VELMOR_INTERNAL_ERROR("Not a constant in constant table!");
  return C;
}

Value *BitcodeReader::buildConstantRecord(unsigned Index, unsigned Depth) {
  if (ConstantState[Index] == 2)
    return BuiltConstants[Index];
  if (ConstantState[Index] == 1 || Depth > MaxConstantDepth) {
    error("Invalid constant reference!");
    return nullptr;
  }
  ConstantState[Index] = 1;
  const RawConstant &RC = RawConstants[Index];
  Type *Ty = RC.Ty;
  ArrayRef<uint64_t> Ops = RC.Ops;
  Value *Result = nullptr;
  auto Fail = [&](const char *Message) -> Value * {
    error(Message);
    return nullptr;
  };
  auto Get = [&](uint64_t No, Type *OpTy) {
    return buildConstant(No, OpTy, Depth);
  };

  switch (RC.Code) {
  case CST_CODE_NULL:
    Result = Constant::getNullValue(Ty);
    break;
  case CST_CODE_INTEGER:
    if (Ops.empty() || !Ty->isIntegerTy())
      return Fail("Invalid CST_INTEGER record");
    Result =
        ConstantInt::get(Context, APInt(Ty->getIntegerBitWidth(),
                                        decodeSignedOperand(Ops[0]), true));
    break;
  case CST_CODE_WIDE_INTEGER: {
    if (Ops.empty() || !Ty->isIntegerTy())
      return Fail("Invalid WIDE_INTEGER record");
    SmallVector<uint64_t, 8> Words;
    for (uint64_t Op : Ops)
      Words.push_back(decodeSignedOperand(Op));
    Result = ConstantInt::get(Context, APInt(Ty->getIntegerBitWidth(), Words));
    break;
  }
  case CST_CODE_FLOAT: {
    if (Ops.empty())
      return Fail("Invalid FLOAT record");
    const fltSemantics *Sem = nullptr;
    APInt Bits;
    if (Ty->isBFloatTy()) {
      Sem = &APFloat::BFloat();
      Bits = APInt(16, Ops[0] & 0xFFFF);
    } else if (Ty->isFloatTy()) {
      Sem = &APFloat::IEEEsingle();
      Bits = APInt(32, Ops[0] & 0xFFFFFFFF);
    } else if (Ty->isDoubleTy()) {
      Sem = &APFloat::IEEEdouble();
      Bits = APInt(64, Ops[0]);
    } else if (Ty->isX86_FP80Ty() || Ty->isFP128Ty() || Ty->isPPC_FP128Ty()) {
      if (Ops.size() < 2)
        return Fail("Invalid FLOAT record");
      uint64_t Words[2] = {Ops[0], Ops[1]};
      if (Ty->isX86_FP80Ty()) {
        Sem = &APFloat::x87DoubleExtended();
        Bits = APInt(80, Words);
      } else {
        Sem = Ty->isFP128Ty() ? &APFloat::IEEEquad()
                              : &APFloat::PPCDoubleDouble();
        Bits = APInt(128, Words);
      }
    }
    if (Sem)
      Result = ConstantFP::get(Context, APFloat(*Sem, Bits));
    else
      Result = UndefValue::get(Ty);
    break;
  }
  case CST_CODE_AGGREGATE: {
    if (Ops.empty())
      return Fail("Invalid CST_AGGREGATE record");
    SmallVector<Constant *, 16> Elts;
    if (auto *STy = dyn_cast<StructType>(Ty)) {
      // A structure of the alignment side table has padding elements
      // between the fields the record lists; they are zero.
      const AlignedStructInfo *Info = getAlignedStructInfo(STy);
      if (Ops.size() != (Info ? Info->Fields.size() : STy->getNumElements()))
        return Fail("Invalid CST_AGGREGATE record");
      for (unsigned I = 0; I != STy->getNumElements(); ++I)
        Elts.push_back(Constant::getNullValue(STy->getElementType(I)));
      for (unsigned I = 0; I != Ops.size(); ++I) {
        unsigned Element = Info ? Info->ElementIndex[I] : I;
        Constant *C = Get(Ops[I], STy->getElementType(Element));
        if (!C)
          return nullptr;
        Elts[Element] = C;
      }
      Result = ConstantStruct::get(STy, Elts);
    } else if (isa<ArrayType>(Ty) || isa<FixedVectorType>(Ty)) {
      uint64_t Count = isa<ArrayType>(Ty)
                           ? Ty->getArrayNumElements()
                           : cast<FixedVectorType>(Ty)->getNumElements();
      if (Ops.size() != Count)
        return Fail("Invalid CST_AGGREGATE record");
      Type *EltTy = isa<ArrayType>(Ty) ? Ty->getArrayElementType()
                                       : cast<VectorType>(Ty)->getElementType();
      for (uint64_t Op : Ops) {
        Constant *C = Get(Op, EltTy);
        if (!C)
          return nullptr;
        Elts.push_back(C);
      }
      Result = isa<ArrayType>(Ty)
                   ? ConstantArray::get(cast<ArrayType>(Ty), Elts)
                   : ConstantVector::get(Elts);
    } else {
      Result = UndefValue::get(Ty);
    }
    break;
  }
  case CST_CODE_STRING:
  case CST_CODE_CSTRING: {
    if (Ops.empty())
      return Fail("Invalid CST_AGGREGATE record");
    auto *ATy = dyn_cast<ArrayType>(Ty);
    if (!ATy || !ATy->getElementType()->isIntegerTy())
      VELMOR_INTERNAL_ERROR("Invalid string constant type!");
    bool Terminated = RC.Code == CST_CODE_CSTRING;
    if (Ops.size() + Terminated != ATy->getNumElements())
      return Fail("Invalid CST_AGGREGATE record");
    Type *EltTy = ATy->getElementType();
    SmallVector<Constant *, 32> Elts;
    for (uint64_t Op : Ops)
      Elts.push_back(ConstantInt::get(EltTy, Op & 0xFF));
    if (Terminated)
      Elts.push_back(Constant::getNullValue(EltTy));
    Result = ConstantArray::get(ATy, Elts);
    break;
  }
  case CST_CODE_CE_BINOP: {
    if (Ops.size() < 3)
      return Fail("Invalid CE_BINOP record");
    unsigned Opcode = decodeBinaryOpcode(Ops[0], Ty);
    if (!Opcode) {
      Result = UndefValue::get(Ty);
      break;
    }
    if (!Ty->isIntOrIntVectorTy() && !Ty->isFPOrFPVectorTy())
      return Fail("Invalid CE_BINOP record");
    Constant *L = Get(Ops[1], Ty);
    if (!L)
      return nullptr;
    Constant *Rhs = Get(Ops[2], Ty);
    if (!Rhs)
      return nullptr;
    unsigned Flags = Ops.size() > 3 ? decodeBinaryFlags(Opcode, Ops[3]) : 0;
    Result = ConstantExpr::get(Opcode, L, Rhs, Flags);
    break;
  }
  case CST_CODE_CE_CAST: {
    if (Ops.size() < 3)
      return Fail("Invalid CE_CAST record");
    Type *OpTy = getTypeByID(Ops[1]);
    if (!OpTy || !isConstantType(OpTy))
      return Fail("Invalid CE_CAST record");
    if (Ops[0] > CAST_BITCAST) {
      Result = UndefValue::get(Ty);
      break;
    }
    auto Opcode = dialect::castFromDialect(
        Instruction::CastOps(Instruction::CastOpsBegin + Ops[0]), OpTy, Ty);
    if (!CastInst::castIsValid(Opcode, OpTy, Ty))
      return Fail("Invalid CE_CAST record");
    Constant *Op = Get(Ops[2], OpTy);
    if (!Op)
      return nullptr;
    Result = ConstantExpr::getCast(Opcode, Op, Ty);
    break;
  }
  case CST_CODE_CE_GEP:
  case CST_CODE_CE_INBOUNDS_GEP: {
    if (Ops.empty() || Ops.size() % 2 != 0)
      return Fail("Invalid CE_GEP record");
    SmallVector<Constant *, 8> Elts;
    SmallVector<Type *, 8> Tys;
    for (unsigned I = 0; I != Ops.size(); I += 2) {
      Type *OpTy = getTypeByID(Ops[I]);
      if (!OpTy || !isConstantType(OpTy))
        return Fail("Invalid CE_GEP record");
      Constant *C = Get(Ops[I + 1], OpTy);
      if (!C)
        return nullptr;
      Elts.push_back(C);
      Tys.push_back(OpTy);
    }
    auto *BaseTy = dyn_cast<PointerType>(Tys[0]->getScalarType());
    if (!BaseTy || !sameVectorWidths(Tys))
      return Fail("Invalid CE_GEP record");
    for (Constant *Idx : makeArrayRef(Elts).drop_front())
      if (!Idx->getType()->isIntOrIntVectorTy())
        return Fail("Invalid CE_GEP record");
    Type *SourceTy = BaseTy->getPointerElementType();
    SmallVector<Value *, 8> Mapped(Elts.begin() + 1, Elts.end());
    if (!mapStructIndices(SourceTy, Mapped))
      return Fail("Invalid CE_GEP record");
    SmallVector<Constant *, 8> Indices;
    for (Value *V : Mapped)
      Indices.push_back(cast<Constant>(V));
    if (!Indices.empty() &&
        (!SourceTy->isSized() ||
         !GetElementPtrInst::getIndexedType(SourceTy, Indices)))
      return Fail("Invalid CE_GEP record");
    Result = ConstantExpr::getGetElementPtr(
        SourceTy, Elts[0], Indices, RC.Code == CST_CODE_CE_INBOUNDS_GEP);
    break;
  }
  case CST_CODE_CE_SELECT: {
    if (Ops.size() < 3)
      return Fail("Invalid CE_SELECT record");
    Constant *Cond = Get(Ops[0], Type::getInt1Ty(Context));
    if (!Cond)
      return nullptr;
    Constant *T = Get(Ops[1], Ty);
    if (!T)
      return nullptr;
    Constant *F = Get(Ops[2], Ty);
    if (!F)
      return nullptr;
    if (!Ty->isFirstClassType())
      return Fail("Invalid CE_SELECT record");
    Result = ConstantExpr::getSelect(Cond, T, F);
    break;
  }
  case CST_CODE_CE_EXTRACTELT: {
    if (Ops.size() < 3)
      return Fail("Invalid CE_EXTRACTELT record");
    auto *VTy = dyn_cast_or_null<FixedVectorType>(getTypeByID(Ops[0]));
    if (!VTy || VTy->getElementType() != Ty)
      return Fail("Invalid CE_EXTRACTELT record");
    Constant *Vec = Get(Ops[1], VTy);
    if (!Vec)
      return nullptr;
    Constant *Idx = Get(Ops[2], Type::getInt32Ty(Context));
    if (!Idx)
      return nullptr;
    Result = ConstantExpr::getExtractElement(Vec, Idx);
    break;
  }
  case CST_CODE_CE_INSERTELT: {
    auto *VTy = dyn_cast<FixedVectorType>(Ty);
    if (Ops.size() < 3 || !VTy)
      return Fail("Invalid CE_INSERTELT record");
    Constant *Vec = Get(Ops[0], VTy);
    if (!Vec)
      return nullptr;
    Constant *Elt = Get(Ops[1], VTy->getElementType());
    if (!Elt)
      return nullptr;
    Constant *Idx = Get(Ops[2], Type::getInt32Ty(Context));
    if (!Idx)
      return nullptr;
    Result = ConstantExpr::getInsertElement(Vec, Elt, Idx);
    break;
  }
  case CST_CODE_CE_SHUFFLEVEC: {
    auto *VTy = dyn_cast<FixedVectorType>(Ty);
    if (Ops.size() < 3 || !VTy)
      return Fail("Invalid CE_SHUFFLEVEC record");
    Constant *V1 = Get(Ops[0], VTy);
    if (!V1)
      return nullptr;
    Constant *V2 = Get(Ops[1], VTy);
    if (!V2)
      return nullptr;
    Type *MaskTy =
        FixedVectorType::get(Type::getInt32Ty(Context), VTy->getNumElements());
    Constant *Mask = Get(Ops[2], MaskTy);
    if (!Mask)
      return nullptr;
    if (!ShuffleVectorInst::isValidOperands(V1, V2, Mask))
      return Fail("Invalid CE_SHUFFLEVEC record");
    SmallVector<int, 16> MaskElts;
    ShuffleVectorInst::getShuffleMask(Mask, MaskElts);
    Result = ConstantExpr::getShuffleVector(V1, V2, MaskElts);
    break;
  }
  case CST_CODE_CE_CMP: {
    if (Ops.size() < 4)
      return Fail("Invalid CE_CMP record");
    Type *OpTy = getTypeByID(Ops[0]);
    if (!OpTy || !isConstantType(OpTy))
      return Fail("Invalid CE_CMP record");
    bool FP = OpTy->isFPOrFPVectorTy();
    uint64_t Pred = Ops[3];
    bool Valid =
        FP ? Pred <= FCMP_TRUE
           : (Pred >= ICMP_EQ && Pred <= ICMP_SLE &&
              (OpTy->isIntOrIntVectorTy() || OpTy->isPtrOrPtrVectorTy()));
    if (!Valid || CmpInst::makeCmpResultType(OpTy) != Ty)
      return Fail("Invalid CE_CMP record");
    Constant *L = Get(Ops[1], OpTy);
    if (!L)
      return nullptr;
    Constant *Rhs = Get(Ops[2], OpTy);
    if (!Rhs)
      return nullptr;
    Result = ConstantExpr::getCompare(unsigned(Pred), L, Rhs);
    break;
  }
  case CST_CODE_INLINEASM: {
    if (Ops.size() < 2)
      return Fail("Invalid INLINEASM record");
    uint64_t AsmLen = Ops[1];
    if (AsmLen > Ops.size() - 2)
      return Fail("Invalid INLINEASM record");
    uint64_t ConstraintPos = 2 + AsmLen;
    if (ConstraintPos >= Ops.size())
      return Fail("Invalid INLINEASM record");
    uint64_t ConstraintLen = Ops[ConstraintPos];
    if (ConstraintLen > Ops.size() - ConstraintPos - 1)
      return Fail("Invalid INLINEASM record");
    auto *PTy = dyn_cast<PointerType>(Ty);
    auto *FTy =
        PTy ? dyn_cast<FunctionType>(PTy->getPointerElementType()) : nullptr;
    if (!FTy)
      VELMOR_INTERNAL_ERROR("Inline assembly of a non-function type!");
    std::string AsmStr, Constraints;
    for (uint64_t I = 0; I != AsmLen; ++I)
      AsmStr += char(Ops[2 + I] & 0xFF);
    for (uint64_t I = 0; I != ConstraintLen; ++I)
      Constraints += char(Ops[ConstraintPos + 1 + I] & 0xFF);
    if (PTy->getAddressSpace() != 0 || !InlineAsm::Verify(FTy, Constraints))
      return Fail("Invalid INLINEASM record");
    Result = InlineAsm::get(FTy, AsmStr, Constraints, Ops[0] != 0);
    break;
  }
  case CST_CODE_UNDEF:
  default:
    Result = UndefValue::get(Ty);
    break;
  }
  ConstantState[Index] = 2;
  BuiltConstants[Index] = Result;
  return Result;
}
