; Above a loop, a select repeating the condition of the branch into its
; block (or, in one form, its negation) gets the constant that each arm of
; that branch implies, in every use under an arm reached only from it.
; RUN: %kgen-run-passes -simplify-condition %s | FileCheck %s
; RUN: %kgen-run-passes -simplify-condition \
; RUN:   -disable-simplify-condition-unique-propagate %s \
; RUN:   | FileCheck --check-prefix=NOUNIQUE %s
; RUN: %kgen-run-passes -simplify-condition -predecessor-count=0 %s \
; RUN:   | FileCheck --check-prefix=PREHEADER %s

target datalayout = "e-p:32:32-i64:32"

; The branch and a second, identical compare in the preheader: uses under
; the true arm become true, those under the false arm false.
; CHECK-LABEL: define i32 @same(
; CHECK:      pre:
; CHECK-NEXT:   %c2 = icmp eq i32 %x, 3
; CHECK-NEXT:   %s = select i1 true, i32 1, i32 2
; CHECK:      other:
; CHECK-NEXT:   %t = select i1 false, i32 %x, i32 0
define i32 @same(i32 %x, i32 %n) {
entry:
  %c = icmp eq i32 %x, 3
  br i1 %c, label %pre, label %other
pre:
  %c2 = icmp eq i32 %x, 3
  %s = select i1 %c2, i32 1, i32 2
  br label %loop
loop:
  %i = phi i32 [ 0, %pre ], [ %i1, %loop ]
  %i1 = add i32 %i, %s
  %d = icmp slt i32 %i1, %n
  br i1 %d, label %loop, label %exit
exit:
  ret i32 %i1
other:
  %t = select i1 %c, i32 %x, i32 0
  ret i32 %t
}

; x > 0 on the branch, x < 1 in the select: the negation, false under the
; true arm. Only with the propagation of that form.
; CHECK-LABEL: define i32 @negation(
; CHECK:   %s = select i1 false, i32 1, i32 2
; NOUNIQUE-LABEL: define i32 @negation(
; NOUNIQUE:   %s = select i1 %l, i32 1, i32 2
define i32 @negation(i32 %x, i32 %n) {
entry:
  %c = icmp sgt i32 %x, 0
  br i1 %c, label %pre, label %exit
pre:
  %l = icmp slt i32 %x, 1
  %s = select i1 %l, i32 1, i32 2
  br label %loop
loop:
  %i = phi i32 [ 0, %pre ], [ %i1, %loop ]
  %i1 = add i32 %i, %s
  %d = icmp slt i32 %i1, %n
  br i1 %d, label %loop, label %exit
exit:
  ret i32 0
}

; Forms that are not the negation: the pair swapped, unsigned, x <= 0.
; CHECK-LABEL: define i32 @not_negation(
; CHECK:   %s1 = select i1 %l1, i32 1, i32 2
; CHECK:   %s2 = select i1 %l2, i32 1, i32 2
; CHECK:   %s3 = select i1 %l3, i32 1, i32 2
define i32 @not_negation(i32 %x, i32 %n) {
entry:
  %c = icmp slt i32 %x, 1
  br i1 %c, label %pre, label %exit
pre:
  %l1 = icmp sgt i32 %x, 0
  %s1 = select i1 %l1, i32 1, i32 2
  %l2 = icmp ult i32 %x, 1
  %s2 = select i1 %l2, i32 1, i32 2
  %l3 = icmp sle i32 %x, 0
  %s3 = select i1 %l3, i32 1, i32 2
  %a = add i32 %s1, %s2
  %b = add i32 %a, %s3
  br label %loop
loop:
  %i = phi i32 [ 0, %pre ], [ %i1, %loop ]
  %i1 = add i32 %i, %b
  %d = icmp slt i32 %i1, %n
  br i1 %d, label %loop, label %exit
exit:
  ret i32 0
}

; The select sits two blocks above the preheader, on the chain of single
; predecessors; with -predecessor-count=0 only the preheader is examined.
; The false arm has two predecessors: its uses stay.
; CHECK-LABEL: define i32 @chain(
; CHECK:      top:
; CHECK-NEXT:   %s = select i1 true, i32 1, i32 2
; CHECK:      join:
; CHECK-NEXT:   %u = select i1 %c, i32 3, i32 4
; PREHEADER-LABEL: define i32 @chain(
; PREHEADER:      top:
; PREHEADER-NEXT:   %s = select i1 %c, i32 1, i32 2
define i32 @chain(i32 %x, i32 %n, i1 zeroext %e) {
entry:
  %c = icmp eq i32 %x, 3
  br i1 %c, label %top, label %join
top:
  %s = select i1 %c, i32 1, i32 2
  br label %mid
mid:
  br label %pre
pre:
  br label %loop
loop:
  %i = phi i32 [ 0, %pre ], [ %i1, %loop ]
  %i1 = add i32 %i, %s
  %d = icmp slt i32 %i1, %n
  br i1 %d, label %loop, label %exit
exit:
  br i1 %e, label %join, label %done
join:
  %u = select i1 %c, i32 3, i32 4
  ret i32 %u
done:
  ret i32 %i1
}

; No loop, nothing changes.
; CHECK-LABEL: define i32 @no_loop(
; CHECK:   %s = select i1 %c, i32 1, i32 2
define i32 @no_loop(i32 %x) {
entry:
  %c = icmp eq i32 %x, 3
  br i1 %c, label %b, label %exit
b:
  %s = select i1 %c, i32 1, i32 2
  ret i32 %s
exit:
  ret i32 0
}
