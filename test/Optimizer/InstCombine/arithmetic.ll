; Add, sub, division and remainder rules, with the defaults and with the
; options that switch rules on or off.
; RUN: %kgen-run-passes -instcombine %s | FileCheck --check-prefixes=CHECK,DEF %s
; RUN: %kgen-run-passes -instcombine -instcombine-enable-optimize %s | FileCheck --check-prefixes=CHECK,OPT %s
; RUN: %kgen-run-passes -instcombine -instcombine-approxdiv=const_only %s | FileCheck --check-prefixes=CHECK,APPROX %s
; RUN: %kgen-run-passes -instcombine -instcombine-disable-sumoflshr %s | FileCheck --check-prefixes=CHECK,NOSUM %s
; RUN: not %kgen-run-passes -instcombine -instcombine-approxdiv=some %s 2>&1 | FileCheck --check-prefix=BADENUM %s
; BADENUM: Cannot find option named 'some'!

target datalayout = "e-p:32:32:32-i1:8:8-i8:8:8-i16:16:16-i32:32:32-i64:32:32-f32:32:32-f64:32:32-n32"

; Folds held back unless -instcombine-enable-optimize is given.
; CHECK-LABEL: define i32 @add_not(
; DEF:  add i32 %x, %n
; OPT:  ret i32 -1
define i32 @add_not(i32 %x) {
  %n = xor i32 %x, -1
  %r = add i32 %x, %n
  ret i32 %r
}
; CHECK-LABEL: define i32 @add_sub_back(
; DEF:  %r = sub i32 %s, %y
; OPT:  ret i32 %x
define i32 @add_sub_back(i32 %x, i32 %y) {
  %s = add i32 %x, %y
  %r = sub i32 %s, %y
  ret i32 %r
}
; CHECK-LABEL: define i32 @neg_sdiv(
; DEF:  sub i32 0, %d
; OPT:  sdiv i32 %x, -3
define i32 @neg_sdiv(i32 %x) {
  %d = sdiv i32 %x, 3
  %r = sub i32 0, %d
  ret i32 %r
}

; CHECK-LABEL: define i32 @add_twice(
; CHECK: shl i32 %x, 1
define i32 @add_twice(i32 %x) {
  %r = add i32 %x, %x
  ret i32 %r
}

; Shifted terms merge when their low bits are known zero; otherwise the
; low parts could carry.
; CHECK-LABEL: define i32 @sum_of_lshr(
; DEF:      %[[S:.*]] = add i32 %y, %x
; DEF-NEXT: lshr i32 %[[S]], 2
; NOSUM:    %r = add i32 %xp, %yq
define i32 @sum_of_lshr(i16 %p, i16 %q) {
  %xp = zext i16 %p to i32
  %yq = zext i16 %q to i32
  %x = shl i32 %xp, 2
  %y = shl i32 %yq, 2
  %a = lshr i32 %x, 2
  %b = lshr i32 %y, 2
  %r = add i32 %a, %b
  ret i32 %r
}
; CHECK-LABEL: define i32 @sum_of_lshr_low_bits(
; CHECK: add i32 %a, %b
define i32 @sum_of_lshr_low_bits(i32 %x, i32 %y) {
  %a = lshr i32 %x, 2
  %b = lshr i32 %y, 2
  %r = add i32 %a, %b
  ret i32 %r
}

; x / 4.0 is exact as a product; x / 3.0 only under approximation, where
; the two divisions first become one by 12.0.
; CHECK-LABEL: define float @fdiv(
; DEF:    fmul float %x, 2.500000e-01
; DEF:    fdiv float %a, 3.000000e+00
; APPROX: fmul float %x, 0x3FB5555560000000
define float @fdiv(float %x) {
  %a = fdiv float %x, 4.0
  %r = fdiv float %a, 3.0
  ret float %r
}

; CHECK-LABEL: define i32 @self(
; CHECK: ret i32 1
define i32 @self(i32 %x) {
  %d = sdiv i32 %x, %x
  %r = srem i32 %x, %x
  %s = add i32 %d, %r
  ret i32 %s
}

; A signed division of a sum of zero extensions is unsigned only while the
; sum cannot reach the sign bit: i8 terms can't, i31 terms can.
; CHECK-LABEL: define i32 @sdiv_zext_sum(
; CHECK: udiv i32 %s8, 3
; CHECK: sdiv i32 %s31, 3
define i32 @sdiv_zext_sum(i8 %a, i8 %b, i31 %c, i31 %d) {
  %a32 = zext i8 %a to i32
  %b32 = zext i8 %b to i32
  %s8 = add i32 %a32, %b32
  %q8 = sdiv i32 %s8, 3
  %c32 = zext i31 %c to i32
  %d32 = zext i31 %d to i32
  %s31 = add i32 %c32, %d32
  %q31 = sdiv i32 %s31, 3
  %r = add i32 %q8, %q31
  ret i32 %r
}

; (zext a * zext b) udiv zext b is zext a only while the product fits.
; CHECK-LABEL: define i16 @udiv_product(
; CHECK: udiv i16 %m9, %b9
; CHECK: ret i16
define i16 @udiv_product(i8 %a, i8 %b, i9 %c, i9 %d) {
  %a16 = zext i8 %a to i16
  %b16 = zext i8 %b to i16
  %m = mul i16 %a16, %b16
  %q = udiv i16 %m, %b16
  %c16 = zext i9 %c to i16
  %b9 = zext i9 %d to i16
  %m9 = mul i16 %c16, %b9
  %q9 = udiv i16 %m9, %b9
  %r = add i16 %q, %q9
  ret i16 %r
}

; 0 / 0 and 0 % 0 are left to constant folding, not folded to 0 here.
; CHECK-LABEL: define i32 @rem_by_one(
; CHECK: ret i32 0
define i32 @rem_by_one(i32 %x) {
  %r = urem i32 %x, 1
  ret i32 %r
}

; x - C becomes x + (-C): no unsigned wrap of the subtraction says nothing
; about the addition, and C the signed minimum keeps no flag.
; CHECK-LABEL: define i32 @sub_flags(
; CHECK: %a = add nsw i32 %x, -3
; CHECK: %b = xor i32 %y, -2147483648
define i32 @sub_flags(i32 %x, i32 %y) {
  %a = sub nuw nsw i32 %x, 3
  %b = sub nsw i32 %y, -2147483648
  %r = add i32 %a, %b
  ret i32 %r
}
