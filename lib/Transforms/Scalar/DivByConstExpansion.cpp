//===- DivByConstExpansion.cpp - Divisions by constants to multiplications ===//
//
// Rewrites integer division and remainder by a constant. Remainders first
// become a mask (powers of two) or x - (x / d) * d, reusing a division of
// the same operands met earlier in the block; then divisions by powers of
// two become shifts and the other divisions (at most 32 bits wide) a
// multiplication by a magic number, taking the high word of the 64-bit
// product, and a few corrections (division by invariant integers using
// multiplication). The magic numbers are computed here on APInt and cached
// per divisor for the life of the pass.
//
//===----------------------------------------------------------------------===//

#include "velmor/PassTable/PassTable.h"
#include "velmor/Support/ErrorHandling.h"
#include "velmor/Transforms/Scalar.h"

#include "llvm/ADT/APInt.h"
#include "llvm/IR/Constants.h"
#include "llvm/IR/Function.h"
#include "llvm/IR/IRBuilder.h"
#include "llvm/IR/InstrTypes.h"
#include "llvm/IR/Instructions.h"
#include "llvm/Pass.h"
#include "llvm/Support/CommandLine.h"

#include <map>
#include <vector>

using namespace llvm;
using namespace velmor;

namespace {
enum Behavior { Prep, Expand, Full };
enum ExpansionMethod { Shift, Mul, Auto };
} // namespace

static cl::opt<bool> DisablePass("disable-divbyconst-expansion",
                                 cl::desc("Do not expand div-by-const"));

static cl::opt<Behavior> PassBehavior(
    "divbyconst-expansion-behavior", cl::Hidden, cl::init(Full),
    cl::desc("How to expand div-by-const (default=full)"),
    cl::values(clEnumValN(Prep, "prep",
                          "Do not expand div-by-const, but preprocess"),
               clEnumValN(Expand, "expand",
                          "Do not preprocess div-by-const, but expand"),
               clEnumValN(Full, "full", "Same as prep + expand")));

static cl::opt<ExpansionMethod> Method(
    "divbyconst-expansion-method", cl::Hidden, cl::init(Auto),
    cl::desc("How to expand div-by-const"),
    cl::values(
        clEnumValN(Shift, "shift", "Expand only 'n/(2^x)' with shift right"),
        clEnumValN(Mul, "mul", "Expand every div-by-const with multiplication"),
        clEnumValN(Auto, "auto",
                   "Expand 'n/(2^x)' with shift right, whlie the other with "
                   "multiplication")));

namespace {

/// The signed magic number of a divisor: the multiplier and the shift.
struct MagNumInfoS {
  int32_t magic;
  int32_t shift;
};

/// The unsigned magic number: multiplier, shift and whether the quotient
/// needs the add-and-halve correction (the multiplier has 33 bits).
struct MagNumInfoU {
  uint32_t magic;
  int32_t shift;
  bool needsAdd;
};

class DivByConstExpansion : public FunctionPass {
public:
  static char ID;
  DivByConstExpansion() : FunctionPass(ID) {}

  StringRef getPassName() const override { return "DivByConstExpansion"; }
  void getAnalysisUsage(AnalysisUsage &AU) const override {
    AU.setPreservesCFG();
  }
  /// LLVM 14 has no block passes: the blocks are rewritten one by one.
  bool runOnFunction(Function &F) override;

private:
  bool runOnBasicBlock(BasicBlock &BB);
  void seedCaches();
  bool preprocess(BasicBlock &BB);
  bool expand(BasicBlock &BB);
  Value *expandRemByPowerOf2(BinaryOperator *I);
  Value *expandSDivByGeneralConst(BinaryOperator *I);
  Value *expandUDivByGeneralConst(BinaryOperator *I);
  MagNumInfoS getSignedMagic(int32_t D);
  MagNumInfoU getUnsignedMagic(uint32_t D);

  /// Magic numbers by divisor; they live as long as the pass.
  std::map<int32_t, MagNumInfoS> signedMagicCache;
  std::map<uint32_t, MagNumInfoU> unsignedMagicCache;
};

} // namespace

char DivByConstExpansion::ID = 0;

static RegisterPass<DivByConstExpansion>
    LLVMRegistration("expand-divbyconst",
                     "Expand div-by-const into mul and some shifts, adds and "
                     "subs",
                     false, false);
static RegisterVelmorPass
    Registration("expand-divbyconst",
                 "Expand div-by-const into mul and some shifts, adds and subs",
                 velmor::callDefaultCtor<DivByConstExpansion>);

FunctionPass *velmor::createDivByConstExpansionPass() {
  return new DivByConstExpansion();
}

/// The signed magic number of \p D, 2 <= |D|: the smallest p >= 32 for
/// which 2^p / |D| rounded up is exact for every 32-bit dividend, found by
/// growing the quotients of 2^p by |D| and by the largest multiple-minus-one
/// nc of |D| one bit at a time.
static MagNumInfoS computeSignedMagic(int32_t D) {
  const unsigned W = 32;
  APInt Divisor(W, static_cast<uint32_t>(D));
  APInt AbsD = Divisor.abs();
  APInt TwoW1 = APInt::getSignedMinValue(W);
  APInt T = TwoW1 + Divisor.lshr(W - 1);
  APInt ANc = T - 1 - T.urem(AbsD);
  unsigned P = W - 1;
  APInt Q1 = TwoW1.udiv(ANc), R1 = TwoW1 - Q1 * ANc;
  APInt Q2 = TwoW1.udiv(AbsD), R2 = TwoW1 - Q2 * AbsD;
  APInt Delta(W, 0);
  do {
    ++P;
    Q1 <<= 1;
    R1 <<= 1;
    if (R1.uge(ANc)) {
      ++Q1;
      R1 -= ANc;
    }
    Q2 <<= 1;
    R2 <<= 1;
    if (R2.uge(AbsD)) {
      ++Q2;
      R2 -= AbsD;
    }
    Delta = AbsD - R2;
  } while (Q1.ult(Delta) || (Q1 == Delta && R1.isZero()));
  APInt Magic = Q2 + 1;
  if (D < 0)
    Magic.negate();
  return {static_cast<int32_t>(Magic.getZExtValue()),
          static_cast<int32_t>(P - W)};
}

/// The unsigned magic number of \p D >= 2. When the exact multiplier needs
/// 33 bits, its low 32 bits are returned with the add indicator set.
static MagNumInfoU computeUnsignedMagic(uint32_t D) {
  const unsigned W = 32;
  APInt Divisor(W, D);
  APInt AllOnes = APInt::getAllOnes(W);
  APInt SignBit = APInt::getSignedMinValue(W);
  APInt SignedMax = APInt::getSignedMaxValue(W);
  APInt Nc = AllOnes - (-Divisor).urem(Divisor);
  unsigned P = W - 1;
  APInt Q1 = SignBit.udiv(Nc), R1 = SignBit - Q1 * Nc;
  APInt Q2 = SignedMax.udiv(Divisor), R2 = SignedMax - Q2 * Divisor;
  bool NeedsAdd = false;
  APInt Delta(W, 0);
  do {
    ++P;
    if (R1.uge(Nc - R1)) {
      Q1 = Q1 + Q1 + 1;
      R1 = R1 + R1 - Nc;
    } else {
      Q1 = Q1 + Q1;
      R1 = R1 + R1;
    }
    if ((R2 + 1).uge(Divisor - R2)) {
      if (Q2.uge(SignedMax))
        NeedsAdd = true;
      Q2 = Q2 + Q2 + 1;
      R2 = R2 + R2 + 1 - Divisor;
    } else {
      if (Q2.uge(SignBit))
        NeedsAdd = true;
      Q2 = Q2 + Q2;
      R2 = R2 + R2 + 1;
    }
    Delta = Divisor - 1 - R2;
  } while (P < 2 * W && (Q1.ult(Delta) || (Q1 == Delta && R1.isZero())));
  return {static_cast<uint32_t>((Q2 + 1).getZExtValue()),
          static_cast<int32_t>(P - W), NeedsAdd};
}

void DivByConstExpansion::seedCaches() {
  // The divisors met most often; the values equal what the computation
  // gives.
  signedMagicCache[3] = {0x55555556, 0};
  signedMagicCache[5] = {0x66666667, 1};
  signedMagicCache[6] = {0x2AAAAAAB, 0};
  signedMagicCache[7] = {static_cast<int32_t>(0x92492493), 2};
  signedMagicCache[9] = {0x38E38E39, 1};
  signedMagicCache[25] = {0x51EB851F, 3};
  unsignedMagicCache[3] = {0xAAAAAAAB, 1, false};
  unsignedMagicCache[5] = {0xCCCCCCCD, 2, false};
  unsignedMagicCache[6] = {0xAAAAAAAB, 2, false};
  unsignedMagicCache[7] = {0x24924925, 3, true};
  unsignedMagicCache[9] = {0x38E38E39, 1, false};
  unsignedMagicCache[25] = {0x51EB851F, 3, false};
}

MagNumInfoS DivByConstExpansion::getSignedMagic(int32_t D) {
  auto It = signedMagicCache.find(D);
  if (It != signedMagicCache.end())
    return It->second;
  // An even divisor o * 2^z divides by o first, then shifts z further.
  if (D % 2 == 0) {
    unsigned Z = countTrailingZeros(static_cast<uint32_t>(D));
    It = signedMagicCache.find(D >> Z);
    if (It != signedMagicCache.end()) {
      MagNumInfoS Odd = It->second;
      return signedMagicCache[D] = {Odd.magic,
                                    Odd.shift + static_cast<int32_t>(Z)};
    }
  }
  return signedMagicCache[D] = computeSignedMagic(D);
}

MagNumInfoU DivByConstExpansion::getUnsignedMagic(uint32_t D) {
  auto It = unsignedMagicCache.find(D);
  if (It != unsignedMagicCache.end())
    return It->second;
  if (D % 2 == 0) {
    unsigned Z = countTrailingZeros(D);
    It = unsignedMagicCache.find(D >> Z);
    if (It != unsignedMagicCache.end()) {
      MagNumInfoU Odd = It->second;
      return unsignedMagicCache[D] = {
                 Odd.magic, Odd.shift + static_cast<int32_t>(Z), Odd.needsAdd};
    }
  }
  return unsignedMagicCache[D] = computeUnsignedMagic(D);
}

bool DivByConstExpansion::runOnFunction(Function &F) {
  bool Changed = false;
  for (BasicBlock &BB : F)
    Changed |= runOnBasicBlock(BB);
  return Changed;
}

bool DivByConstExpansion::runOnBasicBlock(BasicBlock &BB) {
  if (DisablePass)
    return false;
  seedCaches();
  bool Changed = false;
  if (PassBehavior != Expand) {
    Changed = preprocess(BB);
    if (PassBehavior == Prep)
      return Changed;
  }
  return expand(BB) || Changed;
}

/// The division or remainder \p I by a constant with a non-constant
/// dividend: its divisor, or null for anything else.
static ConstantInt *getConstantDivisor(Instruction &I) {
  if (!isa<BinaryOperator>(I) || isa<ConstantInt>(I.getOperand(0)))
    return nullptr;
  return dyn_cast<ConstantInt>(I.getOperand(1));
}

/// Redirects the uses of \p I to \p V and queues \p I for erasure.
static void replace(Instruction *I, Value *V,
                    std::vector<Instruction *> &Replaced) {
  I->replaceAllUsesWith(V);
  I->dropAllReferences();
  Replaced.push_back(I);
}

static void eraseAll(std::vector<Instruction *> &Replaced) {
  for (Instruction *I : Replaced)
    I->eraseFromParent();
}

bool DivByConstExpansion::preprocess(BasicBlock &BB) {
  std::vector<BinaryOperator *> Divisions;
  std::vector<Instruction *> Replaced;
  for (Instruction &Inst : BB) {
    ConstantInt *D = getConstantDivisor(Inst);
    if (!D)
      continue;
    auto *I = cast<BinaryOperator>(&Inst);
    unsigned Opcode = I->getOpcode();
    if (Opcode == Instruction::SDiv || Opcode == Instruction::UDiv) {
      Divisions.push_back(I);
      continue;
    }
    if (Opcode != Instruction::SRem && Opcode != Instruction::URem)
      continue;
    const APInt &DV = D->getValue();
    if (DV.isZero())
      continue;
    if (DV.isOne()) {
      replace(I, Constant::getNullValue(I->getType()), Replaced);
      continue;
    }
    bool Signed = Opcode == Instruction::SRem;
    if (DV.isPowerOf2() && !(Signed && DV.isMinSignedValue())) {
      replace(I, expandRemByPowerOf2(I), Replaced);
      continue;
    }
    if (I->getType()->getIntegerBitWidth() > 32)
      continue;
    unsigned DivOpcode = Signed ? Instruction::SDiv : Instruction::UDiv;
    Value *X = I->getOperand(0);
    Value *Q = nullptr;
    for (BinaryOperator *Div : llvm::reverse(Divisions))
      if (Div->getOpcode() == DivOpcode && Div->getType() == I->getType() &&
          Div->getOperand(0) == X && Div->getOperand(1) == D) {
        Q = Div;
        break;
      }
    IRBuilder<> B(I);
    if (!Q)
      Q = B.CreateBinOp(static_cast<Instruction::BinaryOps>(DivOpcode), X, D,
                        "dbcx");
    Value *P = B.CreateMul(Q, D, "dbcx");
    replace(I, B.CreateSub(X, P, "dbcx"), Replaced);
  }
  eraseAll(Replaced);
  return !Replaced.empty();
}

Value *DivByConstExpansion::expandRemByPowerOf2(BinaryOperator *I) {
  auto *D = cast<ConstantInt>(I->getOperand(1));
  if (!D->getValue().isPowerOf2())
    VELMOR_INTERNAL_ERROR("div by not a power of 2");
  Type *T = I->getType();
  Value *X = I->getOperand(0);
  Constant *Mask = ConstantInt::get(T, D->getValue() - 1);
  IRBuilder<> B(I);
  if (I->getOpcode() == Instruction::URem)
    return B.CreateAnd(X, Mask, "dbcx");
  if (I->getOpcode() != Instruction::SRem)
    VELMOR_INTERNAL_ERROR("srem or urem required");
  // A negative dividend keeps its sign: -((-x) & mask).
  Constant *AllOnes = Constant::getAllOnesValue(T);
  Constant *One = ConstantInt::get(T, 1);
  Value *K1 = B.CreateXor(X, AllOnes, "dbcx");
  Value *K2 = B.CreateAdd(K1, One, "dbcx");
  Value *K3 = B.CreateAnd(K2, Mask, "dbcx");
  Value *K4 = B.CreateXor(K3, AllOnes, "dbcx");
  Value *K5 = B.CreateAdd(K4, One, "dbcx");
  Value *P = B.CreateAnd(X, Mask, "dbcx");
  Value *C = B.CreateICmpSLT(X, Constant::getNullValue(T), "dbcx");
  return B.CreateSelect(C, K5, P, "dbcx");
}

bool DivByConstExpansion::expand(BasicBlock &BB) {
  std::vector<Instruction *> Replaced;
  for (Instruction &Inst : BB) {
    ConstantInt *D = getConstantDivisor(Inst);
    if (!D)
      continue;
    auto *I = cast<BinaryOperator>(&Inst);
    bool Signed = I->getOpcode() == Instruction::SDiv;
    if (!Signed && I->getOpcode() != Instruction::UDiv)
      continue;
    const APInt &DV = D->getValue();
    unsigned W = DV.getBitWidth();
    Value *X = I->getOperand(0);
    if (DV.isZero())
      continue;
    if (DV.isOne()) {
      replace(I, X, Replaced);
      continue;
    }
    if (Signed && DV.isAllOnes())
      continue;
    Value *Result = nullptr;
    if (Method != Mul && DV.isPowerOf2() &&
        !(Signed && DV.isMinSignedValue())) {
      unsigned E = DV.logBase2();
      IRBuilder<> B(I);
      if (Signed) {
        // Rounding toward zero: a negative dividend first gets d - 1 added.
        Value *T1 = B.CreateAShr(X, W - 1, "dbcx");
        Value *T2 = B.CreateLShr(T1, W - E, "dbcx");
        Value *T3 = B.CreateAdd(X, T2, "dbcx");
        Result = B.CreateAShr(T3, E, "dbcx");
      } else {
        Result = B.CreateLShr(X, E, "dbcx");
      }
    } else if (W <= 32) {
      Result =
          Signed ? expandSDivByGeneralConst(I) : expandUDivByGeneralConst(I);
    }
    if (Result)
      replace(I, Result, Replaced);
  }
  eraseAll(Replaced);
  return !Replaced.empty();
}

/// The high word of the 64-bit product of \p X32 and the magic number
/// \p Magic, both extended signed or unsigned.
static Value *createHighProduct(IRBuilder<> &B, Value *X32, uint32_t Magic,
                                bool Signed) {
  Type *I64 = B.getInt64Ty();
  Value *X64 = Signed ? B.CreateSExtOrBitCast(X32, I64, "dbcx")
                      : B.CreateZExtOrBitCast(X32, I64, "dbcx");
  Constant *M = Signed
                    ? ConstantInt::get(I64, static_cast<int32_t>(Magic), true)
                    : ConstantInt::get(I64, Magic);
  Value *P = B.CreateMul(X64, M, "dbcx");
  Value *H = B.CreateLShr(P, 32, "dbcx");
  return B.CreateTruncOrBitCast(H, B.getInt32Ty(), "dbcx");
}

Value *DivByConstExpansion::expandSDivByGeneralConst(BinaryOperator *I) {
  if (I->getOpcode() != Instruction::SDiv)
    VELMOR_INTERNAL_ERROR("sdiv required");
  Type *T = I->getType();
  if (T->getIntegerBitWidth() > 32)
    VELMOR_INTERNAL_ERROR("sdiv too wide");
  int32_t D = static_cast<int32_t>(
      cast<ConstantInt>(I->getOperand(1))->getValue().getSExtValue());
  if (D >= -1 && D <= 1)
    VELMOR_INTERNAL_ERROR("");
  IRBuilder<> B(I);
  Value *X32 = B.CreateSExtOrBitCast(I->getOperand(0), B.getInt32Ty(), "dbcx");
  MagNumInfoS Magic = getSignedMagic(D);
  Value *Q = createHighProduct(B, X32, Magic.magic, /*Signed=*/true);
  if (D > 0 && Magic.magic < 0)
    Q = B.CreateAdd(Q, X32, "dbcx");
  else if (D < 0 && Magic.magic > 0)
    Q = B.CreateSub(Q, X32, "dbcx");
  if (Magic.shift != 0)
    Q = B.CreateAShr(Q, Magic.shift, "dbcx");
  // Rounding toward zero: a negative quotient gets one added.
  Value *Sign = B.CreateLShr(Q, 31, "dbcx");
  Value *R = B.CreateAdd(Q, Sign, "dbcx");
  return B.CreateTruncOrBitCast(R, T, "dbcx");
}

Value *DivByConstExpansion::expandUDivByGeneralConst(BinaryOperator *I) {
  if (I->getOpcode() != Instruction::UDiv)
    VELMOR_INTERNAL_ERROR("udiv required");
  Type *T = I->getType();
  if (T->getIntegerBitWidth() > 32)
    VELMOR_INTERNAL_ERROR("udiv too wide");
  uint32_t D = static_cast<uint32_t>(
      cast<ConstantInt>(I->getOperand(1))->getValue().getZExtValue());
  if (D < 2)
    VELMOR_INTERNAL_ERROR("");
  IRBuilder<> B(I);
  Value *X32 = B.CreateZExtOrBitCast(I->getOperand(0), B.getInt32Ty(), "dbcx");
  MagNumInfoU Magic = getUnsignedMagic(D);
  Value *Q = createHighProduct(B, X32, Magic.magic, /*Signed=*/false);
  int32_t Shift = Magic.shift;
  if (Magic.needsAdd) {
    // The 33-bit multiplier: ((x - q) / 2 + q) >> (s - 1) cannot overflow.
    Value *T1 = B.CreateSub(X32, Q, "dbcx");
    Value *T2 = B.CreateLShr(T1, 1, "dbcx");
    Q = B.CreateAdd(T2, Q, "dbcx");
    --Shift;
  }
  if (Shift != 0)
    Q = B.CreateLShr(Q, Shift, "dbcx");
  return B.CreateTruncOrBitCast(Q, T, "dbcx");
}
