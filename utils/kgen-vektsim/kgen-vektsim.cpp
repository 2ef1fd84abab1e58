//===- kgen-vektsim.cpp - Instruction-set simulator for Vekt assembly -----===//
//
// A test tool: reads one or more assembly files as kgenvekt prints them,
// links them, runs _main and prints what the program prints. The exit
// status is main's return value (R1, low 8 bits) or the status of a
// natively run exit; the statuses 240 to 243 report the simulator's own
// errors.
//
//===----------------------------------------------------------------------===//

#include "AsmParser.h"
#include "Interpreter.h"
#include "ProgramImage.h"

#include "velmor/Support/CommandLine.h"

#include "llvm/Support/CommandLine.h"
#include "llvm/Support/Format.h"
#include "llvm/Support/InitLLVM.h"
#include "llvm/Support/MemoryBuffer.h"
#include "llvm/Support/raw_ostream.h"

#include <chrono>

using namespace llvm;
using namespace velmor;
using namespace velmor::vektsim;

static cl::OptionCategory SimCategory("kgen-vektsim options");

static cl::list<std::string> InputFiles(cl::Positional, cl::OneOrMore,
                                        cl::desc("<assembly files>"),
                                        cl::cat(SimCategory));

static cl::opt<bool> BigEndian("big-endian",
                               cl::desc("Run the program big-endian"),
                               cl::cat(SimCategory));

static cl::opt<uint64_t>
    MaxSteps("max-steps", cl::init(2000000000ull),
             cl::desc("Instructions to run before giving up (status 242)"),
             cl::value_desc("N"), cl::cat(SimCategory));

static cl::opt<unsigned>
    StackSize("stack-size", cl::init(1u << 20),
              cl::desc("Bytes of stack at the top of memory"),
              cl::value_desc("bytes"), cl::cat(SimCategory));

static cl::opt<std::string>
    EntrySymbol("entry", cl::init("_main"),
                cl::desc("Symbol of the routine to run"),
                cl::value_desc("symbol"), cl::cat(SimCategory));

static cl::opt<bool>
    CheckOnly("check",
              cl::desc("Only load and decode the program; do not run it"),
              cl::cat(SimCategory));

// libLLVM has an option of this name for its statistics.
static OptionNameTakeover StatsName("stats");
static cl::opt<bool> Stats(
    "stats",
    cl::desc("Print the instruction count and the simulation rate to stderr"),
    cl::cat(SimCategory));

static cl::opt<unsigned> PIDRegister(
    "pid-register",
    cl::desc("The register (1-15) that holds __PID_TOP when the program "
             "starts, for position-independent data (default R13)"),
    cl::init(13), cl::cat(SimCategory));

static cl::opt<unsigned> ROMRegister(
    "rom-register",
    cl::desc("The register (1-15) that holds __ROM_TOP, the base of the "
             "constant sections, when the program starts"),
    cl::init(0), cl::cat(SimCategory));

static cl::opt<unsigned> RAMRegister(
    "ram-register",
    cl::desc("The register (1-15) that holds __RAM_TOP, the base of the "
             "rewritable data sections, when the program starts"),
    cl::init(0), cl::cat(SimCategory));

static cl::opt<unsigned> BaseAddressRegister(
    "base-address-register",
    cl::desc("The register (1-15) that holds -base-address-value when the "
             "program starts, for immediate-address-relative access"),
    cl::init(0), cl::cat(SimCategory));

static cl::opt<std::string> BaseAddressValue(
    "base-address-value",
    cl::desc("The address, in hexadecimal, that -base-address-register "
             "holds"),
    cl::init("0"), cl::cat(SimCategory));

static const char *const Overview = R"(Vekt instruction-set simulator

Exit status: the program's (main's return value, low 8 bits, or the status
given to exit), or one of:
  240  an unsupported instruction or directive (with its file and line)
  241  a run-time fault of the program: an address outside mapped memory, a
       jump or return to an address that holds no instruction, a stack
       overflow (with the instruction and its file and line)
  242  the step budget (-max-steps) ran out
  243  a usage or input error: unreadable file, malformed statement,
       duplicate or undefined symbol
)";

static int report(int Status, const std::string &Message) {
  errs() << "kgen-vektsim: error: " << Message << '\n';
  return Status;
}

int main(int Argc, char **Argv) {
  InitLLVM X(Argc, Argv);
  prepareCommandLine();
  cl::HideUnrelatedOptions(SimCategory);
  if (!parseCommandLine(Argc, Argv, Overview, &errs()))
    return InputErrorStatus;
  if (PIDRegister < 1 || PIDRegister > 15)
    return report(InputErrorStatus, "-pid-register must name R1 to R15");
  if (ROMRegister > 15 || RAMRegister > 15)
    return report(InputErrorStatus,
                  "-rom-register and -ram-register must name R1 to R15");
  uint32_t BaseAddress = 0;
  if (BaseAddressRegister > 15 ||
      StringRef(BaseAddressValue).getAsInteger(16, BaseAddress))
    return report(InputErrorStatus,
                  "-base-address-register must name R1 to R15 and "
                  "-base-address-value be a 32-bit hexadecimal number");

  std::vector<AsmFile> Files;
  SimDiagnostic Diag;
  for (const std::string &Path : InputFiles) {
    ErrorOr<std::unique_ptr<MemoryBuffer>> Buffer =
        MemoryBuffer::getFileOrSTDIN(Path);
    if (!Buffer)
      return report(InputErrorStatus,
                    Path + ": " + Buffer.getError().message());
    Files.emplace_back();
    if (!AsmParser::parse(Path, (*Buffer)->getBuffer(), Files.back(), Diag))
      return report(Diag.Status, Diag.Message);
  }

  ProgramImage Image;
  ProgramImage::Options Opts;
  Opts.BigEndian = BigEndian;
  Opts.StackSize = StackSize;
  if (!Image.load(std::move(Files), Opts, Diag))
    return report(Diag.Status, Diag.Message);
  if (CheckOnly)
    return 0;
  uint32_t Entry;
  if (!Image.lookupGlobal(EntrySymbol, Entry))
    return report(InputErrorStatus,
                  "no global symbol '" + EntrySymbol + "' to run");

  // The start-up hands the free memory to malloc and loads each base
  // register the program relies on.
  Interpreter Sim(Image, outs());
  Sim.state().HeapBegin = Image.freeBottom();
  Sim.state().HeapEnd = Image.stackBottom();
  const struct {
    ProgramImage::TopSymbol Top;
    const char *Symbol;
    const char *Option;
    unsigned Register;
  } Bases[] = {
      {ProgramImage::PIDTop, "__PID_TOP", "-pid-register", PIDRegister},
      {ProgramImage::ROMTop, "__ROM_TOP", "-rom-register", ROMRegister},
      {ProgramImage::RAMTop, "__RAM_TOP", "-ram-register", RAMRegister}};
  for (const auto &Base : Bases) {
    if (!Image.usesTop(Base.Top))
      continue;
    if (!Base.Register)
      return report(InputErrorStatus,
                    std::string("the program refers to ") + Base.Symbol +
                        "; name the register that holds it with " +
                        Base.Option);
    Sim.state().R[Base.Register] = Image.topAddress(Base.Top);
  }
  if (BaseAddressRegister)
    Sim.state().R[BaseAddressRegister] = BaseAddress;
  auto Start = std::chrono::steady_clock::now();
  Interpreter::Outcome Result = Sim.run(Entry, MaxSteps);
  std::chrono::duration<double> Elapsed =
      std::chrono::steady_clock::now() - Start;
  outs().flush();
  if (Stats) {
    double Seconds = Elapsed.count();
    errs() << "kgen-vektsim: " << Result.Steps << " instructions in "
           << format("%.3f", Seconds) << " s";
    if (Seconds > 0)
      errs() << format(" (%.1f million per second)",
                       Result.Steps / Seconds / 1e6);
    errs() << '\n';
  }
  switch (Result.Kind) {
  case Interpreter::Outcome::Exited:
    return Result.ExitStatus;
  case Interpreter::Outcome::Faulted:
    errs() << "kgen-vektsim: fault: " << Result.Message << '\n';
    return FaultStatus;
  case Interpreter::Outcome::OutOfSteps:
    errs() << "kgen-vektsim: error: " << Result.Message << '\n';
    return StepBudgetStatus;
  }
  return 0;
}
