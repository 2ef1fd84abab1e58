//===- DbgIntrinsicTracker.h - Index of debug marker calls ------*- C++ -*-===//
//
// A module pass that indexes, per function, the declaration and stop-point
// calls of a module. The index is filled lazily on the first query after it
// was emptied, from the use list of the marker function, and is not kept up
// to date when calls are created or deleted later.
//
//===----------------------------------------------------------------------===//

#ifndef VELMOR_ANALYSIS_DBGINTRINSICTRACKER_H
#define VELMOR_ANALYSIS_DBGINTRINSICTRACKER_H

#include "llvm/ADT/DenseMap.h"
#include "llvm/ADT/StringRef.h"
#include "llvm/Pass.h"

#include <vector>

namespace velmor {

class DbgInfoIntrinsic;

class DbgIntrinsicTracker : public llvm::ModulePass {
public:
  using CallList = std::vector<DbgInfoIntrinsic *>;
  using CallIndex = llvm::DenseMap<llvm::Function *, CallList>;

  static char ID;

  DbgIntrinsicTracker();

  void getAnalysisUsage(llvm::AnalysisUsage &AU) const override;
  /// Remembers \p M and empties both indexes; scans nothing.
  bool runOnModule(llvm::Module &M) override;

  /// \p F's declaration calls, most recently created first.
  CallList &getDbgDeclare(llvm::Function *F);
  /// \p F's stop-point calls, most recently created first.
  CallList &getDbgStopPoint(llvm::Function *F);

  /// Files every call of the function \p Name of the module.
  void getDbgIntrinsics(llvm::StringRef Name);
  /// Files \p I under \p F when it is a declaration or stop point.
  void addToList(llvm::Function *F, DbgInfoIntrinsic *I);

  /// The indexes, open to the passes that use them.
  CallIndex DbgDeclareMap;
  CallIndex DbgStopPointMap;

private:
  llvm::Module *TheModule = nullptr;
};

llvm::ModulePass *createDbgIntrinsicTrackerPass();

} // namespace velmor

#endif // VELMOR_ANALYSIS_DBGINTRINSICTRACKER_H
