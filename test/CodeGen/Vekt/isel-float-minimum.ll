; IEEE minimum and maximum: the ordered comparison picks an operand, equal
; operands combine their patterns (OR gives -0 for the minimum, AND +0 for
; the maximum), and an unordered pair gives the quiet NaN. With and without
; the FPU, for single and double precision and for bfloat16 by way of single
; precision.
; RUN: kgen-as %s -o %t.bc
; RUN: kgenvekt -march=vekt -disable-branch-folding -o - %t.bc | FileCheck --check-prefix=FPU %s
; RUN: kgenvekt -march=vekt -disable-branch-folding -soft-float -o - %t.bc | FileCheck --check-prefix=SOFT %s
; RUN: kgenvekt -march=vekt -disable-branch-folding -mcpu=vektlo -o - %t.bc | FileCheck --check-prefix=SOFT %s
; RUN: kgenvekt -march=vekt -disable-branch-folding -vekt-use-64bit-fpu -o - %t.bc | FileCheck --check-prefix=D64 %s

target datalayout = "e-p:32:32:32-i1:8:8-i8:8:8-i16:16:16-i32:32:32-i64:32:32-f32:32:32-f64:32:32-n32"

; FPU-LABEL: _min32:
; FPU: OR R2, R1, [[BITS:R[0-9]+]]
; FPU-NEXT: FCMP R2, R1
; FPU-NEXT: BN [[LESS:LBB[0-9_]+]]
; FPU: [[LESS]]:
; FPU-NEXT: MOV.L R1, R2
; FPU: BEQ [[EQUAL:LBB[0-9_]+]]
; FPU: [[EQUAL]]:
; FPU-NEXT: MOV.L [[BITS]], R2
; FPU: BO [[NAN:LBB[0-9_]+]]
; FPU: [[NAN]]:
; FPU-NEXT: MOV.L #7FC00000H, R2
; SOFT-LABEL: _min32:
; SOFT: BSR __COM_CMPGTf
; SOFT: OR
; SOFT: BSR __COM_CMPEQf
; SOFT: BSR __COM_CMPUOf
; SOFT: STNZ #7FC00000H,
define float @min32(float %a, float %b) {
  %r = call float @llvm.minimum.f32(float %a, float %b)
  ret float %r
}

; FPU-LABEL: _max32:
; FPU: MOV.L R1, [[A:R[0-9]+]]
; FPU-NEXT: FCMP [[A]], R2
; FPU-NEXT: BN [[GREATER:LBB[0-9_]+]]
; FPU: MOV.L R2, R1
; FPU: [[GREATER]]:
; FPU-NEXT: MOV.L [[A]], R1
; FPU: AND R2, [[A]], [[BITS:R[0-9]+]]
; FPU: BEQ
; FPU: MOV.L [[BITS]], R1
; FPU: BO
; FPU: MOV.L #7FC00000H, R1
; SOFT-LABEL: _max32:
; SOFT: BSR __COM_CMPGTf
; SOFT: AND
; SOFT: BSR __COM_CMPEQf
; SOFT: BSR __COM_CMPUOf
define float @max32(float %a, float %b) {
  %r = call float @llvm.maximum.f32(float %a, float %b)
  ret float %r
}

; FPU-LABEL: _min64:
; FPU: BSR __COM_CMPGTd
; FPU: BSR __COM_CMPEQd
; FPU: BSR __COM_CMPUOd
; FPU: #7FF80000H
; D64-LABEL: _min64:
; D64: DCMPLT
; D64: DCMPEQ
; D64: DCMPUN
define double @min64(double %a, double %b) {
  %r = call double @llvm.minimum.f64(double %a, double %b)
  ret double %r
}

; FPU-LABEL: _min16:
; FPU: SHLL #10H
; FPU: FCMP
; FPU: BSR __COM_CONVfbf
; SOFT-LABEL: _min16:
; SOFT: BSR __COM_CMPUOf
; SOFT: BSR __COM_CONVfbf
define bfloat @min16(bfloat %a, bfloat %b) {
  %r = call bfloat @llvm.minimum.bf16(bfloat %a, bfloat %b)
  ret bfloat %r
}

declare float @llvm.minimum.f32(float, float)
declare float @llvm.maximum.f32(float, float)
declare double @llvm.minimum.f64(double, double)
declare bfloat @llvm.minimum.bf16(bfloat, bfloat)
