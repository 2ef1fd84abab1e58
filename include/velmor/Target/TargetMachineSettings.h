//===- TargetMachineSettings.h - Code-generation settings -------*- C++ -*-===//
//
// Process-wide code-generation settings of kgenvekt that the target layer and
// the targets read. They are set while the command line and ENV_VEKT are
// parsed, before any target machine exists, and are read-only afterwards.
//
//===----------------------------------------------------------------------===//

#ifndef VELMOR_TARGET_TARGETMACHINESETTINGS_H
#define VELMOR_TARGET_TARGETMACHINESETTINGS_H

#include "llvm/Support/CodeGen.h"

#include <string>

namespace velmor {

class MapFile;

namespace MaxBranchOffsetInBits {
/// The branch width class of option -branch; NotGiven leaves the choice to
/// the target.
enum BranchOffset {
  NotGiven = 0,
  Within16Bits = 1,
  Within22Bits = 2,
  Within24Bits = 3,
  Unlimited = 4
};
} // namespace MaxBranchOffsetInBits

namespace MaxConstSectionsSizeInBits {
/// The size class of the position-independent data of option -pid; NotGiven
/// means that no position-independent data is generated.
enum SectionsSize { NotGiven = 0, Within16Bits = 1, Unlimited = 2 };
} // namespace MaxConstSectionsSizeInBits

namespace DoubleSize {
/// The size in bytes of type double (option -double-size).
enum Size { Size4 = 4, Size8 = 8 };
} // namespace DoubleSize

namespace SwitchOptionType {
/// How switch statements are expanded (option -case).
enum Type { Auto = 0, IfThen = 1, Table = 2, Binary = 3 };
} // namespace SwitchOptionType

namespace RelocModel {
/// The relocation model of option -relocation-model. Default leaves the
/// choice to the target; the other codes name a model of LLVM.
enum Model {
  Default = 0,
  Static = 1,
  PIC = 2,
  DynamicNoPIC = 3,
  ROPI = 4,
  RWPI = 5,
  ROPI_RWPI = 6
};
} // namespace RelocModel

namespace CodeModelOption {
/// The code model of option -code-model. Default leaves the choice to the
/// target.
enum Model { Default = 0, Small = 1, Kernel = 2, Medium = 3, Large = 4 };
} // namespace CodeModelOption

/// Option -relocation-model.
extern RelocModel::Model RelocationModel;

/// Option -code-model.
extern CodeModelOption::Model CMModel;

/// The relocation model of LLVM that a target machine is created with:
/// the option's model, or \p TargetDefault when the option leaves the choice
/// to the target.
llvm::Reloc::Model getRelocationModel(llvm::Reloc::Model TargetDefault);

/// The code model of LLVM that a target machine is created with: the
/// option's model, or \p TargetDefault when the option leaves the choice to
/// the target.
llvm::CodeModel::Model getCodeModel(llvm::CodeModel::Model TargetDefault);

// Generic settings of code generation, kept in globals.
extern bool PrintMachineCode;
extern bool NoFramePointerElim;
extern bool NoExcessFPPrecision;
extern bool UnsafeFPMath;
extern bool FiniteOnlyFPMathOption;
extern bool HonorSignDependentRoundingFPMathOption;
extern bool UseSoftFloat;
extern bool NoZerosInBSS;
extern bool ExceptionHandling;
extern bool UnwindTablesMandatory;
extern bool RealignStack;
extern unsigned StackAlignment;

/// True when floating-point code may assume that no NaN or infinity occurs
/// (unsafe math or -enable-finite-only-fp-math).
bool FiniteOnlyFPMath();

/// True when floating-point code must assume that the rounding mode may
/// change (only without unsafe math).
bool HonorSignDependentRoundingFPMath();

// Settings of the system, kept in globals.
extern unsigned BranchSelectionIterationCount;
extern bool CheckDebugLoc;
extern bool SimplifyFloatUnsignedConversion;
extern bool StructArgCopyIsAlwaysInline;
extern bool SMapOptimizationIsActive;
extern bool NoUsePIDRegister;
extern MaxConstSectionsSizeInBits::SectionsSize MaxConstSectionsSize;
extern bool PreEmitInstrScheduling;
extern unsigned PreEmitInstrSchedulingWindowSize;
extern bool PreRegAllocInstrScheduling;
extern SwitchOptionType::Type SwitchType;
extern bool AvoidInternalErrorFromDebugInfo;
extern bool GenerateModuleOptimizeInfo;
extern unsigned IntSize;
extern bool OutputUnknownLineNumber;

/// Set by option -ri2: whether the debug-output file is written, and its
/// name (empty when the option was given without a value).
extern bool RI2FileOutput;
extern std::string OutputRI2name;

/// Option -tailcallopt: calls in tail position may become jumps.
bool performTailCallOpt();

/// The width class of option -branch as given (0 when not given).
MaxBranchOffsetInBits::BranchOffset getMaxBranchOffsetInBits();

/// The size of type double in bytes, 4 or 8.
unsigned getDoubleSize();

/// The size class of option -pid (0 when not given).
MaxConstSectionsSizeInBits::SectionsSize getMaxConstSectionsSize();

/// True when -pid limits the position-independent data to 16 bits.
bool maxConstSectionsSizeIs16bit();

/// True when position-independent data is generated (-pid given).
bool usePID();

/// The expansion of switch statements chosen by option -case.
SwitchOptionType::Type getSwitchOptionType();

/// The linker map file of option -map; never null, and empty when the option
/// was not given.
const MapFile *getMapFile();

} // namespace velmor

#endif // VELMOR_TARGET_TARGETMACHINESETTINGS_H
