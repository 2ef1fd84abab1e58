; REQUIRES: kgen-as
; Doubles with the 64-bit FPU: arithmetic, constants, conversions, loads and
; stores, and doubles passed and returned as two words in R1-R4 or on the
; stack. Without the option doubles stay runtime calls.
; RUN: kgen-as %s -o %t.bc
; RUN: kgenvekt -march=vekt -vekt-use-64bit-fpu -o - %t.bc | FileCheck %s
; RUN: kgenvekt -march=vekt -o - %t.bc | FileCheck --check-prefix=SOFT %s
target datalayout = "e-p:32:32:32-i1:8:8-i8:8:8-i16:16:16-i32:32:32-i64:32:32-f32:32:32-f64:32:32-n32"

; The right operand comes first: DSUB b, a, d is d = a - b.
; CHECK-LABEL: _arith:
; CHECK:      DPUSHM.D DR0-DR2
; CHECK-DAG:  DMOV.L R1, DRL[[A:[0-9]+]]
; CHECK-DAG:  DMOV.L R2, DRH[[A]]
; CHECK-DAG:  DMOV.L R3, DRL[[B:[0-9]+]]
; CHECK-DAG:  DMOV.L R4, DRH[[B]]
; CHECK:      DADD DR[[B]], DR[[A]], DR[[C:[0-9]+]]
; CHECK-NEXT: DSUB DR[[A]], DR[[C]], DR[[D:[0-9]+]]
; CHECK-NEXT: DMUL DR[[B]], DR[[D]], DR[[E:[0-9]+]]
; CHECK-NEXT: DDIV DR[[A]], DR[[E]], DR[[F:[0-9]+]]
; CHECK-NEXT: DMOV.L DRH[[F]], R2
; CHECK-NEXT: DMOV.L DRL[[F]], R1
; CHECK-NEXT: DPOPM.D DR0-DR2
; SOFT-LABEL: _arith:
; SOFT:       BSR __COM_ADDd
; SOFT:       BSR __COM_SUBd
; SOFT:       BSR __COM_MULd
; SOFT:       BSR __COM_DIVd
; SOFT-NOT:   DMOV
; SOFT:       RTS
define double @arith(double %a, double %b) {
  %c = fadd double %a, %b
  %d = fsub double %c, %a
  %e = fmul double %d, %b
  %f = fdiv double %e, %a
  ret double %f
}

; CHECK-LABEL: _unary:
; CHECK:      DABS DR[[X:[0-9]+]], DR[[X]]
; CHECK-NEXT: DNEG DR[[X]], DR[[X]]
define double @unary(double %a) {
  %m = call double @llvm.fabs.f64(double %a)
  %n = fneg double %m
  ret double %n
}
declare double @llvm.fabs.f64(double)

; A constant with a zero low word is one load of the high word; any other
; loads the high word, then the low word.
; CHECK-LABEL: _constants:
; CHECK:      DMOV.D #3FF00000H, DRH[[ONE:[0-9]+]]
; CHECK-NEXT: DADD DR[[ONE]],
; CHECK-NEXT: DMOV.L #400921FBH, DRH[[PI:[0-9]+]]
; CHECK-NEXT: DMOV.L #54442D18H, DRL[[PI]]
; CHECK-NEXT: DMUL DR[[PI]],
define double @constants(double %a) {
  %b = fadd double %a, 1.0
  %c = fmul double %b, 0x400921FB54442D18
  ret double %c
}

; A constant that is only returned never enters a double register.
; CHECK-LABEL: _konst:
; CHECK-NEXT: .STACK
; CHECK-NEXT: MOV.L #400921FBH, R2
; CHECK-NEXT: MOV.L #54442D18H, R1
; CHECK-NEXT: RTS
define double @konst() {
  ret double 0x400921FB54442D18
}

; The integer results are the low word of a double register.
; CHECK-LABEL: _to_int:
; CHECK:      DTOI DR[[A:[0-9]+]], DR[[X:[0-9]+]]
; CHECK-NEXT: DMOV.L DRL[[X]], R{{[0-9]+}}
; CHECK-NEXT: DTOU DR[[A]], DR[[Y:[0-9]+]]
; CHECK-NEXT: DMOV.L DRL[[Y]], R{{[0-9]+}}
; SOFT-LABEL: _to_int:
; SOFT:       BSR __COM_CONVd32s
; SOFT:       BSR __COM_CONVd32u
define i32 @to_int(double %a) {
  %x = fptosi double %a to i32
  %y = fptoui double %a to i32
  %r = add i32 %x, %y
  ret i32 %r
}

; CHECK-LABEL: _from_int:
; CHECK:      ITOD R1, DR{{[0-9]+}}
; CHECK-NEXT: UTOD R2, DR{{[0-9]+}}
; SOFT-LABEL: _from_int:
; SOFT:       BSR __COM_CONV32sd
; SOFT:       BSR __COM_CONV32ud
define double @from_int(i32 %i, i32 %j) {
  %a = sitofp i32 %i to double
  %b = uitofp i32 %j to double
  %c = fadd double %a, %b
  ret double %c
}

; CHECK-LABEL: _narrow:
; CHECK:      FTOD R3, DR[[F:[0-9]+]]
; CHECK-NEXT: DADD DR[[A:[0-9]+]], DR[[F]], DR[[A]]
; CHECK-NEXT: DTOF DR[[A]], DR[[T:[0-9]+]]
; CHECK-NEXT: DMOV.L DRL[[T]], R1
; SOFT-LABEL: _narrow:
; SOFT:       BSR __COM_CONVfd
; SOFT:       BSR __COM_CONVdf
define float @narrow(double %a, float %f) {
  %d = fpext float %f to double
  %s = fadd double %a, %d
  %t = fptrunc double %s to float
  ret float %t
}

; Conversions to 64-bit integers stay runtime calls; the double goes in R1
; and R2 unchanged.
; CHECK-LABEL: _to_long:
; CHECK-NEXT: .STACK
; CHECK-NEXT: BSR __COM_CONVd64s
define i64 @to_long(double %a) {
  %l = fptosi double %a to i64
  ret i64 %l
}

@g = global double 1.5, section "D,L,D,4", align 4

; CHECK-LABEL: _memory:
; CHECK:      MOV.L #_g, [[P:R[0-9]+]]
; CHECK-NEXT: DMOV.D {{\[}}[[P]]], DR[[V:[0-9]+]]
; CHECK-NEXT: DMOV.D DR[[V]], 18H[R1]
define void @memory(double* %p) {
  %v = load double, double* @g
  %q = getelementptr double, double* %p, i32 3
  store double %v, double* %q
  ret void
}

declare void @take(double*)
; CHECK-LABEL: _frame:
; CHECK:      SUB #08H, R0
; CHECK:      DMOV.D DR[[V:[0-9]+]], [R0]
; CHECK-NEXT: MOV.L R0, R1
; CHECK-NEXT: BSR _take
; CHECK-NEXT: DMOV.D [R0], DR{{[0-9]+}}
define double @frame(double %a) {
  %p = alloca double, align 4
  store double %a, double* %p
  call void @take(double* %p)
  %v = load double, double* %p
  ret double %v
}

declare double @five(i32, i32, i32, double, double)
; x and y take R1-R4; i and z the incoming stack (after the 16 bytes of
; DR0-DR1, the return address and, during the call sequence, the 16 bytes
; of outgoing arguments); x and z go to the callee's stack.
; CHECK-LABEL: _stack_args:
; CHECK:      DPUSHM.D DR0-DR1
; CHECK-NEXT: ADD #0FFFFFFF0H, R0
; CHECK-NEXT: DMOV.D 28H[R0], DR[[Z:[0-9]+]]
; CHECK-NEXT: DMOV.D DR[[Z]], 08H[R0]
; CHECK-NEXT: DMOV.L R1, DRL[[X:[0-9]+]]
; CHECK-NEXT: DMOV.L R2, DRH[[X]]
; CHECK-NEXT: DMOV.D DR[[X]], [R0]
; CHECK:      MOV.L 24H[R0], R1
; CHECK:      BSR _five
; CHECK-NEXT: ADD #10H, R0
; CHECK-NEXT: DMOV.L R1, DRL[[R:[0-9]+]]
; CHECK-NEXT: DMOV.L R2, DRH[[R]]
define double @stack_args(double %x, double %y, i32 %i, double %z) {
  %r = call double @five(i32 %i, i32 %i, i32 %i, double %x, double %z)
  %s = fadd double %r, %y
  ret double %s
}

; Bit casts move words: a double passed and returned as i64 stays in R1
; and R2.
; CHECK-LABEL: _bits:
; CHECK-NOT:  DMOV
; CHECK:      RTS
define i64 @bits(double %a) {
  %b = bitcast double %a to i64
  %c = add i64 %b, 1
  ret i64 %c
}

; A zero low word is not moved.
; CHECK-LABEL: _from_bits:
; CHECK-DAG:  DMOV.L R2, DRL[[L:[0-9]+]]
; CHECK-DAG:  DMOV.L R3, DRH[[L]]
; CHECK-DAG:  DMOV.D R1, DRH{{[0-9]+}}
; CHECK:      DADD
define double @from_bits(i32 %hi, i64 %l) {
  %z = zext i32 %hi to i64
  %s = shl i64 %z, 32
  %d = bitcast i64 %s to double
  %e = bitcast i64 %l to double
  %r = fadd double %d, %e
  ret double %r
}
