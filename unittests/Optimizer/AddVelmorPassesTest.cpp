//===- AddVelmorPassesTest.cpp - The pipeline library entry ---------------===//

#include "velmor/Support/VelmorOptions.h"
#include "velmor/Transforms/AddVelmorPasses.h"

#include "llvm/IR/LegacyPassManager.h"
#include "llvm/Support/CommandLine.h"
#include "gtest/gtest.h"

using namespace llvm;
using namespace velmor;

namespace {

void addPipelineOfLevel(int Level) {
  const char *Argv[] = {"test", "-printerrormessage"};
  cl::ParseCommandLineOptions(2, Argv);
  OptimizeLevel = static_cast<OptLevel::Level>(Level);
  legacy::PassManager PM;
  addVelmorCompilePasses(PM, /*DisableOpt=*/false, /*VerifyEach=*/false);
}

TEST(AddVelmorPassesDeathTest, LevelOutsideZeroToThreeIsAnInternalError) {
  EXPECT_EXIT(addPipelineOfLevel(4), testing::ExitedWithCode(6),
              "Internal error : Illegal optimize level(.|\n)*30001");
}

} // namespace
