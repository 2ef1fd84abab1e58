//===- MachineDbgValueVerifier.cpp - Check PHIs and debug values ----------===//
//
// Runs right after selection and again right before allocation. In a
// function that holds debug values it makes sure every block starts with its
// PHIs, and it deletes each DBG_VALUE whose first operand names a virtual
// register with no definition, or with one that does not come before it
// (same block) or does not dominate its block.
//
//===----------------------------------------------------------------------===//

#include "velmor/CodeGen/MachineIR/MachineDbgValueVerifier.h"
#include "velmor/CodeGen/MachineIR/MachineFunctionRecord.h"
#include "velmor/PassTable/PassTable.h"
#include "velmor/Support/ErrorHandling.h"

#include "llvm/ADT/SmallVector.h"
#include "llvm/CodeGen/MachineDominators.h"
#include "llvm/CodeGen/MachineFunctionPass.h"
#include "llvm/CodeGen/MachineRegisterInfo.h"
#include "llvm/CodeGen/TargetOpcodes.h"

using namespace llvm;
using namespace velmor;

namespace {
class MachineDbgValueVerifier : public MachineFunctionPass {
  MachineRegisterInfo *MRI = nullptr;
  MachineDominatorTree *DT = nullptr;
  bool Changed = false;

  bool isDefinedBefore(const MachineInstr &DbgValue, Register Reg) const;
  void verifyBlock(MachineBasicBlock &MBB);

public:
  static char ID;
  MachineDbgValueVerifier() : MachineFunctionPass(ID) {}

  StringRef getPassName() const override { return "Machine DbgValue Modifier"; }

  void getAnalysisUsage(AnalysisUsage &AU) const override {
    AU.setPreservesCFG();
    AU.addRequired<MachineDominatorTree>();
    MachineFunctionPass::getAnalysisUsage(AU);
  }

  bool runOnMachineFunction(MachineFunction &MF) override;
};
} // namespace

char MachineDbgValueVerifier::ID = 0;

/// Whether the definition of \p Reg comes before \p DbgValue: earlier in the
/// same block, or in a block that dominates the DBG_VALUE's.
bool MachineDbgValueVerifier::isDefinedBefore(const MachineInstr &DbgValue,
                                              Register Reg) const {
  const MachineInstr *Def = MRI->getVRegDef(Reg);
  if (!Def)
    return false;
  const MachineBasicBlock *MBB = DbgValue.getParent();
  if (Def->getParent() != MBB)
    return DT->dominates(Def->getParent(), MBB);
  for (const MachineInstr &MI : *MBB) {
    if (&MI == Def)
      return true;
    if (&MI == &DbgValue)
      return false;
  }
  return false;
}

void MachineDbgValueVerifier::verifyBlock(MachineBasicBlock &MBB) {
  SmallVector<MachineInstr *, 8> Dead;
  bool SeenNonPHI = false;
  for (MachineInstr &MI : MBB) {
    if (MI.isPHI()) {
      if (SeenNonPHI)
        VELMOR_INTERNAL_ERROR("Detect MI before PHI");
      continue;
    }
    SeenNonPHI = true;
    if (MI.getOpcode() != TargetOpcode::DBG_VALUE)
      continue;
    if (MI.getNumOperands() == 0)
      VELMOR_INTERNAL_ERROR("getOperand() out of range!");
    const MachineOperand &First = MI.getOperand(0);
    if (!First.isReg())
      continue;
    Register Reg = First.getReg();
    if (!Reg)
      VELMOR_INTERNAL_ERROR("this is not a register!");
    if (Reg.isVirtual() && !isDefinedBefore(MI, Reg))
      Dead.push_back(&MI);
  }
  while (!Dead.empty()) {
    Dead.pop_back_val()->eraseFromParent();
    Changed = true;
  }
}

bool MachineDbgValueVerifier::runOnMachineFunction(MachineFunction &MF) {
  if (!hasDebugValues(MF))
    return false;
  MRI = &MF.getRegInfo();
  DT = &getAnalysis<MachineDominatorTree>();
  Changed = false;
  for (MachineBasicBlock &MBB : MF)
    verifyBlock(MBB);
  return Changed;
}

FunctionPass *velmor::createMachineDbgValueVerifierPass() {
  return new MachineDbgValueVerifier();
}

static Pass *createVerifier() { return createMachineDbgValueVerifierPass(); }

static RegisterVelmorPass Registration("machine-dbgvalue-verify",
                                       "Machine DbgValue Modifier",
                                       createVerifier);
