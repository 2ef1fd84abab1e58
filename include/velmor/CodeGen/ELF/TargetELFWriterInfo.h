//===- TargetELFWriterInfo.h - Target constants of ELF files ----*- C++ -*-===//
//
// What a target contributes to the ELF files of the ELF writer: the machine
// number, the header flags, the relocation type of 32-bit data words and
// which external functions get a declaration symbol.
//
//===----------------------------------------------------------------------===//

#ifndef VELMOR_CODEGEN_ELF_TARGETELFWRITERINFO_H
#define VELMOR_CODEGEN_ELF_TARGETELFWRITERINFO_H

#include <cstdint>

namespace llvm {
class Function;
class TargetMachine;
} // namespace llvm

namespace velmor {

class TargetELFWriterInfo {
  uint16_t EMachine;
  uint8_t Reloc32Type;

public:
  TargetELFWriterInfo(uint16_t EMachine, uint8_t Reloc32Type)
      : EMachine(EMachine), Reloc32Type(Reloc32Type) {}
  virtual ~TargetELFWriterInfo();

  uint16_t getEMachine() const { return EMachine; }
  /// The relocation type of a 32-bit absolute data word.
  uint8_t getReloc32Type() const { return Reloc32Type; }

  /// The header's e_flags word for \p TM.
  virtual unsigned getEFlags(const llvm::TargetMachine &TM) const { return 0; }

  /// Whether the external function \p F, which has no body in the module,
  /// gets a declaration symbol: every function but an intrinsic.
  virtual bool needsExternalDeclaration(const llvm::Function &F) const;
};

} // namespace velmor

#endif // VELMOR_CODEGEN_ELF_TARGETELFWRITERINFO_H
