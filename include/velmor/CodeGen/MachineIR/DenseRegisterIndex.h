//===- DenseRegisterIndex.h - One index space for all registers -*- C++ -*-===//
//
// Tables and bit vectors over the registers of a machine function are
// indexed densely: a physical register by its own number, a virtual register
// by the target's register count plus its virtual index. Virtual register
// numbers themselves start at 2^31 and never index anything.
//
//===----------------------------------------------------------------------===//

#ifndef VELMOR_CODEGEN_MACHINEIR_DENSEREGISTERINDEX_H
#define VELMOR_CODEGEN_MACHINEIR_DENSEREGISTERINDEX_H

#include "llvm/CodeGen/MachineRegisterInfo.h"
#include "llvm/CodeGen/Register.h"
#include "llvm/CodeGen/TargetRegisterInfo.h"

namespace velmor {

class DenseRegisterIndex {
  unsigned NumPhysRegs = 0;
  unsigned NumVirtRegs = 0;

public:
  /// No registers.
  DenseRegisterIndex() = default;
  /// Physical registers of \p TRI and, when \p MRI is given, the virtual
  /// registers it holds now.
  DenseRegisterIndex(const llvm::TargetRegisterInfo &TRI,
                     const llvm::MachineRegisterInfo *MRI)
      : NumPhysRegs(TRI.getNumRegs()),
        NumVirtRegs(MRI ? MRI->getNumVirtRegs() : 0) {}

  /// The number of indexes.
  unsigned size() const { return NumPhysRegs + NumVirtRegs; }
  unsigned getNumPhysRegs() const { return NumPhysRegs; }

  /// The index of \p Reg; not checked against size().
  unsigned operator()(llvm::Register Reg) const {
    return Reg.isVirtual() ? NumPhysRegs + llvm::Register::virtReg2Index(Reg)
                           : Reg.id();
  }
};

} // namespace velmor

#endif // VELMOR_CODEGEN_MACHINEIR_DENSEREGISTERINDEX_H
