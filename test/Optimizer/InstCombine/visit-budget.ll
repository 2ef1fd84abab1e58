; Rules that once undid each other: A & (A ^ B) became A & ~B also for a
; constant A, and the demanded bits of C & ~B shrank the not's all-ones back
; to C, giving C & (C ^ B) again, a new not on every visit. Combining must
; now reach a fixed point: nothing is left to rewrite and no dead nots pile
; up before the visit budget stops the function. The mask then goes inside
; the xor, (X ^ C1) & C2 being (X & C2) ^ (C1 & C2).
; RUN: %kgen-run-passes -instcombine %s | FileCheck %s

; CHECK-LABEL: define i64 @low_bit_of_not(
; CHECK-NEXT:    %n = and i64 %x, 1
; CHECK-NEXT:    %r = xor i64 %n, 1
; CHECK-NEXT:    ret i64 %r
define i64 @low_bit_of_not(i64 %x) {
  %n = xor i64 %x, -1
  %r = and i64 %n, 1
  ret i64 %r
}

; The constant on the left and inside the xor: the same fixed point.
; CHECK-LABEL: define i8 @mask_of_flipped(
; CHECK-NEXT:    %n = and i8 %x, 6
; CHECK-NEXT:    %r = xor i8 %n, 6
; CHECK-NEXT:    ret i8 %r
define i8 @mask_of_flipped(i8 %x) {
  %n = xor i8 6, %x
  %r = and i8 6, %n
  ret i8 %r
}

; A value that is no constant still takes the rule: A & (A ^ B) is A & ~B.
; CHECK-LABEL: define i32 @self_and_xor(
; CHECK-NEXT:    %tmp = xor i32 %b, -1
; CHECK-NEXT:    %r = and i32 %a, %tmp
; CHECK-NEXT:    ret i32 %r
define i32 @self_and_xor(i32 %a, i32 %b) {
  %x = xor i32 %a, %b
  %r = and i32 %x, %a
  ret i32 %r
}
