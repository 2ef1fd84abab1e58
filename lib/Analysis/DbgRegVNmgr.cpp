//===- DbgRegVNmgr.cpp - Numbers of stop points and variables -------------===//

#include "velmor/Analysis/DbgRegVNmgr.h"
#include "velmor/Analysis/DbgInfoIntrinsics.h"
#include "velmor/Support/ErrorHandling.h"

#include "llvm/IR/GlobalVariable.h"

using namespace llvm;

namespace velmor {

// Shared by every numbering of the run, so numbers can be copied between the
// traces of two functions without clashes. Never reset.
static unsigned CrntDbgStopPointNumber = 0;
static unsigned CrntDbgVarInfoNumber = 0;

// Stop-point number reserved for "every stop point" in the trace's sets.
static constexpr unsigned AllRangeNumber = 0xFFFFFFFFu;

void DbgRegVNmgr::DbgRegVNmgrCallbackVH::deleted() {
  Value *V = getValPtr();
  if (!V)
    VELMOR_INTERNAL_ERROR("logical error");
  DbgRegVNmgr *M = Owner;
  auto VarIt = M->VarInfoToNum.find(V);
  if (VarIt != M->VarInfoToNum.end()) {
    M->NumToVarInfo.erase(VarIt->second);
    M->VarInfoToNum.erase(VarIt); // Destroys this handle.
    return;
  }
  auto DSPIt = M->DSPToNum.find(V);
  if (DSPIt != M->DSPToNum.end()) {
    M->NumToDSP.erase(DSPIt->second);
    M->DSPToNum.erase(DSPIt); // Destroys this handle.
    return;
  }
  VELMOR_INTERNAL_ERROR("not Deleted");
}

bool DbgRegVNmgr::existDbgStopPoint(unsigned Num) const {
  return NumToDSP.count(Num);
}

bool DbgRegVNmgr::existDbgStopPoint(const DbgStopPointInst *DSP) const {
  return DSPToNum.find(static_cast<const Value *>(DSP)) != DSPToNum.end();
}

bool DbgRegVNmgr::existDbgVarInfo(unsigned Num) const {
  return NumToVarInfo.count(Num);
}

bool DbgRegVNmgr::existDbgVarInfo(const GlobalValue *GV) const {
  return VarInfoToNum.find(static_cast<const Value *>(GV)) !=
         VarInfoToNum.end();
}

unsigned DbgRegVNmgr::getDbgStopPointNumber(const DbgStopPointInst *DSP) const {
  if (!DSP)
    VELMOR_INTERNAL_ERROR("logical error");
  auto It = DSPToNum.find(static_cast<const Value *>(DSP));
  if (It == DSPToNum.end())
    VELMOR_INTERNAL_ERROR("logical error");
  return It->second;
}

unsigned DbgRegVNmgr::insertDbgStopPointNumber(DbgStopPointInst *DSP) {
  if (existDbgStopPoint(DSP))
    VELMOR_INTERNAL_ERROR("DSP exist in Map");
  unsigned Num = CrntDbgStopPointNumber++;
  if (CrntDbgStopPointNumber == AllRangeNumber)
    VELMOR_INTERNAL_ERROR("logical error");
  NumToDSP.emplace(Num, DSP);
  DSPToNum.emplace(DbgRegVNmgrCallbackVH(DSP, this), Num);
  return Num;
}

unsigned DbgRegVNmgr::getOrInsertDbgStopPointNumber(DbgStopPointInst *DSP) {
  if (!DSP)
    VELMOR_INTERNAL_ERROR("Precondition Error DSP is null");
  auto It = DSPToNum.find(static_cast<const Value *>(DSP));
  if (It != DSPToNum.end())
    return It->second;
  return insertDbgStopPointNumber(DSP);
}

DbgStopPointInst *DbgRegVNmgr::getDbgStopPoint(unsigned Num) const {
  auto It = NumToDSP.find(Num);
  if (It == NumToDSP.end())
    VELMOR_INTERNAL_ERROR("not found");
  return It->second;
}

unsigned DbgRegVNmgr::insertDbgVarInfoNumber(GlobalVariable *GV) {
  if (existDbgVarInfo(GV))
    VELMOR_INTERNAL_ERROR("logical error");
  unsigned Num = CrntDbgVarInfoNumber++;
  if (CrntDbgVarInfoNumber == 0)
    VELMOR_INTERNAL_ERROR("logical error");
  NumToVarInfo.emplace(Num, GV);
  VarInfoToNum.emplace(DbgRegVNmgrCallbackVH(GV, this), Num);
  return Num;
}

unsigned DbgRegVNmgr::getOrInsertDbgVarInfoNumber(GlobalVariable *GV) {
  if (!GV)
    VELMOR_INTERNAL_ERROR("logical error");
  auto It = VarInfoToNum.find(static_cast<const Value *>(GV));
  if (It != VarInfoToNum.end())
    return It->second;
  return insertDbgVarInfoNumber(GV);
}

GlobalVariable *DbgRegVNmgr::getDbgVarInfo(unsigned Num) const {
  auto It = NumToVarInfo.find(Num);
  if (It == NumToVarInfo.end())
    VELMOR_INTERNAL_ERROR("not found");
  return It->second;
}

void DbgRegVNmgr::getDbgStopPointNumbers(SparseBitVector<128> &Set) const {
  for (const auto &Entry : NumToDSP)
    Set.set(Entry.first);
}

} // namespace velmor
