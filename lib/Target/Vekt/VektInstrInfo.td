//===- VektInstrInfo.td - The Vekt instruction table -------*- tablegen -*-===//
//
// Names: the mnemonic, optional size tokens, then one token per operand in
// assembler order (sources first, destination last). Machine operands list
// the definitions first, then the sources in assembler order; a two-operand
// form reads its destination as its last operand, tied to the definition.
//
//===----------------------------------------------------------------------===//

include "VektInstrFormats.td"

// Registers a call clobbers.
defvar CallClobbers = [R1, R2, R3, R4, R5, R14, R15, A0, A1, FLAGS];

//===----------------------------------------------------------------------===//
// Two-operand arithmetic, compares and conversions.
//===----------------------------------------------------------------------===//

let Constraints = "$rd = $rd_in" in {
class ArithRI<ImmForm I, int extra>
    : VektInst<(outs GPRegs:$rd), (ins I.Op:$imm, GPRegs:$rd_in),
               !add(I.Size, extra)>;
class ArithRR<int size>
    : VektInst<(outs GPRegs:$rd), (ins GPRegs:$rs, GPRegs:$rd_in), size>;
class ArithRM<MemForm M, MemExt E, int extra>
    : VektInst<(outs GPRegs:$rd), !con(MemOps<M, "">.Ops, (ins GPRegs:$rd_in)),
               !if(!eq(M.Tok, "Mdf"), 0, !add(M.Size, E.Extra, extra))> {
  let mayLoad = 1;
}
}

class ArithRRR<int size>
    : VektInst<(outs GPRegs:$rd), (ins GPRegs:$rs, GPRegs:$rs2), size>;
class ArithRIR<ImmForm I>
    : VektInst<(outs GPRegs:$rd), (ins I.Op:$imm, GPRegs:$rs), I.Size>;

// op #imm, Rd / op Rs, Rd / op Rs, Rs2, Rd / op <mem>.<ext>, Rd
// With rrr the register form, and with immrrr the immediate forms, can be
// rewritten as the three-address form when the destination's old value is
// still needed.
multiclass Arith<list<ImmForm> imms, bit rrr, list<MemExt> exts, int extra,
                 bit commutable = 0, bit immrrr = 0> {
  foreach I = imms in
    def _#I.Tok#_R : ArithRI<I, extra> {
      let isConvertibleToThreeAddress = immrrr;
    }
  // Only the register-register form commutes.
  def _R_R : ArithRR<!add(2, extra)> {
    let isCommutable = commutable;
    let isConvertibleToThreeAddress = rrr;
  }
  if rrr then
    def _R_R_R : ArithRRR<3>;
  foreach M = ArithMems in
    foreach E = exts in
      def _#M.Tok#E.Tok#_R : ArithRM<M, E, extra>;
}

// A compare or test: no destination, only the flags.
multiclass Compare<list<ImmForm> imms, list<MemExt> exts, int extra> {
  foreach I = imms in
    def _#I.Tok#_R : VektInst<(outs), (ins I.Op:$imm, GPRegs:$rs),
                              !add(I.Size, extra)>;
  def _R_R : VektInst<(outs), (ins GPRegs:$rs, GPRegs:$rs2), !add(2, extra)>;
  foreach M = ArithMems in
    foreach E = exts in
      def _#M.Tok#E.Tok#_R
          : VektInst<(outs), !con(MemOps<M, "">.Ops, (ins GPRegs:$rs2)),
                     !if(!eq(M.Tok, "Mdf"), 0, !add(M.Size, E.Extra, extra))> {
        let mayLoad = 1;
      }
}

// A conversion or other one-source operation whose destination is not read.
multiclass Unary<list<MemForm> mems, list<MemExt> exts, int extra> {
  def _R_R : VektInst<(outs GPRegs:$rd), (ins GPRegs:$rs), !add(2, extra)>;
  foreach M = mems in
    foreach E = exts in
      def _#M.Tok#E.Tok#_R
          : VektInst<(outs GPRegs:$rd), MemOps<M, "">.Ops,
                     !if(!eq(M.Tok, "Mdf"), 0, !add(M.Size, E.Extra, extra))> {
        let mayLoad = 1;
      }
}

defvar Imms5 = [ImmU4, ImmS8, ImmS16, ImmS24, ImmI32];
defvar Imms4 = [ImmS8, ImmS16, ImmS24, ImmI32];

let Defs = [FLAGS], SetsFlagsLikeCmpZero = 1 in {
  defm ADD : Arith<Imms5, 1, AllExts, 0, 1, 1>;
  defm AND : Arith<Imms5, 1, AllExts, 0, 1>;
  defm OR  : Arith<Imms5, 1, AllExts, 0, 1>;
  defm XOR : Arith<Imms4, 1, AllExts, 1, 1>;
  defm SUB : Arith<[ImmU4], 1, AllExts, 0, 0, 1>;

  foreach I = [ImmS8, ImmS16, ImmS24, ImmI32] in
    def ADD_#I.Tok#_R_R : ArithRIR<I>;

  let Uses = [FLAGS] in {
    defm ADC : Arith<Imms4, 0, [ExtL], 1, 1>;
    defm SBB : Arith<[], 0, [ExtL], 1>;
  }
}

defm MUL : Arith<Imms5, 1, AllExts, 0, 1>;
defm MAX : Arith<Imms4, 0, AllExts, 1>;
defm MIN : Arith<Imms4, 0, AllExts, 1>;
defm DIV : Arith<Imms4, 0, AllExts, 1>;
defm DIVU : Arith<Imms4, 0, AllExts, 1>;

let Uses = [R4], Defs = [R4, R5, A0] in {
  defm EMUL : Compare<Imms4, AllExts, 1>;
  defm EMULU : Compare<Imms4, AllExts, 1>;
}

let Defs = [FLAGS] in {
  defm CMP : Compare<[ImmU4, ImmU8, ImmS8, ImmS16, ImmS24, ImmI32], AllExts, 0>;
  defm TST : Compare<Imms4, AllExts, 1>;
  defm FCMP : Compare<[ImmI32], [ExtL], 1>;

  defm FADD : Arith<[ImmI32], 1, [ExtL], 1, 1>;
  defm FMUL : Arith<[ImmI32], 1, [ExtL], 1, 1>;
  defm FSUB : Arith<[ImmI32], 1, [ExtL], 1>;
  defm FDIV : Arith<[ImmI32], 0, [ExtL], 1>;

  defm ITOF : Unary<ArithMems, AllExts, 1>;
  defm UTOF : Unary<ArithMems, AllExts, 1>;
  defm FSQRT : Unary<ArithMems, [ExtL], 1>;
  defm FTOI : Unary<ArithMems, [ExtL], 1>;
  defm FTOU : Unary<ArithMems, [ExtL], 1>;
  defm ROUND : Unary<[MemMr, MemMd8r, MemMd16r], [ExtL], 1>;
}

// The bare conversions between an unsigned integer and a float are expanded
// after selection into compares and branches, which clobber the flags.
let usesCustomInserter = 1, Defs = [FLAGS] in {
def FTOU : VektPseudo<(outs GPRegs:$rd), (ins GPRegs:$rs)>;
def UTOF : VektPseudo<(outs GPRegs:$rd), (ins GPRegs:$rs)>;
}

// Exchange a register with a register or with memory.
let Constraints = "$rd = $rd_in" in {
def XCHG_R_R : VektInst<(outs GPRegs:$rd), (ins GPRegs:$rs, GPRegs:$rd_in), 3>;
foreach M = [MemMr, MemMd8r, MemMd16r] in
  foreach E = AllExts in
    def XCHG_#M.Tok#E.Tok#_R
        : VektInst<(outs GPRegs:$rd), !con(MemOps<M, "">.Ops,
                                           (ins GPRegs:$rd_in)),
                   !add(M.Size, E.Extra, 1)> {
      let mayLoad = 1;
      let mayStore = 1;
    }
}

//===----------------------------------------------------------------------===//
// One-operand operations, shifts and rotations.
//===----------------------------------------------------------------------===//

let Defs = [FLAGS], SetsFlagsLikeCmpZero = 1 in {
  foreach Op = ["ABS", "NEG", "NOT"] in {
    let Constraints = "$rd = $rd_in", isConvertibleToThreeAddress = 1 in
    def Op#_R : VektInst<(outs GPRegs:$rd), (ins GPRegs:$rd_in), 2>;
    def Op#_R_R : VektInst<(outs GPRegs:$rd), (ins GPRegs:$rs), 3>;
  }

  let Uses = [FLAGS], Constraints = "$rd = $rd_in" in
  foreach Op = ["ROLC", "RORC"] in
    def Op#_R : VektInst<(outs GPRegs:$rd), (ins GPRegs:$rd_in), 2>;

  foreach Op = ["SHAR", "SHLL", "SHLR", "ROTL", "ROTR"] in {
    let Constraints = "$rd = $rd_in" in {
      def Op#_I5_R : VektInst<(outs GPRegs:$rd), (ins u5imm:$n, GPRegs:$rd_in),
                              2> {
        // Rotations have no three-address form.
        let isConvertibleToThreeAddress = !not(!or(!eq(Op, "ROTL"),
                                                   !eq(Op, "ROTR")));
      }
      def Op#_R_R : VektInst<(outs GPRegs:$rd), (ins GPRegs:$rn, GPRegs:$rd_in),
                             3>;
    }
  }
  foreach Op = ["SHAR", "SHLL", "SHLR"] in
    def Op#_I5_R_R : VektInst<(outs GPRegs:$rd), (ins u5imm:$n, GPRegs:$rs), 3>;
}

// Saturation of the 32-bit result of a multiply-accumulate in R6:R5:R4.
let Uses = [R4, R5, R6, FLAGS], Defs = [R4, R5, R6] in
def SATR : VektInst<(outs), (ins), 2>;

let Uses = [FLAGS], Constraints = "$rd = $rd_in" in
def SAT_R : VektInst<(outs GPRegs:$rd), (ins GPRegs:$rd_in), 2>;

let Defs = [FLAGS] in {
def REVL_R_R : VektInst<(outs GPRegs:$rd), (ins GPRegs:$rs), 3>;
def REVW_R_R : VektInst<(outs GPRegs:$rd), (ins GPRegs:$rs), 3>;
}

//===----------------------------------------------------------------------===//
// Bit operations, conditional stores and conditional sets.
//===----------------------------------------------------------------------===//

defvar BitMems = [MemMr, MemMd8r, MemMd16r, MemMdf];

// op #bit, <mem>.B / op #bit, Rd / op Rb, <mem>.B / op Rb, Rd
multiclass BitOp<bit test> {
  foreach M = BitMems in {
    def _I3_#M.Tok#B : VektInst<(outs), !con((ins u3imm:$bit),
                                             MemOps<M, "">.Ops),
                                !if(!eq(M.Tok, "Mdf"), 0, M.Size)> {
      let mayLoad = 1;
      let mayStore = !not(test);
    }
    def _R_#M.Tok#B : VektInst<(outs), !con((ins GPRegs:$rb),
                                            MemOps<M, "">.Ops),
                               !if(!eq(M.Tok, "Mdf"), 0, !add(M.Size, 1))> {
      let mayLoad = 1;
      let mayStore = !not(test);
    }
  }
  if test then {
    def _I5_R : VektInst<(outs), (ins u5imm:$bit, GPRegs:$rs), 2>;
    def _R_R : VektInst<(outs), (ins GPRegs:$rb, GPRegs:$rs), 3>;
  } else {
    let Constraints = "$rd = $rd_in" in {
      def _I5_R : VektInst<(outs GPRegs:$rd), (ins u5imm:$bit, GPRegs:$rd_in),
                           2>;
      def _R_R : VektInst<(outs GPRegs:$rd), (ins GPRegs:$rb, GPRegs:$rd_in),
                          3>;
    }
  }
}

defm BSET : BitOp<0>;
defm BCLR : BitOp<0>;
defm BNOT : BitOp<0>;
let Defs = [FLAGS] in
defm BTST : BitOp<1>;

let Uses = [FLAGS] in {
  foreach CC = CondCodes in {
    // Set or clear a bit by condition.
    foreach M = BitMems in
      def BM#CC#_I3_#M.Tok#B
          : VektInst<(outs), !con((ins u3imm:$bit), MemOps<M, "">.Ops),
                     !if(!eq(M.Tok, "Mdf"), 0, !add(M.Size, 1))> {
        let mayLoad = 1;
        let mayStore = 1;
      }
    let Constraints = "$rd = $rd_in" in
    def BM#CC#_I5_R : VektInst<(outs GPRegs:$rd), (ins u5imm:$bit,
                                                   GPRegs:$rd_in), 3>;

    // Store the condition as 0 or 1.
    def SC#CC#_L_R : VektInst<(outs GPRegs:$rd), (ins), 3>;
    foreach Sz = ["B", "W", "L"] in
      foreach M = BitMems in
        def SC#CC#_#Sz#_#M.Tok
            : VektInst<(outs), MemOps<M, "">.Ops,
                       !if(!eq(M.Tok, "Mdf"), 0, !add(M.Size, 1))> {
          let mayStore = 1;
        }
  }

  // Conditional moves of a source to a register on zero or not zero.
  foreach Op = ["STZ", "STNZ"] in {
    let Constraints = "$rd = $rd_in" in {
      foreach I = Imms4 in
        def Op#_#I.Tok#_R : ArithRI<I, 1>;
      def Op#_R_R : ArithRR<3>;
    }
  }
}

//===----------------------------------------------------------------------===//
// Moves.
//===----------------------------------------------------------------------===//

defvar LoadMems = [MemMr, MemMd5r, MemMd8r, MemMd16r, MemMdf, MemMrr];
defvar PairMems = [MemMr, MemMd8r, MemMd16r, MemMdf];

class MemSize<MemForm M> {
  int Size = !if(!eq(M.Tok, "Mdf"), 0, M.Size);
}

multiclass MovLoads {
  foreach M = LoadMems in
    def _#M.Tok#_R : VektInst<(outs GPRegs:$rd), MemOps<M, "">.Ops,
                              MemSize<M>.Size> {
      let mayLoad = 1;
      let canFoldAsLoad = 1;
    }
  // Pre-decrement and post-increment: the address register is updated.
  let Constraints = "$rs = $rs_wb", mayLoad = 1 in {
    def _Mmr_R : VektInst<(outs GPRegs:$rd, GPRegs:$rs_wb), (ins GPRegs:$rs), 3>;
    def _Mrp_R : VektInst<(outs GPRegs:$rd, GPRegs:$rs_wb), (ins GPRegs:$rs), 3>;
  }
  def _R_R : VektInst<(outs GPRegs:$rd), (ins GPRegs:$rs), 2>;
}

multiclass MovStores {
  foreach M = LoadMems in
    def _R_#M.Tok : VektInst<(outs), !con((ins GPRegs:$src), MemOps<M, "">.Ops),
                             MemSize<M>.Size> {
      let mayStore = 1;
    }
  let Constraints = "$rs = $rs_wb", mayStore = 1 in {
    def _R_Mmr : VektInst<(outs GPRegs:$rs_wb), (ins GPRegs:$src, GPRegs:$rs), 3>;
    def _R_Mrp : VektInst<(outs GPRegs:$rs_wb), (ins GPRegs:$src, GPRegs:$rs), 3>;
  }
  // Memory to memory.
  foreach S = PairMems in
    foreach D = PairMems in
      def _#S.Tok#_#D.Tok
          : VektInst<(outs), !con(MemOps<S, "s">.Ops, MemOps<D, "d">.Ops),
                     !if(!or(!eq(S.Tok, "Mdf"), !eq(D.Tok, "Mdf")), 0,
                         !add(S.Size, D.Size))> {
        let mayLoad = 1;
        let mayStore = 1;
      }
}

// Immediate to memory.
multiclass MovImmStores<ImmForm I, list<MemForm> mems> {
  foreach M = mems in
    def _#I.Tok#_#M.Tok
        : VektInst<(outs), !con((ins I.Op:$imm), MemOps<M, "">.Ops),
                   !if(!eq(M.Tok, "Mdf"), 0, !add(M.Size, I.Size, -2))> {
      let mayStore = 1;
    }
}

def ImmI8  : ImmForm<"I8", imm8, 3>;
def ImmI16 : ImmForm<"I16", imm16, 4>;

defm MOV_B : MovLoads, MovStores;
defm MOV_W : MovLoads, MovStores;
defm MOV_L : MovLoads, MovStores;
defm MOVU_B : MovLoads;
defm MOVU_W : MovLoads;

defm MOV_B : MovImmStores<ImmI8, [MemMr, MemMd5r, MemMd8r, MemMd16r, MemMdf]>;
defm MOV_W : MovImmStores<ImmI16, PairMems>;
defm MOV_W : MovImmStores<ImmS8, PairMems>;
defm MOV_W : MovImmStores<ImmU8, [MemMd5r]>;
defm MOV_L : MovImmStores<ImmI32, PairMems>;
defm MOV_L : MovImmStores<ImmS16, PairMems>;
defm MOV_L : MovImmStores<ImmS24, PairMems>;
defm MOV_L : MovImmStores<ImmS8, PairMems>;
defm MOV_L : MovImmStores<ImmU8, [MemMd5r]>;

// Constants into registers.
let isReMaterializable = 1, isAsCheapAsAMove = 1 in {
  foreach I = [ImmU4, ImmU8, ImmS8, ImmS16, ImmS24, ImmI32] in
    def MOV_L_#I.Tok#_R : VektInst<(outs GPRegs:$rd), (ins I.Op:$imm), I.Size>;
  // The start addresses of the RAM and ROM sections.
  def MOV_L_RAMTOP_R : VektInst<(outs GPRegs:$rd), (ins), 6>;
  def MOV_L_ROMTOP_R : VektInst<(outs GPRegs:$rd), (ins), 6>;
}
// A symbol's distance from an instruction label ($pic, its number).
def MOV_L_PicLbl_R : VektInst<(outs GPRegs:$rd),
                              (ins labeladdr:$lbl, imm32:$pic), 6>;

let Defs = [FLAGS], SetsFlagsLikeCmpZero = 1 in {
def ADD_LblOffset_R : VektInst<(outs GPRegs:$rd),
                               (ins labeladdr:$lbl, imm32:$off, GPRegs:$rd_in),
                               6> {
  let Constraints = "$rd = $rd_in";
}
def ADD_PicLbl_R : VektInst<(outs GPRegs:$rd),
                            (ins labeladdr:$lbl, imm32:$pic, GPRegs:$rd_in),
                            6> {
  let Constraints = "$rd = $rd_in";
}
}

// Effective address of a frame object. Frame finalisation turns it into an
// add, which writes the flags: nothing may place it between a compare and
// the flags' reader.
let Defs = [FLAGS] in
def LEA_I_F_R : VektInst<(outs GPRegs:$rd), (ins imm32:$off, frameobj:$fi), 0>;

// Bit-field moves: width, source position and destination position.
let Defs = [FLAGS] in {
def BFMOV_I_I_I_R_R : VektInst<(outs GPRegs:$rd),
                               (ins u5imm:$dpos, u5imm:$spos, u5imm:$width,
                                    GPRegs:$rs, GPRegs:$rd_in), 5> {
  let Constraints = "$rd = $rd_in";
}
def BFMOVZ_I_I_I_R_R : VektInst<(outs GPRegs:$rd),
                                (ins u5imm:$dpos, u5imm:$spos, u5imm:$width,
                                     GPRegs:$rs), 5>;
}

// Selects on a condition, expanded after selection.
let usesCustomInserter = 1, Uses = [FLAGS] in {
def SELECT_L_C_R_R_R : VektPseudo<(outs GPRegs:$rd),
                                  (ins imm32:$cc, GPRegs:$t, GPRegs:$f)>;
def SELECT_D_C_R_R_R : VektPseudo<(outs DPRegs:$rd),
                                  (ins imm32:$cc, DPRegs:$t, DPRegs:$f)>;
}

//===----------------------------------------------------------------------===//
// Branches, calls and returns.
//===----------------------------------------------------------------------===//

// A generic label branch has no length until branch-size selection.
class BranchForm<string tok, int size> {
  string Tok = tok;
  int Size = size;
}
def BrLbl  : BranchForm<"Lbl", 0>;
def BrSLbl : BranchForm<"S_Lbl", 1>;
def BrBLbl : BranchForm<"B_Lbl", 2>;
def BrWLbl : BranchForm<"W_Lbl", 3>;
def BrALbl : BranchForm<"A_Lbl", 4>;

let isBranch = 1, isTerminator = 1, Uses = [FLAGS] in
foreach CC = CondCodes in
  foreach F = !if(!or(!eq(CC, "EQ"), !eq(CC, "NE")),
                  [BrLbl, BrSLbl, BrBLbl, BrWLbl], [BrLbl, BrBLbl]) in
    def B#CC#_#F.Tok : VektInst<(outs), (ins brtarget:$dst), F.Size>;

let isBranch = 1, isTerminator = 1, isBarrier = 1 in {
  foreach F = [BrLbl, BrSLbl, BrBLbl, BrWLbl, BrALbl] in
    def BRA_#F.Tok : VektInst<(outs), (ins brtarget:$dst), F.Size>;
  def BRA_L_R : VektInst<(outs), (ins GPRegs:$rs), 2>;
  // The table's label and the label of the branch itself, which the
  // table's entries are relative to.
  def BRA_L_JT : VektInst<(outs), (ins GPRegs:$rs, jtindex:$jt, imm64:$tbl,
                                       imm64:$sw), 2>;
  let isIndirectBranch = 1 in
  def JMP_R : VektInst<(outs), (ins GPRegs:$rs), 2>;
}

let isCall = 1, Defs = CallClobbers in {
  foreach F = [BrLbl, BrWLbl, BrALbl] in
    def BSR_#F.Tok : VektInst<(outs), (ins calltarget:$dst, variable_ops),
                              F.Size>;
  def BSR_L_R : VektInst<(outs), (ins GPRegs:$rs, variable_ops), 2>;
  def JSR_R : VektInst<(outs), (ins GPRegs:$rs, variable_ops), 2>;
  def OSCALL : VektInst<(outs), (ins calltarget:$dst, variable_ops), 0>;
  // A call of a label defined in inline assembly.
  def INLINEASM_Lbl : VektInst<(outs), (ins calltarget:$dst, variable_ops), 0> {
    let hasSideEffects = 1;
  }
}

let isReturn = 1, isTerminator = 1, isBarrier = 1 in {
  def RTS : VektInst<(outs), (ins), 1>;
  def RTSD_U8 : VektInst<(outs), (ins u8imm:$n), 2>;
  let Uses = [R0], Defs = [R0] in
  def RTSD_U8_RtoR : VektInst<(outs), (ins u8imm:$n, variable_ops), 3>;
  def RTE : VektInst<(outs), (ins), 2>;
  def RTFI : VektInst<(outs), (ins), 2>;
  def TASK_RET : VektInst<(outs), (ins imm8:$int), 0>;
  def TASKEXCEPTION_RET : VektInst<(outs), (ins imm8:$int), 0>;
  let isCall = 1, Defs = CallClobbers in {
    def INTERRUPT_OS_RET : VektInst<(outs), (ins imm8:$int), 0>;
    // Tail calls.
    def TAILBRA_Lbl : VektInst<(outs), (ins calltarget:$dst, variable_ops), 0>;
    def TAILBRA_W_Lbl : VektInst<(outs), (ins calltarget:$dst, variable_ops),
                                 3>;
    def TAILBRA_PicLbl : VektInst<(outs), (ins calltarget:$dst, variable_ops),
                                  0>;
    def TAILBRA_R : VektInst<(outs), (ins GPRegs:$rs, variable_ops), 2>;
    def TAILJMP_Lbl : VektInst<(outs), (ins calltarget:$dst, variable_ops), 0>;
    def TAILJMP_R : VektInst<(outs), (ins GPRegs:$rs, variable_ops), 2>;
  }
}

//===----------------------------------------------------------------------===//
// Stack.
//===----------------------------------------------------------------------===//

let Uses = [R0], Defs = [R0] in {
  def ADJCALLSTACKDOWN : VektPseudo<(outs), (ins imm32:$amt, imm32:$amt2)>;
  def ADJCALLSTACKUP : VektPseudo<(outs), (ins imm32:$amt, imm32:$amt2)>;
  let Defs = [R0, FLAGS], usesCustomInserter = 1 in {
    def ADJCALLSTACKDOWN_WITH_FLAGSDEF
        : VektPseudo<(outs), (ins imm32:$amt, imm32:$amt2)>;
    def ADJCALLSTACKUP_WITH_FLAGSDEF
        : VektPseudo<(outs), (ins imm32:$amt, imm32:$amt2)>;
  }

  let mayStore = 1 in {
    def PUSH_L_R : VektInst<(outs), (ins GPRegs:$rs), 2>;
    foreach M = [MemMr, MemMd8r, MemMd16r] in
      def PUSH_L_#M.Tok : VektInst<(outs), MemOps<M, "">.Ops, M.Size> {
        let mayLoad = 1;
      }
    def PUSHM_RtoR : VektInst<(outs), (ins variable_ops), 2>;
    let Uses = [R0, FLAGS], WritesProcessorState = 1 in
    def PUSHC_PSW : VektInst<(outs), (ins), 2>;
  }
  let mayLoad = 1 in {
    // A pop releases its slot, which counts as a store to it: the restores
    // carry a load and a store reference.
    let mayStore = 1 in {
      def POP_R : VektInst<(outs GPRegs:$rd), (ins), 2>;
      def POPM_RtoR : VektInst<(outs), (ins variable_ops), 2>;
    }
    let Defs = [R0, FLAGS], WritesProcessorState = 1 in
    def POPC_PSW : VektInst<(outs), (ins), 2>;
    // Returns from a handler by popping PC and PSW, or restores PSW and
    // branches; the branch form is expanded late through a scratch register
    // that carries the target's address.
    let Defs = [R0, FLAGS], isBranch = 1, isIndirectBranch = 1,
        isTerminator = 1, isBarrier = 1 in {
      def POPC_PC_and_PSW_with_PM : VektInst<(outs), (ins), 4>;
      def POPC_PSW_with_PM_and_BRA_Lbl : VektInst<(outs GPRegs:$rt),
                                                  (ins brtarget:$dst), 0>;
    }
  }
}

//===----------------------------------------------------------------------===//
// Control registers, flags and processor state.
//===----------------------------------------------------------------------===//

defvar ControlRegs = ["BPC", "BPSW", "EXTB", "FINTV", "FPSW", "INTB", "ISP",
                      "PSW", "USP"];

let hasSideEffects = 1, WritesProcessorState = 1 in {
  foreach C = ControlRegs in {
    def MVTC_R_#C : VektInst<(outs), (ins GPRegs:$rs), 3>;
    foreach I = Imms4 in
      def MVTC_#I.Tok#_#C : VektInst<(outs), (ins I.Op:$imm), !add(I.Size, 1)>;
  }
  // Set the user or interrupt stack pointer to the end of its section.
  def MVTC_ENDOFSU_USP : VektInst<(outs), (ins), 7>;
  def MVTC_ENDOFSI_ISP : VektInst<(outs), (ins), 7>;
  def SAVE_I : VektInst<(outs), (ins imm32:$bank), 4>;
  def RSTR_I : VektInst<(outs), (ins imm32:$bank), 4>;
  let Uses = [A0], Defs = [A0] in {
    def MVTACHI_R : VektInst<(outs), (ins GPRegs:$rs), 3>;
    def MVTACLO_R : VektInst<(outs), (ins GPRegs:$rs), 3>;
  }
}

let hasSideEffects = 1 in {
  foreach C = !listconcat(ControlRegs, ["PC"]) in
    def MVFC_#C#_R : VektInst<(outs GPRegs:$rd), (ins), 3>;
  // Reads PC at the instruction label numbered by its operand, the base of
  // PC-relative address arithmetic.
  def MVFC_PicPC_R : VektInst<(outs GPRegs:$rd), (ins imm32:$lbl), 3>;
  foreach C = ["DECNT", "DEPC", "DPSW"] in
    def MVFDC_#C#_R : VektInst<(outs GPRegs:$rd), (ins), 4>;
  foreach C = ["DECNT", "DPSW"] in
    def MVTDC_R_#C : VektInst<(outs), (ins GPRegs:$rs), 4>;
  // The vector length is set within the bounds of the vector type; setting
  // the type sets the length again.
  let Uses = [VTYPE] in
  def MVTVC_R_VL : VektInst<(outs VCRRegs:$vd), (ins GPRegs:$rs), 4>;
  let Uses = [VL], Defs = [VL] in
  def MVTVC_R_VTYPE : VektInst<(outs VCRRegs:$vd), (ins GPRegs:$rs), 4>;
  def MVFVC_R_R : VektInst<(outs GPRegs:$rd), (ins VCRRegs:$vs), 4>;
  let Defs = [FLAGS] in
  foreach F = ["C", "I", "O", "S", "Z"] in {
    def SETPSW_#F : VektInst<(outs), (ins), 2>;
    def CLRPSW_#F : VektInst<(outs), (ins), 2>;
  }
  def MVTIPL_I4 : VektInst<(outs), (ins u4imm:$ipl), 3>;
  def INT_I8 : VektInst<(outs), (ins imm8:$n), 3>;
  def BRK : VektInst<(outs), (ins), 1>;
  def WAIT : VektInst<(outs), (ins), 2>;
  def NOP : VektInst<(outs), (ins), 1>;
  def NOP_Lbl : VektInst<(outs), (ins brtarget:$lbl), 0>;
  def MOVLTC_R : VektInst<(outs GPRegs:$rd), (ins), 0> {
    let usesCustomInserter = 1;
  }
  // Switches the processor mode to user mode.
  def CHG_PMUSR : VektPseudo<(outs), (ins)> {
    let usesCustomInserter = 1;
  }
}

//===----------------------------------------------------------------------===//
// DSP accumulator operations.
//===----------------------------------------------------------------------===//

let Uses = [A0], Defs = [A0] in {
  foreach Op = ["MACHI", "MACLO", "MACLH"] in
    def Op#_R_R : VektInst<(outs), (ins GPRegs:$rs, GPRegs:$rs2), 3>;
  def MACLO_R_R_R : VektInst<(outs ACCXRegs:$acc),
                             (ins GPRegs:$rs, GPRegs:$rs2, ACCXRegs:$acc_in),
                             3> {
    let Constraints = "$acc = $acc_in";
  }
  def RACW_I : VektInst<(outs), (ins imm32:$n), 3>;
  def MVTACHI_R_R : VektInst<(outs ACCXRegs:$acc), (ins GPRegs:$rs), 3>;
  def MVTACLO_R_R : VektInst<(outs ACCXRegs:$acc), (ins GPRegs:$rs), 3>;
  def MVTACGU_R_R : VektInst<(outs ACCXRegs:$acc), (ins GPRegs:$rs), 3>;
}
let Defs = [A0] in
foreach Op = ["MULHI", "MULLO", "MULLH"] in
  def Op#_R_R : VektInst<(outs), (ins GPRegs:$rs, GPRegs:$rs2), 3>;

let Uses = [A0] in {
  def MVFACHI_R : VektInst<(outs GPRegs:$rd), (ins), 3>;
  def MVFACMI_R : VektInst<(outs GPRegs:$rd), (ins), 3>;
  foreach Op = ["MVFACGU", "MVFACHI", "MVFACLO", "MVFACMI"] in
    def Op#_I_R_R : VektInst<(outs GPRegs:$rd), (ins imm32:$n, ACCXRegs:$acc),
                             3>;
}
// Multiply-accumulate of two arrays of halfwords; the four scratch
// definitions are the registers of the loop that replaces it before
// emission, which clears A0 first.
let Defs = [A0, FLAGS], mayLoad = 1 in
foreach Op = ["MACL", "MACW1", "MACW2"] in
  def Op#_R_R_R_R_R_R_R_R
      : VektInst<(outs GPRegs:$d0, GPRegs:$d1, GPRegs:$d2, GPRegs:$d3,
                       GPRegs:$d4),
                 (ins GPRegs:$s0, GPRegs:$s1, GPRegs:$s2, imm32:$parity), 0>;
// The whole accumulator to and from a low and a high word; expanded after
// selection into the accumulator moves.
let usesCustomInserter = 1, hasSideEffects = 1 in {
def MVFAC_R_R : VektPseudo<(outs GPRegs:$lo, GPRegs:$hi), (ins)>;
def MVTAC_R_R : VektPseudo<(outs), (ins GPRegs:$lo, GPRegs:$hi)>;
}

//===----------------------------------------------------------------------===//
// Double-precision unit.
//===----------------------------------------------------------------------===//

let Defs = [FLAGS] in {
  foreach Op = ["DADD", "DSUB", "DMUL", "DDIV"] in
    def Op#_R_R_R : VektInst<(outs DPRegs:$dd), (ins DPRegs:$ds, DPRegs:$ds2),
                             4>;
  foreach Op = ["DABS", "DNEG", "DSQRT"] in
    def Op#_R_R : VektInst<(outs DPRegs:$dd), (ins DPRegs:$ds), 4>;
  // A compare leaves its result in DCMR; MVFDR moves it into the flags. The
  // combined forms are split into the two right after selection, or at the
  // latest after allocation.
  foreach C = ["EQ", "LE", "LT", "UN"] in {
    let Defs = [DCMR] in
    def DCMP#C#_R_R : VektInst<(outs), (ins DPRegs:$ds, DPRegs:$ds2), 4>;
    let Defs = [FLAGS, DCMR], isPseudo = 1 in
    def DCMP#C#_R_R_and_MVFDR : VektInst<(outs), (ins DPRegs:$ds, DPRegs:$ds2),
                                         0>;
  }
  let Uses = [DCMR] in
  def MVFDR : VektInst<(outs), (ins), 3>;
  // The integer and single-precision results of the conversions stay in the
  // low word of a double register.
  def DTOF_R_R : VektInst<(outs DPRegs:$dd), (ins DPRegs:$ds), 4>;
  def DTOI_R_R : VektInst<(outs DPRegs:$dd), (ins DPRegs:$ds), 4>;
  def DTOU_R_R : VektInst<(outs DPRegs:$dd), (ins DPRegs:$ds), 4>;
}
// Conversions into double precision read a general register.
def FTOD_R_R : VektInst<(outs DPRegs:$dd), (ins GPRegs:$rs), 4>;
def ITOD_R_R : VektInst<(outs DPRegs:$dd), (ins GPRegs:$rs), 4>;
def UTOD_R_R : VektInst<(outs DPRegs:$dd), (ins GPRegs:$rs), 4>;

def DMOV_D_R_R : VektInst<(outs DPRegs:$dd), (ins DPRegs:$ds), 4>;
// A double from two words, split into the two word moves after allocation.
let isPseudo = 1 in
def DMOV_D_R_R_R : VektInst<(outs DPRegs:$dd), (ins GPRegs:$rl, GPRegs:$rh), 0>;
def DMOV_D_R_RH : VektInst<(outs DPRegs:$dd), (ins GPRegs:$rs), 4>;
def DMOV_L_R_RH : VektInst<(outs DPRegs:$dd), (ins GPRegs:$rs, DPRegs:$dd_in),
                           4> {
  let Constraints = "$dd = $dd_in";
}
def DMOV_L_R_RL : VektInst<(outs DPRegs:$dd), (ins GPRegs:$rs, DPRegs:$dd_in),
                           4> {
  let Constraints = "$dd = $dd_in";
}
def DMOV_L_RH_R : VektInst<(outs GPRegs:$rd), (ins DPRegs:$ds), 4>;
def DMOV_L_RL_R : VektInst<(outs GPRegs:$rd), (ins DPRegs:$ds), 4>;
// A double constant, split into the word loads after allocation.
let isReMaterializable = 1, isPseudo = 1 in
def DMOV_D_I64_R : VektInst<(outs DPRegs:$dd), (ins fpimm64:$imm), 0>;
def DMOV_D_I32_RH : VektInst<(outs DPRegs:$dd), (ins imm32:$imm), 8>;
def DMOV_L_I32_RH : VektInst<(outs DPRegs:$dd), (ins imm32:$imm, DPRegs:$dd_in),
                             8> {
  let Constraints = "$dd = $dd_in";
}
def DMOV_L_I32_RL : VektInst<(outs DPRegs:$dd), (ins imm32:$imm, DPRegs:$dd_in),
                             8> {
  let Constraints = "$dd = $dd_in";
}
foreach M = PairMems in {
  def DMOV_D_#M.Tok#_R : VektInst<(outs DPRegs:$dd), MemOps<M, "">.Ops,
                                  !if(!eq(M.Tok, "Mdf"), 0, !add(M.Size, 2))> {
    let mayLoad = 1;
  }
  def DMOV_D_R_#M.Tok : VektInst<(outs), !con((ins DPRegs:$ds),
                                              MemOps<M, "">.Ops),
                                 !if(!eq(M.Tok, "Mdf"), 0, !add(M.Size, 2))> {
    let mayStore = 1;
  }
}
let Uses = [R0], Defs = [R0] in {
  let mayStore = 1 in {
    def DPUSHM_D_RtoR : VektInst<(outs), (ins variable_ops), 3>;
    let Uses = [R0, DCMR] in
    def DPUSHM_L_DCMRtoDCMR : VektInst<(outs), (ins), 3>;
  }
  // Loads its registers and releases their slots, as POPM_RtoR does.
  let mayLoad = 1, mayStore = 1 in {
    def DPOPM_D_RtoR : VektInst<(outs), (ins variable_ops), 3>;
    let Defs = [R0, DCMR] in
    def DPOPM_L_DCMRtoDCMR : VektInst<(outs), (ins), 3>;
  }
}

//===----------------------------------------------------------------------===//
// String instructions and their pseudos. R1 is the destination or first
// string, R2 the source, second string or value, R3 the count.
//===----------------------------------------------------------------------===//

let mayLoad = 1, mayStore = 1, hasSideEffects = 1 in {
  let Uses = [R1, R2, R3], Defs = [R1, R2, R3] in {
    def SMOVF : VektInst<(outs), (ins), 2>;
    def SMOVB : VektInst<(outs), (ins), 2>;
    def SMOVU : VektInst<(outs), (ins), 2>;
  }
  // Copies that keep the string move's prefetch inside the source: the
  // operand k is 1 when the count may be 0, a is 1 for the avoiding copy.
  let Uses = [R1, R2], Defs = [R1, R2, R3, R15, FLAGS] in
  def SMOVU_0 : VektInst<(outs), (ins), 0>;
  let Uses = [R1, R2, R3], Defs = [R3, R1, R2, R14, R15, FLAGS] in
  def SMOVU_A : VektInst<(outs), (ins imm32:$k), 0>;
  let Uses = [R1, R2, R3], Defs = [R1, R2, R3, R5, FLAGS],
      usesCustomInserter = 1 in
  def SMOVU_N : VektInst<(outs), (ins imm32:$k, imm32:$a), 0>;
  let Uses = [R1, R2, R3], Defs = [R1, R3] in
  foreach Sz = ["B", "W", "L"] in
    def SSTR_#Sz : VektInst<(outs), (ins), 2>;
  let Uses = [R1, R2, R3, FLAGS], Defs = [R1, R3, FLAGS] in {
    foreach Sz = ["B", "W", "L"] in {
      def SUNTIL_#Sz : VektInst<(outs), (ins), 2>;
      def SWHILE_#Sz : VektInst<(outs), (ins), 2>;
    }
  }
  // A fixed expansion: the search for the byte in R2 from R1 on, unbounded.
  let Uses = [R1, R2], Defs = [R1, R3, FLAGS] in
  def SUNTIL_A : VektInst<(outs), (ins), 13>;
  let Uses = [R1, R2, R3], Defs = [R1, R2, R3, FLAGS] in
  def SCMPU : VektInst<(outs), (ins), 2>;
  let Uses = [R1, R2, R3, R4, R5, R6, FLAGS],
      Defs = [R1, R2, R3, R4, R5, R6, FLAGS, A0] in
  foreach Sz = ["B", "W", "L"] in
    def RMPA_#Sz : VektInst<(outs), (ins), 2>;
  let usesCustomInserter = 1, Defs = [R1, R2, R3, FLAGS] in {
    let Uses = [R1, R2, R3, FLAGS] in
    def STRNCMP : VektPseudo<(outs GPRegs:$rd), (ins)>;
    def STRNCMP_A : VektPseudo<(outs GPRegs:$rd),
                               (ins GPRegs:$s1, GPRegs:$s2, GPRegs:$n,
                                    imm32:$zero)>;
    // The flags of a compare of destination and source choose the
    // direction.
    let Uses = [FLAGS] in
    def MEMMOVE : VektPseudo<(outs), (ins GPRegs:$dst, GPRegs:$src,
                                          GPRegs:$size)>;
  }
  let Uses = [R1, R2, R3], Defs = [R1, R3, R15, FLAGS] in
  def MEMCHR : VektPseudo<(outs), (ins)>;
}

// A switch-table move through R1-R3.
def SWMOV_JT_R_R_R : VektInst<(outs GPRegs:$rd),
                              (ins jtindex:$jt, GPRegs:$rs, GPRegs:$rs2), 0>;

//===----------------------------------------------------------------------===//
// Remaining pseudos.
//===----------------------------------------------------------------------===//

let usesCustomInserter = 1, Defs = [FLAGS] in {
def CMPDW_R_R_R_R : VektPseudo<(outs), (ins GPRegs:$al, GPRegs:$ah,
                                           GPRegs:$bl, GPRegs:$bh)>;
def CMPDW_I_R_R_R : VektPseudo<(outs), (ins imm32:$imm, GPRegs:$bl,
                                           GPRegs:$bh, GPRegs:$dummy)>;
}
// The add it becomes sets the flags.
let usesCustomInserter = 1, Defs = [FLAGS] in
def TOP_SYMBOL_BASED_ABSOLUTE_ADDRESS : VektPseudo<(outs GPRegs:$rd),
                                                   (ins imm64:$addr)>;

//===----------------------------------------------------------------------===//
// The vector unit, generated from its naming rule.
//===----------------------------------------------------------------------===//

include "VektVectorInstrInfo.td"
