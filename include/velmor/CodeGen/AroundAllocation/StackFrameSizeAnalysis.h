//===- StackFrameSizeAnalysis.h - Stack depth beyond the frame --*- C++ -*-===//
//
// The call-frame size analysis for code after frame layout: how far the
// stack pointer stands beyond the function's laid-out frame just before an
// instruction, once the prologue's own allocation counts as a stack move.
//
//===----------------------------------------------------------------------===//

#ifndef VELMOR_CODEGEN_AROUNDALLOCATION_STACKFRAMESIZEANALYSIS_H
#define VELMOR_CODEGEN_AROUNDALLOCATION_STACKFRAMESIZEANALYSIS_H

#include "velmor/CodeGen/AroundAllocation/CallFrameSizeAnalysis.h"

namespace llvm {
class MachineFrameInfo;
} // namespace llvm

namespace velmor {

/// Not in any pass registry: its users construct it, run it on a function
/// themselves and then ask sizeAt.
class StackFrameSize : public CallFrameSize {
public:
  static char ID;
  StackFrameSize() : CallFrameSize(ID) {}

  llvm::StringRef getPassName() const override {
    return "Stack frame size analysis";
  }
  /// Remembers \p MF's frame information (borrowed, it must outlive the
  /// queries) and records the sizes of the base analysis.
  bool runOnMachineFunction(llvm::MachineFunction &MF) override;
  /// The base analysis's size before \p MI minus the frame's stack size.
  int64_t sizeAt(const llvm::MachineInstr *MI) const override;

private:
  const llvm::MachineFrameInfo *FrameInfo = nullptr;
};

} // namespace velmor

#endif // VELMOR_CODEGEN_AROUNDALLOCATION_STACKFRAMESIZEANALYSIS_H
