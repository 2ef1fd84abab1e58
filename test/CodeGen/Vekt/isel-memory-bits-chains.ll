; REQUIRES: kgen-as
; A bit set, cleared or inverted in a byte whose load waits in a token
; factor with other loads is still one memory instruction: the load moves
; directly before its store. A loaded value with another use, a volatile
; access or a mask of more than one bit stays a load, an operation and a
; store.
; RUN: kgen-as %s -o %t.bc
; RUN: kgenvekt -march=vekt -o - %t.bc | FileCheck %s

target datalayout = "e-p:32:32:32-i1:8:8-i8:8:8-i16:16:16-i32:32:32-i64:32:32-f32:32:32-f64:32:32-n32"

; CHECK-LABEL: _set_after_loads:
; CHECK:       MOV.L [R2], R2
; CHECK-NEXT:  BSET #02H, [R1].B
; CHECK-NEXT:  MOV.L R2, R1
define i32 @set_after_loads(i8* %p, i32* %r) {
  %x = load i8, i8* %p
  %y = load i32, i32* %r
  %o = or i8 %x, 4
  store i8 %o, i8* %p
  ret i32 %y
}

; CHECK-LABEL: _clear_and_invert_after_loads:
; CHECK-DAG:   BCLR #02H, [R1].B
; CHECK-DAG:   BNOT #07H, 01H[R1].B
; CHECK-NOT:   MOV.B
; CHECK:       RTS
define i32 @clear_and_invert_after_loads(i8* %p, i32* %r, i32* %s) {
  %y = load i32, i32* %r
  %z = load i32, i32* %s
  %x = load i8, i8* %p
  %c = and i8 %x, -5
  store i8 %c, i8* %p
  %q = getelementptr i8, i8* %p, i32 1
  %w = load i8, i8* %q
  %v = load i32, i32* %s
  %n = xor i8 %w, -128
  store i8 %n, i8* %q
  %a = add i32 %y, %z
  %b = add i32 %a, %v
  ret i32 %b
}

; CHECK-LABEL: _value_used_twice:
; CHECK-NOT:   BSET
; CHECK:       MOV.B
; CHECK-LABEL: _volatile_byte:
; CHECK-NOT:   BSET
; CHECK:       MOV.B
; CHECK-LABEL: _two_bits:
; CHECK-NOT:   BSET
; CHECK:       MOV.B
; CHECK-LABEL: .END
define i32 @value_used_twice(i8* %p, i32* %r) {
  %x = load i8, i8* %p
  %y = load i32, i32* %r
  %o = or i8 %x, 4
  store i8 %o, i8* %p
  %e = zext i8 %x to i32
  %s = add i32 %y, %e
  ret i32 %s
}
define i32 @volatile_byte(i8* %p, i32* %r) {
  %x = load volatile i8, i8* %p
  %y = load i32, i32* %r
  %o = or i8 %x, 4
  store volatile i8 %o, i8* %p
  ret i32 %y
}
define i32 @two_bits(i8* %p, i32* %r) {
  %x = load i8, i8* %p
  %y = load i32, i32* %r
  %o = or i8 %x, 6
  store i8 %o, i8* %p
  ret i32 %y
}
