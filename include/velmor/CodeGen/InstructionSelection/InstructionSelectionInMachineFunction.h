//===- InstructionSelectionInMachineFunction.h ------------------*- C++ -*-===//
//
// The base of the targets' re-selection passes over one function: every
// instruction is offered, in layout order, to the rewriter that the
// target's getSelector chooses for it. A rewriter may invalidate
// instructions; they stay in place until the walk is over and are erased
// then.
//
//===----------------------------------------------------------------------===//

#ifndef VELMOR_CODEGEN_INSTRUCTIONSELECTION_INSTRUCTIONSELECTIONINMACHINEFUNCTION_H
#define VELMOR_CODEGEN_INSTRUCTIONSELECTION_INSTRUCTIONSELECTIONINMACHINEFUNCTION_H

#include "llvm/ADT/STLFunctionalExtras.h"
#include "llvm/CodeGen/MachineBasicBlock.h"
#include "llvm/CodeGen/MachineFunctionPass.h"

namespace velmor {

class InstructionSelector;

class InstructionSelectionInMachineFunction : public llvm::MachineFunctionPass {
  /// Whether erasing an invalidated instruction takes the debug values it
  /// carries along.
  bool EraseCarriedDbgValues;

public:
  explicit InstructionSelectionInMachineFunction(
      char &ID, bool EraseCarriedDbgValues = true)
      : llvm::MachineFunctionPass(ID),
        EraseCarriedDbgValues(EraseCarriedDbgValues) {}

  bool runOnMachineFunction(llvm::MachineFunction &MF) override;

  /// The rewriter of \p MI, or null when it stays as it is. The pass owns
  /// the rewriters it returns.
  virtual InstructionSelector *getSelector(llvm::MachineInstr &MI) {
    return nullptr;
  }

  /// Offers every instruction of \p MF, blocks in layout order, to the
  /// rewriter that \p GetSelector chooses. The instruction after a
  /// rewritten one is read only after the rewrite, so that instructions
  /// and blocks inserted behind it are offered too, and those inserted
  /// before it are not. Returns whether some rewrite changed the function.
  static bool selectInstructions(
      llvm::MachineFunction &MF,
      llvm::function_ref<InstructionSelector *(llvm::MachineInstr &)>
          GetSelector);

  /// Turns \p MI into an INVALIDATED instruction without operands and
  /// memory references; it keeps its place until eraseInvalidated.
  static void markAsInvalidated(llvm::MachineInstr &MI);

  /// Invalidates, from \p Pos back to the start of \p MBB, every
  /// instruction that became dead: all its register definitions are dead
  /// and it has no other effect. The live ranges of the registers it killed
  /// end at their previous readers, so that a chain that only fed a removed
  /// instruction goes in the same walk. Used on physical registers.
  static void
  markDeadCodesAsInvalidated(llvm::MachineBasicBlock *MBB,
                             llvm::MachineBasicBlock::reverse_iterator Pos);

  /// Erases every INVALIDATED instruction of \p MF.
  void eraseInvalidated(llvm::MachineFunction &MF);
};

} // namespace velmor

#endif // VELMOR_CODEGEN_INSTRUCTIONSELECTION_INSTRUCTIONSELECTIONINMACHINEFUNCTION_H
