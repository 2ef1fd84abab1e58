//===- VektSubtarget.cpp - The Vekt processor and its units ----------------===//

#include "VektSubtarget.h"
#include "MCTargetDesc/VektMCTargetDesc.h"
#include "VektPipelineInfoForSuperScalar.h"

#define GET_SUBTARGETINFO_TARGET_DESC
#define GET_SUBTARGETINFO_CTOR
#include "VektGenSubtargetInfo.inc"

#include "velmor/Support/ErrorHandling.h"

#include "llvm/Support/CommandLine.h"

#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <string>

using namespace llvm;
using namespace velmor;


namespace {
/// Parses an address given in base 16, as the C library's unsigned
/// conversion reads it (leading blanks and a "0x" prefix are accepted). An
/// address wider than 32 bits is refused rather than cut to its low word,
/// which would silently name another address. Anything else stops the run.
class HexAddressParser : public cl::parser<unsigned> {
public:
  using cl::parser<unsigned>::parser;

  bool parse(cl::Option &O, StringRef ArgName, StringRef Arg,
             unsigned &Value) {
    std::string Text = Arg.str();
    char *End = nullptr;
    errno = 0;
    unsigned long long Number = std::strtoull(Text.c_str(), &End, 16);
    if (*End != '\0' || errno == ERANGE || Number > UINT32_MAX)
      VELMOR_INTERNAL_ERROR("Failed to get base address.");
    Value = static_cast<unsigned>(Number);
    return false;
  }
};
} // namespace

static cl::opt<velmor::VektSubtarget::PatchKind> VektPatch(
    "vekt-patch", cl::Hidden, cl::init(velmor::VektSubtarget::NoPatch),
    cl::desc("Evade a problem peculiar to device group."),
    cl::values(clEnumValN(velmor::VektSubtarget::PatchVektQ, "vektq",
                          "Evade a problem of VEKTQ")));

static cl::opt<bool>
    VektNoUseDivInst("vekt-nouse-div-inst", cl::Hidden,
                     cl::desc("Do not emit DIV/DIVU/FIDV instructions."));

static cl::opt<bool> VektUse64BitFPU("vekt-use-64bit-fpu", cl::Hidden,
                                     cl::desc("Use 64bit FPU."));

static cl::opt<bool> VektUseDSP("vekt-use-dsp-instructions", cl::Hidden,
                                cl::desc("Use DSP instructions."));

static cl::opt<bool> VektUseAngu("vekt-use-angu", cl::Hidden,
                                 cl::desc("Use ANGU."));

static cl::opt<bool> VektUseVPU("vekt-use-vpu", cl::Hidden,
                                cl::desc("Use VPU."));

namespace {
enum ISAVersionValue { ISAVersion1 = 1, ISAVersion2, ISAVersion3 };
enum BaseRegisterValue : unsigned {
  NoBaseRegister = 0,
  BaseR8 = velmor::Vekt::R8,
  BaseR9 = velmor::Vekt::R9,
  BaseR10 = velmor::Vekt::R10,
  BaseR11 = velmor::Vekt::R11,
  BaseR12 = velmor::Vekt::R12,
  BaseR13 = velmor::Vekt::R13
};
enum FastInterruptValue { FintNone = 0, FintR13, FintR12, FintR11, FintR10 };
enum AnguVersionValue { AnguNotGiven = 0, AnguVersion1, AnguVersion2 };
} // namespace

static cl::opt<ISAVersionValue> VektISAVersion(
    "vekt-instruction-set-architecture-version", cl::init(ISAVersion1),
    cl::desc("Specifies the instruction architecture version."),
    cl::values(clEnumValN(ISAVersion1, "1", "ISA Version 1"),
               clEnumValN(ISAVersion2, "2", "ISA Version 2"),
               clEnumValN(ISAVersion3, "3", "ISA Version 3")));

static cl::opt<bool> VektEstimateMovSizeOptimistically(
    "vekt-estimate-mov-size-optimistically-in-map-opt", cl::Hidden,
    cl::init(true),
    cl::desc("Estimate mov size optimistically in map optimization."));

#define VEKT_BASE_REGISTER_VALUES                                              \
  cl::values(clEnumValN(BaseR8, "R8", "Base register is R8"),                \
             clEnumValN(BaseR9, "R9", "Base register is R9"),                \
             clEnumValN(BaseR10, "R10", "Base register is R10"),             \
             clEnumValN(BaseR11, "R11", "Base register is R11"),             \
             clEnumValN(BaseR12, "R12", "Base register is R12"),             \
             clEnumValN(BaseR13, "R13", "Base register is R13"))

static cl::opt<BaseRegisterValue>
    VektBaseROM("vekt-base-rom", cl::init(NoBaseRegister),
                cl::desc("Specifies base register for ROM section access."),
                VEKT_BASE_REGISTER_VALUES);

static cl::opt<BaseRegisterValue>
    VektBaseRAM("vekt-base-ram", cl::init(NoBaseRegister),
                cl::desc("Specifies base register for RAM section access."),
                VEKT_BASE_REGISTER_VALUES);

static cl::opt<BaseRegisterValue> VektBaseAddrReg(
    "vekt-base-addr-reg", cl::init(NoBaseRegister),
    cl::desc("Specifies base register for immediate address relative access."),
    VEKT_BASE_REGISTER_VALUES);

static cl::opt<unsigned, false, HexAddressParser> VektBaseAddrValue(
    "vekt-base-addr-value", cl::init(0),
    cl::desc("Specifies base address for immediate address relative access."));

static cl::opt<bool> VektNoUseBaseFintRegs(
    "vekt-nouse-base-fint-regs",
    cl::desc("Specifies whether not use base registers for fast interrupts."));

static cl::opt<FastInterruptValue> VektFintRegister(
    "vekt-fint_register", cl::init(FintNone),
    cl::desc("Specifies registers for fast interrupts"),
    cl::values(clEnumValN(FintNone, "0", "  No registers"),
               clEnumValN(FintR13, "1", "  R13"),
               clEnumValN(FintR12, "2", "  R13 and R12"),
               clEnumValN(FintR11, "3", "  R13 to R11"),
               clEnumValN(FintR10, "4", "  R13 to R10")));

static cl::opt<unsigned> VektNoStuff(
    "vekt-nostuff", cl::init(0),
    cl::desc(
        "Allocates variables to sections matching the size of the variables."));

static cl::opt<AnguVersionValue>
    VektAnguVersion("vekt-angu-version", cl::Hidden, cl::init(AnguNotGiven),
                    cl::desc("specifies angu version if angu is used."),
                    cl::values(clEnumValN(AnguVersion1, "1", "ANGU Version 1"),
                               clEnumValN(AnguVersion2, "2", "ANGU Version 2")));

static cl::opt<unsigned, false, HexAddressParser> VektAnguRegsBaseAddr(
    "vekt-angu-regs-base-addr", cl::init(0),
    cl::desc("Specifies ANGU registers' base address."));

// The processor used when -mcpu names none.
static const char DefaultProcessor[] = "vekthi";

static StringRef processorOrDefault(StringRef CPU) {
  return CPU.empty() ? StringRef(DefaultProcessor) : CPU;
}

velmor::VektSubtarget::VektSubtarget(const Triple &TT, StringRef CPU, StringRef FS)
    : llvm::VektSubtarget(TT, processorOrDefault(CPU), processorOrDefault(CPU),
                           FS),
      ISAVersion(VektISAVersion), Patch(VektPatch),
      NoDivInstructions(VektNoUseDivInst), Has64BitFPU(VektUse64BitFPU),
      HasDSP(VektUseDSP), HasAngu(VektUseAngu), HasVPU(VektUseVPU),
      EstimateMovSizeOptimistically(VektEstimateMovSizeOptimistically),
      ROMBaseRegister(VektBaseROM), RAMBaseRegister(VektBaseRAM),
      BaseAddressRegister(VektBaseAddrReg),
      BaseAddressValue(VektBaseAddrValue),
      NoBaseFastInterruptRegisters(VektNoUseBaseFintRegs),
      FastInterruptRegisters(VektFintRegister), NoStuffSections(VektNoStuff),
      AnguVersion(VektAnguVersion),
      AnguRegistersBaseAddress(VektAnguRegsBaseAddr),
      AnguRegisters(VektAnguRegsBaseAddr),
      InstrInfo(initializeSubtargetDependencies(CPU, FS)),
      PipelineInfo(VektPipelineInfoForSuperScalar::create(*this)) {}

velmor::VektSubtarget::~VektSubtarget() = default;

velmor::VektSubtarget &velmor::VektSubtarget::initializeSubtargetDependencies(StringRef CPU,
                                                              StringRef FS) {
  StringRef Processor = processorOrDefault(CPU);
  ParseSubtargetFeatures(Processor, Processor, FS);
  return *this;
}

const velmor::VektSubtarget::DisplacementInfo *
velmor::VektSubtarget::displacementInfoArray(unsigned ShiftAmount,
                                             unsigned &Count) {
  static const DisplacementInfo Table[3][3] = {
      {{256, 5}, {65536, 4}, {8388608, 1}},
      {{512, 5}, {131072, 4}, {8388608, 1}},
      {{1024, 5}, {262144, 4}, {8388608, 1}}};
  if (ShiftAmount > 2)
    VELMOR_INTERNAL_ERROR("Invalid shiftAmount.");
  Count = 3;
  return Table[ShiftAmount];
}
