; REQUIRES: kgen-as
; Promoted operands of an unsigned comparison are zero-extended; Vekt does
; not prefer sign extension, so "-prefer-zero-extend-for-setcc-operands"
; changes nothing. A signed comparison of values loaded as halfwords sign
; extends in the load.
; RUN: kgen-as %s -o %t.bc
; RUN: kgenvekt -march=vekt -o - %t.bc | FileCheck %s
; RUN: kgenvekt -march=vekt -prefer-zero-extend-for-setcc-operands -o - %t.bc \
; RUN:   | FileCheck %s

target datalayout = "e-p:32:32:32-i1:8:8-i8:8:8-i16:16:16-i32:32:32-i64:32:32-f32:32:32-f64:32:32-n32"

; CHECK-LABEL: _unsigned:
; CHECK:      MOVU.W [R2], R2
; CHECK:      ADD #01H, [[A:R[0-9]+]]
; CHECK-NEXT: MOVU.W [[A]], [[A]]
; CHECK-NEXT: CMP R2, [[A]]
; CHECK-NEXT: SCLTU.L
define i32 @unsigned(i16* %p, i16* %q) {
  %a = load i16, i16* %p
  %b = load i16, i16* %q
  %a1 = add i16 %a, 1
  %c = icmp ult i16 %a1, %b
  %r = zext i1 %c to i32
  ret i32 %r
}

; CHECK-LABEL: _signed:
; CHECK-NOT:  MOVU
; CHECK:      CMP R2, R1
; CHECK-NEXT: SCLT.L R1
define i32 @signed(i16* %p, i16* %q) {
  %a = load i16, i16* %p
  %b = load i16, i16* %q
  %c = icmp slt i16 %a, %b
  %r = zext i1 %c to i32
  ret i32 %r
}
