//===- NativeCallTest.cpp - Argument places and checked memory ------------===//

#include "NativeRoutineFixture.h"

using namespace velmor::vektsim;

namespace {

class NativeCallTest : public NativeRoutineFixture {};

// f(int, int, int, long long, int): the long long does not fit in R4 alone,
// goes to the stack, and the int after it still takes R4.
TEST_F(NativeCallTest, DoubleWordSkipsALoneLastRegister) {
  State.R[1] = 1;
  State.R[2] = 2;
  State.R[3] = 3;
  State.R[4] = 5;
  pushDoubleWord(0x1122334455667788);
  NativeCall Call("f", State, Mem);
  EXPECT_EQ(Call.word(), 1u);
  EXPECT_EQ(Call.word(), 2u);
  EXPECT_EQ(Call.word(), 3u);
  EXPECT_EQ(Call.doubleWord(), 0x1122334455667788u);
  EXPECT_EQ(Call.word(), 5u);
  EXPECT_FALSE(Call.failed());
}

// f(int, long long, int, int): the long long in R2:R3, low word in R2.
TEST_F(NativeCallTest, DoubleWordInRegisterPair) {
  State.R[1] = 7;
  setPair(2, 0xAAAABBBBCCCCDDDD);
  State.R[4] = 8;
  pushWord(9);
  NativeCall Call("f", State, Mem);
  EXPECT_EQ(Call.word(), 7u);
  EXPECT_EQ(Call.doubleWord(), 0xAAAABBBBCCCCDDDDu);
  EXPECT_EQ(Call.word(), 8u);
  EXPECT_EQ(Call.word(), 9u);
}

// A variadic call: everything on the stack, doubles at 4-byte alignment
// right after the preceding word.
TEST_F(NativeCallTest, VariadicArgumentsOnTheStack) {
  State.R[1] = 0xDEAD;
  pushWord(100);
  pushDoubleWord(0x0102030405060708);
  pushWord(200);
  NativeCall Call("printf", State, Mem);
  Call.argumentsOnStack();
  EXPECT_EQ(Call.word(), 100u);
  EXPECT_EQ(Call.doubleWord(), 0x0102030405060708u);
  EXPECT_EQ(Call.word(), 200u);
}

class BigEndianNativeCallTest : public NativeRoutineFixture {
protected:
  BigEndianNativeCallTest() : NativeRoutineFixture(/*BigEndian=*/true) {}
};

// In big-endian memory the high word of a 64-bit value is at the lower
// address; in registers the low word is still in the lower register.
TEST_F(BigEndianNativeCallTest, StackDoubleWordHighWordFirst) {
  Mem.store(State.R[0] + 4, 4, 0x11223344);
  Mem.store(State.R[0] + 8, 4, 0x55667788);
  setPair(1, 0x99AABBCCDDEEFF00);
  NativeCall Call("f", State, Mem);
  EXPECT_EQ(Call.doubleWord(), 0x99AABBCCDDEEFF00u);
  Call.argumentsOnStack();
  EXPECT_EQ(Call.doubleWord(), 0x1122334455667788u);
}

TEST_F(NativeCallTest, StackArgumentOutsideMemoryFaults) {
  State.R[0] = End - 4;
  NativeCall Call("printf", State, Mem);
  Call.argumentsOnStack();
  EXPECT_EQ(Call.word(), 0u);
  ASSERT_TRUE(Call.failed());
  EXPECT_EQ(Call.fault().Status, NativeResult::Faulted);
  EXPECT_EQ(Call.fault().Fault,
            "printf: access of 4 bytes from 0x00011000 reaches the byte at "
            "0x00011000, outside memory");
}

TEST_F(NativeCallTest, RangeChecks) {
  struct Case {
    uint32_t Addr, Size;
    bool Mapped;
  } Cases[] = {
      {Base, Size, true},  {End - 1, 1, true},     {End, 0, true},
      {0, 0, true},        {End, 1, false},        {Base - 1, 1, false},
      {End - 2, 4, false}, {0xFFFFFFFF, 2, false}, {Base, Size + 1, false},
  };
  for (const Case &C : Cases) {
    NativeCall Call("r", State, Mem);
    EXPECT_EQ(Call.checkRange(C.Addr, C.Size), C.Mapped)
        << C.Addr << "+" << C.Size;
  }
}

TEST_F(NativeCallTest, StringRunningOutOfMemoryFaults) {
  std::memset(Mem.at(End - 3), 'a', 3);
  NativeCall Call("strlen", State, Mem);
  std::string Text;
  EXPECT_FALSE(Call.readString(End - 3, Text));
  EXPECT_EQ(Call.fault().Fault, "strlen: string from 0x00010FFD reaches the "
                                "byte at 0x00011000, outside memory");
  // A limit that stops first reads the bytes that are there.
  NativeCall Bounded("strncmp", State, Mem);
  EXPECT_TRUE(Bounded.readString(End - 3, Text, 3));
  EXPECT_EQ(Text, "aaa");
}

} // namespace
