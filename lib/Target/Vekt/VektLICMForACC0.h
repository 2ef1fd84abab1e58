//===- VektLICMForACC0.h - Accumulation kept in A0 across a loop -*- C++ -*-===//
//
// A single-block loop that moves a sum of products out of A0 and adds it to
// a register on every iteration keeps the sum in A0 instead and moves it
// out once, at the loop exit.
//
//===----------------------------------------------------------------------===//

#ifndef VELMOR_TARGET_VEKT_VEKTLICMFORACC0_H
#define VELMOR_TARGET_VEKT_VEKTLICMFORACC0_H

namespace llvm {
class FunctionPass;
class TargetMachine;
} // namespace llvm

namespace velmor {

llvm::FunctionPass *createVektLICMForACC0Pass(const llvm::TargetMachine &TM);

} // namespace velmor

#endif // VELMOR_TARGET_VEKT_VEKTLICMFORACC0_H
