//===- PragmaInfoManager.h - The per-module pragma store --------*- C++ -*-===//
//
// The store of a module's pragma entries. The front end hands every
// #pragma over as a carrier global in the pragma section: a constant
// structure naming the directive, the function or variable it applies to
// (element 2 of function and variable entries) and a directive information
// global. Composing registers the carriers of the pragma-global list here
// and nulls their symbol element; the store then tracks the symbols with
// value handles, so that deletion drops a symbol's entries and replacement
// moves them. Decomposing writes the symbols back into the carriers.
//
//===----------------------------------------------------------------------===//

#ifndef VELMOR_IR_PRAGMAINFOMANAGER_H
#define VELMOR_IR_PRAGMAINFOMANAGER_H

#include "llvm/ADT/SmallVector.h"
#include "llvm/IR/ValueHandle.h"
#include <list>
#include <map>
#include <string>

namespace llvm {
class GlobalValue;
class GlobalVariable;
class Module;
class Type;
class Value;
} // namespace llvm

namespace velmor {

/// Names of the three entry types in the module's type table.
constexpr const char *PragmaModuleTypeName = "velmor.pragma.module.type";
constexpr const char *PragmaFunctionTypeName = "velmor.pragma.function.type";
constexpr const char *PragmaVariableTypeName = "velmor.pragma.variable.type";

class PragmaInfoManager {
public:
  using PragmaList = std::list<llvm::GlobalVariable *>;

  /// A handle on a function or global variable with entries. Handles compare
  /// by the address of the tracked value.
  class ObjectCallbackVH final : public llvm::CallbackVH {
    PragmaInfoManager *Owner;

  public:
    ObjectCallbackVH(llvm::Value *V, PragmaInfoManager *Owner)
        : llvm::CallbackVH(V), Owner(Owner) {}
    llvm::Value *getValue() const { return getValPtr(); }
    void deleted() override;
    void allUsesReplacedWith(llvm::Value *New) override;
  };

  /// Orders handles by the address of the tracked value; also compares a
  /// handle with a plain value, so that a lookup creates no handle.
  struct HandleLess {
    using is_transparent = void;
    bool operator()(const ObjectCallbackVH &L, const ObjectCallbackVH &R) const {
      return L.getValue() < R.getValue();
    }
    bool operator()(const llvm::Value *L, const ObjectCallbackVH &R) const {
      return L < R.getValue();
    }
    bool operator()(const ObjectCallbackVH &L, const llvm::Value *R) const {
      return L.getValue() < R;
    }
  };
  using SymbolMapType = std::map<ObjectCallbackVH, PragmaList, HandleLess>;

  explicit PragmaInfoManager(llvm::Module *Owner) : Owner(Owner) {}
  PragmaInfoManager(const PragmaInfoManager &) = delete;
  PragmaInfoManager &operator=(const PragmaInfoManager &) = delete;

  /// True while no entry is held (the module is decomposed).
  bool empty() const { return ModuleEntries.empty() && SymbolMap.empty(); }

  /// Records the entry types found in the owner's type table.
  void setType();

  bool isPragmaModule(const llvm::GlobalVariable *G) const;
  bool isPragmaFunction(const llvm::GlobalVariable *G) const;
  bool isPragmaVariable(const llvm::GlobalVariable *G) const;

  /// Composes \p M: registers its entries and detaches them from their
  /// symbols. False when the store already held entries or \p M has none.
  bool unchainObjectFromPragmaInfo(llvm::Module *M);
  bool registerToPragmaList(llvm::Module *M);
  void registerToSymbolPragmaList(llvm::GlobalVariable *G);
  void unchainObjects();

  /// Decomposes: writes every symbol back into its carriers and empties the
  /// store. False when no symbol entry was held.
  bool chainObjectToPragmaInfo(llvm::Module *M);
  /// Writes \p V into the symbol element of every carrier of \p List.
  void chainObjectToPragmaInfo(llvm::Value *V, PragmaList &List);

  /// Module entries named \p Name: appends their information globals.
  bool get(std::string Name,
           llvm::SmallVector<llvm::GlobalVariable *, 4> &Infos) const;
  /// The first entry of \p Sym named \p Name: its information global.
  bool get(const llvm::GlobalValue &Sym, std::string Name,
           llvm::GlobalVariable *&Info) const;
  /// All entries of \p Sym named \p Name that have an information global.
  bool get(const llvm::GlobalValue &Sym, std::string Name,
           llvm::SmallVector<llvm::GlobalVariable *, 4> &Infos) const;

  /// The entry list of \p V, or null.
  PragmaList *getPragmaList(const llvm::Value *V);

  /// Moves the entries of \p Old to \p New. \p New may also be a cast
  /// constant expression of a function or variable; the entries then go to
  /// that symbol.
  void replaceSymbolValueForPragmaInfo(llvm::Value *Old, llvm::Value *New);

  /// The module entries in registration order.
  const PragmaList &getModuleEntries() const { return ModuleEntries; }

private:
  bool isEntryOfType(const llvm::GlobalVariable *G,
                     const llvm::Type *T) const;

  llvm::Module *Owner;
  PragmaList ModuleEntries;
  SymbolMapType SymbolMap;
  const llvm::Type *ModuleType = nullptr;
  const llvm::Type *FunctionType = nullptr;
  const llvm::Type *VariableType = nullptr;
};

} // namespace velmor

#endif // VELMOR_IR_PRAGMAINFOMANAGER_H
