; The structure of each loop's first exiting branch, when its exit test
; analyses, followed by the loop's blocks. An instruction ends its own line,
; a type or another value does not.
; RUN: kgen-looptest -dump-loops %s -o /dev/null 2>&1 | FileCheck %s

; CHECK-LABEL: IV  :  %i = phi i32 [ 0, %entry ], [ %i.next, %loop ]
; CHECK-NEXT:  IVTy:i32  IncrementInst   :  %i.next = add i32 %i, 1
; CHECK-NEXT:  BaseValue  :i32 0  StrideValue:i32 1  ExitValue  :i32 %n  ConditionInst:  %c = icmp slt i32 %i.next, %n
; CHECK-NEXT:  Predicate    :SLT
; CHECK-NEXT:  BranchInst   :  br i1 %c, label %loop, label %exit
; CHECK-NEXT:  predicateIncrementedIV:1
; CHECK-NEXT:  isPreTest    :0
; CHECK-NEXT:  isSimpleLoop :0
; CHECK-EMPTY:
; CHECK-NEXT: loop:
define void @counting(i32 %n) {
entry:
  br label %loop
loop:
  %i = phi i32 [ 0, %entry ], [ %i.next, %loop ]
  %i.next = add i32 %i, 1
  %c = icmp slt i32 %i.next, %n
  br i1 %c, label %loop, label %exit
exit:
  ret void
}

; The derived induction variable has its own line; a test at the top with
; constant bounds is a simple pre-test loop.
; CHECK-LABEL: IV  :  %j = phi i32 [ 0, %entry ], [ %j.next, %body ]
; CHECK-NEXT:  IVTy:i32  IncrementInst   :  %j.next = add i32 %j, 1
; CHECK-NEXT:  DerivedStartInst:  %d = add i32 %j.next, 5
; CHECK-NEXT:  BaseValue  :i32 5  StrideValue:i32 1  ExitValue  :i32 100  ConditionInst:  %c = icmp sge i32 %d, 100
; CHECK-NEXT:  Predicate    :SLT
; CHECK-NEXT:  BranchInst   :  br i1 %c, label %exit, label %body
; CHECK-NEXT:  predicateIncrementedIV:1
; CHECK-NEXT:  isPreTest    :1
; CHECK-NEXT:  isSimpleLoop :1
define void @derived() {
entry:
  br label %head
head:
  %j = phi i32 [ 0, %entry ], [ %j.next, %body ]
  %j.next = add i32 %j, 1
  %d = add i32 %j.next, 5
  %c = icmp sge i32 %d, 100
  br i1 %c, label %exit, label %body
body:
  br label %head
exit:
  ret void
}

; A floating-point exit test gives no structure: only the blocks follow.
; CHECK-NOT: IV  :
; CHECK: {{^}}floop:
; CHECK: fcmp olt float %x.next, %f
define void @float(float %f) {
entry:
  br label %floop
floop:
  %x = phi float [ 0.0, %entry ], [ %x.next, %floop ]
  %x.next = fadd float %x, 1.0
  %c = fcmp olt float %x.next, %f
  br i1 %c, label %floop, label %exit
exit:
  ret void
}
