//===- PointsToAnalysis.cpp - Flow-insensitive points-to solver -----------===//
//
// The instruction rules follow LLVM's opcodes by meaning. A value of any
// type that can carry a pointer (a pointer, or a vector, structure or array
// holding one) is followed like a pointer: loads and stores of such values
// move points-to sets through memory, and the element, aggregate and
// freeze operations copy them. Whatever produces such a value from outside
// the function's view (calls, va_arg, landingpad) gets the open set.
//
//===----------------------------------------------------------------------===//

#include "velmor/Analysis/FSAliasAnalysis/PointsToAnalysis.h"

#include "velmor/Analysis/FSAliasAnalysis/Model.h"
#include "velmor/Analysis/FSAliasAnalysis/Options.h"
#include "velmor/Analysis/FSAliasAnalysis/Trace.h"
#include "velmor/IR/IRQueries.h"

#include "llvm/IR/InstrTypes.h"
#include "llvm/IR/Instructions.h"
#include "llvm/IR/IntrinsicInst.h"
#include "llvm/Support/Process.h"

#include <chrono>

using namespace llvm;

namespace velmor {
namespace fsaa {

namespace {
/// How an instruction takes part in the call step.
enum class Outside { None, Call, ResultOnly };
} // namespace

// Intrinsics that neither keep nor store the pointers they receive.
static bool isHarmlessIntrinsic(const CallBase &CB) {
  if (const auto *II = dyn_cast<IntrinsicInst>(&CB)) {
    switch (II->getIntrinsicID()) {
    case Intrinsic::lifetime_start:
    case Intrinsic::lifetime_end:
      return true;
    default:
      break;
    }
  }
  return false;
}

static Outside classify(const Instruction &I) {
  if (const auto *CB = dyn_cast<CallBase>(&I)) {
    if (isDebugCall(I) || isHarmlessIntrinsic(*CB))
      return Outside::None;
    return Outside::Call;
  }
  switch (I.getOpcode()) {
  case Instruction::Alloca:
  case Instruction::Load:
  case Instruction::Store:
  case Instruction::GetElementPtr:
  case Instruction::BitCast:
  case Instruction::AddrSpaceCast:
  case Instruction::Freeze:
  case Instruction::ExtractValue:
  case Instruction::InsertValue:
  case Instruction::ExtractElement:
  case Instruction::InsertElement:
  case Instruction::ShuffleVector:
  case Instruction::PHI:
  case Instruction::Select:
  case Instruction::PtrToInt:
  case Instruction::IntToPtr:
  case Instruction::AtomicCmpXchg:
  case Instruction::AtomicRMW:
    return Outside::None;
  case Instruction::VAArg:
  case Instruction::LandingPad:
    return Outside::ResultOnly;
  default:
    // An instruction without a rule that still yields a pointer.
    return containsPointer(I.getType()) ? Outside::ResultOnly : Outside::None;
  }
}

/// The registers of a call's arguments: every operand but the callee.
static std::vector<ID<Reg>> callArguments(const Inst &MI) {
  std::vector<ID<Reg>> Args;
  const auto *CB = dyn_cast<CallBase>(MI.org);
  if (!CB)
    return Args;
  unsigned Callee = CB->getCalledOperandUse().getOperandNo();
  for (unsigned K = 0; K < MI.args.size(); ++K)
    if (K != Callee && !isa<BasicBlock>(CB->getOperand(K)))
      Args.push_back(MI.args[K]);
  return Args;
}

static const LocSet &setOrEmpty(Model &M, ID<LocSet> Id) {
  static const LocSet Empty(0);
  return Id.isValid() ? M.locset_manager.at(Id) : Empty;
}

const LocSet &PointsToAnalysisFI::regSet(Model &M, const StateX &S,
                                         ID<Reg> R) const {
  return setOrEmpty(M, S.ptr.find(R));
}

const LocSet &PointsToAnalysisFI::locSet(Model &M, const StateX &S,
                                         ID<Loc> L) const {
  return setOrEmpty(M, S.ptm.find(L));
}

/// Lists, as the block "locset diff", the locations of \p Now that \p Before
/// lacks.
static void show_locset_diff(Model &M, const LocSet &Now, const LocSet &Before,
                             int L) {
  hLog.begin("locset diff", L);
  if (traces(L))
    for (ID<Loc> Member : Now.members())
      if (!Before.contains(Member))
        hLog.line(M.locForm(Member), L);
  hLog.end(L);
}

/// Traces one change of a transfer rule: the register or location whose set
/// grew, and what it gained.
static void showChange(Model &M, const char *Rule, const std::string &Target,
                       const LocSet &Now, const LocSet &Before) {
  if (!traces(0))
    return;
  hLog.begin((std::string("changed at ") + Rule).c_str(), 0);
  hLog.line(Target, 0);
  show_locset_diff(M, Now, Before, 0);
  hLog.end(0);
}

bool PointsToAnalysisFI::uniteReg(Model &M, StateX &S, ID<Reg> R,
                                  const LocSet &Add, const char *Rule) {
  const LocSet &Old = regSet(M, S, R);
  // Most applications after the first iteration add nothing: tell so
  // without copying the set.
  if (Add.isSubsetOf(Old))
    return false;
  LocSet Set = Old;
  Set.unite(Add);
  if (traces(0))
    showChange(M, Rule, M.regForm(R), Set, Old);
  ID<LocSet> Id = M.locset_manager.get(Set);
  S.ptr.set(R, Id);
  if (CheckUpdates)
    H_ASSERT(S.ptr.find(R) == Id, 5446);
  return true;
}

bool PointsToAnalysisFI::uniteLoc(Model &M, StateX &S, ID<Loc> L,
                                  const LocSet &Add, const char *Rule) {
  const LocSet &Old = locSet(M, S, L);
  if (Add.isSubsetOf(Old))
    return false;
  LocSet Set = Old;
  Set.unite(Add);
  if (traces(0))
    showChange(M, Rule, M.locForm(L), Set, Old);
  S.ptm.set(L, M.locset_manager.get(Set));
  return true;
}

bool PointsToAnalysisFI::passesFilter(Model &M, ID<Loc> L) const {
  if (NoGlobalAlias)
    return false;
  if (AddressTaken &&
      M.base_manager.at(M.loc_manager.at(L).base).kind == stv &&
      !M.address_taken_static_set.contains(L))
    return false;
  return true;
}

LocSet PointsToAnalysisFI::openSet(Model &M, const StateX &S) const {
  LocSet Open;
  for (ID<Loc> L : S.esc.members())
    if (passesFilter(M, L))
      Open.insert(L);
  return Open;
}

bool PointsToAnalysisFI::trans_copy(Model &M, StateX &S, ID<Reg> Target,
                                    ID<Reg> Source) {
  if (!S.ptr.find(Source).isValid())
    return false;
  return uniteReg(M, S, Target, regSet(M, S, Source), "copy");
}

bool PointsToAnalysisFI::trans_const(Model &M, StateX &S, ID<Reg> Target,
                                     ID<Loc> Location) {
  LocSet Add;
  Add.insert(Location);
  return uniteReg(M, S, Target, Add, "const");
}

bool PointsToAnalysisFI::trans_inttoptr(Model &M, StateX &S, ID<Reg> Target) {
  if (!S.ptm.find(M.cnv).isValid())
    return false;
  return uniteReg(M, S, Target, locSet(M, S, M.cnv), "inttoptr");
}

bool PointsToAnalysisFI::trans_ptrtoint(Model &M, StateX &S, ID<Reg> Source) {
  if (!S.ptr.find(Source).isValid())
    return false;
  return uniteLoc(M, S, M.cnv, regSet(M, S, Source), "ptrtoint");
}

bool PointsToAnalysisFI::load(Model &M, StateX &S, ID<Reg> Result,
                              ID<Reg> Address) {
  bool Changed = trans_inttoptr(M, S, Result);
  if (!S.ptr.find(Address).isValid())
    return Changed;
  LocSet Add;
  for (ID<Loc> L : regSet(M, S, Address).members()) {
    if (S.ptm.find(L).isValid())
      Add.unite(locSet(M, S, L));
  }
  return uniteReg(M, S, Result, Add, "load") || Changed;
}

bool PointsToAnalysisFI::store(Model &M, StateX &S, ID<Reg> Address,
                               ID<Reg> Value) {
  bool Changed = trans_ptrtoint(M, S, Value);
  if (!S.ptr.find(Value).isValid() || !S.ptr.find(Address).isValid())
    return Changed;
  const LocSet &Stored = regSet(M, S, Value);
  for (ID<Loc> L : regSet(M, S, Address).members())
    Changed |= uniteLoc(M, S, L, Stored, "store");
  return Changed;
}

bool PointsToAnalysisFI::ptm_closing_escape(Model &M, StateX &S) {
  bool Any = false;
  while (true) {
    LocSet Closed = S.esc;
    bool Grew = false;
    for (ID<Loc> L : S.esc.members()) {
      if (S.ptm.find(L).isValid())
        Grew |= Closed.unite(locSet(M, S, L));
    }
    if (!Grew)
      return Any;
    showChange(M, "call: esc", "esc", Closed, S.esc);
    S.esc = Closed;
    Any = true;
  }
}

void PointsToAnalysisFI::update_escape_ptm(Model &M, StateX &S, LocSet &Open) {
  for (ID<Loc> L : S.esc.members())
    uniteLoc(M, S, L, Open, "call: esc");
}

bool PointsToAnalysisFI::callStep(Model &M, StateX &S,
                                  const std::vector<ID<Reg>> &Args,
                                  const std::vector<ID<Reg>> &Results) {
  hLog.begin("update esc", 0);
  bool Escaped = false;
  for (ID<Reg> A : Args) {
    if (!S.ptr.find(A).isValid())
      continue;
    LocSet Before = traces(0) ? S.esc : LocSet();
    if (S.esc.unite(regSet(M, S, A))) {
      Escaped = true;
      showChange(M, "call: esc", "esc", S.esc, Before);
    }
  }
  Escaped |= ptm_closing_escape(M, S);
  hLog.end(0);

  LocSet Open = openSet(M, S);
  hLog.begin("update ptm", 0);
  if (Escaped)
    update_escape_ptm(M, S, Open);
  hLog.end(0);

  hLog.begin("update ptr", 0);
  bool Changed = Escaped;
  for (ID<Reg> R : Results)
    Changed |= uniteReg(M, S, R, Open, "call: retval");
  hLog.end(0);
  return Changed;
}

bool PointsToAnalysisFI::trans_call(Model &M, StateX &S, const Inst &Call) {
  return callStep(M, S, callArguments(Call), {Call.result});
}

/// Dumps \p Set as the block \p Name.
static void dumpSet(Model &M, const char *Name, const LocSet &Set) {
  if (!traces(0))
    return;
  hLog.begin(Name, 0);
  M.dump(Set, 0);
  hLog.end(0);
}

/// Traces an integer/pointer conversion the solver meets.
static void showConversion(const char *Title, const Inst &MI) {
  if (!traces(0))
    return;
  hLog.line(Title, 0);
  hLog.line("  Inst: " + MI.show(), 0);
  hLog.line("  Instruction: " + Value_show(MI.org), 0);
}

bool PointsToAnalysisFI::eval_inst(Model &M, StateX &S) {
  hLog.begin("eval_inst", 0);
  const Inst &MI = M.getInst(S.pp);
  if (traces(0)) {
    hLog.line("Inst: " + MI.show(), 0);
    hLog.line("Instruction: " + Value_show(MI.org), 0);
  }
  bool Changed = apply(M, S, MI);
  if (Changed)
    hLog.line("change detected", 1);
  hLog.end(0);
  return Changed;
}

bool PointsToAnalysisFI::apply(Model &M, StateX &S, const Inst &MI) {
  const Instruction &I = *MI.org;
  auto Arg = [&](unsigned K) { return MI.args[K]; };
  bool Pointerish = containsPointer(I.getType());
  switch (classify(I)) {
  case Outside::Call:
    return !TransCallOnce && trans_call(M, S, MI);
  case Outside::ResultOnly:
    return !TransCallOnce && callStep(M, S, {}, {MI.result});
  case Outside::None:
    break;
  }
  switch (I.getOpcode()) {
  case Instruction::Alloca:
    return trans_const(M, S, MI.result, M.locationOf(lcv, &I));
  case Instruction::Load:
    return Pointerish && load(M, S, MI.result, Arg(0));
  case Instruction::Store:
    return containsPointer(I.getOperand(0)->getType()) &&
           store(M, S, Arg(1), Arg(0));
  case Instruction::AtomicCmpXchg:
  case Instruction::AtomicRMW: {
    // Stores its value operands and yields what the memory held.
    bool Changed = false;
    for (unsigned K = 1; K < MI.args.size(); ++K)
      if (containsPointer(I.getOperand(K)->getType()))
        Changed |= store(M, S, Arg(0), Arg(K));
    if (Pointerish)
      Changed |= load(M, S, MI.result, Arg(0));
    return Changed;
  }
  case Instruction::GetElementPtr: {
    // An index computed from a pointer may lead anywhere that pointer
    // could; the base stays a possible target as well.
    bool Changed = trans_copy(M, S, MI.result, Arg(0));
    if (!hasValidPointerOperand(&I))
      Changed |= trans_inttoptr(M, S, MI.result);
    return Changed;
  }
  case Instruction::BitCast:
  case Instruction::AddrSpaceCast:
  case Instruction::Freeze:
  case Instruction::ExtractValue:
  case Instruction::ExtractElement:
    return trans_copy(M, S, MI.result, Arg(0));
  case Instruction::InsertValue:
  case Instruction::InsertElement:
  case Instruction::ShuffleVector: {
    if (!Pointerish)
      return false;
    bool Changed = trans_copy(M, S, MI.result, Arg(0));
    return trans_copy(M, S, MI.result, Arg(1)) || Changed;
  }
  case Instruction::PHI: {
    bool Changed = false;
    if (Pointerish)
      for (ID<Reg> In : MI.args)
        Changed |= trans_copy(M, S, MI.result, In);
    return Changed;
  }
  case Instruction::Select: {
    bool Changed = false;
    if (Pointerish)
      for (unsigned K = 1; K < MI.args.size(); ++K)
        Changed |= trans_copy(M, S, MI.result, Arg(K));
    return Changed;
  }
  case Instruction::PtrToInt:
    showConversion("PtrToInt found: ", MI);
    return trans_ptrtoint(M, S, Arg(0));
  case Instruction::IntToPtr:
    showConversion("IntToPtr found: ", MI);
    return trans_inttoptr(M, S, MI.result);
  default:
    return false;
  }
}

bool PointsToAnalysisFI::analyze(Model &M, IDSet<State> &Result) {
  is_failed = false;
  Iterations = 0;
  CallResults.clear();
  CallArgs.clear();
  StateX S;
  LocSet EscPointed;

  hLog.begin("Flow-Insensitive Analysis", 0);
  hLog.begin("Initialize", 0);
  hLog.begin("init esc", 0);
  for (size_t I = 0, E = M.loc_manager.size(); I != E; ++I) {
    ID<Loc> L(I);
    BaseKind K = M.base_manager.at(M.loc_manager.at(L).base).kind;
    if (K == lcv)
      continue;
    H_ASSERT(K >= glv && K <= cnv, 4655);
    S.esc.insert(L);
    if (passesFilter(M, L))
      EscPointed.insert(L);
  }
  dumpSet(M, "esc", S.esc);
  dumpSet(M, "esc_pointed", EscPointed);
  hLog.end(0);
  M.locset_manager.get(S.esc);
  ID<LocSet> Open = M.locset_manager.get(EscPointed);

  hLog.begin("init ptr for const", 0);
  for (const auto &C : M.consts) {
    if (C.second == M.cnv) {
      S.ptr.set(C.first, Open);
    } else {
      LocSet One;
      One.insert(C.second);
      S.ptr.set(C.first, M.locset_manager.get(One));
    }
  }
  hLog.end(0);

  hLog.begin("init formals", 0);
  for (ID<Reg> F : M.formals)
    S.ptr.set(F, Open);
  hLog.end(0);

  hLog.begin("init globals", 0);
  for (ID<Loc> L : S.esc.members())
    S.ptm.set(L, Open);
  hLog.end(0);

  hLog.begin("init pp", 0);
  S.pp = M.entry;
  hLog.end(0);

  size_t NumPoints = M.pp_manager.size();
  hLog.begin("call info", 0);
  if (TransCallOnce) {
    std::set<ID<Reg>> Args;
    for (size_t P = 0; P != NumPoints; ++P) {
      const Inst &MI = M.getInst(ID<PP>(P));
      switch (classify(*MI.org)) {
      case Outside::Call:
        for (ID<Reg> A : callArguments(MI))
          Args.insert(A);
        CallResults.push_back(MI.result);
        break;
      case Outside::ResultOnly:
        CallResults.push_back(MI.result);
        break;
      case Outside::None:
        break;
      }
    }
    CallArgs.assign(Args.begin(), Args.end());
  }
  hLog.end(0);

  hLog.begin("init state", 0);
  if (traces(0)) {
    hLog.begin("ptr", 0);
    M.dump(S.ptr, 0);
    hLog.end(0);
    hLog.begin("ptm", 0);
    M.dump(S.ptm, 0);
    hLog.end(0);
    dumpSet(M, "esc", S.esc);
  }
  hLog.end(0);
  hLog.end(0);

  hLog.begin("Iteration", 0);
  auto Exceeds = [](int Limit, size_t Count) {
    return Limit != 0 && int64_t(Limit) < int64_t(Count);
  };
  for (unsigned Iteration = 1;; ++Iteration) {
    if ((MaxIteration != 0 && int64_t(Iteration) > int64_t(MaxIteration)) ||
        Exceeds(MaxState, M.state_manager.size()) ||
        Exceeds(MaxPtr, M.ptr_manager.size()) ||
        Exceeds(MaxPtm, M.ptm_manager.size()) ||
        Exceeds(MaxLocSet, M.locset_manager.size())) {
      hLog.line("Exceed the limit", 0);
      is_failed = true;
      break;
    }
    Iterations = Iteration;
    hLog.begin(std::to_string(Iteration).c_str(), 0);
    bool Changed = false;
    for (size_t P = 0; P != NumPoints; ++P) {
      S.pp = ID<PP>(P);
      hLog.begin("at", 0);
      if (traces(0)) {
        M.dump(S.pp, 0);
        dout() << std::endl;
      }
      Changed |= eval_inst(M, S);
      hLog.end(0);
    }
    if (TransCallOnce && !CallResults.empty())
      Changed |= callStep(M, S, CallArgs, CallResults);
    hLog.end(0);
    if (!Changed)
      break;
  }
  hLog.end(0);

  if (!is_failed) {
    State Final;
    Final.pp = S.pp;
    Final.ptr = M.ptr_manager.get(S.ptr);
    Final.ptm = M.ptm_manager.get(S.ptm);
    Final.esc = M.locset_manager.get(S.esc);
    Result.insert(M.state_manager.get(Final));
  }
  hLog.begin("Finished", 0);
  hLog.line("num_iteration: " + std::to_string(Iterations), 0);
  hLog.line("is_failed: " + std::to_string(is_failed), 0);
  M.dump(Result, "rs", 0);
  hLog.end(0);
  hLog.end(0);
  return is_failed;
}

IDSet<State> PointsToAnalysis::analyze(Model &M) {
  hLog.begin("pta run", 0);
  using Clock = std::chrono::steady_clock;
  Clock::time_point Start;
  std::chrono::nanoseconds User0, Sys0;
  size_t Mem0 = 0;
  if (Stat) {
    Start = Clock::now();
    sys::TimePoint<> Wall;
    sys::Process::GetTimeUsage(Wall, User0, Sys0);
    Mem0 = sys::Process::GetMallocUsage();
  }
  M.state_manager.clear();
  hLog.begin("Target Function", 0);
  M.dump();
  hLog.end(0);
  rs = IDSet<State>();
  PointsToAnalysisFI Solver;
  bool Failed = Solver.analyze(M, rs);
  if (Stat) {
    sys::TimePoint<> Wall;
    std::chrono::nanoseconds User1, Sys1;
    sys::Process::GetTimeUsage(Wall, User1, Sys1);
    auto Seconds = [](std::chrono::nanoseconds D) {
      return std::to_string(D.count() / 1000 / 1e6);
    };
    sout() << "pta run time (sec)\n"
           << "  elapsed: "
           << Seconds(std::chrono::duration_cast<std::chrono::nanoseconds>(
                  Clock::now() - Start))
           << "\n  user: " << Seconds(User1 - User0)
           << "\n  sys: " << Seconds(Sys1 - Sys0) << "\n  mem: "
           << int64_t(sys::Process::GetMallocUsage()) - int64_t(Mem0)
           << "\n\n";
  }
  hLog.begin("Result", 0);
  if (traces(0)) {
    hLog.line("is_failed: " + std::to_string(Failed), 0);
    hLog.line("num_state: " + std::to_string(M.state_manager.size()), 0);
    hLog.line("num_reg: " + std::to_string(M.reg_manager.size()), 0);
    hLog.line("num_base: " + std::to_string(M.base_manager.size()), 0);
    hLog.line("num_loc: " + std::to_string(M.loc_manager.size()), 0);
    hLog.line("num_pp: " + std::to_string(M.pp_manager.size()), 0);
    hLog.line("num_ptr: " + std::to_string(M.ptr_manager.size()), 0);
    hLog.line("num_ptm: " + std::to_string(M.ptm_manager.size()), 0);
    hLog.line("num_locset: " + std::to_string(M.locset_manager.size()), 0);
    M.dump(rs, "rs", 0);
  }
  hLog.end(0);
  hLog.end(0);
  if (Failed)
    rs.clear();
  return rs;
}

} // namespace fsaa
} // namespace velmor
