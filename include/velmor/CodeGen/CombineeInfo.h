//===- CombineeInfo.h - Layout of an address-producing form -----*- C++ -*-===//
//
// Where an instruction form that puts an address into a register takes that
// address from: the operand that carries it (an immediate naming a variable,
// or a register that holds an address) and an optional immediate that the
// form adds to it. Operand 0 of such a form receives the result.
//
//===----------------------------------------------------------------------===//

#ifndef VELMOR_CODEGEN_COMBINEEINFO_H
#define VELMOR_CODEGEN_COMBINEEINFO_H

namespace velmor {

struct CombineeInfo {
  /// Position of the operand that carries the address.
  unsigned AddressOperandIndex;
  /// Position of the added immediate; read only when HasOffsetOperand.
  unsigned OffsetOperandIndex;
  bool HasOffsetOperand;
};

} // namespace velmor

#endif // VELMOR_CODEGEN_COMBINEEINFO_H
