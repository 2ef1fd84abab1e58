//===- VektFloatMemoryPatterns.td - Single precision from memory ---------===//
//
// Under size optimisation a single-precision operation reads its operand
// straight from memory: op <mem>.L, Rd for the arithmetic, the signed and
// unsigned conversions to integers and the square root; the conversions
// from an integer read any of the five access widths and convert the
// extended value.
//
//===----------------------------------------------------------------------===//

// op <mem>.L, Rd with the loaded value as the second operand of \p node.
// TableGen adds the commuted patterns of the commutative nodes.
multiclass FloatMemSourceForms<SDNode node, string op> {
  foreach F = FoldForms<2, "m", MrFold2>.Forms in
    def : Pat<(node (f32 GPRegs:$a), (f32 (load F.Addr:$m))),
              WithAddr<op # "_" # F.Tok # "L_R", (ops), F,
                       (ops GPRegs:$a)>.Out>;
}

// op <mem>.L, Rd for a one-operand node of a loaded single-precision value.
multiclass FloatMemUnaryForms<SDNode node, ValueType vt, string op> {
  foreach F = FoldForms<2, "m", MrFold2>.Forms in
    def : Pat<(vt (node (f32 (load F.Addr:$m)))),
              WithAddr<op # "_" # F.Tok # "L_R", (ops), F, (ops)>.Out>;
}

// op <mem>.{B,W,L,UB,UW}, Rd for a conversion \p node of a loaded integer
// of any access width, extended to 32 bits.
multiclass IntMemToFloatForms<SDNode node, string op> {
  foreach K = LoadKinds in
    foreach F = FoldForms<K.Shift, "m",
                          !cast<ComplexPattern>("MrFold" # K.Shift)>.Forms in
      def : Pat<(f32 (node (i32 (K.Frag F.Addr:$m)))),
                WithAddr<op # "_" # F.Tok # K.Tok # "_R", (ops), F,
                         (ops)>.Out>;
}

let Predicates = [OptForSize], AddedComplexity = 20 in {
  defm : FloatMemSourceForms<fadd, "FADD">;
  defm : FloatMemSourceForms<fmul, "FMUL">;
  defm : FloatMemSourceForms<fsub, "FSUB">;
  defm : FloatMemSourceForms<fdiv, "FDIV">;
  defm : FloatMemUnaryForms<fp_to_sint, i32, "FTOI">;
  defm : IntMemToFloatForms<sint_to_fp, "ITOF">;
}

// The square root and the unsigned conversions are instructions from the
// second instruction-set version on.
let Predicates = [OptForSize, IsLaterISA], AddedComplexity = 20 in {
  defm : FloatMemUnaryForms<fsqrt, f32, "FSQRT">;
  defm : FloatMemUnaryForms<fp_to_uint, i32, "FTOU">;
  defm : IntMemToFloatForms<uint_to_fp, "UTOF">;
}
