//===- MIRFixture.cpp - Vekt machine functions parsed from MIR ------------===//

#include "MIRFixture.h"
#include "../../Target/Vekt/VektTestTarget.h"

#include "llvm/CodeGen/MIRParser/MIRParser.h"
#include "llvm/CodeGen/TargetSubtargetInfo.h"
#include "llvm/Support/MemoryBuffer.h"
#include "llvm/Support/SourceMgr.h"
#include "llvm/Support/raw_ostream.h"

#include "gtest/gtest.h"

using namespace llvm;
using namespace velmor;
using namespace velmor::test;

MIRFixture::MIRFixture(
    const std::vector<std::pair<std::string, std::string>> &Bodies,
    const std::string &IR) {
  std::string Text = "--- |\n  target datalayout = \"e-p:32:32:32-i1:8:8-"
                     "i8:8:8-i16:16:16-i32:32:32-i64:32:32-f32:32:32-"
                     "f64:32:32-n32\"\n";
  for (StringRef Line : split(IR, '\n'))
    Text += "  " + Line.str() + "\n";
  for (const auto &B : Bodies)
    Text += "  define void @" + B.first + "() {\n    ret void\n  }\n";
  Text += "...\n";
  for (const auto &B : Bodies) {
    Text += "---\nname: " + B.first + "\nbody: |\n";
    for (StringRef Line : split(B.second, '\n'))
      Text += "    " + Line.str() + "\n";
    Text += "...\n";
  }

  Target = createTestVektTarget();
  SMDiagnostic Err;
  std::unique_ptr<MIRParser> Parser =
      createMIRParser(MemoryBuffer::getMemBufferCopy(Text), Ctx);
  if (Parser)
    M = Parser->parseIRModule();
  if (!M) {
    ADD_FAILURE() << "bad MIR module:\n" << Text;
    return;
  }
  MMI = std::make_unique<MachineModuleInfo>(Target.get());
  if (Parser->parseMachineFunctions(*M, *MMI))
    ADD_FAILURE() << "bad MIR functions:\n" << Text;
}

MIRFixture::~MIRFixture() = default;

MachineFunction &MIRFixture::MF(StringRef Name) {
  return *MMI->getMachineFunction(*M->getFunction(Name));
}

const TargetRegisterInfo &MIRFixture::TRI() const {
  return *Target->getSubtargetImpl()->getRegisterInfo();
}

std::vector<MachineInstr *> MIRFixture::instrs(MachineFunction &MF) {
  std::vector<MachineInstr *> Instrs;
  for (MachineBasicBlock &MBB : MF)
    for (MachineInstr &MI : MBB)
      Instrs.push_back(&MI);
  return Instrs;
}
