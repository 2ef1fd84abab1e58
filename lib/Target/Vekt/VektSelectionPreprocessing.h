//===- VektSelectionPreprocessing.h - Vekt DAG rewrites before selection -===//
//
// The rewrites of a block's selection DAG that the Vekt selector makes
// before it matches: 16-bit multiply-accumulate chains, bit tests and tests,
// the immediate base address register, repeated constant stores and
// extended multiplies.
//
//===----------------------------------------------------------------------===//

#ifndef VELMOR_TARGET_VEKT_VEKTSELECTIONPREPROCESSING_H
#define VELMOR_TARGET_VEKT_VEKTSELECTIONPREPROCESSING_H

#include "llvm/CodeGen/SelectionDAGNodes.h"

namespace llvm {
class SelectionDAG;
} // namespace llvm

namespace velmor {

class VektSubtarget;

class VektSelectionPreprocessing {
  llvm::SelectionDAG &DAG;
  const VektSubtarget &Subtarget;

public:
  VektSelectionPreprocessing(llvm::SelectionDAG &DAG,
                             const VektSubtarget &Subtarget)
      : DAG(DAG), Subtarget(Subtarget) {}

  /// Runs the rewrites in their order; dead nodes are removed at the end.
  void run();

  /// Sums of 16-bit products become MULLO, MACLO... and MVFACMI where the
  /// estimated saving pays for the accumulator (DSP, speed level only).
  void PreprocessForMACLO();
  /// Compares with zero whose users read only some flags become BTST or TST.
  void PreprocessForBTSTAndTST();
  /// Operands that equal the immediate base address read its register.
  void replaceImmediateBaseAddress();
  /// A constant stored often enough is loaded into a register once.
  void PreprocessForSTORE();
  /// 32 x 32 to 64-bit multiplies become EMUL and EMULU through R4:R5.
  void PreprocessForEMULX();

  /// Whether the sign bits of \p A and \p B are known to be equal.
  static bool signBitsAreSame(llvm::SelectionDAG &DAG, llvm::SDValue A,
                              llvm::SDValue B);
  /// The signed minimum or maximum node that computes what VektISD::SELECT
  /// \p N computes, or an empty value when there is none.
  static llvm::SDValue rewriteSelectAsMinMax(llvm::SelectionDAG &DAG,
                                             llvm::SDNode *N);
};

} // namespace velmor

#endif // VELMOR_TARGET_VEKT_VEKTSELECTIONPREPROCESSING_H
