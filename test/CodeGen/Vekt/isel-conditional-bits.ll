; REQUIRES: kgen-as
; A bit of a value set or cleared by a condition, written as a select between
; the value with the bit set and with it cleared, or as the condition shifted
; into the cleared bit, is one conditional bit instruction.
; RUN: kgen-as %s -o %t.bc
; RUN: kgenvekt -march=vekt -o - %t.bc | FileCheck %s

target datalayout = "e-p:32:32:32-i1:8:8-i8:8:8-i16:16:16-i32:32:32-i64:32:32-f32:32:32-f64:32:32-n32"

; CHECK-LABEL: _select_set:
; CHECK:      CMP R3, R2
; CHECK-NEXT: BMLT #03H, R1
; CHECK-NEXT: RTS
define i32 @select_set(i32 %x, i32 %a, i32 %b) {
  %c = icmp slt i32 %a, %b
  %o = or i32 %x, 8
  %n = and i32 %x, -9
  %r = select i1 %c, i32 %o, i32 %n
  ret i32 %r
}

; With the cleared value chosen when the condition holds, the condition is
; reversed.
; CHECK-LABEL: _select_clear:
; CHECK:      CMP R3, R2
; CHECK-NEXT: BMGE #03H, R1
define i32 @select_clear(i32 %x, i32 %a, i32 %b) {
  %c = icmp slt i32 %a, %b
  %o = or i32 %x, 8
  %n = and i32 %x, -9
  %r = select i1 %c, i32 %n, i32 %o
  ret i32 %r
}

; CHECK-LABEL: _or_shifted:
; CHECK:      CMP R3, R2
; CHECK-NEXT: BMLT #04H, R1
define i32 @or_shifted(i32 %x, i32 %a, i32 %b) {
  %c = icmp slt i32 %a, %b
  %z = zext i1 %c to i32
  %s = shl i32 %z, 4
  %n = and i32 %x, -17
  %r = or i32 %n, %s
  ret i32 %r
}

; The cleared bit is not the shifted one: an ordinary OR.
; CHECK-LABEL: _or_other_bit:
; CHECK:      SCLT.L
; CHECK:      OR
define i32 @or_other_bit(i32 %x, i32 %a, i32 %b) {
  %c = icmp slt i32 %a, %b
  %z = zext i1 %c to i32
  %s = shl i32 %z, 4
  %n = and i32 %x, -33
  %r = or i32 %n, %s
  ret i32 %r
}
