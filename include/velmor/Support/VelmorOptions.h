//===- VelmorOptions.h - Options read by many subsystems --------*- C++ -*-===//
//
// The values of the options that several subsystems read. The option objects
// live in VelmorOptions.cpp; readers depend only on these variables.
//
//===----------------------------------------------------------------------===//

#ifndef VELMOR_SUPPORT_VELMOROPTIONS_H
#define VELMOR_SUPPORT_VELMOROPTIONS_H

namespace velmor {

namespace OptLevel {
enum Level { Nothing = 0, Default = 1, Size = 2, Speed = 3 };
} // namespace OptLevel

extern OptLevel::Level OptimizeLevel;
extern bool EnableDebugInfo;
extern bool EmitDebugInformationForGDB;
extern unsigned FunctionInlineSize;
extern bool InterproceduralOptimization;
extern unsigned LoopUnrollingMaximumNumber;
extern int MaxStoresPerMemcpy;
extern bool EnableConvVecCastToIntrinsic;
extern bool UseLLVMGCC;
extern bool RejectI64;
extern bool RejectI64Bo;
extern bool RejectUnsignedCmp;
extern bool OptimizeForSize;

} // namespace velmor

#endif // VELMOR_SUPPORT_VELMOROPTIONS_H
