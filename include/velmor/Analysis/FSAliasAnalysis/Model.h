//===- Model.h - The points-to model of one function ------------*- C++ -*-===//
//
// The abstract form of one function on which the points-to solution is
// computed: every non-debug instruction becomes a model instruction at a
// program point, every value it defines or uses a register, every memory
// object it can name a whole-object location. Side tables record the
// functions that reference each global, the address-taken internal globals
// and the pointer values that may reach a type-changed load or store.
//
// The model is field- and heap-insensitive: one location per global, per
// alloca, one ("inv") for all heap memory and one ("cnv") for what the
// function cannot identify.
//
//===----------------------------------------------------------------------===//

#ifndef VELMOR_ANALYSIS_FSALIASANALYSIS_MODEL_H
#define VELMOR_ANALYSIS_FSALIASANALYSIS_MODEL_H

#include "velmor/Analysis/FSAliasAnalysis/Identifiers.h"
#include "velmor/Analysis/FSAliasAnalysis/ValueTables.h"

#include "llvm/ADT/DenseMap.h"
#include "llvm/ADT/SmallPtrSet.h"

#include <map>
#include <set>
#include <utility>
#include <vector>

namespace llvm {
class Function;
class GlobalValue;
class Instruction;
class Module;
class Type;
} // namespace llvm

namespace velmor {
namespace fsaa {

/// The functions that reference one global value.
struct RefFuncs {
  /// Referenced outside every function: counts for every function.
  bool InGlobal = false;
  llvm::SmallPtrSet<const llvm::Function *, 4> Funcs;
};

/// True for calls that serve debug information only; the model gives them
/// no program point.
bool isDebugCall(const llvm::Instruction &I);

/// True when a value of type \p T may carry a pointer: a pointer, or a
/// vector, structure or array with a pointer inside.
bool containsPointer(const llvm::Type *T);

class Model {
public:
  Model();

  /// Builds the model of \p F, which must have a body. Returns false when F
  /// cannot be modelled (the function is then not analysed).
  bool setup(const llvm::Function &F);

  /// The location whose address \p V is, recording constants for the
  /// registers of constants, globals and arguments; invalid when V names no
  /// location.
  ID<Loc> processConstant(const llvm::Value *V);

  ID<Reg> getReg(const Reg &R);
  ID<Base> getBase(const Base &B);
  ID<Loc> getLoc(const Loc &L);
  void addConst(ID<Reg> R, ID<Loc> L);
  const Inst &getInst(ID<PP> P) const;

  /// The whole-object location of \p V's base of kind \p K.
  ID<Loc> locationOf(BaseKind K, const llvm::Value *V);

  /// The register of \p V as the last setup made it, or invalid when the
  /// value is unknown to the model, was deleted or had its uses replaced.
  ID<Reg> liveReg(const llvm::Value *V) const;

  /// True when \p V had its uses replaced by another value since it was
  /// modelled (for the life of this model object).
  bool isStale(const llvm::Value *V) const { return stale_values.count(V); }

  // Side tables.
  void gatherRefFuncs(const llvm::Module &M);
  bool isRefedInFunc(const llvm::Value *G, const llvm::Function *F) const;
  void gatherAddressTakenInfoForModule(const llvm::Module &M);
  void gatherAddressTakenInfoForFunction(const llvm::Function &G);
  void gatherAddressTakenStaticVarInInst(const llvm::Instruction &I);
  void gatherAddressTakenStaticVarInConstant(const llvm::Value *V);
  void addAddressTakenStaticVar(const llvm::Value *V);
  bool isSafeGEP(const llvm::Instruction &I);
  bool hasTypeChangedLoadStore(const llvm::Function &F) const;
  void gatherTypeChangedValue();
  bool mayReachTypeChangedLoadStore(const llvm::Value *V) const;
  bool isTypeChangedValue(const llvm::Value *V) const;

  // Dumps into the dump stream at trace level \p L (see Trace.h). The model
  // dump itself is written at level 1.
  void dump();
  /// Starts a line with the program point; the caller ends it.
  void dump(const ID<PP> &Id, int L);
  /// The register, without indentation or line end.
  void dump(const ID<Reg> &Id, int L);
  /// The location, without indentation or line end.
  void dump(const ID<Loc> &Id, int L);
  void dump(const LocSet &Set, int L);
  void dump(const ID<LocSet> &Id, int L);
  void dump(const PtrMap &Map, int L);
  void dump(const PtmMap &Map, int L);
  void dump(const State &S, const char *Name, int L);
  void dump(const ID<State> &Id, const char *Name, int L);
  void dump(const IDSet<State> &Set, const char *Name, int L);
  /// The side tables of the last setup of \p F, at level 0.
  void dumpSideTables(const llvm::Function &F);

  /// Text forms of the dumps: identifier, ':' and the entity.
  std::string regForm(const ID<Reg> &Id) const;
  std::string locForm(const ID<Loc> &Id) const;
  std::string ppForm(const ID<PP> &Id) const;

  IDManager<PP> pp_manager;
  IDManager<Base> base_manager;
  IDManager<Reg> reg_manager;
  IDManager<Loc> loc_manager;
  IDManager<AP> ap_manager;
  IDManager<LocSet> locset_manager;
  IDManager<PtrMap> ptr_manager;
  IDManager<PtmMap> ptm_manager;
  IDManager<State> state_manager;
  ID<PP> entry;
  std::multimap<ID<PP>, ID<PP>> flow;
  std::map<ID<PP>, Inst> insts;
  std::map<ID<Reg>, ID<Loc>> consts;
  std::vector<ID<Reg>> formals;
  ID<Loc> inv;
  ID<Loc> cnv;
  std::map<std::pair<int32_t, int32_t>, bool> points_to_same_loc_cache;
  LocSet address_taken_static_set;
  ValueTable<char> address_taken_static_values;
  ValueTable<RefFuncs> ref_func_for_global_value;
  const llvm::Function *function = nullptr;
  bool address_taken_pending = true;
  llvm::DenseMap<const llvm::Value *, bool> gep_used_only_for_memory_access_map;
  bool has_type_changed_load_store = false;
  ValueTable<bool> type_changed_value_map;

private:
  template <typename MapT>
  void dumpMapSection(const char *Label, ID<MapT> Id,
                      const IDManager<MapT> &Manager, int L);
  void clear();
  void gatherAddressTakenStaticVarInConstant1(
      const llvm::Value *V, llvm::SmallPtrSetImpl<const llvm::Value *> &Visited);
  void processCodes(const llvm::Function &F);

  /// Registers of the values of the last setup, by live value.
  ValueTable<ID<Reg>> live_regs;
  /// Values whose uses were replaced while modelled.
  llvm::ValueMap<const llvm::Value *, char, KeepOnReplaceConfig> stale_values;
};

} // namespace fsaa
} // namespace velmor

#endif // VELMOR_ANALYSIS_FSALIASANALYSIS_MODEL_H
