//===- InstCombineVectorElts.cpp - Demanded vector elements ----------------===//
//
// Simplifies a vector value knowing which of its elements its user reads:
// elements nobody reads become undefined, and an operation whose only
// demanded element is passed through from its vector operand gives way to
// that operand. Element sets are 64-bit masks, bit i for element i; wider
// vectors are left unchanged. Also decides whether one element of a vector
// value is cheap to compute on its own.
//
//===----------------------------------------------------------------------===//

#include "InstCombiner.h"
#include "InstCombineHelpers.h"

#include "velmor/Support/ErrorHandling.h"

#include "llvm/IR/Constants.h"
#include "llvm/IR/IntrinsicInst.h"
#include "llvm/IR/IntrinsicsX86.h"

using namespace llvm;
using namespace velmor;

/// The deepest operand level the element search visits.
static const unsigned MaxEltsDepth = 10;

/// True for the element-0 operations whose other elements come from the
/// first operand.
static bool isScalarLaneIntrinsic(const Instruction *I) {
  auto *II = dyn_cast<IntrinsicInst>(I);
  if (!II)
    return false;
  switch (II->getIntrinsicID()) {
  case Intrinsic::x86_sse_min_ss:
  case Intrinsic::x86_sse_max_ss:
  case Intrinsic::x86_sse2_min_sd:
  case Intrinsic::x86_sse2_max_sd:
    return true;
  default:
    return false;
  }
}

Value *InstCombiner::SimplifyDemandedVectorElts(Value *V, uint64_t Demanded,
                                                uint64_t &UndefElts,
                                                unsigned Depth) {
  auto *VTy = dyn_cast<FixedVectorType>(V->getType());
  // Element sets hold 64 elements; a wider vector is valid IR and simply
  // stays as it is.
  if (!VTy || VTy->getNumElements() > 64)
    return nullptr;
  unsigned W = VTy->getNumElements();
  uint64_t EltMask = ~0ULL >> (64 - W);
  if (Demanded == EltMask || (Demanded & ~EltMask) != 0)
    VELMOR_INTERNAL_ERROR("Invalid DemandedElts!");

  if (isa<UndefValue>(V)) {
    UndefElts = EltMask;
    return nullptr;
  }
  if (Demanded == 0) {
    UndefElts = EltMask;
    return UndefValue::get(VTy);
  }

  UndefElts = 0;
  Type *EltTy = VTy->getElementType();
  if (isa<ConstantAggregateZero>(V)) {
    SmallVector<Constant *, 16> Elts;
    for (unsigned I = 0; I != W; ++I)
      Elts.push_back(Demanded >> I & 1 ? Constant::getNullValue(EltTy)
                                       : UndefValue::get(EltTy));
    UndefElts = Demanded ^ EltMask;
    return ConstantVector::get(Elts);
  }
  if (isa<ConstantVector>(V) || isa<ConstantDataVector>(V)) {
    auto *C = cast<Constant>(V);
    SmallVector<Constant *, 16> Elts;
    for (unsigned I = 0; I != W; ++I) {
      Constant *Elt = C->getAggregateElement(I);
      if (!(Demanded >> I & 1) || isa<UndefValue>(Elt)) {
        Elts.push_back(UndefValue::get(EltTy));
        UndefElts |= 1ULL << I;
      } else {
        Elts.push_back(Elt);
      }
    }
    Constant *New = ConstantVector::get(Elts);
    return New != V ? New : nullptr;
  }

  auto *I = dyn_cast<Instruction>(V);
  if (!V->hasOneUse() || Depth == MaxEltsDepth || !I)
    return nullptr;

  bool MadeChange = false;
  uint64_t UndefElts2 = 0;
  // Simplifies operand \p OpNo of I under \p D; the undefined elements go
  // to \p U.
  auto Operand = [&](unsigned OpNo, uint64_t D, uint64_t &U) {
    if (Value *New = SimplifyDemandedVectorElts(I->getOperand(OpNo), D, U,
                                                Depth + 1)) {
      I->setOperand(OpNo, New);
      MadeChange = true;
    }
  };

  switch (I->getOpcode()) {
  default:
    if (!isScalarLaneIntrinsic(I))
      break;
    Operand(0, Demanded, UndefElts);
    Operand(1, Demanded, UndefElts2);
    UndefElts &= UndefElts2;
    break;
  case Instruction::InsertElement: {
    auto *Idx = dyn_cast<ConstantInt>(I->getOperand(2));
    if (!Idx) {
      Operand(0, Demanded, UndefElts);
      break;
    }
    // Writing an element nobody reads (or none at all) leaves the vector
    // operand.
    if (Idx->getValue().uge(W) || !(Demanded >> Idx->getZExtValue() & 1)) {
      AddToWorkList(I);
      return AddSoonDeadInstToWorklist(*I, 0);
    }
    uint64_t Elt = 1ULL << Idx->getZExtValue();
    Operand(0, Demanded & ~Elt, UndefElts);
    UndefElts &= ~Elt;
    break;
  }
  case Instruction::BitCast: {
    auto *SrcTy = dyn_cast<FixedVectorType>(I->getOperand(0)->getType());
    if (!SrcTy || SrcTy->getNumElements() != W)
      break;
    Operand(0, Demanded, UndefElts);
    break;
  }
  case Instruction::Add:
  case Instruction::FAdd:
  case Instruction::Sub:
  case Instruction::FSub:
  case Instruction::Mul:
  case Instruction::FMul:
  case Instruction::And:
  case Instruction::Or:
  case Instruction::Xor:
    Operand(0, Demanded, UndefElts);
    Operand(1, Demanded, UndefElts2);
    UndefElts &= UndefElts2;
    break;
  }
  return MadeChange ? I : nullptr;
}

bool velmor::CheapToScalarize(Value *V, bool IsConstant) {
  if (isa<ConstantAggregateZero>(V))
    return true;
  if (isa<ConstantVector>(V) || isa<ConstantDataVector>(V))
    return IsConstant || cast<Constant>(V)->getSplatValue() != nullptr;
  auto *I = dyn_cast<Instruction>(V);
  if (!I)
    return false;
  if (isa<InsertElementInst>(I))
    return IsConstant && isa<ConstantInt>(I->getOperand(2));
  if (isa<LoadInst>(I))
    return I->hasOneUse();
  if (isa<BinaryOperator>(I) || isa<CmpInst>(I))
    return I->hasOneUse() && (CheapToScalarize(I->getOperand(0), IsConstant) ||
                              CheapToScalarize(I->getOperand(1), IsConstant));
  return false;
}
