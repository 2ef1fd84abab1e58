; When enabled, the PHI nodes of two-way merge blocks become selects and the
; emptied arm blocks go; an outermost loop whose blocks begin with more than
; 30 PHI nodes in all (blocks of one to three) keeps the whole function
; unchanged. Ten blocks of three PHI nodes in a loop are 30, eleven are 33.
; RUN: %kgen-run-passes -trans-phi-to-select -enable-trans-phi-to-select %s \
; RUN:   | FileCheck %s
; RUN: %kgen-run-passes -trans-phi-to-select %s | FileCheck --check-prefix=OFF %s

target datalayout = "e-p:32:32-i64:32"

declare i1 @more()

; The loop's blocks of unused PHI nodes go with the clean-up.
; CHECK-LABEL: define i32 @thirty(
; CHECK-NEXT: entry:
; CHECK-NEXT:   %c = icmp slt i32 %x, %y
; CHECK-NEXT:   br label %join
; CHECK:      join:
; CHECK-NEXT:   %m = select i1 %c, i32 %x, i32 %y
; CHECK:      head:
; CHECK-NEXT:   %go = call i1 @more()
; CHECK-NEXT:   br i1 %go, label %head, label %exit
; OFF-LABEL: define i32 @thirty(
; OFF:   %m = phi i32
define i32 @thirty(i32 %x, i32 %y) {
entry:
  %c = icmp slt i32 %x, %y
  br i1 %c, label %then, label %join
then:
  br label %join
join:
  %m = phi i32 [ %x, %then ], [ %y, %entry ]
  br label %head
head:
  %go = call i1 @more()
  br i1 %go, label %b1, label %exit
b1:
  %p1_0 = phi i32 [ %m, %head ]
  %p1_1 = phi i32 [ %m, %head ]
  %p1_2 = phi i32 [ %m, %head ]
  br label %b2
b2:
  %p2_0 = phi i32 [ %m, %b1 ]
  %p2_1 = phi i32 [ %m, %b1 ]
  %p2_2 = phi i32 [ %m, %b1 ]
  br label %b3
b3:
  %p3_0 = phi i32 [ %m, %b2 ]
  %p3_1 = phi i32 [ %m, %b2 ]
  %p3_2 = phi i32 [ %m, %b2 ]
  br label %b4
b4:
  %p4_0 = phi i32 [ %m, %b3 ]
  %p4_1 = phi i32 [ %m, %b3 ]
  %p4_2 = phi i32 [ %m, %b3 ]
  br label %b5
b5:
  %p5_0 = phi i32 [ %m, %b4 ]
  %p5_1 = phi i32 [ %m, %b4 ]
  %p5_2 = phi i32 [ %m, %b4 ]
  br label %b6
b6:
  %p6_0 = phi i32 [ %m, %b5 ]
  %p6_1 = phi i32 [ %m, %b5 ]
  %p6_2 = phi i32 [ %m, %b5 ]
  br label %b7
b7:
  %p7_0 = phi i32 [ %m, %b6 ]
  %p7_1 = phi i32 [ %m, %b6 ]
  %p7_2 = phi i32 [ %m, %b6 ]
  br label %b8
b8:
  %p8_0 = phi i32 [ %m, %b7 ]
  %p8_1 = phi i32 [ %m, %b7 ]
  %p8_2 = phi i32 [ %m, %b7 ]
  br label %b9
b9:
  %p9_0 = phi i32 [ %m, %b8 ]
  %p9_1 = phi i32 [ %m, %b8 ]
  %p9_2 = phi i32 [ %m, %b8 ]
  br label %b10
b10:
  %p10_0 = phi i32 [ %m, %b9 ]
  %p10_1 = phi i32 [ %m, %b9 ]
  %p10_2 = phi i32 [ %m, %b9 ]
  br label %head
exit:
  ret i32 %m
}

; CHECK-LABEL: define i32 @thirty_three(
; CHECK:   %m = phi i32 [ %x, %then ], [ %y, %entry ]
; CHECK:   %p11_2 = phi i32
define i32 @thirty_three(i32 %x, i32 %y) {
entry:
  %c = icmp slt i32 %x, %y
  br i1 %c, label %then, label %join
then:
  br label %join
join:
  %m = phi i32 [ %x, %then ], [ %y, %entry ]
  br label %head
head:
  %go = call i1 @more()
  br i1 %go, label %b1, label %exit
b1:
  %p1_0 = phi i32 [ %m, %head ]
  %p1_1 = phi i32 [ %m, %head ]
  %p1_2 = phi i32 [ %m, %head ]
  br label %b2
b2:
  %p2_0 = phi i32 [ %m, %b1 ]
  %p2_1 = phi i32 [ %m, %b1 ]
  %p2_2 = phi i32 [ %m, %b1 ]
  br label %b3
b3:
  %p3_0 = phi i32 [ %m, %b2 ]
  %p3_1 = phi i32 [ %m, %b2 ]
  %p3_2 = phi i32 [ %m, %b2 ]
  br label %b4
b4:
  %p4_0 = phi i32 [ %m, %b3 ]
  %p4_1 = phi i32 [ %m, %b3 ]
  %p4_2 = phi i32 [ %m, %b3 ]
  br label %b5
b5:
  %p5_0 = phi i32 [ %m, %b4 ]
  %p5_1 = phi i32 [ %m, %b4 ]
  %p5_2 = phi i32 [ %m, %b4 ]
  br label %b6
b6:
  %p6_0 = phi i32 [ %m, %b5 ]
  %p6_1 = phi i32 [ %m, %b5 ]
  %p6_2 = phi i32 [ %m, %b5 ]
  br label %b7
b7:
  %p7_0 = phi i32 [ %m, %b6 ]
  %p7_1 = phi i32 [ %m, %b6 ]
  %p7_2 = phi i32 [ %m, %b6 ]
  br label %b8
b8:
  %p8_0 = phi i32 [ %m, %b7 ]
  %p8_1 = phi i32 [ %m, %b7 ]
  %p8_2 = phi i32 [ %m, %b7 ]
  br label %b9
b9:
  %p9_0 = phi i32 [ %m, %b8 ]
  %p9_1 = phi i32 [ %m, %b8 ]
  %p9_2 = phi i32 [ %m, %b8 ]
  br label %b10
b10:
  %p10_0 = phi i32 [ %m, %b9 ]
  %p10_1 = phi i32 [ %m, %b9 ]
  %p10_2 = phi i32 [ %m, %b9 ]
  br label %b11
b11:
  %p11_0 = phi i32 [ %m, %b10 ]
  %p11_1 = phi i32 [ %m, %b10 ]
  %p11_2 = phi i32 [ %m, %b10 ]
  br label %head
exit:
  ret i32 %m
}

; A block beginning with four PHI nodes is neither counted nor converted;
; the entry block is never a target.
; CHECK-LABEL: define i32 @four(
; CHECK:      join:
; CHECK-NEXT:   %a = phi i32
; CHECK-NEXT:   %b = phi i32
; CHECK-NEXT:   %d = phi i32
; CHECK-NEXT:   %e = phi i32
define i32 @four(i32 %x, i32 %y) {
entry:
  %c = icmp slt i32 %x, %y
  br i1 %c, label %then, label %join
then:
  br label %join
join:
  %a = phi i32 [ %x, %then ], [ %y, %entry ]
  %b = phi i32 [ %y, %then ], [ %x, %entry ]
  %d = phi i32 [ 1, %then ], [ 2, %entry ]
  %e = phi i32 [ 3, %then ], [ 4, %entry ]
  %s1 = add i32 %a, %b
  %s2 = add i32 %d, %e
  %s = add i32 %s1, %s2
  ret i32 %s
}

; A loop whose own merge block is converted: the emptied arm goes and the
; loop stays whole for the passes behind.
; CHECK-LABEL: define i32 @in_loop(
; CHECK:      head:
; CHECK-NEXT:   %i = phi i32 [ 0, %entry ], [ %i1, %latch ]
; CHECK-NEXT:   %c = icmp slt i32 %i, %x
; CHECK-NEXT:   br label %latch
; CHECK:      latch:
; CHECK-NEXT:   %v = select i1 %c, i32 1, i32 2
define i32 @in_loop(i32 %x, i32 %n) {
entry:
  br label %head
head:
  %i = phi i32 [ 0, %entry ], [ %i1, %latch ]
  %c = icmp slt i32 %i, %x
  br i1 %c, label %then, label %latch
then:
  br label %latch
latch:
  %v = phi i32 [ 1, %then ], [ 2, %head ]
  %i1 = add i32 %i, %v
  %d = icmp slt i32 %i1, %n
  br i1 %d, label %head, label %exit
exit:
  ret i32 %i1
}
