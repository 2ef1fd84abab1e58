//===- VektShortenADD.h - Adds of the base address -------------*- C++ -*-===//
//
// An addition of the immediate base address becomes an addition of the
// register that holds it.
//
//===----------------------------------------------------------------------===//

#ifndef VELMOR_TARGET_VEKT_VEKTSHORTENADD_H
#define VELMOR_TARGET_VEKT_VEKTSHORTENADD_H

namespace llvm {
class FunctionPass;
} // namespace llvm

namespace velmor {

llvm::FunctionPass *createVektShortenADDPass();

} // namespace velmor

#endif // VELMOR_TARGET_VEKT_VEKTSHORTENADD_H
