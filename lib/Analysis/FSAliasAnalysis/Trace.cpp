//===- Trace.cpp - Trace log of the flow-sensitive alias analysis ---------===//

#include "velmor/Analysis/FSAliasAnalysis/Trace.h"

#include "velmor/Analysis/FSAliasAnalysis/Options.h"
#include "velmor/Support/ErrorHandling.h"

#include "llvm/IR/BasicBlock.h"
#include "llvm/IR/Function.h"
#include "llvm/IR/GlobalVariable.h"
#include "llvm/Support/raw_ostream.h"

using namespace llvm;

namespace velmor {
namespace fsaa {

Log hLog;

std::ofstream &dout() {
  static std::ofstream Stream;
  return Stream;
}

std::ofstream &sout() {
  static std::ofstream Stream;
  return Stream;
}

bool traces(int Level) { return DumpLevel > Level; }

std::string Log::indent() const { return std::string(2 * Depth, ' '); }

void Log::line(const std::string &Text, int Level) {
  if (!traces(Level))
    return;
  dout() << indent() << Text << std::endl;
}

void Log::begin(const char *Name, int Level) {
  if (traces(Level))
    line(std::string("[") + Name + "] {", Level);
  ++Depth;
}

void Log::begin(const Value *V, int Level) {
  if (traces(Level))
    line("[" + V->getName().str() + "] {", Level);
  ++Depth;
}

void Log::end(int Level) {
  --Depth;
  line("}", Level);
}

static const char *linkageName(GlobalValue::LinkageTypes L) {
  switch (L) {
  case GlobalValue::ExternalLinkage:
    return "ExternalLinkage";
  case GlobalValue::AvailableExternallyLinkage:
    return "AvailableExternallyLinkage";
  case GlobalValue::LinkOnceAnyLinkage:
  case GlobalValue::LinkOnceODRLinkage:
    return "LinkOnceLinkage";
  case GlobalValue::WeakAnyLinkage:
  case GlobalValue::WeakODRLinkage:
    return "WeakLinkage";
  case GlobalValue::AppendingLinkage:
    return "AppendingLinkage";
  case GlobalValue::InternalLinkage:
    return "InternalLinkage";
  case GlobalValue::PrivateLinkage:
    return "PrivateLinkage";
  case GlobalValue::ExternalWeakLinkage:
    return "ExternalWeakLinkage";
  case GlobalValue::CommonLinkage:
    return "CommonLinkage";
  }
  return "";
}

std::string Value_show(const Value *V) {
  std::string Text;
  raw_string_ostream OS(Text);
  if (isa<BasicBlock>(V) || isa<Function>(V)) {
    OS << V->getName();
  } else if (const auto *GV = dyn_cast<GlobalVariable>(V)) {
    OS << "@" << GV->getName() << " : " << *GV->getType() << " : "
       << linkageName(GV->getLinkage());
  } else {
    V->print(OS);
  }
  OS.flush();
  size_t Start = Text.find_first_not_of(" \t");
  if (Start != std::string::npos)
    Text.erase(0, Start);
  size_t Cut = Text.find_first_of(";\n");
  if (Cut != std::string::npos)
    Text.erase(Cut);
  return Text;
}

void assertionFailed(unsigned Line) {
  if (traces(0))
    dout() << hLog.indent() << "assert fail at " << Line << std::endl;
  InternalLogicalError("H_ASSERT", "lib/Analysis/FSAliasAnalysis", Line);
}

} // namespace fsaa
} // namespace velmor
