; REQUIRES: kgen-as
; One bit of a byte in memory cleared, set, inverted or written from a
; condition by one instruction, whatever the size setting. Only for a
; non-volatile byte load and store of the same address whose loaded value
; has no other use, a bit number known to be below 8, and a mask of one bit.
; RUN: kgen-as %s -o %t.bc
; RUN: kgenvekt -march=vekt -print-after=finalize-isel \
; RUN:   -o %t.s %t.bc 2>&1 | FileCheck %s
; RUN: kgenvekt -march=vekt -print-after=finalize-isel \
; RUN:   -optimize-size -o %t.s %t.bc 2>&1 | FileCheck %s

target datalayout = "e-p:32:32:32-i1:8:8-i8:8:8-i16:16:16-i32:32:32-i64:32:32-f32:32:32-f64:32:32-n32"

declare void @use(i8*)

; The bit number in a register, the load second or first.
; CHECK-LABEL: function set_reg:
; CHECK:      BSET_R_MrB %1:gpregs, %0:gpregs :: (store (s8) into %ir.p), (load (s8) from %ir.p)
; CHECK-LABEL: function clear_reg:
; CHECK:      BCLR_R_Md8rB %1:gpregs, 3, %0:gpregs :: (store (s8) into %ir.e), (load (s8) from %ir.e)
define void @set_reg(i8* %p, i32 %k) {
  %n = and i32 %k, 7
  %m = shl i32 1, %n
  %m8 = trunc i32 %m to i8
  %v = load i8, i8* %p
  %r = or i8 %m8, %v
  store i8 %r, i8* %p
  ret void
}
define void @clear_reg(i8* %p, i32 %k) {
  %n = and i32 %k, 7
  %m = shl i32 1, %n
  %m8 = trunc i32 %m to i8
  %c = xor i8 %m8, -1
  %e = getelementptr i8, i8* %p, i32 3
  %v = load i8, i8* %e
  %r = and i8 %v, %c
  store i8 %r, i8* %e
  ret void
}

; A bit number that may be 8 or more.
; CHECK-LABEL: function not_reg_unknown_bit:
; CHECK:      XOR_{{R_R|MrUB_R}}
; CHECK-NEXT: MOV_B_R_Mr
define void @not_reg_unknown_bit(i8* %p, i32 %k) {
  %m = shl i32 1, %k
  %m8 = trunc i32 %m to i8
  %v = load i8, i8* %p
  %r = xor i8 %v, %m8
  store i8 %r, i8* %p
  ret void
}

; One-bit masks: the cleared bit of 0xEF, the set bit of 0x10 and of 0x80.
; CHECK-LABEL: function masks:
; CHECK:      BCLR_I3_MdfB 4, 0, %stack.0.a :: (store (s8) into %ir.a), (dereferenceable load (s8) from %ir.a)
; CHECK:      BSET_I3_Md16rB 4, 300, %0:gpregs
; CHECK-NEXT: BNOT_I3_MrB 7, %0:gpregs
define void @masks(i8* %p) {
  %a = alloca i8
  call void @use(i8* %a)
  %v = load i8, i8* %a
  %r = and i8 %v, -17
  store i8 %r, i8* %a
  call void @use(i8* %a)
  %e = getelementptr i8, i8* %p, i32 300
  %w = load i8, i8* %e
  %s = or i8 %w, 16
  store i8 %s, i8* %e
  %x = load i8, i8* %p
  %t = xor i8 %x, -128
  store i8 %t, i8* %p
  ret void
}

; Cases that keep the load, the operation and the store apart.
; CHECK-LABEL: function volatile_load:
; CHECK:      MOVU_B_Mr_R %0:gpregs :: (volatile load (s8) from %ir.p)
; CHECK-NEXT: OR_U4_R 1
; CHECK-NEXT: MOV_B_R_Mr
; CHECK-LABEL: function volatile_store:
; CHECK:      OR_U4_R 1
; CHECK-NEXT: MOV_B_R_Mr {{.*}} :: (volatile store (s8) into %ir.p)
; CHECK-LABEL: function second_use:
; CHECK:      OR_U4_R 1
; CHECK-NEXT: MOV_B_R_Mr
; CHECK-LABEL: function other_address:
; CHECK:      OR_U4_R 1
; CHECK-NEXT: MOV_B_R_Mr {{.*}}, %1:gpregs
; CHECK-LABEL: function two_bits:
; CHECK:      OR_U4_R 3
; CHECK-NEXT: MOV_B_R_Mr
; CHECK-LABEL: function word:
; CHECK:      OR_U4_R 1
; CHECK-NEXT: MOV_W_R_Mr
define void @volatile_load(i8* %p) {
  %v = load volatile i8, i8* %p
  %r = or i8 %v, 1
  store i8 %r, i8* %p
  ret void
}
define void @volatile_store(i8* %p) {
  %v = load i8, i8* %p
  %r = or i8 %v, 1
  store volatile i8 %r, i8* %p
  ret void
}
define i8 @second_use(i8* %p) {
  %v = load i8, i8* %p
  %r = or i8 %v, 1
  store i8 %r, i8* %p
  ret i8 %v
}
define void @other_address(i8* %p, i8* %q) {
  %v = load i8, i8* %p
  %r = or i8 %v, 1
  store i8 %r, i8* %q
  ret void
}
define void @two_bits(i8* %p) {
  %v = load i8, i8* %p
  %r = or i8 %v, 3
  store i8 %r, i8* %p
  ret void
}
define void @word(i16* %p) {
  %v = load i16, i16* %p
  %r = or i16 %v, 1
  store i16 %r, i16* %p
  ret void
}

; Bit 5 written from a comparison, the byte loaded with zero extension.
; CHECK-LABEL: function cond_bit:
; CHECK:      CMP_R_R %2:gpregs, %1:gpregs, implicit-def $flags
; CHECK-NEXT: BMEQ_I3_MrB 5, %0:gpregs, implicit $flags :: (store (s8) into %ir.p), (load (s8) from %ir.p)
define void @cond_bit(i8* %p, i32 %a, i32 %b) {
  %v = load i8, i8* %p
  %c = icmp eq i32 %a, %b
  %z = zext i1 %c to i8
  %s = shl i8 %z, 5
  %t = and i8 %v, -33
  %r = or i8 %t, %s
  store i8 %r, i8* %p
  ret void
}
