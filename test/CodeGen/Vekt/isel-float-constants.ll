; REQUIRES: kgen-as
; Single-precision constants reach selection as their IEEE bit patterns and
; become 32-bit immediates: in a register move, in a conditional store (the
; shortest form that holds the pattern read as a signed number). Double
; constants are left to the double-precision lowering, word by word.
; RUN: kgen-as %s -o %t.bc
; RUN: kgenvekt -march=vekt -o - %t.bc | FileCheck %s
; A pattern equal to the immediate base address is read from its register.
; RUN: kgenvekt -march=vekt -vekt-base-addr-reg=R13 \
; RUN:   -vekt-base-addr-value=3F800000 -o - %t.bc \
; RUN:   | FileCheck %s --check-prefix=BASE

target datalayout = "e-p:32:32:32-i1:8:8-i8:8:8-i16:16:16-i32:32:32-i64:32:32-f32:32:32-f64:32:32-n32"

; CHECK-LABEL: _operands:
; CHECK:      MOV.L #3F800000H, [[ONE:R[0-9]+]]
; CHECK-NEXT: FADD [[ONE]], R1
; CHECK-NEXT: MOV.L #0C0200000H, [[K:R[0-9]+]]
; CHECK-NEXT: FMUL [[K]], R1
; CHECK-NEXT: RTS
; BASE-LABEL: _operands:
; BASE:       FADD R13, R1
; BASE-NEXT:  MOV.L #0C0200000H, [[K:R[0-9]+]]
define float @operands(float %x) {
  %a = fadd float %x, 1.0
  %b = fmul float %a, -2.5
  ret float %b
}

; CHECK-LABEL: _negative_zero:
; CHECK:      MOV.L #80000000H, R1
; CHECK-NEXT: RTS
; CHECK-LABEL: _smallest_denormal:
; CHECK:      MOV.L #00000001H, R1
define float @negative_zero() {
  ret float -0.0
}
define float @smallest_denormal() {
  ret float 0x36A0000000000000
}

; The pattern of 1.4e-45 is 1: the one-byte form of STNZ.
; CHECK-LABEL: _conditional:
; CHECK:      STNZ #01H, R2
define float @conditional(i32 %a, float %f) {
  %c = icmp eq i32 %a, 0
  %r = select i1 %c, float %f, float 0x36A0000000000000
  ret float %r
}

; CHECK-LABEL: _double:
; CHECK:      MOV.L #00000000H, R3
; CHECK-NEXT: MOV.L #3FF00000H, R4
; CHECK-NEXT: BSR __COM_ADDd
define double @double(double %x) {
  %a = fadd double %x, 1.0
  ret double %a
}
