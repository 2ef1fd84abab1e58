//===- VektMachineCodeFixture.cpp - Machine code for CodeGen tests --------===//

#include "VektMachineCodeFixture.h"
#include "../Target/Vekt/VektTestTarget.h"

#include "llvm/AsmParser/Parser.h"
#include "llvm/CodeGen/TargetSubtargetInfo.h"
#include "llvm/IR/GlobalVariable.h"
#include "llvm/Support/SourceMgr.h"
#include "llvm/Support/raw_ostream.h"

#include "gtest/gtest.h"

using namespace llvm;
using namespace velmor;
using namespace velmor::test;

VektMachineCodeFixture::VektMachineCodeFixture(const std::string &IR) {
  SMDiagnostic Err;
  M = parseAssemblyString(
      "target datalayout = \"e-p:32:32:32-i1:8:8-i8:8:8-i16:16:16-i32:32:32-"
      "i64:32:32-f32:32:32-f64:32:32-n32\"\n" +
          IR,
      Err, Ctx);
  if (!M) {
    Err.print("VektMachineCodeFixture", errs());
    ADD_FAILURE() << "bad IR";
    return;
  }
  TM = createTestVektTarget();
  Info = std::make_unique<MachineModuleInfo>(TM.get());
  for (Function &F : *M)
    if (!F.isDeclaration())
      Info->getOrCreateMachineFunction(F);
}

VektMachineCodeFixture::~VektMachineCodeFixture() = default;

MachineFunction &VektMachineCodeFixture::MF(StringRef Name) {
  return *Info->getMachineFunction(*M->getFunction(Name));
}

const GlobalVariable &VektMachineCodeFixture::global(StringRef Name) const {
  return *M->getGlobalVariable(Name, true);
}

const TargetInstrInfo &VektMachineCodeFixture::TII() const {
  return *TM->getSubtargetImpl()->getInstrInfo();
}

MachineBasicBlock &VektMachineCodeFixture::addBlock(MachineFunction &MF) {
  MachineBasicBlock *MBB = MF.CreateMachineBasicBlock();
  MF.push_back(MBB);
  return *MBB;
}

MachineInstrBuilder VektMachineCodeFixture::build(MachineBasicBlock &MBB,
                                                  unsigned Opcode) {
  return BuildMI(&MBB, DebugLoc(), TII().get(Opcode));
}

std::string VektMachineCodeFixture::opcodes(const MachineFunction &MF) const {
  std::string Text;
  for (const MachineBasicBlock &MBB : MF) {
    if (&MBB != &MF.front())
      Text += " |";
    for (const MachineInstr &MI : MBB)
      Text += " " + TII().getName(MI.getOpcode()).str();
  }
  return Text;
}
