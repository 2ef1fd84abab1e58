; RUN: kgen-as %s -o %t.bc && kgenvekt -march=vekt -optimize-level=nothing -verify-machineinstrs -o - %t.bc | FileCheck %s
; RUN: kgen-as %s -o %t.bc && kgenvekt -march=vekt -optimize-level=default -verify-machineinstrs -o - %t.bc | FileCheck %s
; RUN: kgen-as %s -o %t.bc && kgenvekt -march=vekt -optimize-level=size -verify-machineinstrs -o - %t.bc | FileCheck %s
; RUN: kgen-as %s -o %t.bc && kgenvekt -march=vekt -optimize-level=speed -verify-machineinstrs -o - %t.bc | FileCheck %s
; A branch after va_copy reads the flags of its own compare (reduced from a
; C program at clang -O2): every level compiles and verifies.
; CHECK: _twice:
target datalayout = "e-p:32:32:32-i1:8:8-i8:8:8-i16:16:16-i32:32:32-i64:32:32-f32:32:32-f64:32:32-n32"

declare void @llvm.va_start(i8*)
declare void @llvm.va_copy(i8*, i8*)
declare void @llvm.va_end(i8*)

; at the branch after it.
define i32 @twice(i32 %n, ...) {
entry:
  %ap = alloca i8*, align 4
  %aq = alloca i8*, align 4
  %ap1 = bitcast i8** %ap to i8*
  %aq1 = bitcast i8** %aq to i8*
  call void @llvm.va_start(i8* %ap1)
  call void @llvm.va_copy(i8* %aq1, i8* %ap1)
  %c = icmp sgt i32 %n, 0
  br i1 %c, label %loop, label %done

loop:
  br label %next

next:
  br i1 %c, label %yes, label %done

yes:
  ret i32 1

done:
  call void @llvm.va_end(i8* %ap1)
  ret i32 0
}
