; Operands of commutative operators are put in rank order: instructions
; other than negations first, then arguments and negations (0 - X, -X, ~X),
; which keep their order among themselves, then constants.
; RUN: %kgen-run-passes -instcombine %s | FileCheck %s

target datalayout = "e-p:32:32:32-i1:8:8-i8:8:8-i16:16:16-i32:32:32-i64:32:32-f32:32:32-f64:32:32-n32"

declare void @use(i32)
declare void @usef(float)

; CHECK-LABEL: define void @ranks(
; CHECK:      %r1 = add i32 %m, %a
; CHECK:      %r2 = and i32 %m, %not
; CHECK:      %r3 = xor i32 %m, %neg
; CHECK:      %r4 = and i32 %a, %not
; CHECK:      %r5 = and i32 %not, %a
; CHECK:      %r6 = or i32 %neg, %not
; CHECK:      %r7 = or i32 %a, 7
; CHECK:      %r8 = fmul float %fm, %fneg
; CHECK:      %r9 = fmul float %fm, %fsub
define void @ranks(i32 %a, i32 %b, i32 %c, float %f, float %g) {
  %m = mul i32 %b, %c
  %not = xor i32 %b, -1
  %neg = sub i32 0, %c
  %fm = fmul float %f, %g
  %fneg = fneg float %g
  %fsub = fsub float -0.0, %f
  %r1 = add i32 %a, %m
  call void @use(i32 %r1)
  %r2 = and i32 %not, %m
  call void @use(i32 %r2)
  %r3 = xor i32 %neg, %m
  call void @use(i32 %r3)
  %r4 = and i32 %a, %not
  call void @use(i32 %r4)
  %r5 = and i32 %not, %a
  call void @use(i32 %r5)
  %r6 = or i32 %neg, %not
  call void @use(i32 %r6)
  %r7 = or i32 7, %a
  call void @use(i32 %r7)
  %r8 = fmul float %fneg, %fm
  call void @usef(float %r8)
  %r9 = fmul float %fsub, %fm
  call void @usef(float %r9)
  ret void
}
