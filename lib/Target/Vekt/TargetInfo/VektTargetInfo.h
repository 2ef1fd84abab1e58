//===- VektTargetInfo.h - The Vekt target object ----------------*- C++ -*-===//

#ifndef VELMOR_TARGET_VEKT_TARGETINFO_VEKTTARGETINFO_H
#define VELMOR_TARGET_VEKT_TARGETINFO_VEKTTARGETINFO_H

namespace llvm {
class Target;
} // namespace llvm

namespace velmor {
llvm::Target &getTheVektTarget();
} // namespace velmor

#endif // VELMOR_TARGET_VEKT_TARGETINFO_VEKTTARGETINFO_H
