//===- IRLoopRecords.cpp - Loop records of IR loops -----------------------===//

#include "velmor/Analysis/IRLoopRecords.h"

#include "llvm/InitializePasses.h"
#include "llvm/PassRegistry.h"

using namespace llvm;
using namespace velmor;

char IRLoopRecords::ID = 0;

INITIALIZE_PASS_BEGIN(IRLoopRecords, "velmor-loop-records", "Loop records",
                      true, true)
INITIALIZE_PASS_DEPENDENCY(LoopInfoWrapperPass)
INITIALIZE_PASS_END(IRLoopRecords, "velmor-loop-records", "Loop records", true,
                    true)

namespace {
/// Passes that require the records find the analysis registered at start-up.
struct IRLoopRecordsRegistration {
  IRLoopRecordsRegistration() {
    initializeIRLoopRecordsPass(*PassRegistry::getPassRegistry());
  }
};
} // namespace

static IRLoopRecordsRegistration Registration;

IRLoopRecords::IRLoopRecords() : FunctionPass(ID) {}

void IRLoopRecords::getAnalysisUsage(AnalysisUsage &AU) const {
  AU.addRequiredTransitive<LoopInfoWrapperPass>();
  AU.setPreservesAll();
}

bool IRLoopRecords::runOnFunction(Function &) {
  // A new function has new loops.
  Records.releaseMemory();
  return false;
}
