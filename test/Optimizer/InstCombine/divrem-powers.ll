; Unsigned division and remainder by a shifted power of two or by a select
; of two powers of two become shifts and masks (the select of two shifts or
; masks of x then shares them).
; RUN: %kgen-run-passes -instcombine %s | FileCheck %s

target datalayout = "e-p:32:32:32-i1:8:8-i8:8:8-i16:16:16-i32:32:32-i64:32:32-f32:32:32-f64:32:32-n32"

declare void @use(i32)

; CHECK-LABEL: define void @powers(
; CHECK-NEXT: %s4 = shl i32 4, %n
; CHECK-NEXT: %[[N4:.*]] = add i32 %n, 2
; CHECK-NEXT: %d1 = lshr i32 %x, %[[N4]]
; CHECK-NEXT: %d2 = lshr i32 %x, %n
; CHECK-NEXT: %[[S:.*]] = select i1 %c, i32 1, i32 4
; CHECK-NEXT: %d3 = lshr i32 %x, %[[S]]
; CHECK-NEXT: %[[M:.*]] = add i32 %s4, -1
; CHECK-NEXT: %r1 = and i32 %[[M]], %x
; CHECK-NEXT: %[[M2:.*]] = select i1 %c, i32 1, i32 15
; CHECK-NEXT: %r2 = and i32 %[[M2]], %x
; CHECK-NEXT: %s3 = shl i32 3, %n
; CHECK-NEXT: %r3 = urem i32 %x, %s3
define void @powers(i32 %x, i32 %n, i1 %c) {
  %s4 = shl i32 4, %n
  %d1 = udiv i32 %x, %s4
  %s1 = shl i32 1, %n
  %d2 = udiv i32 %x, %s1
  %p = select i1 %c, i32 2, i32 16
  %d3 = udiv i32 %x, %p
  %r1 = urem i32 %x, %s4
  %r2 = urem i32 %x, %p
  ; 3 is no power of two
  %s3 = shl i32 3, %n
  %r3 = urem i32 %x, %s3
  call void @use(i32 %d1)
  call void @use(i32 %d2)
  call void @use(i32 %d3)
  call void @use(i32 %r1)
  call void @use(i32 %r2)
  call void @use(i32 %r3)
  ret void
}
