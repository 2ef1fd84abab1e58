//===- MemIntrinsicCall.h - Memory copy, move and set in both forms -*- C++ -*-//
//
// Memory intrinsics reach the optimiser in two forms. The bitcode dialect's
// llvm.memcpy.i16/.i32/.i64, llvm.memmove.i32/.i64 and
// llvm.memset.i16/.i32/.i64 take five operands (destination, source or fill
// value, length, i32 alignment, i1 volatile) and live in memory under the
// name "velmor.llvm.memcpy.i32" and so on. LLVM 14's own llvm.memcpy,
// llvm.memmove and llvm.memset take four (destination, source or value,
// length, i1 volatile) and keep the alignment in the pointer operands'
// align attributes. MemIntrinsicCall is a view of a call of either form,
// found with isa/dyn_cast, that answers for both alike.
//
//===----------------------------------------------------------------------===//

#ifndef VELMOR_IR_MEMINTRINSICCALL_H
#define VELMOR_IR_MEMINTRINSICCALL_H

#include "llvm/IR/Instructions.h"

namespace velmor {

class MemIntrinsicCall : public llvm::CallInst {
public:
  enum Kind { Copy, Move, Set };

  MemIntrinsicCall() = delete;

  Kind getKind() const;
  /// True for the dialect's five-operand form.
  bool isDialectForm() const;

  llvm::Value *getDest() const { return getArgOperand(0); }
  /// The source of a copy or move; a set has none (internal error).
  llvm::Value *getSource() const;
  /// The fill value of a set; a copy or move has none (internal error).
  llvm::Value *getValue() const;
  llvm::Value *getLength() const { return getArgOperand(2); }

  /// The alignment in bytes that every pointer operand is known to have;
  /// 1 when nothing more is known (the dialect's 0 included).
  unsigned getAlignment() const;
  /// Records \p Bytes as the alignment of every pointer operand.
  void setAlignment(unsigned Bytes);

  bool isVolatile() const;

  static bool classof(const llvm::Value *V);
};

} // namespace velmor

#endif // VELMOR_IR_MEMINTRINSICCALL_H
