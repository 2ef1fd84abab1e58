//===- MemIntrinsicCall.cpp - Memory copy, move and set in both forms -----===//

#include "velmor/IR/MemIntrinsicCall.h"
#include "velmor/IR/Intrinsics.h"
#include "velmor/Support/ErrorHandling.h"

#include "llvm/IR/Constants.h"
#include "llvm/IR/Function.h"
#include "llvm/IR/Intrinsics.h"
#include "llvm/Support/MathExtras.h"

#include <algorithm>

using namespace llvm;
using namespace velmor;

namespace {

enum class Form { None, Dialect, LLVM14 };

/// The form and kind of the call \p V.
Form classify(const Value *V, MemIntrinsicCall::Kind &K) {
  switch (getCalledIntrinsicID(V)) {
  case velmor::Intrinsic::memcpy_i16:
  case velmor::Intrinsic::memcpy_i32:
  case velmor::Intrinsic::memcpy_i64:
    K = MemIntrinsicCall::Copy;
    return Form::Dialect;
  case velmor::Intrinsic::memmove_i32:
  case velmor::Intrinsic::memmove_i64:
    K = MemIntrinsicCall::Move;
    return Form::Dialect;
  case velmor::Intrinsic::memset_i16:
  case velmor::Intrinsic::memset_i32:
  case velmor::Intrinsic::memset_i64:
    K = MemIntrinsicCall::Set;
    return Form::Dialect;
  default:
    break;
  }
  const auto *CI = dyn_cast<CallInst>(V);
  const Function *Callee = CI ? CI->getCalledFunction() : nullptr;
  switch (Callee ? Callee->getIntrinsicID() : llvm::Intrinsic::not_intrinsic) {
  case llvm::Intrinsic::memcpy:
    K = MemIntrinsicCall::Copy;
    return Form::LLVM14;
  case llvm::Intrinsic::memmove:
    K = MemIntrinsicCall::Move;
    return Form::LLVM14;
  case llvm::Intrinsic::memset:
    K = MemIntrinsicCall::Set;
    return Form::LLVM14;
  default:
    return Form::None;
  }
}

// Operand positions of the dialect form.
constexpr unsigned DialectAlignArg = 3;
constexpr unsigned DialectVolatileArg = 4;
// The volatile operand of LLVM 14's form.
constexpr unsigned LLVM14VolatileArg = 3;

} // namespace

MemIntrinsicCall::Kind MemIntrinsicCall::getKind() const {
  Kind K = Copy;
  classify(this, K);
  return K;
}

bool MemIntrinsicCall::isDialectForm() const {
  Kind K;
  return classify(this, K) == Form::Dialect;
}

Value *MemIntrinsicCall::getSource() const {
  if (getKind() == Set)
    VELMOR_INTERNAL_ERROR("A memory set has no source");
  return getArgOperand(1);
}

Value *MemIntrinsicCall::getValue() const {
  if (getKind() != Set)
    VELMOR_INTERNAL_ERROR("Only a memory set has a fill value");
  return getArgOperand(1);
}

unsigned MemIntrinsicCall::getAlignment() const {
  if (isDialectForm()) {
    const auto *C = dyn_cast<ConstantInt>(getArgOperand(DialectAlignArg));
    return C && C->getZExtValue() > 1 ? unsigned(C->getZExtValue()) : 1u;
  }
  unsigned Known = unsigned(getParamAlign(0).valueOrOne().value());
  if (getKind() != Set)
    Known = std::min(Known, unsigned(getParamAlign(1).valueOrOne().value()));
  return Known;
}

void MemIntrinsicCall::setAlignment(unsigned Bytes) {
  if (isDialectForm()) {
    setArgOperand(DialectAlignArg,
                  ConstantInt::get(getArgOperand(DialectAlignArg)->getType(),
                                   Bytes));
    return;
  }
  if (Bytes && !isPowerOf2_32(Bytes))
    VELMOR_INTERNAL_ERROR("Alignment is not a power of 2");
  unsigned Pointers = getKind() == Set ? 1 : 2;
  for (unsigned ArgNo = 0; ArgNo != Pointers; ++ArgNo) {
    removeParamAttr(ArgNo, Attribute::Alignment);
    if (Bytes > 1)
      addParamAttr(ArgNo,
                   Attribute::getWithAlignment(getContext(), Align(Bytes)));
  }
}

bool MemIntrinsicCall::isVolatile() const {
  // Older writers of the dialect gave the intrinsics no volatile operand.
  unsigned ArgNo = isDialectForm() ? DialectVolatileArg : LLVM14VolatileArg;
  const auto *C =
      ArgNo < arg_size() ? dyn_cast<ConstantInt>(getArgOperand(ArgNo)) : nullptr;
  return C && !C->isZero();
}

bool MemIntrinsicCall::classof(const Value *V) {
  MemIntrinsicCall::Kind K;
  return classify(V, K) != Form::None;
}
