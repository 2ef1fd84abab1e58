; Two compares joined by and, or or xor: compares of the same operands merge;
; compares of one value with two constants keep one compare, become a
; constant or a range test, except the two rewrites that would create an
; unsigned compare under -opt-reject-unsigned-cmp.
; RUN: %kgen-run-passes -instcombine %s | FileCheck --check-prefixes=CHECK,DEF %s
; RUN: %kgen-run-passes -instcombine -opt-reject-unsigned-cmp %s | FileCheck --check-prefixes=CHECK,REJ %s

target datalayout = "e-p:32:32:32-i1:8:8-i8:8:8-i16:16:16-i32:32:32-i64:32:32-f32:32:32-f64:32:32-n32"

; Same operands: slt | eq is sle (written as sge of the swapped operands),
; ugt & ult is false, ule ^ uge of the
; swapped operands is ne; mixed signedness stays.
; CHECK-LABEL: define i1 @same_or(
; CHECK-NEXT: icmp sge i32 %b, %a
; CHECK-NEXT: ret i1
define i1 @same_or(i32 %a, i32 %b) {
  %l = icmp slt i32 %a, %b
  %r = icmp eq i32 %b, %a
  %o = or i1 %l, %r
  ret i1 %o
}
; CHECK-LABEL: define i1 @same_and(
; CHECK-NEXT: ret i1 false
define i1 @same_and(i32 %a, i32 %b) {
  %l = icmp ugt i32 %a, %b
  %r = icmp ult i32 %a, %b
  %o = and i1 %l, %r
  ret i1 %o
}
; CHECK-LABEL: define i1 @same_xor(
; CHECK-NEXT: icmp ne i32 %b, %a
define i1 @same_xor(i32 %a, i32 %b) {
  %l = icmp ule i32 %a, %b
  %r = icmp ule i32 %b, %a
  %o = xor i1 %l, %r
  ret i1 %o
}
; CHECK-LABEL: define i1 @same_mixed(
; CHECK: or i1
define i1 @same_mixed(i32 %a, i32 %b) {
  %l = icmp slt i32 %a, %b
  %r = icmp ult i32 %a, %b
  %o = or i1 %l, %r
  ret i1 %o
}
; Found further up a chain of single-use ors.
; CHECK-LABEL: define i1 @same_chain(
; CHECK-DAG: icmp sge i32 %a, %b
; CHECK-DAG: or i1 %p, %q
; CHECK-NOT: icmp sgt
define i1 @same_chain(i32 %a, i32 %b, i1 %p, i1 %q) {
  %l = icmp sgt i32 %a, %b
  %o1 = or i1 %p, %l
  %o2 = or i1 %o1, %q
  %r = icmp eq i32 %a, %b
  %o = or i1 %o2, %r
  ret i1 %o
}

; X == 5 | X == 6: one unsigned compare unless rejected.
; CHECK-LABEL: define i1 @or_eq_adjacent(
; DEF-NEXT: %x.off = add i32 %x, -5
; DEF-NEXT: icmp ult i32 %x.off, 2
; REJ: or i1
define i1 @or_eq_adjacent(i32 %x) {
  %l = icmp eq i32 %x, 6
  %r = icmp eq i32 %x, 5
  %o = or i1 %l, %r
  ret i1 %o
}
; X u< 5 | X u> 10 is a range test in both runs.
; CHECK-LABEL: define i1 @or_outside_unsigned(
; CHECK-NEXT: %x.off = add i32 %x, -5
; CHECK-NEXT: icmp ugt i32 %x.off, 5
define i1 @or_outside_unsigned(i32 %x) {
  %l = icmp ult i32 %x, 5
  %r = icmp ugt i32 %x, 10
  %o = or i1 %l, %r
  ret i1 %o
}
; X s< -3 | X s> 4 needs an unsigned compare: rejected under the option.
; CHECK-LABEL: define i1 @or_outside_signed(
; DEF-NEXT: %x.off = add i32 %x, 3
; DEF-NEXT: icmp ugt i32 %x.off, 7
; REJ: or i1
define i1 @or_outside_signed(i32 %x) {
  %l = icmp slt i32 %x, -3
  %r = icmp sgt i32 %x, 4
  %o = or i1 %l, %r
  ret i1 %o
}
; X s< C | X s> the signed maximum is left to the compare rules.
; CHECK-LABEL: define i1 @or_above_max(
; CHECK: or i1
define i1 @or_above_max(i32 %x) {
  %l = icmp slt i32 %x, 3
  %r = icmp sgt i32 %x, 2147483647
  %o = or i1 %l, %r
  ret i1 %o
}
; One compare or a constant: ne | ult is true, eq | ult the ult, ugt | eq
; the ugt.
; CHECK-LABEL: define void @or_table(
; CHECK-NEXT: store volatile i1 true
; CHECK-NEXT: %b = icmp ult i32 %x, 9
; CHECK-NEXT: store volatile i1 %b
; CHECK-NEXT: %c = icmp ugt i32 %x, 3
; CHECK-NEXT: store volatile i1 %c
define void @or_table(i32 %x, i1* %p) {
  %a1 = icmp ne i32 %x, 3
  %a2 = icmp ult i32 %x, 9
  %a = or i1 %a1, %a2
  store volatile i1 %a, i1* %p
  %b1 = icmp eq i32 %x, 3
  %b = icmp ult i32 %x, 9
  %bo = or i1 %b1, %b
  store volatile i1 %bo, i1* %p
  %c = icmp ugt i32 %x, 3
  %c2 = icmp eq i32 %x, 9
  %co = or i1 %c, %c2
  store volatile i1 %co, i1* %p
  ret void
}

; X != 13 & X != 14: one unsigned compare unless rejected.
; CHECK-LABEL: define i1 @and_ne_adjacent(
; DEF-NEXT: %x.off = add i32 %x, -13
; DEF-NEXT: icmp ugt i32 %x.off, 1
; REJ: and i1
define i1 @and_ne_adjacent(i32 %x) {
  %l = icmp ne i32 %x, 13
  %r = icmp ne i32 %x, 14
  %o = and i1 %l, %r
  ret i1 %o
}
; X != C & X u< C+1 is X u< C in both runs; C1 u< X u< C2 a range test.
; CHECK-LABEL: define void @and_table(
; CHECK-NEXT: icmp ult i32 %x, 7
; CHECK: %x.off = add i32 %x, -4
; CHECK-NEXT: icmp ult i32 %x.off, 6
; CHECK: store volatile i1 false
define void @and_table(i32 %x, i1* %p) {
  %a1 = icmp ne i32 %x, 7
  %a2 = icmp ult i32 %x, 8
  %a = and i1 %a1, %a2
  store volatile i1 %a, i1* %p
  %b1 = icmp ugt i32 %x, 3
  %b2 = icmp ult i32 %x, 10
  %b = and i1 %b1, %b2
  store volatile i1 %b, i1* %p
  %c1 = icmp eq i32 %x, 3
  %c2 = icmp sgt i32 %x, 9
  %c = and i1 %c1, %c2
  store volatile i1 %c, i1* %p
  ret void
}
; C1 s< X s< C2 is a signed range test, rejected under the option.
; CHECK-LABEL: define i1 @and_inside_signed(
; DEF-NEXT: %x.off = add i32 %x, 2
; DEF-NEXT: icmp ult i32 %x.off, 7
; REJ: and i1
define i1 @and_inside_signed(i32 %x) {
  %l = icmp sgt i32 %x, -3
  %r = icmp slt i32 %x, 5
  %o = and i1 %l, %r
  ret i1 %o
}
