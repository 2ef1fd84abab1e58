//===- MapOptTargetInstInfo.h - An instruction using an address -*- C++ -*-===//
//
// The base-address optimisation rewrites instructions that reach a global
// variable through its own address load so that they address a shared base
// register with a displacement instead. These records describe one such
// instruction: the operands through which it uses the variable's address,
// and the value through which it passes the address on to other
// instructions.
//
//===----------------------------------------------------------------------===//

#ifndef VELMOR_CODEGEN_MAPOPT_MAPOPTTARGETINSTINFO_H
#define VELMOR_CODEGEN_MAPOPT_MAPOPTTARGETINSTINFO_H

#include <cstdint>
#include <vector>

namespace llvm {
class GlobalVariable;
class MachineInstr;
class MachineOperand;
class raw_ostream;
} // namespace llvm

namespace velmor {

/// One operand through which an instruction uses a variable's address.
struct AddressUseOperand {
  /// A register, immediate or global-address operand.
  const llvm::MachineOperand *Op;
  const llvm::GlobalVariable *GV;
  /// The displacement that the rewritten operand is to carry.
  int64_t Disp = 0;
  /// The constant that the instruction already adds to the address.
  int64_t PreAdd;

  /// An internal error when \p Op is of another kind than those above.
  AddressUseOperand(const llvm::MachineOperand &Op,
                    const llvm::GlobalVariable *GV, int64_t PreAdd);

  void print(llvm::raw_ostream &OS) const;
};

/// The value through which an instruction passes an address on.
struct AddressDefineOperand {
  /// The defined operand; null when nothing defined carries the address.
  const llvm::MachineOperand *Op = nullptr;
  const llvm::GlobalVariable *GV = nullptr;
  /// What the instruction adds to the address that it passes on.
  int64_t PostAdd = 0;
  /// The operands of other instructions that read the defined value.
  std::vector<const llvm::MachineOperand *> Uses;

  void print(llvm::raw_ostream &OS) const;
};

/// One instruction that uses a variable's address.
struct MapOptTargetInstInfo {
  const llvm::MachineInstr *MI;
  std::vector<AddressUseOperand> Uses;
  AddressDefineOperand Def;
  bool IsDeletable = false;

  explicit MapOptTargetInstInfo(const llvm::MachineInstr &MI) : MI(&MI) {}

  /// The first use record of \p Op, or null.
  const AddressUseOperand *
  getAddressUseOperand(const llvm::MachineOperand &Op) const;
  /// Gives every use record of \p Op the displacement \p D plus its own
  /// PreAdd.
  void updateDisp(const llvm::MachineOperand *Op, int64_t D);

  void print(llvm::raw_ostream &OS) const;
};

} // namespace velmor

#endif // VELMOR_CODEGEN_MAPOPT_MAPOPTTARGETINSTINFO_H
