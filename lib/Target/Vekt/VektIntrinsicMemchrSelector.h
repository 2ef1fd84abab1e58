//===- VektIntrinsicMemchrSelector.h - Late expansion of MEMCHR -*- C++ -*-===//
//
// MEMCHR, the search for the byte in R2 among R3 bytes from R1 on that
// yields the address found or 0: the bytes up to the next 4-byte boundary
// are searched first when the count reaches beyond them.
//
//===----------------------------------------------------------------------===//

#ifndef VELMOR_TARGET_VEKT_VEKTINTRINSICMEMCHRSELECTOR_H
#define VELMOR_TARGET_VEKT_VEKTINTRINSICMEMCHRSELECTOR_H

#include "velmor/CodeGen/InstructionSelection/InstructionSelector.h"

namespace llvm {
class MachineInstr;
class TargetInstrInfo;
} // namespace llvm

namespace velmor {

class VektIntrinsicMemchrSelector : public InstructionSelector {
  const llvm::TargetInstrInfo *TII;

public:
  explicit VektIntrinsicMemchrSelector(const llvm::TargetInstrInfo &TII)
      : TII(&TII) {}

  /// Expands the pseudo \p MI in place and behind it. Returns true.
  bool rewrite(llvm::MachineInstr &MI) override;
};

} // namespace velmor

#endif // VELMOR_TARGET_VEKT_VEKTINTRINSICMEMCHRSELECTOR_H
