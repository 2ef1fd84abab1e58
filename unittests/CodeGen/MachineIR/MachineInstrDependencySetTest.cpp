//===- MachineInstrDependencySetTest.cpp - May an instruction cross? ------===//

#include "MIRFixture.h"

#include "velmor/CodeGen/MachineIR/MachineInstrDependencySet.h"

#include "ErrorText.h"

#include "llvm/Analysis/MemoryLocation.h"
#include "llvm/CodeGen/MachineFrameInfo.h"
#include "llvm/CodeGen/MachineInstrBuilder.h"
#include "llvm/CodeGen/MachineRegisterInfo.h"
#include "llvm/CodeGen/PseudoSourceValue.h"
#include "llvm/IR/GlobalVariable.h"
#include "llvm/IR/Instructions.h"

#include "gtest/gtest.h"

#include <cstdint>
#include <functional>

using namespace llvm;
using namespace velmor;
using velmor::test::internalErrorPattern;
using velmor::test::MIRFixture;
using velmor::test::runWithErrorText;

namespace {

#define CallDefs                                                               \
  "implicit-def $r1, implicit-def $r2, implicit-def $r3, implicit-def $r4, "   \
  "implicit-def $r5, implicit-def $r14, implicit-def $r15, implicit-def $a0, " \
  "implicit-def $a1, implicit-def $flags"

std::string function(const std::string &Body) {
  std::string Text = "--- |\n  @a = global i32 0\n  @b = global i32 0\n"
                     "  define void @f() {\n    ret void\n  }\n...\n---\n"
                     "name: f\nfixedStack:\n"
                     "  - { id: 0, offset: 0, size: 8 }\n"
                     "  - { id: 1, offset: 4, size: 4 }\n"
                     "stack:\n  - { id: 0, size: 8 }\n  - { id: 1, size: 8 }\n"
                     "body: |\n  bb.0:\n";
  for (StringRef Line : split(Body, '\n'))
    Text += "    " + Line.str() + "\n";
  return Text + "...\n";
}

/// The instructions of the group are all but the last of the block, the
/// candidate is the last; whether it may cross the group recorded as one
/// range (terminators allowed).
bool crosses(MIRFixture &F, bool IgnoreDefs = false) {
  MachineBasicBlock &MBB = F.block(0);
  MachineInstrDependencySet Set(F.MF(), nullptr, &F.MF().getRegInfo());
  Set.recordDependency(MBB.begin(), std::prev(MBB.end()), true);
  return Set.noneDependsOn(&MBB.back(), IgnoreDefs);
}

TEST(MachineInstrDependencySetTest, Registers) {
  static const struct {
    const char *Name;
    const char *Body;
    bool Crosses;
  } Cases[] = {
      // R5 written, read and killed inside the group: only a dead write of
      // R5 may cross.
      {"DeadDefAcrossLocalRange",
       "$r5 = IMPLICIT_DEF\n$r6 = COPY killed $r5\n"
       "dead $r5 = COPY $r7",
       true},
      {"LiveDefAcrossLocalRange",
       "$r5 = IMPLICIT_DEF\n$r6 = COPY killed $r5\n$r5 = COPY $r7", false},
      {"ReadAcrossLocalRange",
       "$r5 = IMPLICIT_DEF\n$r6 = COPY killed $r5\n$r8 = COPY $r5", false},
      // Read without a kill, produced before the group: a write must stay.
      {"WriteAfterRead", "$r6 = COPY $r5\n$r5 = COPY $r7", false},
      {"ReadAfterRead", "$r6 = COPY $r5\n$r8 = COPY $r5", true},
      {"ReadAfterWrite", "$r5 = COPY $r7\n$r8 = COPY $r5", false},
      {"Independent", "$r5 = COPY $r7\n$r8 = COPY $r9", true},
      // A killed read produced before the group is still a read.
      {"WriteAfterKilledRead", "$r6 = COPY killed $r5\n$r5 = COPY $r7",
       false},
      // The pair holds VP0: aliases count both ways.
      {"HalfOfWrittenPair", "$vp0_vp1 = IMPLICIT_DEF\n$vp2 = COPY $vp0",
       false},
      {"PairOfWrittenHalf", "$vp1 = IMPLICIT_DEF\n$vp2_vp3 = COPY $vp0_vp1",
       false},
      {"OtherPair", "$vp0_vp1 = IMPLICIT_DEF\n$vp4 = COPY $vp2", true},
      {"VirtualRegisters",
       "%0:gpregs = IMPLICIT_DEF\n%1:gpregs = COPY %0\n%2:gpregs = COPY %1",
       false},
      // A call, inline assembly, a processor-state write and a terminator
      // are barriers.
      {"AfterCall", "BSR_Lbl @a, " CallDefs "\n$r8 = COPY $r9", false},
      {"AfterInlineAsm", "INLINEASM &\"\", 1\n$r8 = COPY $r9", false},
      {"AfterProcessorState", "MVTC_R_PSW $r6\n$r8 = COPY $r9", false},
      {"CandidateCall", "$r8 = COPY $r9\nBSR_Lbl @a, " CallDefs, false},
      {"CandidateInlineAsm", "$r8 = COPY $r9\nINLINEASM &\"\", 1", false},
  };
  for (const auto &C : Cases) {
    MIRFixture F(function(C.Body));
    EXPECT_EQ(C.Crosses, crosses(F)) << C.Name;
  }
}

TEST(MachineInstrDependencySetTest, BarriersAndEmptySets) {
  MIRFixture F(function("$r8 = COPY $r9\nBSR_Lbl @a, " CallDefs
                        "\nBRA_Lbl %bb.0"));
  MachineBasicBlock &MBB = F.block(0);
  MachineInstr &Copy = MBB.front(), &Call = *std::next(MBB.begin()),
               &Branch = MBB.back();
  MachineInstrDependencySet Set(F.MF(), nullptr, &F.MF().getRegInfo());
  // An empty set depends on nothing, calls and terminators included.
  EXPECT_TRUE(Set.noneDependsOn(&Call, false));
  EXPECT_TRUE(Set.noneDependsOn(&Branch, false));
  // A terminator recorded alone is a barrier; in a range with terminators
  // allowed it is not.
  Set.recordDependency(&Branch);
  EXPECT_FALSE(Set.noneDependsOn(&Copy, false));
  Set.clear();
  Set.recordDependency(MachineBasicBlock::iterator(Branch), MBB.end(), true);
  EXPECT_TRUE(Set.noneDependsOn(&Copy, false));
  Set.clear();
  Set.recordDependency(&Call);
  EXPECT_FALSE(Set.noneDependsOn(&Copy, false));
  Set.clear();
  EXPECT_TRUE(Set.noneDependsOn(&Copy, false));
  // Copies keep what was recorded.
  Set.recordDependency(&Copy);
  MachineInstrDependencySet Copied(Set);
  Set.clear();
  EXPECT_FALSE(Copied.noneDependsOn(&Copy, false));
}

/// Memory accesses compared with one recorded access.
class MemoryTest : public testing::Test {
protected:
  MIRFixture F{function("NOP")};
  MachineFunction &MF = F.MF();
  MachineFrameInfo &MFI = MF.getFrameInfo();
  PseudoSourceValueManager &PSVs = MF.getPSVManager();
  const GlobalVariable *A = F.module().getGlobalVariable("a");
  const GlobalVariable *B = F.module().getGlobalVariable("b");
  std::unique_ptr<AllocaInst> Local{
      new AllocaInst(Type::getInt32Ty(F.module().getContext()), 0, nullptr,
                     Align(4))};

  MachineMemOperand access(MachinePointerInfo Where, bool Load,
                           uint64_t Size = 4, bool Volatile = false,
                           AtomicOrdering Order = AtomicOrdering::NotAtomic) {
    auto Flags = Load ? MachineMemOperand::MOLoad : MachineMemOperand::MOStore;
    if (Volatile)
      Flags |= MachineMemOperand::MOVolatile;
    return MachineMemOperand(Where, Flags, Size, Align(1), AAMDNodes(),
                             nullptr, SyncScope::System, Order);
  }

  /// Whether \p M conflicts with the recorded access \p R.
  bool conflict(const MachineMemOperand &M, const MachineMemOperand &R) {
    MachineInstr *Holder =
        BuildMI(F.block(0), F.block(0).end(), DebugLoc(),
                F.TII().get(TargetOpcode::IMPLICIT_DEF));
    Holder->addMemOperand(
        MF, MF.getMachineMemOperand(R.getPointerInfo(), R.getFlags(),
                                    R.getSize(), R.getBaseAlign(),
                                    AAMDNodes(), nullptr, R.getSyncScopeID(),
                                    R.getSuccessOrdering()));
    MachineInstrDependencySet Set(MF, nullptr, &MF.getRegInfo());
    Set.recordDependency(Holder);
    bool Conflict = !Set.noneDependsOnMemoryOperands(M, &MFI);
    Holder->eraseFromParent();
    return Conflict;
  }

  /// The fixed object at \p Offset from the incoming stack pointer.
  int fixedObjectAt(int64_t Offset) const {
    for (int FI = MFI.getObjectIndexBegin(); FI != 0; ++FI)
      if (MFI.getObjectOffset(FI) == Offset)
        return FI;
    return 0;
  }
};

TEST_F(MemoryTest, Pairs) {
  const int64_t Max = INT64_MAX;
  auto Fixed = [&](int64_t At, int64_t Offset) {
    return MachinePointerInfo::getFixedStack(MF, fixedObjectAt(At), Offset);
  };
  auto Stack = [&](int FI, int64_t Offset) {
    return MachinePointerInfo::getFixedStack(MF, FI, Offset);
  };
  auto Dummy = [&](bool Load) {
    MachineInstrDependencySet Set(MF, nullptr, &MF.getRegInfo());
    return Set.getDummyMachineMemOperand(Load);
  };
  const struct {
    const char *Name;
    MachineMemOperand M, R;
    bool Conflict;
  } Cases[] = {
      {"TwoLoads", access(MachinePointerInfo(A), true),
       access(MachinePointerInfo(A), true), false},
      {"TwoUnknownLoads", Dummy(true), Dummy(true), true},
      {"TwoVolatileLoads", access(MachinePointerInfo(A), true, 4, true),
       access(MachinePointerInfo(A), true, 4, true), true},
      {"AtomicLoadAndLoad",
       access(MachinePointerInfo(A), true, 4, false, AtomicOrdering::Acquire),
       access(MachinePointerInfo(B), true), true},
      {"SameObjectAdjacent", access(Stack(0, 0), false),
       access(Stack(0, 4), false), false},
      {"SameObjectOverlapping", access(Stack(0, 0), false),
       access(Stack(0, 2), false), true},
      {"SameObjectUnknownSize",
       access(Stack(0, 0), false, MemoryLocation::UnknownSize),
       access(Stack(0, 100), false), true},
      {"OffsetsNearTheTop", access(Stack(0, Max - 3), false, 8),
       access(Stack(0, Max - 1), false, 1), true},
      {"OtherObjects", access(Stack(0, 0), false), access(Stack(1, 0), false),
       false},
      // Fixed objects 0 ([0, 8)) and 1 ([4, 8)) share bytes 4 to 7.
      {"FixedObjectsOverlapping", access(Fixed(0, 4), false),
       access(Fixed(4, 0), false), true},
      {"FixedObjectsApart", access(Fixed(0, 0), false),
       access(Fixed(4, 0), false), false},
      {"GlobalAndFrameObject", access(MachinePointerInfo(A), false),
       access(Stack(0, 0), false), false},
      // An alloca's accesses and the spill code of its frame object name
      // one memory in two ways.
      {"AllocaAndFrameObject", access(MachinePointerInfo(Local.get()), false),
       access(Stack(0, 0), true), true},
      {"AllocaAndStack", access(MachinePointerInfo(Local.get()), false),
       access(MachinePointerInfo(PSVs.getStack(), 0), false), false},
      {"IRValueAndStack", access(MachinePointerInfo(A), false),
       access(MachinePointerInfo(PSVs.getStack(), 0), false), false},
      {"StackRanges", access(MachinePointerInfo(PSVs.getStack(), 0), false),
       access(MachinePointerInfo(PSVs.getStack(), 8), false), false},
      // Without alias analysis two IR values may be the same memory.
      {"TwoIRValues", access(MachinePointerInfo(A), false),
       access(MachinePointerInfo(B), false), true},
      {"SameIRValueWithoutAliasAnalysis",
       access(MachinePointerInfo(A, 0), false),
       access(MachinePointerInfo(A, 4), false), true},
      // Call entries are neither the stack nor constant: they meet.
      {"TwoCallEntries",
       access(MachinePointerInfo(PSVs.getGlobalValueCallEntry(A)), false),
       access(MachinePointerInfo(PSVs.getGlobalValueCallEntry(B)), false),
       true},
      {"ConstantPool", access(MachinePointerInfo::getConstantPool(MF), true),
       Dummy(false), false},
      {"UnknownStoreAndIRValue", Dummy(false),
       access(MachinePointerInfo(A), true), true},
  };
  for (const auto &C : Cases)
    EXPECT_EQ(C.Conflict, conflict(C.M, C.R)) << C.Name;
}

TEST(MachineInstrDependencySetTest, StackRelease) {
  // Giving back stack memory is a store to unknown memory: it cannot cross
  // a load of a global, but crosses a load from the constant pool.
  MIRFixture F(function(
      "$r5 = MOV_L_Md8r_R 0, $r6 :: (load (s32) from @a)\n"
      "$r7 = MOV_L_Md8r_R 0, $r6 :: (load (s32) from constant-pool)\n"
      "$r0 = ADD_U4_R 8, $r0(tied-def 0), implicit-def dead $flags"));
  MachineBasicBlock &MBB = F.block(0);
  MachineInstr &Global = MBB.front(), &Pool = *std::next(MBB.begin()),
               &Release = MBB.back();
  MachineInstrDependencySet Set(F.MF(), nullptr, &F.MF().getRegInfo());
  EXPECT_TRUE(Set.releaseStack(&Release));
  EXPECT_TRUE(Set.accessMemory(&Release));
  Set.recordDependency(&Global);
  EXPECT_FALSE(Set.noneDependsOnMemoryAccessBy(&Release));
  Set.clear();
  Set.recordDependency(&Pool);
  EXPECT_TRUE(Set.noneDependsOnMemoryAccessBy(&Release));
}

TEST(MachineInstrDependencySetDeathTest, BrokenContracts) {
  MIRFixture F(function("%0:gpregs = IMPLICIT_DEF\nPLACE_HOLDER\n"
                        "NOP implicit $noreg\n$r1 = COPY $r2"));
  MachineFunction &MF = F.MF();
  MachineInstr &Virtual = F.instr(0, 0), &PlaceHolder = F.instr(0, 1),
               &NoReg = F.instr(0, 2), &Copy = F.instr(0, 3);
  const std::pair<const char *, std::function<void()>> Cases[] = {
      {"Not supposed.",
       [&] {
         MachineInstrDependencySet(MF, nullptr, &MF.getRegInfo())
             .recordDependency(&PlaceHolder);
       }},
      {"Not supposed.",
       [&] {
         MachineInstrDependencySet Set(MF, nullptr, &MF.getRegInfo());
         Set.recordDependency(&Copy);
         Set.noneDependsOn(&PlaceHolder, false);
       }},
      {"this is not a register!",
       [&] {
         MachineInstrDependencySet(MF, nullptr, &MF.getRegInfo())
             .recordDependency(&NoReg);
       }},
      // Without register information only physical registers have bits.
      {"Out-of-bounds Bit access.",
       [&] {
         MachineInstrDependencySet(MF, nullptr, nullptr)
             .recordDependency(&Virtual);
       }},
  };
  for (const auto &C : Cases)
    EXPECT_EXIT(runWithErrorText(C.second), testing::ExitedWithCode(6),
                internalErrorPattern(C.first))
        << C.first;
}

} // namespace
