//===- FSAliasAnalysisTest.cpp - Identifier sets, the solver, type test ---===//

#include "velmor/Analysis/FSAliasAnalysis/Identifiers.h"
#include "velmor/Analysis/FSAliasAnalysis/Model.h"
#include "velmor/Analysis/FSAliasAnalysis/Options.h"
#include "velmor/Analysis/FSAliasAnalysis/PointsToAnalysis.h"
#include "velmor/Analysis/FSAliasAnalysis/TypeCompatibility.h"

#include "llvm/AsmParser/Parser.h"
#include "llvm/IR/Function.h"
#include "llvm/IR/InstIterator.h"
#include "llvm/IR/LLVMContext.h"
#include "llvm/IR/Module.h"
#include "llvm/Support/FileSystem.h"
#include "llvm/Support/MemoryBuffer.h"
#include "llvm/Support/SourceMgr.h"
#include "gtest/gtest.h"

#include <set>
#include <string>

using namespace llvm;
using namespace velmor::fsaa;

namespace {

/// Sets an option for the life of the object.
template <typename T, typename V> class OptionScope {
public:
  OptionScope(cl::opt<T> &O, V Value) : O(O), Old(O.getValue()) {
    O.setValue(Value);
  }
  ~OptionScope() { O.setValue(Old); }

private:
  cl::opt<T> &O;
  T Old;
};

LocSet setOf(std::initializer_list<int> Members, unsigned Bits = 100) {
  LocSet S(Bits);
  for (int M : Members)
    S.insert(ID<Loc>(M));
  return S;
}

TEST(FSAAIdentifiersTest, SetOrdering) {
  struct Case {
    std::initializer_list<int> Less, Greater;
  } Cases[] = {
      {{1, 5}, {0, 2, 3}}, // fewer members first
      {{0, 7}, {1, 2}},    // equal counts: first differing member
      {{}, {0}},           // the empty set is least
      {{2, 9}, {2, 10}},
  };
  for (const Case &C : Cases) {
    EXPECT_TRUE(setOf(C.Less) < setOf(C.Greater));
    EXPECT_FALSE(setOf(C.Greater) < setOf(C.Less));
  }
  // The same members in bit vectors of different lengths are one set.
  IDManager<LocSet> Sets;
  LocSet Long = setOf({3, 250});
  EXPECT_EQ(Long.numBits(), 300u);
  EXPECT_EQ(Sets.get(setOf({3, 250}, 260)), Sets.get(Long));
  EXPECT_EQ(Sets.size(), 1u);
}

TEST(FSAAIdentifiersTest, SetGrowth) {
  LocSet S(100);
  EXPECT_TRUE(S.insert(ID<Loc>(250)));
  EXPECT_EQ(S.numBits(), 300u);
  EXPECT_FALSE(S.insert(ID<Loc>(250)));
  EXPECT_FALSE(S.contains(ID<Loc>(400)));

  // A step of 0 or below grows by one bit instead of looping forever.
  for (int Step : {0, -5}) {
    OptionScope<int, int> Scope(IdSetStepSize, Step);
    LocSet T(100);
    EXPECT_TRUE(T.insert(ID<Loc>(103)));
    EXPECT_EQ(T.numBits(), 104u);
  }

  // Union lengthens the shorter operand, whichever it is, and reports
  // growth only.
  LocSet Short = setOf({1}), Wide = setOf({1, 250});
  EXPECT_TRUE(Short.union_with(Wide));
  EXPECT_EQ(Short.numBits(), 300u);
  LocSet Wide2 = setOf({1, 250}), Short2 = setOf({1});
  EXPECT_FALSE(Wide2.union_with(Short2));
  EXPECT_EQ(Short2.numBits(), 300u);
}

TEST(FSAAIdentifiersTest, MapsAndManagers) {
  PtrMap One, Two;
  One.set(ID<Reg>(9), ID<LocSet>(9));
  Two.set(ID<Reg>(0), ID<LocSet>(0));
  Two.set(ID<Reg>(1), ID<LocSet>(0));
  EXPECT_TRUE(One < Two);
  EXPECT_EQ(One.find(ID<Reg>(3)), ID<LocSet>::invalid);

  IDManager<Loc> Locs;
  EXPECT_EQ(Locs.get(Loc(ID<Base>(4), Loc::top)).id, 0);
  EXPECT_EQ(Locs.get(Loc(ID<Base>(5), Loc::top)).id, 1);
  EXPECT_EQ(Locs.get(Loc(ID<Base>(4), Loc::top)).id, 0);
  EXPECT_EQ(Locs.at(ID<Loc>(1)).base.id, 5);
  Locs.clear();
  EXPECT_EQ(Locs.get(Loc(ID<Base>(5), Loc::top)).id, 0);
}

/// One module, its first function's model and solve.
class SolveTest : public ::testing::Test {
protected:
  void solve(const char *IR) {
    SMDiagnostic Err;
    M = parseAssemblyString(IR, Err, Ctx);
    ASSERT_TRUE(M) << Err.getMessage().str();
    F = nullptr;
    for (Function &G : *M)
      if (!F && !G.isDeclaration())
        F = &G;
    ASSERT_TRUE(F && Mod.setup(*F));
    PointsToAnalysisFI Solver;
    IDSet<State> Result(10);
    Failed = Solver.analyze(Mod, Result);
    Iterations = Solver.numIterations();
    if (!Failed)
      Final = Mod.state_manager.at(Result.members().front());
  }

  const Value *value(StringRef Name) {
    for (Instruction &I : instructions(*F))
      if (I.getName() == Name)
        return &I;
    for (Argument &A : F->args())
      if (A.getName() == Name)
        return &A;
    return M->getNamedValue(Name);
  }

  /// The objects \p Name may point to, by kind and name ("lcv:a", "glv:g").
  std::set<std::string> pointsTo(StringRef Name) {
    std::set<std::string> Result;
    ID<Reg> R = Mod.liveReg(value(Name));
    ID<LocSet> S = Mod.ptr_manager.at(Final.ptr).find(R);
    if (!S.isValid())
      return Result;
    for (ID<Loc> L : Mod.locset_manager.at(S).members()) {
      const Base &B = Mod.base_manager.at(Mod.loc_manager.at(L).base);
      Result.insert(std::string(BaseKind_show(B.kind)) + ":" +
                    (B.value ? B.value->getName().str() : ""));
    }
    return Result;
  }

  bool escaped(StringRef Name) {
    ID<Loc> L = Mod.loc_manager.lookup(
        Loc(Mod.base_manager.lookup(Base(lcv, value(Name))), Loc::top));
    return Mod.locset_manager.at(Final.esc).contains(L);
  }

  LLVMContext Ctx;
  std::unique_ptr<Module> M;
  Function *F = nullptr;
  Model Mod;
  bool Failed = false;
  unsigned Iterations = 0;
  State Final;
};

TEST_F(SolveTest, AllocaAndBitcastSolveInTwoIterations) {
  solve("define void @f() {\n"
        "  %a = alloca i32\n"
        "  %q = bitcast i32* %a to i8*\n"
        "  ret void\n"
        "}\n");
  ASSERT_FALSE(Failed);
  EXPECT_EQ(Iterations, 2u);
  EXPECT_EQ(pointsTo("q"), (std::set<std::string>{"lcv:a"}));
  EXPECT_FALSE(escaped("a"));
}

static const char *const CallIR = "declare i8* @g(i8*)\n"
                                  "define void @f(i8* %p) {\n"
                                  "  %a = alloca i8\n"
                                  "  %b = alloca i8\n"
                                  "  %r = call i8* @g(i8* %a)\n"
                                  "  ret void\n"
                                  "}\n";

TEST_F(SolveTest, CallArgumentsEscapeIntoCallResults) {
  solve(CallIR);
  ASSERT_FALSE(Failed);
  EXPECT_TRUE(escaped("a"));
  EXPECT_FALSE(escaped("b"));
  EXPECT_TRUE(pointsTo("r").count("lcv:a"));
  EXPECT_FALSE(pointsTo("r").count("lcv:b"));
  // Parameters point into the caller's objects, never to this frame's.
  EXPECT_FALSE(pointsTo("p").count("lcv:a"));
}

TEST_F(SolveTest, NoGlobalAliasOpensNothing) {
  OptionScope<bool, bool> Scope(NoGlobalAlias, true);
  solve(CallIR);
  ASSERT_FALSE(Failed);
  EXPECT_TRUE(escaped("a"));
  EXPECT_TRUE(pointsTo("r").empty());
  EXPECT_TRUE(pointsTo("p").empty());
}

TEST_F(SolveTest, AddressTakenStaticsOnly) {
  const char *IR = "@s = internal global i32 0\n"
                   "@t = internal global i32* null\n"
                   "define void @f(i32* %p) {\n"
                   "  %v = load i32, i32* @s\n"
                   "  store i32* @s, i32** @t\n"
                   "  ret void\n"
                   "}\n"
                   "@u = internal global i32 0\n"
                   "define i32 @h() {\n"
                   "  %v = load i32, i32* @u\n"
                   "  ret i32 %v\n"
                   "}\n";
  for (bool On : {false, true}) {
    OptionScope<bool, bool> Scope(AddressTaken, On);
    Mod.address_taken_pending = true;
    solve(IR);
    ASSERT_FALSE(Failed);
    // @s has its address stored: open either way.
    EXPECT_TRUE(pointsTo("p").count("stv:s"));
  }
  // @u is only loaded from: open to a parameter only without the option.
  // (The pragma table of this process comes from another module, where @u
  // is absent and so counts as placed; pragma evaluation is off here.)
  auto *NoPragma = static_cast<cl::opt<bool> *>(
      cl::getRegisteredOptions()["disable-aa-eval-pragma-address"]);
  OptionScope<bool, bool> PragmaScope(*NoPragma, true);
  const char *Only = "@u = internal global i32 0\n"
                     "define i32 @h(i32* %p) {\n"
                     "  %v = load i32, i32* @u\n"
                     "  ret i32 %v\n"
                     "}\n";
  for (bool On : {false, true}) {
    OptionScope<bool, bool> Scope(AddressTaken, On);
    Model Fresh;
    SMDiagnostic Err;
    M = parseAssemblyString(Only, Err, Ctx);
    F = M->getFunction("h");
    ASSERT_TRUE(Fresh.setup(*F));
    PointsToAnalysisFI Solver;
    IDSet<State> Result(10);
    ASSERT_FALSE(Solver.analyze(Fresh, Result));
    State S = Fresh.state_manager.at(Result.members().front());
    ID<LocSet> P = Fresh.ptr_manager.at(S.ptr).find(Fresh.liveReg(value("p")));
    ID<Loc> U = Fresh.loc_manager.lookup(
        Loc(Fresh.base_manager.lookup(Base(stv, value("u"))), Loc::top));
    EXPECT_EQ(Fresh.locset_manager.at(P).contains(U), !On);
  }
}

TEST_F(SolveTest, IterationLimit) {
  const char *IR = "define void @f() {\n"
                   "  %a = alloca i32\n"
                   "  %q = bitcast i32* %a to i8*\n"
                   "  ret void\n"
                   "}\n";
  struct {
    int Limit;
    bool Fails;
  } Cases[] = {{1, true}, {2, false}, {0, false}, {-1, true}};
  for (auto C : Cases) {
    OptionScope<int, int> Scope(MaxIteration, C.Limit);
    solve(IR);
    EXPECT_EQ(Failed, C.Fails) << C.Limit;
  }
}

// Pointers carried by other values and by instructions without a pointer
// type of their own are followed; none of these stops the model or the
// solver.
TEST_F(SolveTest, PointersInOtherValues) {
  solve("%pair = type { i32*, i32 }\n"
        "@g = global i32 0\n"
        "@al = alias i32, i32* @g\n"
        "declare i32 @__gxx_personality_v0(...)\n"
        "declare void @ext()\n"
        "define void @f(i32 %n, i8* %ap) personality i32 (...)* "
        "@__gxx_personality_v0 {\n"
        "entry:\n"
        "  %a = alloca i32\n"
        "  %b = alloca i32\n"
        "  %slot = alloca <2 x i32*>\n"
        "  %agg = alloca %pair\n"
        "  %fz = freeze i32* %a\n"
        "  %as = addrspacecast i32* %b to i32 addrspace(1)*\n"
        "  %iv = insertvalue %pair undef, i32* %a, 0\n"
        "  %ev = extractvalue %pair %iv, 0\n"
        "  store %pair %iv, %pair* %agg\n"
        "  %ld = load %pair, %pair* %agg\n"
        "  %ev2 = extractvalue %pair %ld, 0\n"
        "  %v0 = insertelement <2 x i32*> undef, i32* %b, i32 0\n"
        "  store <2 x i32*> %v0, <2 x i32*>* %slot\n"
        "  %v1 = load <2 x i32*>, <2 x i32*>* %slot\n"
        "  %e1 = extractelement <2 x i32*> %v1, i32 0\n"
        "  %ca = extractvalue { i32*, i32 } { i32* @al, i32 1 }, 0\n"
        "  %fn = fneg float 1.0\n"
        "  %va = va_arg i8* %ap, i32*\n"
        "  call void asm sideeffect \"\", \"r\"(i32* %a)\n"
        "  invoke void @ext() to label %ok unwind label %lp\n"
        "ok:\n"
        "  callbr void asm \"\", \"r,X\"(i32* %b, i8* blockaddress(@f, %lp))"
        " to label %done [label %lp]\n"
        "lp:\n"
        "  %pad = landingpad { i8*, i32 } cleanup\n"
        "  %ex = extractvalue { i8*, i32 } %pad, 0\n"
        "  br label %done\n"
        "done:\n"
        "  ret void\n"
        "}\n");
  ASSERT_FALSE(Failed);
  EXPECT_TRUE(pointsTo("fz").count("lcv:a"));
  EXPECT_TRUE(pointsTo("as").count("lcv:b"));
  EXPECT_TRUE(pointsTo("ev").count("lcv:a"));
  EXPECT_TRUE(pointsTo("ev2").count("lcv:a"));
  EXPECT_TRUE(pointsTo("e1").count("lcv:b"));
  EXPECT_TRUE(pointsTo("ca").count("glv:g"));
  // Inline assembly is a call: what it receives escapes, and the results of
  // va_arg and landingpad come from outside.
  EXPECT_TRUE(escaped("a"));
  EXPECT_TRUE(escaped("b"));
  EXPECT_TRUE(pointsTo("va").count("lcv:a"));
  EXPECT_TRUE(pointsTo("ex").count("lcv:b"));
}

/// Runs \p Body with the dump stream on a scratch file at -fsaa-dump \p Level
/// and returns what it wrote.
template <typename Fn> std::string captureDump(int Level, Fn Body) {
  SmallString<128> Path;
  EXPECT_FALSE(sys::fs::createTemporaryFile("fsaa", "dump", Path));
  OptionScope<int, int> Scope(DumpLevel, Level);
  dout().open(Path.c_str(), std::ios::out | std::ios::trunc);
  Body();
  dout().close();
  auto Buffer = MemoryBuffer::getFile(Path);
  sys::fs::remove(Path);
  return Buffer ? (*Buffer)->getBuffer().str() : std::string();
}

static const char *const BranchTwiceIR =
    "define void @f(i32 %c) {\n"
    "entry:\n"
    "  %a = alloca i32\n"
    "  switch i32 %c, label %x [ i32 1, label %x ]\n"
    "x:\n"
    "  ret void\n"
    "}\n";

TEST_F(SolveTest, ModelDump) {
  solve(BranchTwiceIR);
  ASSERT_FALSE(Failed);
  EXPECT_EQ(captureDump(1, [&] { Mod.dump(); }), "");

  std::string Text = captureDump(2, [&] { Mod.dump(); });
  for (const char *Section : {"[model]\n", "  [formals]\n", "  [locations]\n",
                              "  [constants]\n", "  [entry]\n", "  [body]\n"})
    EXPECT_NE(Text.find(Section), std::string::npos) << Section;
  // The virtual locations come first; "cnv" is location 1 on base 1.
  EXPECT_NE(Text.find("\n    1:(1:cnv,top)\n"), std::string::npos);
  EXPECT_NE(Text.find("\n    0:i32 %c\n"), std::string::npos);
  // The switch names its one successor twice; it is listed once.
  size_t Succs = Text.find("switch");
  ASSERT_NE(Succs, std::string::npos);
  Succs = Text.find("succs:\n", Succs);
  ASSERT_NE(Succs, std::string::npos);
  EXPECT_EQ(Text.substr(Succs), "succs:\n        2:(x,0)\n"
                                "    2:(x,0)\n"
                                "      inst: 5 = ret()\n"
                                "        org:   ret void\n"
                                "      succs:\n");
}

TEST_F(SolveTest, StateDump) {
  solve(BranchTwiceIR);
  ASSERT_FALSE(Failed);
  State S = Final;
  S.esc = ID<LocSet>::invalid;
  std::string Text = captureDump(1, [&] { Mod.dump(S, "s", 0); });
  EXPECT_TRUE(StringRef(Text).endswith("\n  [esc]: \n    [-1]\n")) << Text;
  EXPECT_TRUE(StringRef(Text).startswith("[s]\n  [pp]: \n    2:(x,0)\n"));
  EXPECT_EQ(captureDump(0, [&] { Mod.dump(S, "s", 0); }), "");
}

TEST(FSAATypeTest, AccessibleTypes) {
  LLVMContext Ctx;
  Type *I8 = Type::getInt8Ty(Ctx), *I16 = Type::getInt16Ty(Ctx),
       *I32 = Type::getInt32Ty(Ctx), *F32 = Type::getFloatTy(Ctx),
       *F64 = Type::getDoubleTy(Ctx), *P = I32->getPointerTo(),
       *Q = I8->getPointerTo(), *S = StructType::get(I32),
       *A = ArrayType::get(I16, 2), *BF = Type::getBFloatTy(Ctx);
  struct {
    Type *T1, *T2;
    bool Accessible;
  } Cases[] = {
      {I32, I16, false}, {I32, I32, true},  {I8, I32, true},
      {I32, I8, true},   {F32, F32, true},  {F32, I32, false},
      {F64, F32, false}, {P, Q, true},      {P, I32, false},
      {S, I32, true},    {I32, A, true},    {BF, F32, true},
  };
  for (unsigned I = 0; I < sizeof(Cases) / sizeof(Cases[0]); ++I)
    EXPECT_EQ(accessible_type(Cases[I].T1, Cases[I].T2), Cases[I].Accessible)
        << "case " << I;
}

} // namespace
