//===- ModelDump.cpp - Dumps of the points-to model and solver states -----===//
//
// Everything here writes into the dump stream through the trace log and only
// when -fsaa-dump is above the level the caller gives. Entities are shown in
// ascending identifier order, and tables keyed by IR values are walked in
// module and function order, so that two runs dump the same text.
//
//===----------------------------------------------------------------------===//

#include "velmor/Analysis/FSAliasAnalysis/Model.h"

#include "velmor/Analysis/FSAliasAnalysis/Trace.h"

#include "llvm/IR/Function.h"
#include "llvm/IR/Instructions.h"
#include "llvm/IR/Module.h"
#include "llvm/Support/raw_ostream.h"

#include <set>

using namespace llvm;

namespace velmor {
namespace fsaa {

std::string Model::regForm(const ID<Reg> &Id) const {
  return std::to_string(Id.id) + ":" + reg_manager.at(Id).show();
}

std::string Model::locForm(const ID<Loc> &Id) const {
  ID<Base> B = loc_manager.at(Id).base;
  return std::to_string(Id.id) + ":(" + std::to_string(B.id) + ":" +
         base_manager.at(B).show() + ",top)";
}

std::string Model::ppForm(const ID<PP> &Id) const {
  return std::to_string(Id.id) + ":" + pp_manager.at(Id).show();
}

void Model::dump(const ID<PP> &Id, int L) {
  if (traces(L))
    dout() << hLog.indent() << ppForm(Id);
}

void Model::dump(const ID<Reg> &Id, int L) {
  if (traces(L))
    dout() << regForm(Id);
}

void Model::dump(const ID<Loc> &Id, int L) {
  if (traces(L))
    dout() << locForm(Id);
}

void Model::dump(const LocSet &Set, int L) {
  if (!traces(L))
    return;
  for (ID<Loc> Member : Set.members())
    hLog.line(locForm(Member), L);
}

void Model::dump(const ID<LocSet> &Id, int L) {
  if (!traces(L))
    return;
  hLog.line("[" + std::to_string(Id.id) + "]", L);
  if (!Id.isValid())
    return;
  hLog.raise();
  dump(locset_manager.at(Id), L);
  hLog.lower();
}

template <typename MapT, typename KeyForm>
static void dumpMap(Model &M, const MapT &Map, int L, KeyForm Form) {
  for (const auto &Entry : Map) {
    hLog.line(Form(Entry.first), L);
    hLog.raise();
    M.dump(Entry.second, L);
    hLog.lower();
  }
}

void Model::dump(const PtrMap &Map, int L) {
  if (traces(L))
    dumpMap(*this, Map, L, [&](const ID<Reg> &R) { return regForm(R); });
}

void Model::dump(const PtmMap &Map, int L) {
  if (traces(L))
    dumpMap(*this, Map, L, [&](const ID<Loc> &Loc) { return locForm(Loc); });
}

/// A state's map section: the label, the map's identifier and, unless it is
/// invalid, the interned map.
template <typename MapT>
void Model::dumpMapSection(const char *Label, ID<MapT> Id,
                           const IDManager<MapT> &Manager, int L) {
  hLog.line(Label, L);
  hLog.raise();
  hLog.line("[" + std::to_string(Id.id) + "]", L);
  if (Id.isValid()) {
    hLog.raise();
    dump(Manager.at(Id), L);
    hLog.lower();
  }
  hLog.lower();
}

void Model::dump(const State &S, const char *Name, int L) {
  if (!traces(L))
    return;
  hLog.line(std::string("[") + Name + "]", L);
  hLog.raise();

  hLog.line("[pp]: ", L);
  hLog.raise();
  hLog.line(S.pp.isValid() ? ppForm(S.pp) : std::string("-1"), L);
  hLog.lower();

  dumpMapSection("[ptr]: ", S.ptr, ptr_manager, L);
  dumpMapSection("[ptm]: ", S.ptm, ptm_manager, L);

  hLog.line("[esc]: ", L);
  hLog.raise();
  dump(S.esc, L);
  hLog.lower();

  hLog.lower();
}

void Model::dump(const ID<State> &Id, const char *Name, int L) {
  if (!traces(L))
    return;
  std::string Full = std::to_string(Id.id) + ":" + Name;
  dump(state_manager.at(Id), Full.c_str(), L);
}

void Model::dump(const IDSet<State> &Set, const char *Name, int L) {
  if (!traces(L))
    return;
  hLog.line(std::string("[") + Name + "]", L);
  hLog.raise();
  for (ID<State> Member : Set.members())
    dump(Member, "", L);
  hLog.lower();
}

void Model::dump() {
  const int L = 1;
  if (!traces(L))
    return;
  hLog.line("[model]", L);
  hLog.raise();

  hLog.line("[formals]", L);
  hLog.raise();
  for (ID<Reg> R : formals)
    hLog.line(regForm(R), L);
  hLog.lower();

  hLog.line("[locations]", L);
  hLog.raise();
  for (size_t I = 0, E = loc_manager.size(); I != E; ++I)
    hLog.line(locForm(ID<Loc>(I)), L);
  hLog.lower();

  hLog.line("[constants]", L);
  hLog.raise();
  for (const auto &Entry : consts)
    hLog.line(regForm(Entry.first) + " -> " + locForm(Entry.second), L);
  hLog.lower();

  hLog.line("[entry]", L);
  hLog.raise();
  hLog.line(entry.isValid() ? ppForm(entry) : std::string("-1"), L);
  hLog.lower();

  hLog.line("[body]", L);
  hLog.raise();
  for (size_t P = 0, E = pp_manager.size(); P != E; ++P) {
    ID<PP> Id(P);
    hLog.line(ppForm(Id), L);
    hLog.raise();
    const Inst &MI = getInst(Id);
    hLog.line("inst: " + MI.show(), L);
    // LLVM 14 prints an instruction without a line end; the line is ended
    // here so that "succs:" starts a line of its own.
    std::string Org;
    raw_string_ostream OS(Org);
    MI.org->print(OS);
    hLog.line("  org: " + OS.str(), L);
    hLog.line("succs:", L);
    hLog.raise();
    std::set<ID<PP>> Succs;
    auto Range = flow.equal_range(Id);
    for (auto It = Range.first; It != Range.second; ++It)
      Succs.insert(It->second);
    for (ID<PP> S : Succs)
      hLog.line(ppForm(S), L);
    hLog.lower();
    hLog.lower();
  }
  hLog.lower();

  hLog.lower();
}

void Model::dumpSideTables(const Function &F) {
  if (!traces(0))
    return;
  auto Flag = [](bool B) { return std::string(B ? "1" : "0"); };

  hLog.begin("address_taken_static_set", 0);
  for (ID<Loc> L : address_taken_static_set.members())
    hLog.line(locForm(L), 0);
  hLog.end(0);

  hLog.begin("gep_used_only_for_memory_access_map", 0);
  for (const BasicBlock &BB : F)
    for (const Instruction &I : BB) {
      auto It = gep_used_only_for_memory_access_map.find(&I);
      if (It != gep_used_only_for_memory_access_map.end())
        hLog.line(Value_show(&I) + ": " + Flag(It->second), 0);
    }
  hLog.end(0);

  hLog.begin("ref_func_for_global_value", 0);
  const Module &M = *F.getParent();
  auto ShowRefs = [&](const GlobalValue &G) {
    const RefFuncs *Refs = ref_func_for_global_value.find(&G);
    if (!Refs)
      return;
    hLog.begin(&G, 1);
    if (Refs->InGlobal)
      hLog.line("in global", 1);
    for (const Function &User : M)
      if (Refs->Funcs.count(&User))
        hLog.line(Value_show(&User), 1);
    hLog.end(1);
  };
  for (const GlobalVariable &GV : M.globals())
    ShowRefs(GV);
  for (const Function &G : M)
    ShowRefs(G);
  for (const GlobalAlias &GA : M.aliases())
    ShowRefs(GA);
  hLog.end(0);

  hLog.begin("type_changed_value_map", 0);
  hLog.line("has_type_changed_load_store : " +
                Flag(has_type_changed_load_store),
            0);
  std::set<const Value *> Shown;
  auto ShowFlag = [&](const Value *V) {
    const bool *Entry = type_changed_value_map.find(V);
    if (Entry && Shown.insert(V).second)
      hLog.line(Value_show(V) + " : " + Flag(*Entry), 0);
  };
  for (const Argument &A : F.args())
    ShowFlag(&A);
  for (const BasicBlock &BB : F)
    for (const Instruction &I : BB) {
      ShowFlag(&I);
      for (const Value *Op : I.operands())
        ShowFlag(Op);
    }
  hLog.end(0);
}

} // namespace fsaa
} // namespace velmor
