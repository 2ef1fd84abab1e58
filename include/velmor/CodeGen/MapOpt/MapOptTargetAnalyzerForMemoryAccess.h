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

namespace velmor {

class MemoryAccessInfo;

class MapOptTargetAnalyzerForMemoryAccess : public MapOptTargetAnalyzer {
public:
  ~MapOptTargetAnalyzerForMemoryAccess() override;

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
