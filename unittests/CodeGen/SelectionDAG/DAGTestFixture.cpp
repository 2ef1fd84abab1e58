//===- DAGTestFixture.cpp - An empty selection DAG for tests --------------===//

#include "DAGTestFixture.h"
#include "../../Target/Vekt/VektTestTarget.h"

#include "llvm/ADT/STLExtras.h"
#include "llvm/IR/Function.h"

using namespace llvm;
using namespace velmor;
using namespace velmor::test;

DAGTest::DAGTest() {
  M = std::make_unique<Module>("dag", Ctx);
  F = Function::Create(FunctionType::get(Type::getVoidTy(Ctx), false),
                       GlobalValue::ExternalLinkage, "f", *M);
  TM = createTestVektTarget();
  MMI = std::make_unique<MachineModuleInfo>(TM.get());
  MF = std::make_unique<MachineFunction>(*F, *TM, *TM->getSubtargetImpl(), 0,
                                         *MMI);
  ORE = std::make_unique<OptimizationRemarkEmitter>(F);
  DAG = std::make_unique<SelectionDAG>(*TM, CodeGenOpt::Default);
  DAG->init(*MF, *ORE, nullptr, nullptr, nullptr, nullptr, nullptr);
}

DAGTest::~DAGTest() = default;

SDValue DAGTest::opaque(EVT VT, unsigned N) {
  return DAG->getCopyFromReg(DAG->getEntryNode(), DL,
                             Register::index2VirtReg(N), VT);
}

bool DAGTest::inDAG(const SDNode *N) const {
  return any_of(DAG->allnodes(), [N](const SDNode &X) { return &X == N; });
}
