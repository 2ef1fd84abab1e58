//===- VektIOPSectionInfo.cpp - Vekt section block of "$iop" --------------===//

#include "VektIOPSectionInfo.h"
#include "VektSectionInfo.h"
#include "velmor/Support/ErrorHandling.h"

using namespace velmor;

uint8_t VektIOPSectionInfo::getAttributeInfo(
    const std::string &Name, SectionInfo::SectionType Type) const {
  switch (Type) {
  case SectionInfo::ProgramSection:
    return 0;
  case SectionInfo::BssSection:
    if (VektSectionInfo::getBssSectionKind(Type, Name) == 0)
      return 6;
    break;
  case SectionInfo::ConstantSection: {
    static const uint8_t ByKind[] = {11, 9, 7, 8};
    unsigned Kind = VektSectionInfo::getConstSectionKind(Type, Name);
    if (Kind < 4)
      return ByKind[Kind];
    break;
  }
  case SectionInfo::DataSection:
    break;
  default:
    VELMOR_INTERNAL_ERROR("不正なセクション識別情報");
  }
  return VektSectionInfo::isAbsoluteAddressSection(Name, "$ADDR_") ? 15 : 0;
}
