//===- BaseAddressInfo.h - Chosen base registers ----------------*- C++ -*-===//
//
// A base register holds the address of an anchor variable plus an offset;
// the variables reached from it are addressed relative to it. The set keeps
// the chosen bases in the order they were chosen.
//
//===----------------------------------------------------------------------===//

#ifndef VELMOR_CODEGEN_MAPOPT_BASEADDRESSINFO_H
#define VELMOR_CODEGEN_MAPOPT_BASEADDRESSINFO_H

#include "velmor/CodeGen/MapOpt/GlobalVariableAddressInfo.h"

#include "llvm/ADT/SmallVector.h"
#include "llvm/CodeGen/MachineBasicBlock.h"

#include <cstdint>
#include <map>
#include <vector>

namespace velmor {

class GlobalVariableMap;

struct BaseAddressInfo {
  /// The anchor variable; may be null.
  const llvm::GlobalVariable *Base = nullptr;
  /// The base register holds the address of Base plus Offset.
  int64_t Offset = 0;
  /// The block that receives the base-address load; null while no place
  /// has been chosen.
  llvm::MachineBasicBlock *MBB = nullptr;
  llvm::MachineBasicBlock::iterator InsertPos;
  /// The register that holds the base.
  unsigned Reg = 0;
  std::map<const llvm::GlobalVariable *, GlobalVariableAddressInfo> GVInfos;

  /// The record of \p GV, or null.
  const GlobalVariableAddressInfo *
  getGlobalVariableAddressInfo(const llvm::GlobalVariable &GV) const;
  /// Adds a copy of \p Info; a second record of one variable is an
  /// internal error.
  void addGlobalVariableAddressInfo(const GlobalVariableAddressInfo &Info);
  /// Sets Offset and recomputes every variable's offset from the base
  /// register, with the distances that \p Map gives, and the displacements
  /// that follow from them.
  void setBaseAddressOffset(int64_t Offset, const GlobalVariableMap &Map);

  /// Appends the entries of \p MI of every variable, in variable order.
  void collectMapOptTargetInstInfo(
      const llvm::MachineInstr &MI,
      llvm::SmallVectorImpl<const MapOptTargetInstInfo *> &Infos) const;
  void collectMapOptTargetInstInfo(
      const llvm::MachineInstr &MI,
      llvm::SmallVectorImpl<MapOptTargetInstInfo *> &Infos);

  /// The first use record of \p Op among the entries of \p MI, or null.
  const AddressUseOperand *
  getAddressUseOperand(const llvm::MachineInstr &MI,
                       const llvm::MachineOperand &Op) const;
  /// The definition record of \p MI when it passes an address on, or null.
  /// An instruction that is an entry of two variables is an internal error.
  const AddressDefineOperand *
  getAddressDefineOperand(const llvm::MachineInstr &MI) const;

  void print(llvm::raw_ostream &OS) const;
};

struct BaseAddressInfoSet {
  std::vector<BaseAddressInfo> Infos;

  void addBaseAddressInfo(const BaseAddressInfo &Info) {
    Infos.push_back(Info);
  }

  void print(llvm::raw_ostream &OS) const;
};

} // namespace velmor

#endif // VELMOR_CODEGEN_MAPOPT_BASEADDRESSINFO_H
