//===- InstructionCommoningSolverTest.cpp - Merging identical instructions ===//
//
// Each case registers some instructions of @f, runs the solver and checks
// the result and which instructions are left.
//
//===----------------------------------------------------------------------===//

#include "ParsedIR.h"

#include "velmor/Transforms/Utils/InstructionCommoningSolver.h"

#include "llvm/IR/Dominators.h"
#include "llvm/IR/Instructions.h"
#include "llvm/IR/Verifier.h"

using namespace llvm;
using namespace velmor;
using namespace velmor::testing;

namespace {

const char *const IR = R"(
@g = global i32 0
@h = addrspace(1) global i32 0

define i32 @zexts(i8 %a) {
  %x = zext i8 %a to i32
  %y = zext i8 %a to i32
  %s = add i32 %x, %y
  ret i32 %s
}

define i32 @diamond(i1 %p, i32 %a, i32 %b) {
entry:
  br i1 %p, label %l, label %r
l:
  %x = add i32 %a, %b
  br label %j
r:
  %y = add i32 %a, %b
  br label %j
j:
  %m = phi i32 [ %x, %l ], [ %y, %r ]
  ret i32 %m
}

define i32 @dominated(i1 %p, i32 %a) {
entry:
  %x = sext i32 %a to i64
  br i1 %p, label %t, label %e
t:
  %y = sext i32 %a to i64
  %t32 = trunc i64 %y to i32
  ret i32 %t32
e:
  %e32 = trunc i64 %x to i32
  ret i32 %e32
}

define i32 @pointers() {
  %p = alloca i32
  %q = alloca i8
  %b = bitcast i32* %p to i8*
  %x = ptrtoint i8* %b to i32
  %y = ptrtoint i32* %p to i32
  %s = add i32 %x, %y
  ret i32 %s
}

define i32 @arg(i32* %p) {
  %b = bitcast i32* %p to i8*
  %x = ptrtoint i8* %b to i32
  %y = ptrtoint i32* %p to i32
  %s = add i32 %x, %y
  ret i32 %s
}

define i32 @roundtrip(i32 %a, i64 %w) {
  %p = inttoptr i32 %a to i8*
  %x = ptrtoint i8* %p to i32
  %q = inttoptr i64 %w to i8*
  %y = ptrtoint i8* %q to i32
  %s = add i32 %x, %y
  ret i32 %s
}

define i32 @space1(i32 addrspace(1)* %p) {
  %b = bitcast i32 addrspace(1)* %p to i8 addrspace(1)*
  %x = ptrtoint i8 addrspace(1)* %b to i32
  %y = ptrtoint i32 addrspace(1)* %p to i32
  %s = add i32 %x, %y
  ret i32 %s
}

define i64 @filter(i32 %a) {
  %x = sext i32 %a to i64
  %y = sext i32 %a to i64
  %u = zext i32 %a to i64
  %v = zext i32 %a to i64
  %s = add i64 %x, %y
  %t = add i64 %u, %v
  %r = add i64 %s, %t
  ret i64 %r
}

define i8* @global1() {
  %x = bitcast i32* @g to i8*
  %y = bitcast i32* @g to i8*
  %c = icmp eq i8* %x, %y
  ret i8* %x
}

define i8* @global2() {
  %x = bitcast i32* @g to i8*
  ret i8* %x
}
)";

struct Case {
  const char *Function;
  std::vector<const char *> Registered;
  unsigned Filter;
  bool Changed;
  std::vector<const char *> Present; // printed forms that must remain
  std::vector<const char *> Absent;  // names that must be gone
};

TEST(InstructionCommoningSolverTest, CommonsDominatedCopies) {
  const Case Cases[] = {
      {"zexts", {"x", "y"}, 0, true, {"%s = add i32 %x, %x"}, {"y"}},
      {"diamond", {"x", "y"}, 0, false, {"%x = add", "%y = add"}, {}},
      {"dominated", {"y", "x"}, 0, true, {"%t32 = trunc i64 %x"}, {"y"}},
      {"pointers",
       {"x", "y"},
       0,
       true,
       {"%q = alloca i8, align 1\n  %p.com = ptrtoint i32* %p to i32",
        "%s = add i32 %p.com, %p.com"},
       {"x", "y", "b"}},
      {"arg",
       {"y", "x"},
       0,
       true,
       {"%p.com = ptrtoint i32* %p to i32\n  %s = add i32 %p.com, %p.com"},
       {"x", "y", "b"}},
      {"roundtrip", {"x", "y"}, 0, true,
       {"%s = add i32 %a, %y", "%q = inttoptr"}, {"x", "p"}},
      {"space1", {"x", "y"}, 0, false, {"%x = ptrtoint", "%y = ptrtoint"}, {}},
      {"filter",
       {"x", "y", "u", "v"},
       Instruction::ZExt,
       true,
       {"%s = add i64 %x, %y", "%t = add i64 %u, %u"},
       {"v"}},
      {"global1", {"x", "y"}, 0, true, {"icmp eq i8* %x, %x"}, {"y"}},
  };
  for (const Case &C : Cases) {
    SCOPED_TRACE(C.Function);
    LLVMContext Ctx;
    std::unique_ptr<Module> M = test::parseModule(Ctx, IR);
    ASSERT_TRUE(M);
    Function &F = *M->getFunction(C.Function);
    std::string Other = printed(*M->getFunction("global2"));
    DominatorTree DT(F);
    InstructionCommoningSolver Solver(DT, "base-commoning");
    for (const char *Name : C.Registered)
      Solver.add(findInst(F, Name), /*Force=*/true);
    bool Changed;
    if (C.Filter) {
      InstructionCommoningSolver::DeadSetTy Dead;
      InstructionCommoningSolver::ValueMapTy Map;
      Changed = Solver.run(C.Filter, Dead, Map);
      for (Instruction *I : Dead)
        if (I->use_empty())
          I->eraseFromParent();
    } else {
      Changed = Solver.run();
    }
    EXPECT_EQ(Changed, C.Changed);
    EXPECT_FALSE(verifyModule(*M, &errs()));
    std::string Text = printed(F);
    for (const char *P : C.Present)
      EXPECT_NE(Text.find(P), std::string::npos) << P << "\n" << Text;
    for (const char *Name : C.Absent)
      EXPECT_EQ(findInst(F, Name), nullptr) << Name << "\n" << Text;
    // Users of a global in other functions are neither gathered nor
    // replaced.
    EXPECT_EQ(printed(*M->getFunction("global2")), Other);
  }
}

TEST(InstructionCommoningSolverTest, DisabledAndEmptyRunsChangeNothing) {
  LLVMContext Ctx;
  std::unique_ptr<Module> M = test::parseModule(Ctx, IR);
  ASSERT_TRUE(M);
  Function &F = *M->getFunction("zexts");
  std::string Before = printed(F);
  DominatorTree DT(F);
  InstructionCommoningSolver Solver(DT, "base-commoning");
  EXPECT_FALSE(Solver.run());
  setOption("disable-instruction-commoning-solver", "true");
  Solver.add(findInst(F, "x"));
  Solver.add(findInst(F, "y"), true);
  EXPECT_FALSE(Solver.run());
  setOption("disable-instruction-commoning-solver", "false");
  EXPECT_FALSE(Solver.run());
  EXPECT_EQ(printed(F), Before);
}

TEST(InstructionCommoningSolverTest, PtrToIntInsertionPoints) {
  LLVMContext Ctx;
  std::unique_ptr<Module> M = test::parseModule(Ctx, R"(
define void @f(i32* %a, i1 %c) {
entry:
  %p = alloca i32
  %q = alloca i32
  %x = add i32 0, 0
  br label %h
h:
  %phi = phi i32* [ %p, %entry ], [ %phi, %h ]
  %y = load i32, i32* %phi
  br i1 %c, label %h, label %e
e:
  ret void
}
)");
  ASSERT_TRUE(M);
  Function &F = *M->getFunction("f");
  using S = InstructionCommoningSolver;
  EXPECT_EQ(S::getInsertPointForPtrToInt(F.getArg(0), &F), findInst(F, "x"));
  EXPECT_EQ(S::getInsertPointForPtrToInt(findInst(F, "p"), &F),
            findInst(F, "x"));
  EXPECT_EQ(S::getInsertPointForPtrToInt(findInst(F, "phi"), &F),
            findInst(F, "y"));
}

} // namespace
