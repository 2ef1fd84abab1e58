//===- IOPSectionInfo.cpp - The section block of "$iop" -------------------===//

#include "velmor/CodeGen/IOP/IOPSectionInfo.h"
#include "velmor/CodeGen/IOP/IOPWriter.h"
#include "velmor/Support/ErrorHandling.h"

#include <algorithm>

using namespace velmor;

uint8_t IOPSectionInfo::getIdentificationInfo(SectionInfo::SectionType Type) {
  switch (Type) {
  case SectionInfo::ProgramSection:
    return 0x80;
  case SectionInfo::BssSection:
    return 0x10;
  case SectionInfo::ConstantSection:
    return 0x40;
  case SectionInfo::DataSection:
    return 0x20;
  default:
    VELMOR_INTERNAL_ERROR("不正なセクションタイプ");
  }
}

bool IOPSectionInfo::isRegisteredSection(uint32_t NameOffset) const {
  return std::any_of(
      Records.begin(), Records.end(),
      [&](const SectionInfoBlock &R) { return R.Name == NameOffset; });
}

void IOPSectionInfo::createSectionInfo(const std::string &Name,
                                       SectionInfo::SectionType Type) {
  uint32_t NameOffset = getSectionNameIndex();
  if (isRegisteredSection(NameOffset))
    return;
  Records.push_back(
      {NameOffset,
       uint8_t(getIdentificationInfo(Type) | getAttributeInfo(Name, Type))});
}

void IOPSectionInfo::createAbsoluteSectionInfo(const std::string &Name,
                                               SectionInfo::SectionType Type) {
  uint32_t NameOffset = Writer->getOffsetInIOPStringInfo(Name);
  if (isRegisteredSection(NameOffset))
    return;
  Records.push_back({NameOffset, uint8_t(getIdentificationInfo(Type) | 0x0F)});
}

void IOPSectionInfo::emitIOPInfoData() {
  for (const SectionInfoBlock &R : Records) {
    Writer->emitBigEndian(R.Name, 4);
    Writer->emitByte(R.Attribute);
    Writer->emitByte(0);
  }
}
