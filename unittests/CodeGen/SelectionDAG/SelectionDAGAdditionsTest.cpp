//===- SelectionDAGAdditionsTest.cpp - Pairs and filtered replacement -----===//

#include "DAGTestFixture.h"
#include "ErrorText.h"
#include "velmor/CodeGen/SelectionDAG/SelectionDAGAdditions.h"

#include <functional>

using namespace llvm;
using namespace velmor;
using velmor::test::internalErrorPattern;
using velmor::test::runWithErrorText;

namespace {

using SelectionDAGAdditionsTest = velmor::test::DAGTest;
using SelectionDAGAdditionsDeathTest = velmor::test::DAGTest;

/// Accepts the uses that a predicate on (user, operand) chooses.
class PredicateUses : public ReplaceeUses {
  std::function<bool(SDNode *, unsigned)> Accepts;

public:
  explicit PredicateUses(std::function<bool(SDNode *, unsigned)> Accepts)
      : Accepts(std::move(Accepts)) {}
  bool mayContainUsesBy(SDNode *User) override {
    for (unsigned I = 0, E = User->getNumOperands(); I != E; ++I)
      if (Accepts(User, I))
        return true;
    return false;
  }
  bool containsUseAt(SDNode *User, unsigned I) override {
    return Accepts(User, I);
  }
};

TEST_F(SelectionDAGAdditionsTest, RecursivePairJoinsNeighboursFirst) {
  SDValue A = opaque(MVT::i16, 0), B = opaque(MVT::i16, 1),
          C = opaque(MVT::i16, 2), D = opaque(MVT::i16, 3);
  EXPECT_EQ(A, getRecursivePair(*DAG, DL, {A}));

  SDValue Wide = getRecursivePair(*DAG, DL, {A, B, C, D});
  ASSERT_EQ(ISD::BUILD_PAIR, Wide.getOpcode());
  EXPECT_EQ(EVT(MVT::i64), Wide.getValueType());
  SDValue Low = Wide.getOperand(0), High = Wide.getOperand(1);
  ASSERT_EQ(ISD::BUILD_PAIR, Low.getOpcode());
  ASSERT_EQ(ISD::BUILD_PAIR, High.getOpcode());
  EXPECT_EQ(EVT(MVT::i32), Low.getValueType());
  EXPECT_EQ(A, Low.getOperand(0));
  EXPECT_EQ(B, Low.getOperand(1));
  EXPECT_EQ(C, High.getOperand(0));
  EXPECT_EQ(D, High.getOperand(1));

  // Widths without a simple type are extended integer types.
  SDValue Odd = getRecursivePair(*DAG, DL, {opaque(MVT::i64), opaque(MVT::i64)});
  EXPECT_EQ(EVT(MVT::i128), Odd.getValueType());
}

TEST_F(SelectionDAGAdditionsDeathTest, RecursivePairContract) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  SDValue A = opaque(MVT::i16, 0), B = opaque(MVT::i16, 1);
  EXPECT_EXIT(runWithErrorText([&] { getRecursivePair(*DAG, DL, {A, B, A}); }),
              testing::ExitedWithCode(6), internalErrorPattern("Not supposed."));
  EXPECT_EXIT(runWithErrorText([&] { getRecursivePair(*DAG, DL, {}); }),
              testing::ExitedWithCode(6), internalErrorPattern("Not supposed."));
  SDValue Word = opaque(MVT::i32, 2);
  EXPECT_EXIT(runWithErrorText([&] { getRecursivePair(*DAG, DL, {A, Word}); }),
              testing::ExitedWithCode(6),
              internalErrorPattern("Bad bit width!"));
}

TEST_F(SelectionDAGAdditionsTest, ReplaceUsesWithFollowsTheFilter) {
  SDValue X = opaque(MVT::i32), To = opaque(MVT::i32, 1);
  SDValue From = constant(1234);
  SDValue Left = DAG->getNode(ISD::SUB, DL, MVT::i32, X, From);
  SDValue Right = DAG->getNode(ISD::SUB, DL, MVT::i32, From, X);
  SDValue Both = DAG->getNode(ISD::BUILD_PAIR, DL, MVT::i64, From, From);
  SDNode *BothNode = Both.getNode();

  PredicateUses OnlySecondOfPair(
      [&](SDNode *U, unsigned I) { return U == BothNode && I == 1; });
  ReplaceUsesWith(*DAG, From, To, OnlySecondOfPair);
  EXPECT_EQ(From, Both.getOperand(0));
  EXPECT_EQ(To, Both.getOperand(1));
  EXPECT_EQ(From, Left.getOperand(1));
  EXPECT_EQ(From, Right.getOperand(0));

  PredicateUses Nothing([](SDNode *, unsigned) { return false; });
  ReplaceUsesWith(*DAG, From, To, Nothing);
  EXPECT_EQ(3u, From->use_size());
}

TEST_F(SelectionDAGAdditionsTest, ReplaceUsesWithMergesIntoAnEqualNode) {
  SDValue X = opaque(MVT::i32), To = opaque(MVT::i32, 1);
  SDValue From = constant(1234);
  SDValue Existing = DAG->getNode(ISD::SUB, DL, MVT::i32, X, To);
  SDValue Becomes = DAG->getNode(ISD::SUB, DL, MVT::i32, X, From);
  SDValue Reader = DAG->getNode(ISD::MUL, DL, MVT::i32, Becomes, X);
  SDNode *BecomesNode = Becomes.getNode();

  PredicateUses Second([&](SDNode *U, unsigned I) {
    return U->getOpcode() == ISD::SUB && I == 1;
  });
  ReplaceUsesWith(*DAG, From, To, Second);
  EXPECT_EQ(Existing, Reader.getOperand(0));
  EXPECT_FALSE(inDAG(BecomesNode));
  EXPECT_TRUE(From->use_empty());
}

TEST_F(SelectionDAGAdditionsDeathTest, ReplaceUsesWithContract) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  PredicateUses All([](SDNode *, unsigned) { return true; });
  SDValue Copy = opaque(MVT::i32);
  EXPECT_EXIT(runWithErrorText([&] {
                ReplaceUsesWith(*DAG, Copy, constant(1), All);
              }),
              testing::ExitedWithCode(6),
              internalErrorPattern("Cannot replace with this method!"));
  SDValue C = constant(7);
  EXPECT_EXIT(runWithErrorText([&] { ReplaceUsesWith(*DAG, C, C, All); }),
              testing::ExitedWithCode(6),
              internalErrorPattern("Cannot replace uses of with self"));
}

} // namespace
