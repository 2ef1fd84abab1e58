//===- VektInstrPatterns.td - Vekt selection patterns ------*- tablegen -*-===//
//
// The Vekt target nodes and the patterns of the generated matcher for the
// scalar integer operations, loads, stores, compares, branches, calls and
// returns. Where the immediate forms of one instruction overlap, the shorter
// encoding is tried first (AddedComplexity falls with the encoding length).
//
//===----------------------------------------------------------------------===//

//===----------------------------------------------------------------------===//
// Target nodes.
//===----------------------------------------------------------------------===//

// Every comparison yields a flags value; the conditional nodes read it with
// a condition constant (the values of Vekt::CondCode).
def SDT_VektCmp : SDTypeProfile<1, 2, [SDTCisVT<0, i32>, SDTCisSameAs<1, 2>]>;
def SDT_VektSCCnd : SDTypeProfile<1, 2, [SDTCisVT<0, i32>, SDTCisVT<1, i32>,
                                         SDTCisVT<2, i32>]>;
def SDT_VektBCnd : SDTypeProfile<0, 3, [SDTCisVT<0, OtherVT>,
                                        SDTCisVT<1, i32>, SDTCisVT<2, i32>]>;
def SDT_VektSelect : SDTypeProfile<1, 4, [SDTCisSameAs<0, 1>,
                                          SDTCisSameAs<1, 2>,
                                          SDTCisVT<3, i32>, SDTCisVT<4, i32>]>;
def SDT_VektWrapper : SDTypeProfile<1, 1, [SDTCisVT<0, i32>,
                                           SDTCisVT<1, i32>]>;
def SDT_VektCall : SDTypeProfile<0, -1, [SDTCisVT<0, i32>]>;
def SDT_VektCallSeqStart : SDCallSeqStart<[SDTCisVT<0, i32>,
                                           SDTCisVT<1, i32>]>;
def SDT_VektCallSeqEnd : SDCallSeqEnd<[SDTCisVT<0, i32>, SDTCisVT<1, i32>]>;

def VektCmp : SDNode<"velmor::VektISD::CMP", SDT_VektCmp>;
def VektFCmp : SDNode<"velmor::VektISD::FCMP", SDT_VektCmp>;
def VektSCCnd : SDNode<"velmor::VektISD::SCCnd", SDT_VektSCCnd>;
def VektBCnd : SDNode<"velmor::VektISD::BCnd", SDT_VektBCnd, [SDNPHasChain]>;
def VektSelect : SDNode<"velmor::VektISD::SELECT", SDT_VektSelect>;
def SDT_VektBMCnd : SDTypeProfile<1, 4, [SDTCisVT<0, i32>, SDTCisVT<1, i32>,
                                         SDTCisVT<2, i32>, SDTCisVT<3, i32>,
                                         SDTCisVT<4, i32>]>;
def VektBMCnd : SDNode<"velmor::VektISD::BMCnd", SDT_VektBMCnd>;
def VektWrapper : SDNode<"velmor::VektISD::WRAPPER", SDT_VektWrapper>;
def VektCall : SDNode<"velmor::VektISD::CALL", SDT_VektCall,
                      [SDNPHasChain, SDNPOptInGlue, SDNPOutGlue,
                       SDNPVariadic]>;
def VektRetFlag : SDNode<"velmor::VektISD::RET_FLAG", SDTNone,
                         [SDNPHasChain, SDNPOptInGlue, SDNPVariadic]>;
def VektTCReturn : SDNode<"velmor::VektISD::TC_RETURN", SDT_VektCall,
                          [SDNPHasChain, SDNPOptInGlue, SDNPVariadic]>;
def VektTCReturnW : SDNode<"velmor::VektISD::TC_RETURN_W", SDT_VektCall,
                           [SDNPHasChain, SDNPOptInGlue, SDNPVariadic]>;
def VektTCReturnL : SDNode<"velmor::VektISD::TC_RETURN_L", SDT_VektCall,
                           [SDNPHasChain, SDNPOptInGlue, SDNPVariadic]>;
def vekt_callseq_start : SDNode<"ISD::CALLSEQ_START", SDT_VektCallSeqStart,
                                [SDNPHasChain, SDNPOutGlue]>;
def vekt_callseq_end : SDNode<"ISD::CALLSEQ_END", SDT_VektCallSeqEnd,
                              [SDNPHasChain, SDNPOptInGlue, SDNPOutGlue]>;

//===----------------------------------------------------------------------===//
// Immediate predicates and complex operands.
//===----------------------------------------------------------------------===//

def uimm4 : ImmLeaf<i32, [{ return uint32_t(Imm) <= 15; }]>;
def uimm5 : ImmLeaf<i32, [{ return uint32_t(Imm) <= 31; }]>;
def uimm8 : ImmLeaf<i32, [{ return uint32_t(Imm) <= 255; }]>;
def simm8 : ImmLeaf<i32, [{ return isInt<8>(Imm); }]>;
def simm16 : ImmLeaf<i32, [{ return isInt<16>(Imm); }]>;
def simm24 : ImmLeaf<i32, [{ return isInt<24>(Imm); }]>;
def anyimm : ImmLeaf<i32, [{ return isInt<32>(Imm) || isUInt<32>(Imm); }]>;
// -15 to -1: an addition of these is a subtraction of a 4-bit immediate.
def nimm4 : ImmLeaf<i32, [{ return Imm >= -15 && Imm <= -1; }]>;
def negate_imm : SDNodeXForm<imm, [{
  return CurDAG->getTargetConstant(-N->getSExtValue(), SDLoc(N), MVT::i32);
}]>;

// A displacement of D bytes for an access of 2^S bytes: a multiple of 2^S
// whose quotient fits 16 unsigned bits.
class DispLeaf<int S> : ImmLeaf<i32, "return Imm > 0 && Imm % " #
                                     !shl(1, S) # " == 0 && (Imm >> " # S #
                                     ") <= 65535;">;
def disp16b : DispLeaf<0>;
def disp16w : DispLeaf<1>;
def disp16l : DispLeaf<2>;

//===----------------------------------------------------------------------===//
// Constants: the shortest move that holds the value.
//===----------------------------------------------------------------------===//

let AddedComplexity = 6 in
def : Pat<(i32 uimm4:$v), (MOV_L_U4_R imm:$v)>;
let AddedComplexity = 5 in
def : Pat<(i32 uimm8:$v), (MOV_L_U8_R imm:$v)>;
let AddedComplexity = 4 in
def : Pat<(i32 simm8:$v), (MOV_L_S8_R imm:$v)>;
let AddedComplexity = 3 in
def : Pat<(i32 simm16:$v), (MOV_L_S16_R imm:$v)>;
let AddedComplexity = 2 in
def : Pat<(i32 simm24:$v), (MOV_L_S24_R imm:$v)>;
def : Pat<(i32 imm:$v), (MOV_L_I32_R imm:$v)>;

// Addresses of globals and symbols.
def : Pat<(VektWrapper tglobaladdr:$g), (MOV_L_I32_R tglobaladdr:$g)>;
def : Pat<(VektWrapper texternalsym:$s), (MOV_L_I32_R texternalsym:$s)>;

// The base chosen for a group of fixed addresses: the shortest move, as for
// a plain constant.
let AddedComplexity = 6 in
def : Pat<(VektWrapper uimm4:$v), (MOV_L_U4_R imm:$v)>;
let AddedComplexity = 5 in
def : Pat<(VektWrapper uimm8:$v), (MOV_L_U8_R imm:$v)>;
let AddedComplexity = 4 in
def : Pat<(VektWrapper simm8:$v), (MOV_L_S8_R imm:$v)>;
let AddedComplexity = 3 in
def : Pat<(VektWrapper simm16:$v), (MOV_L_S16_R imm:$v)>;
let AddedComplexity = 2 in
def : Pat<(VektWrapper simm24:$v), (MOV_L_S24_R imm:$v)>;
def : Pat<(VektWrapper imm:$v), (MOV_L_I32_R imm:$v)>;

//===----------------------------------------------------------------------===//
// Two-operand arithmetic: op src, Rd with Rd the left operand.
//===----------------------------------------------------------------------===//

multiclass ArithPats<SDNode node, string op> {
  def : Pat<(node GPRegs:$a, GPRegs:$b),
            (!cast<Instruction>(op # "_R_R") GPRegs:$b, GPRegs:$a)>;
}

// One immediate form: the leaf, the name token and the matching priority.
class ImmPat<ImmLeaf leaf, string tok, int cx> {
  ImmLeaf Leaf = leaf;
  string Tok = tok;
  int Complexity = cx;
}

// The immediate forms of op, shortest first.
multiclass ArithImmPats<SDNode node, string op, list<ImmPat> forms> {
  foreach F = forms in
    let AddedComplexity = F.Complexity in
    def : Pat<(node GPRegs:$a, F.Leaf:$i),
              (!cast<Instruction>(op # "_" # F.Tok # "_R") imm:$i, GPRegs:$a)>;
}

defm : ArithPats<add, "ADD">;
defm : ArithPats<sub, "SUB">;
defm : ArithPats<and, "AND">;
defm : ArithPats<or, "OR">;
defm : ArithPats<xor, "XOR">;
defm : ArithPats<mul, "MUL">;
defm : ArithPats<sdiv, "DIV">;
defm : ArithPats<udiv, "DIVU">;
defm : ArithPats<smax, "MAX">;
defm : ArithPats<smin, "MIN">;

def PatU4  : ImmPat<uimm4, "U4", 10>;
def PatU8  : ImmPat<uimm8, "U8", 9>;
def PatS8  : ImmPat<simm8, "S8", 8>;
def PatS16 : ImmPat<simm16, "S16", 7>;
def PatS24 : ImmPat<simm24, "S24", 6>;
def PatI32 : ImmPat<anyimm, "I32", 5>;
defvar Forms5 = [PatU4, PatS8, PatS16, PatS24, PatI32];
defvar Forms4 = [PatS8, PatS16, PatS24, PatI32];

defm : ArithImmPats<add, "ADD", Forms5>;
defm : ArithImmPats<and, "AND", Forms5>;
defm : ArithImmPats<or, "OR", Forms5>;
defm : ArithImmPats<mul, "MUL", Forms5>;
defm : ArithImmPats<xor, "XOR", Forms4>;
defm : ArithImmPats<sdiv, "DIV", Forms4>;
defm : ArithImmPats<udiv, "DIVU", Forms4>;
defm : ArithImmPats<smax, "MAX", Forms4>;
defm : ArithImmPats<smin, "MIN", Forms4>;

// x + (-k) for k in 1..15 is the two-byte SUB #k, Rd.
let AddedComplexity = 11 in
def : Pat<(add GPRegs:$a, nimm4:$i), (SUB_U4_R (negate_imm imm:$i), GPRegs:$a)>;
let AddedComplexity = 11 in
def : Pat<(sub GPRegs:$a, uimm4:$i), (SUB_U4_R imm:$i, GPRegs:$a)>;

// Additions that leave the carry in the flags for an ADC of the high words;
// the subtraction SUB leaves the borrow for SBB. An addition with carry has
// no 4-bit immediate form and a subtraction with borrow none at all.
defm : ArithPats<addc, "ADD">;
defm : ArithImmPats<addc, "ADD", Forms5>;
defm : ArithPats<adde, "ADC">;
defm : ArithImmPats<adde, "ADC", Forms4>;
defm : ArithPats<subc, "SUB">;
defm : ArithImmPats<subc, "SUB", [PatU4]>;
defm : ArithPats<sube, "SBB">;

// One-operand operations.
def : Pat<(ineg GPRegs:$a), (NEG_R GPRegs:$a)>;
// The absolute value, also of the idiom (x + (x >> 31)) ^ (x >> 31), which
// the DAG combiner turns into it.
def : Pat<(abs GPRegs:$a), (ABS_R GPRegs:$a)>;
// Before the XOR immediate forms: NOT is shorter than XOR #-1.
let AddedComplexity = 20 in
def : Pat<(not GPRegs:$a), (NOT_R_R GPRegs:$a)>;
def : Pat<(bswap GPRegs:$a), (REVL_R_R GPRegs:$a)>;

//===----------------------------------------------------------------------===//
// Shifts and rotations: op #n, Rd or op Rn, Rd.
//===----------------------------------------------------------------------===//

multiclass ShiftPats<SDNode node, string op> {
  let AddedComplexity = 1 in
  def : Pat<(node GPRegs:$a, (i32 uimm5:$n)),
            (!cast<Instruction>(op # "_I5_R") imm:$n, GPRegs:$a)>;
  def : Pat<(node GPRegs:$a, GPRegs:$n),
            (!cast<Instruction>(op # "_R_R") GPRegs:$n, GPRegs:$a)>;
}

defm : ShiftPats<shl, "SHLL">;
defm : ShiftPats<sra, "SHAR">;
defm : ShiftPats<srl, "SHLR">;
defm : ShiftPats<rotl, "ROTL">;
defm : ShiftPats<rotr, "ROTR">;

//===----------------------------------------------------------------------===//
// Extensions in register.
//===----------------------------------------------------------------------===//

def : Pat<(sext_inreg GPRegs:$a, i8), (MOV_B_R_R GPRegs:$a)>;
def : Pat<(sext_inreg GPRegs:$a, i16), (MOV_W_R_R GPRegs:$a)>;
let AddedComplexity = 20 in {
def : Pat<(and GPRegs:$a, 255), (MOVU_B_R_R GPRegs:$a)>;
def : Pat<(and GPRegs:$a, 65535), (MOVU_W_R_R GPRegs:$a)>;
}

//===----------------------------------------------------------------------===//
// Compares, conditional sets, selects and branches.
//===----------------------------------------------------------------------===//

// CMP src, Rs sets the flags of Rs - src.
def : Pat<(VektCmp (i32 GPRegs:$a), (i32 GPRegs:$b)),
          (CMP_R_R GPRegs:$b, GPRegs:$a)>;
foreach F = [PatU4, PatU8, PatS8, PatS16, PatS24, PatI32] in
  let AddedComplexity = F.Complexity in
  def : Pat<(VektCmp (i32 GPRegs:$a), F.Leaf:$i),
            (!cast<Instruction>("CMP_" # F.Tok # "_R") imm:$i, GPRegs:$a)>;
def : Pat<(VektFCmp (f32 GPRegs:$a), (f32 GPRegs:$b)),
          (FCMP_R_R GPRegs:$b, GPRegs:$a)>;

// A condition: its name token and its value in Vekt::CondCode.
class VektCond<string name, int value> {
  string Name = name;
  int Value = value;
}
defvar VektConds = [VektCond<"GEU", 0>, VektCond<"EQ", 1>, VektCond<"GTU", 2>,
                    VektCond<"PZ", 3>, VektCond<"GE", 4>, VektCond<"GT", 5>,
                    VektCond<"O", 6>, VektCond<"LTU", 7>, VektCond<"NE", 8>,
                    VektCond<"LEU", 9>, VektCond<"N", 10>, VektCond<"LE", 11>,
                    VektCond<"LT", 12>, VektCond<"NO", 13>];

foreach C = VektConds in {
  def : Pat<(VektSCCnd (i32 C.Value), FLAGS),
            (!cast<Instruction>("SC" # C.Name # "_L_R"))>;
  def : Pat<(VektBCnd bb:$dst, (i32 C.Value), FLAGS),
            (!cast<Instruction>("B" # C.Name # "_Lbl") bb:$dst)>;
  def : Pat<(VektBMCnd timm:$n, GPRegs:$x, (i32 C.Value), FLAGS),
            (!cast<Instruction>("BM" # C.Name # "_I5_R") timm:$n, GPRegs:$x)>;
}

def : Pat<(i32 (VektSelect GPRegs:$t, GPRegs:$f, timm:$cc, FLAGS)),
          (SELECT_L_C_R_R_R timm:$cc, GPRegs:$t, GPRegs:$f)>;
def : Pat<(f32 (VektSelect GPRegs:$t, GPRegs:$f, timm:$cc, FLAGS)),
          (SELECT_L_C_R_R_R timm:$cc, GPRegs:$t, GPRegs:$f)>;

def : Pat<(br bb:$dst), (BRA_Lbl bb:$dst)>;
def : Pat<(brind GPRegs:$a), (JMP_R GPRegs:$a)>;

//===----------------------------------------------------------------------===//
// Calls, call frames and returns.
//===----------------------------------------------------------------------===//

def : Pat<(VektCall tglobaladdr:$dst), (BSR_Lbl tglobaladdr:$dst)>;
def : Pat<(VektCall texternalsym:$dst), (BSR_Lbl texternalsym:$dst)>;
def : Pat<(VektCall GPRegs:$r), (JSR_R GPRegs:$r)>;

// Every call sequence is selected to the flag-defining pseudos, the
// call-frame opcodes the scheduler knows, so that no other call lands inside
// a sequence. An empty frame changes no flags, but it sits next to a call,
// which clobbers them anyway.
def : Pat<(vekt_callseq_start timm:$a, timm:$b),
          (ADJCALLSTACKDOWN_WITH_FLAGSDEF timm:$a, timm:$b)>;
def : Pat<(vekt_callseq_end timm:$a, timm:$b),
          (ADJCALLSTACKUP_WITH_FLAGSDEF timm:$a, timm:$b)>;

def : Pat<(VektRetFlag), (RTS)>;

//===----------------------------------------------------------------------===//
// Block moves and string compares with their operands in registers.
//===----------------------------------------------------------------------===//

def VektMemmove : SDNode<"velmor::VektISD::MEMMOVE",
                         SDTypeProfile<0, 4, [SDTCisVT<0, i32>,
                                              SDTCisVT<1, i32>,
                                              SDTCisVT<2, i32>,
                                              SDTCisVT<3, i32>]>,
                         [SDNPHasChain, SDNPMayLoad, SDNPMayStore,
                          SDNPSideEffect]>;
def : Pat<(VektMemmove GPRegs:$d, GPRegs:$s, GPRegs:$n, FLAGS),
          (MEMMOVE GPRegs:$d, GPRegs:$s, GPRegs:$n)>;

def VektStrncmpA : SDNode<"velmor::VektISD::STRNCMP_A",
                          SDTypeProfile<1, 4, [SDTCisVT<0, i32>,
                                               SDTCisVT<1, i32>,
                                               SDTCisVT<2, i32>,
                                               SDTCisVT<3, i32>,
                                               SDTCisVT<4, i32>]>,
                          [SDNPHasChain, SDNPMayLoad, SDNPMayStore,
                           SDNPSideEffect]>;
def : Pat<(VektStrncmpA GPRegs:$a, GPRegs:$b, GPRegs:$n, timm:$z),
          (STRNCMP_A GPRegs:$a, GPRegs:$b, GPRegs:$n, timm:$z)>;

// The value when the equal condition does not hold, else the other value.
def VektStnz : SDNode<"velmor::VektISD::STNZ",
                      SDTypeProfile<1, 3, [SDTCisVT<0, i32>, SDTCisVT<1, i32>,
                                           SDTCisVT<2, i32>,
                                           SDTCisVT<3, i32>]>>;
def : Pat<(VektStnz simm8:$c, GPRegs:$a, FLAGS),
          (STNZ_S8_R imm:$c, GPRegs:$a)>;

// Tail calls: a branch to the callee after the epilogue.
def : Pat<(VektTCReturn tglobaladdr:$dst), (TAILBRA_Lbl tglobaladdr:$dst)>;
def : Pat<(VektTCReturn texternalsym:$dst), (TAILBRA_Lbl texternalsym:$dst)>;
def : Pat<(VektTCReturnW tglobaladdr:$dst), (TAILBRA_W_Lbl tglobaladdr:$dst)>;
def : Pat<(VektTCReturnW texternalsym:$dst),
          (TAILBRA_W_Lbl texternalsym:$dst)>;
// Jumps without a distance limit go through R5, loaded before emission.
def : Pat<(VektTCReturnL tglobaladdr:$dst), (TAILJMP_Lbl tglobaladdr:$dst)>;

//===----------------------------------------------------------------------===//
// Single precision in the general registers.
//===----------------------------------------------------------------------===//

// A single-precision constant reaches selection as its bit pattern, an i32
// constant below VektConstantFP.
def SDT_VektConstantFP : SDTypeProfile<1, 1, [SDTCisVT<0, f32>,
                                              SDTCisVT<1, i32>]>;
def VektConstantFP : SDNode<"velmor::VektISD::ConstantFP", SDT_VektConstantFP>;
def : Pat<(f32 (VektConstantFP (i32 imm:$v))), (MOV_L_I32_R imm:$v)>;
// The pattern equals the immediate base address: its register holds it.
def : Pat<(f32 (VektConstantFP (i32 GPRegs:$r))),
          (COPY_TO_REGCLASS GPRegs:$r, GPRegs)>;
// A combine blocker of a value that is not a constant: the value itself.
def : Pat<(VektWrapper GPRegs:$r), (COPY_TO_REGCLASS GPRegs:$r, GPRegs)>;

def : Pat<(fadd (f32 GPRegs:$a), (f32 GPRegs:$b)),
          (FADD_R_R GPRegs:$b, GPRegs:$a)>;
def : Pat<(fsub (f32 GPRegs:$a), (f32 GPRegs:$b)),
          (FSUB_R_R GPRegs:$b, GPRegs:$a)>;
def : Pat<(fmul (f32 GPRegs:$a), (f32 GPRegs:$b)),
          (FMUL_R_R GPRegs:$b, GPRegs:$a)>;
def : Pat<(fdiv (f32 GPRegs:$a), (f32 GPRegs:$b)),
          (FDIV_R_R GPRegs:$b, GPRegs:$a)>;
def : Pat<(i32 (fp_to_sint (f32 GPRegs:$a))), (FTOI_R_R GPRegs:$a)>;
def : Pat<(f32 (sint_to_fp (i32 GPRegs:$a))), (ITOF_R_R GPRegs:$a)>;

// Unsigned conversions: native from the second instruction-set version on,
// a short branching sequence before it.
def IsFirstISA : Predicate<"Subtarget->getISAVersion() <= 1">;
def IsLaterISA : Predicate<"Subtarget->getISAVersion() >= 2">;
let Predicates = [IsLaterISA] in {
  def : Pat<(i32 (fp_to_uint (f32 GPRegs:$a))), (FTOU_R_R GPRegs:$a)>;
  def : Pat<(f32 (uint_to_fp (i32 GPRegs:$a))), (UTOF_R_R GPRegs:$a)>;
}
let Predicates = [IsFirstISA] in {
  def : Pat<(i32 (fp_to_uint (f32 GPRegs:$a))), (FTOU GPRegs:$a)>;
  def : Pat<(f32 (uint_to_fp (i32 GPRegs:$a))), (UTOF GPRegs:$a)>;
}

// The square root is an instruction from the second version on; before it
// the lowering calls sqrtf.
let Predicates = [IsLaterISA] in
def : Pat<(fsqrt (f32 GPRegs:$a)), (FSQRT_R_R GPRegs:$a)>;

//===----------------------------------------------------------------------===//
// Nodes of the selection preprocessing: bit tests and tests, extended
// multiplies through R4:R5, 16-bit multiply-accumulate in A0 and bit-field
// moves.
//===----------------------------------------------------------------------===//

// BTST bit, value and TST a, b yield a flags value like a comparison.
def SDT_VektBitTest : SDTypeProfile<1, 2, [SDTCisVT<0, i32>, SDTCisVT<1, i32>,
                                           SDTCisVT<2, i32>]>;
def VektBTST : SDNode<"velmor::VektISD::BTST", SDT_VektBitTest>;
def VektTST : SDNode<"velmor::VektISD::TST", SDT_VektBitTest>;

def : Pat<(VektBTST (i32 imm:$n), GPRegs:$a), (BTST_I5_R imm:$n, GPRegs:$a)>;
def : Pat<(VektBTST GPRegs:$n, GPRegs:$a), (BTST_R_R GPRegs:$n, GPRegs:$a)>;
def : Pat<(VektTST GPRegs:$a, GPRegs:$b), (TST_R_R GPRegs:$b, GPRegs:$a)>;
foreach F = [PatS8, PatS16, PatS24, PatI32] in
  let AddedComplexity = F.Complexity in
  def : Pat<(VektTST GPRegs:$a, F.Leaf:$i),
            (!cast<Instruction>("TST_" # F.Tok # "_R") imm:$i, GPRegs:$a)>;

// EMUL and EMULU multiply R4, put there by the glued copy, by their operand;
// the product is read from R5:R4 by glued copies.
def SDT_VektEmul : SDTypeProfile<0, 1, [SDTCisVT<0, i32>]>;
def VektEMUL : SDNode<"velmor::VektISD::EMUL", SDT_VektEmul,
                      [SDNPHasChain, SDNPInGlue, SDNPOutGlue]>;
def VektEMULU : SDNode<"velmor::VektISD::EMULU", SDT_VektEmul,
                       [SDNPHasChain, SDNPInGlue, SDNPOutGlue]>;

multiclass EmulPats<SDNode node, string op> {
  foreach F = [PatS8, PatS16, PatS24, PatI32] in
    let AddedComplexity = F.Complexity in
    def : Pat<(node F.Leaf:$c),
              (!cast<Instruction>(op # "_" # F.Tok # "_R") imm:$c, (i32 R4))>;
  def : Pat<(node GPRegs:$b), (!cast<Instruction>(op # "_R_R") GPRegs:$b, (i32 R4))>;
}
defm : EmulPats<VektEMUL, "EMUL">;
defm : EmulPats<VektEMULU, "EMULU">;

// Products of signed 16-bit halves into the accumulator A0, accumulated,
// and the middle 32 bits of the accumulator read back.
def SDT_VektMulLo : SDTypeProfile<1, 2, [SDTCisVT<0, i32>, SDTCisVT<1, i32>,
                                         SDTCisVT<2, i32>]>;
def SDT_VektMacLo : SDTypeProfile<1, 3, [SDTCisVT<0, i32>, SDTCisVT<1, i32>,
                                         SDTCisVT<2, i32>, SDTCisVT<3, i32>]>;
def SDT_VektMvfacmi : SDTypeProfile<1, 1, [SDTCisVT<0, i32>,
                                           SDTCisVT<1, i32>]>;
def VektMULLO : SDNode<"velmor::VektISD::MULLO", SDT_VektMulLo>;
def VektMACLO : SDNode<"velmor::VektISD::MACLO", SDT_VektMacLo>;
def VektMVFACMI : SDNode<"velmor::VektISD::MVFACMI", SDT_VektMvfacmi>;

def vekt_hi16 : PatFrag<(ops node:$a), (sra node:$a, (i32 16))>;

let AddedComplexity = 2 in
def : Pat<(VektMULLO (vekt_hi16 GPRegs:$a), (vekt_hi16 GPRegs:$b)),
          (MULHI_R_R GPRegs:$a, GPRegs:$b)>;
let AddedComplexity = 1, Predicates = [IsLaterISA] in {
def : Pat<(VektMULLO GPRegs:$a, (vekt_hi16 GPRegs:$b)),
          (MULLH_R_R GPRegs:$a, GPRegs:$b)>;
def : Pat<(VektMULLO (vekt_hi16 GPRegs:$a), GPRegs:$b),
          (MULLH_R_R GPRegs:$b, GPRegs:$a)>;
}
def : Pat<(VektMULLO GPRegs:$a, GPRegs:$b), (MULLO_R_R GPRegs:$a, GPRegs:$b)>;

let AddedComplexity = 2 in
def : Pat<(VektMACLO (vekt_hi16 GPRegs:$a), (vekt_hi16 GPRegs:$b), A0),
          (MACHI_R_R GPRegs:$a, GPRegs:$b)>;
let AddedComplexity = 1, Predicates = [IsLaterISA] in {
def : Pat<(VektMACLO GPRegs:$a, (vekt_hi16 GPRegs:$b), A0),
          (MACLH_R_R GPRegs:$a, GPRegs:$b)>;
def : Pat<(VektMACLO (vekt_hi16 GPRegs:$a), GPRegs:$b, A0),
          (MACLH_R_R GPRegs:$b, GPRegs:$a)>;
}
def : Pat<(VektMACLO GPRegs:$a, GPRegs:$b, A0),
          (MACLO_R_R GPRegs:$a, GPRegs:$b)>;
def : Pat<(VektMVFACMI A0), (MVFACMI_R)>;

// Bit-field moves: source position, destination position, width, source
// and, for BFMOV, the destination whose other bits stay.
def SDT_VektBFMOV : SDTypeProfile<1, 5, [SDTCisVT<0, i32>, SDTCisVT<1, i32>,
                                         SDTCisVT<2, i32>, SDTCisVT<3, i32>,
                                         SDTCisVT<4, i32>, SDTCisVT<5, i32>]>;
def SDT_VektBFMOVZ : SDTypeProfile<1, 4, [SDTCisVT<0, i32>, SDTCisVT<1, i32>,
                                          SDTCisVT<2, i32>, SDTCisVT<3, i32>,
                                          SDTCisVT<4, i32>]>;
def VektBFMOV : SDNode<"velmor::VektISD::BFMOV", SDT_VektBFMOV>;
def VektBFMOVZ : SDNode<"velmor::VektISD::BFMOVZ", SDT_VektBFMOVZ>;

def : Pat<(VektBFMOV uimm5:$s, uimm5:$d, uimm5:$w, GPRegs:$src, GPRegs:$dst),
          (BFMOV_I_I_I_R_R imm:$s, imm:$d, imm:$w, GPRegs:$src, GPRegs:$dst)>;
def : Pat<(VektBFMOVZ uimm5:$s, uimm5:$d, uimm5:$w, GPRegs:$src),
          (BFMOVZ_I_I_I_R_R imm:$s, imm:$d, imm:$w, GPRegs:$src)>;

include "VektInstrPatternsDouble.td"
include "VektInstrPatternsPIC.td"
