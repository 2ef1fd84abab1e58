//===- AsmPrinter.cpp - Base of the assembly printers ---------------------===//
//
// Module head and tail, section switching, labels and inline assembly. The
// directive and constant output is in AsmPrinterData.cpp.
//
//===----------------------------------------------------------------------===//

#include "velmor/CodeGen/AsmPrinter.h"
#include "velmor/CodeGen/SourceTrace.h"
#include "velmor/Support/ErrorHandling.h"

#include "llvm/CodeGen/MachineFunction.h"
#include "llvm/CodeGen/MachineModuleInfo.h"
#include "llvm/CodeGen/TargetSubtargetInfo.h"
#include "llvm/IR/GlobalAlias.h"
#include "llvm/IR/InlineAsm.h"
#include "llvm/IR/DataLayout.h"
#include "llvm/IR/Module.h"
#include "llvm/Support/CommandLine.h"
#include "llvm/Support/raw_ostream.h"
#include "llvm/Target/TargetMachine.h"

using namespace llvm;
using namespace velmor;

char AsmPrinter::ID = 0;

bool velmor::SourceOutput;
static cl::opt<bool, true>
    SourceOutputOpt("source-output", cl::Hidden,
                    cl::desc("Output C/C++ source to assembler source"),
                    cl::location(SourceOutput), cl::init(false));

AsmPrinter::AsmPrinter(raw_ostream &O, TargetMachine &TM,
                       const TargetAsmInfo *TAI, LabelCreator *LC)
    : MachineFunctionPass(ID), Labels(LC ? LC : createLabelCreator(TAI)), O(O),
      TM(TM), TAI(TAI) {}

AsmPrinter::~AsmPrinter() = default;

LabelCreator *AsmPrinter::createLabelCreator(const TargetAsmInfo *TAI) {
  if (OutputLabelSerialNumber)
    return new SerialNumberLabelCreator(TAI);
  return new FunctionNumberLabelCreator(TAI);
}

void AsmPrinter::getAnalysisUsage(AnalysisUsage &AU) const {
  AU.setPreservesAll();
  MachineFunctionPass::getAnalysisUsage(AU);
  AU.addRequired<MachineModuleInfoWrapperPass>();
}

bool AsmPrinter::doInitialization(Module &M) {
  Mang = std::make_unique<Mangler>(TAI->GlobalPrefix);
  DL = &M.getDataLayout();

  if (!M.getModuleInlineAsm().empty())
    O << TAI->CommentString << " Start of file scope inline assembly\n"
      << M.getModuleInlineAsm() << '\n'
      << TAI->CommentString << " End of file scope inline assembly\n";

  SwitchToDataSection("");

  auto *MMIWP = getAnalysisIfAvailable<MachineModuleInfoWrapperPass>();
  MMI = MMIWP ? &MMIWP->getMMI() : nullptr;

  if (SourceOutput)
    Trace = std::make_unique<SourceTrace>(TAI->SourceTraceCommentPrefix,
                                          TAI->SourceTraceLineNumberWidth,
                                          TAI->SourceTraceSeparator);
  return false;
}

bool AsmPrinter::doFinalization(Module &M) {
  if (TAI->WeakRefDirective) {
    if (!ExtWeakSymbols.empty())
      SwitchToDataSection("");
    for (const GlobalValue *GV : ExtWeakSymbols)
      O << TAI->WeakRefDirective << Mang->getValueName(GV) << '\n';
  }

  if (TAI->SetDirective) {
    if (!M.alias_empty())
      SwitchToTextSection(TAI->TextSection);
    O << '\n';
    for (const GlobalAlias &GA : M.aliases()) {
      std::string Name = Mang->getValueName(&GA);
      const GlobalValue *Target = GA.getAliaseeObject();
      std::string Target_ = Target ? Mang->getValueName(Target) : "";
      if (GA.hasExternalLinkage() || !TAI->WeakRefDirective)
        O << "\t.globl\t" << Name << '\n';
      else if (GA.hasWeakLinkage())
        O << TAI->WeakRefDirective << Name << '\n';
      else if (!GA.hasLocalLinkage())
        VELMOR_INTERNAL_ERROR("Invalid alias linkage");
      if (GA.hasHiddenVisibility() && TAI->HiddenDirective)
        O << TAI->HiddenDirective << Name << '\n';
      else if (GA.hasProtectedVisibility() && TAI->ProtectedDirective)
        O << TAI->ProtectedDirective << Name << '\n';
      O << TAI->SetDirective << ' ' << Name << ", " << Target_ << '\n';
      if (Target && Target->hasExternalWeakLinkage())
        O << (TAI->WeakRefDirective ? TAI->WeakRefDirective : "\t.globl\t")
          << Target_ << '\n';
    }
  }

  const Function *Trampoline = M.getFunction("llvm.init.trampoline");
  if ((!Trampoline || Trampoline->use_empty()) &&
      TAI->NonexecutableStackDirective)
    O << TAI->NonexecutableStackDirective << '\n';

  Mang.reset();
  MMI = nullptr;
  Trace.reset();
  return false;
}

void AsmPrinter::SetupMachineFunction(MachineFunction &F) {
  CurrentFnName = Mang->getValueName(&F.getFunction());
  MF = &F;
  ++FunctionNumber;
  Labels->SetupMachineFunction(F.getNumBlockIDs(), FunctionNumber,
                               getNumAllocatedLabels(F));
  TRI = F.getSubtarget().getRegisterInfo();
}

bool AsmPrinter::isLittleEndian() const {
  return DL->isLittleEndian();
}

//===----------------------------------------------------------------------===//
// Sections.
//===----------------------------------------------------------------------===//

void AsmPrinter::switchToSection(const char *Section, const GlobalValue *GV,
                                 bool Text) {
  std::string NS;
  if (GV && GV->hasSection() && !GV->getSection().empty())
    NS = std::string(TAI->SwitchToSectionDirective) + GV->getSection().str();
  else
    NS = Section ? Section : "";
  if (NS == CurrentSection)
    return;
  if (TAI->SectionEndDirectiveSuffix && !CurrentSection.empty())
    O << CurrentSection << TAI->SectionEndDirectiveSuffix << '\n';
  CurrentSection = NS;
  if (!CurrentSection.empty())
    O << CurrentSection
      << (Text ? TAI->TextSectionStartSuffix : TAI->DataSectionStartSuffix)
      << '\n';
  IsInTextSection = Text;
}

void AsmPrinter::SwitchToTextSection(const char *Section,
                                     const GlobalValue *GV) {
  switchToSection(Section, GV, true);
}

void AsmPrinter::SwitchToDataSection(const char *Section,
                                     const GlobalValue *GV) {
  switchToSection(Section, GV, false);
}

std::string AsmPrinter::getSectionForFunction(const Function &) const {
  return TAI->TextSection;
}

//===----------------------------------------------------------------------===//
// Labels.
//===----------------------------------------------------------------------===//

void AsmPrinter::printBasicBlockLabel(const MachineBasicBlock *MBB,
                                      bool PrintAlign, bool PrintColon,
                                      bool PrintComment) const {
  if (PrintAlign && MBB->getAlignment().value() > 1)
    EmitAlignment(Log2(MBB->getAlignment()), nullptr, 0, true);
  O << Labels->getBasicBlockLabel(MBB->getNumber());
  if (PrintColon)
    O << ':';
  if (PrintComment && MBB->getBasicBlock())
    O << '\t' << TAI->CommentString << ' ' << MBB->getBasicBlock()->getName();
}

void AsmPrinter::printLabelAllocatedToInstruction(unsigned Id) const {
  O << Labels->getAllocatedLabel(Id);
}

void AsmPrinter::printLabel(const MachineInstr *MI) const {
  O << TAI->PrivateGlobalPrefix << "label" << MI->getOperand(0).getImm()
    << ":\n";
}

void AsmPrinter::printLabel(unsigned Id) const {
  O << TAI->PrivateGlobalPrefix << "label" << Id << ":\n";
}

void AsmPrinter::printIndentForInstructionLine() const {
  O << TAI->InstructionIndent;
}

std::string AsmPrinter::getGlobalLinkName(const GlobalValue *GV) const {
  bool IsFunction = isa<Function>(GV);
  return std::string(IsFunction ? TAI->FunctionAddrPrefix
                                : TAI->GlobalVarAddrPrefix) +
         Mang->getValueName(GV) +
         (IsFunction ? TAI->FunctionAddrSuffix : TAI->GlobalVarAddrSuffix);
}

void AsmPrinter::EmitExternalGlobal(const GlobalVariable *GV) {
  O << getGlobalLinkName(GV);
}

//===----------------------------------------------------------------------===//
// Inline assembly.
//===----------------------------------------------------------------------===//

void AsmPrinter::PrintSpecial(const MachineInstr *MI, const char *Code) {
  if (!strcmp(Code, "private")) {
    O << TAI->PrivateGlobalPrefix;
  } else if (!strcmp(Code, "comment")) {
    O << TAI->CommentString;
  } else if (!strcmp(Code, "uid")) {
    // The same number for consecutive uses on one instruction.
    static const MachineInstr *LastMI = nullptr;
    static const MachineFunction *LastFn = nullptr;
    static unsigned Counter = ~0U;
    if (LastMI != MI || LastFn != MI->getParent()->getParent()) {
      ++Counter;
      LastMI = MI;
      LastFn = MI->getParent()->getParent();
    }
    O << Counter;
  } else {
    errs() << "Unknown special formatter '" << Code
           << "' for machine instr: " << *MI;
    exit(1);
  }
}

[[noreturn]] static void inlineAsmError(const char *Text, const char *Asm) {
  errs() << Text << Asm << "'\n";
  exit(1);
}

void AsmPrinter::printInlineAsm(const MachineInstr *MI) {
  unsigned FirstOp = 0;
  while (FirstOp < MI->getNumOperands() && MI->getOperand(FirstOp).isReg() &&
         MI->getOperand(FirstOp).isDef())
    ++FirstOp;
  if (FirstOp >= MI->getNumOperands() || !MI->getOperand(FirstOp).isSymbol())
    VELMOR_INTERNAL_ERROR("No asm string?");
  const char *AsmStr = MI->getOperand(FirstOp).getSymbolName();

  if (!*AsmStr) {
    O << TAI->InlineAsmStart << "\n\t" << TAI->InlineAsmEnd << '\n';
    return;
  }
  O << TAI->InlineAsmStart << "\n\t";

  // The operand groups follow the string and the extra-information word;
  // each begins with a flag word that gives the number of its registers.
  int CurVariant = -1;
  const char *P = AsmStr;
  while (*P) {
    if (*P != '$') {
      if (CurVariant == -1 || CurVariant == int(TAI->AssemblerDialect))
        O << *P;
      ++P;
      continue;
    }
    ++P;
    switch (*P) {
    case '$':
      if (CurVariant == -1 || CurVariant == int(TAI->AssemblerDialect))
        O << '$';
      ++P;
      continue;
    case '(':
      if (CurVariant != -1)
        inlineAsmError("Nested variants found in inline asm string: '", AsmStr);
      CurVariant = 0;
      ++P;
      continue;
    case '|':
      if (CurVariant == -1)
        inlineAsmError("Found '|' character outside of variant in inline asm "
                       "string: '",
                       AsmStr);
      ++CurVariant;
      ++P;
      continue;
    case ')':
      if (CurVariant == -1)
        inlineAsmError("Found '}' character outside of variant in inline asm "
                       "string: '",
                       AsmStr);
      CurVariant = -1;
      ++P;
      continue;
    default:
      break;
    }

    bool HasCurlyBraces = false;
    if (*P == '{') {
      HasCurlyBraces = true;
      ++P;
    }
    if (!isdigit(static_cast<unsigned char>(*P)))
      inlineAsmError(HasCurlyBraces ? "Bad ${} expression in inline asm string: '"
                                    : "Bad $ operand number in inline asm "
                                      "string: '",
                     AsmStr);
    unsigned Val = 0;
    while (isdigit(static_cast<unsigned char>(*P)))
      Val = Val * 10 + (*P++ - '0');
    char Modifier[2] = {0, 0};
    if (HasCurlyBraces) {
      if (*P == ':') {
        ++P;
        if (!*P)
          inlineAsmError("Bad ${:} expression in inline asm string: '", AsmStr);
        Modifier[0] = *P++;
      }
      if (*P != '}')
        inlineAsmError("Bad ${} expression in inline asm string: '", AsmStr);
      ++P;
    }

    // Find the operand group of number Val.
    unsigned OpNo = InlineAsm::MIOp_FirstOperand;
    for (unsigned I = 0; I != Val && OpNo < MI->getNumOperands(); ++I) {
      if (!MI->getOperand(OpNo).isImm())
        break;
      OpNo += InlineAsm::getNumOperandRegisters(MI->getOperand(OpNo).getImm()) +
              1;
    }
    if (OpNo >= MI->getNumOperands() || !MI->getOperand(OpNo).isImm())
      inlineAsmError("Invalid $ operand number in inline asm string: '",
                     AsmStr);
    if (CurVariant != -1 && CurVariant != int(TAI->AssemblerDialect))
      continue;
    unsigned Flags = MI->getOperand(OpNo).getImm();
    ++OpNo;
    bool Error;
    if (Modifier[0] == 'l') {
      printBasicBlockLabel(MI->getOperand(OpNo).getMBB(), false, false, false);
      Error = false;
    } else if (InlineAsm::getKind(Flags) == InlineAsm::Kind_Mem) {
      Error = PrintAsmMemoryOperand(MI, OpNo, TAI->AssemblerDialect,
                                    Modifier[0] ? Modifier : nullptr);
    } else {
      Error = PrintAsmOperand(MI, OpNo, TAI->AssemblerDialect,
                              Modifier[0] ? Modifier : nullptr);
    }
    if (Error) {
      errs() << "Invalid operand found in inline asm: '" << AsmStr << "'\n";
      MI->print(errs());
      exit(1);
    }
  }
  O << "\n\t" << TAI->InlineAsmEnd << '\n';
}

AslFile *AsmPrinter::getAslFile(const std::string &Path) {
  std::unique_ptr<AslFile> &File = AslFiles[Path];
  if (!File)
    File = std::make_unique<AslFile>(Path);
  return File.get();
}

void AsmPrinter::printAssemblyDescription(const std::string &Path,
                                          unsigned Key, const char *Prefix,
                                          const char *Suffix) {
  const std::string &Text = getAslFile(Path)->getAssemblyDescription(Key);
  O << Prefix << TAI->InlineAsmStart;
  if (Text.empty()) {
    O << '\n';
  } else {
    if (Text.front() != '\n')
      O << '\n';
    O << Text;
    if (Text.back() != '\n')
      O << '\n';
  }
  O << Suffix << TAI->InlineAsmEnd << '\n';
}
