//===- DbgInfoPrinterTest.cpp - Listing of debug information --------------===//

#include "TraceTestModule.h"

#include "velmor/Analysis/DbgInfoPrinter.h"

#include "llvm/IR/LegacyPassManager.h"
#include "llvm/Pass.h"

using namespace llvm;
using namespace velmor;
using namespace velmor::testing;

namespace {

const char *PrinterIR = R"IR(
@s.int = internal constant [4 x i8] c"int\00"
@s.disp = internal constant [5 x i8] c"f(n)\00"
@int = internal constant { i32, { }*, i8* } { i32 36, { }* null, i8* getelementptr ([4 x i8], [4 x i8]* @s.int, i32 0, i32 0) }
@sp = internal constant %sp.t { i32 46, { }* null, { }* null, i8* getelementptr ([2 x i8], [2 x i8]* @s.f, i32 0, i32 0), i8* getelementptr ([5 x i8], [5 x i8]* @s.disp, i32 0, i32 0), i8* null, { }* null, i32 7, { }* bitcast ({ i32, { }*, i8* }* @int to { }*) }

define i32 @pf(i32 %n) {
entry:
  call void @llvm.dbg.func.start({ }* bitcast (%sp.t* @sp to { }*))
  call void @llvm.dbg.stoppoint(i32 1, i32 0, { }* bitcast (%cu.t* @cu to { }*))
  call void @llvm.dbg.stoppoint(i32 1, i32 0, { }* bitcast (%cu.t* @cu to { }*))
  %x = alloca i32
  %x.c = bitcast i32* %x to { }*
  call void @velmor.llvm.dbg.declare({ }* %x.c, { }* bitcast (%var.t* @var.x to { }*))
  call void @llvm.dbg.stoppoint(i32 2, i32 4, { }* bitcast (%cu.t* @cu to { }*))
  %a = add i32 %n, 1
  br label %next
next:
  ret i32 %a
dead:
  ret i32 0
}

declare void @declared()
)IR";

std::string runPrinter(Module &M) {
  legacy::PassManager PM;
  PM.add(createDbgInfoPrinterPass());
  ::testing::internal::CaptureStderr();
  PM.run(M);
  return ::testing::internal::GetCapturedStderr();
}

TEST(DbgInfoPrinterTest, ListsLocationsDeclarationsAndTrace) {
  LLVMContext Ctx;
  auto M = parseTraceModule(Ctx, PrinterIR);
  ASSERT_TRUE(M);
  Function &F = *M->getFunction("pf");
  DbgRegTracker *DRT = DbgRegTracker::createDbgRegTracker(&F);
  DRT->add(valueNamed(F, "a"), M->getGlobalVariable("var.y", true),
           stopPointAt(F, 2));
  DRT->add(valueNamed(F, "n"), M->getGlobalVariable("var.b", true), nullptr);
  DRT->addParam(F.getArg(0), M->getGlobalVariable("var.p", true));

  const char *CU = "{}* bitcast (%cu.t* @cu to {}*)";
  std::string Expected =
      std::string("function pf\n"
                  "\t(i32 %n, )\n"
                  ";\t\t(p) == (i32 %n) \n"
                  "### non registed variable dump ###\n"
                  ";\t\t(b) == %n\t\t;(var.b)\n"
                  "\n"
                  "entry:; (a.c:1)\n"
                  "  call void @llvm.dbg.func.start({}* bitcast (%sp.t* @sp "
                  "to {}*))\n"
                  "; fully qualified function name: f(n) return type: int at "
                  "line 7\n\n") +
      "  call void @llvm.dbg.stoppoint(i32 1, i32 0, " + CU + ")\n" +
      ";\t\t(b) == %n\t\t;(var.b)\n" +
      "  call void @llvm.dbg.stoppoint(i32 1, i32 0, " + CU + ")\n" +
      ";\t\t(b) == %n\t\t;(var.b)\n" +
      "  %x = alloca i32, align 4\n"
      "; %x is variable x of type  declared at a.c:1\n"
      "  %x.c = bitcast i32* %x to {}*\n"
      "; %x.c is variable x of type  declared at a.c:1\n"
      "; %x is variable x of type  declared at a.c:1\n"
      "  call void @llvm.dbg.stoppoint(i32 2, i32 4, " + CU + ")\n" +
      ";\t\t(y) == %a\t\t;(var.y)\n"
      ";\t\t(b) == %n\t\t;(var.b)\n"
      "; a.c:2:4\n"
      "  %a = add i32 %n, 1\n"
      "  br label %next\n"
      "\n"
      "next:; (a.c:2:4)\n"
      "  ret i32 %a\n";
  EXPECT_EQ(runPrinter(*M), Expected);

  // Without a trace only the header of the whole-function listing remains;
  // with -print-fullpath the directory comes first.
  DbgRegTracker::eraseDbgRegTracker(&F);
  setBoolOption("print-fullpath", true);
  std::string Plain = runPrinter(*M);
  setBoolOption("print-fullpath", false);
  EXPECT_NE(Plain.find("\t(i32 %n, )\n### non registed variable dump ###\n\n"
                       "entry:; (/src/a.c:1)\n"),
            std::string::npos);
  EXPECT_EQ(Plain.find(";\t\t("), std::string::npos);
  EXPECT_NE(Plain.find("declared at /src/a.c:1\n"), std::string::npos);
}

} // namespace
