; REQUIRES: kgen-as
; The length of a memory copy, set or move is brought to pointer width:
; a 16-bit length is zero-extended (a truncated value shows the extension),
; a constant 64-bit one that fits becomes a 32-bit constant, and a 64-bit
; length that is not a constant stops the run with an internal error and no
; output file.
; RUN: rm -rf %t && split-file %s %t
; RUN: kgen-as %t/fits.ll -o %t/fits.bc
; RUN: kgenvekt -march=vekt -o - %t/fits.bc | FileCheck %s
; RUN: kgen-as %t/wide.ll -o %t/wide.bc
; RUN: not kgenvekt -march=vekt -o %t/wide.s %t/wide.bc 2>&1 \
; RUN:   | FileCheck %s --check-prefix=WIDE
; RUN: not test -e %t/wide.s

; CHECK-LABEL: _copy16:
; CHECK:       MOVU.W R3, R3
; CHECK-NEXT:  SMOVF
; CHECK-LABEL: _set16:
; CHECK:       MOVU.W R2, R3
; CHECK:       SSTR.B
; CHECK-LABEL: _move16:
; CHECK:       MOVU.W R3, R3
; CHECK:       SMOVB
; CHECK-LABEL: _copy64:
; CHECK:       MOV.L #00000064H, R3
; CHECK:       SMOVF
; WIDE: C0530001:Internal Error.

;--- fits.ll
target datalayout = "e-p:32:32:32-i1:8:8-i8:8:8-i16:16:16-i32:32:32-i64:32:32-f32:32:32-f64:32:32-n32"
declare void @llvm.memcpy.p0i8.p0i8.i16(i8*, i8*, i16, i1)
declare void @llvm.memcpy.p0i8.p0i8.i64(i8*, i8*, i64, i1)
declare void @llvm.memset.p0i8.i16(i8*, i8, i16, i1)
declare void @llvm.memmove.p0i8.p0i8.i16(i8*, i8*, i16, i1)
define void @copy16(i8* %d, i8* %s, i32 %x) {
  %n = trunc i32 %x to i16
  call void @llvm.memcpy.p0i8.p0i8.i16(i8* %d, i8* %s, i16 %n, i1 false)
  ret void
}
define void @set16(i8* %d, i32 %x) {
  %n = trunc i32 %x to i16
  call void @llvm.memset.p0i8.i16(i8* %d, i8 0, i16 %n, i1 false)
  ret void
}
define void @move16(i8* %d, i8* %s, i32 %x) {
  %n = trunc i32 %x to i16
  call void @llvm.memmove.p0i8.p0i8.i16(i8* %d, i8* %s, i16 %n, i1 false)
  ret void
}
define void @copy64(i8* %d, i8* %s) {
  call void @llvm.memcpy.p0i8.p0i8.i64(i8* %d, i8* %s, i64 100, i1 false)
  ret void
}

;--- wide.ll
target datalayout = "e-p:32:32:32-i1:8:8-i8:8:8-i16:16:16-i32:32:32-i64:32:32-f32:32:32-f64:32:32-n32"
declare void @llvm.memcpy.p0i8.p0i8.i64(i8*, i8*, i64, i1)
define void @copy64(i8* %d, i8* %s, i64 %n) {
  call void @llvm.memcpy.p0i8.p0i8.i64(i8* %d, i8* %s, i64 %n, i1 false)
  ret void
}
