//===- DbgRegVNmgr.h - Numbers of stop points and variables -----*- C++ -*-===//
//
// The debug-value trace stores stop points and variable descriptors as
// numbers. A DbgRegVNmgr hands those numbers out from two process-wide
// counters (so numbers are unique across all functions and never reused),
// translates in both directions, and forgets a number when its object dies.
//
//===----------------------------------------------------------------------===//

#ifndef VELMOR_ANALYSIS_DBGREGVNMGR_H
#define VELMOR_ANALYSIS_DBGREGVNMGR_H

#include "llvm/ADT/SparseBitVector.h"
#include "llvm/IR/ValueHandle.h"

#include <map>

namespace llvm {
class GlobalValue;
class GlobalVariable;
} // namespace llvm

namespace velmor {

class DbgStopPointInst;

/// Orders value handles (and plain pointers) by the address of their value.
template <typename HandleT> struct ValueHandleLess {
  using is_transparent = void;
  static const llvm::Value *get(const HandleT &H) { return H; }
  static const llvm::Value *get(const llvm::Value *V) { return V; }
  template <typename A, typename B> bool operator()(const A &L, const B &R) const {
    return get(L) < get(R);
  }
};

class DbgRegVNmgr {
public:
  /// Watches one numbered object and drops its number when it is deleted. A
  /// replaced object keeps its number until it is deleted.
  class DbgRegVNmgrCallbackVH final : public llvm::CallbackVH {
    DbgRegVNmgr *Owner;

  public:
    DbgRegVNmgrCallbackVH(llvm::Value *V, DbgRegVNmgr *Owner)
        : CallbackVH(V), Owner(Owner) {}
    void deleted() override;
  };

  DbgRegVNmgr() = default;
  DbgRegVNmgr(const DbgRegVNmgr &) = delete;
  DbgRegVNmgr &operator=(const DbgRegVNmgr &) = delete;

  bool existDbgStopPoint(unsigned Num) const;
  bool existDbgStopPoint(const DbgStopPointInst *DSP) const;
  bool existDbgVarInfo(unsigned Num) const;
  bool existDbgVarInfo(const llvm::GlobalValue *GV) const;

  unsigned getDbgStopPointNumber(const DbgStopPointInst *DSP) const;
  unsigned insertDbgStopPointNumber(DbgStopPointInst *DSP);
  unsigned getOrInsertDbgStopPointNumber(DbgStopPointInst *DSP);
  DbgStopPointInst *getDbgStopPoint(unsigned Num) const;

  unsigned insertDbgVarInfoNumber(llvm::GlobalVariable *GV);
  unsigned getOrInsertDbgVarInfoNumber(llvm::GlobalVariable *GV);
  llvm::GlobalVariable *getDbgVarInfo(unsigned Num) const;

  /// Sets the bit of every known stop-point number in \p Set.
  void getDbgStopPointNumbers(llvm::SparseBitVector<128> &Set) const;

  /// True when at least one variable is numbered.
  bool hasDbgVarInfo() const { return !NumToVarInfo.empty(); }

private:
  using HandleMap = std::map<DbgRegVNmgrCallbackVH, unsigned,
                             ValueHandleLess<DbgRegVNmgrCallbackVH>>;

  std::map<unsigned, DbgStopPointInst *> NumToDSP;
  HandleMap DSPToNum;
  std::map<unsigned, llvm::GlobalVariable *> NumToVarInfo;
  HandleMap VarInfoToNum;
};

} // namespace velmor

#endif // VELMOR_ANALYSIS_DBGREGVNMGR_H
