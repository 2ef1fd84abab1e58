//===- CFICallInserter.cpp - Check calls before indirect calls ------------===//
//
// For control-flow integrity every call whose target is not a known function
// is preceded by a call of the run-time library's check function
// "__control_flow_integrity", which receives the address about to be called.
// In the far form function addresses live in address space 1 and every call
// passes the callee's page number in an argument marked "pageno"; the check
// function then takes its own page number, the target and the call's page
// number.
//
//===----------------------------------------------------------------------===//

#include "velmor/IR/ParamAttr.h"
#include "velmor/PassTable/PassTable.h"
#include "velmor/Support/ErrorHandling.h"
#include "velmor/Transforms/Scalar.h"

#include "llvm/ADT/SmallVector.h"
#include "llvm/IR/Constants.h"
#include "llvm/IR/DerivedTypes.h"
#include "llvm/IR/Instructions.h"
#include "llvm/IR/Module.h"
#include "llvm/Pass.h"
#include "llvm/Support/CommandLine.h"

#include <utility>
#include <vector>

using namespace llvm;
using namespace velmor;

namespace {

enum CFICallInserterKind : char { CFINone = 0, CFICommon = 1, CFIFar = 2 };

using CallSiteList = std::vector<std::pair<CallInst *, Value *>>;

class CFICallInserter : public ModulePass {
public:
  static char ID;
  CFICallInserter() : ModulePass(ID) {}

  bool runOnModule(Module &M) override;

private:
  Function *getCheckFunction(FunctionType *Ty);
  void insertCFICallOfCommon(CallSiteList &CallSites);
  void insertCFICallOfFar(CallSiteList &CallSites);

  Module *M = nullptr;
};

} // namespace

static cl::opt<CFICallInserterKind> SelectCFICallInserter(
    "cfi-call-inserter", cl::Hidden, cl::init(CFINone),
    cl::desc("Select far pointer for function call in CFICallInserter Pass"),
    cl::values(clEnumValN(CFINone, "none", "Do not execute this path(init)"),
               clEnumValN(CFICommon, "common",
                          "Insert normal check function call"),
               clEnumValN(CFIFar, "far",
                          "Insert check function call of far function")));

constexpr const char *SourcePath = "lib/Transforms/Scalar/CFICallInserter";
constexpr const char *CheckFunctionName = "__control_flow_integrity";

char CFICallInserter::ID = 0;

static RegisterPass<CFICallInserter>
    LLVMRegistration("cfi-call-inserter-pass", "Insert CFI Call Instruction",
                     false, false);
static RegisterVelmorPass
    Registration("cfi-call-inserter-pass", "Insert CFI Call Instruction",
                 velmor::callDefaultCtor<CFICallInserter>);

ModulePass *velmor::createCFICallInserterPass() {
  return new CFICallInserter();
}

/// The call's target without the bitcasts in front of it: bitcast
/// instructions first, then bitcast constant expressions.
static Value *stripCalledValue(Value *V) {
  while (auto *BC = dyn_cast<BitCastInst>(V))
    V = BC->getOperand(0);
  while (auto *CE = dyn_cast<ConstantExpr>(V)) {
    if (CE->getOpcode() != Instruction::BitCast)
      break;
    V = CE->getOperand(0);
  }
  return V;
}

/// Appends \p Target to \p Args, as a value of \p PtrTy: a cast named "addr"
/// in front of \p Before converts it when its type differs, an address-space
/// cast when the address spaces differ.
static void setAddrToArgument(Value *Target, PointerType *PtrTy,
                              Instruction *Before,
                              SmallVectorImpl<Value *> &Args) {
  if (Target->getType() == PtrTy) {
    Args.push_back(Target);
    return;
  }
  Args.push_back(CastInst::CreatePointerBitCastOrAddrSpaceCast(
      Target, PtrTy, "addr", Before));
}

/// The check function of type \p Ty. A global of that name with another
/// type or kind is an internal error: calling it would be undefined.
Function *CFICallInserter::getCheckFunction(FunctionType *Ty) {
  FunctionCallee Callee = M->getOrInsertFunction(CheckFunctionName, Ty);
  auto *F = dyn_cast<Function>(Callee.getCallee());
  if (!F || F->getFunctionType() != Ty)
    InternalLogicalError("cast<Ty>() argument of incompatible type!",
                         SourcePath, __LINE__);
  return F;
}

bool CFICallInserter::runOnModule(Module &Mod) {
  if (SelectCFICallInserter == CFINone)
    return false;
  M = &Mod;
  CallSiteList CallSites;
  for (Function &F : Mod) {
    if (hasFunctionAttr(F, ParamAttr::InlineAsm) ||
        F.getName() == "__control_flow_chk_fail")
      continue;
    for (BasicBlock &BB : F)
      for (Instruction &I : BB) {
        auto *C = dyn_cast<CallInst>(&I);
        if (!C)
          continue;
        Value *Target = stripCalledValue(C->getCalledOperand());
        if (!isa<Function>(Target))
          CallSites.emplace_back(C, Target);
      }
  }
  if (CallSites.empty())
    return false;
  if (SelectCFICallInserter == CFICommon)
    insertCFICallOfCommon(CallSites);
  else
    insertCFICallOfFar(CallSites);
  return true;
}

void CFICallInserter::insertCFICallOfCommon(CallSiteList &CallSites) {
  if (CallSites.empty())
    InternalLogicalError("CalledValues is empty!", SourcePath, __LINE__);
  LLVMContext &Ctx = M->getContext();
  PointerType *AddrTy = Type::getInt8PtrTy(Ctx, 0);
  Function *Check = getCheckFunction(
      FunctionType::get(Type::getVoidTy(Ctx), {AddrTy}, false));
  Attribute Align4 = Attribute::getWithAlignment(Ctx, Align(4));
  Check->addParamAttr(0, Align4);
  AttributeList CallAttrs =
      AttributeList().addParamAttribute(Ctx, 0, Align4);

  for (auto &[C, Target] : CallSites) {
    SmallVector<Value *, 8> Args;
    setAddrToArgument(Target, AddrTy, C, Args);
    CallInst *New = CallInst::Create(Check, Args, "", C);
    New->setAttributes(CallAttrs);
    New->setDebugLoc(C->getDebugLoc());
  }
}

void CFICallInserter::insertCFICallOfFar(CallSiteList &CallSites) {
  if (CallSites.empty())
    InternalLogicalError("CalledValues is empty!", SourcePath, __LINE__);
  LLVMContext &Ctx = M->getContext();
  Type *I8 = Type::getInt8Ty(Ctx);
  PointerType *AddrTy = Type::getInt8PtrTy(Ctx, 1);
  FunctionType *CheckTy =
      FunctionType::get(Type::getVoidTy(Ctx), {I8, AddrTy, I8}, false);
  Function *Check = getCheckFunction(CheckTy);
  std::string PageNo = ParamAttr::getStringAttrName(ParamAttr::PageNo);
  Attribute Align2 = Attribute::getWithAlignment(Ctx, Align(2));
  Check->addParamAttr(0, Attribute::get(Ctx, PageNo));
  Check->addParamAttr(1, Align2);
  AttributeList CallAttrs = AttributeList()
                                .addParamAttribute(Ctx, 0, PageNo)
                                .addParamAttribute(Ctx, 1, Align2);

  // Bits 16 to 23 of the check function's far address: its page number.
  Constant *FarCheck =
      ConstantExpr::getAddrSpaceCast(Check, CheckTy->getPointerTo(1));
  Constant *Page = ConstantExpr::getTrunc(
      ConstantExpr::getLShr(
          ConstantExpr::getPtrToInt(FarCheck, Type::getInt32Ty(Ctx)),
          ConstantInt::get(Type::getInt32Ty(Ctx), 16)),
      I8);

  for (auto &[C, Target] : CallSites) {
    SmallVector<Value *, 8> Args{Page};
    setAddrToArgument(Target, AddrTy, C, Args);
    // The page number follows a hidden structure-return pointer.
    unsigned PageArg =
        C->getAttributes().hasParamAttr(0, Attribute::StructRet) ? 1 : 0;
    if (PageArg >= C->arg_size() ||
        !C->getAttributes().hasParamAttr(PageArg, PageNo))
      InternalLogicalError("Not found pageno argument", SourcePath, __LINE__);
    Args.push_back(C->getArgOperand(PageArg));
    CallInst *New = CallInst::Create(Check, Args, "", C);
    New->setAttributes(CallAttrs);
    New->setDebugLoc(C->getDebugLoc());
  }
}
