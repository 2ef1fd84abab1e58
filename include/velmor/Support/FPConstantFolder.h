//===- FPConstantFolder.h - Constant folding with our FP rules --*- C++ -*-===//
//
// Folds floating-point arithmetic and conversions of constants by the rules
// of SoftFloat.h; everything else is LLVM's ConstantFolder. The free
// functions serve passes that fold instructions, the IRBuilderFolder serves
// code that builds IR.
//
//===----------------------------------------------------------------------===//

#ifndef VELMOR_SUPPORT_FPCONSTANTFOLDER_H
#define VELMOR_SUPPORT_FPCONSTANTFOLDER_H

#include "llvm/IR/ConstantFolder.h"
#include "llvm/IR/IRBuilderFolder.h"

namespace velmor {

/// \p L op \p R for a floating-point binary opcode, or null when an operand
/// is no floating-point constant (or vector of them).
llvm::Constant *foldFPBinaryOp(unsigned Opcode, llvm::Constant *L,
                               llvm::Constant *R);

/// The cast \p Opcode of \p C to \p DestTy when it converts from or to a
/// floating-point type (fptrunc, fpext, fptosi, fptoui, sitofp, uitofp), or
/// null.
llvm::Constant *foldFPCast(unsigned Opcode, llvm::Constant *C,
                           llvm::Type *DestTy);

/// The constant \p I computes when it is such an operation on constants, or
/// null.
llvm::Constant *foldFPInstruction(const llvm::Instruction &I);

class FPConstantFolder final : public llvm::IRBuilderFolder {
  llvm::ConstantFolder Base;

  llvm::Value *binOp(unsigned Opc, llvm::Constant *L, llvm::Constant *R) const {
    if (llvm::Constant *C = foldFPBinaryOp(Opc, L, R))
      return C;
    return Base.CreateBinOp(static_cast<llvm::Instruction::BinaryOps>(Opc), L,
                            R);
  }

public:
  llvm::Value *FoldAdd(llvm::Value *L, llvm::Value *R, bool HasNUW = false,
                       bool HasNSW = false) const override {
    return Base.FoldAdd(L, R, HasNUW, HasNSW);
  }
  llvm::Value *FoldAnd(llvm::Value *L, llvm::Value *R) const override {
    return Base.FoldAnd(L, R);
  }
  llvm::Value *FoldOr(llvm::Value *L, llvm::Value *R) const override {
    return Base.FoldOr(L, R);
  }
  llvm::Value *FoldICmp(llvm::CmpInst::Predicate P, llvm::Value *L,
                        llvm::Value *R) const override {
    return Base.FoldICmp(P, L, R);
  }
  llvm::Value *FoldGEP(llvm::Type *Ty, llvm::Value *Ptr,
                       llvm::ArrayRef<llvm::Value *> IdxList,
                       bool IsInBounds = false) const override {
    return Base.FoldGEP(Ty, Ptr, IdxList, IsInBounds);
  }
  llvm::Value *FoldSelect(llvm::Value *C, llvm::Value *T,
                          llvm::Value *F) const override {
    return Base.FoldSelect(C, T, F);
  }

  llvm::Value *CreateFAdd(llvm::Constant *L, llvm::Constant *R) const override {
    return binOp(llvm::Instruction::FAdd, L, R);
  }
  llvm::Value *CreateSub(llvm::Constant *L, llvm::Constant *R,
                         bool HasNUW = false,
                         bool HasNSW = false) const override {
    return Base.CreateSub(L, R, HasNUW, HasNSW);
  }
  llvm::Value *CreateFSub(llvm::Constant *L, llvm::Constant *R) const override {
    return binOp(llvm::Instruction::FSub, L, R);
  }
  llvm::Value *CreateMul(llvm::Constant *L, llvm::Constant *R,
                         bool HasNUW = false,
                         bool HasNSW = false) const override {
    return Base.CreateMul(L, R, HasNUW, HasNSW);
  }
  llvm::Value *CreateFMul(llvm::Constant *L, llvm::Constant *R) const override {
    return binOp(llvm::Instruction::FMul, L, R);
  }
  llvm::Value *CreateUDiv(llvm::Constant *L, llvm::Constant *R,
                          bool IsExact = false) const override {
    return Base.CreateUDiv(L, R, IsExact);
  }
  llvm::Value *CreateSDiv(llvm::Constant *L, llvm::Constant *R,
                          bool IsExact = false) const override {
    return Base.CreateSDiv(L, R, IsExact);
  }
  llvm::Value *CreateFDiv(llvm::Constant *L, llvm::Constant *R) const override {
    return binOp(llvm::Instruction::FDiv, L, R);
  }
  llvm::Value *CreateURem(llvm::Constant *L, llvm::Constant *R) const override {
    return Base.CreateURem(L, R);
  }
  llvm::Value *CreateSRem(llvm::Constant *L, llvm::Constant *R) const override {
    return Base.CreateSRem(L, R);
  }
  llvm::Value *CreateFRem(llvm::Constant *L, llvm::Constant *R) const override {
    return binOp(llvm::Instruction::FRem, L, R);
  }
  llvm::Value *CreateShl(llvm::Constant *L, llvm::Constant *R,
                         bool HasNUW = false,
                         bool HasNSW = false) const override {
    return Base.CreateShl(L, R, HasNUW, HasNSW);
  }
  llvm::Value *CreateLShr(llvm::Constant *L, llvm::Constant *R,
                          bool IsExact = false) const override {
    return Base.CreateLShr(L, R, IsExact);
  }
  llvm::Value *CreateAShr(llvm::Constant *L, llvm::Constant *R,
                          bool IsExact = false) const override {
    return Base.CreateAShr(L, R, IsExact);
  }
  llvm::Value *CreateXor(llvm::Constant *L, llvm::Constant *R) const override {
    return Base.CreateXor(L, R);
  }
  llvm::Value *CreateBinOp(llvm::Instruction::BinaryOps Opc, llvm::Constant *L,
                           llvm::Constant *R) const override {
    return binOp(Opc, L, R);
  }

  llvm::Value *CreateNeg(llvm::Constant *C, bool HasNUW = false,
                         bool HasNSW = false) const override {
    return Base.CreateNeg(C, HasNUW, HasNSW);
  }
  llvm::Value *CreateFNeg(llvm::Constant *C) const override {
    return Base.CreateFNeg(C);
  }
  llvm::Value *CreateNot(llvm::Constant *C) const override {
    return Base.CreateNot(C);
  }
  llvm::Value *CreateUnOp(llvm::Instruction::UnaryOps Opc,
                          llvm::Constant *C) const override {
    return Base.CreateUnOp(Opc, C);
  }

  llvm::Value *CreateCast(llvm::Instruction::CastOps Op, llvm::Constant *C,
                          llvm::Type *DestTy) const override {
    if (llvm::Constant *Folded = foldFPCast(Op, C, DestTy))
      return Folded;
    return Base.CreateCast(Op, C, DestTy);
  }
  llvm::Value *CreatePointerCast(llvm::Constant *C,
                                 llvm::Type *DestTy) const override {
    return Base.CreatePointerCast(C, DestTy);
  }
  llvm::Value *
  CreatePointerBitCastOrAddrSpaceCast(llvm::Constant *C,
                                      llvm::Type *DestTy) const override {
    return Base.CreatePointerBitCastOrAddrSpaceCast(C, DestTy);
  }
  llvm::Value *CreateIntCast(llvm::Constant *C, llvm::Type *DestTy,
                             bool IsSigned) const override {
    return Base.CreateIntCast(C, DestTy, IsSigned);
  }
  llvm::Value *CreateFPCast(llvm::Constant *C,
                            llvm::Type *DestTy) const override;
  llvm::Value *CreateBitCast(llvm::Constant *C,
                             llvm::Type *DestTy) const override {
    return Base.CreateBitCast(C, DestTy);
  }
  llvm::Value *CreateIntToPtr(llvm::Constant *C,
                              llvm::Type *DestTy) const override {
    return Base.CreateIntToPtr(C, DestTy);
  }
  llvm::Value *CreatePtrToInt(llvm::Constant *C,
                              llvm::Type *DestTy) const override {
    return Base.CreatePtrToInt(C, DestTy);
  }
  llvm::Value *CreateZExtOrBitCast(llvm::Constant *C,
                                   llvm::Type *DestTy) const override {
    return Base.CreateZExtOrBitCast(C, DestTy);
  }
  llvm::Value *CreateSExtOrBitCast(llvm::Constant *C,
                                   llvm::Type *DestTy) const override {
    return Base.CreateSExtOrBitCast(C, DestTy);
  }
  llvm::Value *CreateTruncOrBitCast(llvm::Constant *C,
                                    llvm::Type *DestTy) const override {
    return Base.CreateTruncOrBitCast(C, DestTy);
  }

  llvm::Value *CreateFCmp(llvm::CmpInst::Predicate P, llvm::Constant *L,
                          llvm::Constant *R) const override {
    return Base.CreateFCmp(P, L, R);
  }

  llvm::Value *CreateExtractElement(llvm::Constant *Vec,
                                    llvm::Constant *Idx) const override {
    return Base.CreateExtractElement(Vec, Idx);
  }
  llvm::Value *CreateInsertElement(llvm::Constant *Vec, llvm::Constant *Elt,
                                   llvm::Constant *Idx) const override {
    return Base.CreateInsertElement(Vec, Elt, Idx);
  }
  llvm::Value *CreateShuffleVector(llvm::Constant *V1, llvm::Constant *V2,
                                   llvm::ArrayRef<int> Mask) const override {
    return Base.CreateShuffleVector(V1, V2, Mask);
  }
  llvm::Value *
  CreateExtractValue(llvm::Constant *Agg,
                     llvm::ArrayRef<unsigned> IdxList) const override {
    return Base.CreateExtractValue(Agg, IdxList);
  }
  llvm::Value *
  CreateInsertValue(llvm::Constant *Agg, llvm::Constant *Val,
                    llvm::ArrayRef<unsigned> IdxList) const override {
    return Base.CreateInsertValue(Agg, Val, IdxList);
  }
};

} // namespace velmor

#endif // VELMOR_SUPPORT_FPCONSTANTFOLDER_H
