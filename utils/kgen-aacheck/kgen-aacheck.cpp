//===- kgen-aacheck.cpp - Running LLVM's memory passes on our answers -----===//
//
// Reads an LLVM 14 module (textual IR or bitcode), promotes its stack slots
// and runs LLVM 14's GVN, LICM, DSE and MemCpyOpt, each right behind a new
// flow-sensitive alias analysis, and writes the module as textual IR. These
// passes act on every NoAlias answer, so running the result (for example
// with lli-14) against the input shows any wrong answer as wrong output.
//
//===----------------------------------------------------------------------===//

#include "velmor/Analysis/FSAliasAnalysis/FSAliasAnalysis.h"

#include "llvm/IR/LLVMContext.h"
#include "llvm/IR/LegacyPassManager.h"
#include "llvm/IR/Module.h"
#include "llvm/IR/Verifier.h"
#include "llvm/IRReader/IRReader.h"
#include "llvm/Support/CommandLine.h"
#include "llvm/Support/FileSystem.h"
#include "llvm/Support/InitLLVM.h"
#include "llvm/Support/SourceMgr.h"
#include "llvm/Support/raw_ostream.h"
#include "llvm/Transforms/Scalar.h"
#include "llvm/Transforms/Scalar/GVN.h"
#include "llvm/Transforms/Utils.h"

using namespace llvm;

static cl::opt<std::string> InputFilename(cl::Positional, cl::init("-"),
                                          cl::desc("<input module>"));
static cl::opt<std::string> OutputFilename("o", cl::init("-"),
                                           cl::desc("Output file"));

int main(int Argc, char **Argv) {
  InitLLVM X(Argc, Argv);
  cl::ParseCommandLineOptions(
      Argc, Argv, "LLVM's memory passes behind the flow-sensitive analysis\n");

  LLVMContext Context;
  SMDiagnostic Err;
  std::unique_ptr<Module> M = parseIRFile(InputFilename, Err, Context);
  if (!M) {
    Err.print(Argv[0], errs());
    return 1;
  }

  legacy::PassManager PM;
  PM.add(createPromoteMemoryToRegisterPass());
  // Each memory pass gets a fresh analysis: a pass that changes the function
  // ends the previous analysis's answers.
  PM.add(velmor::createAliasAnalysisPass());
  PM.add(createGVNPass());
  PM.add(createLoopSimplifyPass());
  PM.add(createLCSSAPass());
  PM.add(velmor::createAliasAnalysisPass());
  PM.add(createLICMPass());
  PM.add(velmor::createAliasAnalysisPass());
  PM.add(createDeadStoreEliminationPass());
  PM.add(velmor::createAliasAnalysisPass());
  PM.add(createMemCpyOptPass());
  PM.add(createVerifierPass());
  PM.run(*M);

  std::error_code EC;
  raw_fd_ostream Out(OutputFilename, EC, sys::fs::OF_Text);
  if (EC) {
    errs() << Argv[0] << ": " << OutputFilename << ": " << EC.message()
           << "\n";
    return 1;
  }
  M->print(Out, nullptr);
  return 0;
}
