//===- VektInstructionSelection.h - Late pseudo expansion -------*- C++ -*-===//
//
// The first pass before emission: after allocation and frame layout it
// replaces the Vekt pseudo-instructions that stand for instruction
// sequences by those sequences, visiting every instruction of the function
// in layout order, including those that an expansion inserts behind itself.
//
//===----------------------------------------------------------------------===//

#ifndef VELMOR_TARGET_VEKT_VEKTINSTRUCTIONSELECTION_H
#define VELMOR_TARGET_VEKT_VEKTINSTRUCTIONSELECTION_H

#include "velmor/CodeGen/InstructionSelection/InstructionSelectionInMachineFunction.h"

#include <memory>

namespace velmor {

class VektInstructionSelection : public InstructionSelectionInMachineFunction {
  /// The expanders, built for the instruction information of the function
  /// being run on.
  struct Expanders;
  std::unique_ptr<Expanders> Selectors;

public:
  static char ID;
  VektInstructionSelection();
  ~VektInstructionSelection() override;

  llvm::StringRef getPassName() const override {
    return "Vekt MachineInstruction Selection";
  }
  bool runOnMachineFunction(llvm::MachineFunction &MF) override;
  InstructionSelector *getSelector(llvm::MachineInstr &MI) override;
};

llvm::FunctionPass *createVektInstructionSelectionPass();

} // namespace velmor

#endif // VELMOR_TARGET_VEKT_VEKTINSTRUCTIONSELECTION_H
