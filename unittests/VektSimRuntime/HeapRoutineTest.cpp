//===- HeapRoutineTest.cpp - malloc, calloc, realloc and free -------------===//

#include "NativeRoutineFixture.h"

using namespace velmor::vektsim;

namespace {

class HeapRoutineTest : public NativeRoutineFixture {
protected:
  static constexpr uint32_t HeapBegin = 0x8000;
  static constexpr uint32_t HeapEnd = 0x9000;

  HeapRoutineTest() {
    State.HeapBegin = HeapBegin;
    State.HeapEnd = HeapEnd;
  }

  uint32_t callWith(const char *Symbol, uint32_t R1, uint32_t R2 = 0) {
    State.R[1] = R1;
    State.R[2] = R2;
    NativeResult R = call(Symbol);
    EXPECT_EQ(R.Status, NativeResult::Returned) << Symbol << ": " << R.Fault;
    return State.R[1];
  }
  uint32_t malloc(uint32_t Size) { return callWith("_malloc", Size); }
  void free(uint32_t Addr) { callWith("_free", Addr); }
};

TEST_F(HeapRoutineTest, BlocksAreAlignedAndReused) {
  uint32_t A = malloc(10), B = malloc(1), C = malloc(0);
  EXPECT_EQ(A, HeapBegin + 8);
  EXPECT_EQ(B, A + 16 + 8);
  EXPECT_EQ(C, B + 8 + 8);
  // A freed block is handed out again; a larger request goes past it.
  free(A);
  EXPECT_EQ(malloc(24), C + 8 + 8);
  EXPECT_EQ(malloc(16), A);
  free(0);
}

TEST_F(HeapRoutineTest, FreeNeighboursAreJoined) {
  uint32_t Blocks[8];
  for (uint32_t &B : Blocks)
    B = malloc(400);
  EXPECT_EQ(malloc(0x1000), 0u);
  for (uint32_t B : Blocks)
    free(B);
  // The whole heap but the headers of the block and of the end marker.
  EXPECT_EQ(malloc(0x1000 - 16), HeapBegin + 8);
  EXPECT_EQ(malloc(1), 0u);
}

TEST_F(HeapRoutineTest, CallocClearsAndChecksOverflow) {
  uint32_t A = malloc(32);
  std::memset(Mem.at(A), 0xAB, 32);
  free(A);
  EXPECT_EQ(callWith("_calloc", 4, 8), A);
  for (uint32_t I = 0; I < 32; ++I)
    EXPECT_EQ(*Mem.at(A + I), 0);
  EXPECT_EQ(callWith("_calloc", 0x10000, 0x10000), 0u);
  EXPECT_EQ(callWith("_calloc", 0x1000, 2), 0u);
}

TEST_F(HeapRoutineTest, ReallocKeepsTheContents) {
  EXPECT_EQ(callWith("_realloc", 0, 8), HeapBegin + 8);
  uint32_t A = HeapBegin + 8, Fence = malloc(8);
  std::memcpy(Mem.at(A), "12345678", 8);
  // Large enough already: the block stays.
  EXPECT_EQ(callWith("_realloc", A, 5), A);
  uint32_t B = callWith("_realloc", A, 100);
  EXPECT_EQ(B, Fence + 16);
  EXPECT_EQ(std::string(reinterpret_cast<char *>(Mem.at(B)), 8), "12345678");
  EXPECT_EQ(malloc(8), A);
  // No room: the old block is left alone.
  EXPECT_EQ(callWith("_realloc", B, 0x2000), 0u);
  EXPECT_EQ(std::string(reinterpret_cast<char *>(Mem.at(B)), 8), "12345678");
  EXPECT_EQ(callWith("_realloc", B, 0), 0u);
  EXPECT_EQ(malloc(100), B);
}

TEST_F(HeapRoutineTest, BadPointersFault) {
  uint32_t A = malloc(16);
  const struct {
    const char *Symbol;
    uint32_t Addr;
    const char *Fault;
  } Cases[] = {
      {"_free", A + 4,
       "free: 0x0000800C is not a block that the allocator handed out"},
      {"_free", 0x100,
       "free: 0x00000100 is not a block that the allocator handed out"},
      {"_realloc", HeapEnd,
       "realloc: 0x00009000 is not a block that the allocator handed out"},
  };
  for (const auto &C : Cases) {
    State.R[1] = C.Addr;
    State.R[2] = 8;
    NativeResult R = call(C.Symbol);
    EXPECT_EQ(R.Status, NativeResult::Faulted) << C.Symbol;
    EXPECT_EQ(R.Fault, C.Fault);
  }
  free(A);
  State.R[1] = A;
  EXPECT_EQ(call("_free").Status, NativeResult::Faulted);
  // A program that writes over a header breaks the chain.
  Mem.store(A - 8, 4, 0x10000);
  State.R[1] = 8;
  NativeResult R = call("_malloc");
  EXPECT_EQ(R.Status, NativeResult::Faulted);
  EXPECT_EQ(R.Fault,
            "malloc: the heap is corrupted: a block reaches 0x00018008");
}

} // namespace
