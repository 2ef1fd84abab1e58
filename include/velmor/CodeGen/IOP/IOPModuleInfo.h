//===- IOPModuleInfo.h - The module block of "$iop" -------------*- C++ -*-===//
//
// The build time, the option bits, the CPU and the object and source paths
// of the module: 32 bytes computed at emission. Each target supplies its
// CPU type.
//
//===----------------------------------------------------------------------===//

#ifndef VELMOR_CODEGEN_IOP_IOPMODULEINFO_H
#define VELMOR_CODEGEN_IOP_IOPMODULEINFO_H

#include "velmor/CodeGen/IOP/IOPOptionalInfo.h"

namespace velmor {

class IOPModuleInfo : public IOPOptionalInfo {
public:
  IOPModuleInfo(IOPWriter *Writer, uint8_t Kind)
      : IOPOptionalInfo(Writer, Kind) {}
  void emitIOPInfoData() override;

  virtual uint8_t getCPUOption() const { return 0; }
  virtual uint8_t getCPUType() const = 0;
  /// Bit 7 module optimisation information, bit 3 the "smap" option, bit 1
  /// not optimising for size, bit 0 level size or speed.
  virtual uint8_t getOptionAndOptimizeInfo() const;
  virtual uint8_t getStackSizeDirective() const { return 0; }
};

} // namespace velmor

#endif // VELMOR_CODEGEN_IOP_IOPMODULEINFO_H
