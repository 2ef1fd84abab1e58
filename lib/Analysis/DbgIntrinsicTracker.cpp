//===- DbgIntrinsicTracker.cpp - Index of debug marker calls --------------===//

#include "velmor/Analysis/DbgIntrinsicTracker.h"
#include "velmor/Analysis/DbgInfoIntrinsics.h"
#include "velmor/PassTable/PassTable.h"

#include "llvm/IR/Module.h"
#include "llvm/PassRegistry.h"

using namespace llvm;
using namespace velmor;

char DbgIntrinsicTracker::ID = 0;

// Passes that require the index find it through LLVM's registry.
static RegisterPass<DbgIntrinsicTracker>
    LLVMRegistration("dbg-intrinsic-tracker", "keep track dbg intrinsics", false,
                 false);
static RegisterVelmorPass
    TableRegistration("dbg-intrinsic-tracker", "keep track dbg intrinsics",
                      llvm::callDefaultCtor<DbgIntrinsicTracker>);

DbgIntrinsicTracker::DbgIntrinsicTracker() : ModulePass(ID) {}

void DbgIntrinsicTracker::getAnalysisUsage(AnalysisUsage &AU) const {
  AU.setPreservesAll();
}

bool DbgIntrinsicTracker::runOnModule(Module &M) {
  TheModule = &M;
  DbgDeclareMap.clear();
  DbgStopPointMap.clear();
  return false;
}

DbgIntrinsicTracker::CallList &DbgIntrinsicTracker::getDbgDeclare(Function *F) {
  if (DbgDeclareMap.empty())
    getDbgIntrinsics(getDbgMarkerName(DbgMarkerKind::Declare));
  return DbgDeclareMap[F];
}

DbgIntrinsicTracker::CallList &
DbgIntrinsicTracker::getDbgStopPoint(Function *F) {
  if (DbgStopPointMap.empty())
    getDbgIntrinsics(getDbgMarkerName(DbgMarkerKind::StopPoint));
  return DbgStopPointMap[F];
}

void DbgIntrinsicTracker::getDbgIntrinsics(StringRef Name) {
  if (!TheModule)
    return;
  Function *Marker = TheModule->getFunction(Name);
  if (!Marker)
    return;
  for (User *U : Marker->users()) {
    auto *Call = dyn_cast<DbgInfoIntrinsic>(U);
    if (!Call || Call->getCalledFunction() != Marker || !Call->getParent())
      continue;
    addToList(Call->getFunction(), Call);
  }
}

void DbgIntrinsicTracker::addToList(Function *F, DbgInfoIntrinsic *I) {
  switch (I->getMarkerKind()) {
  case DbgMarkerKind::Declare:
    DbgDeclareMap[F].push_back(I);
    break;
  case DbgMarkerKind::StopPoint:
    DbgStopPointMap[F].push_back(I);
    break;
  default:
    break;
  }
}

ModulePass *velmor::createDbgIntrinsicTrackerPass() {
  return new DbgIntrinsicTracker();
}
