; REQUIRES: kgen-as
; A select of the two values it compares is their maximum or minimum; an
; unsigned order counts only when the sign bits of both values are known
; to agree.
; RUN: kgen-as %s -o %t.bc
; RUN: kgenvekt -march=vekt -disable-opt -o - %t.bc | FileCheck %s

target datalayout = "e-p:32:32:32-i1:8:8-i8:8:8-i16:16:16-i32:32:32-i64:32:32-f32:32:32-f64:32:32-n32"

; CHECK-LABEL: _umax_halves:
; CHECK:      MOVU.W R1, R1
; CHECK-NEXT: MOVU.W R2, R2
; CHECK-NEXT: MAX R2, R1
; CHECK-NEXT: RTS
define i32 @umax_halves(i32 %a, i32 %b) {
  %a1 = and i32 %a, 65535
  %b1 = and i32 %b, 65535
  %c = icmp uge i32 %a1, %b1
  %r = select i1 %c, i32 %a1, i32 %b1
  ret i32 %r
}

; CHECK-LABEL: _umin_halves:
; CHECK:      MIN R2, R1
define i32 @umin_halves(i32 %a, i32 %b) {
  %a1 = and i32 %a, 65535
  %b1 = and i32 %b, 65535
  %c = icmp ult i32 %a1, %b1
  %r = select i1 %c, i32 %a1, i32 %b1
  ret i32 %r
}

; Signs unknown: the unsigned minimum is a compare and a select.
; CHECK-LABEL: _umin:
; CHECK:      CMP R2, R1
; CHECK-NOT:  MIN
; CHECK:      RTS
define i32 @umin(i32 %a, i32 %b) {
  %c = icmp ult i32 %a, %b
  %r = select i1 %c, i32 %a, i32 %b
  ret i32 %r
}

; A select on equality is no minimum or maximum.
; CHECK-LABEL: _equal:
; CHECK:      CMP R2, R1
; CHECK-NOT:  MAX
; CHECK-NOT:  MIN
; CHECK:      RTS
define i32 @equal(i32 %a, i32 %b) {
  %c = icmp eq i32 %a, %b
  %r = select i1 %c, i32 %a, i32 %b
  ret i32 %r
}
