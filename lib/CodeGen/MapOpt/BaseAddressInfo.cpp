//===- BaseAddressInfo.cpp - Chosen base registers ------------------------===//

#include "velmor/CodeGen/MapOpt/BaseAddressInfo.h"
#include "velmor/CodeGen/MapOpt/GlobalVariableMap.h"
#include "velmor/Support/ErrorHandling.h"

#include "llvm/CodeGen/MachineInstr.h"
#include "llvm/IR/GlobalVariable.h"
#include "llvm/Support/raw_ostream.h"

using namespace llvm;
using namespace velmor;

const GlobalVariableAddressInfo *
BaseAddressInfo::getGlobalVariableAddressInfo(const GlobalVariable &GV) const {
  auto It = GVInfos.find(&GV);
  return It == GVInfos.end() ? nullptr : &It->second;
}

void BaseAddressInfo::addGlobalVariableAddressInfo(
    const GlobalVariableAddressInfo &Info) {
  if (!Info.GV || !GVInfos.emplace(Info.GV, Info).second)
    VELMOR_INTERNAL_ERROR("Invalid GlobalVariable");
}

void BaseAddressInfo::setBaseAddressOffset(int64_t NewOffset,
                                           const GlobalVariableMap &Map) {
  Offset = NewOffset;
  for (auto &Entry : GVInfos) {
    GlobalVariableAddressInfo &Info = Entry.second;
    // Without an anchor no distance can be known.
    long Dist = 0;
    if (!Base || !Map.getDistance(*Base, *Entry.first, Dist))
      VELMOR_INTERNAL_ERROR("Failed to set offset of base address.");
    Info.Offs = Dist - Offset;
    for (const MachineInstr *Load : Info.AddressLoads)
      Info.setDispToAddressUses(*Load);
  }
}

void BaseAddressInfo::collectMapOptTargetInstInfo(
    const MachineInstr &MI,
    SmallVectorImpl<const MapOptTargetInstInfo *> &Infos) const {
  for (const auto &Entry : GVInfos) {
    auto It = Entry.second.TargetInsts.find(&MI);
    if (It != Entry.second.TargetInsts.end())
      Infos.push_back(&It->second);
  }
}

void BaseAddressInfo::collectMapOptTargetInstInfo(
    const MachineInstr &MI, SmallVectorImpl<MapOptTargetInstInfo *> &Infos) {
  for (auto &Entry : GVInfos) {
    auto It = Entry.second.TargetInsts.find(&MI);
    if (It != Entry.second.TargetInsts.end())
      Infos.push_back(&It->second);
  }
}

const AddressUseOperand *
BaseAddressInfo::getAddressUseOperand(const MachineInstr &MI,
                                      const MachineOperand &Op) const {
  SmallVector<const MapOptTargetInstInfo *, 4> Infos;
  collectMapOptTargetInstInfo(MI, Infos);
  for (const MapOptTargetInstInfo *Info : Infos)
    if (const AddressUseOperand *Use = Info->getAddressUseOperand(Op))
      return Use;
  return nullptr;
}

const AddressDefineOperand *
BaseAddressInfo::getAddressDefineOperand(const MachineInstr &MI) const {
  SmallVector<const MapOptTargetInstInfo *, 4> Infos;
  collectMapOptTargetInstInfo(MI, Infos);
  if (Infos.size() > 1)
    VELMOR_INTERNAL_ERROR("Invalid MAP result.");
  if (Infos.empty() || !Infos.front()->Def.Op)
    return nullptr;
  return &Infos.front()->Def;
}

void BaseAddressInfo::print(raw_ostream &OS) const {
  OS << "**** BaseAddressInfo ****\n";
  OS << "BASE = ";
  if (Base)
    OS << Base->getName();
  else
    OS << "<NULL>";
  if (Offset > 0)
    OS << "+" << Offset;
  else if (Offset < 0)
    OS << Offset;
  if (MBB) {
    OS << ", MBB = #" << MBB->getNumber() << ", POS = ";
    if (InsertPos == MBB->end()) {
      OS << "<END>";
    } else {
      OS.flush();
      InsertPos->dump();
    }
  }
  OS << ", REG = " << Reg << "\n";
  for (const auto &Entry : GVInfos)
    Entry.second.print(OS);
}

void BaseAddressInfoSet::print(raw_ostream &OS) const {
  for (const BaseAddressInfo &Info : Infos) {
    Info.print(OS);
    OS << "\n";
  }
}
