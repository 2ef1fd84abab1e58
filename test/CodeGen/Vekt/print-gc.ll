; "-print-gc" writes the stack roots of each function that names a collector
; and passes over the others; the compilation itself goes on.
; RUN: kgen-as %s -o %t.bc
; RUN: kgenvekt -march=vekt -print-gc -o %t.s %t.bc 2> %t.err
; RUN: FileCheck %s < %t.err
; RUN: FileCheck --check-prefix=ASM %s < %t.s

; CHECK-NOT: for _plain
; CHECK-NOT: for plain
; CHECK: GC roots for collected:
; CHECK-NEXT: {{^}}	0	{{[0-9]+}}[sp]
; CHECK-NEXT: {{^}}	1	{{[0-9]+}}[sp]
; CHECK-NEXT: GC safe points for collected:
; CHECK-NOT: for plain

; ASM: _plain:
; ASM: _collected:
; ASM: _after:

target datalayout = "e-p:32:32:32-i1:8:8-i8:8:8-i16:16:16-i32:32:32-i64:32:32-f32:32:32-f64:32:32-n32"

define i32 @plain(i32 %a) {
  ret i32 %a
}

define i32 @collected(i32 %a) gc "shadow-stack" {
  %p = alloca i8*
  %q = alloca i8*
  call void @llvm.gcroot(i8** %p, i8* null)
  call void @llvm.gcroot(i8** %q, i8* null)
  ret i32 %a
}

define i32 @after(i32 %a) {
  ret i32 %a
}

declare void @llvm.gcroot(i8**, i8*)
