; Impossible switch edges go. A switch on a PHI node of constants, each of
; which has a case once the equality guards above have ruled values out,
; gets its default sent to a new block of one marked `unreachable`; a switch
; on another instruction loses the cases its known bits contradict, and the
; default when the rest cover every value.
; RUN: %kgen-run-passes -switch-simplification %s | FileCheck %s
; RUN: %kgen-run-passes -switch-simplification -max-checking-inputvalue-edgest=0 %s \
; RUN:   | FileCheck --check-prefix=NOGUARD %s
; The mark lives in memory only, between the optimiser and code generation.
; RUN: kgen-as %s -o %t.bc
; RUN: kgenvekt -march=vekt -disable-all-velmor-passes -switch-simplification \
; RUN:   -print-after=switch-simplification -f -o %t.s %t.bc 2>&1 \
; RUN:   | FileCheck --check-prefix=MARK %s
; RUN: kgenvekt -march=vekt -disable-all-velmor-passes -switch-simplification \
; RUN:   -disable-switch-simplification-set-erase-unreachable-inst \
; RUN:   -print-after=switch-simplification -f -o %t.s %t.bc 2>&1 \
; RUN:   | FileCheck --check-prefix=NOMARK %s

target datalayout = "e-p:32:32-i64:32"

declare void @g(i32)

; CHECK-LABEL: define i32 @phi_all_cases(
; CHECK:   switch i32 %p, label %other.unreachable [
; CHECK-NEXT:     i32 1, label %a
; CHECK-NEXT:     i32 2, label %b
; CHECK-NEXT:     i32 3, label %b
; CHECK:      other.unreachable:
; CHECK-NEXT:   unreachable
; CHECK:      other:
; MARK-LABEL: define i32 @phi_all_cases(
; MARK:      other.unreachable:
; MARK-NEXT:   unreachable, !velmor.erase_unreachable
; NOMARK-LABEL: define i32 @phi_all_cases(
; NOMARK:      other.unreachable:
; NOMARK-NEXT:   unreachable{{$}}
define i32 @phi_all_cases(i32 %n) {
entry:
  %c = icmp eq i32 %n, 0
  br i1 %c, label %one, label %two
one:
  br label %sw
two:
  %d = icmp sgt i32 %n, 5
  br i1 %d, label %sw, label %three
three:
  br label %sw
sw:
  %p = phi i32 [ 1, %one ], [ 2, %two ], [ 3, %three ]
  switch i32 %p, label %other [
    i32 1, label %a
    i32 2, label %b
    i32 3, label %b
  ]
a:
  ret i32 10
b:
  ret i32 20
other:
  ret i32 0
}

; Value 3 has no case, but the guard p != 3 above the switch rules it out;
; without the guard walk the switch stays.
; CHECK-LABEL: define i32 @phi_guarded(
; CHECK:   switch i32 %p, label %other.unreachable [
; NOGUARD-LABEL: define i32 @phi_guarded(
; NOGUARD:   switch i32 %p, label %other [
define i32 @phi_guarded(i32 %n) {
entry:
  %c = icmp eq i32 %n, 0
  br i1 %c, label %one, label %two
one:
  br label %head
two:
  %d = icmp sgt i32 %n, 5
  br i1 %d, label %head, label %three
three:
  br label %head
head:
  %p = phi i32 [ 1, %one ], [ 2, %two ], [ 3, %three ]
  %ne = icmp ne i32 %p, 3
  br i1 %ne, label %sw, label %other
sw:
  switch i32 %p, label %other [
    i32 1, label %a
    i32 2, label %a
  ]
a:
  ret i32 10
other:
  ret i32 0
}

; An argument among the PHI's values, or a value without a case, keeps the
; default.
; CHECK-LABEL: define i32 @phi_kept(
; CHECK:   switch i32 %p, label %other [
; CHECK:   switch i32 %q, label %other [
define i32 @phi_kept(i32 %n, i1 zeroext %c) {
entry:
  br i1 %c, label %l, label %r
l:
  br label %sw
r:
  br label %sw
sw:
  %p = phi i32 [ 1, %l ], [ %n, %r ]
  %q = phi i32 [ 1, %l ], [ 4, %r ]
  switch i32 %p, label %other [
    i32 1, label %next
  ]
next:
  switch i32 %q, label %other [
    i32 1, label %a
  ]
a:
  ret i32 10
other:
  ret i32 0
}

; Bit 3 of x & 7 is known zero: cases 8 and 9 go, with their PHI entries,
; and the order of the others stays.
; CHECK-LABEL: define i32 @masked(
; CHECK:   switch i32 %m, label %other [
; CHECK-NEXT:     i32 0, label %a
; CHECK-NEXT:     i32 3, label %b
; CHECK-NEXT:   ]
; CHECK:      join:
; CHECK-NEXT:   %r = phi i32 [ 1, %a ], [ 2, %b ]
define i32 @masked(i32 %x) {
entry:
  %m = and i32 %x, 7
  switch i32 %m, label %other [
    i32 0, label %a
    i32 8, label %join
    i32 3, label %b
    i32 9, label %join
  ]
a:
  br label %join
b:
  br label %join
join:
  %r = phi i32 [ 1, %a ], [ 2, %b ], [ 5, %entry ], [ 5, %entry ]
  ret i32 %r
other:
  ret i32 0
}

; Eight cases cover x & 7: the default goes instead.
; CHECK-LABEL: define i32 @masked_full(
; CHECK:   switch i32 %m, label %other.unreachable [
define i32 @masked_full(i32 %x) {
entry:
  %m = and i32 %x, 7
  switch i32 %m, label %other [
    i32 0, label %a
    i32 1, label %a
    i32 2, label %a
    i32 3, label %a
    i32 4, label %a
    i32 5, label %a
    i32 6, label %a
    i32 7, label %other
  ]
a:
  ret i32 1
other:
  ret i32 0
}

; A zero-extended flag with cases 0, 1 and 2: case 2 goes, then the default.
; The default's PHI node loses its entry for the switch block.
; CHECK-LABEL: define i32 @flag(
; CHECK:   switch i32 %z, label %other.unreachable [
; CHECK-NEXT:     i32 0, label %a
; CHECK-NEXT:     i32 1, label %a
; CHECK-NEXT:   ]
; CHECK:      other:
; CHECK-NEXT:   %r = phi i32 [ 7, %pre ]
define i32 @flag(i1 zeroext %f, i1 zeroext %g) {
entry:
  br i1 %g, label %pre, label %sw
pre:
  br label %other
sw:
  %z = zext i1 %f to i32
  switch i32 %z, label %other [
    i32 0, label %a
    i32 1, label %a
    i32 2, label %other
  ]
a:
  ret i32 1
other:
  %r = phi i32 [ 7, %pre ], [ 8, %sw ], [ 8, %sw ]
  ret i32 %r
}

; A default already ending in `unreachable` is not redirected again by the
; known-bits method; a switch wider than 64 bits is left alone.
; CHECK-LABEL: define i32 @kept(
; CHECK:   switch i32 %z, label %dead [
; CHECK:   switch i128 %w, label %other [
; CHECK-NEXT:     i128 0, label %a
; CHECK-NEXT:     i128 2, label %a
define i32 @kept(i1 zeroext %f, i128* %pv) {
entry:
  %v = load i128, i128* %pv
  %z = zext i1 %f to i32
  switch i32 %z, label %dead [
    i32 0, label %next
    i32 1, label %next
  ]
next:
  %w = and i128 %v, 1
  switch i128 %w, label %other [
    i128 0, label %a
    i128 2, label %a
  ]
dead:
  unreachable
a:
  ret i32 1
other:
  ret i32 0
}
