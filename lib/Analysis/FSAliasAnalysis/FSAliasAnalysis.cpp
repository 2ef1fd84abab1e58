//===- FSAliasAnalysis.cpp - Flow-sensitive points-to alias analysis ------===//

#include "velmor/Analysis/FSAliasAnalysis/FSAliasAnalysis.h"

#include "velmor/Analysis/FSAliasAnalysis/Options.h"
#include "velmor/Analysis/FSAliasAnalysis/PointsToAnalysis.h"
#include "velmor/Analysis/FSAliasAnalysis/Trace.h"
#include "velmor/Analysis/FSAliasAnalysis/TypeCompatibility.h"
#include "velmor/IR/IRQueries.h"
#include "velmor/PassTable/PassTable.h"
#include "velmor/Support/ErrorHandling.h"

#include "llvm/IR/Function.h"
#include "llvm/IR/InstrTypes.h"
#include "llvm/IR/LegacyPassManagers.h"
#include "llvm/IR/Module.h"

#include <algorithm>

using namespace llvm;

namespace velmor {
namespace fsaa {

QueryCounters Counters;

/// The analysis objects alive, oldest first.
static std::vector<FSAliasAnalysis *> &liveObjects() {
  static std::vector<FSAliasAnalysis *> Objects;
  return Objects;
}

static RegisterVelmorPass X("fsaa", "Flow-Sensitive Alias Analysis",
                            callDefaultCtor<FSAliasAnalysis>);

/// Writes the option block into \p OS.
static void dump_option(std::ostream &OS) {
  OS << "[Options] {\n"
     << "  FSAAname: " << FileName.getValue() << "\n"
     << "  FSAAdump: " << DumpLevel << "\n"
     << "  FSAAstat: " << Stat.getValue() << "\n"
     << "  FSAAdebug: " << DebugLevel << "\n"
     << "  FSAAcheck: " << CheckUpdates << "\n"
     << "  FSAAnoalias: " << AnswerNoAlias << "\n"
     << "  FSAAnoglobalalias: " << NoGlobalAlias << "\n"
     << "  FSAAdisabled: " << Disabled << "\n"
     << "  FSAAfield: " << Field << "\n"
     << "  FSAAaddresstaken: " << AddressTaken << "\n"
     << "  FSAAusetype: " << UseType << "\n"
     << "  FSAAconsider_union_members_at_using_type: "
     << ConsiderUnionMembersAtUsingType << "\n"
     << "  FSAAusetypedisabled: " << UseTypeDisabled << "\n"
     << "  FSAAmaxiteration: " << MaxIteration << "\n"
     << "  FSAAmaxstate: " << MaxState << "\n"
     << "  FSAAmaxptr: " << MaxPtr << "\n"
     << "  FSAAmaxptm: " << MaxPtm << "\n"
     << "  FSAAmaxlocset: " << MaxLocSet << "\n"
     << "}\n\n";
  OS.flush();
}

static const char *name(AliasResult R) {
  switch (R) {
  case AliasResult::NoAlias:
    return "NoAlias";
  case AliasResult::MustAlias:
    return "MustAlias";
  default:
    return "MayAlias";
  }
}

FSAliasAnalysis::FSAliasAnalysis() : FunctionPass(ObjectID), Result(*this) {
  liveObjects().push_back(this);
  std::string Base = FileName;
  if (Stat) {
    if (!sout().is_open())
      sout().open(Base + ".stat", std::ios::out | std::ios::trunc);
    dump_option(sout());
  }
  if (DumpLevel > 0) {
    if (!dout().is_open())
      dout().open(Base + ".dump", std::ios::out | std::ios::trunc);
    dump_option(dout());
  }
}

FSAliasAnalysis::~FSAliasAnalysis() {
  auto &Objects = liveObjects();
  Objects.erase(std::find(Objects.begin(), Objects.end(), this));
  if (Stat) {
    sout() << "num_query: " << Counters.num_query << "\n"
           << "num_query_noalias: " << Counters.num_query_noalias << "\n"
           << "num_query_mayalias: " << Counters.num_query_mayalias << "\n"
           << "num_query_mustalias: " << Counters.num_query_mustalias
           << "\n"
           << "num_query_basic_aa_may: " << Counters.num_query_basic_aa_may
           << "\n"
           << "num_query_compatible_type: "
           << Counters.num_query_compatible_type << "\n"
           << "num_query_point_to_sameloc: "
           << Counters.num_query_point_to_sameloc << "\n";
    if (sout().is_open())
      sout().close();
  }
  if (DumpLevel > 0 && dout().is_open())
    dout().close();
}

void FSAliasAnalysis::getAnalysisUsage(AnalysisUsage &AU) const {
  AU.setPreservesAll();
}

// LLVM's aggregation takes our answers through one ExternalAAWrapperPass,
// which the first analysis object puts into its pass manager. It adds the
// newest analysis object that the pass manager holds available.
static void addFSAAResult(Pass &P, Function &F, AAResults &AAR) {
  auto &Objects = liveObjects();
  for (auto It = Objects.rbegin(); It != Objects.rend(); ++It)
    if (P.getResolver()->getAnalysisIfAvailable((*It)->getPassID())) {
      AAR.addAAResult((*It)->getResult());
      return;
    }
}

void FSAliasAnalysis::preparePassManager(PMStack &PMS) {
  if (PMS.empty())
    return;
  PMTopLevelManager *TPM = PMS.top()->getTopLevelManager();
  if (!TPM->findAnalysisPass(&ExternalAAWrapperPass::ID))
    TPM->schedulePass(createExternalAAWrapperPass(addFSAAResult));
}

static unsigned countCalls(const Function &F) {
  unsigned Calls = 0;
  for (const BasicBlock &BB : F)
    for (const Instruction &I : BB)
      if (isa<CallBase>(I) && !isDebugCall(I))
        ++Calls;
  return Calls;
}

// Nothing requires this analysis by name, so LLVM's pass manager would free
// it right after it runs. The last pass of its function pass manager becomes
// its last user instead: the answers stay available to every later pass of
// that manager that does not invalidate them.
void FSAliasAnalysis::extendLifetime() {
  if (LifetimeExtended)
    return;
  LifetimeExtended = true;
  PMDataManager &PMD = getResolver()->getPMDataManager();
  if (PMD.getPassManagerType() != PMT_FunctionPassManager)
    return;
  auto &FPM = static_cast<FPPassManager &>(PMD);
  unsigned N = FPM.getNumContainedPasses();
  Pass *Last = N ? FPM.getContainedPass(N - 1) : nullptr;
  if (Last && Last != this)
    PMD.getTopLevelManager()->setLastUser({this}, Last);
}

void FSAliasAnalysis::releaseMemory() { has_result = false; }

bool FSAliasAnalysis::runOnFunction(Function &F) {
  static bool is_checked = false;
  extendLifetime();
  is_skipped = false;
  has_result = false;
  Analysed = &F;
  const Module &M = *F.getParent();
  if (!Disabled && MaxInstructionInModule > 0 && !is_checked) {
    is_checked = true;
    int64_t Total = 0;
    for (const Function &G : M) {
      Total += getNumNonDBGInsts(G);
      if (Total > MaxInstructionInModule) {
        Disabled = true;
        break;
      }
    }
  }
  if (MaxGlobal != 0 &&
      int64_t(getNumNonSpecialGlobals(M)) > int64_t(MaxGlobal)) {
    Disabled = true;
    return false;
  }
  if (MaxFunction != 0 &&
      int64_t(getNumNonDBGFunctions(M)) > int64_t(MaxFunction)) {
    Disabled = true;
    return false;
  }
  if (Disabled)
    return false;
  if (MaxInstruction > 0 &&
      int64_t(getNumNonDBGInsts(F)) > int64_t(MaxInstruction)) {
    is_skipped = true;
    return false;
  }
  if (MaxCall > 0 && int64_t(countCalls(F)) > int64_t(MaxCall)) {
    is_skipped = true;
    return false;
  }
  if (model.setup(F)) {
    PointsToAnalysis PTA;
    rs = PTA.analyze(model);
    has_result = !rs.empty();
    is_skipped = !has_result;
  }
  return false;
}

bool FSAliasAnalysis::isInForce() const {
  AnalysisResolver *R = getResolver();
  return R && R->getPMDataManager().findAnalysisPass(getPassID(), false) == this;
}

bool FSAliasAnalysis::points_to_same_loc(const Value *V1, const Value *V2) {
  if (model.ptr_manager.size() == 0)
    return true;
  for (size_t P = 0, E = model.ptr_manager.size(); P != E; ++P) {
    if (traces(1))
      hLog.line("ptr:" + std::to_string(P), 1);
    const PtrMap &Ptr = model.ptr_manager.at(fsaa::ID<PtrMap>(P));
    fsaa::ID<Reg> R1 = model.liveReg(V1), R2 = model.liveReg(V2);
    fsaa::ID<LocSet> S1 = R1.isValid() ? Ptr.find(R1) : fsaa::ID<LocSet>();
    fsaa::ID<LocSet> S2 = R2.isValid() ? Ptr.find(R2) : fsaa::ID<LocSet>();
    if (!S1.isValid() || !S2.isValid()) {
      if (traces(0))
        hLog.line("intersect(invalid):", 0);
      return true;
    }
    auto Key = std::make_pair(std::min(S1.id, S2.id), std::max(S1.id, S2.id));
    auto Cached = model.points_to_same_loc_cache.find(Key);
    bool Common;
    if (Cached != model.points_to_same_loc_cache.end()) {
      Common = Cached->second;
    } else {
      Common = model.locset_manager.at(S1).intersects(
          model.locset_manager.at(S2));
      model.points_to_same_loc_cache[Key] = Common;
    }
    if (Common) {
      if (traces(0))
        hLog.line("intersect:", 0);
      return true;
    }
  }
  return false;
}

AliasResult FSAliasAnalysis::alias(const Value *V1, const Value *V2) {
  ++Counters.num_query;
  if (MaxQuery != 0 && Counters.num_query > MaxQuery) {
    Disabled = true;
    UseTypeDisabled = true;
  }
  if (Disabled) {
    if (!UseTypeDisabled && !type_compatibility_test(model, V1, V2))
      return AliasResult::NoAlias;
    return AliasResult::MayAlias;
  }
  if (AnswerNoAlias) {
    hLog.line("FSAA: always no", 0);
    return AliasResult::NoAlias;
  }
  hLog.begin("alias query", 0);
  if (traces(0)) {
    hLog.line(Value_show(V1), 0);
    hLog.line(Value_show(V2), 0);
    hLog.line("BasicAA: MayAlias", 0);
  }
  ++Counters.num_query_basic_aa_may;
  AliasResult Answer = AliasResult::MayAlias;
  const Function *F = get_function(V1, V2);
  if (!UseTypeDisabled && !type_compatibility_test(model, V1, V2)) {
    Answer = AliasResult::NoAlias;
  } else {
    if (!UseTypeDisabled)
      ++Counters.num_query_compatible_type;
    if (!has_result || !isInForce() || (F && F != static_cast<Value *>(Analysed))) {
      Answer = AliasResult::MayAlias;
    } else if (model.isStale(V1) || model.isStale(V2)) {
      if (traces(0))
        hLog.line("stale value " + Value_show(model.isStale(V1) ? V1 : V2),
                  0);
      Answer = AliasResult::MayAlias;
    } else if (points_to_same_loc(V1, V2)) {
      ++Counters.num_query_point_to_sameloc;
      Answer = AliasResult::MayAlias;
    } else {
      Answer = AliasResult::NoAlias;
    }
  }
  if (Answer == AliasResult::NoAlias)
    ++Counters.num_query_noalias;
  else
    ++Counters.num_query_mayalias;
  if (traces(0)) {
    hLog.line(std::string("FSAA: ") + name(Answer), 0);
    hLog.line(std::string("result: ") + name(Answer), 0);
  }
  hLog.end(0);
  return Answer;
}

AliasResult FSAAResult::alias(const MemoryLocation &LocA,
                              const MemoryLocation &LocB, AAQueryInfo &AAQI) {
  return Owner.alias(LocA.Ptr, LocB.Ptr);
}

} // namespace fsaa

Pass *createAliasAnalysisPass() {
  switch (fsaa::AAType) {
  case fsaa::FSAA:
    return new fsaa::FSAliasAnalysis();
  }
  InternalLogicalError("不正なオプション", "lib/Analysis/FSAliasAnalysis",
                       11336);
}

} // namespace velmor
