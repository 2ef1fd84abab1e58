//===- VektTargetInfo.cpp - The Vekt target object -------------------------===//

#include "TargetInfo/VektTargetInfo.h"

#include "llvm/MC/TargetRegistry.h"

llvm::Target &velmor::getTheVektTarget() {
  static llvm::Target TheVektTarget;
  return TheVektTarget;
}
