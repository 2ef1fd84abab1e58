//===- InstructionUtils.cpp - Shapes the narrow targets treat apart -------===//

#include "velmor/Transforms/Utils/InstructionUtils.h"
#include "velmor/IR/IRQueries.h"
#include "velmor/Support/ErrorHandling.h"
#include "velmor/Support/SectionInfo.h"

#include "llvm/Analysis/ValueTracking.h"
#include "llvm/IR/Constants.h"
#include "llvm/IR/GlobalVariable.h"
#include "llvm/IR/Instructions.h"
#include "llvm/IR/Operator.h"
#include "llvm/IR/PatternMatch.h"
#include "llvm/Support/CommandLine.h"

using namespace llvm;
using namespace velmor;

namespace {

enum MachineArchitectureTy : char { MarchNone = 0, MarchVekt = 1, MarchKesh = 2 };

cl::opt<bool> EnableUniformLoad(
    "enable-reject-convert-of-uniformload-and-operand-gep-for-fenn",
    cl::Hidden, cl::init(false),
    cl::desc("Reject Convert Of 'uniform.load' and Operand GEP"));

cl::opt<bool>
    EnableCodeSizeEvaluation("enable-code-size-evaluation", cl::Hidden,
                             cl::init(false),
                             cl::desc("Enable code size evaluation for "
                                      "instruction"));

cl::opt<MachineArchitectureTy> MarchOfCodeSizeEvaluation(
    "march-of-code-size-evaluation", cl::Hidden, cl::init(MarchNone),
    cl::desc("Select machine architecture in Instruction"),
    cl::values(clEnumValN(MarchNone, "none", "select no architecture(init)"),
               clEnumValN(MarchVekt, "vekt", "select vekt"),
               clEnumValN(MarchKesh, "kesh", "select kesh")));

/// The code size of a multiplication by \p K on the selected target.
unsigned constMulCodeSize(const ConstantInt *K) {
  const APInt &V = K->getValue();
  unsigned SignedWidth = V.getMinSignedBits();
  auto FitsUnsigned = [&](unsigned Bits) { return V.getActiveBits() <= Bits; };
  switch (MarchOfCodeSizeEvaluation) {
  case MarchVekt:
    if (FitsUnsigned(4))
      return 2;
    if (SignedWidth <= 8)
      return 3;
    if (SignedWidth <= 16)
      return 4;
    if (SignedWidth <= 24)
      return 5;
    return 6;
  case MarchKesh:
    if (SignedWidth <= 9 || FitsUnsigned(9))
      return 4;
    if (SignedWidth <= 16)
      return 8;
    return 10;
  default:
    VELMOR_INTERNAL_ERROR("Illegal architechure!");
  }
}

/// The one-bit test shared by the four public recognisers: \p BO is an i8
/// \p Opcode whose second operand is a constant that is (after complementing
/// it when \p Invert is set) a power of two; \p Bit is that power.
bool isBitOpLogicalInst(const BinaryOperator *BO, Instruction::BinaryOps Opcode,
                        bool Invert, unsigned &Bit) {
  Bit = 0;
  if (!BO->getType()->isIntegerTy(8) || BO->getOpcode() != Opcode)
    return false;
  const auto *C = dyn_cast<ConstantInt>(BO->getOperand(1));
  if (!C)
    return false;
  APInt Mask = Invert ? ~C->getValue() : C->getValue();
  if (!Mask.isPowerOf2())
    return false;
  Bit = Mask.countTrailingZeros();
  return true;
}

/// The only user of \p I when it has one use, else null.
Instruction *getSingleUser(Instruction *I) {
  return I->hasOneUse() ? dyn_cast<Instruction>(*I->user_begin()) : nullptr;
}

} // namespace

bool velmor::IsUnprofitableConversionShlToMul(Instruction *I) {
  if (!EnableCodeSizeEvaluation || MarchOfCodeSizeEvaluation == MarchNone ||
      I->getOpcode() != Instruction::Shl)
    return false;
  auto *Amount = dyn_cast<ConstantInt>(I->getOperand(1));
  if (!Amount)
    return false;
  auto *Mul = dyn_cast<BinaryOperator>(I->getOperand(0));
  if (!Mul || Mul->getOpcode() != Instruction::Mul) {
    Mul = dyn_cast_or_null<BinaryOperator>(getSingleUser(I));
    if (!Mul || Mul->getOpcode() != Instruction::Mul)
      return false;
  }
  auto *K = dyn_cast<ConstantInt>(Mul->getOperand(0));
  if (!K)
    K = dyn_cast<ConstantInt>(Mul->getOperand(1));
  if (!K || K->getType() != Amount->getType())
    return false;
  auto *Merged = dyn_cast<ConstantInt>(ConstantExpr::getShl(K, Amount));
  if (!Merged)
    return false;
  return constMulCodeSize(K) + 2 < constMulCodeSize(Merged);
}

bool velmor::IsBitClear(BinaryOperator *BO, unsigned &Bit) {
  return isBitOpLogicalInst(BO, Instruction::And, /*Invert=*/true, Bit);
}

bool velmor::IsBitSet(BinaryOperator *BO, unsigned &Bit) {
  return isBitOpLogicalInst(BO, Instruction::Or, /*Invert=*/false, Bit);
}

bool velmor::IsBitNot(BinaryOperator *BO, unsigned &Bit) {
  return isBitOpLogicalInst(BO, Instruction::Xor, /*Invert=*/false, Bit);
}

bool velmor::IsBitTest(BinaryOperator *BO, unsigned &Bit) {
  return isBitOpLogicalInst(BO, Instruction::And, /*Invert=*/false, Bit);
}

Instruction *velmor::GetNextInstruction(Instruction *I) {
  Instruction *Next = I->getNextNode();
  while (Next && isDbgMarkerCall(Next))
    Next = Next->getNextNode();
  if (!Next)
    VELMOR_INTERNAL_ERROR("No instruction follows in the block");
  return Next;
}

bool velmor::IsBitOpLoad(LoadInst *LI) {
  auto *Op = dyn_cast_or_null<BinaryOperator>(getSingleUser(LI));
  if (!Op || Op != GetNextInstruction(LI) || !Op->hasOneUse())
    return false;
  unsigned Bit;
  if (!IsBitSet(Op, Bit) && !IsBitClear(Op, Bit) && !IsBitNot(Op, Bit))
    return false;
  auto *SI = dyn_cast<StoreInst>(*Op->user_begin());
  return SI && SI == GetNextInstruction(Op) &&
         SI->getPointerOperand() == LI->getPointerOperand();
}

bool velmor::isBitCast(const Value *V) { return isa<BitCastOperator>(V); }

bool velmor::IsUniformLoad(const Value *V) {
  if (!EnableUniformLoad)
    return false;
  if (!V)
    VELMOR_INTERNAL_ERROR("ロード対象のValueオブジェクトがNULL");
  while (true) {
    if (const auto *GV = dyn_cast<GlobalVariable>(V))
      return SectionInfo().getSectionType(*GV) == SectionInfo::ConstantSection;
    if (const auto *GEP = dyn_cast<GEPOperator>(V)) {
      V = GEP->getPointerOperand();
      continue;
    }
    const auto *BC = dyn_cast<BitCastOperator>(V);
    if (!BC || !BC->getType()->isPointerTy())
      return false;
    Type *SrcTy = BC->getOperand(0)->getType();
    if (!SrcTy->isPointerTy())
      return false;
    Type *Pointee = SrcTy->getPointerElementType();
    if (auto *AT = dyn_cast<ArrayType>(Pointee))
      Pointee = AT->getElementType();
    if (Pointee != BC->getType()->getPointerElementType())
      return false;
    V = BC->getOperand(0);
  }
}

bool velmor::isLoopSuspendingInstruction(const Instruction *I) {
  if (isSafeToSpeculativelyExecute(I))
    return false;
  if (const auto *LI = dyn_cast<LoadInst>(I))
    return LI->isVolatile();
  if (const auto *SI = dyn_cast<StoreInst>(I))
    return SI->isVolatile();
  return !isDbgMarkerCall(I);
}

bool velmor::areLogOpOfMaskedICmpsFoldable(ICmpInst *LHS, ICmpInst *RHS,
                                           bool IsAnd, bool Invert) {
  using namespace PatternMatch;
  ICmpInst::Predicate Pred =
      Invert ? LHS->getInversePredicate() : LHS->getPredicate();
  if (Pred != (IsAnd ? ICmpInst::ICMP_EQ : ICmpInst::ICMP_NE) ||
      RHS->getPredicate() != Pred)
    return false;
  auto *Zero = dyn_cast<ConstantInt>(LHS->getOperand(1));
  if (!Zero || !Zero->isZero() || RHS->getOperand(1) != Zero)
    return false;
  Value *X, *Y;
  if (!match(LHS->getOperand(0), m_And(m_Value(X), m_ConstantInt())) ||
      !match(RHS->getOperand(0), m_And(m_Value(Y), m_ConstantInt())))
    return false;
  return X == Y && X->getType()->isIntegerTy(8);
}
