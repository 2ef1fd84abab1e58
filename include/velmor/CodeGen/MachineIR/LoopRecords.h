//===- LoopRecords.h - What loop transformations leave per loop -*- C++ -*-===//
//
// Five records that loop transformations keep for later passes, one set per
// loop information: unrolling and interchange results, the loops already
// handled by induction-variable promotion and by loop collapse, and the
// target loops of loop-invariant code motion. Loops are not owned; the
// records must be emptied (releaseMemory) whenever the loop information that
// made the loops releases them, since a new loop may be allocated where an
// old one stood. The set of loops handled by induction-variable promotion
// also keeps the header and latch of each loop and ignores an entry whose
// loop now has others, so that it never refuses a new loop at an old address
// when nobody emptied it.
//
//===----------------------------------------------------------------------===//

#ifndef VELMOR_CODEGEN_MACHINEIR_LOOPRECORDS_H
#define VELMOR_CODEGEN_MACHINEIR_LOOPRECORDS_H

#include "llvm/IR/ValueHandle.h"

#include <cstdint>
#include <map>
#include <set>
#include <type_traits>
#include <utility>

namespace llvm {
class BasicBlock;
} // namespace llvm

namespace velmor {

/// How a record holds a block of a loop. An IR block is held by a value
/// handle, which lets go of the block when it is deleted, so that a block
/// later allocated at the same address is never taken for it.
template <typename BlockT> struct RecordedBlock {
  using type = const BlockT *;
};
template <> struct RecordedBlock<llvm::BasicBlock> {
  using type = llvm::WeakVH;
};

/// What loop unrolling left for a loop; the unrolling pass gives the fields
/// their meaning.
struct UnrollingResult {
  int32_t Field32 = 0;
  int16_t Field16 = 0;
  int8_t Field8 = 0;
};

/// What loop interchange left for a loop.
struct InterchangeResult {
  int8_t Value = 0;
};

template <typename LoopT> class LoopRecords {
  using BlockT =
      std::remove_pointer_t<decltype(std::declval<const LoopT &>().getHeader())>;
  using Block = typename RecordedBlock<BlockT>::type;

  /// The header and latch that a loop had when it was recorded.
  struct LoopBlocks {
    Block Header;
    Block Latch;
    explicit LoopBlocks(const LoopT *L)
        : Header(L->getHeader()), Latch(L->getLoopLatch()) {}
    bool describe(const LoopT *L) const {
      return Header == L->getHeader() && Latch == L->getLoopLatch();
    }
  };

  std::map<const LoopT *, UnrollingResult> Unrolling;
  std::map<const LoopT *, LoopBlocks> IndVarPromotion;
  std::set<const LoopT *> LoopCollapse;
  std::map<const LoopT *, InterchangeResult> Interchange;
  std::set<const LoopT *> LICMTargets;

public:
  /// Stores a copy of \p R for \p L; false, changing nothing, when \p L has
  /// one already.
  bool addUnrollingResult(const LoopT *L, const UnrollingResult *R) {
    return Unrolling.emplace(L, *R).second;
  }
  UnrollingResult *getUnrollingResult(const LoopT *L) {
    auto It = Unrolling.find(L);
    return It == Unrolling.end() ? nullptr : &It->second;
  }
  bool eraseUnrollingResult(const LoopT *L) { return Unrolling.erase(L); }

  /// Stores a copy of \p R for \p L unless \p L has one already.
  void addInterchangeResult(const LoopT *L, const InterchangeResult *R) {
    Interchange.emplace(L, *R);
  }
  InterchangeResult *getInterchangeResult(const LoopT *L) {
    auto It = Interchange.find(L);
    return It == Interchange.end() ? nullptr : &It->second;
  }
  bool isProcessedLoopInterchange(const LoopT *L) const {
    return Interchange.count(L);
  }
  void eraseInterchangeResult(const LoopT *L) { Interchange.erase(L); }

  /// Records \p L; false when it is recorded already. An entry that an
  /// earlier loop at the address of \p L left is replaced.
  bool addProcessedIndVarPromotionLoop(const LoopT *L) {
    auto [It, Added] = IndVarPromotion.try_emplace(L, L);
    if (Added || It->second.describe(L))
      return Added;
    It->second = LoopBlocks(L);
    return true;
  }
  /// Whether \p L, a loop of the loop information in force, is recorded. An
  /// entry is taken for \p L only if it names the header and latch of \p L:
  /// a loop that took the address of a destroyed one has other blocks, and a
  /// loop with the same header and latch is the same loop of the function.
  bool isProcessedIndVarPromotion(const LoopT *L) const {
    auto It = IndVarPromotion.find(L);
    return It != IndVarPromotion.end() && It->second.describe(L);
  }
  void eraseProcessedIndVarPromotionLoop(const LoopT *L) {
    IndVarPromotion.erase(L);
  }

  bool addProcessedLoopCollapseLoop(const LoopT *L) {
    return LoopCollapse.insert(L).second;
  }
  bool isProcessedLoopCollapse(const LoopT *L) const {
    return LoopCollapse.count(L);
  }
  void eraseProcessedLoopCollapseLoop(const LoopT *L) {
    LoopCollapse.erase(L);
  }

  void addLICMTargetLoop(const LoopT *L) { LICMTargets.insert(L); }
  /// Whether \p L is a target; with \p IncludeInner also whether \p L is
  /// nested and its header lies in a target loop.
  bool isLICMTargetLoop(const LoopT *L, bool IncludeInner) const {
    if (LICMTargets.count(L))
      return true;
    if (!IncludeInner || !L->getParentLoop())
      return false;
    for (const LoopT *Target : LICMTargets)
      if (Target->contains(L->getHeader()))
        return true;
    return false;
  }
  void eraseLICMTargetLoop(const LoopT *L) { LICMTargets.erase(L); }

  /// Forgets every record.
  void releaseMemory() {
    Unrolling.clear();
    IndVarPromotion.clear();
    LoopCollapse.clear();
    Interchange.clear();
    LICMTargets.clear();
  }
};

} // namespace velmor

#endif // VELMOR_CODEGEN_MACHINEIR_LOOPRECORDS_H
