//===- IOPMapFileInfo.h - The map-file block of "$iop" ----------*- C++ -*-===//
//
// The path of the linker map file that belongs to the module, and the build
// time.
//
//===----------------------------------------------------------------------===//

#ifndef VELMOR_CODEGEN_IOP_IOPMAPFILEINFO_H
#define VELMOR_CODEGEN_IOP_IOPMAPFILEINFO_H

#include "velmor/CodeGen/IOP/IOPOptionalInfo.h"

namespace llvm {
class Module;
} // namespace llvm

namespace velmor {

class IOPMapFileInfo : public IOPOptionalInfo {
  std::string Path;

public:
  IOPMapFileInfo(IOPWriter *Writer, uint8_t Kind)
      : IOPOptionalInfo(Writer, Kind) {}
  void emitIOPInfoData() override;

  /// The path becomes the module's ".info_fullpath_bls", empty without it.
  void setBlsFilePath(const llvm::Module &M);
};

} // namespace velmor

#endif // VELMOR_CODEGEN_IOP_IOPMAPFILEINFO_H
