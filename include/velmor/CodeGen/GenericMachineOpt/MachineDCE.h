//===- MachineDCE.h - Machine dead code elimination -------------*- C++ -*-===//
//
// Removes the machine instructions whose results nothing needs, right after
// instruction selection, and trims the entry block's live-ins to the
// registers the remaining code reads.
//
//===----------------------------------------------------------------------===//

#ifndef VELMOR_CODEGEN_GENERICMACHINEOPT_MACHINEDCE_H
#define VELMOR_CODEGEN_GENERICMACHINEOPT_MACHINEDCE_H

namespace llvm {
class FunctionPass;
} // namespace llvm

namespace velmor {

llvm::FunctionPass *createMachineDCEPass();

} // namespace velmor

#endif // VELMOR_CODEGEN_GENERICMACHINEOPT_MACHINEDCE_H
