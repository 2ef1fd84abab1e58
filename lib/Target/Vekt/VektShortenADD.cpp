//===- VektShortenADD.cpp - Adds of the base address ----------------------===//
//
// The register named by -vekt-base-addr-reg holds -vekt-base-addr-value, so
// adding that value as an immediate equals adding the register, which needs
// no immediate field.
//
//===----------------------------------------------------------------------===//

#include "VektShortenADD.h"
#include "MCTargetDesc/VektMCTargetDesc.h"
#include "VektSubtarget.h"
#include "velmor/PassTable/PassTable.h"

#include "llvm/CodeGen/MachineFunctionPass.h"
#include "llvm/CodeGen/TargetInstrInfo.h"

using namespace llvm;
using namespace velmor;

namespace {
class VektShortenADD final : public MachineFunctionPass {
public:
  static char ID;
  VektShortenADD() : MachineFunctionPass(ID) {}

  StringRef getPassName() const override {
    return "Vekt ADD_I32/S*_R instruction shortener";
  }
  bool runOnMachineFunction(MachineFunction &MF) override;
};
} // namespace

char VektShortenADD::ID = 0;

static bool isImmediateAdd(unsigned Opcode) {
  return Opcode == velmor::Vekt::ADD_I32_R || Opcode == velmor::Vekt::ADD_S24_R ||
         Opcode == velmor::Vekt::ADD_S16_R || Opcode == velmor::Vekt::ADD_S8_R;
}

bool VektShortenADD::runOnMachineFunction(MachineFunction &MF) {
  const auto &ST = MF.getSubtarget<velmor::VektSubtarget>();
  unsigned BaseReg = ST.getBaseAddressRegister();
  if (!BaseReg)
    return false;
  uint32_t BaseValue = ST.getBaseAddressValue();
  const TargetInstrInfo &TII = *ST.getInstrInfo();

  bool Changed = false;
  for (MachineBasicBlock &MBB : MF)
    for (MachineInstr &MI : MBB) {
      if (!isImmediateAdd(MI.getOpcode()) || !MI.getOperand(1).isImm() ||
          uint32_t(MI.getOperand(1).getImm()) != BaseValue)
        continue;
      MI.setDesc(TII.get(velmor::Vekt::ADD_R_R));
      MI.getOperand(1).ChangeToRegister(BaseReg, /*isDef=*/false);
      Changed = true;
    }
  return Changed;
}

FunctionPass *velmor::createVektShortenADDPass() { return new VektShortenADD(); }

static RegisterVelmorPass X("vekt-shorten-add",
                            "Vekt ADD_I32/S*_R instruction shortener",
                            velmor::callDefaultCtor<VektShortenADD>);
