//===- BCRevRegTracker.cpp - Reverse view of the debug-value trace --------===//

#include "velmor/Analysis/BCRevRegTracker.h"
#include "velmor/Analysis/DbgInfoIntrinsics.h"
#include "velmor/Analysis/DebugDescriptor.h"

#include "llvm/IR/BasicBlock.h"
#include "llvm/IR/GlobalVariable.h"
#include "llvm/IR/Instruction.h"

#include <algorithm>
#include <tuple>

using namespace llvm;
using namespace velmor;

// Field numbers of variable, subprogram and compile-unit descriptors.
enum {
  VariableContextField = 1,
  VariableNameField = 2,
  VariableCompileUnitField = 3,
  SubprogramNameField = 3,
  CompileUnitFileField = 3
};

/// Claims \p Var for \p V in \p List; a second claim makes it ambiguous.
static void claim(BCRevRegTracker::BindingList &List, GlobalVariable *Var,
                  Value *V) {
  for (auto &B : List)
    if (B.first == Var) {
      B.second = nullptr;
      return;
    }
  List.push_back({Var, V});
}

void BCRevRegTracker::push(GlobalVariable *Var, Value *V,
                           const DbgStopPointInst *DSP) {
  claim(DSP ? StopPointBindings[DSP] : AllRangeBindings, Var, V);
}

void BCRevRegTracker::pushParams(Argument *A, GlobalVariable *Var) {
  for (auto &Entry : Params)
    if (Entry.first == Var) {
      Entry.second.push_back(A);
      return;
    }
  Params.push_back({Var, {A}});
}

const BCRevRegTracker::BindingList *
BCRevRegTracker::getValueAtStoppoint(const DbgStopPointInst *DSP) const {
  auto It = StopPointBindings.find(DSP);
  return It == StopPointBindings.end() ? nullptr : &It->second;
}

void BCRevRegTracker::clear() {
  StopPointBindings.clear();
  Params.clear();
  AllRangeBindings.clear();
}

static std::string getVariableName(const GlobalVariable *Var) {
  return getDescriptorString(Var, VariableNameField);
}

static void printBinding(raw_ostream &OS, const BCRevRegTracker::Binding &B) {
  if (!B.second)
    return;
  OS << ";\t\t(" << getVariableName(B.first) << ")" << " == ";
  B.second->printAsOperand(OS, /*PrintType=*/false);
  OS << "\t\t;(" << B.first->getName() << ")\n";
}

void BCRevRegTracker::print(const DbgStopPointInst *DSP,
                            raw_ostream &OS) const {
  auto It = StopPointBindings.find(DSP);
  if (It != StopPointBindings.end()) {
    BindingList Sorted = It->second;
    std::stable_sort(Sorted.begin(), Sorted.end(),
                     [](const Binding &L, const Binding &R) {
                       return GVSorter()(L.first, R.first);
                     });
    for (const Binding &B : Sorted)
      printBinding(OS, B);
  }
  for (const Binding &B : AllRangeBindings)
    printBinding(OS, B);
}

void BCRevRegTracker::print(BasicBlock *BB, raw_ostream &OS) const {
  OS << BB->getName() << ":\n";
  for (Instruction &I : *BB) {
    I.print(OS);
    OS << "\n";
    if (auto *P = dyn_cast<DbgStopPointInst>(&I))
      print(P, OS);
  }
}

void BCRevRegTracker::printParams(raw_ostream &OS) const {
  for (const ParamEntry &Entry : Params) {
    OS << ";\t\t(" << getVariableName(Entry.first) << ")" << " == ";
    for (Argument *A : Entry.second) {
      OS << "(";
      A->print(OS);
      OS << ") ";
    }
    OS << "\n";
  }
}

void BCRevRegTracker::printNoneRegister(raw_ostream &OS) const {
  OS << "### non registed variable dump ###\n";
  for (const Binding &B : AllRangeBindings)
    printBinding(OS, B);
}

/// The keys by which variables are ordered at a stop point.
static std::tuple<std::string, std::string, std::string>
getSortKeys(const GlobalVariable *Var) {
  std::string SubprogramName, FileName;
  GlobalVariable *Context = getDescriptorGlobal(Var, VariableContextField);
  if (getDescriptorTag(Context) == TagSubprogram)
    SubprogramName = getDescriptorString(Context, SubprogramNameField);
  GlobalVariable *Unit = getDescriptorGlobal(Var, VariableCompileUnitField);
  if (getDescriptorTag(Unit) == TagCompileUnit)
    FileName = getDescriptorString(Unit, CompileUnitFileField);
  return {getVariableName(Var), SubprogramName, FileName};
}

bool GVSorter::operator()(const GlobalVariable *A,
                          const GlobalVariable *B) const {
  return getSortKeys(A) < getSortKeys(B);
}
