//===- MemoryOperandIndex.h - Layout of one memory operand ------*- C++ -*-===//
//
// Where one memory access of an instruction form sits among the form's
// explicit operands: its base-register operand and, when the form has one,
// its constant displacement operand. Targets define one static record per
// addressing form.
//
//===----------------------------------------------------------------------===//

#ifndef VELMOR_CODEGEN_MEMORYOPERANDINDEX_H
#define VELMOR_CODEGEN_MEMORYOPERANDINDEX_H

namespace velmor {

struct MemoryOperandIndex {
  /// Whether the form has a separate displacement operand.
  bool HasDispOperand;
  /// Position of the base-register operand.
  unsigned BaseOperandIndex;
  /// Position of the displacement operand; read only when HasDispOperand.
  unsigned DispOperandIndex;
};

} // namespace velmor

#endif // VELMOR_CODEGEN_MEMORYOPERANDINDEX_H
