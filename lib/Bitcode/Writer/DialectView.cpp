//===- DialectView.cpp - LLVM 14 IR as the bitcode dialect sees it --------===//

#include "DialectView.h"

#include "velmor/Bitcode/DialectCodes.h"
#include "velmor/Bitcode/DialectMap.h"
#include "velmor/IR/ModuleExtension.h"
#include "velmor/IR/MultipleReturnValues.h"
#include "velmor/IR/StructAlignment.h"
#include "velmor/Support/ErrorHandling.h"

#include "llvm/ADT/SetVector.h"
#include "llvm/ADT/SmallPtrSet.h"
#include "llvm/IR/Constants.h"
#include "llvm/IR/DerivedTypes.h"
#include "llvm/IR/Instructions.h"
#include "llvm/IR/LLVMContext.h"
#include "llvm/IR/Module.h"
#include "llvm/IR/GetElementPtrTypeIterator.h"
#include "llvm/IR/Operator.h"
#include <algorithm>

using namespace llvm;

namespace velmor {

Type *getPointeeType(const Type *PtrTy) {
  if (cast<PointerType>(PtrTy)->isOpaque())
    VELMOR_INTERNAL_ERROR("Opaque pointer in the bitcode dialect!");
  return PtrTy->getNonOpaquePointerElementType();
}

bool isDialectSingleValueType(const Type *T) {
  switch (T->getTypeID()) {
  case Type::BFloatTyID:
  case Type::FloatTyID:
  case Type::DoubleTyID:
  case Type::X86_FP80TyID:
  case Type::FP128TyID:
  case Type::PPC_FP128TyID:
  case Type::LabelTyID:
  case Type::IntegerTyID:
  case Type::PointerTyID:
  case Type::FixedVectorTyID:
    return true;
  default:
    return false;
  }
}

/// True for a unary fneg, instruction or constant expression.
static bool isFNeg(const User *U) {
  if (const auto *I = dyn_cast<Instruction>(U))
    return I->getOpcode() == Instruction::FNeg;
  if (const auto *CE = dyn_cast<ConstantExpr>(U))
    return CE->getOpcode() == Instruction::FNeg;
  return false;
}

static bool hasMark(const Instruction &I, const char *Kind) {
  return I.getMetadata(Kind) != nullptr;
}

static const Function *getCalledHelper(const Instruction &I) {
  const auto *CI = dyn_cast<CallInst>(&I);
  if (!CI)
    return nullptr;
  const Function *F = CI->getCalledFunction();
  return F && dialect::isDialectHelperFunction(*F) ? F : nullptr;
}

/// True for an insertvalue that only builds a multi-value return.
static bool isMultiRetChainLink(const InsertValueInst &IVI) {
  const Instruction *Cur = &IVI;
  while (Cur->hasOneUse()) {
    const auto *User = cast<Instruction>(*Cur->user_begin());
    if (const auto *RI = dyn_cast<ReturnInst>(User))
      return isMultipleValueReturn(*RI);
    if (!isa<InsertValueInst>(User) || User->getOperand(0) != Cur)
      return false;
    Cur = User;
  }
  return false;
}

DialectInstKind classifyInstruction(const Instruction &I) {
  if (const Function *Helper = getCalledHelper(I)) {
    if (dialect::isMallocFunction(Helper))
      return DialectInstKind::Malloc;
    if (dialect::isFreeFunction(Helper))
      return DialectInstKind::Free;
    return DialectInstKind::MemoryOnly;
  }
  switch (I.getOpcode()) {
  case Instruction::Unreachable:
    if (const Instruction *Prev = I.getPrevNode())
      if (const Function *Helper = getCalledHelper(*Prev))
        if (Helper->getName() == dialect::UnwindFunctionName)
          return DialectInstKind::Unwind;
    return DialectInstKind::Ordinary;
  case Instruction::ExtractValue:
    return DialectInstKind::GetResult;
  case Instruction::InsertValue:
    return isMultiRetChainLink(cast<InsertValueInst>(I))
               ? DialectInstKind::MemoryOnly
               : DialectInstKind::Ordinary;
  case Instruction::LandingPad:
    return hasMark(I, dialect::SyntheticLandingPadKind)
               ? DialectInstKind::MemoryOnly
               : DialectInstKind::Ordinary;
  case Instruction::Ret:
    return isMultipleValueReturn(cast<ReturnInst>(I))
               ? DialectInstKind::MultiRet
               : DialectInstKind::Ordinary;
  default:
    return DialectInstKind::Ordinary;
  }
}

bool isWrittenFunction(const Function &F) {
  return !dialect::isDialectHelperFunction(F);
}

/// The operands of an element-address instruction or expression, with the
/// indices into side-table structures turned into dialect field numbers.
static void getGEPOperands(const User *GEP,
                           SmallVectorImpl<const Value *> &Ops) {
  Ops.push_back(GEP->getOperand(0));
  for (gep_type_iterator GTI = gep_type_begin(GEP), E = gep_type_end(GEP);
       GTI != E; ++GTI) {
    const Value *Index = GTI.getOperand();
    StructType *ST = GTI.getStructTypeOrNull();
    if (ST && getAlignedStructInfo(ST)) {
      const auto *CI = cast<ConstantInt>(Index);
      unsigned Field = getFieldOfElementIndex(ST, CI->getZExtValue());
      Index = ConstantInt::get(CI->getType(), Field);
    }
    Ops.push_back(Index);
  }
}

const Value *getDialectInt32Operand(const Value *Index) {
  Type *Int32Ty = Type::getInt32Ty(Index->getContext());
  if (Index->getType() == Int32Ty)
    return Index;
  if (isa<UndefValue>(Index))
    return UndefValue::get(Int32Ty);
  const auto *CI = dyn_cast<ConstantInt>(Index);
  if (!CI || CI->getValue().getActiveBits() > 32)
    return nullptr;
  return ConstantInt::get(Int32Ty, CI->getZExtValue());
}

/// Ends the write for \p U, an instruction or constant expression that has
/// no dialect record.
[[noreturn]] static void reportUnwritable(const User *U) {
  if (isa<Instruction>(U))
    VELMOR_INTERNAL_ERROR("Unknown instruction!");
  VELMOR_INTERNAL_ERROR("Unknown constant expr!");
}

/// The operands of an element extraction or insertion, instruction or
/// expression, with the element index in its dialect form.
static void getVectorElementOperands(const User *U,
                                     SmallVectorImpl<const Value *> &Ops) {
  unsigned IndexNo = U->getNumOperands() - 1;
  for (unsigned I = 0; I != IndexNo; ++I)
    Ops.push_back(U->getOperand(I));
  const Value *Index = getDialectInt32Operand(U->getOperand(IndexNo));
  if (!Index)
    reportUnwritable(U);
  Ops.push_back(Index);
}

void getDialectOperands(const User *U, SmallVectorImpl<const Value *> &Ops) {
  if (isFNeg(U)) {
    Ops.push_back(ConstantFP::getNegativeZero(U->getType()));
    Ops.push_back(U->getOperand(0));
    return;
  }
  if (const auto *I = dyn_cast<Instruction>(U)) {
    switch (classifyInstruction(*I)) {
    case DialectInstKind::Ordinary:
      break;
    case DialectInstKind::MemoryOnly:
    case DialectInstKind::Unwind:
      return;
    case DialectInstKind::Malloc:
    case DialectInstKind::Free:
    case DialectInstKind::GetResult:
      Ops.push_back(I->getOperand(0));
      return;
    case DialectInstKind::MultiRet: {
      SmallVector<Value *, 4> Returned;
      getReturnValues(*cast<ReturnInst>(I), Returned);
      Ops.append(Returned.begin(), Returned.end());
      return;
    }
    }
  }
  if (isa<GEPOperator>(U)) {
    getGEPOperands(U, Ops);
    return;
  }
  if (const auto *CS = dyn_cast<ConstantStruct>(U)) {
    if (const AlignedStructInfo *Info = getAlignedStructInfo(CS->getType())) {
      for (unsigned Element : Info->ElementIndex)
        Ops.push_back(CS->getOperand(Element));
      return;
    }
  }
  if (const auto *CDS = dyn_cast<ConstantDataSequential>(U)) {
    for (unsigned I = 0, E = CDS->getNumElements(); I != E; ++I)
      Ops.push_back(CDS->getElementAsConstant(I));
    return;
  }
  if (const auto *CB = dyn_cast<CallBase>(U)) {
    Ops.push_back(CB->getCalledOperand());
    if (const auto *II = dyn_cast<InvokeInst>(CB)) {
      Ops.push_back(II->getNormalDest());
      Ops.push_back(II->getUnwindDest());
    }
    for (const Use &Arg : CB->args())
      Ops.push_back(Arg.get());
    return;
  }
  if (const auto *BI = dyn_cast<BranchInst>(U)) {
    for (unsigned I = 0, E = BI->getNumSuccessors(); I != E; ++I)
      Ops.push_back(BI->getSuccessor(I));
    if (BI->isConditional())
      Ops.push_back(BI->getCondition());
    return;
  }
  if (const auto *PN = dyn_cast<PHINode>(U)) {
    for (unsigned I = 0, E = PN->getNumIncomingValues(); I != E; ++I) {
      Ops.push_back(PN->getIncomingValue(I));
      Ops.push_back(PN->getIncomingBlock(I));
    }
    return;
  }
  // A select chooses by one i1 in the dialect; one that chooses element by
  // element has no record.
  if (const auto *O = dyn_cast<Operator>(U))
    if (O->getOpcode() == Instruction::Select &&
        !O->getOperand(0)->getType()->isIntegerTy(1))
      reportUnwritable(U);
  if (isa<ExtractElementInst>(U) || isa<InsertElementInst>(U)) {
    getVectorElementOperands(U, Ops);
    return;
  }
  if (const auto *AI = dyn_cast<AllocaInst>(U)) {
    const Value *Count = getDialectInt32Operand(AI->getArraySize());
    if (!Count)
      reportUnwritable(U);
    Ops.push_back(Count);
    return;
  }
  if (const auto *SV = dyn_cast<ShuffleVectorInst>(U)) {
    if (SV->changesLength())
      reportUnwritable(U);
    Ops.push_back(SV->getOperand(0));
    Ops.push_back(SV->getOperand(1));
    Ops.push_back(SV->getShuffleMaskForBitcode());
    return;
  }
  if (const auto *CE = dyn_cast<ConstantExpr>(U)) {
    switch (CE->getOpcode()) {
    case Instruction::ExtractElement:
    case Instruction::InsertElement:
      getVectorElementOperands(U, Ops);
      return;
    case Instruction::ShuffleVector:
      if (CE->getType() != CE->getOperand(0)->getType())
        reportUnwritable(U);
      Ops.push_back(CE->getOperand(0));
      Ops.push_back(CE->getOperand(1));
      Ops.push_back(CE->getShuffleMaskForBitcode());
      return;
    default:
      break;
    }
  }
  for (const Use &Op : U->operands())
    Ops.push_back(Op.get());
}

DialectAttributeList encodeAttributeList(const AttributeList &AL) {
  SmallVector<dialect::AttrSlot, 4> Slots = dialect::attributesToDialect(AL);
  return DialectAttributeList(Slots.begin(), Slots.end());
}

/// Adds the identified structure types that the pragma-global list uses to
/// \p Structs: the types of the globals and of everything their initialisers
/// contain. LLVM's type search walks the module's own lists only, and the
/// pragma globals stand outside them; without this walk a type that only
/// carriers use, such as a carrier entry type, would lose its name.
static void collectPragmaGlobalStructTypes(const Module &M,
                                           SetVector<StructType *> &Structs) {
  SmallPtrSet<const Type *, 32> SeenTypes;
  SmallPtrSet<const Value *, 32> SeenValues;
  SmallVector<const Type *, 32> TypeWork;
  SmallVector<const Value *, 32> ValueWork;
  for (const GlobalVariable *GV : getPragmaGlobalList(M)) {
    ValueWork.push_back(GV);
    if (GV->hasInitializer())
      ValueWork.push_back(GV->getInitializer());
  }
  while (!ValueWork.empty()) {
    const Value *V = ValueWork.pop_back_val();
    if (!SeenValues.insert(V).second)
      continue;
    TypeWork.push_back(V->getType());
    if (const auto *GEP = dyn_cast<GEPOperator>(V))
      TypeWork.push_back(GEP->getSourceElementType());
    // Referenced globals contribute their type; their initialisers belong
    // to the module or to the pragma-global list and are walked there.
    const auto *U = dyn_cast<User>(V);
    if (!U || isa<GlobalValue>(U))
      continue;
    for (const Use &Op : U->operands())
      ValueWork.push_back(Op.get());
  }
  while (!TypeWork.empty()) {
    const Type *T = TypeWork.pop_back_val();
    if (!SeenTypes.insert(T).second)
      continue;
    if (const auto *ST = dyn_cast<StructType>(T))
      if (!ST->isLiteral())
        Structs.insert(const_cast<StructType *>(ST));
    if (T->isPointerTy()) {
      TypeWork.push_back(getPointeeType(T));
      continue;
    }
    TypeWork.append(T->subtype_begin(), T->subtype_end());
  }
}

std::vector<StructType *> getNamedTypes(const Module &M) {
  SetVector<StructType *> Structs;
  for (StructType *ST : M.getIdentifiedStructTypes())
    Structs.insert(ST);
  collectPragmaGlobalStructTypes(M, Structs);
  std::vector<StructType *> Named;
  for (StructType *ST : Structs)
    if (ST->hasName() && !getAlignedStructInfo(ST))
      Named.push_back(ST);
  std::sort(Named.begin(), Named.end(), [](StructType *A, StructType *B) {
    return A->getName() < B->getName();
  });
  return Named;
}

ArrayRef<GlobalVariable *> getPragmaGlobalList(const Module &M) {
  if (const ModuleExtension *Ext = ModuleExtension::lookup(M))
    return Ext->getPragmaGlobalList();
  return {};
}

//===----------------------------------------------------------------------===//
// MetadataKindMap
//===----------------------------------------------------------------------===//

/// The number of kinds LLVM 14 registers in every new context. The first of
/// them coincide with the dialect's fixed kinds; the rest have no place in
/// the dialect.
static unsigned getNumLLVMBuiltinMDKinds() {
  static const unsigned Num = [] {
    LLVMContext Fresh;
    SmallVector<StringRef, 64> Names;
    Fresh.getMDKindNames(Names);
    return unsigned(Names.size());
  }();
  return Num;
}

MetadataKindMap::MetadataKindMap(const Module &M) {
  SmallVector<StringRef, 64> Names;
  M.getMDKindNames(Names);
  DialectIDs.assign(Names.size(), ~0u);
  for (unsigned Kind = 0, E = Names.size(); Kind != E; ++Kind) {
    bool Written = Kind < bitc::NumFixedMDKinds ||
                   (Kind >= getNumLLVMBuiltinMDKinds() &&
                    !Names[Kind].startswith("velmor."));
    if (!Written)
      continue;
    DialectIDs[Kind] = Kinds.size();
    Kinds.emplace_back(Kinds.size(), Names[Kind].str());
  }
}

bool MetadataKindMap::isWritten(unsigned Kind) const {
  return Kind < DialectIDs.size() && DialectIDs[Kind] != ~0u;
}

unsigned MetadataKindMap::getDialectID(unsigned Kind) const {
  if (!isWritten(Kind))
    VELMOR_INTERNAL_ERROR("Not supposed");
  return DialectIDs[Kind];
}

void MetadataKindMap::getWrittenAttachments(
    const Instruction &I,
    SmallVectorImpl<std::pair<unsigned, MDNode *>> &MDs) const {
  SmallVector<std::pair<unsigned, MDNode *>, 4> All;
  I.getAllMetadataOtherThanDebugLoc(All);
  for (const auto &KindMD : All)
    if (isWritten(KindMD.first))
      MDs.push_back(KindMD);
  // Dialect ids keep the order of LLVM's ids, so the list stays sorted.
}

} // namespace velmor
