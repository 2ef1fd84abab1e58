; Rules of and with a constant mask that look through its first operand.
; RUN: %kgen-run-passes -instcombine %s | FileCheck %s

target datalayout = "e-p:32:32:32-i1:8:8-i8:8:8-i16:16:16-i32:32:32-i64:32:32-f32:32:32-f64:32:32-n32"

declare void @use(i32)

; An and, or or xor with a constant under an addition or subtraction goes
; when it cannot change the masked bits; an or inside the mask stays.
; CHECK-LABEL: define i32 @plus_and(
; CHECK-NEXT: %s = add i32 %a, %b
; CHECK-NEXT: %r = and i32 %s, 255
; CHECK-NEXT: ret i32 %r
define i32 @plus_and(i32 %a, i32 %b) {
  %n = and i32 %a, 511
  %s = add i32 %n, %b
  %r = and i32 %s, 255
  ret i32 %r
}

; CHECK-LABEL: define i32 @minus_or(
; CHECK-NEXT: %s = sub i32 %a, %b
; CHECK-NEXT: %r = and i32 %s, 255
; CHECK-NEXT: ret i32 %r
define i32 @minus_or(i32 %a, i32 %b) {
  %n = or i32 %a, 256
  %s = sub i32 %n, %b
  %r = and i32 %s, 255
  ret i32 %r
}

; CHECK-LABEL: define i32 @plus_or_keeps(
; CHECK-NEXT: %n = or i32 %a, 1
; CHECK-NEXT: %s = add i32 %n, %b
; CHECK-NEXT: %r = and i32 %s, 255
; CHECK-NEXT: ret i32 %r
define i32 @plus_or_keeps(i32 %a, i32 %b) {
  %n = or i32 %a, 1
  %s = add i32 %n, %b
  %r = and i32 %s, 255
  ret i32 %r
}

; A mask against an operation with its own constant: the xor's constant is
; masked, an or that sets every masked bit is the mask, an added constant
; without lower bits toggles or leaves the single masked bit, an ashr whose
; sign copies are masked away is an lshr, and a shift's zero bits leave the
; mask.
; CHECK-LABEL: define i32 @xor_const(
; CHECK-NEXT: call void @use(i32 %x)
; CHECK-NEXT: %o = and i32 %x, 10
; CHECK-NEXT: %r = xor i32 %o, 8
; CHECK-NEXT: ret i32 %r
define i32 @xor_const(i32 %x) {
  %o = xor i32 %x, 12
  call void @use(i32 %x)
  %r = and i32 %o, 10
  ret i32 %r
}

; CHECK-LABEL: define i32 @or_covers(
; CHECK-NEXT: %o = or i32 %x, 12
; CHECK-NEXT: call void @use(i32 %o)
; CHECK-NEXT: ret i32 4
define i32 @or_covers(i32 %x) {
  %o = or i32 %x, 12
  call void @use(i32 %o)
  %r = and i32 %o, 4
  ret i32 %r
}

; CHECK-LABEL: define i32 @add_bit(
; CHECK-NEXT: %o = and i32 %x, 8
; CHECK-NEXT: %r = xor i32 %o, 8
; CHECK-NEXT: ret i32 %r
define i32 @add_bit(i32 %x) {
  %o = add i32 %x, 24
  %r = and i32 %o, 8
  ret i32 %r
}

; CHECK-LABEL: define i32 @add_bit_clear(
; CHECK-NEXT: %r = and i32 %x, 8
; CHECK-NEXT: ret i32 %r
define i32 @add_bit_clear(i32 %x) {
  %o = add i32 %x, 16
  %r = and i32 %o, 8
  ret i32 %r
}

; CHECK-LABEL: define i32 @ashr_mask(
; CHECK-NEXT: %o = lshr i32 %x, 24
; CHECK-NEXT: ret i32 %o
define i32 @ashr_mask(i32 %x) {
  %o = ashr i32 %x, 24
  %r = and i32 %o, 255
  ret i32 %r
}

; CHECK-LABEL: define i32 @shl_mask_multi(
; CHECK-NEXT: %o = shl i32 %x, 8
; CHECK-NEXT: call void @use(i32 %o)
; CHECK-NEXT: %r2 = and i32 %o, 65280
; CHECK-NEXT: ret i32 %r2
define i32 @shl_mask_multi(i32 %x) {
  %o = shl i32 %x, 8
  call void @use(i32 %o)
  %r = and i32 %o, -1
  %r2 = and i32 %o, 65535
  ret i32 %r2
}

; Under a truncation: the two masks merge; an or that sets every masked
; bit is the mask.
; CHECK-LABEL: define i8 @trunc_and(
; CHECK-NEXT: %t = trunc i32 %x to i8
; CHECK-NEXT: %r = and i8 %t, 12
; CHECK-NEXT: ret i8 %r
define i8 @trunc_and(i32 %x) {
  %a = and i32 %x, 1020
  %t = trunc i32 %a to i8
  %r = and i8 %t, 15
  ret i8 %r
}

; CHECK-LABEL: define i8 @trunc_or(
; CHECK-NEXT: %a = or i32 %x, 1020
; CHECK-NEXT: call void @use(i32 %a)
; CHECK-NEXT: ret i8 12
define i8 @trunc_or(i32 %x) {
  %a = or i32 %x, 1020
  %t = trunc i32 %a to i8
  call void @use(i32 %a)
  %r = and i8 %t, 12
  ret i8 %r
}
