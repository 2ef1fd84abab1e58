; A jump table over the whole range of a byte: its range check can never
; fail and folds away, so the switch block falls through to the table jump
; and must not keep the default block as a successor.
; RUN: kgen-as %s -o %t.bc
; RUN: kgenvekt -march=vekt -optimize-level=nothing -verify-machineinstrs -o - %t.bc | FileCheck %s
; RUN: kgenvekt -march=vekt -optimize-level=default -verify-machineinstrs -o - %t.bc | FileCheck %s
; RUN: kgenvekt -march=vekt -optimize-level=size -verify-machineinstrs -o - %t.bc | FileCheck %s
; RUN: kgenvekt -march=vekt -optimize-level=speed -verify-machineinstrs -o - %t.bc | FileCheck %s
; RUN: kgenvekt -march=vekt -case=table -verify-machineinstrs -o - %t.bc | FileCheck %s

; CHECK-LABEL: _dispatch:
; CHECK-NOT: CMP
; CHECK: .swmov
target datalayout = "e-p:32:32:32-i1:8:8-i8:8:8-i16:16:16-i32:32:32-i64:32:32-f32:32:32-f64:32:32-n32"

declare void @use(i32)

define void @dispatch(i8* %p) {
  %op = load i8, i8* %p, align 1
  switch i8 %op, label %other [
    i8 -128, label %c0
    i8 -124, label %c1
    i8 -120, label %c2
    i8 -116, label %c0
    i8 -112, label %c1
    i8 -108, label %c2
    i8 -104, label %c0
    i8 -100, label %c1
    i8 -96, label %c2
    i8 -92, label %c0
    i8 -88, label %c1
    i8 -84, label %c2
    i8 -80, label %c0
    i8 -76, label %c1
    i8 -72, label %c2
    i8 -68, label %c0
    i8 -64, label %c1
    i8 -60, label %c2
    i8 -56, label %c0
    i8 -52, label %c1
    i8 -48, label %c2
    i8 -44, label %c0
    i8 -40, label %c1
    i8 -36, label %c2
    i8 -32, label %c0
    i8 -28, label %c1
    i8 -24, label %c2
    i8 -20, label %c0
    i8 -16, label %c1
    i8 -12, label %c2
    i8 -8, label %c0
    i8 -4, label %c1
    i8 0, label %c2
    i8 4, label %c0
    i8 8, label %c1
    i8 12, label %c2
    i8 16, label %c0
    i8 20, label %c1
    i8 24, label %c2
    i8 28, label %c0
    i8 32, label %c1
    i8 36, label %c2
    i8 40, label %c0
    i8 44, label %c1
    i8 48, label %c2
    i8 52, label %c0
    i8 56, label %c1
    i8 60, label %c2
    i8 64, label %c0
    i8 68, label %c1
    i8 72, label %c2
    i8 76, label %c0
    i8 80, label %c1
    i8 84, label %c2
    i8 88, label %c0
    i8 92, label %c1
    i8 96, label %c2
    i8 100, label %c0
    i8 104, label %c1
    i8 108, label %c2
    i8 112, label %c0
    i8 116, label %c1
    i8 120, label %c2
    i8 124, label %c0
    i8 127, label %c1
  ]
c0:
  call void @use(i32 0)
  ret void
c1:
  call void @use(i32 1)
  ret void
c2:
  call void @use(i32 2)
  ret void
other:
  call void @use(i32 -1)
  ret void
}
