; Comparisons of one value against constants: a switch grows by the cases of
; a block it leads to; a branch predecessor takes part only with
; -enable-switch-simplifycfg. Edges to unreachable code go, and a switch
; whose default is unreachable takes its most frequent destination as the
; default unless the unreachable carries the switch simplification's mark.
; RUN: %kgen-run-passes -simplifycfg %s | FileCheck --check-prefixes=CHECK,DEF %s
; RUN: %kgen-run-passes -simplifycfg -enable-switch-simplifycfg %s \
; RUN:   | FileCheck --check-prefixes=CHECK,SWITCH %s

target datalayout = "e-p:32:32-i64:32"

declare void @g(i32)

; CHECK-LABEL: define void @nested(
; CHECK:       switch i32 %x, label %other [
; CHECK-NEXT:    i32 1, label %one
; CHECK-NEXT:    i32 2, label %one
; CHECK-NEXT:    i32 5, label %five
; CHECK-NEXT:    i32 7, label %seven
; CHECK-NEXT:  ]
define void @nested(i32 %x) {
entry:
  switch i32 %x, label %inner [
    i32 1, label %one
    i32 2, label %one
  ]
inner:
  switch i32 %x, label %other [
    i32 5, label %five
    i32 7, label %seven
  ]
one:
  call void @g(i32 1)
  ret void
five:
  call void @g(i32 5)
  ret void
seven:
  call void @g(i32 7)
  ret void
other:
  call void @g(i32 0)
  ret void
}

; CHECK-LABEL: define void @frombranch(
; DEF:         %is1 = icmp eq i32 %x, 1
; DEF:         switch i32 %x, label %other [
; SWITCH:      switch i32 %x, label %other [
; SWITCH-DAG:    i32 1, label %one
; SWITCH-DAG:    i32 5, label %five
; SWITCH-DAG:    i32 6, label %five
define void @frombranch(i32 %x) {
entry:
  %is1 = icmp eq i32 %x, 1
  br i1 %is1, label %one, label %inner
inner:
  switch i32 %x, label %other [
    i32 5, label %five
    i32 6, label %five
  ]
one:
  call void @g(i32 1)
  ret void
five:
  call void @g(i32 5)
  ret void
other:
  call void @g(i32 0)
  ret void
}

; The cases lead twice to %a and twice to %b; %a's first case comes first.
; CHECK-LABEL: define void @unreachabledefault(
; CHECK:       switch i32 %x, label %a [
; CHECK-DAG:     i32 2, label %b
; CHECK-DAG:     i32 4, label %b
; CHECK-NOT:     label %a
; CHECK:       ]
define void @unreachabledefault(i32 %x) {
entry:
  switch i32 %x, label %never [
    i32 1, label %a
    i32 2, label %b
    i32 3, label %a
    i32 4, label %b
  ]
a:
  call void @g(i32 1)
  ret void
b:
  call void @g(i32 2)
  ret void
never:
  unreachable
}
