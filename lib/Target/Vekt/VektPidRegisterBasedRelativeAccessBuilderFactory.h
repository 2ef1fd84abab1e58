//===- VektPidRegisterBasedRelativeAccessBuilderFactory.h -------*- C++ -*-===//
//
// Position-independent data (-pid): the constant data lies in an area that
// the linker places anywhere, starting at "__PID_TOP", and the PID register
// holds its start at run time. A constant global is reached as the PID
// register plus the global's distance from "__PID_TOP".
//
//===----------------------------------------------------------------------===//

#ifndef VELMOR_TARGET_VEKT_VEKTPIDREGISTERBASEDRELATIVEACCESSBUILDERFACTORY_H
#define VELMOR_TARGET_VEKT_VEKTPIDREGISTERBASEDRELATIVEACCESSBUILDERFACTORY_H

#include "VektRegisterBasedRelativeAccessSelection.h"

namespace velmor {

/// PID register, 8-bit displacement: only with the distance from the map
/// file.
class Vekt8bitDispPidRegisterBasedRelativeAccessBuilder
    : public VektRegisterBasedRelativeAccessBuilder {
public:
  Vekt8bitDispPidRegisterBasedRelativeAccessBuilder(
      unsigned PIDRegister, const llvm::Module *M,
      const VektGlobalVariableMapForTopSymbolRelativeAccess *TopSymbolMap)
      : VektRegisterBasedRelativeAccessBuilder(PIDRegister, 8, M,
                                               TopSymbolMap) {}
  bool select(llvm::SelectionDAG &DAG, llvm::SDValue Base, uint32_t Offset,
              unsigned Scale, llvm::SDValue &Disp,
              llvm::SDValue &BaseOp) const override;
};

/// PID register, 16-bit displacement: with the distance from the map file,
/// and without it an access inside the object when the area is limited to
/// 16 bits (-pid=16).
class Vekt16bitDispPidRegisterBasedRelativeAccessBuilder
    : public VektRegisterBasedRelativeAccessBuilder {
public:
  Vekt16bitDispPidRegisterBasedRelativeAccessBuilder(
      unsigned PIDRegister, const llvm::Module *M,
      const VektGlobalVariableMapForTopSymbolRelativeAccess *TopSymbolMap)
      : VektRegisterBasedRelativeAccessBuilder(PIDRegister, 16, M,
                                               TopSymbolMap) {}
  bool select(llvm::SelectionDAG &DAG, llvm::SDValue Base, uint32_t Offset,
              unsigned Scale, llvm::SDValue &Disp,
              llvm::SDValue &BaseOp) const override;
};

/// The global minus "__PID_TOP", added to the PID register; also the
/// address of a switch table, an instruction label relative to the area.
class VektPidRegisterRelativeAddressLoadInstBuilder
    : public VektAddressLoadInstBuilder {
public:
  VektPidRegisterRelativeAddressLoadInstBuilder(
      unsigned PIDRegister, const llvm::Module *M,
      const VektGlobalVariableMapForTopSymbolRelativeAccess *TopSymbolMap,
      const VektInstrInfo *TII)
      : VektAddressLoadInstBuilder(PIDRegister, M, TopSymbolMap, TII) {}
  llvm::SDValue
  lowerGlobalAddress(llvm::SelectionDAG &DAG,
                     const llvm::GlobalAddressSDNode &GA) const override;
  void buildAddressLoadInst(llvm::MachineInstr &MI,
                            llvm::MachineBasicBlock &MBB) const override;
};

/// The constant globals of the position-independent data area.
class VektPidRegisterBasedRelativeAccessBuilderFactory
    : public VektRegisterBasedRelativeAccessBuilderFactory {
  Vekt8bitDispPidRegisterBasedRelativeAccessBuilder Md8r;
  Vekt16bitDispPidRegisterBasedRelativeAccessBuilder Md16r;
  VektPidRegisterRelativeAddressLoadInstBuilder AddressLoad;

public:
  VektPidRegisterBasedRelativeAccessBuilderFactory(
      const SectionInfo *SI, unsigned PIDRegister, const llvm::Module *M,
      const VektGlobalVariableMapForTopSymbolRelativeAccess *TopSymbolMap,
      const VektInstrInfo *TII)
      : VektRegisterBasedRelativeAccessBuilderFactory(SI),
        Md8r(PIDRegister, M, TopSymbolMap), Md16r(PIDRegister, M, TopSymbolMap),
        AddressLoad(PIDRegister, M, TopSymbolMap, TII) {}
  const VektRegisterBasedRelativeAccessBuilder *
  getMd8rBuilder() const override {
    return &Md8r;
  }
  const VektRegisterBasedRelativeAccessBuilder *
  getMd16rBuilder() const override {
    return &Md16r;
  }
  const VektAddressLoadInstBuilder *getAddressLoadInstBuilder() const override {
    return &AddressLoad;
  }
  /// A wrapped link-time constant relative to "__PID_TOP" that names a
  /// global.
  bool isCombineTarget(llvm::SDValue Base) const override;
  /// A constant global without an address pragma.
  bool isLoweringTarget(const llvm::GlobalVariable &GV) const override;
};

} // namespace velmor

#endif // VELMOR_TARGET_VEKT_VEKTPIDREGISTERBASEDRELATIVEACCESSBUILDERFACTORY_H
