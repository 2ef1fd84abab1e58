; RUN: kgen-as %s -o %t.bc && kgenvekt -march=vekt -optimize-level=nothing -verify-machineinstrs -o - %t.bc | FileCheck %s
; RUN: kgen-as %s -o %t.bc && kgenvekt -march=vekt -optimize-level=default -verify-machineinstrs -o - %t.bc | FileCheck %s
; RUN: kgen-as %s -o %t.bc && kgenvekt -march=vekt -optimize-level=size -verify-machineinstrs -o - %t.bc | FileCheck %s
; RUN: kgen-as %s -o %t.bc && kgenvekt -march=vekt -optimize-level=speed -verify-machineinstrs -o - %t.bc | FileCheck %s
; The flags of a compare before a call, read by the branch after it (reduced
; from a C program at clang -O1): every level compiles and verifies.
; CHECK: _f:
target datalayout = "e-p:32:32:32-i1:8:8-i8:8:8-i16:16:16-i32:32:32-i64:32:32-f32:32:32-f64:32:32-n32"

declare i32 @g(i32)

define i32 @f(i32 %n, i64 %a) {
entry:
  br label %loop

loop:
  %i = phi i32 [ 0, %entry ], [ %next, %loop ]
  %next = add nuw nsw i32 %i, 1
  %last = icmp eq i32 %next, 23
  %j = select i1 %last, i32 0, i32 %next
  %r = call i32 @g(i32 %j)
  %again = icmp eq i32 %next, 23
  br i1 %again, label %done, label %loop

done:
  ret i32 %r
}
