//===- MachineFunctionRecord.cpp - Per-function machine data --------------===//

#include "velmor/CodeGen/MachineIR/MachineFunctionRecord.h"

#include "llvm/CodeGen/MachineBasicBlock.h"
#include "llvm/CodeGen/MachineFunction.h"
#include "llvm/CodeGen/MachineInstr.h"
#include "llvm/CodeGen/MachineOperand.h"

#include <map>

using namespace llvm;
using namespace velmor;

namespace {

struct Record {
  /// Which machine function the record was made for.
  unsigned FunctionNumber;
  const Function *IRFunction;

  MachineModule *Module = nullptr;
  bool HasDebugValues = false;

  explicit Record(const MachineFunction &MF)
      : FunctionNumber(MF.getFunctionNumber()), IRFunction(&MF.getFunction()) {
  }
  bool isFor(const MachineFunction &MF) const {
    return FunctionNumber == MF.getFunctionNumber() &&
           IRFunction == &MF.getFunction();
  }
};

/// Never destroyed: machine functions may outlive static destruction.
std::map<const MachineFunction *, Record> &getTable() {
  static auto *Table = new std::map<const MachineFunction *, Record>();
  return *Table;
}

const Record *lookup(const MachineFunction &MF) {
  auto &Table = getTable();
  auto It = Table.find(&MF);
  if (It == Table.end() || !It->second.isFor(MF))
    return nullptr;
  return &It->second;
}

/// The record of \p MF; a record left by a freed function at the same
/// address is replaced by a fresh one.
Record &lookupOrCreate(const MachineFunction &MF) {
  auto &Table = getTable();
  auto It = Table.find(&MF);
  if (It == Table.end())
    return Table.emplace(&MF, Record(MF)).first->second;
  if (!It->second.isFor(MF))
    It->second = Record(MF);
  return It->second;
}

} // end anonymous namespace

MachineModule *velmor::getMachineModule(const MachineFunction &MF) {
  const Record *R = lookup(MF);
  return R ? R->Module : nullptr;
}

void velmor::setMachineModule(MachineFunction &MF, MachineModule *MM) {
  lookupOrCreate(MF).Module = MM;
}

void velmor::forgetMachineModule(const MachineModule *MM) {
  auto &Table = getTable();
  for (auto It = Table.begin(); It != Table.end();) {
    Record &R = It->second;
    if (R.Module == MM)
      R.Module = nullptr;
    if (!R.Module && !R.HasDebugValues)
      It = Table.erase(It);
    else
      ++It;
  }
}

MachineModule *velmor::getMachineModule(const MachineOperand &MO) {
  const MachineInstr *MI = MO.getParent();
  if (!MI)
    return nullptr;
  const MachineBasicBlock *MBB = MI->getParent();
  if (!MBB)
    return nullptr;
  const MachineFunction *MF = MBB->getParent();
  return MF ? getMachineModule(*MF) : nullptr;
}

bool velmor::hasDebugValues(const MachineFunction &MF) {
  const Record *R = lookup(MF);
  return R && R->HasDebugValues;
}

void velmor::setHasDebugValues(MachineFunction &MF, bool Value) {
  lookupOrCreate(MF).HasDebugValues = Value;
}
