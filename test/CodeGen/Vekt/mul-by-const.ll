; REQUIRES: kgen-as
; The code generator expands cheap constant multipliers at every level:
; x * 9 is a shift and an add, x * 11 stays a multiplication.
; RUN: kgen-as %s -o %t.bc
; RUN: kgenvekt -march=vekt -optimize-level=nothing -verify-machineinstrs -o - %t.bc | FileCheck %s
; RUN: kgenvekt -march=vekt -optimize-level=default -verify-machineinstrs -o - %t.bc | FileCheck %s
; RUN: kgenvekt -march=vekt -optimize-level=size -verify-machineinstrs -o - %t.bc | FileCheck %s
; RUN: kgenvekt -march=vekt -optimize-level=speed -verify-machineinstrs -o - %t.bc | FileCheck %s
; RUN: kgenvekt -march=vekt -disable-mulbyconst-expansion -o - %t.bc \
; RUN:   | FileCheck --check-prefix=OFF %s
; RUN: kgenvekt -march=vekt -mulbyconst-expansion-max-cost=6 -o - %t.bc \
; RUN:   | FileCheck --check-prefix=SIX %s

target datalayout = "e-p:32:32:32-i1:8:8-i8:8:8-i16:16:16-i32:32:32-i64:32:32-f32:32:32-f64:32:32-n32"

; CHECK-LABEL: _times9:
; CHECK-NOT:  MUL
; CHECK:      SHLL #03H
; CHECK-NOT:  MUL
; CHECK:      ADD
; CHECK-NOT:  MUL
; CHECK:      RTS
; OFF-LABEL:  _times9:
; OFF:        MUL #09H
define i32 @times9(i32 %x) {
  %r = mul i32 %x, 9
  ret i32 %r
}

; CHECK-LABEL: _times11:
; CHECK:      MUL #0BH
; SIX-LABEL:  _times11:
; SIX-NOT:    MUL
; SIX:        RTS
define i32 @times11(i32 %x) {
  %r = mul i32 %x, 11
  ret i32 %r
}
