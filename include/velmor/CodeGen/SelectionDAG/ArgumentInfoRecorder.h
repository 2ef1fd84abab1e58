//===- ArgumentInfoRecorder.h - Argument places on a lowering ---*- C++ -*-===//
//
// The table of argument places that a target's lowering keeps for the
// function being selected. A target lowering mixes this class in, so that
// code holding only an llvm::TargetLowering finds the table by a dynamic
// cast; its argument lowering fills the table and the selector empties it
// after each function, so that it holds one function's arguments at a time.
//
//===----------------------------------------------------------------------===//

#ifndef VELMOR_CODEGEN_SELECTIONDAG_ARGUMENTINFORECORDER_H
#define VELMOR_CODEGEN_SELECTIONDAG_ARGUMENTINFORECORDER_H

#include "velmor/CodeGen/SelectionDAG/ArgumentInfo.h"

namespace velmor {

class ArgumentInfoRecorder {
public:
  virtual ~ArgumentInfoRecorder();

  /// The places of the current function's arguments. LLVM's argument
  /// lowering is a const member of the lowering, hence the const access.
  ArgumentInfoTable &getArgumentInfoTable() const { return Table; }

private:
  mutable ArgumentInfoTable Table;
};

} // namespace velmor

#endif // VELMOR_CODEGEN_SELECTIONDAG_ARGUMENTINFORECORDER_H
