//===- FreeInst.h - The dialect's heap release in memory --------*- C++ -*-===//
//
// The bitcode dialect's "free T* p" lives in memory as
// "call void @velmor.free[.k](T* p)" (see velmor/Bitcode/DialectMap.h).
// FreeInst is a view of such a call, found with isa/dyn_cast.
//
//===----------------------------------------------------------------------===//

#ifndef VELMOR_IR_FREEINST_H
#define VELMOR_IR_FREEINST_H

#include "llvm/IR/Instructions.h"

namespace velmor {

class FreeInst : public llvm::CallInst {
public:
  FreeInst() = delete;

  /// The pointer released.
  llvm::Value *getPointerOperand() const { return getArgOperand(0); }

  static bool classof(const llvm::Value *V);
};

} // namespace velmor

#endif // VELMOR_IR_FREEINST_H
