//===- SelectUtilsTest.cpp - Maximum, minimum and absolute value ----------===//

#include "ErrorText.h"
#include "UtilsTestIR.h"

#include "velmor/Transforms/Utils/SelectUtils.h"

#include "llvm/IR/Constants.h"
#include "llvm/IR/Instructions.h"

using namespace llvm;
using namespace velmor;
using namespace velmor::test;

namespace {

/// "family.iN(a,b)" for a call of our intrinsics, operands by name or value.
std::string describe(const CallInst *CI) {
  std::string Text =
      CI->getCalledFunction()->getName().drop_front(strlen("llvm.velmor.")).str();
  const char *Sep = "(";
  for (const Value *Arg : CI->args()) {
    Text += Sep;
    if (const auto *C = dyn_cast<ConstantInt>(Arg))
      Text += std::to_string(C->getSExtValue());
    else
      Text += Arg->getName().str();
    Sep = ",";
  }
  return Text + ")";
}

const char *SelectIR = R"IR(
define void @f(i32 %x, i32 %y, i8 %a, i8 %b, i64 %x64, i64 %y64, i16 %h,
               i32* %p, i32* %q, <4 x i8> %v, <4 x i8> %w) {
  %za = zext i8 %a to i32
  %zb = zext i8 %b to i32
  %c.smax = icmp sgt i32 %x, %y
  %s.smax = select i1 %c.smax, i32 %x, i32 %y
  %c.wide = icmp sgt i64 %x64, %y64
  %s.wide = select i1 %c.wide, i64 %x64, i64 %y64
  %c.ugt = icmp ugt i32 %x, %y
  %s.ugt = select i1 %c.ugt, i32 %x, i32 %y
  %c.umax = icmp ugt i32 %za, %zb
  %s.umax = select i1 %c.umax, i32 %za, i32 %zb
  %c.small = icmp sgt i32 %x, 5
  %s.small = select i1 %c.small, i32 %x, i32 5
  %c.20 = icmp sgt i32 %x, 20
  %s.20 = select i1 %c.20, i32 %x, i32 20
  %c.m1 = icmp sgt i32 %x, -1
  %s.m1 = select i1 %c.m1, i32 %x, i32 -1
  %c.slid = icmp sgt i32 %x, 20
  %s.slid = select i1 %c.slid, i32 %x, i32 21
  %c.slidmin = icmp sgt i32 %x, 20
  %s.slidmin = select i1 %c.slidmin, i32 21, i32 %x
  %c.swapped = icmp slt i32 20, %x
  %s.swapped = select i1 %c.swapped, i32 %x, i32 21
  %c.22 = icmp sgt i32 %x, 20
  %s.22 = select i1 %c.22, i32 %x, i32 22
  %c.top = icmp sgt i32 %x, 2147483647
  %s.top = select i1 %c.top, i32 %x, i32 -2147483648
  %c.rev = icmp slt i32 %x, %y
  %s.rev = select i1 %c.rev, i32 %y, i32 %x
  %c.umin = icmp ult i32 %za, 100
  %s.umin = select i1 %c.umin, i32 %za, i32 99
  %c.consts = icmp sgt i32 %x, %y
  %s.consts = select i1 %c.consts, i32 16, i32 0
  %c.eq = icmp eq i32 %x, %y
  %s.eq = select i1 %c.eq, i32 %x, i32 %y
  %c.twice = icmp sgt i32 %x, %y
  %s.twice = select i1 %c.twice, i32 %x, i32 %y
  %twice.use = zext i1 %c.twice to i32
  %c.i8 = icmp sgt i8 %a, %b
  %s.i8 = select i1 %c.i8, i8 %a, i8 %b
  %c.ptr = icmp sgt i32* %p, %q
  %s.ptr = select i1 %c.ptr, i32* %p, i32* %q
  %c.vec = icmp sgt <4 x i8> %v, %w
  %s.vec = select <4 x i1> %c.vec, <4 x i8> %v, <4 x i8> %w
  %nx = sub i32 0, %x
  %c.abs = icmp slt i32 %x, 0
  %s.abs = select i1 %c.abs, i32 %nx, i32 %x
  %c.abs.m1 = icmp sgt i32 %x, -1
  %s.abs.m1 = select i1 %c.abs.m1, i32 %x, i32 %nx
  %c.abs.one = icmp slt i32 %x, 1
  %s.abs.one = select i1 %c.abs.one, i32 %nx, i32 %x
  %c.abs.u = icmp ult i32 %x, 0
  %s.abs.u = select i1 %c.abs.u, i32 %nx, i32 %x
  %c.abs.side = icmp slt i32 %x, 0
  %s.abs.side = select i1 %c.abs.side, i32 %x, i32 %nx
  %sh = sext i16 %h to i32
  %nsh = sub i32 0, %sh
  %c.abs.sext = icmp slt i16 %h, 0
  %s.abs.sext = select i1 %c.abs.sext, i32 %nsh, i32 %sh
  ret void
}
)IR";

TEST(SelectUtilsTest, MaximumAndMinimumOfSelects) {
  struct Case {
    const char *Tag;
    unsigned Pattern;
    const char *Formed; // null: the select is left alone
  } Cases[] = {
      {"smax", 1, "smax.i32(y,x)"},
      {"wide", 0, nullptr},
      // Unsigned needs known, equal sign bits.
      {"ugt", 0, nullptr},
      {"umax", 3, "umax.i32(zb,za)"},
      // A small constant arm fails the range check of the select entry.
      {"small", 1, nullptr},
      {"20", 1, "smax.i32(20,x)"},
      {"m1", 1, "smax.i32(-1,x)"},
      {"slid", 1, "smax.i32(21,x)"},
      {"slidmin", 2, "smin.i32(21,x)"},
      {"swapped", 1, "smax.i32(21,x)"},
      {"22", 0, nullptr},
      {"top", 0, nullptr},
      {"rev", 1, "smax.i32(x,y)"},
      {"umin", 4, "umin.i32(99,za)"},
      {"consts", 0, nullptr},
      {"eq", 0, nullptr},
      {"twice", 1, nullptr},
      {"i8", 1, "smax.i8(b,a)"},
      {"ptr", 0, nullptr},
      {"vec", 0, nullptr},
  };
  LLVMContext Ctx;
  auto M = parseModule(Ctx, SelectIR);
  ASSERT_TRUE(M);
  Function &F = *M->getFunction("f");
  for (const Case &C : Cases) {
    SCOPED_TRACE(C.Tag);
    auto *Sel = findInst<SelectInst>(F, std::string("s.") + C.Tag);
    ASSERT_NE(Sel, nullptr);
    auto *Cmp = cast<ICmpInst>(Sel->getCondition());
    EXPECT_EQ(isMaxMin(Cmp, Sel->getTrueValue(), Sel->getFalseValue()),
              C.Pattern);
    Instruction *Before = Sel->getPrevNode();
    EXPECT_EQ(intrinsicMaxMin(Sel), C.Formed != nullptr);
    if (!C.Formed) {
      EXPECT_EQ(Sel->getPrevNode(), Before);
      continue;
    }
    auto *Call = dyn_cast<CallInst>(Sel->getPrevNode());
    ASSERT_NE(Call, nullptr);
    EXPECT_EQ(describe(Call), C.Formed);
    EXPECT_TRUE(Sel->use_empty());
  }
  EXPECT_TRUE(isValid(*M));
}

TEST(SelectUtilsTest, RangeCheckCanBeSwitchedOff) {
  LLVMContext Ctx;
  auto M = parseModule(Ctx, SelectIR);
  ASSERT_TRUE(M);
  auto *Sel = findInst<SelectInst>(*M->getFunction("f"), "s.small");
  setOptions({"-disable-range-check-of-constant"});
  EXPECT_TRUE(intrinsicMaxMin(Sel));
  setOptions({"-disable-range-check-of-constant=false"});
  EXPECT_EQ(describe(cast<CallInst>(Sel->getPrevNode())), "smax.i32(5,x)");
}

TEST(SelectUtilsTest, AbsoluteValueOfSelects) {
  struct Case {
    const char *Tag;
    unsigned Code;
    const char *Formed;
  } Cases[] = {
      {"abs", 2, "abs.i32(x)"},
      {"abs.m1", 1, "abs.i32(x)"},
      {"abs.one", 2, "abs.i32(x)"},
      {"abs.u", 0, nullptr},
      // The negation stands on the side of the positive values.
      {"abs.side", 0, nullptr},
      {"abs.sext", 2, "abs.i32(sh)"},
  };
  LLVMContext Ctx;
  auto M = parseModule(Ctx, SelectIR);
  ASSERT_TRUE(M);
  Function &F = *M->getFunction("f");
  for (const Case &C : Cases) {
    SCOPED_TRACE(C.Tag);
    auto *Sel = findInst<SelectInst>(F, std::string("s.") + C.Tag);
    auto *Cmp = cast<ICmpInst>(Sel->getCondition());
    EXPECT_EQ(isIntrinsicABS(Cmp, Sel->getTrueValue(), Sel->getFalseValue()),
              C.Code);
    EXPECT_EQ(intrinsicABS(Sel), C.Formed != nullptr);
    if (C.Formed) {
      EXPECT_EQ(describe(cast<CallInst>(Sel->getPrevNode())), C.Formed);
    }
  }
  EXPECT_TRUE(isValid(*M));
}

const char *ConstIR = R"IR(
define void @f(i32 %x, i8 %b) {
  %lt = icmp slt i32 %x, 100
  %eq = icmp eq i32 %x, 100
  %sel = select i1 %lt, i8 %b, i8 %b
  ret void
}
)IR";

TEST(SelectUtilsTest, RangeCheckOfConstants) {
  struct Case {
    const char *Cmp;
    const char *T, *F; // "v" is a variable
    bool Effective;
  } Cases[] = {
      {"lt", "v", "v", true},
      {"lt", "v", "15", false},
      {"lt", "16", "v", true},
      {"lt", "v", "-1", true},
      {"lt", "0", "8", true},
      {"lt", "1", "0", true},
      {"lt", "0", "6", false},
      {"lt", "5", "-6", true},
      {"lt", "2", "3", false},
      {"eq", "2", "3", true},
  };
  LLVMContext Ctx;
  auto M = parseModule(Ctx, ConstIR);
  ASSERT_TRUE(M);
  Function &F = *M->getFunction("f");
  Value *Var = F.getArg(1);
  auto Arm = [&](StringRef Text) -> Value * {
    if (Text == "v")
      return Var;
    return ConstantInt::get(Type::getInt8Ty(Ctx), std::stoi(Text.str()), true);
  };
  for (const Case &C : Cases) {
    SCOPED_TRACE(std::string(C.Cmp) + " " + C.T + " " + C.F);
    EXPECT_EQ(isEffectiveConstantValue(*findInst<ICmpInst>(F, C.Cmp),
                                       *Arm(C.T), *Arm(C.F)),
              C.Effective);
  }
}

const char *ShapeIR = R"IR(
declare void @llvm.dbg.stoppoint(i32, i32, { }*)

define i32 @f(i32 %x, i32* %p) {
entry:
  %n = sub i32 0, %x
  %l = load i32, i32* %p
  %t = trunc i32 %x to i8
  %z = zext i8 %t to i32
  %c0 = icmp sgt i32 %x, 0
  %c1 = icmp sle i32 %x, -1
  %c2 = icmp sge i32 %x, 1
  %c3 = icmp ugt i32 %x, 0
  %c4 = icmp sgt i32 %x, 1
  %c5 = icmp sgt i32 %x, %l
  %c6 = icmp slt i32 0, %x
  ret i32 %n
}
)IR";

TEST(SelectUtilsTest, OperandKindsAndSignTests) {
  LLVMContext Ctx;
  auto M = parseModule(Ctx, ShapeIR);
  ASSERT_TRUE(M);
  Function &F = *M->getFunction("f");
  EXPECT_TRUE(isEffectiveInstructionForMaxOrMin(nullptr));
  EXPECT_TRUE(isEffectiveInstructionForMaxOrMin(F.getArg(0)));
  EXPECT_TRUE(isEffectiveInstructionForMaxOrMin(findInst(F, "l")));
  EXPECT_TRUE(isEffectiveInstructionForMaxOrMin(findInst(F, "t")));
  EXPECT_TRUE(isEffectiveInstructionForMaxOrMin(findInst(F, "z")));
  EXPECT_FALSE(isEffectiveInstructionForMaxOrMin(findInst(F, "n")));
  for (auto [Name, Qualifies] :
       {std::pair<const char *, bool>{"c0", true}, {"c1", true}, {"c2", true},
        {"c3", false}, {"c4", false}, {"c5", false}, {"c6", true}})
    EXPECT_EQ(isCmpInstForConversionOfSelConvABS(*findInst<ICmpInst>(F, Name)),
              Qualifies)
        << Name;
}

const char *TriangleIR = R"IR(
declare void @llvm.dbg.stoppoint(i32, i32, { }*)

define i32 @tri(i32 %x) {
entry:
  %c = icmp sgt i32 %x, 5
  br i1 %c, label %join, label %then
then:
  call void @llvm.dbg.stoppoint(i32 1, i32 0, { }* null)
  br label %join
join:
  %p = phi i32 [ %x, %entry ], [ 5, %then ]
  ret i32 %p
}

define i32 @tri.false(i32 %x) {
entry:
  %c = icmp slt i32 %x, 20
  br i1 %c, label %then, label %join
then:
  br label %join
join:
  %p = phi i32 [ 19, %then ], [ %x, %entry ]
  ret i32 %p
}

define i32 @two.phis(i32 %x) {
entry:
  %c = icmp sgt i32 %x, 5
  br i1 %c, label %join, label %then
then:
  br label %join
join:
  %p = phi i32 [ %x, %entry ], [ 5, %then ]
  %q = phi i32 [ 1, %entry ], [ 2, %then ]
  ret i32 %p
}

define i32 @busy.arm(i32 %x) {
entry:
  %c = icmp sgt i32 %x, 5
  br i1 %c, label %join, label %then
then:
  %y = add i32 %x, 1
  br label %join
join:
  %p = phi i32 [ %x, %entry ], [ 5, %then ]
  ret i32 %p
}

define i32 @no.minmax(i32 %x) {
entry:
  %c = icmp sgt i32 %x, 5
  br i1 %c, label %join, label %then
then:
  br label %join
join:
  %p = phi i32 [ 5, %entry ], [ 7, %then ]
  ret i32 %p
}

define i32 @diamond(i32 %x) {
entry:
  %c = icmp sgt i32 %x, 5
  br i1 %c, label %a, label %b
a:
  br label %join
b:
  br label %join
join:
  %p = phi i32 [ %x, %a ], [ 5, %b ]
  ret i32 %p
}
)IR";

TEST(SelectUtilsTest, TrianglesOfBlocks) {
  struct Case {
    const char *Function;
    bool Triangle, MaxMin;
  } Cases[] = {
      // The direct shape takes no range check.
      {"tri", true, true},
      {"tri.false", true, true},
      {"two.phis", true, false},
      {"busy.arm", true, false},
      {"no.minmax", true, false},
      {"diamond", false, false},
  };
  LLVMContext Ctx;
  auto M = parseModule(Ctx, TriangleIR);
  ASSERT_TRUE(M);
  for (const Case &C : Cases) {
    SCOPED_TRACE(C.Function);
    Function &F = *M->getFunction(C.Function);
    BasicBlock *Entry = &F.getEntryBlock();
    BasicBlock *Then = nullptr, *Merge = nullptr;
    EXPECT_EQ(tryToGetTriangularBranch(Entry, Then, Merge), C.Triangle);
    if (C.Triangle) {
      EXPECT_EQ(Then->getName(), "then");
      EXPECT_EQ(Merge->getName(), "join");
    }
    Then = Merge = nullptr;
    EXPECT_EQ(canGenerateMaxMinSelect(Entry, Then, Merge), C.MaxMin);
    EXPECT_EQ(canGenerateMaxMinSelect(Entry), C.MaxMin);
    EXPECT_EQ(Then != nullptr, C.MaxMin);
  }
  PHINode *PN = nullptr;
  BasicBlock &TwoPhis = M->getFunction("two.phis")->back();
  EXPECT_FALSE(hasOnePHINode(TwoPhis, PN));
  EXPECT_EQ(PN, &TwoPhis.front());
  PN = nullptr;
  EXPECT_FALSE(hasOnePHINode(M->getFunction("tri")->getEntryBlock(), PN));
  EXPECT_EQ(PN, nullptr);
  EXPECT_TRUE(hasOnePHINode(M->getFunction("tri")->back(), PN));
}

TEST(SelectUtilsDeathTest, NullBlockIsAnInternalError) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(runWithErrorText([] { canGenerateMaxMinSelect(nullptr); }),
              testing::ExitedWithCode(6),
              internalErrorPattern("Value cannot be null."));
}

} // namespace
