//===- DbgRegTracker.h - Per-function debug-value trace ---------*- C++ -*-===//
//
// The debug-value trace of one function: which IR value holds which source
// variable at which stop point, and which argument carries which parameter.
// Transformations keep it current through the update operations; value
// handles keep it valid when LLVM replaces or deletes a traced value. Each
// function's trace lives in a side table and dies with the function.
//
//===----------------------------------------------------------------------===//

#ifndef VELMOR_ANALYSIS_DBGREGTRACKER_H
#define VELMOR_ANALYSIS_DBGREGTRACKER_H

#include "velmor/Analysis/DbgRegVNmgr.h"

#include "llvm/ADT/DenseMap.h"
#include "llvm/ADT/STLFunctionalExtras.h"
#include "llvm/ADT/SmallPtrSet.h"
#include "llvm/ADT/SmallVector.h"
#include "llvm/ADT/SparseBitVector.h"
#include "llvm/IR/ValueHandle.h"
#include "llvm/Transforms/Utils/ValueMapper.h"

#include <map>

namespace llvm {
class Argument;
class BasicBlock;
class DominatorTree;
class Function;
class GlobalVariable;
class Loop;
} // namespace llvm

namespace velmor {

class BCRevRegTracker;
class DbgDeclareInst;
class DbgStopPointInst;

/// Whether an undefined value may become the holder of a variable.
extern bool EnableDRTAddingUndefReg;

class DbgRegTracker {
public:
  /// Watches a traced value: deletion drops its trace, replacement of all
  /// its uses hands the trace over to the new value.
  class DbgRegCallbackVH final : public llvm::CallbackVH {
    DbgRegTracker *Owner;

  public:
    DbgRegCallbackVH(llvm::Value *V, DbgRegTracker *Owner)
        : CallbackVH(V), Owner(Owner) {}
    void deleted() override;
    void allUsesReplacedWith(llvm::Value *New) override;
  };

  /// Stop-point numbers; AllRange stands for every stop point.
  using DSPSet = llvm::SparseBitVector<128>;
  /// Variable number to the stop points at which the value holds it.
  using VarMap = std::map<unsigned, DSPSet>;
  using TraceMapTy =
      std::map<DbgRegCallbackVH, VarMap, ValueHandleLess<DbgRegCallbackVH>>;
  using ParamMapTy = std::map<llvm::Argument *, unsigned>;
  /// Original value to its copy, as the cloning utilities record it.
  using CloneMap = llvm::DenseMap<const llvm::Value *, llvm::Value *>;

  static constexpr unsigned AllRange = 0xFFFFFFFFu;

  DbgRegTracker() = default;
  DbgRegTracker(const DbgRegTracker &) = delete;
  DbgRegTracker &operator=(const DbgRegTracker &) = delete;

  // Registry.
  static DbgRegTracker *getDbgRegTracker(const llvm::Function *F);
  static DbgRegTracker *createDbgRegTracker(llvm::Function *F);
  static void eraseDbgRegTracker(llvm::Function *F);
  /// Hands \p From's trace, when it has one, over to \p To, which replaces
  /// it; \p From is left without a trace.
  static void moveDbgRegTracker(llvm::Function *From, llvm::Function *To);

  // Declarations.
  static bool moveToEntryBlock(DbgDeclareInst *D);
  static void unlinkLocalVariable(DbgDeclareInst *D);

  const char *getLabel() const { return Label; }
  void setLabel(const char *L) { Label = L; }

  // Recording.
  void add(llvm::Value *V, llvm::GlobalVariable *Var, DbgStopPointInst *DSP);
  void add(DbgDeclareInst *D);
  void addParam(llvm::Argument *A, unsigned VarNum);
  void addParam(llvm::Argument *A, llvm::GlobalVariable *Var);
  void addParam(DbgDeclareInst *D);
  void updateParam(llvm::Argument *Old,
                   llvm::SmallVectorImpl<llvm::Argument *> &New);
  void remove(llvm::Value *V);
  bool contains(const llvm::Value *V) const;
  bool containsParam(const llvm::Argument *A) const;
  void clear();
  void dump() const;
  void dumpParams() const;

  // Numbering.
  unsigned addManagedDbgStopPoint(DbgStopPointInst *DSP);
  unsigned addManagedDbgVarInfo(llvm::GlobalVariable *Var);
  bool existDbgStopPoint(const DbgStopPointInst *DSP) const;
  bool existDbgVarInfo(const llvm::GlobalValue *GV) const;
  const DbgRegVNmgr &getNumbering() const { return VNmgr; }

  // Updates.
  void update(llvm::Value *Old, llvm::Value *New, DbgStopPointInst *DSP);
  void updateAll(llvm::Value *Old, llvm::Value *New,
                 llvm::SmallPtrSetImpl<llvm::BasicBlock *> &Kept);
  void updateBasicBlock(llvm::Value *Old, llvm::Value *New,
                        llvm::BasicBlock *BB, bool AfterNew);
  void updateInsideLoop(llvm::Value *Old, llvm::Value *New, llvm::Loop *L,
                        llvm::SmallPtrSetImpl<llvm::BasicBlock *> &Skip);
  void updateOutsideLoop(llvm::Value *Old, llvm::Value *New, llvm::Loop *L);
  void expandAllRangeValues(DSPSet &S) const;
  void setAllRangeDSP(DSPSet &S, const DbgRegTracker &DRT) const;

  // Cloning.
  void clone(const CloneMap &VMap, const BCRevRegTracker &Rev);
  void clone(const llvm::ValueToValueMapTy &VMap, const BCRevRegTracker &Rev);
  void cloneFromOtherDRT(const CloneMap &VMap, DbgRegTracker &Other);
  void cloneFromOtherDRT(const llvm::ValueToValueMapTy &VMap,
                         DbgRegTracker &Other);
  void cloneFromOtherDRT(const CloneMap &VMap, TraceMapTy &Trace,
                         DbgRegTracker &Other);
  void cloneFromOtherDRT(const CloneMap &VMap, llvm::Value *V, VarMap &Inner,
                         DbgRegTracker &Other);
  void cloneFromOtherDRT(const CloneMap &VMap, llvm::Value *V,
                         llvm::GlobalVariable *Var, DSPSet &S,
                         DbgRegTracker &Other);

  // Verification.
  void resetInvalidStoppoint(llvm::Value *V, DSPSet &S,
                             llvm::DominatorTree *DT) const;
  void verify(llvm::DominatorTree *DT);

  // Reverse view.
  void getBCRevRegTracker(BCRevRegTracker &Rev, llvm::Function *F) const;
  void getRevRegData(llvm::Value *V, llvm::GlobalVariable *Var,
                     const DSPSet &S, BCRevRegTracker &Rev) const;
  void getRevRegData(llvm::Value *V, const VarMap &Inner,
                     BCRevRegTracker &Rev) const;

  /// Read access for listings and tests.
  const TraceMapTy &getTraceMap() const { return TraceMap; }
  const ParamMapTy &getParamMap() const { return ParamMap; }
  /// The variables and stop points that \p V holds; null when untraced.
  const VarMap *lookup(const llvm::Value *V) const;

private:
  VarMap &getOrCreateEntry(llvm::Value *V);
  llvm::GlobalVariable *getVarOrError(unsigned VarNum) const;
  void updateCollected(llvm::Value *Old, llvm::Value *New,
                       llvm::function_ref<bool(DbgStopPointInst *)> Select);

  DbgRegVNmgr VNmgr;
  const char *Label = "dbg-reg-tracker";
  TraceMapTy TraceMap;
  ParamMapTy ParamMap;
};

} // namespace velmor

#endif // VELMOR_ANALYSIS_DBGREGTRACKER_H
