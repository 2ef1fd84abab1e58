//===- GCInfoPrinter.cpp - Collector metadata printer ---------------------===//

#include "velmor/CodeGen/GCInfoPrinter.h"

#include "llvm/ADT/StringExtras.h"
#include "llvm/CodeGen/GCMetadata.h"
#include "llvm/IR/Function.h"
#include "llvm/MC/MCSymbol.h"
#include "llvm/Pass.h"
#include "llvm/Support/raw_ostream.h"

using namespace llvm;

namespace {

class GCInfoPrinter : public FunctionPass {
public:
  static char ID;

  explicit GCInfoPrinter(raw_ostream &OS) : FunctionPass(ID), OS(OS) {}

  StringRef getPassName() const override {
    return "Print Garbage Collector Information";
  }

  void getAnalysisUsage(AnalysisUsage &AU) const override {
    AU.setPreservesAll();
    AU.addRequired<GCModuleInfo>();
  }

  bool runOnFunction(Function &F) override {
    // Only a function that names a collector has collector metadata; asking
    // for the metadata of any other function is an error of the analysis.
    if (!F.hasGC())
      return false;
    GCFunctionInfo &Info = getAnalysis<GCModuleInfo>().getFunctionInfo(F);

    OS << "GC roots for " << F.getName() << ":\n";
    for (auto Root = Info.roots_begin(), E = Info.roots_end(); Root != E;
         ++Root)
      OS << "\t" << Root->Num << "\t" << Root->StackOffset << "[sp]\n";

    OS << "GC safe points for " << F.getName() << ":\n";
    for (const GCPoint &Point : Info) {
      OS << "\t" << Point.Label->getName() << ": post-call, live = {";
      ListSeparator Sep(",");
      for (auto Root = Info.roots_begin(), E = Info.roots_end(); Root != E;
           ++Root)
        OS << Sep << " " << Root->Num;
      OS << " }\n";
    }
    return false;
  }

private:
  raw_ostream &OS;
};

} // namespace

char GCInfoPrinter::ID = 0;

FunctionPass *velmor::createGCInfoPrinter(raw_ostream &OS) {
  return new GCInfoPrinter(OS);
}
