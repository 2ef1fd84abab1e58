//===- ValueSymbolTable.cpp - Unique names with a renaming counter --------===//
//
// LLVM 14's symbol tables keep their own counter, private to them; the
// counters of our renaming live beside the module, which owns every table:
// one for its own table and one per function, dropped with the function.
//
//===----------------------------------------------------------------------===//

#include "velmor/IR/ValueSymbolTable.h"
#include "velmor/IR/ModuleExtension.h"

#include "llvm/ADT/StringExtras.h"
#include "llvm/IR/Argument.h"
#include "llvm/IR/BasicBlock.h"
#include "llvm/IR/Function.h"
#include "llvm/IR/GlobalValue.h"
#include "llvm/IR/Instruction.h"
#include "llvm/IR/Module.h"
#include "llvm/IR/ValueMap.h"
#include "llvm/IR/ValueSymbolTable.h"
#include "llvm/Support/CommandLine.h"

using namespace llvm;
using namespace velmor;

static cl::opt<bool> InsertSeparatorAtRenamingOption(
    "kjoin-insert-separator-at-renaming", cl::Hidden, cl::init(false),
    cl::desc("Insert a separator at the time of renaming."));

namespace {

/// The renaming counters of one module's symbol tables.
class RenamingCounters : public ModuleAttachment {
public:
  unsigned ModuleCounter = 0;
  ValueMap<const Function *, unsigned> FunctionCounters;

  static RenamingCounters &get(Module &M) {
    static const char Tag = 0;
    ModuleExtension &Ext = ModuleExtension::get(M);
    auto *Counters = static_cast<RenamingCounters *>(Ext.getAttachment(&Tag));
    if (!Counters) {
      Counters = new RenamingCounters();
      Ext.setAttachment(&Tag, std::unique_ptr<ModuleAttachment>(Counters));
    }
    return *Counters;
  }
};

/// The symbol table of a named value and its renaming counter.
struct TableAndCounter {
  ValueSymbolTable *Table = nullptr;
  unsigned *Counter = nullptr;
};

} // namespace

static TableAndCounter getTableAndCounter(Value *V) {
  Function *F = nullptr;
  if (auto *I = dyn_cast<Instruction>(V)) {
    if (BasicBlock *BB = I->getParent())
      F = BB->getParent();
  } else if (auto *BB = dyn_cast<BasicBlock>(V)) {
    F = BB->getParent();
  } else if (auto *A = dyn_cast<Argument>(V)) {
    F = A->getParent();
  } else if (auto *GV = dyn_cast<GlobalValue>(V)) {
    if (Module *M = GV->getParent())
      return {&M->getValueSymbolTable(),
              &RenamingCounters::get(*M).ModuleCounter};
    return {};
  }
  if (!F || !F->getParent())
    return {};
  return {F->getValueSymbolTable(),
          &RenamingCounters::get(*F->getParent()).FunctionCounters[F]};
}

void velmor::setUniqueName(Value *V, StringRef Name) {
  TableAndCounter TC = getTableAndCounter(V);
  ValueSymbolTable *ST = TC.Table;
  Value *Holder = ST && !Name.empty() ? ST->lookup(Name) : nullptr;
  if (!Holder || Holder == V) {
    V->setName(Name);
    return;
  }
  std::string Base = Name.str();
  if (InsertSeparatorAtRenamingOption)
    Base += "$$";
  unsigned &Counter = *TC.Counter;
  for (;;) {
    std::string Candidate = Base + utostr(++Counter);
    if (!ST->lookup(Candidate)) {
      V->setName(Candidate);
      return;
    }
  }
}
