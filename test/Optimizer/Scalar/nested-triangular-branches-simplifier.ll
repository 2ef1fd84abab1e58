; Two-level clamps written as nested branches become a maximum call and a
; minimum call in the root, which then holds the join's instructions; the
; bounds must come from both sides, in order, with one signedness, on one
; 8-, 16- or 32-bit value.
; RUN: %kgen-run-passes -nested-triangular-branches-simplifier \
; RUN:   -enable-to-simplify-nested-triangular-branches %s | FileCheck %s
; RUN: %kgen-run-passes -nested-triangular-branches-simplifier %s \
; RUN:   | FileCheck --check-prefix=OFF %s

target datalayout = "e-p:32:32-i64:32"

; OFF-NOT: call {{.*}}@llvm.velmor

; CHECK-LABEL: define i32 @signed(
; CHECK-NEXT: root:
; CHECK-NEXT:   %max = call i32 @llvm.velmor.smax.i32(i32 0, i32 %x)
; CHECK-NEXT:   %min = call i32 @llvm.velmor.smin.i32(i32 100, i32 %max)
; CHECK-NEXT:   ret i32 %min
; CHECK-NEXT: }
define i32 @signed(i32 %x) {
root:
  %c1 = icmp sgt i32 %x, 100
  br i1 %c1, label %join, label %inner
inner:
  %c2 = icmp slt i32 %x, 0
  br i1 %c2, label %join, label %middle
middle:
  br label %join
join:
  %p = phi i32 [ 100, %root ], [ 0, %inner ], [ %x, %middle ]
  ret i32 %p
}

; CHECK-LABEL: define i32 @unsigned(
; CHECK-NEXT: root:
; CHECK-NEXT:   %max = call i32 @llvm.velmor.umax.i32(i32 10, i32 %x)
; CHECK-NEXT:   %min = call i32 @llvm.velmor.umin.i32(i32 100, i32 %max)
; CHECK-NEXT:   ret i32 %min
define i32 @unsigned(i32 %x) {
root:
  %c1 = icmp ugt i32 %x, 100
  br i1 %c1, label %join, label %inner
inner:
  %c2 = icmp ult i32 %x, 10
  br i1 %c2, label %join, label %middle
middle:
  br label %join
join:
  %p = phi i32 [ 100, %root ], [ 10, %inner ], [ %x, %middle ]
  ret i32 %p
}

; The join on the false edges, the constant on the left.
; CHECK-LABEL: define i32 @reversed(
; CHECK-NEXT: root:
; CHECK-NEXT:   %max = call i32 @llvm.velmor.smax.i32(i32 0, i32 %x)
; CHECK-NEXT:   %min = call i32 @llvm.velmor.smin.i32(i32 100, i32 %max)
; CHECK-NEXT:   ret i32 %min
define i32 @reversed(i32 %x) {
root:
  %c1 = icmp sge i32 100, %x
  br i1 %c1, label %inner, label %join
inner:
  %c2 = icmp sge i32 %x, 0
  br i1 %c2, label %middle, label %join
middle:
  br label %join
join:
  %p = phi i32 [ 100, %root ], [ 0, %inner ], [ %x, %middle ]
  ret i32 %p
}

; A narrower PHI node: the calls work on i32 and a truncation follows.
; CHECK-LABEL: define i8 @narrow(
; CHECK-NEXT: root:
; CHECK-NEXT:   %max = call i32 @llvm.velmor.smax.i32(i32 0, i32 %x)
; CHECK-NEXT:   %min = call i32 @llvm.velmor.smin.i32(i32 100, i32 %max)
; CHECK-NEXT:   %p.tr = trunc i32 %min to i8
; CHECK-NEXT:   ret i8 %p.tr
define i8 @narrow(i32 %x) {
root:
  %c1 = icmp sgt i32 %x, 100
  br i1 %c1, label %join, label %inner
inner:
  %c2 = icmp slt i32 %x, 0
  br i1 %c2, label %join, label %middle
middle:
  %t = trunc i32 %x to i8
  br label %join
join:
  %p = phi i8 [ 100, %root ], [ 0, %inner ], [ %t, %middle ]
  ret i8 %p
}

; Equal bounds are a clamp too.
; CHECK-LABEL: define i16 @equal_bounds(
; CHECK:        %max = call i16 @llvm.velmor.smax.i16(i16 50, i16 %x)
; CHECK-NEXT:   %min = call i16 @llvm.velmor.smin.i16(i16 50, i16 %max)
define i16 @equal_bounds(i16 %x) {
root:
  %c1 = icmp sgt i16 %x, 50
  br i1 %c1, label %join, label %inner
inner:
  %c2 = icmp slt i16 %x, 50
  br i1 %c2, label %join, label %middle
middle:
  br label %join
join:
  %p = phi i16 [ 50, %root ], [ 50, %inner ], [ %x, %middle ]
  ret i16 %p
}

; Left alone: bounds out of order, two upper bounds, mixed signedness, two
; variables, 64 bits, an equality compare, an addition in the middle, a
; root value that is no constant, a function of inline assembly.
; CHECK-LABEL: define i32 @out_of_order(
; CHECK: br i1 %c2
; CHECK-LABEL: define i32 @same_side(
; CHECK: br i1 %c2
; CHECK-LABEL: define i32 @mixed_sign(
; CHECK: br i1 %c2
; CHECK-LABEL: define i32 @two_vars(
; CHECK: br i1 %c2
; CHECK-LABEL: define i64 @wide(
; CHECK: br i1 %c2
; CHECK-LABEL: define i32 @equality(
; CHECK: br i1 %c2
; CHECK-LABEL: define i32 @extra_inst(
; CHECK: br i1 %c2
; CHECK-LABEL: define i32 @root_variable(
; CHECK: br i1 %c2
; CHECK-LABEL: define i32 @inline_asm(
; CHECK: br i1 %c2
define i32 @out_of_order(i32 %x) {
root:
  %c1 = icmp sgt i32 %x, 0
  br i1 %c1, label %join, label %inner
inner:
  %c2 = icmp slt i32 %x, 100
  br i1 %c2, label %join, label %middle
middle:
  br label %join
join:
  %p = phi i32 [ 0, %root ], [ 100, %inner ], [ %x, %middle ]
  ret i32 %p
}
define i32 @same_side(i32 %x) {
root:
  %c1 = icmp sgt i32 %x, 100
  br i1 %c1, label %join, label %inner
inner:
  %c2 = icmp sgt i32 %x, 50
  br i1 %c2, label %join, label %middle
middle:
  br label %join
join:
  %p = phi i32 [ 100, %root ], [ 50, %inner ], [ %x, %middle ]
  ret i32 %p
}
define i32 @mixed_sign(i32 %x) {
root:
  %c1 = icmp sgt i32 %x, 100
  br i1 %c1, label %join, label %inner
inner:
  %c2 = icmp ult i32 %x, 10
  br i1 %c2, label %join, label %middle
middle:
  br label %join
join:
  %p = phi i32 [ 100, %root ], [ 10, %inner ], [ %x, %middle ]
  ret i32 %p
}
define i32 @two_vars(i32 %x, i32 %y) {
root:
  %c1 = icmp sgt i32 %x, 100
  br i1 %c1, label %join, label %inner
inner:
  %c2 = icmp slt i32 %y, 0
  br i1 %c2, label %join, label %middle
middle:
  br label %join
join:
  %p = phi i32 [ 100, %root ], [ 0, %inner ], [ %x, %middle ]
  ret i32 %p
}
define i64 @wide(i64 %x) {
root:
  %c1 = icmp sgt i64 %x, 100
  br i1 %c1, label %join, label %inner
inner:
  %c2 = icmp slt i64 %x, 0
  br i1 %c2, label %join, label %middle
middle:
  br label %join
join:
  %p = phi i64 [ 100, %root ], [ 0, %inner ], [ %x, %middle ]
  ret i64 %p
}
define i32 @equality(i32 %x) {
root:
  %c1 = icmp sgt i32 %x, 100
  br i1 %c1, label %join, label %inner
inner:
  %c2 = icmp eq i32 %x, 0
  br i1 %c2, label %join, label %middle
middle:
  br label %join
join:
  %p = phi i32 [ 100, %root ], [ 0, %inner ], [ %x, %middle ]
  ret i32 %p
}
define i32 @extra_inst(i32 %x) {
root:
  %c1 = icmp sgt i32 %x, 100
  br i1 %c1, label %join, label %inner
inner:
  %c2 = icmp slt i32 %x, 0
  br i1 %c2, label %join, label %middle
middle:
  %a = add i32 %x, 1
  br label %join
join:
  %p = phi i32 [ 100, %root ], [ 0, %inner ], [ %a, %middle ]
  ret i32 %p
}
define i32 @root_variable(i32 %x, i32 %y) {
root:
  %c1 = icmp sgt i32 %x, 100
  br i1 %c1, label %join, label %inner
inner:
  %c2 = icmp slt i32 %x, 0
  br i1 %c2, label %join, label %middle
middle:
  br label %join
join:
  %p = phi i32 [ %y, %root ], [ 0, %inner ], [ %x, %middle ]
  ret i32 %p
}
define i32 @inline_asm(i32 %x) "velmor-inlineasm" {
root:
  %c1 = icmp sgt i32 %x, 100
  br i1 %c1, label %join, label %inner
inner:
  %c2 = icmp slt i32 %x, 0
  br i1 %c2, label %join, label %middle
middle:
  br label %join
join:
  %p = phi i32 [ 100, %root ], [ 0, %inner ], [ %x, %middle ]
  ret i32 %p
}
