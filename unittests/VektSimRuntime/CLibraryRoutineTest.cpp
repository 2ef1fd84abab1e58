//===- CLibraryRoutineTest.cpp - C library functions of the simulator -----===//

#include "NativeRoutineFixture.h"

#include <cstdio>
#include <limits>

using namespace velmor::vektsim;

namespace {

class CLibraryRoutineTest : public NativeRoutineFixture {
protected:
  // printf's arguments as a Vekt program passes them: 4 bytes for int,
  // long and pointers, 8 for long long and double.
  void push(int V) { pushWord(static_cast<uint32_t>(V)); }
  void push(unsigned V) { pushWord(V); }
  void push(long V) { pushWord(static_cast<uint32_t>(V)); }
  void push(unsigned long V) { pushWord(static_cast<uint32_t>(V)); }
  void push(long long V) { pushDoubleWord(static_cast<uint64_t>(V)); }
  void push(unsigned long long V) { pushDoubleWord(V); }
  void push(double V) { pushDoubleWord(doubleBits(V)); }
  void push(const char *S) { pushWord(placeString(S)); }

  /// printf(Format, Args...) prints what the host's snprintf prints.
  template <typename... Ts>
  void expectLikeHost(const char *Format, Ts... Args) {
    Output.clear();
    StackUsed = 0;
    char Expected[512];
    int Size = std::snprintf(Expected, sizeof Expected, Format, Args...);
    ASSERT_GE(Size, 0);
    push(Format);
    (push(Args), ...);
    NativeResult R = call("_printf");
    ASSERT_EQ(R.Status, NativeResult::Returned) << R.Fault;
    EXPECT_EQ(Output, std::string(Expected, Size)) << Format;
    EXPECT_EQ(State.R[1], static_cast<uint32_t>(Size)) << Format;
    EXPECT_EQ(R.ResultRegs, 0b10);
  }

  NativeResult printfFault(const char *Format) {
    StackUsed = 0;
    push(Format);
    return call("_printf");
  }
};

TEST_F(CLibraryRoutineTest, PrintfIntegers) {
  expectLikeHost("plain text, no conversion%s", "");
  expectLikeHost("%d|%i|%5d|%-5d|%05d|%+d|% d|%+.3d", 42, -42, 42, 42, -42, 7,
                 7, 7);
  expectLikeHost("%d %d %u", std::numeric_limits<int>::min(), 0, 4294967295u);
  expectLikeHost("%x %X %#x %#X %#o %o %#o %.0d|%.0x|%#.0o", 0xBEEFu, 0xBEEFu,
                 255u, 255u, 8u, 8u, 0u, 0, 0u, 0u);
  expectLikeHost("%hhd %hhu %hd %hu %hhx", 300, 300, 70000, 70000, -1);
  expectLikeHost("%ld %lu %lx %zu %zx %td", -5L, 4000000000UL, 0xFFFFFFFFUL,
                 12UL, 255UL, -8L);
  expectLikeHost("%lld %llu %llx %#llo", -9000000000000000000LL,
                 18000000000000000000ULL, 0x123456789ABCDEFULL, 8ULL);
  expectLikeHost("%*d|%-*d|%*d|%.*d|%.*d", 6, 1, 6, 2, -6, 3, 4, 5, -4, 6);
  expectLikeHost("%c%c%-3c|%3c|%%", 'h', 'i', 'x', 'y');
  Output.clear();
  StackUsed = 0;
  push("[%5%][%-03%]");
  call("_printf");
  EXPECT_EQ(Output, "[%][%]");
}

TEST_F(CLibraryRoutineTest, PrintfStrings) {
  expectLikeHost("[%s] [%10s] [%-10s] [%.3s] [%*.*s]", "abc", "right", "left",
                 "truncate", 6, 2, "xyz");
  // A NUL printed by %c is counted and written.
  expectLikeHost("a%cb", 0);
}

TEST_F(CLibraryRoutineTest, PrintfDoubles) {
  const double Inf = std::numeric_limits<double>::infinity();
  const double NaN = std::numeric_limits<double>::quiet_NaN();
  expectLikeHost("%f %F %e %E %g %G", 3.14159, 2.5, 12345.678, -0.000123,
                 100000.0, 1e-10);
  expectLikeHost("%.2f %.0f %.0f %.0f %#.0f %10.3f %-10.3f| %+f % f %010.2f",
                 2.675, 0.5, 1.5, 2.5, 3.0, 3.14159, 3.14159, 1.0, 1.0, -3.5);
  expectLikeHost("%g %g %g %#g %.3g %.10g %g", 0.0001, 0.00001, 123456789.0,
                 1.0, 1234.5, 1.0 / 3, -0.0);
  expectLikeHost("%f %e %g %F %5.1f %-6f|", Inf, -Inf, NaN, -NaN, Inf, NaN);
  expectLikeHost("%a %A %.3a %e %f", 1.0, -0.1, 1.0 / 3, 4.9e-324, 1e300);
  expectLikeHost("%d %f %d %lld %f %s", 1, 2.0, 3, 4LL, 5.5, "six");
  expectLikeHost("%lf %*.*f", 0.25, 12, 4, 1.0 / 7);
}

// glibc prints a null string as "(null)" unless the precision cuts it.
TEST_F(CLibraryRoutineTest, PrintfNullString) {
  StackUsed = 0;
  push("[%s] [%.5s] [%.6s] [%8s]");
  for (int I = 0; I < 4; ++I)
    pushWord(0);
  call("_printf");
  EXPECT_EQ(Output, "[(null)] [] [(null)] [  (null)]");
}

TEST_F(CLibraryRoutineTest, PrintfPointer) {
  StackUsed = 0;
  push("%p %p %-8p|");
  pushWord(0x1234ABCD);
  pushWord(0);
  pushWord(0x10);
  call("_printf");
  EXPECT_EQ(Output, "0x1234abcd (nil) 0x10    |");
}

TEST_F(CLibraryRoutineTest, PrintfIntmaxIsEightBytes) {
  StackUsed = 0;
  push("%jd %d");
  pushDoubleWord(static_cast<uint64_t>(-5000000000LL));
  pushWord(9);
  call("_printf");
  EXPECT_EQ(Output, "-5000000000 9");
}

TEST_F(CLibraryRoutineTest, PrintfRefusals) {
  const struct {
    const char *Format;
    const char *Fault;
  } Cases[] = {
      {"%n", "printf: conversion \"%n\" of the format at 0x00001100 is not "
             "supported"},
      {"ab%", "printf: conversion \"%\" of the format at 0x00001100 is not "
              "supported"},
      {"%Lf", "printf: conversion \"%L\" of the format at 0x00001100 is not "
              "supported"},
      {"%lc", "printf: conversion \"%lc\" of the format at 0x00001100 is not "
              "supported"},
      {"%99999999d", "printf: conversion \"%99999999\" of the format at "
                     "0x00001100 has a width or precision above 1048576"},
  };
  for (const auto &C : Cases) {
    NextString = Base + 0x100;
    Output.clear();
    NativeResult R = printfFault(C.Format);
    EXPECT_EQ(R.Status, NativeResult::Faulted) << C.Format;
    EXPECT_EQ(R.Fault, C.Fault);
    EXPECT_EQ(Output, "");
  }
}

TEST_F(CLibraryRoutineTest, PrintfBadPointersFault) {
  StackUsed = 0;
  push("x%sy");
  pushWord(0x20);
  NativeResult R = call("_printf");
  EXPECT_EQ(R.Status, NativeResult::Faulted);
  EXPECT_EQ(R.Fault, "printf: string from 0x00000020 reaches the byte at "
                     "0x00000020, outside memory");
  EXPECT_EQ(Output, "");
  // The format itself unterminated at the end of memory.
  std::memset(Mem.at(End - 2), '%', 2);
  StackUsed = 0;
  pushWord(End - 2);
  R = call("_printf");
  EXPECT_EQ(R.Status, NativeResult::Faulted);
  EXPECT_EQ(R.Fault, "printf: string from 0x00010FFE reaches the byte at "
                     "0x00011000, outside memory");
  // %.2s reads no further than the precision.
  StackUsed = 0;
  push("[%.2s]");
  pushWord(End - 2);
  R = call("_printf");
  EXPECT_EQ(R.Status, NativeResult::Returned) << R.Fault;
  EXPECT_EQ(Output, "[%%]");
}

class BigEndianCLibraryRoutineTest : public CLibraryRoutineTest {
protected:
  BigEndianCLibraryRoutineTest() {
    Mem = Memory(Base, Size, /*BigEndian=*/true);
  }
};

TEST_F(BigEndianCLibraryRoutineTest, PrintfReadsProgramByteOrder) {
  expectLikeHost("%d %lld %f %x", -7, -123456789012345LL, 0.1, 0xABCDu);
}

// The buffer (and snprintf's size) in registers, the format on the stack.
TEST_F(CLibraryRoutineTest, SprintfAndSnprintf) {
  uint32_t Buffer = placeString("##########");
  State.R[1] = Buffer;
  push("%d-%s");
  push(42);
  push("ab");
  call("_sprintf");
  EXPECT_EQ(State.R[1], 5u);
  EXPECT_EQ(std::string(reinterpret_cast<char *>(Mem.at(Buffer)), 10),
            std::string("42-ab\0####", 10));
  const struct {
    uint32_t Size;
    const char *Image;
  } Cases[] = {{0, "##########"},
               {1, "\0#########"},
               {4, "123\0######"},
               {9, "12345678\0#"},
               {10, "12345678\0#"}};
  for (const auto &C : Cases) {
    std::memset(Mem.at(Buffer), '#', 10);
    StackUsed = 0;
    State.R[1] = Buffer;
    State.R[2] = C.Size;
    push("%d");
    push(12345678);
    call("_snprintf");
    EXPECT_EQ(State.R[1], 8u);
    EXPECT_EQ(std::string(reinterpret_cast<char *>(Mem.at(Buffer)), 10),
              std::string(C.Image, 10))
        << C.Size;
  }
  // Nothing is written when the text does not fit in memory.
  StackUsed = 0;
  State.R[1] = End - 2;
  push("%d");
  push(100);
  NativeResult R = call("_sprintf");
  EXPECT_EQ(R.Status, NativeResult::Faulted);
  EXPECT_EQ(R.Fault, "sprintf: access of 4 bytes from 0x00010FFE reaches the "
                     "byte at 0x00011000, outside memory");
  EXPECT_EQ(Mem.load(End - 2, 2), 0u);
}

// The v forms read the variadic arguments from where the va_list points.
TEST_F(CLibraryRoutineTest, VprintfFamily) {
  uint32_t List = Base + 0x800;
  Mem.store(List, 4, 7);
  Mem.store(List + 4, 4, 0);
  Mem.store(List + 8, 4, 0x40040000); // 2.5
  State.R[1] = placeString("%d %.1f");
  State.R[2] = List;
  call("_vprintf");
  EXPECT_EQ(Output, "7 2.5");
  EXPECT_EQ(State.R[1], 5u);
  uint32_t Buffer = placeString("#####");
  State.R[1] = Buffer;
  State.R[2] = 3;
  State.R[3] = placeString("%d%d");
  State.R[4] = List;
  call("_vsnprintf");
  EXPECT_EQ(State.R[1], 2u);
  EXPECT_EQ(std::string(reinterpret_cast<char *>(Mem.at(Buffer)), 5),
            std::string("70\0##", 5));
  State.R[1] = Buffer;
  State.R[2] = placeString("%d");
  State.R[3] = End;
  NativeResult R = call("_vsprintf");
  EXPECT_EQ(R.Status, NativeResult::Faulted);
  EXPECT_EQ(R.Fault, "vsprintf: access of 4 bytes from 0x00011000 reaches the "
                     "byte at 0x00011000, outside memory");
}

TEST_F(CLibraryRoutineTest, PutsAndPutchar) {
  State.R[1] = placeString("line");
  call("_puts");
  EXPECT_EQ(State.R[1], 5u);
  State.R[1] = 0x141;
  NativeResult R = call("_putchar");
  EXPECT_EQ(State.R[1], 0x41u);
  EXPECT_EQ(R.ResultRegs, 0b10);
  EXPECT_EQ(Output, "line\nA");
}

TEST_F(CLibraryRoutineTest, ExitAndAbort) {
  State.R[1] = 0x1FF;
  NativeResult R = call("_exit");
  EXPECT_EQ(R.Status, NativeResult::Exited);
  EXPECT_EQ(R.ExitStatus, 0xFF);
  R = call("_abort");
  EXPECT_EQ(R.Status, NativeResult::Exited);
  EXPECT_EQ(R.ExitStatus, 134);
}

TEST_F(CLibraryRoutineTest, MemoryFunctions) {
  uint32_t A = placeString("0123456789");
  // memmove and memcpy both copy overlapping blocks as if through a buffer.
  State.R[1] = A + 2;
  State.R[2] = A;
  State.R[3] = 5;
  call("_memmove");
  EXPECT_EQ(State.R[1], A + 2);
  EXPECT_STREQ(reinterpret_cast<char *>(Mem.at(A)), "0101234789");
  State.R[1] = A;
  State.R[2] = A + 1;
  State.R[3] = 4;
  call("_memcpy");
  EXPECT_STREQ(reinterpret_cast<char *>(Mem.at(A)), "1012234789");
  State.R[1] = A + 8;
  State.R[2] = 0x12A;
  State.R[3] = 2;
  call("_memset");
  EXPECT_STREQ(reinterpret_cast<char *>(Mem.at(A)), "10122347**");
  uint32_t B = placeString("ab\x80");
  uint32_t C = placeString("ab\x01");
  State.R[1] = B;
  State.R[2] = C;
  State.R[3] = 3;
  call("_memcmp");
  EXPECT_EQ(static_cast<int32_t>(State.R[1]), 0x7F);
  State.R[1] = B;
  State.R[3] = 2;
  call("_memcmp");
  EXPECT_EQ(State.R[1], 0u);
}

TEST_F(CLibraryRoutineTest, StringFunctions) {
  uint32_t Abc = placeString("abc"), Abd = placeString("abd"),
           Ab = placeString("ab"), Empty = placeString(""),
           Aba = placeString("aba");
  const struct {
    const char *Symbol;
    uint32_t X, Y, N;
    int32_t Expected;
  } Cases[] = {
      {"_strcmp", Abc, Abc, 0, 0},
      {"_strcmp", Abc, Abd, 0, -1},
      {"_strcmp", Abd, Abc, 0, 1},
      {"_strcmp", Ab, Abc, 0, -'c'},
      {"_strcmp", Abc, Empty, 0, 'a'},
      {"_strncmp", Abc, Abd, 2, 0},
      {"_strncmp", Abc, Abd, 3, -1},
      {"_strncmp", Ab, Abc, 100, -'c'},
      {"_strncmp", Abc, 0, 0, 0},
      {"_strlen", Abc, 0, 0, 3},
      {"_strlen", Empty, 0, 0, 0},
      {"_strchr", Abc, 'c', 0, int32_t(Abc + 2)},
      {"_strchr", Abc, 'z', 0, 0},
      {"_strchr", Abc, 0x100, 0, int32_t(Abc + 3)},
      {"_strrchr", Aba, 'a', 0, int32_t(Aba + 2)},
      {"_strrchr", Aba, 'z', 0, 0},
      {"_strrchr", Aba, 0, 0, int32_t(Aba + 3)},
      {"_memchr", Aba, 'a', 3, int32_t(Aba)},
      {"_memchr", Aba, 'b', 1, 0},
      {"_memchr", Aba, 0x100, 4, int32_t(Aba + 3)},
      {"_strspn", Aba, Ab, 0, 3},
      {"_strspn", Abc, Ab, 0, 2},
      {"_strspn", Abc, Empty, 0, 0},
      {"_strcspn", Abc, placeString("dc"), 0, 2},
      {"_strcspn", Abc, Empty, 0, 3},
      {"_strcspn", Empty, Ab, 0, 0},
  };
  for (const auto &C : Cases) {
    State.R[1] = C.X;
    State.R[2] = C.Y;
    State.R[3] = C.N;
    NativeResult R = call(C.Symbol);
    EXPECT_EQ(R.Status, NativeResult::Returned) << R.Fault;
    EXPECT_EQ(static_cast<int32_t>(State.R[1]), C.Expected) << C.Symbol;
  }

  uint32_t Buffer = placeString("##########");
  State.R[1] = Buffer;
  State.R[2] = Abc;
  call("_strcpy");
  EXPECT_EQ(State.R[1], Buffer);
  EXPECT_EQ(std::string(reinterpret_cast<char *>(Mem.at(Buffer)), 10),
            std::string("abc\0######", 10));
  State.R[1] = Buffer;
  State.R[2] = Ab;
  State.R[3] = 5;
  call("_strncpy");
  EXPECT_EQ(std::string(reinterpret_cast<char *>(Mem.at(Buffer)), 10),
            std::string("ab\0\0\0#####", 10));
  State.R[1] = Buffer;
  State.R[2] = Abc;
  State.R[3] = 2;
  call("_strncpy");
  EXPECT_EQ(std::string(reinterpret_cast<char *>(Mem.at(Buffer)), 10),
            std::string("ab\0\0\0#####", 10));  State.R[1] = Buffer;
  State.R[2] = Aba;
  call("_strcat");
  EXPECT_EQ(State.R[1], Buffer);
  EXPECT_EQ(std::string(reinterpret_cast<char *>(Mem.at(Buffer)), 10),
            std::string("ababa\0####", 10));
}

// A bad pointer or an unterminated string stops the call before it writes.
TEST_F(CLibraryRoutineTest, MemoryFaults) {
  std::memset(Mem.at(End - 4), 'z', 4);
  uint32_t Good = placeString("good");
  const struct {
    const char *Symbol;
    uint32_t R1, R2, R3;
    const char *Fault;
  } Cases[] = {
      {"_strlen", End - 4, 0, 0,
       "strlen: string from 0x00010FFC reaches the byte at 0x00011000, "
       "outside memory"},
      {"_strcmp", Good, End - 4, 0,
       "strcmp: string from 0x00010FFC reaches the byte at 0x00011000, "
       "outside memory"},
      {"_strcpy", End - 2, Good, 0,
       "strcpy: access of 5 bytes from 0x00010FFE reaches the byte at "
       "0x00011000, outside memory"},
      {"_memcpy", Good, 0x10, 4,
       "memcpy: access of 4 bytes from 0x00000010 reaches the byte at "
       "0x00000010, outside memory"},
      {"_memset", Good, 0, 0xFFFFFFFF,
       "memset: access of 4294967295 bytes from 0x00001100 reaches the byte "
       "at 0x00011000, outside memory"},
      {"_memcmp", 0xFFFFFFF0, Good, 0x20,
       "memcmp: access of 32 bytes from 0xFFFFFFF0 reaches the byte at "
       "0xFFFFFFF0, outside memory"},
      {"_puts", 0, 0, 0,
       "puts: string from 0x00000000 reaches the byte at 0x00000000, "
       "outside memory"},
      {"_memchr", End - 4, 'y', 8,
       "memchr: access of 1 bytes from 0x00011000 reaches the byte at "
       "0x00011000, outside memory"},
  };
  for (const auto &C : Cases) {
    State.R[1] = C.R1;
    State.R[2] = C.R2;
    State.R[3] = C.R3;
    NativeResult R = call(C.Symbol);
    EXPECT_EQ(R.Status, NativeResult::Faulted) << C.Symbol;
    EXPECT_EQ(R.Fault, C.Fault);
  }
  EXPECT_EQ(std::string(reinterpret_cast<char *>(Mem.at(Good))), "good");
  EXPECT_EQ(Output, "");
  // A length of zero touches nothing.
  State.R[1] = 0;
  State.R[2] = 0;
  State.R[3] = 0;
  EXPECT_EQ(call("_memcpy").Status, NativeResult::Returned);
  // memchr reads no further than the byte it finds.
  State.R[1] = End - 4;
  State.R[2] = 'z';
  State.R[3] = 8;
  EXPECT_EQ(call("_memchr").Status, NativeResult::Returned);
  EXPECT_EQ(State.R[1], End - 4);
}

} // namespace
