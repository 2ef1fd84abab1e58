//===- LoopFlagProvider.h - Marks that loop passes leave on headers -*- C++ -*-//
//
// Loop transformations mark the loops they have handled (rotated, unrolled
// body or remainder, exit predicate before induction-variable
// simplification, infinite, shift transform) on the loop's header block.
// The marks live in memory only, in a table keyed by the block; an entry
// dies with its block and does not follow replaceAllUsesWith.
//
//===----------------------------------------------------------------------===//

#ifndef VELMOR_IR_LOOPFLAGPROVIDER_H
#define VELMOR_IR_LOOPFLAGPROVIDER_H

namespace llvm {
class BasicBlock;
class Function;
class LoopInfo;
class raw_ostream;
} // namespace llvm

namespace velmor {

class LoopFlagProvider {
public:
  LoopFlagProvider() { initLoopFlags(); }

  /// Clears all seven flags.
  void initLoopFlags();
  /// Sets every flag that \p Other has (a union; nothing is cleared).
  void copyLoopFlags(const LoopFlagProvider &Other);

  void setLoopRotation() { LoopRotation = true; }
  void setLoopUnrollingBody() { UnrollingBody = true; }
  void setLoopUnrollingRemainder() { UnrollingRemainder = true; }
  void setLoopSignedPredicateBeforeIndVarSimplify() { SignedPred = true; }
  void setLoopUnsignedPredicateBeforeIndVarSimplify() { UnsignedPred = true; }
  void setInfLoop() { InfLoop = true; }
  void setIndVarShiftTransform() { IndVarShift = true; }

  bool hasLoopRotation() const { return LoopRotation; }
  bool hasLoopUnrollingBody() const { return UnrollingBody; }
  bool hasLoopUnrollingRemainder() const { return UnrollingRemainder; }
  bool hasLoopSignedPredicateBeforeIndVarSimplify() const { return SignedPred; }
  bool hasLoopUnsignedPredicateBeforeIndVarSimplify() const {
    return UnsignedPred;
  }
  /// True when the signed or the unsigned predicate flag is set.
  bool hasLoopPredicateBeforeIndVarSimplify() const {
    return SignedPred || UnsignedPred;
  }
  bool hasInfLoop() const { return InfLoop; }
  bool hasIndVarShiftTransform() const { return IndVarShift; }

private:
  bool LoopRotation;
  bool UnrollingBody;
  bool UnrollingRemainder;
  bool SignedPred;
  bool UnsignedPred;
  bool InfLoop;
  bool IndVarShift;
};

/// The block's flags, created with all flags clear when it has none.
LoopFlagProvider &getOrCreateLoopFlags(llvm::BasicBlock &BB);
/// The block's flags, or null. Readers treat null as all flags clear.
const LoopFlagProvider *getLoopFlags(const llvm::BasicBlock &BB);
/// Destroys the block's flags, if any.
void clearLoopFlags(llvm::BasicBlock &BB);

/// Gives \p Clone the flags of \p Src, merged into those it already has;
/// nothing happens when \p Src has none. Block cloners call it.
void copyLoopFlagsToClone(const llvm::BasicBlock &Src, llvm::BasicBlock &Clone);

/// Whether the empty block \p BB may be folded into its successor: a block
/// marked as an infinite loop stays.
bool mayFoldEmptyBlock(const llvm::BasicBlock &BB);

/// Before an empty block \p BB is folded into \p Succ: merges its flags
/// into those of \p Succ and destroys them.
void moveLoopFlagsToSuccessor(llvm::BasicBlock &BB, llvm::BasicBlock &Succ);

/// After loop canonicalisation: destroys the flags of every block of \p F
/// that is not the header of its innermost loop. A function written in
/// inline assembly is left alone.
void clearLoopFlagsOutsideHeaders(llvm::Function &F, const llvm::LoopInfo &LI);

/// Prints the block label's flag comment: "\t;LoopFlags=" and "|Name" for
/// each printed flag that is set; nothing for a block without flags.
void printLoopFlags(const llvm::BasicBlock &BB, llvm::raw_ostream &OS);

} // namespace velmor

#endif // VELMOR_IR_LOOPFLAGPROVIDER_H
