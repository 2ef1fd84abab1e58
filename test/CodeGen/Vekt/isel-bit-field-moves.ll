; REQUIRES: kgen-as
; Under the third instruction-set version, fields moved by shifts and masks
; become BFMOVZ, a field ORed into a value whose field bits are clear
; BFMOV. At the size level only the OR shape is rewritten; earlier versions
; have no bit-field moves.
; RUN: kgen-as %s -o %t.bc
; RUN: kgenvekt -march=vekt -disable-opt -vekt-instruction-set-architecture-version=3 \
; RUN:   -o - %t.bc | FileCheck %s --check-prefixes=CHECK,DEFAULT
; RUN: kgenvekt -march=vekt -disable-opt -vekt-instruction-set-architecture-version=3 \
; RUN:   -optimize-level=speed -o - %t.bc \
; RUN:   | FileCheck %s --check-prefixes=CHECK,SPEED
; RUN: kgenvekt -march=vekt -disable-opt -vekt-instruction-set-architecture-version=3 \
; RUN:   -optimize-level=size -o - %t.bc | FileCheck %s --check-prefix=SIZE
; RUN: kgenvekt -march=vekt -disable-opt -vekt-instruction-set-architecture-version=2 \
; RUN:   -o - %t.bc | FileCheck %s --check-prefix=ISA2

target datalayout = "e-p:32:32:32-i1:8:8-i8:8:8-i16:16:16-i32:32:32-i64:32:32-f32:32:32-f64:32:32-n32"

; Source position, destination position, width, source, destination.
; CHECK-LABEL: _insert_byte:
; CHECK:      BFMOV #00H, #08H, #08H, R2, R1
; CHECK-NEXT: RTS
; SIZE-LABEL: _insert_byte:
; SIZE:       BFMOV #00H, #08H, #08H, R2, R1
; ISA2-LABEL: _insert_byte:
; ISA2-NOT:   BFMOV
; ISA2:       RTS
define i32 @insert_byte(i32 %x, i32 %y) {
  %a = and i32 %x, -65281
  %b = and i32 %y, 255
  %c = shl i32 %b, 8
  %d = or i32 %a, %c
  ret i32 %d
}

; CHECK-LABEL: _insert_upper:
; CHECK:      BFMOV #00H, #08H, #18H, R2, R1
define i32 @insert_upper(i32 %x, i32 %y) {
  %a = and i32 %x, 255
  %c = shl i32 %y, 8
  %d = or i32 %a, %c
  ret i32 %d
}

; The field bits of x are known clear without a mask of x's own: a BFMOV
; only at the speed level.
; DEFAULT-LABEL: _known_clear:
; DEFAULT:     BFMOVZ #00H, #04H, #04H, R2, R2
; DEFAULT:     OR R2, R1
; SPEED-LABEL: _known_clear:
; SPEED:       BFMOV #00H, #04H, #04H, R2, R1
define i32 @known_clear(i32 %x, i32 %y) {
  %x1 = and i32 %x, -241
  %x2 = xor i32 %x1, 7
  %b = and i32 %y, 15
  %c = shl i32 %b, 4
  %d = or i32 %x2, %c
  ret i32 %d
}

; CHECK-LABEL: _extract:
; CHECK:      BFMOVZ #04H, #00H, #04H, R1, R1
; CHECK-NEXT: RTS
; SIZE-LABEL: _extract:
; SIZE:       MOVU.B R1, R1
; SIZE-NEXT:  SHLR #04H, R1
define i32 @extract(i32 %x) {
  %s = lshr i32 %x, 4
  %a = and i32 %s, 15
  ret i32 %a
}

; One level is no field move; nor is an inner shift with a second use.
; CHECK-LABEL: _mask_only:
; CHECK:      AND #0F0H, R1
; CHECK-LABEL: _shift_only:
; CHECK:      SHLR #04H, R1
; CHECK-LABEL: _shift_used_twice:
; CHECK:      SHLR #04H, R1
; CHECK:      AND #0FH, R1
define i32 @mask_only(i32 %x) {
  %a = and i32 %x, 240
  ret i32 %a
}
define i32 @shift_only(i32 %x) {
  %a = lshr i32 %x, 4
  ret i32 %a
}
define i32 @shift_used_twice(i32 %x, i32* %p) {
  %s = lshr i32 %x, 4
  store i32 %s, i32* %p
  %a = and i32 %s, 15
  ret i32 %a
}

; The shift of a sum or product of fields moves into the fields; a negative
; addend stops it.
; CHECK-LABEL: _shifted_sum:
; CHECK:      BFMOVZ #08H, #00H, #08H, R1, R1
; CHECK-NEXT: ADD #01H, R1
; CHECK-LABEL: _shifted_negative_sum:
; CHECK-NOT:  BFMOVZ
; CHECK:      RTS
; CHECK-LABEL: _shifted_product:
; CHECK:      BFMOVZ #08H, #00H, #08H, R1, R1
; CHECK-NEXT: MUL #0BH, R1
define i32 @shifted_sum(i32 %x) {
  %a = and i32 %x, 65280
  %b = add i32 %a, 256
  %c = lshr i32 %b, 8
  ret i32 %c
}
define i32 @shifted_negative_sum(i32 %x) {
  %a = and i32 %x, 65280
  %b = add i32 %a, -256
  %c = lshr i32 %b, 8
  ret i32 %c
}
define i32 @shifted_product(i32 %x) {
  %a = and i32 %x, 65280
  %b = mul i32 %a, 11
  %c = lshr i32 %b, 8
  ret i32 %c
}
