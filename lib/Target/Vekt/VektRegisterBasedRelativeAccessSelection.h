//===- VektRegisterBasedRelativeAccessSelection.h ---------------*- C++ -*-===//
//
// Access to globals relative to a base register. A register that holds the
// start (the top) of the position-independent data, ROM or RAM area, or a
// fixed base address, reaches the variables there with a short displacement
// form (Md8r, Md16r: an 8 or 16-bit displacement scaled by the access
// size).
//
// Lowering turns the address of a global of such an area into a wrapped
// link-time constant, the global minus the area's top symbol. Selection asks
// here for the displacement and base of the memory forms, and the address as
// a value becomes TOP_SYMBOL_BASED_ABSOLUTE_ADDRESS, expanded here into one
// add of the link-time constant to the base register. The section-top
// symbol map tells the distances that decide the widths.
//
//===----------------------------------------------------------------------===//

#ifndef VELMOR_TARGET_VEKT_VEKTREGISTERBASEDRELATIVEACCESSSELECTION_H
#define VELMOR_TARGET_VEKT_VEKTREGISTERBASEDRELATIVEACCESSSELECTION_H

#include "VektLinkTimeConstant.h"
#include "velmor/Support/SectionInfo.h"

#include "llvm/CodeGen/SelectionDAGNodes.h"

#include <cstdint>
#include <memory>

namespace llvm {
class GlobalVariable;
class MachineBasicBlock;
class MachineInstr;
class Module;
class SelectionDAG;
} // namespace llvm

namespace velmor {

class VektGlobalVariableMapForTopSymbolRelativeAccess;
class VektInstrInfo;
class VektSubtarget;

/// Decides whether one base part and offset have a displacement form of one
/// width on the builder's base register, and makes its operands.
class VektRegisterBasedRelativeAccessBuilder {
protected:
  unsigned BaseRegister;
  /// 8 or 16.
  unsigned DispBits;
  const llvm::Module *M;
  const VektGlobalVariableMapForTopSymbolRelativeAccess *TopSymbolMap;

public:
  VektRegisterBasedRelativeAccessBuilder(
      unsigned BaseRegister, unsigned DispBits, const llvm::Module *M,
      const VektGlobalVariableMapForTopSymbolRelativeAccess *TopSymbolMap)
      : BaseRegister(BaseRegister), DispBits(DispBits), M(M),
        TopSymbolMap(TopSymbolMap) {}
  virtual ~VektRegisterBasedRelativeAccessBuilder() = default;

  /// Whether base part \p Base plus \p Offset, accessed in units of
  /// 2^\p Scale bytes, has this form; \p Disp and \p BaseOp receive the
  /// operands.
  virtual bool select(llvm::SelectionDAG &DAG, llvm::SDValue Base,
                      uint32_t Offset, unsigned Scale, llvm::SDValue &Disp,
                      llvm::SDValue &BaseOp) const = 0;

  /// Whether an access of 2^\p Scale bytes at \p Offset lies inside \p GV
  /// and is aligned for its size.
  static bool isValidAddressAccess(const llvm::GlobalVariable &GV,
                                   uint32_t Offset, unsigned Scale);
  llvm::SDValue getBaseRegisterNode(llvm::SelectionDAG &DAG) const;

protected:
  /// The global variable a link-time constant names.
  const llvm::GlobalVariable &
  getGlobalVariable(const VektLinkTimeConstant &K) const;
  /// The map-based rule: the distance of the global from its top symbol,
  /// plus \p Offset, must fit. \p DistanceKnown tells whether the map knew
  /// the distance.
  bool selectMdrOperandWhenMapOptimizationIsAvailable(
      llvm::SelectionDAG &DAG, llvm::SDValue Base, uint32_t Offset,
      unsigned Scale, llvm::SDValue &Disp, llvm::SDValue &BaseOp,
      bool &DistanceKnown) const;
  /// The in-object rule, for an unknown distance: the access lies inside
  /// the object and its offset fits the field; the linker checks that the
  /// object lies near enough to the top.
  bool selectInObject(llvm::SelectionDAG &DAG, llvm::SDValue Base,
                      uint32_t Offset, unsigned Scale, llvm::SDValue &Disp,
                      llvm::SDValue &BaseOp) const;
  /// The displacement and base operands of link-time constant \p K with
  /// its offset replaced by \p Offset.
  void makeLinkTimeConstantOperands(llvm::SelectionDAG &DAG, llvm::SDValue Base,
                                    const VektLinkTimeConstant &K,
                                    uint32_t Offset, llvm::SDValue &Disp,
                                    llvm::SDValue &BaseOp) const;
};

/// ROM or RAM base register, 8-bit displacement: the map-based rule only.
class Vekt8bitDispRomRamRegisterBasedRelativeAccessBuilder
    : public VektRegisterBasedRelativeAccessBuilder {
public:
  Vekt8bitDispRomRamRegisterBasedRelativeAccessBuilder(
      unsigned BaseRegister, const llvm::Module *M,
      const VektGlobalVariableMapForTopSymbolRelativeAccess *TopSymbolMap)
      : VektRegisterBasedRelativeAccessBuilder(BaseRegister, 8, M,
                                               TopSymbolMap) {}
  bool select(llvm::SelectionDAG &DAG, llvm::SDValue Base, uint32_t Offset,
              unsigned Scale, llvm::SDValue &Disp,
              llvm::SDValue &BaseOp) const override;
};

/// ROM or RAM base register, 16-bit displacement: the map-based rule, and
/// without a known distance an access inside the object.
class Vekt16bitDispRomRamRegisterBasedRelativeAccessBuilder
    : public VektRegisterBasedRelativeAccessBuilder {
public:
  Vekt16bitDispRomRamRegisterBasedRelativeAccessBuilder(
      unsigned BaseRegister, const llvm::Module *M,
      const VektGlobalVariableMapForTopSymbolRelativeAccess *TopSymbolMap)
      : VektRegisterBasedRelativeAccessBuilder(BaseRegister, 16, M,
                                               TopSymbolMap) {}
  bool select(llvm::SelectionDAG &DAG, llvm::SDValue Base, uint32_t Offset,
              unsigned Scale, llvm::SDValue &Disp,
              llvm::SDValue &BaseOp) const override;
};

/// The base address register, which holds the fixed base address value:
/// a constant address at or above the value.
class VektImmediateAddressBasedRelativeAccessBuilder
    : public VektRegisterBasedRelativeAccessBuilder {
  uint32_t BaseAddressValue;

public:
  VektImmediateAddressBasedRelativeAccessBuilder(unsigned BaseRegister,
                                                 unsigned DispBits,
                                                 uint32_t BaseAddressValue)
      : VektRegisterBasedRelativeAccessBuilder(BaseRegister, DispBits, nullptr,
                                               nullptr),
        BaseAddressValue(BaseAddressValue) {}
  bool select(llvm::SelectionDAG &DAG, llvm::SDValue Base, uint32_t Offset,
              unsigned Scale, llvm::SDValue &Disp,
              llvm::SDValue &BaseOp) const override;
};

/// Lowers the address of a global and expands the address as a value.
class VektAddressLoadInstBuilder {
protected:
  unsigned BaseRegister;
  const llvm::Module *M;
  const VektGlobalVariableMapForTopSymbolRelativeAccess *TopSymbolMap;
  const VektInstrInfo *TII;

public:
  VektAddressLoadInstBuilder(
      unsigned BaseRegister, const llvm::Module *M,
      const VektGlobalVariableMapForTopSymbolRelativeAccess *TopSymbolMap,
      const VektInstrInfo *TII)
      : BaseRegister(BaseRegister), M(M), TopSymbolMap(TopSymbolMap), TII(TII) {
  }
  virtual ~VektAddressLoadInstBuilder() = default;

  virtual llvm::SDValue
  lowerGlobalAddress(llvm::SelectionDAG &DAG,
                     const llvm::GlobalAddressSDNode &GA) const = 0;
  /// Replaces TOP_SYMBOL_BASED_ABSOLUTE_ADDRESS \p MI by the instruction
  /// that computes its address, inserted before it.
  virtual void buildAddressLoadInst(llvm::MachineInstr &MI,
                                    llvm::MachineBasicBlock &MBB) const = 0;
};

/// The absolute address: a wrapped target global address, or the address
/// a pragma gives a variable.
class Vekt32bitAbsoluteAddressLoadInstBuilder
    : public VektAddressLoadInstBuilder {
public:
  Vekt32bitAbsoluteAddressLoadInstBuilder(const llvm::Module *M,
                                          const VektInstrInfo *TII)
      : VektAddressLoadInstBuilder(0, M, nullptr, TII) {}
  llvm::SDValue
  lowerGlobalAddress(llvm::SelectionDAG &DAG,
                     const llvm::GlobalAddressSDNode &GA) const override;
  void buildAddressLoadInst(llvm::MachineInstr &MI,
                            llvm::MachineBasicBlock &MBB) const override;
};

/// The global minus the top symbol of its area, added to the ROM or RAM
/// base register.
class VektRomRamRegisterRelativeAddressLoadInstBuilder
    : public VektAddressLoadInstBuilder {
  const SectionInfo *SI;

public:
  VektRomRamRegisterRelativeAddressLoadInstBuilder(
      unsigned BaseRegister, const llvm::Module *M,
      const VektGlobalVariableMapForTopSymbolRelativeAccess *TopSymbolMap,
      const VektInstrInfo *TII, const SectionInfo *SI)
      : VektAddressLoadInstBuilder(BaseRegister, M, TopSymbolMap, TII), SI(SI) {
  }
  llvm::SDValue
  lowerGlobalAddress(llvm::SelectionDAG &DAG,
                     const llvm::GlobalAddressSDNode &GA) const override;
  void buildAddressLoadInst(llvm::MachineInstr &MI,
                            llvm::MachineBasicBlock &MBB) const override;
};

/// The builders of one kind of base, and which globals and addresses they
/// serve.
class VektRegisterBasedRelativeAccessBuilderFactory {
protected:
  const SectionInfo *SI;

public:
  explicit VektRegisterBasedRelativeAccessBuilderFactory(const SectionInfo *SI)
      : SI(SI) {}
  virtual ~VektRegisterBasedRelativeAccessBuilderFactory() = default;

  virtual const VektRegisterBasedRelativeAccessBuilder *
  getMd8rBuilder() const = 0;
  virtual const VektRegisterBasedRelativeAccessBuilder *
  getMd16rBuilder() const = 0;
  virtual const VektAddressLoadInstBuilder *
  getAddressLoadInstBuilder() const = 0;
  /// Whether the base part \p Base of an address is this factory's.
  virtual bool isCombineTarget(llvm::SDValue Base) const = 0;
  /// Whether lowering makes the address of \p GV relative to this base.
  virtual bool isLoweringTarget(const llvm::GlobalVariable &GV) const = 0;
};

/// Addresses in ordinary registers: only the absolute address load.
class VektVirtualRegisterBasedRelativeAccessBuilderFactory
    : public VektRegisterBasedRelativeAccessBuilderFactory {
  Vekt32bitAbsoluteAddressLoadInstBuilder AddressLoad;

public:
  VektVirtualRegisterBasedRelativeAccessBuilderFactory(const SectionInfo *SI,
                                                       const llvm::Module *M,
                                                       const VektInstrInfo *TII)
      : VektRegisterBasedRelativeAccessBuilderFactory(SI), AddressLoad(M, TII) {
  }
  const VektRegisterBasedRelativeAccessBuilder *
  getMd8rBuilder() const override {
    return nullptr;
  }
  const VektRegisterBasedRelativeAccessBuilder *
  getMd16rBuilder() const override {
    return nullptr;
  }
  const VektAddressLoadInstBuilder *getAddressLoadInstBuilder() const override {
    return &AddressLoad;
  }
  bool isCombineTarget(llvm::SDValue Base) const override;
  bool isLoweringTarget(const llvm::GlobalVariable &GV) const override;
};

/// The ROM area (constant sections) or the RAM area (data and
/// uninitialised data sections).
class VektRomRamRegisterBasedRelativeAccessBuilderFactory
    : public VektRegisterBasedRelativeAccessBuilderFactory {
  bool IsROM;
  Vekt8bitDispRomRamRegisterBasedRelativeAccessBuilder Md8r;
  Vekt16bitDispRomRamRegisterBasedRelativeAccessBuilder Md16r;
  VektRomRamRegisterRelativeAddressLoadInstBuilder AddressLoad;

public:
  VektRomRamRegisterBasedRelativeAccessBuilderFactory(
      const SectionInfo *SI, bool IsROM, unsigned BaseRegister,
      const llvm::Module *M,
      const VektGlobalVariableMapForTopSymbolRelativeAccess *TopSymbolMap,
      const VektInstrInfo *TII)
      : VektRegisterBasedRelativeAccessBuilderFactory(SI), IsROM(IsROM),
        Md8r(BaseRegister, M, TopSymbolMap),
        Md16r(BaseRegister, M, TopSymbolMap),
        AddressLoad(BaseRegister, M, TopSymbolMap, TII, SI) {}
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
  bool isCombineTarget(llvm::SDValue Base) const override;
  bool isLoweringTarget(const llvm::GlobalVariable &GV) const override;
};

/// Constant addresses relative to the base address register.
class VektImmediateAddressBasedRelativeAccessBuilderFactory
    : public VektRegisterBasedRelativeAccessBuilderFactory {
  VektImmediateAddressBasedRelativeAccessBuilder Md8r;
  VektImmediateAddressBasedRelativeAccessBuilder Md16r;

public:
  VektImmediateAddressBasedRelativeAccessBuilderFactory(
      const SectionInfo *SI, unsigned BaseRegister, uint32_t BaseAddressValue)
      : VektRegisterBasedRelativeAccessBuilderFactory(SI),
        Md8r(BaseRegister, 8, BaseAddressValue),
        Md16r(BaseRegister, 16, BaseAddressValue) {}
  const VektRegisterBasedRelativeAccessBuilder *
  getMd8rBuilder() const override {
    return &Md8r;
  }
  const VektRegisterBasedRelativeAccessBuilder *
  getMd16rBuilder() const override {
    return &Md16r;
  }
  const VektAddressLoadInstBuilder *getAddressLoadInstBuilder() const override;
  bool isCombineTarget(llvm::SDValue Base) const override;
  bool isLoweringTarget(const llvm::GlobalVariable &GV) const override;
};

class VektRegisterBasedRelativeAccessSelection {
  std::unique_ptr<VektRegisterBasedRelativeAccessBuilderFactory> VirtualReg;
  std::unique_ptr<VektRegisterBasedRelativeAccessBuilderFactory> PID;
  std::unique_ptr<VektRegisterBasedRelativeAccessBuilderFactory> ROM;
  std::unique_ptr<VektRegisterBasedRelativeAccessBuilderFactory> RAM;
  std::unique_ptr<VektRegisterBasedRelativeAccessBuilderFactory> ImmAddr;

public:
  /// Creates the factories that the options ask for, for module \p M;
  /// \p SI classifies its globals by section.
  void initilize(const VektSubtarget &ST, const llvm::Module &M,
                 const SectionInfo &SI,
                 const VektGlobalVariableMapForTopSymbolRelativeAccess &Map);

  /// The address of the global of \p GA as lowering makes it.
  llvm::SDValue lowerGlobalAddress(llvm::SelectionDAG &DAG,
                                   const llvm::GlobalAddressSDNode &GA) const;
  /// Whether address \p Addr, accessed in units of 2^\p Scale bytes, has an
  /// 8-bit (16-bit) displacement form on a base register; \p Disp and
  /// \p Base receive its operands. An address in an ordinary register is
  /// not asked for here: its displacement forms are the plain patterns'.
  bool selectMd8rOperand(llvm::SelectionDAG &DAG, llvm::SDValue Addr,
                         unsigned Scale, llvm::SDValue &Disp,
                         llvm::SDValue &Base) const;
  bool selectMd16rOperand(llvm::SelectionDAG &DAG, llvm::SDValue Addr,
                          unsigned Scale, llvm::SDValue &Disp,
                          llvm::SDValue &Base) const;
  /// Expands TOP_SYMBOL_BASED_ABSOLUTE_ADDRESS \p MI; the caller deletes it.
  void buildAddressLoadInst(llvm::MachineInstr &MI,
                            llvm::MachineBasicBlock &MBB) const;

  const VektRegisterBasedRelativeAccessBuilderFactory *
  getBuilderFactory(const llvm::GlobalVariable &GV) const;
  const VektRegisterBasedRelativeAccessBuilderFactory *
  getBuilderFactory(llvm::SDValue Base) const;
  const VektRegisterBasedRelativeAccessBuilderFactory *
  getBuilderFactory(const VektLinkTimeConstant &K) const;
  bool selectDisplacementOperand(llvm::SelectionDAG &DAG, llvm::SDValue Addr,
                                 unsigned Scale, bool Wide,
                                 llvm::SDValue &Disp,
                                 llvm::SDValue &Base) const;
  /// Splits \p Addr into a base part and a constant offset; false for an
  /// addition whose second operand is not a constant.
  static bool getBaseAndOffset(llvm::SDValue Addr, llvm::SDValue &Base,
                               uint32_t &Offset);
};

} // namespace velmor

#endif // VELMOR_TARGET_VEKT_VEKTREGISTERBASEDRELATIVEACCESSSELECTION_H
