//===- NativeRoutines.cpp - Routines the Vekt simulator runs natively -----===//
//
// The table from assembly symbols to the routines that kgen-vektsim runs on
// the host in place of simulated code.
//
//===----------------------------------------------------------------------===//

#include "VektSimMachine.h"

#include "llvm/ADT/StringMap.h"

using namespace velmor::vektsim;

namespace {

NativeResult putcharRoutine(MachineState &State, Memory &, llvm::raw_ostream &Out) {
  Out << static_cast<char>(State.R[1]);
  NativeResult Result;
  Result.ResultRegs = 1u << 1;
  return Result;
}

NativeResult exitRoutine(MachineState &State, Memory &, llvm::raw_ostream &) {
  NativeResult Result;
  Result.Status = NativeResult::Exited;
  Result.ExitStatus = static_cast<int>(State.R[1] & 0xFF);
  return Result;
}

NativeResult abortRoutine(MachineState &, Memory &, llvm::raw_ostream &) {
  NativeResult Result;
  Result.Status = NativeResult::Exited;
  Result.ExitStatus = 134;
  return Result;
}

} // namespace

NativeRoutine velmor::vektsim::findNativeRoutine(llvm::StringRef Symbol) {
  static const llvm::StringMap<NativeRoutine> Routines = {
      {"_putchar", putcharRoutine},
      {"_exit", exitRoutine},
      {"_abort", abortRoutine},
  };
  auto It = Routines.find(Symbol);
  return It == Routines.end() ? nullptr : It->second;
}
