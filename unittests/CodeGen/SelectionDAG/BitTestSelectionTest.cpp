//===- BitTestSelectionTest.cpp - Bit tests and tests for compares --------===//

#include "DAGTestFixture.h"
#include "ErrorText.h"
#include "velmor/CodeGen/SelectionDAG/BitTestSelection.h"

using namespace llvm;
using namespace velmor;
using velmor::test::internalErrorPattern;
using velmor::test::runWithErrorText;

namespace {

const unsigned CmpOpc = ISD::BUILTIN_OP_END + 1;
const unsigned BitTestOpc = ISD::BUILTIN_OP_END + 2;
const unsigned TestOpc = ISD::BUILTIN_OP_END + 3;

struct Usage : FlagsUsage {
  bool Bit, Sign, Tst;
  Usage(bool Bit, bool Sign, bool Tst) : Bit(Bit), Sign(Sign), Tst(Tst) {}
  bool satisfiesConditionToMakeBitTest() const override { return Bit; }
  bool satisfiesConditionToMakeSignBitTest() const override { return Sign; }
  bool satisfiesConditionToMakeTest() const override { return Tst; }
};

/// Takes any AND as a test of its operands, in order.
struct AcceptingTests : BitTestSelection {
  using BitTestSelection::BitTestSelection;
  bool SelectTestOperands(SDValue And, SDValue &First,
                          SDValue &Second) override {
    First = And.getOperand(0);
    Second = And.getOperand(1);
    return true;
  }
};

class BitTestSelectionTest : public velmor::test::DAGTest {
protected:
  /// The flags of comparing \p L with \p R, read by a user so that it has
  /// one use.
  SDValue compare(SDValue L, uint64_t R = 0) {
    SDValue C = DAG->getNode(CmpOpc, DL, MVT::i32, L, constant(R));
    Readers.push_back(DAG->getNode(ISD::ADD, DL, MVT::i32, C, X));
    return C;
  }
  SDValue andOf(SDValue A, SDValue B) {
    return DAG->getNode(ISD::AND, DL, MVT::i32, A, B);
  }
  /// Whether \p N is (BitTest, bit, value).
  void expectBitTest(SDValue N, SDValue Bit, SDValue Value) {
    ASSERT_EQ(BitTestOpc, N.getOpcode());
    EXPECT_EQ(Bit, N.getOperand(0));
    EXPECT_EQ(Value, N.getOperand(1));
  }

  SDValue X = opaque(MVT::i32), K = opaque(MVT::i32, 1);
  std::vector<SDValue> Readers;
};

TEST_F(BitTestSelectionTest, OneBitMasksBecomeBitTests) {
  BitTestSelection Selection(*DAG);
  Usage BitOnly(true, false, false);
  SDValue Shifted = DAG->getNode(ISD::SRL, DL, MVT::i32, X, constant(5));
  SDValue New = Selection.SelectBitTestOrTest(
      compare(andOf(Shifted, constant(1))), BitOnly, BitTestOpc, TestOpc);
  expectBitTest(New, constant(5), X);
  EXPECT_EQ(New, Readers.back().getOperand(0));

  New = Selection.SelectBitTestOrTest(compare(andOf(constant(32), X)), BitOnly,
                                      BitTestOpc, TestOpc);
  expectBitTest(New, constant(5), X);

  SDValue OneShifted = DAG->getNode(ISD::SHL, DL, MVT::i32, constant(1), K);
  New = Selection.SelectBitTestOrTest(compare(andOf(X, OneShifted)), BitOnly,
                                      BitTestOpc, TestOpc);
  expectBitTest(New, K, X);
}

TEST_F(BitTestSelectionTest, OtherComparisonsStay) {
  BitTestSelection Selection(*DAG);
  Usage All(true, true, true);
  // Two bits: a test only where the target selects tests.
  SDValue Two = compare(andOf(X, constant(6)));
  EXPECT_EQ(Two, Selection.SelectBitTestOrTest(Two, All, BitTestOpc, TestOpc));
  AcceptingTests Tests(*DAG);
  SDValue New = Tests.SelectBitTestOrTest(Two, All, BitTestOpc, TestOpc);
  ASSERT_EQ(TestOpc, New.getOpcode());
  EXPECT_EQ(X, New.getOperand(0));
  EXPECT_EQ(constant(6), New.getOperand(1));
  // A usage that reads more than the zero flag.
  SDValue Bit = compare(andOf(X, constant(8)));
  EXPECT_EQ(Bit, Selection.SelectBitTestOrTest(Bit, Usage(false, false, false),
                                               BitTestOpc, TestOpc));
  // Against a nonzero constant, or with the AND used elsewhere.
  SDValue NonZero = compare(andOf(X, constant(16)), 16);
  EXPECT_EQ(NonZero, Selection.SelectBitTestOrTest(NonZero, All, BitTestOpc, TestOpc));
  SDValue Shared = andOf(X, constant(64));
  SDValue Twice = compare(Shared);
  Readers.push_back(DAG->getNode(ISD::SUB, DL, MVT::i32, Shared, X));
  EXPECT_EQ(Twice, Selection.SelectBitTestOrTest(Twice, All, BitTestOpc, TestOpc));
}

TEST_F(BitTestSelectionTest, SignTestOfANarrowValue) {
  struct SignUser : BitTestSelection {
    using BitTestSelection::BitTestSelection;
    SDValue getBtstUserForCmpSExtInReg0User(SDNode *User,
                                            SDValue BitTest) override {
      return DAG.getNode(ISD::XOR, SDLoc(User), MVT::i32, BitTest,
                         User->getOperand(1));
    }
  } Selection(*DAG);
  SDValue Ext = DAG->getNode(ISD::SIGN_EXTEND_INREG, DL, MVT::i32, X,
                             DAG->getValueType(MVT::i8));
  SDValue C = compare(Ext);
  SDValue Reader = Readers.back();
  SDValue Outer = DAG->getNode(ISD::MUL, DL, MVT::i32, Reader, K);
  SDValue New =
      Selection.SelectBitTestOrTest(C, Usage(false, true, false), BitTestOpc, TestOpc);
  expectBitTest(New, constant(7), X);
  ASSERT_EQ(ISD::XOR, Outer.getOperand(0).getOpcode());
  EXPECT_EQ(New, Outer.getOperand(0).getOperand(0));
}

using BitTestSelectionDeathTest = BitTestSelectionTest;

TEST_F(BitTestSelectionDeathTest, Defaults) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  BitTestSelection Selection(*DAG);
  EXPECT_EXIT(runWithErrorText([&] {
                SDValue A, B;
                Selection.SelectTestOperands(X, A, B);
              }),
              testing::ExitedWithCode(6),
              internalErrorPattern("ISD::AND expected."));
  SDValue Ext = DAG->getNode(ISD::SIGN_EXTEND_INREG, DL, MVT::i32, X,
                             DAG->getValueType(MVT::i16));
  SDValue C = compare(Ext);
  EXPECT_EXIT(runWithErrorText([&] {
                Selection.SelectBitTestOrTest(C, Usage(false, true, false),
                                              BitTestOpc, TestOpc);
              }),
              testing::ExitedWithCode(6),
              internalErrorPattern("Not suppoorted yet."));
}

} // namespace
