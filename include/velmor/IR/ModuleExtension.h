//===- ModuleExtension.h - Per-module data beside llvm::Module --*- C++ -*-===//
//
// The data this system keeps for a module that llvm::Module has no room for:
// the pragma-global list, the dependent libraries and the pragma information
// store. One ModuleExtension exists per module; it is created on demand,
// owned by a registry keyed by the module and destroyed when the module is.
//
// The pragma-global list. Its globals belong to the module but stand outside
// its global list, so that nothing walking M.globals() (our passes, LLVM's
// passes, verifyModule) sees them. LLVM 14 cannot link a GlobalVariable to a
// module without putting it into the global list, so the list's globals are
// held detached: they have no parent, their names live on the values but not
// in the module's symbol table (look them up with getPragmaGlobal), and the
// extension owns them. Their initialisers may refer to the module's
// functions and variables (a carrier names its symbol); the extension
// watches every such symbol and, when one is destroyed, replaces the
// reference by a null pointer of the same type, so that no detached
// initialiser ever points at a dead value. The bitcode writer writes the
// list after the module's globals.
//
//===----------------------------------------------------------------------===//

#ifndef VELMOR_IR_MODULEEXTENSION_H
#define VELMOR_IR_MODULEEXTENSION_H

#include "llvm/ADT/SmallVector.h"
#include "llvm/ADT/StringRef.h"
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace llvm {
class Constant;
class GlobalValue;
class GlobalVariable;
class Module;
class Value;
} // namespace llvm

namespace velmor {

class PragmaInfoManager;

/// Data that another library keeps for a module: owned by the module's
/// extension and destroyed with the module, before the extension's own data,
/// unless it is taken away first.
class ModuleAttachment {
public:
  virtual ~ModuleAttachment();
};

/// The section of pragma carrier globals and their information globals.
constexpr const char *PragmaSectionName = "velmor.pragma";

/// True when \p GV's section is exactly the pragma section.
bool isInPragmaSection(const llvm::GlobalVariable &GV);

class ModuleExtension {
public:
  using PragmaGlobalListType = std::vector<llvm::GlobalVariable *>;

  /// The extension of \p M, created on the first call.
  static ModuleExtension &get(llvm::Module &M);
  /// The extension of \p M, or null when none was created.
  static ModuleExtension *lookup(const llvm::Module &M);

  ModuleExtension(const ModuleExtension &) = delete;
  ModuleExtension &operator=(const ModuleExtension &) = delete;
  ~ModuleExtension();

  llvm::Module &getModule() const { return M; }

  /// \name The pragma-global list.
  /// @{
  const PragmaGlobalListType &getPragmaGlobalList() const {
    return PragmaGlobals;
  }
  size_t getNumPragmaGlobals() const { return PragmaGlobals.size(); }

  /// Appends \p GV, which must have no parent, and takes ownership of it.
  /// Call updateReferenceWatch when its initialiser is set later.
  void addPragmaGlobal(llvm::GlobalVariable *GV);

  /// Unlinks \p GV from the module's global list and appends it.
  void movePragmaGlobalFromModule(llvm::GlobalVariable *GV);
  /// Moves every global of the pragma section out of the module's global
  /// list into the pragma list, in module order.
  void movePragmaSectionGlobalsFromModule();

  /// True when \p GV stands in the list.
  bool isPragmaGlobal(const llvm::GlobalVariable *GV) const;

  /// The first global of the list named \p Name, or null.
  llvm::GlobalVariable *getPragmaGlobal(llvm::StringRef Name) const;

  /// Takes every occurrence of \p GV out of the list without destroying it;
  /// the caller becomes its owner. Returns whether \p GV was in the list.
  bool removePragmaGlobal(llvm::GlobalVariable *GV);

  /// Takes the first occurrence of \p GV out of the list. The global is not
  /// destroyed (carriers may still be named by the pragma information store);
  /// it stays owned by the extension and dies with the module.
  bool erasePragmaGlobal(llvm::GlobalVariable *GV);

  /// Drops the initialisers of every global of the list.
  void dropPragmaGlobalReferences();

  /// Starts watching the module symbols that the initialisers of the list
  /// refer to. Called after the initialisers changed.
  void updateReferenceWatch();

  /// Appends to \p Symbols, each once and in list order, the functions,
  /// aliases and global variables of the module that the initialisers of
  /// the list refer to. Globals of the list itself are not module symbols.
  void collectReferencedSymbols(
      llvm::SmallVectorImpl<llvm::GlobalValue *> &Symbols) const;
  /// @}

  /// \name Dependent libraries, in the order they were added.
  /// @{
  const std::vector<std::string> &getLibraries() const { return Libraries; }
  void addLibrary(llvm::StringRef Lib);
  void removeLibrary(llvm::StringRef Lib);
  /// @}

  /// \name Attachments, one per key (the address of a tag of the owner).
  /// @{
  /// The attachment under \p Key, or null.
  ModuleAttachment *getAttachment(const void *Key) const;
  /// Stores \p A under \p Key, which must be free.
  void setAttachment(const void *Key, std::unique_ptr<ModuleAttachment> A);
  /// Takes the attachment under \p Key away; null when there is none.
  std::unique_ptr<ModuleAttachment> takeAttachment(const void *Key);
  /// @}

  /// The pragma information store, created empty on the first call.
  PragmaInfoManager *getOrCreatePragmaInfoManager();
  /// The store, or null while none was created.
  PragmaInfoManager *getPragmaInfoManager() const { return PIM.get(); }

private:
  class ReferenceWatch;
  class LifetimeToken;
  friend class ReferenceWatch;
  friend class LifetimeToken;

  explicit ModuleExtension(llvm::Module &M);
  void watchReferencesOf(llvm::Constant *C);
  void symbolDeleted(llvm::Value *V);

  llvm::Module &M;
  PragmaGlobalListType PragmaGlobals;
  /// Globals taken out by erasePragmaGlobal; destroyed with the extension.
  std::vector<llvm::GlobalVariable *> Retired;
  std::vector<std::string> Libraries;
  std::unique_ptr<PragmaInfoManager> PIM;
  std::map<llvm::Value *, std::unique_ptr<ReferenceWatch>> Watches;
  std::map<const void *, std::unique_ptr<ModuleAttachment>> Attachments;
};

/// The module's pragma information store, created on the first call.
PragmaInfoManager *getOrCreatePragmaInfoManager(llvm::Module &M);

/// Takes \p GV out of its module. A global of the pragma section that stands
/// in the pragma-global list leaves that list and is kept alive; any other
/// global is unlinked from the global list (LLVM's removeFromParent).
void removeGlobalFromParent(llvm::GlobalVariable *GV, llvm::Module &M);

/// Erases \p GV from its module. A global of the pragma section that stands
/// in the pragma-global list leaves that list (see erasePragmaGlobal); any
/// other global is erased (LLVM's eraseFromParent).
void eraseGlobalFromParent(llvm::GlobalVariable *GV, llvm::Module &M);

/// Drops the references of the module's functions and globals and of its
/// pragma-global list.
void dropAllReferences(llvm::Module &M);

} // namespace velmor

#endif // VELMOR_IR_MODULEEXTENSION_H
