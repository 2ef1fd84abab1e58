; Branches choosing a maximum, minimum or absolute value for a PHI node
; become intrinsic calls in the head; anything else stays a branch, and no
; arm instruction is moved unless the conversion happens.
; RUN: %kgen-run-passes -selectconversion %s | FileCheck %s
; RUN: %kgen-run-passes -selectconversion -selectconversion-disable %s \
; RUN:   | FileCheck --check-prefix=OFF %s
; RUN: %kgen-run-passes -selectconversion -selectconversion-disable-phi-to-select %s \
; RUN:   | FileCheck --check-prefix=OFF %s

target datalayout = "e-p:32:32-i64:32"

; CHECK-LABEL: define i32 @diamond(
; CHECK-NEXT: entry:
; CHECK-NEXT:   %min = call i32 @llvm.velmor.smin.i32(i32 %b, i32 %a)
; CHECK-NEXT:   br label %j
; CHECK:      j:
; CHECK-NEXT:   ret i32 %min
; OFF-LABEL: define i32 @diamond(
; OFF: phi
define i32 @diamond(i32 %a, i32 %b) {
entry:
  %c = icmp slt i32 %a, %b
  br i1 %c, label %t, label %f
t:
  br label %j
f:
  br label %j
j:
  %p = phi i32 [ %a, %t ], [ %b, %f ]
  ret i32 %p
}

; A third entry stays; the head gets one entry for the call.
; CHECK-LABEL: define i32 @diamond_three(
; CHECK:        %max = call i32 @llvm.velmor.smax.i32(i32 %b, i32 %a)
; CHECK-NEXT:   br label %j
; CHECK:        %p = phi i32 [ 0, %other ], [ %max, %head ]
define i32 @diamond_three(i32 %a, i32 %b, i1 %o) {
entry:
  br i1 %o, label %other, label %head
other:
  br label %j
head:
  %c = icmp sgt i32 %a, %b
  br i1 %c, label %t, label %f
t:
  br label %j
f:
  br label %j
j:
  %p = phi i32 [ %a, %t ], [ 0, %other ], [ %b, %f ]
  ret i32 %p
}

; The triangle is oriented by its arm: 100 where x > 99, x otherwise, is a
; minimum with the arm on either edge.
; CHECK-LABEL: define i32 @triangle_true(
; CHECK: %min = call i32 @llvm.velmor.smin.i32(i32 100, i32 %x)
; CHECK-LABEL: define i32 @triangle_false(
; CHECK: %min = call i32 @llvm.velmor.smin.i32(i32 100, i32 %x)
define i32 @triangle_true(i32 %x) {
entry:
  %c = icmp sgt i32 %x, 99
  br i1 %c, label %arm, label %j
arm:
  br label %j
j:
  %p = phi i32 [ 100, %arm ], [ %x, %entry ]
  ret i32 %p
}
define i32 @triangle_false(i32 %x) {
entry:
  %c = icmp sgt i32 %x, 99
  br i1 %c, label %j, label %arm
arm:
  br label %j
j:
  %p = phi i32 [ %x, %arm ], [ 100, %entry ]
  ret i32 %p
}

; The negation computed in an arm moves into the head for an absolute value.
; CHECK-LABEL: define i32 @abs(
; CHECK-NEXT: entry:
; CHECK-NEXT:   %abs = call i32 @llvm.velmor.abs.i32(i32 %x)
; CHECK-NEXT:   br label %j
define i32 @abs(i32 %x) {
entry:
  %c = icmp slt i32 %x, 0
  br i1 %c, label %neg, label %pos
neg:
  %n = sub i32 0, %x
  br label %j
pos:
  br label %j
j:
  %p = phi i32 [ %n, %neg ], [ %x, %pos ]
  ret i32 %p
}

; Left alone: an arm that computes an addition, an equality compare, a
; small constant, a join with two PHI nodes, a compare with a second use,
; a function of inline assembly.
; CHECK-LABEL: define i32 @add_arm(
; CHECK: br i1
; CHECK-LABEL: define i32 @equality(
; CHECK: br i1
; CHECK-LABEL: define i32 @small_constant(
; CHECK: br i1
; CHECK-LABEL: define i32 @two_phis(
; CHECK: br i1
; CHECK-LABEL: define i32 @compare_used_twice(
; CHECK: br i1
; CHECK-LABEL: define i32 @inline_asm(
; CHECK: br i1
define i32 @add_arm(i32 %a, i32 %b) {
entry:
  %c = icmp slt i32 %a, %b
  br i1 %c, label %t, label %f
t:
  %s = add i32 %a, 1
  br label %j
f:
  br label %j
j:
  %p = phi i32 [ %s, %t ], [ %b, %f ]
  ret i32 %p
}
define i32 @equality(i32 %a, i32 %b) {
entry:
  %c = icmp eq i32 %a, %b
  br i1 %c, label %t, label %f
t:
  br label %j
f:
  br label %j
j:
  %p = phi i32 [ %a, %t ], [ %b, %f ]
  ret i32 %p
}
define i32 @small_constant(i32 %x) {
entry:
  %c = icmp sgt i32 %x, 9
  br i1 %c, label %arm, label %j
arm:
  br label %j
j:
  %p = phi i32 [ 10, %arm ], [ %x, %entry ]
  ret i32 %p
}
define i32 @two_phis(i32 %a, i32 %b) {
entry:
  %c = icmp slt i32 %a, %b
  br i1 %c, label %t, label %f
t:
  br label %j
f:
  br label %j
j:
  %p = phi i32 [ %a, %t ], [ %b, %f ]
  %q = phi i32 [ 1, %t ], [ 2, %f ]
  %r = add i32 %p, %q
  ret i32 %r
}
define i32 @compare_used_twice(i32 %a, i32 %b, i1* %out) {
entry:
  %c = icmp slt i32 %a, %b
  store i1 %c, i1* %out
  br i1 %c, label %t, label %f
t:
  br label %j
f:
  br label %j
j:
  %p = phi i32 [ %a, %t ], [ %b, %f ]
  ret i32 %p
}
define i32 @inline_asm(i32 %a, i32 %b) "velmor-inlineasm" {
entry:
  %c = icmp slt i32 %a, %b
  br i1 %c, label %t, label %f
t:
  br label %j
f:
  br label %j
j:
  %p = phi i32 [ %a, %t ], [ %b, %f ]
  ret i32 %p
}

; n > 0 ? *q : 100 is no maximum or minimum: the loads stay in their arms,
; where they run only when n > 0 (q may be null; one load is volatile).
; CHECK-LABEL: define i32 @load_arm(
; CHECK-NEXT: entry:
; CHECK-NEXT:   %c = icmp sgt i32 %n, 99
; CHECK-NEXT:   br i1 %c, label %arm, label %j
; CHECK:      arm:
; CHECK-NEXT:   %v = load i32, i32* %q
; CHECK-LABEL: define i32 @volatile_arm(
; CHECK-NEXT: entry:
; CHECK-NEXT:   %c = icmp sgt i32 %n, 99
; CHECK-NEXT:   br i1 %c, label %t, label %f
; CHECK:      t:
; CHECK-NEXT:   %v = load volatile i32, i32* %q
; CHECK:      f:
; CHECK-NEXT:   %w = load i32, i32* %r
define i32 @load_arm(i32 %n, i32* %q) {
entry:
  %c = icmp sgt i32 %n, 99
  br i1 %c, label %arm, label %j
arm:
  %v = load i32, i32* %q
  br label %j
j:
  %p = phi i32 [ %v, %arm ], [ 100, %entry ]
  ret i32 %p
}
define i32 @volatile_arm(i32 %n, i32* %q, i32* %r) {
entry:
  %c = icmp sgt i32 %n, 99
  br i1 %c, label %t, label %f
t:
  %v = load volatile i32, i32* %q
  br label %j
f:
  %w = load i32, i32* %r
  br label %j
j:
  %p = phi i32 [ %v, %t ], [ %w, %f ]
  ret i32 %p
}
