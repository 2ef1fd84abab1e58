; Shifts by constants: operations with a right-shifted or masked operand
; under a left shift, operations with constants, and pairs of shifts.
; RUN: %kgen-run-passes -instcombine %s | FileCheck --check-prefixes=CHECK,DEF %s
; RUN: %kgen-run-passes -instcombine -instcombine-enable-optimize %s | FileCheck --check-prefixes=CHECK,OPT %s

target datalayout = "e-p:32:32:32-i1:8:8-i8:8:8-i16:16:16-i32:32:32-i64:32:32-f32:32:32-f64:32:32-n32"

declare void @use(i32)

; Held back by default: a right shift by the same amount inside the
; operation, an addition of a constant, and (x << 5) >>u 3.
; CHECK-LABEL: define void @gated(
; DEF:  %r1 = shl i32 %a1, 3
; OPT:  %[[Y:.*]] = shl i32 %y, 3
; OPT:  %[[S:.*]] = add i32 %[[Y]], %x
; OPT:  %r1 = and i32 %[[S]], -8
; DEF:  %r2 = shl i32 %a2, 2
; OPT:  %[[X:.*]] = shl i32 %x, 2
; OPT:  %r2 = add i32 %[[X]], 20
; DEF:  %r3 = lshr i32 %s3, 3
; OPT:  %[[T:.*]] = shl i32 %x, 2
; OPT:  %r3 = and i32 %[[T]], 536870908
define void @gated(i32 %x, i32 %y) {
  %s1 = lshr i32 %x, 3
  %a1 = add i32 %y, %s1
  %r1 = shl i32 %a1, 3
  call void @use(i32 %r1)
  %a2 = add i32 %x, 5
  %r2 = shl i32 %a2, 2
  call void @use(i32 %r2)
  %s3 = shl i32 %x, 5
  %r3 = lshr i32 %s3, 3
  call void @use(i32 %r3)
  ret void
}

; Always: a masked right-shifted term under a left shift, a bitwise
; operation with a constant, and the pairs of opposite shifts.
; CHECK-LABEL: define void @always(
; CHECK:      %[[Y:.*]] = shl i32 %y, 3
; CHECK:      %[[M:.*]] = and i32 %x, 2040
; CHECK:      %r1 = add i32 %[[Y]], %[[M]]
; CHECK:      %[[O:.*]] = shl i32 %x, 4
; CHECK:      %r2 = or i32 %[[O]], 112
; CHECK:      %r3 = and i32 %x, -16
; CHECK:      %[[R4:.*]] = lshr i32 %x, 2
; CHECK:      %r4 = and i32 %[[R4]], 134217727
; CHECK:      %[[R5:.*]] = lshr i32 %x, 2
; CHECK:      %r5 = and i32 %[[R5]], 1073741816
; CHECK:      %[[R6:.*]] = ashr i32 %x, 7
; CHECK:      %r6 = and i32 %[[R6]], 268435455
; CHECK:      %r7 = ashr i32 %s7, 20
define void @always(i32 %x, i32 %y) {
  %s1 = lshr i32 %x, 3
  %m1 = and i32 %s1, 255
  %a1 = add i32 %y, %m1
  %r1 = shl i32 %a1, 3
  call void @use(i32 %r1)
  %o2 = or i32 %x, 7
  %r2 = shl i32 %o2, 4
  call void @use(i32 %r2)
  %s3 = lshr i32 %x, 4
  %r3 = shl i32 %s3, 4
  call void @use(i32 %r3)
  %s4 = shl i32 %x, 3
  %r4 = lshr i32 %s4, 5
  call void @use(i32 %r4)
  %s5 = lshr i32 %x, 5
  %r5 = shl i32 %s5, 3
  call void @use(i32 %r5)
  %s6 = ashr i32 %x, 3
  %r6 = lshr i32 %s6, 4
  call void @use(i32 %r6)
  ; amounts adding up to the width or more are not merged
  %s7 = ashr i32 %x, 20
  %r7 = ashr i32 %s7, 20
  call void @use(i32 %r7)
  ret void
}
