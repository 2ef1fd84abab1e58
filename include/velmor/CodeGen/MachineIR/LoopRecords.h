//===- LoopRecords.h - What loop transformations leave per loop -*- C++ -*-===//
//
// Five records that loop transformations keep for later passes, one set per
// loop information: unrolling and interchange results, the loops already
// handled by induction-variable promotion and by loop collapse, and the
// target loops of loop-invariant code motion. Loops are not owned; the
// records must be emptied (releaseMemory) whenever the loop information that
// made the loops releases them, since a new loop may be allocated where an
// old one stood.
//
//===----------------------------------------------------------------------===//

#ifndef VELMOR_CODEGEN_MACHINEIR_LOOPRECORDS_H
#define VELMOR_CODEGEN_MACHINEIR_LOOPRECORDS_H

#include <cstdint>
#include <map>
#include <set>

namespace velmor {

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
  std::map<const LoopT *, UnrollingResult> Unrolling;
  std::set<const LoopT *> IndVarPromotion;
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

  bool addProcessedIndVarPromotionLoop(const LoopT *L) {
    return IndVarPromotion.insert(L).second;
  }
  bool isProcessedIndVarPromotion(const LoopT *L) const {
    return IndVarPromotion.count(L);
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
