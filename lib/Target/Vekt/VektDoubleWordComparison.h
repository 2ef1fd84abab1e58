//===- VektDoubleWordComparison.h - Compares on word pairs ----*- C++ -*-===//
//
// Compares of two 64-bit integers, each held as a low and a high 32-bit
// word: the orderings become one compare of the low words followed by a
// subtraction with borrow of the high words, equality one compare of the
// combined differences with zero.
//
//===----------------------------------------------------------------------===//

#ifndef VELMOR_TARGET_VEKT_VEKTDOUBLEWORDCOMPARISON_H
#define VELMOR_TARGET_VEKT_VEKTDOUBLEWORDCOMPARISON_H

#include "VektInstrInfo.h"

#include "llvm/CodeGen/SelectionDAGNodes.h"

namespace llvm {
class SelectionDAG;
} // namespace llvm

namespace velmor {

class VektDoubleWordComparison {
public:
  /// The flags value that compares the 64-bit values \p L and \p R under
  /// the condition \p CC, which may be mirrored to the one that the flags
  /// answer: the flags of a subtraction with borrow only give GEU, GE, LTU
  /// and LT, so the other orderings exchange the operands.
  static llvm::SDValue getFlags(llvm::SDValue L, llvm::SDValue R,
                                Vekt::CondCode &CC, const llvm::SDLoc &DL,
                                llvm::SelectionDAG &DAG);

  /// Moves a constant half of an equality test to the right of \p Left and
  /// \p Right; returns the operation that combines corresponding halves.
  static unsigned adjustOperandsForEqualityComparison(llvm::SDValue &Left,
                                                      llvm::SDValue &Right);
};

} // namespace velmor

#endif // VELMOR_TARGET_VEKT_VEKTDOUBLEWORDCOMPARISON_H
