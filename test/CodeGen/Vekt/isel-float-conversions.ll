; REQUIRES: kgen-as
; Unsigned conversions between i32 and f32 (a branching sequence on the first
; instruction-set version, native later), double compares through the
; runtime routines that exist, and call-frame and lifetime pseudos that leave
; no trace in functions without other stack objects.
; RUN: kgen-as %s -o %t.bc
; RUN: kgenvekt -march=vekt -disable-simplifycfg -o - %t.bc | FileCheck %s
; RUN: kgenvekt -march=vekt -disable-simplifycfg -vekt-instruction-set-architecture-version=2 -o - %t.bc \
; RUN:   | FileCheck --check-prefix=ISA2 %s
; RUN: kgenvekt -march=vekt -disable-simplifycfg -mcpu=vektlo -o - %t.bc | FileCheck --check-prefix=NOFPU %s

target datalayout = "e-p:32:32:32-i1:8:8-i8:8:8-i16:16:16-i32:32:32-i64:32:32-f32:32:32-f64:32:32-n32"

; Above 2^31 the value is halved with its lowest bit kept, converted and
; doubled.
; CHECK-LABEL: _u2f:
; CHECK:      BTST #1FH, R1
; CHECK-NEXT: BEQ [[LOW:LBB[0-9_]+]]
; CHECK:      SHLR #01H, R1, [[HALF:R[0-9]+]]
; CHECK-NEXT: AND #01H, R1
; CHECK-NEXT: OR [[HALF]], R1
; CHECK-NEXT: ITOF R1, R1
; CHECK-NEXT: FADD R1, R1
; CHECK:      [[LOW]]:
; CHECK-NEXT: ITOF R1, R1
; ISA2-LABEL: _u2f:
; ISA2-NEXT:  .STACK
; ISA2-NEXT:  UTOF R1, R1
; ISA2-NEXT:  RTS
define float @u2f(i32 %a) {
  %r = uitofp i32 %a to float
  ret float %r
}

; From 2^31 on the value is moved down by 2^32 before the signed conversion.
; CHECK-LABEL: _f2u:
; CHECK:      FCMP #4F000000H, R1
; CHECK:      FADD #0CF800000H, R1
; CHECK:      FTOI R1, R1
; ISA2-LABEL: _f2u:
; ISA2-NEXT:  .STACK
; ISA2-NEXT:  FTOU R1, R1
; ISA2-NEXT:  RTS
define i32 @f2u(float %a) {
  %r = fptoui float %a to i32
  ret i32 %r
}

; A value with a clear sign bit converts as a signed one.
; CHECK-LABEL: _u16tof:
; CHECK-NEXT:  .STACK
; CHECK-NEXT:  ITOF R1, R1
; CHECK-NEXT:  RTS
define float @u16tof(i16 zeroext %a) {
  %w = zext i16 %a to i32
  %r = uitofp i32 %w to float
  ret float %r
}

; The routines answer greater, greater or equal, equal, not equal,
; unordered, and unordered or less (or equal): a less-than swaps the operands
; into a greater-than, an unordered-or-greater into an unordered-or-less; an
; ordered not-equal is "not unordered" and "unordered or not equal".
; CHECK-LABEL: _olt:
; CHECK:      MOV.L R3, R1
; CHECK-NEXT: MOV.L R4, R2
; CHECK:      BSR __COM_CMPGTd
; CHECK-NEXT: CMP #00H, R1
; CHECK-NEXT: SCNE.L R1
define i32 @olt(double %a, double %b) {
  %c = fcmp olt double %a, %b
  %r = zext i1 %c to i32
  ret i32 %r
}

; CHECK-LABEL: _ole:
; CHECK:      MOV.L R3, R1
; CHECK:      BSR __COM_CMPGEd
; CHECK-NEXT: CMP #00H, R1
; CHECK-NEXT: SCNE.L R1
define i32 @ole(double %a, double %b) {
  %c = fcmp ole double %a, %b
  %r = zext i1 %c to i32
  ret i32 %r
}

; CHECK-LABEL: _ugt:
; CHECK:      MOV.L R3, R1
; CHECK:      BSR __COM_CMPLTd
; CHECK-NEXT: CMP #00H, R1
; CHECK-NEXT: SCNE.L R1
define i32 @ugt(double %a, double %b) {
  %c = fcmp ugt double %a, %b
  %r = zext i1 %c to i32
  ret i32 %r
}

; CHECK-LABEL: _uge:
; CHECK:      MOV.L R3, R1
; CHECK:      BSR __COM_CMPLEd
; CHECK-NEXT: CMP #00H, R1
; CHECK-NEXT: SCNE.L R1
define i32 @uge(double %a, double %b) {
  %c = fcmp uge double %a, %b
  %r = zext i1 %c to i32
  ret i32 %r
}

; CHECK-LABEL: _one:
; CHECK:      BSR __COM_CMPUOd
; CHECK-NEXT: CMP #00H, R1
; CHECK-NEXT: SCEQ.L [[ORDERED:R[0-9]+]]
; CHECK:      BSR __COM_CMPNEd
; CHECK-NEXT: CMP #00H, R1
; CHECK-NEXT: SCNE.L R1
; CHECK-NEXT: AND [[ORDERED]], R1
; CHECK-NOT:  BSR
; CHECK:      RTSD
define i32 @one(double %a, double %b) {
  %c = fcmp one double %a, %b
  %r = zext i1 %c to i32
  ret i32 %r
}

; The branch goes to the false side when a < b fails, an unordered or
; greater or equal: b unordered-or-less-or-equal a.
; CHECK-LABEL: _branch:
; CHECK:      MOV.L R3, R1
; CHECK:      BSR __COM_CMPLEd
; CHECK-NEXT: CMP #00H, R1
; CHECK-NEXT: BNE
define i32 @branch(double %a, double %b) {
  %c = fcmp olt double %a, %b
  br i1 %c, label %t, label %f
t:
  ret i32 1
f:
  ret i32 2
}

; Without the FPU single precision takes the same routes.
; NOFPU-LABEL: _float_olt:
; NOFPU:      MOV.L R2, R1
; NOFPU:      BSR __COM_CMPGTf
; NOFPU-NEXT: CMP #00H, R1
; NOFPU-NEXT: SCNE.L R1
define i32 @float_olt(float %a, float %b) {
  %c = fcmp olt float %a, %b
  %r = zext i1 %c to i32
  ret i32 %r
}

; CHECK-LABEL: _calls_only:
; CHECK-NEXT:  .STACK
; CHECK-NEXT:  BSR _g
; CHECK-NEXT:  RTS
declare i64 @g(i64)
define i64 @calls_only(i64 %a) {
  %r = call i64 @g(i64 %a)
  ret i64 %r
}

; CHECK-LABEL: _scoped:
; CHECK-NOT:  LIFETIME
; CHECK:      BSR _use
; CHECK-NOT:  LIFETIME
; CHECK:      RTSD
declare void @llvm.lifetime.start.p0i8(i64, i8*)
declare void @llvm.lifetime.end.p0i8(i64, i8*)
declare void @use(i32*)
define void @scoped() {
  %a = alloca [4 x i32], align 4
  %p = bitcast [4 x i32]* %a to i8*
  call void @llvm.lifetime.start.p0i8(i64 16, i8* %p)
  %e = getelementptr [4 x i32], [4 x i32]* %a, i32 0, i32 0
  call void @use(i32* %e)
  call void @llvm.lifetime.end.p0i8(i64 16, i8* %p)
  ret void
}
