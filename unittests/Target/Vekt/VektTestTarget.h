//===- VektTestTarget.h - A Vekt target machine for the tests ---*- C++ -*-===//

#ifndef VELMOR_UNITTESTS_TARGET_VEKT_VEKTTESTTARGET_H
#define VELMOR_UNITTESTS_TARGET_VEKT_VEKTTESTTARGET_H

#include "VektTargetMachine.h"
#include "velmor/Target/TargetLinking.h"
#include "velmor/Target/VelmorTargetRegistry.h"

#include "llvm/IR/LLVMContext.h"
#include "llvm/IR/Module.h"

#include <memory>

namespace velmor {

/// A Vekt target machine built the way the driver builds it, for the
/// current option values.
inline std::unique_ptr<VektTargetMachine>
createTestVektTarget(llvm::StringRef CPU = "", llvm::StringRef FS = "") {
  static llvm::LLVMContext Context;
  static llvm::Module M("test", Context);
  linkVektTarget();
  const VelmorTargetEntry *E = lookupVelmorTarget("vekt");
  return std::unique_ptr<VektTargetMachine>(
      static_cast<VektTargetMachine *>(E->Ctor(*E->TheTarget, M, CPU, FS)));
}

} // namespace velmor

#endif // VELMOR_UNITTESTS_TARGET_VEKT_VEKTTESTTARGET_H
