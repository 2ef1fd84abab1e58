//===- VektIOPWriter.h - Vekt writer of the "$iop" section ------*- C++ -*-===//
//
// Chooses the Vekt class of each block kind and records the module's
// information as the Vekt printer prints it.
//
//===----------------------------------------------------------------------===//

#ifndef VELMOR_TARGET_VEKT_VEKTIOPWRITER_H
#define VELMOR_TARGET_VEKT_VEKTIOPWRITER_H

#include "velmor/CodeGen/IOP/IOPWriter.h"

namespace velmor {

class VektIOPWriter : public IOPWriter {
public:
  using IOPWriter::IOPWriter;
  void doStartProcessForModule(llvm::Module &M) override;
  void doStartProcessForFunction(llvm::MachineFunction *MF) override;
  void doEndProcessForFunction() override;
  void setIOPOptionalInfoForVariable(const llvm::GlobalVariable &GV) override;
  void setIOPReferenceSymbol(const llvm::GlobalValue &GV) override;
  void setIOPInlineAsmLabelInfo(const std::string &Label) override;
  IOPOptionalInfo *getIOPOptionalInfo(unsigned Kind) override;

private:
  /// The function being printed.
  llvm::MachineFunction *CurrentMF = nullptr;
};

} // namespace velmor

#endif // VELMOR_TARGET_VEKT_VEKTIOPWRITER_H
