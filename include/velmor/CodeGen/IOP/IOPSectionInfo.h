//===- IOPSectionInfo.h - The section block of "$iop" -----------*- C++ -*-===//
//
// Every code and data section the printer declares, once, with its
// identification and attribute bits.
//
//===----------------------------------------------------------------------===//

#ifndef VELMOR_CODEGEN_IOP_IOPSECTIONINFO_H
#define VELMOR_CODEGEN_IOP_IOPSECTIONINFO_H

#include "velmor/CodeGen/IOP/IOPOptionalInfo.h"
#include "velmor/Support/SectionInfo.h"

#include <vector>

namespace velmor {

class IOPSectionInfo : public IOPOptionalInfo {
public:
  struct SectionInfoBlock {
    uint32_t Name;
    uint8_t Attribute;
  };

  IOPSectionInfo(IOPWriter *Writer, uint8_t Kind)
      : IOPOptionalInfo(Writer, Kind) {}
  void emitIOPInfoData() override;

  /// Attribute bits a target adds for the section \p Name of type \p Type.
  virtual uint8_t getAttributeInfo(const std::string &Name,
                                   SectionInfo::SectionType Type) const {
    return 0;
  }

  /// Records the ELF writer's current section, declared as \p Name.
  void createSectionInfo(const std::string &Name,
                         SectionInfo::SectionType Type);
  /// Records the section \p Name placed at an absolute address.
  void createAbsoluteSectionInfo(const std::string &Name,
                                 SectionInfo::SectionType Type);
  bool isRegisteredSection(uint32_t NameOffset) const;
  const std::vector<SectionInfoBlock> &getRecords() const { return Records; }

  /// The identification bits of a section type.
  static uint8_t getIdentificationInfo(SectionInfo::SectionType Type);

private:
  std::vector<SectionInfoBlock> Records;
};

} // namespace velmor

#endif // VELMOR_CODEGEN_IOP_IOPSECTIONINFO_H
