//===- InsertSync.cpp - Synchronise writes to special-function registers --===//
//
// Special-function registers are memory-mapped control registers; the
// module's "register_group" pragmas name address ranges of them. A write to
// such a register takes effect only later unless it is read back and
// followed by a pipeline synchronisation. After the last write of each run of
// writes into one named group this pass inserts a volatile read of the
// written location and a call of llvm.kesh.syncp. Runs end at anything that
// might observe the register: a memory access other than to a local stack
// slot, a call, or a write elsewhere. In the list modes the pass changes no
// code and reports the writes with their source positions instead.
//
//===----------------------------------------------------------------------===//

#include "velmor/Analysis/DbgInfoIntrinsics.h"
#include "velmor/IR/InstructionFlags.h"
#include "velmor/IR/Intrinsics.h"
#include "velmor/IR/IRQueries.h"
#include "velmor/IR/PragmaDirectiveBase.h"
#include "velmor/PassTable/PassTable.h"
#include "velmor/Support/ErrorHandling.h"
#include "velmor/Transforms/Scalar.h"

#include "llvm/ADT/SmallVector.h"
#include "llvm/IR/Constants.h"
#include "llvm/IR/DataLayout.h"
#include "llvm/IR/GlobalVariable.h"
#include "llvm/IR/Instructions.h"
#include "llvm/IR/Module.h"
#include "llvm/IR/Operator.h"
#include "llvm/Pass.h"
#include "llvm/Support/CommandLine.h"
#include "llvm/Support/Format.h"
#include "llvm/Support/raw_ostream.h"

#include <map>
#include <string>
#include <vector>

using namespace llvm;
using namespace velmor;

namespace {

enum InsertSyncMode { Sync = 0, List = 1, ListAll = 2, Ignore = 3 };

/// One "register_group" pragma: the addresses Low to High, both included.
struct RegGrpPragmaInfo {
  std::string Name;
  uint32_t Low = 0;
  uint32_t High = 0;
};

/// A write to report in the list modes.
struct OutputInfo {
  std::string Group;
  uint32_t Address;
};

/// A write into a register group whose read-back is still to come.
struct PendingWrite {
  Instruction *Write;
  std::string Group;
  uint32_t Address;
  unsigned AddrOperand;
  unsigned Alignment; ///< Of the read-back; 0 for the type's own.
};

class InsertSync : public ModulePass, public PragmaDirectiveBase {
public:
  static char ID;
  InsertSync() : ModulePass(ID) {}

  StringRef getPassName() const override {
    return "Insert Syncronizing Process Pass";
  }
  bool runOnModule(Module &M) override;

private:
  void createRegGrpPragmaInfo();
  bool getStoreAddr(const ConstantExpr *CE, uint32_t &Address) const;
  bool runOnBasicBlock(BasicBlock &BB);
  const RegGrpPragmaInfo *findGroup(uint32_t Address) const;
  void insertReadBack(const PendingWrite &W);

  Module *M = nullptr;
  std::vector<RegGrpPragmaInfo> RegGroups;
  /// File name, then line; writes of one line in the order met.
  std::map<std::string, std::multimap<unsigned, OutputInfo>> Listing;
};

} // namespace

static cl::opt<InsertSyncMode> Mode(
    "insert-sync-mode", cl::Hidden, cl::init(List),
    cl::desc("Mode of Synchronizing SFR access"),
    cl::values(clEnumValN(Sync, "sync", "sync mode"),
               clEnumValN(List, "list", "list mode"),
               clEnumValN(ListAll, "list_all", "list_all mode"),
               clEnumValN(Ignore, "ignore", "ignore mode")));

char InsertSync::ID = 0;

static RegisterPass<InsertSync>
    LLVMRegistration("insert-sync",
                     "Insert load/syncp instructions after SFR write access.",
                     false, false);
static RegisterVelmorPass
    Registration("insert-sync",
                 "Insert load/syncp instructions after SFR write access.",
                 velmor::callDefaultCtor<InsertSync>);

ModulePass *velmor::createInsertSyncPass() { return new InsertSync(); }

/// The characters of the string global that \p C points into, up to the
/// first NUL; empty for anything else.
static std::string getGroupName(const Constant *C) {
  const auto *CE = dyn_cast<ConstantExpr>(C);
  if (!CE)
    return std::string();
  const auto *GV = dyn_cast<GlobalVariable>(CE->getOperand(0));
  if (!GV || !GV->hasInitializer())
    return std::string();
  const auto *Data = dyn_cast<ConstantDataSequential>(GV->getInitializer());
  if (!Data || !Data->isString())
    return std::string();
  StringRef Text = Data->getAsString();
  return Text.substr(0, Text.find('\0')).str();
}

void InsertSync::createRegGrpPragmaInfo() {
  SmallVector<GlobalVariable *, 4> Infos;
  if (!hasPragmaDirective(*M, "register_group", Infos))
    return;
  if (Infos.empty())
    VELMOR_INTERNAL_ERROR("pragma directives empty");
  for (GlobalVariable *Info : Infos) {
    if (!Info->hasInitializer())
      VELMOR_INTERNAL_ERROR("register group without an initializer");
    RegGrpPragmaInfo Group;
    if (const auto *CS = dyn_cast<ConstantStruct>(Info->getInitializer())) {
      const auto *Low = dyn_cast<ConstantInt>(CS->getOperand(0));
      const auto *High =
          CS->getNumOperands() > 1 ? dyn_cast<ConstantInt>(CS->getOperand(1))
                                   : nullptr;
      if (CS->getNumOperands() != 3 || !Low || !High)
        VELMOR_INTERNAL_ERROR("Not supposed.");
      Group.Low = static_cast<uint32_t>(Low->getValue().getZExtValue());
      Group.High = static_cast<uint32_t>(High->getValue().getZExtValue());
      Group.Name = getGroupName(CS->getOperand(2));
    }
    RegGroups.push_back(Group);
  }
}

bool InsertSync::getStoreAddr(const ConstantExpr *CE,
                              uint32_t &Address) const {
  switch (CE->getOpcode()) {
  case Instruction::IntToPtr:
    if (const auto *CI = dyn_cast<ConstantInt>(CE->getOperand(0))) {
      Address = static_cast<uint32_t>(CI->getValue().getZExtValue());
      return true;
    }
    return false;
  case Instruction::GetElementPtr: {
    const auto *GEP = cast<GEPOperator>(CE);
    SmallVector<Value *, 4> Indices(GEP->idx_begin(), GEP->idx_end());
    uint32_t Offset = 0;
    if (all_of(Indices, [](Value *V) { return isa<ConstantInt>(V); }))
      Offset = static_cast<uint32_t>(M->getDataLayout().getIndexedOffsetInType(
          GEP->getSourceElementType(), Indices));
    const Value *Base = GEP->getPointerOperand();
    uint32_t BaseAddress;
    if (const auto *BaseCE = dyn_cast<ConstantExpr>(Base))
      if (getStoreAddr(BaseCE, BaseAddress)) {
        Address = BaseAddress + Offset;
        return true;
      }
    if (isa<ConstantPointerNull>(Base)) {
      Address = Offset;
      return true;
    }
    return false;
  }
  case Instruction::BitCast:
    if (const auto *Op = dyn_cast<ConstantExpr>(CE->getOperand(0)))
      return getStoreAddr(Op, Address);
    return false;
  default:
    return false;
  }
}

/// The address operand (call arguments counted from 1, operand 0 being the
/// callee) and read-back alignment when \p I writes memory in a way that
/// may reach a special-function register.
static bool getWrite(Instruction &I, unsigned &AddrOperand,
                     unsigned &Alignment) {
  if (auto *SI = dyn_cast<StoreInst>(&I)) {
    if (!SI->isVolatile())
      return false;
    AddrOperand = SI->getPointerOperandIndex();
    Alignment = SI->getAlign().value();
    return true;
  }
  auto *CI = dyn_cast<CallInst>(&I);
  const Function *Callee = CI ? CI->getCalledFunction() : nullptr;
  if (!Callee)
    return false;
  AddrOperand = 1;
  switch (getIntrinsicID(*Callee, /*Quiet=*/true)) {
  case velmor::Intrinsic::atomic_lcs:
  case velmor::Intrinsic::kesh_stcw:
    Alignment = 4;
    return true;
  case velmor::Intrinsic::memcpy_i32: {
    const auto *A = dyn_cast<ConstantInt>(CI->getArgOperand(3));
    if (!A)
      VELMOR_INTERNAL_ERROR("memcpy alignment is not a constant");
    Alignment = static_cast<unsigned>(A->getZExtValue());
    return true;
  }
  case velmor::Intrinsic::kesh_clr1:
  case velmor::Intrinsic::kesh_not1:
  case velmor::Intrinsic::kesh_set1:
  case velmor::Intrinsic::kesh_stcb:
    Alignment = 1;
    return true;
  case velmor::Intrinsic::kesh_set_il_zin:
    AddrOperand = 2;
    Alignment = 1;
    return true;
  case velmor::Intrinsic::kesh_stch:
    Alignment = 2;
    return true;
  default:
    return false;
  }
}

/// True when \p I may observe a special-function register, so that a run of
/// writes into one group ends before it.
static bool endsRun(const Instruction &I) {
  if (const auto *LI = dyn_cast<LoadInst>(&I))
    return !isa<AllocaInst>(LI->getPointerOperand());
  if (const auto *SI = dyn_cast<StoreInst>(&I))
    return !isa<AllocaInst>(SI->getPointerOperand());
  const auto *CB = dyn_cast<CallBase>(&I);
  if (!CB)
    return false;
  const Function *Callee = CB->getCalledFunction();
  if (!Callee || (!Callee->isIntrinsic() &&
                  getIntrinsicID(*Callee, /*Quiet=*/true) ==
                      velmor::Intrinsic::not_intrinsic))
    return true;
  return !isDbgMarkerCall(CB) && !CB->hasFnAttr(Attribute::ReadNone);
}

const RegGrpPragmaInfo *InsertSync::findGroup(uint32_t Address) const {
  for (const RegGrpPragmaInfo &Group : RegGroups)
    if (Group.Low <= Address && Address <= Group.High)
      return &Group;
  return nullptr;
}

void InsertSync::insertReadBack(const PendingWrite &W) {
  Value *Addr = W.Write->getOperand(W.AddrOperand);
  Type *Ty = Addr->getType()->getPointerElementType();
  Align Alignment = W.Alignment ? Align(W.Alignment)
                                : M->getDataLayout().getABITypeAlign(Ty);
  Instruction *After = W.Write->getNextNode();
  auto *Read = new LoadInst(Ty, Addr, "", /*isVolatile=*/true, Alignment,
                            After);
  setEvenAccess(*Read, true);
  Read->setDebugLoc(W.Write->getDebugLoc());
  CallInst *SyncP = CallInst::Create(
      velmor::Intrinsic::getDeclaration(M, velmor::Intrinsic::kesh_syncp), {}, "", After);
  SyncP->setDoesNotThrow();
  SyncP->setDebugLoc(W.Write->getDebugLoc());
}

bool InsertSync::runOnBasicBlock(BasicBlock &BB) {
  std::vector<PendingWrite> Pending;
  std::string CurrentGroup;
  for (Instruction &I : BB) {
    unsigned AddrOperand, Alignment;
    bool Constant = false;
    uint32_t Address = 0;
    if (getWrite(I, AddrOperand, Alignment)) {
      Value *Addr = I.getOperand(AddrOperand);
      if (const auto *CE = dyn_cast<ConstantExpr>(Addr))
        Constant = getStoreAddr(CE, Address);
      else if (isa<ConstantPointerNull>(Addr))
        Constant = true;
    }
    if (!Constant) {
      if (endsRun(I))
        CurrentGroup.clear();
      continue;
    }
    const RegGrpPragmaInfo *Group = findGroup(Address);
    if (!Group) {
      CurrentGroup.clear();
      continue;
    }
    // A later write into the same named group supersedes the pending one:
    // one read-back after the last write synchronises them all.
    if (!Group->Name.empty() && Group->Name == CurrentGroup &&
        !Pending.empty() && (Mode == Sync || Mode == List))
      Pending.pop_back();
    Pending.push_back({&I, Group->Name, Address, AddrOperand, Alignment});
    CurrentGroup = Group->Name;
  }

  for (const PendingWrite &W : Pending) {
    if (Mode == Sync) {
      insertReadBack(W);
      continue;
    }
    const DbgStopPointInst *StopPoint = findStopPoint(W.Write);
    if (!StopPoint)
      continue;
    Listing[StopPoint->getFileName()].insert(
        {StopPoint->getLine(), OutputInfo{W.Group, W.Address}});
  }
  return Mode == Sync && !Pending.empty();
}

bool InsertSync::runOnModule(Module &Mod) {
  if (Mode == Ignore)
    return false;
  M = &Mod;
  RegGroups.clear();
  Listing.clear();
  createRegGrpPragmaInfo();
  if (RegGroups.empty())
    return false;

  bool Changed = false;
  for (Function &F : Mod)
    for (BasicBlock &BB : F)
      Changed |= runOnBasicBlock(BB);
  if (Mode == Sync)
    return Changed;

  for (const auto &[File, Lines] : Listing)
    for (const auto &[Line, Info] : Lines) {
      std::string Hex;
      raw_string_ostream(Hex) << format("%08x", Info.Address);
      VelmorOutputErrorMessage(File, Line, E36001, Info.Group, Hex);
    }
  return Changed;
}
