//===- VektAsmPrinter.cpp - Vekt assembly printer: module and data --------===//
//
// What is written before the first function (the symbol declarations) and
// after the last (stack, data and switch-table sections, the sections named
// only by section-address operators, the top-symbol and external
// declarations, the .ASSERT lines and .END).
//
//===----------------------------------------------------------------------===//

#include "VektAsmPrinter.h"
#include "VektNumberFormat.h"
#include "VektSubtarget.h"
#include "VektTargetAsmInfo.h"
#include "VektTargetMachine.h"
#include "velmor/CodeGen/ELF/ELFWriter.h"
#include "velmor/CodeGen/IOP/IOPWriter.h"
#include "velmor/CodeGen/SourceTrace.h"
#include "velmor/IR/IRQueries.h"
#include "velmor/Support/ErrorHandling.h"
#include "velmor/Support/MapFileOption.h"
#include "velmor/Target/TargetMachineSettings.h"

#include "llvm/BinaryFormat/ELF.h"
#include "llvm/IR/DataLayout.h"
#include "llvm/IR/Module.h"
#include "llvm/Support/CommandLine.h"
#include "llvm/Support/MemoryBuffer.h"
#include "llvm/Support/raw_ostream.h"

#include <algorithm>

using namespace llvm;
using namespace velmor;

static cl::opt<bool> VektKosmoPreinitMrc(
    "vekt-kosmo-preinit-mrc", cl::Hidden,
    cl::desc("Emit .assert directive of initializing .mrc file."));

static cl::opt<std::string>
    VektCommentInfo("vekt-comment-info", cl::init(""),
                    cl::value_desc("comment-info-file-name"),
                    cl::desc("Specifies comment info file for output "
                             "assembler source"));

/// The prefix of absolute-address section names.
static const char AbsoluteAddressPrefix[] = "$ADDR_";

VektAsmPrinter::VektAsmPrinter(raw_ostream &O, VektTargetMachine &TM,
                               const VektTargetAsmInfo *TAI,
                               std::unique_ptr<ELFWriter> EW)
    : AsmPrinter(O, TM, TAI, nullptr), OwnedTAI(TAI),
      ST(*TM.getSubtargetImpl()),
      SI(!TM.createDataLayout().isLittleEndian()), EW(std::move(EW)) {}

VektAsmPrinter::~VektAsmPrinter() = default;

FunctionPass *
velmor::createVektCodePrinterPass(raw_ostream &O, VektTargetMachine &TM,
                                  std::unique_ptr<raw_fd_ostream> RI2File,
                                  const std::string &RI2Path) {
  auto *TAI = new VektTargetAsmInfo(*TM.getSubtargetImpl());
  std::unique_ptr<ELFWriter> EW;
  if (RI2File)
    EW = std::make_unique<ELFWriter>(std::move(RI2File), RI2Path, TM,
                                     *TM.getELFWriterInfo(), TAI->GlobalPrefix);
  if (EW)
    EW->setIOPWriter(TM.getIOPWriter(EW.get()));
  return new VektAsmPrinter(O, TM, TAI, std::move(EW));
}

int VektAsmPrinter::DataSectionTableEntry::getConstSectionOrderPriority()
    const {
  if (Kind != SectionInfo::ConstantSection)
    VELMOR_INTERNAL_ERROR("種別がCONSTでないぞ");
  return ConstOrderPriority;
}

unsigned VektAsmPrinter::DataSectionTableEntry::getAbsoluteAddress() const {
  if (!Absolute)
    VELMOR_INTERNAL_ERROR("絶対アドレス形式セクションでないなら問い合わせるな");
  return Address;
}

bool VektAsmPrinter::doInitialization(Module &M) {
  bool Changed = AsmPrinter::doInitialization(M);
  Int8Ty = Type::getInt8Ty(M.getContext());
  if (!VektCommentInfo.empty())
    printCompileInfoHeader();
  Mang->setDotIsAcceptable(false);
  if (IOPWriter *IOPW = getIOPWriter())
    IOPW->doStartProcessForModule(M);
  EmitGlobalSymbolDefinition(M);
  if (Trace)
    O << ";LineNo. C-SOURCE STATEMENT\n\n";
  createTextSectionAlignmentMap(M);
  // The writer names the imports as the printer declares them.
  if (EW) {
    EW->getMangler().setDotIsAcceptable(false);
    EW->doInitialization(M);
  }
  return Changed;
}

void VektAsmPrinter::addCurrentSectionSize(unsigned N) {
  if (EW)
    EW->addCurrentELFSectionSize(N);
}

IOPWriter *VektAsmPrinter::getIOPWriter() const {
  return EW ? EW->getIOPWriter() : nullptr;
}

void VektAsmPrinter::setELFSection(unsigned ELFType, unsigned Flags,
                                   unsigned Align, const std::string &Name,
                                   SectionInfo::SectionType Type) {
  if (!EW)
    return;
  EW->SetSectionELFSym(ELFType, Flags, Align, Name);
  if (IOPWriter *IOPW = EW->getIOPWriter())
    IOPW->setIOPSectionInfo(Name, Type);
}

void VektAsmPrinter::printCompileInfoHeader() {
  auto BufOrErr = MemoryBuffer::getFile(VektCommentInfo);
  if (!BufOrErr) {
    VelmorOutputErrorMessage("", 0, E40300, "", "");
    return;
  }
  StringRef Text = (*BufOrErr)->getBuffer();
  O << Text;
  if (!Text.empty() && Text.back() != '\n')
    O << '\n';
}

void VektAsmPrinter::EmitGlobalSymbolDefinition(Module &M) {
  for (GlobalVariable &GV : M.globals()) {
    if (isSpecialGlobal(GV))
      continue;
    if (GV.isDeclaration()) {
      std::string Name = Mang->getValueName(&GV);
      if (GV.hasExternalWeakLinkage())
        O << "\t\t.weak\t" << Name << '\n';
      else if (GV.hasExternalLinkage())
        O << "\t\t.glb\t" << Name << '\n';
      else
        VELMOR_INTERNAL_ERROR(
            "Declaration must have external or extern_weak linkage!");
      if (IOPWriter *IOPW = getIOPWriter())
        IOPW->setIOPReferenceSymbol(GV);
      continue;
    }
    if (SI.isLiteralSymbol(GV))
      Labels->renameLiteralName(&GV);
    std::string Name = Mang->getValueName(&GV);
    if (GV.hasWeakLinkage() || GV.hasLinkOnceLinkage())
      O << "\t\t.weak\t" << Name << '\n';
    else if (GV.hasExternalLinkage())
      O << "\t\t.glb\t" << Name << '\n';
    else if (!GV.hasLocalLinkage())
      VELMOR_INTERNAL_ERROR("Unknown or not supported linkage type!");
  }

  for (Function &F : M) {
    std::string Name = Mang->getValueName(&F);
    GlobalVariable *Info = nullptr;
    if (!F.isIntrinsic() &&
        (Pragmas.hasOscallDirectiveSpecifiedDirectly(F) ||
         Pragmas.hasOsparameterDirective(F, Info)))
      AssertNames.insert(F.getName().str());
    if (F.isDeclaration()) {
      // Intrinsics never need a declaration.
      if (F.isIntrinsic() || F.getName().startswith("llvm."))
        continue;
      if (F.hasExternalWeakLinkage())
        O << "\t\t.weak\t" << Name << '\n';
      else if (F.hasExternalLinkage())
        O << "\t\t.glb\t" << Name << '\n';
      else
        VELMOR_INTERNAL_ERROR(
            "Declaration must have external or extern_weak linkage!");
      DeclaredNames.insert(Name);
      IOPWriter *IOPW = getIOPWriter();
      if (IOPW && static_cast<const VektTargetMachine &>(TM)
                      .getELFWriterInfo()
                      ->needsExternalDeclaration(F))
        IOPW->setIOPReferenceSymbol(F);
      continue;
    }
    if (F.hasExternalLinkage())
      O << "\t\t.glb\t" << Name << '\n';
    else if (F.hasLinkOnceLinkage() || F.hasWeakLinkage() ||
             F.hasExternalWeakLinkage())
      O << "\t\t.weak\t" << Name << '\n';
    else if (!F.hasLocalLinkage())
      VELMOR_INTERNAL_ERROR("Unknown or not supported linkage type!");
    DeclaredNames.insert(Name);
  }
}

bool VektAsmPrinter::doFinalization(Module &M) {
  if (Trace)
    Trace->printRemainder(O);
  printStackSections(M);
  printGlobalVariableDataSections(M);
  printJumpTableSection();
  printEmptyButAddressTakenSections();
  printTopSymbolDeclarations();
  for (const std::string &Name : ExternalReferences) {
    O << "\t\t.glb\t" << Name << '\n';
    if (EW)
      EW->SetExternalSymbolELFSym(Name);
  }
  printAssertDirective();
  O << "\t\t.END\n";
  if (IOPWriter *IOPW = getIOPWriter()) {
    if (MapOptimizationIsActive)
      IOPW->setIOPMapFileInfo(M);
    IOPW->setIOPDisabledSymbolOptimizationInfoForExternalVariable();
    IOPW->doEndProcessForModule();
  }
  TextSectionAlignments.clear();
  bool Changed = AsmPrinter::doFinalization(M);
  // The assembly file is complete before the ELF file is written.
  O.flush();
  if (EW)
    EW->doFinalization(M);
  return Changed;
}

void VektAsmPrinter::printStackSections(Module &M) {
  unsigned SISize, SUSize;
  if (!Pragmas.hasStacksizeDirective(M, SISize, SUSize))
    return;
  for (auto Stack : {std::make_pair("SI", SISize), std::make_pair("SU", SUSize)}) {
    if (!Stack.second)
      continue;
    printDataSectionDirective(SectionInfo::BssSection, Stack.first, false, 4,
                              false, 0);
    O << "\t\t.blkb\t" << Stack.second << '\n';
    addCurrentSectionSize(Stack.second);
  }
}

//===----------------------------------------------------------------------===//
// The data-section table.
//===----------------------------------------------------------------------===//

unsigned VektAsmPrinter::getVariableAlignment(const GlobalVariable &GV) const {
  if (MaybeAlign A = GV.getAlign())
    return A->value();
  return DL->getABITypeAlign(GV.getValueType()).value();
}

void VektAsmPrinter::addToSectionTable(const GlobalVariable *GV,
                                       std::vector<DataSectionTableEntry> &Table,
                                       StringMap<unsigned> &NameMap,
                                       StringMap<unsigned> &StrippedNameMap) {
  SectionInfo::SectionType Kind = SI.getSectionType(*GV);
  if (Kind == SectionInfo::OtherSection)
    VELMOR_INTERNAL_ERROR("セクション種別が不明");
  if (Kind == SectionInfo::ProgramSection)
    VELMOR_INTERNAL_ERROR("GlobalVariableのセクションがPROGRAMセクション？");
  std::string Name = SI.getSectionName(*GV);
  if (Name.empty())
    VELMOR_INTERNAL_ERROR("セクション名が不明");
  bool Opposite = SI.isOppositeEndian(*GV);
  bool HasSuffix = false;
  unsigned Alignment = SI.getAlignment(*GV, HasSuffix);
  unsigned Address = 0;
  bool Absolute = Pragmas.hasAddressDirective(*GV, &Address);

  auto It = NameMap.find(Name);
  DataSectionTableEntry *Entry;
  if (It == NameMap.end()) {
    std::string Stripped =
        VektSectionInfo::stripAlignSuffix(Name, HasSuffix, Opposite, Absolute);
    unsigned Ordinal =
        StrippedNameMap.try_emplace(Stripped, StrippedNameMap.size() + 1)
            .first->second;
    if (Absolute && Opposite)
      VELMOR_INTERNAL_ERROR("絶対アドレス形式セクションは.ENDIAN指定無しのはず");
    if (Absolute && Alignment != 1)
      VELMOR_INTERNAL_ERROR("絶対アドレス形式セクションのアライメントは1のはず");
    DataSectionTableEntry New;
    New.Kind = Kind;
    New.Name = Name;
    New.BaseNameOrdinal = Ordinal;
    New.OppositeEndian = Opposite;
    New.Alignment = Alignment;
    New.DefaultSection =
        Stripped == VektSectionInfo::getDefaultSectionNameWithoutAlignSuffix(Kind);
    New.Absolute = Absolute;
    New.Address = Address;
    NameMap[Name] = Table.size();
    Table.push_back(std::move(New));
    Entry = &Table.back();
  } else {
    Entry = &Table[It->second];
    checkSectionConsistency(Entry, Kind, Opposite, Absolute);
  }
  if (!Absolute)
    Entry->Alignment = std::max(Entry->Alignment, getVariableAlignment(*GV));
  Entry->Variables.push_back(GV);
}

void VektAsmPrinter::checkSectionConsistency(DataSectionTableEntry *Entry,
                                             SectionInfo::SectionType Kind,
                                             bool OppositeEndian,
                                             bool Absolute) {
  if (Kind != Entry->Kind || Absolute != Entry->Absolute)
    VelmorOutputErrorMessage("", 0, E44240, Entry->Name, "");
  if (Absolute)
    VelmorOutputErrorMessage("", 0, E44854, "", "");
  if (OppositeEndian != Entry->OppositeEndian) {
    bool TargetLittle = isLittleEndian();
    bool EntryLittle = TargetLittle != Entry->OppositeEndian;
    VelmorOutputErrorMessage("", 0, E44002, Entry->Name,
                             EntryLittle ? "little" : "big");
  }
}

bool VektAsmPrinter::allVariablesAreLiteralSymbol(
    const DataSectionTableEntry &E) const {
  return all_of(E.Variables, [&](const GlobalVariable *GV) {
    return SI.isLiteralSymbol(*GV);
  });
}

void VektAsmPrinter::setConstSectionOrderPriorityForConstSections(
    std::vector<DataSectionTableEntry> &Table) {
  for (DataSectionTableEntry &E : Table) {
    if (E.Kind != SectionInfo::ConstantSection)
      continue;
    switch (VektSectionInfo::getConstSectionKind(E.Kind, E.Name)) {
    case 0:
      E.ConstOrderPriority = 1;
      break;
    case 1:
      E.ConstOrderPriority = 2;
      break;
    case 2:
    case 3:
    case 4:
      E.ConstOrderPriority =
          allVariablesAreLiteralSymbol(E) ? 3 : E.Absolute ? 4 : 0;
      break;
    default:
      VELMOR_INTERNAL_ERROR("来ないはず");
    }
  }
}

/// Rank of a section kind in the output: constant, data, the others.
static int kindRank(SectionInfo::SectionType K) {
  return K == SectionInfo::ConstantSection ? 0
         : K == SectionInfo::DataSection   ? 1
                                           : 2;
}

/// The order of the data sections in the output.
static bool
SectionOrderCompare(const VektAsmPrinter::DataSectionTableEntry &A,
                    const VektAsmPrinter::DataSectionTableEntry &B) {
  if (A.Kind != B.Kind) {
    if (kindRank(A.Kind) == 2 && kindRank(B.Kind) == 2)
      VELMOR_INTERNAL_ERROR("異種別間は決着したはず");
    return kindRank(A.Kind) < kindRank(B.Kind);
  }
  if (A.Absolute != B.Absolute)
    return !A.Absolute;
  if (A.Absolute) {
    if (A.Address == B.Address)
      VELMOR_INTERNAL_ERROR(
          "同addressなら名前も同一の為、同sectionになるはず");
    return A.Address < B.Address;
  }
  if (A.Kind == SectionInfo::ConstantSection &&
      A.ConstOrderPriority != B.ConstOrderPriority)
    return A.ConstOrderPriority < B.ConstOrderPriority;
  if (A.DefaultSection != B.DefaultSection)
    return A.DefaultSection;
  if (A.BaseNameOrdinal != B.BaseNameOrdinal)
    return A.BaseNameOrdinal < B.BaseNameOrdinal;
  if (A.Name <= B.Name) {
    if (StringRef(B.Name).endswith("X"))
      return true;
  } else if (StringRef(A.Name).endswith("X")) {
    return false;
  }
  if (A.Alignment == B.Alignment)
    return false;
  return A.Alignment > B.Alignment;
}

unsigned VektAsmPrinter::getSizeOfAbsoluteAddressSection(
    const DataSectionTableEntry &E) const {
  if (!E.Absolute)
    VELMOR_INTERNAL_ERROR("絶対アドレス形式セクション用");
  if (!E.Variables.front()->hasInitializer())
    VELMOR_INTERNAL_ERROR("GV doesn't have initializer!");
  if (E.Variables.size() != 1)
    VELMOR_INTERNAL_ERROR("所属変数は唯一のはず");
  return DL->getTypeAllocSize(E.Variables.front()->getValueType());
}

void VektAsmPrinter::combineContiguousAbsoluteAddressSections(
    std::vector<DataSectionTableEntry> &Table) {
  for (size_t I = 1; I < Table.size(); ++I) {
    const DataSectionTableEntry &Prev = Table[I - 1];
    DataSectionTableEntry &Cur = Table[I];
    bool SameAbsoluteKind = Prev.Absolute && Prev.Kind == Cur.Kind;
    if (!Cur.Absolute) {
      if (SameAbsoluteKind)
        VELMOR_INTERNAL_ERROR(
            "種別内では非絶対アドレス→絶対アドレスの順にsort済のはず");
      continue;
    }
    if (!SameAbsoluteKind)
      continue;
    if (Prev.getAbsoluteAddress() >= Cur.getAbsoluteAddress())
      VELMOR_INTERNAL_ERROR("アドレス昇順にsort済のはず");
    uint64_t End =
        uint64_t(Prev.getAbsoluteAddress()) + getSizeOfAbsoluteAddressSection(Prev);
    if (End == Cur.getAbsoluteAddress())
      Cur.CombinedWithPrevious = true;
    else if (Cur.getAbsoluteAddress() < End)
      VelmorOutputErrorMessage("", 0, E44854, "", "");
  }
}

void VektAsmPrinter::makeSectionTable(Module &M,
                                      std::vector<DataSectionTableEntry> &Table) {
  StringMap<unsigned> NameMap, StrippedNameMap;
  for (const GlobalVariable &GV : M.globals())
    if (!isSpecialGlobal(GV) && !GV.isDeclaration())
      addToSectionTable(&GV, Table, NameMap, StrippedNameMap);
  setConstSectionOrderPriorityForConstSections(Table);
  std::stable_sort(Table.begin(), Table.end(), SectionOrderCompare);
  combineContiguousAbsoluteAddressSections(Table);
}

void VektAsmPrinter::printGlobalVariableDataSections(Module &M) {
  std::vector<DataSectionTableEntry> Table;
  makeSectionTable(M, Table);
  for (const DataSectionTableEntry &E : Table) {
    if (!E.CombinedWithPrevious)
      printDataSectionDirective(E.Kind, E.Name, E.OppositeEndian, E.Alignment,
                                E.Absolute, E.Absolute ? E.getAbsoluteAddress()
                                                       : 0);
    printVariableData(E);
  }
}

void VektAsmPrinter::printDataSectionDirective(SectionInfo::SectionType Kind,
                                               const std::string &Name,
                                               bool OppositeEndian,
                                               unsigned Alignment,
                                               bool Absolute,
                                               unsigned Address) {
  O << "\t\t.SECTION\t" << Name;
  PrintedSections.insert(Name);
  if (Kind == SectionInfo::BssSection)
    O << ",DATA";
  else if (Kind == SectionInfo::ConstantSection ||
           Kind == SectionInfo::DataSection)
    O << ",ROMDATA";
  else
    VELMOR_INTERNAL_ERROR("不正なセクションタイプ");
  if (Alignment != 1) {
    if (Absolute)
      VELMOR_INTERNAL_ERROR("絶対アドレス形式セクションのアライメントは1のはず");
    O << ",ALIGN=" << Alignment;
  }
  O << '\n';
  if (Absolute) {
    if (OppositeEndian)
      VELMOR_INTERNAL_ERROR("絶対アドレス形式セクションは.ENDIAN指定無しのはず");
    O << "\n\t\t.ORG\t\t";
    velmor::Vekt::printHexAbsoluteAddressValue(Address, O);
    O << '\n';
  } else if (OppositeEndian) {
    O << (isLittleEndian() ? "\t\t.ENDIAN\t\tBIG" : "\t\t.ENDIAN\t\tLITTLE")
      << '\n';
  }
  bool Bss = Kind == SectionInfo::BssSection;
  unsigned Flags = Bss ? ELF::SHF_WRITE | ELF::SHF_ALLOC : ELF::SHF_ALLOC;
  if (Absolute)
    Flags |= 0x80000000;
  setELFSection(Bss ? ELF::SHT_NOBITS : ELF::SHT_PROGBITS, Flags, Alignment,
                Name, Kind);
  // The current section is whatever the directive named; the base must not
  // believe that it still is the text section.
  IsInTextSection = false;
  CurrentSection.clear();
}

unsigned VektAsmPrinter::getSizeOfPad(unsigned Alignment, unsigned Offset,
                                      const DataSectionTableEntry &E) const {
  if (Alignment == 0 || Alignment > 32768 || !isPowerOf2_32(Alignment))
    VELMOR_INTERNAL_ERROR("変数アライメントが変");
  unsigned Rem = Offset % Alignment;
  if (!Rem)
    return 0;
  if (E.Absolute)
    VELMOR_INTERNAL_ERROR(
        "絶対アドレス形式セクションは変数が1つなので調整不要のはず");
  return Alignment - Rem;
}

void VektAsmPrinter::printAlignmentWithZeros(unsigned Alignment, unsigned Pad) {
  switch (Pad) {
  case 0:
    return;
  case 1:
  case 3:
    O << "\t\t.byte\t";
    velmor::Vekt::printHexValue(0, 2, O);
    O << '\n';
    if (Pad == 1)
      return;
    [[fallthrough]];
  case 2:
    O << "\t\t.word\t";
    velmor::Vekt::printHexValue(0, 4, O);
    O << '\n';
    return;
  default:
    O << "\t\t.ALIGN\t" << Alignment << ",FILL=";
    velmor::Vekt::printHexAbsoluteAddressValue(Pad, O);
    O << '\n';
    return;
  }
}

void VektAsmPrinter::printAlignmentWithAreaReservation(unsigned Pad) {
  if (Pad & 1) {
    O << "\t\t.blkb\t1\n";
    Pad -= 1;
  }
  if (Pad % 4 == 2) {
    O << "\t\t.blkw\t1\n";
    Pad -= 2;
  }
  if (Pad % 8 == 4) {
    O << "\t\t.blkl\t1\n";
    Pad -= 4;
  }
  if (Pad >= 8)
    O << "\t\t.blkd\t" << Pad / 8 << '\n';
}

void VektAsmPrinter::printAreaReservationStatement(unsigned Unit,
                                                   unsigned Size) {
  switch (Unit) {
  case 1:
    O << "\t\t.blkb\t";
    break;
  case 2:
    O << "\t\t.blkw\t";
    break;
  case 4:
    O << "\t\t.blkl\t";
    break;
  default:
    VELMOR_INTERNAL_ERROR("指定アラインが間違っている");
  }
  O << (Size + Unit - 1) / Unit << '\n';
}

void VektAsmPrinter::printVariableData(const DataSectionTableEntry &E) {
  bool Little = isLittleEndian();
  CurrentDataSectionIsLittleEndian = E.OppositeEndian ? !Little : Little;
  unsigned Offset = 0;
  for (const GlobalVariable *GV : E.Variables) {
    std::string Name = Mang->getValueName(GV);
    if (!GV->hasInitializer())
      VELMOR_INTERNAL_ERROR("GV doesn't have initializer!");
    unsigned Size = DL->getTypeAllocSize(GV->getValueType());
    unsigned Alignment = getVariableAlignment(*GV);
    unsigned Pad = getSizeOfPad(Alignment, Offset, E);
    if (E.Kind == SectionInfo::BssSection) {
      printAlignmentWithAreaReservation(Pad);
      addCurrentSectionSize(Pad);
      O << Name << ":\n";
      setSymbolInfo(GV, Name);
      // A variable of size 0 reserves nothing.
      if (Size) {
        unsigned Unit = Alignment;
        while (Unit > std::min(Size, 4U) || Size % Unit)
          Unit /= 2;
        printAreaReservationStatement(Unit, Size);
      }
    } else if (E.Kind == SectionInfo::ConstantSection ||
               E.Kind == SectionInfo::DataSection) {
      printAlignmentWithZeros(Alignment, Pad);
      addCurrentSectionSize(Pad);
      O << Name << ":\n";
      setSymbolInfo(GV, Name);
      EmitGlobalConstant(GV->getInitializer(), false);
    } else {
      VELMOR_INTERNAL_ERROR("不正なセクションタイプ");
    }
    addCurrentSectionSize(Size);
    Offset += Pad + Size;
  }
}

void VektAsmPrinter::printEmptyButAddressTakenSections() {
  for (const std::string &Name : AddressTakenSections)
    if (!PrintedSections.count(Name)) {
      O << "\t\t.SECTION\t" << Name << ",DATA\n";
      setELFSection(ELF::SHT_NOBITS, ELF::SHF_WRITE | ELF::SHF_ALLOC, 1, Name,
                    SectionInfo::BssSection);
    }
}

void VektAsmPrinter::setSymbolInfo(const GlobalVariable *GV,
                                   const std::string &Name) {
  if (!EW || SI.isLiteralSymbol(*GV))
    return;
  EW->SetSymbolELFSym(GV, ELF::STT_OBJECT, Name);
  if (IOPWriter *IOPW = getIOPWriter())
    IOPW->setIOPOptionalInfoForVariable(*GV);
}

void VektAsmPrinter::printSectionAddressGlobal(const GlobalVariable *GV) {
  static const struct {
    const char *Prefix;
    bool Top, Size;
  } Forms[] = {{".info_section_address_operator.top.", true, false},
               {".info_section_address_operator.end.", true, true},
               {".info_section_address_operator.size.", false, true}};
  StringRef Name = GV->getName();
  for (const auto &F : Forms) {
    if (!Name.startswith(F.Prefix) || Name.size() == strlen(F.Prefix))
      continue;
    std::string S = Name.drop_front(strlen(F.Prefix)).str();
    if (F.Top)
      O << "TOPOF " << S;
    if (F.Top && F.Size)
      O << '+';
    if (F.Size)
      O << "SIZEOF " << S;
    AddressTakenSections.insert(S);
    return;
  }
  VELMOR_INTERNAL_ERROR("不正な内部シンボル");
}

void VektAsmPrinter::printTopSymbolDeclaration(const char *Name) {
  O << "\t\t.glb\t" << Name << '\n';
  if (EW)
    EW->SetExternalSymbolELFSym(Name);
}

void VektAsmPrinter::printTopSymbolDeclarations() {
  if (usePID())
    printTopSymbolDeclaration("__PID_TOP");
  else if (ST.getROMBaseRegister())
    printTopSymbolDeclaration("__ROM_TOP");
  if (ST.getRAMBaseRegister())
    printTopSymbolDeclaration("__RAM_TOP");
}

void VektAsmPrinter::printAssertDirective() {
  if (VektKosmoPreinitMrc)
    O << "\t\t.ASSERT\t'' > ..file@.mrc\n";
  for (const std::string &Name : AssertNames)
    O << "\t\t.ASSERT\t'" << Name << "' >> ..file@.mrc\n";
}
