//===- ELFWriter.cpp - The ELF file of a module ---------------------------===//
//
// Sections, symbols, relocations and bytes collected during the module, and
// the end-of-module steps that lay them out as one ELF file.
//
//===----------------------------------------------------------------------===//

#include "velmor/CodeGen/ELF/ELFWriter.h"
#include "velmor/CodeGen/ELF/TargetELFWriterInfo.h"
#include "velmor/CodeGen/IOP/IOPWriter.h"
#include "velmor/CodeGen/MachineIR/MachineInstrAdditions.h"
#include "velmor/IR/IRQueries.h"
#include "velmor/Support/ErrorHandling.h"

#include "llvm/BinaryFormat/ELF.h"
#include "llvm/CodeGen/MachineInstr.h"
#include "llvm/IR/DataLayout.h"
#include "llvm/IR/GlobalAlias.h"
#include "llvm/IR/Constants.h"
#include "llvm/IR/Module.h"
#include "llvm/Support/CommandLine.h"
#include "llvm/Support/LEB128.h"
#include "llvm/Support/raw_ostream.h"
#include "llvm/Target/TargetMachine.h"

#include <algorithm>

using namespace llvm;
using namespace velmor;

char ELFWriter::ID = 0;

static cl::opt<std::string> SourceFullPathOpt("source-fullpath", cl::Hidden,
                                              cl::init("-"));
static cl::opt<std::string> ObjectFilePathOpt("objectfile", cl::Hidden,
                                              cl::init("-"));

/// Bytes between sections and before the section header table.
static const uint8_t PaddingByte = 0xAB;
static const unsigned ELFHeaderSize = 52;
static const unsigned SectionHeaderSize = 40;
static const unsigned SymbolEntrySize = 16;
static const unsigned RelaEntrySize = 12;
static const unsigned EShoffPos = 32, EShnumPos = 48, EShstrndxPos = 50;
/// The type of the optimisation-information section: the first type of the
/// user range.
static const unsigned IOPSectionType = 0x80000000;

//===----------------------------------------------------------------------===//
// Symbols.
//===----------------------------------------------------------------------===//

void ELFWriter::ELFSym::SetBind(unsigned Bind) {
  if (Bind > 15)
    VELMOR_INTERNAL_ERROR("Bind value out of range!");
  Info = (Info & 0x0F) | (Bind << 4);
}

void ELFWriter::ELFSym::SetType(unsigned Type) {
  if (Type > 15)
    VELMOR_INTERNAL_ERROR("Type value out of range!");
  Info = (Info & 0xF0) | Type;
}

unsigned ELFWriter::ELFSym::getSymbolType() const {
  if (NameIdx == 0)
    return 0;
  if (getType() == STT_FILE)
    return 1;
  if (getType() == STT_SECTION)
    return 2;
  if (getBind() == STB_LOCAL)
    return 3;
  return 4;
}

/// The binding a global value's linkage gives its symbol.
static unsigned bindingOf(const GlobalValue &GV) {
  if (GV.hasLocalLinkage())
    return ELFWriter::ELFSym::STB_LOCAL;
  if (GV.hasLinkOnceLinkage() || GV.hasWeakLinkage() ||
      GV.hasExternalWeakLinkage())
    return ELFWriter::ELFSym::STB_WEAK;
  return ELFWriter::ELFSym::STB_GLOBAL;
}

//===----------------------------------------------------------------------===//
// Life cycle.
//===----------------------------------------------------------------------===//

ELFWriter::ELFWriter(raw_ostream &O, const TargetMachine &TM,
                     const TargetELFWriterInfo &EWI, bool IsDebugInfoFile,
                     const char *GlobalPrefix)
    : MachineFunctionPass(ID), OutputStream(O), TM(TM), EWI(EWI),
      GlobalPrefix(IsDebugInfoFile && GlobalPrefix ? GlobalPrefix : ""),
      Mang(std::make_unique<Mangler>(IsDebugInfoFile ? GlobalPrefix : "")),
      IsDebugInfoFile(IsDebugInfoFile) {
  EFlags = EWI.getEFlags(TM);
  DataLayout DL = TM.createDataLayout();
  Is64Bit = DL.getPointerSize() == 8;
  IsLittleEndian = DL.isLittleEndian();
}

ELFWriter::ELFWriter(std::unique_ptr<raw_fd_ostream> File, std::string Path,
                     const TargetMachine &TM, const TargetELFWriterInfo &EWI,
                     const char *GlobalPrefix)
    : ELFWriter(*File, TM, EWI, true, GlobalPrefix) {
  OwnedFile = std::move(File);
  OwnedFilePath = std::move(Path);
}

ELFWriter::~ELFWriter() = default;

void ELFWriter::getAnalysisUsage(AnalysisUsage &AU) const {
  AU.setPreservesAll();
  MachineFunctionPass::getAnalysisUsage(AU);
}

bool ELFWriter::doInitialization(Module &M) {
  SourceFullPath = getFilePathInfo(M, ".info_fullpath_source");
  if (SourceFullPath.empty())
    SourceFullPath = SourceFullPathOpt;
  ObjectFullPath = getFilePathInfo(M, ".info_fullpath_object");
  if (ObjectFullPath.empty())
    ObjectFullPath = ObjectFilePathOpt;
  SourcePath = getFilePathInfo(M, ".info_path_source");
  if (SourcePath.empty())
    VELMOR_INTERNAL_ERROR("Not find input source file path.");

  FileHeader.clear();
  FileHeader.assign(ELF::ElfMagic, ELF::ElfMagic + 4);
  FileHeader.push_back(Is64Bit ? ELF::ELFCLASS64 : ELF::ELFCLASS32);
  FileHeader.push_back(IsLittleEndian ? ELF::ELFDATA2LSB : ELF::ELFDATA2MSB);
  FileHeader.push_back(ELF::EV_CURRENT);
  FileHeader.resize(ELF::EI_NIDENT, 0);
  putWord(FileHeader, ELF::ET_REL, 2);
  putWord(FileHeader, EWI.getEMachine(), 2);
  putWord(FileHeader, ELF::EV_CURRENT, 4);
  putWord(FileHeader, 0, 4); // e_entry
  putWord(FileHeader, 0, 4); // e_phoff
  putWord(FileHeader, 0, 4); // e_shoff, fixed at output
  putWord(FileHeader, EFlags, 4);
  putWord(FileHeader, ELFHeaderSize, 2);
  putWord(FileHeader, 0, 2); // e_phentsize
  putWord(FileHeader, 0, 2); // e_phnum
  putWord(FileHeader, SectionHeaderSize, 2);
  putWord(FileHeader, 0, 2); // e_shnum, fixed at output
  putWord(FileHeader, 0, 2); // e_shstrndx, fixed at output

  getSection("", ELF::SHT_NULL);
  SymbolTable.emplace_back();
  if (!IsDebugInfoFile)
    return false;

  if (IOPW) {
    getSection("$iop", IOPSectionType).Align = 1;
    collectUndeletables(M);
  }
  getSection(".shstrtab", ELF::SHT_STRTAB);
  getSection(".symtab", ELF::SHT_SYMTAB);
  ELFSection &StrTab = getSection(".strtab", ELF::SHT_STRTAB);
  StrTab.Align = 1;
  StrTab.SectionData.push_back(0);
  SymbolTable.front().NameIdx = 0;

  ELFSym File;
  File.SetBind(ELFSym::STB_LOCAL);
  File.SetType(ELFSym::STT_FILE);
  File.Name = SourcePath;
  File.NameIdx = 1;
  File.SectionIdx = ELF::SHN_ABS;
  SymbolTable.push_back(File);
  StrTab.SectionData.insert(StrTab.SectionData.end(), SourcePath.begin(),
                            SourcePath.end());
  StrTab.SectionData.push_back(0);
  StrTab.Size = SourcePath.size() + 2;

  SetImportELFSym(M);
  return false;
}

bool ELFWriter::doFinalization(Module &M) {
  if (!IsDebugInfoFile)
    for (const GlobalVariable &GV : M.globals())
      EmitGlobal(GV);
  RegisterRelaSection();
  if (SymbolTable.size() > 1)
    EmitSymbolTable();
  EmitRelaSection();
  EmitSectionTableStringTable();
  EmitIOPSection();
  OutputSectionsAndSectionTable();
  SectionList.clear();
  SectionLookup.clear();
  NumSections = 0;
  CurrentSection = nullptr;
  BssSection = nullptr;
  closeOwnedFile();
  return false;
}

/// Hands the globals of "llvm.used" to the optimisation-information writer:
/// link-time optimisation must not delete them. The linker's own "_$__link"
/// variable is left out.
void ELFWriter::collectUndeletables(Module &M) {
  const GlobalVariable *Used = M.getGlobalVariable("llvm.used");
  if (!Used || !Used->hasInitializer())
    return;
  const auto *List = dyn_cast<ConstantArray>(Used->getInitializer());
  if (!List)
    return;
  for (const Use &Op : List->operands()) {
    const Constant *C = cast<Constant>(Op.get());
    if (const auto *CE = dyn_cast<ConstantExpr>(C)) {
      if (CE->getOpcode() != Instruction::BitCast)
        VELMOR_INTERNAL_ERROR("Not supposed.");
      C = CE->getOperand(0);
    }
    const auto *GV = dyn_cast<GlobalValue>(C);
    if (!GV || !(isa<Function>(GV) || isa<GlobalAlias>(GV) ||
                 isa<GlobalVariable>(GV)))
      VELMOR_INTERNAL_ERROR("Not supposed.");
    if (isa<GlobalVariable>(GV) && GV->getName() == "_$__link")
      continue;
    IOPW->addUndeletable(GV);
  }
}

void ELFWriter::closeOwnedFile() {
  if (!OwnedFile)
    return;
  OwnedFile->close();
  if (OwnedFile->has_error()) {
    OwnedFile->clear_error();
    VelmorOutputErrorMessage("", 0, E33303, "", "");
  }
  unregisterOutputFile(OwnedFilePath);
}

bool ELFWriter::isCountableInstruction(const MachineInstr &MI) {
  if (MI.isInlineAsm() || MI.isMetaInstruction())
    return false;
  VelmorPseudo Kind = getVelmorPseudo(MI.getDesc());
  return Kind != VelmorPseudo::Label && Kind != VelmorPseudo::Declare;
}

//===----------------------------------------------------------------------===//
// Sections.
//===----------------------------------------------------------------------===//

ELFWriter::ELFSection &ELFWriter::getSection(const std::string &Name,
                                             unsigned Type, unsigned Flags) {
  auto It = SectionLookup.find(Name);
  if (It != SectionLookup.end())
    return *It->second;
  SectionList.emplace_back();
  ELFSection &S = SectionList.back();
  S.Name = Name;
  S.Type = Type;
  S.Flags = Flags;
  S.SectionIdx = NumSections++;
  SectionLookup[Name] = &S;
  return S;
}

void ELFWriter::SetSectionELFSym(unsigned Type, unsigned Flags, unsigned Align,
                                 const std::string &Name) {
  ELFSection &S = getSection(Name, Type, Flags);
  S.Align = Align;
  CurrentSection = &S;
  if (SectionSymbolIndex.count(Name))
    return;
  ELFSym Sym;
  Sym.SetBind(ELFSym::STB_LOCAL);
  Sym.SetType(ELFSym::STT_SECTION);
  Sym.Name = Name;
  Sym.SectionIdx = S.SectionIdx;
  SectionSymbolIndex[Name] = SymbolTable.size();
  SymbolTable.push_back(Sym);
}

unsigned ELFWriter::getCurrentELFSectionSize() const {
  if (!CurrentSection)
    VELMOR_INTERNAL_ERROR("カレントセクションが未設定");
  return CurrentSection->Size;
}

void ELFWriter::addCurrentELFSectionSize(unsigned N) {
  if (!CurrentSection)
    VELMOR_INTERNAL_ERROR("カレントセクションが未設定");
  CurrentSection->Size += N;
}

//===----------------------------------------------------------------------===//
// Symbols.
//===----------------------------------------------------------------------===//

void ELFWriter::addNormalSymbol(ELFSym Sym, unsigned ErrorLine) {
  if (NormalSymbolIndex.count(Sym.Name))
    InternalLogicalError("シンボル情報の重複", __FILE__, ErrorLine);
  NormalSymbolIndex[Sym.Name] = SymbolTable.size();
  SymbolTable.push_back(std::move(Sym));
}

void ELFWriter::SetSymbolELFSym(const GlobalValue *GV, unsigned Type,
                                const std::string &Name) {
  ELFSym Sym;
  Sym.GV = GV;
  Sym.SetBind(bindingOf(*GV));
  Sym.SetType(Type);
  Sym.Name = Name;
  if (Type != ELFSym::STT_NOTYPE) {
    if (!CurrentSection)
      VELMOR_INTERNAL_ERROR("カレントセクションが未設定");
    Sym.Value = CurrentSection->Size;
    Sym.SectionIdx = CurrentSection->SectionIdx;
    const auto *Var = dyn_cast<GlobalVariable>(GV);
    if (Var && Var->hasInitializer())
      Sym.Size = GV->getParent()->getDataLayout().getTypeAllocSize(
          Var->getInitializer()->getType());
  }
  unsigned Index = SymbolTable.size();
  addNormalSymbol(std::move(Sym), __LINE__);
  LastSymbolIndex = Index;
}

void ELFWriter::SetImportELFSym(Module &M) {
  for (const GlobalVariable &GV : M.globals())
    if (GV.isDeclaration() && !isSpecialGlobal(GV))
      SetSymbolELFSym(&GV, ELFSym::STT_NOTYPE, Mang->getValueName(&GV));
  for (const Function &F : M)
    if (F.isDeclaration() && EWI.needsExternalDeclaration(F))
      SetSymbolELFSym(&F, ELFSym::STT_NOTYPE, Mang->getValueName(&F));
}

void ELFWriter::SetExternalSymbolELFSym(const std::string &Name) {
  ELFSym Sym;
  Sym.SetBind(ELFSym::STB_GLOBAL);
  Sym.Name = Name;
  addNormalSymbol(std::move(Sym), __LINE__);
}

void ELFWriter::SetLabelELFSym(const std::string &Name) {
  if (!CurrentSection)
    VELMOR_INTERNAL_ERROR("カレントセクションが未設定");
  ELFSym Sym;
  Sym.SetBind(ELFSym::STB_LOCAL);
  Sym.Name = Name;
  Sym.Value = CurrentSection->Size;
  Sym.SectionIdx = CurrentSection->SectionIdx;
  addNormalSymbol(std::move(Sym), __LINE__);
}

void ELFWriter::SetAliasELFSym(const GlobalAlias *GA) {
  const GlobalObject *Aliasee = GA->getAliaseeObject();
  if (!Aliasee)
    VELMOR_INTERNAL_ERROR("Unsupported aliasee");
  ELFSym Sym = getNormalSymbol(Mang->getValueName(Aliasee));
  Sym.GV = GA;
  Sym.Name = Mang->getValueName(GA);
  Sym.NameIdx = 0;
  if (GA->hasExternalLinkage())
    Sym.SetBind(ELFSym::STB_GLOBAL);
  else if (GA->hasLinkOnceLinkage() || GA->hasWeakLinkage() ||
           GA->hasExternalWeakLinkage())
    Sym.SetBind(ELFSym::STB_WEAK);
  else
    Sym.SetBind(ELFSym::STB_LOCAL);
  addNormalSymbol(std::move(Sym), __LINE__);
}

ELFWriter::ELFSym &ELFWriter::getNormalSymbol(const std::string &Name) {
  auto It = NormalSymbolIndex.find(Name);
  if (It == NormalSymbolIndex.end())
    VELMOR_INTERNAL_ERROR(".symtab中に存在しないシンボル名");
  return SymbolTable[It->second];
}

ELFWriter::ELFSym &ELFWriter::getSectionSymbol(const std::string &Name) {
  auto It = SectionSymbolIndex.find(Name);
  if (It == SectionSymbolIndex.end())
    VELMOR_INTERNAL_ERROR(".symtab中に存在しないセクション名");
  return SymbolTable[It->second];
}

unsigned ELFWriter::getELFSymIndex(const ELFSym &Sym) const {
  const auto &Index = Sym.getType() == ELFSym::STT_SECTION ? SectionSymbolIndex
                                                           : NormalSymbolIndex;
  auto It = Index.find(Sym.Name);
  if (It == Index.end())
    VELMOR_INTERNAL_ERROR(".symtab中に存在しないシンボル情報");
  return It->second;
}

void ELFWriter::setLastSymbolSizeToCurrentSection() {
  ELFSym &Sym = getLastSymbol();
  Sym.Size = getCurrentELFSectionSize() - Sym.Value;
}

//===----------------------------------------------------------------------===//
// Relocations.
//===----------------------------------------------------------------------===//

void ELFWriter::EmitRelocationInt32(ELFSection &S, const ELFSym &Sym,
                                    int Addend) {
  S.Relocations.push_back({S.Size, Sym, EWI.getReloc32Type(), Addend});
}

void ELFWriter::RegisterRelaSection() {
  std::vector<ELFSection *> Relocated;
  for (ELFSection &S : SectionList)
    if (!S.Relocations.empty())
      Relocated.push_back(&S);
  for (ELFSection *S : Relocated) {
    std::string Name = ".rela" + S->Name;
    SetSectionELFSym(ELF::SHT_RELA, 0, 4, Name);
    ELFSection &Rela = getSection(Name, ELF::SHT_RELA);
    Rela.Link = getSection(".symtab", ELF::SHT_SYMTAB).SectionIdx;
    Rela.Info = S->SectionIdx;
    Rela.EntSize = RelaEntrySize;
  }
}

void ELFWriter::EmitRelaSection() {
  for (ELFSection &S : SectionList) {
    if (S.Relocations.empty())
      continue;
    ELFSection &Rela = getSection(".rela" + S.Name, ELF::SHT_RELA);
    for (const ELFRelocation &R : S.Relocations) {
      EmitInt32(Rela, R.Offset);
      EmitInt32(Rela, (getELFSymIndex(R.Sym) << 8) | R.Type);
      EmitInt32(Rela, R.Addend);
    }
  }
}

//===----------------------------------------------------------------------===//
// The symbol table.
//===----------------------------------------------------------------------===//

void ELFWriter::EmitGlobal(const GlobalVariable &GV) {
  const DataLayout &DL = GV.getParent()->getDataLayout();
  ELFSym Sym;
  Sym.GV = &GV;
  Sym.Name = Mang->getValueName(&GV);
  if (GV.isDeclaration()) {
    Sym.SetBind(ELFSym::STB_GLOBAL);
    addNormalSymbol(std::move(Sym), __LINE__);
    return;
  }
  if (!GV.getInitializer()->isNullValue())
    return;
  unsigned Align = DL.getPreferredAlign(&GV).value();
  unsigned Size = DL.getTypeAllocSize(GV.getValueType());
  Sym.SetType(ELFSym::STT_OBJECT);
  Sym.Size = Size;
  if (GV.hasLinkOnceLinkage() || GV.hasWeakLinkage()) {
    Sym.SetBind(ELFSym::STB_GLOBAL);
    Sym.Value = Align;
    Sym.SectionIdx = ELF::SHN_COMMON;
    addNormalSymbol(std::move(Sym), __LINE__);
    return;
  }
  if (GV.hasLocalLinkage())
    Sym.SetBind(ELFSym::STB_LOCAL);
  else if (GV.hasExternalLinkage() || GV.hasAppendingLinkage())
    Sym.SetBind(ELFSym::STB_GLOBAL);
  else
    VELMOR_INTERNAL_ERROR("Unexpected linkage type!");
  if (!BssSection)
    BssSection = &getSection(".bss", ELF::SHT_NOBITS,
                             ELF::SHF_WRITE | ELF::SHF_ALLOC);
  BssSection->Align = std::max<uint32_t>(BssSection->Align, Align);
  BssSection->Size = alignTo(BssSection->Size, Align);
  Sym.Value = BssSection->Size;
  Sym.SectionIdx = BssSection->SectionIdx;
  BssSection->Size += Size;
  addNormalSymbol(std::move(Sym), __LINE__);
}

void ELFWriter::EmitSymbolTable() {
  ELFSection &StrTab = getSection(".strtab", ELF::SHT_STRTAB);
  SymbolTable.front().NameIdx = 0;
  uint32_t Offset;
  size_t First;
  if (IsDebugInfoFile) {
    Offset = StrTab.Size;
    First = 2;
  } else {
    StrTab.Align = 1;
    StrTab.SectionData.push_back(0);
    Offset = 1;
    First = 1;
  }
  auto Append = [&](const std::string &Text) {
    StrTab.SectionData.insert(StrTab.SectionData.end(), Text.begin(),
                              Text.end());
    StrTab.SectionData.push_back(0);
    uint32_t At = Offset;
    Offset += Text.size() + 1;
    return At;
  };
  for (size_t I = First; I < SymbolTable.size(); ++I) {
    ELFSym &Sym = SymbolTable[I];
    Sym.NameIdx = Sym.Name.empty() ? 0 : Append(Sym.Name);
  }
  if (IsDebugInfoFile && !ObjectFullPath.empty())
    ObjectFullPathNameIdx = Append(ObjectFullPath);
  if (StrTab.SectionData.size() != Offset)
    VELMOR_INTERNAL_ERROR("");
  StrTab.Size = Offset;

  unsigned FirstNonLocal = sortSymbolTable();
  ELFSection &SymTab = getSection(".symtab", ELF::SHT_SYMTAB);
  SymTab.Link = StrTab.SectionIdx;
  SymTab.Info = FirstNonLocal;
  SymTab.Align = Is64Bit ? 8 : 4;
  SymTab.EntSize = SymbolEntrySize;
  for (const ELFSym &Sym : SymbolTable) {
    putWord(SymTab.SectionData, Sym.NameIdx, 4);
    putWord(SymTab.SectionData, Sym.Value, 4);
    putWord(SymTab.SectionData, Sym.Size, 4);
    SymTab.SectionData.push_back(Sym.Info);
    SymTab.SectionData.push_back(Sym.Other);
    putWord(SymTab.SectionData, Sym.SectionIdx, 2);
  }
  SymTab.Size = SymTab.SectionData.size();
}

unsigned ELFWriter::sortSymbolTable() {
  std::stable_sort(SymbolTable.begin(), SymbolTable.end(),
                   [](const ELFSym &A, const ELFSym &B) {
                     return A.getSymbolType() < B.getSymbolType();
                   });
  SectionSymbolIndex.clear();
  NormalSymbolIndex.clear();
  unsigned FirstNonLocal = SymbolTable.size();
  for (unsigned I = 0, E = SymbolTable.size(); I != E; ++I) {
    const ELFSym &Sym = SymbolTable[I];
    if (FirstNonLocal == E) {
      if (Sym.NameIdx == 0 || Sym.getType() == ELFSym::STT_FILE)
        continue;
      if (Sym.getType() == ELFSym::STT_SECTION) {
        SectionSymbolIndex[Sym.Name] = I;
        continue;
      }
      if (Sym.getBind() == ELFSym::STB_LOCAL) {
        NormalSymbolIndex[Sym.Name] = I;
        continue;
      }
      FirstNonLocal = I;
    }
    NormalSymbolIndex[Sym.Name] = I;
  }
  return FirstNonLocal;
}

//===----------------------------------------------------------------------===//
// Output.
//===----------------------------------------------------------------------===//

void ELFWriter::EmitSectionTableStringTable() {
  ELFSection &ShStrTab = getSection(".shstrtab", ELF::SHT_STRTAB);
  fixWord(FileHeader, ShStrTab.SectionIdx, 2, EShstrndxPos);
  ShStrTab.Align = 1;
  uint32_t Offset = 0;
  for (ELFSection &S : SectionList) {
    S.NameIdx = Offset;
    ShStrTab.SectionData.insert(ShStrTab.SectionData.end(), S.Name.begin(),
                                S.Name.end());
    ShStrTab.SectionData.push_back(0);
    Offset += S.Name.size() + 1;
  }
  ShStrTab.Size = Offset;
  if (ShStrTab.SectionData.size() != Offset)
    VELMOR_INTERNAL_ERROR("");
}

void ELFWriter::EmitIOPSection() {
  if (!IOPW || !IsDebugInfoFile)
    return;
  ELFSection &S = getSection("$iop", IOPSectionType);
  IOPW->emitIOPSection();
  const std::vector<uint8_t> &Bytes = IOPW->getBuffer();
  S.SectionData.insert(S.SectionData.end(), Bytes.begin(), Bytes.end());
  S.Size = S.SectionData.size();
}

void ELFWriter::OutputSectionsAndSectionTable() {
  uint64_t FileOff = FileHeader.size();
  for (ELFSection &S : SectionList) {
    if (S.Align)
      FileOff = alignTo(FileOff, S.Align);
    S.Offset = FileOff;
    FileOff += S.SectionData.size();
  }
  uint64_t TableOff = alignTo(FileOff, Is64Bit ? 8 : 4);
  fixWord(FileHeader, NumSections, 2, EShnumPos);
  if (Is64Bit)
    VELMOR_INTERNAL_ERROR("Emission of 64-bit data not implemented yet!");
  fixWord(FileHeader, TableOff, 4, EShoffPos);

  std::vector<uint8_t> Out = std::move(FileHeader);
  FileHeader.clear();
  std::vector<uint8_t> Table;
  for (const ELFSection &S : SectionList) {
    if (S.Align)
      Out.resize(alignTo(Out.size(), S.Align), PaddingByte);
    Out.insert(Out.end(), S.SectionData.begin(), S.SectionData.end());
    putWord(Table, S.NameIdx, 4);
    putWord(Table, S.Type, 4);
    putWord(Table, S.Flags, 4);
    putWord(Table, 0, 4); // sh_addr
    putWord(Table, S.SectionData.empty() ? 0 : S.Offset, 4);
    putWord(Table, S.Size, 4);
    putWord(Table, S.Link, 4);
    putWord(Table, S.Info, 4);
    putWord(Table, S.Align, 4);
    putWord(Table, S.EntSize, 4);
  }
  Out.resize(TableOff, PaddingByte);
  Out.insert(Out.end(), Table.begin(), Table.end());
  OutputStream.write(reinterpret_cast<const char *>(Out.data()), Out.size());
  OutputStream.flush();
}

//===----------------------------------------------------------------------===//
// Bytes.
//===----------------------------------------------------------------------===//

void ELFWriter::putWord(std::vector<uint8_t> &Out, uint64_t V,
                        unsigned Bytes) const {
  size_t Pos = Out.size();
  Out.resize(Pos + Bytes);
  fixWord(Out, V, Bytes, Pos);
}

void ELFWriter::fixWord(std::vector<uint8_t> &Out, uint64_t V, unsigned Bytes,
                        unsigned Pos) const {
  if (Pos + Bytes > Out.size())
    VELMOR_INTERNAL_ERROR("出力データサイズ不正");
  for (unsigned I = 0; I != Bytes; ++I) {
    unsigned Shift = 8 * (IsLittleEndian ? I : Bytes - 1 - I);
    Out[Pos + I] = uint8_t(V >> Shift);
  }
}

void ELFWriter::EmitInt8(ELFSection &S, int V) {
  if (V < -128 || V > 255)
    VELMOR_INTERNAL_ERROR("出力データサイズ不正");
  S.SectionData.push_back(uint8_t(V));
  S.Size += 1;
}

void ELFWriter::EmitInt16(ELFSection &S, int V) {
  if (V < -32768 || V > 65535)
    VELMOR_INTERNAL_ERROR("出力データサイズ不正");
  putWord(S.SectionData, uint16_t(V), 2);
  S.Size += 2;
}

void ELFWriter::EmitInt32(ELFSection &S, int V) {
  putWord(S.SectionData, uint32_t(V), 4);
  S.Size += 4;
}

void ELFWriter::EmitInt64(ELFSection &S, uint64_t V) {
  putWord(S.SectionData, V, 8);
  S.Size += 8;
}

void ELFWriter::EmitULEB128Bytes(ELFSection &S, uint64_t V) {
  uint8_t Buf[16];
  unsigned N = encodeULEB128(V, Buf);
  S.SectionData.insert(S.SectionData.end(), Buf, Buf + N);
  S.Size += N;
}

void ELFWriter::EmitSLEB128Bytes(ELFSection &S, int64_t V) {
  uint8_t Buf[16];
  unsigned N = encodeSLEB128(V, Buf);
  S.SectionData.insert(S.SectionData.end(), Buf, Buf + N);
  S.Size += N;
}

void ELFWriter::EmitAlignment(ELFSection &S, unsigned Log2, int Fill) {
  if (!Log2)
    return;
  uint64_t Align = uint64_t(1) << Log2;
  for (uint64_t N = alignTo(S.Size, Align) - S.Size; N; --N)
    EmitInt8(S, Fill);
}

void ELFWriter::EmitString(ELFSection &S, const std::string &Str, unsigned N) {
  size_t Copied = std::min<size_t>(Str.size(), N);
  S.SectionData.insert(S.SectionData.end(), Str.begin(), Str.begin() + Copied);
  S.SectionData.resize(S.SectionData.size() + (N - Copied), 0);
  S.Size += N;
}

void ELFWriter::FixInt16(ELFSection &S, int V, unsigned Pos) {
  fixWord(S.SectionData, uint16_t(V), 2, Pos);
}

void ELFWriter::FixInt32(ELFSection &S, int V, unsigned Pos) {
  fixWord(S.SectionData, uint32_t(V), 4, Pos);
}
