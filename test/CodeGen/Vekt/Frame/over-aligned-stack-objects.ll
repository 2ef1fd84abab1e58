; REQUIRES: kgen-as
; The stack is only 4-byte aligned and the prologue does not realign it, so
; a frame object never counts as more aligned than that. A local that asks
; for 8-byte alignment is allocated below the frame with its address rounded
; down, and the high word of an element is reached by a displacement or an
; ADD, never by an OR that would assume the low address bits clear (when the
; frame lands at 4 mod 8, that OR writes the high word over the low one).
; RUN: kgen-as %s -o %t.bc
; RUN: kgenvekt -march=vekt -optimize-level=nothing -verify-machineinstrs \
; RUN:   -o - %t.bc | FileCheck %s
; RUN: kgenvekt -march=vekt -optimize-level=default -verify-machineinstrs \
; RUN:   -o - %t.bc | FileCheck %s
; RUN: kgenvekt -march=vekt -optimize-level=size -verify-machineinstrs \
; RUN:   -o - %t.bc | FileCheck %s
; RUN: kgenvekt -march=vekt -optimize-level=speed -verify-machineinstrs \
; RUN:   -o - %t.bc | FileCheck %s

target datalayout = "e-p:32:32:32-i1:8:8-i8:8:8-i16:16:16-i32:32:32-i64:32:32-f32:32:32-f64:32:32-n32"

; l[i] = 0xCAD7D711E7BFF44C + i for i < 3, then l[k].
; CHECK-LABEL: _filled_in_loop:
; CHECK:       MOV.L R0, R7
; CHECK:       ADD #0FFFFFFE8H, R0, [[L:R[0-9]+]]
; CHECK-NEXT:  AND #0FFFFFFF8H, [[L]]
; CHECK-NEXT:  MOV.L [[L]], R0
; CHECK-NOT:   OR #
; CHECK:       SHLL #03H, [[I:R[0-9]+]], [[E:R[0-9]+]]
; CHECK-NEXT:  ADD [[L]], [[E]]
; CHECK-NOT:   OR #
; CHECK:       MOV.L {{R[0-9]+}}, 04H[[[E]]]
; CHECK-NEXT:  MOV.L {{R[0-9]+}}, [[[E]]]
; CHECK-NOT:   OR #
; CHECK:       MOV.L R7, R0
; CHECK-NEXT:  RTSD #04H, R7-R7
define i32 @filled_in_loop(i32 %k) {
entry:
  %l = alloca [3 x i64], align 8
  br label %loop
loop:
  %i = phi i32 [ 0, %entry ], [ %in, %loop ]
  %p = getelementptr inbounds [3 x i64], [3 x i64]* %l, i32 0, i32 %i
  %iw = sext i32 %i to i64
  %v = add i64 %iw, -3830356486152784820
  store i64 %v, i64* %p, align 8
  %in = add i32 %i, 1
  %more = icmp slt i32 %in, 3
  br i1 %more, label %loop, label %exit
exit:
  %q = getelementptr inbounds [3 x i64], [3 x i64]* %l, i32 0, i32 %k
  %w = load i64, i64* %q, align 8
  %t = trunc i64 %w to i32
  ret i32 %t
}

; CHECK-LABEL: _filled_by_constants:
; CHECK:       AND #0FFFFFFF8H, [[L:R[0-9]+]]
; CHECK-NOT:   OR #
; CHECK-DAG:   MOV.L #0E7BFF44CH, [[[L]]]
; CHECK-DAG:   MOV.L #0CAD7D711H, 04H[[[L]]]
; CHECK-DAG:   MOV.L #0E7BFF44DH, 08H[[[L]]]
; CHECK-DAG:   MOV.L #0CAD7D711H, 0CH[[[L]]]
; CHECK-NOT:   OR #
; CHECK:       RTSD
define i32 @filled_by_constants(i32 %k) {
  %l = alloca [3 x i64], align 8
  %p0 = getelementptr inbounds [3 x i64], [3 x i64]* %l, i32 0, i32 0
  store i64 -3830356486152784820, i64* %p0, align 8
  %p1 = getelementptr inbounds [3 x i64], [3 x i64]* %l, i32 0, i32 1
  store i64 -3830356486152784819, i64* %p1, align 8
  %p2 = getelementptr inbounds [3 x i64], [3 x i64]* %l, i32 0, i32 2
  store i64 -3830356486152784818, i64* %p2, align 8
  %q = getelementptr inbounds [3 x i64], [3 x i64]* %l, i32 0, i32 %k
  %w = load i64, i64* %q, align 8
  %t = trunc i64 %w to i32
  ret i32 %t
}

; A block copy into an 8-byte aligned local copies longwords at
; displacements from the rounded address.
; CHECK-LABEL: _copied_in:
; CHECK:       AND #0FFFFFFF8H, [[L:R[0-9]+]]
; CHECK-NOT:   OR #
; CHECK:       MOV.L {{R[0-9]+}}, 04H[[[L]]]
; CHECK:       MOV.L {{R[0-9]+}}, [[[L]]]
; CHECK:       BSR _use
declare void @use(i64*)
declare void @llvm.memcpy.p0i8.p0i8.i32(i8*, i8*, i32, i1)

define void @copied_in(i64* %src) {
  %l = alloca [2 x i64], align 8
  %d = bitcast [2 x i64]* %l to i8*
  %s = bitcast i64* %src to i8*
  call void @llvm.memcpy.p0i8.p0i8.i32(i8* align 8 %d, i8* align 4 %s, i32 16, i1 false)
  %p = getelementptr inbounds [2 x i64], [2 x i64]* %l, i32 0, i32 0
  call void @use(i64* %p)
  ret void
}

; A local that asks for no more than the stack's alignment stays in the
; frame.
; CHECK-LABEL: _four_aligned:
; CHECK-NOT:   AND
; CHECK:       ADD #0FFFFFFE8H, R0
; CHECK:       MOV.L #0CAD7D711H, 04H[R0]
; CHECK-NEXT:  MOV.L #0E7BFF44CH, [R0]
; CHECK:       RTSD #18H
define i32 @four_aligned(i32 %k) {
  %l = alloca [3 x i64], align 4
  %p0 = getelementptr inbounds [3 x i64], [3 x i64]* %l, i32 0, i32 0
  store i64 -3830356486152784820, i64* %p0, align 4
  %q = getelementptr inbounds [3 x i64], [3 x i64]* %l, i32 0, i32 %k
  %w = load i64, i64* %q, align 4
  %t = trunc i64 %w to i32
  ret i32 %t
}
