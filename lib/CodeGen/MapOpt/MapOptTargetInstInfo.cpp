//===- MapOptTargetInstInfo.cpp - One instruction using an address --------===//
//
// The print formats write the surrounding text to the given stream and the
// instructions through their own dump, which goes to the error stream.
//
//===----------------------------------------------------------------------===//

#include "velmor/CodeGen/MapOpt/MapOptTargetInstInfo.h"
#include "velmor/Support/ErrorHandling.h"

#include "llvm/CodeGen/MachineInstr.h"
#include "llvm/CodeGen/MachineOperand.h"
#include "llvm/IR/GlobalVariable.h"
#include "llvm/Support/raw_ostream.h"

using namespace llvm;
using namespace velmor;

/// "op#N in <instruction>": the operand's position in its instruction and
/// the instruction's dump.
static void printOperandPlace(raw_ostream &OS, const MachineOperand &MO) {
  const MachineInstr *MI = MO.getParent();
  if (!MI)
    VELMOR_INTERNAL_ERROR("Invalid MachineOperand.");
  OS << "op#" << MI->getOperandNo(&MO) << " in ";
  OS.flush();
  MI->dump();
}

AddressUseOperand::AddressUseOperand(const MachineOperand &Op,
                                     const GlobalVariable *GV, int64_t PreAdd)
    : Op(&Op), GV(GV), PreAdd(PreAdd) {
  if (!Op.isReg() && !Op.isImm() && !Op.isGlobal())
    VELMOR_INTERNAL_ERROR("Invalid MachineOperand.");
}

void AddressUseOperand::print(raw_ostream &OS) const {
  OS << "use ";
  printOperandPlace(OS, *Op);
  OS << ", GV = " << GV->getName() << ", disp = " << Disp
     << ", preAdd = " << PreAdd << "\n";
}

void AddressDefineOperand::print(raw_ostream &OS) const {
  if (!Op) {
    OS << "NO DEF\n";
    return;
  }
  OS << "def ";
  printOperandPlace(OS, *Op);
  OS << ", GV = " << GV->getName() << ", postAdd = " << PostAdd << "\n";
  for (const MachineOperand *U : Uses) {
    OS << "  use ";
    printOperandPlace(OS, *U);
  }
}

const AddressUseOperand *
MapOptTargetInstInfo::getAddressUseOperand(const MachineOperand &Op) const {
  for (const AddressUseOperand &U : Uses)
    if (U.Op == &Op)
      return &U;
  return nullptr;
}

void MapOptTargetInstInfo::updateDisp(const MachineOperand *Op, int64_t D) {
  for (AddressUseOperand &U : Uses)
    if (U.Op == Op)
      U.Disp = D + U.PreAdd;
}

void MapOptTargetInstInfo::print(raw_ostream &OS) const {
  OS << "target : ";
  OS.flush();
  MI->dump();
  OS << "USER :\n";
  OS.flush();
  for (const AddressUseOperand &U : Uses)
    U.print(errs());
  OS << "DEF :\n";
  OS.flush();
  Def.print(errs());
  OS << "isDeletable : " << (IsDeletable ? "true" : "false") << "\n";
}
