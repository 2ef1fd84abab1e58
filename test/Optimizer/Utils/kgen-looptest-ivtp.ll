; kgen-looptest -ivtp widens the narrow counters of every loop nest; a
; counter that may wrap is widened in a copy chosen by a run-time check.
; The program computes what it computed before.
; RUN: kgen-looptest -ivtp %s -S -o %t.ll 2>&1 | FileCheck --check-prefix=COUNTS %s
; RUN: FileCheck %s < %t.ll
; RUN: lli %t.ll | FileCheck --check-prefix=OUT %s
; RUN: lli %s | FileCheck --check-prefix=OUT %s
; RUN: kgen-looptest -ivtp -disable-indvars-promotion-loop-duplication %s -S -o %t.nodup.ll 2>&1 | FileCheck --check-prefix=NODUP %s
; RUN: lli %t.nodup.ll | FileCheck --check-prefix=OUT %s

; COUNTS: loops promoted: 2
; COUNTS-NEXT: loops promoted behind a copy: 1
; NODUP: loops promoted: 2
; NODUP-NEXT: loops promoted behind a copy: 0

; OUT: sum 
; OUT-SAME: 598294

@out = global [300 x i32] zeroinitializer
@b8 = global [300 x i8] zeroinitializer
@fmt = private constant [8 x i8] c"sum %d\0A\00"

declare i32 @printf(i8*, ...)

; An unsigned counter from 0 by 1 with a constant count needs no check.
; CHECK-LABEL: define i32 @uconst
; CHECK: h:
; CHECK-NEXT: %iv.ivtp = phi i32 [ 0, %entry ], [ %iv.ivtp.inc, %h ]
; CHECK-NOT: zext
; CHECK: getelementptr [300 x i32], [300 x i32]* @out, i32 0, i32 %iv.ivtp
; CHECK: %c = icmp ne i32 %iv.ivtp.inc, 200
define i32 @uconst() {
entry:
  br label %h
h:
  %i = phi i8 [ 0, %entry ], [ %i.next, %h ]
  %e = zext i8 %i to i32
  %p = getelementptr [300 x i32], [300 x i32]* @out, i32 0, i32 %e
  store i32 %e, i32* %p
  %i.next = add i8 %i, 1
  %c = icmp ult i8 %i.next, 200
  br i1 %c, label %h, label %x
x:
  %r = phi i32 [ %e, %h ]
  ret i32 %r
}

; A signed counter with a run-time count: the check chooses between the
; widened loop and the copy that keeps the narrow one; the store of the
; narrow value reads a truncation and the exit PHI takes both loops.
; CHECK-LABEL: define i32 @srt
; CHECK: %overflowcheck.ivtp = icmp ule i32
; CHECK-NEXT: br i1 %overflowcheck.ivtp, label %[[WIDE:.*]], label %[[NARROW:.*]]
; CHECK: h.ivtp:
; CHECK: %c.ivtp = icmp slt i8 %i.next.ivtp, %n
; CHECK: h:
; CHECK: %[[J:.*]] = add i32 %iv.ivtp, 3
; CHECK-NEXT: %[[TR:.*]] = trunc i32 %[[J]] to i8
; CHECK: store i8 %[[TR]]
; CHECK: %c = icmp ne i32 %iv.ivtp.inc, %n.ivtp
; CHECK: x:
; CHECK-NEXT: %r = phi i32 [ %s.next, %h ], [ %s.next.ivtp, %h.ivtp ]
define i32 @srt(i8 %n) {
entry:
  %z = icmp sgt i8 %n, 0
  br i1 %z, label %h, label %x0
h:
  %i = phi i8 [ 0, %entry ], [ %i.next, %h ]
  %s = phi i32 [ 0, %entry ], [ %s.next, %h ]
  %j = add i8 %i, 3
  %e = sext i8 %j to i32
  %s.next = add i32 %s, %e
  %p = getelementptr [300 x i8], [300 x i8]* @b8, i32 0, i32 %e
  store i8 %j, i8* %p
  %i.next = add i8 %i, 1
  %c = icmp slt i8 %i.next, %n
  br i1 %c, label %h, label %x
x:
  %r = phi i32 [ %s.next, %h ]
  ret i32 %r
x0:
  ret i32 -1
}

define i32 @main() {
  %a = call i32 @uconst()
  %b = call i32 @srt(i8 100)
  %c = call i32 @srt(i8 127)
  %d = call i32 @srt(i8 5)
  %s1 = add i32 %a, %b
  %s2 = mul i32 %s1, 7
  %s3 = add i32 %s2, %c
  %s4 = mul i32 %s3, 13
  %s5 = add i32 %s4, %d
  %l = load i8, i8* getelementptr ([300 x i8], [300 x i8]* @b8, i32 0, i32 100)
  %le = sext i8 %l to i32
  %s6 = add i32 %s5, %le
  %f = getelementptr [8 x i8], [8 x i8]* @fmt, i32 0, i32 0
  call i32 (i8*, ...) @printf(i8* %f, i32 %s6)
  ret i32 0
}
