//===- IRQueries.cpp - Queries on modules, functions and globals ----------===//

#include "velmor/IR/IRQueries.h"
#include "PragmaConstants.h"
#include "velmor/Bitcode/DialectMap.h"
#include "velmor/IR/Intrinsics.h"
#include "velmor/Support/ErrorHandling.h"
#include "llvm/ADT/SmallPtrSet.h"
#include "llvm/IR/Constants.h"
#include "llvm/IR/Instructions.h"
#include "llvm/IR/Module.h"
#include "llvm/IR/Operator.h"
#include "llvm/IR/ValueSymbolTable.h"

using namespace llvm;
using namespace velmor;

namespace {

constexpr StringLiteral DbgPrefix = "llvm.dbg.";
constexpr StringLiteral SectionAddressPrefix =
    ".info_section_address_operator.";

/// The dialect's name of \p F: the reader keeps a dialect name "llvm.X"
/// that LLVM 14 claims otherwise under a prefixed name.
StringRef getDialectName(const Function &F) {
  StringRef Name = F.getName();
  StringRef Stripped = Name;
  if (Stripped.consume_front(dialect::RenamedIntrinsicPrefix) &&
      Stripped.startswith("llvm."))
    return Stripped;
  return Name;
}

/// True when the index value \p V is computed from a ptrtoint.
bool hasBasePointerCandidate(const Value *V,
                             SmallPtrSetImpl<const Value *> &Visited) {
  if (!Visited.insert(V).second)
    return false;
  unsigned Opcode;
  if (const auto *I = dyn_cast<Instruction>(V))
    Opcode = I->getOpcode();
  else if (const auto *CE = dyn_cast<ConstantExpr>(V))
    Opcode = CE->getOpcode();
  else
    return false;
  const auto *U = cast<User>(V);
  switch (Opcode) {
  case Instruction::Call:
  case Instruction::Load:
    return false;
  case Instruction::PtrToInt:
    return true;
  case Instruction::Select:
    return hasBasePointerCandidate(U->getOperand(1), Visited) ||
           hasBasePointerCandidate(U->getOperand(2), Visited);
  default:
    for (const Use &Op : U->operands())
      if (hasBasePointerCandidate(Op.get(), Visited))
        return true;
    return false;
  }
}

} // end anonymous namespace

bool velmor::isDbgMarkerCall(const Value *V) {
  switch (getCalledIntrinsicID(V)) {
  case velmor::Intrinsic::dbg_declare:
  case velmor::Intrinsic::dbg_func_start:
  case velmor::Intrinsic::dbg_region_end:
  case velmor::Intrinsic::dbg_region_start:
  case velmor::Intrinsic::dbg_stoppoint:
    return true;
  default:
    return false;
  }
}

unsigned velmor::getCompileSourceType(const Module &M) {
  const auto *GV = dyn_cast_or_null<GlobalVariable>(
      M.getValueSymbolTable().lookup(".info_compile_source_type"));
  if (!GV || GV->hasInternalLinkage() || !GV->hasInitializer())
    return 0;
  if (const auto *CI = dyn_cast<ConstantInt>(GV->getInitializer())) {
    uint64_t Value = pragma::getZExtValue(CI);
    if (Value < 4)
      return unsigned(Value);
  }
  VELMOR_INTERNAL_ERROR("Illegal @.info_compile_source_type.");
}

std::string velmor::getFilePathInfo(const Module &M, StringRef Name) {
  const GlobalVariable *GV = M.getGlobalVariable(Name);
  if (!GV)
    return "";
  if (!GV->hasInitializer())
    VELMOR_INTERNAL_ERROR("GV doesn't have initializer!");
  const Constant *Init = GV->getInitializer();
  std::string Text;
  if (isa<ConstantAggregateZero>(Init) || !pragma::getCharArray(Init, Text))
    VELMOR_INTERNAL_ERROR("cast<Ty>() argument of incompatible type!");
  if (Text.empty() || Text.back() != '\0')
    VELMOR_INTERNAL_ERROR("Failed to get path info.");
  Text.pop_back();
  return Text;
}

unsigned velmor::getNumNonDBGFunctions(const Module &M) {
  unsigned N = 0;
  for (const Function &F : M)
    if (!isDbgInfoIntrinsic(F))
      ++N;
  return N;
}

unsigned velmor::getNumNonDBGInsts(const Module &M) {
  unsigned N = 0;
  for (const Function &F : M)
    N += getNumNonDBGInsts(F);
  return N;
}

unsigned velmor::getNumNonDBGInsts(const Function &F) {
  unsigned N = 0;
  for (const BasicBlock &BB : F)
    N += getNumNonDBGInsts(BB);
  return N;
}

unsigned velmor::getNumNonDBGInsts(const BasicBlock &BB) {
  unsigned N = 0;
  for (const Instruction &I : BB)
    if (!isJustForDbgInfo(I))
      ++N;
  return N;
}

unsigned velmor::getNumNonSpecialGlobals(const Module &M) {
  unsigned N = 0;
  for (const GlobalVariable &GV : M.globals())
    if (!isSpecialGlobal(GV))
      ++N;
  return N;
}

bool velmor::isDbgInfoIntrinsic(const Function &F) {
  StringRef Name = getDialectName(F);
  if (Name.size() <= DbgPrefix.size() || !Name.startswith(DbgPrefix))
    return false;
  if (!F.isDeclaration())
    VELMOR_INTERNAL_ERROR("デバッグ情報用の関数は宣言だけのはず");
  return true;
}

bool velmor::isTakenAddress(const Function &F) {
  for (const Use &U : F.uses()) {
    const auto *CI = dyn_cast<CallInst>(U.getUser());
    if (!CI || !CI->isCallee(&U))
      return true;
  }
  return false;
}

bool velmor::isJustForDbgInfo(const Instruction &I) {
  if (isDbgMarkerCall(&I))
    return true;
  if (I.use_empty())
    return false;
  for (const User *U : I.users())
    if (!isDbgMarkerCall(U))
      return false;
  return true;
}

bool velmor::isSectionAddressGlobal(const GlobalVariable &GV) {
  StringRef Name = GV.getName();
  return Name.size() > SectionAddressPrefix.size() &&
         Name.startswith(SectionAddressPrefix);
}

bool velmor::isSpecialLLVMGlobal(const GlobalVariable &GV) {
  if (GV.getName() == "llvm.used" || isLLVMMetadata(GV))
    return true;
  if (!GV.hasAppendingLinkage())
    return false;
  if (!GV.hasInitializer())
    VELMOR_INTERNAL_ERROR("Not a special LLVM global!");
  StringRef Name = GV.getName();
  if (Name == "llvm.global_ctors" || Name == "llvm.global_dtors")
    return GV.use_empty();
  return false;
}

bool velmor::isSpecialVELMORGlobal(const GlobalVariable &GV) {
  return GV.getName().startswith(".info");
}

bool velmor::isSpecialGlobal(const GlobalVariable &GV) {
  return isSpecialLLVMGlobal(GV) || isSpecialVELMORGlobal(GV);
}

bool velmor::isLLVMMetadata(const GlobalVariable &GV) {
  return GV.hasSection() && GV.getSection() == "llvm.metadata";
}

bool velmor::isDbgInfoLLVMMetadata(const GlobalVariable &GV) {
  return isLLVMMetadata(GV) && GV.getName() != "llvm.used";
}

bool velmor::hasValidPointerOperand(const Value *GEP) {
  if (!isa<GEPOperator>(GEP))
    VELMOR_INTERNAL_ERROR("cast<Ty>() argument of incompatible type!");
  const auto *U = cast<User>(GEP);
  SmallPtrSet<const Value *, 16> Visited;
  for (unsigned I = 1, E = U->getNumOperands(); I != E; ++I)
    if (hasBasePointerCandidate(U->getOperand(I), Visited))
      return false;
  return true;
}
