; REQUIRES: kgen-as
; A byte or word argument in a register must say how it was extended. The
; program's own calls carry the attribute; memset's byte value, which no
; call carries, goes to the string store in R2 without a library call.
; RUN: kgen-as %s -o %t.bc
; RUN: kgenvekt -march=vekt -o - %t.bc | FileCheck %s

target datalayout = "e-p:32:32:32-i1:8:8-i8:8:8-i16:16:16-i32:32:32-i64:32:32-f32:32:32-f64:32:32-n32"

declare void @llvm.memset.p0i8.i32(i8*, i8, i32, i1)
declare void @takes_signed(i8 signext)
declare void @takes_unsigned(i16 zeroext)

; CHECK-LABEL: _fill:
; CHECK:      SSTR.B
; CHECK-NEXT: RTS
define void @fill(i8* %p, i32 %x, i32 %n) {
  %v = trunc i32 %x to i8
  call void @llvm.memset.p0i8.i32(i8* %p, i8 %v, i32 %n, i1 false)
  ret void
}

; CHECK-LABEL: _extended:
; CHECK:      MOV.B {{R[0-9]+}}, R1
; CHECK-NEXT: BSR _takes_signed
; CHECK:      MOVU.W {{R[0-9]+}}, R1
; CHECK-NEXT: BSR _takes_unsigned
define void @extended(i32 %x) {
  %b = trunc i32 %x to i8
  call void @takes_signed(i8 signext %b)
  %w = trunc i32 %x to i16
  call void @takes_unsigned(i16 zeroext %w)
  ret void
}
