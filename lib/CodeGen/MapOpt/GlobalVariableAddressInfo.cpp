//===- GlobalVariableAddressInfo.cpp - One variable of a base -------------===//
//
// The displacement flows from an address load along the recorded chains:
// every instruction that reads the address receives the displacement that
// reaches it plus what it adds itself, and passes the displacement plus
// what it adds to its result on to the readers of that result.
//
//===----------------------------------------------------------------------===//

#include "velmor/CodeGen/MapOpt/GlobalVariableAddressInfo.h"
#include "velmor/CodeGen/MemoryOperandIndex.h"
#include "velmor/Support/ErrorHandling.h"

#include "llvm/ADT/SmallPtrSet.h"
#include "llvm/CodeGen/MachineInstr.h"
#include "llvm/CodeGen/MachineOperand.h"
#include "llvm/IR/GlobalVariable.h"
#include "llvm/Support/raw_ostream.h"

using namespace llvm;
using namespace velmor;

void GlobalVariableAddressInfo::addMapOptTargetInstInfo(
    const MachineInstr &MI, const MachineOperand &MO,
    const MemoryOperandIndex &Index) {
  int64_t PreAdd = 0;
  if (Index.HasDispOperand) {
    if (Index.DispOperandIndex >= MI.getNumOperands())
      VELMOR_INTERNAL_ERROR("getOperand() out of range!");
    const MachineOperand &Disp = MI.getOperand(Index.DispOperandIndex);
    if (!Disp.isImm())
      VELMOR_INTERNAL_ERROR("Wrong MachineOperand accessor");
    PreAdd = Disp.getImm();
  }
  addMapOptTargetInstInfo(MI, MO, PreAdd);
}

void GlobalVariableAddressInfo::addMapOptTargetInstInfo(
    const MachineInstr &MI, const MachineOperand &MO, int64_t PreAdd) {
  // The operand is checked before an entry is created, so that no entry
  // ever stands without a use.
  AddressUseOperand Use(MO, GV, PreAdd);
  TargetInsts.try_emplace(&MI, MI).first->second.Uses.push_back(Use);
}

void GlobalVariableAddressInfo::setOffsetFromBase(int64_t Offset) {
  Offs = Offset;
  for (const MachineInstr *Load : AddressLoads)
    setDispToAddressUses(*Load);
}

void GlobalVariableAddressInfo::setDispToAddressUses(const MachineInstr &Load) {
  auto It = TargetInsts.find(&Load);
  if (It == TargetInsts.end())
    VELMOR_INTERNAL_ERROR("Failed to get MapOptTargetInstInfo.");
  const MapOptTargetInstInfo &Info = It->second;
  DispWorkList WorkList;
  if (Info.Def.Op) {
    // A load that adds a constant to the address it loads passes the sum
    // on, like every other instruction of the chain.
    for (const MachineOperand *U : Info.Def.Uses)
      WorkList.emplace_back(U, Offs + Info.Def.PostAdd);
  } else {
    WorkList.emplace_back(Info.Uses.front().Op, Offs);
  }
  // In machine SSA every reading operand has one definition, so a chain
  // from the load reaches each operand once; an operand reached again means
  // that the recorded definitions form a cycle, which would never end.
  SmallPtrSet<const MachineOperand *, 16> Reached;
  while (!WorkList.empty()) {
    if (!Reached.insert(WorkList.back().first).second)
      VELMOR_INTERNAL_ERROR("Cyclic address chain.");
    setDispToMapOptTargetInstInfo(WorkList);
  }
}

void GlobalVariableAddressInfo::setDispToMapOptTargetInstInfo(
    DispWorkList &WorkList) {
  auto [Op, D] = WorkList.back();
  WorkList.pop_back();
  auto It = TargetInsts.find(Op->getParent());
  if (It == TargetInsts.end())
    return;
  MapOptTargetInstInfo &Info = It->second;
  Info.updateDisp(Op, D);
  if (Info.Def.Op)
    for (const MachineOperand *U : Info.Def.Uses)
      WorkList.emplace_back(U, D + Info.Def.PostAdd);
}

void GlobalVariableAddressInfo::print(raw_ostream &OS) const {
  if (!GV)
    VELMOR_INTERNAL_ERROR("Invalid GlobalVariableAddressInfo.");
  OS << "**** GlobalVariableAddressInfo ****\n";
  OS << "GV = " << GV->getName() << ", OFFS = " << Offs << "\n";
  OS << "GlobalVariable address load inst:\n";
  OS.flush();
  for (const MachineInstr *Load : AddressLoads)
    Load->dump();
  OS << "MAP optimize target inst:\n";
  OS.flush();
  for (const auto &Entry : TargetInsts)
    Entry.second.print(errs());
}
