//===- VektIntrinsicSelection.h - Selection of the Vekt intrinsics -*- C++ -*-//

#ifndef VELMOR_TARGET_VEKT_VEKTINTRINSICSELECTION_H
#define VELMOR_TARGET_VEKT_VEKTINTRINSICSELECTION_H

namespace llvm {
class SDNode;
class SelectionDAG;
} // namespace llvm

namespace velmor {

/// Selects the intrinsic node \p N (INTRINSIC_VOID, INTRINSIC_W_CHAIN or
/// INTRINSIC_WO_CHAIN) when it is a Vekt scalar intrinsic: the machine node
/// replaces N, and N is removed. Returns false, changing nothing, when N is
/// not selected here.
bool selectVektIntrinsic(llvm::SelectionDAG &DAG, llvm::SDNode *N);

} // namespace velmor

#endif // VELMOR_TARGET_VEKT_VEKTINTRINSICSELECTION_H
