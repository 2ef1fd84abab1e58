//===- VektArgumentInfoTest.cpp - Where Vekt arguments arrive -------------===//
//
// The argument lowering records each register of an argument and the frame
// object that holds an argument in memory; the selector forgets them after
// each function.
//
//===----------------------------------------------------------------------===//

#include "VektTestTarget.h"

#include "MCTargetDesc/VektMCTargetDesc.h"
#include "VektISelDAGToDAG.h"
#include "VektISelLowering.h"
#include "velmor/IR/ModuleExtension.h"
#include "velmor/IR/PragmaInfoManager.h"
#include "velmor/IR/PragmaInfoPasses.h"

#include "llvm/Analysis/OptimizationRemarkEmitter.h"
#include "llvm/Analysis/TargetLibraryInfo.h"
#include "llvm/AsmParser/Parser.h"
#include "llvm/CodeGen/Analysis.h"
#include "llvm/CodeGen/MachineFrameInfo.h"
#include "llvm/CodeGen/MachineFunctionPass.h"
#include "llvm/CodeGen/MachineModuleInfo.h"
#include "llvm/CodeGen/SelectionDAG.h"
#include "llvm/CodeGen/TargetPassConfig.h"
#include "llvm/IR/LegacyPassManager.h"
#include "llvm/Support/SourceMgr.h"

#include "gtest/gtest.h"

using namespace llvm;
namespace velmor {
namespace {

const char Functions[] =
    "target datalayout = \"e-p:32:32:32-i1:8:8-i8:8:8-i16:16:16-i32:32:32-"
    "i64:32:32-f32:32:32-f64:32:32-n32\"\n"
    "%struct.S = type { i32, i16 }\n"
    "define i32 @f(i32 %a, i64 %b, i16 signext %c, i32 %d,\n"
    "              %struct.S* byval(%struct.S) %s, i64 %h, i8 zeroext %e)\n"
    "    section \"P,L,P,1\" {\n"
    "  %p = getelementptr %struct.S, %struct.S* %s, i32 0, i32 0\n"
    "  %v = load i32, i32* %p\n"
    "  %b32 = trunc i64 %b to i32\n"
    "  %h32 = trunc i64 %h to i32\n"
    "  %c32 = sext i16 %c to i32\n"
    "  %e32 = zext i8 %e to i32\n"
    "  %1 = add i32 %a, %b32\n"
    "  %2 = add i32 %1, %c32\n"
    "  %3 = add i32 %2, %d\n"
    "  %4 = add i32 %3, %v\n"
    "  %5 = add i32 %4, %h32\n"
    "  %6 = add i32 %5, %e32\n"
    "  ret i32 %6\n"
    "}\n"
    // The 64-bit argument no longer fits R4 and goes to memory; the next
    // word still takes R4.
    "define i32 @g(i32 %x, i32 %y, i32 %z, i64 %w, i32 %v)\n"
    "    section \"P,L,P,1\" {\n"
    "  %w32 = trunc i64 %w to i32\n"
    "  %1 = add i32 %x, %y\n"
    "  %2 = add i32 %1, %z\n"
    "  %3 = add i32 %2, %w32\n"
    "  %4 = add i32 %3, %v\n"
    "  ret i32 %4\n"
    "}\n"
    // The address of the result buffer arrives in R15, outside the
    // convention's argument registers.
    "define void @r(%struct.S* sret(%struct.S) %out, i32 %a)\n"
    "    section \"P,L,P,1\" {\n"
    "  %p = getelementptr %struct.S, %struct.S* %out, i32 0, i32 0\n"
    "  store i32 %a, i32* %p\n"
    "  ret void\n"
    "}\n";

class VektArgumentInfoTest : public testing::Test {
protected:
  LLVMContext Ctx;
  std::unique_ptr<Module> M;
  std::unique_ptr<VektTargetMachine> TM = createTestVektTarget();

  void SetUp() override {
    SMDiagnostic Err;
    M = parseAssemblyString(Functions, Err, Ctx);
    ASSERT_TRUE(M) << Err.getMessage().str();
    getOrCreatePragmaInfoManager(*M)->unchainObjectFromPragmaInfo(M.get());
  }

  const VektTargetLowering &lowering() const {
    return *static_cast<const VektTargetLowering *>(
        TM->getSubtargetImpl()->getTargetLowering());
  }
  ArgumentInfoTable &table() const { return lowering().getArgumentInfoTable(); }

  /// The argument pieces that LLVM's DAG builder hands to the lowering:
  /// one per register-sized part of each value of each argument, with the
  /// extension flags that the lowering reads.
  SmallVector<ISD::InputArg, 8> inputArgs(const Function &F) {
    const VektTargetLowering &TLI = lowering();
    SmallVector<ISD::InputArg, 8> Ins;
    for (const Argument &A : F.args()) {
      SmallVector<EVT, 4> VTs;
      ComputeValueVTs(TLI, M->getDataLayout(), A.getType(), VTs);
      unsigned PartBase = 0;
      for (EVT VT : VTs) {
        ISD::ArgFlagsTy Flags;
        if (A.hasAttribute(Attribute::SExt))
          Flags.setSExt();
        if (A.hasAttribute(Attribute::ZExt))
          Flags.setZExt();
        MVT RegVT =
            TLI.getRegisterTypeForCallingConv(Ctx, F.getCallingConv(), VT);
        unsigned NumRegs =
            TLI.getNumRegistersForCallingConv(Ctx, F.getCallingConv(), VT);
        for (unsigned I = 0; I != NumRegs; ++I)
          Ins.emplace_back(Flags, RegVT, VT, !A.use_empty(), A.getArgNo(),
                           PartBase + I * RegVT.getStoreSize());
        PartBase += VT.getStoreSize();
      }
    }
    return Ins;
  }

  /// Lowers the arguments of \p Name in a DAG of its own and returns the
  /// frame of its machine function, which lives as long as \p MMI.
  MachineFrameInfo &lowerArguments(StringRef Name, MachineModuleInfo &MMI) {
    Function &F = *M->getFunction(Name);
    MachineFunction &MF = MMI.getOrCreateMachineFunction(F);
    OptimizationRemarkEmitter ORE(&F);
    SelectionDAG DAG(*TM, CodeGenOpt::Default);
    DAG.init(MF, ORE, nullptr, nullptr, nullptr, nullptr, nullptr);
    SmallVector<SDValue, 8> InVals;
    lowering().LowerFormalArguments(DAG.getEntryNode(), F.getCallingConv(),
                                    F.isVarArg(), inputArgs(F), SDLoc(), DAG,
                                    InVals);
    return MF.getFrameInfo();
  }
};

// What one argument must have left in the table: its registers, or the
// offset within the argument area of its home frame object.
struct Expected {
  const char *Function;
  unsigned ArgNo;
  std::vector<unsigned> Registers;
  int64_t AreaOffset; // -1: no frame object
};

TEST_F(VektArgumentInfoTest, RegistersAndFrameObjects) {
  const Expected Cases[] = {
      {"f", 0, {Vekt::R1}, -1},
      {"f", 1, {Vekt::R2, Vekt::R3}, -1}, // low word first
      {"f", 2, {Vekt::R4}, -1},
      {"f", 3, {}, 0},
      {"f", 4, {}, 4},  // the copy of the 8-byte structure
      {"f", 5, {}, 12}, // the object of the low word
      {"f", 6, {}, 20},
      {"g", 0, {Vekt::R1}, -1},
      {"g", 3, {}, 0},
      {"g", 4, {Vekt::R4}, -1},
      {"r", 0, {}, -1}, // R15 is no argument register
      {"r", 1, {Vekt::R1}, -1},
  };
  MachineModuleInfo MMI(TM.get());
  for (const char *Name : {"f", "g", "r"}) {
    table().clear();
    MachineFrameInfo &MFI = lowerArguments(Name, MMI);
    for (const Expected &C : Cases) {
      if (StringRef(C.Function) != Name)
        continue;
      SCOPED_TRACE(std::string(Name) + " argument " + std::to_string(C.ArgNo));
      const Argument *A = M->getFunction(Name)->getArg(C.ArgNo);
      ArrayRef<ArgumentInfo> Pieces = table().getPieces(A);
      const ArgumentInfo *Home = table().getFirst(A);
      if (C.AreaOffset < 0) {
        ASSERT_EQ(C.Registers.size(), Pieces.size());
        for (unsigned I = 0; I != Pieces.size(); ++I) {
          ASSERT_EQ(ArgumentInfo::Register, Pieces[I].getKind());
          EXPECT_EQ(C.Registers[I], Pieces[I].getReg());
        }
        EXPECT_EQ(nullptr, Home);
        continue;
      }
      ASSERT_EQ(1u, Pieces.size());
      ASSERT_EQ(ArgumentInfo::FrameIndex, Pieces[0].getKind());
      ASSERT_NE(nullptr, Home);
      ASSERT_EQ(ArgumentInfo::FrameIndex, Home->getKind());
      EXPECT_EQ(Pieces[0].getIndex(), Home->getIndex());
      EXPECT_EQ(0, Home->getOffset());
      EXPECT_EQ(0, Pieces[0].getOffset());
      int FI = Home->getIndex();
      EXPECT_TRUE(MFI.isFixedObjectIndex(FI));
      EXPECT_EQ(C.AreaOffset, MFI.getObjectOffset(FI));
    }
  }
}

/// Runs after the selector and notes what the table holds then.
class TableProbe : public MachineFunctionPass {
public:
  static char ID;
  const ArgumentInfoTable &Table;
  std::vector<std::string> &Seen;
  TableProbe(const ArgumentInfoTable &Table, std::vector<std::string> &Seen)
      : MachineFunctionPass(ID), Table(Table), Seen(Seen) {}
  bool runOnMachineFunction(MachineFunction &MF) override {
    std::string Line = MF.getName().str() + ":";
    const Function &F = MF.getFunction();
    // Fixed objects show that the selector lowered the arguments.
    Line += " fixed " + std::to_string(MF.getFrameInfo().getNumFixedObjects());
    for (const Function &Other : *F.getParent())
      for (const Argument &A : Other.args())
        if (!Table.getPieces(&A).empty() || Table.getFirst(&A))
          Line +=
              " " + Other.getName().str() + "." + std::to_string(A.getArgNo());
    Seen.push_back(Line);
    return false;
  }
};
char TableProbe::ID;

TEST_F(VektArgumentInfoTest, SelectorForgetsEachFunction) {
  std::vector<std::string> Seen;
  legacy::PassManager PM;
  PM.add(new TargetLibraryInfoWrapperPass(Triple(M->getTargetTriple())));
  PM.add(new MachineModuleInfoWrapperPass(TM.get()));
  PM.add(TM->createPassConfig(PM));
  PM.add(createPragmaInfoComposerPass());
  PM.add(createVektISelDag(*TM));
  PM.add(new TableProbe(table(), Seen));
  PM.run(*M);
  EXPECT_EQ(
      (std::vector<std::string>{"f: fixed 5", "g: fixed 2", "r: fixed 0"}),
      Seen);
}

} // namespace
} // namespace velmor
