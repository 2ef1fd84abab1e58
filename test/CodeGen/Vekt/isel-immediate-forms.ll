; REQUIRES: kgen-as
; A sum of two arguments with its label and stack line; each returned
; constant by the first move whose field holds it, and additions of
; constants by the shortest add or subtract form. The moves print all eight
; digits whatever their form, so the form is read from the machine code.
; RUN: kgen-as %s -o %t.bc
; RUN: kgenvekt -march=vekt -o - %t.bc | FileCheck %s
; RUN: kgenvekt -march=vekt -o /dev/null -print-after=finalize-isel %t.bc 2>&1 \
; RUN:   | FileCheck --check-prefix=FORM %s

target datalayout = "e-p:32:32:32-i1:8:8-i8:8:8-i16:16:16-i32:32:32-i64:32:32-f32:32:32-f64:32:32-n32"

; CHECK:      {{^}}_add:
; CHECK-NEXT: {{^}}		.STACK	_add=0
; CHECK-NEXT: {{^}}		ADD R2, R1
; CHECK-NEXT: {{^}}		RTS
define i32 @add(i32 %a, i32 %b) {
  %c = add i32 %a, %b
  ret i32 %c
}

; CHECK-LABEL: _c15:
; CHECK:      MOV.L #0000000FH, R1
; CHECK-LABEL: _c16:
; CHECK:      MOV.L #00000010H, R1
; CHECK-LABEL: _cm1:
; CHECK:      MOV.L #0FFFFFFFFH, R1
; CHECK-LABEL: _c200:
; CHECK:      MOV.L #000000C8H, R1
; CHECK-LABEL: _cm129:
; CHECK:      MOV.L #0FFFFFF7FH, R1
; CHECK-LABEL: _c70000:
; CHECK:      MOV.L #00011170H, R1
; CHECK-LABEL: _cbig:
; CHECK:      MOV.L #12345678H, R1
; FORM-LABEL: function c15:
; FORM:       MOV_L_U4_R 15
; FORM-LABEL: function c16:
; FORM:       MOV_L_U8_R 16
; FORM-LABEL: function cm1:
; FORM:       MOV_L_S8_R -1
; FORM-LABEL: function c200:
; FORM:       MOV_L_U8_R 200
; FORM-LABEL: function cm129:
; FORM:       MOV_L_S16_R -129
; FORM-LABEL: function c70000:
; FORM:       MOV_L_S24_R 70000
; FORM-LABEL: function cbig:
; FORM:       MOV_L_I32_R 305419896
define i32 @c15() {
  ret i32 15
}
define i32 @c16() {
  ret i32 16
}
define i32 @cm1() {
  ret i32 -1
}
define i32 @c200() {
  ret i32 200
}
define i32 @cm129() {
  ret i32 -129
}
define i32 @c70000() {
  ret i32 70000
}
define i32 @cbig() {
  ret i32 305419896
}

; Unsigned 4 bits, the subtraction for -5, signed 8, 16 and 24 bits.
; CHECK-LABEL: _plus5:
; CHECK:      ADD #05H, R1
; CHECK-LABEL: _minus5:
; CHECK:      SUB #05H, R1
; CHECK-LABEL: _plus100:
; CHECK:      ADD #64H, R1
; CHECK-LABEL: _plus1000:
; CHECK:      ADD #03E8H, R1
; CHECK-LABEL: _plus100000:
; CHECK:      ADD #000186A0H, R1
; FORM-LABEL: function plus5:
; FORM:       ADD_U4_R 5
; FORM-LABEL: function minus5:
; FORM:       SUB_U4_R 5
; FORM-LABEL: function plus100:
; FORM:       ADD_S8_R 100
; FORM-LABEL: function plus1000:
; FORM:       ADD_S16_R 1000
; FORM-LABEL: function plus100000:
; FORM:       ADD_S24_R 100000
define i32 @plus5(i32 %a) {
  %r = add i32 %a, 5
  ret i32 %r
}
define i32 @minus5(i32 %a) {
  %r = sub i32 %a, 5
  ret i32 %r
}
define i32 @plus100(i32 %a) {
  %r = add i32 %a, 100
  ret i32 %r
}
define i32 @plus1000(i32 %a) {
  %r = add i32 %a, 1000
  ret i32 %r
}
define i32 @plus100000(i32 %a) {
  %r = add i32 %a, 100000
  ret i32 %r
}
