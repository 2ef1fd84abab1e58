; Instruction combining folds floating-point constants by the targets' rules.
; RUN: %kgen-run-passes -instcombine %s | FileCheck %s --check-prefixes=CHECK,DEFAULT
; RUN: %kgen-run-passes -instcombine -process-denormal-as-nonzero -convert-fptoint-by-original %s \
; RUN:   | FileCheck %s --check-prefixes=CHECK,ORIGINAL
; RUN: %kgen-run-passes -instcombine -rounding-mode=toward-zero %s | FileCheck %s --check-prefixes=CHECK,TOWARDZERO
; RUN: not %kgen-run-passes -instcombine -rounding-mode=upward %s 2>&1 | FileCheck %s --check-prefix=BADMODE
; BADMODE: Cannot find option named 'upward'!

; CHECK-LABEL: define float @underflow(
; DEFAULT: ret float -0.000000e+00
; TOWARDZERO: ret float -0.000000e+00
; ORIGINAL: ret float 0xB7A16C2000000000
define float @underflow() {
  %p = fmul float 0xBBC79CA100000000, 0x3BC79CA100000000
  ret float %p
}

; CHECK-LABEL: define i8 @narrow(
; DEFAULT: ret i8 44
; TOWARDZERO: ret i8 44
; ORIGINAL: ret i8 127
define i8 @narrow() {
  %c = fptosi double 3.000000e+02 to i8
  ret i8 %c
}

; CHECK-LABEL: define i32 @nan(
; DEFAULT: ret i32 -2147483648
; ORIGINAL: ret i32 0
define i32 @nan() {
  %c = fptosi double 0x7FF8000000000000 to i32
  ret i32 %c
}

; CHECK-LABEL: define float @third(
; DEFAULT: ret float 0x3FD5555560000000
; ORIGINAL: ret float 0x3FD5555560000000
; TOWARDZERO: ret float 0x3FD5555540000000
define float @third() {
  %q = fdiv float 1.000000e+00, 3.000000e+00
  ret float %q
}

; CHECK-LABEL: define float @truncated(
; DEFAULT: ret float 0.000000e+00
; ORIGINAL: ret float 0x37A16C2000000000
define float @truncated() {
  %t = fptrunc double 1.000000e-40 to float
  ret float %t
}
