//===- IntrinsicVelmorTest.cpp - Creating and folding our intrinsics ------===//

#include "ErrorText.h"
#include "UtilsTestIR.h"

#include "velmor/Analysis/StripCombineBlocker.h"
#include "velmor/Bitcode/DialectMap.h"
#include "velmor/IR/ParamAttr.h"
#include "velmor/Transforms/Utils/CombineBlocker.h"
#include "velmor/Transforms/Utils/IntrinsicVelmor.h"

#include "llvm/IR/Constants.h"
#include "llvm/IR/Instructions.h"

#include <functional>

using namespace llvm;
using namespace velmor;
using namespace velmor::test;

namespace {

const char *FoldIR = R"IR(
declare i32 @llvm.velmor.smax.i32(i32, i32)
declare i8 @llvm.velmor.smin.i8(i8, i8)
declare i8 @llvm.velmor.umax.i8(i8, i8)
declare i8 @llvm.velmor.umin.i8(i8, i8)
declare i16 @llvm.velmor.umax.i16(i16, i16)
declare i32 @llvm.velmor.umin.i32(i32, i32)
declare i8 @llvm.velmor.abs.i8(i8)
declare i16 @llvm.velmor.abs.i16(i16)
declare i32 @llvm.velmor.combine_blocker.i32(i32)
declare i32 @ordinary(i32, i32)

define void @f(i32 %x) {
  %smax = call i32 @llvm.velmor.smax.i32(i32 5, i32 -3)
  %smax.rev = call i32 @llvm.velmor.smax.i32(i32 -3, i32 5)
  %smin = call i8 @llvm.velmor.smin.i8(i8 5, i8 -3)
  %umax = call i8 @llvm.velmor.umax.i8(i8 200, i8 100)
  %umax.rev = call i8 @llvm.velmor.umax.i8(i8 100, i8 200)
  %umin = call i8 @llvm.velmor.umin.i8(i8 200, i8 100)
  %umax.same.sign = call i16 @llvm.velmor.umax.i16(i16 7, i16 9)
  %umin.minus.one = call i32 @llvm.velmor.umin.i32(i32 -1, i32 1)
  %abs.min = call i8 @llvm.velmor.abs.i8(i8 -128)
  %abs.neg = call i8 @llvm.velmor.abs.i8(i8 -5)
  %abs.pos = call i16 @llvm.velmor.abs.i16(i16 7)
  %not.constant = call i32 @llvm.velmor.smax.i32(i32 %x, i32 4)
  %blocker = call i32 @llvm.velmor.combine_blocker.i32(i32 3)
  %ordinary = call i32 @ordinary(i32 1, i32 2)
  %add = add i32 1, 2
  ret void
}
)IR";

TEST(IntrinsicVelmorTest, FoldsConstantOperands) {
  struct Case {
    const char *Name;
    bool Folds;
    int64_t Value;
  } Cases[] = {
      {"smax", true, 5},
      {"smax.rev", true, 5},
      {"smin", true, -3},
      // Unsigned order, where the sign bits of the operands differ.
      {"umax", true, int8_t(200)},
      {"umax.rev", true, int8_t(200)},
      {"umin", true, 100},
      {"umax.same.sign", true, 9},
      {"umin.minus.one", true, 1},
      // The negation wraps: the most negative value stays.
      {"abs.min", true, -128},
      {"abs.neg", true, 5},
      {"abs.pos", true, 7},
      {"not.constant", false, 0},
      {"blocker", false, 0},
      {"ordinary", false, 0},
      {"add", false, 0},
  };
  LLVMContext Ctx;
  auto M = parseModule(Ctx, FoldIR);
  ASSERT_TRUE(M);
  Function &F = *M->getFunction("f");
  for (const Case &C : Cases) {
    SCOPED_TRACE(C.Name);
    Instruction *I = findInst(F, C.Name);
    ASSERT_NE(I, nullptr);
    auto *Folded = dyn_cast_or_null<ConstantInt>(ConstantFoldVelmorIntrinsic(I));
    EXPECT_EQ(Folded != nullptr, C.Folds);
    if (Folded && C.Folds) {
      EXPECT_EQ(Folded->getSExtValue(), C.Value);
    }
  }
}

TEST(IntrinsicVelmorTest, RecognisersTellTheFamiliesApart) {
  using Recogniser = bool (*)(const CallInst *);
  struct Row {
    const char *Name;
    Recogniser Test;
    // Accepted families: smax, smin, umax, umin, abs, combine blocker.
    bool Accepts[6];
  } Rows[] = {
      {"isaVelmorSMax", isaVelmorSMax, {1, 0, 0, 0, 0, 0}},
      {"isaVelmorSMin", isaVelmorSMin, {0, 1, 0, 0, 0, 0}},
      {"isaVelmorUMax", isaVelmorUMax, {0, 0, 1, 0, 0, 0}},
      {"isaVelmorUMin", isaVelmorUMin, {0, 0, 0, 1, 0, 0}},
      {"isaVelmorMax", isaVelmorMax, {1, 0, 1, 0, 0, 0}},
      {"isaVelmorMin", isaVelmorMin, {0, 1, 0, 1, 0, 0}},
      {"isaVelmorSMaxMin", isaVelmorSMaxMin, {1, 1, 0, 0, 0, 0}},
      {"isaVelmorUMaxMin", isaVelmorUMaxMin, {0, 0, 1, 1, 0, 0}},
      {"isaVelmorMaxMin", isaVelmorMaxMin, {1, 1, 1, 1, 0, 0}},
      {"isaVelmorABS", isaVelmorABS, {0, 0, 0, 0, 1, 0}},
  };
  const char *Families[] = {"smax", "smin", "umax", "umin", "abs",
                            "combine_blocker"};
  LLVMContext Ctx;
  Module M("m", Ctx);
  for (const char *Width : {"i8", "i16", "i32"}) {
    for (unsigned Fam = 0; Fam != 6; ++Fam) {
      std::string Name =
          std::string("llvm.velmor.") + Families[Fam] + "." + Width;
      SCOPED_TRACE(Name);
      velmor::Intrinsic::ID ID = velmor::Intrinsic::lookupIntrinsicID(Name, false);
      Function *Decl = velmor::Intrinsic::getDeclaration(&M, ID);
      SmallVector<Value *, 2> Args;
      for (Type *Ty : Decl->getFunctionType()->params())
        Args.push_back(UndefValue::get(Ty));
      std::unique_ptr<CallInst> Call(CallInst::Create(Decl, Args));
      for (const Row &R : Rows)
        EXPECT_EQ(R.Test(Call.get()), R.Accepts[Fam]) << R.Name;
    }
  }
  // A call of an ordinary function and an indirect call belong to none.
  FunctionType *FTy = FunctionType::get(Type::getInt32Ty(Ctx), false);
  Function *Plain =
      Function::Create(FTy, GlobalValue::ExternalLinkage, "plain", M);
  std::unique_ptr<CallInst> Direct(CallInst::Create(Plain));
  std::unique_ptr<CallInst> Indirect(
      CallInst::Create(FTy, UndefValue::get(FTy->getPointerTo())));
  for (const Row &R : Rows) {
    EXPECT_FALSE(R.Test(Direct.get())) << R.Name;
    EXPECT_FALSE(R.Test(Indirect.get())) << R.Name;
  }
}

const char *CreateIR = R"IR(
define void @f(i8 %a8, i16 %a16, i32 %a32, i64 %a64, i1 %a1,
               <4 x i8> %v4i8, <2 x i32> %v2i32, i64 %w, <2 x float> %v2f) {
entry:
  ret void
}
)IR";

struct CreateFixture : ::testing::Test {
  LLVMContext Ctx;
  std::unique_ptr<Module> M = parseModule(Ctx, CreateIR);
  Function *F = M->getFunction("f");
  Instruction *Ret = &F->getEntryBlock().back();
  Value *arg(unsigned N) { return F->getArg(N); }
};

using IntrinsicVelmorCreateTest = CreateFixture;

TEST_F(IntrinsicVelmorCreateTest, MaxMinAndAbsByWidth) {
  using Binary = CallInst *(*)(Value *, Value *, Instruction *);
  struct Row {
    Binary Insert;
    const char *Family;
    const char *CallName;
  } Rows[] = {{insertIntrinsicSMax, "smax", "max"},
              {insertIntrinsicUMax, "umax", "max"},
              {insertIntrinsicSMin, "smin", "min"},
              {insertIntrinsicUMin, "umin", "min"}};
  for (unsigned ArgNo : {0u, 1u, 2u}) {
    Value *A = arg(ArgNo);
    std::string Suffix = "i" + std::to_string(A->getType()->getIntegerBitWidth());
    for (const Row &R : Rows) {
      CallInst *CI = R.Insert(A, A, Ret);
      EXPECT_EQ(CI->getCalledFunction()->getName(),
                std::string("llvm.velmor.") + R.Family + "." + Suffix);
      EXPECT_TRUE(CI->getName().startswith(R.CallName));
      EXPECT_EQ(CI->getNextNode(), Ret);
    }
    CallInst *Abs = insertIntrinsicAbs(A, Ret);
    EXPECT_EQ(Abs->getCalledFunction()->getName(), "llvm.velmor.abs." + Suffix);
    EXPECT_TRUE(Abs->getName().startswith("abs"));
  }
  EXPECT_TRUE(isValid(*M));
}

TEST_F(IntrinsicVelmorCreateTest, LoopCounterTakesItsArguments) {
  Value *One = ConstantInt::get(Type::getInt32Ty(Ctx), 1);
  CallInst *Dec = insertIntrinsicLpc(velmor::Intrinsic::fenn_dec_cmp_lpc, Ret, "dec",
                                     arg(2), One, One);
  EXPECT_EQ(Dec->arg_size(), 1u);
  EXPECT_EQ(Dec->getArgOperand(0), arg(2));
  EXPECT_EQ(Dec->getName(), "dec");
  CallInst *Set =
      insertIntrinsicLpc(velmor::Intrinsic::fenn_set_lpc, Ret, "", arg(2), One, One);
  EXPECT_EQ(Set->arg_size(), 3u);
  EXPECT_EQ(Set->getCalledFunction()->getName(), "llvm.fenn.set_lpc");
  EXPECT_TRUE(isValid(*M));
}

TEST_F(IntrinsicVelmorCreateTest, VectorCastAttributes) {
  struct Case {
    unsigned ArgNo;
    Type *To;
    const char *Callee;
    unsigned Align;
  } Cases[] = {
      {5, FixedVectorType::get(Type::getInt16Ty(Ctx), 2),
       "llvm.fenn.v4i8tov2i16", 4},
      {5, Type::getInt32Ty(Ctx), "llvm.fenn.v4i8toi32", 4},
      {6, FixedVectorType::get(Type::getInt8Ty(Ctx), 8),
       "llvm.fenn.v2i32tov8i8", 8},
      {6, Type::getInt64Ty(Ctx), "llvm.fenn.v2i32toi64", 8},
      {7, FixedVectorType::get(Type::getInt16Ty(Ctx), 4),
       "llvm.fenn.i64tov4i16", 8},
  };
  for (const Case &C : Cases) {
    SCOPED_TRACE(C.Callee);
    Value *V = arg(C.ArgNo);
    CallInst *CI =
        insertIntrinsicVectorCast(V->getType(), C.To, V, "cast", Ret);
    EXPECT_EQ(CI->getCalledFunction()->getName(), C.Callee);
    EXPECT_EQ(CI->getType(), C.To);
    EXPECT_TRUE(CI->hasFnAttr(Attribute::NoUnwind));
    EXPECT_TRUE(CI->hasFnAttr(Attribute::ReadNone));
    // The dialect's attribute word of the operand holds the alignment.
    bool FoundAlign = false;
    for (const dialect::AttrSlot &Slot :
         dialect::attributesToDialect(CI->getAttributes()))
      if (Slot.first == 1)
        FoundAlign = ParamAttr::getAlignment(Slot.second) == C.Align;
    EXPECT_TRUE(FoundAlign);
  }
  EXPECT_TRUE(isValid(*M));
}

TEST_F(IntrinsicVelmorCreateTest, CombineBlockerReplacesEveryUse) {
  ConstantInt *C = ConstantInt::get(Type::getInt32Ty(Ctx), 7);
  auto *Add = BinaryOperator::CreateAdd(C, C, "sum", Ret);
  CallInst *Blocker = insertCombineBlocker(C, Add, Add);
  EXPECT_EQ(Blocker->getCalledFunction()->getName(),
            "llvm.velmor.combine_blocker.i32");
  EXPECT_EQ(Blocker->getName(), "combine_blocker");
  EXPECT_EQ(Blocker->getNextNode(), Add);
  EXPECT_EQ(Add->getOperand(0), Blocker);
  EXPECT_EQ(Add->getOperand(1), Blocker);
  EXPECT_TRUE(isValid(*M));

  // Without a place the caller inserts the call.
  ConstantInt *C8 = ConstantInt::get(Type::getInt8Ty(Ctx), 1);
  auto *Or = BinaryOperator::CreateOr(arg(0), C8, "or", Ret);
  CallInst *Loose = insertCombineBlocker(C8, Or, nullptr);
  EXPECT_EQ(Loose->getParent(), nullptr);
  EXPECT_EQ(Or->getOperand(1), Loose);
  Loose->insertBefore(Or);
  EXPECT_TRUE(isValid(*M));

  // Looking through removes one level.
  ConstantInt *C16 = ConstantInt::get(Type::getInt16Ty(Ctx), 3);
  auto *Inner = BinaryOperator::CreateMul(arg(1), C16, "mul", Ret);
  CallInst *Wrapper = insertCombineBlocker(C16, Inner, Inner);
  // Wrapping the constant operand of the blocker nests two blockers.
  CallInst *Wrapped = insertCombineBlocker(C16, Wrapper, Wrapper);
  EXPECT_EQ(StripCombineBlocker(Wrapper), Wrapped);
  EXPECT_EQ(StripCombineBlocker(Wrapped), C16);
  EXPECT_EQ(StripCombineBlocker(Blocker), C);
  EXPECT_EQ(StripCombineBlocker(C), C);
  EXPECT_EQ(StripCombineBlocker(Add), Add);
}

using IntrinsicVelmorDeathTest = CreateFixture;

TEST_F(IntrinsicVelmorDeathTest, PreconditionsAreInternalErrors) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  IntegerType *I32 = Type::getInt32Ty(Ctx);
  ConstantInt *C = ConstantInt::get(I32, 7);
  ConstantInt *C64 = ConstantInt::get(Type::getInt64Ty(Ctx), 7);
  auto *Add = BinaryOperator::CreateAdd(arg(2), C, "sum", Ret);
  auto *Add64 = BinaryOperator::CreateAdd(arg(3), C64, "sum64", Ret);
  BasicBlock *Other = BasicBlock::Create(Ctx, "other", F);
  Instruction *Elsewhere = new UnreachableInst(Ctx, Other);
  std::unique_ptr<BinaryOperator> Loose(BinaryOperator::CreateAdd(C, C));
  struct Case {
    const char *Text;
    std::function<void()> Fail;
  } Cases[] = {
      {"size must be 8, 16 or 32",
       [&] { insertIntrinsicSMax(arg(3), arg(3), Ret); }},
      {"size must be 8, 16 or 32", [&] { insertIntrinsicAbs(arg(4), Ret); }},
      {"size must be 8, 16 or 32",
       [&] { insertIntrinsicUMin(arg(5), arg(5), Ret); }},
      {"V1 is null",
       [&] { insertIntrinsicLpc(velmor::Intrinsic::fenn_set_lpc, Ret, "", nullptr,
                                C, C); }},
      {"IntrinsicID must be fenn_set_lpc or fenn_dec_cmp_lpc",
       [&] { insertIntrinsicLpc(velmor::Intrinsic::velmor_abs_i32, Ret, "", C, C,
                                C); }},
      {"Value is null",
       [&] { insertIntrinsicVectorCast(nullptr, I32, C, "", Ret); }},
      {"Two is Same Type",
       [&] { insertIntrinsicVectorCast(I32, I32, C, "", Ret); }},
      {"Two is Different Size",
       [&] { insertIntrinsicVectorCast(arg(5)->getType(), arg(6)->getType(),
                                       arg(5), "", Ret); }},
      {"IntrinsicID is Not Set",
       [&] { insertIntrinsicVectorCast(arg(8)->getType(), arg(7)->getType(),
                                       arg(8), "", Ret); }},
      {"I does not use C", [&] { insertCombineBlocker(C64, Add, Add); }},
      {"I and InsertBefore must be in the same BB",
       [&] { insertCombineBlocker(C, Add, Elsewhere); }},
      {"size must be 8, 16 or 32",
       [&] { insertCombineBlocker(C64, Add64, Add64); }},
      {"not in any BasicBlock",
       [&] { insertCombineBlocker(C, Loose.get(), nullptr); }},
  };
  for (const Case &Case : Cases)
    EXPECT_EXIT(runWithErrorText(Case.Fail), testing::ExitedWithCode(6),
                internalErrorPattern(Case.Text))
        << Case.Text;
}

} // namespace
