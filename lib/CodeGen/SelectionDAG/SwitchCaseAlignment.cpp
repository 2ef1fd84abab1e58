//===- SwitchCaseAlignment.cpp - Alignment of switch destinations ---------===//

#include "velmor/CodeGen/SelectionDAG/SwitchCaseAlignment.h"

#include "llvm/ADT/SmallPtrSet.h"
#include "llvm/CodeGen/MachineFunction.h"
#include "llvm/IR/BasicBlock.h"
#include "llvm/IR/Constants.h"
#include "llvm/IR/Metadata.h"
#include "llvm/Support/Alignment.h"

using namespace llvm;
using namespace velmor;

/// The metadata kind on a block's terminator that holds the alignment.
static const char *const AlignmentMark = "velmor.case.align";

void velmor::setSwitchCaseAlignmentMark(BasicBlock &BB, unsigned Alignment) {
  LLVMContext &Ctx = BB.getContext();
  BB.getTerminator()->setMetadata(
      AlignmentMark,
      MDNode::get(Ctx, ConstantAsMetadata::get(ConstantInt::get(
                           Type::getInt32Ty(Ctx), Alignment))));
}

unsigned velmor::getSwitchCaseAlignmentMark(const BasicBlock &BB) {
  const Instruction *Term = BB.getTerminator();
  const MDNode *Mark = Term ? Term->getMetadata(AlignmentMark) : nullptr;
  if (!Mark)
    return 0;
  return unsigned(
      mdconst::extract<ConstantInt>(Mark->getOperand(0))->getZExtValue());
}

char SwitchCaseAlignment::ID = 0;

MachineFunctionPass *velmor::createSwitchCaseAlignmentPass() {
  return new SwitchCaseAlignment();
}

void SwitchCaseAlignment::getAnalysisUsage(AnalysisUsage &AU) const {
  AU.setPreservesAll();
  MachineFunctionPass::getAnalysisUsage(AU);
}

bool SwitchCaseAlignment::runOnMachineFunction(MachineFunction &MF) {
  bool Changed = false;
  // The first machine block of an IR block in layout is where its code
  // starts; later ones continue it.
  SmallPtrSet<const BasicBlock *, 16> Started;
  for (MachineBasicBlock &MBB : MF) {
    const BasicBlock *BB = MBB.getBasicBlock();
    if (!BB || !Started.insert(BB).second)
      continue;
    if (unsigned Alignment = getSwitchCaseAlignmentMark(*BB)) {
      if (!isPowerOf2_32(Alignment))
        continue;
      MBB.setAlignment(Align(Alignment));
      Changed = true;
    }
  }
  return Changed;
}
