; Under size optimisation single-precision arithmetic, the conversions and the
; square root read their operand from memory; the other operand of a
; subtraction or division stays in a register, and a load with a second use
; is not folded.
; RUN: kgen-as %s -o %t.bc
; RUN: kgenvekt -march=vekt -optimize-size -vekt-instruction-set-architecture-version=2 -o - %t.bc | FileCheck %s
; RUN: kgenvekt -march=vekt -vekt-instruction-set-architecture-version=2 -o - %t.bc | FileCheck %s --check-prefix=SPEED
; RUN: kgenvekt -march=vekt -optimize-size -vekt-instruction-set-architecture-version=1 -o - %t.bc | FileCheck %s --check-prefix=ISA1
; RUN: kgenvekt -march=vekt -optimize-size -vekt-instruction-set-architecture-version=2 \
; RUN:   -print-after=finalize-isel -o /dev/null %t.bc 2>&1 | FileCheck %s --check-prefix=MIR

target datalayout = "e-p:32:32:32-i1:8:8-i8:8:8-i16:16:16-i32:32:32-i64:32:32-f32:32:32-f64:32:32-n32"
; CHECK-LABEL: _add:
; CHECK: FADD [R2].L, R1
; SPEED-LABEL: _add:
; SPEED: MOV.L [R2], R2
; SPEED-NEXT: FADD R2, R1
define float @add(float %a, float* %p) {
  %v = load float, float* %p
  %r = fadd float %v, %a
  ret float %r
}
; CHECK-LABEL: _sub:
; CHECK: FSUB 0CH[R2].L, R1
define float @sub(float %a, float* %p) {
  %q = getelementptr float, float* %p, i32 3
  %v = load float, float* %q
  %r = fsub float %a, %v
  ret float %r
}
; CHECK-LABEL: _subrev:
; CHECK: MOV.L [R2], R2
; CHECK-NEXT: FSUB R1, R2
define float @subrev(float %a, float* %p) {
  %v = load float, float* %p
  %r = fsub float %v, %a
  ret float %r
}
; CHECK-LABEL: _ftoi:
; CHECK: FTOI [R1].L, R1
define i32 @ftoi(float* %p) {
  %v = load float, float* %p
  %r = fptosi float %v to i32
  ret i32 %r
}
; CHECK-LABEL: _itofub:
; CHECK: ITOF 05H[R1].UB, R1
define float @itofub(i8* %p) {
  %q = getelementptr i8, i8* %p, i32 5
  %v = load i8, i8* %q
  %e = zext i8 %v to i32
  %r = sitofp i32 %e to float
  ret float %r
}
; CHECK-LABEL: _itofw:
; CHECK: ITOF [R1].W, R1
define float @itofw(i16* %p) {
  %v = load i16, i16* %p
  %e = sext i16 %v to i32
  %r = sitofp i32 %e to float
  ret float %r
}
declare float @llvm.sqrt.f32(float)
; CHECK-LABEL: _sq:
; CHECK: FSQRT [R1].L, R1
; ISA1-LABEL: _sq:
; ISA1: BSR _sqrtf
define float @sq(float* %p) {
  %v = load float, float* %p
  %r = call float @llvm.sqrt.f32(float %v)
  ret float %r
}
; CHECK-LABEL: _twice:
; CHECK: MOV.L [R1], R1
; CHECK-NEXT: FMUL R1, R1
define float @twice(float* %p) {
  %v = load float, float* %p
  %r = fmul float %v, %v
  ret float %r
}

; The unsigned conversions fold their load from the second instruction-set
; version on; on the first they stay the branching expansions.
; CHECK-LABEL: _ftou:
; CHECK: FTOU [R1].L, R1
; MIR-LABEL: Machine code for function ftou:
; MIR: FTOU_MrL_R %0:gpregs
; SPEED-LABEL: _ftou:
; SPEED: MOV.L [R1], R1
; SPEED-NEXT: FTOU R1, R1
; ISA1-LABEL: _ftou:
; ISA1: MOV.L [R1], R1
; ISA1-NEXT: FCMP #4F000000H, R1
define i32 @ftou(float* %p) {
  %v = load float, float* %p
  %r = fptoui float %v to i32
  ret i32 %r
}
; 1020 bytes are 255 words: the 8-bit displacement; 1024 needs 16 bits.
; CHECK-LABEL: _ftou_disp:
; CHECK: FTOU 03FCH[R1].L, [[A:R[0-9]+]]
; CHECK: FTOU 0400H[R1].L, [[B:R[0-9]+]]
; MIR-LABEL: Machine code for function ftou_disp:
; MIR: FTOU_Md8rL_R 1020, %0:gpregs
; MIR: FTOU_Md16rL_R 1024, %0:gpregs
define i32 @ftou_disp(float* %p) {
  %q = getelementptr float, float* %p, i32 255
  %v = load float, float* %q
  %r = fptoui float %v to i32
  %q2 = getelementptr float, float* %p, i32 256
  %v2 = load float, float* %q2
  %r2 = fptoui float %v2 to i32
  %s = add i32 %r, %r2
  ret i32 %s
}
declare void @fill(float*)
; CHECK-LABEL: _ftou_stack:
; CHECK: FTOU [R0].L, R1
; MIR-LABEL: Machine code for function ftou_stack:
; MIR: FTOU_MdfL_R 0, %stack.0.a
define i32 @ftou_stack() {
  %a = alloca float
  call void @fill(float* %a)
  %v = load float, float* %a
  %r = fptoui float %v to i32
  ret i32 %r
}
; CHECK-LABEL: _utofl:
; CHECK: UTOF [R1].L, R1
; SPEED-LABEL: _utofl:
; SPEED: MOV.L [R1], R1
; SPEED-NEXT: UTOF R1, R1
; ISA1-LABEL: _utofl:
; ISA1: MOV.L [R1], R1
; ISA1-NEXT: BTST #1FH, R1
define float @utofl(i32* %p) {
  %v = load i32, i32* %p
  %r = uitofp i32 %v to float
  ret float %r
}
; CHECK-LABEL: _utofb:
; CHECK: UTOF 03H[R1].B, R1
; MIR-LABEL: Machine code for function utofb:
; MIR: UTOF_Md8rB_R 3, %0:gpregs
define float @utofb(i8* %p) {
  %q = getelementptr i8, i8* %p, i32 3
  %v = load i8, i8* %q
  %e = sext i8 %v to i32
  %r = uitofp i32 %e to float
  ret float %r
}
; CHECK-LABEL: _utofw:
; CHECK: UTOF [R1].W, R1
define float @utofw(i16* %p) {
  %v = load i16, i16* %p
  %e = sext i16 %v to i32
  %r = uitofp i32 %e to float
  ret float %r
}
; A zero-extended value has a clear sign bit: the signed conversion.
; CHECK-LABEL: _utofuw:
; CHECK: ITOF [R1].UW, R1
define float @utofuw(i16* %p) {
  %v = load i16, i16* %p
  %e = zext i16 %v to i32
  %r = uitofp i32 %e to float
  ret float %r
}
; CHECK-LABEL: _utof_twice:
; CHECK: MOV.L [R1], [[V:R[0-9]+]]
; CHECK-NEXT: UTOF [[V]], R1
define float @utof_twice(i32* %p) {
  %v = load i32, i32* %p
  %r = uitofp i32 %v to float
  %w = bitcast i32 %v to float
  %t = fadd float %r, %w
  ret float %t
}
