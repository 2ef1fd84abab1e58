//===- Options.cpp - Options of the flow-sensitive alias analysis ---------===//

#include "velmor/Analysis/FSAliasAnalysis/Options.h"

#include <algorithm>

using namespace llvm;

namespace velmor {
namespace fsaa {

// Every option is hidden, has no description text and may occur more than
// once; the interprocedural analysis adds its own options beside these.
#define FSAA_OPT(Type, Var, Name, Default)                                     \
  cl::opt<Type> Var(Name, cl::Hidden, cl::ZeroOrMore, cl::init(Default))

cl::opt<AA_Type> AAType("aa-type", cl::Hidden, cl::ZeroOrMore,
                        cl::init(FSAA),
                        cl::values(clEnumValN(FSAA, "fsaa", "fsaa")));
FSAA_OPT(std::string, FileName, "fsaa-name", "fsaa");
FSAA_OPT(int, DumpLevel, "fsaa-dump", 0);
FSAA_OPT(bool, Stat, "fsaa-stat", false);
FSAA_OPT(int, DebugLevel, "fsaa-debug", 0);
FSAA_OPT(bool, CheckUpdates, "fsaa-check", false);
FSAA_OPT(bool, AnswerNoAlias, "fsaa-noalias", false);
FSAA_OPT(bool, NoGlobalAlias, "fsaa-noglobalalias", false);
FSAA_OPT(bool, Disabled, "fsaa-disabled", false);
FSAA_OPT(int, Field, "fsaa-field", 0);
FSAA_OPT(bool, AddressTaken, "fsaa-addresstaken", false);
FSAA_OPT(int, UseType, "fsaa-use-type", 3);
FSAA_OPT(bool, ConsiderUnionMembersAtUsingType,
         "fsaa-consider-union-members-at-using-type", true);
FSAA_OPT(bool, UseTypeDisabled, "fsaa-use-type-disabled", false);
FSAA_OPT(int, MaxIteration, "fsaa-max-iteration", 0);
FSAA_OPT(int, MaxState, "fsaa-max-state", 0);
FSAA_OPT(int, MaxPtr, "fsaa-max-ptr", 0);
FSAA_OPT(int, MaxPtm, "fsaa-max-ptm", 0);
FSAA_OPT(int, MaxLocSet, "fsaa-max-locset", 0);
FSAA_OPT(int, MaxGlobal, "fsaa-max-global", 0);
FSAA_OPT(int, MaxFunction, "fsaa-max-function", 0);
FSAA_OPT(int, MaxInstructionInModule, "fsaa-max-instruction-in-module", 0);
FSAA_OPT(int, MaxInstruction, "fsaa-max-instruction", 0);
FSAA_OPT(int, MaxCall, "fsaa-max-call", 0);
FSAA_OPT(int, MaxQuery, "fsaa-max-query", 0);
FSAA_OPT(int, IdSetInitSize, "fsaa-idset-init-size", 100);
FSAA_OPT(int, IdSetStepSize, "fsaa-idset-step-size", 100);
FSAA_OPT(int, MaxRecursiveCount, "fsaa-max-recursive-count", 15);
FSAA_OPT(bool, GatherAddressTakenOnce, "fsaa-gather-address-taken-once", true);
FSAA_OPT(bool, ReduceGlobal, "fsaa-reduce-global", true);
FSAA_OPT(bool, GatherRefFuncsForMetadataGlobalVariable,
         "fsaa-gather-ref-funcs-for-metadata-global-variable", false);
FSAA_OPT(int, GatherTypeChanged, "fsaa-gather-type-changed", 0);
FSAA_OPT(bool, TransCallOnce, "fsaa-trans-call-once", true);

#undef FSAA_OPT

unsigned stepSize() { return static_cast<unsigned>(std::max(1, IdSetStepSize.getValue())); }

unsigned initSize() { return static_cast<unsigned>(std::max(0, IdSetInitSize.getValue())); }

} // namespace fsaa
} // namespace velmor
