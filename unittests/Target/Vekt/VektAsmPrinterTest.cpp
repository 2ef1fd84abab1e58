//===- VektAsmPrinterTest.cpp - Vekt number forms and printer pragmas -----===//

#include "VektAsmPrinter.h"
#include "VektLinkTimeConstant.h"
#include "VektNumberFormat.h"
#include "VektSectionInfo.h"
#include "VektTargetMachine.h"
#include "VektTestTarget.h"
#include "../../VMCore/VMCoreTestUtil.h"
#include "velmor/CodeGen/AsmPrinter.h"
#include "velmor/CodeGen/LabelCreator.h"
#include "velmor/CodeGen/MachineIR/MachineModule.h"
#include "velmor/CodeGen/Mangler.h"
#include "velmor/CodeGen/TargetAsmInfo.h"
#include "velmor/IR/ModuleExtension.h"
#include "velmor/IR/PragmaInfoManager.h"
#include "velmor/Target/TargetLinking.h"
#include "velmor/Target/VelmorTargetRegistry.h"

#include "llvm/CodeGen/MachineConstantPool.h"
#include "llvm/CodeGen/MachineModuleInfo.h"
#include "llvm/IR/GlobalVariable.h"
#include "llvm/IR/LegacyPassManager.h"
#include "llvm/Support/FileSystem.h"
#include "llvm/Support/raw_ostream.h"
#include "gtest/gtest.h"

#include <functional>

using namespace llvm;

namespace velmor {
namespace {

std::string hex(unsigned Value, unsigned Digits) {
  std::string S;
  raw_string_ostream OS(S);
  if (Digits)
    Vekt::printHexValue(Value, Digits, OS);
  else
    Vekt::printHexValue(Value, OS);
  return OS.str();
}

TEST(VektNumberFormatTest, FixedAndAutomaticWidths) {
  struct {
    unsigned Value, Digits;
    const char *Text;
  } Cases[] = {{0x1234, 4, "1234H"},     {0xA0, 2, "0A0H"},
               {0x9F, 2, "9FH"},         {0x0A, 2, "0AH"},
               {unsigned(-1), 4, "0FFFFH"}, {0, 8, "00000000H"},
               {5, 8, "00000005H"},      {unsigned(-4), 2, "0FCH"},
               // Digits 0: the automatic width.
               {5, 0, "05H"},            {0xFF, 0, "0FFH"},
               {0x100, 0, "0100H"},      {0x10000, 0, "00010000H"},
               {unsigned(-4), 0, "0FFFFFFFCH"}};
  for (const auto &C : Cases)
    EXPECT_EQ(C.Text, hex(C.Value, C.Digits)) << C.Value << "/" << C.Digits;

  std::string S;
  raw_string_ostream OS(S);
  for (unsigned V : {0x1000U, 12U, 4U}) {
    Vekt::printHexAbsoluteAddressValue(V, OS);
    OS << ' ';
  }
  EXPECT_EQ("1000H 0CH 4H ", OS.str());
}

TEST(VektNumberFormatTest, ValuesThatDoNotFitAreInternalErrors) {
  EXPECT_EXIT(hex(0x100, 2), testing::ExitedWithCode(6), "");
  EXPECT_EXIT(hex(1, 9), testing::ExitedWithCode(6), "");
}

struct SectionFixture {
  LLVMContext Ctx;
  Module M{"m", Ctx};
  GlobalVariable *var(const char *Section) {
    auto *GV = new GlobalVariable(M, Type::getInt32Ty(Ctx), false,
                                  GlobalValue::ExternalLinkage, nullptr, "v");
    GV->setSection(Section);
    return GV;
  }
};

TEST(VektSectionInfoTest, AlignmentEndianAndLiterals) {
  SectionFixture F;
  VektSectionInfo Little(false);
  struct {
    const char *Section;
    unsigned Alignment;
    bool Suffix;
  } Aligns[] = {{"D,L,D_2,2S", 2, true},
                {"D,L,D,4", 4, false},
                {"D,L,D,S", 0, true},
                {"D,L,D,1x", 0, false}};
  for (const auto &A : Aligns) {
    bool Suffix = !A.Suffix;
    EXPECT_EQ(A.Alignment, Little.getAlignment(*F.var(A.Section), Suffix))
        << A.Section;
    EXPECT_EQ(A.Suffix, Suffix) << A.Section;
  }
  GlobalVariable *Big = F.var("D,B,D,4");
  EXPECT_EQ(VektSectionInfo::BigEndian, Little.getEndianType(*Big));
  EXPECT_TRUE(Little.isOppositeEndian(*Big));
  EXPECT_FALSE(VektSectionInfo(true).isOppositeEndian(*Big));
  GlobalVariable *Literal = F.var("C,BB,C,4,L");
  EXPECT_EQ(VektSectionInfo::NoEndian, Little.getEndianType(*Literal));
  EXPECT_FALSE(Little.isOppositeEndian(*Literal));
  EXPECT_TRUE(Little.isLiteralSymbol(*Literal));
  bool Suffix;
  EXPECT_EXIT(Little.getAlignment(*F.var("D,L,D"), Suffix),
              testing::ExitedWithCode(6), "");
  EXPECT_EXIT(Little.getEndianType(*F.var("D,,D,4")),
              testing::ExitedWithCode(6), "");
}

TEST(VektSectionInfoTest, NamesAndKinds) {
  EXPECT_EQ("D", VektSectionInfo::stripAlignSuffix("D_2", true, false, false));
  EXPECT_EQ("DBE", VektSectionInfo::stripAlignSuffix("D_4BE", true, true, false));
  EXPECT_EQ("D_2", VektSectionInfo::stripAlignSuffix("D_2", true, false, true));
  EXPECT_EQ("D_2", VektSectionInfo::stripAlignSuffix("D_2", false, false, false));
  EXPECT_EQ("D", VektSectionInfo::stripAlignSuffix("D", true, false, false));
  EXPECT_EQ(0u, VektSectionInfo::getConstSectionKind(SectionInfo::ConstantSection,
                                                     "C$VTBL"));
  EXPECT_EQ(4u, VektSectionInfo::getConstSectionKind(SectionInfo::ConstantSection,
                                                     "C"));
  EXPECT_EQ(5u, VektSectionInfo::getConstSectionKind(SectionInfo::DataSection,
                                                     "C$VTBL"));
  EXPECT_EQ(0u, VektSectionInfo::getBssSectionKind(SectionInfo::BssSection, "SU"));
  EXPECT_EQ(1u, VektSectionInfo::getBssSectionKind(SectionInfo::BssSection, "B"));
  EXPECT_EQ(2u, VektSectionInfo::getBssSectionKind(SectionInfo::DataSection, "SU"));
  EXPECT_TRUE(VektSectionInfo::isAbsoluteAddressSection("$ADDR_C_1000", "$ADDR_"));
  EXPECT_FALSE(VektSectionInfo::isAbsoluteAddressSection("$ADD", "$ADDR_"));
}

TEST(VektLinkTimeConstantTest, Expressions) {
  using LTC = VektLinkTimeConstant;
  LLVMContext Ctx;
  Module M("m", Ctx);
  new GlobalVariable(M, Type::getInt32Ty(Ctx), false,
                     GlobalValue::ExternalLinkage, nullptr, "sym");
  auto TM = createTestVektTarget();
  MachineModule::construct(&M, *TM);
  EXPECT_EQ(1u, LTC::getGlobalValueID(*M.getNamedGlobal("sym")));
  TargetAsmInfo TAI;
  TAI.PrivateGlobalPrefix = "L";
  FunctionNumberLabelCreator LC(&TAI);
  LC.SetupMachineFunction(2, 1, 0);
  Mangler Mang("_");
  auto Text = [&](VektLinkTimeConstant C, bool Paren) {
    std::string S;
    raw_string_ostream OS(S);
    C.printLinkTimeConstant(OS, &Mang, &M, &LC, Paren);
    return OS.str();
  };
  EXPECT_EQ("05H", Text(LTC(5), true));
  EXPECT_EQ("L1_5", Text(LTC(LTC::NoBase, true, 0, 3), true));
  EXPECT_EQ("(L1_5-__ROM_TOP)", Text(LTC(LTC::ROMTop, true, 0, 3), true));
  EXPECT_EQ("L1_5-__ROM_TOP", Text(LTC(LTC::ROMTop, true, 0, 3), false));
  EXPECT_EQ("(_sym+08H-__PID_TOP)", Text(LTC(LTC::PIDTop, false, 1, 8), true));
  EXPECT_EQ("_sym-__RAM_TOP", Text(LTC(LTC::RAMTop, false, 1, 0), false));

  LTC Packed(LTC::RAMTop, true, 7, 9);
  EXPECT_TRUE(LTC::isEncoded(Packed.pack()));
  EXPECT_EQ(Packed.pack(), LTC(Packed.pack()).pack());
  EXPECT_FALSE(LTC::isEncoded(uint64_t(-4)));
  // Identifiers come from the machine module in order of first request.
  new GlobalVariable(M, Type::getInt32Ty(Ctx), false,
                     GlobalValue::ExternalLinkage, nullptr, "other");
  EXPECT_EQ(2u, LTC::getGlobalValueID(*M.getNamedGlobal("other")));
  EXPECT_EQ(1u, LTC::getGlobalValueID(*M.getNamedGlobal("sym")));

  EXPECT_EXIT(Text(LTC(LTC::PIDTop, false, 5, 0), true),
              testing::ExitedWithCode(6), "");
  std::string S;
  raw_string_ostream OS(S);
  EXPECT_EXIT(LTC(LTC::NoBase, true, 0, 1)
                  .printLinkTimeConstant(OS, nullptr, nullptr, nullptr, false),
              testing::ExitedWithCode(6), "");
}

/// A directive global with the i32 fields \p Fields and the carrier of
/// \p Directive naming it, for \p Function or (empty) for the module.
std::string pragma(unsigned Id, const std::string &Directive,
                   const std::string &Function,
                   std::initializer_list<long long> Fields) {
  std::string Info = "@info." + std::to_string(Id);
  std::string Type = "{", Init = "{";
  for (long long F : Fields) {
    Type += Type.size() > 1 ? ", i32" : " i32";
    Init += (Init.size() > 1 ? ", i32 " : " i32 ") + std::to_string(F);
  }
  Type += Fields.size() ? " }" : "}";
  Init = Fields.size() ? Init + " }" : "zeroinitializer";
  return Info + " = internal constant " + Type + " " + Init +
         ", section \"velmor.pragma\"\n" +
         test::carrier(Function.empty() ? "module" : "function", Id, Directive,
                       Function.empty() ? "" : "void ()* @" + Function,
                       Type + "* " + Info);
}

/// Prints a module whose pragma carriers are composed, with the Vekt
/// printer alone.
std::string printModule(const std::string &Body) {
  LLVMContext Ctx;
  std::unique_ptr<Module> M = test::parsePragmaModule(Ctx, Body);
  if (!M)
    return "";
  M->setDataLayout("e-p:32:32-i64:32-f64:32-n32");
  getOrCreatePragmaInfoManager(*M)->unchainObjectFromPragmaInfo(M.get());
  // The directive names of the test carriers stay in the module; they are
  // placed like any constant.
  for (GlobalVariable &GV : M->globals())
    if (GV.getName().startswith(".pname."))
      GV.setSection("C,L,C,1");
  linkVektTarget();
  const VelmorTargetEntry *E = lookupVelmorTarget("vekt");
  std::unique_ptr<VektTargetMachine> TM(
      static_cast<VektTargetMachine *>(E->Ctor(*E->TheTarget, *M, "", "")));
  std::string Text;
  raw_string_ostream OS(Text);
  legacy::PassManager PM;
  PM.add(new MachineModuleInfoWrapperPass(TM.get()));
  PM.add(createVektCodePrinterPass(OS, *TM));
  PM.run(*M);
  return OS.str();
}

TEST(VektAsmPrinterTest, StackSections) {
  std::string Out = printModule(pragma(0, "stacksize", "", {256, 0}) +
                                pragma(1, "stacksize", "", {0, 128}));
  EXPECT_NE(std::string::npos,
            Out.find("\t\t.SECTION\tSI,DATA,ALIGN=4\n\t\t.blkb\t256\n"
                     "\t\t.SECTION\tSU,DATA,ALIGN=4\n\t\t.blkb\t128\n"))
      << Out;
  Out = printModule(pragma(0, "stacksize", "", {0, 64}));
  EXPECT_EQ(std::string::npos, Out.find("SI,")) << Out;
  EXPECT_NE(std::string::npos, Out.find("SU,DATA")) << Out;
}

const char TwoFunctions[] =
    "define void @f() section \"P,L,P,1\" {\n  ret void\n}\n"
    "define void @g() section \"P,L,P,1\" {\n  ret void\n}\n";

TEST(VektAsmPrinterTest, FunctionPragmas) {
  // instalign 8 on g raises the alignment of its section; the vector entry
  // of f's interrupt and the asserts of the OS pragmas.
  std::string Out = printModule(
      TwoFunctions + pragma(0, "instalign", "g", {4}) +
      pragma(1, "interrupt", "f", {1, 64, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}) +
      pragma(2, "task", "g", {}));
  EXPECT_NE(std::string::npos,
            Out.find("\t\t.SECTION\tP,CODE,ALIGN=8\n_f:\n\t\t.STACK\t_f=0\n"
                     "\t\t.RVECTOR\t64,_f\n"))
      << Out;
  EXPECT_NE(std::string::npos,
            Out.find("\t\t.INSTALIGN\t8\n_g:\n"))
      << Out;
  EXPECT_NE(std::string::npos,
            Out.find("\t\t.ASSERT\t'ext_tsk' >> ..file@.mrc\n\t\t.END\n"))
      << Out;
}

TEST(VektAsmPrinterTest, AbsoluteAddressSections) {
  auto Vars = [](unsigned Second) {
    return std::string("@a = global i32 1, section \"D,L,$ADDR_D_a,1\"\n") +
           "@b = global i32 2, section \"D,L,$ADDR_D_b,1\"\n" +
           "@info.0 = internal constant { i32 } { i32 4096 }, section "
           "\"velmor.pragma\"\n" +
           test::carrier("variable", 0, "address", "i32* @a",
                         "{ i32 }* @info.0") +
           "@info.1 = internal constant { i32 } { i32 " +
           std::to_string(Second) + " }, section \"velmor.pragma\"\n" +
           test::carrier("variable", 1, "address", "i32* @b",
                         "{ i32 }* @info.1");
  };
  std::string Out = printModule(Vars(4100));
  EXPECT_NE(std::string::npos,
            Out.find("\t\t.SECTION\t$ADDR_D_a,ROMDATA\n\n\t\t.ORG\t\t1000H\n"
                     "_a:\n\t\t.lword\t00000001H\n_b:\n"))
      << Out;
  EXPECT_EXIT(printModule(Vars(4098)), testing::ExitedWithCode(2), "44854");
}

TEST(VektAsmPrinterTest, InlineAssemblyFunction) {
  SmallString<64> Path;
  int FD;
  ASSERT_FALSE(sys::fs::createTemporaryFile("body", "asl", FD, Path));
  {
    raw_fd_ostream File(FD, true);
    std::string Text = "\tNOP";
    File << char(0) << char(0) << char(0) << char(0);
    File << char(Text.size()) << char(0) << char(0) << char(0) << Text;
  }
  std::string P = Path.str().str();
  std::string Array = "[" + std::to_string(P.size() + 1) + " x i8]";
  std::string Body =
      "define void @f() section \"P,L,P,1\" {\n  ret void\n}\n"
      "@path = internal constant " + Array + " c\"" + P +
      "\\00\", section \"C,L,C,1\"\n"
      "@info.0 = internal constant { i8*, i32 } { i8* getelementptr (" +
      Array + ", " + Array + "* @path, i32 0, i32 0), i32 4 }, section "
      "\"velmor.pragma\"\n" +
      test::carrier("function", 0, "inline_asm", "void ()* @f",
                    "{ i8*, i32 }* @info.0");
  std::string Out = printModule(Body);
  sys::fs::remove(Path);
  EXPECT_NE(std::string::npos,
            Out.find("_f:\n\t\t.STACK\t_f=0\n\t\t._LINE_TOP  inline_asm\n"
                     "\tNOP\n\t\t._LINE_END  inline_asm\n\t\tRTS\n"))
      << Out;
}

} // namespace
} // namespace velmor

namespace velmor {
namespace {

/// The printer base with the default assembler syntax; \p Emit runs at
/// module start, once the module's data layout is known.
class BasePrinter : public AsmPrinter {
  std::function<void(BasePrinter &)> Emit;

public:
  BasePrinter(raw_ostream &O, TargetMachine &TM, const TargetAsmInfo *TAI,
              std::function<void(BasePrinter &)> Emit)
      : AsmPrinter(O, TM, TAI, nullptr), Emit(std::move(Emit)) {}
  bool doInitialization(Module &M) override {
    AsmPrinter::doInitialization(M);
    Emit(*this);
    return false;
  }
  bool runOnMachineFunction(MachineFunction &) override { return false; }
};

std::string printWithBase(const char *IR,
                          std::function<void(BasePrinter &, Module &)> Emit,
                          TargetAsmInfo TAI = TargetAsmInfo()) {
  LLVMContext Ctx;
  std::unique_ptr<Module> M = test::parseModule(Ctx, IR);
  M->setDataLayout("e-p:32:32-i64:32-f64:32-n32");
  linkVektTarget();
  const VelmorTargetEntry *E = lookupVelmorTarget("vekt");
  std::unique_ptr<VelmorTargetMachine> TM(E->Ctor(*E->TheTarget, *M, "", ""));
  std::string Text;
  raw_string_ostream OS(Text);
  legacy::PassManager PM;
  PM.add(new MachineModuleInfoWrapperPass(TM.get()));
  Module &Mod = *M;
  PM.add(new BasePrinter(OS, *TM, &TAI,
                         [&](BasePrinter &P) { Emit(P, Mod); }));
  PM.run(*M);
  return OS.str();
}

TEST(AsmPrinterBaseTest, Constants) {
  const char IR[] = "@s = global { i8, i32 } { i8 0, i32 7 }\n"
                    "@str = global [4 x i8] c\"a\\22\\7F\\00\"\n"
                    "@i64 = global i64 4294967298\n";
  std::string Out = printWithBase(IR, [](BasePrinter &P, Module &M) {
    P.EmitGlobalConstant(M.getNamedGlobal("s")->getInitializer(), false);
    P.EmitGlobalConstant(M.getNamedGlobal("str")->getInitializer(), false);
    P.EmitGlobalConstant(M.getNamedGlobal("i64")->getInitializer(), false);
  });
  EXPECT_EQ("\t.zero\t1\n\t.zero\t3\n\t.long\t7\n"
            "\t.asciz\t\"a\\\"\\177\"\n"
            "\t.quad\t4294967298\n",
            Out);

  // Without a zero-terminated directive the terminator is printed; without
  // a zero directive zeros are single bytes; without a 64-bit directive a
  // 64-bit value is two words, low word first on a little-endian target.
  TargetAsmInfo Plain;
  Plain.AscizDirective = nullptr;
  Plain.ZeroDirective = nullptr;
  Plain.Data64bitsDirective = nullptr;
  Out = printWithBase(IR, [](BasePrinter &P, Module &M) {
    P.EmitGlobalConstant(M.getNamedGlobal("str")->getInitializer(), false);
    P.EmitZeros(2);
    P.EmitZeros(0);
    P.EmitGlobalConstant(M.getNamedGlobal("i64")->getInitializer(), false);
  }, Plain);
  EXPECT_EQ("\t.ascii\t\"a\\\"\\177\\000\"\n"
            "\t.byte\t0\n\t.byte\t0\n"
            "\t.long\t2\t# Double-word least significant word 4294967298\n"
            "\t.long\t1\t# Double-word most significant word 4294967298\n",
            Out);
}

TEST(AsmPrinterBaseTest, NumbersAndAlignment) {
  std::string Out = printWithBase("@a = global i32 0, align 16\n",
                                  [](BasePrinter &P, Module &M) {
    P.PrintULEB128(300);
    P.EOL();
    P.PrintSLEB128(-1);
    P.EOL("not verbose");
    P.EmitAlignment(2);
    P.EmitAlignment(2, M.getNamedGlobal("a"));
    P.EmitAlignment(0);
    P.EmitInt16(0x12345);
    P.EOL();
    EXPECT_EQ(2u, AsmPrinter::SizeULEB128(300));
    LLVMContext &C = M.getContext();
    EXPECT_EQ(16u, P.getEmitElementNums(Type::getInt8Ty(C)));
    EXPECT_EQ(12u, P.getEmitElementNums(Type::getInt16Ty(C)));
    EXPECT_EQ(8u, P.getEmitElementNums(Type::getFloatTy(C)));
    EXPECT_EQ(4u, P.getEmitElementNums(Type::getDoubleTy(C)));
    EXPECT_EQ(4u, P.getEmitElementNums(Type::getInt64Ty(C)));
    EXPECT_EQ(0u, P.getEmitElementNums(
                      StructType::get(C, ArrayRef<Type *>(Type::getInt8Ty(C)))));
  });
  EXPECT_EQ("0xac, 0x2\n0x7f\n\t.align\t4\n\t.align\t16\n\t.short\t0x2345\n",
            Out);
}

TEST(AsmPrinterBaseTest, ConstantPool) {
  std::string Out = printWithBase("", [](BasePrinter &P, Module &M) {
    LLVMContext &C = M.getContext();
    MachineConstantPool MCP(M.getDataLayout());
    MCP.getConstantPoolIndex(ConstantInt::get(Type::getInt16Ty(C), 7),
                             Align(2));
    MCP.getConstantPoolIndex(ConstantFP::get(Type::getDoubleTy(C), 1.0),
                             Align(4));
    P.EmitConstantPool(&MCP);
  });
  // The second entry starts at its alignment: two bytes of fill.
  EXPECT_EQ("\t.section .rodata\n\t.align\t4\n"
            ".CPI0_0:\t\t\t\t\t# i16\n\t.short\t7\n\t.zero\t2\n"
            ".CPI0_1:\t\t\t\t\t# double\n"
            "\t.quad\t4607182418800017408\t# double value: 1\n",
            Out);
}

} // namespace
} // namespace velmor
