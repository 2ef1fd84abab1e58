; REQUIRES: kgen-as
; Square roots without the instruction for them become calls of the C
; library: a double without -vekt-use-64bit-fpu calls sqrt, a float before
; the second instruction-set version calls sqrtf. DSQRT and FSQRT otherwise.
; An integer power has no routine: it is pow of the converted exponent.
; RUN: kgen-as %s -o %t.bc
; RUN: kgenvekt -march=vekt -o - %t.bc | FileCheck --check-prefix=ISA1 %s
; RUN: kgenvekt -march=vekt -vekt-instruction-set-architecture-version=2 \
; RUN:   -o - %t.bc | FileCheck --check-prefix=ISA2 %s
; RUN: kgenvekt -march=vekt -vekt-use-64bit-fpu -o - %t.bc \
; RUN:   | FileCheck --check-prefix=FPU %s

target datalayout = "e-p:32:32:32-i1:8:8-i8:8:8-i16:16:16-i32:32:32-i64:32:32-f32:32:32-f64:32:32-n32"

declare double @llvm.sqrt.f64(double)
declare float @llvm.sqrt.f32(float)
declare double @llvm.powi.f64.i32(double, i32)

; The double's words stay in R1 and R2 for the call and its result.
; ISA1-LABEL: _root:
; ISA1-NEXT:  .STACK
; ISA1-NEXT:  BSR _sqrt
; ISA1-NEXT:  RTS
; ISA2-LABEL: _root:
; ISA2:       BSR _sqrt
; FPU-LABEL:  _root:
; FPU-NOT:    BSR
; FPU:        DSQRT DR[[X:[0-9]+]], DR[[X]]
define double @root(double %a) {
  %s = call double @llvm.sqrt.f64(double %a)
  ret double %s
}

; ISA1-LABEL: _rootf:
; ISA1-NEXT:  .STACK
; ISA1-NEXT:  BSR _sqrtf
; ISA1-NEXT:  RTS
; ISA2-LABEL: _rootf:
; ISA2-NEXT:  .STACK
; ISA2-NEXT:  FSQRT R1, R1
; ISA2-NEXT:  RTS
; FPU-LABEL:  _rootf:
; FPU:        BSR _sqrtf
define float @rootf(float %a) {
  %s = call float @llvm.sqrt.f32(float %a)
  ret float %s
}

; Without the 64-bit FPU the exponent is converted by the runtime routine
; while the base waits in callee-saved registers.
; ISA1-LABEL: _power:
; ISA1:       MOV.L R3, R1
; ISA1-NEXT:  BSR __COM_CONV32sd
; ISA1:       BSR _pow
; FPU-LABEL:  _power:
; FPU:        ITOD R3, DR{{[0-9]+}}
; FPU:        BSR _pow
define double @power(double %a, i32 %n) {
  %r = call double @llvm.powi.f64.i32(double %a, i32 %n)
  ret double %r
}

; Only the routines called are declared.
; ISA1: .glb _sqrt
; ISA1: .glb _sqrtf
; ISA2-NOT: .glb _sqrtf
