//===- CombineBlocker.h - Hide a constant from instruction combining -*- C++ -*-//
//
// A combine blocker (llvm.velmor.combine_blocker.i8/.i16/.i32) returns its
// operand unchanged. An instruction that uses a blocker call in place of a
// constant shows instruction combining an opaque call; instruction
// selection lowers the call to a combine-blocker node.
//
//===----------------------------------------------------------------------===//

#ifndef VELMOR_TRANSFORMS_UTILS_COMBINEBLOCKER_H
#define VELMOR_TRANSFORMS_UTILS_COMBINEBLOCKER_H

namespace llvm {
class CallInst;
class ConstantInt;
class Instruction;
} // namespace llvm

namespace velmor {

/// Wraps the constant operand \p C of \p I in a combine-blocker call named
/// "combine_blocker", created before \p InsertBefore (an instruction of
/// \p I's block; null: not inserted, the caller places the call), and makes
/// every operand of \p I that is \p C use the call. \p I outside a module,
/// \p I not using \p C, \p InsertBefore in another block and a width of
/// \p C other than 8, 16 or 32 bits are internal errors.
llvm::CallInst *insertCombineBlocker(llvm::ConstantInt *C, llvm::Instruction *I,
                                     llvm::Instruction *InsertBefore);

} // namespace velmor

#endif // VELMOR_TRANSFORMS_UTILS_COMBINEBLOCKER_H
