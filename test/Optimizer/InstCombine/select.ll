; Rules of the select: constant arms and conditions, compares of the arms,
; arms with a shared operation, an arm inside the other arm's operation,
; negated conditions, and operations folded into a select with one constant
; arm.
; RUN: %kgen-run-passes -instcombine %s | FileCheck --check-prefixes=CHECK,DEF %s
; RUN: %kgen-run-passes -instcombine -instcombine-enable-optimize %s | FileCheck --check-prefixes=CHECK,OPT %s

target datalayout = "e-p:32:32:32-i1:8:8-i8:8:8-i16:16:16-i32:32:32-i64:32:32-f32:32:32-f64:32:32-n32"

declare void @use(i32)
declare void @usef(float)
declare void @use1(i1)

; CHECK-LABEL: define void @constant_arms(
; CHECK-NEXT: %[[Z:.*]] = zext i1 %c to i32
; CHECK-NEXT: call void @use(i32 %[[Z]])
; CHECK-NEXT: %[[N:.*]] = xor i1 %c, true
; CHECK-NEXT: %[[ZN:.*]] = zext i1 %[[N]] to i32
; CHECK-NEXT: call void @use(i32 %[[ZN]])
; CHECK-NEXT: %[[M:.*]] = and i32 %x, 8
; CHECK-NEXT: call void @use(i32 %[[M]])
; CHECK-NEXT: %[[M2:.*]] = and i32 %x, 8
; CHECK-NEXT: %[[X2:.*]] = xor i32 %[[M2]], 8
; CHECK-NEXT: call void @use(i32 %[[X2]])
; CHECK-NEXT: call void @use(i32 7)
define void @constant_arms(i1 %c, i32 %x) {
  %a = select i1 %c, i32 1, i32 0
  call void @use(i32 %a)
  %b = select i1 %c, i32 0, i32 1
  call void @use(i32 %b)
  %m = and i32 %x, 8
  %z = icmp eq i32 %m, 0
  %d = select i1 %z, i32 0, i32 8
  call void @use(i32 %d)
  %m2 = and i32 %x, 8
  %z2 = icmp eq i32 %m2, 0
  %e = select i1 %z2, i32 8, i32 0
  call void @use(i32 %e)
  %f = select i1 true, i32 7, i32 %x
  call void @use(i32 %f)
  ret void
}

; (x s< 0) ? -1 : 0 spreads the sign only with the option.
; CHECK-LABEL: define i32 @sign(
; DEF: select i1 %n, i32 -1, i32 0
; OPT: %ones = ashr i32 %x, 31
; OPT-NEXT: ret i32 %ones
define i32 @sign(i32 %x) {
  %n = icmp slt i32 %x, 0
  %r = select i1 %n, i32 -1, i32 0
  ret i32 %r
}

; Compares of the arms: (a == b) ? a : b is b; (a oeq 2.0) ? a : 2.0 is
; 2.0 only with the option; (a one b) ? a : b stays (a NaN in a gives b).
; CHECK-LABEL: define void @compares(
; CHECK-NEXT: call void @use(i32 %b)
; DEF-NEXT:   %q = fcmp oeq float %f, 2.000000e+00
; DEF-NEXT:   %t = select i1 %q, float %f, float 2.000000e+00
; DEF-NEXT:   call void @usef(float %t)
; OPT-NEXT:   call void @usef(float 2.000000e+00)
; CHECK:      fcmp one float %f, %g
define void @compares(i32 %a, i32 %b, float %f, float %g) {
  %e = icmp eq i32 %a, %b
  %s = select i1 %e, i32 %a, i32 %b
  call void @use(i32 %s)
  %q = fcmp oeq float %f, 2.0
  %t = select i1 %q, float %f, float 2.0
  call void @usef(float %t)
  %o = fcmp one float %f, %g
  %u = select i1 %o, float %f, float %g
  call void @usef(float %u)
  ret void
}

; Table of arm rules: a shared operand, an arm that is an operand of the
; other, a cast of both arms, a negated condition, and an addition folded
; into a select with one constant arm.
; CHECK-LABEL: define void @arms(
; CHECK-NEXT: %[[V:.*]] = select i1 %c, i32 %y, i32 %z
; CHECK-NEXT: %s1 = add i32 %[[V]], %x
; CHECK-NEXT: %[[I:.*]] = select i1 %c, i32 %y, i32 0
; CHECK-NEXT: %s2 = sub i32 %x, %[[I]]
; CHECK-NEXT: %[[W:.*]] = select i1 %c, i8 %p, i8 %q
; CHECK-NEXT: %s3 = zext i8 %[[W]] to i32
; CHECK-NEXT: %s4 = select i1 %c, i32 %z, i32 %y
; CHECK-NEXT: %[[OP:.*]] = add i32 %x, 3
; CHECK-NEXT: %s5 = select i1 %c, i32 %[[OP]], i32 8
define void @arms(i1 %c, i32 %x, i32 %y, i32 %z, i8 %p, i8 %q) {
  %a1 = add i32 %x, %y
  %b1 = add i32 %z, %x
  %s1 = select i1 %c, i32 %a1, i32 %b1
  %a2 = sub nsw i32 %x, %y
  %s2 = select i1 %c, i32 %a2, i32 %x
  %a3 = zext i8 %p to i32
  %b3 = zext i8 %q to i32
  %s3 = select i1 %c, i32 %a3, i32 %b3
  %n = xor i1 %c, true
  %s4 = select i1 %n, i32 %y, i32 %z
  %v = select i1 %c, i32 %x, i32 5
  %s5 = add i32 %v, 3
  call void @use(i32 %s1)
  call void @use(i32 %s2)
  call void @use(i32 %s3)
  call void @use(i32 %s4)
  call void @use(i32 %s5)
  ret void
}

; An i1 select with a constant arm or its condition as an arm becomes an or
; or an and when the other arm cannot bring in poison the select would have
; hidden: a compare of %c's own operand (poison only with %c), a frozen or
; constant value. An argument may be poison on its own and keeps the select.
; CHECK-LABEL: define void @boolean_selects(
; CHECK-NEXT: %c = icmp eq i32 %a, 3
; CHECK-NEXT: %t = and i32 %a, 7
; CHECK-NEXT: %x = icmp eq i32 %t, 0
; CHECK-NEXT: %fr = freeze i1 %p
; CHECK-NEXT: %s1 = or i1 %c, %x
; CHECK-NEXT: call void @use1(i1 %s1)
; CHECK-NEXT: %[[N2:not\.c.*]] = xor i1 %c, true
; CHECK-NEXT: %s2 = and i1 %fr, %[[N2]]
; CHECK-NEXT: call void @use1(i1 %s2)
; CHECK-NEXT: %s3 = and i1 %c, %x
; CHECK-NEXT: call void @use1(i1 %s3)
; CHECK-NEXT: %[[N4:not\.c.*]] = xor i1 %c, true
; CHECK-NEXT: %s4 = or i1 %fr, %[[N4]]
; CHECK-NEXT: call void @use1(i1 %s4)
; CHECK-NEXT: %s5 = or i1 %c, %fr
; CHECK-NEXT: call void @use1(i1 %s5)
; CHECK-NEXT: %s6 = and i1 %c, %x
; CHECK-NEXT: call void @use1(i1 %s6)
; CHECK-NEXT: %s7 = select i1 %c, i1 true, i1 %p
; CHECK-NEXT: call void @use1(i1 %s7)
; CHECK-NEXT: %s8 = select i1 %c, i1 %p, i1 false
; CHECK-NEXT: call void @use1(i1 %s8)
; CHECK-NEXT: %s9 = select i1 %c, i1 %c, i1 %p
; CHECK-NEXT: call void @use1(i1 %s9)
define void @boolean_selects(i32 %a, i1 %p) {
  %c = icmp eq i32 %a, 3
  %t = and i32 %a, 7
  %x = icmp eq i32 %t, 0
  %fr = freeze i1 %p
  %s1 = select i1 %c, i1 true, i1 %x
  call void @use1(i1 %s1)
  %s2 = select i1 %c, i1 false, i1 %fr
  call void @use1(i1 %s2)
  %s3 = select i1 %c, i1 %x, i1 false
  call void @use1(i1 %s3)
  %s4 = select i1 %c, i1 %fr, i1 true
  call void @use1(i1 %s4)
  %s5 = select i1 %c, i1 %c, i1 %fr
  call void @use1(i1 %s5)
  %s6 = select i1 %c, i1 %x, i1 %c
  call void @use1(i1 %s6)
  %s7 = select i1 %c, i1 true, i1 %p
  call void @use1(i1 %s7)
  %s8 = select i1 %c, i1 %p, i1 false
  call void @use1(i1 %s8)
  %s9 = select i1 %c, i1 %c, i1 %p
  call void @use1(i1 %s9)
  ret void
}
