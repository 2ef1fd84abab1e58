//===- VelmorTargetMachine.h - Base of the system's targets -----*- C++ -*-===//
//
// Every target of the system derives from VelmorTargetMachine. It fixes the
// generic code-generation order for all targets (built by VelmorPassConfig)
// and declares the hooks at which a target fills in its own passes.
//
//===----------------------------------------------------------------------===//

#ifndef VELMOR_TARGET_VELMORTARGETMACHINE_H
#define VELMOR_TARGET_VELMORTARGETMACHINE_H

#include "velmor/CodeGen/Mangler.h"

#include "llvm/Target/TargetMachine.h"

#include <map>
#include <memory>
#include <string>

namespace llvm {
class MachineFunction;
class MachineOperand;
class Module;
class raw_ostream;
class TargetRegisterClass;
namespace legacy {
class PassManagerBase;
} // namespace legacy
} // namespace llvm

namespace velmor {

class CallFrameSize;
class LiveIntervals;
class PragmaDirectiveBase;
class RegisterColoring;
class RegisterColoringManagers;
class SectionInfo;
class TargetCodeRewriter;
class TargetISelForRegAllocCalico;
class TargetStackSlotAllocator;
class VelmorInstrHooks;
class VelmorRegisterHooks;
class ELFWriter;
class IOPWriter;
class TargetELFWriterInfo;

class VelmorTargetMachine : public llvm::LLVMTargetMachine {
public:
  /// What the generic order produced.
  enum FileModel { Error = 0, AsmFile = 2, MachOFile = 3, ElfFile = 4 };

  /// The target's data layout is the module's own; the target fixes none.
  VelmorTargetMachine(const llvm::Target &T, const llvm::Module &M,
                      llvm::StringRef CPU, llvm::StringRef FS);
  ~VelmorTargetMachine() override;

  /// Adds the generic code-generation order with the target's hooks to
  /// \p PM and returns the file model.
  virtual FileModel addPassesToEmitFile(llvm::legacy::PassManagerBase &PM,
                                        llvm::raw_pwrite_stream &Out,
                                        llvm::CodeGenFileType FileType,
                                        bool Fast);

  /// Whether the driver compiles the whole module with one module pass
  /// manager (true for every target of the system).
  virtual bool WantsWholeFile() const { return false; }

  /// The whole-file entry. Returns true on failure.
  virtual bool addPassesToEmitWholeFile(llvm::legacy::PassManagerBase &PM,
                                        llvm::raw_pwrite_stream &Out,
                                        llvm::CodeGenFileType FileType,
                                        bool Fast) {
    return true;
  }

  /// Whether branch folding merges tails by default.
  virtual bool getEnableTailMergeDefault() const { return true; }

  /// Whether switch lowering chooses among its expansions by cost; without
  /// it every switch becomes one chain of compares.
  virtual bool isSupoprtedSwitchLowering() const { return false; }

  /// The target's pragma directive queries; null when it has none.
  virtual const PragmaDirectiveBase *getPragmaDirectiveBase() const {
    return nullptr;
  }

  /// The target's classification of section strings. A target whose code
  /// generator asks for it must supply one; the base stops the run.
  virtual const SectionInfo *getSectionInfo() const;

  /// A mangler that names globals as the target's printer writes them; null
  /// for a target without such names.
  virtual std::unique_ptr<Mangler> createAssemblerNameMangler() const {
    return nullptr;
  }

  /// Offers the immediate operand \p MO to the target, which may print it
  /// in its own form. Returns true when it printed the operand; otherwise
  /// nothing was printed and the caller prints the plain number.
  virtual bool printImmediateOperand(llvm::raw_ostream &OS,
                                     const llvm::MachineOperand &MO) const {
    return false;
  }

  /// \name Factories of the Calico allocator's target side.
  /// A target used with the Calico allocator implements all three; the base
  /// stops the run.
  /// @{
  /// The colouring of each virtual register.
  using RegisterColoringMap = std::map<unsigned, RegisterColoring *>;
  /// The temporary virtual register of each register class.
  using RegClassTemporaryMap =
      std::map<const llvm::TargetRegisterClass *, unsigned>;

  virtual std::unique_ptr<TargetStackSlotAllocator>
  createStackSlotAllocator(llvm::MachineFunction &MF, LiveIntervals *LIs,
                           RegisterColoringManagers &Managers) const;
  virtual std::unique_ptr<TargetISelForRegAllocCalico>
  createISelForRegAllocCalico(llvm::MachineFunction &MF, LiveIntervals *LIs,
                              RegisterColoringMap *Colorings,
                              RegisterColoringManagers *Managers,
                              RegClassTemporaryMap *Temporaries) const;
  virtual std::unique_ptr<TargetCodeRewriter>
  createCodeRewriter(llvm::MachineFunction &MF, LiveIntervals *LIs,
                     RegisterColoringMap *Colorings,
                     RegisterColoringManagers *Managers,
                     CallFrameSize *CFS) const;
  /// @}

  /// Whether the target can describe Mach-O or ELF object files.
  virtual bool hasMachOWriterInfo() const { return false; }
  bool hasELFWriterInfo() const { return getELFWriterInfo() != nullptr; }
  /// The target's constants of ELF files; null when it writes none.
  virtual const TargetELFWriterInfo *getELFWriterInfo() const {
    return nullptr;
  }
  /// The target's optimisation-information writer for the debug-information
  /// file of \p EW, created on the first request and kept; null when the
  /// target has none.
  virtual IOPWriter *getIOPWriter(ELFWriter *EW) { return nullptr; }
  /// The name given with -ri2; an empty name is an internal error.
  std::string getRI2FileName() const;

  // Hooks of the generic order. For the pre-allocation, post-allocation and
  // pre-emission hooks, true means that passes were added; for the selector
  // and the assembly emitter, true means failure.

  /// The target's last IR-level passes before instruction selection.
  virtual bool addBitcodeFinalizer(llvm::legacy::PassManagerBase &PM,
                                   bool Fast) {
    return false;
  }
  virtual bool addInstSelector(llvm::legacy::PassManagerBase &PM, bool Fast) {
    return true;
  }
  virtual bool addPreRegAlloc(llvm::legacy::PassManagerBase &PM, bool Fast) {
    return false;
  }
  virtual bool addPostRegAlloc(llvm::legacy::PassManagerBase &PM, bool Fast) {
    return false;
  }
  virtual bool addPreEmitPass(llvm::legacy::PassManagerBase &PM, bool Fast) {
    return false;
  }
  virtual bool addAssemblyEmitter(llvm::legacy::PassManagerBase &PM, bool Fast,
                                  llvm::raw_pwrite_stream &Out) {
    return true;
  }

  /// The system's instruction hooks of the subtarget that compiles \p F.
  virtual const VelmorInstrHooks &getInstrHooks(const llvm::Function &F) const = 0;
  /// The system's register hooks of the subtarget that compiles \p F; none
  /// for a target without register information.
  virtual const VelmorRegisterHooks *
  getRegisterHooks(const llvm::Function &F) const {
    return nullptr;
  }

  llvm::TargetPassConfig *
  createPassConfig(llvm::legacy::PassManagerBase &PM) override;
};

} // namespace velmor

#endif // VELMOR_TARGET_VELMORTARGETMACHINE_H
