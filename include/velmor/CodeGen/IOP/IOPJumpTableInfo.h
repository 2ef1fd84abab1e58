//===- IOPJumpTableInfo.h - Jump tables of "$iop" ---------------*- C++ -*-===//
//
// The functions that have jump tables, grouped by the section that holds
// the tables: per section its name, the number of records and one 12-byte
// entry per record.
//
//===----------------------------------------------------------------------===//

#ifndef VELMOR_CODEGEN_IOP_IOPJUMPTABLEINFO_H
#define VELMOR_CODEGEN_IOP_IOPJUMPTABLEINFO_H

#include "velmor/CodeGen/IOP/IOPOptionalInfo.h"

#include <vector>

namespace velmor {

class IOPJumpTableInfo : public IOPOptionalInfo {
public:
  struct JumpTableInfo {
    uint32_t FunctionName;
    std::string SectionName;
  };
  /// Orders records by section name, bytes compared as unsigned values.
  struct LessSectionName {
    bool operator()(const JumpTableInfo &A, const JumpTableInfo &B) const {
      return A.SectionName < B.SectionName;
    }
  };

  IOPJumpTableInfo(IOPWriter *Writer, uint8_t Kind)
      : IOPOptionalInfo(Writer, Kind) {}
  void emitIOPInfoData() override;

  void addFunctionInfo(const std::string &FunctionName,
                       const std::string &SectionName);

private:
  std::vector<JumpTableInfo> Records;
};

} // namespace velmor

#endif // VELMOR_CODEGEN_IOP_IOPJUMPTABLEINFO_H
