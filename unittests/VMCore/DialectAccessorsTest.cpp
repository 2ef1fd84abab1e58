//===- DialectAccessorsTest.cpp - The dialect's forms seen by meaning -----===//

#include "VMCoreTestUtil.h"

#include "velmor/IR/FreeInst.h"
#include "velmor/IR/InstructionFlags.h"
#include "velmor/IR/MallocInst.h"
#include "velmor/IR/MemIntrinsicCall.h"
#include "velmor/IR/MultipleReturnValues.h"

#include "llvm/IR/Constants.h"
#include "llvm/IR/InstIterator.h"
#include "llvm/IR/Instructions.h"
#include "llvm/IR/Verifier.h"
#include "gtest/gtest.h"

using namespace llvm;
using namespace velmor;
using namespace velmor::test;

namespace {

/// The instruction named \p Name in function \p F of \p M.
Instruction *inst(Module &M, StringRef F, StringRef Name) {
  for (Instruction &I : instructions(*M.getFunction(F)))
    if (I.getName() == Name)
      return &I;
  return nullptr;
}

// The forms the bitcode reader builds for the dialect's instructions.
const char *HeapIR = R"IR(
declare i32* @velmor.malloc(i32)
declare [4 x i8]* @velmor.malloc.1(i32)
declare void @velmor.free(i32*)
declare i32* @velmor.mallocx(i32)
declare void @free(i32*)

define void @f(i32 %n) {
  %one = call align 8 i32* @velmor.malloc(i32 1)
  %many = call [4 x i8]* @velmor.malloc.1(i32 %n)
  %other = call i32* @velmor.mallocx(i32 1)
  call void @velmor.free(i32* %one)
  call void @free(i32* %one)
  ret void
}
)IR";

TEST(DialectAccessorsTest, MallocAndFree) {
  LLVMContext Ctx;
  auto M = parseModule(Ctx, HeapIR);
  ASSERT_TRUE(M);
  auto *One = dyn_cast<MallocInst>(inst(*M, "f", "one"));
  auto *Many = dyn_cast<MallocInst>(inst(*M, "f", "many"));
  ASSERT_TRUE(One && Many);
  EXPECT_FALSE(isa<MallocInst>(inst(*M, "f", "other")));
  EXPECT_EQ(One->getAllocatedType(), Type::getInt32Ty(Ctx));
  EXPECT_FALSE(One->isArrayAllocation());
  EXPECT_EQ(One->getAlignment(), 8u);
  EXPECT_EQ(Many->getAllocatedType(), ArrayType::get(Type::getInt8Ty(Ctx), 4));
  EXPECT_TRUE(Many->isArrayAllocation());
  EXPECT_EQ(Many->getArraySize(), M->getFunction("f")->getArg(0));
  EXPECT_EQ(Many->getAlignment(), 0u);
  Many->setAlignment(16);
  EXPECT_EQ(Many->getAlignment(), 16u);
  One->setAlignment(0);
  EXPECT_EQ(One->getAlignment(), 0u);

  unsigned Frees = 0;
  for (Instruction &I : instructions(*M->getFunction("f")))
    if (auto *FI = dyn_cast<FreeInst>(&I)) {
      ++Frees;
      EXPECT_EQ(FI->getPointerOperand(), One);
    }
  EXPECT_EQ(Frees, 1u);
  EXPECT_FALSE(isa<FreeInst>(One));
  EXPECT_FALSE(isa<MallocInst>(&M->getFunction("f")->back().back()));
}

TEST(DialectAccessorsTest, MallocCreationReusesTheHelper) {
  LLVMContext Ctx;
  auto M = parseModule(Ctx, HeapIR);
  ASSERT_TRUE(M);
  Instruction *Ret = &M->getFunction("f")->back().back();
  Value *Count = ConstantInt::get(Type::getInt32Ty(Ctx), 3);
  MallocInst *Ints =
      MallocInst::Create(Type::getInt32Ty(Ctx), Count, 4, "ints", Ret);
  EXPECT_EQ(Ints->getCalledFunction(), M->getFunction("velmor.malloc"));
  EXPECT_EQ(Ints->getAlignment(), 4u);
  EXPECT_EQ(Ints->getName(), "ints");
  Type *Pair = ArrayType::get(Type::getInt16Ty(Ctx), 2);
  MallocInst *Pairs = MallocInst::Create(Pair, Count, 0, "pairs", Ret);
  EXPECT_EQ(Pairs->getAllocatedType(), Pair);
  EXPECT_TRUE(Pairs->getCalledFunction()->getName().startswith(
      "velmor.malloc."));
  EXPECT_EQ(MallocInst::Create(Pair, Count, 0, "", Ret)->getCalledFunction(),
            Pairs->getCalledFunction());
  EXPECT_FALSE(verifyModule(*M, &errs()));
}

const char *MemIR = R"IR(
declare void @velmor.llvm.memcpy.i32(i8*, i8*, i32, i32, i1)
declare void @velmor.llvm.memmove.i64(i8*, i8*, i64, i32, i1)
declare void @velmor.llvm.memset.i16(i8*, i8, i16, i32, i1)
declare void @velmor.llvm.memset.i32(i8*, i8, i32, i32)
declare void @llvm.memcpy.p0i8.p0i8.i32(i8*, i8*, i32, i1)
declare void @llvm.memmove.p0i8.p0i8.i64(i8*, i8*, i64, i1)
declare void @llvm.memset.p0i8.i32(i8*, i8, i32, i1)
declare void @memcpy(i8*, i8*, i32)

define void @f(i8* %d, i8* %s, i32 %n, i64 %l, i16 %h, i8 %v) {
  call void @velmor.llvm.memcpy.i32(i8* %d, i8* %s, i32 %n, i32 4, i1 false)
  call void @velmor.llvm.memmove.i64(i8* %d, i8* %s, i64 %l, i32 0, i1 true)
  call void @velmor.llvm.memset.i16(i8* %d, i8 %v, i16 %h, i32 2, i1 false)
  call void @velmor.llvm.memset.i32(i8* %d, i8 %v, i32 %n, i32 8)
  call void @llvm.memcpy.p0i8.p0i8.i32(i8* align 8 %d, i8* align 4 %s, i32 %n, i1 false)
  call void @llvm.memmove.p0i8.p0i8.i64(i8* %d, i8* %s, i64 %l, i1 true)
  call void @llvm.memset.p0i8.i32(i8* align 2 %d, i8 %v, i32 %n, i1 false)
  call void @memcpy(i8* %d, i8* %s, i32 %n)
  ret void
}
)IR";

TEST(DialectAccessorsTest, MemoryIntrinsicsInBothForms) {
  struct Case {
    MemIntrinsicCall::Kind Kind;
    bool Dialect;
    const char *Length;
    unsigned Align;
    bool Volatile;
  } Cases[] = {
      {MemIntrinsicCall::Copy, true, "n", 4, false},
      {MemIntrinsicCall::Move, true, "l", 1, true},
      {MemIntrinsicCall::Set, true, "h", 2, false},
      // Older writers left out the volatile operand.
      {MemIntrinsicCall::Set, true, "n", 8, false},
      {MemIntrinsicCall::Copy, false, "n", 4, false},
      {MemIntrinsicCall::Move, false, "l", 1, true},
      {MemIntrinsicCall::Set, false, "n", 2, false},
  };
  LLVMContext Ctx;
  auto M = parseModule(Ctx, MemIR);
  ASSERT_TRUE(M);
  Function &F = *M->getFunction("f");
  auto Arg = [&](StringRef Name) -> Value * {
    for (Argument &A : F.args())
      if (A.getName() == Name)
        return &A;
    return nullptr;
  };
  auto It = F.getEntryBlock().begin();
  for (const Case &C : Cases) {
    auto *MI = dyn_cast<MemIntrinsicCall>(&*It++);
    ASSERT_NE(MI, nullptr);
    SCOPED_TRACE(MI->getCalledFunction()->getName().str());
    EXPECT_EQ(MI->getKind(), C.Kind);
    EXPECT_EQ(MI->isDialectForm(), C.Dialect);
    EXPECT_EQ(MI->getDest(), Arg("d"));
    if (C.Kind == MemIntrinsicCall::Set)
      EXPECT_EQ(MI->getValue(), Arg("v"));
    else
      EXPECT_EQ(MI->getSource(), Arg("s"));
    EXPECT_EQ(MI->getLength(), Arg(C.Length));
    EXPECT_EQ(MI->getAlignment(), C.Align);
    EXPECT_EQ(MI->isVolatile(), C.Volatile);
    MI->setAlignment(16);
    EXPECT_EQ(MI->getAlignment(), 16u);
  }
  EXPECT_FALSE(isa<MemIntrinsicCall>(&*It));
  EXPECT_FALSE(verifyModule(*M, &errs()));
}

const char *ReturnIR = R"IR(
declare { i32, i8 } @two()

define { i32, i8 } @f(i32 %a, i8 %b) {
  %r = call { i32, i8 } @two()
  %x = extractvalue { i32, i8 } %r, 1
  %i0 = insertvalue { i32, i8 } undef, i32 %a, 0
  %i1 = insertvalue { i32, i8 } %i0, i8 %x, 1
  ret { i32, i8 } %i1, !velmor.mrv !0
}

define { i32, i8 } @partial(i32 %a) {
  %i0 = insertvalue { i32, i8 } undef, i32 %a, 0
  ret { i32, i8 } %i0, !velmor.mrv !0
}

define { i32, i8 } @plain({ i32, i8 } %v) {
  ret { i32, i8 } %v
}

!0 = !{}
)IR";

TEST(DialectAccessorsTest, GetResultAndReturnsOfSeveralValues) {
  LLVMContext Ctx;
  auto M = parseModule(Ctx, ReturnIR);
  ASSERT_TRUE(M);
  Function &F = *M->getFunction("f");
  auto Ret = [&](StringRef Name) {
    return cast<ReturnInst>(M->getFunction(Name)->back().getTerminator());
  };
  EXPECT_EQ(getGetResultField(*cast<ExtractValueInst>(inst(*M, "f", "x"))),
            1u);
  ASSERT_TRUE(isMultipleValueReturn(*Ret("f")));
  SmallVector<Value *, 2> Vals;
  getReturnValues(*Ret("f"), Vals);
  EXPECT_EQ(Vals, (SmallVector<Value *, 2>{F.getArg(0), inst(*M, "f", "x")}));

  // A field that no insertion sets returns undef.
  Vals.clear();
  getReturnValues(*Ret("partial"), Vals);
  ASSERT_EQ(Vals.size(), 2u);
  EXPECT_TRUE(isa<UndefValue>(Vals[1]));

  Vals.clear();
  EXPECT_FALSE(isMultipleValueReturn(*Ret("plain")));
  getReturnValues(*Ret("plain"), Vals);
  EXPECT_EQ(Vals, (SmallVector<Value *, 2>{M->getFunction("plain")->getArg(0)}));

  // Rebuilding the return gives the same values.
  BasicBlock *BB = Ret("f")->getParent();
  Ret("f")->eraseFromParent();
  ReturnInst *New = createMultipleValueReturn(
      {F.getArg(0), createGetResult(inst(*M, "f", "r"), 1, "y",
                                    inst(*M, "f", "i0"))},
      BB);
  Vals.clear();
  getReturnValues(*New, Vals);
  EXPECT_EQ(Vals, (SmallVector<Value *, 2>{F.getArg(0), inst(*M, "f", "y")}));
  EXPECT_FALSE(verifyModule(*M, &errs()));
}

const char *AccessIR = R"IR(
define void @f(i32* %p, i16* %q) {
  %old = load volatile i32, i32* %p, align 2, !velmor.evenaccess !0, !velmor.typechanged !0
  %new = load i32, i32* %p, align 4
  store volatile i16 7, i16* %q, align 1, !velmor.evenaccess !0
  store i32 %old, i32* %p, align 4, !velmor.typechanged !0
  ret void
}

!0 = !{}
)IR";

TEST(DialectAccessorsTest, ReplacementAccessTakesTheMarksAskedFor) {
  struct Mark {
    unsigned Bit;
    bool (*Has)(const Instruction &);
  } Marks[] = {
      {MarkAlignment,
       [](const Instruction &I) { return getLoadStoreAlignment(
                                             const_cast<Instruction *>(&I))
                                             .value() == 2; }},
      {MarkVolatile,
       [](const Instruction &I) {
         return isa<LoadInst>(I) ? cast<LoadInst>(I).isVolatile()
                                 : cast<StoreInst>(I).isVolatile();
       }},
      {MarkEvenAccess, isEvenAccess},
      {MarkTypeChanged, isTypeChanged},
  };
  for (unsigned Asked : {0u, unsigned(MarkAlignment | MarkEvenAccess),
                         unsigned(MarkVolatile | MarkTypeChanged),
                         unsigned(MarkAllAccess)}) {
    SCOPED_TRACE(Asked);
    LLVMContext Ctx;
    auto M = parseModule(Ctx, AccessIR);
    ASSERT_TRUE(M);
    BasicBlock &BB = M->getFunction("f")->getEntryBlock();
    Instruction &Old = *BB.begin(), &New = *std::next(BB.begin());
    copyAccessMarks(Old, New, Asked);
    for (const Mark &K : Marks)
      EXPECT_EQ(K.Has(New), bool(Asked & K.Bit)) << K.Bit;
    // Between a store and a load the marks move alike; unasked ones stay.
    Instruction &Store = *std::next(BB.begin(), 2);
    Instruction &Store2 = *std::next(BB.begin(), 3);
    copyAccessMarks(Store, Store2, Asked & ~MarkAlignment);
    EXPECT_EQ(isTypeChanged(Store2), !(Asked & MarkTypeChanged));
    EXPECT_EQ(isEvenAccess(Store2), bool(Asked & MarkEvenAccess));
    EXPECT_EQ(cast<StoreInst>(Store2).isVolatile(), bool(Asked & MarkVolatile));
    EXPECT_EQ(cast<StoreInst>(Store2).getAlign().value(), 4u);
  }
}

} // namespace
