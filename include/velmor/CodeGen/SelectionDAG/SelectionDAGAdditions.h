//===- SelectionDAGAdditions.h - Builders and rewrites on a DAG -*- C++ -*-===//
//
// Operations on a selection DAG that the lowerings, the legalisation of
// comparisons and the targets' selection preprocessing share: the combine
// blocker, the string copy builder, the joining of narrow parts into one wide value and the use
// replacement restricted by a filter.
//
//===----------------------------------------------------------------------===//

#ifndef VELMOR_CODEGEN_SELECTIONDAG_SELECTIONDAGADDITIONS_H
#define VELMOR_CODEGEN_SELECTIONDAG_SELECTIONDAGADDITIONS_H

#include "llvm/ADT/ArrayRef.h"
#include "llvm/CodeGen/SelectionDAGNodes.h"

namespace llvm {
class SelectionDAG;
class Value;
} // namespace llvm

namespace velmor {

/// Chooses the uses that ReplaceUsesWith replaces.
class ReplaceeUses {
public:
  virtual ~ReplaceeUses();
  /// Whether \p User may hold uses to replace.
  virtual bool mayContainUsesBy(llvm::SDNode *User) = 0;
  /// Whether the use in operand \p OperandIndex of \p User is replaced.
  virtual bool containsUseAt(llvm::SDNode *User, unsigned OperandIndex) = 0;
};

/// \p V hidden from DAG simplification under the target's opaque unary node
/// \p Opcode (its immediate wrapper); the same operand gives the same node.
/// A value of a type that the target promotes is sign-extended into a
/// blocker of the promoted type and truncated back.
llvm::SDValue getCombineBlocker(llvm::SelectionDAG &DAG, unsigned Opcode,
                                llvm::SDValue V);

/// The target's expansion of a copy of the string at \p Src to \p Dst: the
/// chain after the copy, or an empty value when the target has none. The
/// IR values and offsets describe both strings for alias information.
llvm::SDValue getStrcpy(llvm::SelectionDAG &DAG, llvm::SDValue Chain,
                        const llvm::SDLoc &DL, llvm::SDValue Dst,
                        llvm::SDValue Src, const llvm::Value *DstValue,
                        uint64_t DstOffset, const llvm::Value *SrcValue,
                        uint64_t SrcOffset);

/// Joins a power-of-two number of equally typed integer values, the first
/// lowest, pairwise with ISD::BUILD_PAIR into one value of the summed width.
llvm::SDValue getRecursivePair(llvm::SelectionDAG &DAG, const llvm::SDLoc &DL,
                               llvm::ArrayRef<llvm::SDValue> Values);

/// Replaces by \p To the uses of \p From, the only result of its node, that
/// \p Filter chooses; debug values of \p From move to \p To when anything
/// was replaced.
void ReplaceUsesWith(llvm::SelectionDAG &DAG, llvm::SDValue From,
                     llvm::SDValue To, ReplaceeUses &Filter);

} // namespace velmor

#endif // VELMOR_CODEGEN_SELECTIONDAG_SELECTIONDAGADDITIONS_H
