//===- MachineFunctionRecord.h - Per-function machine data ------*- C++ -*-===//
//
// What the system keeps for a machine function beside LLVM's
// MachineFunction: the machine module that holds it and whether it carries
// debug values. The records stand in a side table keyed by the machine
// function; a record also names the function's number and IR function, so
// that a machine function allocated where a freed one stood is never taken
// for the old one.
//
//===----------------------------------------------------------------------===//

#ifndef VELMOR_CODEGEN_MACHINEIR_MACHINEFUNCTIONRECORD_H
#define VELMOR_CODEGEN_MACHINEIR_MACHINEFUNCTIONRECORD_H

namespace llvm {
class MachineFunction;
class MachineOperand;
} // namespace llvm

namespace velmor {

class MachineModule;

/// The machine module that holds \p MF, or null before it was added.
MachineModule *getMachineModule(const llvm::MachineFunction &MF);
/// Records \p MM as the machine module of \p MF (null forgets it).
void setMachineModule(llvm::MachineFunction &MF, MachineModule *MM);

/// Drops every link to \p MM, which is being destroyed; its machine functions
/// may already be freed.
void forgetMachineModule(const MachineModule *MM);

/// The machine module of the function of \p MO's instruction; null when the
/// operand, its instruction or its block is detached, or when the function
/// belongs to no machine module.
MachineModule *getMachineModule(const llvm::MachineOperand &MO);

/// Whether debug values were recorded for \p MF (false at creation).
bool hasDebugValues(const llvm::MachineFunction &MF);
void setHasDebugValues(llvm::MachineFunction &MF, bool Value = true);

} // namespace velmor

#endif // VELMOR_CODEGEN_MACHINEIR_MACHINEFUNCTIONRECORD_H
