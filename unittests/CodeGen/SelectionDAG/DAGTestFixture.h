//===- DAGTestFixture.h - An empty selection DAG for tests ------*- C++ -*-===//
//
// A selection DAG of one function on the Vekt target, with helpers that
// build the leaves the tests combine.
//
//===----------------------------------------------------------------------===//

#ifndef VELMOR_UNITTESTS_CODEGEN_SELECTIONDAG_DAGTESTFIXTURE_H
#define VELMOR_UNITTESTS_CODEGEN_SELECTIONDAG_DAGTESTFIXTURE_H

#include "llvm/Analysis/OptimizationRemarkEmitter.h"
#include "llvm/CodeGen/MachineFunction.h"
#include "llvm/CodeGen/MachineModuleInfo.h"
#include "llvm/CodeGen/SelectionDAG.h"
#include "llvm/IR/LLVMContext.h"
#include "llvm/IR/Module.h"

#include "gtest/gtest.h"

#include <memory>

namespace velmor {

class VektTargetMachine;

namespace test {

class DAGTest : public testing::Test {
protected:
  DAGTest();
  ~DAGTest() override;

  /// A value of type \p VT that no fold can see through: a copy from
  /// virtual register \p N.
  llvm::SDValue opaque(llvm::EVT VT, unsigned N = 0);
  llvm::SDValue constant(uint64_t V, llvm::EVT VT = llvm::MVT::i32) {
    return DAG->getConstant(V, llvm::SDLoc(), VT);
  }
  /// Whether \p N is still a node of the DAG.
  bool inDAG(const llvm::SDNode *N) const;

  llvm::LLVMContext Ctx;
  std::unique_ptr<llvm::Module> M;
  llvm::Function *F = nullptr;
  std::unique_ptr<VektTargetMachine> TM;
  std::unique_ptr<llvm::MachineModuleInfo> MMI;
  std::unique_ptr<llvm::MachineFunction> MF;
  std::unique_ptr<llvm::OptimizationRemarkEmitter> ORE;
  std::unique_ptr<llvm::SelectionDAG> DAG;
  llvm::SDLoc DL;
};

} // namespace test
} // namespace velmor

#endif // VELMOR_UNITTESTS_CODEGEN_SELECTIONDAG_DAGTESTFIXTURE_H
