; Arms that store or return a maximum, minimum or absolute value become an
; intrinsic call in the head with one store and one return. Memory that one
; path leaves alone is stored unconditionally only when the head loaded it
; and nothing wrote it since; volatile stores on one path only, different
; addresses and arms returning nothing stay branches.
; RUN: %kgen-run-passes -selectconversion %s | FileCheck %s
; RUN: %kgen-run-passes -selectconversion -selectconversion-enable-non-phi-triangle-pat %s \
; RUN:   | FileCheck --check-prefixes=CHECK,NONPHI %s
; RUN: %kgen-run-passes -selectconversion -selectconversion-disable-patten-match \
; RUN:   -selectconversion-enable-non-phi-triangle-pat %s | FileCheck --check-prefix=OFF %s

target datalayout = "e-p:32:32-i64:32"

; OFF-NOT: call {{.*}}@llvm.velmor

; Both arms store to one address; volatile on both sides stays volatile.
; CHECK-LABEL: define void @store_both(
; CHECK-NEXT: entry:
; CHECK-NEXT:   %max = call i32 @llvm.velmor.smax.i32(i32 %b, i32 %a)
; CHECK-NEXT:   store i32 %max, i32* %p, align 4
; CHECK-NEXT:   br label %j
; CHECK-LABEL: define void @store_both_volatile(
; CHECK:        %min = call i16 @llvm.velmor.smin.i16(i16 %b, i16 %a)
; CHECK-NEXT:   store volatile i16 %min, i16* %p, align 2
; CHECK-NEXT:   br label %j
define void @store_both(i32 %a, i32 %b, i32* %p) {
entry:
  %c = icmp sgt i32 %a, %b
  br i1 %c, label %t, label %f
t:
  store i32 %a, i32* %p
  br label %j
f:
  store i32 %b, i32* %p
  br label %j
j:
  ret void
}
define void @store_both_volatile(i16 %a, i16 %b, i16* %p) {
entry:
  %c = icmp slt i16 %a, %b
  br i1 %c, label %t, label %f
t:
  store volatile i16 %a, i16* %p
  br label %j
f:
  store volatile i16 %b, i16* %p
  br label %j
j:
  ret void
}

; One arm stores: if (x > *p) *p = x, the other path keeps the loaded value.
; CHECK-LABEL: define i32 @store_one(
; CHECK-NEXT: entry:
; CHECK-NEXT:   %v = load i32, i32* %p
; CHECK-NEXT:   %max = call i32 @llvm.velmor.smax.i32(i32 %v, i32 %x)
; CHECK-NEXT:   store i32 %max, i32* %p
; CHECK-NEXT:   ret i32 0
define i32 @store_one(i32 %x, i32* %p) {
entry:
  %v = load i32, i32* %p
  %c = icmp sgt i32 %x, %v
  br i1 %c, label %t, label %f
t:
  store i32 %x, i32* %p
  ret i32 0
f:
  ret i32 0
}

; Two returning arms: the smaller value, and an absolute value written
; either way round.
; CHECK-LABEL: define i32 @return_min(
; CHECK-NEXT: entry:
; CHECK-NEXT:   %min = call i32 @llvm.velmor.smin.i32(i32 %b, i32 %a)
; CHECK-NEXT:   ret i32 %min
; CHECK-LABEL: define i32 @return_abs_lt(
; CHECK-NEXT: entry:
; CHECK-NEXT:   %abs = call i32 @llvm.velmor.abs.i32(i32 %v)
; CHECK-NEXT:   ret i32 %abs
; CHECK-LABEL: define i32 @return_abs_ge(
; CHECK-NEXT: entry:
; CHECK-NEXT:   %abs = call i32 @llvm.velmor.abs.i32(i32 %v)
; CHECK-NEXT:   ret i32 %abs
define i32 @return_min(i32 %a, i32 %b) {
entry:
  %c = icmp slt i32 %a, %b
  br i1 %c, label %t, label %f
t:
  ret i32 %a
f:
  ret i32 %b
}
define i32 @return_abs_lt(i32 %v) {
entry:
  %c = icmp slt i32 %v, 0
  br i1 %c, label %t, label %f
t:
  %n = sub i32 0, %v
  ret i32 %n
f:
  ret i32 %v
}
define i32 @return_abs_ge(i32 %v) {
entry:
  %c = icmp sge i32 %v, 0
  br i1 %c, label %t, label %f
t:
  ret i32 %v
f:
  %n = sub i32 0, %v
  ret i32 %n
}

; *p = -*p when below zero, returning nothing: the head stores the absolute
; value.
; CHECK-LABEL: define void @return_abs_store(
; CHECK-NEXT: entry:
; CHECK-NEXT:   %v = load i32, i32* %p
; CHECK-NEXT:   %abs = call i32 @llvm.velmor.abs.i32(i32 %v)
; CHECK-NEXT:   store i32 %abs, i32* %p
; CHECK-NEXT:   ret void
define void @return_abs_store(i32* %p) {
entry:
  %v = load i32, i32* %p
  %c = icmp slt i32 %v, 0
  br i1 %c, label %t, label %f
t:
  %n = sub i32 0, %v
  store i32 %n, i32* %p
  ret void
f:
  ret void
}

; Left alone: one volatile store, two addresses, a call between the load
; and the branch, arms returning nothing, a volatile load kept by one path.
; CHECK-LABEL: define void @one_volatile(
; CHECK: br i1
; CHECK-LABEL: define void @two_addresses(
; CHECK: br i1
; CHECK-LABEL: define void @write_after_load(
; CHECK: br i1
; CHECK-LABEL: define void @return_nothing(
; CHECK: br i1
; CHECK-LABEL: define void @volatile_load(
; CHECK: br i1
define void @one_volatile(i32 %x, i32* %p) {
entry:
  %v = load i32, i32* %p
  %c = icmp sgt i32 %x, %v
  br i1 %c, label %t, label %f
t:
  store volatile i32 %x, i32* %p
  br label %j
f:
  br label %j
j:
  ret void
}
define void @two_addresses(i32 %a, i32 %b, i32* %p, i32* %q) {
entry:
  %c = icmp sgt i32 %a, %b
  br i1 %c, label %t, label %f
t:
  store i32 %a, i32* %p
  br label %j
f:
  store i32 %b, i32* %q
  br label %j
j:
  ret void
}
declare void @g()
define void @write_after_load(i32 %x, i32* %p) {
entry:
  %v = load i32, i32* %p
  call void @g()
  %c = icmp sgt i32 %x, %v
  br i1 %c, label %t, label %f
t:
  store i32 %x, i32* %p
  br label %j
f:
  br label %j
j:
  ret void
}
define void @return_nothing(i32 %a, i32 %b) {
entry:
  %c = icmp slt i32 %a, %b
  br i1 %c, label %t, label %f
t:
  ret void
f:
  ret void
}
define void @volatile_load(i32 %x, i32* %p) {
entry:
  %v = load volatile i32, i32* %p
  %c = icmp sgt i32 %x, %v
  br i1 %c, label %t, label %f
t:
  store i32 %x, i32* %p
  br label %j
f:
  br label %j
j:
  ret void
}

; Triangles without a PHI node, only with their option: a maximum stored
; back, and a negation of a negative value in memory; loads of the address
; in the join take the new value.
; CHECK-LABEL: define i32 @nonphi_max(
; NONPHI-NEXT: entry:
; NONPHI-NEXT:   %v = load i32, i32* %p
; NONPHI-NEXT:   %max = call i32 @llvm.velmor.smax.i32(i32 %v, i32 %x)
; NONPHI-NEXT:   store i32 %max, i32* %p
; NONPHI-NEXT:   br label %j
; NONPHI:      j:
; NONPHI-NEXT:   ret i32 %max
; CHECK-LABEL: define i32 @nonphi_abs(
; NONPHI-NEXT: entry:
; NONPHI-NEXT:   %v = load i32, i32* %p
; NONPHI-NEXT:   %abs = call i32 @llvm.velmor.abs.i32(i32 %v)
; NONPHI-NEXT:   store i32 %abs, i32* %p
; NONPHI-NEXT:   br label %j
; NONPHI:      j:
; NONPHI-NEXT:   ret i32 %abs
define i32 @nonphi_max(i32 %x, i32* %p) {
entry:
  %v = load i32, i32* %p
  %c = icmp slt i32 %v, %x
  br i1 %c, label %t, label %j
t:
  store i32 %x, i32* %p
  br label %j
j:
  %r = load i32, i32* %p
  ret i32 %r
}
define i32 @nonphi_abs(i32* %p) {
entry:
  %v = load i32, i32* %p
  %c = icmp slt i32 %v, 0
  br i1 %c, label %t, label %j
t:
  %n = sub i32 0, %v
  store i32 %n, i32* %p
  br label %j
j:
  %r = load i32, i32* %p
  ret i32 %r
}

; A join reached from elsewhere too keeps its load: the stored value is not
; known on the other path.
; CHECK-LABEL: define i32 @nonphi_other_pred(
; NONPHI:        %max = call i32 @llvm.velmor.smax.i32(i32 %v, i32 %x)
; NONPHI-NEXT:   store i32 %max, i32* %p
; NONPHI-NEXT:   br label %j
; NONPHI:      j:
; NONPHI-NEXT:   %r = load i32, i32* %p
define i32 @nonphi_other_pred(i32 %x, i32* %p, i1 %o) {
entry:
  br i1 %o, label %j, label %head
head:
  %v = load i32, i32* %p
  %c = icmp slt i32 %v, %x
  br i1 %c, label %t, label %j
t:
  store i32 %x, i32* %p
  br label %j
j:
  %r = load i32, i32* %p
  ret i32 %r
}
