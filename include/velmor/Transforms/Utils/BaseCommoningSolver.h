//===- BaseCommoningSolver.h - One integer base for nearby addresses -*- C++ -*-//
//
// Splits the address of every getelementptr of a function into its
// non-constant terms (the key) and a constant byte displacement, groups the
// addresses with equal keys and bases whose first member dominates the rest,
// limits the span of each group and rewrites each group as one integer base
// address plus constant displacements, converted back to pointers.
//
//===----------------------------------------------------------------------===//

#ifndef VELMOR_TRANSFORMS_UTILS_BASECOMMONINGSOLVER_H
#define VELMOR_TRANSFORMS_UTILS_BASECOMMONINGSOLVER_H

#include "velmor/Transforms/Utils/InstructionCommoningSolver.h"

#include "llvm/ADT/ArrayRef.h"
#include "llvm/ADT/DenseMap.h"
#include "llvm/ADT/SmallPtrSet.h"
#include "llvm/ADT/SmallVector.h"

#include <cstdint>
#include <list>
#include <map>
#include <memory>
#include <vector>

namespace llvm {
class AnalysisUsage;
class Argument;
class BasicBlock;
class DataLayout;
class DominatorTree;
class Function;
class GetElementPtrInst;
class IntegerType;
class Value;
} // namespace llvm

namespace velmor {

struct OffsetKeyElement {
  int64_t Stride;
  llvm::Value *V;
};

using OffsetKey = llvm::SmallVector<OffsetKeyElement, 4>;

struct DerivedOffsetInfo {
  llvm::GetElementPtrInst *I;
  int64_t Offset;
  bool operator<(const DerivedOffsetInfo &O) const { return I < O.I; }
};

struct BaseOffsetInfo {
  llvm::Value *Base;
  llvm::GetElementPtrInst *Origin;
  int64_t BaseOffset;
  int64_t HighestOffset = 0;
  int64_t LowestOffset = 0;
  std::vector<DerivedOffsetInfo> Derived;
  llvm::GetElementPtrInst *InsertPt;
  bool OriginDominatesAll = true;
};

class BaseCommoningSolver {
public:
  BaseCommoningSolver(llvm::Function &F, llvm::DominatorTree &DT,
                      const llvm::DataLayout &DL, bool Commoning);
  virtual ~BaseCommoningSolver() = default;
  virtual void getAnalysisUsage(llvm::AnalysisUsage &AU) const;

  /// The lower and upper displacement limits, in elements.
  static int getLowerIdxForDisp();
  static int getUpperIdxForDisp();

  void evaluate();
  void refine();
  void transform();

  unsigned getNumEvaluated() const { return NumEvaluated; }
  unsigned getNumBases() const { return NumBases; }
  unsigned getNumReplaced() const { return NumReplaced; }

  using RecordMap =
      std::multimap<const OffsetKey *, std::unique_ptr<BaseOffsetInfo>>;
  const RecordMap &getRecords() const { return Records; }

  /// The key and constant byte offset of \p GEP's address.
  void calculateOffsetInfo(llvm::GetElementPtrInst *GEP, OffsetKey &Key,
                           int64_t &Offset, int64_t &Extra);

private:
  llvm::Function &F;
  llvm::DominatorTree &DT;
  const llvm::DataLayout &DL;
  unsigned NumEvaluated = 0;
  unsigned NumBases = 0;
  unsigned NumReplaced = 0;
  RecordMap Records;
  unsigned NumRecords = 0;
  std::list<std::unique_ptr<OffsetKey>> Keys;
  unsigned NumKeys = 0;
  llvm::IntegerType *IntPtrTy = nullptr;
  std::map<const llvm::Argument *, unsigned> ArgNumbers;
  std::map<const llvm::BasicBlock *, unsigned> BlockNumbers;
  unsigned BlockCounter = 0;
  InstructionCommoningSolver Commoner;
  bool Commoning;
  llvm::SmallPtrSet<llvm::Instruction *, 16> ReplacedSet;
  llvm::DenseMap<llvm::Value *, llvm::Value *> ReplacementMap;

  void evaluateTargetInsts(llvm::ArrayRef<llvm::GetElementPtrInst *> List);
  void evaluateTargetInst(llvm::GetElementPtrInst *GEP);
  void getTargetInsts(std::vector<llvm::GetElementPtrInst *> &List);
  void createGEPListBB(llvm::BasicBlock *BB,
                       std::vector<llvm::GetElementPtrInst *> &List);
  bool isStructMemberOtherThanArray(llvm::GetElementPtrInst *GEP);
  const OffsetKey *findRegisteredOffsetKey(const OffsetKey &Key);
  bool isArrayOrSameStructMember(llvm::GetElementPtrInst *Origin,
                                 llvm::GetElementPtrInst *GEP);
  BaseOffsetInfo *createOffsetInfo(llvm::Value *Base,
                                   llvm::GetElementPtrInst *GEP,
                                   int64_t BaseOffset, int64_t DerivedOffset,
                                   const OffsetKey *Key);
  bool keysEqual(const OffsetKey &A, const OffsetKey &B) const;
  void sortElements(llvm::MutableArrayRef<OffsetKeyElement> Elements);
  unsigned blockNumber(const llvm::BasicBlock *BB);

  void refineBaseOffsetByLowerLimit(BaseOffsetInfo &R);
  void refineBaseAddressByUpperLimit(const OffsetKey *Key, BaseOffsetInfo &R);
  uint64_t getTypeSize(const BaseOffsetInfo &R);
  static void updateOffsetRange(BaseOffsetInfo &R, int64_t Offset);
  void updateDerivedOffset(BaseOffsetInfo &R, int64_t Delta);
  int64_t getOffsetValue(const BaseOffsetInfo &R, llvm::GetElementPtrInst *GEP);
  bool isSingleUseBaseAddress(const OffsetKey *Key, const BaseOffsetInfo &R);
  void outputBaseAddress(const OffsetKey *Key, BaseOffsetInfo &R);
  llvm::Value *outputNonConstantPartOfBaseAddress(const OffsetKey &Key,
                                                  llvm::GetElementPtrInst *I);
  llvm::Value *hasCastInst(const OffsetKeyElement &E,
                           llvm::GetElementPtrInst *I);
  llvm::Value *createCastedOriginPtrOf(llvm::GetElementPtrInst *I);
  void outputDerivedOffset(const OffsetKey &Key, BaseOffsetInfo &R,
                           llvm::Value *Base);
  bool validateAddress(const OffsetKey &Key, const BaseOffsetInfo &R,
                       const DerivedOffsetInfo &Member);
  void addToCommoner(llvm::Value *V);
};

} // namespace velmor

#endif // VELMOR_TRANSFORMS_UTILS_BASECOMMONINGSOLVER_H
