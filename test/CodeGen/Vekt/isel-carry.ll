; REQUIRES: kgen-as
; A 64-bit addition or subtraction: the low words by ADD or SUB, which leave
; the carry or borrow in the flags, the high words by ADC or SBB, which read
; it. Under -optimize-size a longword load of the high word that nothing else
; uses is folded into ADC (either operand) or SBB (second operand only).
; RUN: kgen-as %s -o %t.bc
; RUN: kgenvekt -march=vekt -disable-opt -o - %t.bc | FileCheck --check-prefix=ASM %s
; RUN: kgenvekt -march=vekt -disable-opt -print-after=finalize-isel \
; RUN:   -optimize-size -o %t.s %t.bc 2>&1 | FileCheck --check-prefix=SIZE %s
; RUN: kgenvekt -march=vekt -disable-opt -print-after=finalize-isel \
; RUN:   -o %t.s %t.bc 2>&1 | FileCheck --check-prefix=SPEED %s

target datalayout = "e-p:32:32:32-i1:8:8-i8:8:8-i16:16:16-i32:32:32-i64:32:32-f32:32:32-f64:32:32-n32"

declare void @use(i64*)

; ASM-LABEL: _add_rr:
; ASM:      ADD R3, R1
; ASM-NEXT: ADC R4, R2
; ASM-NEXT: RTS
define i64 @add_rr(i64 %a, i64 %b) {
  %r = add i64 %a, %b
  ret i64 %r
}

; ASM-LABEL: _sub_rr:
; ASM:      SUB R3, R1
; ASM-NEXT: SBB R4, R2
; ASM-NEXT: RTS
define i64 @sub_rr(i64 %a, i64 %b) {
  %r = sub i64 %a, %b
  ret i64 %r
}

; Immediates take the shortest form; the carry-producing add of -3 is no
; SUB #3, whose carry would differ, and ADC has no 4-bit form.
; SIZE-LABEL: function add_imm:
; SIZE:      ADD_I32_R -2028830208, %0:gpregs(tied-def 0), implicit-def $flags
; SIZE-NEXT: ADC_I32_R 18204444, %1:gpregs(tied-def 0), {{.*}}implicit $flags
; SIZE-LABEL: function sub_imm:
; SIZE:      ADD_S8_R -3, %0:gpregs(tied-def 0), implicit-def $flags
; SIZE-NEXT: ADC_S8_R -1, %1:gpregs(tied-def 0), {{.*}}implicit $flags
; SIZE-LABEL: function add_small:
; SIZE:      ADD_U4_R 5, %0:gpregs(tied-def 0), implicit-def $flags
; SIZE-NEXT: ADC_S8_R 0, %1:gpregs(tied-def 0), {{.*}}implicit $flags
define i64 @add_imm(i64 %a) {
  %r = add i64 %a, 78187493888000512
  ret i64 %r
}

define i64 @sub_imm(i64 %a) {
  %r = sub i64 %a, 3
  ret i64 %r
}

define i64 @add_small(i64 %a) {
  %r = add i64 %a, 5
  ret i64 %r
}

; The four address forms of the folded high word: register indirect, 8-bit
; and 16-bit displacement and stack object. The low word's ADD has no memory
; form.
; SIZE-LABEL: function add_mr:
; SIZE:      ADD_R_R
; SIZE-NEXT: ADC_MrL_R %2:gpregs, %1:gpregs(tied-def 0), {{.*}} :: (load (s32) from %ir.p + 4)
; SPEED-LABEL: function add_mr:
; SPEED-NOT: ADC_M
; SPEED:     ADC_R_R
define i64 @add_mr(i64 %a, i8* %q) {
  %b = getelementptr i8, i8* %q, i32 -4
  %p = bitcast i8* %b to i64*
  %v = load i64, i64* %p
  %r = add i64 %a, %v
  ret i64 %r
}

; The load as the first operand.
; SIZE-LABEL: function add_md8r_commuted:
; SIZE:      ADC_Md8rL_R 20, %{{[0-9]+}}:gpregs, %1:gpregs(tied-def 0)
define i64 @add_md8r_commuted(i64 %a, i64* %p) {
  %e = getelementptr i64, i64* %p, i32 2
  %v = load i64, i64* %e
  %r = add i64 %v, %a
  ret i64 %r
}

; SIZE-LABEL: function add_md16r:
; SIZE:      ADC_Md16rL_R 1604, %{{[0-9]+}}:gpregs, %1:gpregs(tied-def 0)
define i64 @add_md16r(i64 %a, i64* %p) {
  %e = getelementptr i64, i64* %p, i32 200
  %v = load i64, i64* %e
  %r = add i64 %a, %v
  ret i64 %r
}

; SIZE-LABEL: function add_mdf:
; SIZE:      ADC_MdfL_R 4, %stack.0.s, %{{[0-9]+}}:gpregs(tied-def 0)
define i64 @add_mdf(i64 %a) {
  %s = alloca i64
  call void @use(i64* %s)
  %v = load i64, i64* %s
  %r = add i64 %a, %v
  ret i64 %r
}

; SIZE-LABEL: function sub_md8r:
; SIZE:      SUB_R_R
; SIZE-NEXT: SBB_Md8rL_R 4, %{{[0-9]+}}:gpregs, %1:gpregs(tied-def 0), {{.*}}implicit $flags :: (load (s32) from %ir.p + 4)
; SPEED-LABEL: function sub_md8r:
; SPEED:     SBB_R_R
define i64 @sub_md8r(i64 %a, i64* %p) {
  %v = load i64, i64* %p
  %r = sub i64 %a, %v
  ret i64 %r
}

; Not folded: a subtraction from the loaded value, and a load whose value is
; used twice.
; SIZE-LABEL: function sub_from_load:
; SIZE-NOT:  SBB_M
; SIZE:      SBB_R_R
; SIZE-LABEL: function add_twice:
; SIZE-NOT:  ADC_M
; SIZE:      ADC_R_R
; SIZE:      ADC_R_R
; SIZE-LABEL: End machine code for function add_twice.
define i64 @sub_from_load(i64 %a, i64* %p) {
  %v = load i64, i64* %p
  %r = sub i64 %v, %a
  ret i64 %r
}

define i64 @add_twice(i64 %a, i64* %p) {
  %v = load i64, i64* %p
  %r = add i64 %a, %v
  %s = add i64 %r, %v
  ret i64 %s
}
