; REQUIRES: kgen-as, kgen-dis
; The dialect records only the attribute bits it knows for an intrinsic;
; after reading, an LLVM intrinsic also carries LLVM 14's own attributes
; (memory effects, immediate arguments), which LLVM's passes rely on.
; RUN: kgen-as %s -o %t.bc
; RUN: kgen-dis %t.bc -o - | FileCheck %s

target datalayout = "e-p:32:32:32-i1:8:8-i8:8:8-i16:16:16-i32:32:32-i64:32:32-f32:32:32-f64:32:32-n32"

; CHECK: declare void @llvm.memset.p0i8.i64(i8* nocapture writeonly, i8, i64, i1 immarg) #[[MEMSET:[0-9]+]]
; CHECK: declare i32 @llvm.ctpop.i32(i32) #[[PURE:[0-9]+]]
; CHECK-DAG: attributes #[[MEMSET]] = { argmemonly {{.*}}writeonly }
; CHECK-DAG: attributes #[[PURE]] = { {{.*}}readnone{{.*}} }
define i32 @f(i8* %p, i32 %x) {
  call void @llvm.memset.p0i8.i64(i8* %p, i8 0, i64 8, i1 false)
  %c = call i32 @llvm.ctpop.i32(i32 %x)
  ret i32 %c
}

declare void @llvm.memset.p0i8.i64(i8*, i8, i64, i1)
declare i32 @llvm.ctpop.i32(i32)
