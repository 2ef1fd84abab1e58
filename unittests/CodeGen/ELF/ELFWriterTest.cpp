//===- ELFWriterTest.cpp - The ELF writer's services ----------------------===//

#include "velmor/CodeGen/ELF/ELFWriter.h"
#include "velmor/CodeGen/ELF/TargetELFWriterInfo.h"
#include "velmor/Target/TargetLinking.h"
#include "velmor/Target/VelmorTargetMachine.h"
#include "velmor/Target/VelmorTargetRegistry.h"

#include "llvm/AsmParser/Parser.h"
#include "llvm/BinaryFormat/ELF.h"
#include "llvm/IR/LLVMContext.h"
#include "llvm/IR/Module.h"
#include "llvm/Support/SourceMgr.h"
#include "llvm/Support/raw_ostream.h"

#include "gtest/gtest.h"

#include <functional>

using namespace llvm;
using namespace velmor;

namespace {

/// A writer in debug-information mode on a module of the given byte order,
/// initialised and writing into a string.
class WriterFixture {
  LLVMContext Ctx;
  std::unique_ptr<Module> M;
  std::unique_ptr<VelmorTargetMachine> TM;
  TargetELFWriterInfo EWI{173, 1};

public:
  std::string Bytes;
  raw_string_ostream OS{Bytes};
  std::unique_ptr<ELFWriter> W;

  explicit WriterFixture(bool Little, const std::string &IR = "") {
    SMDiagnostic Err;
    M = parseAssemblyString(
        std::string("target datalayout = \"") + (Little ? "e" : "E") +
            "-p:32:32-i64:32-f64:32-n32\"\n"
            "@.info_path_source = constant [4 x i8] c\"a.c\\00\"\n" + IR,
        Err, Ctx);
    EXPECT_TRUE(M) << Err.getMessage().str();
    linkVektTarget();
    const VelmorTargetEntry *E = lookupVelmorTarget("vekt");
    TM.reset(E->Ctor(*E->TheTarget, *M, "", ""));
    W = std::make_unique<ELFWriter>(OS, *TM, EWI, true, "_");
    W->doInitialization(*M);
  }
  Module &module() { return *M; }
  ELFWriter::ELFSection &section() {
    return W->getSection(".debug_test", ELF::SHT_PROGBITS);
  }
};

std::vector<uint8_t> bytes(std::initializer_list<int> L) {
  return std::vector<uint8_t>(L.begin(), L.end());
}

TEST(ELFWriterTest, BytePrimitives) {
  using S = ELFWriter::ELFSection;
  struct Case {
    const char *Name;
    std::function<void(ELFWriter &, S &)> Emit;
    std::vector<uint8_t> Little, Big;
    unsigned Size;
  } Cases[] = {
      {"sleb -1", [](ELFWriter &W, S &S) { W.EmitSLEB128Bytes(S, -1); },
       bytes({0x7F}), bytes({0x7F}), 1},
      {"sleb 64", [](ELFWriter &W, S &S) { W.EmitSLEB128Bytes(S, 64); },
       bytes({0xC0, 0x00}), bytes({0xC0, 0x00}), 2},
      {"uleb 128", [](ELFWriter &W, S &S) { W.EmitULEB128Bytes(S, 128); },
       bytes({0x80, 0x01}), bytes({0x80, 0x01}), 2},
      {"string n=5", [](ELFWriter &W, S &S) { W.EmitString(S, "abc", 5); },
       bytes({'a', 'b', 'c', 0, 0}), bytes({'a', 'b', 'c', 0, 0}), 5},
      {"string n=2", [](ELFWriter &W, S &S) { W.EmitString(S, "abc", 2); },
       bytes({'a', 'b'}), bytes({'a', 'b'}), 2},
      {"string n=0", [](ELFWriter &W, S &S) { W.EmitString(S, "abc", 0); },
       {}, {}, 0},
      {"int16 65535", [](ELFWriter &W, S &S) { W.EmitInt16(S, 65535); },
       bytes({0xFF, 0xFF}), bytes({0xFF, 0xFF}), 2},
      {"int16 -32768", [](ELFWriter &W, S &S) { W.EmitInt16(S, -32768); },
       bytes({0x00, 0x80}), bytes({0x80, 0x00}), 2},
      {"int32", [](ELFWriter &W, S &S) { W.EmitInt32(S, 0x01020304); },
       bytes({4, 3, 2, 1}), bytes({1, 2, 3, 4}), 4},
      {"int64",
       [](ELFWriter &W, S &S) { W.EmitInt64(S, 0x0102030405060708ULL); },
       bytes({8, 7, 6, 5, 4, 3, 2, 1}), bytes({1, 2, 3, 4, 5, 6, 7, 8}), 8},
      {"align size 6",
       [](ELFWriter &W, S &S) {
         S.Size = 6;
         W.EmitAlignment(S, 2, 0);
       },
       bytes({0, 0}), bytes({0, 0}), 8},
      {"align size 8",
       [](ELFWriter &W, S &S) {
         S.Size = 8;
         W.EmitAlignment(S, 2, 0);
       },
       {}, {}, 8},
      {"align log2 0",
       [](ELFWriter &W, S &S) {
         S.Size = 7;
         W.EmitAlignment(S, 0, 0);
       },
       {}, {}, 7},
      {"fix int16",
       [](ELFWriter &W, S &S) {
         W.EmitInt32(S, 0);
         W.FixInt16(S, 0x0102, 1);
       },
       bytes({0, 2, 1, 0}), bytes({0, 1, 2, 0}), 4},
  };
  for (bool Little : {true, false}) {
    for (const Case &C : Cases) {
      WriterFixture F(Little);
      ELFWriter::ELFSection &S = F.section();
      C.Emit(*F.W, S);
      EXPECT_EQ(S.SectionData, Little ? C.Little : C.Big) << C.Name;
      EXPECT_EQ(S.Size, C.Size) << C.Name;
    }
  }
}

TEST(ELFWriterTest, OutOfRangeValuesStopTheRun) {
  struct Case {
    const char *Name;
    std::function<void(ELFWriter &, ELFWriter::ELFSection &)> Emit;
  } Cases[] = {
      {"int8 256", [](ELFWriter &W, auto &S) { W.EmitInt8(S, 256); }},
      {"int8 -129", [](ELFWriter &W, auto &S) { W.EmitInt8(S, -129); }},
      {"int16 65536", [](ELFWriter &W, auto &S) { W.EmitInt16(S, 65536); }},
      {"fill 300",
       [](ELFWriter &W, auto &S) {
         S.Size = 1;
         W.EmitAlignment(S, 1, 300);
       }},
  };
  for (const Case &C : Cases)
    EXPECT_EXIT(
        {
          WriterFixture F(true);
          C.Emit(*F.W, F.section());
        },
        testing::ExitedWithCode(6), "")
        << C.Name;
}

TEST(ELFWriterTest, SectionsKeepFirstTypeAndTakeLastAlignment) {
  WriterFixture F(true);
  F.W->SetSectionELFSym(ELF::SHT_PROGBITS, 6, 2, "P");
  F.W->SetSectionELFSym(ELF::SHT_NOBITS, 3, 4, "P");
  const ELFWriter::ELFSection &P = F.W->getSection("P", 0);
  EXPECT_EQ(P.Type, unsigned(ELF::SHT_PROGBITS));
  EXPECT_EQ(P.Flags, 6u);
  EXPECT_EQ(P.Align, 4u);
  unsigned SectionSymbols = 0;
  for (const ELFWriter::ELFSym &Sym : F.W->getSymbolTable())
    SectionSymbols += Sym.getType() == ELF::STT_SECTION;
  EXPECT_EQ(SectionSymbols, 1u);
}

TEST(ELFWriterTest, FunctionSymbolCoversItsInstructions) {
  WriterFixture F(true, "define void @f() {\n ret void\n}\n");
  F.W->SetSectionELFSym(ELF::SHT_PROGBITS, 6, 1, "P");
  F.W->addCurrentELFSectionSize(40);
  F.W->SetSymbolELFSym(F.module().getFunction("f"), ELF::STT_FUNC, "_f");
  F.W->addCurrentELFSectionSize(24);
  F.W->setLastSymbolSizeToCurrentSection();
  const ELFWriter::ELFSym &Sym = F.W->getNormalSymbol("_f");
  EXPECT_EQ(Sym.Value, 40u);
  EXPECT_EQ(Sym.Size, 24u);
}

TEST(ELFWriterTest, SymbolsSortByClassAndKeepCreationOrder) {
  WriterFixture F(true, "declare void @ext()\n"
                        "define internal void @loc() {\n ret void\n}\n"
                        "define weak void @wk() {\n ret void\n}\n");
  Module &M = F.module();
  F.W->SetSectionELFSym(ELF::SHT_PROGBITS, 6, 1, "P");
  F.W->SetSymbolELFSym(M.getFunction("wk"), ELF::STT_FUNC, "_wk");
  F.W->SetLabelELFSym("L1");
  F.W->SetSectionELFSym(ELF::SHT_PROGBITS, 2, 4, "C");
  F.W->SetSymbolELFSym(M.getFunction("loc"), ELF::STT_FUNC, "_loc");
  F.W->SetExternalSymbolELFSym("_memcpy");
  F.W->RegisterRelaSection();
  F.W->EmitSymbolTable();
  std::vector<std::string> Names;
  for (const ELFWriter::ELFSym &Sym : F.W->getSymbolTable())
    Names.push_back(Sym.Name);
  EXPECT_EQ(Names, (std::vector<std::string>{"", "a.c", "P", "C", "L1", "_loc",
                                             "_ext", "_wk", "_memcpy"}));
  const ELFWriter::ELFSection &SymTab = F.W->getSection(".symtab", 0);
  EXPECT_EQ(SymTab.Info, 6u);
  EXPECT_EQ(SymTab.Size, 9u * 16);
  EXPECT_EQ(F.W->getELFSymIndex(F.W->getNormalSymbol("_wk")), 7u);
  EXPECT_EQ(F.W->getELFSymIndex(F.W->getSectionSymbol("C")), 3u);
  // The string table keeps the creation order: _ext (an import) first.
  EXPECT_LT(F.W->getNormalSymbol("_ext").NameIdx,
            F.W->getSectionSymbol("P").NameIdx);
  EXPECT_LT(F.W->getSectionSymbol("P").NameIdx,
            F.W->getNormalSymbol("_wk").NameIdx);
}

TEST(ELFWriterTest, AllLocalSymbolsGiveInfoOfTheSymbolCount) {
  WriterFixture F(false);
  F.W->SetSectionELFSym(ELF::SHT_PROGBITS, 6, 1, "P");
  F.W->SetLabelELFSym("L");
  F.W->EmitSymbolTable();
  EXPECT_EQ(F.W->getSection(".symtab", 0).Info, 4u);
}

TEST(ELFWriterTest, RelocationsGoToRelaSections) {
  for (bool Little : {true, false}) {
    WriterFixture F(Little);
    F.W->SetSectionELFSym(ELF::SHT_PROGBITS, 6, 1, "P");
    F.W->SetExternalSymbolELFSym("_x");
    ELFWriter::ELFSection &Info = F.W->getDebugSection(".debug_info");
    F.W->EmitString(Info, "", 12);
    F.W->EmitRelocationInt32(Info, F.W->getNormalSymbol("_x"), -2);
    F.W->EmitInt32(Info, 0);
    F.W->EmitRelocationInt32(Info, F.W->getSectionSymbol("P"), 5);
    F.W->EmitInt32(Info, 0);
    F.W->RegisterRelaSection();
    F.W->EmitSymbolTable();
    F.W->EmitRelaSection();
    const ELFWriter::ELFSection &Rela = F.W->getSection(".rela.debug_info", 0);
    EXPECT_EQ(Rela.Type, unsigned(ELF::SHT_RELA));
    EXPECT_EQ(Rela.Link, F.W->getSection(".symtab", 0).SectionIdx);
    EXPECT_EQ(Rela.Info, Info.SectionIdx);
    EXPECT_EQ(Rela.EntSize, 12u);
    EXPECT_EQ(Rela.Align, 4u);
    EXPECT_EQ(Rela.Size, 24u);
    // Sorted: null, FILE, P, .rela.debug_info, then _x.
    unsigned XIndex = F.W->getELFSymIndex(F.W->getNormalSymbol("_x"));
    EXPECT_EQ(XIndex, 4u);
    std::vector<uint8_t> Expected;
    auto Put = [&](uint32_t V) {
      for (unsigned I = 0; I != 4; ++I)
        Expected.push_back(uint8_t(V >> 8 * (Little ? I : 3 - I)));
    };
    Put(12), Put(XIndex << 8 | 1), Put(uint32_t(-2));
    Put(16), Put(2 << 8 | 1), Put(5);
    EXPECT_EQ(Rela.SectionData, Expected);
    EXPECT_EQ(std::vector<uint8_t>(Info.SectionData.begin() + 12,
                                   Info.SectionData.end()),
              std::vector<uint8_t>(8, 0));
  }
}

TEST(ELFWriterTest, MisuseStopsTheRun) {
  struct Case {
    const char *Name;
    std::function<void(ELFWriter &)> Use;
  } Cases[] = {
      {"duplicate external",
       [](ELFWriter &W) {
         W.SetExternalSymbolELFSym("_x");
         W.SetExternalSymbolELFSym("_x");
       }},
      {"label without section", [](ELFWriter &W) { W.SetLabelELFSym("L"); }},
      {"size without section",
       [](ELFWriter &W) { W.addCurrentELFSectionSize(1); }},
      {"unknown symbol", [](ELFWriter &W) { W.getNormalSymbol("_y"); }},
      {"unknown section symbol",
       [](ELFWriter &W) { W.getSectionSymbol("Q"); }},
  };
  for (const Case &C : Cases)
    EXPECT_EXIT(
        {
          WriterFixture F(true);
          C.Use(*F.W);
        },
        testing::ExitedWithCode(6), "")
        << C.Name;
}

} // namespace
