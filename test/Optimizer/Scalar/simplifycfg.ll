; Control-flow simplification of whole functions: what it leaves alone and
; the options that steer it.
; RUN: %kgen-run-passes -simplifycfg %s | FileCheck --check-prefixes=CHECK,DEF %s
; RUN: %kgen-run-passes -simplifycfg -simplifycfg-enable-undef-store-to-unreachable %s \
; RUN:   | FileCheck --check-prefixes=CHECK,NULLSTORE %s
; RUN: %kgen-run-passes -simplifycfg -disable-hoist %s \
; RUN:   | FileCheck --check-prefixes=CHECK,NOHOIST %s
; RUN: %kgen-run-passes -simplifycfg -enable-switch-simplifycfg %s \
; RUN:   | FileCheck --check-prefixes=CHECK,SWITCH %s
; RUN: %kgen-run-passes -simplifycfg -disable-simplifycfg %s \
; RUN:   | FileCheck --check-prefix=OFF %s

; The size limit counts a block together with its single predecessor:
; 600 + 400 instructions are merged, 600 + 401 are not, and 0 lifts it.
; RUN: python3 %S/Inputs/simplifycfg-size.py 400 > %t.400.ll
; RUN: python3 %S/Inputs/simplifycfg-size.py 401 > %t.401.ll
; RUN: %kgen-run-passes -simplifycfg %t.400.ll | FileCheck --check-prefix=MERGED %s
; RUN: %kgen-run-passes -simplifycfg %t.401.ll | FileCheck --check-prefix=KEPT %s
; RUN: %kgen-run-passes -simplifycfg -simplifycfg-inst-max-num=0 %t.401.ll \
; RUN:   | FileCheck --check-prefix=MERGED %s
; MERGED-NOT: body:
; KEPT: body:

target datalayout = "e-p:32:32-i64:32"

declare void @g()

; OFF-LABEL: define i32 @asm(
; OFF:       dead:
; CHECK-LABEL: define i32 @asm(
; CHECK:       t:
; CHECK:       dead:
define i32 @asm(i32 %x) "velmor-inlineasm" {
entry:
  br label %t
t:
  ret i32 %x
dead:
  ret i32 0
}

; A store through null stays unless its option is given; then it and the
; rest of its block become unreachable and the branch to it goes.
; CHECK-LABEL: define i32 @nullstore(
; DEF:         store i32 1, i32* null
; DEF:         ret i32 0
; NULLSTORE-NOT: store
; NULLSTORE:   ret i32 %x
define i32 @nullstore(i32 %x, i1 %c) {
entry:
  br i1 %c, label %bad, label %ok
bad:
  store i32 1, i32* null
  ret i32 0
ok:
  ret i32 %x
}

; Cases that reach the same return as the default go; the one case left
; becomes a branch.
; CHECK-LABEL: define i32 @cases(
; CHECK:       %cond = icmp eq i32 %x, 1
; CHECK-NEXT:  br i1 %cond, label %one, label %d
; CHECK-NOT:   z3:
; CHECK-NOT:   z5:
; CHECK:       d:
define i32 @cases(i32 %x) {
entry:
  switch i32 %x, label %d [
    i32 1, label %one
    i32 3, label %z3
    i32 5, label %z5
  ]
one:
  call void @g()
  ret i32 0
z3:
  ret i32 0
z5:
  ret i32 0
d:
  ret i32 0
}

; A branch that replaces a conditional branch to unreachable code keeps the
; loop ID.
; CHECK-LABEL: define void @loopid(
; CHECK:       br label %loop, !llvm.loop ![[ID:[0-9]+]]
define void @loopid(i1 %c) {
entry:
  br label %loop
loop:
  call void @g()
  br i1 %c, label %never, label %loop, !llvm.loop !0
never:
  unreachable
}

; An empty latch goes; its loop ID moves to the branches that now close the
; loop.
; CHECK-LABEL: define void @emptylatch(
; CHECK:       a:
; CHECK:         br i1 %d, label %h, label %exit, !llvm.loop ![[ID]]
; CHECK:       b:
; CHECK:         br label %h, !llvm.loop ![[ID]]
; CHECK-NOT:   latch:
define void @emptylatch(i1 %c, i1 %d) {
entry:
  br label %h
h:
  call void @g()
  br i1 %c, label %a, label %b
a:
  call void @g()
  br i1 %d, label %latch, label %exit
b:
  call void @g()
  br label %latch
latch:
  br label %h, !llvm.loop !0
exit:
  ret void
}

; A volatile write in front of unreachable code stays, as a call does.
; CHECK-LABEL: define void @reset(
; CHECK:       store volatile i32 1, i32* %reg
; CHECK-NEXT:  unreachable
define void @reset(i32* %reg, i1 %c) {
entry:
  br i1 %c, label %r, label %done
r:
  store volatile i32 1, i32* %reg
  store i32 2, i32* %reg
  unreachable
done:
  ret void
}

; Identical leading instructions of both arms go in front of the compare
; that feeds the branch; a branch on an argument gets none.
; CHECK-LABEL: define i32 @hoist(
; DEF:         %a = add i32 %x, %y
; DEF-NEXT:    %c = icmp eq i32 %x, 0
; DEF-NEXT:    br i1 %c
; NOHOIST:     %c = icmp eq i32 %x, 0
; NOHOIST-NEXT: br i1 %c
define i32 @hoist(i32 %x, i32 %y) {
entry:
  %c = icmp eq i32 %x, 0
  br i1 %c, label %t, label %f
t:
  %a = add i32 %x, %y
  call void @g()
  ret i32 %a
f:
  %b = add i32 %x, %y
  ret i32 %b
}

; CHECK-LABEL: define i32 @nohoist(
; CHECK-NEXT:  entry:
; CHECK-NEXT:    br i1 %c
define i32 @nohoist(i32 %x, i32 %y, i1 %c) {
entry:
  br i1 %c, label %t, label %f
t:
  %a = add i32 %x, %y
  call void @g()
  ret i32 %a
f:
  %b = add i32 %x, %y
  ret i32 %b
}

; An or-chain of equality tests becomes a switch only on request.
; CHECK-LABEL: define i32 @chain(
; DEF:         or i1
; SWITCH:      switch i32 %x, label %no [
; SWITCH-NEXT:   i32 1, label %yes
; SWITCH-NEXT:   i32 3, label %yes
; SWITCH-NEXT: ]
define i32 @chain(i32 %x) {
entry:
  %e1 = icmp eq i32 %x, 3
  %e2 = icmp eq i32 %x, 1
  %e3 = icmp eq i32 %x, 3
  %o1 = or i1 %e1, %e2
  %o2 = or i1 %o1, %e3
  br i1 %o2, label %yes, label %no
yes:
  call void @g()
  ret i32 1
no:
  call void @g()
  ret i32 0
}

!0 = distinct !{!0}
; CHECK:       ![[ID]] = distinct !{![[ID]]}
