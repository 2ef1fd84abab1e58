//===- VektAsmPrinterInstr.cpp - Vekt functions, instructions, tables -----===//
//
// Each machine function is written with its section, entry label, .STACK
// directive, blocks and instructions. The instruction text follows from the
// descriptor name: the mnemonic, its size tokens, then one token per operand
// in assembler order (sources first, the destination last).
//
//===----------------------------------------------------------------------===//

#include "VektAsmPrinter.h"
#include "MCTargetDesc/VektMCTargetDesc.h"
#include "VektInstrInfo.h"
#include "VektLinkTimeConstant.h"
#include "VektNumberFormat.h"
#include "VektSubtarget.h"
#include "VektTargetMachine.h"
#include "velmor/CodeGen/DebugLocTuple.h"
#include "velmor/CodeGen/ELF/ELFWriter.h"
#include "velmor/CodeGen/IOP/IOPWriter.h"
#include "velmor/CodeGen/SourceTrace.h"
#include "velmor/IR/IRQueries.h"
#include "velmor/Support/ErrorHandling.h"
#include "velmor/Support/VelmorOptions.h"
#include "velmor/Target/TargetMachineSettings.h"

#include "llvm/ADT/Statistic.h"
#include "llvm/ADT/StringSwitch.h"
#include "llvm/BinaryFormat/ELF.h"
#include "llvm/CodeGen/MachineFrameInfo.h"
#include "llvm/CodeGen/MachineFunction.h"
#include "llvm/CodeGen/MachineJumpTableInfo.h"
#include "llvm/IR/Constants.h"
#include "llvm/IR/DebugInfoMetadata.h"
#include "llvm/IR/GlobalVariable.h"
#include "llvm/IR/Module.h"
#include "llvm/Support/Format.h"
#include "llvm/Support/raw_ostream.h"

using namespace llvm;
using namespace velmor;

#define DEBUG_TYPE "vekt-asm-printer"

STATISTIC(EmittedInsts, "Number of machine instrs printed");

namespace VektOpc = llvm::Vekt;

//===----------------------------------------------------------------------===//
// Text sections.
//===----------------------------------------------------------------------===//

std::string VektAsmPrinter::getFunctionSectionName(const Function &F) const {
  std::string Name = SI.getSectionName(F);
  // A function without a section string goes to the default program
  // section.
  return Name.empty() ? VektSectionInfo::getDefaultSectionNameWithoutAlignSuffix(
                            SectionInfo::ProgramSection)
                      : Name;
}

void VektAsmPrinter::createTextSectionAlignmentMap(const Module &M) {
  TextSectionAlignments.clear();
  for (const Function &F : M) {
    if (F.isDeclaration())
      continue;
    unsigned &Align =
        TextSectionAlignments.try_emplace(getFunctionSectionName(F), 1)
            .first->second;
    Align = std::max(Align, getInstAlignment(F));
  }
}

unsigned VektAsmPrinter::getInstAlignment(const Function &F) const {
  uint64_t Request = Pragmas.getInstAlignDirective(F);
  unsigned Alignment = unsigned(Request);
  return (Request >> 32) && Alignment ? Alignment : 1;
}

std::string VektAsmPrinter::getTextSectionDirective(const std::string &Name,
                                                    unsigned Alignment) const {
  std::string Dir = "\t\t.SECTION\t" + Name + ",CODE";
  if (Alignment == 4 || Alignment == 8)
    Dir += ",ALIGN=" + std::to_string(Alignment);
  return Dir;
}

void VektAsmPrinter::printInstAlignDirective(unsigned N) const {
  if (N != 4 && N != 8)
    VELMOR_INTERNAL_ERROR("Not supported.");
  O << "\t\t.INSTALIGN\t" << N << '\n';
}

void VektAsmPrinter::printStackDirective(int64_t Size) {
  if (Size < 0)
    VELMOR_INTERNAL_ERROR("Illegal stack frame size");
  O << TAI->StackDirective << CurrentFnName << '=' << Size << '\n';
}

//===----------------------------------------------------------------------===//
// Functions.
//===----------------------------------------------------------------------===//

unsigned
VektAsmPrinter::getNumAllocatedLabels(const MachineFunction &F) const {
  // Lowering numbers the labels it allocates from 0 in each function.
  unsigned Count = 0;
  auto Note = [&](const MachineOperand &MO) {
    if (MO.isImm())
      Count = std::max(Count, unsigned(MO.getImm()) + 1);
  };
  for (const MachineBasicBlock &MBB : F)
    for (const MachineInstr &MI : MBB) {
      switch (MI.getOpcode()) {
      case VektOpc::BRA_L_JT:
        if (MI.getNumOperands() > 3) {
          Note(MI.getOperand(2));
          Note(MI.getOperand(3));
        }
        break;
      case VektOpc::BSR_L_R:
      case VektOpc::MVFC_PicPC_R:
      case VektOpc::TAILBRA_R:
        if (MI.getNumOperands() > 1)
          Note(MI.getOperand(1));
        break;
      default:
        break;
      }
      for (const MachineOperand &MO : MI.explicit_operands()) {
        if (!MO.isImm() || !VektLinkTimeConstant::isEncoded(MO.getImm()))
          continue;
        uint64_t Packed = MO.getImm();
        if ((Packed >> 60) & 1)
          Count = std::max(Count, unsigned(uint32_t(Packed)) + 1);
      }
    }
  return Count;
}

bool VektAsmPrinter::runOnMachineFunction(MachineFunction &MF) {
  const Function &F = MF.getFunction();
  std::string Path;
  unsigned Key;
  if (Pragmas.hasInlineAsmDirective(F, &Path, &Key)) {
    // An internal inline-assembly function whose address is never taken is
    // only expanded at its call sites.
    if (!F.hasLocalLinkage() || isTakenAddress(F)) {
      SetupMachineFunction(MF);
      emitFunctionStart(MF);
      if (IOPWriter *IOPW = getIOPWriter())
        IOPW->setIOPOptimizationDisablementRangeInfo(F);
      printAssemblyDescription(Path, Key, "\t\t", "\t\t");
      countInstruction();
      O << "\t\tRTS\n";
      countInstruction();
      emitFunctionEnd(MF);
    }
    return false;
  }

  MF.RenumberBlocks();
  SetupMachineFunction(MF);
  emitFunctionStart(MF);
  for (const MachineBasicBlock &MBB : MF) {
    if (&MBB != &MF.front()) {
      if (MBB.getAlignment().value() > 1)
        printInstAlignDirective(MBB.getAlignment().value());
      printBasicBlockLabel(&MBB, false, true, true);
      O << '\n';
    }
    for (const MachineInstr &MI : MBB)
      printMachineInstruction(&MI);
  }
  emitFunctionEnd(MF);
  return false;
}

void VektAsmPrinter::emitFunctionEnd(MachineFunction &MF) {
  if (!EW)
    return;
  EW->setLastSymbolSizeToCurrentSection();
  if (IOPWriter *IOPW = getIOPWriter())
    IOPW->doEndProcessForFunction();
}

void VektAsmPrinter::countInstruction() {
  addCurrentRelSize(1);
  addCurrentSectionSize(1);
}

void VektAsmPrinter::emitFunctionStart(MachineFunction &MF) {
  std::string Section = getFunctionSectionName(MF.getFunction());
  auto It = TextSectionAlignments.find(Section);
  if (It == TextSectionAlignments.end())
    VELMOR_INTERNAL_ERROR("A section is not found");
  std::string PreviousSection = CurrentSection;
  SwitchToTextSection(getTextSectionDirective(Section, It->second).c_str());
  PrintedSections.insert(Section);
  if (CurrentSection != PreviousSection)
    setELFSection(ELF::SHT_PROGBITS, ELF::SHF_ALLOC | ELF::SHF_EXECINSTR,
                  It->second, Section, SectionInfo::ProgramSection);
  const Function &F = MF.getFunction();
  unsigned InstAlign = getInstAlignment(F);
  if (InstAlign > 1)
    printInstAlignDirective(InstAlign);
  O << CurrentFnName << ":\n";
  printStackDirective(
      MF.getFrameInfo().getStackSize() +
      velmor::VektFrameLowering::getPushedBytesBeyondStackSize(MF));
  GlobalVariable *Info = nullptr;
  if (Pragmas.hasInterruptDirective(F, Info) && Info) {
    VektInterruptDirective Interrupt(*Info);
    if (Interrupt.hasVector() && !Interrupt.suppressVectorEntry())
      O << "\t\t.RVECTOR\t" << Interrupt.getVector() << ',' << CurrentFnName
        << '\n';
    if (Interrupt.isOsInterrupt() && !Pragmas.hasTaskDirective(F) &&
        !Pragmas.hasTaskexceptionDirective(F))
      AssertNames.insert("ret_int");
  }
  // An entry function's symbol has the Vekt type of entry points.
  if (EW)
    EW->SetSymbolELFSym(&F, Pragmas.hasEntryDirective(F) ? 14 : ELF::STT_FUNC,
                        CurrentFnName);
  if (IOPWriter *IOPW = getIOPWriter())
    IOPW->doStartProcessForFunction(&MF);
  if (Pragmas.hasTaskDirective(F))
    AssertNames.insert("ext_tsk");
  else if (Pragmas.hasTaskexceptionDirective(F))
    AssertNames.insert("vret_tex");
  LastLineSource = nullptr;
  LastLine = 0;
  LineDirectivePrinted = false;
  if (Trace)
    Trace->setupForMachineFunction(MF);
}

//===----------------------------------------------------------------------===//
// Instructions.
//===----------------------------------------------------------------------===//

void VektAsmPrinter::printMachineInstruction(const MachineInstr *MI) {
  switch (MI->getOpcode()) {
  case VektOpc::BRA_L_JT:
    collectJumpTableInfoAndUpdateJumpTableIndex(MI);
    printLabelAllocatedToInstruction(MI->getOperand(3).getImm());
    O << ":\n";
    break;
  case VektOpc::BSR_L_R:
  case VektOpc::MVFC_PicPC_R:
  case VektOpc::TAILBRA_R:
    if (MI->getNumOperands() < 2 || !MI->getOperand(1).isImm())
      VELMOR_INTERNAL_ERROR("It is not label of instruction");
    printLabelAllocatedToInstruction(MI->getOperand(1).getImm());
    O << ":\n";
    break;
  case VektOpc::INLINEASM_Lbl: {
    const auto *F = MI->getNumOperands() && MI->getOperand(0).isGlobal()
                        ? dyn_cast<Function>(MI->getOperand(0).getGlobal())
                        : nullptr;
    std::string Path;
    unsigned Key;
    if (!F || !Pragmas.hasInlineAsmDirective(*F, &Path, &Key))
      VELMOR_INTERNAL_ERROR("inline_asmの情報を取得できない");
    processDebugLoc(MI);
    printAssemblyDescription(Path, Key, "\t\t", "\t\t");
    if (IOPWriter *IOPW = getIOPWriter())
      IOPW->setIOPOptimizationDisablementRangeInfo(MF->getFunction());
    ++EmittedInsts;
    countInstruction();
    return;
  }
  case VektOpc::NOP_Lbl: {
    const auto *GV = MI->getNumOperands() && MI->getOperand(0).isGlobal()
                         ? dyn_cast<GlobalVariable>(MI->getOperand(0).getGlobal())
                         : nullptr;
    const auto *Init = GV && GV->hasInitializer()
                           ? dyn_cast<ConstantDataArray>(GV->getInitializer())
                           : nullptr;
    if (!Init)
      VELMOR_INTERNAL_ERROR("Not supposed.");
    StringRef Base = Init->isString() ? Init->getAsString() : StringRef();
    if (Base.endswith(StringRef("\0", 1)))
      Base = Base.drop_back();
    std::string Label;
    raw_string_ostream(Label)
        << Base << '$' << format_hex_no_prefix(InlineAsmLabelCounter, 4, true);
    if (IOPWriter *IOPW = getIOPWriter()) {
      EW->SetLabelELFSym(Label);
      IOPW->setIOPOptimizationDisablementRangeInfo(MF->getFunction());
      IOPW->setIOPInlineAsmLabelInfo(Label);
    }
    O << "\t\t" << TAI->InlineAsmStart << '\n'
      << Label << ":\n"
      << "\t\t" << TAI->InlineAsmEnd << '\n';
    addCurrentSectionSize(1);
    ++InlineAsmLabelCounter;
    break;
  }
  default:
    break;
  }
  ++EmittedInsts;
  printInstruction(MI);
  if (ELFWriter::isCountableInstruction(*MI))
    countInstruction();
}

void VektAsmPrinter::processDebugLoc(const MachineInstr *MI) {
  if (Trace && MI->getDebugLoc())
    Trace->print(O, getDebugLocTuple(*MF, MI->getDebugLoc()));
  if (!EnableDebugInfo)
    return;
  const Module &M = *MF->getFunction().getParent();
  const DILocation *Loc = MI->getDebugLoc().get();
  // The source is the compile-unit descriptor of the location's file; a file
  // node paired with no descriptor stands for itself.
  const void *Source = nullptr;
  unsigned Line = DebugLocTuple::Unknown;
  std::string Path;
  if (Loc) {
    const GlobalVariable *Unit = getCompileUnitOfFile(M, Loc->getFile());
    Source = Unit ? static_cast<const void *>(Unit) : Loc->getFile();
    Line = Loc->getLine();
    Path = (Loc->getDirectory() + Loc->getFilename()).str();
  } else if (MI->isReturn() && !MI->isCall()) {
    // A return without a location of its own stands at the end of the
    // function body, when the body's end names a compile unit and a line.
    DebugLocTuple End = getFunctionEndLocation(MF->getFunction());
    if (End.CompileUnit && !End.isUnknown() && End.Line != 0) {
      Source = End.CompileUnit;
      Line = End.Line;
      Path = getCompileUnitDirectory(End.CompileUnit) +
             getCompileUnitFileName(End.CompileUnit);
    }
  }
  if (LineDirectivePrinted && Source == LastLineSource && Line == LastLine)
    return;
  if (Line == 0)
    VELMOR_INTERNAL_ERROR("行数が0の行情報は存在しないはず");
  if (Line == DebugLocTuple::Unknown) {
    // An instruction without a location writes line 0 of the main source
    // file when asked for, and only at the end of its block.
    if (!OutputUnknownLineNumber || &MI->getParent()->back() != MI)
      return;
    const GlobalVariable *Main = getMainCompileUnit(M);
    if (!Main)
      VELMOR_INTERNAL_ERROR("Not supposed.");
    Path = getCompileUnitDirectory(Main) + getCompileUnitFileName(Main);
    printLineDirective(Path, 0);
  } else {
    printLineDirective(Path, Line);
  }
  LastLineSource = Source;
  LastLine = Line;
}

void VektAsmPrinter::printLineDirective(const std::string &Path,
                                        unsigned Line) {
  O << TAI->LineDirectivePrefix << Path << TAI->LineDirectiveSeparator << Line
    << '\n';
  LineDirectivePrinted = true;
}

bool VektAsmPrinter::printInstruction(const MachineInstr *MI) {
  processDebugLoc(MI);
  switch (MI->getOpcode()) {
  case TargetOpcode::INLINEASM:
    O << '\t';
    printInlineAsm(MI);
    return true;
  case TargetOpcode::IMPLICIT_DEF:
    printImplicitDef(MI);
    return true;
  default:
    break;
  }
  // The other target-independent instructions (debug values, labels of the
  // frame and exception machinery, kills) write nothing.
  if (MI->getOpcode() < TargetOpcode::GENERIC_OP_END)
    return true;
  printIndentForInstructionLine();
  printInstructionText(MI);
  return true;
}

namespace {
/// How an opcode writes its immediates.
enum ImmediateForm { AutoDigits = 0, TwoDigits = 2, FourDigits = 4,
                     EightDigits = 8 };

/// The operand tokens of a descriptor name.
struct OperandToken {
  enum Kind {
    Register,
    RegisterHigh,
    RegisterLow,
    Immediate,
    Label,
    PicLabel,
    MemReg,
    MemDispReg,
    MemDisp8Reg,
    MemRegReg,
    MemPostInc,
    MemPreDec,
    RegRange,
    Literal
  } K;
  std::string Suffix;  // Size of a memory source, or the literal text.
};
} // namespace

static ImmediateForm getImmediateForm(StringRef Name) {
  auto StartsWithAny = [&](std::initializer_list<const char *> Prefixes) {
    return any_of(Prefixes, [&](const char *P) { return Name.startswith(P); });
  };
  bool BitNumber = Name.contains("_I3_") || Name.endswith("_I5_R");
  if ((BitNumber && (StartsWithAny({"BCLR_", "BNOT_", "BSET_"}) ||
                     (Name.startswith("BM") && !Name.startswith("BMOV")))) ||
      Name == "INT_I8" || Name.startswith("MOV_B_I8_") ||
      StartsWithAny({"ROTL_I5_", "ROTR_I5_", "SHAR_I5_", "SHLL_I5_",
                     "SHLR_I5_"}))
    return TwoDigits;
  if (StartsWithAny({"MOV_W_I16_", "MOV_W_S8_"}) || Name == "MOV_W_U8_Md5r")
    return FourDigits;
  if (StartsWithAny({"FADD_I32_R", "FCMP_I32_R", "FDIV_I32_R", "FMUL_I32_R",
                     "FSUB_I32_R", "MOV_L_I32_", "MOV_L_S16_", "MOV_L_S24_",
                     "MOV_L_S8_"}) ||
      Name == "MOV_L_U4_R" || Name == "MOV_L_U8_Md5r" || Name == "MOV_L_U8_R")
    return EightDigits;
  return AutoDigits;
}

/// Splits \p Name into the mnemonic with its size tokens and the operand
/// tokens.
static std::string parseDescriptorName(StringRef Name,
                                       std::vector<OperandToken> &Ops) {
  SmallVector<StringRef, 8> Tokens;
  Name.split(Tokens, '_');
  std::string Mnemonic = Tokens.front().str();
  size_t I = 1;
  for (; I < Tokens.size(); ++I) {
    StringRef T = Tokens[I];
    if (T != "B" && T != "W" && T != "L" && T != "UB" && T != "UW" &&
        T != "D" && T != "S" && T != "A")
      break;
    Mnemonic += "." + T.str();
  }
  // A tail call is the plain branch or jump to the callee.
  if (StringRef(Mnemonic).startswith("TAILBRA") ||
      StringRef(Mnemonic).startswith("TAILJMP"))
    Mnemonic.erase(0, 4);
  // The branch through a register is relative to the program counter.
  if (Name == "TAILBRA_R")
    Mnemonic = "BRA.L";
  static const char *const ControlRegisters[] = {
      "PSW", "BPC", "BPSW", "EXTB", "FINTV", "FPSW", "INTB", "ISP",
      "USP", "PC",  "DECNT", "DEPC", "DPSW", "VL",   "VTYPE"};
  for (; I < Tokens.size(); ++I) {
    StringRef T = Tokens[I];
    OperandToken Op{OperandToken::Literal, ""};
    if (T == "R")
      Op.K = OperandToken::Register;
    else if (T == "RH")
      Op.K = OperandToken::RegisterHigh;
    else if (T == "RL")
      Op.K = OperandToken::RegisterLow;
    else if (T == "Lbl")
      Op.K = OperandToken::Label;
    else if (T == "PicLbl")
      Op.K = OperandToken::PicLabel;
    else if (T == "DCMRtoDCMR")
      Op.Suffix = "DCMR-DCMR";
    else if (T.endswith("toR"))
      Op.K = OperandToken::RegRange;
    else if (T == "RAMTOP")
      Op.Suffix = "#__RAM_TOP";
    else if (T == "ROMTOP")
      Op.Suffix = "#__ROM_TOP";
    else if (T == "ENDOFSI")
      Op.Suffix = "#(TOPOF SI + SIZEOF SI)";
    else if (T == "ENDOFSU")
      Op.Suffix = "#(TOPOF SU + SIZEOF SU)";
    else if (is_contained(ControlRegisters, T))
      Op.Suffix = T.str();
    else if (Mnemonic == "CLRPSW" || Mnemonic == "SETPSW")
      Op.Suffix = T.str(); // The flag letter.
    else if (T == "PicPC")
      Op.Suffix = "PC";
    else if (T.startswith("M")) {
      StringRef Rest = T.drop_front();
      if (Rest.consume_front("d8r"))
        Op.K = OperandToken::MemDisp8Reg;
      else if (Rest.consume_front("d16r") || Rest.consume_front("d5r") ||
               Rest.consume_front("df"))
        Op.K = OperandToken::MemDispReg;
      else if (Rest.consume_front("rr"))
        Op.K = OperandToken::MemRegReg;
      else if (Rest.consume_front("rp"))
        Op.K = OperandToken::MemPostInc;
      else if (Rest.consume_front("mr"))
        Op.K = OperandToken::MemPreDec;
      else if (Rest.consume_front("r"))
        Op.K = OperandToken::MemReg;
      else
        Op.Suffix = T.str();
      if (Op.K != OperandToken::Literal && !Rest.empty())
        Op.Suffix = "." + Rest.str();
    } else if (T == "I" || T == "F" || T == "C" || T.startswith("I") ||
               T.startswith("S") || T.startswith("U")) {
      Op.K = OperandToken::Immediate;
    } else {
      Op.Suffix = T.str();
    }
    Ops.push_back(Op);
  }
  return Mnemonic;
}

void VektAsmPrinter::printRegister(const MachineOperand &MO) const {
  Register Reg = MO.getReg();
  if (!Reg)
    VELMOR_INTERNAL_ERROR("this is not a register!");
  if (Reg.isVirtual())
    VELMOR_INTERNAL_ERROR("オペランドに仮想レジスタ番号を指定");
  O << TRI->getName(Reg);
}

void VektAsmPrinter::noteReference(const std::string &Name) {
  if (!DeclaredNames.count(Name))
    ExternalReferences.insert(Name);
}

void VektAsmPrinter::printImmediate(const MachineInstr *MI, int64_t Imm) {
  if (VektLinkTimeConstant::isEncoded(Imm)) {
    VektLinkTimeConstant(uint64_t(Imm))
        .printLinkTimeConstant(O, Mang.get(), MI->getMF()->getFunction().getParent(),
                               Labels.get(), true);
    return;
  }
  unsigned Value = unsigned(uint64_t(Imm));
  ImmediateForm Form = getImmediateForm(
      MI->getMF()->getSubtarget().getInstrInfo()->getName(MI->getOpcode()));
  if (Form == AutoDigits)
    velmor::Vekt::printHexValue(Value, O);
  else
    velmor::Vekt::printHexValue(Value, Form, O);
}

void VektAsmPrinter::printOperand(const MachineInstr *MI, unsigned OpNo) {
  const MachineOperand &MO = MI->getOperand(OpNo);
  bool NoPrefix = MI->getOpcode() == VektOpc::SWMOV_JT_R_R_R ||
                  MI->getDesc().isCall() || MI->getDesc().isBranch();
  const char *Prefix = NoPrefix ? "" : "#";
  switch (MO.getType()) {
  case MachineOperand::MO_Register:
    printRegister(MO);
    return;
  case MachineOperand::MO_Immediate:
    O << Prefix;
    printImmediate(MI, MO.getImm());
    return;
  case MachineOperand::MO_FPImmediate: {
    const ConstantFP *CFP = MO.getFPImm();
    O << Prefix;
    if (CFP->getType()->isFloatTy())
      O << format("%g", double(CFP->getValueAPF().convertToFloat()));
    else if (CFP->getType()->isDoubleTy())
      O << format("%g", CFP->getValueAPF().convertToDouble());
    else
      VELMOR_INTERNAL_ERROR("MO_FPImmediateオペランドの型タイプが不正");
    return;
  }
  case MachineOperand::MO_MachineBasicBlock:
    O << Prefix;
    printBasicBlockLabel(MO.getMBB(), false, false, false);
    return;
  case MachineOperand::MO_ExternalSymbol: {
    std::string Name = std::string(TAI->GlobalPrefix) + MO.getSymbolName();
    noteReference(Name);
    O << Prefix << Name;
    return;
  }
  case MachineOperand::MO_GlobalAddress: {
    const GlobalValue *GV = MO.getGlobal();
    O << Prefix;
    const auto *Var = dyn_cast<GlobalVariable>(GV);
    if (Var && isSectionAddressGlobal(*Var)) {
      printSectionAddressGlobal(Var);
    } else {
      std::string Name = Mang->getValueName(GV);
      if (isa<Function>(GV))
        noteReference(Name);
      O << Name;
    }
    int64_t Offset = MO.getOffset();
    if (Offset > 0) {
      O << '+';
      velmor::Vekt::printHexValue(unsigned(Offset), O);
    } else if (Offset < 0) {
      O << '-';
      velmor::Vekt::printHexValue(unsigned(-Offset), O);
    }
    return;
  }
  default:
    VELMOR_INTERNAL_ERROR("unknown operand type");
  }
}

void VektAsmPrinter::printMdrOperand(const MachineInstr *MI, unsigned OpNo,
                                     unsigned SizeBits) {
  const MachineOperand &Disp = MI->getOperand(OpNo);
  if (!Disp.isImm())
    VELMOR_INTERNAL_ERROR(
        "メモリアクセスオペランドのdisp部はMO_Immediateのみのはず");
  const MachineOperand &Base = MI->getOperand(OpNo + 1);
  if (!Base.isReg())
    VELMOR_INTERNAL_ERROR(
        "メモリアクセスオペランドのレジスタ間接部はMO_Registerのみのはず");
  if (VektLinkTimeConstant::isEncoded(Disp.getImm())) {
    VektLinkTimeConstant(uint64_t(Disp.getImm()))
        .printLinkTimeConstant(O, Mang.get(),
                               MI->getMF()->getFunction().getParent(),
                               Labels.get(), false);
    if (SizeBits)
      O << ':' << SizeBits;
  } else {
    velmor::Vekt::printHexValue(unsigned(uint64_t(Disp.getImm())), O);
  }
  O << '[';
  printRegister(Base);
  O << ']';
}

void VektAsmPrinter::printInstructionText(const MachineInstr *MI) {
  const MCInstrDesc &Desc = MI->getDesc();
  StringRef Name =
      MI->getMF()->getSubtarget().getInstrInfo()->getName(MI->getOpcode());

  // The switch-table forms name their table operands in the descriptor but
  // write registers only.
  if (MI->getOpcode() == VektOpc::BRA_L_JT) {
    O << "BRA.L ";
    printOperand(MI, 0);
    O << '\n';
    return;
  }
  // The return from exception pops PC and PSW.
  if (MI->getOpcode() == VektOpc::POPC_PC_and_PSW_with_PM) {
    O << "RTE\n";
    return;
  }
  // Expanded before emission; seen only in dumps of earlier machine code.
  if (MI->getOpcode() == VektOpc::POPC_PSW_with_PM_and_BRA_Lbl) {
    O << "POPC_PSW with PM bit and BRA_Lbl ";
    printOperand(MI, 1);
    O << '\n';
    return;
  }
  // PC is read at the instruction's label (operand 1), written before it.
  if (MI->getOpcode() == VektOpc::MVFC_PicPC_R) {
    O << "MVFC PC, ";
    printRegister(MI->getOperand(0));
    O << '\n';
    return;
  }
  // The distance from an instruction label to a block.
  if (MI->getOpcode() == VektOpc::ADD_LblOffset_R) {
    if (!MI->getOperand(1).isMBB() || !MI->getOperand(2).isImm())
      VELMOR_INTERNAL_ERROR("unknown operand type");
    O << "ADD #";
    printBasicBlockLabel(MI->getOperand(1).getMBB(), false, false, false);
    O << '-';
    printLabelAllocatedToInstruction(MI->getOperand(2).getImm());
    O << ", ";
    printRegister(MI->getOperand(0));
    O << '\n';
    return;
  }
  // The label of an inline-assembly label is written before the NOP.
  if (MI->getOpcode() == VektOpc::NOP_Lbl) {
    O << "NOP\n";
    return;
  }
  // A link-time constant added to a base register carries the width of
  // its immediate field.
  if ((MI->getOpcode() == VektOpc::ADD_S16_R_R ||
       MI->getOpcode() == VektOpc::ADD_S24_R_R) &&
      MI->getOperand(1).isImm() &&
      VektLinkTimeConstant::isEncoded(MI->getOperand(1).getImm())) {
    O << "ADD ";
    printOperand(MI, 1);
    O << (MI->getOpcode() == VektOpc::ADD_S16_R_R ? ":16, " : ":24, ");
    printRegister(MI->getOperand(2));
    O << ", ";
    printRegister(MI->getOperand(0));
    O << '\n';
    return;
  }
  if (MI->getOpcode() == VektOpc::SWMOV_JT_R_R_R) {
    O << ".swmov ";
    for (unsigned OpNo : {2U, 3U, 1U, 0U}) {
      if (OpNo != 2)
        O << ", ";
      printOperand(MI, OpNo);
    }
    O << '\n';
    return;
  }

  std::vector<OperandToken> Tokens;
  std::string Mnemonic = parseDescriptorName(Name, Tokens);

  // Assembler order: the sources, then the definitions that no source
  // stands for.
  SmallVector<unsigned, 8> Order;
  unsigned NumDefs = Desc.getNumDefs();
  unsigned NumExplicit = MI->getNumExplicitOperands();
  for (unsigned I = NumDefs; I < NumExplicit; ++I)
    Order.push_back(I);
  for (unsigned I = 0; I < NumDefs && I < NumExplicit; ++I)
    if (Desc.getOperandConstraint(I, MCOI::TIED_TO) == -1 &&
        !any_of(Order, [&](unsigned U) {
          return Desc.getOperandConstraint(U, MCOI::TIED_TO) == int(I);
        }))
      Order.push_back(I);

  O << Mnemonic;
  size_t Next = 0;
  bool First = true;
  for (const OperandToken &T : Tokens) {
    unsigned Needed = 1;
    switch (T.K) {
    case OperandToken::Literal:
      Needed = 0;
      break;
    case OperandToken::MemDispReg:
    case OperandToken::MemDisp8Reg:
    case OperandToken::MemRegReg:
    case OperandToken::PicLabel:
      Needed = 2;
      break;
    default:
      break;
    }
    if (Next + Needed > Order.size())
      break;
    O << (First ? " " : ", ");
    First = false;
    unsigned OpNo = Needed ? Order[Next] : 0;
    Next += Needed;
    switch (T.K) {
    case OperandToken::Literal:
      O << T.Suffix;
      break;
    case OperandToken::Register:
    case OperandToken::Immediate:
    case OperandToken::Label:
      printOperand(MI, OpNo);
      break;
    case OperandToken::RegisterHigh:
    case OperandToken::RegisterLow: {
      const MachineOperand &MO = MI->getOperand(OpNo);
      if (!MO.isReg())
        VELMOR_INTERNAL_ERROR("This is not a register operand!");
      O << (T.K == OperandToken::RegisterHigh ? "DRH" : "DRL")
        << StringRef(TRI->getName(MO.getReg())).drop_front(2);
      break;
    }
    case OperandToken::PicLabel:
      // A symbol's distance from an instruction label: the symbol, then
      // the label of the number that follows it.
      if (!MI->getOperand(OpNo + 1).isImm())
        VELMOR_INTERNAL_ERROR("This is not an immediate operand!");
      printOperand(MI, OpNo);
      O << '-';
      printLabelAllocatedToInstruction(MI->getOperand(OpNo + 1).getImm());
      break;
    case OperandToken::MemReg:
    case OperandToken::MemPostInc:
    case OperandToken::MemPreDec:
      O << (T.K == OperandToken::MemPreDec ? "[-" : "[");
      printRegister(MI->getOperand(OpNo));
      O << (T.K == OperandToken::MemPostInc ? "+]" : "]") << T.Suffix;
      break;
    case OperandToken::MemDispReg:
    case OperandToken::MemDisp8Reg:
      printMdrOperand(MI, OpNo, T.K == OperandToken::MemDisp8Reg ? 8 : 0);
      O << T.Suffix;
      break;
    case OperandToken::MemRegReg:
      if (!MI->getOperand(OpNo).isReg() || !MI->getOperand(OpNo + 1).isReg())
        VELMOR_INTERNAL_ERROR(
            "Base + Index オペランドのレジスタ間接部はMO_Registerのみのはず");
      O << '[';
      printRegister(MI->getOperand(OpNo));
      O << ',';
      printRegister(MI->getOperand(OpNo + 1));
      O << ']' << T.Suffix;
      break;
    case OperandToken::RegRange:
      printRegister(MI->getOperand(OpNo));
      O << '-';
      printRegister(MI->getOperand(NumExplicit - 1));
      Next = Order.size();
      break;
    }
  }
  O << '\n';
}

//===----------------------------------------------------------------------===//
// Switch tables.
//===----------------------------------------------------------------------===//

void VektAsmPrinter::collectJumpTableInfoAndUpdateJumpTableIndex(
    const MachineInstr *MI) {
  if (MI->getOpcode() != VektOpc::BRA_L_JT)
    VELMOR_INTERNAL_ERROR("Illegal machine instruction (Vekt::BRA_L_JT)");
  const MachineJumpTableInfo *MJTI = MI->getMF()->getJumpTableInfo();
  if (!MJTI)
    VELMOR_INTERNAL_ERROR("JumptableInfo is not found");
  if (MI->getNumOperands() < 2 || !MI->getOperand(1).isJTI())
    VELMOR_INTERNAL_ERROR("It is not JTI");
  if (MI->getNumOperands() < 3 || !MI->getOperand(2).isImm())
    VELMOR_INTERNAL_ERROR("It is not label of jump table");
  if (MI->getNumOperands() < 4 || !MI->getOperand(3).isImm())
    VELMOR_INTERNAL_ERROR("It is not label of switch");
  unsigned Index = MI->getOperand(1).getIndex();
  if (Index >= MJTI->getJumpTables().size())
    VELMOR_INTERNAL_ERROR("It is not JTI");
  JumpTables.emplace_back(FunctionNumber, Labels->getFirstLabelID(),
                          MI->getOperand(2).getImm(),
                          MI->getOperand(3).getImm(),
                          MI->getMF()->getNumBlockIDs(),
                          MJTI->getJumpTables()[Index]);
  if (IOPWriter *IOPW = getIOPWriter())
    IOPW->setIOPJumpTableInfo(CurrentFnName,
                              TAI->getSectionNameOfJumpTableDataSection());
}

void VektAsmPrinter::printJumpTableSectionDirective(const std::string &Name,
                                                    unsigned Alignment) {
  O << "\t\t.SECTION\t" << Name << ",ROMDATA";
  if (Alignment != 1)
    O << ",ALIGN=" << Alignment;
  O << '\n';
  PrintedSections.insert(Name);
}

void VektAsmPrinter::printJumpTableSection() {
  if (JumpTables.empty())
    return;
  for (const VektJumpTableInfo &Table : JumpTables) {
    // Every table starts with the switch-table directive line.
    CurrentSection.clear();
    SwitchToDataSection(TAI->JumpTableDataSection);
    Table.printJumpTable(*TAI, O, *Labels);
  }
  std::string Name = TAI->getSectionNameOfJumpTableDataSection();
  printJumpTableSectionDirective(Name, 4);
  if (!(ST.getNoStuffSections() & 8)) {
    printJumpTableSectionDirective(Name + "_1", 1);
    printJumpTableSectionDirective(Name + "_2", 2);
  }
  setELFSection(ELF::SHT_PROGBITS, ELF::SHF_ALLOC, 4, Name,
                SectionInfo::BssSection);
  if (!(ST.getNoStuffSections() & 8)) {
    setELFSection(ELF::SHT_PROGBITS, ELF::SHF_ALLOC, 1, Name + "_1",
                  SectionInfo::BssSection);
    setELFSection(ELF::SHT_PROGBITS, ELF::SHF_ALLOC, 2, Name + "_2",
                  SectionInfo::BssSection);
  }
}
