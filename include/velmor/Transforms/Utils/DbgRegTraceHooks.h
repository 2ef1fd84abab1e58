//===- DbgRegTraceHooks.h - Trace upkeep for standard transforms -*- C++ -*-===//
//
// The calls by which stack-slot promotion, loop-closed SSA construction,
// scalar replacement, stack demotion, jump threading, inlining, function
// deletion and instruction selection keep the debug-value trace current.
// Each one looks up the trace of the function concerned and does nothing
// when that function has none.
//
//===----------------------------------------------------------------------===//

#ifndef VELMOR_TRANSFORMS_UTILS_DBGREGTRACEHOOKS_H
#define VELMOR_TRANSFORMS_UTILS_DBGREGTRACEHOOKS_H

#include "llvm/Transforms/Utils/ValueMapper.h"

namespace llvm {
class AllocaInst;
class Function;
class Instruction;
class Loop;
class PHINode;
class Value;
} // namespace llvm

namespace velmor {

class DbgStopPointInst;

/// Stack-slot promotion starts on \p F: the trace is labelled "mem2reg".
void traceBeginPromotion(llvm::Function &F);

/// During promotion, \p Slot holds \p Current at stop point \p P (at every
/// stop point when \p P is null: a slot with a single store). A slot that
/// holds the address of another slot leaves the trace instead, so that no
/// slot becomes a holder through a pointer copy.
void tracePromotedSlotValue(llvm::AllocaInst *Slot, llvm::Value *Current,
                            DbgStopPointInst *P);

/// A loop-closing \p Phi now carries \p V of loop \p L into an exit block.
void traceLoopClosingPhi(llvm::Value *V, llvm::PHINode *Phi, llvm::Loop *L);

/// \p I stops being a holder (a slot about to be promoted or replaced by
/// scalar replacement; a value about to be demoted to a stack slot).
void traceDropValue(llvm::Instruction *I);

/// The instructions of a threaded block were copied (the map includes the
/// copied stop points): the copies take the bindings of their originals.
void traceThreadedBlock(llvm::Function &F, const llvm::ValueToValueMapTy &VMap);

/// A callee's body was cloned into \p Caller during inlining.
void traceInlinedBody(llvm::Function &Caller, const llvm::Function &Callee,
                      const llvm::ValueToValueMapTy &VMap);

/// \p F is about to be deleted (or replaced by a copy that gets no trace).
void traceFunctionDeleted(llvm::Function &F);

/// True when instruction selection should keep \p V in a register reachable
/// from other blocks, because the trace names it as a holder.
bool traceNeedsValueRegister(const llvm::Value *V);

} // namespace velmor

#endif // VELMOR_TRANSFORMS_UTILS_DBGREGTRACEHOOKS_H
