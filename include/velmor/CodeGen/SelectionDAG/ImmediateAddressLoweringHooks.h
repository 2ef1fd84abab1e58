//===- ImmediateAddressLoweringHooks.h - Lowering of bases -----*- C++ -*-===//
//
// What the immediate-address base and offset selection asks of a target's
// lowering beyond LLVM's TargetLowering. A target whose lowering implements
// this interface has its accesses to fixed absolute addresses grouped and
// made relative to a base chosen per function.
//
//===----------------------------------------------------------------------===//

#ifndef VELMOR_CODEGEN_SELECTIONDAG_IMMEDIATEADDRESSLOWERINGHOOKS_H
#define VELMOR_CODEGEN_SELECTIONDAG_IMMEDIATEADDRESSLOWERINGHOOKS_H

namespace llvm {
class CallInst;
class Type;
class Value;
} // namespace llvm

namespace velmor {

class ImmediateAddressLoweringHooks {
public:
  virtual ~ImmediateAddressLoweringHooks() = default;

  /// The node kind that wraps a chosen base constant, so that DAG combining
  /// does not fold it back into the offsets added to it.
  virtual unsigned getImmediateWrapperOpcode() const = 0;

  /// Whether the call \p Call of the catalogue intrinsic \p IntrinsicID
  /// accesses memory; \p Ptr and \p Ty receive its address and the accessed
  /// type. No call is a memory access unless the target says so.
  virtual bool getTgtMemIntrinsicInfo(unsigned IntrinsicID,
                                      const llvm::CallInst &Call,
                                      llvm::Value *&Ptr,
                                      llvm::Type *&Ty) const {
    return false;
  }
};

} // namespace velmor

#endif // VELMOR_CODEGEN_SELECTIONDAG_IMMEDIATEADDRESSLOWERINGHOOKS_H
