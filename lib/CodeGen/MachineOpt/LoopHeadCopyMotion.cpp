//===- LoopHeadCopyMotion.cpp - Header copies moved out of loops ----------===//
//
// The motion of a loop header's copy of the latch's tested register into the
// preheader is switched off: -disable-loop-head-copy-motion stays on, and
// asking for the pass with it off stops the run, since the motion was never
// checked against the present rules of the machine code. With the option
// on, every loop is left as it is.
//
//===----------------------------------------------------------------------===//

#include "velmor/CodeGen/MachineIR/MachineLoopPass.h"
#include "velmor/CodeGen/MachineOpt/MachineOptPasses.h"
#include "velmor/Support/ErrorHandling.h"

#include "llvm/Support/CommandLine.h"

using namespace llvm;
using namespace velmor;

static cl::opt<bool> DisableLoopHeadCopyMotion(
    "disable-loop-head-copy-motion", cl::Hidden, cl::init(true),
    cl::desc("Disable loop head copy motion optimization"));

namespace {
class LoopHeadCopyMotion : public MachineLoopPass {
public:
  static char ID;
  LoopHeadCopyMotion() : MachineLoopPass(ID) {}

  StringRef getPassName() const override { return "Loop-Head Copy Motion"; }

  bool runOnMachineLoop(MachineLoop &) override { return false; }
};
} // namespace

char LoopHeadCopyMotion::ID = 0;

FunctionPass *velmor::createLoopHeadCopyMotionPass(const TargetMachine *) {
  if (!DisableLoopHeadCopyMotion)
    InternalLogicalError("使用する前に未テスト区画をテストすること、またこれを作"
                         "った当時と中間表現のルールが変わっているので点検すること",
                         "lib/CodeGen/LoopHeadCopyMotion", __LINE__);
  return new LoopHeadCopyMotion();
}
