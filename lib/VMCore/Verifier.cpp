//===- Verifier.cpp - The module verifier of both programs ----------------===//
//
// The checks are LLVM 14's verifyModule. A broken module is handled by one
// of three actions; the collected report is written only when
// -print-bitcode-if-broken asks for it. Under -opt-reject-i64 every
// instruction is also checked for integers wider than 32 bits, which the
// targets cannot hold; the first one ends the run with an internal error.
//
//===----------------------------------------------------------------------===//

#include "velmor/IR/Verifier.h"
#include "velmor/PassTable/PassTable.h"
#include "velmor/Support/ErrorHandling.h"
#include "velmor/Support/VelmorOptions.h"

#include "llvm/IR/Function.h"
#include "llvm/IR/InstIterator.h"
#include "llvm/IR/Module.h"
#include "llvm/IR/Verifier.h"
#include "llvm/Pass.h"
#include "llvm/Support/CommandLine.h"
#include "llvm/Support/raw_ostream.h"

using namespace llvm;
using namespace velmor;

static cl::opt<bool> PrintBitcodeIfBroken("print-bitcode-if-broken",
                                          cl::Hidden, cl::init(false),
                                          cl::desc("Print bitcode if broken"));

static const char VerifierSource[] = "lib/VMCore/Verifier";

static bool isWideInteger(const Type *Ty) {
  return Ty->isIntegerTy() && Ty->getIntegerBitWidth() > 32;
}

static void rejectWideIntegers(const Function &F) {
  for (const Instruction &I : instructions(F)) {
    if (isWideInteger(I.getType()))
      InternalLogicalError("Result is longer than 32bits.", VerifierSource,
                           2056);
    for (const Use &Op : I.operands())
      if (Op && isWideInteger(Op->getType()))
        InternalLogicalError("Operand is longer than 32bits.", VerifierSource,
                             2113);
  }
}

/// LLVM's checks and the failure action.
static bool checkModule(const Module &M, VerifierFailureAction Action,
                        raw_ostream *Err) {
  std::string Report;
  raw_string_ostream OS(Report);
  bool BrokenDebugInfo = false;
  if (!llvm::verifyModule(M, &OS, &BrokenDebugInfo))
    return false;

  OS << "Broken module found, ";
  switch (Action) {
  case AbortProcessAction:
    OS << "compilation aborted!\n";
    if (PrintBitcodeIfBroken)
      (Err ? *Err : errs()) << OS.str();
    VELMOR_INTERNAL_ERROR("Broken module found, compilation aborted!");
  case PrintMessageAction:
    OS << "verification continues.\n";
    if (PrintBitcodeIfBroken)
      (Err ? *Err : errs()) << OS.str();
    return false;
  case ReturnStatusAction:
    OS << "compilation terminated.\n";
    return true;
  }
  VELMOR_INTERNAL_ERROR("Unknown verifier failure action");
}

bool velmor::verifyModule(const Module &M, VerifierFailureAction Action,
                          raw_ostream *Err) {
  if (RejectI64)
    for (const Function &F : M)
      rejectWideIntegers(F);
  return checkModule(M, Action, Err);
}

namespace {

/// Checks the integer widths function by function and the whole module once
/// all functions are through, so that LLVM's checks see each function after
/// the passes ahead of the verifier.
class Verifier : public FunctionPass {
  VerifierFailureAction Action;

public:
  static char ID;
  explicit Verifier(VerifierFailureAction Action = AbortProcessAction)
      : FunctionPass(ID), Action(Action) {}

  StringRef getPassName() const override { return "Module Verifier"; }
  void getAnalysisUsage(AnalysisUsage &AU) const override {
    AU.setPreservesAll();
  }
  bool runOnFunction(Function &F) override {
    if (RejectI64)
      rejectWideIntegers(F);
    return false;
  }
  bool doFinalization(Module &M) override {
    checkModule(M, Action, nullptr);
    return false;
  }
};

/// Checks that every block ends in a terminator, which the dominator tree
/// and the verifier itself rely on.
class PreVerifier : public FunctionPass {
public:
  static char ID;
  PreVerifier() : FunctionPass(ID) {}

  StringRef getPassName() const override {
    return "Preliminary module verification";
  }
  void getAnalysisUsage(AnalysisUsage &AU) const override {
    AU.setPreservesAll();
  }
  bool runOnFunction(Function &F) override {
    for (const BasicBlock &BB : F)
      if (!BB.getTerminator()) {
        errs() << "Basic Block in function '" << F.getName()
               << "' does not have terminator!\n";
        BB.printAsOperand(errs(), true);
        errs() << "\n";
        VELMOR_INTERNAL_ERROR("Broken module, no Basic Block terminator!");
      }
    return false;
  }
};

} // namespace

char Verifier::ID = 0;
char PreVerifier::ID = 0;

// LLVM's registry names them in -debug-pass=Arguments listings.
static RegisterPass<Verifier> LLVMVerifierRegistration("verify",
                                                       "Module Verifier");
static RegisterPass<PreVerifier>
    LLVMPreVerifierRegistration("preverify", "Preliminary module verification");
static RegisterVelmorPass VerifierRegistration("verify", "Module Verifier",
                                               velmor::callDefaultCtor<Verifier>);
static RegisterVelmorPass
    PreVerifierRegistration("preverify", "Preliminary module verification",
                            velmor::callDefaultCtor<PreVerifier>);

FunctionPass *velmor::createVerifierPass(VerifierFailureAction Action) {
  return new Verifier(Action);
}

FunctionPass *velmor::createPreVerifierPass() { return new PreVerifier(); }
