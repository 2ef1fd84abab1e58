//===- VektRegAllocACC1.h - Loop sums of products in ACC1 ------*- C++ -*-===//
//
// A loop that sums products of 8- or 16-bit values in a general register
// accumulates them in the second DSP accumulator, A1, instead.
//
//===----------------------------------------------------------------------===//

#ifndef VELMOR_TARGET_VEKT_VEKTREGALLOCACC1_H
#define VELMOR_TARGET_VEKT_VEKTREGALLOCACC1_H

namespace llvm {
class FunctionPass;
class TargetMachine;
} // namespace llvm

namespace velmor {

llvm::FunctionPass *createVektRegAllocACC1Pass(const llvm::TargetMachine &TM);

} // namespace velmor

#endif // VELMOR_TARGET_VEKT_VEKTREGALLOCACC1_H
