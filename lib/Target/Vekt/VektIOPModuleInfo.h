//===- VektIOPModuleInfo.h - Vekt module block of "$iop" --------*- C++ -*-===//
//
// The Vekt CPU type: instruction-set version, library floating point and the
// 64-bit floating-point unit.
//
//===----------------------------------------------------------------------===//

#ifndef VELMOR_TARGET_VEKT_VEKTIOPMODULEINFO_H
#define VELMOR_TARGET_VEKT_VEKTIOPMODULEINFO_H

#include "velmor/CodeGen/IOP/IOPModuleInfo.h"

namespace velmor {

class VektIOPModuleInfo : public IOPModuleInfo {
public:
  using IOPModuleInfo::IOPModuleInfo;
  uint8_t getCPUOption() const override { return 0; }
  uint8_t getCPUType() const override;
  /// The code of ISA version \p ISA with or without library floating point
  /// and the 64-bit unit.
  static uint8_t getCPUTypeCode(int ISA, bool SoftFloat, bool Has64BitFPU);
};

} // namespace velmor

#endif // VELMOR_TARGET_VEKT_VEKTIOPMODULEINFO_H
