//===- DbgInfoPrinter.cpp - Readable listing of debug information ---------===//
//
// Prints every function with a body: its arguments, the parameter and
// whole-function bindings of its trace, then each reachable block with its
// source location, each instruction with the variables it and its operands
// declare, and after each stop point the trace's bindings there.
//
//===----------------------------------------------------------------------===//

#include "velmor/Analysis/DbgInfoPrinter.h"
#include "velmor/Analysis/BCRevRegTracker.h"
#include "velmor/Analysis/DbgInfoIntrinsics.h"
#include "velmor/Analysis/DbgRegTracker.h"
#include "velmor/Analysis/DebugDescriptor.h"
#include "velmor/PassTable/PassTable.h"

#include "llvm/ADT/SmallPtrSet.h"
#include "llvm/IR/CFG.h"
#include "llvm/IR/Constants.h"
#include "llvm/IR/Function.h"
#include "llvm/IR/GlobalVariable.h"
#include "llvm/IR/Instructions.h"
#include "llvm/IR/Module.h"
#include "llvm/Pass.h"
#include "llvm/Support/CommandLine.h"
#include "llvm/Support/raw_ostream.h"

#include <string>

using namespace llvm;
using namespace velmor;

static cl::opt<bool>
    PrintDirectory("print-fullpath", cl::Hidden,
                   cl::desc("Print fullpath when printing debug info"));

namespace {

// Field numbers of the descriptors read here.
enum {
  VariableNameField = 2,
  VariableCompileUnitField = 3,
  VariableLineField = 4,
  VariableTypeField = 5,
  GlobalDisplayNameField = 4,
  GlobalCompileUnitField = 6,
  GlobalLineField = 7,
  GlobalTypeField = 8,
  GlobalValueField = 11,
  SubprogramDisplayNameField = 4,
  SubprogramLineField = 7,
  SubprogramTypeField = 8,
  TypeNameField = 2,
  CompositeElementsField = 10,
  CompileUnitFileField = 3,
  CompileUnitDirectoryField = 4
};

/// Where a value is declared in the source.
struct LocationInfo {
  std::string DisplayName, Type, File, Dir;
  unsigned Line = 0;
};

class PrintDbgInfo : public FunctionPass {
public:
  static char ID;
  PrintDbgInfo() : FunctionPass(ID) {}

  void getAnalysisUsage(AnalysisUsage &AU) const override {
    AU.setPreservesAll();
  }
  bool runOnFunction(Function &F) override;

  void printStopPoint(const DbgStopPointInst *S);
  void printVariableDeclaration(const Value *V);

private:
  void printFuncStart(const DbgFuncStartInst *FS);

  raw_ostream &Out = errs();
  Function *TheFunction = nullptr;
  BCRevRegTracker View;
};

} // namespace

char PrintDbgInfo::ID = 0;

static RegisterPass<PrintDbgInfo>
    LLVMRegistration("print-dbginfo", "Print debug info in human readable form",
                     false, false);
static RegisterVelmorPass Registration("print-dbginfo",
                                       "Print debug info in human readable form",
                                       llvm::callDefaultCtor<PrintDbgInfo>);

/// The stop point that covers block \p BB: its first own stop point, or the
/// last one before the terminator of its single predecessor, following
/// single predecessors further back (each block once, so a cycle of such
/// blocks ends the search).
static const DbgStopPointInst *findBBStopPoint(const BasicBlock *BB) {
  for (const Instruction &I : *BB)
    if (const auto *S = dyn_cast<DbgStopPointInst>(&I))
      return S;
  SmallPtrSet<const BasicBlock *, 8> Visited;
  Visited.insert(BB);
  for (const BasicBlock *Pred = BB->getSinglePredecessor();
       Pred && Visited.insert(Pred).second;
       Pred = Pred->getSinglePredecessor())
    for (auto It = Pred->rbegin(), End = Pred->rend(); It != End; ++It)
      if (const auto *S = dyn_cast<DbgStopPointInst>(&*It))
        return S;
  return nullptr;
}

/// The declaration of \p V: a declare whose address is \p V or a cast of it.
static const DbgDeclareInst *findDbgDeclare(const Value *V) {
  if (isa<Constant>(V))
    return nullptr;
  for (const User *U : V->users()) {
    if (const auto *D = dyn_cast<DbgDeclareInst>(U))
      if (D->getAddress() == V)
        return D;
    if (!isa<CastInst>(U))
      continue;
    for (const User *CU : U->users())
      if (const auto *D = dyn_cast<DbgDeclareInst>(CU))
        if (D->getAddress() == U)
          return D;
  }
  return nullptr;
}

/// The debug descriptor of global variable \p GV, or null.
static GlobalVariable *findDbgGlobalDeclare(const GlobalVariable *GV) {
  const Module *M = GV->getParent();
  if (!M)
    return nullptr;
  for (const GlobalVariable &D : M->globals()) {
    auto *Desc = const_cast<GlobalVariable *>(&D);
    if (getDescriptorTag(Desc) != TagGlobalVariable)
      continue;
    Constant *Field = getDescriptorField(Desc, GlobalValueField);
    if (Field && Field->stripPointerCasts() == GV)
      return Desc;
  }
  return nullptr;
}

static bool getLocationInfo(const Value *V, LocationInfo &Info) {
  GlobalVariable *Unit, *Type;
  if (const auto *GV = dyn_cast<GlobalVariable>(V)) {
    GlobalVariable *Desc = findDbgGlobalDeclare(GV);
    if (!Desc)
      return false;
    Info.DisplayName = getDescriptorString(Desc, GlobalDisplayNameField);
    Info.Line = getDescriptorUnsigned(Desc, GlobalLineField);
    Unit = getDescriptorGlobal(Desc, GlobalCompileUnitField);
    Type = getDescriptorGlobal(Desc, GlobalTypeField);
  } else {
    const DbgDeclareInst *D = findDbgDeclare(V);
    GlobalVariable *Var = D ? getDescriptor(D->getVariable()) : nullptr;
    if (!Var)
      return false;
    Info.DisplayName = getDescriptorString(Var, VariableNameField);
    Info.Line = getDescriptorUnsigned(Var, VariableLineField);
    Unit = getDescriptorGlobal(Var, VariableCompileUnitField);
    Type = getDescriptorGlobal(Var, VariableTypeField);
  }
  Info.Type = getDescriptorString(Type, TypeNameField);
  Info.File = getDescriptorString(Unit, CompileUnitFileField);
  Info.Dir = getDescriptorString(Unit, CompileUnitDirectoryField);
  return true;
}

/// The name of the return type of subprogram \p SP.
static std::string getReturnTypeName(const GlobalVariable *SP) {
  GlobalVariable *Type = getDescriptorGlobal(SP, SubprogramTypeField);
  if (!isCompositeTypeTag(getDescriptorTag(Type)))
    return getDescriptorString(Type, TypeNameField);
  GlobalVariable *Elements = getDescriptorGlobal(Type, CompositeElementsField);
  const auto *Array = Elements && Elements->hasInitializer()
                          ? dyn_cast<ConstantArray>(Elements->getInitializer())
                          : nullptr;
  if (!Array || Array->getNumOperands() == 0)
    return std::string();
  return getDescriptorString(getDescriptor(Array->getOperand(0)),
                             TypeNameField);
}

void PrintDbgInfo::printStopPoint(const DbgStopPointInst *S) {
  if (PrintDirectory)
    Out << S->getDirectory() << "/";
  Out << S->getFileName() << ":" << S->getLine();
  if (unsigned Column = S->getColumn())
    Out << ":" << Column;
}

void PrintDbgInfo::printVariableDeclaration(const Value *V) {
  LocationInfo Info;
  if (!getLocationInfo(V, Info))
    return;
  Out << "; ";
  V->printAsOperand(Out, /*PrintType=*/false);
  Out << " is variable " << Info.DisplayName << " of type " << Info.Type
      << " declared at ";
  if (PrintDirectory)
    Out << Info.Dir << "/";
  Out << Info.File << ":" << Info.Line << "\n";
}

void PrintDbgInfo::printFuncStart(const DbgFuncStartInst *FS) {
  GlobalVariable *SP = getDescriptor(FS->getSubprogram());
  if (getDescriptorTag(SP) != TagSubprogram)
    SP = nullptr;
  Out << "; fully qualified function name: "
      << getDescriptorString(SP, SubprogramDisplayNameField)
      << " return type: " << (SP ? getReturnTypeName(SP) : std::string())
      << " at line " << getDescriptorUnsigned(SP, SubprogramLineField)
      << "\n\n";
}

static bool sameLocation(const DbgStopPointInst *A, const DbgStopPointInst *B) {
  return A->getContext() == B->getContext() &&
         A->getLineValue() == B->getLineValue() &&
         A->getColumnValue() == B->getColumnValue();
}

bool PrintDbgInfo::runOnFunction(Function &F) {
  TheFunction = &F;
  View.clear();
  if (DbgRegTracker *DRT = DbgRegTracker::getDbgRegTracker(&F))
    DRT->getBCRevRegTracker(View, &F);
  if (F.isDeclaration())
    return false;

  Out << "function " << F.getName() << "\n";
  Out << "\t(";
  for (Argument &A : F.args()) {
    A.print(Out);
    Out << ", ";
  }
  Out << ")\n";
  View.printParams(Out);
  View.printNoneRegister(Out);

  for (BasicBlock &BB : F) {
    if (&BB != &F.getEntryBlock() && pred_empty(&BB))
      continue;
    const DbgStopPointInst *Current = findBBStopPoint(&BB);
    bool Printed = Current != nullptr;
    Out << "\n" << BB.getName() << ":";
    if (Current) {
      Out << "; (";
      printStopPoint(Current);
      Out << ")";
    }
    Out << "\n";

    for (Instruction &I : BB) {
      switch (getDbgMarkerKind(&I)) {
      case DbgMarkerKind::StopPoint: {
        const auto *S = cast<DbgStopPointInst>(&I);
        I.print(Out);
        Out << "\n";
        View.print(S, Out);
        if (!Current || !sameLocation(S, Current)) {
          Current = S;
          Printed = false;
        }
        continue;
      }
      case DbgMarkerKind::FuncStart:
        I.print(Out);
        Out << "\n";
        printFuncStart(cast<DbgFuncStartInst>(&I));
        continue;
      case DbgMarkerKind::Declare:
      case DbgMarkerKind::RegionStart:
      case DbgMarkerKind::RegionEnd:
        continue;
      case DbgMarkerKind::None:
        break;
      }
      if (!Printed && Current) {
        Out << "; ";
        printStopPoint(Current);
        Out << "\n";
        Printed = true;
      }
      I.print(Out);
      Out << "\n";
      printVariableDeclaration(&I);
      for (const Use &Op : I.operands())
        printVariableDeclaration(Op.get());
    }
  }
  return false;
}

FunctionPass *velmor::createDbgInfoPrinterPass() { return new PrintDbgInfo(); }
