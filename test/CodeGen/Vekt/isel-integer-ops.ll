; REQUIRES: kgen-as
; Logic, shifts, multiply, divide, minimum and maximum, one-operand
; operations and extensions in register.
; RUN: kgen-as %s -o %t.bc
; RUN: kgenvekt -march=vekt -o - %t.bc | FileCheck %s

target datalayout = "e-p:32:32:32-i1:8:8-i8:8:8-i16:16:16-i32:32:32-i64:32:32-f32:32:32-f64:32:32-n32"

; CHECK-LABEL: _logic:
; CHECK:      AND R2, R1
; CHECK-NEXT: OR R3, R1
; CHECK-NEXT: XOR R4, R1
define i32 @logic(i32 %a, i32 %b, i32 %c, i32 %d) {
  %x = and i32 %a, %b
  %y = or i32 %x, %c
  %r = xor i32 %y, %d
  ret i32 %r
}

; CHECK-LABEL: _logic_imm:
; CHECK:      OR #0FH, R1
; CHECK-LABEL: _xor_imm:
; CHECK:      XOR #0FFFFFF80H, R1
; CHECK-LABEL: _and_imm:
; CHECK:      AND #1000H, R1
define i32 @logic_imm(i32 %a) {
  %r = or i32 %a, 15
  ret i32 %r
}
define i32 @xor_imm(i32 %a) {
  %r = xor i32 %a, -128
  ret i32 %r
}
define i32 @and_imm(i32 %a) {
  %r = and i32 %a, 4096
  ret i32 %r
}

; CHECK-LABEL: _shifts:
; CHECK:      SHLL #03H, R1
; CHECK-NEXT: SHAR R2, R1
; CHECK-LABEL: _shift_right:
; CHECK:      SHLR R2, R1
define i32 @shifts(i32 %a, i32 %n) {
  %x = shl i32 %a, 3
  %r = ashr i32 %x, %n
  ret i32 %r
}
define i32 @shift_right(i32 %a, i32 %n) {
  %r = lshr i32 %a, %n
  ret i32 %r
}

; CHECK-LABEL: _mul_div:
; CHECK:      MUL R2, R1
; CHECK-NEXT: MUL #0BH, R1
; CHECK-NEXT: DIV R2, R1
; CHECK-NEXT: DIVU R3, R1
define i32 @mul_div(i32 %a, i32 %b, i32 %c) {
  %x = mul i32 %a, %b
  %y = mul i32 %x, 11
  %z = sdiv i32 %y, %b
  %r = udiv i32 %z, %c
  ret i32 %r
}

; CHECK-LABEL: _min_max:
; CHECK:      MAX R2, R1
; CHECK-NEXT: MIN #64H, R1
define i32 @min_max(i32 %a, i32 %b) {
  %c = icmp sgt i32 %a, %b
  %m = select i1 %c, i32 %a, i32 %b
  %d = icmp slt i32 %m, 100
  %r = select i1 %d, i32 %m, i32 100
  ret i32 %r
}

; CHECK-LABEL: _negate:
; CHECK:      NEG R1{{$}}
; CHECK-LABEL: _invert:
; CHECK:      NOT R1, R1
define i32 @negate(i32 %a) {
  %r = sub i32 0, %a
  ret i32 %r
}
define i32 @invert(i32 %a) {
  %r = xor i32 %a, -1
  ret i32 %r
}

; CHECK-LABEL: _extensions:
; CHECK-DAG:  MOV.B R1, [[B:R[0-9]+]]
; CHECK-DAG:  MOVU.W R2, [[W:R[0-9]+]]
; CHECK:      ADD {{R[0-9]+}}, {{R[0-9]+}}
define i32 @extensions(i32 %a, i32 %b) {
  %t = trunc i32 %a to i8
  %s = sext i8 %t to i32
  %u = and i32 %b, 65535
  %r = add i32 %s, %u
  ret i32 %r
}

; Division remainders are computed from the quotient.
; CHECK-LABEL: _remainder:
; CHECK:      DIV
; CHECK:      MUL
; CHECK:      SUB
define i32 @remainder(i32 %a, i32 %b) {
  %r = srem i32 %a, %b
  ret i32 %r
}

; Without division instructions the runtime routines divide.
; RUN: kgenvekt -march=vekt -vekt-nouse-div-inst -o - %t.bc \
; RUN:   | FileCheck --check-prefix=NODIV %s
; NODIV-LABEL: _mul_div:
; NODIV:       BSR __COM_DIV32s
; NODIV:       BSR __COM_DIV32u
; NODIV-LABEL: _remainder:
; NODIV:       BSR __COM_MOD32s
