; REQUIRES: kgen-as
; A conditional branch on a constant is resolved before selection: a taken
; one becomes one BRA to its destination and the fall-through branch after
; it goes; a never-taken one disappears. No compare of constants is left.
; RUN: kgen-as %s -o %t.bc
; RUN: kgenvekt -march=vekt -disable-branch-folding -disable-simplifycfg -verify-machineinstrs -o - %t.bc | FileCheck %s

target datalayout = "e-p:32:32:32-i1:8:8-i8:8:8-i16:16:16-i32:32:32-i64:32:32-f32:32:32-f64:32:32-n32"

declare void @f()
declare void @g()

; brcond(1, a) followed by br b: one BRA to a. The edge to b goes with the
; branch, so b and x, reached only through it, are not emitted.
; CHECK-LABEL: _taken:
; CHECK-NOT:   CMP
; CHECK-NOT:   B{{NE|EQ}}
; CHECK:       BRA [[A:LBB[0-9_]+]]
; CHECK-NEXT:  [[A]]:{{.*}}a
; CHECK-NOT:   BSR _g
define void @taken() {
  br i1 true, label %a, label %b
x:
  call void @g()
  ret void
a:
  call void @f()
  ret void
b:
  br label %x
}

; The true block follows, so the branch is inverted to a never-taken one on
; the false block; only the branch to the true block remains.
; CHECK-LABEL: _not_taken:
; CHECK-NOT:   CMP
; CHECK-NOT:   B{{NE|EQ}}
; CHECK:       BRA [[T:LBB[0-9_]+]]
; CHECK-NEXT:  [[T]]:{{.*}}t
define void @not_taken() {
  %c = icmp eq i32 0, 0
  br i1 %c, label %t, label %e
t:
  call void @f()
  ret void
e:
  call void @g()
  ret void
}

; A condition that is not constant keeps its compare.
; CHECK-LABEL: _variable:
; CHECK:       CMP #00H, R1
; CHECK-NEXT:  B{{NE|EQ}}
define void @variable(i32 %x) {
  %c = icmp eq i32 %x, 0
  br i1 %c, label %t, label %e
t:
  call void @f()
  ret void
e:
  call void @g()
  ret void
}
