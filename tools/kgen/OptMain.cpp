//===- OptMain.cpp - The optimiser driver ---------------------------------===//

#include "Drivers.h"

#include "llvm/IR/LegacyPassManager.h"
#include "llvm/IR/Module.h"
#include "llvm/IR/Verifier.h"
#include "llvm/Pass.h"

using namespace llvm;

bool velmor::optmain(char **Argv, Module &M, const std::string &InputFilename,
                     bool NoVerify) {
  legacy::PassManager Passes;
  if (!NoVerify)
    Passes.add(createVerifierPass());
  Passes.run(M);
  return false;
}
