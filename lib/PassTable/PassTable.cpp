//===- PassTable.cpp - The passes reachable by registration name ----------===//

#include "velmor/PassTable/PassTable.h"
#include "velmor/Support/ErrorHandling.h"

#include "llvm/ADT/STLExtras.h"

using namespace llvm;
using namespace velmor;

PassTableListener::~PassTableListener() = default;

PassTable &PassTable::get() {
  // Built on first use: registrars in other translation units may run
  // before this file's static objects are initialised.
  static PassTable Table;
  return Table;
}

void PassTable::registerPass(const PassTableEntry &Entry) {
  if (!Entries.try_emplace(Entry.Name, Entry).second)
    InternalLogicalError("Pass " + Entry.Name.str() +
                             " registered more than once",
                         __FILE__, __LINE__);
  const PassTableEntry &Stored = Entries.find(Entry.Name)->second;
  for (PassTableListener *L : Listeners)
    L->passRegistered(Stored);
}

const PassTableEntry *PassTable::lookup(StringRef Name) const {
  auto It = Entries.find(Name);
  return It == Entries.end() ? nullptr : &It->second;
}

void PassTable::addListener(PassTableListener *L) {
  Listeners.push_back(L);
  for (const auto &Entry : Entries)
    L->passRegistered(Entry.second);
}

void PassTable::removeListener(PassTableListener *L) {
  erase_value(Listeners, L);
}

RegisterVelmorPass::RegisterVelmorPass(StringRef Name, StringRef Description,
                                       PassCreator Create) {
  PassTable::get().registerPass({Name, Description, Create});
}
