//===- MachineModule.h - The module-wide machine code -----------*- C++ -*-===//
//
// One MachineModule exists per IR module while code is generated: it groups
// the module's machine functions into text sections by section name and its
// global variables into data sections, keeps a module-wide constant pool,
// hands out numeric identifiers for global values (targets encode references
// to globals in immediates by them) and holds one slot of per-module target
// data. The module's extension owns it: it dies with the module unless
// destruct takes it away first. The machine functions stay owned by
// MachineModuleInfo.
//
//===----------------------------------------------------------------------===//

#ifndef VELMOR_CODEGEN_MACHINEIR_MACHINEMODULE_H
#define VELMOR_CODEGEN_MACHINEIR_MACHINEMODULE_H

#include "velmor/CodeGen/MachineIR/MachineSection.h"
#include "velmor/IR/ModuleExtension.h"
#include "velmor/Support/ErrorHandling.h"

#include "llvm/ADT/iterator.h"
#include "llvm/ADT/iterator_range.h"
#include "llvm/CodeGen/MachineConstantPool.h"
#include "llvm/IR/GlobalValue.h"
#include "llvm/IR/ValueHandle.h"
#include "llvm/IR/ValueMap.h"

#include <memory>
#include <vector>

namespace llvm {
class GlobalVariable;
class MachineFunction;
class Module;
class TargetMachine;
class raw_ostream;
} // namespace llvm

namespace velmor {

class MachineModule;

/// The base of a target's per-module data (see MachineModule::getImpl).
class MachineModuleImpl {
public:
  virtual ~MachineModuleImpl();
};

class MachineModule final : public ModuleAttachment {
public:
  using TextSection = MachineSection<llvm::MachineFunction>;
  using DataSection = MachineSection<llvm::GlobalVariable>;

private:
  using TextList = std::vector<std::unique_ptr<TextSection>>;
  using DataList = std::vector<std::unique_ptr<DataSection>>;

public:
  using text_iterator = llvm::pointee_iterator<TextList::iterator>;
  using const_text_iterator = llvm::pointee_iterator<TextList::const_iterator>;
  using data_iterator = llvm::pointee_iterator<DataList::iterator>;
  using const_data_iterator = llvm::pointee_iterator<DataList::const_iterator>;

  /// Creates the machine module of \p M. Internal error when it has one.
  static MachineModule *construct(const llvm::Module *M,
                                  const llvm::TargetMachine &TM);
  /// The machine module of \p M. Internal error when it has none.
  static MachineModule *get(const llvm::Module *M);
  /// Deletes the machine module of \p M. Internal error when it has none.
  static void destruct(const llvm::Module *M);

  ~MachineModule() override;
  MachineModule(const MachineModule &) = delete;
  MachineModule &operator=(const MachineModule &) = delete;

  const llvm::Module *getModule() const { return M; }
  const llvm::TargetMachine &getTarget() const { return TM; }
  llvm::MachineConstantPool &getConstantPool() { return *ConstantPool; }

  text_iterator text_begin() { return text_iterator(Texts.begin()); }
  text_iterator text_end() { return text_iterator(Texts.end()); }
  const_text_iterator text_begin() const {
    return const_text_iterator(Texts.begin());
  }
  const_text_iterator text_end() const {
    return const_text_iterator(Texts.end());
  }
  llvm::iterator_range<text_iterator> texts() {
    return {text_begin(), text_end()};
  }
  llvm::iterator_range<const_text_iterator> texts() const {
    return {text_begin(), text_end()};
  }
  data_iterator data_begin() { return data_iterator(Datas.begin()); }
  data_iterator data_end() { return data_iterator(Datas.end()); }
  const_data_iterator data_begin() const {
    return const_data_iterator(Datas.begin());
  }
  const_data_iterator data_end() const {
    return const_data_iterator(Datas.end());
  }
  llvm::iterator_range<data_iterator> datas() {
    return {data_begin(), data_end()};
  }
  llvm::iterator_range<const_data_iterator> datas() const {
    return {data_begin(), data_end()};
  }

  /// The first text section holding \p MF, or null.
  TextSection *getTextSection(const llvm::MachineFunction *MF);
  const TextSection *getTextSection(const llvm::MachineFunction *MF) const;
  /// The first data section holding \p GV, or null.
  DataSection *getDataSection(const llvm::GlobalVariable *GV);
  const DataSection *getDataSection(const llvm::GlobalVariable *GV) const;

  /// Appends a new, empty data section and returns it.
  DataSection &addDataSection(SectionInfo::SectionType Type,
                              const std::string &Name);

  /// Appends \p MF to the text section named by its function's section
  /// string, creating the section after the others when there is none.
  /// Internal error when \p MF already belongs to a machine module.
  void addMachineFunction(llvm::MachineFunction &MF);
  /// Puts \p MF directly after (\p After) or before \p Pos in Pos's text
  /// section. Internal error when \p Pos is in no text section.
  void insertMachineFunction(llvm::MachineFunction &MF,
                             llvm::MachineFunction &Pos, bool After);

  /// The identifier of \p GV, handed out on first request from 1 upwards.
  unsigned getOrCreateValueID(const llvm::GlobalValue *GV);
  /// The global value of identifier \p ID; null for 0, for an identifier
  /// never handed out and for a value that no longer exists.
  const llvm::GlobalValue *getGlobalValueByID(unsigned ID) const;

  /// Writes every data section with its variables, then every text section
  /// with its machine functions.
  void print(llvm::raw_ostream &OS) const;

  /// The target's per-module data as a \p T, created from this machine
  /// module on the first request. Internal error when the stored data is of
  /// another type.
  template <typename T> T &getImpl() {
    if (!Impl) {
      Impl = std::make_unique<T>(*this);
      return static_cast<T &>(*Impl);
    }
    T *Stored = dynamic_cast<T *>(Impl.get());
    if (!Stored)
      VELMOR_INTERNAL_ERROR("Not supposed");
    return *Stored;
  }

private:
  MachineModule(const llvm::Module *M, const llvm::TargetMachine &TM);

  const llvm::Module *M;
  TextList Texts;
  DataList Datas;
  const llvm::TargetMachine &TM;
  std::unique_ptr<llvm::MachineConstantPool> ConstantPool;
  /// Follows replacement and forgets deleted values.
  llvm::ValueMap<const llvm::GlobalValue *, unsigned> ValueIDs;
  std::vector<llvm::WeakTrackingVH> ValuesByID;
  std::unique_ptr<MachineModuleImpl> Impl;
};

} // namespace velmor

#endif // VELMOR_CODEGEN_MACHINEIR_MACHINEMODULE_H
