//===- IOPOptimizationDisablementRangeInfo.h - Kept code --------*- C++ -*-===//
//
// The positions inside functions whose code link-time optimisation must
// leave as it is (inline assembly, labels), one record per function with
// its positions.
//
//===----------------------------------------------------------------------===//

#ifndef VELMOR_CODEGEN_IOP_IOPOPTIMIZATIONDISABLEMENTRANGEINFO_H
#define VELMOR_CODEGEN_IOP_IOPOPTIMIZATIONDISABLEMENTRANGEINFO_H

#include "velmor/CodeGen/IOP/IOPOptionalInfo.h"

#include <vector>

namespace llvm {
class Function;
} // namespace llvm

namespace velmor {

class IOPOptimizationDisablementRangeInfo : public IOPOptionalInfo {
public:
  struct DisablementInfo {
    uint32_t Position;
    uint32_t Word;
  };
  struct OptimizationDisablementInfo {
    uint32_t Section;
    uint32_t FunctionName;
    uint8_t External;
    std::vector<DisablementInfo> Entries;
  };

  IOPOptimizationDisablementRangeInfo(IOPWriter *Writer, uint8_t Kind)
      : IOPOptionalInfo(Writer, Kind) {}
  void emitIOPInfoData() override;

  /// Adds the current position of \p F, starting a record when \p F is not
  /// the function of the current one.
  void createNoOptimizeRangeInfo(const llvm::Function &F);
  /// 1 when \p F is visible outside the module, else 0.
  static uint8_t getSymbolAttribute(const llvm::Function &F);

private:
  std::vector<OptimizationDisablementInfo> Records;
  const llvm::Function *CurrentFunction = nullptr;
};

} // namespace velmor

#endif // VELMOR_CODEGEN_IOP_IOPOPTIMIZATIONDISABLEMENTRANGEINFO_H
