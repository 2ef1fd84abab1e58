//===- VektTargetAsmInfo.h - Vekt assembler syntax --------------*- C++ -*-===//

#ifndef VELMOR_TARGET_VEKT_VEKTTARGETASMINFO_H
#define VELMOR_TARGET_VEKT_VEKTTARGETASMINFO_H

#include "velmor/CodeGen/TargetAsmInfo.h"

namespace velmor {

class VektSubtarget;

class VektTargetAsmInfo : public TargetAsmInfo {
public:
  /// Takes the no-stuff setting of \p ST for the switch-table section
  /// directive, which is built by the first construction in the process.
  explicit VektTargetAsmInfo(const VektSubtarget &ST);

  /// The current value of option "vekt-switch-section-name".
  std::string getSectionNameOfJumpTableDataSection() const override;
};

} // namespace velmor

#endif // VELMOR_TARGET_VEKT_VEKTTARGETASMINFO_H
