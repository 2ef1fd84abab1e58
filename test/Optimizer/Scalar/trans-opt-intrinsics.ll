; The optimiser-only maximum, minimum and absolute-value calls become a
; compare and a select; a constant operand of a maximum or minimum moves to
; the front. The combine blocker stays, and so does every call when the pass
; is disabled.
; RUN: %kgen-run-passes -trans-opt-intrinsics %s | FileCheck %s
; RUN: %kgen-run-passes -trans-opt-intrinsics -disable-trans-opt-intrinsics %s \
; RUN:   | FileCheck --check-prefix=OFF %s

target datalayout = "e-p:32:32-i64:32"

; CHECK-LABEL: define i32 @smax_const(
; CHECK-NEXT: entry:
; CHECK-NEXT:   %m.max_cmp = icmp slt i32 7, %x
; CHECK-NEXT:   %m.max_sel = select i1 %m.max_cmp, i32 %x, i32 7
; CHECK-NEXT:   ret i32 %m.max_sel
; OFF-LABEL: define i32 @smax_const(
; OFF: call i32 @llvm.velmor.smax.i32(i32 %x, i32 7)
define i32 @smax_const(i32 %x) {
entry:
  %m = call i32 @llvm.velmor.smax.i32(i32 %x, i32 7)
  ret i32 %m
}

; CHECK-LABEL: define i16 @umin(
; CHECK-NEXT: entry:
; CHECK-NEXT:   %m.min_cmp = icmp ult i16 %y, %x
; CHECK-NEXT:   %m.min_sel = select i1 %m.min_cmp, i16 %y, i16 %x
define i16 @umin(i16 %x, i16 %y) {
entry:
  %m = call i16 @llvm.velmor.umin.i16(i16 %x, i16 %y)
  ret i16 %m
}

; An unnamed call gives names made of the suffixes alone.
; CHECK-LABEL: define i8 @abs_unnamed(
; CHECK-NEXT: entry:
; CHECK-NEXT:   %.abs_cmp = icmp slt i8 %x, 0
; CHECK-NEXT:   %.abs_neg = sub i8 0, %x
; CHECK-NEXT:   %.abs_sel = select i1 %.abs_cmp, i8 %.abs_neg, i8 %x
; CHECK-NEXT:   ret i8 %.abs_sel
define i8 @abs_unnamed(i8 %x) {
entry:
  %0 = call i8 @llvm.velmor.abs.i8(i8 %x)
  ret i8 %0
}

; CHECK-LABEL: define i32 @umax_smin(
; CHECK:   %a.max_cmp = icmp ult i32 %x, %y
; CHECK:   %a.max_sel = select i1 %a.max_cmp, i32 %y, i32 %x
; CHECK:   %b.min_cmp = icmp slt i32 %a.max_sel, -3
; CHECK:   %b.min_sel = select i1 %b.min_cmp, i32 %a.max_sel, i32 -3
; CHECK:   %blocked = call i32 @llvm.velmor.combine_blocker.i32(i32 %b.min_sel)
define i32 @umax_smin(i32 %x, i32 %y) {
entry:
  %a = call i32 @llvm.velmor.umax.i32(i32 %x, i32 %y)
  %b = call i32 @llvm.velmor.smin.i32(i32 %a, i32 -3)
  %blocked = call i32 @llvm.velmor.combine_blocker.i32(i32 %b)
  ret i32 %blocked
}

; The declarations of the expanded intrinsics go with their last call.
; CHECK-NOT: declare {{.*}}@llvm.velmor.{{(smax|umax|smin|umin|abs)}}
; CHECK: declare i32 @llvm.velmor.combine_blocker.i32(i32)
; CHECK-NOT: declare {{.*}}@llvm.velmor.{{(smax|umax|smin|umin|abs)}}
; OFF-DAG: declare i32 @llvm.velmor.smax.i32(i32, i32)
; OFF-DAG: declare i8 @llvm.velmor.abs.i8(i8)

declare i32 @llvm.velmor.smax.i32(i32, i32)
declare i32 @llvm.velmor.umax.i32(i32, i32)
declare i32 @llvm.velmor.smin.i32(i32, i32)
declare i16 @llvm.velmor.umin.i16(i16, i16)
declare i8 @llvm.velmor.abs.i8(i8)
declare i32 @llvm.velmor.combine_blocker.i32(i32)
