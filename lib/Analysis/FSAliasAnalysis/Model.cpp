//===- Model.cpp - The points-to model of one function --------------------===//
//
// Construction of the model: program points, registers, locations and the
// constants of constant operands.
//
//===----------------------------------------------------------------------===//

#include "velmor/Analysis/FSAliasAnalysis/Model.h"

#include "velmor/Analysis/FSAliasAnalysis/Options.h"
#include "velmor/Analysis/FSAliasAnalysis/Trace.h"
#include "velmor/IR/IRQueries.h"

#include "llvm/IR/Constants.h"
#include "llvm/IR/DerivedTypes.h"
#include "llvm/IR/Function.h"
#include "llvm/IR/GlobalAlias.h"
#include "llvm/IR/GlobalIFunc.h"
#include "llvm/IR/GlobalVariable.h"
#include "llvm/IR/Instructions.h"
#include "llvm/IR/IntrinsicInst.h"
#include "llvm/IR/Module.h"
#include "llvm/Support/raw_ostream.h"

using namespace llvm;

namespace velmor {
namespace fsaa {

bool isDebugCall(const Instruction &I) {
  return isa<DbgInfoIntrinsic>(I) || isDbgMarkerCall(&I);
}

bool containsPointer(const Type *T) {
  if (T->isPointerTy())
    return true;
  if (const auto *VT = dyn_cast<VectorType>(T))
    return containsPointer(VT->getElementType());
  if (const auto *AT = dyn_cast<ArrayType>(T))
    return containsPointer(AT->getElementType());
  if (const auto *ST = dyn_cast<StructType>(T)) {
    for (const Type *E : ST->elements())
      if (containsPointer(E))
        return true;
  }
  return false;
}

Model::Model()
    : address_taken_static_set(initSize()),
      live_regs([this](const Value *Old, const Value *) {
        stale_values[Old] = 1;
      }) {}

void Model::clear() {
  pp_manager.clear();
  base_manager.clear();
  reg_manager.clear();
  loc_manager.clear();
  ap_manager.clear();
  locset_manager.clear();
  ptr_manager.clear();
  ptm_manager.clear();
  state_manager.clear();
  entry = ID<PP>::invalid;
  flow.clear();
  insts.clear();
  consts.clear();
  formals.clear();
  inv = ID<Loc>::invalid;
  cnv = ID<Loc>::invalid;
  points_to_same_loc_cache.clear();
  address_taken_static_set.clear();
  if (GatherAddressTakenOnce && address_taken_pending)
    address_taken_static_values.clear();
  gep_used_only_for_memory_access_map.clear();
  has_type_changed_load_store = false;
  type_changed_value_map.clear();
  live_regs.clear();
}

ID<Reg> Model::getReg(const Reg &R) {
  size_t Before = reg_manager.size();
  ID<Reg> Id = reg_manager.get(R);
  if (reg_manager.size() != Before) {
    live_regs[R.value] = Id;
    if (traces(1))
      hLog.line("add reg: " + std::to_string(Id.id) + ":" + R.show(), 1);
  }
  return Id;
}

ID<Base> Model::getBase(const Base &B) {
  size_t Before = base_manager.size();
  ID<Base> Id = base_manager.get(B);
  if (base_manager.size() != Before && traces(1))
    hLog.line("add base: " + std::to_string(Id.id) + ":" + B.show(), 1);
  return Id;
}

ID<Loc> Model::getLoc(const Loc &L) {
  size_t Before = loc_manager.size();
  ID<Loc> Id = loc_manager.get(L);
  if (loc_manager.size() != Before && traces(1))
    hLog.line("add loc: " + std::to_string(Id.id) + ":" + L.show(), 1);
  return Id;
}

ID<Loc> Model::locationOf(BaseKind K, const Value *V) {
  return getLoc(Loc(getBase(Base(K, V)), Loc::top));
}

void Model::addConst(ID<Reg> R, ID<Loc> L) {
  if (traces(1))
    hLog.line("add const: " + std::to_string(R.id) + " --> " +
                  std::to_string(L.id),
              1);
  consts.emplace(R, L);
}

const Inst &Model::getInst(ID<PP> P) const {
  auto It = insts.find(P);
  H_ASSERT(It != insts.end(), 3995);
  return It->second;
}

ID<Reg> Model::liveReg(const Value *V) const {
  if (isStale(V))
    return ID<Reg>::invalid;
  const ID<Reg> *Id = live_regs.find(V);
  return Id ? *Id : ID<Reg>::invalid;
}

static bool isInternal(const GlobalValue &GV) {
  return GV.getLinkage() == GlobalValue::InternalLinkage;
}

// The constant rules. Where a constant can carry a pointer that the rules
// below cannot place, its register points to "cnv" (whatever the function
// cannot identify), so no pointer is ever lost.
ID<Loc> Model::processConstant(const Value *V) {
  if (const auto *GV = dyn_cast<GlobalVariable>(V)) {
    ID<Loc> L = locationOf(isInternal(*GV) ? stv : glv, GV);
    addConst(getReg(Reg(V)), L);
    return L;
  }
  if (isa<Function>(V) || isa<GlobalIFunc>(V)) {
    ID<Loc> L = locationOf(isInternal(*cast<GlobalValue>(V)) ? stf : glf, V);
    addConst(getReg(Reg(V)), L);
    return L;
  }
  if (const auto *GA = dyn_cast<GlobalAlias>(V)) {
    // An alias is its aliasee's object, whatever kind that is.
    const Value *Target = GA->getAliaseeObject();
    ID<Loc> L = Target ? processConstant(Target) : ID<Loc>::invalid;
    if (!L.isValid())
      L = cnv;
    addConst(getReg(Reg(V)), L);
    return L;
  }
  if (isa<Argument>(V) || isa<UndefValue>(V)) {
    addConst(getReg(Reg(V)), cnv);
    return cnv;
  }
  if (isa<ConstantPointerNull>(V) || isa<ConstantAggregateZero>(V) ||
      isa<ConstantTokenNone>(V))
    return cnv;
  if (isa<ConstantAggregate>(V) || isa<ConstantDataSequential>(V) ||
      isa<BlockAddress>(V) || isa<DSOLocalEquivalent>(V) ||
      isa<NoCFIValue>(V)) {
    for (const Value *Op : cast<User>(V)->operands())
      processConstant(Op);
    if (containsPointer(V->getType()))
      addConst(getReg(Reg(V)), cnv);
    return cnv;
  }
  const auto *CE = dyn_cast<ConstantExpr>(V);
  if (!CE)
    return ID<Loc>::invalid; // integers, floats, blocks, instructions, asm
  if (traces(1))
    hLog.begin("ProcessConstant", 1);
  ID<Loc> Result = cnv;
  bool Record = containsPointer(CE->getType());
  switch (CE->getOpcode()) {
  case Instruction::GetElementPtr: {
    ID<Loc> Base = processConstant(CE->getOperand(0));
    bool IndexLoc = false;
    for (unsigned I = 1, E = CE->getNumOperands(); I != E; ++I)
      IndexLoc |= processConstant(CE->getOperand(I)).isValid();
    Result = Base.isValid() && !IndexLoc ? Base : cnv;
    Record = true;
    break;
  }
  case Instruction::BitCast:
  case Instruction::AddrSpaceCast:
  case Instruction::IntToPtr: {
    ID<Loc> Op = processConstant(CE->getOperand(0));
    Result = Op.isValid() ? Op : cnv;
    if (CE->getOpcode() == Instruction::IntToPtr && traces(0))
      hLog.line("IntToPtr found in ConstantExpr: " + Value_show(CE), 0);
    break;
  }
  case Instruction::PtrToInt:
    Result = processConstant(CE->getOperand(0));
    Record = false;
    if (traces(0))
      hLog.line("PtrToInt found in ConstantExpr: " + Value_show(CE), 0);
    break;
  case Instruction::Add: {
    unsigned Valid = 0;
    ID<Loc> Found;
    for (const Value *Op : CE->operands()) {
      ID<Loc> L = processConstant(Op);
      if (L.isValid()) {
        ++Valid;
        Found = L;
      }
    }
    Result = Valid == 1 ? Found : cnv;
    break;
  }
  default:
    for (const Value *Op : CE->operands())
      processConstant(Op);
    Result = cnv;
    break;
  }
  if (Record)
    addConst(getReg(Reg(CE)), Result);
  if (traces(1))
    hLog.end(1);
  return Result;
}

void Model::processCodes(const Function &F) {
  hLog.begin("Process Codes", 1);
  for (const BasicBlock &BB : F) {
    hLog.begin("Process BB", 1);
    int32_t Index = 0;
    for (const Instruction &I : BB) {
      if (isDebugCall(I))
        continue;
      if (traces(1))
        hLog.line("inst: " + Value_show(&I), 1);
      ID<PP> Point = pp_manager.get(PP(&BB, Index));
      Inst MI;
      MI.opcode = I.getOpcode();
      MI.result = getReg(Reg(&I));
      MI.org = &I;
      for (const Value *Op : I.operands()) {
        MI.args.push_back(getReg(Reg(Op)));
        processConstant(Op);
      }
      H_ASSERT(!insts.count(Point), 3985);
      insts.emplace(Point, std::move(MI));
      if (isa<AllocaInst>(I))
        locationOf(lcv, &I);
      if (I.isTerminator()) {
        for (unsigned S = 0, E = I.getNumSuccessors(); S != E; ++S)
          flow.emplace(Point, pp_manager.get(PP(I.getSuccessor(S), 0)));
      } else {
        flow.emplace(Point, pp_manager.get(PP(&BB, Index + 1)));
      }
      ++Index;
    }
    hLog.end(1);
  }
  hLog.end(1);
}

bool Model::setup(const Function &F) {
  hLog.begin("Model::clear", 1);
  function = &F;
  clear();
  hLog.end(1);

  hLog.begin("Create Virtuals", 1);
  inv = locationOf(fsaa::inv, nullptr);
  cnv = locationOf(fsaa::cnv, nullptr);
  if (traces(1)) {
    hLog.line("inv: " + locForm(inv), 1);
    hLog.line("cnv: " + locForm(cnv), 1);
  }
  hLog.end(1);

  hLog.begin("Process Formals", 1);
  for (const Argument &A : F.args()) {
    formals.push_back(getReg(Reg(&A)));
    if (traces(1))
      hLog.line("formal: " + regForm(formals.back()), 1);
  }
  hLog.end(1);

  hLog.begin("Process Function", 1);
  if (traces(1)) {
    std::string Text;
    raw_string_ostream OS(Text);
    F.print(OS);
    OS.flush();
    while (!Text.empty() && Text.back() == '\n')
      Text.pop_back();
    hLog.line("Function: " + Text, 1);
  }
  hLog.end(1);

  processCodes(F);
  entry = pp_manager.get(PP(&F.getEntryBlock(), 0));

  // The address-taken set is read only by the escape filter of
  // -fsaa-addresstaken and by the trace; without either, gathering it over
  // the whole module at every function would change nothing.
  if (AddressTaken || traces(0)) {
    const Module &M = *F.getParent();
    if (GatherAddressTakenOnce) {
      if (address_taken_pending) {
        gatherRefFuncs(M);
        gatherAddressTakenInfoForModule(M);
        address_taken_pending = false;
      } else {
        std::vector<const Value *> Statics;
        for (auto Entry : address_taken_static_values)
          Statics.push_back(Entry.first);
        for (const Value *V : Statics) {
          BaseKind K;
          if (isa<GlobalVariable>(V))
            K = stv;
          else if (isa<Function>(V))
            K = stf;
          else
            continue;
          if (isRefedInFunc(V, &F))
            address_taken_static_set.insert(locationOf(K, V));
        }
      }
    } else {
      gatherRefFuncs(M);
      gatherAddressTakenInfoForModule(M);
    }
    for (const Function &G : M)
      gatherAddressTakenInfoForFunction(G);
  }
  if (!UseTypeDisabled) {
    has_type_changed_load_store = hasTypeChangedLoadStore(F);
    gatherTypeChangedValue();
  }
  dumpSideTables(F);
  function = nullptr;
  return true;
}

} // namespace fsaa
} // namespace velmor
