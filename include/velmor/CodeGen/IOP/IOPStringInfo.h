//===- IOPStringInfo.h - The string block of "$iop" -------------*- C++ -*-===//
//
// Every name and path of the other blocks, each followed by a zero byte, in
// the order of first registration; the strings live in the writer.
//
//===----------------------------------------------------------------------===//

#ifndef VELMOR_CODEGEN_IOP_IOPSTRINGINFO_H
#define VELMOR_CODEGEN_IOP_IOPSTRINGINFO_H

#include "velmor/CodeGen/IOP/IOPOptionalInfo.h"

namespace velmor {

class IOPStringInfo : public IOPOptionalInfo {
public:
  IOPStringInfo(IOPWriter *Writer, uint8_t Kind)
      : IOPOptionalInfo(Writer, Kind) {}
  void emitIOPInfoData() override;
};

} // namespace velmor

#endif // VELMOR_CODEGEN_IOP_IOPSTRINGINFO_H
