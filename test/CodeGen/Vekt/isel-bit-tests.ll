; REQUIRES: kgen-as
; Compares with zero whose users read only the zero flag become bit tests,
; those that read only the zero and sign flags tests; a compare read for
; carry or overflow stays a compare.
; RUN: kgen-as %s -o %t.bc
; RUN: kgenvekt -march=vekt -o - %t.bc | FileCheck %s
; RUN: kgenvekt -march=vekt -optimize-size -o - %t.bc \
; RUN:   | FileCheck %s --check-prefix=SIZE

target datalayout = "e-p:32:32:32-i1:8:8-i8:8:8-i16:16:16-i32:32:32-i64:32:32-f32:32:32-f64:32:32-n32"

declare void @f()

; (x >> 5) & 1 tests bit 5 of x.
; CHECK-LABEL: _shifted_bit:
; CHECK:      BTST #05H, R1
; CHECK-NEXT: BNE
define void @shifted_bit(i32 %x) {
  %s = lshr i32 %x, 5
  %b = and i32 %s, 1
  %c = icmp eq i32 %b, 0
  br i1 %c, label %t, label %e
t:
  call void @f()
  ret void
e:
  ret void
}

; A one-bit mask, constant or 1 << k.
; CHECK-LABEL: _mask_bit:
; CHECK:      BTST #12H, R1
; CHECK-NEXT: BNE
; CHECK-LABEL: _variable_bit:
; CHECK:      BTST R2, R1
; CHECK-NEXT: SCEQ.L R1
define void @mask_bit(i32 %x) {
  %b = and i32 %x, 262144
  %c = icmp eq i32 %b, 0
  br i1 %c, label %t, label %e
t:
  call void @f()
  ret void
e:
  ret void
}
define i32 @variable_bit(i32 %x, i32 %k) {
  %m = shl i32 1, %k
  %b = and i32 %x, %m
  %c = icmp eq i32 %b, 0
  %r = zext i1 %c to i32
  ret i32 %r
}

; A mask of several bits is a test.
; CHECK-LABEL: _mask_bits:
; CHECK:      TST #06H, R1
; CHECK-NEXT: SCNE.L R1
; CHECK-LABEL: _mask_register:
; CHECK:      TST R2, R1
; CHECK-NEXT: SCEQ.L R1
define i32 @mask_bits(i32 %x) {
  %b = and i32 %x, 6
  %c = icmp ne i32 %b, 0
  %r = zext i1 %c to i32
  ret i32 %r
}
define i32 @mask_register(i32 %x, i32 %y) {
  %b = and i32 %x, %y
  %c = icmp eq i32 %b, 0
  %r = zext i1 %c to i32
  ret i32 %r
}

; Only the sign of a narrow value is read: its top bit is tested.
; CHECK-LABEL: _sign_of_byte:
; CHECK:      BTST #07H, R1
; CHECK-NEXT: BEQ
define void @sign_of_byte(i32 %x) {
  %t = trunc i32 %x to i8
  %c = icmp slt i8 %t, 0
  br i1 %c, label %a, label %b
a:
  call void @f()
  ret void
b:
  ret void
}

; The AND has a second use, the compare is not against zero, or the flags
; are read for a signed order: the compare stays.
; CHECK-LABEL: _and_used_twice:
; CHECK:      AND #04H, R1
; CHECK:      CMP #00H, R1
; CHECK-LABEL: _nonzero:
; CHECK:      AND #06H, R1
; CHECK-NEXT: CMP #02H, R1
; CHECK-LABEL: _signed_order:
; CHECK:      AND R2, R1
; CHECK-NEXT: CMP #00H, R1
; CHECK-NEXT: SCGT.L
define i32 @and_used_twice(i32 %x, i32* %p) {
  %b = and i32 %x, 4
  store i32 %b, i32* %p
  %c = icmp eq i32 %b, 0
  %r = zext i1 %c to i32
  ret i32 %r
}
define i32 @nonzero(i32 %x) {
  %b = and i32 %x, 6
  %c = icmp eq i32 %b, 2
  %r = zext i1 %c to i32
  ret i32 %r
}
define i32 @signed_order(i32 %x, i32 %y) {
  %b = and i32 %x, %y
  %c = icmp sgt i32 %b, 0
  %r = zext i1 %c to i32
  ret i32 %r
}

; For size, AND with 255 stays: the zero-extending move is shorter.
; CHECK-LABEL: _low_byte:
; CHECK:      TST #0FFH, R1
; SIZE-LABEL: _low_byte:
; SIZE:       MOVU.B R1, R1
; SIZE-NEXT:  CMP #00H, R1
define i32 @low_byte(i32 %x) {
  %b = and i32 %x, 255
  %c = icmp eq i32 %b, 0
  %r = zext i1 %c to i32
  ret i32 %r
}
