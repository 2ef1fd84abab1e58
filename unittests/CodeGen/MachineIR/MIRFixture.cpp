//===- MIRFixture.cpp - Vekt machine functions from MIR text --------------===//

#include "MIRFixture.h"
#include "../../Target/Vekt/VektTestTarget.h"

#include "llvm/CodeGen/MIRParser/MIRParser.h"
#include "llvm/CodeGen/TargetInstrInfo.h"
#include "llvm/CodeGen/TargetSubtargetInfo.h"
#include "llvm/IR/DIBuilder.h"
#include "llvm/Support/MemoryBuffer.h"
#include "llvm/Support/SourceMgr.h"
#include "llvm/Support/raw_ostream.h"

#include "gtest/gtest.h"

using namespace llvm;
using namespace velmor;
using namespace velmor::test;

std::string test::functionMIR(const std::string &Body) {
  return R"(--- |
  @.name = internal constant [2 x i8] c"x\00"
  @x.desc = internal constant { i32, i8*, i8* } { i32 256, i8* null, i8* getelementptr ([2 x i8], [2 x i8]* @.name, i32 0, i32 0) }
  @g = global i32 0
  define void @f() {
  entry:
    ret void
  }
...
---
name: f
tracksRegLiveness: true
body: |
)" + Body + "...\n";
}

MIRFixture::MIRFixture(const std::string &MIR) {
  TM = createTestVektTarget();
  SMDiagnostic Err;
  std::unique_ptr<MIRParser> Parser =
      createMIRParser(MemoryBuffer::getMemBufferCopy(MIR), Ctx);
  M = Parser ? Parser->parseIRModule() : nullptr;
  if (!M) {
    ADD_FAILURE() << "the MIR has no module";
    return;
  }
  M->setDataLayout(TM->createDataLayout());
  Info = std::make_unique<MachineModuleInfo>(TM.get());
  if (Parser->parseMachineFunctions(*M, *Info))
    ADD_FAILURE() << "the MIR does not parse";
}

MIRFixture::~MIRFixture() = default;

MachineFunction &MIRFixture::MF(StringRef Name) {
  return *Info->getMachineFunction(*M->getFunction(Name));
}

MachineBasicBlock &MIRFixture::block(unsigned Block, StringRef Name) {
  return *MF(Name).getBlockNumbered(Block);
}

MachineInstr &MIRFixture::instr(unsigned Block, unsigned Index,
                                StringRef Name) {
  return *std::next(block(Block, Name).instr_begin(), Index);
}

DebugLoc MIRFixture::line(unsigned Line) {
  if (!Scope) {
    DIBuilder DIB(*M);
    DIFile *File = DIB.createFile("test.c", "");
    DIB.createCompileUnit(dwarf::DW_LANG_C89, File, "", false, "", 0);
    Scope = DIB.createFunction(
        File, "f", StringRef(), File, 0,
        DIB.createSubroutineType(DIB.getOrCreateTypeArray({})), 0,
        DINode::FlagZero, DISubprogram::SPFlagDefinition);
    DIB.finalize();
  }
  return DILocation::get(Ctx, Line, 0, Scope);
}

const TargetInstrInfo &MIRFixture::TII() const {
  return *TM->getSubtargetImpl()->getInstrInfo();
}

const TargetRegisterInfo &MIRFixture::TRI() const {
  return *TM->getSubtargetImpl()->getRegisterInfo();
}

std::string MIRFixture::print(const MachineBasicBlock &MBB) const {
  std::string Text;
  raw_string_ostream OS(Text);
  for (const MachineInstr &MI : MBB) {
    if (&MI != &MBB.front())
      OS << "; ";
    OS << TII().getName(MI.getOpcode());
    for (unsigned I = 0, E = MI.getNumOperands(); I < E; ++I) {
      OS << (I ? ", " : " ");
      MI.getOperand(I).print(OS, &TRI());
    }
  }
  return OS.str();
}
