//===- TraceTestModule.h - IR fixtures for the trace tests ------*- C++ -*-===//
//
// Small modules with debug descriptors, stop points and declarations, and
// helpers that find their parts by name or line.
//
//===----------------------------------------------------------------------===//

#ifndef VELMOR_UNITTESTS_ANALYSIS_TRACETESTMODULE_H
#define VELMOR_UNITTESTS_ANALYSIS_TRACETESTMODULE_H

#include "velmor/Analysis/DbgInfoIntrinsics.h"
#include "velmor/Analysis/DbgRegTracker.h"

#include "llvm/AsmParser/Parser.h"
#include "llvm/IR/Function.h"
#include "llvm/IR/GlobalVariable.h"
#include "llvm/IR/InstIterator.h"
#include "llvm/IR/LLVMContext.h"
#include "llvm/IR/Module.h"
#include "llvm/Support/CommandLine.h"
#include "llvm/Support/SourceMgr.h"
#include "gtest/gtest.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace velmor {
namespace testing {

/// Descriptor types and globals shared by the test modules: compile unit
/// "a.c" in "/src", subprograms f and g, variables x, y, a (in f), a (in g),
/// b, and parameter descriptors p (argument) and l (local).
inline const char *DescriptorIR = R"IR(
%cu.t = type { i32, { }*, i32, i8*, i8* }
%sp.t = type { i32, { }*, { }*, i8*, i8*, i8*, { }*, i32, { }* }
%var.t = type { i32, { }*, i8*, { }*, i32, { }* }
@s.file = internal constant [4 x i8] c"a.c\00"
@s.dir = internal constant [5 x i8] c"/src\00"
@s.f = internal constant [2 x i8] c"f\00"
@s.g = internal constant [2 x i8] c"g\00"
@s.x = internal constant [2 x i8] c"x\00"
@s.y = internal constant [2 x i8] c"y\00"
@s.a = internal constant [2 x i8] c"a\00"
@s.b = internal constant [2 x i8] c"b\00"
@s.p = internal constant [2 x i8] c"p\00"
@cu = internal constant %cu.t { i32 17, { }* null, i32 1, i8* getelementptr ([4 x i8], [4 x i8]* @s.file, i32 0, i32 0), i8* getelementptr ([5 x i8], [5 x i8]* @s.dir, i32 0, i32 0) }
@sp.f = internal constant %sp.t { i32 46, { }* null, { }* null, i8* getelementptr ([2 x i8], [2 x i8]* @s.f, i32 0, i32 0), i8* null, i8* null, { }* null, i32 1, { }* null }
@sp.g = internal constant %sp.t { i32 46, { }* null, { }* null, i8* getelementptr ([2 x i8], [2 x i8]* @s.g, i32 0, i32 0), i8* null, i8* null, { }* null, i32 1, { }* null }
@var.x = internal constant %var.t { i32 256, { }* bitcast (%sp.t* @sp.f to { }*), i8* getelementptr ([2 x i8], [2 x i8]* @s.x, i32 0, i32 0), { }* bitcast (%cu.t* @cu to { }*), i32 1, { }* null }
@var.y = internal constant %var.t { i32 256, { }* bitcast (%sp.t* @sp.f to { }*), i8* getelementptr ([2 x i8], [2 x i8]* @s.y, i32 0, i32 0), { }* bitcast (%cu.t* @cu to { }*), i32 1, { }* null }
@var.b = internal constant %var.t { i32 256, { }* bitcast (%sp.t* @sp.f to { }*), i8* getelementptr ([2 x i8], [2 x i8]* @s.b, i32 0, i32 0), { }* bitcast (%cu.t* @cu to { }*), i32 1, { }* null }
@var.a.g = internal constant %var.t { i32 256, { }* bitcast (%sp.t* @sp.g to { }*), i8* getelementptr ([2 x i8], [2 x i8]* @s.a, i32 0, i32 0), { }* bitcast (%cu.t* @cu to { }*), i32 1, { }* null }
@var.a.f = internal constant %var.t { i32 256, { }* bitcast (%sp.t* @sp.f to { }*), i8* getelementptr ([2 x i8], [2 x i8]* @s.a, i32 0, i32 0), { }* bitcast (%cu.t* @cu to { }*), i32 1, { }* null }
@var.p = internal constant %var.t { i32 257, { }* bitcast (%sp.t* @sp.f to { }*), i8* getelementptr ([2 x i8], [2 x i8]* @s.p, i32 0, i32 0), { }* bitcast (%cu.t* @cu to { }*), i32 1, { }* null }
declare void @llvm.dbg.stoppoint(i32, i32, { }*)
declare void @llvm.dbg.func.start({ }*)
declare void @llvm.dbg.region.end({ }*)
declare void @velmor.llvm.dbg.declare({ }*, { }*)
!llvm.module.flags = !{!0}
!0 = !{i32 2, !"Debug Info Version", i32 3}
)IR";

/// Parses \p Body after the shared descriptors; fails the test on errors.
inline std::unique_ptr<llvm::Module> parseTraceModule(llvm::LLVMContext &Ctx,
                                                      llvm::StringRef Body) {
  llvm::SMDiagnostic Err;
  std::string Text = std::string(DescriptorIR) + Body.str();
  auto M = llvm::parseAssemblyString(Text, Err, Ctx);
  if (!M) {
    std::string Msg;
    llvm::raw_string_ostream OS(Msg);
    Err.print("trace-test", OS);
    ADD_FAILURE() << OS.str();
  }
  return M;
}

/// The stop point of \p F on source line \p Line.
inline DbgStopPointInst *stopPointAt(llvm::Function &F, unsigned Line) {
  for (llvm::Instruction &I : llvm::instructions(F))
    if (auto *P = llvm::dyn_cast<DbgStopPointInst>(&I))
      if (P->getLine() == Line)
        return P;
  ADD_FAILURE() << "no stop point on line " << Line;
  return nullptr;
}

/// The instruction or argument of \p F called \p Name.
inline llvm::Value *valueNamed(llvm::Function &F, llvm::StringRef Name) {
  for (llvm::Argument &A : F.args())
    if (A.getName() == Name)
      return &A;
  for (llvm::Instruction &I : llvm::instructions(F))
    if (I.getName() == Name)
      return &I;
  ADD_FAILURE() << "no value " << Name.str();
  return nullptr;
}

/// The lines of the stop points at which \p V holds \p Var; AllRange stays
/// as it is, numbers that are no longer known are left out.
inline std::vector<unsigned> linesOf(const DbgRegTracker &DRT,
                                     const llvm::Value *V,
                                     llvm::GlobalVariable *Var) {
  std::vector<unsigned> Lines;
  const DbgRegTracker::VarMap *Inner = DRT.lookup(V);
  if (!Inner)
    return Lines;
  const DbgRegVNmgr &VN = DRT.getNumbering();
  for (const auto &Entry : *Inner) {
    if (!VN.existDbgVarInfo(Entry.first) ||
        VN.getDbgVarInfo(Entry.first) != Var)
      continue;
    for (unsigned Num : Entry.second) {
      if (Num == DbgRegTracker::AllRange)
        Lines.push_back(Num);
      else if (VN.existDbgStopPoint(Num))
        Lines.push_back(VN.getDbgStopPoint(Num)->getLine());
    }
  }
  std::sort(Lines.begin(), Lines.end());
  return Lines;
}

/// True when \p V holds an entry for \p Var, even with an empty set.
inline bool holdsEntry(const DbgRegTracker &DRT, const llvm::Value *V,
                       llvm::GlobalVariable *Var) {
  const DbgRegTracker::VarMap *Inner = DRT.lookup(V);
  if (!Inner)
    return false;
  const DbgRegVNmgr &VN = DRT.getNumbering();
  for (const auto &Entry : *Inner)
    if (VN.existDbgVarInfo(Entry.first) && VN.getDbgVarInfo(Entry.first) == Var)
      return true;
  return false;
}

/// Sets a boolean option by name, as the command line would.
inline void setBoolOption(llvm::StringRef Name, bool Value) {
  llvm::cl::Option *O = llvm::cl::getRegisteredOptions()[Name];
  ASSERT_NE(O, nullptr);
  O->setNumOccurrencesFlag(llvm::cl::ZeroOrMore);
  O->addOccurrence(0, Name, Value ? "true" : "false");
}

} // namespace testing
} // namespace velmor

#endif // VELMOR_UNITTESTS_ANALYSIS_TRACETESTMODULE_H
