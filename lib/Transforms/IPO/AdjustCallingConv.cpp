//===- AdjustCallingConv.cpp - Register-sized parameters and returns ------===//
//
// Rewrites every function of the C calling convention, and every call, so
// that parameters and returns fit the register convention of the selected
// family: small structures passed by value become register-sized integer
// pieces, a structure returned through sret comes back as a structure of
// such pieces, 8-byte scalars and vectors can travel through a hidden
// "result" pointer, and parameters that go to the stack move behind the
// register parameters. A function and all its callers change together.
//
// The first phase replaces each candidate function by a new one and
// rewrites its direct calls with the function's analysis; the second phase
// analyses every other call from its own arguments (calls through pointers,
// through bitcasts, of functions that did not change).
//
//===----------------------------------------------------------------------===//

#include "velmor/Analysis/DbgRegTracker.h"
#include "velmor/IR/InstructionFlags.h"
#include "velmor/IR/Intrinsics.h"
#include "velmor/IR/ModuleExtension.h"
#include "velmor/IR/MultipleReturnValues.h"
#include "velmor/IR/ParamAttr.h"
#include "velmor/IR/PragmaInfoManager.h"
#include "velmor/PassTable/PassTable.h"
#include "velmor/Support/ErrorHandling.h"
#include "velmor/Transforms/IPO.h"
#include "velmor/Transforms/IPO/CCParamAnalysis.h"

#include "llvm/ADT/DenseMap.h"
#include "llvm/ADT/SmallPtrSet.h"
#include "llvm/ADT/Statistic.h"
#include "llvm/ADT/StringSwitch.h"
#include "llvm/Analysis/ValueTracking.h"
#include "llvm/IR/Constants.h"
#include "llvm/IR/DataLayout.h"
#include "llvm/IR/Instructions.h"
#include "llvm/IR/Module.h"
#include "llvm/Pass.h"
#include "llvm/Support/CommandLine.h"

#include <map>
#include <vector>

using namespace llvm;
using namespace velmor;

#define DEBUG_TYPE "adjust-cc"

STATISTIC(NumTransformedCallee, "Number of transformed callee");
STATISTIC(NumTransformedCaller, "Number of transformed caller");

static cl::opt<bool> DisableNewParamByDataLayout(
    "disable-adjust-cc-param-by-data-layout", cl::Hidden, cl::init(true),
    cl::desc("Disable to generate NewParam by DataLayout in AdjustCC Pass"));

static cl::opt<MachineArchitectureTy> MachineArchitecture(
    "adjust-cc-march", cl::Hidden, cl::init(MachineArchitectureTy::None),
    cl::desc("Select machine architecture(none/vekt/kesh/orbo) in AdjustCC "
             "Pass"),
    cl::values(clEnumValN(MachineArchitectureTy::None, "none",
                          "select no architecture(init)"),
               clEnumValN(MachineArchitectureTy::Vekt, "vekt", "select vekt"),
               clEnumValN(MachineArchitectureTy::Kesh, "kesh", "select kesh"),
               clEnumValN(MachineArchitectureTy::Orbo, "orbo", "select orbo")));

static cl::opt<bool> AllowNonRegNSizedStruct(
    "adjust-cc-allow-non-regn-sized-struct", cl::Hidden,
    cl::desc("Allow to transform non register*n sized Struct in AdjustCC "
             "Pass"));
static cl::opt<bool> AllowLastParamChangeForVAArg(
    "adjust-cc-allow-last-param-change-vararg", cl::Hidden,
    cl::desc("Allow to change last param for vararg in AdjustCC Pass"));
static cl::opt<bool>
    EnableChangeStructRet("enable-adjust-cc-change-struct-ret", cl::Hidden,
                          cl::desc("Enable to change struct ret in AdjustCC "
                                   "Pass"));
static cl::opt<bool>
    AllowSortParam("adjust-cc-allow-sort-param", cl::Hidden,
                   cl::desc("Allow to change param order in AdjustCC Pass"));
static cl::opt<bool> AllowUsingStackForStructByval(
    "adjust-cc-allow-using-stack-for-structbyval", cl::Hidden,
    cl::desc("Allow to use stack for struct byval in AdjustCC Pass"));
static cl::opt<bool> AllowUsingOtherRegForStructRet(
    "adjust-cc-allow-using-other-reg-for-structret", cl::Hidden,
    cl::desc("Allow to use other register for struct ret in AdjustCC Pass"));
static cl::opt<bool> AllowTransFuncWithoutDeclaring(
    "adjust-cc-allow-trans-func-without-declaring", cl::Hidden,
    cl::desc("Allow to transform function without declaring in AdjustCC "
             "Pass"));
static cl::opt<bool> DisableAllocateRegistersForI64(
    "adjust-cc-disable-allocate-registers-for-i64", cl::Hidden,
    cl::desc("Disable to allocate registers for 64bit(i64/double) in "
             "AdjustCC Pass"));
static cl::opt<bool> DisableAllocateRegistersForVec(
    "adjust-cc-disable-allocate-registers-for-vector", cl::Hidden,
    cl::desc("Disable to allocate registers for vectors in AdjustCC Pass"));
static cl::opt<bool> DisableAdjustCC("disable-adjust-cc", cl::Hidden,
                                     cl::desc("Disable to run AdjustCC Pass"));
static cl::opt<unsigned> AdjustCCRegisterByte("adjust-cc-register-byte",
                                              cl::Hidden, cl::init(4));
static cl::opt<unsigned> AdjustCCIntByte("adjust-cc-int-byte", cl::Hidden,
                                         cl::init(4));
static cl::opt<unsigned>
    AdjustCCArgMaxRegistersSize("adjust-cc-arg-max-registers-size",
                                cl::Hidden, cl::init(16));
static cl::opt<unsigned>
    AdjustCCArgMaxStructSize("adjust-cc-arg-max-struct-size", cl::Hidden,
                             cl::init(16));
static cl::opt<unsigned>
    AdjustCCRetMaxStructSize("adjust-cc-ret-max-struct-size", cl::Hidden,
                             cl::init(16));
static cl::opt<bool>
    AdjustCCEnablePageNoOfFirstArg("adjust-cc-enable-pageno-of-first-arg",
                                   cl::Hidden);

/// The family of -march, used when -adjust-cc-march is not given.
static MachineArchitectureTy DefaultFamily = MachineArchitectureTy::None;

void velmor::setAdjustCallingConvDefaultFamily(StringRef MArch) {
  DefaultFamily = StringSwitch<MachineArchitectureTy>(MArch)
                      .Case("vekt", MachineArchitectureTy::Vekt)
                      .Case("kesh", MachineArchitectureTy::Kesh)
                      .Case("orbo", MachineArchitectureTy::Orbo)
                      .Default(MachineArchitectureTy::None);
}

/// The convention of this run: a family preset, or the options.
static CCConfig getActiveConfig() {
  MachineArchitectureTy Family = MachineArchitecture.getNumOccurrences()
                                     ? MachineArchitecture.getValue()
                                     : DefaultFamily;
  CCConfig C;
  if (Family != MachineArchitectureTy::None) {
    C = CCConfig::getPreset(Family);
  } else {
    C.allowNonRegNSizedStruct = AllowNonRegNSizedStruct;
    C.allowSortParam = AllowSortParam;
    C.allowStackForStructByval = AllowUsingStackForStructByval;
    C.allowLastParamChangeForVAArg = AllowLastParamChangeForVAArg;
    C.enableChangeStructRet = EnableChangeStructRet;
    C.allowOtherRegForStructRet = AllowUsingOtherRegForStructRet;
    C.allowTransFuncWithoutDeclaring = AllowTransFuncWithoutDeclaring;
    C.disableRegistersForI64 = DisableAllocateRegistersForI64;
    C.disableRegistersForVec = DisableAllocateRegistersForVec;
    C.disableAdjustCC = DisableAdjustCC;
    C.enablePageNoOfFirstArg = AdjustCCEnablePageNoOfFirstArg;
    C.REGISTER_BYTE = AdjustCCRegisterByte;
    C.INT_BYTE = AdjustCCIntByte;
    C.ARG_MAX_REGISTERS_SIZE = AdjustCCArgMaxRegistersSize;
    C.ARG_MAX_STRUCT_SIZE = AdjustCCArgMaxStructSize;
    C.RET_MAX_STRUCT_SIZE = AdjustCCRetMaxStructSize;
    // Sizes of zero would divide by zero.
    if (!C.REGISTER_BYTE || !C.INT_BYTE)
      VELMOR_INTERNAL_ERROR("Invalid");
  }
  C.SplitByDataLayout = DisableNewParamByDataLayout;
  return C;
}

namespace {

class AdjustCallingConv : public ModulePass {
public:
  static char ID;
  AdjustCallingConv() : ModulePass(ID) {}

  bool runOnModule(Module &M) override;

private:
  bool transformFunction(Function &F);
  bool analyzeCall(CallBase &CB, FunctionType *FTy, int L,
                   ParamInfoList &List);
  bool processCallSite(CallBase &CB, ParamInfoList &List,
                       Function *NewCallee);
  void loadPieces(CallBase &CB, Value *Arg, const TargetParamInfo &E,
                  bool Volatile, SmallVectorImpl<Value *> &Args);
  StoreInst *getCombinableCallSiteUser(CallBase &CB) const;
  void removeCallSites();
  Type *getNewParameters(Function &F, ParamInfoList &List,
                         SmallVectorImpl<Type *> &Types, AttributeList &Attrs,
                         SmallVectorImpl<NewParamSlot> &Order,
                         DenseMap<Argument *, unsigned> &ArgumentMap);
  void createNewFunctionBody(Function &NF, Function &F, ParamInfoList &List,
                             ArrayRef<NewParamSlot> Order,
                             DenseMap<Argument *, unsigned> &ArgumentMap);
  void splitParameter(Function &NF, Argument &A, const TargetParamInfo &E,
                      SmallVectorImpl<Argument *> &Pieces,
                      DbgRegTracker *DRT);
  void returnStructure(Function &NF, Argument &A, const TargetParamInfo &Ret);

  const DataLayout *DL = nullptr;
  CCConfig Config;
  std::unique_ptr<CCParamAnalysis> Analysis;
  SmallPtrSet<Instruction *, 32> NewCallSites;
  SmallPtrSet<Instruction *, 16> CallSitesToRemove;
};

} // namespace

char AdjustCallingConv::ID = 0;

static RegisterPass<AdjustCallingConv>
    LLVMRegistration("adjust-cc",
                     "Transform caller/callee to adjust Calling Convention",
                     false, false);
static RegisterVelmorPass
    Registration("adjust-cc",
                 "Transform caller/callee to adjust Calling Convention",
                 velmor::callDefaultCtor<AdjustCallingConv>);

ModulePass *velmor::createAdjustCallingConv() {
  return new AdjustCallingConv();
}

/// True for a function of an intrinsic name, ours or LLVM's.
static bool isIntrinsicFunction(const Function *F) {
  return F && (F->isIntrinsic() || F->getName().startswith("llvm.") ||
               getIntrinsicID(*F, /*Quiet=*/true) != 0);
}

static FunctionType *getCalledFunctionType(const Value *Callee) {
  auto *PT = dyn_cast<PointerType>(Callee->getType());
  auto *FTy = PT ? dyn_cast<FunctionType>(PT->getPointerElementType())
                 : nullptr;
  if (!FTy)
    VELMOR_INTERNAL_ERROR("Why not Function Type on call");
  return FTy;
}

/// The alignment of member \p Index of the structure that \p Base points
/// to, when the whole structure is aligned to \p Whole.
static Align getMemberAlign(const DataLayout &DL, Value *Base, unsigned Index,
                            Align Whole) {
  auto *ST = cast<StructType>(Base->getType()->getPointerElementType());
  return commonAlignment(Whole,
                         DL.getStructLayout(ST)->getElementOffset(Index));
}

static GetElementPtrInst *createMemberAddress(Value *Base, unsigned Index,
                                              const Twine &Name,
                                              Instruction *InsertBefore) {
  LLVMContext &Ctx = Base->getContext();
  Value *Idx[] = {ConstantInt::get(Type::getInt32Ty(Ctx), 0),
                  ConstantInt::get(Type::getInt32Ty(Ctx), Index)};
  auto *ST = cast<StructType>(Base->getType()->getPointerElementType());
  if (Index >= ST->getNumElements())
    VELMOR_INTERNAL_ERROR("Invalid GetElementPtrInst indices for type!");
  return GetElementPtrInst::Create(ST, Base, Idx, Name, InsertBefore);
}

/// Instruction after which a call's result is used: after a call, or at the
/// head of an invoke's normal destination, which gets a block of its own
/// when other blocks reach it too.
static Instruction *getResultInsertPoint(CallBase &Old, CallBase &New) {
  auto *II = dyn_cast<InvokeInst>(&New);
  if (!II)
    return Old.getNextNode();
  BasicBlock *Normal = II->getNormalDest();
  if (Normal->getUniquePredecessor() == II->getParent())
    return &*Normal->getFirstInsertionPt();
  BasicBlock *Cont = BasicBlock::Create(Normal->getContext(), "invoke.cont",
                                        Normal->getParent(), Normal);
  BranchInst::Create(Normal, Cont);
  Normal->replacePhiUsesWith(II->getParent(), Cont);
  II->setNormalDest(Cont);
  return Cont->getTerminator();
}

bool AdjustCallingConv::runOnModule(Module &M) {
  DL = &M.getDataLayout();
  NewCallSites.clear();
  CallSitesToRemove.clear();
  Config = getActiveConfig();
  if (Config.disableAdjustCC)
    return false;
  Analysis = std::make_unique<CCParamAnalysis>(Config, *DL);

  bool Changed = false;
  std::vector<Function *> Snapshot;
  for (Function &F : M)
    Snapshot.push_back(&F);
  for (Function *F : Snapshot)
    Changed |= transformFunction(*F);

  for (Function &F : M) {
    for (BasicBlock &BB : F) {
      for (auto It = BB.begin(); It != BB.end();) {
        Instruction &I = *It++;
        auto *CB = dyn_cast<CallBase>(&I);
        if (!CB || isa<CallBrInst>(CB) || NewCallSites.count(CB))
          continue;
        ParamInfoList Own;
        Changed |= processCallSite(*CB, Own, nullptr);
      }
    }
    if (!CallSitesToRemove.empty())
      removeCallSites();
  }
  Analysis.reset();
  return Changed;
}

bool AdjustCallingConv::transformFunction(Function &F) {
  if ((F.isDeclaration() && F.use_empty()) ||
      F.getCallingConv() != CallingConv::C)
    return false;
  // Intrinsics keep the form their lowering expects, as do their calls.
  if (isIntrinsicFunction(&F))
    return false;
  FunctionType *FTy = F.getFunctionType();
  AttributeList Attrs = F.getAttributes();

  ParamInfoList List(1);
  unsigned Budget = Config.ARG_MAX_REGISTERS_SIZE;
  int L = Analysis->getLastEffectiveArgNoInVarArg(FTy, &Attrs);
  if (L == -2 && !Config.allowTransFuncWithoutDeclaring)
    return false;
  if (L == 0) {
    if (!Config.disableRegistersForVec || !F.getReturnType()->isVectorTy())
      return false;
    Budget = Config.INT_BYTE;
  }
  Analysis->analyzeReturn(/*IsIntrinsic=*/false, F.getReturnType(), Budget,
                          List);
  unsigned No = 1;
  for (Argument &A : F.args()) {
    if (!Budget)
      break;
    unsigned Used = Analysis->analyzeParameter(
        /*IsIntrinsic=*/false, Attrs, A.getType(), No, Budget, List);
    if (L > 0 && No >= unsigned(L))
      break;
    Budget -= std::min(Budget, Used);
    ++No;
  }
  if (L == -2 || L > 0)
    CCParamAnalysis::clearStackStates(List);
  if (!CCParamAnalysis::needsTransform(List))
    return false;

  SmallVector<Type *, 8> Types;
  AttributeList NewAttrs;
  SmallVector<NewParamSlot, 8> Order;
  DenseMap<Argument *, unsigned> ArgumentMap;
  Type *RetTy =
      getNewParameters(F, List, Types, NewAttrs, Order, ArgumentMap);
  auto *NFTy = FunctionType::get(RetTy, Types, FTy->isVarArg());

  Module &M = *F.getParent();
  Function *NF =
      Function::Create(NFTy, F.getLinkage(), F.getAddressSpace(), "", nullptr);
  NF->copyAttributesFrom(&F);
  NF->setAttributes(NewAttrs);
  NF->copyMetadata(&F, 0);
  M.getFunctionList().insert(F.getIterator(), NF);
  if (PragmaInfoManager *PIM = getOrCreatePragmaInfoManager(M))
    PIM->replaceSymbolValueForPragmaInfo(&F, NF);
  DbgRegTracker::moveDbgRegTracker(&F, NF);
  NF->takeName(&F);

  SmallVector<CallBase *, 16> Calls;
  for (Use &U : F.uses()) {
    auto *CB = dyn_cast<CallBase>(U.getUser());
    if (CB && !isa<CallBrInst>(CB) && CB->isCallee(&U))
      Calls.push_back(CB);
  }
  for (CallBase *CB : Calls) {
    if (CB->getCallingConv() != CallingConv::C)
      VELMOR_INTERNAL_ERROR("Calling Convention mismatch");
    // A call may replace the list by its own analysis; the body needs it.
    ParamInfoList CallList = List;
    if (!processCallSite(*CB, CallList, NF))
      VELMOR_INTERNAL_ERROR("Uses Caller could not transformed");
  }
  if (!CallSitesToRemove.empty())
    removeCallSites();
  if (!F.use_empty())
    F.replaceAllUsesWith(ConstantExpr::getBitCast(NF, F.getType()));
  if (!F.isDeclaration())
    createNewFunctionBody(*NF, F, List, Order, ArgumentMap);
  if (!F.use_empty())
    VELMOR_INTERNAL_ERROR("Old function remains.");
  F.eraseFromParent();
  ++NumTransformedCallee;
  return true;
}

bool AdjustCallingConv::analyzeCall(CallBase &CB, FunctionType *FTy, int L,
                                    ParamInfoList &List) {
  if (CB.getCallingConv() != CallingConv::C)
    return false;
  List.assign(1, TargetParamInfo());
  unsigned Budget = Config.ARG_MAX_REGISTERS_SIZE;
  if (L == -2 && !Config.allowTransFuncWithoutDeclaring)
    return false;
  // Calls of intrinsics never get here: they keep their operands.
  if (L == 0) {
    if (!Config.disableRegistersForVec || !CB.getType()->isVectorTy())
      return false;
    Budget = Config.INT_BYTE;
  }
  Analysis->analyzeReturn(/*IsIntrinsic=*/false, CB.getType(), Budget, List);
  AttributeList Attrs = CB.getAttributes();
  for (unsigned No = 1; No <= CB.arg_size() && Budget; ++No) {
    unsigned Used = Analysis->analyzeParameter(
        /*IsIntrinsic=*/false, Attrs, CB.getArgOperand(No - 1)->getType(), No,
        Budget, List);
    if (L > 0 && No >= unsigned(L))
      break;
    Budget -= std::min(Budget, Used);
  }
  if (L == -2 || L > 0)
    CCParamAnalysis::clearStackStates(List);
  return CCParamAnalysis::needsTransform(List);
}

StoreInst *AdjustCallingConv::getCombinableCallSiteUser(CallBase &CB) const {
  if (!CB.hasOneUse())
    return nullptr;
  auto *S = dyn_cast<StoreInst>(CB.user_back());
  if (!S || S->getParent() != CB.getParent() || S->isVolatile() ||
      S->getPrevNode() != &CB || S->getValueOperand() != &CB)
    return nullptr;
  if (S->getAlign() < DL->getABITypeAlign(CB.getType()))
    return nullptr;
  return S;
}

void AdjustCallingConv::loadPieces(CallBase &CB, Value *Arg,
                                   const TargetParamInfo &E, bool Volatile,
                                   SmallVectorImpl<Value *> &Args) {
  bool ByElement = E.State == TargetParamInfo::SplitByElement;
  Value *Base = ByElement ? Arg
                          : Analysis->createMaskFor(Arg, Arg, E.Pieces, &CB);
  Align Whole(1);
  if (auto *AI = dyn_cast<AllocaInst>(Arg))
    Whole = AI->getAlign();
  else
    Whole = DL->getABITypeAlign(Arg->getType()->getPointerElementType());

  auto Load = [&](unsigned Index) {
    GetElementPtrInst *Addr = createMemberAddress(
        Base, Index, Arg->getName() + "." + Twine(Index), &CB);
    auto *LI = new LoadInst(Addr->getResultElementType(), Addr,
                            Addr->getName() + ".val", Volatile,
                            getMemberAlign(*DL, Base, Index, Whole), &CB);
    if (!ByElement)
      setTypeChanged(*LI, true);
    return LI;
  };
  for (unsigned K = 0; K < E.Pieces.size(); ++K) {
    const NewParamInfo &P = E.Pieces[K];
    Value *V = Load(K);
    if (P.Size < Config.REGISTER_BYTE) {
      Value *Ext = new ZExtInst(V, P.NewTy, V->getName() + ".ze", &CB);
      V = Ext;
      if (P.Size == 3) {
        Value *High = Load(K + 1);
        Value *HighExt =
            new ZExtInst(High, P.NewTy, High->getName() + ".ze", &CB);
        Value *Shifted = BinaryOperator::CreateShl(
            HighExt, ConstantInt::get(P.NewTy, 16),
            HighExt->getName() + ".hi", &CB);
        V = BinaryOperator::CreateOr(Ext, Shifted, Ext->getName(), &CB);
      }
    }
    Args.push_back(V);
  }
}

/// The return type under entry 0 of the analysis: its one piece's new type,
/// else \p Old. A return through a hidden pointer (void) takes readnone and
/// readonly off \p FnAttrs, as the callee now writes memory.
static Type *getNewReturnType(const TargetParamInfo &Ret, Type *Old,
                              AttributeSet &FnAttrs) {
  if (Ret.Pieces.size() != 1)
    return Old;
  if (!Ret.isSplit())
    VELMOR_INTERNAL_ERROR("Return parameter is not TransformParam.");
  Type *New = Ret.Pieces[0].NewTy;
  if (New->isVoidTy())
    FnAttrs = FnAttrs.removeAttribute(New->getContext(), Attribute::ReadNone)
                  .removeAttribute(New->getContext(), Attribute::ReadOnly);
  return New;
}

/// True when \p V points into the caller's stack frame.
static bool pointsIntoFrame(Value *V) {
  return V->getType()->isPointerTy() &&
         isa<AllocaInst>(getUnderlyingObject(V));
}

bool AdjustCallingConv::processCallSite(CallBase &CB, ParamInfoList &List,
                                        Function *NewCallee) {
  // Inline assembly has no function to bitcast, and an intrinsic's
  // signature is fixed by its definition: both keep their operands.
  if (CB.isInlineAsm() || isIntrinsicFunction(CB.getCalledFunction()))
    return false;
  Value *Callee = CB.getCalledOperand();
  FunctionType *FTy = getCalledFunctionType(Callee);
  AttributeList Attrs = CB.getAttributes();
  int L = Analysis->getLastEffectiveArgNoInVarArg(FTy, &Attrs);
  bool WithoutDeclaration = false;
  if (L == -2) {
    List.clear();
    WithoutDeclaration = true;
  }
  if (List.empty() && !analyzeCall(CB, FTy, L, List))
    return false;

  LLVMContext &Ctx = CB.getContext();
  AttributeSet FnAttrs = Attrs.getFnAttrs();
  AttributeSet RetAttrs = Attrs.getRetAttrs();
  SmallVector<Value *, 8> Args;
  SmallVector<AttributeSet, 8> ArgAttrs;

  const TargetParamInfo &Ret = List[0];
  Type *NewRetTy = getNewReturnType(Ret, CB.getType(), FnAttrs);
  bool Hidden = Ret.isSplit() && NewRetTy->isVoidTy();
  StoreInst *Combined = nullptr;
  AllocaInst *Temporary = nullptr;
  if (Hidden) {
    Value *Pointer;
    if ((Combined = getCombinableCallSiteUser(CB))) {
      Pointer = Combined->getPointerOperand();
    } else {
      BasicBlock &Entry = CB.getFunction()->getEntryBlock();
      Temporary = new AllocaInst(CB.getType(), DL->getAllocaAddrSpace(),
                                 nullptr, DL->getABITypeAlign(CB.getType()),
                                 "retval.acc", &*Entry.begin());
      Pointer = Temporary;
    }
    Args.push_back(Pointer);
    ArgAttrs.push_back(AttributeSet::get(
        Ctx, {Attribute::getWithStructRetType(Ctx, CB.getType())}));
  }
  RetAttrs =
      RetAttrs.removeAttributes(Ctx, AttributeFuncs::typeIncompatible(NewRetTy));

  SmallVector<Type *, 8> ArgTypes;
  for (Value *A : CB.args())
    ArgTypes.push_back(A->getType());
  SmallVector<NewParamSlot, 8> Order;
  Analysis->getNewParamOrder(ArgTypes, List, Attrs, L, Hidden, Order);
  std::string VolatileAttr = ParamAttr::getStringAttrName(ParamAttr::Volatile);
  for (const NewParamSlot &S : Order) {
    Value *Arg = CB.getArgOperand(S.OldNo - 1);
    if (S.Piece < 0) {
      Args.push_back(Arg);
      ArgAttrs.push_back(Attrs.getParamAttrs(S.OldNo - 1));
      continue;
    }
    if (S.Piece > 0)
      continue;
    const TargetParamInfo &E = *CCParamAnalysis::findEntry(List, S.OldNo);
    bool Volatile = Attrs.hasParamAttr(S.OldNo - 1, VolatileAttr);
    loadPieces(CB, Arg, E, Volatile, Args);
    ArgAttrs.resize(Args.size());
  }

  FunctionType *NewFTy;
  Value *NewCalleeV;
  if (NewCallee) {
    NewFTy = NewCallee->getFunctionType();
    NewCalleeV = NewCallee;
  } else {
    SmallVector<Type *, 8> Params;
    for (Value *A : Args)
      Params.push_back(A->getType());
    if (FTy->isVarArg() && !WithoutDeclaration) {
      int Fixed = int(FTy->getNumParams()) + (Hidden ? 1 : 0);
      for (unsigned I = 1; I < List.size(); ++I) {
        if (List[I].Index != I)
          VELMOR_INTERNAL_ERROR("Number of argument is invalid");
        if (List[I].State == TargetParamInfo::Removed)
          --Fixed;
        else if (List[I].isSplit())
          Fixed += int(List[I].Pieces.size()) - 1;
      }
      Params.resize(std::max(Fixed, 0));
    }
    NewFTy = FunctionType::get(NewRetTy, Params,
                               FTy->isVarArg() && !WithoutDeclaration);
    NewCalleeV = new BitCastInst(
        Callee,
        PointerType::get(NewFTy, Callee->getType()->getPointerAddressSpace()),
        Callee->getName() + ".mask", &CB);
  }

  SmallVector<OperandBundleDef, 1> Bundles;
  CB.getOperandBundlesAsDefs(Bundles);
  CallBase *New;
  if (auto *II = dyn_cast<InvokeInst>(&CB)) {
    New = InvokeInst::Create(NewFTy, NewCalleeV, II->getNormalDest(),
                             II->getUnwindDest(), Args, Bundles, "", &CB);
  } else {
    auto *CI = CallInst::Create(NewFTy, NewCalleeV, Args, Bundles, "", &CB);
    // A tail call promises not to touch the caller's frame, which a hidden
    // result pointer or overlay into it now does.
    CallInst::TailCallKind Kind = cast<CallInst>(CB).getTailCallKind();
    if (llvm::any_of(Args, pointsIntoFrame))
      Kind = CallInst::TCK_None;
    CI->setTailCallKind(Kind);
    New = CI;
  }
  New->setCallingConv(CB.getCallingConv());
  New->setAttributes(AttributeList::get(Ctx, FnAttrs, RetAttrs, ArgAttrs));
  New->copyMetadata(CB);

  if (Ret.isSplit() && NewRetTy->isVoidTy()) {
    if (Combined) {
      Combined->eraseFromParent();
    } else {
      if (!Temporary)
        VELMOR_INTERNAL_ERROR("Broken Analysis");
      auto *LI = new LoadInst(CB.getType(), Temporary, CB.getName() + ".acc",
                              false, Temporary->getAlign(),
                              getResultInsertPoint(CB, *New));
      CB.replaceAllUsesWith(LI);
    }
  } else if (Ret.isSplit()) {
    if (!CB.arg_size() || !Attrs.hasParamAttr(0, Attribute::StructRet))
      VELMOR_INTERNAL_ERROR("Why Not Found SRet");
    Value *SRet = CB.getArgOperand(0);
    if (!SRet->getType()->isPointerTy())
      VELMOR_INTERNAL_ERROR("Why SRet isnot PtrTy");
    New->setName(SRet->getName() + ".acc");
    auto *RetST = dyn_cast<StructType>(New->getType());
    if (!RetST)
      VELMOR_INTERNAL_ERROR("new call invalid");
    Instruction *At = getResultInsertPoint(CB, *New);
    bool ByElement = Ret.State == TargetParamInfo::SplitByElement;
    Value *Dest = SRet;
    if (!ByElement)
      Dest = new BitCastInst(
          SRet, PointerType::get(RetST, SRet->getType()->getPointerAddressSpace()),
          SRet->getName() + ".mask", At);
    Align Whole = DL->getABITypeAlign(SRet->getType()->getPointerElementType());
    if (auto *AI = dyn_cast<AllocaInst>(SRet))
      Whole = AI->getAlign();
    bool Volatile = Attrs.hasParamAttr(0, VolatileAttr);
    for (unsigned E = 0; E < RetST->getNumElements(); ++E) {
      Value *V = createGetResult(New, E, New->getName() + Twine(E), At);
      GetElementPtrInst *Addr =
          createMemberAddress(Dest, E, Dest->getName() + "." + Twine(E), At);
      auto *SI = new StoreInst(V, Addr, Volatile,
                               getMemberAlign(*DL, Dest, E, Whole), At);
      if (!ByElement)
        setTypeChanged(*SI, true);
    }
  } else {
    New->takeName(&CB);
    CB.replaceAllUsesWith(New);
  }

  CallSitesToRemove.insert(&CB);
  NewCallSites.insert(New);
  ++NumTransformedCaller;
  return true;
}

void AdjustCallingConv::removeCallSites() {
  for (Instruction *I : CallSitesToRemove)
    I->eraseFromParent();
  CallSitesToRemove.clear();
}

Type *AdjustCallingConv::getNewParameters(
    Function &F, ParamInfoList &List, SmallVectorImpl<Type *> &Types,
    AttributeList &NewAttrs, SmallVectorImpl<NewParamSlot> &Order,
    DenseMap<Argument *, unsigned> &ArgumentMap) {
  LLVMContext &Ctx = F.getContext();
  AttributeList Attrs = F.getAttributes();
  AttributeSet FnAttrs = Attrs.getFnAttrs();
  AttributeSet RetAttrs = Attrs.getRetAttrs();
  SmallVector<AttributeSet, 8> ArgAttrs;

  const TargetParamInfo &Ret = List[0];
  Type *RetTy = getNewReturnType(Ret, F.getReturnType(), FnAttrs);
  bool Hidden = Ret.isSplit() && RetTy->isVoidTy();
  if (Hidden) {
    Types.push_back(PointerType::get(Ret.Pieces[0].OldTy, 0));
    ArgAttrs.push_back(AttributeSet::get(
        Ctx, {Attribute::getWithStructRetType(Ctx, Ret.Pieces[0].OldTy)}));
  }
  RetAttrs =
      RetAttrs.removeAttributes(Ctx, AttributeFuncs::typeIncompatible(RetTy));

  FunctionType *FTy = F.getFunctionType();
  int L = Analysis->getLastEffectiveArgNoInVarArg(FTy, &Attrs);
  for (unsigned I = 1; I < List.size(); ++I)
    if (List[I].State == TargetParamInfo::Removed && I != 1)
      VELMOR_INTERNAL_ERROR("Broken Analysis");
  Analysis->getNewParamOrder(FTy->params(), List, Attrs, L, Hidden, Order);
  for (const NewParamSlot &S : Order) {
    Argument *A = F.getArg(S.OldNo - 1);
    if (S.Piece < 0) {
      ArgumentMap[A] = Types.size();
      Types.push_back(A->getType());
      ArgAttrs.push_back(Attrs.getParamAttrs(S.OldNo - 1));
      continue;
    }
    const NewParamInfo &P =
        CCParamAnalysis::findEntry(List, S.OldNo)->Pieces[S.Piece];
    if (CCParamAnalysis::getConsideredType(A->getType()) != P.OldTy)
      VELMOR_INTERNAL_ERROR("Bad Analysis Result");
    Types.push_back(P.NewTy);
    ArgAttrs.push_back(AttributeSet());
  }
  NewAttrs = AttributeList::get(Ctx, FnAttrs, RetAttrs, ArgAttrs);
  return RetTy;
}

/// The first instruction of \p NF's entry block that is no stack slot.
static Instruction *getFirstNonAlloca(Function &NF) {
  for (Instruction &I : NF.getEntryBlock())
    if (!isa<AllocaInst>(I))
      return &I;
  VELMOR_INTERNAL_ERROR("Broken Analysis");
}

static void collectReturns(Function &NF, SmallVectorImpl<ReturnInst *> &Rets) {
  for (BasicBlock &BB : NF)
    if (auto *RI = dyn_cast<ReturnInst>(BB.getTerminator()))
      Rets.push_back(RI);
}

void AdjustCallingConv::createNewFunctionBody(
    Function &NF, Function &F, ParamInfoList &List,
    ArrayRef<NewParamSlot> Order, DenseMap<Argument *, unsigned> &ArgumentMap) {
  NF.getBasicBlockList().splice(NF.end(), F.getBasicBlockList());
  std::map<unsigned, Argument *> Unconsumed;
  for (Argument &A : NF.args())
    Unconsumed[A.getArgNo()] = &A;
  DbgRegTracker *DRT = DbgRegTracker::getDbgRegTracker(&NF);
  if (DRT)
    DRT->setLabel("adjust-cc");

  for (Argument &A : F.args()) {
    auto It = ArgumentMap.find(&A);
    if (It == ArgumentMap.end())
      continue;
    Argument *N = NF.getArg(It->second);
    if (DRT && DRT->containsParam(&A)) {
      SmallVector<Argument *, 4> New{N};
      DRT->updateParam(&A, New);
    }
    A.replaceAllUsesWith(N);
    N->takeName(&A);
    Unconsumed.erase(It->second);
  }

  const TargetParamInfo &Ret = List[0];
  unsigned Offset = 0;
  if (Ret.isSplit() && NF.getReturnType()->isVoidTy()) {
    Argument *R = NF.getArg(0);
    R->setName("result");
    if (!R->getType()->isPointerTy())
      VELMOR_INTERNAL_ERROR("Broken Analysis");
    Align A = DL->getABITypeAlign(R->getType()->getPointerElementType());
    SmallVector<ReturnInst *, 4> Rets;
    collectReturns(NF, Rets);
    for (ReturnInst *RI : Rets) {
      if (Value *V = RI->getReturnValue())
        new StoreInst(V, R, false, A, RI);
      ReturnInst::Create(NF.getContext(), nullptr, RI);
      RI->eraseFromParent();
    }
    Unconsumed.erase(0);
    Offset = 1;
  }

  for (unsigned I = 1; I < List.size(); ++I) {
    const TargetParamInfo &E = List[I];
    Argument &A = *F.getArg(I - 1);
    if (E.State == TargetParamInfo::Removed) {
      returnStructure(NF, A, Ret);
    } else if (E.isSplit()) {
      SmallVector<Argument *, 4> Pieces;
      for (unsigned P = 0; P < Order.size(); ++P)
        if (Order[P].OldNo == I && Order[P].Piece >= 0) {
          Pieces.push_back(NF.getArg(P + Offset));
          Unconsumed.erase(P + Offset);
        }
      splitParameter(NF, A, E, Pieces, DRT);
    }
  }
  if (!Unconsumed.empty())
    VELMOR_INTERNAL_ERROR("Broken Analysis");
}

void AdjustCallingConv::returnStructure(Function &NF, Argument &A,
                                        const TargetParamInfo &Ret) {
  auto *PT = dyn_cast<PointerType>(A.getType());
  if (!PT)
    VELMOR_INTERNAL_ERROR("Broken Analysis");
  auto *S = dyn_cast<StructType>(PT->getPointerElementType());
  if (!S)
    VELMOR_INTERNAL_ERROR("Broken Analysis");
  auto *T = new AllocaInst(S, DL->getAllocaAddrSpace(), nullptr,
                           DL->getABITypeAlign(S), A.getName() + ".acc",
                           &*NF.getEntryBlock().begin());
  Instruction *P = getFirstNonAlloca(NF);
  auto *RetST = cast<StructType>(NF.getReturnType());
  bool ByElement = Ret.State == TargetParamInfo::SplitByElement;
  Value *Base = T;
  if (!ByElement)
    Base = new BitCastInst(T, PointerType::get(RetST, PT->getAddressSpace()),
                           T->getName() + ".mask", P);
  SmallVector<ReturnInst *, 4> Rets;
  collectReturns(NF, Rets);
  A.replaceAllUsesWith(T);
  for (ReturnInst *RI : Rets) {
    SmallVector<Value *, 4> Vals;
    for (unsigned E = 0; E < RetST->getNumElements(); ++E) {
      GetElementPtrInst *Addr =
          createMemberAddress(Base, E, Base->getName() + "." + Twine(E), RI);
      auto *LI = new LoadInst(RetST->getElementType(E), Addr,
                              Addr->getName() + ".val", false,
                              getMemberAlign(*DL, Base, E, T->getAlign()), RI);
      if (!ByElement)
        setTypeChanged(*LI, true);
      Vals.push_back(LI);
    }
    BasicBlock *BB = RI->getParent();
    RI->eraseFromParent();
    createMultipleValueReturn(Vals, BB);
  }
}

void AdjustCallingConv::splitParameter(Function &NF, Argument &A,
                                       const TargetParamInfo &E,
                                       SmallVectorImpl<Argument *> &Pieces,
                                       DbgRegTracker *DRT) {
  if (DRT)
    DRT->updateParam(&A, Pieces);
  StructType *S = CCParamAnalysis::getConsideredType(A.getType());
  if (!S)
    VELMOR_INTERNAL_ERROR("Broken Analysis");
  // At least the structure's own alignment: members such as double need it.
  Align Least(Config.Family == MachineArchitectureTy::Orbo ? 2 : 4);
  auto *T = new AllocaInst(S, DL->getAllocaAddrSpace(), nullptr,
                           std::max(Least, DL->getABITypeAlign(S)), "",
                           &*NF.getEntryBlock().begin());
  Instruction *P = getFirstNonAlloca(NF);
  bool ByElement = E.State == TargetParamInfo::SplitByElement;
  Value *Base =
      ByElement ? static_cast<Value *>(T)
                : Analysis->createMaskFor(T, &A, E.Pieces, P);
  if (E.Pieces.size() != Pieces.size())
    VELMOR_INTERNAL_ERROR("Invalid Parameter");

  auto Store = [&](Value *V, unsigned Index) {
    GetElementPtrInst *Addr = createMemberAddress(
        Base, Index, T->getName() + "." + Twine(Index), P);
    auto *SI = new StoreInst(V, Addr, false,
                             getMemberAlign(*DL, Base, Index, T->getAlign()), P);
    if (!ByElement)
      setTypeChanged(*SI, true);
  };
  LLVMContext &Ctx = NF.getContext();
  for (unsigned J = 0; J < Pieces.size(); ++J) {
    const NewParamInfo &Piece = E.Pieces[J];
    Argument *V = Pieces[J];
    V->setName(A.getName() + "." + Twine(J));
    if (Piece.Size >= Config.REGISTER_BYTE) {
      Store(V, J);
      continue;
    }
    Type *Low = Piece.Size == 1 ? Type::getInt8Ty(Ctx) : Type::getInt16Ty(Ctx);
    Store(new TruncInst(V, Low, V->getName() + ".tr", P), J);
    if (Piece.Size == 3) {
      Value *High = BinaryOperator::CreateLShr(
          V, ConstantInt::get(V->getType(), 16), V->getName() + ".hi", P);
      Store(new TruncInst(High, Type::getInt8Ty(Ctx),
                          High->getName() + ".tr", P),
            J + 1);
    }
  }
  A.replaceAllUsesWith(T);
  T->takeName(&A);
}
