//===- TransShiftToSwitch.cpp - Shifts of small constants to switches -----===//
//
// At the speed level, a shift of a small integer constant by an amount whose
// known bits bound it to a few values becomes a switch over the amount: one
// case block per value and a PHI node in the continuation that takes the
// constant already shifted by it. An amount that may reach the width is
// masked first; the shift's result is undefined there anyway.
//
//===----------------------------------------------------------------------===//

#include "velmor/IR/ParamAttr.h"
#include "velmor/Support/VelmorOptions.h"
#include "velmor/Transforms/Scalar.h"

#include "llvm/ADT/DepthFirstIterator.h"
#include "llvm/ADT/SmallVector.h"
#include "llvm/ADT/Twine.h"
#include "llvm/Analysis/ValueTracking.h"
#include "llvm/IR/CFG.h"
#include "llvm/IR/Constants.h"
#include "llvm/IR/Function.h"
#include "llvm/IR/Instructions.h"
#include "llvm/IR/Module.h"
#include "llvm/Pass.h"
#include "llvm/Support/CommandLine.h"
#include "llvm/Support/KnownBits.h"
#include "llvm/Support/MathExtras.h"
#include "llvm/Transforms/Utils/BasicBlockUtils.h"

using namespace llvm;
using namespace velmor;

static cl::opt<bool>
    DisableTransShiftToSwitch("disable-trans-shift-to-switch", cl::Hidden,
                              cl::desc("Disable to transform shift to switch"));

namespace {

/// One shift to rewrite.
struct Candidate {
  ConstantInt *Mask; ///< applied to the amount first, or null
  unsigned NumCases;
  BinaryOperator *Shift;
  Value *Amount;
  IntegerType *Ty;
  ConstantInt *Shifted;
};

class TransShiftToSwitch : public FunctionPass {
public:
  static char ID;
  TransShiftToSwitch() : FunctionPass(ID) {}

  StringRef getPassName() const override { return "TransShiftToSwitch Pass"; }
  bool runOnFunction(Function &F) override;
};

} // namespace

char TransShiftToSwitch::ID = 0;

FunctionPass *velmor::createTransShiftToSwitchPass() {
  return new TransShiftToSwitch();
}

/// The record for \p I when it shifts a constant of 2 to 16 bits by an
/// amount of k >= 2 free low bits.
static bool isCandidate(Instruction &I, const DataLayout &DL, Candidate &C) {
  auto *Shift = dyn_cast<BinaryOperator>(&I);
  if (!Shift || !Shift->isShift())
    return false;
  auto *Ty = dyn_cast<IntegerType>(Shift->getType());
  if (!Ty)
    return false;
  auto *Shifted = dyn_cast<ConstantInt>(Shift->getOperand(0));
  Value *Amount = Shift->getOperand(1);
  if (!Shifted || isa<ConstantInt>(Amount))
    return false;
  unsigned W = Ty->getBitWidth();
  // Masking an amount of a width that is not a power of two to the bits
  // below the width would cut amounts the shift defines.
  if (W > 16 || !isPowerOf2_32(W))
    return false;
  KnownBits Known = computeKnownBits(Amount, DL, /*Depth=*/0);
  if (!Known.One.isZero() ||
      Known.Zero.countLeadingOnes() + Known.Zero.countTrailingZeros() != W)
    return false;
  unsigned K = Known.Zero.countTrailingZeros();
  if (K < 2)
    return false;
  unsigned M = Log2_32(W);
  if (K <= M)
    C = {nullptr, 1u << K, Shift, Amount, Ty, Shifted};
  else
    C = {ConstantInt::get(Ty, (1u << M) - 1), W, Shift, Amount, Ty, Shifted};
  return true;
}

static void rewrite(const Candidate &C) {
  BinaryOperator *Shift = C.Shift;
  BasicBlock *B = Shift->getParent();
  BasicBlock *N = SplitBlock(B, Shift);
  B->getTerminator()->eraseFromParent();
  Value *Cond = C.Amount;
  if (C.Mask)
    Cond = BinaryOperator::Create(Instruction::And, C.Amount, C.Mask,
                                  C.Amount->getName(), B);
  SwitchInst *SI = SwitchInst::Create(Cond, N, C.NumCases, B);
  PHINode *PN = PHINode::Create(C.Ty, C.NumCases + 1,
                                Shift->getName() + ".phi", Shift);
  LLVMContext &Ctx = B->getContext();
  for (unsigned I = 0; I != C.NumCases; ++I) {
    BasicBlock *Case =
        BasicBlock::Create(Ctx, "case." + Twine(I), B->getParent(), N);
    BranchInst::Create(N, Case);
    ConstantInt *V = ConstantInt::get(C.Ty, I);
    SI->addCase(V, Case);
    PN->addIncoming(
        ConstantExpr::get(Shift->getOpcode(), C.Shifted, V), Case);
  }
  PN->addIncoming(UndefValue::get(C.Ty), B);
  Shift->replaceAllUsesWith(PN);
  Shift->eraseFromParent();
}

bool TransShiftToSwitch::runOnFunction(Function &F) {
  if (DisableTransShiftToSwitch || OptimizeLevel != OptLevel::Speed ||
      hasFunctionAttr(F, ParamAttr::InlineAsm))
    return false;
  const DataLayout &DL = F.getParent()->getDataLayout();
  SmallVector<Candidate, 4> Candidates;
  for (BasicBlock *BB : depth_first(&F.getEntryBlock()))
    for (Instruction &I : *BB) {
      Candidate C;
      if (isCandidate(I, DL, C))
        Candidates.push_back(C);
    }
  for (auto It = Candidates.rbegin(), E = Candidates.rend(); It != E; ++It)
    rewrite(*It);
  return !Candidates.empty();
}
