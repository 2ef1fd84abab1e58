//===- VektSuntilASelector.h - Late expansion of SUNTIL_A -------*- C++ -*-===//
//
// SUNTIL_A, the unbounded search for the byte in R2 from R1 on:
// the bytes up to the next 4-byte boundary are searched first with their
// count, the rest with a count of all ones.
//
//===----------------------------------------------------------------------===//

#ifndef VELMOR_TARGET_VEKT_VEKTSUNTILASELECTOR_H
#define VELMOR_TARGET_VEKT_VEKTSUNTILASELECTOR_H

#include "velmor/CodeGen/InstructionSelection/InstructionSelector.h"

namespace llvm {
class MachineInstr;
class TargetInstrInfo;
} // namespace llvm

namespace velmor {

class VektSuntilASelector : public InstructionSelector {
  const llvm::TargetInstrInfo *TII;

public:
  explicit VektSuntilASelector(const llvm::TargetInstrInfo &TII) : TII(&TII) {}

  /// Expands the pseudo \p MI in place and behind it. Returns true.
  bool rewrite(llvm::MachineInstr &MI) override;
};

} // namespace velmor

#endif // VELMOR_TARGET_VEKT_VEKTSUNTILASELECTOR_H
