//===- IntrinsicDeclarationTest.cpp - Types, attributes, declarations -----===//

#include "velmor/IR/IntrinsicVerifier.h"
#include "velmor/IR/Intrinsics.h"
#include "velmor/IR/VelmorTargetIntrinsicInfo.h"
#include "velmor/Support/CommandLine.h"

#include "llvm/AsmParser/Parser.h"
#include "llvm/IR/DerivedTypes.h"
#include "llvm/IR/Function.h"
#include "llvm/IR/GlobalVariable.h"
#include "llvm/IR/LLVMContext.h"
#include "llvm/IR/Module.h"
#include "llvm/Support/CommandLine.h"
#include "llvm/Support/SourceMgr.h"
#include "llvm/Support/raw_ostream.h"
#include "ErrorText.h"
#include "gtest/gtest.h"

#include <cstdlib>
#include <functional>

using namespace llvm;
using velmor::Intrinsic::ID;
namespace VI = velmor::Intrinsic;

using velmor::test::runWithErrorText;

namespace {

std::string typeText(Type *Ty) {
  std::string S;
  raw_string_ostream OS(S);
  Ty->print(OS);
  return OS.str();
}

TEST(IntrinsicTypeTest, OverloadedTypes) {
  LLVMContext C;
  Type *I16 = Type::getInt16Ty(C), *I32 = Type::getInt32Ty(C),
       *F32 = Type::getFloatTy(C), *F64 = Type::getDoubleTy(C);
  struct Case {
    ID Id;
    std::vector<Type *> Tys;
    const char *Text;
  };
  const Case Cases[] = {
      {VI::part_set, {I32, I16}, "i32 (i32, i16, i32, i32)"},
      {VI::atomic_las, {I32}, "i32 (i32*, i32)"},
      {VI::atomic_lcs, {I32}, "i32 (i32*, i32, i32)"},
      {VI::sqrt, {F32}, "float (float)"},
      {VI::copysign, {F64}, "double (double, double)"},
      {VI::fma, {F32}, "float (float, float, float)"},
      {VI::powi, {F64}, "double (double, i32)"},
      {VI::annotation, {I16}, "i16 (i16, i8*, i8*, i32)"},
      {VI::orbo_farptr_load, {I16}, "i16 (i16, i8, i8)"},
      {VI::orbo_farptr_store, {I32}, "void (i32, i16, i8, i8)"},
      {VI::eh_selector_i32, {}, "i32 (i8*, i8*, ...)"},
      {VI::memset_i16, {}, "void (i8*, i8, i16, i32, i1)"},
  };
  for (const Case &Cs : Cases)
    EXPECT_EQ(Cs.Text, typeText(VI::getType(C, Cs.Id, Cs.Tys)))
        << VI::getName(Cs.Id);
  // Function types are unique.
  EXPECT_EQ(VI::getType(C, VI::vekt_vadd_vv_i8m1),
            VI::getType(C, VI::vekt_vadd_vv_i8mf4));
}

TEST(IntrinsicTypeDeathTest, InvalidIdentifiers) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  const std::string Text = "^Internal error : Invalid intrinsic!\n\nFILE: "
                           "build/include/llvm/Intrinsics\nLINE: 22997\n\n"
                           "C0530001:Internal Error\\.\n$";
  for (unsigned Id : {0u, 5185u, unsigned(VI::x86_sse2_reserved0)})
    EXPECT_EXIT(runWithErrorText([=] {
                  LLVMContext C;
                  VI::getType(C, ID(Id));
                }),
                testing::ExitedWithCode(6), Text)
        << Id;
  // An overloaded intrinsic without its overload type.
  EXPECT_EXIT(runWithErrorText([] {
                LLVMContext C;
                VI::getType(C, VI::part_set, {Type::getInt32Ty(C)});
              }),
              testing::ExitedWithCode(6),
              "^Internal error : Missing overload type for intrinsic!\n");
}

TEST(IntrinsicAttributeTest, Sets) {
  LLVMContext C;
  struct Case {
    unsigned Id;
    unsigned Bits;
    std::vector<Attribute::AttrKind> Kinds;
  };
  const Case Cases[] = {
      {VI::trap, 36, {Attribute::NoUnwind, Attribute::NoReturn}},
      {VI::abs, 544, {Attribute::NoUnwind, Attribute::ReadNone}},
      {VI::gcread, 1056, {Attribute::NoUnwind, Attribute::ReadOnly}},
      {VI::vekt_nop, 32, {Attribute::NoUnwind}},
      {VI::vekt_vlm_v_b1, 1056, {Attribute::NoUnwind, Attribute::ReadOnly}},
      {VI::vekt_vsse8_v_i8m1_m, 32, {Attribute::NoUnwind}},
      {0, 32, {Attribute::NoUnwind}},
      {5185, 32, {Attribute::NoUnwind}},
  };
  for (const Case &Cs : Cases) {
    EXPECT_EQ(Cs.Bits, VI::getAttributeBits(ID(Cs.Id))) << Cs.Id;
    AttributeList AL = VI::getParamAttrs(C, ID(Cs.Id));
    AttrBuilder Expected(C);
    for (Attribute::AttrKind K : Cs.Kinds)
      Expected.addAttribute(K);
    EXPECT_EQ(AttributeList::get(C, AttributeList::FunctionIndex, Expected),
              AL)
        << Cs.Id;
  }
}

TEST(IntrinsicDeclarationTest, CreatedOnce) {
  LLVMContext C;
  Module M("m", C);
  Function *F = VI::getDeclaration(&M, VI::vekt_rmpab);
  EXPECT_EQ(F, VI::getDeclaration(&M, VI::vekt_rmpab));
  EXPECT_EQ(1u, M.size());
  EXPECT_EQ("llvm.vekt.rmpab", F->getName());
  EXPECT_TRUE(F->isDeclaration());
  EXPECT_EQ(GlobalValue::ExternalLinkage, F->getLinkage());
  EXPECT_EQ("i64 (i64, i32, i8*, i8*)", typeText(F->getFunctionType()));
  EXPECT_EQ(VI::getParamAttrs(C, VI::vekt_rmpab), F->getAttributes());

  // Two overload types give two declarations.
  Function *S32 = VI::getDeclaration(&M, VI::sqrt, {Type::getFloatTy(C)});
  Function *S64 = VI::getDeclaration(&M, VI::sqrt, {Type::getDoubleTy(C)});
  EXPECT_NE(S32, S64);
  EXPECT_EQ("llvm.sqrt.f32", S32->getName());
  EXPECT_EQ("llvm.sqrt.f64", S64->getName());
  EXPECT_TRUE(S64->hasFnAttribute(Attribute::ReadNone));
  EXPECT_EQ(3u, M.size());

  // Members sharing one type stay distinct declarations.
  Function *M1 = VI::getDeclaration(&M, VI::vekt_vadd_vv_i8m1);
  Function *Mf4 = VI::getDeclaration(&M, VI::vekt_vadd_vv_i8mf4);
  EXPECT_NE(M1, Mf4);
  EXPECT_EQ(M1->getFunctionType(), Mf4->getFunctionType());
}

// Declarations live under the names the bitcode reader gives them.
TEST(IntrinsicDeclarationTest, NamesLLVMClaims) {
  LLVMContext C;
  Module M("m", C);
  Type *I32 = Type::getInt32Ty(C);
  // LLVM 14 has the same type under the same name: it is LLVM's too.
  Function *Bswap = VI::getDeclaration(&M, VI::bswap, {I32});
  EXPECT_EQ("llvm.bswap.i32", Bswap->getName());
  EXPECT_EQ(llvm::Intrinsic::bswap, Bswap->getIntrinsicID());
  // LLVM 14 claims these names with other types.
  Function *Memcpy = VI::getDeclaration(&M, VI::memcpy_i32);
  EXPECT_EQ("velmor.llvm.memcpy.i32", Memcpy->getName());
  EXPECT_EQ(VI::memcpy_i32, velmor::getIntrinsicID(*Memcpy));
  Function *Ctlz = VI::getDeclaration(&M, VI::ctlz, {I32});
  EXPECT_EQ("velmor.llvm.ctlz.i32", Ctlz->getName());
  EXPECT_EQ(Ctlz, VI::getDeclaration(&M, VI::ctlz, {I32}));
  // Debug markers are never readnone to LLVM 14, yet verify.
  Function *Stop = VI::getDeclaration(&M, VI::dbg_stoppoint);
  EXPECT_FALSE(Stop->hasFnAttribute(Attribute::ReadNone));
  EXPECT_TRUE(Stop->hasFnAttribute(Attribute::NoUnwind));
  EXPECT_FALSE(velmor::verifyIntrinsicDeclarations(M, &errs()));
}

TEST(IntrinsicDeclarationTest, LocalHolderIsRenamed) {
  LLVMContext C;
  Module M("m", C);
  Function *Holder = Function::Create(
      FunctionType::get(Type::getInt32Ty(C), false),
      GlobalValue::InternalLinkage, "llvm.vekt.nop", &M);
  Function *F = VI::getDeclaration(&M, VI::vekt_nop);
  EXPECT_NE(Holder, F);
  EXPECT_EQ("llvm.vekt.nop", F->getName());
  EXPECT_EQ("void ()", typeText(F->getFunctionType()));
  EXPECT_NE("llvm.vekt.nop", Holder->getName());
  EXPECT_TRUE(Holder->getName().startswith("llvm.vekt.nop"));
  EXPECT_EQ(Holder, M.getFunction(Holder->getName()));
}

TEST(IntrinsicDeclarationDeathTest, NameHeldByAnotherType) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  const std::string Text =
      "^Internal error : cast<Ty>\\(\\) argument of incompatible type!\n\n"
      "FILE: include/llvm/Support/Casting\nLINE: 313\n\n"
      "C0530001:Internal Error\\.\n$";
  // An external function of another type, then a global variable.
  EXPECT_EXIT(runWithErrorText([] {
                LLVMContext C;
                Module M("m", C);
                Function::Create(FunctionType::get(Type::getInt32Ty(C), false),
                                 GlobalValue::ExternalLinkage, "llvm.vekt.nop",
                                 &M);
                VI::getDeclaration(&M, VI::vekt_nop);
              }),
              testing::ExitedWithCode(6), Text);
  EXPECT_EXIT(runWithErrorText([] {
                LLVMContext C;
                Module M("m", C);
                new GlobalVariable(M, Type::getInt32Ty(C), false,
                                   GlobalValue::ExternalLinkage, nullptr,
                                   "llvm.vekt.nop");
                VI::getDeclaration(&M, VI::vekt_nop);
              }),
              testing::ExitedWithCode(6), Text);
}

std::unique_ptr<Module> parse(LLVMContext &C, StringRef IR) {
  SMDiagnostic Err;
  std::unique_ptr<Module> M = parseAssemblyString(IR, Err, C);
  if (!M)
    ADD_FAILURE() << Err.getMessage().str();
  return M;
}

TEST(IntrinsicVerifierTest, Prototypes) {
  struct Case {
    const char *Declaration;
    const char *Report; // empty: accepted
  };
  const Case Cases[] = {
      {"declare i64 @llvm.vekt.emul(i32, i32) nounwind readnone", ""},
      // Any pointer where the catalogue has a pointer.
      {"declare void @llvm.vekt.bclr(i32*, i32) nounwind", ""},
      {"declare i16 @llvm.atomic.las.i16(i16*, i16) nounwind", ""},
      {"declare <4 x i32> @llvm.bswap.v4i32(<4 x i32>) nounwind readnone",
       ""},
      {"declare i32 @llvm.part.set.i32.i16(i32, i16, i32, i32) nounwind "
       "readnone",
       ""},
      {"declare void @velmor.llvm.memcpy.i32(i8*, i8*, i32, i32, i1) "
       "nounwind",
       ""},
      // Debug markers kept alive through a string attribute.
      {"declare void @llvm.dbg.func.start({}*) nounwind "
       "\"velmor-readnone\"",
       ""},
      {"declare i32 @llvm.vekt.emul(i32, i32) nounwind readnone",
       "Intrinsic result type is of wrong type."},
      {"declare i64 @llvm.vekt.emul(i32, i16) nounwind readnone",
       "Intrinsic parameter #1 is of wrong type."},
      {"declare i64 @llvm.vekt.emul(i32) nounwind readnone",
       "Intrinsic prototype has incorrect number of arguments!"},
      {"declare void @llvm.vekt.bclr(i32, i32) nounwind",
       "Intrinsic parameter #0 is not a pointer and a pointer is required."},
      {"declare i32 @llvm.eh.selector.i32(i8*, i8*) nounwind",
       "Intrinsic requires a variable argument list!"},
      {"declare i64 @llvm.vekt.emul(i32, i32, ...) nounwind readnone",
       "Intrinsic was not defined with variable arguments!"},
      {"declare float @llvm.orbo.farptr.load.f32(i16, i8, i8) nounwind "
       "readonly",
       "Intrinsic result type is not an integer type."},
      {"declare i32 @llvm.atomic.las.i32(i32*, i16) nounwind",
       "Intrinsic parameter #1 does not match the overload type."},
      {"declare i32 @llvm.atomic.las.i16(i32*, i32) nounwind",
       "Intrinsic name not mangled correctly for type arguments!"},
      {"declare i64 @llvm.vekt.emul(i32, i32) nounwind",
       "Intrinsic has wrong parameter attributes!"},
      {"declare <8 x i16> @llvm.vekt.vmacc_vx_i16m1(<8 x i16>, <8 x i16>, "
       "i32, i32) nounwind readnone",
       "Intrinsic parameter #1 is of wrong type."},
  };
  for (const Case &Cs : Cases) {
    LLVMContext C;
    std::unique_ptr<Module> M = parse(C, Cs.Declaration);
    ASSERT_TRUE(M);
    std::string Out;
    raw_string_ostream OS(Out);
    bool Broken = velmor::verifyIntrinsicDeclarations(*M, &OS);
    EXPECT_EQ(*Cs.Report != 0, Broken) << Cs.Declaration;
    EXPECT_EQ(Cs.Report, StringRef(OS.str()).split('\n').first.str())
        << Cs.Declaration;
  }
}

TEST(IntrinsicVerifierTest, CallOfWrongType) {
  LLVMContext C;
  std::unique_ptr<Module> M = parse(C, R"(
declare i32 @llvm.fenn.getSrc(i32, float) nounwind readonly
declare i32 @llvm.fenn.getX() nounwind readonly
define i32 @f(float %y) {
  %x = call i32 @llvm.fenn.getX()
  %v = call i32 @llvm.fenn.getSrc(i32 %x, float %y)
  ret i32 %v
}
)");
  ASSERT_TRUE(M);
  std::string Out;
  raw_string_ostream OS(Out);
  EXPECT_TRUE(velmor::verifyIntrinsicDeclarations(*M, &OS));
  EXPECT_EQ("Intrinsic parameter #1 is of wrong type.\n"
            "i32 (i32, float)* @llvm.fenn.getSrc\n",
            OS.str());
}

TEST(IntrinsicVerifierDeathTest, UnknownName) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(runWithErrorText([] {
                LLVMContext C;
                std::unique_ptr<Module> M =
                    parse(C, "declare void @llvm.vekt.nothing()");
                velmor::verifyIntrinsicDeclarations(*M);
              }),
              testing::ExitedWithCode(6),
              "^Internal error : Invalid LLVM intrinsic name\n");
}

TEST(VelmorTargetIntrinsicInfoTest, NumbersAboveLLVM) {
  using velmor::VelmorTargetIntrinsicInfo;
  LLVMContext C;
  Module M("m", C);
  VelmorTargetIntrinsicInfo TII;
  unsigned Nop = VelmorTargetIntrinsicInfo::toTargetID(VI::vekt_nop);
  EXPECT_GT(Nop, unsigned(llvm::Intrinsic::num_intrinsics));
  EXPECT_EQ(VI::vekt_nop, VelmorTargetIntrinsicInfo::fromTargetID(Nop));
  EXPECT_EQ(VI::not_intrinsic, VelmorTargetIntrinsicInfo::fromTargetID(
                                   llvm::Intrinsic::memcpy));
  EXPECT_EQ(Nop, TII.lookupName("llvm.vekt.nop"));
  EXPECT_EQ(0u, TII.lookupName("llvm.vekt.nope"));
  EXPECT_EQ("llvm.vekt.nop", TII.getName(Nop));
  Type *I16 = Type::getInt16Ty(C);
  unsigned Load = VelmorTargetIntrinsicInfo::toTargetID(VI::orbo_farptr_load);
  EXPECT_TRUE(TII.isOverloaded(Load));
  EXPECT_FALSE(TII.isOverloaded(Nop));
  EXPECT_EQ("llvm.orbo.farptr.load.i16", TII.getName(Load, &I16, 1));

  Function *F = TII.getDeclaration(&M, Nop);
  EXPECT_EQ(Nop, TII.getIntrinsicID(F));
  Function *Load16 = TII.getDeclaration(&M, Load, &I16, 1);
  EXPECT_EQ(Load, TII.getIntrinsicID(Load16));
  // LLVM 14's own intrinsics stay LLVM's.
  Function *Sqrt = VI::getDeclaration(&M, VI::sqrt, {Type::getFloatTy(C)});
  EXPECT_EQ(0u, TII.getIntrinsicID(Sqrt));
  Function *Plain = Function::Create(
      FunctionType::get(Type::getVoidTy(C), false),
      GlobalValue::ExternalLinkage, "printf", &M);
  EXPECT_EQ(0u, TII.getIntrinsicID(Plain));
}

} // namespace

TEST(IntrinsicVerifierTest, PrototypeOnly) {
  // The reader's check: types and overload names, not the attributes, and
  // names neither catalogue knows are no error.
  LLVMContext C;
  std::unique_ptr<Module> M = parse(C, R"(
declare i64 @llvm.vekt.emul(i32, i32)
declare void @llvm.vekt.nothing()
)");
  ASSERT_TRUE(M);
  EXPECT_FALSE(velmor::verifyIntrinsicDeclarations(
      *M, nullptr, velmor::IntrinsicCheck::Prototype));

  std::unique_ptr<Module> Wrong =
      parse(C, "declare i64 @llvm.vekt.emul(i32, i16)");
  ASSERT_TRUE(Wrong);
  std::string Out;
  raw_string_ostream OS(Out);
  EXPECT_TRUE(velmor::verifyIntrinsicDeclarations(
      *Wrong, &OS, velmor::IntrinsicCheck::Prototype));
  EXPECT_EQ("Intrinsic parameter #1 is of wrong type.",
            StringRef(OS.str()).split('\n').first.str());
}
