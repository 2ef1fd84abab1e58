//===- VektMachineFunctionFixture.cpp - Machine functions for tests -------===//

#include "VektMachineFunctionFixture.h"

#include "../../VMCore/VMCoreTestUtil.h"
#include "MCTargetDesc/VektMCTargetDesc.h"
#include "velmor/IR/ModuleExtension.h"
#include "velmor/IR/PragmaInfoManager.h"
#include "velmor/Support/CommandLine.h"

#include "llvm/CodeGen/MachineFrameInfo.h"
#include "llvm/Support/CommandLine.h"
#include "llvm/Support/raw_ostream.h"

#include "gtest/gtest.h"

#include <algorithm>

using namespace llvm;
using namespace velmor;
using namespace velmor::test;

void velmor::test::parseOptions(std::vector<const char *> Args) {
  static bool Prepared = false;
  if (!Prepared) {
    prepareCommandLine();
    Prepared = true;
  }
  Args.insert(Args.begin(), "VektFrameTests");
  ASSERT_TRUE(cl::ParseCommandLineOptions(int(Args.size()), Args.data(), "",
                                          &nulls()));
}

std::string velmor::test::pragma(unsigned Id, const std::string &Directive,
                                 const std::string &Function,
                                 std::initializer_list<long long> Fields) {
  std::string Info = "@info." + std::to_string(Id);
  std::string Type = "{";
  std::string Init = "{";
  bool First = true;
  for (long long F : Fields) {
    Type += First ? " i32" : ", i32";
    Init += (First ? " i32 " : ", i32 ") + std::to_string(F);
    First = false;
  }
  Type += Fields.size() ? " }" : "}";
  Init += Fields.size() ? " }" : "}";
  if (!Fields.size())
    Init = "zeroinitializer";
  std::string Text = Info + " = internal constant " + Type + " " + Init +
                     ", section \"velmor.pragma\"\n";
  Text += carrier(Function.empty() ? "module" : "function", Id, Directive,
                  Function.empty() ? "" : "void ()* @" + Function,
                  Type + "* " + Info);
  return Text;
}

MachineFunctionFixture::MachineFunctionFixture(const std::string &Body,
                                               const std::string &Name) {
  M = parsePragmaModule(Ctx, Body);
  if (!M)
    return;
  getOrCreatePragmaInfoManager(*M)->unchainObjectFromPragmaInfo(M.get());
  TM = createTestVektTarget();
  MMI = std::make_unique<MachineModuleInfo>(TM.get());
  llvm::Function *F = M->getFunction(Name);
  if (!F) {
    ADD_FAILURE() << "no function " << Name;
    return;
  }
  MFn = &MMI->getOrCreateMachineFunction(*F);
  MFn->push_back(MFn->CreateMachineBasicBlock());
}

MachineFunctionFixture::~MachineFunctionFixture() = default;

void MachineFunctionFixture::setSavedRegisters(
    std::initializer_list<unsigned> Regs, unsigned LocalBytes) {
  MachineFrameInfo &MFI = MF().getFrameInfo();
  std::vector<CalleeSavedInfo> CSI;
  uint64_t Size = 0;
  for (const MCPhysReg *R = RI().getCalleeSavedRegs(&MF()); *R; ++R) {
    if (std::find(Regs.begin(), Regs.end(), *R) == Regs.end())
      continue;
    unsigned Bytes = RI().getSpillSize(*RI().getMinimalPhysRegClass(*R));
    CalleeSavedInfo Info(*R);
    Info.setFrameIdx(MFI.CreateStackObject(Bytes, Align(4), true));
    CSI.push_back(Info);
    Size += Bytes;
  }
  EXPECT_EQ(Regs.size(), CSI.size()) << "registers outside the save list";
  MFI.setCalleeSavedInfo(CSI);
  MFI.setCalleeSavedInfoValid(true);
  if (LocalBytes)
    MFI.CreateStackObject(LocalBytes, Align(4), false);
  MFI.setStackSize(Size + LocalBytes);
}

std::vector<std::string>
MachineFunctionFixture::print(const MachineBasicBlock &MBB) const {
  std::vector<std::string> Lines;
  for (const MachineInstr &MI : MBB) {
    std::string Line = TII().getName(MI.getOpcode()).str();
    for (const MachineOperand &MO : MI.explicit_operands()) {
      Line += ' ';
      if (MO.isReg())
        Line += RI().getName(MO.getReg());
      else if (MO.isImm())
        Line += std::to_string(MO.getImm());
      else if (MO.isFI())
        Line += "%fi" + std::to_string(MO.getIndex());
      else
        Line += '?';
    }
    Lines.push_back(Line);
  }
  return Lines;
}
