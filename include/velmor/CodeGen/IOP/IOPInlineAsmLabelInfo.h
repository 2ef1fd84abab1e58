//===- IOPInlineAsmLabelInfo.h - Inline-assembly labels of "$iop" -*- C++ -*-===//
//
// The labels defined inside inline assembly, with the function that holds
// them and whether that function is visible outside the module.
//
//===----------------------------------------------------------------------===//

#ifndef VELMOR_CODEGEN_IOP_IOPINLINEASMLABELINFO_H
#define VELMOR_CODEGEN_IOP_IOPINLINEASMLABELINFO_H

#include "velmor/CodeGen/IOP/IOPOptionalInfo.h"

#include <vector>

namespace llvm {
class Function;
} // namespace llvm

namespace velmor {

class IOPInlineAsmLabelInfo : public IOPOptionalInfo {
public:
  struct InlineAsmLabelInfo {
    uint32_t LabelName;
    uint8_t LabelAttribute;
    uint32_t FunctionName;
    uint8_t External;
  };

  IOPInlineAsmLabelInfo(IOPWriter *Writer, uint8_t Kind)
      : IOPOptionalInfo(Writer, Kind) {}
  void emitIOPInfoData() override;

  void createInlineAsmLabelInfo(const std::string &Label,
                                const llvm::Function &F);

private:
  std::vector<InlineAsmLabelInfo> Records;
};

} // namespace velmor

#endif // VELMOR_CODEGEN_IOP_IOPINLINEASMLABELINFO_H
