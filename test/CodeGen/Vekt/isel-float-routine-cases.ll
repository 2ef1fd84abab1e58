; REQUIRES: kgen-as
; Floating-point operations of C programs that end in runtime or C-library
; calls, reduced from programs that once failed to compile.
; RUN: kgen-as %s -o %t.bc
; RUN: kgenvekt -march=vekt -disable-simplifycfg -o - %t.bc | FileCheck --check-prefixes=CHECK,FPU %s
; RUN: kgenvekt -march=vekt -disable-simplifycfg -vekt-use-64bit-fpu -o - %t.bc \
; RUN:   | FileCheck --check-prefixes=CHECK,D64 %s
; RUN: kgenvekt -march=vekt -disable-simplifycfg -mcpu=vektlo -o - %t.bc \
; RUN:   | FileCheck --check-prefixes=CHECK,SOFT %s
; RUN: kgenvekt -march=vekt -disable-simplifycfg -soft-float -optimize-level=nothing -o - %t.bc \
; RUN:   | FileCheck --check-prefixes=CHECK,SOFT %s

target datalayout = "e-p:32:32:32-i1:8:8-i8:8:8-i16:16:16-i32:32:32-i64:32:32-f32:32:32-f64:32:32-n32"

declare double @llvm.sin.f64(double)
declare double @llvm.cos.f64(double)
declare float @llvm.sin.f32(float)
declare float @llvm.cos.f32(float)

; A comparison with a constant on the right keeps the operands swapped into
; a condition that has a routine: a < 1.0 is 1.0 > a. The select and the
; branch on such a comparison take the routine's answer.
; FPU-LABEL:  _less_than_constant:
; FPU:        MOV.L #00000000H, R1
; FPU-NEXT:   MOV.L #3FF00000H, R2
; FPU-NEXT:   BSR __COM_CMPGTd
; FPU-NEXT:   CMP #00H, R1
; SOFT-LABEL: _less_than_constant:
; SOFT:       MOV.L #00000000H, R1
; SOFT-NEXT:  MOV.L #3FF00000H, R2
; SOFT-NEXT:  BSR __COM_CMPGTd
; SOFT-NEXT:  CMP #00H, R1
; D64-LABEL:  _less_than_constant:
; D64-NOT:    BSR
; D64:        RTS
define i32 @less_than_constant(double %a, i32 %x, i32 %y) {
  %c = fcmp olt double %a, 1.000000e+00
  %r = select i1 %c, i32 %x, i32 %y
  ret i32 %r
}

; a <= 2.0 is 2.0 >= a.
; FPU-LABEL:  _at_most_constant:
; FPU:        MOV.L #00000000H, R1
; FPU-NEXT:   MOV.L #40000000H, R2
; FPU-NEXT:   BSR __COM_CMPGEd
; FPU-NEXT:   CMP #00H, R1
; FPU-NEXT:   SCNE.L R1
define i32 @at_most_constant(double %a) {
  %c = fcmp ole double %a, 2.000000e+00
  %r = zext i1 %c to i32
  ret i32 %r
}

; Without the FPU, max(a, 0) asks 0.0 > a and keeps a otherwise.
; SOFT-LABEL: _clamp:
; SOFT:       MOV.L R1, R[[A:[0-9]+]]
; SOFT-NEXT:  MOV.L #00000000H, R1
; SOFT-NEXT:  MOV.L R[[A]], R2
; SOFT-NEXT:  BSR __COM_CMPGTf
; SOFT-NEXT:  CMP #00H, R1
; SOFT-NEXT:  STNZ #00H, R[[A]]
; SOFT-NEXT:  MOV.L R[[A]], R1
define float @clamp(float %a) {
  %c = fcmp olt float %a, 0.000000e+00
  %r = select i1 %c, float 0.000000e+00, float %a
  ret float %r
}

; Unordered or greater than 2.0 is "not 2.0 >= a".
; SOFT-LABEL: _unordered_or_greater:
; SOFT:       MOV.L #40000000H, R1
; SOFT-NEXT:  BSR __COM_CMPGEf
; SOFT-NEXT:  CMP #00H, R1
; SOFT-NEXT:  BNE [[FALSE:LBB[0-9_]+]]
; SOFT:       [[FALSE]]:
; SOFT-NEXT:  MOV.L #00000002H, R1
define i32 @unordered_or_greater(float %a) {
  %c = fcmp ugt float %a, 2.000000e+00
  br i1 %c, label %t, label %f
t:
  ret i32 1
f:
  ret i32 2
}

; A vector comparison is made element by element, each element by the
; routines of its condition: ordered and not equal.
; SOFT-LABEL: _vector_not_equal:
; SOFT:       BSR __COM_CMPUOf
; SOFT-NEXT:  CMP #00H, R1
; SOFT-NEXT:  SCEQ.L [[ORDERED1:R[0-9]+]]
; SOFT:       BSR __COM_CMPNEf
; SOFT-NEXT:  CMP #00H, R1
; SOFT-NEXT:  SCNE.L R1
; SOFT-NEXT:  AND [[ORDERED1]], R1
; SOFT:       BSR __COM_CMPUOf
; SOFT-NEXT:  CMP #00H, R1
; SOFT-NEXT:  SCEQ.L [[ORDERED2:R[0-9]+]]
; SOFT:       BSR __COM_CMPNEf
; SOFT-NEXT:  CMP #00H, R1
; SOFT-NEXT:  SCNE.L R1
; SOFT-NEXT:  AND [[ORDERED2]], R1
define void @vector_not_equal(<2 x float>* %pa, <2 x float>* %pb,
                              <2 x i32>* %pr) {
  %a = load <2 x float>, <2 x float>* %pa
  %b = load <2 x float>, <2 x float>* %pb
  %c = fcmp one <2 x float> %a, %b
  %r = zext <2 x i1> %c to <2 x i32>
  store <2 x i32> %r, <2 x i32>* %pr
  ret void
}

; The sine and the cosine of one value are two calls: there is no combined
; routine, whatever the register class of the type.
; CHECK-LABEL: _tangent:
; CHECK:       BSR _sin
; CHECK:       BSR _cos
; D64:         DDIV
; CHECK-LABEL: _tangentf:
; CHECK:       BSR _sinf
; CHECK:       BSR _cosf
; FPU:         FDIV
define double @tangent(double %x) {
  %s = call double @llvm.sin.f64(double %x)
  %c = call double @llvm.cos.f64(double %x)
  %r = fdiv double %s, %c
  ret double %r
}

define float @tangentf(float %x) {
  %s = call float @llvm.sin.f32(float %x)
  %c = call float @llvm.cos.f32(float %x)
  %r = fdiv float %s, %c
  ret float %r
}
