//===- VelmorOptions.cpp - Options read by many subsystems ----------------===//

#include "velmor/Support/VelmorOptions.h"
#include "llvm/Support/CommandLine.h"

using namespace llvm;

namespace velmor {

OptLevel::Level OptimizeLevel = OptLevel::Default;
bool EnableDebugInfo = false;
bool EmitDebugInformationForGDB = false;
unsigned FunctionInlineSize = 0;
bool InterproceduralOptimization = false;
unsigned LoopUnrollingMaximumNumber = 0;
int MaxStoresPerMemcpy = -1;
bool EnableConvVecCastToIntrinsic = false;
bool UseLLVMGCC = false;
bool RejectI64 = false;
bool RejectI64Bo = false;
bool RejectUnsignedCmp = false;
bool OptimizeForSize = false;

} // namespace velmor

using namespace velmor;

static cl::opt<OptLevel::Level, true> OptimizeLevelOpt(
    "optimize-level", cl::Hidden, cl::desc("Specifies the optimization level"),
    cl::location(OptimizeLevel), cl::init(OptLevel::Default),
    cl::values(clEnumValN(OptLevel::Nothing, "nothing", "Do not optimize"),
               clEnumValN(OptLevel::Default, "default",
                          "Optimizes without the influence for a debug"),
               clEnumValN(OptLevel::Size, "size",
                          "Optimizes with emphasis on code size"),
               clEnumValN(OptLevel::Speed, "speed",
                          "Optimizes with emphasis on execution performance")));

static cl::opt<bool, true> EnableDebugInfoOpt("enable-debug-info", cl::Hidden,
                                              cl::desc("Enable Debug Info"),
                                              cl::location(EnableDebugInfo));

static cl::opt<bool, true>
    EmitDebugInformationForGDBOpt("ri2-dwarf-emit-debug-information-for-gdb",
                                  cl::Hidden,
                                  cl::desc("Emit debug information for gdb."),
                                  cl::location(EmitDebugInformationForGDB));

static cl::opt<unsigned, true>
    InlineSizeVektOpt("value-of-inline-size-for-vekt", cl::Hidden,
                      cl::desc("Inline expansion size of the function."),
                      cl::location(FunctionInlineSize));

static cl::opt<unsigned, true>
    InlineSizeZinOpt("value-of-inline-size-for-zin", cl::Hidden,
                     cl::desc("Inline expansion size of the function."),
                     cl::location(FunctionInlineSize));

static cl::opt<bool, true>
    InterproceduralOpt("interprocedural-opts", cl::Hidden,
                       cl::desc("Run the Optimizations between procedures"),
                       cl::location(InterproceduralOptimization));

static cl::opt<unsigned, true> UnrollingMaxFactorOpt(
    "unrolling-max-factor", cl::Hidden,
    cl::desc("The maximum factor for automatic Perfect Nested loop unrolling"),
    cl::location(LoopUnrollingMaximumNumber));

static cl::opt<int, true>
    MaxStoresPerMemcpyOpt("max-stores-per-memcpy", cl::Hidden,
                          cl::location(MaxStoresPerMemcpy));

static cl::opt<bool, true>
    ConvVecCastOpt("enable-convert-vector-cast-to-intrinsic-for-fenn",
                   cl::desc("Convert Vector Type bitcast To Intrinsic"),
                   cl::location(EnableConvVecCastToIntrinsic));

static cl::opt<bool, true> UseLLVMGCCOpt("use-llvm-gcc",
                                         cl::desc("Use llvm-gcc as front-end"),
                                         cl::location(UseLLVMGCC));

static cl::opt<bool, true> RejectI64Opt("opt-reject-i64",
                                        cl::desc("Rejects i64 instructions"),
                                        cl::location(RejectI64));

static cl::opt<bool, true>
    RejectI64BoOpt("opt-reject-i64-binary-operator",
                   cl::desc("Rejects i64 binary operator"),
                   cl::location(RejectI64Bo));

static cl::opt<bool, true> RejectUnsignedCmpOpt(
    "opt-reject-unsigned-cmp",
    cl::desc("Suppress the occurrence of an unsigned integer compare "
             "instructions"),
    cl::location(RejectUnsignedCmp));

static cl::opt<bool, true> OptimizeForSizeOpt("optimize-size",
                                              cl::desc("Optimize for size."),
                                              cl::location(OptimizeForSize));
