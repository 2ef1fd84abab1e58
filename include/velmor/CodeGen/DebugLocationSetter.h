//===- DebugLocationSetter.h - Stop points to debug locations ---*- C++ -*-===//
//
// The IR pass before instruction selection that gives every instruction
// following a stop point (or a function-start marker) the marker's source
// position as its LLVM debug location, so that instruction selection carries
// the position onto the machine instructions.
//
//===----------------------------------------------------------------------===//

#ifndef VELMOR_CODEGEN_DEBUGLOCATIONSETTER_H
#define VELMOR_CODEGEN_DEBUGLOCATIONSETTER_H

namespace llvm {
class FunctionPass;
} // namespace llvm

namespace velmor {

llvm::FunctionPass *createDebugLocationSetterPass();

} // namespace velmor

#endif // VELMOR_CODEGEN_DEBUGLOCATIONSETTER_H
