//===- MallocInst.h - The dialect's heap allocation in memory ---*- C++ -*-===//
//
// The bitcode dialect's "malloc T, i32 n, align a" lives in memory as
// "call T* @velmor.malloc[.k](i32 n)" with the return attribute align(a)
// when a is not 0 (see velmor/Bitcode/DialectMap.h). MallocInst is a view of
// such a call, found with isa/dyn_cast like LLVM's instruction classes.
//
//===----------------------------------------------------------------------===//

#ifndef VELMOR_IR_MALLOCINST_H
#define VELMOR_IR_MALLOCINST_H

#include "llvm/IR/Instructions.h"

namespace velmor {

class MallocInst : public llvm::CallInst {
public:
  MallocInst() = delete;

  /// The type of one allocated element.
  llvm::Type *getAllocatedType() const;
  /// The element count, an i32 value.
  llvm::Value *getArraySize() const { return getArgOperand(0); }
  /// True unless the element count is the constant 1.
  bool isArrayAllocation() const;
  /// The alignment in bytes; 0 when none is given.
  unsigned getAlignment() const;
  /// Sets the alignment; 0 removes it.
  void setAlignment(unsigned Bytes);

  /// A malloc of \p ArraySize (i32) elements of \p AllocatedType with the
  /// alignment \p Alignment (0: none), named \p Name and inserted before
  /// \p InsertBefore. The helper function of that result type in the module
  /// is reused, or created as the bitcode reader would. A count of another
  /// type is an internal error.
  static MallocInst *Create(llvm::Type *AllocatedType, llvm::Value *ArraySize,
                            unsigned Alignment, const llvm::Twine &Name,
                            llvm::Instruction *InsertBefore);

  static bool classof(const llvm::Value *V);
};

} // namespace velmor

#endif // VELMOR_IR_MALLOCINST_H
