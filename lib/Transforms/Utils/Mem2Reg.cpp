//===- Mem2Reg.cpp - The stack-slot promotion pass ------------------------===//
//
// Promotes the promotable allocas of each function's entry block, repeating
// until a scan finds none. Inline-assembly functions are never touched; at
// the minimum optimisation level only naked functions are promoted, since
// the others keep their variables in memory for the debugger.
//
//===----------------------------------------------------------------------===//

#include "velmor/IR/ParamAttr.h"
#include "velmor/PassTable/PassTable.h"
#include "velmor/Support/VelmorOptions.h"
#include "velmor/Transforms/Utils/PromoteMemToReg.h"

#include "llvm/ADT/Statistic.h"
#include "llvm/IR/Dominators.h"
#include "llvm/IR/Function.h"
#include "llvm/IR/Instructions.h"
#include "llvm/Pass.h"
#include "llvm/Support/CommandLine.h"
#include "llvm/Transforms/Utils/PromoteMemToReg.h"

#include <vector>

using namespace llvm;
using namespace velmor;

#define DEBUG_TYPE "mem2reg"

STATISTIC(NumPromoted, "Number of alloca's promoted");

// Accepted for command lines of the old promotion; every alloca that only
// casts feed lifetime markers is promoted either way.
static cl::opt<bool> EnablePromoteBitcasted(
    "enable-mem2reg-promote-bitcasted-alloca", cl::Hidden, cl::init(true),
    cl::desc("Enable to promote alloca used by bitcast"));

namespace {

class PromotePass : public FunctionPass {
public:
  static char ID;
  PromotePass() : FunctionPass(ID) {}

  StringRef getPassName() const override {
    return "Promote Memory to Register";
  }
  void getAnalysisUsage(AnalysisUsage &AU) const override {
    AU.addRequired<DominatorTreeWrapperPass>();
    AU.setPreservesCFG();
  }
  bool runOnFunction(Function &F) override;
};

} // namespace

char PromotePass::ID = 0;

bool PromotePass::runOnFunction(Function &F) {
  if (F.isDeclaration() || hasFunctionAttr(F, ParamAttr::InlineAsm))
    return false;
  if (OptimizeLevel == OptLevel::Nothing &&
      !hasFunctionAttr(F, ParamAttr::Naked))
    return false;

  DominatorTree &DT = getAnalysis<DominatorTreeWrapperPass>().getDomTree();
  BasicBlock &Entry = F.getEntryBlock();
  bool Changed = false;
  for (;;) {
    std::vector<AllocaInst *> Allocas;
    for (Instruction &I : Entry)
      if (auto *AI = dyn_cast<AllocaInst>(&I))
        if (llvm::isAllocaPromotable(AI))
          Allocas.push_back(AI);
    if (Allocas.empty())
      break;
    velmor::PromoteMemToReg(Allocas, DT);
    NumPromoted += Allocas.size();
    Changed = true;
  }
  return Changed;
}

// LLVM's registry names it in -debug-pass=Arguments listings.
static RegisterPass<PromotePass> LLVMRegistration("mem2reg",
                                                  "Promote Memory to Register");
static RegisterVelmorPass Registration("mem2reg", "Promote Memory to Register",
                                       velmor::callDefaultCtor<PromotePass>);

FunctionPass *velmor::createPromoteMemoryToRegisterPass() {
  return new PromotePass();
}
