//===- BaseAddressSelection.cpp - Addressing from a base register ---------===//

#include "velmor/CodeGen/MapOpt/BaseAddressSelection.h"
#include "velmor/CodeGen/MapOpt/MapOptTargetAnalyzer.h"
#include "velmor/Support/ErrorHandling.h"

#include "llvm/ADT/SmallPtrSet.h"
#include "llvm/CodeGen/MachineFunction.h"
#include "llvm/CodeGen/MachineRegisterInfo.h"

using namespace llvm;
using namespace velmor;

BaseAddressSelection::~BaseAddressSelection() = default;

const MapOptTargetAnalyzer &
BaseAddressSelection::getExistingAnalyzer(const MachineInstr &MI) const {
  const MapOptTargetAnalyzer *A = getAnalyzer(MI);
  if (!A)
    VELMOR_INTERNAL_ERROR("Failed to get MapOptTargetAnalyzer.");
  return *A;
}

void BaseAddressSelection::collectBaseAddressCandidates() {
  for (MachineBasicBlock &MBB : MF)
    for (MachineInstr &MI : MBB) {
      const MapOptTargetAnalyzer *A = getAnalyzer(MI);
      const MachineOperand *Op = nullptr;
      if (A && A->isGlobalVariableAddressLoadInst(MI, &Op))
        collectMapOptTargets(MI, *Op);
    }
}

void BaseAddressSelection::collectMapOptTargets(const MachineInstr &MI,
                                                const MachineOperand &Op) {
  const MapOptTargetAnalyzer &A = getExistingAnalyzer(MI);
  long Offset = 0;
  const GlobalVariable *GV = A.getGlobalVariableAndOffset(Op, Offset);
  if (!GV)
    VELMOR_INTERNAL_ERROR("Failed to get GlobalVariable.");
  GlobalVariableAddressInfo *G = getOrCreateGlobalVariableAddressInfo(*GV);
  if (!G)
    VELMOR_INTERNAL_ERROR("Failed to get GlobalVariableAddressInfo.");
  G->AddressLoads.push_back(const_cast<MachineInstr *>(&MI));

  const MachineRegisterInfo &MRI = MF.getRegInfo();
  SmallVector<const MachineOperand *, 16> WorkList{&Op};
  while (!WorkList.empty()) {
    const MachineOperand *O = WorkList.pop_back_val();
    const MachineInstr &U = *O->getParent();
    const MapOptTargetAnalyzer *UA = getAnalyzer(U);
    if (!UA || !UA->analyzeMapOptTarget(U, *O, *G))
      continue;
    MapOptTargetInstInfo &Info = G->TargetInsts.find(&U)->second;
    if (!Info.Def.Op)
      continue;
    if (!Info.Def.Op->isReg())
      VELMOR_INTERNAL_ERROR("This is not a register operand!");
    Register Reg = Info.Def.Op->getReg();
    if (!Reg)
      VELMOR_INTERNAL_ERROR("this is not a register!");
    if (!Reg.isVirtual())
      VELMOR_INTERNAL_ERROR("Failed to get virtual register.");
    for (const MachineOperand &Use : MRI.use_operands(Reg)) {
      Info.Def.Uses.push_back(&Use);
      WorkList.push_back(&Use);
    }
  }
}

void BaseAddressSelection::collectBaseAddressOffsets(
    const BaseAddressInfo &Info, std::set<long> &Offsets) {
  const GlobalVariableAddressInfo *Own =
      Info.Base ? Info.getGlobalVariableAddressInfo(*Info.Base) : nullptr;
  if (!Own)
    return;
  for (const auto &Entry : Own->TargetInsts)
    for (const AddressUseOperand &Use : Entry.second.Uses)
      for (long K = 0; K != 4; ++K)
        Offsets.insert(Use.Disp - K);
}

bool BaseAddressSelection::isSelectedBaseAddress(
    const BaseAddressInfo &Info) const {
  for (const auto &GVEntry : Info.GVInfos)
    for (const auto &Entry : GVEntry.second.TargetInsts) {
      const MachineInstr &MI = *Entry.first;
      const MapOptTargetAnalyzer &A = getExistingAnalyzer(MI);
      if (A.isCombinee(MI, Info) || A.isCombinerInstruction(MI, Info))
        return true;
    }
  return false;
}

bool BaseAddressSelection::optimizeInsts(BaseAddressInfo &Info) const {
  // Everything is decided before the first rewrite, which may delete
  // instructions that later answers would look at.
  SmallVector<MachineInstr *, 32> Collected;
  SmallPtrSet<const MachineInstr *, 32> Seen;
  for (auto &GVEntry : Info.GVInfos)
    for (auto &Entry : GVEntry.second.TargetInsts) {
      const MachineInstr &MI = *Entry.first;
      if (Seen.count(&MI))
        continue;
      const MapOptTargetAnalyzer &A = getExistingAnalyzer(MI);
      if (A.isCombinee(MI, Info)) {
        SmallVector<MapOptTargetInstInfo *, 4> Infos;
        Info.collectMapOptTargetInstInfo(MI, Infos);
        Infos.front()->IsDeletable = true;
      } else if (!A.isCombinerInstruction(MI, Info)) {
        continue;
      }
      Seen.insert(&MI);
      Collected.push_back(const_cast<MachineInstr *>(&MI));
    }
  for (MachineInstr *MI : Collected)
    getExistingAnalyzer(*MI).optimizeInst(*MI, Info);
  return !Collected.empty();
}
