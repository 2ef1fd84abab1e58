//===- VektTargetMachine.h - The Vekt target machine ------------*- C++ -*-===//

#ifndef VELMOR_TARGET_VEKT_VEKTTARGETMACHINE_H
#define VELMOR_TARGET_VEKT_VEKTTARGETMACHINE_H

#include "VektELFWriterInfo.h"
#include "VektIOPWriter.h"
#include "VektISelLowering.h"
#include "VektPragmaDirective.h"
#include "VektSectionInfo.h"
#include "VektSubtarget.h"
#include "velmor/IR/VelmorTargetIntrinsicInfo.h"
#include "velmor/Target/VelmorTargetMachine.h"

namespace velmor {

class VektTargetMachine : public VelmorTargetMachine {
  VektSubtarget Subtarget;
  VektTargetLowering TLInfo;
  VelmorTargetIntrinsicInfo IntrinsicInfo;
  VektPragmaDirectiveBase PragmaDirectives;
  VektSectionInfo Sections;
  VektELFWriterInfo ELFWriterInfo;
  std::unique_ptr<VektIOPWriter> IOPW;

public:
  VektTargetMachine(const llvm::Target &T, const llvm::Module &M,
                    llvm::StringRef CPU, llvm::StringRef FS);

  const VektSubtarget *getSubtargetImpl() const { return &Subtarget; }
  VektTargetLowering &getVektTargetLowering() { return TLInfo; }
  const llvm::TargetSubtargetInfo *
  getSubtargetImpl(const llvm::Function &) const override {
    return &Subtarget;
  }

  const VelmorInstrHooks &
  getInstrHooks(const llvm::Function &) const override {
    return *Subtarget.getInstrInfo();
  }
  const VelmorRegisterHooks *
  getRegisterHooks(const llvm::Function &) const override {
    return Subtarget.getRegisterInfo();
  }

  /// Calls of the catalogue's intrinsics become INTRINSIC_* nodes.
  const llvm::TargetIntrinsicInfo *getIntrinsicInfo() const override {
    return &IntrinsicInfo;
  }

  const PragmaDirectiveBase *getPragmaDirectiveBase() const override {
    return &PragmaDirectives;
  }
  /// Section strings read with the byte order of the target data.
  const SectionInfo *getSectionInfo() const override { return &Sections; }
  /// The printer's names: its global prefix, no dots.
  std::unique_ptr<Mangler> createAssemblerNameMangler() const override;
  /// Whether the optimisation-information writer has been created.
  bool hasIOPWriter() const { return IOPW != nullptr; }
  IOPWriter *getExistingIOPWriter() const { return IOPW.get(); }
  const TargetELFWriterInfo *getELFWriterInfo() const override {
    return &ELFWriterInfo;
  }
  IOPWriter *getIOPWriter(ELFWriter *EW) override {
    if (!IOPW)
      IOPW = std::make_unique<VektIOPWriter>(EW, *this);
    return IOPW.get();
  }

  /// The whole module is compiled with one module pass manager.
  bool WantsWholeFile() const override { return true; }
  /// Switches are lowered by the cost model.
  bool isSupoprtedSwitchLowering() const override { return true; }
  /// Multiplications by constants become shifts and additions.
  bool addBitcodeFinalizer(llvm::legacy::PassManagerBase &PM,
                           bool Fast) override;
  bool addInstSelector(llvm::legacy::PassManagerBase &PM, bool Fast) override;
  bool addPreRegAlloc(llvm::legacy::PassManagerBase &PM, bool Fast) override;
  bool addPostRegAlloc(llvm::legacy::PassManagerBase &PM,
                       bool Fast) override;
  bool addPassesToEmitWholeFile(llvm::legacy::PassManagerBase &PM,
                                llvm::raw_pwrite_stream &Out,
                                llvm::CodeGenFileType FileType,
                                bool Fast) override;
  bool addAssemblyEmitter(llvm::legacy::PassManagerBase &PM, bool Fast,
                          llvm::raw_pwrite_stream &Out) override;
  /// Expands the pseudo-instructions that stand for instruction sequences.
  bool addPreEmitPass(llvm::legacy::PassManagerBase &PM, bool Fast) override;
};

} // namespace velmor

#endif // VELMOR_TARGET_VEKT_VEKTTARGETMACHINE_H
