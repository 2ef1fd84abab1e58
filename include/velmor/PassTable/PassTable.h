//===- PassTable.h - The passes reachable by registration name --*- C++ -*-===//
//
// Every pass of the system registers here under its registration name, with
// its description and, when it has one, a default constructor. The
// optimiser's pass-list option offers exactly these names. LLVM's own pass
// registry is not used for this: many of our names (gvn, licm, instcombine,
// ...) are also LLVM 14 passes, and ours must win.
//
//===----------------------------------------------------------------------===//

#ifndef VELMOR_PASSTABLE_PASSTABLE_H
#define VELMOR_PASSTABLE_PASSTABLE_H

#include "llvm/ADT/StringMap.h"
#include "llvm/ADT/StringRef.h"

#include <vector>

namespace llvm {
class Pass;
} // namespace llvm

namespace velmor {

/// Creates a new pass object with its default settings.
using PassCreator = llvm::Pass *(*)();

/// One pass of the table.
struct PassTableEntry {
  llvm::StringRef Name;        ///< Registration name, e.g. "gvn".
  llvm::StringRef Description; ///< E.g. "Global Value Numbering".
  PassCreator Create;          ///< Null when the pass has no default form.
};

/// Told about every entry of the table, including those registered before
/// the listener was added.
class PassTableListener {
public:
  virtual ~PassTableListener();
  virtual void passRegistered(const PassTableEntry &Entry) = 0;
};

/// The process-wide table of passes, filled by static registrar objects.
class PassTable {
public:
  static PassTable &get();

  /// Adds \p Entry. A name registered twice is an internal error.
  void registerPass(const PassTableEntry &Entry);

  /// The entry registered under \p Name, or null.
  const PassTableEntry *lookup(llvm::StringRef Name) const;

  /// Adds \p L and tells it about every entry registered so far.
  void addListener(PassTableListener *L);
  void removeListener(PassTableListener *L);

private:
  PassTable() = default;
  llvm::StringMap<PassTableEntry> Entries;
  std::vector<PassTableListener *> Listeners;
};

/// Creator for a pass class with a default constructor. LLVM has a function
/// of the same name; code that uses both namespaces must qualify it.
template <typename PassT> llvm::Pass *callDefaultCtor() { return new PassT(); }

/// A static object of this type registers one pass:
///   static RegisterVelmorPass X("gvn", "Global Value Numbering",
///                               velmor::callDefaultCtor<GVN>);
struct RegisterVelmorPass {
  RegisterVelmorPass(llvm::StringRef Name, llvm::StringRef Description,
                     PassCreator Create);
};

} // namespace velmor

#endif // VELMOR_PASSTABLE_PASSTABLE_H
