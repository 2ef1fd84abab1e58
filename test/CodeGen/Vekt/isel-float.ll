; REQUIRES: kgen-as
; Single precision in the general registers: arithmetic, conversions,
; constants as 32-bit immediates, and compares that swap their operands where
; the flags only give the mirrored condition.
; RUN: kgen-as %s -o %t.bc
; RUN: kgenvekt -march=vekt -o - %t.bc | FileCheck %s

target datalayout = "e-p:32:32:32-i1:8:8-i8:8:8-i16:16:16-i32:32:32-i64:32:32-f32:32:32-f64:32:32-n32"

; CHECK-LABEL: _arith:
; CHECK:      FADD R1, R2
; CHECK-NEXT: MOV.L #40200000H, [[K:R[0-9]+]]
; CHECK-NEXT: FMUL R2, [[K]]
; CHECK-NEXT: ITOF R3, R2
; CHECK-NEXT: FSUB R2, [[K]]
; CHECK-NEXT: FDIV R1, [[K]]
define float @arith(float %a, float %b, i32 %i) {
  %c = fadd float %a, %b
  %d = fmul float %c, 2.5
  %e = sitofp i32 %i to float
  %g = fsub float %d, %e
  %h = fdiv float %g, %a
  ret float %h
}

; CHECK-LABEL: _to_int:
; CHECK:      FTOI R1, R1
define i32 @to_int(float %a) {
  %r = fptosi float %a to i32
  ret i32 %r
}

; a > b is b < a: the operands are swapped and the sign flag read.
; CHECK-LABEL: _greater:
; CHECK:      FCMP R1, R2
; CHECK-NEXT: SCN.L R1
; CHECK-LABEL: _ordered_ge:
; CHECK:      FCMP R2, R1
; CHECK-NEXT: SCGE.L R1
; CHECK-LABEL: _unordered_le:
; CHECK:      FCMP R1, R2
; CHECK-NEXT: SCPZ.L R1
define i32 @greater(float %a, float %b) {
  %c = fcmp ogt float %a, %b
  %r = zext i1 %c to i32
  ret i32 %r
}
define i32 @ordered_ge(float %a, float %b) {
  %c = fcmp oge float %a, %b
  %r = zext i1 %c to i32
  ret i32 %r
}
define i32 @unordered_le(float %a, float %b) {
  %c = fcmp ule float %a, %b
  %r = zext i1 %c to i32
  ret i32 %r
}

; Not equal and ordered: 0 when equal, else whether ordered.
; CHECK-LABEL: _ordered_ne:
; CHECK:      FCMP R2, R1
; CHECK:      SCNO.L [[R:R[0-9]+]]
; CHECK-NEXT: STZ #00H, [[R]]
define i32 @ordered_ne(float %a, float %b) {
  %c = fcmp one float %a, %b
  %r = zext i1 %c to i32
  ret i32 %r
}
