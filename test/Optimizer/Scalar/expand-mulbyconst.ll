; Multiplications by constants become shifts, additions and subtractions
; within the cost limit; the rest stay multiplications.
; RUN: %kgen-run-passes -expand-mulbyconst %s | FileCheck %s
; RUN: %kgen-run-passes -expand-mulbyconst -mulbyconst-expansion-method=bit %s \
; RUN:   | FileCheck --check-prefix=BIT %s
; RUN: %kgen-run-passes -expand-mulbyconst -mulbyconst-expansion-max-cost=0 %s \
; RUN:   | FileCheck --check-prefix=ZERO %s
; RUN: %kgen-run-passes -expand-mulbyconst -mulbyconst-expansion-max-cost=4 %s \
; RUN:   | FileCheck --check-prefix=FOUR %s
; RUN: %kgen-run-passes -expand-mulbyconst -disable-multiplicand-negation %s \
; RUN:   | FileCheck --check-prefix=NONEG %s
; RUN: %kgen-run-passes -expand-mulbyconst -disable-mulbyconst-expansion %s \
; RUN:   | FileCheck --check-prefix=OFF %s
; RUN: not %kgen-run-passes -expand-mulbyconst -mulbyconst-expansion-do-preprocess %s 2>&1 \
; RUN:   | FileCheck --check-prefix=PREP %s

declare void @use(i32)
declare void @use16(i16)

; CHECK-LABEL: define void @shapes(
; CHECK-NEXT: %mbcx = shl i32 %x, 3
; CHECK-NEXT: call void @use(i32 %mbcx)
; CHECK-NEXT: %mbcx1 = shl i32 %x, 8
; CHECK-NEXT: call void @use(i32 %mbcx1)
; CHECK-NEXT: %mbcx2 = shl i32 %x, 3
; CHECK-NEXT: %mbcx3 = add i32 %mbcx2, %x
; CHECK-NEXT: call void @use(i32 %mbcx3)
; CHECK-NEXT: %mbcx4 = shl i32 %x, 3
; CHECK-NEXT: %mbcx5 = sub i32 %mbcx4, %x
; CHECK-NEXT: call void @use(i32 %mbcx5)
; CHECK-NEXT: %mbcx6 = shl i32 %x, 1
; CHECK-NEXT: %mbcx7 = add i32 %mbcx6, %x
; CHECK-NEXT: %mbcx8 = shl i32 %mbcx7, 1
; CHECK-NEXT: call void @use(i32 %mbcx8)
; CHECK-NEXT: %mbcx9 = sub i32 0, %x
; CHECK-NEXT: %mbcx10 = shl i32 %mbcx9, 3
; CHECK-NEXT: call void @use(i32 %mbcx10)
; CHECK-NEXT: %m11 = mul i32 %x, 11
; CHECK-NEXT: call void @use(i32 %m11)
; CHECK-NEXT: [[N:%mbcx[0-9]+]] = sub i32 0, %x
; CHECK-NEXT: [[S:%mbcx[0-9]+]] = shl i32 [[N]], 31
; CHECK-NEXT: call void @use(i32 [[S]])
; CHECK-NEXT: ret void

; BIT-LABEL: define void @shapes(
; BIT: shl i32 %x, 3
; BIT: %m11 = mul i32 %x, 11
; ZERO-LABEL: define void @shapes(
; ZERO-NOT: mbcx
; ZERO: ret void
; FOUR-LABEL: define void @shapes(
; FOUR-NOT: mul
; FOUR: ret void
; NONEG-LABEL: define void @shapes(
; NONEG: %m.8 = mul i32 %x, -8
; NONEG: %m11 = mul i32 %x, 11
; NONEG: %min = mul i32 %x, -2147483648
; OFF-LABEL: define void @shapes(
; OFF-NOT: mbcx
; OFF: ret void
define void @shapes(i32 %x) {
  %m8 = mul i32 %x, 8
  call void @use(i32 %m8)
  %m256 = mul i32 %x, 256
  call void @use(i32 %m256)
  %m9 = mul i32 %x, 9
  call void @use(i32 %m9)
  %m7 = mul i32 %x, 7
  call void @use(i32 %m7)
  %m6 = mul i32 %x, 6
  call void @use(i32 %m6)
  %m.8 = mul i32 %x, -8
  call void @use(i32 %m.8)
  %m11 = mul i32 %x, 11
  call void @use(i32 %m11)
  %min = mul i32 %x, -2147483648
  call void @use(i32 %min)
  ret void
}

; Zero, one and minus one; constants on the left; two constants; the limit
; 0 keeps all but the trivial rules.
; CHECK-LABEL: define void @trivial(
; CHECK-NEXT: call void @use(i32 0)
; CHECK-NEXT: call void @use(i32 %x)
; CHECK-NEXT: %mbcx = sub i32 0, %x
; CHECK-NEXT: call void @use(i32 %mbcx)
; CHECK-NEXT: %mbcx1 = shl i32 %x, 2
; CHECK-NEXT: call void @use(i32 %mbcx1)
; CHECK-NEXT: %l11 = mul i32 %x, 11
; CHECK-NEXT: call void @use(i32 %l11)
; CHECK-NEXT: call void @use(i32 42)
; CHECK-NEXT: ret void
; BIT-LABEL: define void @trivial(
; BIT-NEXT: call void @use(i32 0)
; BIT-NEXT: call void @use(i32 %x)
; BIT-NEXT: %mbcx = sub i32 0, %x
; BIT-NEXT: call void @use(i32 %mbcx)
; ZERO-LABEL: define void @trivial(
; ZERO-NEXT: call void @use(i32 0)
; ZERO-NEXT: call void @use(i32 %x)
; ZERO-NEXT: %m.1 = mul i32 %x, -1
; ZERO: %l4 = mul i32 %x, 4
; ZERO: call void @use(i32 42)
; NONEG-LABEL: define void @trivial(
; NONEG: %m.1 = mul i32 %x, -1
define void @trivial(i32 %x) {
  %m0 = mul i32 %x, 0
  call void @use(i32 %m0)
  %m1 = mul i32 1, %x
  call void @use(i32 %m1)
  %m.1 = mul i32 %x, -1
  call void @use(i32 %m.1)
  %l4 = mul i32 4, %x
  call void @use(i32 %l4)
  %l11 = mul i32 11, %x
  call void @use(i32 %l11)
  %cc = mul i32 6, 7
  call void @use(i32 %cc)
  ret void
}

; Wider than 32 bits, vectors and variable multipliers stay; 16 bits work
; in their own width.
; CHECK-LABEL: define void @untouched(
; CHECK-NEXT: %w = mul i64 %y, 8
; CHECK-NEXT: %v = mul <2 x i16> %z, <i16 8, i16 8>
; CHECK-NEXT: %n = mul i32 %x, %x
; CHECK-NEXT: %mbcx = shl i16 %h, 2
; CHECK-NEXT: %mbcx1 = add i16 %mbcx, %h
; CHECK-NEXT: call void @use16(i16 %mbcx1)
define void @untouched(i32 %x, i64 %y, <2 x i16> %z, i16 %h) {
  %w = mul i64 %y, 8
  %v = mul <2 x i16> %z, <i16 8, i16 8>
  %n = mul i32 %x, %x
  %s = mul i16 %h, 5
  call void @use16(i16 %s)
  ret void
}

; PREP: C0530001:Internal Error.
