//===- Options.h - Options of the flow-sensitive alias analysis -*- C++ -*-===//
//
// The command-line options that the flow-sensitive points-to analysis reads.
// They are defined, in their documented order, in Options.cpp; every one is
// hidden and may be given more than once, the last occurrence winning. For
// every limit whose name contains "max", 0 means no limit.
//
//===----------------------------------------------------------------------===//

#ifndef VELMOR_ANALYSIS_FSALIASANALYSIS_OPTIONS_H
#define VELMOR_ANALYSIS_FSALIASANALYSIS_OPTIONS_H

#include "llvm/Support/CommandLine.h"

#include <string>

namespace velmor {
namespace fsaa {

/// The analyses that createAliasAnalysisPass can build.
enum AA_Type { FSAA = 0 };

extern llvm::cl::opt<AA_Type> AAType;
extern llvm::cl::opt<std::string> FileName;
extern llvm::cl::opt<int> DumpLevel;
extern llvm::cl::opt<bool> Stat;
extern llvm::cl::opt<int> DebugLevel;
extern llvm::cl::opt<bool> CheckUpdates;
extern llvm::cl::opt<bool> AnswerNoAlias;
extern llvm::cl::opt<bool> NoGlobalAlias;
extern llvm::cl::opt<bool> Disabled;
extern llvm::cl::opt<int> Field;
extern llvm::cl::opt<bool> AddressTaken;
extern llvm::cl::opt<int> UseType;
extern llvm::cl::opt<bool> ConsiderUnionMembersAtUsingType;
extern llvm::cl::opt<bool> UseTypeDisabled;
extern llvm::cl::opt<int> MaxIteration;
extern llvm::cl::opt<int> MaxState;
extern llvm::cl::opt<int> MaxPtr;
extern llvm::cl::opt<int> MaxPtm;
extern llvm::cl::opt<int> MaxLocSet;
extern llvm::cl::opt<int> MaxGlobal;
extern llvm::cl::opt<int> MaxFunction;
extern llvm::cl::opt<int> MaxInstructionInModule;
extern llvm::cl::opt<int> MaxInstruction;
extern llvm::cl::opt<int> MaxCall;
extern llvm::cl::opt<int> MaxQuery;
extern llvm::cl::opt<int> IdSetInitSize;
extern llvm::cl::opt<int> IdSetStepSize;
extern llvm::cl::opt<int> MaxRecursiveCount;
extern llvm::cl::opt<bool> GatherAddressTakenOnce;
extern llvm::cl::opt<bool> ReduceGlobal;
extern llvm::cl::opt<bool> GatherRefFuncsForMetadataGlobalVariable;
extern llvm::cl::opt<int> GatherTypeChanged;
extern llvm::cl::opt<bool> TransCallOnce;

/// The number of bits by which an identifier set grows: the value of
/// -fsaa-idset-step-size, at least 1 (a step of 0 or below could never
/// make room for a new member).
unsigned stepSize();

/// The number of bits of a new identifier set (-fsaa-idset-init-size, at
/// least 0).
unsigned initSize();

} // namespace fsaa
} // namespace velmor

#endif // VELMOR_ANALYSIS_FSALIASANALYSIS_OPTIONS_H
