; REQUIRES: kgen-as
; 32 x 32 to 64-bit multiplies are EMUL (signed) and EMULU (unsigned): one
; factor in R4, the product in R5:R4. A constant factor is the immediate.
; RUN: kgen-as %s -o %t.bc
; RUN: kgenvekt -march=vekt -o - %t.bc | FileCheck %s

target datalayout = "e-p:32:32:32-i1:8:8-i8:8:8-i16:16:16-i32:32:32-i64:32:32-f32:32:32-f64:32:32-n32"

; CHECK-LABEL: _signed:
; CHECK:      MOV.L R1, R4
; CHECK-NEXT: EMUL R2, R4
; CHECK-NEXT: MOV.L R5, R2
; CHECK-NEXT: MOV.L R4, R1
; CHECK-NEXT: RTS
define i64 @signed(i32 %a, i32 %b) {
  %x = sext i32 %a to i64
  %y = sext i32 %b to i64
  %m = mul i64 %x, %y
  ret i64 %m
}

; CHECK-LABEL: _unsigned:
; CHECK:      MOV.L R1, R4
; CHECK-NEXT: EMULU R2, R4
; CHECK-NOT:  BSR
define i64 @unsigned(i32 %a, i32 %b) {
  %x = zext i32 %a to i64
  %y = zext i32 %b to i64
  %m = mul i64 %x, %y
  ret i64 %m
}

; The high word of a product by a constant: the constant is the operand
; whichever side it was on, the immediate as short as it fits.
; CHECK-LABEL: _high_word:
; CHECK:      MOV.L R1, R4
; CHECK-NEXT: EMUL #03E8H, R4
; CHECK-NEXT: MOV.L R5, R1
; CHECK-LABEL: _high_word_unsigned:
; CHECK:      MOV.L R1, R4
; CHECK-NEXT: EMULU #7FH, R4
; CHECK-NEXT: MOV.L R5, R1
define i32 @high_word(i32 %a) {
  %x = sext i32 %a to i64
  %m = mul i64 1000, %x
  %h = lshr i64 %m, 32
  %t = trunc i64 %h to i32
  ret i32 %t
}
define i32 @high_word_unsigned(i32 %a) {
  %x = zext i32 %a to i64
  %m = mul i64 %x, 127
  %h = lshr i64 %m, 32
  %t = trunc i64 %h to i32
  ret i32 %t
}

; A 32-bit multiply stays MUL.
; CHECK-LABEL: _narrow:
; CHECK:      MUL R2, R1
; CHECK-NOT:  EMUL
define i32 @narrow(i32 %a, i32 %b) {
  %m = mul i32 %a, %b
  ret i32 %m
}
