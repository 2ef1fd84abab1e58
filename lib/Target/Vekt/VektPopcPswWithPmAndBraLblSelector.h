//===- VektPopcPswWithPmAndBraLblSelector.h - PSW pop and branch -*- C++ -*-===//
//
// POPC_PSW_with_PM_and_BRA_Lbl pops a new PSW, which may switch the
// processor mode and with it the stack pointer, and continues at a block.
// There is no such instruction: the block's address is pushed above the
// PSW word, PC-relative through the pseudo's scratch register, and both are
// popped together by the return from exception.
//
//===----------------------------------------------------------------------===//

#ifndef VELMOR_TARGET_VEKT_VEKTPOPCPSWWITHPMANDBRALBLSELECTOR_H
#define VELMOR_TARGET_VEKT_VEKTPOPCPSWWITHPMANDBRALBLSELECTOR_H

#include "velmor/CodeGen/InstructionSelection/InstructionSelector.h"

namespace llvm {
class MachineInstr;
class TargetInstrInfo;
} // namespace llvm

namespace velmor {

class VektPopcPswWithPmAndBraLblSelector : public InstructionSelector {
  const llvm::TargetInstrInfo *TII;

public:
  explicit VektPopcPswWithPmAndBraLblSelector(const llvm::TargetInstrInfo &TII)
      : TII(&TII) {}

  /// Rewrites the pseudo \p MI (operand 0 the scratch register, operand 1
  /// the destination block) into MVFC_PicPC_R, ADD_LblOffset_R and PUSH_L_R
  /// of the scratch register, then POPC_PC_and_PSW_with_PM. Returns true.
  bool rewrite(llvm::MachineInstr &MI) override;
};

} // namespace velmor

#endif // VELMOR_TARGET_VEKT_VEKTPOPCPSWWITHPMANDBRALBLSELECTOR_H
