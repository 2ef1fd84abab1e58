//===- Linker.h - Pragma-aware module linking --------------------*- C++ -*-===//
//
// Links source modules into one destination module, settling weak copies by
// their pragma information and comparing the pragma directives and types of
// same-named symbols.
//
//===----------------------------------------------------------------------===//

#ifndef VELMOR_LINKER_LINKER_H
#define VELMOR_LINKER_LINKER_H

#include <string>
#include <vector>

namespace llvm {
class GlobalVariable;
class Module;
} // namespace llvm

namespace velmor {

/// The pragma-information globals of one module, in module order.
using PragmaGVList = std::vector<llvm::GlobalVariable *>;

/// Links modules into one destination. The pragma bookkeeping of a run lives
/// in this object, so a linker serves exactly one destination.
class Linker {
public:
  explicit Linker(llvm::Module &Composite) : Dest(Composite) {}

  /// Links \p Src into the destination. Returns false on success; on failure
  /// returns true and, when \p ErrMsg is given, stores the reason. \p Src is
  /// left changed (its losing weak copies stripped) and belongs to the
  /// caller.
  bool LinkModules(llvm::Module &Src, std::string *ErrMsg);

  llvm::Module &getDestination() { return Dest; }

private:
  llvm::Module &Dest;
  PragmaGVList DestPragmaGVList;
  PragmaGVList SrcPragmaGVList;
  bool TopModuleCollected = false;
};

} // namespace velmor

#endif // VELMOR_LINKER_LINKER_H
