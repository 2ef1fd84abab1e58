//===- SimpleSpiller.cpp - A reload before every read ---------------------===//

#include "velmor/CodeGen/RegAlloc/SimpleSpiller.h"
#include "velmor/CodeGen/RegAlloc/LiveIntervalAnalysis.h"
#include "velmor/CodeGen/RegAlloc/VirtRegMap.h"
#include "velmor/Support/ErrorHandling.h"

#include "llvm/ADT/Statistic.h"
#include "llvm/CodeGen/MachineFunction.h"
#include "llvm/CodeGen/MachineInstrBuilder.h"
#include "llvm/CodeGen/MachineRegisterInfo.h"
#include "llvm/CodeGen/TargetInstrInfo.h"
#include "llvm/CodeGen/TargetSubtargetInfo.h"

using namespace llvm;
namespace velmor {

#define DEBUG_TYPE "spiller"

STATISTIC(NumLoads, "Number of loads added");
STATISTIC(NumStores, "Number of stores added");

bool SimpleSpiller::runOnMachineFunction(MachineFunction &MF, VirtRegMap &VRM,
                                         LiveIntervals &LIs) {
  MachineRegisterInfo &MRI = MF.getRegInfo();
  const TargetInstrInfo &TII = *MF.getSubtarget().getInstrInfo();
  const TargetRegisterInfo &TRI = *MF.getSubtarget().getRegisterInfo();
  SmallVector<unsigned, 4> LoadedRegs;
  SmallVector<unsigned, 2> WholeDefs;
  for (MachineBasicBlock &MBB : MF) {
    for (MachineBasicBlock::iterator MII = MBB.begin(); MII != MBB.end();
         ++MII) {
      MachineInstr &MI = *MII;
      unsigned Index = 0;
      bool Indexed = false;
      for (MachineOperand &MO : MI.operands()) {
        if (!MO.isReg() || !MO.getReg() || !MO.getReg().isVirtual())
          continue;
        unsigned V = MO.getReg();
        unsigned P = VRM.getPhys(V);
        if (MI.isDebugInstr()) {
          // A debug value of a register without a home loses its location.
          MO.setReg(P);
          MO.setSubReg(0);
          continue;
        }
        if (!P)
          VELMOR_INTERNAL_ERROR("virtual register without a register");
        if (!Indexed) {
          Index = LIs.getInstructionIndex(&MI);
          Indexed = true;
        }
        bool Spilled = !VRM.isAssignedReg(V);
        if (Spilled) {
          int SS = VRM.getStackSlot(V);
          if (SS == VirtRegMap::NO_STACK_SLOT)
            VELMOR_INTERNAL_ERROR("spilled register without stack slot");
          const TargetRegisterClass *RC = MRI.getRegClass(V);
          if (MO.readsReg() && !is_contained(LoadedRegs, V)) {
            TII.loadRegFromStackSlot(MBB, MI, P, SS, RC, &TRI);
            VRM.addSpillSlotUse(SS, &*std::prev(MII));
            LoadedRegs.push_back(V);
            ++NumLoads;
          }
          if (MO.isDef()) {
            TII.storeRegToStackSlot(MBB, std::next(MII), P, /*isKill=*/true,
                                    SS, RC, &TRI);
            VRM.addSpillSlotUse(SS, &*std::next(MII));
            MO.setIsDead(false);
            ++NumStores;
          }
        }
        if (MO.isUse() && !MO.isUndef())
          MO.setIsKill(LIs.hasInterval(V) &&
                       LIs.getInterval(V).killedAt(Index));
        if (unsigned Sub = MO.getSubReg()) {
          // An undefined part of a partial definition is defined as a whole,
          // so that later reads of the whole register read a defined value.
          if (MO.isDef() && MO.isUndef())
            WholeDefs.push_back(P);
          P = TRI.getSubReg(P, Sub);
          MO.setSubReg(0);
          if (MO.isDef())
            MO.setIsUndef(false);
        }
        MO.setReg(P);
      }
      for (unsigned P : WholeDefs)
        MachineInstrBuilder(MF, MI).addReg(P, RegState::ImplicitDefine);
      WholeDefs.clear();
      LoadedRegs.clear();
    }
  }
  return true;
}

} // namespace velmor
