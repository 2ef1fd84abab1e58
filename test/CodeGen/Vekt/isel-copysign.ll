; Single-precision copy-sign compares the sign source with zero and sets or
; clears bit 31 of the magnitude by the LT condition; a constant sign source
; sets or clears the bit directly. A double sign source (a rounding folded
; into the copy-sign) gives the sign of its high word.
; Double copy-sign is expanded, with or without the 64-bit FPU; in integer
; registers (-soft-float) the sign is masked in.
; RUN: kgen-as %s -o %t.bc
; RUN: kgenvekt -march=vekt -o - %t.bc | FileCheck %s --check-prefixes=CHECK,NODP
; RUN: kgenvekt -march=vekt -vekt-use-64bit-fpu -o - %t.bc \
; RUN:   | FileCheck %s --check-prefixes=CHECK,DP
; RUN: kgenvekt -march=vekt -vekt-instruction-set-architecture-version=1 \
; RUN:   -o - %t.bc | FileCheck %s --check-prefixes=CHECK,NODP
; RUN: kgenvekt -march=vekt -soft-float -o - %t.bc | FileCheck %s --check-prefix=SOFT

target datalayout = "e-p:32:32:32-i1:8:8-i8:8:8-i16:16:16-i32:32:32-i64:32:32-f32:32:32-f64:32:32-n32"

declare float @llvm.copysign.f32(float, float)
declare double @llvm.copysign.f64(double, double)

; CHECK-LABEL: _plain:
; CHECK-NEXT:    .STACK
; CHECK-NEXT:    CMP #00H, R2
; CHECK-NEXT:    BMLT #1FH, R1
; CHECK-NEXT:    RTS
; SOFT-LABEL: _plain:
; SOFT:          AND #7FFFFFFFH, R1
; SOFT-NEXT:     AND #80000000H, R2
; SOFT-NEXT:     OR R2, R1
define float @plain(float %a, float %b) {
  %r = call float @llvm.copysign.f32(float %a, float %b)
  ret float %r
}

; A constant sign only clears or sets the bit; so does the absolute value,
; which is expanded into a copy-sign of +0.0.
; CHECK-LABEL: _positive:
; CHECK-NEXT:    .STACK
; CHECK-NEXT:    AND #7FFFFFFFH, R1
; CHECK-NEXT:    RTS
define float @positive(float %a) {
  %r = call float @llvm.copysign.f32(float %a, float 0.0)
  ret float %r
}
; CHECK-LABEL: _negative:
; CHECK-NEXT:    .STACK
; CHECK-NEXT:    OR #80000000H, R1
; CHECK-NEXT:    RTS
define float @negative(float %a) {
  %r = call float @llvm.copysign.f32(float %a, float -0.0)
  ret float %r
}
; CHECK-LABEL: _absolute:
; CHECK-NEXT:    .STACK
; CHECK-NEXT:    AND #7FFFFFFFH, R1
; CHECK-NEXT:    RTS
define float @absolute(float %a) {
  %r = call float @llvm.fabs.f32(float %a)
  ret float %r
}
declare float @llvm.fabs.f32(float)

; Computed operands: the magnitude stays in its register for the use after.
; CHECK-LABEL: _computed:
; CHECK:         FADD R1, R1
; CHECK-NEXT:    CMP #00H, R2
; CHECK-NEXT:    BMLT #1FH, R1
; CHECK-NEXT:    FMUL R2, R1
define float @computed(float %a, float %b) {
  %m = fadd float %a, %a
  %r = call float @llvm.copysign.f32(float %m, float %b)
  %u = fmul float %r, %b
  ret float %u
}

; The sign of a double product: its high word read from the register pair
; with the 64-bit FPU, the high word of the routine's result without it.
; CHECK-LABEL: _double_sign:
; DP:            DMUL DR1, DR0, DR0
; DP-NEXT:       DMOV.L DRH0, [[H:R[0-9]+]]
; DP-NEXT:       CMP #00H, [[H]]
; DP-NEXT:       BMLT #1FH, R1
; NODP:          BSR __COM_MULd
; NODP-NEXT:     CMP #00H, R2
; NODP-NEXT:     BMLT #1FH, [[M:R[0-9]+]]
; NODP-NEXT:     MOV.L [[M]], R1
define float @double_sign(float %a, double %b, double %c) {
  %s = fmul double %b, %c
  %t = fptrunc double %s to float
  %r = call float @llvm.copysign.f32(float %a, float %t)
  ret float %r
}

; CHECK-LABEL: _double:
; DP:            DABS DR0, DR0
; DP-NEXT:       DNEG DR0, DR1
; DP:            BTST #07H,
; NODP:          AND #7FFFFFFFH, R2
; NODP-NEXT:     AND #80000000H, R4
; NODP-NEXT:     OR R4, R2
define double @double(double %a, double %b) {
  %r = call double @llvm.copysign.f64(double %a, double %b)
  ret double %r
}

; CHECK-LABEL: _double_float_sign:
; DP:            BTST #1FH, R3
; NODP:          AND #80000000H, R3
; NODP-NEXT:     OR R3, R2
define double @double_float_sign(double %a, float %b) {
  %e = fpext float %b to double
  %r = call double @llvm.copysign.f64(double %a, double %e)
  ret double %r
}
