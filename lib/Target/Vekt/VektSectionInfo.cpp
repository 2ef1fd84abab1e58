//===- VektSectionInfo.cpp - Vekt readings of section strings -------------===//

#include "VektSectionInfo.h"
#include "velmor/Support/ErrorHandling.h"
#include "velmor/Support/VelmorOptions.h"

#include "llvm/ADT/StringExtras.h"
#include "llvm/IR/GlobalValue.h"

using namespace llvm;
using namespace velmor;

unsigned VektSectionInfo::getAlignment(const GlobalValue &GV,
                                       bool &HasAlignSuffix) const {
  if (UseLLVMGCC)
    return 4;
  std::string Field = getSectionInfo(GV, 3);
  HasAlignSuffix = false;
  if (Field.empty())
    VELMOR_INTERNAL_ERROR("Not supposed.");
  if (Field.back() == 'S') {
    HasAlignSuffix = true;
    Field.pop_back();
    if (Field.empty())
      return 0;
  }
  if (!all_of(Field, isDigit))
    return 0;
  return unsigned(std::stoul(Field));
}

VektSectionInfo::EndianType
VektSectionInfo::getEndianType(const GlobalValue &GV) const {
  std::string Field = getSectionInfo(GV, 1);
  if (Field == "B")
    return BigEndian;
  if (Field == "L")
    return LittleEndian;
  if (getSectionInfo(GV, 4) == "L")
    return NoEndian;
  if (!UseLLVMGCC)
    VELMOR_INTERNAL_ERROR("エンディアン種別が不明");
  return DefaultEndian;
}

bool VektSectionInfo::isOppositeEndian(const GlobalValue &GV) const {
  EndianType E = getEndianType(GV);
  return E != NoEndian && E != DefaultEndian;
}

bool VektSectionInfo::isLiteralSymbol(const GlobalValue &GV) const {
  return getSectionInfo(GV, 4) == "L";
}

std::string
VektSectionInfo::getDefaultSectionNameWithoutAlignSuffix(SectionType T) {
  switch (T) {
  case ProgramSection:
    return "P";
  case BssSection:
    return "B";
  case ConstantSection:
    return "C";
  case DataSection:
    return "D";
  default:
    VELMOR_INTERNAL_ERROR("不正なセクションタイプ");
  }
}

std::string VektSectionInfo::getLLVMGCCSectionName(const GlobalValue &GV) const {
  if (!GV.getSection().empty())
    return GV.getSection().str();
  return getDefaultSectionNameWithoutAlignSuffix(getLLVMGCCSectionType(GV));
}

unsigned VektSectionInfo::getBssSectionKind(SectionType T,
                                            const std::string &Name) {
  if (T != BssSection)
    return 2;
  return Name == "SI" || Name == "SU" ? 0 : 1;
}

unsigned VektSectionInfo::getConstSectionKind(SectionType T,
                                              const std::string &Name) {
  if (T != ConstantSection)
    return 5;
  if (Name == "C$VTBL")
    return 0;
  if (Name == "C$INIT")
    return 1;
  if (Name == "C$DSEC")
    return 2;
  if (Name == "C$BSEC")
    return 3;
  return 4;
}

bool VektSectionInfo::isAbsoluteAddressSection(const std::string &Name,
                                               const std::string &Prefix) {
  return StringRef(Name).startswith(Prefix);
}

std::string VektSectionInfo::stripAlignSuffix(std::string Name,
                                              bool HasAlignSuffix,
                                              bool OppositeEndian,
                                              bool AbsoluteAddress) {
  if (AbsoluteAddress || !HasAlignSuffix)
    return Name;
  if (OppositeEndian) {
    if (Name.size() < 4)
      return Name;
    return Name.erase(Name.size() - 4, 2);
  }
  if (Name.size() < 2)
    return Name;
  return Name.erase(Name.size() - 2);
}
