//===- MachineLoopRecords.cpp - Loop records of machine loops -------------===//

#include "velmor/CodeGen/MachineIR/MachineLoopRecords.h"

#include "llvm/InitializePasses.h"
#include "llvm/PassRegistry.h"

using namespace llvm;
using namespace velmor;

char MachineLoopRecords::ID = 0;

INITIALIZE_PASS_BEGIN(MachineLoopRecords, "velmor-machine-loop-records",
                      "Machine loop records", true, true)
INITIALIZE_PASS_DEPENDENCY(MachineLoopInfo)
INITIALIZE_PASS_END(MachineLoopRecords, "velmor-machine-loop-records",
                    "Machine loop records", true, true)

namespace {
/// Passes that require the records find the analysis registered at start-up.
struct MachineLoopRecordsRegistration {
  MachineLoopRecordsRegistration() {
    initializeMachineLoopRecordsPass(*PassRegistry::getPassRegistry());
  }
};
} // namespace

static MachineLoopRecordsRegistration Registration;

MachineLoopRecords::MachineLoopRecords() : MachineFunctionPass(ID) {}

void MachineLoopRecords::getAnalysisUsage(AnalysisUsage &AU) const {
  AU.addRequiredTransitive<MachineLoopInfo>();
  AU.setPreservesAll();
  MachineFunctionPass::getAnalysisUsage(AU);
}

bool MachineLoopRecords::runOnMachineFunction(MachineFunction &MF) {
  // A new function has new loops.
  Records.releaseMemory();
  return false;
}
