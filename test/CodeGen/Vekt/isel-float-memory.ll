; Under size optimisation single-precision arithmetic, the conversions and the
; square root read their operand from memory; the other operand of a
; subtraction or division stays in a register, and a load with a second use
; is not folded.
; RUN: kgen-as %s -o %t.bc
; RUN: kgenvekt -march=vekt -optimize-size -vekt-instruction-set-architecture-version=2 -o - %t.bc | FileCheck %s
; RUN: kgenvekt -march=vekt -vekt-instruction-set-architecture-version=2 -o - %t.bc | FileCheck %s --check-prefix=SPEED
; RUN: kgenvekt -march=vekt -optimize-size -vekt-instruction-set-architecture-version=1 -o - %t.bc | FileCheck %s --check-prefix=ISA1

target datalayout = "e-p:32:32:32-i1:8:8-i8:8:8-i16:16:16-i32:32:32-i64:32:32-f32:32:32-f64:32:32-n32"
; CHECK-LABEL: _add:
; CHECK: FADD [R2].L, R1
; SPEED-LABEL: _add:
; SPEED: MOV.L [R2], R2
; SPEED-NEXT: FADD R2, R1
define float @add(float %a, float* %p) {
  %v = load float, float* %p
  %r = fadd float %v, %a
  ret float %r
}
; CHECK-LABEL: _sub:
; CHECK: FSUB 0CH[R2].L, R1
define float @sub(float %a, float* %p) {
  %q = getelementptr float, float* %p, i32 3
  %v = load float, float* %q
  %r = fsub float %a, %v
  ret float %r
}
; CHECK-LABEL: _subrev:
; CHECK: MOV.L [R2], R2
; CHECK-NEXT: FSUB R1, R2
define float @subrev(float %a, float* %p) {
  %v = load float, float* %p
  %r = fsub float %v, %a
  ret float %r
}
; CHECK-LABEL: _ftoi:
; CHECK: FTOI [R1].L, R1
define i32 @ftoi(float* %p) {
  %v = load float, float* %p
  %r = fptosi float %v to i32
  ret i32 %r
}
; CHECK-LABEL: _itofub:
; CHECK: ITOF 05H[R1].UB, R1
define float @itofub(i8* %p) {
  %q = getelementptr i8, i8* %p, i32 5
  %v = load i8, i8* %q
  %e = zext i8 %v to i32
  %r = sitofp i32 %e to float
  ret float %r
}
; CHECK-LABEL: _itofw:
; CHECK: ITOF [R1].W, R1
define float @itofw(i16* %p) {
  %v = load i16, i16* %p
  %e = sext i16 %v to i32
  %r = sitofp i32 %e to float
  ret float %r
}
declare float @llvm.sqrt.f32(float)
; CHECK-LABEL: _sq:
; CHECK: FSQRT [R1].L, R1
; ISA1-LABEL: _sq:
; ISA1: BSR _sqrtf
define float @sq(float* %p) {
  %v = load float, float* %p
  %r = call float @llvm.sqrt.f32(float %v)
  ret float %r
}
; CHECK-LABEL: _twice:
; CHECK: MOV.L [R1], R1
; CHECK-NEXT: FMUL R1, R1
define float @twice(float* %p) {
  %v = load float, float* %p
  %r = fmul float %v, %v
  ret float %r
}
