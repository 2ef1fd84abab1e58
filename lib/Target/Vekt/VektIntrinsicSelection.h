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

/// Selects the RMPA node \p N (VektISD::RMPAB, RMPAW or RMPAL) whose
/// registers are already set up; its two words are read from R4 and R5.
void selectRepeatMultiplyAccumulate(llvm::SelectionDAG &DAG, llvm::SDNode *N);

/// Selects the array multiply-accumulate call \p N (llvm.vekt.macl, macw1
/// or macw2) as the pseudo \p Opcode, which is expanded before emission;
/// the count's known parity is passed as its last operand (0 even, 1 odd,
/// -1 unknown).
void selectArrayMultiplyAccumulate(llvm::SelectionDAG &DAG, llvm::SDNode *N,
                                   unsigned Opcode);

/// Selects the atomic exchange \p N (ISD::ATOMIC_SWAP of a word) as an
/// exchange of a register with the word at a register address.
bool selectAtomicSwap(llvm::SelectionDAG &DAG, llvm::SDNode *N);

} // namespace velmor

#endif // VELMOR_TARGET_VEKT_VEKTINTRINSICSELECTION_H
