; Divisions and remainders by constants become shifts or multiplications by
; magic numbers; remainders first become divisions or masks.
; RUN: %kgen-run-passes -expand-divbyconst %s | FileCheck %s
; RUN: %kgen-run-passes -expand-divbyconst -divbyconst-expansion-method=mul %s \
; RUN:   | FileCheck --check-prefix=MUL %s
; RUN: %kgen-run-passes -expand-divbyconst -divbyconst-expansion-behavior=prep %s \
; RUN:   | FileCheck --check-prefix=PREP %s
; RUN: %kgen-run-passes -expand-divbyconst -divbyconst-expansion-behavior=expand %s \
; RUN:   | FileCheck --check-prefix=EXPAND %s
; RUN: %kgen-run-passes -expand-divbyconst -disable-divbyconst-expansion %s \
; RUN:   | FileCheck --check-prefix=OFF %s

declare void @use(i32)
declare void @use16(i16)
declare void @use64(i64)

; CHECK-LABEL: define void @by7(
; CHECK-NEXT: %dbcx = sext i32 %x to i64
; CHECK-NEXT: %dbcx1 = mul i64 %dbcx, -1840700269
; CHECK-NEXT: %dbcx2 = lshr i64 %dbcx1, 32
; CHECK-NEXT: %dbcx3 = trunc i64 %dbcx2 to i32
; CHECK-NEXT: %dbcx4 = add i32 %dbcx3, %x
; CHECK-NEXT: %dbcx5 = ashr i32 %dbcx4, 2
; CHECK-NEXT: %dbcx6 = lshr i32 %dbcx5, 31
; CHECK-NEXT: %dbcx7 = add i32 %dbcx5, %dbcx6
; CHECK-NEXT: call void @use(i32 %dbcx7)
; CHECK-NEXT: %dbcx8 = zext i32 %x to i64
; CHECK-NEXT: %dbcx9 = mul i64 %dbcx8, 613566757
; CHECK-NEXT: %dbcx10 = lshr i64 %dbcx9, 32
; CHECK-NEXT: %dbcx11 = trunc i64 %dbcx10 to i32
; CHECK-NEXT: %dbcx12 = sub i32 %x, %dbcx11
; CHECK-NEXT: %dbcx13 = lshr i32 %dbcx12, 1
; CHECK-NEXT: %dbcx14 = add i32 %dbcx13, %dbcx11
; CHECK-NEXT: %dbcx15 = lshr i32 %dbcx14, 2
; CHECK-NEXT: call void @use(i32 %dbcx15)
; The derived record of 14: the magic of 7 with one more shift.
; CHECK:      mul i64 %{{.*}}, 613566757
; CHECK:      [[A:%dbcx[0-9]+]] = add i32
; CHECK-NEXT: {{%dbcx[0-9]+}} = lshr i32 [[A]], 3
; Signed 6 has no shift and no correction by x; 12 derives from 3.
; CHECK:      mul i64 %{{.*}}, 715827883
; CHECK-NEXT: lshr i64
; CHECK-NEXT: [[Q6:%dbcx[0-9]+]] = trunc
; CHECK-NEXT: lshr i32 [[Q6]], 31
; CHECK:      mul i64 %{{.*}}, 1431655766
; CHECK-NEXT: lshr i64
; CHECK-NEXT: [[Q12:%dbcx[0-9]+]] = trunc
; CHECK-NEXT: ashr i32 [[Q12]], 2
; CHECK:      ret void
; PREP-LABEL: define void @by7(
; PREP: %q = sdiv i32 %x, 7
; PREP: %u = udiv i32 %x, 7
; OFF-LABEL: define void @by7(
; OFF: %q = sdiv i32 %x, 7
define void @by7(i32 %x) {
  %q = sdiv i32 %x, 7
  call void @use(i32 %q)
  %u = udiv i32 %x, 7
  call void @use(i32 %u)
  %u14 = udiv i32 %x, 14
  call void @use(i32 %u14)
  %q6 = sdiv i32 %x, 6
  call void @use(i32 %q6)
  %q12 = sdiv i32 %x, 12
  call void @use(i32 %q12)
  ret void
}

; srem reuses the later of two equal divisions; without one it creates an
; sdiv, which "prep" leaves and "full" expands.
; CHECK-LABEL: define void @rem(
; CHECK-NOT: {{sdiv i32 %[xy], 7|srem i32 %[xy], [178]|urem}}
; CHECK: = sdiv i32 %x, -1
; CHECK: %r0 = srem i32 %x, 0
; CHECK-NEXT: %rc = srem i32 7, %x
; PREP-LABEL: define void @rem(
; PREP-NEXT: %a = sdiv i32 %x, 7
; PREP-NEXT: call void @use(i32 %a)
; PREP-NEXT: %b = sdiv i32 %x, 7
; PREP-NEXT: call void @use(i32 %b)
; PREP-NEXT: %dbcx = mul i32 %b, 7
; PREP-NEXT: %dbcx1 = sub i32 %x, %dbcx
; PREP-NEXT: call void @use(i32 %dbcx1)
; PREP-NEXT: %dbcx2 = sdiv i32 %y, 7
; PREP-NEXT: %dbcx3 = mul i32 %dbcx2, 7
; PREP-NEXT: %dbcx4 = sub i32 %y, %dbcx3
; PREP-NEXT: call void @use(i32 %dbcx4)
; PREP-NEXT: %dbcx5 = and i32 %x, 7
; PREP-NEXT: call void @use(i32 %dbcx5)
; PREP-NEXT: %dbcx6 = xor i32 %x, -1
; PREP-NEXT: %dbcx7 = add i32 %dbcx6, 1
; PREP-NEXT: %dbcx8 = and i32 %dbcx7, 7
; PREP-NEXT: %dbcx9 = xor i32 %dbcx8, -1
; PREP-NEXT: %dbcx10 = add i32 %dbcx9, 1
; PREP-NEXT: %dbcx11 = and i32 %x, 7
; PREP-NEXT: %dbcx12 = icmp slt i32 %x, 0
; PREP-NEXT: %dbcx13 = select i1 %dbcx12, i32 %dbcx10, i32 %dbcx11
; PREP-NEXT: call void @use(i32 %dbcx13)
; PREP-NEXT: call void @use(i32 0)
; PREP-NEXT: %dbcx14 = sdiv i32 %x, -1
; PREP-NEXT: %dbcx15 = mul i32 %dbcx14, -1
; PREP-NEXT: %dbcx16 = sub i32 %x, %dbcx15
; PREP-NEXT: %r0 = srem i32 %x, 0
; PREP-NEXT: %rc = srem i32 7, %x
; EXPAND-LABEL: define void @rem(
; EXPAND: %r = srem i32 %x, 7
; EXPAND: %r8 = srem i32 %x, 8
define void @rem(i32 %x, i32 %y) {
  %a = sdiv i32 %x, 7
  call void @use(i32 %a)
  %b = sdiv i32 %x, 7
  call void @use(i32 %b)
  %r = srem i32 %x, 7
  call void @use(i32 %r)
  %ry = srem i32 %y, 7
  call void @use(i32 %ry)
  %u8 = urem i32 %x, 8
  call void @use(i32 %u8)
  %r8 = srem i32 %x, 8
  call void @use(i32 %r8)
  %r1 = srem i32 %x, 1
  call void @use(i32 %r1)
  %rm1 = srem i32 %x, -1
  %r0 = srem i32 %x, 0
  %rc = srem i32 7, %x
  call void @use(i32 %rm1)
  call void @use(i32 %r0)
  call void @use(i32 %rc)
  ret void
}

; Powers of two, the limits of the signed range and widths.
; CHECK-LABEL: define void @edges(
; CHECK-NEXT: call void @use(i32 %x)
; CHECK-NEXT: %m1 = sdiv i32 %x, -1
; CHECK-NEXT: call void @use(i32 %m1)
; CHECK-NEXT: %dbcx = lshr i32 %x, 3
; CHECK:      mul i64 %{{.*}}, 2147483649
; CHECK-NEXT: lshr i64
; CHECK-NEXT: trunc
; CHECK-NEXT: [[U:%dbcx[0-9]+]] = lshr i32 %{{.*}}, 31
; CHECK-NEXT: call void @use(i32 [[U]])
; CHECK:      [[S1:%dbcx[0-9]+]] = ashr i64 %y, 63
; CHECK-NEXT: [[S2:%dbcx[0-9]+]] = lshr i64 [[S1]], 61
; CHECK-NEXT: [[S3:%dbcx[0-9]+]] = add i64 %y, [[S2]]
; CHECK-NEXT: {{%dbcx[0-9]+}} = ashr i64 [[S3]], 3
; CHECK:      %w10 = sdiv i64 %y, 10
; CHECK-NEXT: %wmin = sdiv i64 %y, -9223372036854775808
; CHECK:      sext i16 %h to i32
; CHECK-NEXT: sext i32
; CHECK-NEXT: mul i64
; CHECK:      trunc i32 %{{.*}} to i16
; CHECK:      mul i64 %{{.*}}, 2147483647
; CHECK:      sub i32 %{{.*}}, %x
; CHECK-NEXT: ashr i32 %{{.*}}, 30
; MUL-LABEL: define void @edges(
; MUL-NOT: lshr i32 %x, 3
; MUL: %w8 = sdiv i64 %y, 8
define void @edges(i32 %x, i64 %y, i16 %h) {
  %one = sdiv i32 %x, 1
  call void @use(i32 %one)
  %m1 = sdiv i32 %x, -1
  call void @use(i32 %m1)
  %u8 = udiv i32 %x, 8
  call void @use(i32 %u8)
  %umax = udiv i32 %x, 4294967295
  call void @use(i32 %umax)
  %w8 = sdiv i64 %y, 8
  call void @use64(i64 %w8)
  %w10 = sdiv i64 %y, 10
  %wmin = sdiv i64 %y, -9223372036854775808
  call void @use64(i64 %w10)
  call void @use64(i64 %wmin)
  %s16 = sdiv i16 %h, -7
  call void @use16(i16 %s16)
  %min = sdiv i32 %x, -2147483648
  call void @use(i32 %min)
  ret void
}
