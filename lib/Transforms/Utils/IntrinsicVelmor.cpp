//===- IntrinsicVelmor.cpp - Create, recognise and fold our intrinsics ----===//

#include "velmor/Transforms/Utils/IntrinsicVelmor.h"
#include "velmor/Bitcode/DialectMap.h"
#include "velmor/IR/ParamAttr.h"
#include "velmor/Support/ErrorHandling.h"

#include "llvm/IR/Constants.h"
#include "llvm/IR/DerivedTypes.h"
#include "llvm/IR/Instructions.h"
#include "llvm/IR/Module.h"

#include <initializer_list>

using namespace llvm;
using namespace velmor;

namespace {

/// The three widths of one "llvm.velmor.*" family. The catalogue is sorted
/// by name, so the variants are I16, I32 and I8 in identifier order.
struct Family {
  velmor::Intrinsic::ID I16;

  velmor::Intrinsic::ID forWidth(unsigned Bits) const {
    switch (Bits) {
    case 8:
      return velmor::Intrinsic::ID(I16 + 2);
    case 16:
      return I16;
    case 32:
      return velmor::Intrinsic::ID(I16 + 1);
    default:
      VELMOR_INTERNAL_ERROR("size must be 8, 16 or 32");
    }
  }

  bool contains(velmor::Intrinsic::ID ID) const { return ID >= I16 && ID <= I16 + 2; }
};

constexpr Family SMax{velmor::Intrinsic::velmor_smax_i16};
constexpr Family SMin{velmor::Intrinsic::velmor_smin_i16};
constexpr Family UMax{velmor::Intrinsic::velmor_umax_i16};
constexpr Family UMin{velmor::Intrinsic::velmor_umin_i16};
constexpr Family Abs{velmor::Intrinsic::velmor_abs_i16};

static_assert(velmor::Intrinsic::velmor_smax_i32 == velmor::Intrinsic::velmor_smax_i16 + 1 &&
                  velmor::Intrinsic::velmor_smax_i8 == velmor::Intrinsic::velmor_smax_i16 + 2,
              "catalogue order of a family changed");

CallInst *insertCall(velmor::Intrinsic::ID ID, ArrayRef<Value *> Args,
                     StringRef Name, Instruction *InsertBefore) {
  Function *Decl = velmor::Intrinsic::getDeclaration(InsertBefore->getModule(), ID);
  return CallInst::Create(Decl->getFunctionType(), Decl, Args, Name,
                          InsertBefore);
}

CallInst *insertFamilyCall(const Family &F, ArrayRef<Value *> Args,
                           StringRef Name, Instruction *InsertBefore) {
  Type *Ty = Args[0]->getType();
  velmor::Intrinsic::ID ID =
      F.forWidth(Ty->isIntegerTy() ? Ty->getIntegerBitWidth() : 0);
  return insertCall(ID, Args, Name, InsertBefore);
}

bool isIn(const CallInst *CI, std::initializer_list<Family> Families) {
  velmor::Intrinsic::ID ID = getCalledIntrinsicID(CI);
  for (const Family &F : Families)
    if (F.contains(ID))
      return true;
  return false;
}

/// The Fenn vector cast from \p From to \p To of the common size \p Size.
velmor::Intrinsic::ID getVectorCastID(Type *From, Type *To, unsigned Size) {
  // Only vectors of integers have casts; other elements count as width 0.
  auto ElementBits = [](Type *Ty) {
    Type *Element = cast<VectorType>(Ty)->getElementType();
    return Element->isIntegerTy() ? Element->getIntegerBitWidth() : 0;
  };
  bool FromVector = From->isVectorTy(), ToVector = To->isVectorTy();
  if (FromVector && ToVector) {
    unsigned ToBits = ElementBits(To);
    switch (ElementBits(From)) {
    case 8:
      if (Size == 32)
        return velmor::Intrinsic::fenn_v4i8tov2i16;
      if (Size == 64 && ToBits == 16)
        return velmor::Intrinsic::fenn_v8i8tov4i16;
      if (Size == 64 && ToBits == 32)
        return velmor::Intrinsic::fenn_v8i8tov2i32;
      break;
    case 16:
      if (Size == 32)
        return velmor::Intrinsic::fenn_v2i16tov4i8;
      if (Size == 64 && ToBits == 8)
        return velmor::Intrinsic::fenn_v4i16tov8i8;
      if (Size == 64 && ToBits == 32)
        return velmor::Intrinsic::fenn_v4i16tov2i32;
      break;
    case 32:
      if (ToBits == 8)
        return velmor::Intrinsic::fenn_v2i32tov8i8;
      if (ToBits == 16)
        return velmor::Intrinsic::fenn_v2i32tov4i16;
      break;
    }
  } else if (FromVector && To->isIntegerTy()) {
    switch (ElementBits(From)) {
    case 8:
      if (Size == 64)
        return velmor::Intrinsic::fenn_v8i8toi64;
      if (Size == 32)
        return velmor::Intrinsic::fenn_v4i8toi32;
      break;
    case 16:
      if (Size == 64)
        return velmor::Intrinsic::fenn_v4i16toi64;
      if (Size == 32)
        return velmor::Intrinsic::fenn_v2i16toi32;
      break;
    case 32:
      return velmor::Intrinsic::fenn_v2i32toi64;
    }
  } else if (From->isIntegerTy() && ToVector) {
    unsigned ToBits = ElementBits(To);
    if (From->isIntegerTy(32) && ToBits == 8)
      return velmor::Intrinsic::fenn_i32tov4i8;
    if (From->isIntegerTy(32) && ToBits == 16)
      return velmor::Intrinsic::fenn_i32tov2i16;
    if (From->isIntegerTy(64) && ToBits == 8)
      return velmor::Intrinsic::fenn_i64tov8i8;
    if (From->isIntegerTy(64) && ToBits == 16)
      return velmor::Intrinsic::fenn_i64tov4i16;
    if (From->isIntegerTy(64) && ToBits == 32)
      return velmor::Intrinsic::fenn_i64tov2i32;
  }
  VELMOR_INTERNAL_ERROR("IntrinsicID is Not Set");
}

/// The two integer-constant operands of \p CI, or false.
bool getConstantOperands(const CallInst *CI, ConstantInt *&A,
                         ConstantInt *&B) {
  if (CI->arg_size() != 2)
    return false;
  A = dyn_cast<ConstantInt>(CI->getArgOperand(0));
  B = dyn_cast<ConstantInt>(CI->getArgOperand(1));
  return A && B;
}

/// The first operand when \p Pred holds between the operands, else the
/// second one.
Constant *foldChoice(const CallInst *CI, ICmpInst::Predicate Pred) {
  ConstantInt *A, *B;
  if (!getConstantOperands(CI, A, B))
    return nullptr;
  return ICmpInst::compare(A->getValue(), B->getValue(), Pred) ? A : B;
}

} // namespace

CallInst *velmor::insertIntrinsicSMax(Value *A, Value *B,
                                      Instruction *InsertBefore) {
  return insertFamilyCall(SMax, {A, B}, "max", InsertBefore);
}

CallInst *velmor::insertIntrinsicUMax(Value *A, Value *B,
                                      Instruction *InsertBefore) {
  return insertFamilyCall(UMax, {A, B}, "max", InsertBefore);
}

CallInst *velmor::insertIntrinsicSMin(Value *A, Value *B,
                                      Instruction *InsertBefore) {
  return insertFamilyCall(SMin, {A, B}, "min", InsertBefore);
}

CallInst *velmor::insertIntrinsicUMin(Value *A, Value *B,
                                      Instruction *InsertBefore) {
  return insertFamilyCall(UMin, {A, B}, "min", InsertBefore);
}

CallInst *velmor::insertIntrinsicAbs(Value *V, Instruction *InsertBefore) {
  return insertFamilyCall(Abs, {V}, "abs", InsertBefore);
}

CallInst *velmor::insertIntrinsicLpc(velmor::Intrinsic::ID ID,
                                     Instruction *InsertBefore, StringRef Name,
                                     Value *V1, Value *V2, Value *V3) {
  if (!V1)
    VELMOR_INTERNAL_ERROR("V1 is null");
  if (ID == velmor::Intrinsic::fenn_set_lpc)
    return insertCall(ID, {V1, V2, V3}, Name, InsertBefore);
  if (ID == velmor::Intrinsic::fenn_dec_cmp_lpc)
    return insertCall(ID, {V1}, Name, InsertBefore);
  VELMOR_INTERNAL_ERROR("IntrinsicID must be fenn_set_lpc or fenn_dec_cmp_lpc");
}

CallInst *velmor::insertIntrinsicVectorCast(Type *From, Type *To, Value *V,
                                            StringRef Name,
                                            Instruction *InsertBefore) {
  if (!From || !To)
    VELMOR_INTERNAL_ERROR("Value is null");
  if (From == To)
    VELMOR_INTERNAL_ERROR("Two is Same Type");
  unsigned Size = From->getPrimitiveSizeInBits();
  if (Size != To->getPrimitiveSizeInBits())
    VELMOR_INTERNAL_ERROR("Two is Different Size");
  CallInst *CI =
      insertCall(getVectorCastID(From, To, Size), {V}, Name, InsertBefore);
  // The operand's alignment is not a pointer attribute; the attribute list
  // takes it in the form the bitcode reader gives such a dialect attribute.
  SmallVector<dialect::AttrSlot, 2> Slots = {
      {0, ParamAttr::NoUnwind | ParamAttr::ReadNone}};
  if (Size == 32 || Size == 64)
    Slots.push_back({1, (Size / 8) << 24});
  CI->setAttributes(dialect::attributesFromDialect(
      CI->getContext(), Slots, To, {From}, /*KeepAlive=*/false));
  return CI;
}

bool velmor::isaVelmorUMax(const CallInst *CI) { return isIn(CI, {UMax}); }
bool velmor::isaVelmorUMin(const CallInst *CI) { return isIn(CI, {UMin}); }
bool velmor::isaVelmorSMax(const CallInst *CI) { return isIn(CI, {SMax}); }
bool velmor::isaVelmorSMin(const CallInst *CI) { return isIn(CI, {SMin}); }
bool velmor::isaVelmorMax(const CallInst *CI) {
  return isIn(CI, {SMax, UMax});
}
bool velmor::isaVelmorMin(const CallInst *CI) {
  return isIn(CI, {SMin, UMin});
}
bool velmor::isaVelmorUMaxMin(const CallInst *CI) {
  return isIn(CI, {UMax, UMin});
}
bool velmor::isaVelmorSMaxMin(const CallInst *CI) {
  return isIn(CI, {SMax, SMin});
}
bool velmor::isaVelmorMaxMin(const CallInst *CI) {
  return isIn(CI, {SMax, SMin, UMax, UMin});
}
bool velmor::isaVelmorABS(const CallInst *CI) { return isIn(CI, {Abs}); }

Constant *velmor::ConstantFoldVelmorIntrinsic(Instruction *I) {
  const auto *CI = dyn_cast<CallInst>(I);
  if (!CI || getCalledIntrinsicID(CI) == velmor::Intrinsic::not_intrinsic)
    return nullptr;
  if (isaVelmorMax(CI))
    return ConstantFoldVelmorMax(CI);
  if (isaVelmorMin(CI))
    return ConstantFoldVelmorMin(CI);
  if (isaVelmorABS(CI))
    return ConstantFoldVelmorABS(CI);
  return nullptr;
}

// An unsigned maximum or minimum is folded by the unsigned order: where the
// sign bits of the two constants differ, the signed order gives the other
// operand.
Constant *velmor::ConstantFoldVelmorMax(const CallInst *CI) {
  return foldChoice(CI, isaVelmorUMax(CI) ? ICmpInst::ICMP_UGT
                                          : ICmpInst::ICMP_SGT);
}

Constant *velmor::ConstantFoldVelmorMin(const CallInst *CI) {
  return foldChoice(CI, isaVelmorUMin(CI) ? ICmpInst::ICMP_ULT
                                          : ICmpInst::ICMP_SLT);
}

Constant *velmor::ConstantFoldVelmorABS(const CallInst *CI) {
  auto *C = CI->arg_size() == 1 ? dyn_cast<ConstantInt>(CI->getArgOperand(0))
                                : nullptr;
  if (!C)
    return nullptr;
  return C->isNegative() ? ConstantExpr::getNeg(C) : C;
}
