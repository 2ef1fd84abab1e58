; Demanded-bits simplification: what a mask, shift or remainder leaves
; unused is simplified away, and flags that the change may break go.
; RUN: %kgen-run-passes -instcombine %s | FileCheck --check-prefixes=CHECK,DEF %s
; RUN: %kgen-run-passes -instcombine -instcombine-disable-shrink-constant-of-decrement %s | FileCheck --check-prefixes=CHECK,KEEP %s

target datalayout = "e-p:32:32:32-i1:8:8-i8:8:8-i16:16:16-i32:32:32-i64:32:32-f32:32:32-f64:32:32-n32"

declare void @use(i32)

; An addition's constant is cut to the demanded bits; a decrement only
; without the option.
; CHECK-LABEL: define i32 @shrink_add(
; CHECK: %a = add i32 %x, 255
; DEF:   %d = add i32 %y, 255
; KEEP:  %d = add i32 %y, -1
define i32 @shrink_add(i32 %x, i32 %y) {
  %a = add i32 %x, 511
  %ma = and i32 %a, 255
  %d = add i32 %y, -1
  %md = and i32 %d, 255
  %r = xor i32 %ma, %md
  ret i32 %r
}

; Table of operand simplifications under a mask: an or whose bits the mask
; drops, an xor of disjoint halves, an ashr whose fill is not demanded and
; a sign extension whose extension bits are not demanded.
; CHECK-LABEL: define i32 @operands(
; CHECK-NEXT: %a = and i32 %x, 255
; CHECK-NEXT: %hx = and i32 %x, 240
; CHECK-NEXT: %ly = and i32 %y, 15
; CHECK-NEXT: %b = or i32 %hx, %ly
; CHECK-NEXT: %s = lshr i32 %x, 4
; CHECK-NEXT: %c = and i32 %s, 255
; CHECK-NEXT: %e = zext i8 %z to i32
; CHECK-NEXT: %f = and i32 %e, 127
define i32 @operands(i32 %x, i32 %y, i8 %z) {
  %o = or i32 %x, 3840
  %a = and i32 %o, 255
  %hx = and i32 %x, 240
  %ly = and i32 %y, 15
  %b = xor i32 %hx, %ly
  %s = ashr i32 %x, 4
  %c = and i32 %s, 255
  %e = sext i8 %z to i32
  %f = and i32 %e, 127
  %r1 = add i32 %a, %b
  %r2 = add i32 %r1, %c
  %r = add i32 %r2, %f
  ret i32 %r
}

; The mask inside the addition goes; its no-wrap flags go with it, since
; the high bits of the sum now differ.
; CHECK-LABEL: define i32 @drop_flags(
; CHECK-NEXT: %b = add i32 %x, 1
; CHECK-NEXT: %c = and i32 %b, 255
define i32 @drop_flags(i32 %x) {
  %a = and i32 %x, 65535
  %b = add nuw nsw i32 %a, 1
  %c = and i32 %b, 255
  ret i32 %c
}

; Every demanded bit known: a constant. A remainder by a power of two
; demands only the dividend's low bits.
; CHECK-LABEL: define i32 @known(
; CHECK-NEXT: %u = and i32 %x, 7
; CHECK-NEXT: ret i32 %u
define i32 @known(i32 %x) {
  %o = or i32 %x, 8
  %u = urem i32 %o, 8
  %k = shl i32 %x, 8
  %c = and i32 %k, 255
  %r = or i32 %u, %c
  ret i32 %r
}

; A value with a second use below the root stays.
; CHECK-LABEL: define i32 @shared(
; CHECK: %o = or i32 %x, 3840
; CHECK: %a = and i32 %o, 255
define i32 @shared(i32 %x) {
  %o = or i32 %x, 3840
  call void @use(i32 %o)
  %a = and i32 %o, 255
  ret i32 %a
}
