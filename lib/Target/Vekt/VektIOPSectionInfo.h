//===- VektIOPSectionInfo.h - Vekt section block of "$iop" ------*- C++ -*-===//
//
// The Vekt attribute codes of the sections: stack sections, the special
// constant sections and absolute-address sections.
//
//===----------------------------------------------------------------------===//

#ifndef VELMOR_TARGET_VEKT_VEKTIOPSECTIONINFO_H
#define VELMOR_TARGET_VEKT_VEKTIOPSECTIONINFO_H

#include "velmor/CodeGen/IOP/IOPSectionInfo.h"

namespace velmor {

class VektIOPSectionInfo : public IOPSectionInfo {
public:
  using IOPSectionInfo::IOPSectionInfo;
  uint8_t getAttributeInfo(const std::string &Name,
                           SectionInfo::SectionType Type) const override;
};

} // namespace velmor

#endif // VELMOR_TARGET_VEKT_VEKTIOPSECTIONINFO_H
