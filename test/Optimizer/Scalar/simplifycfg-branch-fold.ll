; A block that only computes its branch condition folds into a conditional
; predecessor sharing a destination: the conditions are combined with an and
; or an or (the predecessor's inverted when needed). A byte mask in front of
; the comparison comes along only where both masked tests merge into one.
; A branch on a PHI node of constants is threaded past its small block. A
; branch alone in its block merges into a predecessor's branch to a shared
; destination; one that a predecessor's branch on the same condition decides
; gets that value through a PHI node and is threaded.
; RUN: %kgen-run-passes -simplifycfg %s | FileCheck %s

target datalayout = "e-p:32:32-i64:32"

%llvm.dbg.anchor.type = type { i32, i32 }
%llvm.dbg.compile_unit.type = type { i32, { }*, i32, i8*, i8*, i8*, i1, i8*, { }*, i32 }
@llvm.dbg.compile_units = linkonce constant %llvm.dbg.anchor.type { i32 393216, i32 17 }, section "llvm.metadata"
@.str.file = internal constant [7 x i8] c"fold.c\00", section "llvm.metadata"
@.str.dir = internal constant [2 x i8] c".\00", section "llvm.metadata"
@llvm.dbg.compile_unit = internal constant %llvm.dbg.compile_unit.type { i32 393233, { }* bitcast (%llvm.dbg.anchor.type* @llvm.dbg.compile_units to { }*), i32 1, i8* getelementptr ([7 x i8], [7 x i8]* @.str.file, i32 0, i32 0), i8* getelementptr ([2 x i8], [2 x i8]* @.str.dir, i32 0, i32 0), i8* getelementptr ([2 x i8], [2 x i8]* @.str.dir, i32 0, i32 0), i1 true, i8* null, { }* null, i32 1 }, section "llvm.metadata"

declare void @llvm.dbg.stoppoint(i32, i32, { }*)
declare void @f1()
declare void @f2()
declare void @f3()

; The false destinations agree: an and. A stop point between the compare and
; the branch does not count.
; CHECK-LABEL: define void @both(
; CHECK:         %c1 = icmp sgt i32 %a, 0
; CHECK-NEXT:    %c2 = icmp slt i32 %b, 10
; CHECK-NEXT:    %bothcond = and i1 %c1, %c2
; CHECK-NEXT:    br i1 %bothcond, label %yes, label %no
define void @both(i32 %a, i32 %b) {
entry:
  %c1 = icmp sgt i32 %a, 0
  br i1 %c1, label %second, label %no
second:
  %c2 = icmp slt i32 %b, 10
  call void @llvm.dbg.stoppoint(i32 3, i32 0, { }* bitcast (%llvm.dbg.compile_unit.type* @llvm.dbg.compile_unit to { }*))
  br i1 %c2, label %yes, label %no
yes:
  call void @f1()
  ret void
no:
  call void @f2()
  ret void
}

; The predecessor reaches the block on its true edge and the block's true
; destination on its false one: an or of the inverted condition.
; CHECK-LABEL: define void @inverted(
; CHECK:         %c1.not = xor i1 %c1, true
; CHECK-NEXT:    %c2 = icmp slt i32 %b, 10
; CHECK-NEXT:    %bothcond = or i1 %c1.not, %c2
; CHECK-NEXT:    br i1 %bothcond, label %yes, label %no
define void @inverted(i32 %a, i32 %b) {
entry:
  %c1 = icmp sgt i32 %a, 0
  br i1 %c1, label %second, label %yes
second:
  %c2 = icmp slt i32 %b, 10
  br i1 %c2, label %yes, label %no
yes:
  call void @f1()
  ret void
no:
  call void @f2()
  ret void
}

; Two bit tests of one byte against zero, both on the and side: the mask is
; cloned with the compare.
; CHECK-LABEL: define void @mask_i8(
; CHECK:         %m2.clone = and i8 %x, 1
; CHECK-NEXT:    %c2 = icmp eq i8 %m2.clone, 0
; CHECK-NEXT:    %bothcond = and i1 %c1, %c2
define void @mask_i8(i8 %x) {
entry:
  %m1 = and i8 %x, 2
  %c1 = icmp eq i8 %m1, 0
  br i1 %c1, label %second, label %no
second:
  %m2 = and i8 %x, 1
  %c2 = icmp eq i8 %m2, 0
  br i1 %c2, label %yes, label %no
yes:
  call void @f1()
  ret void
no:
  call void @f2()
  ret void
}

; What stays: a mask of a wider value; the mask on the or side, which would
; need inequality tests; a condition that may trap when computed early; a
; block that branches to itself.
; CHECK-LABEL: define void @mask_i16(
; CHECK:       second:
; CHECK-NEXT:    %m2 = and i16 %x, 1
define void @mask_i16(i16 %x) {
entry:
  %m1 = and i16 %x, 2
  %c1 = icmp eq i16 %m1, 0
  br i1 %c1, label %second, label %no
second:
  %m2 = and i16 %x, 1
  %c2 = icmp eq i16 %m2, 0
  br i1 %c2, label %yes, label %no
yes:
  call void @f1()
  ret void
no:
  call void @f2()
  ret void
}

; CHECK-LABEL: define void @mask_or(
; CHECK:       second:
; CHECK-NEXT:    %m2 = and i8 %x, 1
define void @mask_or(i8 %x) {
entry:
  %m1 = and i8 %x, 2
  %c1 = icmp eq i8 %m1, 0
  br i1 %c1, label %second, label %yes
second:
  %m2 = and i8 %x, 1
  %c2 = icmp eq i8 %m2, 0
  br i1 %c2, label %yes, label %no
yes:
  call void @f1()
  ret void
no:
  call void @f2()
  ret void
}

; CHECK-LABEL: define void @trapping(
; CHECK:       second:
; CHECK-NEXT:    %d = sdiv i32 100, %b
define void @trapping(i32 %a, i32 %b) {
entry:
  %c1 = icmp sgt i32 %a, 0
  br i1 %c1, label %second, label %no
second:
  %d = sdiv i32 100, %b
  %c2 = icmp slt i32 %d, 10
  br i1 %c2, label %yes, label %no
yes:
  call void @f1()
  ret void
no:
  call void @f2()
  ret void
}

; CHECK-LABEL: define void @self_loop(
; CHECK:       second:
; CHECK-NEXT:    %c2 = icmp slt i32 %b, 10
; CHECK-NEXT:    br i1 %c2, label %second, label %no
define void @self_loop(i32 %a, i32 %b) {
entry:
  %c1 = icmp sgt i32 %a, 0
  br i1 %c1, label %second, label %no
second:
  %c2 = icmp slt i32 %b, 10
  br i1 %c2, label %second, label %no
no:
  call void @f2()
  ret void
}

; The predecessor that brings true goes straight to %t with its own copy of
; the block's instructions; the other keeps the block.
; CHECK-LABEL: define i32 @phi_cond(
; CHECK:       a:
; CHECK-NEXT:    call void @f1()
; CHECK-NEXT:    %y.c = add i32 %x, 1
; CHECK-NEXT:    store i32 %y.c, i32* @g
; CHECK-NEXT:    ret i32 1
; CHECK:       b:
; CHECK-NEXT:    call void @f2()
; CHECK-NEXT:    %y = add i32 %x, 1
; CHECK-NEXT:    store i32 %y, i32* @g
@g = global i32 0
define i32 @phi_cond(i1 %p, i32 %x) {
entry:
  br i1 %p, label %a, label %b
a:
  call void @f1()
  br label %join
b:
  call void @f2()
  br label %join
join:
  %c = phi i1 [ true, %a ], [ %p, %b ]
  %y = add i32 %x, 1
  store i32 %y, i32* @g
  br i1 %c, label %t, label %e
t:
  ret i32 1
e:
  ret i32 2
}

; Eleven instructions besides the branch may be threaded, twelve may not
; (the PHI node counts, the stop point does not).
; CHECK-LABEL: define i32 @eleven(
; CHECK-NOT:   phi
; CHECK:         %y8.c = add i32 %y7.c, 1
; CHECK-NOT:   phi
; CHECK-LABEL: define i32 @twelve(
; CHECK:       %c = phi i1 [ true, %a ], [ %p, %b ]
define i32 @eleven(i1 %p, i32 %x) {
entry:
  br i1 %p, label %a, label %b
a:
  call void @f1()
  br label %join
b:
  call void @f2()
  br label %join
join:
  %c = phi i1 [ true, %a ], [ %p, %b ]
  %y1 = add i32 %x, 1
  %y2 = add i32 %y1, 1
  %y3 = add i32 %y2, 1
  %y4 = add i32 %y3, 1
  %y5 = add i32 %y4, 1
  %y6 = add i32 %y5, 1
  %y7 = add i32 %y6, 1
  %y8 = add i32 %y7, 1
  call void @llvm.dbg.stoppoint(i32 3, i32 0, { }* bitcast (%llvm.dbg.compile_unit.type* @llvm.dbg.compile_unit to { }*))
  store i32 %y8, i32* @g
  call void @f1()
  br i1 %c, label %t, label %e
t:
  ret i32 1
e:
  ret i32 2
}

define i32 @twelve(i1 %p, i32 %x) {
entry:
  br i1 %p, label %a, label %b
a:
  call void @f1()
  br label %join
b:
  call void @f2()
  br label %join
join:
  %c = phi i1 [ true, %a ], [ %p, %b ]
  %y1 = add i32 %x, 1
  %y2 = add i32 %y1, 1
  %y3 = add i32 %y2, 1
  %y4 = add i32 %y3, 1
  %y5 = add i32 %y4, 1
  %y6 = add i32 %y5, 1
  %y7 = add i32 %y6, 1
  %y8 = add i32 %y7, 1
  %y9 = add i32 %y8, 1
  store i32 %y9, i32* @g
  call void @f1()
  br i1 %c, label %t, label %e
t:
  ret i32 1
e:
  ret i32 2
}

; The shared destination's PHI node selects what the predecessor brought.
; CHECK-LABEL: define i32 @merge(
; CHECK:         %brmerge = or i1 %p, %q
; CHECK-NEXT:    %.mux = select i1 %p, i32 1, i32 %x
; CHECK-NEXT:    br i1 %brmerge, label %common, label %other
; CHECK:         ret i32 %.mux
define i32 @merge(i1 %p, i1 %q, i32 %x) {
entry:
  call void @f3()
  br i1 %p, label %common, label %second
second:
  br i1 %q, label %common, label %other
common:
  %v = phi i32 [ 1, %entry ], [ %x, %second ]
  call void @f1()
  ret i32 %v
other:
  call void @f2()
  ret i32 0
}

; The merged branch would lead back into the loop it leaves: an explicit
; endless loop takes its place.
; CHECK-LABEL: define void @spin(
; CHECK:         %brmerge = or i1 %p, %q
; CHECK-NEXT:    br i1 %brmerge, label %out, label %infloop
; CHECK:       infloop:
; CHECK-NEXT:    br label %infloop
define void @spin(i1 %p, i1 %q) {
entry:
  call void @f3()
  br i1 %p, label %out, label %spin
spin:
  br i1 %q, label %out, label %spin
out:
  call void @f1()
  ret void
}

; %c reaches %join only when %p holds: it goes straight on to %x with a copy
; of %join's call; %d keeps %join.
; CHECK-LABEL: define void @samecond(
; CHECK:       c:
; CHECK-NEXT:    call void @f3()
; CHECK-NEXT:    br i1 %p, label %x.critedge, label %y
; CHECK:       x.critedge:
; CHECK-NEXT:    call void @f2()
; CHECK-NEXT:    br label %x
define void @samecond(i1 %p, i1 %r) {
entry:
  br i1 %r, label %c, label %d
c:
  call void @f3()
  br i1 %p, label %join, label %y
d:
  call void @f1()
  br label %join
join:
  call void @f2()
  br i1 %p, label %x, label %y
x:
  call void @f1()
  ret void
y:
  call void @f3()
  ret void
}
