; The rules of the addition: sign extensions from xor and add constants,
; repeated terms and disjoint masks along a chain of additions, common
; factors, masks, address arithmetic, selects, PHI nodes and +0.0.
; RUN: %kgen-run-passes -instcombine %s | FileCheck --check-prefixes=CHECK,DEF %s
; RUN: %kgen-run-passes -instcombine -instcombine-enable-optimize %s | FileCheck --check-prefixes=CHECK,OPT %s

target datalayout = "e-p:32:32:32-i1:8:8-i8:8:8-i16:16:16-i32:32:32-i64:32:32-f32:32:32-f64:32:32-n32"

declare void @use(i32)

; (X xor 128) + -128 with X < 256 sign-extends X's low byte; the 16-bit
; form with the constants the other way round too. Held back by default.
; CHECK-LABEL: define i32 @sext_form(
; DEF:  %x1 = xor i32 %m1, 128
; DEF:  %s1 = add i32 %x1, -128
; OPT:  %[[T1:.*]] = trunc i32 %m1 to i8
; OPT:  %s1 = sext i8 %[[T1]] to i32
; OPT:  %[[T2:.*]] = trunc i32 %m2 to i16
; OPT:  %s2 = sext i16 %[[T2]] to i32
; CHECK: %x3 = xor i32 %x, 128
; CHECK: %s3 = add i32 %x3, -128
define i32 @sext_form(i32 %x) {
  %m1 = and i32 %x, 255
  %x1 = xor i32 %m1, 128
  %s1 = add i32 %x1, -128
  %m2 = and i32 %x, 65535
  %x2 = xor i32 %m2, -32768
  %s2 = add i32 %x2, 32768
  ; the high bits of %x are not known zero
  %x3 = xor i32 %x, 128
  %s3 = add i32 %x3, -128
  call void @use(i32 %s1)
  call void @use(i32 %s2)
  ret i32 %s3
}

; A term repeated further up a chain of single-use additions doubles; wrap
; flags of the rotated links go. A shared link stops the search.
; CHECK-LABEL: define i32 @repeated(
; CHECK-NEXT: %a = add nsw i32 %y, %z
; CHECK-NEXT: %t = add i32 %a, %w
; CHECK-NEXT: %[[D:.*]] = shl i32 %x, 1
; CHECK-NEXT: %u = add i32 %t, %[[D]]
; CHECK-NEXT: ret i32 %u
define i32 @repeated(i32 %x, i32 %y, i32 %z, i32 %w) {
  %a = add nsw i32 %y, %z
  %t = add nsw i32 %a, %x
  %u = add nsw i32 %t, %w
  %b = add nsw i32 %u, %x
  ret i32 %b
}
; CHECK-LABEL: define i32 @repeated_shared(
; CHECK: %t = add i32 %x, %y
; CHECK: %b = add i32 %t, %x
define i32 @repeated_shared(i32 %x, i32 %y) {
  %t = add i32 %x, %y
  call void @use(i32 %t)
  %b = add i32 %t, %x
  ret i32 %b
}

; Disjoint masks: an or; overlapping masks stay an addition.
; CHECK-LABEL: define i32 @masks(
; CHECK: %d = or i32 %a, %b
; CHECK: %e = add i32 %a, %c
define i32 @masks(i32 %x, i32 %y) {
  %a = and i32 %x, 240
  %b = and i32 %y, 15
  %c = and i32 %y, 16
  %d = add i32 %a, %b
  %e = add i32 %a, %c
  %r = xor i32 %d, %e
  ret i32 %r
}

; Common factors in every position; (X and M) + C with C inside M's high
; part; select(c, N - O, 0) + O.
; CHECK-LABEL: define i32 @factors(
; CHECK:  %[[S1:.*]] = add i32 %b, %c
; CHECK:  mul i32 %[[S1]], %a
; CHECK:  %[[S2:.*]] = add i32 %b, %c
; CHECK:  mul i32 %[[S2]], %a
; CHECK:  %[[M:.*]] = add i32 %x, 256
; CHECK:  and i32 %[[M]], -256
; CHECK:  %f5 = add i32 %l, 256
; CHECK:  select i1 %p, i32 %n, i32 %o
define i32 @factors(i32 %a, i32 %b, i32 %c, i32 %x, i1 %p, i32 %n, i32 %o) {
  %m1 = mul i32 %a, %b
  %m2 = mul i32 %c, %a
  %f1 = add i32 %m1, %m2
  %m3 = mul i32 %b, %a
  %m4 = mul i32 %a, %c
  %f2 = add i32 %m3, %m4
  %k = and i32 %x, -256
  %f3 = add i32 %k, 256
  ; the mask lacks bits above the constant's lowest set bit
  %l = and i32 %x, 65280
  %f5 = add i32 %l, 256
  call void @use(i32 %f5)
  %d = sub i32 %n, %o
  %s = select i1 %p, i32 %d, i32 0
  %f4 = add i32 %s, %o
  call void @use(i32 %f1)
  call void @use(i32 %f2)
  call void @use(i32 %f3)
  ret i32 %f4
}

; An integer pointer plus an offset is address arithmetic, except in
; address space 1.
; CHECK-LABEL: define i32 @pointer(
; CHECK:  %[[G:.*]] = getelementptr i8, i8* %q, i32 %o
; CHECK:  ptrtoint i8* %[[G]] to i32
; CHECK:  %i1 = ptrtoint i32 addrspace(1)* %p1 to i32
; CHECK:  add i32 %i1, %o
define i32 @pointer(i8* %q, i32 addrspace(1)* %p1, i32 %o) {
  %i0 = ptrtoint i8* %q to i32
  %a0 = add i32 %i0, %o
  %i1 = ptrtoint i32 addrspace(1)* %p1 to i32
  %a1 = add i32 %i1, %o
  call void @use(i32 %a0)
  ret i32 %a1
}

; The addition moves into the PHI node's incoming values.
; CHECK-LABEL: define i32 @phi(
; CHECK:  %phitmp = add i32 %x, 5
; CHECK:  %p = phi i32 [ 6, %entry ], [ %phitmp, %other ]
; CHECK-NEXT: ret i32 %p
define i32 @phi(i1 %c, i32 %x) {
entry:
  br i1 %c, label %join, label %other
other:
  br label %join
join:
  %p = phi i32 [ 1, %entry ], [ %x, %other ]
  %a = add i32 %p, 5
  ret i32 %a
}

; x + 0.0 is x when x is never -0.0; held back by default.
; CHECK-LABEL: define float @plus_zero(
; DEF: fadd float %f, 0.000000e+00
; OPT: ret float %f
define float @plus_zero(i32 %i) {
  %f = sitofp i32 %i to float
  %r = fadd float %f, 0.0
  ret float %r
}
