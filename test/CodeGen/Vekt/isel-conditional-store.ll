; REQUIRES: kgen-as
; A select on equal or not equal stores its true value over the false one
; with STZ or STNZ: an immediate in the shortest form that holds it, or,
; from the second instruction-set version on, a register. Other conditions
; and a register true value on the first version take the select pseudo.
; RUN: kgen-as %s -o %t.bc
; RUN: kgenvekt -march=vekt -print-after=finalize-isel \
; RUN:   -o %t.s %t.bc 2>&1 | FileCheck --check-prefixes=CHECK,ISA1 %s
; RUN: kgenvekt -march=vekt -print-after=finalize-isel \
; RUN:   -vekt-instruction-set-architecture-version=2 -o %t.s %t.bc 2>&1 \
; RUN:   | FileCheck --check-prefixes=CHECK,ISA2 %s

target datalayout = "e-p:32:32:32-i1:8:8-i8:8:8-i16:16:16-i32:32:32-i64:32:32-f32:32:32-f64:32:32-n32"

; CHECK-LABEL: function stz_s8:
; CHECK:      CMP_U4_R 0, %0:gpregs, implicit-def $flags
; CHECK-NEXT: STZ_S8_R 100, %1:gpregs(tied-def 0), implicit $flags
; CHECK-LABEL: function stnz_s16:
; CHECK:      STNZ_S16_R 1000, %1:gpregs(tied-def 0), implicit $flags
; CHECK-LABEL: function stz_s24:
; CHECK:      STZ_S24_R 1193046, %1:gpregs(tied-def 0), implicit $flags
; CHECK-LABEL: function stz_i32:
; CHECK:      STZ_I32_R 305419896, %1:gpregs(tied-def 0), implicit $flags
; CHECK-LABEL: function stz_reg:
; ISA1-NOT:   STZ
; ISA1:       BEQ_Lbl
; ISA2:       STZ_R_R %2:gpregs, %1:gpregs(tied-def 0), implicit $flags
; CHECK-LABEL: function lt_imm:
; CHECK-NOT:  ST{{N?}}Z_
; CHECK:      B{{N|LT}}_Lbl
define i32 @stz_s8(i32 %a, i32 %x) {
  %c = icmp eq i32 %a, 0
  %r = select i1 %c, i32 100, i32 %x
  ret i32 %r
}
define i32 @stnz_s16(i32 %a, i32 %x) {
  %c = icmp ne i32 %a, 0
  %r = select i1 %c, i32 1000, i32 %x
  ret i32 %r
}
define i32 @stz_s24(i32 %a, i32 %x) {
  %c = icmp eq i32 %a, 0
  %r = select i1 %c, i32 1193046, i32 %x
  ret i32 %r
}
define i32 @stz_i32(i32 %a, i32 %x) {
  %c = icmp eq i32 %a, 0
  %r = select i1 %c, i32 305419896, i32 %x
  ret i32 %r
}
define i32 @stz_reg(i32 %a, i32 %x, i32 %y) {
  %c = icmp eq i32 %a, 0
  %r = select i1 %c, i32 %y, i32 %x
  ret i32 %r
}
define i32 @lt_imm(i32 %a, i32 %x) {
  %c = icmp slt i32 %a, 0
  %r = select i1 %c, i32 100, i32 %x
  ret i32 %r
}

; Single precision: a constant true value is stored as its bit pattern. 0.0
; fits the 8-bit form; 1.0 (3F800000H) and -0.0 (80000000H) need 32 bits.
; CHECK-LABEL: function fstz_zero:
; CHECK:      CMP_U4_R 0, %0:gpregs, implicit-def $flags
; CHECK-NEXT: STZ_S8_R 0, %1:gpregs(tied-def 0), implicit $flags
; CHECK-LABEL: function fstnz_one:
; CHECK:      STNZ_I32_R 1065353216, %1:gpregs(tied-def 0), implicit $flags
; CHECK-LABEL: function fstz_negzero:
; CHECK:      STZ_I32_R -2147483648, %1:gpregs(tied-def 0), implicit $flags
; CHECK-LABEL: function fstz_reg:
; ISA1-NOT:   STZ
; ISA1:       BEQ_Lbl
; ISA2:       STZ_R_R %2:gpregs, %1:gpregs(tied-def 0), implicit $flags
; CHECK-LABEL: function flt_imm:
; CHECK-NOT:  ST{{N?}}Z_
; CHECK:      B{{N|LT}}_Lbl
define float @fstz_zero(i32 %a, float %f) {
  %c = icmp eq i32 %a, 0
  %r = select i1 %c, float 0.0, float %f
  ret float %r
}
define float @fstnz_one(i32 %a, float %f) {
  %c = icmp ne i32 %a, 5
  %r = select i1 %c, float 1.0, float %f
  ret float %r
}
define float @fstz_negzero(i32 %a, float %f) {
  %c = icmp eq i32 %a, 5
  %r = select i1 %c, float -0.0, float %f
  ret float %r
}
define float @fstz_reg(i32 %a, float %f, float %g) {
  %c = icmp eq i32 %a, 0
  %r = select i1 %c, float %g, float %f
  ret float %r
}
define float @flt_imm(i32 %a, float %f) {
  %c = icmp slt i32 %a, 5
  %r = select i1 %c, float 1.0, float %f
  ret float %r
}
