//===- VektELFWriterInfo.h - Vekt constants of ELF files --------*- C++ -*-===//
//
// The Vekt machine number, header flags and relocation type, and which
// external functions get a declaration symbol.
//
//===----------------------------------------------------------------------===//

#ifndef VELMOR_TARGET_VEKT_VEKTELFWRITERINFO_H
#define VELMOR_TARGET_VEKT_VEKTELFWRITERINFO_H

#include "velmor/CodeGen/ELF/TargetELFWriterInfo.h"

namespace velmor {

class VektELFWriterInfo : public TargetELFWriterInfo {
public:
  VektELFWriterInfo() : TargetELFWriterInfo(/*EMachine=*/173, /*Reloc32=*/1) {}

  /// Bits 0-1 the instruction-set version (0 for VektA, 1 VektB, 2 VektC),
  /// 0x10 software floating point, 0x20 the 64-bit floating-point unit,
  /// 0x10000 a 4-byte and 0x20000 an 8-byte double.
  unsigned getEFlags(const llvm::TargetMachine &TM) const override;

  /// A service-call function only called, never used as a value, gets no
  /// declaration symbol.
  bool needsExternalDeclaration(const llvm::Function &F) const override;
};

} // namespace velmor

#endif // VELMOR_TARGET_VEKT_VEKTELFWRITERINFO_H
