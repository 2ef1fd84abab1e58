//===- SelectionDAGPreprocessingTest.cpp - DAG shaping before selection ---===//

#include "DAGTestFixture.h"
#include "velmor/CodeGen/SelectionDAG/SelectionDAGPreprocessing.h"

#include "llvm/CodeGen/MachineMemOperand.h"

using namespace llvm;
using namespace velmor;

namespace {

using SelectionDAGPreprocessingTest = velmor::test::DAGTest;

TEST_F(SelectionDAGPreprocessingTest, SinglePrecisionConstantsBecomeBits) {
  const unsigned Wrapper = ISD::BUILTIN_OP_END + 1;
  SDValue X = opaque(MVT::f32), Y = opaque(MVT::f64, 1);
  SDValue One = DAG->getConstantFP(1.0, DL, MVT::f32);
  SDValue Three = DAG->getTargetConstantFP(3.0, DL, MVT::f32);
  SDValue Two = DAG->getConstantFP(2.0, DL, MVT::f64);
  SDValue Add = DAG->getNode(ISD::FADD, DL, MVT::f32, X, One);
  SDValue Sub = DAG->getNode(ISD::FSUB, DL, MVT::f32, X, Three);
  SDValue Wide = DAG->getNode(ISD::FADD, DL, MVT::f64, Y, Two);

  PreprocessForConstantFP32(*DAG, Wrapper);

  struct Case {
    SDValue User;
    uint64_t Bits;
  } Cases[] = {{Add, 0x3F800000}, {Sub, 0x40400000}};
  for (const Case &C : Cases) {
    SDValue W = C.User.getOperand(1);
    ASSERT_EQ(Wrapper, W.getOpcode());
    EXPECT_EQ(EVT(MVT::f32), W.getValueType());
    ASSERT_EQ(1u, W.getNumOperands());
    auto *Bits = dyn_cast<ConstantSDNode>(W.getOperand(0));
    ASSERT_NE(nullptr, Bits);
    EXPECT_EQ(ISD::Constant, Bits->getOpcode());
    EXPECT_EQ(EVT(MVT::i32), Bits->getValueType(0));
    EXPECT_EQ(C.Bits, Bits->getZExtValue());
  }
  EXPECT_EQ(Two, Wide.getOperand(1));
  for (const SDNode &N : DAG->allnodes())
    EXPECT_FALSE(isa<ConstantFPSDNode>(&N) && N.getValueType(0) == MVT::f32);
}

class MoveBelowTokenFactorTest : public velmor::test::DAGTest {
protected:
  /// load(InChain, P), TokenFactor(load chain, Other), store(TF, V, P).
  void build(SDValue InChain, SDValue Other) {
    SDValue P = opaque(MVT::i32, 1);
    Load = DAG->getLoad(MVT::i32, DL, InChain, P, MachinePointerInfo());
    TF = DAG->getNode(ISD::TokenFactor, DL, MVT::Other, Load.getValue(1),
                      Other);
    Store = DAG->getStore(TF, DL, opaque(MVT::i32, 2), P,
                          MachinePointerInfo());
  }
  SDValue Load, TF, Store;
};

TEST_F(MoveBelowTokenFactorTest, TheLoadFollowsTheOtherChains) {
  SDValue In = opaque(MVT::i32, 4).getValue(1);
  SDValue Other = opaque(MVT::i32, 3).getValue(1);
  build(In, Other);
  EXPECT_FALSE(MoveBelowTokenFactor(*DAG, Load.getNode(), TF.getNode(),
                                    Store.getNode()));
  EXPECT_EQ(Load.getValue(1), Store.getOperand(0));
  SDValue NewTF = Load.getOperand(0);
  ASSERT_EQ(ISD::TokenFactor, NewTF.getOpcode());
  ASSERT_EQ(2u, NewTF.getNumOperands());
  EXPECT_EQ(In, NewTF.getOperand(0));
  EXPECT_EQ(Other, NewTF.getOperand(1));
}

TEST_F(MoveBelowTokenFactorTest, ATokenFactorOfTheLoadAloneDies) {
  // Not the entry: a token factor with the entry node folds away at once.
  SDValue In = opaque(MVT::i32, 4).getValue(1);
  build(In, In);
  SDNode *OldTF = TF.getNode();
  EXPECT_TRUE(MoveBelowTokenFactor(*DAG, Load.getNode(), OldTF,
                                   Store.getNode()));
  EXPECT_EQ(Load.getValue(1), Store.getOperand(0));
  EXPECT_EQ(In, Load.getOperand(0));
  EXPECT_TRUE(OldTF->use_empty());
}

} // namespace
