; Boolean merge blocks go: the blocks that fed true branch straight to the
; true destination, those that fed false to the false destination.
; RUN: %kgen-run-passes -simplify-edge %s | FileCheck %s

target datalayout = "e-p:32:32-i64:32"

declare void @llvm.dbg.stoppoint(i32, i32, { }*)

; a != 3 && a != 4 as the front end writes it: the compares then branch
; straight to where control goes.
; CHECK-LABEL: define i32 @short_circuit(
; CHECK:      q1:
; CHECK-NEXT:   %c1 = icmp ne i32 %a, 3
; CHECK-NEXT:   br i1 %c1, label %q2, label %y
; CHECK:      q2:
; CHECK-NEXT:   %c2 = icmp ne i32 %a, 4
; CHECK-NEXT:   br i1 %c2, label %x, label %y
; CHECK-NOT:  pt:
; CHECK-NOT:  pf:
; CHECK-NOT:  m:
; CHECK:      x:
; CHECK-NEXT:   %vx = phi i32 [ 1, %q2 ]
; CHECK:      y:
; CHECK-NEXT:   %vy = phi i32 [ 2, %q{{[12]}} ], [ 2, %q{{[12]}} ]
define i32 @short_circuit(i32 %a) {
q1:
  %c1 = icmp ne i32 %a, 3
  br i1 %c1, label %q2, label %pf
q2:
  %c2 = icmp ne i32 %a, 4
  br i1 %c2, label %pt, label %pf
pt:
  br label %m
pf:
  call void @llvm.dbg.stoppoint(i32 3, i32 0, { }* null)
  br label %m
m:
  %b = phi i1 [ true, %pt ], [ false, %pf ]
  br i1 %b, label %x, label %y
x:
  %vx = phi i32 [ 1, %m ]
  ret i32 %vx
y:
  %vy = phi i32 [ 2, %m ]
  ret i32 %vy
}

; Both destinations one block; a predecessor branching twice to the true
; feeder gives two entries.
; CHECK-LABEL: define i32 @same_destination(
; CHECK:      entry:
; CHECK-NEXT:   br i1 %c, label %s, label %q
; CHECK:      q:
; CHECK-NEXT:   br i1 %d, label %s, label %s
; CHECK:      s:
; CHECK-NEXT:   %v = phi i32 [ 5, %q ], [ 5, %q ], [ 5, %entry ]
define i32 @same_destination(i1 %c, i1 %d) {
entry:
  br i1 %c, label %pf, label %q
q:
  br i1 %d, label %pt, label %pt
pt:
  br label %m
pf:
  br label %m
m:
  %b = phi i1 [ true, %pt ], [ false, %pf ]
  br i1 %b, label %s, label %s
s:
  %v = phi i32 [ 5, %m ], [ 5, %m ]
  ret i32 %v
}

; A predecessor of the true feeder that has its own edge to the true
; destination, with another value there: redirecting it would give the PHI
; node two values for one block, so the merge block stays.
; CHECK-LABEL: define i32 @conflict(
; CHECK:      m:
; CHECK-NEXT:   %b = phi i1
define i32 @conflict(i1 %c, i1 %d) {
entry:
  br i1 %c, label %q, label %pf
q:
  br i1 %d, label %pt, label %x
pt:
  br label %m
pf:
  br label %m
m:
  %b = phi i1 [ true, %pt ], [ false, %pf ]
  br i1 %b, label %x, label %y
x:
  %v = phi i32 [ 1, %m ], [ 2, %q ]
  ret i32 %v
y:
  ret i32 0
}

; Not a boolean merge: another instruction in the merge block, constants
; that are not true and false, a feeder that is not empty, a feeder entered
; from a switch.
; CHECK-LABEL: define i32 @not_matched(
; CHECK: m1:
; CHECK: m2:
; CHECK: m3:
; CHECK: m4:
define i32 @not_matched(i1 %c, i32 %n, i32* %p) {
entry:
  br i1 %c, label %t1, label %f1
t1:
  br label %m1
f1:
  br label %m1
m1:
  %b1 = phi i1 [ true, %t1 ], [ false, %f1 ]
  store i32 0, i32* %p
  br i1 %b1, label %s2, label %s2
s2:
  br i1 %c, label %t2, label %f2
t2:
  br label %m2
f2:
  br label %m2
m2:
  %b2 = phi i1 [ true, %t2 ], [ true, %f2 ]
  br i1 %b2, label %s3, label %s3
s3:
  br i1 %c, label %t3, label %f3
t3:
  store i32 1, i32* %p
  br label %m3
f3:
  br label %m3
m3:
  %b3 = phi i1 [ true, %t3 ], [ false, %f3 ]
  br i1 %b3, label %s4, label %s4
s4:
  switch i32 %n, label %f4 [
    i32 1, label %t4
  ]
t4:
  br label %m4
f4:
  br label %m4
m4:
  %b4 = phi i1 [ true, %t4 ], [ false, %f4 ]
  br i1 %b4, label %done, label %done
done:
  ret i32 0
}
