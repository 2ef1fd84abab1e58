//===- IntrinsicLookupTest.cpp - Names to identifiers and back ------------===//

#include "velmor/IR/Intrinsics.h"
#include "velmor/Support/CommandLine.h"

#include "llvm/IR/DerivedTypes.h"
#include "llvm/IR/Function.h"
#include "llvm/IR/LLVMContext.h"
#include "llvm/IR/Module.h"
#include "llvm/Support/CommandLine.h"
#include "ErrorText.h"
#include "gtest/gtest.h"

#include <cstdlib>
#include <functional>

using namespace llvm;
using velmor::Intrinsic::ID;
namespace VI = velmor::Intrinsic;

using velmor::test::runWithErrorText;

namespace {

std::string internalError(const char *Text, const char *Path, unsigned Line) {
  return std::string("^Internal error : ") + Text + "\n\nFILE: " + Path +
         "\nLINE: " + std::to_string(Line) + "\n\nC0530001:Internal Error\\.\n$";
}

TEST(IntrinsicLookupTest, Names) {
  struct Case {
    const char *Name;
    unsigned Quiet;   // identifier when quiet
    bool Fails;       // internal error when not quiet
  };
  const Case Cases[] = {
      // Not intrinsic names at all: 0 either way.
      {"", 0, false},
      {"foo", 0, false},
      {"llvm", 0, false},
      {"llvmx.abs", 0, false},
      {"LLVM.abs", 0, false},
      // "llvm." alone.
      {"llvm.", 0, true},
      // Exact names; comparison is case-sensitive.
      {"llvm.abs", 1, false},
      {"llvm.orbo.DI", 422, false},
      {"llvm.orbo.di", 0, true},
      {"llvm.9x", 0, true},
      {"llvm.X", 0, true},
      {"llvm.setjmp.i32", 4751, false},
      {"llvm.setjmp", 0, true},
      {"llvm.vekt.angu.sinf", 512, false},
      {"llvm.vekt.angu.sinfx", 513, false},
      // A fixed-type name with a suffix is no intrinsic.
      {"llvm.fenn.abs.i32", 0, true},
      {"llvm.vekt.vadd_vv_i8m1.i32", 0, true},
      {"llvm.orbo.delay.cycles.i32", 0, true},
      {"llvm.velmor.abs", 0, true},
      {"llvm.velmor.abs.i64", 0, true},
      // Overloaded names need a dot; anything may follow it. (LLVM 14 owns
      // the bare "llvm.bswap", so it is no unknown name either.)
      {"llvm.bswap", 0, false},
      {"llvm.orbo.farptr.load", 0, true},
      {"llvm.bswap.", 15, false},
      {"llvm.bswap.i32", 15, false},
      {"llvm.bswap.i32.foo", 15, false},
      {"llvm.part.set.i32.i16", 242, false},
      {"llvm.orbo.farptr.load.i16", 428, false},
      {"llvm.orbo.farptr.volatile.load.i16", 430, false},
      // Names the grammar of the vector block does not produce.
      {"llvm.vekt.vloxei16_v_i8m8", 0, true},
      {"llvm.vekt.vlse8_v_i16m1", 0, true},
      {"llvm.vekt.vmv_v_x_f32m1", 0, true},
      {"llvm.vekt.vrsub_vv_i8m1", 0, true},
      {"llvm.vekt.vmadc_vv_i8m1_b16", 0, true},
      {"llvm.vekt.vmsgt_vv_i8m1_b8", 0, true},
      {"llvm.vekt.vmand_mm_b1_m", 0, true},
      {"llvm.vekt.vfadd_vv_bf16m1", 0, true},
      // Names LLVM 14 owns are never unknown.
      {"llvm.abs.i32", 0, false},
      {"llvm.memcpy.p0i8.p0i8.i32", 0, false},
      {"llvm.lifetime.start.p0i8", 0, false},
      {"llvm.dbg.value", 0, false},
      {"llvm.x86.sse2.clflush", 0, false},
      {"llvm.ppc.altivec.vperm", 0, false},
  };
  for (const Case &C : Cases) {
    EXPECT_EQ(C.Quiet, unsigned(VI::lookupIntrinsicID(C.Name, true)))
        << C.Name;
    if (!C.Fails) {
      EXPECT_EQ(C.Quiet, unsigned(VI::lookupIntrinsicID(C.Name, false)))
          << C.Name;
    }
  }
}

TEST(IntrinsicLookupDeathTest, UnknownNames) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(runWithErrorText([] { VI::lookupIntrinsicID("llvm.", false); }),
              testing::ExitedWithCode(6),
              internalError("'llvm\\.' is an invalid intrinsic name!",
                            "lib/VMCore/Function", 646));
  for (const char *Name : {"llvm.orbo.farptr.load", "llvm.X", "llvm.fenn.abs.i32",
                           "llvm.spu.si.a"})
    EXPECT_EXIT(runWithErrorText([=] { VI::lookupIntrinsicID(Name, false); }),
                testing::ExitedWithCode(6),
                internalError("Invalid LLVM intrinsic name",
                              "lib/VMCore/Function", 652))
        << Name;
  // Without the option only the catalogue line is printed.
  EXPECT_EXIT(VI::lookupIntrinsicID("llvm.X", false),
              testing::ExitedWithCode(6), "^C0530001:Internal Error\\.\n$");
}

TEST(IntrinsicLookupTest, FunctionNames) {
  LLVMContext C;
  Module M("m", C);
  FunctionType *FTy = FunctionType::get(Type::getVoidTy(C), false);
  auto Make = [&](const char *Name) {
    return Function::Create(FTy, GlobalValue::ExternalLinkage, Name, &M);
  };
  EXPECT_EQ(VI::not_intrinsic,
            velmor::getIntrinsicID(*Make(""), /*Quiet=*/false));
  EXPECT_EQ(VI::vekt_nop, velmor::getIntrinsicID(*Make("llvm.vekt.nop")));
  // The reader's spelling of a dialect name that LLVM 14 claims otherwise.
  EXPECT_EQ(VI::memcpy_i32,
            velmor::getIntrinsicID(*Make("velmor.llvm.memcpy.i32")));
  EXPECT_EQ(VI::not_intrinsic,
            velmor::getIntrinsicID(*Make("velmor.llvm.memcpy.p0i8.p0i8.i64")));
  EXPECT_EQ(VI::not_intrinsic, velmor::getIntrinsicID(*Make("velmor.free")));
  // A function LLVM 14 knows under our name is still ours.
  EXPECT_EQ(VI::bswap, velmor::getIntrinsicID(*Make("llvm.bswap.i32")));
  EXPECT_EQ(VI::not_intrinsic,
            velmor::getIntrinsicID(*Make("llvm.lifetime.end.p0i8")));
}

TEST(IntrinsicLookupTest, NamesOfIdentifiers) {
  LLVMContext C;
  Type *I16 = Type::getInt16Ty(C), *I32 = Type::getInt32Ty(C);
  struct Case {
    ID Id;
    std::vector<Type *> Tys;
    const char *Name;
  };
  const Case Cases[] = {
      {VI::bswap, {I32}, "llvm.bswap.i32"},
      {VI::part_set, {I32, I16}, "llvm.part.set.i32.i16"},
      {VI::part_set, {nullptr, I16}, "llvm.part.set.i16"},
      {VI::bswap, {}, "llvm.bswap"},
      {VI::fabs, {Type::getBFloatTy(C)}, "llvm.fabs.bf16"},
      {VI::sqrt, {Type::getDoubleTy(C)}, "llvm.sqrt.f64"},
      {VI::fabs, {Type::getX86_FP80Ty(C)}, "llvm.fabs.f80"},
      {VI::fabs, {Type::getPPC_FP128Ty(C)}, "llvm.fabs.ppcf128"},
      {VI::ctpop, {FixedVectorType::get(I32, 4)}, "llvm.ctpop.v4i32"},
      {VI::bswap, {FixedVectorType::get(Type::getInt1Ty(C), 128)},
       "llvm.bswap.v128i1"},
      {VI::fabs, {FixedVectorType::get(Type::getBFloatTy(C), 8)},
       "llvm.fabs.v8bf16"},
      {VI::not_intrinsic, {}, "not_intrinsic"},
      // A fixed-type intrinsic takes whatever it is given.
      {VI::vekt_nop, {I32}, "llvm.vekt.nop.i32"},
      {VI::fenn_i32tov2i16, {}, "llvm.fenn.i32tov2i16"},
  };
  for (const Case &Cs : Cases)
    EXPECT_EQ(Cs.Name, VI::getName(Cs.Id, Cs.Tys));
}

TEST(IntrinsicLookupDeathTest, BadIdentifiersAndTypes) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(runWithErrorText([] { VI::getName(ID(5185)); }),
              testing::ExitedWithCode(6),
              internalError("Invalid intrinsic ID!", "lib/VMCore/Function",
                            670));
  // A pointer has no value-type name.
  EXPECT_EXIT(runWithErrorText([] {
                LLVMContext C;
                VI::getName(VI::bswap, {Type::getInt8PtrTy(C)});
              }),
              testing::ExitedWithCode(6), "^Internal error : Unknown type!\n");
}

} // namespace
