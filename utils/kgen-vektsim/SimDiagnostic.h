//===- SimDiagnostic.h - Errors of the Vekt simulator and their statuses --===//
//
// Every way a simulation can end other than by the program's own exit has
// an exit status of its own, so that tests tell them apart.
//
//===----------------------------------------------------------------------===//

#ifndef KGEN_VEKTSIM_SIMDIAGNOSTIC_H
#define KGEN_VEKTSIM_SIMDIAGNOSTIC_H

#include <string>

namespace velmor {
namespace vektsim {

enum SimExitStatus {
  /// An instruction or directive the simulator does not support.
  UnsupportedStatus = 240,
  /// The program did something the machine would trap on.
  FaultStatus = 241,
  /// The step budget ran out.
  StepBudgetStatus = 242,
  /// Bad command line or bad input (unreadable file, duplicate or undefined
  /// symbol, malformed statement).
  InputErrorStatus = 243,
};

/// One error: the exit status and the line that explains it.
struct SimDiagnostic {
  int Status = 0;
  std::string Message;

  bool failed() const { return Status != 0; }
  void set(int S, std::string M) {
    Status = S;
    Message = std::move(M);
  }
};

} // namespace vektsim
} // namespace velmor

#endif // KGEN_VEKTSIM_SIMDIAGNOSTIC_H
