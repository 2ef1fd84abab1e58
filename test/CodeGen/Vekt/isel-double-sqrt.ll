; REQUIRES: kgen-as
; The square root of a double is one instruction with the 64-bit FPU.
; RUN: kgen-as %s -o %t.bc
; RUN: kgenvekt -march=vekt -vekt-use-64bit-fpu -o - %t.bc | FileCheck %s

target datalayout = "e-p:32:32:32-i1:8:8-i8:8:8-i16:16:16-i32:32:32-i64:32:32-f32:32:32-f64:32:32-n32"

; CHECK-LABEL: _root:
; CHECK:      DSQRT DR[[X:[0-9]+]], DR[[X]]
; CHECK-NEXT: DMOV.L DRH[[X]], R2
; CHECK-NEXT: DMOV.L DRL[[X]], R1
define double @root(double %a) {
  %s = call double @llvm.sqrt.f64(double %a)
  ret double %s
}
declare double @llvm.sqrt.f64(double)
