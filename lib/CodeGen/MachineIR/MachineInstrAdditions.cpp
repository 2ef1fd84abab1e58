//===- MachineInstrAdditions.cpp - The system's instruction queries -------===//

#include "velmor/CodeGen/MachineIR/MachineInstrAdditions.h"
#include "velmor/Analysis/DebugDescriptor.h"
#include "velmor/Support/ErrorHandling.h"

#include "llvm/ADT/SmallVector.h"
#include "llvm/CodeGen/MachineBasicBlock.h"
#include "llvm/CodeGen/MachineFunction.h"
#include "llvm/CodeGen/MachineInstr.h"
#include "llvm/CodeGen/MachineMemOperand.h"
#include "llvm/CodeGen/TargetInstrInfo.h"
#include "llvm/CodeGen/TargetRegisterInfo.h"
#include "llvm/CodeGen/TargetSubtargetInfo.h"
#include "llvm/IR/GlobalVariable.h"
#include "llvm/Support/raw_ostream.h"

#include <utility>

using namespace llvm;

namespace velmor {

static VelmorPseudo pseudoOf(const MachineInstr &MI) {
  return getVelmorPseudo(MI.getDesc());
}

unsigned getVelmorPseudoOpcode(const TargetInstrInfo &TII, VelmorPseudo Kind) {
  for (unsigned Opc = 0, E = TII.getNumOpcodes(); Opc != E; ++Opc)
    if (getVelmorPseudo(TII.get(Opc)) == Kind)
      return Opc;
  VELMOR_INTERNAL_ERROR("Invalid opcode!");
}

bool isDBG_VALUE(const MachineInstr &MI) {
  return MI.getOpcode() == TargetOpcode::DBG_VALUE;
}

bool isDeclare(const MachineInstr &MI) {
  return pseudoOf(MI) == VelmorPseudo::Declare;
}

bool isDebugValue(const MachineInstr &MI) {
  return isDBG_VALUE(MI) || isDeclare(MI);
}

bool isPlaceHolder(const MachineInstr &MI) {
  return pseudoOf(MI) == VelmorPseudo::PlaceHolder;
}

bool isInvalidated(const MachineInstr &MI) {
  return pseudoOf(MI) == VelmorPseudo::Invalidated;
}

bool isDebugLabel(const MachineInstr &MI) {
  if (pseudoOf(MI) != VelmorPseudo::Label || MI.getNumOperands() < 2)
    return false;
  const MachineOperand &Kind = MI.getOperand(1);
  return Kind.isImm() && Kind.getImm() == 0;
}

const MachineInstr &getDBG_VALUEsCarrier(const MachineInstr &MI) {
  const MachineBasicBlock *MBB = MI.getParent();
  for (MachineBasicBlock::const_iterator I = MI.getIterator();; ++I) {
    if (!MBB || I == MBB->end())
      VELMOR_INTERNAL_ERROR("The carrier of this DBG_VALUE not found.");
    if (!isDBG_VALUE(*I)) {
      if (isDeclare(*I))
        VELMOR_INTERNAL_ERROR("Not supposed.");
      return *I;
    }
    if (I->getDebugLoc() != MI.getDebugLoc())
      VELMOR_INTERNAL_ERROR("Invalid DebugLoc.");
  }
}

MachineInstr &getDBG_VALUEsCarrier(MachineInstr &MI) {
  return const_cast<MachineInstr &>(
      getDBG_VALUEsCarrier(static_cast<const MachineInstr &>(MI)));
}

bool carriesDBG_VALUEs(const MachineInstr &MI) {
  if (isDebugValue(MI))
    VELMOR_INTERNAL_ERROR("Carrier should not be a debug value.");
  const MachineBasicBlock *MBB = MI.getParent();
  if (!MBB || MI.getIterator() == MBB->begin())
    return false;
  const MachineInstr &Prev = *std::prev(MI.getIterator());
  if (!isDBG_VALUE(Prev))
    return false;
  if (Prev.getDebugLoc() != MI.getDebugLoc())
    VELMOR_INTERNAL_ERROR("Not supposed.");
  return true;
}

const MachineInstr &carryingDBG_VALUEs_begin(const MachineInstr &MI) {
  const MachineBasicBlock *MBB = MI.getParent();
  if (!MBB)
    return MI;
  MachineBasicBlock::const_iterator I = MI.getIterator();
  while (I != MBB->begin() && isDBG_VALUE(*std::prev(I)))
    --I;
  return *I;
}

MachineInstr &carryingDBG_VALUEs_begin(MachineInstr &MI) {
  return const_cast<MachineInstr &>(
      carryingDBG_VALUEs_begin(static_cast<const MachineInstr &>(MI)));
}

MachineInstr *removeFromParent(MachineInstr &MI, bool KeepCarrierRule) {
  MachineBasicBlock *MBB = MI.getParent();
  if (!MBB)
    VELMOR_INTERNAL_ERROR("Not embedded in a basic block!");
  if (KeepCarrierRule) {
    auto Next = std::next(MI.getIterator());
    if (Next == MBB->end() || Next->getDebugLoc() != MI.getDebugLoc())
      while (carriesDBG_VALUEs(MI))
        MBB->erase(std::prev(MI.getIterator()));
  }
  return MBB->remove(&MI);
}

void printDebugValue(const MachineInstr &MI, raw_ostream &OS,
                     const TargetRegisterInfo *TRI) {
  if (MI.getNumOperands() == 0 || !MI.getOperand(0).isGlobal())
    VELMOR_INTERNAL_ERROR("broken DebugValue");
  const auto *GV = dyn_cast<GlobalVariable>(MI.getOperand(0).getGlobal());
  if (!GV)
    VELMOR_INTERNAL_ERROR("Why is not GlobalVariable");
  unsigned NumOps = MI.getNumExplicitOperands();
  if (NumOps % 2 == 0)
    VELMOR_INTERNAL_ERROR("Non pair auto-variable location info ");

  std::string Name;
  if (isVariableDescriptor(GV))
    Name = getDescriptorString(GV, 2);
  OS << ";\t(" << Name << ")(" << GV->getName() << ") <- ";
  for (unsigned I = 1; I < NumOps; I += 2) {
    const MachineOperand &Loc = MI.getOperand(I);
    const MachineOperand &Off = MI.getOperand(I + 1);
    if (!Loc.isReg() && !Loc.isImm() && !Loc.isFI())
      VELMOR_INTERNAL_ERROR("NG");
    if (!Off.isImm())
      VELMOR_INTERNAL_ERROR("Offset is not immediate??");
    OS << '[';
    Loc.print(OS, TRI);
    OS << '+' << Off.getImm() << ']';
  }
}

/// Whether two memory references describe the same access.
static bool sameMemOperand(const MachineMemOperand &A,
                           const MachineMemOperand &B) {
  if (&A == &B)
    return true;
  const MachinePointerInfo &PA = A.getPointerInfo();
  const MachinePointerInfo &PB = B.getPointerInfo();
  return PA.V == PB.V && PA.Offset == PB.Offset &&
         PA.AddrSpace == PB.AddrSpace && PA.StackID == PB.StackID &&
         A.getFlags() == B.getFlags() && A.getSize() == B.getSize() &&
         A.getBaseAlign() == B.getBaseAlign() &&
         A.getAAInfo() == B.getAAInfo() && A.getRanges() == B.getRanges() &&
         A.getSyncScopeID() == B.getSyncScopeID() &&
         A.getSuccessOrdering() == B.getSuccessOrdering() &&
         A.getFailureOrdering() == B.getFailureOrdering();
}

bool hasVolatileMemoryRef(const MachineInstr &MI) {
  if (!MI.mayLoadOrStore() && !MI.isCall())
    return false;
  if (MI.memoperands_empty())
    return true;
  return any_of(MI.memoperands(), [](const MachineMemOperand *MMO) {
    return MMO->isVolatile();
  });
}

void mergeMemRefsWith(MachineInstr &MI, const MachineInstr &Other) {
  if (MI.memoperands_empty())
    return;
  MachineFunction &MF = *MI.getMF();
  if (Other.memoperands_empty()) {
    MI.dropMemRefs(MF);
    return;
  }
  SmallVector<MachineMemOperand *, 8> Merged(MI.memoperands_begin(),
                                             MI.memoperands_end());
  for (MachineMemOperand *MMO : Other.memoperands())
    if (llvm::none_of(Merged, [&](const MachineMemOperand *Kept) {
          return sameMemOperand(*Kept, *MMO);
        }))
      Merged.push_back(MMO);
  if (Merged.size() > 256)
    MI.dropMemRefs(MF);
  else
    MI.setMemRefs(MF, Merged);
}

static bool isImplicitRegister(const MachineOperand &MO) {
  return MO.isReg() && MO.isImplicit();
}

/// The (definition, use) operand pairs of \p MI's ties, all undone.
static SmallVector<std::pair<unsigned, unsigned>, 4> untieAll(MachineInstr &MI) {
  SmallVector<std::pair<unsigned, unsigned>, 4> Ties;
  for (unsigned I = 0, E = MI.getNumOperands(); I < E; ++I) {
    const MachineOperand &MO = MI.getOperand(I);
    if (MO.isReg() && MO.isTied() && MO.isUse())
      Ties.emplace_back(MI.findTiedOperandIdx(I), I);
  }
  for (const auto &Tie : Ties)
    MI.untieRegOperand(Tie.second);
  return Ties;
}

void removeOperandKeepingTies(MachineInstr &MI, unsigned Index) {
  SmallVector<std::pair<unsigned, unsigned>, 4> Ties = untieAll(MI);
  MI.RemoveOperand(Index);
  auto Shift = [&](unsigned I) { return I > Index ? I - 1 : I; };
  for (const auto &Tie : Ties)
    if (Tie.first != Index && Tie.second != Index)
      MI.tieOperands(Shift(Tie.first), Shift(Tie.second));
}

void insertExplicitOperandAt(MachineFunction &MF, MachineInstr &MI,
                             unsigned Index, const MachineOperand &Op) {
  unsigned NumOps = MI.getNumOperands();
  if (isImplicitRegister(Op) || Index > NumOps ||
      (Index > 0 && isImplicitRegister(MI.getOperand(Index - 1))))
    VELMOR_INTERNAL_ERROR("Failed to insert explicit operand");

  // Ties are kept by index; they are undone, and redone at the shifted
  // positions once the operands stand in their new places.
  SmallVector<std::pair<unsigned, unsigned>, 4> Ties = untieAll(MI);

  // Removing and adding again keeps every register operand on the use list
  // of its register, whose links are operand addresses.
  SmallVector<MachineOperand, 8> Tail;
  for (unsigned I = NumOps; I > Index; --I) {
    Tail.push_back(MI.getOperand(I - 1));
    MI.RemoveOperand(I - 1);
  }
  MI.addOperand(MF, Op);
  for (const MachineOperand &MO : llvm::reverse(Tail))
    MI.addOperand(MF, MO);

  for (unsigned I = 0, E = MI.getNumOperands(); I < E; ++I) {
    MachineOperand &MO = MI.getOperand(I);
    if (MO.isReg() && MO.isTied() && MO.isUse())
      MI.untieRegOperand(I);
  }
  auto Shift = [&](unsigned I) { return I >= Index ? I + 1 : I; };
  for (const auto &Tie : Ties)
    MI.tieOperands(Shift(Tie.first), Shift(Tie.second));
}

} // namespace velmor
