//===- VektTemporarilyAnguRegOperandAdder.cpp - Angu unit accesses --------===//

#include "VektTemporarilyAnguRegOperandAdder.h"

#include "velmor/Support/ErrorHandling.h"

#include "llvm/Analysis/ConstantFolding.h"
#include "llvm/CodeGen/MachineFunction.h"
#include "llvm/CodeGen/MachineInstr.h"
#include "llvm/CodeGen/MachineMemOperand.h"
#include "llvm/IR/Constants.h"
#include "llvm/IR/Instruction.h"

using namespace llvm;
using velmor::AnguRegisterInfo;

/// The absolute address that \p MMO refers to when its IR value is a
/// constant expression folding to an integer turned into a pointer.
static bool constantAddressOf(const MachineMemOperand &MMO,
                              const DataLayout &DL, uint64_t &Address) {
  const auto *CE = dyn_cast_or_null<ConstantExpr>(MMO.getValue());
  if (!CE)
    return false;
  const auto *Folded = dyn_cast<ConstantExpr>(ConstantFoldConstant(CE, DL));
  if (!Folded || Folded->getOpcode() != Instruction::IntToPtr)
    return false;
  const auto *Int = dyn_cast<ConstantInt>(Folded->getOperand(0));
  if (!Int)
    return false;
  Address = Int->getValue().zextOrTrunc(64).getZExtValue();
  return true;
}

bool velmor::VektTemporarilyAnguRegOperandAdder::collectAnguAccess(
    MachineFunction &MF, const AnguRegisterInfo &Map,
    std::vector<AnguAccessEntry> &AnguAccess) {
  if (!AnguAccess.empty())
    VELMOR_INTERNAL_ERROR("anguAccessは空であることが前提.");
  const DataLayout &DL = MF.getDataLayout();
  bool HasCall = false;
  for (MachineBasicBlock &MBB : MF)
    for (MachineInstr &MI : MBB) {
      if (MI.getDesc().isCall())
        HasCall = true;
      for (const MachineMemOperand *MMO : MI.memoperands()) {
        uint64_t Address;
        AnguRegisterInfo::AnguRegister Reg;
        if (!constantAddressOf(*MMO, DL, Address) ||
            !Map.getRegByAddress(Address, Reg) ||
            !AnguRegisterInfo::isDataReg(Reg))
          continue;
        AnguAccess.push_back({&MI, Reg, MMO->isStore()});
      }
    }
  return HasCall;
}
