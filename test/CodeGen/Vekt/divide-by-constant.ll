; REQUIRES: kgen-as
; Division by a constant becomes a shift or multiply sequence unless
; -enable-size-increasing-divbyconst-expansion=false; then only the folds
; that do not grow the code remain (unsigned division by a power of two,
; division by -1).
; RUN: kgen-as %s -o %t.bc
; RUN: kgenvekt -march=vekt -o - %t.bc | FileCheck %s --check-prefix=EXPAND
; RUN: kgenvekt -march=vekt -enable-size-increasing-divbyconst-expansion=false \
; RUN:   -o - %t.bc | FileCheck %s --check-prefix=KEEP

target datalayout = "e-p:32:32:32-i1:8:8-i8:8:8-i16:16:16-i32:32:32-i64:32:32-f32:32:32-f64:32:32-n32"

; EXPAND-LABEL: _sdiv7:
; EXPAND:       EMUL #92492493H
; EXPAND-NOT:   DIV
; KEEP-LABEL:   _sdiv7:
; KEEP-NOT:     EMUL
; KEEP:         DIV #07H, R1
; KEEP-NEXT:    RTS
define i32 @sdiv7(i32 %x) {
  %d = sdiv i32 %x, 7
  ret i32 %d
}

; EXPAND-LABEL: _sdiv8:
; EXPAND:       SHAR #03H, R1
; KEEP-LABEL:   _sdiv8:
; KEEP-NOT:     SHAR
; KEEP:         DIV #08H, R1
; KEEP-NEXT:    RTS
define i32 @sdiv8(i32 %x) {
  %d = sdiv i32 %x, 8
  ret i32 %d
}

; EXPAND-LABEL: _udiv7:
; EXPAND:       EMULU #24924925H
; KEEP-LABEL:   _udiv7:
; KEEP-NOT:     EMULU
; KEEP:         DIVU #07H, R1
; KEEP-NEXT:    RTS
define i32 @udiv7(i32 %x) {
  %d = udiv i32 %x, 7
  ret i32 %d
}

; EXPAND-LABEL: _srem7:
; EXPAND:       EMUL #92492493H
; KEEP-LABEL:   _srem7:
; KEEP-NOT:     EMUL
; KEEP:         DIV #07H
define i32 @srem7(i32 %x) {
  %d = srem i32 %x, 7
  ret i32 %d
}

; Still folded with the option off.
; KEEP-LABEL:   _udiv8:
; KEEP:         SHLR #03H, R1
; KEEP-NEXT:    RTS
; KEEP-LABEL:   _sdiv_minus1:
; KEEP:         NEG R1
; KEEP-NEXT:    RTS
define i32 @udiv8(i32 %x) {
  %d = udiv i32 %x, 8
  ret i32 %d
}
define i32 @sdiv_minus1(i32 %x) {
  %d = sdiv i32 %x, -1
  ret i32 %d
}
