; Rules of and, or and xor: byte swaps, zero tests implied by another
; compare of the chain, masked zero tests of 8-bit values, casts, shifts,
; common factors and the xor folds with constants.
; RUN: %kgen-run-passes -instcombine %s | FileCheck --check-prefixes=CHECK,DEF %s
; RUN: %kgen-run-passes -instcombine -instcombine-enable-optimize %s | FileCheck --check-prefixes=CHECK,OPT %s
; RUN: %kgen-run-passes -instcombine -instcombine-enable-trunc-optimize-for-and-or-xor %s | FileCheck --check-prefixes=CHECK,TRUNC %s

target datalayout = "e-p:32:32:32-i1:8:8-i8:8:8-i16:16:16-i32:32:32-i64:32:32-f32:32:32-f64:32:32-n32"

declare void @use(i32)
declare void @use1(i1)

; The 32-bit byte-swap idiom becomes llvm.bswap only with the option.
; CHECK-LABEL: define i32 @bswap32(
; DEF: or i32
; OPT: %r = call i32 @llvm.bswap.i32(i32 %x)
; OPT-NEXT: ret i32 %r
define i32 @bswap32(i32 %x) {
  %b0 = shl i32 %x, 24
  %s1 = shl i32 %x, 8
  %b1 = and i32 %s1, 16711680
  %s2 = lshr i32 %x, 8
  %b2 = and i32 %s2, 65280
  %b3 = lshr i32 %x, 24
  %o1 = or i32 %b0, %b1
  %o2 = or i32 %o1, %b2
  %r = or i32 %o2, %b3
  ret i32 %r
}
; An arithmetic shift of the top byte fills the other bytes: no byte swap.
; CHECK-LABEL: define i32 @bswap_ashr(
; CHECK-NOT: bswap
; CHECK: ret
define i32 @bswap_ashr(i32 %x) {
  %b0 = shl i32 %x, 24
  %s1 = shl i32 %x, 8
  %b1 = and i32 %s1, 16711680
  %s2 = lshr i32 %x, 8
  %b2 = and i32 %s2, 65280
  %b3 = ashr i32 %x, 24
  %o1 = or i32 %b0, %b1
  %o2 = or i32 %o1, %b2
  %r = or i32 %o2, %b3
  ret i32 %r
}
; CHECK-LABEL: define i16 @bswap16(
; OPT: call i16 @llvm.bswap.i16(i16 %x)
define i16 @bswap16(i16 %x) {
  %h = shl i16 %x, 8
  %l = lshr i16 %x, 8
  %r = or i16 %h, %l
  ret i16 %r
}

; Two masked zero tests of one value merge on i8 only.
; CHECK-LABEL: define void @masked_zero_tests(
; CHECK: %[[M1:.*]] = and i8 %x, 5
; CHECK: icmp ne i8 %[[M1]], 0
; CHECK: %[[M2:.*]] = and i8 %x, 5
; CHECK: icmp eq i8 %[[M2]], 0
; CHECK: %o16 = or i1 %c16, %d16
define void @masked_zero_tests(i8 %x, i16 %y) {
  %a = and i8 %x, 1
  %b = and i8 %x, 4
  %c = icmp ne i8 %a, 0
  %d = icmp ne i8 %b, 0
  %o = or i1 %c, %d
  call void @use1(i1 %o)
  %ce = icmp eq i8 %a, 0
  %de = icmp eq i8 %b, 0
  %n = and i1 %ce, %de
  call void @use1(i1 %n)
  %a16 = and i16 %y, 1
  %b16 = and i16 %y, 4
  %c16 = icmp ne i16 %a16, 0
  %d16 = icmp ne i16 %b16, 0
  %o16 = or i1 %c16, %d16
  call void @use1(i1 %o16)
  ret void
}

; A zero test that another compare of the chain implies goes: n == 0 in an
; or with i u>= n or n u<= m, x != 0 in an and with x u> y.
; CHECK-LABEL: define void @implied_zero_tests(
; CHECK:      %g = icmp uge i32 %i, %n
; CHECK-NEXT: call void @use1(i1 %g)
; CHECK:      %le = icmp ule i32 %n, %m
; CHECK-NEXT: %o0 = or i1 %a, %b
; CHECK-NEXT: %o1 = or i1 %o0, %le
; CHECK-NEXT: call void @use1(i1 %o1)
; CHECK:      %u = icmp ult i32 %y, %x
; CHECK-NEXT: call void @use1(i1 %u)
; CHECK:      %s1 = or i1 %z2, %a
; CHECK:      %s2 = or i1 %s1, %le
define void @implied_zero_tests(i32 %i, i32 %n, i32 %m, i1 %a, i1 %b, i32 %x, i32 %y) {
  %z = icmp eq i32 %n, 0
  %g = icmp uge i32 %i, %n
  %r = or i1 %z, %g
  call void @use1(i1 %r)
  %z1 = icmp eq i32 %n, 0
  %o0 = or i1 %z1, %a
  %o1 = or i1 %o0, %b
  %le = icmp ule i32 %n, %m
  %o2 = or i1 %o1, %le
  call void @use1(i1 %o2)
  %nz = icmp ne i32 %x, 0
  %u = icmp ult i32 %y, %x
  %an = and i1 %nz, %u
  call void @use1(i1 %an)
  ; behind an or with a second use the zero test is not found
  %z2 = icmp eq i32 %n, 0
  %s1 = or i1 %z2, %a
  call void @use1(i1 %s1)
  %s2 = or i1 %s1, %le
  call void @use1(i1 %s2)
  ret void
}

; Two truncations stay separate only with the option; two zero extensions
; are combined either way. Shifts by one amount share the shift.
; CHECK-LABEL: define i8 @casts(
; DEF:   %[[O:.*]] = or i32 %a, %b
; DEF:   trunc i32 %[[O]] to i8
; TRUNC: or i8 %ta, %tb
; CHECK: %[[Z:.*]] = and i8 %c, %d
; CHECK: zext i8 %[[Z]] to i32
; CHECK: %[[S:.*]] = and i32 %a, %b
; CHECK: lshr i32 %[[S]], %n
define i8 @casts(i32 %a, i32 %b, i8 %c, i8 %d, i32 %n) {
  %ta = trunc i32 %a to i8
  %tb = trunc i32 %b to i8
  %o = or i8 %ta, %tb
  %zc = zext i8 %c to i32
  %zd = zext i8 %d to i32
  %z = and i32 %zc, %zd
  call void @use(i32 %z)
  %sa = lshr i32 %a, %n
  %sb = lshr i32 %b, %n
  %x = and i32 %sa, %sb
  call void @use(i32 %x)
  ret i8 %o
}

; A cast whose source is a cast of another kind needs its own instruction
; and combines; a source that would merge with the cast keeps both.
; CHECK-LABEL: define i32 @cast_of_cast(
; DEF:   %[[O:.*]] = or i32 %a, %b
; DEF:   %[[T:.*]] = trunc i32 %[[O]] to i16
; DEF:   %o = zext i16 %[[T]] to i32
; TRUNC: %[[O:.*]] = or i16 %ta, %tb
; TRUNC: %o = zext i16 %[[O]] to i32
; CHECK-LABEL: define i32 @merging_casts(
; CHECK:   %o = or i32 %wa, %wb
define i32 @cast_of_cast(i32 %a, i32 %b) {
  %ta = trunc i32 %a to i16
  %tb = trunc i32 %b to i16
  %za = zext i16 %ta to i32
  %zb = zext i16 %tb to i32
  %o = or i32 %za, %zb
  ret i32 %o
}

define i32 @merging_casts(i8 %a, i8 %b) {
  %za = zext i8 %a to i16
  %zb = zext i8 %b to i16
  %wa = zext i16 %za to i32
  %wb = zext i16 %zb to i32
  %o = or i32 %wa, %wb
  ret i32 %o
}

; Table of or rules: constants through a mask and an xor, a common factor,
; an addition above a low mask, absorption and De Morgan.
; CHECK-LABEL: define void @or_rules(
; CHECK: %[[A:.*]] = or i32 %x, 3
; CHECK: and i32 %[[A]], 15
; CHECK: %[[B:.*]] = or i32 %x, 3
; CHECK: xor i32 %[[B]], 12
; CHECK: %[[C:.*]] = or i32 %y, %z
; CHECK: and i32 %[[C]], %x
; CHECK: call void @use(i32 %sum)
; CHECK: call void @use(i32 %x)
; CHECK: %[[D:.*]] = and i32 %x, %y
; CHECK: xor i32 %[[D]], -1
define void @or_rules(i32 %x, i32 %y, i32 %z) {
  %m = and i32 %x, 12
  %r1 = or i32 %m, 3
  call void @use(i32 %r1)
  %e = xor i32 %x, 15
  %r2 = or i32 %e, 3
  call void @use(i32 %r2)
  %f1 = and i32 %x, %y
  %f2 = and i32 %z, %x
  %r3 = or i32 %f1, %f2
  call void @use(i32 %r3)
  %sh = shl i32 %y, 8
  %sum = add i32 %x, %sh
  %hi = and i32 %sum, -256
  %lo = and i32 %x, 255
  %r4 = or i32 %hi, %lo
  call void @use(i32 %r4)
  %ab = and i32 %x, %y
  %r5 = or i32 %ab, %x
  call void @use(i32 %r5)
  %nx = xor i32 %x, -1
  %ny = xor i32 %y, -1
  %r6 = or i32 %nx, %ny
  call void @use(i32 %r6)
  ret void
}

; Table of xor rules: a repeated operand up a chain, complements of sums
; and differences, the sign bit, an or with known-zero bits, shared
; operands and an inverted compare.
; CHECK-LABEL: define void @xor_rules(
; CHECK: call void @use(i32 %y)
; CHECK: %[[K1:.*]] = add i32 %x, -6
; CHECK: call void @use(i32 %[[K1]])
; CHECK: %[[K2:.*]] = sub i32 -6, %x
; CHECK: call void @use(i32 %[[K2]])
; CHECK: %[[K3:.*]] = add i32 %x, -2147483643
; CHECK: call void @use(i32 %[[K3]])
; CHECK: %[[K4:.*]] = xor i32 %m, 17
; CHECK: call void @use(i32 %[[K4]])
; CHECK: %[[N:.*]] = xor i32 %y, -1
; CHECK: %[[K5:.*]] = and i32 %x, %[[N]]
; CHECK: call void @use(i32 %[[K5]])
; CHECK: %lt = icmp sge i32 %x, %y
; CHECK: call void @use1(i1 %lt)
define void @xor_rules(i32 %x, i32 %y) {
  %a = xor i32 %x, %y
  %b = xor i32 %a, %x
  call void @use(i32 %b)
  %s = sub i32 5, %x
  %r1 = xor i32 %s, -1
  call void @use(i32 %r1)
  %p = add i32 %x, 5
  %r2 = xor i32 %p, -1
  call void @use(i32 %r2)
  %q = add i32 %x, 5
  %r3 = xor i32 %q, -2147483648
  call void @use(i32 %r3)
  %m = and i32 %x, 240
  %o = or i32 %m, 1
  %r4 = xor i32 %o, 16
  call void @use(i32 %r4)
  %oy = or i32 %x, %y
  %r5 = xor i32 %oy, %y
  call void @use(i32 %r5)
  %lt = icmp slt i32 %x, %y
  %c = xor i1 %lt, true
  call void @use1(i1 %c)
  ret void
}

; Two NaN tests against constants: ord under and, uno under or, merge into
; one test of the two values (or a constant when a constant is a NaN) only
; with -instcombine-enable-optimize; other predicates and mixed types stay.
; CHECK-LABEL: define void @nan_tests(
; DEF:   %r1 = and i1 %o1, %o2
; OPT:   %r1 = fcmp ord double %a, %b
; OPT:   call void @use1(i1 false)
; OPT:   %r3 = fcmp uno double %a, %b
; OPT:   call void @use1(i1 true)
; CHECK: %r5 = or i1 %u5, %v5
; CHECK: %r6 = and i1 %u6, %v6
define void @nan_tests(double %a, double %b, float %f) {
  %o1 = fcmp ord double %a, 0.0
  %o2 = fcmp ord double %b, 0.0
  %r1 = and i1 %o1, %o2
  call void @use1(i1 %r1)
  %o3 = fcmp ord double %a, 0.0
  %o4 = fcmp ord double %b, 0x7FF8000000000000
  %r2 = and i1 %o3, %o4
  call void @use1(i1 %r2)
  %u1 = fcmp uno double %a, 1.0
  %u2 = fcmp uno double %b, 0.0
  %r3 = or i1 %u1, %u2
  call void @use1(i1 %r3)
  %u3 = fcmp uno double %a, 0x7FF8000000000000
  %u4 = fcmp uno double %b, 0.0
  %r4 = or i1 %u3, %u4
  call void @use1(i1 %r4)
  %u5 = fcmp uno double %a, 0.0
  %v5 = fcmp uno float %f, 0.0
  %r5 = or i1 %u5, %v5
  call void @use1(i1 %r5)
  %u6 = fcmp uno double %a, 0.0
  %v6 = fcmp uno double %b, 0.0
  %r6 = and i1 %u6, %v6
  call void @use1(i1 %r6)
  ret void
}

; A mask over a single-use or/xor moves onto the operand that has bits
; outside it, when the other operand has none; a second use of the or, or
; bits outside the mask on both sides keep it outside. An and the demanded
; bits can drop goes first (%r0). A constant operand is not moved this way:
; the mask goes inside and the constant is masked (%r5).
; CHECK-LABEL: define void @mask_pushing(
; CHECK:      %[[O0:.*]] = or i32 %x, %y
; CHECK-NEXT: %r0 = and i32 %[[O0]], 15
; CHECK:      %[[M1:y\.masked.*]] = and i32 %y, 15
; CHECK-NEXT: %r1 = or i32 %hi, %[[M1]]
; CHECK:      %[[M2:y\.masked.*]] = and i32 %y, 255
; CHECK-NEXT: %r2 = xor i32 %[[M2]], %hi
; CHECK:      %r3 = and i32 %o3, 15
; CHECK:      %r4 = and i32 %o4, 15
; CHECK:      %[[M5:.*]] = and i32 %y, 15
; CHECK-NEXT: %r5 = xor i32 %[[M5]], 3
define void @mask_pushing(i32 %x, i32 %y) {
  %lo = and i32 %x, 15
  %o0 = or i32 %lo, %y
  %r0 = and i32 %o0, 15
  call void @use(i32 %r0)
  %hi = lshr i32 %x, 28
  %o1 = or i32 %hi, %y
  %r1 = and i32 %o1, 15
  call void @use(i32 %r1)
  %o2 = xor i32 %y, %hi
  %r2 = and i32 %o2, 255
  call void @use(i32 %r2)
  %o3 = or i32 %y, %x
  %r3 = and i32 %o3, 15
  call void @use(i32 %r3)
  %o4 = or i32 %hi, %y
  %r4 = and i32 %o4, 15
  call void @use(i32 %o4)
  call void @use(i32 %r4)
  %o5 = xor i32 %y, 3
  %r5 = and i32 %o5, 15
  call void @use(i32 %r5)
  ret void
}

; (A | B) & ~(A & B) is A ^ B, the and's operands in either order.
; CHECK-LABEL: define i32 @or_and_not_and(
; CHECK-NEXT:    %r = xor i32 %a, %b
; CHECK-NEXT:    ret i32 %r
define i32 @or_and_not_and(i32 %a, i32 %b) {
  %o = or i32 %a, %b
  %n = and i32 %b, %a
  %nn = xor i32 %n, -1
  %r = and i32 %nn, %o
  ret i32 %r
}
