//===- TemporarilyKillDeadMarker.h - Kill and dead flags in a scope -*- C++ -*-===//
//
// A pass that reads kill and dead flags while it works on a function holds
// one of these: its construction computes the flags with a private live-
// variable analysis, its destruction clears every kill and dead flag of
// registers that are not reserved, so that no later pass relies on them.
// Flags on reserved physical registers are never touched. The flags are not
// kept up to date in between: a user that edits the function keeps the
// flags it needs right itself.
//
//===----------------------------------------------------------------------===//

#ifndef VELMOR_CODEGEN_AROUNDALLOCATION_TEMPORARILYKILLDEADMARKER_H
#define VELMOR_CODEGEN_AROUNDALLOCATION_TEMPORARILYKILLDEADMARKER_H

namespace llvm {
class MachineFunction;
} // namespace llvm

namespace velmor {

class TemporarilyKillDeadMarker {
public:
  /// Sets the kill and dead flags of \p MF, which must be in SSA form.
  explicit TemporarilyKillDeadMarker(llvm::MachineFunction &MF);
  /// Clears the kill and dead flags of every register that is not reserved.
  ~TemporarilyKillDeadMarker();

  TemporarilyKillDeadMarker(const TemporarilyKillDeadMarker &) = delete;
  TemporarilyKillDeadMarker &
  operator=(const TemporarilyKillDeadMarker &) = delete;

private:
  llvm::MachineFunction &MF;
};

} // namespace velmor

#endif // VELMOR_CODEGEN_AROUNDALLOCATION_TEMPORARILYKILLDEADMARKER_H
