//===- VektRegReallocUndef.h - Undef operands off tied results -*- C++ -*-===//
//
// After allocation, an undef source of a vector-unit two-address instruction
// gets a register that shares no bytes with the instruction's result.
//
//===----------------------------------------------------------------------===//

#ifndef VELMOR_TARGET_VEKT_VEKTREGREALLOCUNDEF_H
#define VELMOR_TARGET_VEKT_VEKTREGREALLOCUNDEF_H

namespace llvm {
class FunctionPass;
class TargetMachine;
} // namespace llvm

namespace velmor {

llvm::FunctionPass *createVektRegReallocUndefPass(const llvm::TargetMachine &TM);

} // namespace velmor

#endif // VELMOR_TARGET_VEKT_VEKTREGREALLOCUNDEF_H
