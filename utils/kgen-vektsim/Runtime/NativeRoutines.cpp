//===- NativeRoutines.cpp - Routines the Vekt simulator runs natively -----===//
//
// The table from assembly symbols to the routines that kgen-vektsim runs on
// the host in place of simulated code.
//
//===----------------------------------------------------------------------===//

#include "NativeRoutineList.h"
#include "VektSimMachine.h"

#include "llvm/ADT/StringMap.h"

using namespace velmor::vektsim;

NativeRoutine velmor::vektsim::findNativeRoutine(llvm::StringRef Symbol) {
  static const llvm::StringMap<NativeRoutine> Routines = {
#define NATIVE_ROUTINE(Symbol, Function) {Symbol, routines::Function},
#include "NativeRoutines.def"
  };
  auto It = Routines.find(Symbol);
  return It == Routines.end() ? nullptr : It->second;
}
