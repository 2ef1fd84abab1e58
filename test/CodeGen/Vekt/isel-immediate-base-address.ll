; REQUIRES: kgen-as
; With a base-address register, the immediate base address is read from it
; as an address, a compare operand or a stored value; an addition of it
; adds the register, and a single-bit AND mask stays an immediate.
; RUN: kgen-as %s -o %t.bc
; RUN: kgenvekt -march=vekt -vekt-base-addr-reg=R13 \
; RUN:   -vekt-base-addr-value=8000 -o - %t.bc | FileCheck %s
; RUN: kgenvekt -march=vekt -o - %t.bc | FileCheck %s --check-prefix=NOREG
; RUN: kgenvekt -march=vekt -vekt-base-addr-reg=R13 \
; RUN:   -vekt-base-addr-value=FFFFFFFE -o - %t.bc \
; RUN:   | FileCheck %s --check-prefix=BITMASK

target datalayout = "e-p:32:32:32-i1:8:8-i8:8:8-i16:16:16-i32:32:32-i64:32:32-f32:32:32-f64:32:32-n32"

; CHECK-LABEL: _load_compare:
; CHECK:      MOV.L [R13], R{{[0-9]+}}
; CHECK:      CMP R13, R{{[0-9]+}}
; NOREG-LABEL: _load_compare:
; NOREG:      MOV.L #00008000H, [[A:R[0-9]+]]
; NOREG:      MOV.L {{\[}}[[A]]{{\]}}, R{{[0-9]+}}
; NOREG:      CMP #8000H, R{{[0-9]+}}
define i32 @load_compare(i32 %x) {
  %v = load volatile i32, i32* inttoptr (i32 32768 to i32*)
  %c = icmp eq i32 %x, 32768
  %r = select i1 %c, i32 %v, i32 3
  ret i32 %r
}

; CHECK-LABEL: _store_value:
; CHECK:      MOV.L R13, [R1]
define void @store_value(i32* %p) {
  store i32 32768, i32* %p
  ret void
}

; CHECK-LABEL: _add:
; CHECK:      ADD R13, R1
; NOREG-LABEL: _add:
; NOREG:      ADD #8000H, R1
define i32 @add(i32 %x) {
  %a = add i32 %x, 32768
  ret i32 %a
}

; ~1 as the base address: an AND with it clears one bit and keeps the
; immediate; an OR with it does not.
; BITMASK-LABEL: _clear_bit:
; BITMASK:      AND #0FFFFFFFEH, R1
; BITMASK-LABEL: _or_mask:
; BITMASK:      OR R13, R1
define i32 @clear_bit(i32 %x) {
  %a = and i32 %x, -2
  ret i32 %a
}
define i32 @or_mask(i32 %x) {
  %a = or i32 %x, -2
  ret i32 %a
}
