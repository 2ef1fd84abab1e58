//===- BitcodeWriterTest.cpp - Writing structures of the side table -------===//

#include "ValueEnumerator.h"

#include "velmor/Bitcode/DialectCodes.h"
#include "velmor/Bitcode/ReaderWriter.h"
#include "velmor/IR/MultipleReturnValues.h"
#include "velmor/IR/StructAlignment.h"

#include "llvm/Bitstream/BitstreamReader.h"
#include "llvm/IR/Constants.h"
#include "llvm/IR/DerivedTypes.h"
#include "llvm/IR/GlobalVariable.h"
#include "llvm/IR/Instructions.h"
#include "llvm/IR/LLVMContext.h"
#include "llvm/IR/LegacyPassManager.h"
#include "llvm/Pass.h"
#include "llvm/IR/Module.h"
#include "llvm/Support/MemoryBuffer.h"
#include "llvm/Support/raw_ostream.h"
#include "gtest/gtest.h"

using namespace llvm;
using namespace velmor;

namespace {

/// Builds a module whose structure needs padding in LLVM 14: packed, with
/// alignment value 4, fields i8 and i32 (dialect offsets 0 and 4).
std::unique_ptr<Module> buildModule(LLVMContext &Ctx, StructType *&ST) {
  auto M = std::make_unique<Module>("aligned", Ctx);
  Type *I8 = Type::getInt8Ty(Ctx);
  Type *I32 = Type::getInt32Ty(Ctx);
  ST = getAlignedStructType(Ctx, {I8, I32}, /*Packed=*/true,
                            /*AlignmentValue=*/4, M->getDataLayout());
  Constant *Init = ConstantStruct::get(
      ST, {ConstantInt::get(I8, 1), UndefValue::get(ArrayType::get(I8, 3)),
           ConstantInt::get(I32, 7)});
  auto *S = new GlobalVariable(*M, ST, false, GlobalValue::ExternalLinkage,
                               Init, "s");
  Constant *Indices[] = {ConstantInt::get(I32, 0), ConstantInt::get(I32, 2)};
  Constant *Field = ConstantExpr::getInBoundsGetElementPtr(ST, S, Indices);
  new GlobalVariable(*M, I32->getPointerTo(), false,
                     GlobalValue::ExternalLinkage, Field, "p");
  return M;
}

std::string write(const Module &M) {
  std::string Bytes;
  raw_string_ostream OS(Bytes);
  WriteBitcodeToFile(M, OS);
  return OS.str();
}

// The structure is written with its dialect fields; its padding field,
// the padding element of its constant and the padded element index are not
// seen by the numbering.
TEST(BitcodeWriterTest, AlignedStructureInDialectForm) {
  LLVMContext Ctx;
  StructType *ST = nullptr;
  std::unique_ptr<Module> M = buildModule(Ctx, ST);
  const AlignedStructInfo *Info = getAlignedStructInfo(ST);
  ASSERT_TRUE(Info);
  ASSERT_EQ(Info->ElementIndex, (std::vector<unsigned>{0, 2}));

  ValueEnumerator VE(M.get());
  for (const auto &Entry : VE.getTypes())
    EXPECT_FALSE(Entry.first->isArrayTy()) << "padding type numbered";

  SmallVector<const Value *, 4> Ops;
  getDialectOperands(M->getGlobalVariable("s")->getInitializer(), Ops);
  ASSERT_EQ(Ops.size(), 2u);
  EXPECT_EQ(cast<ConstantInt>(Ops[1])->getZExtValue(), 7u);

  Ops.clear();
  getDialectOperands(M->getGlobalVariable("p")->getInitializer(), Ops);
  ASSERT_EQ(Ops.size(), 3u);
  EXPECT_EQ(cast<ConstantInt>(Ops[2])->getZExtValue(), 1u);

  forgetAlignedStructTypes(Ctx);
}

/// The operands of the first record with \p Code in the type block of the
/// stream \p Bytes.
std::vector<uint64_t> findTypeRecord(StringRef Bytes, unsigned Code) {
  BitstreamCursor Cursor(Bytes);
  EXPECT_TRUE(bool(Cursor.Read(32))); // the signature
  Expected<BitstreamEntry> Entry = Cursor.advance();
  EXPECT_TRUE(Entry && Entry->Kind == BitstreamEntry::SubBlock &&
              Entry->ID == velmor::bitc::MODULE_BLOCK_ID);
  EXPECT_FALSE(Cursor.EnterSubBlock(velmor::bitc::MODULE_BLOCK_ID));
  while (true) {
    Expected<BitstreamEntry> Next = Cursor.advance();
    if (!Next || Next->Kind != BitstreamEntry::SubBlock)
      return {};
    if (Next->ID != velmor::bitc::TYPE_BLOCK_ID) {
      EXPECT_FALSE(bool(Cursor.SkipBlock()));
      continue;
    }
    EXPECT_FALSE(Cursor.EnterSubBlock(velmor::bitc::TYPE_BLOCK_ID));
    while (true) {
      Expected<BitstreamEntry> Rec = Cursor.advanceSkippingSubblocks();
      if (!Rec || Rec->Kind != BitstreamEntry::Record)
        return {};
      SmallVector<uint64_t, 8> Vals;
      Expected<unsigned> Got = Cursor.readRecord(Rec->ID, Vals);
      if (Got && *Got == Code)
        return std::vector<uint64_t>(Vals.begin(), Vals.end());
    }
  }
}

// The type record holds the dialect description, not the padded body.
TEST(BitcodeWriterTest, AlignedStructureRecord) {
  LLVMContext Ctx;
  StructType *ST = nullptr;
  std::unique_ptr<Module> M = buildModule(Ctx, ST);
  std::string Bytes = write(*M);
  ValueEnumerator VE(M.get());
  std::vector<uint64_t> Want = {
      1, 4, VE.getTypeID(Type::getInt8Ty(Ctx)),
      VE.getTypeID(Type::getInt32Ty(Ctx))};
  EXPECT_EQ(findTypeRecord(Bytes, velmor::bitc::TYPE_CODE_STRUCT), Want);
  forgetAlignedStructTypes(Ctx);
}

// A getresult and a return of several values of a structure with padding
// are written with dialect field numbers and read back to the same elements.
TEST(BitcodeWriterTest, FieldsOfPaddedStructureResults) {
  LLVMContext Ctx;
  StructType *ST = nullptr;
  std::unique_ptr<Module> M = buildModule(Ctx, ST);
  Type *I8 = Type::getInt8Ty(Ctx);
  FunctionType *TwoTy = FunctionType::get(ST, false);
  Function *Two =
      Function::Create(TwoTy, GlobalValue::ExternalLinkage, "two", *M);
  Function *F = Function::Create(FunctionType::get(ST, {I8}, false),
                                 GlobalValue::ExternalLinkage, "f", *M);
  BasicBlock *BB = BasicBlock::Create(Ctx, "entry", F);
  CallInst *R = CallInst::Create(TwoTy, Two, "r", BB);
  Instruction *Marker = new UnreachableInst(Ctx, BB);
  ExtractValueInst *X = createGetResult(R, 1, "x", Marker);
  EXPECT_EQ(X->getIndices()[0], 2u);
  Marker->eraseFromParent();
  createMultipleValueReturn({F->getArg(0), X}, BB);

  std::string Bytes = write(*M);
  LLVMContext ReadCtx;
  std::string Err;
  std::unique_ptr<Module> Read = ParseBitcodeFile(
      MemoryBufferRef(Bytes, "aligned"), ReadCtx, &Err, false);
  ASSERT_TRUE(Read) << Err;
  Function *ReadF = Read->getFunction("f");
  auto *ReadRet = cast<ReturnInst>(ReadF->getEntryBlock().getTerminator());
  ASSERT_TRUE(isMultipleValueReturn(*ReadRet));
  SmallVector<Value *, 2> Returned;
  getReturnValues(*ReadRet, Returned);
  ASSERT_EQ(Returned.size(), 2u);
  EXPECT_EQ(Returned[0], ReadF->getArg(0));
  auto *ReadX = dyn_cast<ExtractValueInst>(Returned[1]);
  ASSERT_NE(ReadX, nullptr);
  EXPECT_EQ(getGetResultField(*ReadX), 1u);
  EXPECT_EQ(ReadX->getIndices()[0], 2u);
  forgetAlignedStructTypes(ReadCtx);
  forgetAlignedStructTypes(Ctx);
}

// An alignment value too wide for its 4-bit field ends the write as an
// internal error instead of being cut.
TEST(BitcodeWriterDeathTest, AlignmentValueTooWide) {
  testing::FLAGS_gtest_death_test_style = "threadsafe";
  LLVMContext Ctx;
  Module M("wide", Ctx);
  Type *I32 = Type::getInt32Ty(Ctx);
  StructType *ST = getAlignedStructType(Ctx, {I32}, /*Packed=*/false,
                                        /*AlignmentValue=*/16,
                                        M.getDataLayout());
  new GlobalVariable(M, ST, false, GlobalValue::ExternalLinkage, nullptr, "w");
  EXPECT_EXIT(write(M), testing::ExitedWithCode(6), "");
  forgetAlignedStructTypes(Ctx);
}

// The pass writes the same bytes each time it runs and reports the module
// unchanged.
TEST(BitcodeWriterTest, WriterPass) {
  LLVMContext Ctx;
  StructType *ST = nullptr;
  std::unique_ptr<Module> M = buildModule(Ctx, ST);
  std::string Before;
  raw_string_ostream BeforeOS(Before);
  M->print(BeforeOS, nullptr);

  std::string Bytes;
  raw_string_ostream OS(Bytes);
  legacy::PassManager PM;
  PM.add(CreateBitcodeWriterPass(OS));
  EXPECT_FALSE(PM.run(*M));
  EXPECT_FALSE(PM.run(*M));
  OS.flush();

  std::string After;
  raw_string_ostream AfterOS(After);
  M->print(AfterOS, nullptr);
  EXPECT_EQ(BeforeOS.str(), AfterOS.str());
  ASSERT_EQ(Bytes.size() % 8, 0u);
  EXPECT_EQ(Bytes.substr(0, Bytes.size() / 2), Bytes.substr(Bytes.size() / 2));
  EXPECT_EQ(Bytes.substr(0, Bytes.size() / 2), write(*M));
  forgetAlignedStructTypes(Ctx);
}

} // namespace
