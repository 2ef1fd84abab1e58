//===- LoopFlagProvider.cpp - Marks that loop passes leave on headers -----===//

#include "velmor/IR/LoopFlagProvider.h"
#include "velmor/IR/ParamAttr.h"
#include "llvm/ADT/DenseMap.h"
#include "llvm/Analysis/LoopInfo.h"
#include "llvm/IR/BasicBlock.h"
#include "llvm/IR/ValueHandle.h"
#include "llvm/Support/raw_ostream.h"
#include <memory>

using namespace llvm;
using namespace velmor;

namespace {

/// One block's flags, dropped from the table when the block is destroyed.
class FlagEntry final : public CallbackVH {
public:
  explicit FlagEntry(BasicBlock *BB) : CallbackVH(BB) {}
  void deleted() override;
  LoopFlagProvider Flags;
};

/// The table of all blocks with flags. It is never destroyed, so that
/// blocks that outlive static destruction find it intact.
DenseMap<const BasicBlock *, std::unique_ptr<FlagEntry>> &getTable() {
  static auto *Table =
      new DenseMap<const BasicBlock *, std::unique_ptr<FlagEntry>>();
  return *Table;
}

void FlagEntry::deleted() {
  // Erasing destroys this handle: nothing may follow.
  getTable().erase(cast<BasicBlock>(getValPtr()));
}

} // end anonymous namespace

void LoopFlagProvider::initLoopFlags() {
  LoopRotation = UnrollingBody = UnrollingRemainder = false;
  SignedPred = UnsignedPred = InfLoop = IndVarShift = false;
}

void LoopFlagProvider::copyLoopFlags(const LoopFlagProvider &Other) {
  LoopRotation |= Other.LoopRotation;
  UnrollingBody |= Other.UnrollingBody;
  UnrollingRemainder |= Other.UnrollingRemainder;
  SignedPred |= Other.SignedPred;
  UnsignedPred |= Other.UnsignedPred;
  InfLoop |= Other.InfLoop;
  IndVarShift |= Other.IndVarShift;
}

LoopFlagProvider &velmor::getOrCreateLoopFlags(BasicBlock &BB) {
  std::unique_ptr<FlagEntry> &Entry = getTable()[&BB];
  if (!Entry)
    Entry = std::make_unique<FlagEntry>(&BB);
  return Entry->Flags;
}

const LoopFlagProvider *velmor::getLoopFlags(const BasicBlock &BB) {
  auto &Table = getTable();
  auto It = Table.find(&BB);
  return It == Table.end() ? nullptr : &It->second->Flags;
}

void velmor::clearLoopFlags(BasicBlock &BB) { getTable().erase(&BB); }

void velmor::copyLoopFlagsToClone(const BasicBlock &Src, BasicBlock &Clone) {
  if (const LoopFlagProvider *Flags = getLoopFlags(Src)) {
    // Copy first: creating the clone's entry may move the table.
    LoopFlagProvider Copy = *Flags;
    getOrCreateLoopFlags(Clone).copyLoopFlags(Copy);
  }
}

bool velmor::mayFoldEmptyBlock(const BasicBlock &BB) {
  const LoopFlagProvider *Flags = getLoopFlags(BB);
  return !Flags || !Flags->hasInfLoop();
}

void velmor::moveLoopFlagsToSuccessor(BasicBlock &BB, BasicBlock &Succ) {
  const LoopFlagProvider *Flags = getLoopFlags(BB);
  if (!Flags)
    return;
  LoopFlagProvider Copy = *Flags;
  getOrCreateLoopFlags(Succ).copyLoopFlags(Copy);
  clearLoopFlags(BB);
}

void velmor::clearLoopFlagsOutsideHeaders(Function &F, const LoopInfo &LI) {
  if (hasFunctionAttr(F, ParamAttr::InlineAsm))
    return;
  for (BasicBlock &BB : F) {
    const Loop *L = LI.getLoopFor(&BB);
    if (!L || L->getHeader() != &BB)
      clearLoopFlags(BB);
  }
}

void velmor::printLoopFlags(const BasicBlock &BB, raw_ostream &OS) {
  const LoopFlagProvider *Flags = getLoopFlags(BB);
  if (!Flags)
    return;
  OS << "\t;LoopFlags=";
  if (Flags->hasLoopRotation())
    OS << "|Rotation";
  if (Flags->hasLoopUnrollingBody())
    OS << "|UnrollingBody";
  if (Flags->hasLoopUnrollingRemainder())
    OS << "|UnrollingRemainder";
  if (Flags->hasLoopSignedPredicateBeforeIndVarSimplify())
    OS << "|SignedPred";
  if (Flags->hasLoopUnsignedPredicateBeforeIndVarSimplify())
    OS << "|UnsignedPred";
  if (Flags->hasInfLoop())
    OS << "|InfLoop";
}
