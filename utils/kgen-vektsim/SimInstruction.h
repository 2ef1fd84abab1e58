//===- SimInstruction.h - Decoded instructions of the Vekt simulator ------===//
//
// The compact form every assembly instruction is decoded into once, before
// the program runs: an opcode of the interpreter, a condition or size and up
// to three operands whose registers, displacements and immediates are
// already resolved. Branch targets within the program are instruction
// indices.
//
//===----------------------------------------------------------------------===//

#ifndef KGEN_VEKTSIM_SIMINSTRUCTION_H
#define KGEN_VEKTSIM_SIMINSTRUCTION_H

#include <cstdint>

namespace velmor {
namespace vektsim {

/// The operations the interpreter dispatches on.
enum class SimOp : uint8_t {
  Invalid, // padding between code sections; executing it is a fault
  // D = B op A, with the flags each operation defines.
  Add, Adc, Sub, Sbb, And, Or, Xor, Mul, Max, Min, Div, Divu,
  FAdd, FSub, FMul, FDiv,
  Stz, Stnz,
  // Compares: flags from B against A.
  Cmp, Tst, FCmp,
  // R(B) and R(B+1) = B * A.
  Emul, Emulu,
  // D = op A.
  Itof, Utof, Ftoi, Ftou, Fsqrt, Round, Abs, Neg, Not, Revl, Revw,
  Rolc, Rorc, Sat,
  // D = B shifted by A.
  Shar, Shll, Shlr, Rotl, Rotr,
  // Moves: D = A with the size and extension of A; MovExt extends the low
  // Size bytes of register A.
  Mov, MovExt, Xchg,
  // Bit operations on a register or a byte in memory (D), bit number A.
  Bset, Bclr, Bnot, Btst, BmCond,
  // Store the condition in D.
  ScCond,
  // Bit-field moves; Aux holds source position, destination position and
  // width in bytes 0, 1 and 2.
  Bfmov, Bfmovz,
  // Control flow. Target is an instruction index for the direct forms.
  BCond, Bra, Bsr, BraAddr, BsrAddr, BraRel, BsrRel, Jmp, Jsr, Rts, Rtsd,
  // Stack and processor state.
  Push, Pop, Pushm, Popm, Pushc, Popc, Mvfc, Mvtc, Setpsw, Clrpsw, Nop,
  MvfcPc,
  // String instructions.
  Smovf, Smovb, Smovu, Sstr, Scmpu, Suntil, Swhile,
  // Jump-table entry fetch: D = entry B of the table at A.
  Swmov,
  // 64-bit FPU. DR operands name double registers.
  DAdd, DSub, DMul, DDiv, DAbs, DNeg, DSqrt, DCmp, Mvfdr, DToF, DToI, DToU,
  FToD, IToD, UToD, DMov, DMovHigh, DMovLow, DMovFromHigh, DMovFromLow,
  DMovHighZero, DPushm, DPopm, DPushmCmr, DPopmCmr,
};

/// The kinds of operands.
enum class OperandKind : uint8_t {
  None,
  Reg,        // Reg
  Imm,        // Value
  Mem,        // Value[Reg]
  MemPostInc, // [Reg+]
  MemPreDec,  // [-Reg]
  MemIndexed, // [Reg, Reg2]: Reg2 + Reg * size
  RegRange,   // Reg-Reg2
  DReg,       // DRn
};

struct SimOperand {
  OperandKind Kind = OperandKind::None;
  uint8_t Reg = 0;
  uint8_t Reg2 = 0;
  /// Access size of a memory operand in bytes.
  uint8_t Size = 4;
  /// A memory operand narrower than 4 bytes is sign-extended.
  bool Signed = true;
  uint32_t Value = 0;
};

/// The conditions of Bcnd, SCcnd and BMcnd.
enum class Cond : uint8_t {
  EQ, NE, GEU, LTU, GTU, LEU, PZ, N, GE, LT, GT, LE, O, NO
};

struct SimInstruction {
  SimOp Op = SimOp::Invalid;
  /// The condition of conditional forms; the compare kind of DCMP.
  uint8_t Cond = 0;
  /// The operation size in bytes where the mnemonic carries one.
  uint8_t Size = 4;
  /// A, B and D of the operation (see SimOp).
  SimOperand A, B, D;
  /// Branch target index, RTSD amount or bit-field positions.
  uint32_t Aux = 0;
};

} // namespace vektsim
} // namespace velmor

#endif // KGEN_VEKTSIM_SIMINSTRUCTION_H
