//===- CloneLoop.cpp - Second copies of loops and loop nests --------------===//

#include "velmor/Transforms/Utils/CloneLoop.h"
#include "velmor/Analysis/DbgRegTracker.h"
#include "velmor/Analysis/IRLoopRecords.h"
#include "velmor/Support/ErrorHandling.h"
#include "velmor/Transforms/Utils/DbgRegTracePasses.h"

#include "llvm/ADT/SmallPtrSet.h"
#include "llvm/Analysis/DominanceFrontier.h"
#include "llvm/Analysis/LoopInfo.h"
#include "llvm/Analysis/LoopPass.h"
#include "llvm/IR/Dominators.h"
#include "llvm/IR/Instructions.h"
#include "llvm/IR/Metadata.h"
#include "llvm/Transforms/Utils/Cloning.h"

#include <map>

using namespace llvm;
using namespace velmor;

/// The copy of \p V in \p VMap, or null.
static Value *lookup(ValueToValueMapTy &VMap, const Value *V) {
  auto It = VMap.find(V);
  return It == VMap.end() ? nullptr : static_cast<Value *>(It->second);
}

/// Gives the copy of \p BB a dominator-tree node (and a frontier entry)
/// shaped like \p BB's. A dominator that was copied as well is handled
/// first; the chain of such dominators is walked with an explicit stack, so
/// that a long chain cannot exhaust the call stack.
static void CloneDominatorInfo(BasicBlock *BB, ValueToValueMapTy &VMap,
                               DominatorTree *DT, DominanceFrontier *DF) {
  if (!DT)
    VELMOR_INTERNAL_ERROR("DominatorTree is not available");
  SmallVector<BasicBlock *, 8> Work{BB};
  while (!Work.empty()) {
    BasicBlock *Src = Work.back();
    auto *Copy = cast_or_null<BasicBlock>(lookup(VMap, Src));
    if (!Copy)
      VELMOR_INTERNAL_ERROR("BasicBlock clone is missing");
    if (DT->getNode(Copy)) {
      Work.pop_back();
      continue;
    }
    DomTreeNode *Node = DT->getNode(Src);
    if (!Node)
      VELMOR_INTERNAL_ERROR("BasicBlock does not have dominator info");
    DomTreeNode *IDom = Node->getIDom();
    if (!IDom)
      VELMOR_INTERNAL_ERROR("BasicBlock does not have immediate dominator");
    BasicBlock *Dom = IDom->getBlock();
    if (auto *DomCopy = cast_or_null<BasicBlock>(lookup(VMap, Dom))) {
      if (!DT->getNode(DomCopy)) {
        Work.push_back(Dom);
        continue;
      }
      Dom = DomCopy;
    }
    DT->addNewBlock(Copy, Dom);
    Work.pop_back();
    if (!DF)
      continue;
    DominanceFrontier::DomSetType Frontier;
    auto It = DF->find(Src);
    if (It != DF->end())
      for (BasicBlock *Member : It->second) {
        auto *MemberCopy = cast_or_null<BasicBlock>(lookup(VMap, Member));
        Frontier.insert(MemberCopy ? MemberCopy : Member);
      }
    DF->addBasicBlock(Copy, Frontier);
  }
}

/// Makes the copies use the copies: every operand, PHI incoming block and
/// local-value metadata operand found in \p VMap is replaced by its copy.
static void remapCopies(ArrayRef<BasicBlock *> NewBlocks,
                        ValueToValueMapTy &VMap, LoopInfo *LI,
                        DbgRegTracker *Trace) {
  SmallPtrSet<BasicBlock *, 4> DbgBlocks;
  for (BasicBlock *BB : NewBlocks)
    for (Instruction &I : *BB) {
      for (unsigned Idx = 0, E = I.getNumOperands(); Idx != E; ++Idx) {
        Value *Op = I.getOperand(Idx);
        if (auto *MAV = dyn_cast<MetadataAsValue>(Op)) {
          if (auto *Local = dyn_cast<LocalAsMetadata>(MAV->getMetadata()))
            if (Value *Mapped = lookup(VMap, Local->getValue()))
              I.setOperand(Idx, MetadataAsValue::get(
                                    I.getContext(),
                                    LocalAsMetadata::get(Mapped)));
          continue;
        }
        Value *Mapped = lookup(VMap, Op);
        if (!Mapped)
          continue;
        if (Trace)
          if (auto *MappedI = dyn_cast<Instruction>(Mapped))
            Trace->updateInsideLoop(Op, Mapped,
                                    LI->getLoopFor(MappedI->getParent()),
                                    DbgBlocks);
        I.setOperand(Idx, Mapped);
      }
      if (auto *PN = dyn_cast<PHINode>(&I))
        for (unsigned Idx = 0, E = PN->getNumIncomingValues(); Idx != E; ++Idx)
          if (Value *Mapped = lookup(VMap, PN->getIncomingBlock(Idx)))
            PN->setIncomingBlock(Idx, cast<BasicBlock>(Mapped));
    }
}

Loop *velmor::CloneLoop(Loop *L, LPPassManager *LPM, LoopInfo *LI,
                        ValueToValueMapTy &VMap, Pass *P) {
  if (!L->getSubLoops().empty())
    VELMOR_INTERNAL_ERROR("Use CloneNestLoop() when OrigL has sub loops");
  return CloneNestLoop(L, LPM, LI, VMap, P, ".clone", nullptr);
}

Loop *velmor::CloneNestLoop(Loop *L, LPPassManager *LPM, LoopInfo *LI,
                            ValueToValueMapTy &VMap, Pass *P,
                            const char *Suffix, DbgRegTracker *Trace) {
  DominatorTree *DT = nullptr;
  DominanceFrontier *DF = nullptr;
  LoopRecords<Loop> *Records = nullptr;
  if (P) {
    if (auto *W = P->getAnalysisIfAvailable<DominatorTreeWrapperPass>())
      DT = &W->getDomTree();
    if (auto *W = P->getAnalysisIfAvailable<DominanceFrontierWrapperPass>())
      DF = &W->getDominanceFrontier();
    if (auto *R = P->getAnalysisIfAvailable<IRLoopRecords>())
      Records = &R->getRecords();
  }
  BasicBlock *Header = L->getHeader();
  Function *F = L->getLoopLatch()->getParent();
  std::map<Loop *, Loop *> LoopMap;
  SmallVector<BasicBlock *, 16> NewBlocks;
  SmallVector<Loop *, 8> Worklist{L};
  Loop *Result = nullptr;
  while (!Worklist.empty()) {
    Loop *Src = Worklist.pop_back_val();
    Loop *Parent = Src->getParentLoop();
    if (Src != L) {
      auto It = LoopMap.find(Parent);
      if (It == LoopMap.end())
        VELMOR_INTERNAL_ERROR("cloned loop invalid");
      Parent = It->second;
    }
    Loop *New = LI->AllocateLoop();
    if (Parent)
      Parent->addChildLoop(New);
    else
      LI->addTopLevelLoop(New);
    if (LPM)
      LPM->addLoop(*New);
    if (!Result)
      Result = New;

    for (BasicBlock *BB : Src->blocks()) {
      BasicBlock *Copy;
      if (Src == L) {
        Copy = CloneBasicBlock(BB, VMap, Suffix);
        Copy->insertInto(F, Header);
        VMap[BB] = Copy;
        NewBlocks.push_back(Copy);
      } else {
        Copy = dyn_cast_or_null<BasicBlock>(lookup(VMap, BB));
        if (!Copy)
          VELMOR_INTERNAL_ERROR("cloned bb invalid");
        LI->removeBlock(Copy);
      }
      New->addBasicBlockToLoop(Copy, *LI);
    }
    LoopMap[Src] = New;
    CloneDbgValuesFromValueMap(VMap, Src->getHeader()->getParent(), nullptr);
    if (Src == L && DT)
      for (BasicBlock *BB : Src->blocks())
        CloneDominatorInfo(BB, VMap, DT, DF);
    if (New->getHeader() != lookup(VMap, Src->getHeader()))
      VELMOR_INTERNAL_ERROR("logical error!");
    if (Records && Records->isLICMTargetLoop(Src, false))
      Records->addLICMTargetLoop(New);
    for (Loop *Sub : Src->getSubLoops())
      Worklist.push_back(Sub);
  }
  remapCopies(NewBlocks, VMap, LI, Trace);
  return Result;
}
