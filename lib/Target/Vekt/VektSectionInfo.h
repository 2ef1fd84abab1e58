//===- VektSectionInfo.h - Vekt readings of section strings -----*- C++ -*-===//
//
// The Vekt fields of a global's section string: field 1 the byte order
// ("B" or "L"), field 3 the alignment (digits, "S" when the section name
// ends in a two-character alignment suffix), field 4 "L" for literals.
//
//===----------------------------------------------------------------------===//

#ifndef VELMOR_TARGET_VEKT_VEKTSECTIONINFO_H
#define VELMOR_TARGET_VEKT_VEKTSECTIONINFO_H

#include "velmor/Support/SectionInfo.h"

namespace velmor {

class VektSectionInfo : public SectionInfo {
public:
  enum EndianType { LittleEndian = 0, BigEndian = 1, NoEndian = 2 };

private:
  EndianType DefaultEndian;

public:
  explicit VektSectionInfo(bool TargetIsBigEndian)
      : DefaultEndian(TargetIsBigEndian ? BigEndian : LittleEndian) {}

  unsigned getAlignment(const llvm::GlobalValue &GV,
                        bool &HasAlignSuffix) const;
  EndianType getEndianType(const llvm::GlobalValue &GV) const;
  bool isOppositeEndian(const llvm::GlobalValue &GV) const;
  bool isLiteralSymbol(const llvm::GlobalValue &GV) const;
  static std::string getDefaultSectionNameWithoutAlignSuffix(SectionType T);
  std::string getLLVMGCCSectionName(const llvm::GlobalValue &GV) const override;
  /// 0 for the stack sections "SI" and "SU", 1 for other uninitialised data
  /// sections, 2 for other kinds.
  static unsigned getBssSectionKind(SectionType T, const std::string &Name);
  /// 0 "C$VTBL", 1 "C$INIT", 2 "C$DSEC", 3 "C$BSEC", 4 another constant
  /// section, 5 not a constant section.
  static unsigned getConstSectionKind(SectionType T, const std::string &Name);
  static bool isAbsoluteAddressSection(const std::string &Name,
                                       const std::string &Prefix);
  /// \p Name without its alignment suffix; a name too short to hold one is
  /// returned unchanged.
  static std::string stripAlignSuffix(std::string Name, bool HasAlignSuffix,
                                      bool OppositeEndian,
                                      bool AbsoluteAddress);
};

} // namespace velmor

#endif // VELMOR_TARGET_VEKT_VEKTSECTIONINFO_H
