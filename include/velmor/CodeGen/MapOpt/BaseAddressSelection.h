//===- BaseAddressSelection.h - Addressing from a base register -*- C++ -*-===//
//
// Base-address selection makes a machine function smaller by addressing
// several global variables relative to one base register loaded once at
// the top of the function. It works on virtual registers before register
// allocation; a target supplies the analysers of its instructions and the
// base load. While a selection lives, the kill and dead flags of the
// function are valid.
//
//===----------------------------------------------------------------------===//

#ifndef VELMOR_CODEGEN_MAPOPT_BASEADDRESSSELECTION_H
#define VELMOR_CODEGEN_MAPOPT_BASEADDRESSSELECTION_H

#include "velmor/CodeGen/AroundAllocation/TemporarilyKillDeadMarker.h"
#include "velmor/CodeGen/MapOpt/BaseAddressInfo.h"

#include <set>

namespace llvm {
class MachineFunction;
} // namespace llvm

namespace velmor {

class GlobalVariableMap;
class MapOptTargetAnalyzer;

class BaseAddressSelection {
public:
  BaseAddressSelection(llvm::MachineFunction &MF, const GlobalVariableMap &Map)
      : MF(MF), Map(Map), KillDeadMarker(MF) {}
  virtual ~BaseAddressSelection();

  /// The chosen bases.
  virtual BaseAddressInfoSet selectBaseAddresses() = 0;
  /// The candidate record of \p GV, created empty on first request.
  virtual GlobalVariableAddressInfo *
  getOrCreateGlobalVariableAddressInfo(const llvm::GlobalVariable &GV) = 0;
  /// The analyser of \p MI, or null when no analyser handles it.
  virtual const MapOptTargetAnalyzer *
  getAnalyzer(const llvm::MachineInstr &MI) const = 0;
  /// Inserts the load of the base into the base register at the place that
  /// \p Info records.
  virtual void insertBaseAddressLoad(const BaseAddressInfo &Info) const = 0;
  /// The size in bytes of that load.
  virtual int getInitialCost() const = 0;

  /// Whether some target of \p Info would change.
  virtual bool isSelectedBaseAddress(const BaseAddressInfo &Info) const;
  /// Deletes the combinees and rewrites the combiner instructions of
  /// \p Info; true when anything changed.
  virtual bool optimizeInsts(BaseAddressInfo &Info) const;

  llvm::MachineFunction &getMachineFunction() const { return MF; }
  const GlobalVariableMap &getGlobalVariableMap() const { return Map; }

protected:
  /// Collects every variable whose address the function loads, with the
  /// instructions that use that address.
  virtual void collectBaseAddressCandidates();
  /// Collects the targets reached from the address load \p MI through its
  /// operand \p Op.
  virtual void collectMapOptTargets(const llvm::MachineInstr &MI,
                                    const llvm::MachineOperand &Op);
  /// The base offsets worth trying for \p Info.
  virtual void collectBaseAddressOffsets(const BaseAddressInfo &Info,
                                         std::set<long> &Offsets);

  /// The analyser of \p MI; an internal error when there is none.
  const MapOptTargetAnalyzer &
  getExistingAnalyzer(const llvm::MachineInstr &MI) const;

  llvm::MachineFunction &MF;
  const GlobalVariableMap &Map;

private:
  TemporarilyKillDeadMarker KillDeadMarker;
};

} // namespace velmor

#endif // VELMOR_CODEGEN_MAPOPT_BASEADDRESSSELECTION_H
