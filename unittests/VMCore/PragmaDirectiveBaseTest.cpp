//===- PragmaDirectiveBaseTest.cpp - Directive queries over carriers ------===//

#include "VMCoreTestUtil.h"
#include "velmor/IR/ModuleExtension.h"
#include "velmor/IR/PragmaDirectiveBase.h"
#include "velmor/IR/PragmaInfoManager.h"
#include "velmor/IR/StackProtectorDirective.h"
#include "llvm/CodeGen/MachineFunction.h"
#include "llvm/CodeGen/MachineModuleInfo.h"
#include "llvm/IR/GlobalVariable.h"
#include "llvm/MC/TargetRegistry.h"
#include "llvm/Support/TargetSelect.h"
#include "llvm/Target/TargetMachine.h"
#include "gtest/gtest.h"

using namespace llvm;
using namespace velmor;
using namespace velmor::test;

namespace {

std::string fnDefs(std::initializer_list<const char *> Names) {
  std::string Text;
  for (const char *N : Names)
    Text += std::string("define void @") + N + "() {\n  ret void\n}\n";
  return Text;
}

std::string info(StringRef Name, StringRef Init) {
  return "@" + Name.str() + " = internal constant " + Init.str() +
         ", section \"velmor.pragma\"\n";
}

/// Parses and composes the module.
std::unique_ptr<Module> composed(LLVMContext &Ctx, const std::string &Body) {
  auto M = parsePragmaModule(Ctx, Body);
  getOrCreatePragmaInfoManager(*M)->unchainObjectFromPragmaInfo(M.get());
  return M;
}

using Presence = bool (PragmaDirectiveBase::*)(const Function &) const;

TEST(PragmaDirectiveBaseTest, PresenceQueries) {
  const std::pair<const char *, Presence> Queries[] = {
      {"callt", &PragmaDirectiveBase::hasCalltDirective},
      {"interrupt", &PragmaDirectiveBase::hasInterruptDirective},
      {"entry", &PragmaDirectiveBase::hasEntryDirective},
      {"almhandler", &PragmaDirectiveBase::hasAlmhandlerDirective},
      {"cychandler", &PragmaDirectiveBase::hasCychandlerDirective},
      {"task", &PragmaDirectiveBase::hasTaskDirective},
      {"taskexception", &PragmaDirectiveBase::hasTaskExceptionDirective},
      {"interrupt_brk", &PragmaDirectiveBase::hasInterruptBrkDirective},
      {"rtos_interrupt", &PragmaDirectiveBase::hasRtosInterruptDirective},
      {"rtos_task", &PragmaDirectiveBase::hasRtosTaskDirective},
      {"inline_asm", &PragmaDirectiveBase::hasInlineAsmDirective},
  };
  // @f carries every directive, @g each one under a name that differs
  // only behind a NUL ("task\0x" reads as "task") or by a prefix.
  std::string Body = fnDefs({"f", "g"});
  unsigned Id = 0;
  for (const auto &Q : Queries)
    Body += carrier("function", Id++, Q.first, "void ()* @f", "");
  Body += carrier("function", Id++, StringRef("task\0x", 6), "void ()* @g", "");
  Body += carrier("function", Id++, "callt_", "void ()* @g", "");

  LLVMContext Ctx;
  auto M = parsePragmaModule(Ctx, Body);
  const Function &F = *M->getFunction("f"), &G = *M->getFunction("g");
  PragmaDirectiveBase PDB;
  for (const auto &Q : Queries)
    EXPECT_FALSE((PDB.*Q.second)(F)) << Q.first << " before composing";
  getOrCreatePragmaInfoManager(*M)->unchainObjectFromPragmaInfo(M.get());
  for (const auto &Q : Queries) {
    EXPECT_TRUE((PDB.*Q.second)(F)) << Q.first;
    EXPECT_EQ(Q.second == &PragmaDirectiveBase::hasTaskDirective,
              (PDB.*Q.second)(G))
        << Q.first;
  }
  // The second form leaves the caller's pointer alone when absent.
  GlobalVariable *Sentinel = &*M->global_begin();
  GlobalVariable *Info = Sentinel;
  EXPECT_FALSE(PDB.hasInterruptDirective(G, Info));
  EXPECT_EQ(Sentinel, Info);
  EXPECT_TRUE(PDB.hasInterruptDirective(F, Info));
  EXPECT_EQ(nullptr, Info);
}

TEST(PragmaDirectiveBaseTest, Section) {
  LLVMContext Ctx;
  auto M = composed(
      Ctx, fnDefs({"f", "g", "h"}) +
               info("s1", "{ [6 x i8] } { [6 x i8] c\"ab\\00cd\\00\" }") +
               info("s2", "{ [5 x i8] } { [5 x i8] c\".text\" }") +
               carrier("function", 0, "section", "void ()* @f", "{ [6 x i8] }* @s1") +
               carrier("function", 1, "section", "void ()* @f", "{ [5 x i8] }* @s2") +
               carrier("function", 2, StringRef("section\0junk", 12),
                       "void ()* @h", "{ [5 x i8] }* @s2"));
  PragmaDirectiveBase PDB;
  // The first entry counts, and every character of its array.
  EXPECT_EQ(std::string("ab\0cd\0", 6), PDB.getSectionDirective(*M->getFunction("f")));
  EXPECT_EQ("", PDB.getSectionDirective(*M->getFunction("g")));
  EXPECT_EQ(".text", PDB.getSectionDirective(*M->getFunction("h")));
}

TEST(PragmaDirectiveBaseTest, Address) {
  struct Case {
    const char *Var;
    bool Found;
    unsigned Address;
  };
  const Case Cases[] = {
      {"a", true, 16},         {"same", true, 5},
      {"zero", true, 0},       {"wide", true, 0x10},
      {"none", false, 777},    {"noinfo", false, 777},
  };
  LLVMContext Ctx;
  auto M = composed(
      Ctx, "@a = global i32 0\n@same = global i32 0\n@zero = global i32 0\n"
           "@wide = global i32 0\n@none = global i32 0\n@noinfo = global i32 0\n" +
               info("i16", "{ i32 } { i32 16 }") + info("i5", "{ i32, i8 } { i32 5, i8 1 }") +
               info("i5b", "{ i32 } { i32 5 }") + info("iz", "{ i32 } zeroinitializer") +
               info("iw", "{ i64 } { i64 4294967312 }") +
               carrier("variable", 0, "address", "i32* @a", "{ i32 }* @i16") +
               carrier("variable", 1, "address", "i32* @same", "{ i32, i8 }* @i5") +
               carrier("variable", 2, "address", "i32* @same", "{ i32 }* @i5b") +
               carrier("variable", 3, "address", "i32* @zero", "{ i32 }* @iz") +
               carrier("variable", 4, "address", "i32* @wide", "{ i64 }* @iw") +
               carrier("variable", 5, "address", "i32* @noinfo", ""));
  PragmaDirectiveBase PDB;
  for (const Case &C : Cases) {
    unsigned Address = 777;
    const GlobalVariable &GV = *M->getGlobalVariable(C.Var);
    EXPECT_EQ(C.Found, PDB.hasAddressDirective(GV, &Address)) << C.Var;
    EXPECT_EQ(C.Address, Address) << C.Var;
    EXPECT_EQ(C.Found, PDB.hasAddressDirective(GV)) << C.Var;
  }
}

TEST(PragmaDirectiveBaseTest, CfiFunctionList) {
  LLVMContext Ctx;
  auto M = composed(
      Ctx, fnDefs({"f", "g", "h"}) +
               info("l1", "{ [2 x i8*] } { [2 x i8*] [i8* bitcast (void ()* @f to "
                          "i8*), i8* bitcast (void ()* @g to i8*)] }") +
               info("l2", "{ [1 x i8*] } zeroinitializer") +
               info("l3", "{ [1 x i8*] } { [1 x i8*] [i8* bitcast (void ()* @f "
                          "to i8*)] }") +
               carrier("module", 0, "CFI_function_list", "", "{ [2 x i8*] }* @l1") +
               carrier("module", 1, "CFI_function_list", "", "{ [1 x i8*] }* @l2") +
               carrier("module", 2, "CFI_function_list", "", "{ [1 x i8*] }* @l3"));
  PragmaDirectiveBase PDB;
  std::set<const Function *> Functions;
  EXPECT_TRUE(PDB.hasCfiFunctionListDirective(*M, Functions));
  EXPECT_EQ((std::set<const Function *>{M->getFunction("f"), M->getFunction("g")}),
            Functions);

  LLVMContext Ctx2;
  auto Empty = composed(Ctx2, fnDefs({"f"}));
  Functions.clear();
  EXPECT_FALSE(PDB.hasCfiFunctionListDirective(*Empty, Functions));
  EXPECT_TRUE(Functions.empty());
}

TEST(PragmaDirectiveBaseTest, StackProtector) {
  struct Case {
    const char *Fn;
    unsigned Guard;
    bool LargeLocal, Second;
  };
  const Case Cases[] = {
      {"p1", 0x12345678, true, true},
      {"p2", 7, false, false},
  };
  LLVMContext Ctx;
  auto M = composed(
      Ctx, fnDefs({"p1", "p2", "fail"}) +
               info("sp1", "{ i32, i8, i8, i8* } { i32 305419896, i8 1, i8 -1, "
                           "i8* bitcast (void ()* @fail to i8*) }") +
               info("sp2", "{ i64, i32, i32, i8* } { i64 4294967303, i32 0, "
                           "i32 0, i8* bitcast (void ()* @fail to i8*) }") +
               carrier("function", 0, "stack_protector", "void ()* @p1",
                       "{ i32, i8, i8, i8* }* @sp1") +
               carrier("function", 1, "stack_protector", "void ()* @p2",
                       "{ i64, i32, i32, i8* }* @sp2"));
  PragmaDirectiveBase PDB;
  for (const Case &C : Cases) {
    GlobalVariable *Info = nullptr;
    ASSERT_TRUE(PDB.hasStackProtectorDirective(*M->getFunction(C.Fn), Info));
    StackProtectorDirective SP(*Info);
    EXPECT_EQ(C.Guard, SP.getGuardValue()) << C.Fn;
    EXPECT_EQ(C.LargeLocal, SP.hasLargeLocalFlag()) << C.Fn;
    EXPECT_EQ(C.Second, SP.hasSecondFlag()) << C.Fn;
    EXPECT_EQ(M->getFunction("fail"), SP.getFailureFunction()) << C.Fn;
  }
}

/// Decodes the directive of \p F through a machine function; any target
/// serves as the host of the machine function.
StackProtectorDirective decodeForMachineFunction(Function &F) {
  InitializeAllTargetInfos();
  InitializeAllTargets();
  InitializeAllTargetMCs();
  std::string Error;
  const Target *T = TargetRegistry::lookupTarget("x86_64-unknown-linux-gnu", Error);
  if (!T)
    ADD_FAILURE() << Error;
  std::unique_ptr<TargetMachine> TM(T->createTargetMachine(
      "x86_64-unknown-linux-gnu", "", "", TargetOptions(), None));
  auto &LTM = static_cast<LLVMTargetMachine &>(*TM);
  MachineModuleInfo MMI(&LTM);
  MachineFunction MF(F, LTM, *LTM.getSubtargetImpl(F), 0, MMI);
  return StackProtectorDirective(MF);
}

TEST(PragmaDirectiveBaseTest, StackProtectorOfMachineFunction) {
  LLVMContext Ctx;
  auto M = composed(
      Ctx, fnDefs({"p", "fail"}) +
               info("sp", "{ i32, i8, i8, i8* } { i32 9, i8 0, i8 1, "
                          "i8* bitcast (void ()* @fail to i8*) }") +
               carrier("function", 0, "stack_protector", "void ()* @p",
                       "{ i32, i8, i8, i8* }* @sp"));
  StackProtectorDirective SP = decodeForMachineFunction(*M->getFunction("p"));
  EXPECT_EQ(9u, SP.getGuardValue());
  EXPECT_FALSE(SP.hasLargeLocalFlag());
  EXPECT_TRUE(SP.hasSecondFlag());
  EXPECT_EQ(M->getFunction("fail"), SP.getFailureFunction());
}

const char *const AsmInfoTy =
    "{ i8*, i32, i32, i64, i64, i32, i32, i32, [2 x i32] }";

std::string asmInfo(StringRef Name, StringRef PathArray, StringRef Fields) {
  return "@" + Name.str() + ".path = internal constant " + PathArray.str() + "\n" +
         info(Name, std::string(AsmInfoTy) + " { i8* getelementptr (" +
                        PathArray.split(' ').first.str() + " x i8], " +
                        PathArray.split(' ').first.str() + " x i8]* @" +
                        Name.str() + ".path, i32 0, i32 2), " + Fields.str() + " }");
}

TEST(PragmaDirectiveBaseTest, InlineAsm) {
  struct Case {
    const char *Fn;
    const char *Path;
    unsigned Offset;
    bool Clobbers;
    unsigned long GPR;
    unsigned Special;
    bool Uniform;
    unsigned Count;
    std::vector<unsigned> Immediates;
  };
  const Case Cases[] = {
      {"a1", "f.s", 12, true, 0x8000000000000001ul, 3, true, 4, {7, 9}},
      {"a2", "g.s", 0, false, 0, 0, true, 2, {}},
      {"a3", "h.s", 1, true, 0, 0, true, 1, {0}},
      {"a4", "i.s", 2, false, 0, 0, false, 0, {}},
  };
  LLVMContext Ctx;
  auto M = composed(
      Ctx, fnDefs({"a1", "a2", "a3", "a4"}) +
               asmInfo("x1", "[7 x i8] c\"..f.s\\00z\"",
                       "i32 12, i32 1, i64 -9223372036854775807, i64 4294967299, "
                       "i32 1, i32 4, i32 1, [2 x i32] [i32 7, i32 9]") +
               asmInfo("x2", "[5 x i8] c\"..g.s\"",
                       "i32 0, i32 0, i64 5, i64 5, i32 1, i32 2, i32 0, "
                       "[2 x i32] [i32 1, i32 1]") +
               asmInfo("x3", "[5 x i8] c\"..h.s\"",
                       "i32 1, i32 1, i64 0, i64 0, i32 1, i32 1, i32 1, "
                       "[2 x i32] zeroinitializer") +
               asmInfo("x4", "[5 x i8] c\"..i.s\"",
                       "i32 2, i32 0, i64 0, i64 0, i32 0, i32 3, i32 1, "
                       "[2 x i32] zeroinitializer") +
               carrier("function", 0, "inline_asm", "void ()* @a1", std::string(AsmInfoTy) + "* @x1") +
               carrier("function", 1, "inline_asm", "void ()* @a2", std::string(AsmInfoTy) + "* @x2") +
               carrier("function", 2, "inline_asm", "void ()* @a3", std::string(AsmInfoTy) + "* @x3") +
               carrier("function", 3, "inline_asm", "void ()* @a4", std::string(AsmInfoTy) + "* @x4"));
  PragmaDirectiveBase PDB;
  for (const Case &C : Cases) {
    const Function &F = *M->getFunction(C.Fn);
    std::string Path;
    unsigned Offset = 99;
    EXPECT_TRUE(PDB.hasInlineAsmDirective(F, &Path, &Offset)) << C.Fn;
    EXPECT_EQ(C.Path, Path) << C.Fn;
    EXPECT_EQ(C.Offset, Offset) << C.Fn;
    unsigned long GPR = 0;
    unsigned Special = 0;
    EXPECT_EQ(C.Clobbers, PDB.hasInlineAsmDirectiveWithClobbers(F, GPR, Special))
        << C.Fn;
    EXPECT_EQ(C.GPR, GPR) << C.Fn;
    EXPECT_EQ(C.Special, Special) << C.Fn;
    unsigned Count = 0;
    std::vector<unsigned> Immediates;
    EXPECT_EQ(C.Uniform, PDB.hasInlineAsmDirectiveWithUniformX(F, Count, Immediates))
        << C.Fn;
    EXPECT_EQ(C.Count, Count) << C.Fn;
    EXPECT_EQ(C.Immediates, Immediates) << C.Fn;
  }
}

TEST(PragmaDirectiveBaseDeathTest, MalformedInformation) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  struct Case {
    const char *What;
    std::string Body;
    std::function<void(Module &)> Query;
    int ExitCode;
    std::string Pattern;
  };
  PragmaDirectiveBase PDB;
  auto StackProtector = [](Module &M) {
    GlobalVariable *Info = nullptr;
    PragmaDirectiveBase().hasStackProtectorDirective(*M.getFunction("f"), Info);
    StackProtectorDirective SP(*Info);
  };
  auto Clobbers = [](Module &M) {
    unsigned long GPR;
    unsigned Special;
    PragmaDirectiveBase().hasInlineAsmDirectiveWithClobbers(*M.getFunction("f"),
                                                            GPR, Special);
  };
  auto Path = [](Module &M) {
    std::string P;
    unsigned O;
    PragmaDirectiveBase().hasInlineAsmDirective(*M.getFunction("f"), &P, &O);
  };
  const std::string F = fnDefs({"f", "fail"}) + "@v = global i32 0\n";
  const Case Cases[] = {
      {"machine function without the directive", F,
       [](Module &M) { decodeForMachineFunction(*M.getFunction("f")); }, 6,
       internalErrorPattern("Not supposed.")},
      {"different addresses",
       F + info("a1", "{ i32 } { i32 1 }") + info("a2", "{ i32 } { i32 2 }") +
           carrier("variable", 0, "address", "i32* @v", "{ i32 }* @a1") +
           carrier("variable", 1, "address", "i32* @v", "{ i32 }* @a2"),
       [](Module &M) { PragmaDirectiveBase().hasAddressDirective(*M.getGlobalVariable("v")); },
       3, "F0540400:.*\"address\""},
      {"CFI list entries without information",
       F + carrier("module", 0, "CFI_function_list", "", ""),
       [](Module &M) {
         std::set<const Function *> S;
         PragmaDirectiveBase().hasCfiFunctionListDirective(M, S);
       },
       6, internalErrorPattern("pragma directives empty")},
      {"CFI list element without bitcast",
       F + "@b = global i8 0\n" + info("l", "{ [1 x i8*] } { [1 x i8*] [i8* @b] }") +
           carrier("module", 0, "CFI_function_list", "", "{ [1 x i8*] }* @l"),
       [](Module &M) {
         std::set<const Function *> S;
         PragmaDirectiveBase().hasCfiFunctionListDirective(M, S);
       },
       6, internalErrorPattern("unknown Initializer")},
      {"stack protector of three elements",
       F + info("s", "{ i32, i32, i32 } { i32 1, i32 0, i32 0 }") +
           carrier("function", 0, "stack_protector", "void ()* @f", "{ i32, i32, i32 }* @s"),
       StackProtector, 6, internalErrorPattern("Not supposed.")},
      {"stack protector of five elements",
       F + info("s", "{ i32, i32, i32, i8*, i32 } { i32 1, i32 0, i32 0, i8* "
                     "bitcast (void ()* @fail to i8*), i32 0 }") +
           carrier("function", 0, "stack_protector", "void ()* @f",
                   "{ i32, i32, i32, i8*, i32 }* @s"),
       StackProtector, 6, internalErrorPattern("Not supposed.")},
      {"stack protector failure function without bitcast",
       F + info("s", "{ i32, i32, i32, void ()* } { i32 1, i32 0, i32 0, void ()* @fail }") +
           carrier("function", 0, "stack_protector", "void ()* @f",
                   "{ i32, i32, i32, void ()* }* @s"),
       StackProtector, 6, internalErrorPattern("Invalid operand")},
      {"inline_asm of eight elements",
       F + "@p = internal constant [3 x i8] c\"a.s\"\n" +
           info("x", "{ i8*, i32, i32, i64, i64, i32, i32, i32 } { i8* getelementptr "
                     "([3 x i8], [3 x i8]* @p, i32 0, i32 0), i32 0, i32 1, i64 0, "
                     "i64 0, i32 0, i32 0, i32 0 }") +
           carrier("function", 0, "inline_asm", "void ()* @f",
                   "{ i8*, i32, i32, i64, i64, i32, i32, i32 }* @x"),
       Clobbers, 6, internalErrorPattern("#pragma inline_asmの情報は9個のはず")},
      {"inline_asm path starting with NUL",
       F + "@p = internal constant [3 x i8] c\"\\00.s\"\n" +
           info("x", "{ i8*, i32 } { i8* getelementptr ([3 x i8], [3 x i8]* @p, "
                     "i32 0, i32 0), i32 0 }") +
           carrier("function", 0, "inline_asm", "void ()* @f", "{ i8*, i32 }* @x"),
       Path, 6, internalErrorPattern("Cannot get asl file path.")},
  };
  for (const Case &C : Cases)
    EXPECT_EXIT(runWithErrorText([&] {
                  LLVMContext Ctx;
                  auto M = composed(Ctx, C.Body);
                  C.Query(*M);
                }),
                testing::ExitedWithCode(C.ExitCode), C.Pattern)
        << C.What;
}

} // end anonymous namespace
