//===- PragmaInfoPasses.h - Switching a module's pragma form ----*- C++ -*-===//
//
// The composer moves a module's pragma carriers into its pragma information
// store ("pragma-info-composer"); the decomposer writes the store back into
// the carriers ("pragma-info-decomposer").
//
//===----------------------------------------------------------------------===//

#ifndef VELMOR_IR_PRAGMAINFOPASSES_H
#define VELMOR_IR_PRAGMAINFOPASSES_H

namespace llvm {
class ModulePass;
} // namespace llvm

namespace velmor {

llvm::ModulePass *createPragmaInfoComposerPass();
llvm::ModulePass *createPragmaInfoDecomposerPass();

} // namespace velmor

#endif // VELMOR_IR_PRAGMAINFOPASSES_H
