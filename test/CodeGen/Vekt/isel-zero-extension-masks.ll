; REQUIRES: kgen-as
; Masks next to right shifts, and the complement ORed with high ones, are
; widened to 0xFF or 0xFFFF where the shift or the OR makes the extra bits
; irrelevant, so that a zero-extending move replaces the AND. Masks that
; already are 0xFF, that widen to anything else, or whose AND has another
; use stay as they are.
; RUN: kgen-as %s -o %t.bc
; RUN: kgenvekt -march=vekt -disable-opt -o - %t.bc | FileCheck %s

target datalayout = "e-p:32:32:32-i1:8:8-i8:8:8-i16:16:16-i32:32:32-i64:32:32-f32:32:32-f64:32:32-n32"

; (x & 0xF0) >> 4 -> (x & 0xFF) >> 4.
; CHECK-LABEL: _mask_then_shift:
; CHECK-NOT:  AND
; CHECK:      MOVU.B R1, R1
; CHECK-NEXT: SHLR #04H, R1
; CHECK-NEXT: RTS
define i32 @mask_then_shift(i32 %x) {
  %a = and i32 %x, 240
  %s = lshr i32 %a, 4
  ret i32 %s
}

; (x & 0xFFF0) >> 4 -> (x & 0xFFFF) >> 4.
; CHECK-LABEL: _mask_then_shift_word:
; CHECK-NOT:  AND
; CHECK:      MOVU.W R1, R1
; CHECK-NEXT: SHLR #04H, R1
define i32 @mask_then_shift_word(i32 %x) {
  %a = and i32 %x, 65520
  %s = lshr i32 %a, 4
  ret i32 %s
}

; (x >> 8) & 0xFF -> (x & 0xFFFF) >> 8.
; CHECK-LABEL: _shift_then_mask:
; CHECK:      MOVU.W R1, R1
; CHECK-NEXT: SHLR #08H, R1
; CHECK-NEXT: RTS
define i32 @shift_then_mask(i32 %x) {
  %s = lshr i32 %x, 8
  %a = and i32 %s, 255
  ret i32 %a
}

; ~x | 0xFFFF0000 -> (x & 0xFFFF) ^ 0xFFFFFFFF, and the same for 0xFFFFFF00.
; CHECK-LABEL: _complement_or:
; CHECK-NOT:  OR
; CHECK:      MOVU.W R1, R1
; CHECK-NEXT: NOT R1
; CHECK-LABEL: _complement_or_byte:
; CHECK-NOT:  OR
; CHECK:      MOVU.B R1, R1
; CHECK-NEXT: NOT R1
define i32 @complement_or(i32 %x) {
  %n = xor i32 %x, -1
  %o = or i32 %n, -65536
  ret i32 %o
}
define i32 @complement_or_byte(i32 %x) {
  %n = xor i32 %x, -1
  %o = or i32 %n, -256
  ret i32 %o
}

; Left alone: the mask widens to 0x0F, to 0x3FF, or the ORed constant is
; not a run of high ones over a byte or a word.
; CHECK-LABEL: _mask_widens_to_other:
; CHECK:      AND #0CH
; CHECK-LABEL: _mask_widens_past_word:
; CHECK:      AND #03F0H, R1
; CHECK-LABEL: _complement_or_other:
; CHECK:      OR #0FFF00000H, R1
define i32 @mask_widens_to_other(i32 %x) {
  %a = and i32 %x, 12
  %s = lshr i32 %a, 2
  %t = mul i32 %s, %x
  ret i32 %t
}
define i32 @mask_widens_past_word(i32 %x) {
  %a = and i32 %x, 1008
  %s = lshr i32 %a, 4
  ret i32 %s
}
define i32 @complement_or_other(i32 %x) {
  %n = xor i32 %x, -1
  %o = or i32 %n, -1048576
  ret i32 %o
}

; The AND is used twice: it stays.
; CHECK-LABEL: _mask_used_twice:
; CHECK:      AND #0F0H
; CHECK-NOT:  MOVU
; CHECK:      RTS
define i32 @mask_used_twice(i32 %x) {
  %a = and i32 %x, 240
  %s = lshr i32 %a, 4
  %r = add i32 %s, %a
  ret i32 %r
}
