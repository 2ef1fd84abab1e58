//===- BitcodeReaderTest.cpp - Reading modules of the bitcode dialect -----===//

#include "velmor/Bitcode/ReaderWriter.h"
#include "velmor/IR/ModuleExtension.h"
#include "velmor/IR/StructAlignment.h"

#include "llvm/AsmParser/Parser.h"
#include "llvm/IR/Constants.h"
#include "llvm/IR/DerivedTypes.h"
#include "llvm/IR/GlobalVariable.h"
#include "llvm/IR/LLVMContext.h"
#include "llvm/IR/Module.h"
#include "llvm/Support/SourceMgr.h"
#include "llvm/Support/raw_ostream.h"
#include "gtest/gtest.h"

using namespace llvm;
using namespace velmor;

namespace {

class BitcodeReaderTest : public ::testing::Test {
protected:
  LLVMContext Ctx;

  /// The dialect bitcode of the textual module \p Text.
  std::string write(const char *Text) {
    SMDiagnostic Err;
    std::unique_ptr<Module> M = parseAssemblyString(Text, Err, Ctx);
    EXPECT_TRUE(M) << Err.getMessage().str();
    std::string Bytes;
    raw_string_ostream OS(Bytes);
    WriteBitcodeToFile(*M, OS);
    OS.flush();
    return Bytes;
  }

  std::unique_ptr<Module> read(const std::string &Bytes, bool Plain) {
    std::string ErrMsg;
    return ParseBitcodeFile(MemoryBufferRef(Bytes, "test"), Ctx, &ErrMsg,
                            Plain);
  }
};

TEST_F(BitcodeReaderTest, PragmaGlobalsGoToTheirListUnlessPlain) {
  std::string Bytes = write(R"(
@v = global i32 1
@carrier = global i32 2, section "velmor.pragma"
@near = global i32 3, section "velmor.pragma.x"
)");
  std::unique_ptr<Module> Kept = read(Bytes, /*Plain=*/false);
  ASSERT_TRUE(Kept);
  EXPECT_FALSE(Kept->getGlobalVariable("carrier"));
  EXPECT_TRUE(Kept->getGlobalVariable("near"));
  ModuleExtension *Ext = ModuleExtension::lookup(*Kept);
  ASSERT_TRUE(Ext);
  ASSERT_EQ(Ext->getNumPragmaGlobals(), 1u);
  GlobalVariable *Carrier = Ext->getPragmaGlobalList()[0];
  EXPECT_EQ(Carrier->getName(), "carrier");
  EXPECT_EQ(cast<ConstantInt>(Carrier->getInitializer())->getZExtValue(), 2u);

  std::unique_ptr<Module> Plain = read(Bytes, /*Plain=*/true);
  ASSERT_TRUE(Plain);
  EXPECT_TRUE(Plain->getGlobalVariable("carrier"));
  Ext = ModuleExtension::lookup(*Plain);
  EXPECT_TRUE(!Ext || Ext->getNumPragmaGlobals() == 0);
}

TEST_F(BitcodeReaderTest, StructuresKeepTheirIdentity) {
  std::string Bytes = write(R"(
%named = type { i32, %named* }
%other = type { i32, %other* }
%hidden = type opaque
@a = global %named zeroinitializer
@b = global %other zeroinitializer
@c = global { i8, i16 } zeroinitializer
@d = external global %hidden
@e = global { i32, { i8, i16 }* } zeroinitializer
)");
  LLVMContext ReadCtx;
  std::string ErrMsg;
  std::unique_ptr<Module> M =
      ParseBitcodeFile(MemoryBufferRef(Bytes, "test"), ReadCtx, &ErrMsg, false);
  ASSERT_TRUE(M);
  auto *Named = cast<StructType>(M->getGlobalVariable("a")->getValueType());
  auto *Other = cast<StructType>(M->getGlobalVariable("b")->getValueType());
  auto *Literal = cast<StructType>(M->getGlobalVariable("c")->getValueType());
  auto *Opaque = cast<StructType>(M->getGlobalVariable("d")->getValueType());
  // Named and recursive structures are identified, with their names; a
  // plain unnamed one is literal and shared.
  EXPECT_EQ(Named->getName(), "named");
  EXPECT_EQ(Other->getName(), "other");
  EXPECT_NE(Named, Other);
  EXPECT_EQ(Named->getElementType(1), PointerType::getUnqual(Named));
  EXPECT_TRUE(Literal->isLiteral());
  EXPECT_TRUE(Opaque->isOpaque());
  EXPECT_EQ(Opaque->getName(), "hidden");
  auto *E = cast<StructType>(M->getGlobalVariable("e")->getValueType());
  EXPECT_EQ(E->getElementType(1), PointerType::getUnqual(Literal));
}

// A structure with an alignment value comes back in the form of the
// alignment side table, with record field numbers mapped past its padding.
TEST_F(BitcodeReaderTest, AlignedStructuresKeepTheirLayout) {
  Module M("m", Ctx);
  M.setDataLayout("e-p:32:32-i64:64-n8:16:32");
  Type *I8 = Type::getInt8Ty(Ctx), *I32 = Type::getInt32Ty(Ctx);
  // Packed, fields capped at alignment 2: the i32 sits at offset 2.
  StructType *STy = getAlignedStructType(Ctx, {I8, I32}, /*Packed=*/true, 2,
                                         M.getDataLayout());
  ASSERT_TRUE(getAlignedStructInfo(STy));
  auto *GV = new GlobalVariable(
      M, STy, false, GlobalValue::ExternalLinkage,
      ConstantStruct::get(STy, {ConstantInt::get(I8, 1),
                                ConstantArray::get(ArrayType::get(I8, 1),
                                                   {ConstantInt::get(I8, 0)}),
                                ConstantInt::get(I32, 7)}),
      "s");
  Constant *Field1 = ConstantExpr::getInBoundsGetElementPtr(
      STy, GV,
      ArrayRef<Constant *>{ConstantInt::get(I32, 0), ConstantInt::get(I32, 2)});
  new GlobalVariable(M, Field1->getType(), false, GlobalValue::ExternalLinkage,
                     Field1, "p");
  std::string Bytes;
  raw_string_ostream OS(Bytes);
  WriteBitcodeToFile(M, OS);
  OS.flush();

  std::unique_ptr<Module> Read = read(Bytes, false);
  ASSERT_TRUE(Read);
  GlobalVariable *S = Read->getGlobalVariable("s");
  auto *ReadTy = cast<StructType>(S->getValueType());
  const AlignedStructInfo *Info = getAlignedStructInfo(ReadTy);
  ASSERT_TRUE(Info);
  EXPECT_EQ(Info->AlignmentValue, 2u);
  EXPECT_TRUE(Info->Packed);
  EXPECT_EQ(Info->Layout.Offsets, (std::vector<uint64_t>{0, 2}));
  auto *Init = cast<ConstantStruct>(S->getInitializer());
  EXPECT_EQ(Init->getAggregateElement(Info->ElementIndex[1]),
            ConstantInt::get(Type::getInt32Ty(Read->getContext()), 7));
  auto *P = cast<ConstantExpr>(Read->getGlobalVariable("p")->getInitializer());
  EXPECT_EQ(cast<ConstantInt>(P->getOperand(2))->getZExtValue(),
            Info->ElementIndex[1]);
}

TEST_F(BitcodeReaderTest, FloatingPointBitsAreKept) {
  std::string Bytes = write(R"(
@bf = global bfloat 0xR7FC1
@x87 = global x86_fp80 0xK7FFF8000000000000001
@q = global fp128 0xL00000000000000017FFF000000000000
@d = global double 0x7FF0000000000001
)");
  std::unique_ptr<Module> M = read(Bytes, false);
  ASSERT_TRUE(M);
  auto Bits = [&](const char *Name) {
    return cast<ConstantFP>(M->getGlobalVariable(Name)->getInitializer())
        ->getValueAPF()
        .bitcastToAPInt();
  };
  EXPECT_EQ(Bits("bf"), APInt(16, 0x7FC1));
  EXPECT_EQ(Bits("x87"), APInt(80, {0x8000000000000001ull, 0x7FFF}));
  EXPECT_EQ(Bits("q"), APInt(128, {1ull, 0x7FFF000000000000ull}));
  EXPECT_EQ(Bits("d"), APInt(64, 0x7FF0000000000001ull));
}

TEST_F(BitcodeReaderTest, MalformedStreamEndsWithMessage33302) {
  EXPECT_EXIT(read(std::string("BC\xC0\xDE\x01\x02\x03\x04", 8), false),
              ::testing::ExitedWithCode(3), "33302");
  EXPECT_EXIT(read(std::string("BC\xC0", 3), false),
              ::testing::ExitedWithCode(3), "33302");
}

} // namespace
