//===- VektBitFieldMoveSelection.h - Vekt bit-field moves -------*- C++ -*-===//
//
// Rewrites shift, mask, OR, ADD, XOR and multiply shapes of a block's
// selection DAG into the bit-field moves of the third Vekt instruction-set
// version (VektISD::BFMOV and VektISD::BFMOVZ).
//
//===----------------------------------------------------------------------===//

#ifndef VELMOR_TARGET_VEKT_VEKTBITFIELDMOVESELECTION_H
#define VELMOR_TARGET_VEKT_VEKTBITFIELDMOVESELECTION_H

namespace llvm {
class SDNode;
class SelectionDAG;
} // namespace llvm

namespace velmor {

class VektBitFieldMoveSelection {
  llvm::SelectionDAG &DAG;

  explicit VektBitFieldMoveSelection(llvm::SelectionDAG &DAG) : DAG(DAG) {}

public:
  /// Replaces shapes until none is left, one per sweep.
  static void runOnDAG(llvm::SelectionDAG &DAG);

private:
  /// One sweep in topological order; true after the first replacement.
  bool select();
  /// Each answers whether it replaced \p N.
  bool selectBFMOV(llvm::SDNode *N);
  bool selectBFMOVZFromBasicPattern(llvm::SDNode *N);
  bool selectBFMOVZThroughAddOrXor(llvm::SDNode *N);
  bool selectBFMOVZThroughMul(llvm::SDNode *N);
};

} // namespace velmor

#endif // VELMOR_TARGET_VEKT_VEKTBITFIELDMOVESELECTION_H
