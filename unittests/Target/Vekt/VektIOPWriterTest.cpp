//===- VektIOPWriterTest.cpp - The "$iop" writer and its blocks -----------===//

#include "VektIOPModuleInfo.h"
#include "VektIOPSectionInfo.h"
#include "VektTestTarget.h"
#include "velmor/CodeGen/ELF/ELFWriter.h"
#include "velmor/CodeGen/IOP/IOPSectionInfo.h"
#include "velmor/CodeGen/IOP/IOPVariableSymbolInfo.h"
#include "velmor/CodeGen/IOP/IOPWriter.h"
#include "velmor/Target/TargetMachineSettings.h"

#include "llvm/AsmParser/Parser.h"
#include "llvm/BinaryFormat/ELF.h"
#include "llvm/IR/GlobalVariable.h"
#include "llvm/Support/SourceMgr.h"
#include "llvm/Support/raw_ostream.h"

#include "gtest/gtest.h"

#include <cstdlib>

using namespace llvm;
using namespace velmor;

namespace {

/// A debug-information ELF writer with the Vekt "$iop" writer on a module of
/// the given byte order; the object path is "o" and the source path "s".
class IOPFixture {
  LLVMContext Ctx;
  std::string Bytes;
  raw_string_ostream OS{Bytes};

public:
  std::unique_ptr<Module> M;
  std::unique_ptr<VektTargetMachine> TM;
  std::unique_ptr<ELFWriter> EW;
  IOPWriter *W = nullptr;

  explicit IOPFixture(bool Little, const std::string &IR = "") {
    setenv("SOURCE_DATE_EPOCH", "0", 1);
    SMDiagnostic Err;
    M = parseAssemblyString(
        std::string("target datalayout = \"") + (Little ? "e" : "E") +
            "-p:32:32-i64:32-f64:32-n32\"\n"
            "@.info_path_source = constant [2 x i8] c\"s\\00\"\n"
            "@.info_fullpath_source = constant [2 x i8] c\"s\\00\"\n"
            "@.info_fullpath_object = constant [2 x i8] c\"o\\00\"\n" +
            IR,
        Err, Ctx);
    EXPECT_TRUE(M) << Err.getMessage().str();
    linkVektTarget();
    const VelmorTargetEntry *E = lookupVelmorTarget("vekt");
    TM.reset(
        static_cast<VektTargetMachine *>(E->Ctor(*E->TheTarget, *M, "", "")));
    EW = std::make_unique<ELFWriter>(OS, *TM, *TM->getELFWriterInfo(), true,
                                     "_");
    W = TM->getIOPWriter(EW.get());
    EW->setIOPWriter(W);
    EW->doInitialization(*M);
    W->doStartProcessForModule(*M);
  }
  /// Ends the module and answers the bytes of the section.
  std::vector<uint8_t> finish() {
    W->doEndProcessForModule();
    EW->doFinalization(*M);
    return W->getBuffer();
  }
};

std::vector<uint8_t> slice(const std::vector<uint8_t> &V, size_t From,
                           size_t N) {
  return std::vector<uint8_t>(V.begin() + From, V.begin() + From + N);
}

TEST(VektIOPWriterTest, StringRegistration) {
  IOPFixture F(true);
  EXPECT_EQ(F.W->getOffsetInIOPStringInfo(""), 0u);
  EXPECT_EQ(F.W->getOffsetInIOPStringInfo("abc"), 1u);
  EXPECT_EQ(F.W->getOffsetInIOPStringInfo("d"), 5u);
  EXPECT_EQ(F.W->getOffsetInIOPStringInfo("abc"), 1u);
  EXPECT_EQ(F.W->getOffsetInIOPStringInfo("ef"), 7u);
  EXPECT_EQ(F.W->getStrings().size(), 4u);
}

// The module block and the string block alone: the data part is the same
// for both byte orders, the outer header follows the target's.
TEST(VektIOPWriterTest, ModuleAndStringBlocks) {
  for (bool Little : {true, false}) {
    IOPFixture F(Little);
    std::vector<uint8_t> B = F.finish();
    ASSERT_EQ(B.size(), 12u + 16 + 32 + 5 + 20);
    uint8_t Total = B.size();
    std::vector<uint8_t> TotalLE{Total, 0, 0, 0}, TotalBE{0, 0, 0, Total};
    EXPECT_EQ(slice(B, 0, 4), Little ? TotalLE : TotalBE);
    // Flag word 0 and no allocatable section.
    EXPECT_EQ(slice(B, 8, 4), std::vector<uint8_t>(4, 0));
    std::vector<uint8_t> Head{0x7F, 'O', 'P', 'T', 5, 7, 0, 0x0A,
                              0,    0,   0,   53,  0, 0, 0, 2};
    EXPECT_EQ(slice(B, 12, 16), Head);
    std::string Stamp(B.begin() + 28, B.begin() + 42);
    EXPECT_EQ(Stamp, "19700101000000");
    // Object path "o" at 1, source path "s" at 3.
    EXPECT_EQ(slice(B, 28 + 20, 4), (std::vector<uint8_t>{0, 0, 0, 1}));
    EXPECT_EQ(slice(B, 28 + 28, 4), (std::vector<uint8_t>{0, 0, 0, 3}));
    EXPECT_EQ(slice(B, 60, 5), (std::vector<uint8_t>{0, 'o', 0, 's', 0}));
    std::vector<uint8_t> Dir{0xFF, 0x00, 0, 0, 0, 0x10, 0, 0, 0, 0x20,
                             0xFF, 0x01, 0, 0, 0, 0x30, 0, 0, 0, 0x05};
    EXPECT_EQ(slice(B, 65, 20), Dir);
  }
}

// Runs of jump-table records by section name; within a run the records
// keep the order in which the functions were printed.
TEST(VektIOPWriterTest, JumpTableRuns) {
  IOPFixture F(true);
  const char *Calls[][2] = {{"_f1", "W"}, {"_f2", "V"}, {"_f3", "W"},
                            {"_f4", "V"}, {"_f5", "W"}};
  for (auto &C : Calls)
    F.W->setIOPJumpTableInfo(C[0], C[1]);
  std::vector<uint8_t> B = F.finish();
  const IOPOptionalInfo &JT = *F.W->getBlocks().front();
  ASSERT_EQ(JT.getKind(), 0x33);
  ASSERT_EQ(JT.getSize(), 2 * 8 + 5 * 12u);
  auto Word = [&](unsigned At) {
    unsigned P = 12 + JT.getOffset() + At;
    return unsigned(B[P] << 24 | B[P + 1] << 16 | B[P + 2] << 8 | B[P + 3]);
  };
  auto Str = [&](const char *S) { return F.W->getOffsetInIOPStringInfo(S); };
  std::vector<unsigned> Expected{Str("V"), 2, 0, 0, Str("_f2"),
                                 1,        0, Str("_f4"),
                                 Str("W"), 3, 0, 0, Str("_f1"),
                                 1,        0, Str("_f3"),
                                 2,        0, Str("_f5")};
  for (unsigned I = 0; I != Expected.size(); ++I)
    EXPECT_EQ(Word(4 * I), Expected[I]) << "word " << I;
}

TEST(VektIOPWriterTest, TypeCodes) {
  LLVMContext Ctx;
  Type *I16 = Type::getInt16Ty(Ctx);
  struct Case {
    Type *Ty;
    uint16_t Code;
  } Cases[] = {
      {Type::getInt8Ty(Ctx), 0x0001},
      {I16, 0x0002},
      {Type::getInt32Ty(Ctx), 0x0004},
      {Type::getInt64Ty(Ctx), 0x2000},
      {Type::getFloatTy(Ctx), 0x0008},
      {Type::getDoubleTy(Ctx), 0x0010},
      {Type::getInt8PtrTy(Ctx), 0x0020},
      {StructType::get(Ctx, {I16, Type::getInt8Ty(Ctx)}), 0x0080},
      {FunctionType::get(I16, false), 0x0400},
      {ArrayType::get(I16, 10), 0x0042},
      {ArrayType::get(ArrayType::get(Type::getDoubleTy(Ctx), 2), 3), 0x0050},
      {FixedVectorType::get(Type::getFloatTy(Ctx), 4), 0x0048},
      // The 16-bit floating-point type has no code of its own.
      {Type::getHalfTy(Ctx), 0x0000},
      {ArrayType::get(Type::getHalfTy(Ctx), 4), 0x0040},
  };
  for (const Case &C : Cases)
    EXPECT_EQ(IOPOptionalInfo::getTypeCode(C.Ty), C.Code);
}

TEST(VektIOPWriterTest, VariableSizes) {
  IOPFixture F(true, "@a = global [10 x i16] zeroinitializer\n"
                     "@s = global { i32, i8 } zeroinitializer\n");
  EXPECT_EQ(IOPVariableSymbolInfo::getSymbolSize(*F.M->getNamedGlobal("a")),
            20u);
  EXPECT_EQ(IOPVariableSymbolInfo::getSymbolSize(*F.M->getNamedGlobal("s")),
            8u);
}

TEST(VektIOPWriterTest, SectionRecords) {
  IOPFixture F(false);
  bool Saved = GenerateModuleOptimizeInfo;
  GenerateModuleOptimizeInfo = false;
  F.EW->SetSectionELFSym(ELF::SHT_PROGBITS, ELF::SHF_ALLOC, 4, "C$INIT");
  F.W->setIOPSectionInfo("C$INIT", SectionInfo::ConstantSection);
  EXPECT_TRUE(F.W->getIOPSectionInfo()->getRecords().empty());

  GenerateModuleOptimizeInfo = true;
  F.W->setIOPSectionInfo("C$INIT", SectionInfo::ConstantSection);
  // Declared again with another type: the first attribute stays.
  F.W->setIOPSectionInfo("C$INIT", SectionInfo::DataSection);
  F.W->setIOPAbsoluteSectionInfo("$ADDR_D_100", SectionInfo::DataSection);
  F.W->setIOPAbsoluteSectionInfo("$ADDR_C_200", SectionInfo::ConstantSection);
  GenerateModuleOptimizeInfo = Saved;
  const auto &R = F.W->getIOPSectionInfo()->getRecords();
  ASSERT_EQ(R.size(), 3u);
  EXPECT_EQ(R[0].Attribute, 0x40 | 9);
  EXPECT_EQ(R[1].Attribute, 0x2F);
  EXPECT_EQ(R[2].Attribute, 0x4F);
}

TEST(VektIOPWriterTest, VektSectionAttributes) {
  using S = SectionInfo;
  struct Case {
    const char *Name;
    S::SectionType Type;
    uint8_t Attribute;
  } Cases[] = {
      {"P", S::ProgramSection, 0},      {"$ADDR_P_10", S::ProgramSection, 0},
      {"SU", S::BssSection, 6},         {"SI", S::BssSection, 6},
      {"B", S::BssSection, 0},          {"$ADDR_B_10", S::BssSection, 15},
      {"C$VTBL", S::ConstantSection, 11}, {"C$INIT", S::ConstantSection, 9},
      {"C$DSEC", S::ConstantSection, 7}, {"C$BSEC", S::ConstantSection, 8},
      {"C", S::ConstantSection, 0},     {"$ADDR_C_10", S::ConstantSection, 15},
      {"D", S::DataSection, 0},         {"$ADDR_D_10", S::DataSection, 15},
  };
  VektIOPSectionInfo Block(nullptr, 0x30);
  for (const Case &C : Cases)
    EXPECT_EQ(Block.getAttributeInfo(C.Name, C.Type), C.Attribute) << C.Name;
}

TEST(VektIOPWriterTest, CPUTypes) {
  struct Case {
    int ISA;
    bool SoftFloat, FPU64;
    uint8_t Code;
  } Cases[] = {
      {1, false, false, 31}, {1, false, true, 51}, {1, true, false, 35},
      {1, true, true, 48},   {2, false, false, 32}, {2, false, true, 52},
      {2, true, false, 36},  {2, true, true, 49},  {3, false, false, 46},
      {3, false, true, 53},  {3, true, false, 47}, {3, true, true, 50},
      {0, false, false, 31}, {4, true, true, 50},
  };
  for (const Case &C : Cases)
    EXPECT_EQ(VektIOPModuleInfo::getCPUTypeCode(C.ISA, C.SoftFloat, C.FPU64),
              C.Code);
}

// "llvm.used" makes globals undeletable, through a bitcast too; the
// linker's own variable is left out.
TEST(VektIOPWriterTest, Undeletables) {
  IOPFixture F(true,
               "@k = global i32 1\n"
               "@_$__link = global i32 0\n"
               "define void @f() {\n  ret void\n}\n"
               "@llvm.used = appending global [3 x i8*] [i8* bitcast (void ()* "
               "@f to i8*), i8* bitcast (i32* @k to i8*), i8* bitcast (i32* "
               "@_$__link to i8*)], section \"llvm.metadata\"\n");
  EXPECT_TRUE(F.W->isUndeletable(*F.M->getFunction("f")));
  EXPECT_TRUE(F.W->isUndeletable(*F.M->getNamedGlobal("k")));
  EXPECT_FALSE(F.W->isUndeletable(*F.M->getNamedGlobal("_$__link")));
}

} // namespace
