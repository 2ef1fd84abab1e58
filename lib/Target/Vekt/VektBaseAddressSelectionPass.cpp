//===- VektBaseAddressSelectionPass.cpp - Globals off one base ------------===//
//
// A Vekt function loads the address of each global variable it touches
// with a 6-byte MOV.L #var, Rn. When the distances between variables are
// fixed, one base register loaded at the top of the function serves them
// all: accesses take the base register with a displacement, and address
// loads that are still needed become a copy or a short add off the base.
//
//===----------------------------------------------------------------------===//

#include "VektBaseAddressSelectionPass.h"
#include "MCTargetDesc/VektMCTargetDesc.h"
#include "VektMemoryAccessInfoDictionaryManager.h"
#include "VektTargetMachine.h"
#include "velmor/CodeGen/AroundAllocation/SimplifiedRegisterLiveAnalysis.h"
#include "velmor/CodeGen/IOP/IOPWriter.h"
#include "velmor/CodeGen/MachineIR/MachineModule.h"
#include "velmor/CodeGen/MapOpt/BaseAddressEvaluatorBasedOnErasableInstSize.h"
#include "velmor/CodeGen/MapOpt/BaseAddressSelectionForSingleBase.h"
#include "velmor/CodeGen/MapOpt/GlobalVariableMap.h"
#include "velmor/CodeGen/MapOpt/MapOptTargetAnalyzerForCombinee.h"
#include "velmor/CodeGen/MapOpt/MapOptTargetAnalyzerForMemoryAccess.h"
#include "velmor/IR/IRQueries.h"
#include "velmor/PassTable/PassTable.h"
#include "velmor/Quorvane/ImmediateRange.h"
#include "velmor/Support/ErrorHandling.h"
#include "velmor/Support/MapFileOption.h"
#include "velmor/Target/TargetMachineSettings.h"
#include "velmor/Target/VelmorRegisterHooks.h"

#include "llvm/CodeGen/MachineFunctionPass.h"
#include "llvm/CodeGen/MachineInstrBuilder.h"
#include "llvm/CodeGen/MachineRegisterInfo.h"
#include "llvm/CodeGen/TargetInstrInfo.h"
#include "llvm/IR/Module.h"

using namespace llvm;
using namespace velmor;

namespace velmor {

class VektMapOptTargetAnalyzerForOneMemoryAccess final
    : public MapOptTargetAnalyzerForMemoryAccess {
public:
  const MemoryAccessInfo *
  getMemoryAccessInfo(const MachineInstr &MI) const override {
    return VektMemoryAccessInfoDictionaryManager::get().getOneMemoryAccessInfo(
        MI);
  }
};

class VektMapOptTargetAnalyzerForTwoMemoryAccess final
    : public MapOptTargetAnalyzerForMemoryAccess {
public:
  const MemoryAccessInfo *
  getMemoryAccessInfo(const MachineInstr &MI) const override {
    return VektMemoryAccessInfoDictionaryManager::get().getTwoMemoryAccessInfo(
        MI);
  }
};

/// Address loads (MOV.L #var, Rn) and the additions of constants to
/// addresses. An address load that must stay becomes a copy of the base
/// register or an add off it; the add writes FLAGS, so it is used only
/// where FLAGS is dead.
class VektMapOptTargetAnalyzerForCombinee final
    : public MapOptTargetAnalyzerForCombinee {
public:
  VektMapOptTargetAnalyzerForCombinee(const BaseAddressSelection &Selection,
                                      const TargetRegisterInfo &TRI)
      : MapOptTargetAnalyzerForCombinee(Selection),
        FlagsLiveness(std::make_unique<SimplifiedRegisterLiveAnalysis>(
            unsigned(velmor::Vekt::FLAGS), TRI)) {}

  bool
  isGlobalVariableAddressLoadInst(const MachineInstr &MI,
                                  const MachineOperand **Op) const override;
  bool isCombinerInstruction(const MachineInstr &MI,
                             const BaseAddressInfo &Info) const override;
  unsigned getOutputOpc(const MachineInstr &MI,
                        const BaseAddressInfo &Info) const override;
  const CombineeInfo *getCombineeInfo(const MachineInstr &MI) const override {
    return VektMemoryAccessInfoDictionaryManager::get().getCombineeInfo(MI);
  }
  using MapOptTargetAnalyzerForCombinee::rewriteAddressLoad;
  void rewriteAddressLoad(MachineInstr &MI, BaseAddressInfo &Info,
                          const TargetInstrInfo *TII, unsigned Opcode,
                          long Distance) const override;

private:
  std::unique_ptr<SimplifiedRegisterLiveAnalysis> FlagsLiveness;
};

class VektBaseAddressSelectionForSingleBase final
    : public BaseAddressSelectionForSingleBase {
public:
  using BaseAddressSelectionForSingleBase::BaseAddressSelectionForSingleBase;

  const MapOptTargetAnalyzer *
  getAnalyzer(const MachineInstr &MI) const override;
  void insertBaseAddressLoad(const BaseAddressInfo &Info) const override;
  /// The size of MOV.L #base, Rn.
  int getInitialCost() const override { return 6; }

protected:
  void initialize() override;

private:
  VektMapOptTargetAnalyzerForOneMemoryAccess OneMemoryAccess;
  VektMapOptTargetAnalyzerForTwoMemoryAccess TwoMemoryAccess;
  std::unique_ptr<VektMapOptTargetAnalyzerForCombinee> Combinee;
};

} // namespace velmor

bool VektMapOptTargetAnalyzerForCombinee::isGlobalVariableAddressLoadInst(
    const MachineInstr &MI, const MachineOperand **Op) const {
  if (MI.getOpcode() != velmor::Vekt::MOV_L_I32_R)
    return false;
  const CombineeInfo *CI = getCombineeInfo(MI);
  if (!CI)
    VELMOR_INTERNAL_ERROR("Invalid VektMemoryAccessInfoManager.");
  const MachineOperand &MO = MI.getOperand(CI->AddressOperandIndex);
  if (!MO.isGlobal() || !isa<GlobalVariable>(MO.getGlobal()))
    return false;
  *Op = &MO;
  return true;
}

bool VektMapOptTargetAnalyzerForCombinee::isCombinerInstruction(
    const MachineInstr &MI, const BaseAddressInfo &Info) const {
  if (MI.getOpcode() != velmor::Vekt::MOV_L_I32_R)
    return false;
  long D = getDistanceBetweenBaseAndReferringVariable(MI, Info);
  if (D == 0)
    return true;
  if (!Quorvane::simmN(D, 24, 0))
    return false;
  return !FlagsLiveness->isLiveAt(&MI);
}

unsigned VektMapOptTargetAnalyzerForCombinee::getOutputOpc(
    const MachineInstr &MI, const BaseAddressInfo &Info) const {
  long D = getDistanceBetweenBaseAndReferringVariable(MI, Info);
  if (D == 0)
    return velmor::Vekt::MOV_L_R_R;
  if (Quorvane::simmN(D, 8, 0))
    return velmor::Vekt::ADD_S8_R_R;
  if (Quorvane::simmN(D, 16, 0))
    return velmor::Vekt::ADD_S16_R_R;
  if (Quorvane::simmN(D, 24, 0))
    return velmor::Vekt::ADD_S24_R_R;
  VELMOR_INTERNAL_ERROR("Not found opcode after convert.");
}

void VektMapOptTargetAnalyzerForCombinee::rewriteAddressLoad(
    MachineInstr &MI, BaseAddressInfo &Info, const TargetInstrInfo *TII,
    unsigned Opcode, long Distance) const {
  const MachineOperand &Dest = MI.getOperand(0);
  if (!Dest.isReg())
    VELMOR_INTERNAL_ERROR("Invalid MachineOperand.");
  const MCInstrDesc &Desc = TII->get(Opcode);
  MachineInstrBuilder B =
      BuildMI(*MI.getParent(), MI, MI.getDebugLoc(), Desc, Dest.getReg());
  if (Distance != 0) {
    if (Desc.getNumOperands() != 3)
      VELMOR_INTERNAL_ERROR("The operand number isn't 3.");
    B.addImm(Distance);
  } else if (Desc.getNumOperands() != 2) {
    VELMOR_INTERNAL_ERROR("The operand number isn't 2.");
  }
  B.addReg(Info.Reg);
  // FLAGS is dead here: the add was chosen only where it is.
  if (Distance != 0)
    B->addRegisterDead(velmor::Vekt::FLAGS,
                       MI.getMF()->getSubtarget().getRegisterInfo());
}

void VektBaseAddressSelectionForSingleBase::initialize() {
  BaseAddressSelectionForSingleBase::initialize();
  Combinee = std::make_unique<VektMapOptTargetAnalyzerForCombinee>(
      *this, *MF.getSubtarget().getRegisterInfo());
}

const MapOptTargetAnalyzer *VektBaseAddressSelectionForSingleBase::getAnalyzer(
    const MachineInstr &MI) const {
  const auto &Dictionaries = VektMemoryAccessInfoDictionaryManager::get();
  if (Dictionaries.getOneMemoryAccessInfo(MI))
    return &OneMemoryAccess;
  if (Dictionaries.getTwoMemoryAccessInfo(MI))
    return &TwoMemoryAccess;
  if (!Dictionaries.getCombineeInfo(MI))
    return nullptr;
  if (!Combinee)
    VELMOR_INTERNAL_ERROR("Run initialize() at first.");
  return Combinee.get();
}

void VektBaseAddressSelectionForSingleBase::insertBaseAddressLoad(
    const BaseAddressInfo &Info) const {
  const TargetInstrInfo &TII = *MF.getSubtarget().getInstrInfo();
  BuildMI(*Info.MBB, Info.InsertPos, DebugLoc(),
          TII.get(velmor::Vekt::MOV_L_I32_R), Info.Reg)
      .addGlobalAddress(Info.Base, Info.Offset);
}

namespace {
class VektBaseAddressSelectionPass final : public MachineFunctionPass {
  TargetMachine *TM = nullptr;
  std::unique_ptr<GlobalVariableMap> Map;

public:
  static char ID;
  VektBaseAddressSelectionPass() : MachineFunctionPass(ID) {}
  explicit VektBaseAddressSelectionPass(TargetMachine &TM)
      : MachineFunctionPass(ID), TM(&TM) {}

  StringRef getPassName() const override {
    return "Vekt base address selection pass for linearscan";
  }
  bool doInitialization(Module &M) override;
  bool runOnMachineFunction(MachineFunction &MF) override;

private:
  void recordUndeletables(const Module &M,
                          VektBaseAddressSelectionForSingleBase &S,
                          const BaseAddressInfoSet &Infos) const;
};
} // namespace

char VektBaseAddressSelectionPass::ID = 0;

bool VektBaseAddressSelectionPass::doInitialization(Module &M) {
  const MachineModule &MM = *MachineModule::get(&M);
  // Made by name, the pass takes the machine module's target.
  if (!TM)
    TM = const_cast<TargetMachine *>(&MM.getTarget());
  Map = GlobalVariableMap::create(*TM, MM);
  if (!Map)
    VELMOR_INTERNAL_ERROR("Invalid GlobalVariableMap.");
  Map->analyzeGlobalVariableAddress();
  return true;
}

void VektBaseAddressSelectionPass::recordUndeletables(
    const Module &M, VektBaseAddressSelectionForSingleBase &S,
    const BaseAddressInfoSet &Infos) const {
  const auto &VTM = static_cast<const VektTargetMachine &>(*TM);
  if (!VTM.hasIOPWriter())
    return;
  IOPWriter &W = *VTM.getExistingIOPWriter();
  if (!MapOptimizationIsActive) {
    // Under -smap every variable of the module may be a neighbour of the
    // base: the first function with a base records them all.
    if (Infos.Infos.empty() || !S.isSelectedBaseAddress(Infos.Infos.front()))
      return;
    if (W.hasUndeletables())
      return;
    for (const GlobalVariable &GV : M.globals())
      if (!isSpecialGlobal(GV) && !GV.isDeclaration())
        W.addUndeletable(&GV);
    return;
  }
  for (const BaseAddressInfo &Info : Infos.Infos)
    for (const auto &Entry : Info.GVInfos)
      if (Entry.first != Info.Base)
        W.addUndeletable(Entry.first);
}

bool VektBaseAddressSelectionPass::runOnMachineFunction(MachineFunction &MF) {
  if (!MapOptimizationIsActive && !SMapOptimizationIsActive)
    VELMOR_INTERNAL_ERROR("MAP option must be on.");
  if (!Map)
    VELMOR_INTERNAL_ERROR("Invalid GlobalVariableMap.");
  const VelmorRegisterHooks *Hooks =
      static_cast<const VelmorTargetMachine &>(*TM).getRegisterHooks(
          MF.getFunction());
  SmallVector<unsigned, 1> BaseRegs;
  if (Hooks)
    BaseRegs = Hooks->getVirtualRegsForBaseAddresses(MF.getRegInfo());
  VektBaseAddressSelectionForSingleBase Selection(
      MF, *Map, BaseRegs,
      std::make_unique<BaseAddressEvaluatorBasedOnErasableInstSize>());
  BaseAddressInfoSet Infos = Selection.selectBaseAddresses();
  recordUndeletables(*MF.getFunction().getParent(), Selection, Infos);
  if (Infos.Infos.empty() || !Selection.isSelectedBaseAddress(Infos.Infos[0]))
    return false;
  Selection.insertBaseAddressLoad(Infos.Infos[0]);
  return Selection.optimizeInsts(Infos.Infos[0]);
}

FunctionPass *velmor::createVektBaseAddressSelectionPass(TargetMachine &TM) {
  return new VektBaseAddressSelectionPass(TM);
}

static RegisterVelmorPass
    X("vekt-base-address-selection",
      "Vekt base address selection pass for linearscan",
      velmor::callDefaultCtor<VektBaseAddressSelectionPass>);
