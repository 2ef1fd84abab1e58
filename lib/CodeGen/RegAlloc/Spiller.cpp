//===- Spiller.cpp - Choosing the spiller ---------------------------------===//

#include "velmor/CodeGen/RegAlloc/Spiller.h"
#include "velmor/CodeGen/RegAlloc/SimpleSpiller.h"

#include "llvm/Support/CommandLine.h"

using namespace llvm;
namespace velmor {

namespace {
enum SpillerName { simple };
} // namespace

static cl::opt<SpillerName>
    SpillerOpt("spiller", cl::desc("Spiller to use: (default: simple)"),
               cl::Prefix,
               cl::values(clEnumVal(simple, "  simple spiller")),
               cl::init(simple));

Spiller::~Spiller() = default;

Spiller *createSpiller() {
  switch (SpillerOpt) {
  case simple:
    return new SimpleSpiller();
  }
  llvm_unreachable("Unreachable!");
}

} // namespace velmor
