//===- GlobalVariableAddressInfo.h - One variable of a base -----*- C++ -*-===//
//
// A global variable reached from a base register: its offset from the
// register's value, the instructions that load its address, and every
// instruction that uses that address directly or after adding constants to
// it. Setting the offset propagates the displacement that each using
// operand is to carry along those chains.
//
//===----------------------------------------------------------------------===//

#ifndef VELMOR_CODEGEN_MAPOPT_GLOBALVARIABLEADDRESSINFO_H
#define VELMOR_CODEGEN_MAPOPT_GLOBALVARIABLEADDRESSINFO_H

#include "velmor/CodeGen/MapOpt/MapOptTargetInstInfo.h"

#include <cstdint>
#include <map>
#include <utility>
#include <vector>

namespace velmor {

struct MemoryOperandIndex;

struct GlobalVariableAddressInfo {
  /// A pending step of the propagation: an operand that reads the address
  /// and the displacement that reaches it.
  using DispWorkList =
      std::vector<std::pair<const llvm::MachineOperand *, int64_t>>;

  /// Never null.
  const llvm::GlobalVariable *GV;
  /// The variable's offset from the base register's value.
  int64_t Offs = 0;
  /// Every entry has at least one use record.
  std::map<const llvm::MachineInstr *, MapOptTargetInstInfo> TargetInsts;
  /// The instructions that load the variable's address.
  std::vector<llvm::MachineInstr *> AddressLoads;

  explicit GlobalVariableAddressInfo(const llvm::GlobalVariable &GV)
      : GV(&GV) {}

  /// Records that \p MI uses the address through \p MO; the constant that
  /// \p MI adds is its displacement operand designated by \p Index, if any.
  void addMapOptTargetInstInfo(const llvm::MachineInstr &MI,
                               const llvm::MachineOperand &MO,
                               const MemoryOperandIndex &Index);
  /// The same with the added constant given.
  void addMapOptTargetInstInfo(const llvm::MachineInstr &MI,
                               const llvm::MachineOperand &MO, int64_t PreAdd);

  /// Sets the offset and propagates it from every address load.
  void setOffsetFromBase(int64_t Offset);
  /// Propagates the offset from the address load \p Load to every operand
  /// that reads the address it loads, directly or through added constants.
  void setDispToAddressUses(const llvm::MachineInstr &Load);
  /// Handles the last pair of \p WorkList, appending the pairs it leads to.
  void setDispToMapOptTargetInstInfo(DispWorkList &WorkList);

  void print(llvm::raw_ostream &OS) const;
};

} // namespace velmor

#endif // VELMOR_CODEGEN_MAPOPT_GLOBALVARIABLEADDRESSINFO_H
