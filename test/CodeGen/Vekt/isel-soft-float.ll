; REQUIRES: kgen-as
; With -soft-float single- and double-precision values live in integer
; registers and every operation on them is a runtime-library call, even when
; the FPU and the 64-bit FPU are present. A processor without the FPU gets the
; same code, with or without the 64-bit FPU. The default keeps the FPU.
; RUN: kgen-as %s -o %t.bc
; RUN: kgenvekt -march=vekt -disable-simplifycfg -o - %t.bc | FileCheck --check-prefixes=CHECK,DSOFT %s
; RUN: kgenvekt -march=vekt -disable-simplifycfg -vekt-use-64bit-fpu -o - %t.bc \
; RUN:   | FileCheck --check-prefix=D64 %s
; RUN: kgenvekt -march=vekt -disable-simplifycfg -soft-float -o - %t.bc \
; RUN:   | FileCheck --check-prefixes=SOFT,DSOFT %s
; RUN: kgenvekt -march=vekt -disable-simplifycfg -soft-float -vekt-use-64bit-fpu \
; RUN:   -vekt-instruction-set-architecture-version=2 -o - %t.bc \
; RUN:   | FileCheck --check-prefixes=SOFT,DSOFT %s
; RUN: kgenvekt -march=vekt -disable-simplifycfg -mcpu=vektlo -o - %t.bc \
; RUN:   | FileCheck --check-prefixes=SOFT,DSOFT %s
; RUN: kgenvekt -march=vekt -disable-simplifycfg -mcpu=vektlo -vekt-use-64bit-fpu -o - %t.bc \
; RUN:   | FileCheck --check-prefixes=SOFT,DSOFT %s

target datalayout = "e-p:32:32:32-i1:8:8-i8:8:8-i16:16:16-i32:32:32-i64:32:32-f32:32:32-f64:32:32-n32"

; CHECK-LABEL: _arith:
; CHECK-NOT:   BSR
; CHECK:       FADD
; CHECK:       FSUB
; CHECK:       FMUL
; CHECK:       FDIV
; CHECK-NOT:   BSR
; CHECK:       RTS
; SOFT-LABEL:  _arith:
; SOFT-NOT:    {{[[:space:]]F(ADD|SUB|MUL|DIV|CMP|TOI) }}
; SOFT:        BSR __COM_ADDf
; SOFT:        BSR __COM_SUBf
; SOFT:        BSR __COM_MULf
; SOFT:        BSR __COM_DIVf
; SOFT-NOT:    {{[[:space:]]F(ADD|SUB|MUL|DIV|CMP|TOI) }}
; SOFT:        RTSD
define float @arith(float %a, float %b) {
  %s = fadd float %a, %b
  %d = fsub float %s, %b
  %m = fmul float %d, %a
  %q = fdiv float %m, %s
  ret float %q
}

; A constant operand is its bit pattern in an integer register.
; CHECK-LABEL: _add_constant:
; CHECK:       FADD R2, R1
; SOFT-LABEL:  _add_constant:
; SOFT-NEXT:   .STACK
; SOFT-NEXT:   MOV.L #3FC00000H, R2
; SOFT-NEXT:   BSR __COM_ADDf
; SOFT-NEXT:   RTS
define float @add_constant(float %a) {
  %r = fadd float %a, 1.5
  ret float %r
}

; Loaded and stored values go through integer moves.
; CHECK-LABEL: _scale:
; CHECK:       FMUL
; SOFT-LABEL:  _scale:
; SOFT:        MOV.L {{\[}}[[P:R[0-9]+]]{{\]}}, R1
; SOFT-NEXT:   BSR __COM_MULf
; SOFT-NEXT:   MOV.L R1, {{\[}}[[P]]{{\]}}
define void @scale(float* %p, float %a) {
  %v = load float, float* %p
  %r = fmul float %v, %a
  store float %r, float* %p
  ret void
}

; Comparisons call the routines, each true when its answer is not 0: ordered
; equal, unordered or not equal, ordered greater (or equal), unordered, and
; unordered or less (or equal). An ordered less (or equal) swaps the operands
; into an ordered greater (or equal), an unordered greater (or equal) into an
; unordered less (or equal). Ordered is "not unordered"; ordered not equal is
; ordered and unordered-or-not-equal, unordered equal is unordered or ordered
; equal.
; CHECK-LABEL: _olt:
; CHECK:       FCMP R2, R1
; SOFT-LABEL:  _olt:
; SOFT-NEXT:   .STACK
; SOFT-NEXT:   MOV.L R1, [[A:R[0-9]+]]
; SOFT-NEXT:   MOV.L R2, R1
; SOFT-NEXT:   MOV.L [[A]], R2
; SOFT-NEXT:   BSR __COM_CMPGTf
; SOFT-NEXT:   CMP #00H, R1
; SOFT-NEXT:   SCNE.L R1
define i32 @olt(float %a, float %b) {
  %c = fcmp olt float %a, %b
  %r = zext i1 %c to i32
  ret i32 %r
}

; SOFT-LABEL:  _ole:
; SOFT-NEXT:   .STACK
; SOFT-NEXT:   MOV.L R1, [[A:R[0-9]+]]
; SOFT-NEXT:   MOV.L R2, R1
; SOFT-NEXT:   MOV.L [[A]], R2
; SOFT-NEXT:   BSR __COM_CMPGEf
; SOFT-NEXT:   CMP #00H, R1
; SOFT-NEXT:   SCNE.L R1
define i32 @ole(float %a, float %b) {
  %c = fcmp ole float %a, %b
  %r = zext i1 %c to i32
  ret i32 %r
}

; SOFT-LABEL:  _ogt:
; SOFT-NEXT:   .STACK
; SOFT-NEXT:   BSR __COM_CMPGTf
; SOFT-NEXT:   CMP #00H, R1
; SOFT-NEXT:   SCNE.L R1
define i32 @ogt(float %a, float %b) {
  %c = fcmp ogt float %a, %b
  %r = zext i1 %c to i32
  ret i32 %r
}

; SOFT-LABEL:  _oge:
; SOFT-NEXT:   .STACK
; SOFT-NEXT:   BSR __COM_CMPGEf
; SOFT-NEXT:   CMP #00H, R1
; SOFT-NEXT:   SCNE.L R1
define i32 @oge(float %a, float %b) {
  %c = fcmp oge float %a, %b
  %r = zext i1 %c to i32
  ret i32 %r
}

; CHECK-LABEL: _oeq:
; CHECK:       FCMP R2, R1
; SOFT-LABEL:  _oeq:
; SOFT-NEXT:   .STACK
; SOFT-NEXT:   BSR __COM_CMPEQf
; SOFT-NEXT:   CMP #00H, R1
; SOFT-NEXT:   SCNE.L R1
define i32 @oeq(float %a, float %b) {
  %c = fcmp oeq float %a, %b
  %r = zext i1 %c to i32
  ret i32 %r
}

; SOFT-LABEL:  _one:
; SOFT-NEXT:   .STACK
; SOFT-NEXT:   PUSHM R6-R8
; SOFT-NEXT:   MOV.L R2, [[B:R[0-9]+]]
; SOFT-NEXT:   MOV.L R1, [[A:R[0-9]+]]
; SOFT-NEXT:   MOV.L [[A]], R1
; SOFT-NEXT:   MOV.L [[B]], R2
; SOFT-NEXT:   BSR __COM_CMPUOf
; SOFT-NEXT:   CMP #00H, R1
; SOFT-NEXT:   SCEQ.L [[ORD:R[0-9]+]]
; SOFT-NEXT:   MOV.L [[A]], R1
; SOFT-NEXT:   MOV.L [[B]], R2
; SOFT-NEXT:   BSR __COM_CMPNEf
; SOFT-NEXT:   CMP #00H, R1
; SOFT-NEXT:   SCNE.L R1
; SOFT-NEXT:   AND [[ORD]], R1
define i32 @one(float %a, float %b) {
  %c = fcmp one float %a, %b
  %r = zext i1 %c to i32
  ret i32 %r
}

; SOFT-LABEL:  _ueq:
; SOFT-NEXT:   .STACK
; SOFT-NEXT:   PUSHM R6-R8
; SOFT-NEXT:   MOV.L R2, [[B:R[0-9]+]]
; SOFT-NEXT:   MOV.L R1, [[A:R[0-9]+]]
; SOFT-NEXT:   MOV.L [[A]], R1
; SOFT-NEXT:   MOV.L [[B]], R2
; SOFT-NEXT:   BSR __COM_CMPUOf
; SOFT-NEXT:   MOV.L R1, [[UNO:R[0-9]+]]
; SOFT-NEXT:   MOV.L [[A]], R1
; SOFT-NEXT:   MOV.L [[B]], R2
; SOFT-NEXT:   BSR __COM_CMPEQf
; SOFT-NEXT:   OR [[UNO]], R1
; SOFT-NEXT:   CMP #00H, R1
; SOFT-NEXT:   SCNE.L R1
define i32 @ueq(float %a, float %b) {
  %c = fcmp ueq float %a, %b
  %r = zext i1 %c to i32
  ret i32 %r
}

; SOFT-LABEL:  _ult:
; SOFT-NEXT:   .STACK
; SOFT-NEXT:   BSR __COM_CMPLTf
; SOFT-NEXT:   CMP #00H, R1
; SOFT-NEXT:   SCNE.L R1
define i32 @ult(float %a, float %b) {
  %c = fcmp ult float %a, %b
  %r = zext i1 %c to i32
  ret i32 %r
}

; SOFT-LABEL:  _ule:
; SOFT-NEXT:   .STACK
; SOFT-NEXT:   BSR __COM_CMPLEf
; SOFT-NEXT:   CMP #00H, R1
; SOFT-NEXT:   SCNE.L R1
define i32 @ule(float %a, float %b) {
  %c = fcmp ule float %a, %b
  %r = zext i1 %c to i32
  ret i32 %r
}

; SOFT-LABEL:  _ugt:
; SOFT-NEXT:   .STACK
; SOFT-NEXT:   MOV.L R1, [[A:R[0-9]+]]
; SOFT-NEXT:   MOV.L R2, R1
; SOFT-NEXT:   MOV.L [[A]], R2
; SOFT-NEXT:   BSR __COM_CMPLTf
; SOFT-NEXT:   CMP #00H, R1
; SOFT-NEXT:   SCNE.L R1
define i32 @ugt(float %a, float %b) {
  %c = fcmp ugt float %a, %b
  %r = zext i1 %c to i32
  ret i32 %r
}

; CHECK-LABEL: _uge:
; CHECK:       FCMP R2, R1
; SOFT-LABEL:  _uge:
; SOFT-NEXT:   .STACK
; SOFT-NEXT:   MOV.L R1, [[A:R[0-9]+]]
; SOFT-NEXT:   MOV.L R2, R1
; SOFT-NEXT:   MOV.L [[A]], R2
; SOFT-NEXT:   BSR __COM_CMPLEf
; SOFT-NEXT:   CMP #00H, R1
; SOFT-NEXT:   SCNE.L R1
define i32 @uge(float %a, float %b) {
  %c = fcmp uge float %a, %b
  %r = zext i1 %c to i32
  ret i32 %r
}

; SOFT-LABEL:  _une:
; SOFT-NEXT:   .STACK
; SOFT-NEXT:   BSR __COM_CMPNEf
; SOFT-NEXT:   CMP #00H, R1
; SOFT-NEXT:   SCNE.L R1
define i32 @une(float %a, float %b) {
  %c = fcmp une float %a, %b
  %r = zext i1 %c to i32
  ret i32 %r
}

; CHECK-LABEL: _uno:
; CHECK:       FCMP R2, R1
; SOFT-LABEL:  _uno:
; SOFT-NEXT:   .STACK
; SOFT-NEXT:   BSR __COM_CMPUOf
; SOFT-NEXT:   CMP #00H, R1
; SOFT-NEXT:   SCNE.L R1
define i32 @uno(float %a, float %b) {
  %c = fcmp uno float %a, %b
  %r = zext i1 %c to i32
  ret i32 %r
}

; SOFT-LABEL:  _ord:
; SOFT-NEXT:   .STACK
; SOFT-NEXT:   BSR __COM_CMPUOf
; SOFT-NEXT:   CMP #00H, R1
; SOFT-NEXT:   SCEQ.L R1
define i32 @ord(float %a, float %b) {
  %c = fcmp ord float %a, %b
  %r = zext i1 %c to i32
  ret i32 %r
}

; A branch on a comparison tests the routine's answer.
; CHECK-LABEL: _branch:
; CHECK:       FCMP R2, R1
; SOFT-LABEL:  _branch:
; SOFT-NEXT:   .STACK
; SOFT-NEXT:   BSR __COM_CMPEQf
; SOFT-NEXT:   CMP #00H, R1
; SOFT-NEXT:   BNE
define i32 @branch(float %a, float %b) {
  %c = fcmp une float %a, %b
  br i1 %c, label %t, label %f
t:
  ret i32 1
f:
  ret i32 2
}

; Conversions between integers and single precision. An unsigned value with
; a clear sign bit converts as a signed one only with the FPU.
; CHECK-LABEL: _s2f:
; CHECK:       ITOF R1, R1
; SOFT-LABEL:  _s2f:
; SOFT-NEXT:   .STACK
; SOFT-NEXT:   BSR __COM_CONV32sf
define float @s2f(i32 %a) {
  %r = sitofp i32 %a to float
  ret float %r
}

; CHECK-LABEL: _u2f:
; CHECK:       BTST #1FH, R1
; CHECK:       ITOF
; SOFT-LABEL:  _u2f:
; SOFT-NEXT:   .STACK
; SOFT-NEXT:   BSR __COM_CONV32uf
define float @u2f(i32 %a) {
  %r = uitofp i32 %a to float
  ret float %r
}

; CHECK-LABEL: _u16tof:
; CHECK:       ITOF R1, R1
; SOFT-LABEL:  _u16tof:
; SOFT-NEXT:   .STACK
; SOFT-NEXT:   BSR __COM_CONV32uf
define float @u16tof(i16 zeroext %a) {
  %w = zext i16 %a to i32
  %r = uitofp i32 %w to float
  ret float %r
}

; CHECK-LABEL: _f2s:
; CHECK:       FTOI R1, R1
; SOFT-LABEL:  _f2s:
; SOFT-NEXT:   .STACK
; SOFT-NEXT:   BSR __COM_CONVf32s
define i32 @f2s(float %a) {
  %r = fptosi float %a to i32
  ret i32 %r
}

; CHECK-LABEL: _f2u:
; CHECK:       FCMP #4F000000H, R1
; SOFT-LABEL:  _f2u:
; SOFT-NEXT:   .STACK
; SOFT-NEXT:   BSR __COM_CONVf32u
define i32 @f2u(float %a) {
  %r = fptoui float %a to i32
  ret i32 %r
}

; Conversions between single and double precision, and double arithmetic:
; the 64-bit FPU is used only without -soft-float.
; CHECK-LABEL: _f2d:
; CHECK:       BSR __COM_CONVfd
; D64-LABEL:   _f2d:
; D64:         FTOD R1, DR0
; SOFT-LABEL:  _f2d:
; SOFT-NEXT:   .STACK
; SOFT-NEXT:   BSR __COM_CONVfd
; SOFT-NEXT:   RTS
define double @f2d(float %a) {
  %r = fpext float %a to double
  ret double %r
}

; CHECK-LABEL: _d2f:
; CHECK:       BSR __COM_CONVdf
; D64-LABEL:   _d2f:
; D64:         DTOF DR0, DR0
; SOFT-LABEL:  _d2f:
; SOFT-NEXT:   .STACK
; SOFT-NEXT:   BSR __COM_CONVdf
; SOFT-NEXT:   RTS
define float @d2f(double %a) {
  %r = fptrunc double %a to float
  ret float %r
}

; CHECK-LABEL: _dadd:
; CHECK:       BSR __COM_ADDd
; D64-LABEL:   _dadd:
; D64:         DADD DR1, DR0, DR0
; SOFT-LABEL:  _dadd:
; SOFT-NEXT:   .STACK
; SOFT-NEXT:   BSR __COM_ADDd
; SOFT-NEXT:   RTS
define double @dadd(double %a, double %b) {
  %r = fadd double %a, %b
  ret double %r
}

; Double precision without the 64-bit FPU, even with the FPU, takes the same
; routines; the operands are R1:R2 and R3:R4.
; DSOFT-LABEL: _dolt:
; DSOFT-NEXT:  .STACK
; DSOFT-NEXT:  MOV.L R2, [[AHI:R[0-9]+]]
; DSOFT-NEXT:  MOV.L R1, [[ALO:R[0-9]+]]
; DSOFT-NEXT:  MOV.L R3, R1
; DSOFT-NEXT:  MOV.L R4, R2
; DSOFT-NEXT:  MOV.L [[ALO]], R3
; DSOFT-NEXT:  MOV.L [[AHI]], R4
; DSOFT-NEXT:  BSR __COM_CMPGTd
; DSOFT-NEXT:  CMP #00H, R1
; DSOFT-NEXT:  SCNE.L R1
define i32 @dolt(double %a, double %b) {
  %c = fcmp olt double %a, %b
  %r = zext i1 %c to i32
  ret i32 %r
}

; DSOFT-LABEL: _dole:
; DSOFT-NEXT:  .STACK
; DSOFT-NEXT:  MOV.L R2, [[AHI:R[0-9]+]]
; DSOFT-NEXT:  MOV.L R1, [[ALO:R[0-9]+]]
; DSOFT-NEXT:  MOV.L R3, R1
; DSOFT-NEXT:  MOV.L R4, R2
; DSOFT-NEXT:  MOV.L [[ALO]], R3
; DSOFT-NEXT:  MOV.L [[AHI]], R4
; DSOFT-NEXT:  BSR __COM_CMPGEd
; DSOFT-NEXT:  CMP #00H, R1
; DSOFT-NEXT:  SCNE.L R1
define i32 @dole(double %a, double %b) {
  %c = fcmp ole double %a, %b
  %r = zext i1 %c to i32
  ret i32 %r
}

; DSOFT-LABEL: _dogt:
; DSOFT-NEXT:  .STACK
; DSOFT-NEXT:  BSR __COM_CMPGTd
; DSOFT-NEXT:  CMP #00H, R1
; DSOFT-NEXT:  SCNE.L R1
define i32 @dogt(double %a, double %b) {
  %c = fcmp ogt double %a, %b
  %r = zext i1 %c to i32
  ret i32 %r
}

; DSOFT-LABEL: _doge:
; DSOFT-NEXT:  .STACK
; DSOFT-NEXT:  BSR __COM_CMPGEd
; DSOFT-NEXT:  CMP #00H, R1
; DSOFT-NEXT:  SCNE.L R1
define i32 @doge(double %a, double %b) {
  %c = fcmp oge double %a, %b
  %r = zext i1 %c to i32
  ret i32 %r
}

; DSOFT-LABEL: _doeq:
; DSOFT-NEXT:  .STACK
; DSOFT-NEXT:  BSR __COM_CMPEQd
; DSOFT-NEXT:  CMP #00H, R1
; DSOFT-NEXT:  SCNE.L R1
define i32 @doeq(double %a, double %b) {
  %c = fcmp oeq double %a, %b
  %r = zext i1 %c to i32
  ret i32 %r
}

; DSOFT-LABEL: _done:
; DSOFT-NEXT:  .STACK
; DSOFT-NEXT:  PUSHM R6-R10
; DSOFT-NEXT:  MOV.L R4, [[BHI:R[0-9]+]]
; DSOFT-NEXT:  MOV.L R3, [[BLO:R[0-9]+]]
; DSOFT-NEXT:  MOV.L R2, [[AHI:R[0-9]+]]
; DSOFT-NEXT:  MOV.L R1, [[ALO:R[0-9]+]]
; DSOFT-NEXT:  MOV.L [[ALO]], R1
; DSOFT-NEXT:  MOV.L [[AHI]], R2
; DSOFT-NEXT:  MOV.L [[BLO]], R3
; DSOFT-NEXT:  MOV.L [[BHI]], R4
; DSOFT-NEXT:  BSR __COM_CMPUOd
; DSOFT-NEXT:  CMP #00H, R1
; DSOFT-NEXT:  SCEQ.L [[ORD:R[0-9]+]]
; DSOFT-NEXT:  MOV.L [[ALO]], R1
; DSOFT-NEXT:  MOV.L [[AHI]], R2
; DSOFT-NEXT:  MOV.L [[BLO]], R3
; DSOFT-NEXT:  MOV.L [[BHI]], R4
; DSOFT-NEXT:  BSR __COM_CMPNEd
; DSOFT-NEXT:  CMP #00H, R1
; DSOFT-NEXT:  SCNE.L R1
; DSOFT-NEXT:  AND [[ORD]], R1
define i32 @done(double %a, double %b) {
  %c = fcmp one double %a, %b
  %r = zext i1 %c to i32
  ret i32 %r
}

; DSOFT-LABEL: _dueq:
; DSOFT-NEXT:  .STACK
; DSOFT-NEXT:  PUSHM R6-R10
; DSOFT-NEXT:  MOV.L R4, [[BHI:R[0-9]+]]
; DSOFT-NEXT:  MOV.L R3, [[BLO:R[0-9]+]]
; DSOFT-NEXT:  MOV.L R2, [[AHI:R[0-9]+]]
; DSOFT-NEXT:  MOV.L R1, [[ALO:R[0-9]+]]
; DSOFT-NEXT:  MOV.L [[ALO]], R1
; DSOFT-NEXT:  MOV.L [[AHI]], R2
; DSOFT-NEXT:  MOV.L [[BLO]], R3
; DSOFT-NEXT:  MOV.L [[BHI]], R4
; DSOFT-NEXT:  BSR __COM_CMPUOd
; DSOFT-NEXT:  MOV.L R1, [[UNO:R[0-9]+]]
; DSOFT-NEXT:  MOV.L [[ALO]], R1
; DSOFT-NEXT:  MOV.L [[AHI]], R2
; DSOFT-NEXT:  MOV.L [[BLO]], R3
; DSOFT-NEXT:  MOV.L [[BHI]], R4
; DSOFT-NEXT:  BSR __COM_CMPEQd
; DSOFT-NEXT:  OR [[UNO]], R1
; DSOFT-NEXT:  CMP #00H, R1
; DSOFT-NEXT:  SCNE.L R1
define i32 @dueq(double %a, double %b) {
  %c = fcmp ueq double %a, %b
  %r = zext i1 %c to i32
  ret i32 %r
}

; DSOFT-LABEL: _dult:
; DSOFT-NEXT:  .STACK
; DSOFT-NEXT:  BSR __COM_CMPLTd
; DSOFT-NEXT:  CMP #00H, R1
; DSOFT-NEXT:  SCNE.L R1
define i32 @dult(double %a, double %b) {
  %c = fcmp ult double %a, %b
  %r = zext i1 %c to i32
  ret i32 %r
}

; DSOFT-LABEL: _dule:
; DSOFT-NEXT:  .STACK
; DSOFT-NEXT:  BSR __COM_CMPLEd
; DSOFT-NEXT:  CMP #00H, R1
; DSOFT-NEXT:  SCNE.L R1
define i32 @dule(double %a, double %b) {
  %c = fcmp ule double %a, %b
  %r = zext i1 %c to i32
  ret i32 %r
}

; DSOFT-LABEL: _dugt:
; DSOFT-NEXT:  .STACK
; DSOFT-NEXT:  MOV.L R2, [[AHI:R[0-9]+]]
; DSOFT-NEXT:  MOV.L R1, [[ALO:R[0-9]+]]
; DSOFT-NEXT:  MOV.L R3, R1
; DSOFT-NEXT:  MOV.L R4, R2
; DSOFT-NEXT:  MOV.L [[ALO]], R3
; DSOFT-NEXT:  MOV.L [[AHI]], R4
; DSOFT-NEXT:  BSR __COM_CMPLTd
; DSOFT-NEXT:  CMP #00H, R1
; DSOFT-NEXT:  SCNE.L R1
define i32 @dugt(double %a, double %b) {
  %c = fcmp ugt double %a, %b
  %r = zext i1 %c to i32
  ret i32 %r
}

; DSOFT-LABEL: _duge:
; DSOFT-NEXT:  .STACK
; DSOFT-NEXT:  MOV.L R2, [[AHI:R[0-9]+]]
; DSOFT-NEXT:  MOV.L R1, [[ALO:R[0-9]+]]
; DSOFT-NEXT:  MOV.L R3, R1
; DSOFT-NEXT:  MOV.L R4, R2
; DSOFT-NEXT:  MOV.L [[ALO]], R3
; DSOFT-NEXT:  MOV.L [[AHI]], R4
; DSOFT-NEXT:  BSR __COM_CMPLEd
; DSOFT-NEXT:  CMP #00H, R1
; DSOFT-NEXT:  SCNE.L R1
define i32 @duge(double %a, double %b) {
  %c = fcmp uge double %a, %b
  %r = zext i1 %c to i32
  ret i32 %r
}

; DSOFT-LABEL: _dune:
; DSOFT-NEXT:  .STACK
; DSOFT-NEXT:  BSR __COM_CMPNEd
; DSOFT-NEXT:  CMP #00H, R1
; DSOFT-NEXT:  SCNE.L R1
define i32 @dune(double %a, double %b) {
  %c = fcmp une double %a, %b
  %r = zext i1 %c to i32
  ret i32 %r
}

; DSOFT-LABEL: _duno:
; DSOFT-NEXT:  .STACK
; DSOFT-NEXT:  BSR __COM_CMPUOd
; DSOFT-NEXT:  CMP #00H, R1
; DSOFT-NEXT:  SCNE.L R1
define i32 @duno(double %a, double %b) {
  %c = fcmp uno double %a, %b
  %r = zext i1 %c to i32
  ret i32 %r
}

; DSOFT-LABEL: _dord:
; DSOFT-NEXT:  .STACK
; DSOFT-NEXT:  BSR __COM_CMPUOd
; DSOFT-NEXT:  CMP #00H, R1
; DSOFT-NEXT:  SCEQ.L R1
define i32 @dord(double %a, double %b) {
  %c = fcmp ord double %a, %b
  %r = zext i1 %c to i32
  ret i32 %r
}
