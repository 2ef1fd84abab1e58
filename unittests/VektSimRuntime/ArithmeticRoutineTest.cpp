//===- ArithmeticRoutineTest.cpp - Vekt runtime routines at their edges ---===//

#include "NativeRoutineFixture.h"

#include <cmath>
#include <limits>

using namespace velmor::vektsim;

namespace {

class ArithmeticRoutineTest : public NativeRoutineFixture {};

constexpr uint64_t Min64 = 0x8000000000000000;
constexpr uint32_t Min32 = 0x80000000;

uint64_t dbl(double V) { return doubleBits(V); }
uint32_t flt(float V) { return floatBits(V); }

// Every runtime routine the Vekt back end calls by name.
TEST_F(ArithmeticRoutineTest, EveryBackEndRoutineIsThere) {
  for (const char *Name :
       {"SHLL64",   "SHLR64",   "SHAR64",   "MUL64",    "DIV32s",   "DIV64s",
        "DIV32u",   "DIV64u",   "MOD32s",   "MOD64s",   "MOD32u",   "MOD64u",
        "ADDf",     "ADDd",     "SUBf",     "SUBd",     "MULf",     "MULd",
        "DIVf",     "DIVd",     "CONVfd",   "CONVfbf",  "CONVdf",   "CONVf32s",
        "CONVf64s", "CONVd32s", "CONVd64s", "CONVf32u", "CONVf64u", "CONVd32u",
        "CONVd64u", "CONV32sf", "CONV32sd", "CONV64sf", "CONV64sd", "CONV32uf",
        "CONV32ud", "CONV64uf", "CONV64ud", "CMPEQf",   "CMPEQd",   "CMPNEf",
        "CMPNEd",   "CMPGEf",   "CMPGEd",   "CMPGTf",   "CMPGTd",   "CMPUOf",
        "CMPUOd",   "CMPLTf",   "CMPLTd",   "CMPLEf",   "CMPLEd"})
    EXPECT_NE(findNativeRoutine(std::string("__COM_") + Name), nullptr) << Name;
  EXPECT_EQ(findNativeRoutine("_COM_ADDd"), nullptr);
  EXPECT_EQ(findNativeRoutine("_no_such_routine"), nullptr);
}

struct IntegerCase {
  const char *Symbol;
  uint64_t X, Y, Expected;
};

// 32-bit routines take R1 and R2; 64-bit ones R1:R2 and R3:R4, a shift
// amount in R3.
TEST_F(ArithmeticRoutineTest, IntegerRoutines) {
  const IntegerCase Cases[] = {
      {"__COM_DIV32s", 7, uint32_t(-2), uint32_t(-3)},
      {"__COM_DIV32s", uint32_t(-7), 2, uint32_t(-3)},
      {"__COM_DIV32s", 7, 0, 7},
      {"__COM_DIV32s", Min32, uint32_t(-1), Min32},
      {"__COM_MOD32s", uint32_t(-7), 2, uint32_t(-1)},
      {"__COM_MOD32s", 7, uint32_t(-2), 1},
      {"__COM_MOD32s", 7, 0, 7},
      {"__COM_MOD32s", Min32, uint32_t(-1), 0},
      {"__COM_DIV32u", 0xFFFFFFFF, 2, 0x7FFFFFFF},
      {"__COM_DIV32u", Min32, uint32_t(-1), 0},
      {"__COM_DIV32u", 5, 0, 5},
      {"__COM_MOD32u", 0xFFFFFFFF, 10, 5},
      {"__COM_MOD32u", 5, 0, 5},
      {"__COM_DIV64s", uint64_t(-9000000000), 4, uint64_t(-2250000000)},
      {"__COM_DIV64s", 0x123456789, 0, 0x123456789},
      {"__COM_DIV64s", Min64, uint64_t(-1), Min64},
      {"__COM_MOD64s", uint64_t(-9000000001), 4, uint64_t(-1)},
      {"__COM_MOD64s", 0x123456789, 0, 0x123456789},
      {"__COM_MOD64s", Min64, uint64_t(-1), 0},
      {"__COM_DIV64u", ~0ull, 0x100000000, 0xFFFFFFFF},
      {"__COM_DIV64u", Min64, 0, Min64},
      {"__COM_MOD64u", ~0ull, 0x100000000, 0xFFFFFFFF},
      {"__COM_MOD64u", 12, 0, 12},
      {"__COM_MUL64", 0xFFFFFFFF, 0xFFFFFFFF, 0xFFFFFFFE00000001},
      {"__COM_MUL64", uint64_t(-3), 0x100000005, uint64_t(-0x30000000F)},
      {"__COM_MUL64", Min64, 2, 0},
      {"__COM_SHLL64", 1, 63, Min64},
      {"__COM_SHLL64", 0x80000001, 1, 0x100000002},
      {"__COM_SHLL64", 0x1234, 0, 0x1234},
      {"__COM_SHLL64", 0x1234, 64, 0x1234},
      {"__COM_SHLR64", Min64, 63, 1},
      {"__COM_SHLR64", 0x100000000, 1, 0x80000000},
      {"__COM_SHAR64", Min64, 63, ~0ull},
      {"__COM_SHAR64", Min64, 4, 0xF800000000000000},
      {"__COM_SHAR64", 0x7000000000000000, 4, 0x0700000000000000},
      {"__COM_SHAR64", Min64, 0, Min64},
  };
  for (const IntegerCase &C : Cases) {
    bool Wide = llvm::StringRef(C.Symbol).contains("64");
    if (Wide) {
      setPair(1, C.X);
      setPair(3, C.Y);
    } else {
      State.R[1] = static_cast<uint32_t>(C.X);
      State.R[2] = static_cast<uint32_t>(C.Y);
    }
    NativeResult R = call(C.Symbol);
    EXPECT_EQ(R.Status, NativeResult::Returned);
    if (Wide) {
      EXPECT_EQ(resultPair(), C.Expected)
          << C.Symbol << " " << C.X << " " << C.Y;
      EXPECT_EQ(R.ResultRegs, 0b110);
    } else {
      EXPECT_EQ(State.R[1], C.Expected) << C.Symbol << " " << C.X << " " << C.Y;
      EXPECT_EQ(R.ResultRegs, 0b10);
    }
  }
}

// The checked 64-bit multiplication: the wrapped product, and the overflow
// flag stored through the pointer on the stack.
TEST_F(ArithmeticRoutineTest, CheckedMultiplication) {
  const struct {
    uint64_t X, Y, Product;
    uint32_t Overflow;
  } Cases[] = {
      {uint64_t(-3), 5, uint64_t(-15), 0},
      {0x100000000, 0x80000000, Min64, 1},
      {Min64, uint64_t(-1), Min64, 1},
      {0x7FFFFFFFFFFFFFFF, 1, 0x7FFFFFFFFFFFFFFF, 0},
  };
  uint32_t Flag = placeString("flag");
  for (const auto &C : Cases) {
    setPair(1, C.X);
    setPair(3, C.Y);
    StackUsed = 0;
    pushWord(Flag);
    NativeResult R = call("___mulodi4");
    EXPECT_EQ(R.Status, NativeResult::Returned);
    EXPECT_EQ(resultPair(), C.Product) << C.X << " * " << C.Y;
    EXPECT_EQ(Mem.load(Flag, 4), C.Overflow) << C.X << " * " << C.Y;
  }
  State.R[0] = 0;
  EXPECT_EQ(call("___mulodi4").Status, NativeResult::Faulted);
}

struct FloatCase {
  const char *Symbol;
  uint64_t X, Y, Expected;
};

// Rounding to nearest even, signed zeros, infinities and denormals; the
// expected patterns are written out, not computed by the host.
TEST_F(ArithmeticRoutineTest, FloatArithmetic) {
  const double Ulp = std::ldexp(1.0, -52);
  const double MinDenormal = std::ldexp(1.0, -1074);
  const float UlpF = std::ldexp(1.0f, -23);
  const float MinDenormalF = std::ldexp(1.0f, -149);
  const FloatCase Cases[] = {
      {"__COM_ADDd", dbl(1), dbl(Ulp / 2), dbl(1)},
      {"__COM_ADDd", dbl(1), dbl(Ulp * 1.5), dbl(1 + 2 * Ulp)},
      {"__COM_ADDd", dbl(1 + Ulp), dbl(Ulp / 2), dbl(1 + 2 * Ulp)},
      {"__COM_ADDd", dbl(-0.0), dbl(-0.0), 0x8000000000000000},
      {"__COM_ADDd", dbl(-0.0), dbl(0.0), 0},
      {"__COM_ADDd", dbl(1e308), dbl(1e308), 0x7FF0000000000000},
      {"__COM_SUBd", dbl(3.5), dbl(3.5), 0},
      {"__COM_SUBd", dbl(0.1), dbl(0.3), 0xBFC9999999999999},
      {"__COM_SUBd", dbl(MinDenormal * 3), dbl(MinDenormal), 2},
      {"__COM_MULd", dbl(MinDenormal), dbl(0.5), 0},
      {"__COM_MULd", dbl(MinDenormal * 3), dbl(0.5), 2},
      {"__COM_MULd", dbl(-2), dbl(0.0), 0x8000000000000000},
      {"__COM_MULd", dbl(1.5), dbl(-2.5), dbl(-3.75)},
      {"__COM_DIVd", dbl(1), dbl(3), 0x3FD5555555555555},
      {"__COM_DIVd", dbl(-1), dbl(0.0), 0xFFF0000000000000},
      {"__COM_DIVd", dbl(1), dbl(-0.0), 0xFFF0000000000000},
      {"__COM_DIVd", dbl(1e-300), dbl(1e300), 0},
      {"__COM_ADDf", flt(1), flt(UlpF / 2), flt(1)},
      {"__COM_ADDf", flt(1), flt(UlpF * 1.5f), flt(1 + 2 * UlpF)},
      {"__COM_ADDf", flt(16777216.0f), flt(1), flt(16777216.0f)},
      {"__COM_ADDf", flt(-0.0f), flt(-0.0f), 0x80000000},
      {"__COM_SUBf", flt(-0.0f), flt(-0.0f), 0},
      {"__COM_SUBf", flt(0.1f), flt(0.3f), 0xBE4CCCCE},
      {"__COM_MULf", flt(3.4e38f), flt(2), 0x7F800000},
      {"__COM_MULf", flt(MinDenormalF), flt(0.5f), 0},
      {"__COM_MULf", flt(MinDenormalF * 3), flt(0.5f), 2},
      {"__COM_DIVf", flt(1), flt(3), 0x3EAAAAAB},
      {"__COM_DIVf", flt(-1), flt(0), 0xFF800000},
  };
  for (const FloatCase &C : Cases) {
    bool Single = llvm::StringRef(C.Symbol).endswith("f");
    if (Single) {
      State.R[1] = static_cast<uint32_t>(C.X);
      State.R[2] = static_cast<uint32_t>(C.Y);
    } else {
      setPair(1, C.X);
      setPair(3, C.Y);
    }
    call(C.Symbol);
    uint64_t Result = Single ? State.R[1] : resultPair();
    EXPECT_EQ(Result, C.Expected)
        << C.Symbol << " " << std::hex << C.X << " " << C.Y;
  }
}

TEST_F(ArithmeticRoutineTest, InvalidOperationsGiveNaN) {
  const double Inf = std::numeric_limits<double>::infinity();
  const double NaN = std::numeric_limits<double>::quiet_NaN();
  const struct {
    const char *Symbol;
    double X, Y;
  } Cases[] = {
      {"ADD", Inf, -Inf}, {"SUB", Inf, Inf}, {"MUL", 0, Inf}, {"DIV", 0, 0},
      {"DIV", Inf, Inf},  {"ADD", NaN, 1},   {"MUL", 1, NaN},
  };
  for (const auto &C : Cases) {
    setPair(1, dbl(C.X));
    setPair(3, dbl(C.Y));
    call(std::string("__COM_") + C.Symbol + "d");
    EXPECT_TRUE(std::isnan(bitsToDouble(resultPair()))) << C.Symbol;
    State.R[1] = flt(static_cast<float>(C.X));
    State.R[2] = flt(static_cast<float>(C.Y));
    call(std::string("__COM_") + C.Symbol + "f");
    EXPECT_TRUE(std::isnan(bitsToFloat(State.R[1]))) << C.Symbol;
  }
}

// Each comparison's answer for (1, 2), (2, 1), (1, 1), (NaN, 1), (1, NaN)
// and (-0, +0). A routine answers 1 when its condition holds, else 0.
TEST_F(ArithmeticRoutineTest, Comparisons) {
  const double NaN = std::numeric_limits<double>::quiet_NaN();
  const double Operands[][2] = {{1, 2},   {2, 1},   {1, 1},
                                {NaN, 1}, {1, NaN}, {-0.0, 0.0}};
  const struct {
    const char *Cond;
    uint32_t Expected[6];
  } Cases[] = {
      {"EQ", {0, 0, 1, 0, 0, 1}}, {"NE", {1, 1, 0, 1, 1, 0}},
      {"GT", {0, 1, 0, 0, 0, 0}}, {"GE", {0, 1, 1, 0, 0, 1}},
      {"LT", {1, 0, 0, 1, 1, 0}}, {"LE", {1, 0, 1, 1, 1, 1}},
      {"UO", {0, 0, 0, 1, 1, 0}},
  };
  for (const auto &C : Cases) {
    for (unsigned I = 0; I < 6; ++I) {
      setPair(1, dbl(Operands[I][0]));
      setPair(3, dbl(Operands[I][1]));
      NativeResult R = call(std::string("__COM_CMP") + C.Cond + "d");
      EXPECT_EQ(State.R[1], C.Expected[I]) << C.Cond << "d case " << I;
      EXPECT_EQ(R.ResultRegs, 0b10);
      State.R[1] = flt(static_cast<float>(Operands[I][0]));
      State.R[2] = flt(static_cast<float>(Operands[I][1]));
      call(std::string("__COM_CMP") + C.Cond + "f");
      EXPECT_EQ(State.R[1], C.Expected[I]) << C.Cond << "f case " << I;
    }
  }
}

struct ConversionCase {
  const char *Symbol;
  uint64_t From, Expected;
};

// Arguments and results of 64 bits are in R1:R2, others in R1.
TEST_F(ArithmeticRoutineTest, Conversions) {
  const uint64_t NaND = 0x7FF8000000000000, NaNF = 0x7FC00000;
  const uint64_t InfD = 0x7FF0000000000000, InfF = 0x7F800000;
  const ConversionCase Cases[] = {
      // Floating point to integer: truncation, saturation, NaN gives 0.
      {"__COM_CONVd32s", dbl(2.9), 2},
      {"__COM_CONVd32s", dbl(-2.9), uint32_t(-2)},
      {"__COM_CONVd32s", dbl(-2147483648.9), Min32},
      {"__COM_CONVd32s", dbl(2147483647.9), 0x7FFFFFFF},
      {"__COM_CONVd32s", dbl(1e10), 0x7FFFFFFF},
      {"__COM_CONVd32s", dbl(-1e10), Min32},
      {"__COM_CONVd32s", NaND, 0},
      {"__COM_CONVd32s", InfD | Min64, Min32},
      {"__COM_CONVd32u", dbl(-0.9), 0},
      {"__COM_CONVd32u", dbl(-1), 0},
      {"__COM_CONVd32u", dbl(4294967295.9), 0xFFFFFFFF},
      {"__COM_CONVd32u", dbl(4294967296.0), 0xFFFFFFFF},
      {"__COM_CONVd32u", NaND | Min64, 0},
      {"__COM_CONVd64s", dbl(-1.5), uint64_t(-1)},
      {"__COM_CONVd64s", dbl(9223372036854775807.0), 0x7FFFFFFFFFFFFFFF},
      {"__COM_CONVd64s", dbl(-9223372036854775808.0), Min64},
      {"__COM_CONVd64s", InfD, 0x7FFFFFFFFFFFFFFF},
      {"__COM_CONVd64u", dbl(1.8e19), 18000000000000000000ull},
      {"__COM_CONVd64u", dbl(18446744073709551616.0), ~0ull},
      {"__COM_CONVd64u", dbl(-5), 0},
      {"__COM_CONVd64u", NaND, 0},
      {"__COM_CONVf32s", flt(-3.75f), uint32_t(-3)},
      {"__COM_CONVf32s", flt(2147483648.0f), 0x7FFFFFFF},
      {"__COM_CONVf32s", flt(-2147483648.0f), Min32},
      {"__COM_CONVf32s", NaNF, 0},
      {"__COM_CONVf32u", flt(4294967040.0f), 0xFFFFFF00},
      {"__COM_CONVf32u", flt(4294967296.0f), 0xFFFFFFFF},
      {"__COM_CONVf32u", InfF | Min32, 0},
      {"__COM_CONVf64s", flt(-9223372036854775808.0f), Min64},
      {"__COM_CONVf64s", flt(9223372036854775808.0f), 0x7FFFFFFFFFFFFFFF},
      {"__COM_CONVf64s", NaNF, 0},
      {"__COM_CONVf64u", flt(1e19f), 9999999980506447872ull},
      {"__COM_CONVf64u", InfF, ~0ull},
      // Integer to floating point, rounded to nearest even.
      {"__COM_CONV32sf", 16777217, flt(16777216.0f)},
      {"__COM_CONV32sf", 16777219, flt(16777220.0f)},
      {"__COM_CONV32sf", Min32, 0xCF000000},
      {"__COM_CONV32uf", 0xFFFFFFFF, 0x4F800000},
      {"__COM_CONV32uf", 0x80000080, 0x4F000000},
      {"__COM_CONV32uf", 0x80000081, 0x4F000001},
      {"__COM_CONV64sf", (1ull << 24) + 1, flt(16777216.0f)},
      {"__COM_CONV64sf", (1ull << 24) + 3, flt(16777220.0f)},
      {"__COM_CONV64sf", Min64, 0xDF000000},
      {"__COM_CONV64uf", ~0ull, 0x5F800000},
      {"__COM_CONV64uf", (1ull << 63) + (1ull << 39), 0x5F000000},
      {"__COM_CONV32sd", uint32_t(-1), dbl(-1)},
      {"__COM_CONV32sd", Min32, dbl(-2147483648.0)},
      {"__COM_CONV32ud", 0xFFFFFFFF, dbl(4294967295.0)},
      {"__COM_CONV64sd", (1ull << 53) + 1, dbl(9007199254740992.0)},
      {"__COM_CONV64sd", (1ull << 53) + 3, dbl(9007199254740996.0)},
      {"__COM_CONV64sd", Min64, 0xC3E0000000000000},
      {"__COM_CONV64ud", ~0ull, 0x43F0000000000000},
      // Between the floating-point widths.
      {"__COM_CONVfd", 1, 0x36A0000000000000},
      {"__COM_CONVfd", 0x80000000, Min64},
      {"__COM_CONVfd", InfF, InfD},
      {"__COM_CONVdf", dbl(1 + std::ldexp(1.0, -24)), flt(1)},
      {"__COM_CONVdf", dbl(1 + 3 * std::ldexp(1.0, -24)),
       flt(1 + std::ldexp(1.0f, -22))},
      {"__COM_CONVdf", dbl(1e300), InfF},
      {"__COM_CONVdf", dbl(-1e300), InfF | Min32},
      {"__COM_CONVdf", dbl(std::ldexp(1.0, -150)), 0},
      {"__COM_CONVdf", dbl(std::ldexp(1.5, -150)), 1},
      {"__COM_CONVdf", Min64, 0x80000000},
      // To bfloat16: the pattern in the low half, ties to even.
      {"__COM_CONVfbf", 0x3F800000, 0x3F80},
      {"__COM_CONVfbf", 0x3F808000, 0x3F80},
      {"__COM_CONVfbf", 0x3F818000, 0x3F82},
      {"__COM_CONVfbf", 0x3F808001, 0x3F81},
      {"__COM_CONVfbf", 0xBF80FFFF, 0xBF81},
      {"__COM_CONVfbf", 0x7F7FFFFF, 0x7F80},
      {"__COM_CONVfbf", 0x7F800000, 0x7F80},
      {"__COM_CONVfbf", 0x7F800001, 0x7FC0},
      {"__COM_CONVfbf", 0xFF810000, 0xFFC1},
      {"__COM_CONVfbf", 0x80000000, 0x8000},
      {"__COM_CONVfbf", 0x00008000, 0},
      {"__COM_CONVfbf", 0x00018000, 2},
  };
  for (const ConversionCase &C : Cases) {
    llvm::StringRef Name(C.Symbol);
    llvm::StringRef Kind = Name.drop_front(strlen("__COM_CONV"));
    // The source is a double or a 64-bit integer.
    bool WideFrom = Kind.startswith("d") || Kind.startswith("64");
    // The result is a double or a 64-bit integer.
    bool WideTo =
        Kind.endswith("64s") || Kind.endswith("64u") || Kind.endswith("d");
    if (WideFrom)
      setPair(1, C.From);
    else
      State.R[1] = static_cast<uint32_t>(C.From);
    NativeResult R = call(C.Symbol);
    uint64_t Result = WideTo ? resultPair() : State.R[1];
    EXPECT_EQ(Result, C.Expected) << C.Symbol << " " << std::hex << C.From;
    EXPECT_EQ(R.ResultRegs, WideTo ? 0b110 : 0b10) << C.Symbol;
  }
}

// The math library with its arguments in registers (and, for the third
// double of fma, on the stack).
TEST_F(ArithmeticRoutineTest, MathLibraryArguments) {
  setPair(1, dbl(5.5));
  setPair(3, dbl(-2));
  call("_fmod");
  EXPECT_EQ(resultPair(), dbl(1.5));
  State.R[1] = flt(-5.5f);
  State.R[2] = flt(2);
  call("_fmodf");
  EXPECT_EQ(State.R[1], flt(-1.5f));
  setPair(1, dbl(2));
  setPair(3, dbl(10));
  call("_pow");
  EXPECT_EQ(resultPair(), dbl(1024));
  setPair(1, dbl(-1));
  call("_sqrt");
  EXPECT_TRUE(std::isnan(bitsToDouble(resultPair())));
  State.R[1] = flt(2.5f);
  call("_floorf");
  EXPECT_EQ(State.R[1], flt(2));
  // fma(1 + 2^-30, 1 - 2^-30, -1) is -2^-60 only when not rounded twice.
  setPair(1, dbl(1 + std::ldexp(1.0, -30)));
  setPair(3, dbl(1 - std::ldexp(1.0, -30)));
  pushDoubleWord(dbl(-1));
  call("_fma");
  EXPECT_EQ(resultPair(), dbl(-std::ldexp(1.0, -60)));
  State.R[1] = flt(std::numeric_limits<float>::quiet_NaN());
  State.R[2] = flt(3);
  call("_fmaxf");
  EXPECT_EQ(State.R[1], flt(3));
}

// frexp stores the exponent through its pointer argument, checked.
TEST_F(ArithmeticRoutineTest, FrexpStoresTheExponent) {
  State.R[1] = flt(48);
  State.R[2] = Base + 0x40;
  call("_frexpf");
  EXPECT_EQ(State.R[1], flt(0.75f));
  EXPECT_EQ(Mem.load(Base + 0x40, 4), 6u);
  setPair(1, dbl(0.125));
  State.R[3] = End - 2;
  NativeResult R = call("_frexp");
  EXPECT_EQ(R.Status, NativeResult::Faulted);
  EXPECT_EQ(R.Fault, "frexp: access of 4 bytes from 0x00010FFE reaches the "
                     "byte at 0x00011000, outside memory");
}

TEST_F(ArithmeticRoutineTest, RoundingToLong) {
  const struct {
    const char *Symbol;
    double X;
    uint64_t Expected;
  } Cases[] = {
      {"_lround", 2.5, 3},
      {"_lround", -2.5, uint32_t(-3)},
      {"_lround", 3e9, Min32},
      {"_lround", std::numeric_limits<double>::quiet_NaN(), Min32},
      {"_llround", 3e9, 3000000000},
      {"_llround", -1e19, Min64},
  };
  for (const auto &C : Cases) {
    setPair(1, dbl(C.X));
    call(C.Symbol);
    bool Wide = llvm::StringRef(C.Symbol).startswith("_ll");
    EXPECT_EQ(Wide ? resultPair() : State.R[1], C.Expected)
        << C.Symbol << " " << C.X;
  }
  State.R[1] = flt(2.5f);
  call("_lrintf");
  EXPECT_EQ(State.R[1], 2u);
}

// A complex float comes back as the 64-bit image of (real, imaginary); a
// complex double is stored through R15, its last two operands on the stack.
TEST_F(ArithmeticRoutineTest, ComplexArithmetic) {
  State.R[1] = flt(1);
  State.R[2] = flt(2);
  State.R[3] = flt(3);
  State.R[4] = flt(4);
  call("___mulsc3");
  EXPECT_EQ(State.R[1], flt(-5));
  EXPECT_EQ(State.R[2], flt(10));
  State.R[1] = flt(-5);
  State.R[2] = flt(10);
  call("___divsc3");
  EXPECT_EQ(State.R[1], flt(1));
  EXPECT_EQ(State.R[2], flt(2));

  State.R[15] = Base + 0x80;
  setPair(1, dbl(-5));
  setPair(3, dbl(10));
  pushDoubleWord(dbl(3));
  pushDoubleWord(dbl(4));
  NativeResult R = call("___divdc3");
  EXPECT_EQ(R.ResultRegs, 0);
  auto LoadDouble = [&](uint32_t Addr) {
    return bitsToDouble(uint64_t(Mem.load(Addr + 4, 4)) << 32 |
                        Mem.load(Addr, 4));
  };
  EXPECT_EQ(LoadDouble(Base + 0x80), 1.0);
  EXPECT_EQ(LoadDouble(Base + 0x88), 2.0);
  // Infinite times finite non-zero is infinite even with a NaN part.
  State.R[15] = Base + 0x80;
  setPair(1, dbl(std::numeric_limits<double>::infinity()));
  setPair(3, dbl(std::numeric_limits<double>::quiet_NaN()));
  call("___muldc3");
  EXPECT_TRUE(std::isinf(LoadDouble(Base + 0x80)) ||
              std::isinf(LoadDouble(Base + 0x88)));
  State.R[15] = End - 8;
  EXPECT_EQ(call("___muldc3").Status, NativeResult::Faulted);
}

} // namespace
