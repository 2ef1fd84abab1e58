//===- InstructionSelectionTest.cpp - Re-selection walks ------------------===//

#include "../VektMachineCodeFixture.h"
#include "ErrorText.h"
#include "velmor/CodeGen/InstructionSelection/InstructionSelectionInMachineFunction.h"
#include "velmor/CodeGen/InstructionSelection/InstructionSelectionInMachineModule.h"
#include "velmor/CodeGen/InstructionSelection/InstructionSelector.h"
#include "velmor/CodeGen/MachineIR/MachineModule.h"

#include "gtest/gtest.h"

#include <map>
#include <string>
#include <vector>

using namespace llvm;
using namespace velmor;
using namespace velmor::test;

namespace {

const char *const Code = R"(
declare void @ext()
define void @f() {
  ret void
}
define void @g() {
  ret void
}
)";

/// Inserts an ADD_U4_R before the instruction and a MOV_L_I32_R after it.
class Surround : public velmor::InstructionSelector {
  const TargetInstrInfo &TII;

public:
  explicit Surround(const TargetInstrInfo &TII) : TII(TII) {}
  bool rewrite(MachineInstr &MI) override {
    MachineBasicBlock &MBB = *MI.getParent();
    BuildMI(MBB, MI, DebugLoc(), TII.get(llvm::Vekt::ADD_U4_R), llvm::Vekt::R1)
        .addImm(1)
        .addReg(llvm::Vekt::R1);
    BuildMI(MBB, std::next(MI.getIterator()), DebugLoc(),
            TII.get(llvm::Vekt::MOV_L_I32_R), llvm::Vekt::R2)
        .addImm(0);
    return true;
  }
};

/// Moves everything after the instruction into a new block behind its own.
class SplitAfter : public velmor::InstructionSelector {
public:
  bool rewrite(MachineInstr &MI) override {
    MachineBasicBlock &MBB = *MI.getParent();
    MachineFunction &MF = *MBB.getParent();
    MachineBasicBlock *Rest = MF.CreateMachineBasicBlock();
    MF.insert(std::next(MBB.getIterator()), Rest);
    Rest->splice(Rest->end(), &MBB, std::next(MI.getIterator()), MBB.end());
    return true;
  }
};

/// Changes nothing.
class Keep : public velmor::InstructionSelector {
public:
  bool rewrite(MachineInstr &) override { return false; }
};

/// Records what the walk offers and hands out the rewriters of a table.
class RecordingSelection : public InstructionSelectionInMachineFunction {
public:
  static char ID;
  const TargetInstrInfo &TII;
  std::map<unsigned, velmor::InstructionSelector *> Rewriters;
  std::vector<std::string> Offered;

  explicit RecordingSelection(const TargetInstrInfo &TII)
      : InstructionSelectionInMachineFunction(ID), TII(TII) {}
  velmor::InstructionSelector *getSelector(MachineInstr &MI) override {
    Offered.push_back(TII.getName(MI.getOpcode()).str());
    auto It = Rewriters.find(MI.getOpcode());
    return It == Rewriters.end() ? nullptr : It->second;
  }
};
char RecordingSelection::ID = 0;

class RecordingModuleSelection : public InstructionSelectionInMachineModule {
public:
  static char ID;
  velmor::InstructionSelector *Rewriter;
  std::vector<const MachineInstr *> Offered;

  explicit RecordingModuleSelection(velmor::InstructionSelector *Rewriter)
      : InstructionSelectionInMachineModule(ID), Rewriter(Rewriter) {}
  velmor::InstructionSelector *getSelector(const MachineInstr &MI) override {
    Offered.push_back(&MI);
    return Rewriter;
  }
};
char RecordingModuleSelection::ID = 0;

class InstructionSelectionTest : public testing::Test {
public:
  VektMachineCodeFixture Fixture{Code};
  MachineFunction &F = Fixture.MF("f");
  MachineFunction &G = Fixture.MF("g");
  Surround SurroundRewriter{Fixture.TII()};
  SplitAfter SplitRewriter;
  Keep KeepRewriter;
};

TEST_F(InstructionSelectionTest, FunctionWalkSeesWhatRewritesAddBehind) {
  MachineBasicBlock &B0 = Fixture.addBlock(F);
  Fixture.addBlock(F);
  MachineBasicBlock &B2 = Fixture.addBlock(F);
  Fixture.build(B0, llvm::Vekt::NOP);
  Fixture.build(B0, llvm::Vekt::MOV_L_R_R)
      .addReg(llvm::Vekt::R3, RegState::Define)
      .addReg(llvm::Vekt::R4);
  Fixture.build(B0, llvm::Vekt::RTS);
  Fixture.build(B2, llvm::Vekt::RTS);

  RecordingSelection Pass(Fixture.TII());
  Pass.Rewriters = {{llvm::Vekt::NOP, &SurroundRewriter},
                    {llvm::Vekt::MOV_L_I32_R, &KeepRewriter},
                    {llvm::Vekt::MOV_L_R_R, &SplitRewriter}};
  EXPECT_TRUE(Pass.runOnMachineFunction(F));
  // The ADD inserted before the NOP is not offered; the MOV inserted after
  // it is, and so is the RTS moved into the new block.
  EXPECT_EQ((std::vector<std::string>{"NOP", "MOV_L_I32_R", "MOV_L_R_R", "RTS",
                                      "RTS"}),
            Pass.Offered);
  EXPECT_EQ(" ADD_U4_R NOP MOV_L_I32_R MOV_L_R_R | RTS | | RTS",
            Fixture.opcodes(F));
}

TEST_F(InstructionSelectionTest, FunctionWalkReportsOnlyChanges) {
  // No blocks, then only empty blocks: nothing is offered.
  RecordingSelection Pass(Fixture.TII());
  EXPECT_FALSE(Pass.runOnMachineFunction(F));
  Fixture.addBlock(F);
  Fixture.addBlock(F);
  EXPECT_FALSE(Pass.runOnMachineFunction(F));
  EXPECT_TRUE(Pass.Offered.empty());

  MachineBasicBlock &B = Fixture.addBlock(F);
  Fixture.build(B, llvm::Vekt::NOP);
  Fixture.build(B, llvm::Vekt::RTS);
  Pass.Rewriters = {{llvm::Vekt::NOP, &KeepRewriter}};
  EXPECT_FALSE(Pass.runOnMachineFunction(F));
  EXPECT_EQ((std::vector<std::string>{"NOP", "RTS"}), Pass.Offered);

  // The base hands out no rewriter.
  static char BaseID = 0;
  InstructionSelectionInMachineFunction Base(BaseID);
  EXPECT_FALSE(Base.runOnMachineFunction(F));
  EXPECT_EQ(" | | NOP RTS", Fixture.opcodes(F));
}

TEST_F(InstructionSelectionTest, ModuleWalkFollowsTheTextSections) {
  Fixture.build(Fixture.addBlock(F), llvm::Vekt::NOP);
  Fixture.addBlock(G);
  MachineBasicBlock &GB = Fixture.addBlock(G);
  Fixture.build(GB, llvm::Vekt::NOP);
  Fixture.build(GB, llvm::Vekt::RTS);
  MachineModule &MM =
      *MachineModule::construct(&Fixture.module(), Fixture.MMI().getTarget());
  // The section order, not the module's: g before f.
  MM.addMachineFunction(G);
  MM.addMachineFunction(F);

  RecordingModuleSelection Unchanged(&KeepRewriter);
  EXPECT_FALSE(Unchanged.runOnMachineModule(MM));
  ASSERT_EQ(3u, Unchanged.Offered.size());
  EXPECT_EQ(&G, Unchanged.Offered[0]->getMF());
  EXPECT_EQ(&F, Unchanged.Offered[2]->getMF());

  // Each function is walked as by the function-level pass: the blocks that
  // a rewrite adds behind the current one are walked too.
  RecordingModuleSelection Changed(&SplitRewriter);
  EXPECT_TRUE(Changed.runOnMachineModule(MM));
  EXPECT_EQ(" NOP |", Fixture.opcodes(F));
  EXPECT_EQ(" | NOP | RTS |", Fixture.opcodes(G));
  MachineModule::destruct(&Fixture.module());
}

TEST_F(InstructionSelectionTest, DeadCodeIsInvalidatedBackwards) {
  using namespace llvm::Vekt;
  MachineBasicBlock &B = Fixture.addBlock(F);
  // R2 feeds only R3, which feeds only the dead R4: the chain goes. The
  // store, the live R5 and the volatile load stay.
  Fixture.build(B, MOV_L_I32_R).addReg(R5, RegState::Define).addImm(5);
  Fixture.build(B, MOV_L_I32_R).addReg(R2, RegState::Define).addImm(1);
  Fixture.build(B, MOV_L_R_R)
      .addReg(R3, RegState::Define)
      .addReg(R2, RegState::Kill);
  Fixture.build(B, MOV_L_R_Mr).addReg(R5).addReg(R1);
  MachineInstr &Dead = *Fixture.build(B, MOV_L_R_R)
                            .addReg(R4, RegState::Define | RegState::Dead)
                            .addReg(R3, RegState::Kill);
  Fixture.build(B, RTS).addReg(R5, RegState::Implicit);
  InstructionSelectionInMachineFunction::markDeadCodesAsInvalidated(
      &B, Dead.getReverseIterator());
  EXPECT_EQ(" MOV_L_I32_R INVALIDATED INVALIDATED MOV_L_R_Mr INVALIDATED RTS",
            Fixture.opcodes(F));

  static char ID = 0;
  InstructionSelectionInMachineFunction Pass(ID);
  Pass.eraseInvalidated(F);
  EXPECT_EQ(" MOV_L_I32_R MOV_L_R_Mr RTS", Fixture.opcodes(F));
}

TEST_F(InstructionSelectionTest, LiveInsOfAChainOfBlocks) {
  using namespace llvm::Vekt;
  MachineBasicBlock *Blocks[3] = {&Fixture.addBlock(F), &Fixture.addBlock(F),
                                  &Fixture.addBlock(F)};
  Blocks[0]->addLiveIn(R1);
  Fixture.build(*Blocks[0], MOV_L_I32_R).addReg(R2, RegState::Define).addImm(1);
  Fixture.build(*Blocks[0], NOP);
  Fixture.build(*Blocks[1], MOV_L_R_R)
      .addReg(R3, RegState::Define)
      .addReg(R2, RegState::Kill);
  Fixture.build(*Blocks[1], NOP);
  Fixture.build(*Blocks[2], RTS);
  F.getRegInfo().freezeReservedRegs(F);

  velmor::InstructionSelector::setLiveIns(Blocks, 1, 1);
  EXPECT_TRUE(Blocks[2]->livein_empty());
  velmor::InstructionSelector::setLiveIns(Blocks, 0, 2);
  EXPECT_TRUE(Blocks[1]->isLiveIn(R1));
  EXPECT_TRUE(Blocks[1]->isLiveIn(R2));
  EXPECT_TRUE(Blocks[2]->isLiveIn(R1));
  EXPECT_TRUE(Blocks[2]->isLiveIn(R3));
  EXPECT_FALSE(Blocks[2]->isLiveIn(R2));
}

TEST(InstructionSelectorDeathTest, SelectNeedsTheRewriter) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(runWithErrorText([] {
                VektMachineCodeFixture Fixture(Code);
                MachineFunction &F = Fixture.MF("f");
                MachineInstr &MI =
                    *Fixture.build(Fixture.addBlock(F), llvm::Vekt::NOP);
                Keep Rewriter;
                Rewriter.select(MI);
              }),
              testing::ExitedWithCode(6),
              internalErrorPattern("Failed to select instruction."));
}

} // end anonymous namespace
