//===- TransSwitchToIf.cpp - Switches selecting constants to table loads --===//
//
// A switch whose destinations only select an integer constant for one PHI
// node of a common join block (or store one constant each to the same
// place, which is first drained into such a PHI node) becomes one range
// check on the condition and a load from an internal constant table indexed
// by it. The case map is shaped into a gap-free run of keys; at the size
// level the table must cost no more than the branching form, at the speed
// level it is always taken. Table names, sections and alignments follow the
// target family.
//
//===----------------------------------------------------------------------===//

#include "velmor/IR/IRQueries.h"
#include "velmor/IR/InstructionFlags.h"
#include "velmor/IR/Intrinsics.h"
#include "velmor/IR/ParamAttr.h"
#include "velmor/IR/PragmaDirectiveBase.h"
#include "velmor/PassTable/PassTable.h"
#include "velmor/Support/ErrorHandling.h"
#include "velmor/Support/VelmorOptions.h"
#include "velmor/Transforms/Scalar.h"
#include "velmor/Transforms/Scalar/TransSwitchToIf.h"

#include "llvm/ADT/DenseMap.h"
#include "llvm/ADT/SmallPtrSet.h"
#include "llvm/ADT/SmallVector.h"
#include "llvm/ADT/Statistic.h"
#include "llvm/ADT/StringSwitch.h"
#include "llvm/Analysis/ValueTracking.h"
#include "llvm/IR/CFG.h"
#include "llvm/IR/Constants.h"
#include "llvm/IR/Function.h"
#include "llvm/IR/GlobalVariable.h"
#include "llvm/IR/Instructions.h"
#include "llvm/IR/Module.h"
#include "llvm/Pass.h"
#include "llvm/Support/CommandLine.h"

#include <cstdint>
#include <cstdio>
#include <map>
#include <utility>
#include <vector>

using namespace llvm;
using namespace velmor;

#define DEBUG_TYPE "trans-switch-to-if"

STATISTIC(NumSwitchInstCollected,
          "Number of switch instructions collected by TransSwitchToIf Pass");
STATISTIC(NumSwitchInstTransformedToIf,
          "Number of switch instructions that transformed to if");

namespace {
/// The target families, with their option numbers.
enum SwitchToIfFamily : char {
  FamilyVekt = 0,
  FamilyZin = 1,
  FamilyOrb = 2,
  FamilyNone = 16
};
} // namespace

static cl::opt<bool>
    DisableTransSwitchToIf("disable-trans-switch-to-if", cl::Hidden,
                           cl::desc("Disable to transform switch to if"));

static cl::opt<unsigned> TransSwitchToIfMaxCaseNum(
    "trans-switch-to-if-max-case-num", cl::Hidden, cl::init(64),
    cl::desc("Transform limit of number of case labels"));

static cl::opt<SwitchToIfFamily> TransSwitchToIfMArch(
    "trans-switch-to-if-march", cl::Hidden, cl::init(FamilyNone),
    cl::desc("Select machine architecture in TransSwitchToIfPass"),
    cl::values(clEnumValN(FamilyVekt, "vekt", "select vekt"),
               clEnumValN(FamilyZin, "zin", "select zin"),
               clEnumValN(FamilyOrb, "orb", "select orb"),
               clEnumValN(FamilyNone, "none", "none")));

static const char *const SourcePath = "lib/Transforms/Scalar/TransSwitchToIf";

static const char *const STATIC_ARRAY_NAMES_BY_ARCH[3] = {"$STI_", ".STI_",
                                                          "@STI_"};
static const char *const DEFAULT_SECTIONS_BY_ARCH[3][4] = {
    {"C,L,C_1,1,X", "C,L,C_2,2,X", "C,L,C,4,X", "C,L,C,4,X"},
    {"C,L,.const,4,const", "C,L,.const,4,const", "C,L,.const,4,const",
     "C,L,.const,4,const"},
    {"C,L,.const,2,CONST", "C,L,.const,2,CONST", "C,L,.const,2,CONST",
     "C,L,.const,2,CONST"}};
static const unsigned ALIGN_BY_ARCH[3][4] = {
    {1, 2, 4, 4}, {1, 2, 4, 4}, {1, 2, 2, 2}};

/// The family of -march, used when -trans-switch-to-if-march is not given.
static SwitchToIfFamily DefaultFamily = FamilyNone;

void velmor::setTransSwitchToIfDefaultFamily(StringRef MArch) {
  DefaultFamily = StringSwitch<SwitchToIfFamily>(MArch)
                      .Case("vekt", FamilyVekt)
                      .Case("zin", FamilyZin)
                      .Case("orb", FamilyOrb)
                      .Default(FamilyNone);
}

[[noreturn]] static void fail(const char *Text, unsigned Line) {
  InternalLogicalError(Text, SourcePath, Line);
}

namespace {

using CaseMap = std::map<int64_t, ConstantInt *>;

class TransSwitchToIf : public FunctionPass {
public:
  static char ID;
  TransSwitchToIf() : FunctionPass(ID) {}

  StringRef getPassName() const override { return "TransSwitchToIf Pass"; }
  bool runOnFunction(Function &F) override;

private:
  BasicBlock *getJoinBB(SwitchInst *SI);
  bool areCaseBlocksDrainable(SwitchInst *SI, StoreInst *&Created);
  bool isMatchPhi(SwitchInst *SI);
  bool isMatchCaseLabel(SwitchInst *SI, CaseMap *M);
  bool optimizeCaseLabels(SwitchInst *SI, CaseMap *M);
  GlobalVariable *createStaticArray(CaseMap *M, Function *F,
                                    IntegerType *&ElementType,
                                    bool &IsSigned);
  void transformSwitchInsts(SmallVectorImpl<SwitchInst *> &Switches);

  DenseMap<SwitchInst *, CaseMap> CaseTables{64};
  DenseMap<SwitchInst *, Value *> DefaultValues{64};
  DenseMap<SwitchInst *, BasicBlock *> JoinBlocks{64};
  const char *ArrayNamePrefix = nullptr;
  const char *const *SectionsByWidth = nullptr;
  const unsigned *AlignmentsByWidth = nullptr;
  const DataLayout *TD = nullptr;
  static int arraySuffix;
};

} // namespace

char TransSwitchToIf::ID = 0;
int TransSwitchToIf::arraySuffix = 0;

static RegisterPass<TransSwitchToIf>
    LLVMRegistration("trans-switch-to-if", "Transform switch to if", false,
                     false);
static RegisterVelmorPass
    Registration("trans-switch-to-if", "Transform switch to if",
                 velmor::callDefaultCtor<TransSwitchToIf>);

FunctionPass *velmor::createTransSwitchToIfPass() {
  return new TransSwitchToIf();
}

/// The width index of an element type: i8 0, i16 1, i32 2, i64 3.
static unsigned getWidthIndex(const IntegerType *Ty) {
  switch (Ty->getBitWidth()) {
  case 8:
    return 0;
  case 16:
    return 1;
  case 32:
    return 2;
  default:
    return 3;
  }
}

IntegerType *
velmor::getMinimumBitwidthTypeForIncomingValues(
    const std::map<int64_t, ConstantInt *> &M, bool &IsSigned,
    LLVMContext &Ctx) {
  unsigned U = 8, S = 8;
  for (const auto &Entry : M) {
    if (!Entry.second)
      fail("Not supposed for now.", __LINE__);
    const APInt &V = Entry.second->getValue();
    while (V.getActiveBits() > U)
      U *= 2;
    while (V.getMinSignedBits() > S)
      S *= 2;
  }
  IsSigned = U > S;
  return IntegerType::get(Ctx, IsSigned ? S : U);
}

/// The byte size of the smallest of 8, 16, 32 and 64 bits that holds \p C
/// as its zero-extended pattern or as a signed value.
static unsigned getConstantBytes(const ConstantInt *C) {
  unsigned Bits = std::min(C->getValue().getActiveBits(),
                           C->getValue().getMinSignedBits());
  unsigned W = 8;
  while (W < Bits)
    W *= 2;
  return W / 8;
}

unsigned velmor::getSwitchBranchCost(const std::map<int64_t, ConstantInt *> &M) {
  SmallPtrSet<ConstantInt *, 8> Distinct;
  unsigned B = 0, R = 1, Rm = 0, RunLength = 0;
  const std::pair<const int64_t, ConstantInt *> *Prev = nullptr;
  for (const auto &Entry : M) {
    if (Distinct.insert(Entry.second).second)
      B += getConstantBytes(Entry.second);
    if (Prev && (Entry.first != Prev->first + 1 || Entry.second != Prev->second)) {
      ++R;
      if (RunLength >= 2)
        ++Rm;
      RunLength = 0;
    }
    ++RunLength;
    Prev = &Entry;
  }
  return 3 * Distinct.size() + 4 * R + 2 * Rm + B;
}

BasicBlock *TransSwitchToIf::getJoinBB(SwitchInst *SI) {
  auto Cached = JoinBlocks.find(SI);
  if (Cached != JoinBlocks.end())
    return Cached->second;
  if (SI->getNumSuccessors() == 1)
    return nullptr;
  BasicBlock *Candidate = nullptr;
  for (BasicBlock *S : successors(SI->getParent())) {
    BasicBlock *C = S;
    if (S->getUniquePredecessor()) {
      auto *Br = dyn_cast<BranchInst>(S->getTerminator());
      if (!Br || Br->isConditional())
        return nullptr;
      C = Br->getSuccessor(0);
    }
    if (Candidate && Candidate != C)
      return nullptr;
    Candidate = C;
  }
  JoinBlocks[SI] = Candidate;
  return Candidate;
}

bool TransSwitchToIf::areCaseBlocksDrainable(SwitchInst *SI,
                                             StoreInst *&Created) {
  BasicBlock *J = getJoinBB(SI);
  if (!J)
    fail("Could not get join block.", __LINE__);
  BasicBlock *BB = SI->getParent();
  unsigned Edges = 0;
  SmallVector<StoreInst *, 8> Stores;
  for (User *U : J->users()) {
    auto *T = dyn_cast<Instruction>(U);
    if (!T || !T->isTerminator())
      continue;
    ++Edges;
    BasicBlock *P = T->getParent();
    if (P == BB)
      continue;
    if (P->empty())
      fail("Not supposed.", __LINE__);
    StoreInst *Accepted = nullptr;
    bool Ended = false;
    for (Instruction &I : *P) {
      if (isJustForDbgInfo(I))
        continue;
      if (auto *Br = dyn_cast<BranchInst>(&I)) {
        if (Br->isConditional())
          return false;
        Ended = true;
        break;
      }
      auto *St = dyn_cast<StoreInst>(&I);
      if (!St || Accepted || !isa<Constant>(St->getValueOperand()))
        return false;
      if (!Stores.empty()) {
        StoreInst *First = Stores.front();
        if (St->getPointerOperand() != First->getPointerOperand() ||
            St->getAlign() != First->getAlign() ||
            St->isVolatile() != First->isVolatile() ||
            isEvenAccess(*St) != isEvenAccess(*First) ||
            isTypeChanged(*St) != isTypeChanged(*First))
          return false;
      }
      Accepted = St;
      Stores.push_back(St);
    }
    if (!Ended)
      fail("Not supposed.", __LINE__);
  }
  if (Stores.size() != Edges)
    return Stores.empty();
  StoreInst *First = Stores.front();
  PHINode *PN = PHINode::Create(First->getValueOperand()->getType(),
                                Stores.size(), "sti.constant", &J->front());
  for (StoreInst *St : Stores)
    PN->addIncoming(St->getValueOperand(), St->getParent());
  auto *New = new StoreInst(PN, First->getPointerOperand(),
                            First->isVolatile(), First->getAlign(),
                            &*J->getFirstInsertionPt());
  setEvenAccess(*New, isEvenAccess(*First));
  setTypeChanged(*New, isTypeChanged(*First));
  Created = New;
  return true;
}

bool TransSwitchToIf::isMatchPhi(SwitchInst *SI) {
  BasicBlock *DefDest = SI->getDefaultDest();
  BasicBlock *J = getJoinBB(SI);
  if (!J)
    fail("Could not get coonfluent BB.", __LINE__);
  auto *PN = dyn_cast<PHINode>(&J->front());
  if (!PN || isa<PHINode>(PN->getNextNode()))
    return false;
  auto *PTy = dyn_cast<IntegerType>(PN->getType());
  if (!PTy || (PTy->getBitWidth() != 8 && PTy->getBitWidth() != 16 &&
               PTy->getBitWidth() != 32 && PTy->getBitWidth() != 64))
    return false;
  BasicBlock *BB = SI->getParent();
  CaseMap Local;
  for (unsigned M = 0, E = SI->getNumSuccessors(); M != E; ++M) {
    BasicBlock *S = SI->getSuccessor(M);
    BasicBlock *B = S == J ? BB : S;
    int Idx = PN->getBasicBlockIndex(B);
    if (Idx < 0)
      fail("Not supposed.", __LINE__);
    Value *V = PN->getIncomingValue(Idx);
    if (!isa<ConstantInt>(V) && !isa<UndefValue>(V))
      return false;
    if (S == DefDest) {
      DefaultValues.insert({SI, V});
      continue;
    }
    if (isa<UndefValue>(V))
      return false;
    if (M == 0)
      fail("Why default incoming value is not registered?", __LINE__);
    // Successor M > 0 belongs to case M - 1.
    SwitchInst::CaseIt Case(SI, M - 1);
    Local.insert({Case->getCaseValue()->getSExtValue(), cast<ConstantInt>(V)});
  }
  // Every case shares the default destination: nothing to put in a table.
  if (Local.empty())
    return false;
  CaseTables.insert({SI, std::move(Local)});
  return true;
}

bool TransSwitchToIf::optimizeCaseLabels(SwitchInst *SI, CaseMap *M) {
  auto DvIt = DefaultValues.find(SI);
  if (DvIt == DefaultValues.end())
    fail("Not supposed.", __LINE__);
  Value *Dv = DvIt->second;
  std::vector<std::pair<int64_t, int64_t>> Ranges;
  int64_t U = M->rbegin()->first;
  bool Trim = true;
  if (uint64_t(U) < TransSwitchToIfMaxCaseNum) {
    auto *CTy = dyn_cast<IntegerType>(SI->getCondition()->getType());
    if (!CTy)
      fail("Not supposed.", __LINE__);
    unsigned W = CTy->getBitWidth();
    unsigned B = std::min(64u - unsigned(countLeadingZeros(uint64_t(U))), W);
    APInt Mask = APInt::getLowBitsSet(W, B);
    if (MaskedValueIsZero(SI->getCondition(), ~Mask, *TD)) {
      M->erase(M->begin(), M->lower_bound(0));
      if (OptimizeLevel == OptLevel::Speed) {
        int64_t K0 = M->begin()->first;
        if (K0 != 0)
          Ranges.push_back({0, K0});
        int64_t MaskV = int64_t(Mask.getZExtValue());
        if (MaskV != U)
          Ranges.push_back({U + 1, MaskV + 1});
        Trim = false;
      }
    }
  }
  if (Trim) {
    while (!M->empty() && M->begin()->second == Dv)
      M->erase(M->begin());
    while (!M->empty() && std::prev(M->end())->second == Dv)
      M->erase(std::prev(M->end()));
    if (M->empty())
      return true;
  }
  for (auto It = M->begin(), Next = std::next(It); Next != M->end();
       It = Next++)
    if (Next->first != It->first + 1)
      Ranges.push_back({It->first + 1, Next->first});
  ConstantInt *Fill = isa<ConstantInt>(Dv) ? cast<ConstantInt>(Dv)
                                           : M->begin()->second;
  for (const auto &R : Ranges)
    for (int64_t K = R.first; K != R.second; ++K)
      M->insert({K, Fill});
  return false;
}

bool TransSwitchToIf::isMatchCaseLabel(SwitchInst *SI, CaseMap *M) {
  if (M->empty())
    fail("Not supposed.", __LINE__);
  uint64_t Span = uint64_t(M->rbegin()->first) - uint64_t(M->begin()->first);
  if (Span >= TransSwitchToIfMaxCaseNum)
    return false;
  bool OneRun = true;
  for (auto It = M->begin(), Next = std::next(It); Next != M->end();
       It = Next++)
    if (Next->first != It->first + 1 || Next->second != It->second)
      OneRun = false;
  if (OneRun)
    return false;
  unsigned BranchCost = getSwitchBranchCost(*M);
  if (optimizeCaseLabels(SI, M))
    return false;
  if (OptimizeLevel == OptLevel::Speed)
    return true;
  bool IsSigned;
  IntegerType *E = getMinimumBitwidthTypeForIncomingValues(
      *M, IsSigned, SI->getContext());
  uint64_t Entries =
      uint64_t(M->rbegin()->first) - uint64_t(M->begin()->first) + 1;
  uint64_t TableCost = Entries * (E->getBitWidth() / 8) +
                       TD->getIntPtrType(SI->getContext())->getBitWidth() / 8 +
                       12;
  return BranchCost >= TableCost;
}

GlobalVariable *TransSwitchToIf::createStaticArray(CaseMap *M, Function *F,
                                                   IntegerType *&ElementType,
                                                   bool &IsSigned) {
  if (M->empty())
    fail("Cannot generate static array from empty vector.", __LINE__);
  ElementType =
      getMinimumBitwidthTypeForIncomingValues(*M, IsSigned, F->getContext());
  ArrayType *ATy = ArrayType::get(ElementType, M->size());
  std::vector<Constant *> Elements;
  for (const auto &Entry : *M) {
    if (!Entry.second)
      fail("Static array's element should be a constant int.", __LINE__);
    const APInt &V = Entry.second->getValue();
    Elements.push_back(ConstantInt::get(
        ElementType, IsSigned ? V.sextOrTrunc(ElementType->getBitWidth())
                              : V.zextOrTrunc(ElementType->getBitWidth())));
  }
  char Name[16];
  std::snprintf(Name, sizeof(Name), "%s%d", ArrayNamePrefix, arraySuffix++);
  unsigned WidthIndex = getWidthIndex(ElementType);
  std::string Section = SectionsByWidth[WidthIndex];
  std::string Pragma = PragmaDirectiveBase().getSectionDirective(*F);
  if (!Pragma.empty())
    Section = Pragma;
  size_t Comma = Section.rfind(',');
  StringRef Last =
      Comma == std::string::npos ? StringRef(Section)
                                 : StringRef(Section).substr(Comma + 1);
  unsigned AddrSpace = Last == "CONSTF" ? 1 : 0;
  auto *GV = new GlobalVariable(*F->getParent(), ATy, /*isConstant=*/true,
                                GlobalValue::InternalLinkage,
                                ConstantArray::get(ATy, Elements), Name,
                                nullptr, GlobalValue::NotThreadLocal,
                                AddrSpace);
  GV->setSection(Section);
  GV->setAlignment(Align(AlignmentsByWidth[WidthIndex]));
  return GV;
}

void TransSwitchToIf::transformSwitchInsts(
    SmallVectorImpl<SwitchInst *> &Switches) {
  for (SwitchInst *SI : Switches) {
    BasicBlock *BB = SI->getParent();
    Function *F = BB->getParent();
    LLVMContext &Ctx = F->getContext();
    BasicBlock *J = getJoinBB(SI);
    if (!J)
      fail("Could not get join BB.", __LINE__);
    auto MIt = CaseTables.find(SI);
    if (MIt == CaseTables.end())
      fail("Why incoming blocks/values are not registered?", __LINE__);
    CaseMap &M = MIt->second;

    IntegerType *E;
    bool IsSigned;
    GlobalVariable *Table = createStaticArray(&M, F, E, IsSigned);
    BasicBlock *Calc = BasicBlock::Create(Ctx, "calcAddr", F, BB->getNextNode());
    BranchInst *ToJoin = BranchInst::Create(J, Calc);

    int64_t Kmin = M.begin()->first, Kmax = M.rbegin()->first;
    Value *C = SI->getCondition();
    auto *T = cast<IntegerType>(C->getType());
    Type *P = J->front().getType();
    IntegerType *IntPtr = TD->getIntPtrType(Ctx);

    Value *X = C;
    if (Kmin != 0)
      X = BinaryOperator::CreateAdd(
          C, ConstantInt::get(T, uint64_t(0) - uint64_t(Kmin)),
          "sti.offset", SI);
    Value *XA = X;
    if (T->getBitWidth() != 32 && T->getBitWidth() != 64 && T != IntPtr)
      XA = CastInst::CreateIntegerCast(X, IntPtr, /*isSigned=*/false,
                                       "sti.cast", ToJoin);
    Value *Addr = GetElementPtrInst::Create(
        Table->getValueType(), Table,
        {ConstantInt::get(XA->getType(), 0), XA}, "gep.sti", ToJoin);
    Value *Loaded;
    if (Table->getAddressSpace() == 0) {
      Loaded = new LoadInst(E, Addr, Addr->getName() + ".val", ToJoin);
    } else if (Table->getAddressSpace() == 1) {
      Function *Load = velmor::Intrinsic::getDeclaration(
          F->getParent(), velmor::Intrinsic::orbo_farptr_load, {E});
      // The far address is the pointer-sized offset the intrinsic takes.
      Type *OffsetTy = Load->getFunctionType()->getParamType(0);
      Value *IntAddr =
          new PtrToIntInst(Addr, OffsetTy, Addr->getName() + ".intptr", ToJoin);
      Type *I8 = Type::getInt8Ty(Ctx);
      Constant *Page = ConstantExpr::getTrunc(
          ConstantExpr::getLShr(
              ConstantExpr::getPtrToInt(Table, Type::getInt32Ty(Ctx)),
              ConstantInt::get(Type::getInt32Ty(Ctx), 16)),
          I8);
      Constant *Alignment =
          ConstantInt::get(I8, TD->getABITypeAlign(E).value());
      Loaded = CallInst::Create(Load, {IntAddr, Page, Alignment},
                                Addr->getName() + ".val", ToJoin);
    } else {
      fail("Not supposed.", __LINE__);
    }
    Value *V = Loaded;
    if (E != P)
      V = CastInst::CreateIntegerCast(Loaded, P, IsSigned,
                                      Loaded->getName() + ".ext", ToJoin);

    auto *Check = new ICmpInst(
        SI, ICmpInst::ICMP_UGT, X,
        ConstantInt::get(T, uint64_t(Kmax) - uint64_t(Kmin)),
        "cond.rangeCheck");
    BranchInst::Create(J, Calc, Check, SI);

    auto *Old = dyn_cast<PHINode>(&J->front());
    if (!Old)
      fail("Why join BB does not have PHI node?", __LINE__);
    auto DvIt = DefaultValues.find(SI);
    if (DvIt == DefaultValues.end())
      fail("Not supposed.", __LINE__);
    PHINode *New = PHINode::Create(P, 2, Old->getName() + ".sti", Old);
    New->addIncoming(DvIt->second, BB);
    New->addIncoming(V, Calc);
    Old->replaceAllUsesWith(New);
    Old->eraseFromParent();

    // A block that several cases share is collected once.
    SmallPtrSet<BasicBlock *, 8> Dead;
    for (BasicBlock *S : successors(SI))
      if (S != J && S->getUniquePredecessor() == BB)
        Dead.insert(S);
    SI->eraseFromParent();
    for (BasicBlock *D : Dead)
      D->eraseFromParent();
  }
  NumSwitchInstTransformedToIf += Switches.size();
}

bool TransSwitchToIf::runOnFunction(Function &F) {
  if (DisableTransSwitchToIf || hasFunctionAttr(F, ParamAttr::InlineAsm))
    return false;
  TD = &F.getParent()->getDataLayout();
  SwitchToIfFamily Family = TransSwitchToIfMArch.getNumOccurrences()
                                ? TransSwitchToIfMArch.getValue()
                                : DefaultFamily;
  if (Family == FamilyNone)
    fail("Machine architecture must be specified.", __LINE__);
  ArrayNamePrefix = STATIC_ARRAY_NAMES_BY_ARCH[Family];
  SectionsByWidth = DEFAULT_SECTIONS_BY_ARCH[Family];
  AlignmentsByWidth = ALIGN_BY_ARCH[Family];
  CaseTables.clear();
  DefaultValues.clear();
  JoinBlocks.clear();
  SmallVector<SwitchInst *, 8> Collected;
  for (BasicBlock &BB : F) {
    auto *SI = dyn_cast<SwitchInst>(BB.getTerminator());
    if (!SI)
      continue;
    // Case values are read as signed 64-bit keys.
    if (SI->getCondition()->getType()->getIntegerBitWidth() > 64)
      continue;
    BasicBlock *J = getJoinBB(SI);
    if (!J)
      continue;
    SmallPtrSet<BasicBlock *, 8> Allowed;
    for (BasicBlock *S : successors(&BB))
      Allowed.insert(S == J ? &BB : S);
    bool Outside = false;
    for (User *U : J->users()) {
      auto *T = dyn_cast<Instruction>(U);
      if (T && T->isTerminator() && !Allowed.count(T->getParent()))
        Outside = true;
    }
    if (Outside)
      continue;
    StoreInst *Created = nullptr;
    if (!areCaseBlocksDrainable(SI, Created))
      continue;
    if (isMatchPhi(SI)) {
      auto It = CaseTables.find(SI);
      if (It == CaseTables.end())
        fail("Not supposed.", __LINE__);
      if (isMatchCaseLabel(SI, &It->second)) {
        Collected.push_back(SI);
        continue;
      }
      CaseTables.erase(It);
    }
    DefaultValues.erase(SI);
    if (Created) {
      auto *PN = dyn_cast<PHINode>(Created->getValueOperand());
      if (!PN)
        fail("Not supposed.", __LINE__);
      Created->eraseFromParent();
      PN->eraseFromParent();
    }
  }
  NumSwitchInstCollected += Collected.size();
  if (Collected.empty())
    return false;
  transformSwitchInsts(Collected);
  return true;
}
