; REQUIRES: kgen-as
; Conversions between single precision and bfloat16: widening moves the
; pattern into the upper half of the word, narrowing rounds in the runtime
; routine _COM_CONVfbf. The conversion intrinsics, declared with or without
; attributes, and the IR conversions of the bfloat type all compile, with the
; FPU and with -soft-float.
; RUN: split-file %s %t
; RUN: kgen-as %t/intrinsics.ll -o %t/intrinsics.bc
; RUN: kgenvekt -march=vekt -o - %t/intrinsics.bc | FileCheck %s
; RUN: kgenvekt -march=vekt -soft-float -o - %t/intrinsics.bc | FileCheck %s
; RUN: kgen-as %t/readnone.ll -o %t/readnone.bc
; RUN: kgenvekt -march=vekt -o - %t/readnone.bc | FileCheck %s
; RUN: kgenvekt -march=vekt -o - %t/readnone.bc | FileCheck --check-prefix=ARGS %s
; RUN: kgen-as %t/ir.ll -o %t/ir.bc
; RUN: kgenvekt -march=vekt -o - %t/ir.bc | FileCheck --check-prefixes=IR,IR-FPU %s
; RUN: kgenvekt -march=vekt -soft-float -o - %t/ir.bc \
; RUN:   | FileCheck --check-prefixes=IR,IR-SOFT %s

; A double is not narrowed to bfloat16 in two rounding steps: the run ends
; with an internal error and leaves no output file.
; RUN: kgen-as %t/double.ll -o %t/double.bc
; RUN: not kgenvekt -march=vekt -o %t/out.s %t/double.bc 2>&1 \
; RUN:   | FileCheck --check-prefix=DOUBLE %s
; RUN: not ls %t/out.s
; DOUBLE: C0530001:Internal Error.

; CHECK-LABEL: _from:
; CHECK-NEXT: .STACK
; CHECK-NEXT: SHLL #10H, R1
; CHECK-NEXT: RTS
; CHECK-LABEL: _to:
; CHECK-NEXT: .STACK
; CHECK-NEXT: BSR __COM_CONVfbf
; CHECK-NEXT: MOVU.W R1, R1
; CHECK-NEXT: RTS
; CHECK-LABEL: _round_trip:
; CHECK: BSR __COM_CONVfbf
; CHECK-NEXT: SHLL #10H, R1
; CHECK-NEXT: RTS
; CHECK: .glb __COM_CONVfbf

;--- intrinsics.ll
target datalayout = "e-p:32:32:32-i1:8:8-i8:8:8-i16:16:16-i32:32:32-i64:32:32-f32:32:32-f64:32:32-n32"
declare float @llvm.convert.from.bf16(i16)
declare i16 @llvm.convert.to.bf16(float)
define float @from(i16 zeroext %x) {
  %r = call float @llvm.convert.from.bf16(i16 %x)
  ret float %r
}
define zeroext i16 @to(float %x) {
  %r = call i16 @llvm.convert.to.bf16(float %x)
  ret i16 %r
}
define float @round_trip(float %x) {
  %b = call i16 @llvm.convert.to.bf16(float %x)
  %r = call float @llvm.convert.from.bf16(i16 %b)
  ret float %r
}

;--- readnone.ll
target datalayout = "e-p:32:32:32-i1:8:8-i8:8:8-i16:16:16-i32:32:32-i64:32:32-f32:32:32-f64:32:32-n32"
declare float @llvm.convert.from.bf16(i16) nounwind readnone
declare i16 @llvm.convert.to.bf16(float) nounwind readnone
define float @from(i16 zeroext %x) {
  %r = call float @llvm.convert.from.bf16(i16 %x)
  ret float %r
}
define zeroext i16 @to(float %x) {
  %r = call i16 @llvm.convert.to.bf16(float %x)
  ret i16 %r
}
define float @round_trip(float %x) {
  %b = call i16 @llvm.convert.to.bf16(float %x)
  %r = call float @llvm.convert.from.bf16(i16 %b)
  ret float %r
}

; Routine calls for the arguments of a call come before its sequence.
; ARGS-LABEL: _arguments:
; ARGS: BSR __COM_CONVfbf
; ARGS: BSR __COM_CONVfbf
; ARGS-NOT: BSR
; ARGS: MOVU.W {{R[0-9]+}}, R2
; ARGS-NEXT: MOVU.W R1, R3
; ARGS-NOT: BSR
; ARGS: BSR _g
declare void @g(i32, i16 zeroext, i16 zeroext)
define void @arguments(float %x, float %y, i32 %z) {
  %a = call i16 @llvm.convert.to.bf16(float %x)
  %b = call i16 @llvm.convert.to.bf16(float %y)
  call void @g(i32 %z, i16 zeroext %a, i16 zeroext %b)
  ret void
}

; IR-LABEL: _trunc:
; IR-NEXT: .STACK
; IR-NEXT: BSR __COM_CONVfbf
; IR-NEXT: MOVU.W R1, R1
; IR-NEXT: RTS
; IR-LABEL: _ext:
; IR-NEXT: .STACK
; IR-NEXT: SHLL #10H, R1
; IR-NEXT: RTS
; IR-LABEL: _ext_double:
; IR: SHLL #10H, R1
; IR-NEXT: BSR __COM_CONVfd
; IR-LABEL: _to_int:
; IR: SHLL #10H, R1
; IR-FPU-NEXT: FTOI R1, R1
; IR-SOFT-NEXT: BSR __COM_CONVf32s
; IR-LABEL: _memory:
; IR: MOV.W [R6], R1
; IR-NEXT: SHLL #10H, R1
; IR-NEXT: MOV.L R1, [R2]
; IR-NEXT: BSR __COM_CONVfbf
; IR-NEXT: MOV.W R1, [R6]

;--- ir.ll
target datalayout = "e-p:32:32:32-i1:8:8-i8:8:8-i16:16:16-i32:32:32-i64:32:32-f32:32:32-f64:32:32-n32"
define zeroext i16 @trunc(float %x) {
  %r = fptrunc float %x to bfloat
  %b = bitcast bfloat %r to i16
  ret i16 %b
}
define float @ext(i16 zeroext %x) {
  %b = bitcast i16 %x to bfloat
  %r = fpext bfloat %b to float
  ret float %r
}
define double @ext_double(i16 zeroext %x) {
  %b = bitcast i16 %x to bfloat
  %r = fpext bfloat %b to double
  ret double %r
}
define i32 @to_int(i16 zeroext %x) {
  %b = bitcast i16 %x to bfloat
  %r = fptosi bfloat %b to i32
  ret i32 %r
}
define void @memory(bfloat* %p, float* %q) {
  %v = load bfloat, bfloat* %p
  %e = fpext bfloat %v to float
  store float %e, float* %q
  %f = load float, float* %q
  %t = fptrunc float %f to bfloat
  store bfloat %t, bfloat* %p
  ret void
}

;--- double.ll
target datalayout = "e-p:32:32:32-i1:8:8-i8:8:8-i16:16:16-i32:32:32-i64:32:32-f32:32:32-f64:32:32-n32"
define zeroext i16 @narrow(double %x) {
  %r = fptrunc double %x to bfloat
  %b = bitcast bfloat %r to i16
  ret i16 %b
}
