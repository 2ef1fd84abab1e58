; REQUIRES: kgen-as
; Generic settings of code generation reach the Vekt back end:
; -disable-fp-elim keeps a frame pointer in every function, and
; -print-machineinstrs prints the machine code after the pre-emit passes.
; RUN: kgen-as %s -o %t.bc
; RUN: kgenvekt -march=vekt -o - %t.bc | FileCheck %s --check-prefix=ELIM
; RUN: kgenvekt -march=vekt -disable-fp-elim -o - %t.bc \
; RUN:   | FileCheck %s --check-prefix=FP
; RUN: kgenvekt -march=vekt -print-machineinstrs -o %t.s %t.bc 2>&1 \
; RUN:   | FileCheck %s --check-prefix=PRINT

target datalayout = "e-p:32:32:32-i1:8:8-i8:8:8-i16:16:16-i32:32:32-i64:32:32-f32:32:32-f64:32:32-n32"

; ELIM-LABEL: _f:
; ELIM-NOT:   PUSH.L R7
; ELIM:       RTS

; FP-LABEL: _f:
; FP:       PUSH.L R7
; FP-NEXT:  MOV.L R0, R7
; FP-NEXT:  RTSD #04H, R7-R7

; PRINT: # Machine code for function f:
define i32 @f(i32 %x) {
entry:
  %a = alloca i32
  store i32 %x, i32* %a
  %v = load i32, i32* %a
  ret i32 %v
}
