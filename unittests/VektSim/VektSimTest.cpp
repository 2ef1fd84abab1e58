//===- VektSimTest.cpp - Tests of the Vekt instruction-set simulator ------===//

#include "AsmParser.h"
#include "Interpreter.h"
#include "ProgramImage.h"

#include "llvm/Support/Format.h"
#include "llvm/Support/raw_ostream.h"
#include "gtest/gtest.h"

#include <climits>

using namespace llvm;
using namespace velmor::vektsim;

namespace {

/// Links and runs small programs whose _main is given as assembly text.
class VektSimTest : public ::testing::Test {
protected:
  std::unique_ptr<ProgramImage> Image;
  std::unique_ptr<Interpreter> Sim;
  std::string Output;
  SimDiagnostic Diag;

  /// Loads the files; false with Diag set on an error.
  bool load(std::vector<std::string> Texts) {
    std::vector<AsmFile> Files;
    for (size_t I = 0; I != Texts.size(); ++I) {
      Files.emplace_back();
      if (!AsmParser::parse("f" + std::to_string(I) + ".s", Texts[I],
                            Files.back(), Diag))
        return false;
    }
    Image = std::make_unique<ProgramImage>();
    return Image->load(std::move(Files), ProgramImage::Options(), Diag);
  }

  /// A program whose _main runs \p Body (ending in its own return unless
  /// \p Body lacks one) with \p Data after it.
  static std::string program(StringRef Body, StringRef Data = "") {
    return "\t\t.glb\t_main\n\t\t.SECTION\tP,CODE\n_main:\n"
           "\t\t.STACK\t_main=0\n" +
           Body.str() + "\t\tRTS\n" + Data.str() + "\t\t.END\n";
  }

  Interpreter::Outcome run(StringRef Body, StringRef Data = "",
                           uint64_t MaxSteps = 100000) {
    Interpreter::Outcome Failed;
    Failed.Kind = Interpreter::Outcome::Faulted;
    if (!load({program(Body, Data)})) {
      ADD_FAILURE() << Diag.Message;
      return Failed;
    }
    return runLoaded(MaxSteps);
  }

  Interpreter::Outcome runLoaded(uint64_t MaxSteps = 100000) {
    uint32_t Entry = 0;
    EXPECT_TRUE(Image->lookupGlobal("_main", Entry));
    Output.clear();
    OutStream = std::make_unique<raw_string_ostream>(Output);
    Sim = std::make_unique<Interpreter>(*Image, *OutStream);
    Interpreter::Outcome R = Sim->run(Entry, MaxSteps);
    OutStream->flush();
    return R;
  }

  /// R1 after a run that must end normally.
  uint32_t result(StringRef Body, StringRef Data = "") {
    Interpreter::Outcome R = run(Body, Data);
    EXPECT_EQ(R.Kind, Interpreter::Outcome::Exited) << R.Message;
    return Sim ? Sim->state().R[1] : 0;
  }

  static std::string imm(uint32_t V) {
    std::string S;
    raw_string_ostream(S) << '#' << format_hex_no_prefix(V, 8, true) << 'H';
    return "#0" + S.substr(1);
  }

private:
  std::unique_ptr<raw_string_ostream> OutStream;
};

// Every condition after a compare of edge values, signed and unsigned.
TEST_F(VektSimTest, ConditionsAfterCompare) {
  const uint32_t Values[] = {0, 1, 0xFFFFFFFFu, 0x80000000u, 0x7FFFFFFFu,
                             0x80000001u};
  struct CondCase {
    const char *Name;
    bool (*Holds)(uint32_t, uint32_t);
  };
  static const CondCase Conds[] = {
      {"EQ", [](uint32_t A, uint32_t B) { return A == B; }},
      {"NE", [](uint32_t A, uint32_t B) { return A != B; }},
      {"GEU", [](uint32_t A, uint32_t B) { return A >= B; }},
      {"LTU", [](uint32_t A, uint32_t B) { return A < B; }},
      {"GTU", [](uint32_t A, uint32_t B) { return A > B; }},
      {"LEU", [](uint32_t A, uint32_t B) { return A <= B; }},
      {"GE", [](uint32_t A, uint32_t B) { return int32_t(A) >= int32_t(B); }},
      {"LT", [](uint32_t A, uint32_t B) { return int32_t(A) < int32_t(B); }},
      {"GT", [](uint32_t A, uint32_t B) { return int32_t(A) > int32_t(B); }},
      {"LE", [](uint32_t A, uint32_t B) { return int32_t(A) <= int32_t(B); }},
      {"PZ", [](uint32_t A, uint32_t B) { return int32_t(A - B) >= 0; }},
      {"N", [](uint32_t A, uint32_t B) { return int32_t(A - B) < 0; }},
      {"O",
       [](uint32_t A, uint32_t B) {
         int64_t D = int64_t(int32_t(A)) - int32_t(B);
         return D != int32_t(D);
       }},
      {"NO",
       [](uint32_t A, uint32_t B) {
         int64_t D = int64_t(int32_t(A)) - int32_t(B);
         return D == int32_t(D);
       }},
  };
  for (const CondCase &C : Conds) {
    // One program per condition. R1 collects SCcnd's outcomes bit by bit;
    // R8 collects any disagreement of Bcnd and BMcnd with SCcnd.
    std::string Body = "\t\tMOV.L #00000000H, R1\n\t\tMOV.L #00000000H, R8\n";
    unsigned Pair = 0;
    uint32_t Expected = 0;
    for (uint32_t A : Values)
      for (uint32_t B : Values) {
        std::string Label = "L" + std::to_string(Pair++);
        Body += "\t\tMOV.L " + imm(A) + ", R2\n\t\tMOV.L " + imm(B) +
                ", R3\n\t\tMOV.L #00000000H, R5\n\t\tMOV.L #00000001H, R7\n"
                "\t\tCMP R3, R2\n\t\tSC" + C.Name + ".L R4\n\t\tBM" +
                C.Name + " #00H, R5\n\t\tB" + C.Name + " " + Label +
                "\n\t\tMOV.L #00000000H, R7\n" + Label +
                ":\n\t\tXOR R4, R5\n\t\tOR R5, R8\n\t\tXOR R4, R7\n"
                "\t\tOR R7, R8\n\t\tSHLL #01H, R1\n\t\tOR R4, R1\n";
        Expected = Expected << 1 | C.Holds(A, B);
      }
    EXPECT_EQ(result(Body), Expected) << C.Name;
    EXPECT_EQ(Sim->state().R[8], 0u) << C.Name;
  }
}

TEST_F(VektSimTest, ArithmeticFlagsAndCarries) {
  // 64-bit addition and subtraction through ADC and SBB.
  EXPECT_EQ(result("\t\tMOV.L #0FFFFFFFFH, R1\n\t\tMOV.L #00000001H, R2\n"
                   "\t\tADD #01H, R1\n\t\tADC #00H, R2\n\t\tMOV.L R2, R1\n"),
            2u);
  EXPECT_EQ(result("\t\tMOV.L #00000000H, R1\n\t\tMOV.L #00000005H, R2\n"
                   "\t\tMOV.L #00000001H, R3\n\t\tSUB R3, R1\n"
                   "\t\tMOV.L #00000000H, R3\n\t\tSBB R3, R2\n"
                   "\t\tMOV.L R2, R1\n"),
            4u);
  // ROLC and RORC go through C.
  EXPECT_EQ(result("\t\tMOV.L #80000000H, R1\n\t\tMOV.L #00000000H, R2\n"
                   "\t\tROLC R1\n\t\tROLC R2\n\t\tRORC R1\n\t\tADD R2, R1\n"),
            1u);
  // ABS, NEG, NOT, MAX, MIN, SAT.
  EXPECT_EQ(result("\t\tMOV.L #0FFFFFFF9H, R1\n\t\tABS R1\n"), 7u);
  EXPECT_EQ(result("\t\tMOV.L #00000007H, R2\n\t\tNEG R2, R1\n"), uint32_t(-7));
  EXPECT_EQ(result("\t\tMOV.L #00000007H, R2\n\t\tNOT R2, R1\n"), ~7u);
  EXPECT_EQ(result("\t\tMOV.L #0FFFFFFF0H, R1\n\t\tMAX #03H, R1\n"), 3u);
  EXPECT_EQ(result("\t\tMOV.L #0FFFFFFF0H, R1\n\t\tMIN #03H, R1\n"),
            uint32_t(-16));
  EXPECT_EQ(result("\t\tMOV.L #7FFFFFFFH, R1\n\t\tADD #01H, R1\n\t\tSAT R1\n"),
            0x7FFFFFFFu);
  // Three-operand forms: sources first.
  EXPECT_EQ(result("\t\tMOV.L #0000000AH, R2\n\t\tMOV.L #00000003H, R3\n"
                   "\t\tSUB R3, R2, R1\n"),
            7u);
  EXPECT_EQ(result("\t\tMOV.L #0000000AH, R2\n\t\tSHLL #04H, R2, R1\n"),
            0xA0u);
  EXPECT_EQ(result("\t\tMOV.L #80000000H, R2\n\t\tSHAR #1FH, R2, R1\n"),
            0xFFFFFFFFu);
  EXPECT_EQ(result("\t\tMOV.L #12345678H, R2\n\t\tREVL R2, R1\n"), 0x78563412u);
  EXPECT_EQ(result("\t\tMOV.L #12345678H, R2\n\t\tREVW R2, R1\n"), 0x34127856u);
  EXPECT_EQ(result("\t\tMOV.L #00000001H, R1\n\t\tMOV.L #00000002H, R2\n"
                   "\t\tXCHG R2, R1\n"),
            2u);
  // STZ and STNZ follow Z.
  EXPECT_EQ(result("\t\tMOV.L #00000000H, R1\n\t\tCMP #00H, R1\n"
                   "\t\tSTZ #05H, R1\n\t\tSTNZ #06H, R1\n"),
            5u);
}

TEST_F(VektSimTest, MultiplyAndDivide) {
  EXPECT_EQ(result("\t\tMOV.L #0FFFFFFFDH, R4\n\t\tEMUL #05H, R4\n"
                   "\t\tMOV.L R5, R1\n"),
            0xFFFFFFFFu);
  EXPECT_EQ(result("\t\tMOV.L #0FFFFFFFDH, R4\n\t\tEMUL #05H, R4\n"
                   "\t\tMOV.L R4, R1\n"),
            uint32_t(-15));
  EXPECT_EQ(result("\t\tMOV.L #0FFFFFFFFH, R4\n\t\tMOV.L #0FFFFFFFFH, R2\n"
                   "\t\tEMULU R2, R4\n\t\tMOV.L R5, R1\n"),
            0xFFFFFFFEu);
  EXPECT_EQ(result("\t\tMOV.L #0FFFFFFF9H, R1\n\t\tDIV #02H, R1\n"),
            uint32_t(-3));
  EXPECT_EQ(result("\t\tMOV.L #0FFFFFFF9H, R1\n\t\tDIVU #02H, R1\n"),
            0x7FFFFFFCu);
  // Division by zero and the overflowing quotient change nothing.
  EXPECT_EQ(result("\t\tMOV.L #0000002AH, R1\n\t\tMOV.L #00000000H, R2\n"
                   "\t\tDIV R2, R1\n\t\tDIVU R2, R1\n"),
            42u);
  EXPECT_EQ(result("\t\tMOV.L #80000000H, R1\n\t\tMOV.L #0FFFFFFFFH, R2\n"
                   "\t\tDIV R2, R1\n"),
            0x80000000u);
}

static const char *const TestData =
    "\t\t.SECTION\tD,ROMDATA,ALIGN=4\n"
    "_d:\n"
    "\t\t.byte\t80H,01H\n"
    "\t\t.word\t0FFFEH\n"
    "\t\t.lword\t12345678H\n"
    "_str:\n"
    "\t\t.byte\t\"Hi\"\n"
    "\t\t.byte\t0AH,00H\n"
    "\t\t.SECTION\tB,DATA,ALIGN=4\n"
    "_buf:\n"
    "\t\t.blkl\t8\n";

TEST_F(VektSimTest, AddressingModes) {
  struct Case {
    const char *Body;
    uint32_t Expected;
  };
  static const Case Cases[] = {
      // Register indirect with sign and zero extension.
      {"\t\tMOV.L #_d, R2\n\t\tMOV.B [R2], R1\n", 0xFFFFFF80u},
      {"\t\tMOV.L #_d, R2\n\t\tMOVU.B [R2], R1\n", 0x80u},
      {"\t\tMOV.L #_d, R2\n\t\tMOV.W 02H[R2], R1\n", 0xFFFFFFFEu},
      {"\t\tMOV.L #_d, R2\n\t\tMOVU.W 02H[R2], R1\n", 0xFFFEu},
      {"\t\tMOV.L #_d, R2\n\t\tMOV.L 04H[R2], R1\n", 0x12345678u},
      {"\t\tMOV.L #_d+04H, R2\n\t\tMOV.L [R2], R1\n", 0x12345678u},
      // Indexed: the index is scaled by the operand size.
      {"\t\tMOV.L #_d, R2\n\t\tMOV.L #00000001H, R3\n"
       "\t\tMOV.W [R3,R2], R1\n",
       0xFFFFFFFEu},
      {"\t\tMOV.L #_d, R2\n\t\tMOV.L #00000001H, R3\n"
       "\t\tMOV.L [R3,R2], R1\n",
       0x12345678u},
      {"\t\tMOV.L #_d, R2\n\t\tMOV.L #00000001H, R3\n"
       "\t\tMOVU.B [R3,R2], R1\n",
       0x01u},
      // Post-increment and pre-decrement.
      {"\t\tMOV.L #_d, R2\n\t\tMOVU.B [R2+], R1\n\t\tMOVU.B [R2+], R3\n"
       "\t\tADD R3, R1\n\t\tSUB #_d, R2\n\t\tADD R2, R1\n",
       0x83u},
      {"\t\tMOV.L #_d+08H, R2\n\t\tMOV.L [-R2], R1\n\t\tSUB #_d, R2\n"
       "\t\tADD R2, R1\n",
       0x1234567Cu},
      {"\t\tMOV.L #_buf, R2\n\t\tMOV.L #00000007H, R3\n\t\tMOV.W R3, [R2+]\n"
       "\t\tMOV.W R3, [R2+]\n\t\tMOV.L #_buf, R2\n\t\tMOV.L [R2], R1\n",
       0x00070007u},
      {"\t\tMOV.L #_buf+08H, R2\n\t\tMOV.L #00000009H, R3\n"
       "\t\tMOV.L R3, [-R2]\n\t\tMOV.L 04H[R2], R1\n\t\tADD [R2].L, R1\n",
       9u},
      // Memory sources of arithmetic carry their size and extension.
      {"\t\tMOV.L #_d, R2\n\t\tMOV.L #00000000H, R1\n\t\tADD [R2].B, R1\n",
       0xFFFFFF80u},
      {"\t\tMOV.L #_d, R2\n\t\tMOV.L #00000000H, R1\n\t\tADD [R2].UB, R1\n",
       0x80u},
      {"\t\tMOV.L #_d, R2\n\t\tMOV.L #00000000H, R1\n\t\tSUB 02H[R2].W, R1\n",
       2u},
      {"\t\tMOV.L #_d, R2\n\t\tMOV.L #00000000H, R1\n\t\tOR 02H[R2].UW, R1\n",
       0xFFFEu},
      // Immediate and memory-to-memory stores.
      {"\t\tMOV.L #_buf, R2\n\t\tMOV.B #0FFH, 03H[R2]\n"
       "\t\tMOV.W #1234H, [R2]\n\t\tMOV.L [R2], R1\n",
       0xFF001234u},
      {"\t\tMOV.L #_d, R2\n\t\tMOV.L #_buf, R3\n\t\tMOV.L 04H[R2], 08H[R3]\n"
       "\t\tMOV.L 08H[R3], R1\n",
       0x12345678u},
      // Bit operations in registers and bytes in memory.
      {"\t\tMOV.L #00000000H, R1\n\t\tBSET #1FH, R1\n\t\tBSET #00H, R1\n"
       "\t\tBCLR #00H, R1\n\t\tBNOT #01H, R1\n",
       0x80000002u},
      {"\t\tMOV.L #_buf, R2\n\t\tBSET #0AH, [R2].B\n\t\tMOVU.B [R2], R1\n",
       0x04u},
      {"\t\tMOV.L #00000004H, R2\n\t\tBTST #02H, R2\n\t\tSCNE.L R1\n"
       "\t\tBTST #03H, R2\n\t\tSCGEU.L R3\n\t\tSHLL #01H, R1\n"
       "\t\tOR R3, R1\n",
       2u},
      // Bit-field moves: source position, destination position, width.
      {"\t\tMOV.L #0000ABCDH, R2\n\t\tMOV.L #0FFFFFFFFH, R1\n"
       "\t\tBFMOVZ #04H, #10H, #08H, R2, R1\n",
       0x00BC0000u},
      {"\t\tMOV.L #0000ABCDH, R2\n\t\tMOV.L #0FFFFFFFFH, R1\n"
       "\t\tBFMOV #04H, #10H, #08H, R2, R1\n",
       0xFFBCFFFFu},
      // Store-condition to memory and byte data with strings.
      {"\t\tMOV.L #_str, R2\n\t\tMOV.L [R2], R1\n", 0x000A6948u},
  };
  for (const Case &C : Cases)
    EXPECT_EQ(result(C.Body, TestData), C.Expected) << C.Body;
}

TEST_F(VektSimTest, PushmPopmAndRtsd) {
  const char *Body = "\t\tMOV.L #00000006H, R6\n\t\tMOV.L #00000007H, R7\n"
                     "\t\tMOV.L #00000008H, R8\n\t\tMOV.L R0, R9\n"
                     "\t\tBSR _f\n\t\tSUB R0, R9\n\t\tMOV.L R9, R1\n"
                     "\t\tMUL #0AH, R1\n\t\tADD R6, R1\n\t\tMUL #0AH, R1\n"
                     "\t\tADD R7, R1\n\t\tMUL #0AH, R1\n\t\tADD R8, R1\n"
                     "\t\tRTS\n"
                     "_f:\n\t\tPUSHM R6-R8\n\t\tSUB #08H, R0\n"
                     "\t\tMOV.L [R0], R6\n\t\tMOV.L R0, 04H[R0]\n"
                     "\t\tMOV.L 08H[R0], R2\n\t\tMOV.L #00000000H, R7\n"
                     "\t\tMOV.L #00000000H, R8\n\t\tMOV.L R2, R6\n"
                     "\t\tRTSD #14H, R6-R8\n";
  // R0 back where it was, R6-R8 restored from the lower addresses up.
  EXPECT_EQ(result(Body), 678u);
  // POPM restores what PUSHM saved; RTSD without registers.
  EXPECT_EQ(result("\t\tMOV.L #00000001H, R1\n\t\tMOV.L #00000002H, R2\n"
                   "\t\tPUSHM R1-R2\n\t\tMOV.L [R0], R3\n"
                   "\t\tMOV.L #00000000H, R1\n\t\tMOV.L #00000000H, R2\n"
                   "\t\tPOPM R1-R2\n\t\tSHLL #04H, R2\n\t\tADD R2, R1\n"
                   "\t\tSHLL #08H, R3\n\t\tADD R3, R1\n\t\tBSR _g\n\t\tRTS\n"
                   "_g:\n\t\tSUB #0CH, R0\n\t\tRTSD #0CH\n"),
            0x121u);
}

TEST_F(VektSimTest, StringInstructions) {
  struct Case {
    const char *Body;
    uint32_t Expected;
  };
  static const Case Cases[] = {
      // SMOVF copies upward and leaves R1, R2 past the copy, R3 at 0.
      {"\t\tMOV.L #_buf, R1\n\t\tMOV.L #_d+04H, R2\n\t\tMOV.L #00000004H, R3\n"
       "\t\tSMOVF\n\t\tADD R3, R1\n\t\tMOV.L -04H[R1], R1\n",
       0x12345678u},
      // SMOVB copies downward from the last bytes.
      {"\t\tMOV.L #_buf+03H, R1\n\t\tMOV.L #_d+07H, R2\n"
       "\t\tMOV.L #00000004H, R3\n\t\tSMOVB\n\t\tMOV.L 01H[R1], R1\n",
       0x12345678u},
      // SSTR.W stores the low halfword R3 times.
      {"\t\tMOV.L #_buf, R1\n\t\tMOV.L #0ABCD1234H, R2\n"
       "\t\tMOV.L #00000003H, R3\n\t\tSSTR.W\n\t\tMOV.L #_buf, R2\n"
       "\t\tSUB R2, R1\n\t\tADD 02H[R2], R1\n",
       0x12341234u + 6},
      // SMOVU stops after the zero byte.
      {"\t\tMOV.L #_buf, R1\n\t\tMOV.L #_str, R2\n\t\tMOV.L #00000010H, R3\n"
       "\t\tSMOVU\n\t\tMOV.L R3, R1\n",
       12u},
      // SCMPU: equal strings set Z; a smaller byte in R1's string clears C.
      {"\t\tMOV.L #_str, R1\n\t\tMOV.L #_str, R2\n\t\tMOV.L #00000010H, R3\n"
       "\t\tSCMPU\n\t\tSCEQ.L R1\n",
       1u},
      {"\t\tMOV.L #_str+01H, R1\n\t\tMOV.L #_str, R2\n"
       "\t\tMOV.L #00000010H, R3\n\t\tSCMPU\n\t\tSCGTU.L R1\n",
       1u},
      // SUNTIL.B finds the byte and stops one past it.
      {"\t\tMOV.L #_str, R1\n\t\tMOV.L #0000000AH, R2\n"
       "\t\tMOV.L #00000010H, R3\n\t\tSUNTIL.B\n\t\tSCEQ.L R4\n"
       "\t\tSUB #_str, R1\n\t\tSHLL #04H, R1\n\t\tADD R4, R1\n",
       0x31u},
      // SWHILE.B stops at the first byte that differs.
      {"\t\tMOV.L #_d, R1\n\t\tMOV.L #00000080H, R2\n"
       "\t\tMOV.L #00000010H, R3\n\t\tSWHILE.B\n\t\tMOV.L R3, R1\n",
       14u},
  };
  for (const Case &C : Cases)
    EXPECT_EQ(result(C.Body, TestData), C.Expected) << C.Body;
}

TEST_F(VektSimTest, JumpTable) {
  // The switch the code generator makes: entries are distances from the
  // label on the register branch.
  const char *Body = "\t\tMOV.L #00000000H, R1\n\t\tMOV.L #00000002H, R2\n"
                     "\t\tMOV.L #L1, R3\n"
                     "\t\t.swmov R3, R2, L1, R4\n"
                     "L2:\n\t\tBRA.L R4\n"
                     "LBB0_1:\n\t\tADD #01H, R1\n\t\tRTS\n"
                     "LBB0_2:\n\t\tADD #02H, R1\n\t\tRTS\n"
                     "LBB0_3:\n\t\tADD #03H, R1\n";
  const char *Table = "\t\t.swsection\tW,stuff\nL1:\n"
                      "\t\t.switch\t\tLBB0_1-L2\n\t\t.switch\t\tLBB0_2-L2\n"
                      "\t\t.switch\t\tLBB0_3-L2\n"
                      "\t\t.SECTION\tW,ROMDATA,ALIGN=4\n"
                      "\t\t.SECTION\tW_1,ROMDATA\n"
                      "\t\t.SECTION\tW_2,ROMDATA,ALIGN=2\n";
  EXPECT_EQ(result(Body, Table), 3u);
}

TEST_F(VektSimTest, DoublePrecisionUnit) {
  // 1.5 + 2.25 = 3.75 (0x400E0000:00000000), compares into DCMR.
  const char *Body =
      "\t\tDMOV.D #3FF80000H, DRH1\n\t\tMOV.L #40020000H, R2\n"
      "\t\tDMOV.L R2, DRH2\n\t\tMOV.L #00000000H, R2\n\t\tDMOV.L R2, DRL2\n"
      "\t\tDADD DR2, DR1, DR3\n\t\tDMOV.L DRH3, R1\n"
      "\t\tDCMPLT DR2, DR1\n\t\tMVFDR\n\t\tSCEQ.L R3\n"
      "\t\tDSUB DR2, DR1, DR4\n\t\tDCMPLT DR1, DR4\n\t\tMVFDR\n"
      "\t\tSCEQ.L R4\n\t\tSHLL #01H, R3\n\t\tOR R4, R3\n\t\tOR R3, R1\n"
      "\t\tDPUSHM.D DR1-DR3\n\t\tDPOPM.D DR4-DR6\n\t\tDMOV.L DRL6, R2\n"
      "\t\tOR R2, R1\n\t\tITOD R3, DR7\n\t\tDTOI DR7, DR8\n"
      "\t\tDMOV.L DRL8, R2\n\t\tSHLL #04H, R2\n\t\tOR R2, R1\n";
  EXPECT_EQ(result(Body), 0x400E0000u | 3u | 0x30u);
}

TEST_F(VektSimTest, SinglePrecision) {
  // 1.5 * 4.0 = 6.0; FTOI truncates, ROUND rounds to even.
  EXPECT_EQ(result("\t\tMOV.L #3FC00000H, R1\n\t\tFMUL #40800000H, R1\n"
                   "\t\tFTOI R1, R1\n"),
            6u);
  EXPECT_EQ(result("\t\tMOV.L #40200000H, R1\n\t\tROUND R1, R1\n"), 2u);
  EXPECT_EQ(result("\t\tMOV.L #0FFFFFFFDH, R1\n\t\tITOF R1, R1\n"
                   "\t\tFCMP #0C0400000H, R1\n\t\tSCEQ.L R1\n"),
            1u);
}

TEST_F(VektSimTest, NativeRoutinesAndJunk) {
  // putchar prints; registers a callee may destroy come back changed, the
  // preserved ones do not.
  const char *Body = "\t\tMOV.L #00000007H, R6\n\t\tMOV.L #00000048H, R1\n"
                     "\t\tMOV.L #00000000H, R2\n\t\tBSR _putchar\n"
                     "\t\tMOV.L #_putchar, R3\n\t\tMOV.L #00000069H, R1\n"
                     "\t\tJSR R3\n\t\tMOV.L R2, R7\n\t\tMOV.L R6, R1\n";
  EXPECT_EQ(result(Body), 7u);
  EXPECT_EQ(Output, "Hi");
  EXPECT_NE(Sim->state().R[7], 0u);
  // exit ends the run with its status.
  Interpreter::Outcome R =
      run("\t\tMOV.L #00000005H, R1\n\t\tBSR _exit\n\t\tBRA _main\n");
  EXPECT_EQ(R.Kind, Interpreter::Outcome::Exited);
  EXPECT_EQ(R.ExitStatus, 5);
}

TEST_F(VektSimTest, Faults) {
  struct Case {
    const char *Body;
    const char *Message;
  };
  static const Case Cases[] = {
      {"\t\tMOV.L #00000000H, R2\n\t\tMOV.L [R2], R1\n",
       "f0.s:6: MOV.L [R2], R1: load of 4 bytes at 00000000H outside mapped "
       "memory"},
      {"\t\tMOV.L #00000010H, R2\n\t\tJMP R2\n",
       "f0.s:6: JMP R2: jump to 00000010H, which is not an instruction"},
      {"\t\tMOV.L #_main, R2\n\t\tADD #02H, R2\n\t\tJSR R2\n",
       "f0.s:7: JSR R2: jump to 00001002H, which is not an instruction"},
      {"\t\tBSR _main\n", "stack overflow"},
  };
  for (const Case &C : Cases) {
    Interpreter::Outcome R = run(C.Body, "", 1000000);
    EXPECT_EQ(R.Kind, Interpreter::Outcome::Faulted) << C.Body;
    EXPECT_NE(R.Message.find(C.Message), std::string::npos) << R.Message;
  }
  Interpreter::Outcome R = run("L1:\n\t\tBRA L1\n", "", 1000);
  EXPECT_EQ(R.Kind, Interpreter::Outcome::OutOfSteps);
  EXPECT_EQ(R.Steps, 1000u);
}

TEST_F(VektSimTest, LoadErrors) {
  struct Case {
    std::vector<std::string> Files;
    int Status;
    const char *Message;
  };
  const Case Cases[] = {
      {{program("\t\tFROB R1\n")},
       UnsupportedStatus,
       "f0.s:5: unsupported instruction 'FROB': 'FROB R1'"},
      {{program("\t\t.FROB\t1\n")},
       UnsupportedStatus,
       "f0.s:5: unsupported directive: '.FROB\t1'"},
      {{program("\t\tBSR _nowhere\n")},
       InputErrorStatus,
       "undefined symbol '_nowhere'"},
      {{program(""), program("")},
       InputErrorStatus,
       "f1.s:3: duplicate symbol '_main' (also defined in f0.s)"},
  };
  for (const Case &C : Cases) {
    Diag = SimDiagnostic();
    EXPECT_FALSE(load(C.Files));
    EXPECT_EQ(Diag.Status, C.Status) << Diag.Message;
    EXPECT_NE(Diag.Message.find(C.Message), std::string::npos)
        << Diag.Message;
  }
}

TEST_F(VektSimTest, FilesShareGlobalsAndKeepLocals) {
  // Both files define a local LBB0_1 and a static _helper; the global _f
  // links across.
  std::string Main = program("\t\tBSR _f\n\t\tMOV.L R1, R9\n\t\tBSR _helper\n"
                             "\t\tADD R9, R1\n\t\tRTS\n_helper:\n"
                             "LBB0_1:\n\t\tMOV.L #00000010H, R1\n");
  std::string Other = "\t\t.glb\t_f\n\t\t.SECTION\tP,CODE\n_f:\n"
                      "\t\tBSR _helper\n\t\tRTS\n_helper:\nLBB0_1:\n"
                      "\t\tMOV.L #_v, R1\n\t\tMOV.L [R1], R1\n\t\tRTS\n"
                      "\t\t.SECTION\tD,ROMDATA,ALIGN=4\n_v:\n"
                      "\t\t.lword\t00000003H\n\t\t.END\n";
  ASSERT_TRUE(load({Main, Other})) << Diag.Message;
  Interpreter::Outcome R = runLoaded();
  EXPECT_EQ(R.Kind, Interpreter::Outcome::Exited) << R.Message;
  EXPECT_EQ(R.ExitStatus, 0x13);
}

} // namespace
