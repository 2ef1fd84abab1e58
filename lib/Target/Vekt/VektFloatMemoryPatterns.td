//===- VektFloatMemoryPatterns.td - Single precision from memory ---------===//
//
// Under size optimisation a single-precision operation reads its operand
// straight from memory: op <mem>.L, Rd for the arithmetic, the conversions
// to integers and the square root; the conversion from an integer reads
// any of the five access widths and converts the extended value.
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

let Predicates = [OptForSize], AddedComplexity = 20 in {
  defm : FloatMemSourceForms<fadd, "FADD">;
  defm : FloatMemSourceForms<fmul, "FMUL">;
  defm : FloatMemSourceForms<fsub, "FSUB">;
  defm : FloatMemSourceForms<fdiv, "FDIV">;
  defm : FloatMemUnaryForms<fp_to_sint, i32, "FTOI">;
  foreach K = LoadKinds in
    foreach F = FoldForms<K.Shift, "m",
                          !cast<ComplexPattern>("MrFold" # K.Shift)>.Forms in
      def : Pat<(f32 (sint_to_fp (i32 (K.Frag F.Addr:$m)))),
                WithAddr<"ITOF_" # F.Tok # K.Tok # "_R", (ops), F,
                         (ops)>.Out>;
}

let Predicates = [OptForSize, IsLaterISA], AddedComplexity = 20 in
defm : FloatMemUnaryForms<fsqrt, f32, "FSQRT">;
