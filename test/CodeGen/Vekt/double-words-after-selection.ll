; REQUIRES: kgen-as
; A double argument read only as its high word in another block stays in
; general registers: no double register is assembled, saved or read.
; RUN: kgen-as %s -o %t.bc
; RUN: kgenvekt -march=vekt -vekt-use-64bit-fpu -o - %t.bc | FileCheck %s

target datalayout = "e-p:32:32:32-i1:8:8-i8:8:8-i16:16:16-i32:32:32-i64:32:32-f32:32:32-f64:32:32-n32"

; CHECK-LABEL: _high_word_later:
; CHECK-NOT:   DMOV
; CHECK-NOT:   DPUSHM
; CHECK:       MOV.L R2, R1
; CHECK:       ; word
; CHECK-NOT:   DMOV
; CHECK:       RTS
define i32 @high_word_later(double %x, i32 %c) {
entry:
  %k = icmp eq i32 %c, 0
  br i1 %k, label %word, label %other
word:
  %b = bitcast double %x to i64
  %h = lshr i64 %b, 32
  %t = trunc i64 %h to i32
  ret i32 %t
other:
  ret i32 %c
}
