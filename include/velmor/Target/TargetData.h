//===- TargetData.h - The size of int beside the data layout ----*- C++ -*-===//
//
// LLVM 14's DataLayout has no entry for the C type int; transformations
// that need its width take it from here rather than assuming 32 bits.
//
//===----------------------------------------------------------------------===//

#ifndef VELMOR_TARGET_TARGETDATA_H
#define VELMOR_TARGET_TARGETDATA_H

namespace llvm {
class DataLayout;
} // namespace llvm

namespace velmor {

/// The size of int in bytes for \p DL: the low 8 bits of -int-size. The
/// layout string has no letter for it, so every layout gives the same size.
unsigned getIntByteSize(const llvm::DataLayout &DL);

} // namespace velmor

#endif // VELMOR_TARGET_TARGETDATA_H
