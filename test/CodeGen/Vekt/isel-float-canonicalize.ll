; Without the FPU, the canonical form of a value computed by the runtime
; routines only turns a NaN into the quiet NaN. With the FPU the node has no
; selection and ends in the selection failure, with no output left.
; RUN: kgen-as %s -o %t.bc
; RUN: kgenvekt -march=vekt -soft-float -o - %t.bc | FileCheck %s
; RUN: kgenvekt -march=vekt -mcpu=vektlo -o - %t.bc | FileCheck %s
; RUN: not kgenvekt -march=vekt -printerrormessage -o %t.s %t.bc 2>&1 \
; RUN:   | FileCheck --check-prefix=FPU %s
; RUN: not ls %t.s

target datalayout = "e-p:32:32:32-i1:8:8-i8:8:8-i16:16:16-i32:32:32-i64:32:32-f32:32:32-f64:32:32-n32"

; CHECK-LABEL: _canonical:
; CHECK: MOV.L R1, [[X:R[0-9]+]]
; CHECK: BSR __COM_CMPUOf
; CHECK-NEXT: CMP #00H, R1
; CHECK-NEXT: STNZ #7FC00000H, [[X]]
; CHECK-NEXT: MOV.L [[X]], R1
; FPU: Cannot yet select: {{.*}}fcanonicalize
; FPU: C0530001:Internal Error.
define float @canonical(float %a) {
  %r = call float @llvm.canonicalize.f32(float %a)
  ret float %r
}

declare float @llvm.canonicalize.f32(float)
