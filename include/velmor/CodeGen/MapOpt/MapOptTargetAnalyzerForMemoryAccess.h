//===- MapOptTargetAnalyzerForMemoryAccess.h --------------------*- C++ -*-===//
//
// The analyser form of instructions that access memory through an address
// operand and an optional displacement: such an access is rewritten to
// address the base register, and is never deleted.
//
//===----------------------------------------------------------------------===//

#ifndef VELMOR_CODEGEN_MAPOPT_MAPOPTTARGETANALYZERFORMEMORYACCESS_H
#define VELMOR_CODEGEN_MAPOPT_MAPOPTTARGETANALYZERFORMEMORYACCESS_H

#include "velmor/CodeGen/MapOpt/MapOptTargetAnalyzer.h"
#include "velmor/CodeGen/MemoryAccessInfo.h"

namespace velmor {

class MapOptTargetAnalyzerForMemoryAccess : public MapOptTargetAnalyzer {
public:
  ~MapOptTargetAnalyzerForMemoryAccess() override;

  bool analyzeMapOptTarget(const llvm::MachineInstr &MI,
                           const llvm::MachineOperand &Op,
                           GlobalVariableAddressInfo &Info) const override;
  unsigned
  getOptimizedInstSizeInBytes(const llvm::MachineInstr &MI,
                              const BaseAddressInfo &Info) const override;
  void optimizeInst(llvm::MachineInstr &MI,
                    BaseAddressInfo &Info) const override;
  bool isCombinerOperand(const llvm::MachineInstr &MI,
                         const llvm::MachineOperand &Op,
                         const BaseAddressInfo &Info) const override;
  bool isCombinerInstruction(const llvm::MachineInstr &MI,
                             const BaseAddressInfo &Info) const override;

  /// The new displacement and base operand of every memory operand of
  /// \p MI, in the description's order: the base register of \p Info for
  /// those that can address through it, the present ones otherwise.
  /// Returns whether any memory operand uses the base register.
  bool getOutputDispsAndBaseRegs(const llvm::MachineInstr &MI,
                                 const BaseAddressInfo &Info,
                                 MemoryAccessInfo::OffsetVector &Disps,
                                 MemoryAccessInfo::OperandVector &Bases) const;

  bool isCombinee(const llvm::MachineInstr &MI,
                  const BaseAddressInfo &Info) const override {
    return false;
  }
  /// The memory-access description of \p MI's opcode, or null.
  virtual const MemoryAccessInfo *
  getMemoryAccessInfo(const llvm::MachineInstr &MI) const = 0;
};

} // namespace velmor

#endif // VELMOR_CODEGEN_MAPOPT_MAPOPTTARGETANALYZERFORMEMORYACCESS_H
