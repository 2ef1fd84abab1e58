//===- VektInstrPatternsDouble.td - 64-bit FPU patterns -*- tablegen -*-===//
//
// The target nodes and patterns of the double-precision unit (f64 in the
// DPRegs registers) and of the 64-bit integer compare on register pairs.
//
//===----------------------------------------------------------------------===//

//===----------------------------------------------------------------------===//
// Target nodes.
//===----------------------------------------------------------------------===//

// A double-precision compare yields its result in DCMR; MVFDR turns it into
// a flags value (EQ when the compare held).
def SDT_VektDCmp : SDTypeProfile<1, 2, [SDTCisVT<0, i32>, SDTCisVT<1, f64>,
                                        SDTCisVT<2, f64>]>;
def SDT_VektMVFDR : SDTypeProfile<1, 1, [SDTCisVT<0, i32>, SDTCisVT<1, i32>]>;
def VektDCmpEQ : SDNode<"velmor::VektISD::DCMPEQ", SDT_VektDCmp>;
def VektDCmpLT : SDNode<"velmor::VektISD::DCMPLT", SDT_VektDCmp>;
def VektDCmpLE : SDNode<"velmor::VektISD::DCMPLE", SDT_VektDCmp>;
def VektDCmpUN : SDNode<"velmor::VektISD::DCMPUN", SDT_VektDCmp>;
def VektMVFDR : SDNode<"velmor::VektISD::MVFDR", SDT_VektMVFDR>;

// The words of a double and a double from two words.
def SDT_VektDGet : SDTypeProfile<1, 1, [SDTCisVT<1, f64>]>;
def SDT_VektDSet : SDTypeProfile<1, 2, [SDTCisVT<0, f64>, SDTCisVT<1, i32>,
                                        SDTCisVT<2, i32>]>;
def VektDGetLo : SDNode<"velmor::VektISD::DGETLO", SDT_VektDGet>;
def VektDGetHi : SDNode<"velmor::VektISD::DGETHI", SDT_VektDGet>;
def VektDSet : SDNode<"velmor::VektISD::DSET", SDT_VektDSet>;

// Flags of the 64-bit subtraction (left low, left high) - (right low, right
// high).
def SDT_VektCmpDW : SDTypeProfile<1, 4, [SDTCisVT<0, i32>, SDTCisVT<1, i32>,
                                         SDTCisVT<2, i32>, SDTCisVT<3, i32>,
                                         SDTCisVT<4, i32>]>;
def VektCmpDW : SDNode<"velmor::VektISD::CMPDW", SDT_VektCmpDW>;

//===----------------------------------------------------------------------===//
// Constants, words, loads and stores.
//===----------------------------------------------------------------------===//

def : Pat<(f64 fpimm:$v), (DMOV_D_I64_R fpimm:$v)>;

def : Pat<(i32 (VektDGetLo (f64 DPRegs:$d))), (DMOV_L_RL_R DPRegs:$d)>;
def : Pat<(f32 (VektDGetLo (f64 DPRegs:$d))), (DMOV_L_RL_R DPRegs:$d)>;
def : Pat<(i32 (VektDGetHi (f64 DPRegs:$d))), (DMOV_L_RH_R DPRegs:$d)>;
// A zero low word comes with the high word for free.
let AddedComplexity = 1 in
def : Pat<(VektDSet (i32 0), GPRegs:$h), (DMOV_D_R_RH GPRegs:$h)>;
def : Pat<(VektDSet GPRegs:$l, GPRegs:$h), (DMOV_D_R_R_R GPRegs:$l, GPRegs:$h)>;

def : Pat<(f64 (load GPRegs:$a)), (DMOV_D_Mr_R GPRegs:$a)>;
let AddedComplexity = 1 in
def : Pat<(f64 (load (add GPRegs:$a, disp16l:$d))),
          (DMOV_D_Md16r_R imm:$d, GPRegs:$a)>;
def : Pat<(store (f64 DPRegs:$v), GPRegs:$a),
          (DMOV_D_R_Mr DPRegs:$v, GPRegs:$a)>;
let AddedComplexity = 1 in
def : Pat<(store (f64 DPRegs:$v), (add GPRegs:$a, disp16l:$d)),
          (DMOV_D_R_Md16r DPRegs:$v, imm:$d, GPRegs:$a)>;

//===----------------------------------------------------------------------===//
// Arithmetic and conversions.
//===----------------------------------------------------------------------===//

multiclass DoubleArithPat<SDNode node, Instruction inst> {
  def : Pat<(node (f64 DPRegs:$a), (f64 DPRegs:$b)),
            (inst DPRegs:$b, DPRegs:$a)>;
}
defm : DoubleArithPat<fadd, DADD_R_R_R>;
defm : DoubleArithPat<fsub, DSUB_R_R_R>;
defm : DoubleArithPat<fmul, DMUL_R_R_R>;
defm : DoubleArithPat<fdiv, DDIV_R_R_R>;
def : Pat<(fneg (f64 DPRegs:$a)), (DNEG_R_R DPRegs:$a)>;
def : Pat<(fabs (f64 DPRegs:$a)), (DABS_R_R DPRegs:$a)>;
def : Pat<(fsqrt (f64 DPRegs:$a)), (DSQRT_R_R DPRegs:$a)>;

def : Pat<(f64 (fpextend (f32 GPRegs:$a))), (FTOD_R_R GPRegs:$a)>;
def : Pat<(f64 (sint_to_fp (i32 GPRegs:$a))), (ITOD_R_R GPRegs:$a)>;
def : Pat<(f64 (uint_to_fp (i32 GPRegs:$a))), (UTOD_R_R GPRegs:$a)>;
// The single-precision and integer results are the low word.
def : Pat<(f32 (fpround (f64 DPRegs:$a))),
          (DMOV_L_RL_R (DTOF_R_R DPRegs:$a))>;
def : Pat<(i32 (fp_to_sint (f64 DPRegs:$a))),
          (DMOV_L_RL_R (DTOI_R_R DPRegs:$a))>;
def : Pat<(i32 (fp_to_uint (f64 DPRegs:$a))),
          (DMOV_L_RL_R (DTOU_R_R DPRegs:$a))>;

//===----------------------------------------------------------------------===//
// Compares and selects.
//===----------------------------------------------------------------------===//

// The instruction takes the right operand first.
multiclass DoubleComparePat<SDNode node, Instruction inst> {
  def : Pat<(VektMVFDR (node DPRegs:$a, DPRegs:$b)),
            (inst DPRegs:$b, DPRegs:$a)>;
}
defm : DoubleComparePat<VektDCmpEQ, DCMPEQ_R_R_and_MVFDR>;
defm : DoubleComparePat<VektDCmpLT, DCMPLT_R_R_and_MVFDR>;
defm : DoubleComparePat<VektDCmpLE, DCMPLE_R_R_and_MVFDR>;
defm : DoubleComparePat<VektDCmpUN, DCMPUN_R_R_and_MVFDR>;

def : Pat<(f64 (VektSelect DPRegs:$t, DPRegs:$f, timm:$cc, FLAGS)),
          (SELECT_D_C_R_R_R timm:$cc, DPRegs:$t, DPRegs:$f)>;

// Right low word, right high word, left low word, left high word.
let AddedComplexity = 1 in
def : Pat<(VektCmpDW GPRegs:$ll, GPRegs:$lh, anyimm:$rl, GPRegs:$rh),
          (CMPDW_I_R_R_R imm:$rl, GPRegs:$rh, GPRegs:$ll, GPRegs:$lh)>;
def : Pat<(VektCmpDW GPRegs:$ll, GPRegs:$lh, GPRegs:$rl, GPRegs:$rh),
          (CMPDW_R_R_R_R GPRegs:$rl, GPRegs:$rh, GPRegs:$ll, GPRegs:$lh)>;
