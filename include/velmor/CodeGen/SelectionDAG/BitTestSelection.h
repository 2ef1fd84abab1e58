//===- BitTestSelection.h - Bit tests and tests for compares ----*- C++ -*-===//
//
// A comparison of (x AND mask) with zero whose flags are read only in ways
// that a single-bit test or a test under mask reproduces becomes the
// target's bit-test or test node; a sign test of a sign extension in
// register becomes a test of the narrow sign bit.
//
//===----------------------------------------------------------------------===//

#ifndef VELMOR_CODEGEN_SELECTIONDAG_BITTESTSELECTION_H
#define VELMOR_CODEGEN_SELECTIONDAG_BITTESTSELECTION_H

#include "llvm/CodeGen/SelectionDAGNodes.h"

namespace llvm {
class SelectionDAG;
} // namespace llvm

namespace velmor {

/// How the flags that one comparison produces are consumed, as the target
/// sees it.
class FlagsUsage {
public:
  virtual ~FlagsUsage();
  /// Whether the consumers can read the flags of a single-bit test.
  virtual bool satisfiesConditionToMakeBitTest() const = 0;
  /// Whether the consumers only read the sign.
  virtual bool satisfiesConditionToMakeSignBitTest() const { return false; }
  /// Whether the consumers can read the flags of a test under mask.
  virtual bool satisfiesConditionToMakeTest() const = 0;
};

/// The selection of bit tests and tests of a target's selector; a target
/// overrides the operand choices that its instructions need.
class BitTestSelection {
public:
  explicit BitTestSelection(llvm::SelectionDAG &DAG) : DAG(DAG) {}
  virtual ~BitTestSelection();

  /// Replaces \p Cmp, a comparison whose flags are used as \p Usage says,
  /// by a node of \p BitTestOpcode (bit number, tested value) or of
  /// \p TestOpcode (two operands) when it compares a single-use AND, or a
  /// single-use sign extension in register, with zero. Answers the new
  /// node, or \p Cmp unchanged.
  llvm::SDValue SelectBitTestOrTest(llvm::SDValue Cmp, const FlagsUsage &Usage,
                                    unsigned BitTestOpcode,
                                    unsigned TestOpcode);

  /// The tested value and bit number when the ISD::AND \p And tests one
  /// bit; (x >> n) & 1 tests bit n of x.
  virtual bool SelectBitTestOperands(llvm::SDValue And, llvm::SDValue &Value,
                                     llvm::SDValue &Bit);
  /// The two operands of a test under mask for the ISD::AND \p And; none
  /// by default.
  virtual bool SelectTestOperands(llvm::SDValue And, llvm::SDValue &First,
                                  llvm::SDValue &Second);
  /// The node that replaces \p User, the single reader of a sign test that
  /// has become the bit test \p BitTest of the sign bit.
  virtual llvm::SDValue getBtstUserForCmpSExtInReg0User(llvm::SDNode *User,
                                                        llvm::SDValue BitTest);

  /// SelectBitTestOperands with the one-bit mask \p Mask and the tested
  /// side \p Side given.
  bool SelectBitTestOperandsHelper(llvm::SDValue Mask, llvm::SDValue Side,
                                   llvm::SDValue &Value, llvm::SDValue &Bit);
  /// Whether \p V is a constant power of two or 1 << k; \p Bit receives
  /// the bit number.
  bool isOneBitMask(llvm::SDValue V, llvm::SDValue &Bit);

protected:
  llvm::SelectionDAG &DAG;
};

} // namespace velmor

#endif // VELMOR_CODEGEN_SELECTIONDAG_BITTESTSELECTION_H
