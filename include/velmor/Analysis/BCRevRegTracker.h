//===- BCRevRegTracker.h - Reverse view of the debug-value trace -*- C++ -*-===//
//
// For each stop point, which value holds each variable there; the parameter
// records of the function; and the variables that one value holds at every
// stop point. A variable claimed twice at one place gets a null holder: it is
// ambiguous there and no debug value is emitted for it.
//
//===----------------------------------------------------------------------===//

#ifndef VELMOR_ANALYSIS_BCREVREGTRACKER_H
#define VELMOR_ANALYSIS_BCREVREGTRACKER_H

#include "llvm/ADT/SmallVector.h"
#include "llvm/Support/raw_ostream.h"

#include <map>
#include <utility>
#include <vector>

namespace llvm {
class Argument;
class BasicBlock;
class GlobalVariable;
class Value;
} // namespace llvm

namespace velmor {

class DbgStopPointInst;

class BCRevRegTracker {
public:
  /// A variable descriptor and the value that holds it (null: ambiguous).
  using Binding = std::pair<llvm::GlobalVariable *, llvm::Value *>;
  using BindingList = std::vector<Binding>;
  using ParamEntry =
      std::pair<llvm::GlobalVariable *, llvm::SmallVector<llvm::Argument *, 4>>;
  using ParamList = std::vector<ParamEntry>;

  /// Binds \p Var to \p V at \p DSP, or at every stop point when \p DSP is
  /// null. A second claim on the same variable makes it ambiguous.
  void push(llvm::GlobalVariable *Var, llvm::Value *V,
            const DbgStopPointInst *DSP);
  /// Records that argument \p A carries parameter variable \p Var.
  void pushParams(llvm::Argument *A, llvm::GlobalVariable *Var);

  ParamList &getParams() { return Params; }
  const ParamList &getParams() const { return Params; }
  void clearParams() { Params.clear(); }

  /// The bindings at \p DSP, or null when it has none.
  const BindingList *getValueAtStoppoint(const DbgStopPointInst *DSP) const;
  const BindingList &getAllRangeBindings() const { return AllRangeBindings; }
  void erase(const DbgStopPointInst *DSP) { StopPointBindings.erase(DSP); }
  void clear();

  void print(const DbgStopPointInst *DSP,
             llvm::raw_ostream &OS = llvm::errs()) const;
  void print(llvm::BasicBlock *BB, llvm::raw_ostream &OS = llvm::errs()) const;
  void printParams(llvm::raw_ostream &OS = llvm::errs()) const;
  void printNoneRegister(llvm::raw_ostream &OS = llvm::errs()) const;

private:
  std::map<const DbgStopPointInst *, BindingList> StopPointBindings;
  ParamList Params;
  BindingList AllRangeBindings;
};

/// Orders variable descriptors by name, then the name of the subprogram they
/// are declared in, then the file name of their compile unit.
struct GVSorter {
  bool operator()(const llvm::GlobalVariable *A,
                  const llvm::GlobalVariable *B) const;
};

} // namespace velmor

#endif // VELMOR_ANALYSIS_BCREVREGTRACKER_H
