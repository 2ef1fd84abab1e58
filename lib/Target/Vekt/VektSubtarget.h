//===- VektSubtarget.h - The Vekt processor and its units -------*- C++ -*-===//
//
// Which Vekt processor and which optional units the code is generated for.
// Everything is fixed when the target machine is created, from -mcpu,
// -mattr and the vekt- options, and read-only afterwards.
//
//===----------------------------------------------------------------------===//

#ifndef VELMOR_TARGET_VEKT_VEKTSUBTARGET_H
#define VELMOR_TARGET_VEKT_VEKTSUBTARGET_H

#include "VektFrameLowering.h"
#include "VektInstrInfo.h"
#include "VektSelectionDAGInfo.h"

#include "velmor/Quorvane/AnguRegisterInfo.h"

#include "llvm/CodeGen/SelectionDAGTargetInfo.h"
#include "llvm/CodeGen/TargetSubtargetInfo.h"

#include <cstdint>
#include <memory>
#include <utility>

#define GET_SUBTARGETINFO_HEADER
#include "VektGenSubtargetInfo.inc"

namespace llvm {
class Triple;
} // namespace llvm

namespace llvm {
/// The generated feature parser is a member of this class: it holds what the
/// processor and feature tables set.
class VektSubtarget : public VektGenSubtargetInfo {
public:
  enum ProcessorKindEnum { VektLo = 0 };

protected:
  int ProcessorKind = VektLo;
  bool HasFPU = false;

public:
  using VektGenSubtargetInfo::VektGenSubtargetInfo;

  /// Generated: computes the feature bits of \p CPU and \p FS and sets the
  /// processor kind and the FPU flag.
  void ParseSubtargetFeatures(StringRef CPU, StringRef TuneCPU, StringRef FS);
};
} // namespace llvm

namespace velmor {

class VektPipelineInfoForSuperScalar;

class VektSubtarget : public llvm::VektSubtarget {
public:
  /// One (displacement bound, gain) pair of the stack-slot layout.
  using DisplacementInfo = std::pair<unsigned, unsigned>;

  enum PatchKind { NoPatch = 0, PatchVektQ = 1 };

private:
  int ISAVersion;
  unsigned Patch;
  bool NoDivInstructions;
  bool Has64BitFPU;
  bool HasDSP;
  bool HasAngu;
  bool HasVPU;
  bool EstimateMovSizeOptimistically;
  unsigned ROMBaseRegister;
  unsigned RAMBaseRegister;
  unsigned BaseAddressRegister;
  unsigned BaseAddressValue;
  bool NoBaseFastInterruptRegisters;
  int FastInterruptRegisters;
  unsigned NoStuffSections;
  int AnguVersion;
  unsigned AnguRegistersBaseAddress;
  AnguRegisterInfo AnguRegisters;

  VektInstrInfo InstrInfo;
  VektFrameLowering FrameLowering;
  /// The dual-issue pipeline model of ISA versions 2 and 3; null for 1.
  std::unique_ptr<VektPipelineInfoForSuperScalar> PipelineInfo;
  /// The target machine's lowering; set once it exists.
  const llvm::TargetLowering *TLInfo = nullptr;
  VektSelectionDAGInfo TSInfo;

  VektSubtarget &initializeSubtargetDependencies(llvm::StringRef CPU,
                                                 llvm::StringRef FS);

public:
  /// Reads the current values of the vekt- options, then the processor
  /// (default "vekthi") and the features.
  VektSubtarget(const llvm::Triple &TT, llvm::StringRef CPU,
                llvm::StringRef FS);
  ~VektSubtarget() override;

  const VektInstrInfo *getInstrInfo() const override { return &InstrInfo; }
  const VektRegisterInfo *getRegisterInfo() const override {
    return &InstrInfo.getRegisterInfo();
  }
  const VektFrameLowering *getFrameLowering() const override {
    return &FrameLowering;
  }
  const llvm::TargetLowering *getTargetLowering() const override {
    return TLInfo;
  }
  const llvm::SelectionDAGTargetInfo *getSelectionDAGInfo() const override {
    return &TSInfo;
  }
  void setTargetLowering(const llvm::TargetLowering *TLI) { TLInfo = TLI; }

  int getProcessorKind() const { return ProcessorKind; }
  int getISAVersion() const { return ISAVersion; }
  const VektPipelineInfoForSuperScalar *getPipelineInfo() const {
    return PipelineInfo.get();
  }
  unsigned getPatch() const { return Patch; }
  bool hasFPU() const { return HasFPU; }
  bool noDivInstructions() const { return NoDivInstructions; }
  bool has64BitFPU() const { return Has64BitFPU; }
  bool hasDSP() const { return HasDSP; }
  bool hasAngu() const { return HasAngu; }
  bool hasVPU() const { return HasVPU; }
  bool estimateMovSizeOptimistically() const {
    return EstimateMovSizeOptimistically;
  }
  /// Base registers for ROM, RAM and immediate-address-relative access;
  /// 0 when none is set.
  unsigned getROMBaseRegister() const { return ROMBaseRegister; }
  unsigned getRAMBaseRegister() const { return RAMBaseRegister; }
  unsigned getBaseAddressRegister() const { return BaseAddressRegister; }
  unsigned getBaseAddressValue() const { return BaseAddressValue; }
  bool noBaseFastInterruptRegisters() const {
    return NoBaseFastInterruptRegisters;
  }
  /// 0 to 4: how many registers, counted down from R13, fast interrupts use.
  int getFastInterruptRegisters() const { return FastInterruptRegisters; }
  unsigned getNoStuffSections() const { return NoStuffSections; }
  int getAnguVersion() const { return AnguVersion; }
  unsigned getAnguRegistersBaseAddress() const {
    return AnguRegistersBaseAddress;
  }
  /// The register map of the Angu unit at the configured base address.
  const AnguRegisterInfo &getAnguRegisterInfo() const { return AnguRegisters; }

  /// The (bound, gain) pairs of the access width 1 << \p ShiftAmount bytes
  /// in ascending bound order; \p Count receives their number.
  static const DisplacementInfo *displacementInfoArray(unsigned ShiftAmount,
                                                       unsigned &Count);
};

} // namespace velmor

#endif // VELMOR_TARGET_VEKT_VEKTSUBTARGET_H
