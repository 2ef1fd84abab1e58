//===- CallFrameSizeAnalysis.h - Stack depth per instruction ----*- C++ -*-===//
//
// How many bytes a function has pushed beyond its fixed frame just before
// each of its instructions: the running sum of the stack-pointer moves the
// target reports for pushes, pops and call-frame set-up and release.
//
//===----------------------------------------------------------------------===//

#ifndef VELMOR_CODEGEN_AROUNDALLOCATION_CALLFRAMESIZEANALYSIS_H
#define VELMOR_CODEGEN_AROUNDALLOCATION_CALLFRAMESIZEANALYSIS_H

#include "llvm/ADT/DenseMap.h"
#include "llvm/CodeGen/MachineFunctionPass.h"

#include <cstdint>

namespace velmor {

/// The call-frame size analysis ("callframesize"). It walks the blocks
/// reachable from the entry, giving each block the size its first analysed
/// predecessor ends with; two paths that reach a block with different sizes
/// are an internal error. Blocks not reachable from the entry get no sizes.
class CallFrameSize : public llvm::MachineFunctionPass {
public:
  static char ID;
  CallFrameSize() : CallFrameSize(ID) {}

  llvm::StringRef getPassName() const override {
    return "Call frame size analysis";
  }
  void getAnalysisUsage(llvm::AnalysisUsage &AU) const override;

  /// Records the size before every reachable instruction of \p MF,
  /// replacing what an earlier run recorded. Changes nothing.
  bool runOnMachineFunction(llvm::MachineFunction &MF) override;

  /// The size recorded before \p MI; an instruction the last run did not
  /// see is an internal error.
  virtual int64_t sizeAt(const llvm::MachineInstr *MI) const;

protected:
  explicit CallFrameSize(char &PassID) : llvm::MachineFunctionPass(PassID) {}

private:
  llvm::DenseMap<const llvm::MachineInstr *, int64_t> SizeBeforeInstr;
};

} // namespace velmor

#endif // VELMOR_CODEGEN_AROUNDALLOCATION_CALLFRAMESIZEANALYSIS_H
