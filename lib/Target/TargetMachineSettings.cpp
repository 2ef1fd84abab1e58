//===- TargetMachineSettings.cpp - Code-generation settings ---------------===//
//
// The options behind the code-generation settings. Each keeps its value in a
// global of namespace velmor or in the option object itself, read through
// the queries of TargetMachineSettings.h.
//
//===----------------------------------------------------------------------===//

#include "velmor/Target/TargetMachineSettings.h"
#include "velmor/Support/MapFileOption.h"

#include "llvm/Support/CommandLine.h"

using namespace llvm;
using namespace velmor;

bool velmor::PrintMachineCode;
bool velmor::NoFramePointerElim;
bool velmor::NoExcessFPPrecision;
bool velmor::UnsafeFPMath;
bool velmor::FiniteOnlyFPMathOption;
bool velmor::HonorSignDependentRoundingFPMathOption;
bool velmor::UseSoftFloat;
bool velmor::NoZerosInBSS;
bool velmor::ExceptionHandling;
bool velmor::UnwindTablesMandatory;
CodeModelOption::Model velmor::CMModel;
bool velmor::RealignStack;
unsigned velmor::StackAlignment;
RelocModel::Model velmor::RelocationModel;
unsigned velmor::BranchSelectionIterationCount;
bool velmor::CheckDebugLoc;
bool velmor::SimplifyFloatUnsignedConversion;
bool velmor::StructArgCopyIsAlwaysInline;
bool velmor::SMapOptimizationIsActive;
bool velmor::NoUsePIDRegister;
MaxConstSectionsSizeInBits::SectionsSize velmor::MaxConstSectionsSize;
bool velmor::PreEmitInstrScheduling;
unsigned velmor::PreEmitInstrSchedulingWindowSize;
bool velmor::PreRegAllocInstrScheduling;
SwitchOptionType::Type velmor::SwitchType;
bool velmor::AvoidInternalErrorFromDebugInfo;
bool velmor::GenerateModuleOptimizeInfo;
unsigned velmor::IntSize;
bool velmor::OutputUnknownLineNumber;
bool velmor::RI2FileOutput = false;
std::string velmor::OutputRI2name;

namespace {
/// Parser of option -ri2, whose value is optional: every occurrence turns
/// the debug-output file on and names it by the value, possibly empty.
class RI2OptParser : public cl::parser<std::string> {
public:
  using cl::parser<std::string>::parser;

  bool parse(cl::Option &O, StringRef ArgName, StringRef Arg,
             std::string &Value) {
    RI2FileOutput = true;
    OutputRI2name = Arg.str();
    Value = Arg.str();
    return false;
  }
};
} // namespace

static cl::opt<bool, true>
    PrintMachineCodeOpt("print-machineinstrs",
                        cl::desc("Print generated machine code"),
                        cl::location(PrintMachineCode), cl::init(false));

static cl::opt<bool, true>
    DisableFPElim("disable-fp-elim",
                  cl::desc("Disable frame pointer elimination optimization"),
                  cl::location(NoFramePointerElim), cl::init(false));

static cl::opt<bool, true> DisableExcessPrecision(
    "disable-excess-fp-precision",
    cl::desc("Disable optimizations that may increase FP precision"),
    cl::location(NoExcessFPPrecision), cl::init(false));

static cl::opt<bool, true> EnableUnsafeFPMath(
    "enable-unsafe-fp-math",
    cl::desc("Enable optimizations that may decrease FP precision"),
    cl::location(UnsafeFPMath), cl::init(false));

static cl::opt<bool, true> EnableFiniteOnlyFPMath(
    "enable-finite-only-fp-math",
    cl::desc("Enable optimizations that assumes non- NaNs / +-Infs"),
    cl::location(FiniteOnlyFPMathOption), cl::init(false));

static cl::opt<bool, true> EnableHonorSignDependentRoundingFPMath(
    "enable-sign-dependent-rounding-fp-math", cl::Hidden,
    cl::desc("Force codegen to assume rounding mode can change dynamically"),
    cl::location(HonorSignDependentRoundingFPMathOption), cl::init(false));

static cl::opt<bool, true>
    GenerateSoftFloatCalls("soft-float",
                           cl::desc("Generate software floating point library "
                                    "calls"),
                           cl::location(UseSoftFloat), cl::init(false));

static cl::opt<bool, true> DontPlaceZerosInBSS(
    "nozero-initialized-in-bss",
    cl::desc("Don't place zero-initialized symbols into bss section"),
    cl::location(NoZerosInBSS), cl::init(false));

static cl::opt<bool, true> EnableExceptionHandling(
    "enable-eh",
    cl::desc("Emit DWARF exception handling (default if target supports)"),
    cl::location(ExceptionHandling), cl::init(false));

static cl::opt<bool, true>
    EnableUnwindTables("unwind-tables",
                       cl::desc("Generate unwinding tables for all functions"),
                       cl::location(UnwindTablesMandatory), cl::init(false));

static cl::opt<CodeModelOption::Model, true> CodeModelOpt(
    "code-model", cl::desc("Choose code model"), cl::location(CMModel),
    cl::init(CodeModelOption::Default),
    cl::values(
        clEnumValN(CodeModelOption::Default, "default",
                   "  Target default code model"),
        clEnumValN(CodeModelOption::Small, "small", "  Small code model"),
        clEnumValN(CodeModelOption::Kernel, "kernel", "  Kernel code model"),
        clEnumValN(CodeModelOption::Medium, "medium", "  Medium code model"),
        clEnumValN(CodeModelOption::Large, "large", "  Large code model")));

static cl::opt<bool, true>
    EnableRealignStack("realign-stack", cl::desc("Realign stack if needed"),
                       cl::location(RealignStack), cl::init(true));

static cl::opt<unsigned, true>
    OverrideStackAlignment("stack-alignment",
                           cl::desc("Override default stack alignment"),
                           cl::location(StackAlignment), cl::init(0));

static cl::opt<bool>
    PerformTailCallOpt("tailcallopt",
                       cl::desc("Turn on tail call optimization."));

static cl::opt<RelocModel::Model, true> RelocationModelOpt(
    "relocation-model", cl::desc("Choose relocation model"),
    cl::location(RelocationModel), cl::init(RelocModel::Default),
    cl::values(
        clEnumValN(RelocModel::Default, "default",
                   "  Target default relocation model"),
        clEnumValN(RelocModel::Static, "static", "  Non-relocatable code"),
        clEnumValN(RelocModel::PIC, "pic",
                   "  Fully relocatable, position independent code"),
        clEnumValN(RelocModel::DynamicNoPIC, "dynamic-no-pic",
                   "  Relocatable external references, non-relocatable code"),
        clEnumValN(
            RelocModel::ROPI, "ropi",
            "  Code and read-only data relocatable, accessed PC-relative"),
        clEnumValN(
            RelocModel::RWPI, "rwpi",
            "  Read-write data relocatable, accessed relative to static base"),
        clEnumValN(RelocModel::ROPI_RWPI, "ropi-rwpi",
                   "  Combination of ropi and rwpi")));

static cl::opt<unsigned, true> BranchSelectionIterationCountOpt(
    "branch-selection-iteration-count", cl::Hidden,
    cl::desc("count of branch selection iteration"),
    cl::location(BranchSelectionIterationCount), cl::init(4));

static cl::opt<bool, true> CheckDebugLocOpt("check-debug-loc", cl::Hidden,
                                            cl::location(CheckDebugLoc),
                                            cl::init(false));

static cl::opt<DoubleSize::Size> DoubleSizeOpt(
    "double-size", cl::Hidden, cl::desc("Specifies double size.(default=4)"),
    cl::init(DoubleSize::Size4),
    cl::values(clEnumValN(DoubleSize::Size4, "4", "  Double size is 4 byte"),
               clEnumValN(DoubleSize::Size8, "8", "  Double size is 8 byte")));

static cl::opt<bool, true> SimplifyFloatUnsignedConversionOpt(
    "simplify-float-unsigned-conversion", cl::Hidden,
    cl::location(SimplifyFloatUnsignedConversion), cl::init(false));

static cl::opt<bool, true> StructArgCopyIsAlwaysInlineOpt(
    "struct-arg-copy-is-always-inline", cl::Hidden,
    cl::location(StructArgCopyIsAlwaysInline), cl::init(true));

static cl::opt<bool, true>
    SMapOpt("smap", cl::Hidden,
            cl::desc("Enables optimization for access to external variables"),
            cl::location(SMapOptimizationIsActive), cl::init(false));

static cl::opt<bool, true> NoUsePIDRegisterOpt(
    "nouse-pid-register",
    cl::desc("PID register is not used as general register"),
    cl::location(NoUsePIDRegister), cl::init(false));

static cl::opt<MaxConstSectionsSizeInBits::SectionsSize, true>
    PIDOpt("pid", cl::desc("Output Position-independent-data."),
           cl::location(MaxConstSectionsSize),
           cl::init(MaxConstSectionsSizeInBits::NotGiven),
           cl::values(clEnumValN(MaxConstSectionsSizeInBits::Within16Bits, "16",
                                 "  The PID size is within 16 bits"),
                      clEnumValN(MaxConstSectionsSizeInBits::Unlimited, "32",
                                 "  The PID size is unlimited")));

static cl::opt<bool, true> PreEmitInstrSchedulingOpt(
    "preemit-instruction-scheduling", cl::Hidden,
    cl::desc("Enables instruction scheduling optimization on pre-emit."),
    cl::location(PreEmitInstrScheduling), cl::init(false));

static cl::opt<unsigned, true> PreEmitInstrSchedulingWindowSizeOpt(
    "preemit-instruction-scheduling-window-size", cl::Hidden,
    cl::desc("Specifies pre-emit instruction scheduling window size."),
    cl::location(PreEmitInstrSchedulingWindowSize), cl::init(16));

static cl::opt<bool, true> PreRegAllocInstrSchedulingOpt(
    "prera-instruction-scheduling", cl::Hidden,
    cl::desc("Enables instruction scheduling optimization on pre-RA."),
    cl::location(PreRegAllocInstrScheduling), cl::init(false));

static cl::opt<SwitchOptionType::Type, true> SwitchTypeOpt(
    "case", cl::desc("Selects switch statement's code."),
    cl::location(SwitchType), cl::init(SwitchOptionType::Auto),
    cl::values(clEnumValN(SwitchOptionType::Auto, "auto",
                          "The compiler selects the expansion method"),
               clEnumValN(SwitchOptionType::IfThen, "ifthen",
                          "Expands by if_then method"),
               clEnumValN(SwitchOptionType::Table, "table",
                          "Expands by jump table"),
               clEnumValN(SwitchOptionType::Binary, "binary",
                          "Expands by binary search")));

static cl::opt<MaxBranchOffsetInBits::BranchOffset>
    MaxBranchOffset("branch", cl::desc("Guarantees the branch width size"),
                    cl::init(MaxBranchOffsetInBits::NotGiven),
                    cl::values(clEnumValN(MaxBranchOffsetInBits::Within16Bits,
                                          "16", "  The size is within 16 bits"),
                               clEnumValN(MaxBranchOffsetInBits::Within22Bits,
                                          "22", "  The size is within 22 bits"),
                               clEnumValN(MaxBranchOffsetInBits::Within24Bits,
                                          "24", "  The size is within 24 bits"),
                               clEnumValN(MaxBranchOffsetInBits::Unlimited,
                                          "32", "  The size is unlimited")));

static cl::opt<std::string, false, RI2OptParser> RI2Opt("ri2", cl::Hidden,
                                                        cl::ValueOptional);

static cl::opt<bool, true> AvoidInternalErrorFromDebugInfoOpt(
    "avoid-internal-error-from-debug-info", cl::Hidden,
    cl::desc("Avoid internal error from debug info creating."),
    cl::location(AvoidInternalErrorFromDebugInfo), cl::init(true));

static cl::opt<bool, true> GenerateModuleOptimizeInfoOpt(
    "generate-module-optimize-info", cl::Hidden,
    cl::desc("Generate optimization information between the module"),
    cl::location(GenerateModuleOptimizeInfo), cl::init(false));

static cl::opt<unsigned, true> IntSizeOpt("int-size", cl::desc("Size Of int"),
                                          cl::location(IntSize), cl::init(4));

static cl::opt<bool, true> OutputUnknownLineNumberOpt(
    "output-unknown-line-number", cl::Hidden,
    cl::desc("Specifies whether output unknown line number or not."),
    cl::location(OutputUnknownLineNumber), cl::init(false));

Reloc::Model velmor::getRelocationModel(Reloc::Model TargetDefault) {
  switch (RelocationModel) {
  case RelocModel::Default:
    return TargetDefault;
  case RelocModel::Static:
    return Reloc::Static;
  case RelocModel::PIC:
    return Reloc::PIC_;
  case RelocModel::DynamicNoPIC:
    return Reloc::DynamicNoPIC;
  case RelocModel::ROPI:
    return Reloc::ROPI;
  case RelocModel::RWPI:
    return Reloc::RWPI;
  case RelocModel::ROPI_RWPI:
    return Reloc::ROPI_RWPI;
  }
  return TargetDefault;
}

CodeModel::Model velmor::getCodeModel(CodeModel::Model TargetDefault) {
  switch (CMModel) {
  case CodeModelOption::Default:
    return TargetDefault;
  case CodeModelOption::Small:
    return CodeModel::Small;
  case CodeModelOption::Kernel:
    return CodeModel::Kernel;
  case CodeModelOption::Medium:
    return CodeModel::Medium;
  case CodeModelOption::Large:
    return CodeModel::Large;
  }
  return TargetDefault;
}

bool velmor::FiniteOnlyFPMath() {
  return UnsafeFPMath || FiniteOnlyFPMathOption;
}

bool velmor::HonorSignDependentRoundingFPMath() {
  return !UnsafeFPMath && HonorSignDependentRoundingFPMathOption;
}

bool velmor::performTailCallOpt() { return PerformTailCallOpt; }

MaxBranchOffsetInBits::BranchOffset velmor::getMaxBranchOffsetInBits() {
  return MaxBranchOffset;
}

unsigned velmor::getDoubleSize() { return DoubleSizeOpt; }

MaxConstSectionsSizeInBits::SectionsSize velmor::getMaxConstSectionsSize() {
  return MaxConstSectionsSize;
}

bool velmor::maxConstSectionsSizeIs16bit() {
  return MaxConstSectionsSize == MaxConstSectionsSizeInBits::Within16Bits;
}

bool velmor::usePID() {
  return MaxConstSectionsSize != MaxConstSectionsSizeInBits::NotGiven;
}

SwitchOptionType::Type velmor::getSwitchOptionType() { return SwitchType; }

const MapFile *velmor::getMapFile() { return &LoadedMapFile; }
