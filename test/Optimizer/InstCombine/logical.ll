; Mul, shift, and, or, xor and select rules.
; RUN: %kgen-run-passes -instcombine %s | FileCheck --check-prefixes=CHECK,DEF %s
; RUN: %kgen-run-passes -instcombine -instcombine-disable-undef-optimize -instcombine-disable-shrink-constant-of-decrement %s | FileCheck --check-prefixes=CHECK,OFF %s
; RUN: %kgen-run-passes -instcombine -instcombine-enable-select-to-intrinsic %s | FileCheck --check-prefixes=CHECK,INTR %s
; RUN: %kgen-run-passes -instcombine -instcombine-mulbylshr-invalidates-condition %s | FileCheck --check-prefixes=CHECK,NOCOND %s
; RUN: %kgen-run-passes -instcombine -enable-code-size-evaluation -march-of-code-size-evaluation=vekt %s | FileCheck --check-prefixes=CHECK,SIZE %s

target datalayout = "e-p:32:32:32-i1:8:8-i8:8:8-i16:16:16-i32:32:32-i64:32:32-f32:32:32-f64:32:32-n32"

declare void @use(i32)

; CHECK-LABEL: define i32 @or_undef(
; DEF: ret i32 -1
; OFF: or i32 %x, undef
define i32 @or_undef(i32 %x) {
  %r = or i32 %x, undef
  ret i32 %r
}

; CHECK-LABEL: define i32 @decrement_mask(
; DEF: add i32 %x, 255
; OFF: add i32 %x, -1
define i32 @decrement_mask(i32 %x) {
  %d = add i32 %x, -1
  %r = and i32 %d, 255
  ret i32 %r
}

; A small or power-of-two product absorbs the shift (the power of two then
; becomes a shift again); a large one doesn't.
; CHECK-LABEL: define i32 @mul_shl(
; CHECK: mul i32 %x, 40
; CHECK: mul i32 %s8, 5
; CHECK: shl i32 %x, 7
define i32 @mul_shl(i32 %x) {
  %s3 = shl i32 %x, 3
  %a = mul i32 %s3, 5
  %s8 = shl i32 %x, 8
  %b = mul i32 %s8, 5
  %s4 = shl i32 %x, 4
  %c = mul i32 %s4, 8
  call void @use(i32 %a)
  call void @use(i32 %b)
  ret i32 %c
}

; A left shift of a multiplication merges unless the code-size hook finds
; the product's constant too costly.
; CHECK-LABEL: define i32 @shl_mul(
; CHECK: mul i32 %x, 12
define i32 @shl_mul(i32 %x) {
  %m = mul i32 %x, 3
  %r = shl i32 %m, 2
  ret i32 %r
}
; CHECK-LABEL: define i32 @shl_mul_large(
; DEF:  mul i32 %x, 3145728
; SIZE: shl i32 %m, 20
define i32 @shl_mul_large(i32 %x) {
  %m = mul i32 %x, 3
  %r = shl i32 %m, 20
  ret i32 %r
}

; The product of right-shifted values is one shift of a product when no
; bit is lost.
; CHECK-LABEL: define i32 @mul_of_lshr(
; DEF:    %[[P:.*]] = mul i32 %ax, %ay
; DEF:    lshr i32 %[[P]], 12
; NOCOND: lshr i32 {{.*}}, 12
define i32 @mul_of_lshr(i32 %x, i32 %y) {
  %ax = and i32 %x, 32512
  %ay = and i32 %y, 240
  %sx = lshr i32 %ax, 8
  %sy = lshr i32 %ay, 4
  %r = mul i32 %sx, %sy
  ret i32 %r
}
; CHECK-LABEL: define i32 @mul_of_masked_lshr(
; DEF:    mul i32 %mx, %my
; NOCOND: %[[P:.*]] = mul i32
; NOCOND: lshr i32 %[[P]], 16
define i32 @mul_of_masked_lshr(i32 %x, i32 %y) {
  %sx = lshr i32 %x, 8
  %mx = and i32 %sx, 255
  %sy = lshr i32 %y, 8
  %my = and i32 %sy, 255
  %r = mul i32 %mx, %my
  ret i32 %r
}
; 64-bit amounts of 32 or more are handled without overlong shifts.
; CHECK-LABEL: define i64 @mul_of_lshr_wide(
; CHECK: mul i64 %mx, %my
define i64 @mul_of_lshr_wide(i64 %x, i64 %y) {
  %sx = lshr i64 %x, 40
  %mx = and i64 %sx, 1048575
  %sy = lshr i64 %y, 40
  %my = and i64 %sy, 1048575
  %r = mul i64 %mx, %my
  ret i64 %r
}

; Shifts merge only while the amounts add up to less than the width.
; CHECK-LABEL: define i32 @shift_pairs(
; CHECK: ashr i32 %x, 30
; CHECK: ashr i32 %b, 20
define i32 @shift_pairs(i32 %x) {
  %a = ashr i32 %x, 10
  %a2 = ashr i32 %a, 20
  %b = ashr i32 %x, 20
  %b2 = ashr i32 %b, 20
  %r = add i32 %a2, %b2
  ret i32 %r
}

; CHECK-LABEL: define i32 @smax(
; DEF:  select
; INTR: call i32 @llvm.velmor.smax.i32(
define i32 @smax(i32 %x) {
  %c = icmp sgt i32 %x, 20
  %r = select i1 %c, i32 %x, i32 20
  ret i32 %r
}
