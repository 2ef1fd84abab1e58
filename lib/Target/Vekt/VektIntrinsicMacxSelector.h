//===- VektIntrinsicMacxSelector.h - Late expansion of MACL/MACW -*- C++ -*-=//
//
// MACL, MACW1 and MACW2: the sum of the products of two arrays of halfwords,
// computed in the accumulator A0 by a loop over pairs of elements and read
// out whole (MACL) or rounded to a halfword (MACW1, MACW2).
//
//===----------------------------------------------------------------------===//

#ifndef VELMOR_TARGET_VEKT_VEKTINTRINSICMACXSELECTOR_H
#define VELMOR_TARGET_VEKT_VEKTINTRINSICMACXSELECTOR_H

#include "velmor/CodeGen/InstructionSelection/InstructionSelector.h"

#include "llvm/CodeGen/Register.h"

namespace llvm {
class DebugLoc;
class MachineBasicBlock;
class MachineInstr;
class TargetInstrInfo;
} // namespace llvm

namespace velmor {

class VektIntrinsicMacxSelector : public InstructionSelector {
  const llvm::TargetInstrInfo *TII;

  /// Fills \p Loop, entered from \p Pred and left for \p Exit, with one
  /// pass over a pair of elements of each array: the words at \p P1 and
  /// \p P2 are loaded into \p T1 and \p T2 and both halves multiplied into
  /// A0, until \p N, lowered by 2 each pass, is 0.
  void buildMACXLoopMBB(llvm::MachineBasicBlock *Loop,
                        llvm::MachineBasicBlock *Pred,
                        llvm::MachineBasicBlock *Exit, llvm::Register P1,
                        llvm::Register P2, llvm::Register N, llvm::Register T1,
                        llvm::Register T2, const llvm::DebugLoc &DL) const;

public:
  explicit VektIntrinsicMacxSelector(const llvm::TargetInstrInfo &TII)
      : TII(&TII) {}

  /// Expands the pseudo \p MI in place and behind it. Returns true.
  bool rewrite(llvm::MachineInstr &MI) override;
};

} // namespace velmor

#endif // VELMOR_TARGET_VEKT_VEKTINTRINSICMACXSELECTOR_H
