; A bfloat16 value lives in the low half of a register: as the sign source of
; a single-precision copy-sign its pattern is shifted to the top of the word,
; and a bfloat16 copy-sign sets or clears bit 15.
; RUN: kgen-as %s -o %t.bc
; RUN: kgenvekt -march=vekt -o - %t.bc | FileCheck %s

target datalayout = "e-p:32:32:32-i1:8:8-i8:8:8-i16:16:16-i32:32:32-i64:32:32-f32:32:32-f64:32:32-n32"

declare float @llvm.copysign.f32(float, float)
declare bfloat @llvm.copysign.bf16(bfloat, bfloat)

; CHECK-LABEL: _bfloat16_sign:
; CHECK:         MOV.W [R2], [[S:R[0-9]+]]
; CHECK-NEXT:    SHLL #10H, [[S]]
; CHECK-NEXT:    CMP #00H, [[S]]
; CHECK-NEXT:    BMLT #1FH, R1
define float @bfloat16_sign(float %a, bfloat* %p) {
  %b = load bfloat, bfloat* %p
  %e = fpext bfloat %b to float
  %r = call float @llvm.copysign.f32(float %a, float %e)
  ret float %r
}

; CHECK-LABEL: _bfloat16:
; CHECK:         MOV.W [R1], [[M:R[0-9]+]]
; CHECK-NEXT:    MOV.W [R2], [[S:R[0-9]+]]
; CHECK-NEXT:    SHLL #10H, [[S]]
; CHECK-NEXT:    CMP #00H, [[S]]
; CHECK-NEXT:    BMLT #0FH, [[M]]
; CHECK-NEXT:    MOV.W [[M]], [R1]
define void @bfloat16(bfloat* %p, bfloat* %q) {
  %a = load bfloat, bfloat* %p
  %b = load bfloat, bfloat* %q
  %r = call bfloat @llvm.copysign.bf16(bfloat %a, bfloat %b)
  store bfloat %r, bfloat* %p
  ret void
}
