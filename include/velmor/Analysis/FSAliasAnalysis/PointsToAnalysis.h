//===- PointsToAnalysis.h - Flow-insensitive points-to solver ---*- C++ -*-===//
//
// Computes one flow-insensitive points-to state for the model of a
// function: for every register the locations it may point to, for every
// location the locations its memory may hold addresses of, and the
// locations that escaped the function. Every model instruction is applied
// to the same state, in program-point order, until no set grows. Calls are
// not followed: what a call receives escapes, and what it returns may point
// to any escaped location open to outside access.
//
//===----------------------------------------------------------------------===//

#ifndef VELMOR_ANALYSIS_FSALIASANALYSIS_POINTSTOANALYSIS_H
#define VELMOR_ANALYSIS_FSALIASANALYSIS_POINTSTOANALYSIS_H

#include "velmor/Analysis/FSAliasAnalysis/Identifiers.h"

#include <set>
#include <vector>

namespace velmor {
namespace fsaa {

class Model;

/// The driver: runs one solve and keeps its result set.
class PointsToAnalysis {
public:
  /// The set of final states: one on success, none when a limit stopped
  /// the solve.
  IDSet<State> analyze(Model &M);

private:
  IDSet<State> rs;
};

/// The solver of one function.
class PointsToAnalysisFI {
public:
  struct StateX {
    ID<PP> pp;
    PtrMap ptr;
    PtmMap ptm;
    LocSet esc;
  };

  /// Solves \p M; adds the final state to \p Result. Returns true when a
  /// limit stopped the solve.
  bool analyze(Model &M, IDSet<State> &Result);

  bool eval_inst(Model &M, StateX &S);
  bool trans_copy(Model &M, StateX &S, ID<Reg> Target, ID<Reg> Source);
  bool trans_const(Model &M, StateX &S, ID<Reg> Target, ID<Loc> Location);
  bool trans_inttoptr(Model &M, StateX &S, ID<Reg> Target);
  bool trans_ptrtoint(Model &M, StateX &S, ID<Reg> Source);
  bool trans_call(Model &M, StateX &S, const Inst &Call);
  bool ptm_closing_escape(Model &M, StateX &S);
  void update_escape_ptm(Model &M, StateX &S, LocSet &Open);

  /// The number of the last iteration of the last solve.
  unsigned numIterations() const { return Iterations; }

private:
  /// Unites \p Add into register \p R's set; true when it grew. \p Rule
  /// names the transfer in the trace.
  bool uniteReg(Model &M, StateX &S, ID<Reg> R, const LocSet &Add,
                const char *Rule);
  /// Unites \p Add into location \p L's memory set; true when it grew.
  bool uniteLoc(Model &M, StateX &S, ID<Loc> L, const LocSet &Add,
                const char *Rule);
  /// The transfer rule of \p MI's instruction kind; true when a set grew.
  bool apply(Model &M, StateX &S, const Inst &MI);
  /// The interned sets of \p R and of \p L's memory (empty without entry).
  const LocSet &regSet(Model &M, const StateX &S, ID<Reg> R) const;
  const LocSet &locSet(Model &M, const StateX &S, ID<Loc> L) const;
  bool passesFilter(Model &M, ID<Loc> L) const;
  LocSet openSet(Model &M, const StateX &S) const;
  bool load(Model &M, StateX &S, ID<Reg> Result, ID<Reg> Address);
  bool store(Model &M, StateX &S, ID<Reg> Address, ID<Reg> Value);
  bool callStep(Model &M, StateX &S, const std::vector<ID<Reg>> &Args,
                const std::vector<ID<Reg>> &Results);

  bool is_failed = false;
  unsigned Iterations = 0;
  /// With -fsaa-trans-call-once: the registers whose values come from
  /// outside (call results and the like) and the call arguments.
  std::vector<ID<Reg>> CallResults;
  std::vector<ID<Reg>> CallArgs;
};

} // namespace fsaa
} // namespace velmor

#endif // VELMOR_ANALYSIS_FSALIASANALYSIS_POINTSTOANALYSIS_H
