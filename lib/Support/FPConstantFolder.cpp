//===- FPConstantFolder.cpp - Constant folding with our FP rules ----------===//

#include "velmor/Support/FPConstantFolder.h"
#include "velmor/Support/SoftFloat.h"

#include "llvm/ADT/SmallVector.h"
#include "llvm/IR/Constants.h"
#include "llvm/IR/DerivedTypes.h"
#include "llvm/IR/InstrTypes.h"

using namespace llvm;
using namespace velmor;

/// Applies \p Fold to each element of the scalar constants or fixed vectors
/// \p L (and \p R); null when an element is no constant of the kind \p Fold
/// folds.
template <typename FoldT>
static Constant *foldElementwise(Constant *L, Constant *R, Type *ResultTy,
                                 FoldT Fold) {
  auto *VT = dyn_cast<FixedVectorType>(ResultTy);
  if (!VT)
    return Fold(L, R, ResultTy);
  SmallVector<Constant *, 8> Elts;
  for (unsigned I = 0, E = VT->getNumElements(); I != E; ++I) {
    Constant *LE = L->getAggregateElement(I);
    Constant *RE = R ? R->getAggregateElement(I) : nullptr;
    if (!LE || (R && !RE))
      return nullptr;
    Constant *Elt = Fold(LE, RE, VT->getElementType());
    if (!Elt)
      return nullptr;
    Elts.push_back(Elt);
  }
  return ConstantVector::get(Elts);
}

Constant *velmor::foldFPBinaryOp(unsigned Opcode, Constant *L, Constant *R) {
  switch (Opcode) {
  case Instruction::FAdd:
  case Instruction::FSub:
  case Instruction::FMul:
  case Instruction::FDiv:
  case Instruction::FRem:
    break;
  default:
    return nullptr;
  }
  return foldElementwise(
      L, R, L->getType(), [Opcode](Constant *LE, Constant *RE, Type *) {
        auto *LF = dyn_cast<ConstantFP>(LE);
        auto *RF = dyn_cast<ConstantFP>(RE);
        if (!LF || !RF)
          return static_cast<Constant *>(nullptr);
        APFloat V = LF->getValueAPF();
        foldBinaryOp(Opcode, V, RF->getValueAPF());
        return static_cast<Constant *>(ConstantFP::get(LE->getContext(), V));
      });
}

/// One scalar conversion of \p C to \p DestTy.
static Constant *foldScalarCast(unsigned Opcode, Constant *C, Type *DestTy) {
  switch (Opcode) {
  case Instruction::FPTrunc:
  case Instruction::FPExt: {
    auto *CF = dyn_cast<ConstantFP>(C);
    if (!CF)
      return nullptr;
    APFloat V = CF->getValueAPF();
    convert(V, DestTy->getFltSemantics());
    return ConstantFP::get(C->getContext(), V);
  }
  case Instruction::FPToSI:
  case Instruction::FPToUI: {
    auto *CF = dyn_cast<ConstantFP>(C);
    if (!CF)
      return nullptr;
    APSInt Result;
    unsigned Width = DestTy->getIntegerBitWidth();
    convertToInteger(CF->getValueAPF(), Width,
                     Opcode == Instruction::FPToSI, RoundingMode::TowardZero,
                     Result);
    return ConstantInt::get(DestTy, Result.trunc(Width));
  }
  case Instruction::SIToFP:
  case Instruction::UIToFP: {
    auto *CI = dyn_cast<ConstantInt>(C);
    if (!CI)
      return nullptr;
    APFloat V(DestTy->getFltSemantics());
    V.convertFromAPInt(CI->getValue(), Opcode == Instruction::SIToFP,
                       getDefaultRoundingMode());
    return ConstantFP::get(C->getContext(), V);
  }
  default:
    return nullptr;
  }
}

Constant *velmor::foldFPCast(unsigned Opcode, Constant *C, Type *DestTy) {
  return foldElementwise(C, nullptr, DestTy,
                         [Opcode](Constant *CE, Constant *, Type *EltTy) {
                           return foldScalarCast(Opcode, CE, EltTy);
                         });
}

Constant *velmor::foldFPInstruction(const Instruction &I) {
  if (const auto *BO = dyn_cast<BinaryOperator>(&I)) {
    auto *L = dyn_cast<Constant>(BO->getOperand(0));
    auto *R = dyn_cast<Constant>(BO->getOperand(1));
    return L && R ? foldFPBinaryOp(BO->getOpcode(), L, R) : nullptr;
  }
  if (const auto *CI = dyn_cast<CastInst>(&I))
    if (auto *C = dyn_cast<Constant>(CI->getOperand(0)))
      return foldFPCast(CI->getOpcode(), C, CI->getType());
  return nullptr;
}

Value *FPConstantFolder::CreateFPCast(Constant *C, Type *DestTy) const {
  unsigned SrcBits = C->getType()->getScalarSizeInBits();
  unsigned DestBits = DestTy->getScalarSizeInBits();
  if (SrcBits == DestBits)
    return Base.CreateFPCast(C, DestTy);
  return CreateCast(SrcBits > DestBits ? Instruction::FPTrunc
                                       : Instruction::FPExt,
                    C, DestTy);
}
