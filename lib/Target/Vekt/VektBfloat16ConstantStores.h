//===- VektBfloat16ConstantStores.h - bfloat16 constant stores -*- C++ -*-===//

#ifndef VELMOR_TARGET_VEKT_VEKTBFLOAT16CONSTANTSTORES_H
#define VELMOR_TARGET_VEKT_VEKTBFLOAT16CONSTANTSTORES_H

namespace llvm {
class FunctionPass;
} // namespace llvm

namespace velmor {

/// The pass that turns every store of a bfloat16 constant into a store of
/// its 16-bit pattern, before the selector builds its DAGs: LLVM's DAG
/// combiner has no rule for a stored bfloat16 constant and fails on one.
llvm::FunctionPass *createVektBfloat16ConstantStoresPass();

} // namespace velmor

#endif // VELMOR_TARGET_VEKT_VEKTBFLOAT16CONSTANTSTORES_H
