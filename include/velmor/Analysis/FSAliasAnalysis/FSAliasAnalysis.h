//===- FSAliasAnalysis.h - Flow-sensitive points-to alias analysis -*- C++ -*-//
//
// A function pass that builds the points-to model of each function and
// solves it. Its answers join LLVM's alias-analysis aggregation through one
// ExternalAAWrapperPass: LLVM asks its basic and type-based analyses first
// and stops at the first answer that is not MayAlias, so this analysis only
// refines MayAlias answers, first by the pointee-type test and then by the
// points-to sets: pointers whose sets share no location do not alias.
// Mod/ref questions pass through unchanged.
//
// The answers are in force for the analysed function while LLVM's pass
// manager keeps the pass available (a pass that changes the function without
// declaring this analysis preserved ends that). Values created after the
// solve, deleted, or whose uses were replaced get MayAlias.
//
//===----------------------------------------------------------------------===//

#ifndef VELMOR_ANALYSIS_FSALIASANALYSIS_FSALIASANALYSIS_H
#define VELMOR_ANALYSIS_FSALIASANALYSIS_FSALIASANALYSIS_H

#include "velmor/Analysis/FSAliasAnalysis/Model.h"

#include "llvm/Analysis/AliasAnalysis.h"
#include "llvm/IR/ValueHandle.h"
#include "llvm/Pass.h"

namespace velmor {

/// The alias analysis that -aa-type selects, a new object at every call.
llvm::Pass *createAliasAnalysisPass();

namespace fsaa {

class FSAliasAnalysis;

/// The answers of one FSAliasAnalysis object in LLVM's aggregation.
class FSAAResult : public llvm::AAResultBase<FSAAResult> {
  friend llvm::AAResultBase<FSAAResult>;

public:
  explicit FSAAResult(FSAliasAnalysis &Owner) : Owner(Owner) {}

  llvm::AliasResult alias(const llvm::MemoryLocation &LocA,
                          const llvm::MemoryLocation &LocB,
                          llvm::AAQueryInfo &AAQI);

private:
  FSAliasAnalysis &Owner;
};

/// Counters of the queries that reach the analysis (after LLVM's own
/// analyses answered MayAlias), shared by every analysis object.
struct QueryCounters {
  int num_query = 0;
  int num_query_basic_aa_may = 0;
  int num_query_compatible_type = 0;
  int num_query_point_to_sameloc = 0;
  int num_query_noalias = 0;
  int num_query_mayalias = 0;
  int num_query_mustalias = 0;
};
extern QueryCounters Counters;

class FSAliasAnalysis : public llvm::FunctionPass {
  /// Every object is a pass of its own for LLVM's pass manager, so that the
  /// manager tracks each object's availability: two objects of one pipeline
  /// stand for solves made at different points.
  char ObjectID = 0;

public:

  FSAliasAnalysis();
  ~FSAliasAnalysis() override;

  llvm::StringRef getPassName() const override {
    return "Flow-Sensitive Alias Analysis";
  }
  void getAnalysisUsage(llvm::AnalysisUsage &AU) const override;
  void preparePassManager(llvm::PMStack &PMS) override;
  bool runOnFunction(llvm::Function &F) override;
  void releaseMemory() override;

  /// The refinement of a query that LLVM's own analyses answered MayAlias.
  llvm::AliasResult alias(const llvm::Value *V1, const llvm::Value *V2);

  FSAAResult &getResult() { return Result; }
  Model &getModel() { return model; }
  bool hasResult() const { return has_result; }

private:
  /// True when LLVM's pass manager still holds this object as the available
  /// analysis, so that its solve describes the function as it is.
  bool isInForce() const;
  void extendLifetime();
  bool points_to_same_loc(const llvm::Value *V1, const llvm::Value *V2);

  bool is_skipped = false;
  bool has_result = false;
  bool LifetimeExtended = false;
  Model model;
  IDSet<State> rs;
  /// The function of the last solve.
  llvm::WeakVH Analysed;
  FSAAResult Result;
};

} // namespace fsaa
} // namespace velmor

#endif // VELMOR_ANALYSIS_FSALIASANALYSIS_FSALIASANALYSIS_H
