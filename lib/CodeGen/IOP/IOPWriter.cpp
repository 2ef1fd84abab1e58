//===- IOPWriter.cpp - The optimisation-information section ---------------===//

#include "velmor/CodeGen/IOP/IOPWriter.h"
#include "velmor/CodeGen/ELF/ELFWriter.h"
#include "velmor/CodeGen/IOP/IOPDisabledSymbolOptimizationInfo.h"
#include "velmor/CodeGen/IOP/IOPFunctionSymbolInfo.h"
#include "velmor/CodeGen/IOP/IOPInlineAsmLabelInfo.h"
#include "velmor/CodeGen/IOP/IOPJumpTableInfo.h"
#include "velmor/CodeGen/IOP/IOPMapFileInfo.h"
#include "velmor/CodeGen/IOP/IOPModuleInfo.h"
#include "velmor/CodeGen/IOP/IOPOptimizationDisablementRangeInfo.h"
#include "velmor/CodeGen/IOP/IOPReferenceSymbolInfo.h"
#include "velmor/CodeGen/IOP/IOPSectionInfo.h"
#include "velmor/CodeGen/IOP/IOPStringInfo.h"
#include "velmor/CodeGen/IOP/IOPVariableSymbolInfo.h"
#include "velmor/CodeGen/Mangler.h"
#include "velmor/IR/IRQueries.h"
#include "velmor/Support/ErrorHandling.h"
#include "velmor/Target/TargetMachineSettings.h"

#include "llvm/BinaryFormat/ELF.h"
#include "llvm/IR/DataLayout.h"
#include "llvm/IR/GlobalAlias.h"
#include "llvm/IR/Module.h"
#include "llvm/Target/TargetMachine.h"

#include <cstdlib>
#include <ctime>

using namespace llvm;
using namespace velmor;

std::string velmor::getIOPTimeStamp() {
  std::time_t Now = std::time(nullptr);
  std::tm Parts;
  if (const char *Epoch = std::getenv("SOURCE_DATE_EPOCH")) {
    char *End;
    long long Seconds = std::strtoll(Epoch, &End, 10);
    if (*Epoch && !*End) {
      Now = std::time_t(Seconds);
      gmtime_r(&Now, &Parts);
    } else {
      localtime_r(&Now, &Parts);
    }
  } else {
    localtime_r(&Now, &Parts);
  }
  char Text[32];
  if (std::strftime(Text, sizeof(Text), "%Y%m%d%H%M%S", &Parts) != 14)
    VELMOR_INTERNAL_ERROR("時刻の書式化に失敗");
  return Text;
}

IOPWriter::IOPWriter(ELFWriter *ELFW, const TargetMachine &TM)
    : ELFW(ELFW), TM(TM), IsLittleEndian(TM.createDataLayout().isLittleEndian()),
      TimeStamp(getIOPTimeStamp()) {
  Strings.push_back({"", 0});
  StringIndex[""] = 0;
}

IOPWriter::~IOPWriter() = default;

void IOPWriter::doStartProcessForModule(Module &M) {
  Mang = std::make_unique<velmor::Mangler>(ELFW->getGlobalPrefix().c_str());
  LanguageType = getLanguageType(M);
}

void IOPWriter::doEndProcessForModule() {
  getIOPOptionalInfo(IOPKind::Module);
  Mang.reset();
}

uint8_t IOPWriter::getLanguageType(const Module &M) const {
  switch (getCompileSourceType(M)) {
  case 0:
    return 7;
  case 1:
    return 8;
  case 2:
    return 4;
  case 3:
    return 5;
  default:
    VELMOR_INTERNAL_ERROR("Illegal compile source type.");
  }
}

velmor::Mangler &IOPWriter::getMangler() const {
  if (!Mang)
    VELMOR_INTERNAL_ERROR("モジュール処理外で名前を求めた");
  return *Mang;
}

//===----------------------------------------------------------------------===//
// Blocks.
//===----------------------------------------------------------------------===//

IOPOptionalInfo *IOPWriter::findBlock(unsigned Kind) const {
  auto It = KindIndex.find(Kind);
  return It == KindIndex.end() ? nullptr : Blocks[It->second].get();
}

IOPOptionalInfo *IOPWriter::addBlock(std::unique_ptr<IOPOptionalInfo> Block) {
  unsigned Kind = Block->getKind();
  if (KindIndex.count(Kind))
    VELMOR_INTERNAL_ERROR("付加情報ブロックの重複");
  KindIndex[Kind] = Blocks.size();
  Blocks.push_back(std::move(Block));
  return Blocks.back().get();
}

/// The block of \p Kind as class \p T; \p Text is the internal error when the
/// factory answers none or another class.
template <typename T>
static T *getBlockAs(IOPWriter &W, unsigned Kind, const char *Text,
                     unsigned Line) {
  auto *Block = dynamic_cast<T *>(W.getIOPOptionalInfo(Kind));
  if (!Block)
    InternalLogicalError(Text, __FILE__, Line);
  return Block;
}

IOPModuleInfo *IOPWriter::getIOPModuleInfo() {
  return getBlockAs<IOPModuleInfo>(*this, IOPKind::Module,
                                   "モジュール付加情報の取得失敗", __LINE__);
}

IOPStringInfo *IOPWriter::getIOPStringInfo() {
  return getBlockAs<IOPStringInfo>(*this, IOPKind::String,
                                   "ストリング情報の取得失敗", __LINE__);
}

IOPSectionInfo *IOPWriter::getIOPSectionInfo() {
  return getBlockAs<IOPSectionInfo>(*this, IOPKind::Section,
                                    "セクション付加情報の取得失敗", __LINE__);
}

IOPMapFileInfo *IOPWriter::getIOPMapFileInfo() {
  return getBlockAs<IOPMapFileInfo>(
      *this, IOPKind::MapFile, "マップファイル付加情報の取得失敗", __LINE__);
}

IOPJumpTableInfo *IOPWriter::getIOPJumpTableInfo() {
  return getBlockAs<IOPJumpTableInfo>(*this, IOPKind::JumpTable,
                                      "ジャンプテーブル付加情報の取得失敗",
                                      __LINE__);
}

IOPOptimizationDisablementRangeInfo *
IOPWriter::getIOPOptimizationDisablementRangeInfo() {
  return getBlockAs<IOPOptimizationDisablementRangeInfo>(
      *this, IOPKind::OptimizationDisablementRange,
      "最適化抑止範囲付加情報の取得失敗", __LINE__);
}

IOPInlineAsmLabelInfo *IOPWriter::getIOPInlineAsmLabelInfo() {
  return getBlockAs<IOPInlineAsmLabelInfo>(
      *this, IOPKind::InlineAsmLabel, "inline_asm関数内ラベル付加情報の取得失敗",
      __LINE__);
}

IOPReferenceSymbolInfo *IOPWriter::getIOPReferenceSymbolInfo() {
  return getBlockAs<IOPReferenceSymbolInfo>(
      *this, IOPKind::ReferenceSymbol, "シンボル付加情報(参照)の取得失敗",
      __LINE__);
}

IOPFunctionSymbolInfo *IOPWriter::getIOPFunctionSymbolInfo() {
  return getBlockAs<IOPFunctionSymbolInfo>(
      *this, IOPKind::FunctionSymbol, "シンボル付加情報(関数)の取得失敗",
      __LINE__);
}

IOPDisabledSymbolOptimizationInfo *
IOPWriter::getIOPDisabledSymbolOptimizationInfo() {
  return getBlockAs<IOPDisabledSymbolOptimizationInfo>(
      *this, IOPKind::DisabledSymbolOptimization,
      "シンボル最適化抑止付加情報の取得失敗", __LINE__);
}

IOPVariableSymbolInfo *IOPWriter::getIOPVariableSymbolInfo() {
  return getBlockAs<IOPVariableSymbolInfo>(
      *this, IOPKind::VariableSymbol,
      "シンボル付加情報(変数定義位置)の取得失敗", __LINE__);
}

void IOPWriter::setIOPSectionInfo(const std::string &Name,
                                  SectionInfo::SectionType Type) {
  if (GenerateModuleOptimizeInfo)
    getIOPSectionInfo()->createSectionInfo(Name, Type);
}

void IOPWriter::setIOPAbsoluteSectionInfo(const std::string &Name,
                                          SectionInfo::SectionType Type) {
  if (GenerateModuleOptimizeInfo)
    getIOPSectionInfo()->createAbsoluteSectionInfo(Name, Type);
}

void IOPWriter::setIOPMapFileInfo(const Module &M) {
  getIOPMapFileInfo()->setBlsFilePath(M);
}

void IOPWriter::setIOPJumpTableInfo(const std::string &FunctionName,
                                    const std::string &SectionName) {
  getIOPJumpTableInfo()->addFunctionInfo(FunctionName, SectionName);
}

void IOPWriter::setIOPOptimizationDisablementRangeInfo(const Function &F) {
  getIOPOptimizationDisablementRangeInfo()->createNoOptimizeRangeInfo(F);
}

void IOPWriter::setIOPDisabledSymbolOptimizationInfoForExternalVariable() {
  for (const GlobalValue *GV : Undeletable)
    if (GV->isDeclaration())
      getIOPDisabledSymbolOptimizationInfo()->createDisabledSymbolInfo(*GV);
}

//===----------------------------------------------------------------------===//
// Strings and globals.
//===----------------------------------------------------------------------===//

uint32_t IOPWriter::getOffsetInIOPStringInfo(const std::string &Text) {
  auto Inserted = StringIndex.try_emplace(Text, Strings.size());
  if (!Inserted.second)
    return Strings[Inserted.first->second].Offset;
  Strings.push_back({Text, NextStringOffset});
  NextStringOffset += Text.size() + 1;
  return Strings.back().Offset;
}

const Function *IOPWriter::getFunction(const GlobalValue *GV) {
  if (const auto *F = dyn_cast<Function>(GV))
    return F;
  if (const auto *GA = dyn_cast<GlobalAlias>(GV))
    return dyn_cast_or_null<Function>(GA->getAliaseeObject());
  return nullptr;
}

//===----------------------------------------------------------------------===//
// Emission.
//===----------------------------------------------------------------------===//

void IOPWriter::fix(uint64_t V, unsigned Bytes, unsigned Pos, bool Little) {
  if (Pos + Bytes > Buffer.size())
    VELMOR_INTERNAL_ERROR("出力データサイズ不正");
  for (unsigned I = 0; I != Bytes; ++I)
    Buffer[Pos + I] = uint8_t(V >> (8 * (Little ? I : Bytes - 1 - I)));
}

void IOPWriter::emitBigEndian(uint64_t V, unsigned Bytes) {
  Buffer.resize(Buffer.size() + Bytes);
  fix(V, Bytes, Buffer.size() - Bytes, false);
}

void IOPWriter::emitTargetOrder(uint64_t V, unsigned Bytes) {
  Buffer.resize(Buffer.size() + Bytes);
  fix(V, Bytes, Buffer.size() - Bytes, IsLittleEndian);
}

void IOPWriter::emitIOPSection() {
  Buffer.clear();
  emitIOPHeader();
  emitIOPDataHeader();
  emitIOPDataOptionalInfoBlock();
  emitIOPDataOptionalInfoBlockHeader();
}

void IOPWriter::emitIOPHeader() {
  TotalSizePos = 0;
  emitTargetOrder(0, 4);
  emitTargetOrder(ELFW->getObjectFullPathNameIdx(), 4);
  emitTargetOrder(GenerateModuleOptimizeInfo ? 1 : 0, 2);
  unsigned CountPos = Buffer.size();
  emitTargetOrder(0, 2);
  unsigned Count = 0;
  for (const ELFWriter::ELFSection &S : ELFW->getSections()) {
    if (!(S.Flags & ELF::SHF_ALLOC))
      continue;
    emitTargetOrder(S.NameIdx, 4);
    emitTargetOrder(0, 4);
    emitTargetOrder(S.Size, 4);
    ++Count;
  }
  fix(Count, 2, CountPos, IsLittleEndian);
}

void IOPWriter::emitIOPDataHeader() {
  emitByte(0x7F);
  emitText("OPT");
  emitByte(5);
  emitByte(LanguageType);
  emitBigEndian(0x000A, 2);
  DirectoryOffsetPos = Buffer.size();
  emitBigEndian(0, 4);
  BlockCountPos = Buffer.size();
  emitBigEndian(0, 4);
}

void IOPWriter::emitIOPDataOptionalInfoBlock() {
  // Blocks register strings while they emit, so the string block comes
  // last; nothing creates it earlier.
  getIOPStringInfo();
  uint32_t Running = 16;
  for (const std::unique_ptr<IOPOptionalInfo> &Block : Blocks) {
    if (!Block->doesEmitIOPInfoData())
      continue;
    size_t Before = Buffer.size();
    Block->emitIOPInfoData();
    uint32_t Size = Buffer.size() - Before;
    Block->setPlacement(Running, Size);
    Running += Size;
  }
  fix(Running, 4, DirectoryOffsetPos, false);
  fix(Blocks.size(), 4, BlockCountPos, false);
}

void IOPWriter::emitIOPDataOptionalInfoBlockHeader() {
  for (const std::unique_ptr<IOPOptionalInfo> &Block : Blocks) {
    emitByte(0xFF);
    emitByte(Block->getKind());
    emitBigEndian(Block->getOffset(), 4);
    emitBigEndian(Block->getSize(), 4);
  }
  fix(Buffer.size(), 4, TotalSizePos, IsLittleEndian);
}
