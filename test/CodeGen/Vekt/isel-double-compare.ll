; REQUIRES: kgen-as
; Comparisons of doubles with the 64-bit FPU: one double-precision compare
; (the right operand first) whose result MVFDR moves into the flags, read
; with EQ when the compare must hold and NE when it must fail. Not equal and
; ordered, and equal or unordered, take one compare of each kind. Without
; the option the comparisons stay runtime calls.
; RUN: kgen-as %s -o %t.bc
; RUN: kgenvekt -march=vekt -disable-branch-folding -disable-simplifycfg -vekt-use-64bit-fpu -o - %t.bc | FileCheck %s
; RUN: kgenvekt -march=vekt -disable-branch-folding -disable-simplifycfg -o - %t.bc | FileCheck --check-prefix=SOFT %s

target datalayout = "e-p:32:32:32-i1:8:8-i8:8:8-i16:16:16-i32:32:32-i64:32:32-f32:32:32-f64:32:32-n32"

; CHECK-LABEL: _oeq:
; CHECK-DAG:  DMOV.L R1, DRL[[A:[0-9]+]]
; CHECK-DAG:  DMOV.L R3, DRL[[B:[0-9]+]]
; CHECK:      DCMPEQ DR[[B]], DR[[A]]
; CHECK-NEXT: MVFDR
; CHECK-NEXT: SCEQ.L R1
; SOFT-LABEL: _oeq:
; SOFT:       BSR __COM_CMPEQd
define i32 @oeq(double %a, double %b) {
  %c = fcmp oeq double %a, %b
  %r = zext i1 %c to i32
  ret i32 %r
}

; CHECK-LABEL: _ogt:
; CHECK-DAG:  DMOV.L R1, DRL[[A:[0-9]+]]
; CHECK-DAG:  DMOV.L R3, DRL[[B:[0-9]+]]
; CHECK:      DCMPLT DR[[A]], DR[[B]]
; CHECK-NEXT: MVFDR
; CHECK-NEXT: SCEQ.L R1
; SOFT-LABEL: _ogt:
; SOFT:       BSR __COM_CMPGTd
define i32 @ogt(double %a, double %b) {
  %c = fcmp ogt double %a, %b
  %r = zext i1 %c to i32
  ret i32 %r
}

; CHECK-LABEL: _oge:
; CHECK-DAG:  DMOV.L R1, DRL[[A:[0-9]+]]
; CHECK-DAG:  DMOV.L R3, DRL[[B:[0-9]+]]
; CHECK:      DCMPLE DR[[A]], DR[[B]]
; CHECK-NEXT: MVFDR
; CHECK-NEXT: SCEQ.L R1
define i32 @oge(double %a, double %b) {
  %c = fcmp oge double %a, %b
  %r = zext i1 %c to i32
  ret i32 %r
}

; CHECK-LABEL: _olt:
; CHECK-DAG:  DMOV.L R1, DRL[[A:[0-9]+]]
; CHECK-DAG:  DMOV.L R3, DRL[[B:[0-9]+]]
; CHECK:      DCMPLT DR[[B]], DR[[A]]
; CHECK-NEXT: MVFDR
; CHECK-NEXT: SCEQ.L R1
define i32 @olt(double %a, double %b) {
  %c = fcmp olt double %a, %b
  %r = zext i1 %c to i32
  ret i32 %r
}

; CHECK-LABEL: _ole:
; CHECK-DAG:  DMOV.L R1, DRL[[A:[0-9]+]]
; CHECK-DAG:  DMOV.L R3, DRL[[B:[0-9]+]]
; CHECK:      DCMPLE DR[[B]], DR[[A]]
; CHECK-NEXT: MVFDR
; CHECK-NEXT: SCEQ.L R1
define i32 @ole(double %a, double %b) {
  %c = fcmp ole double %a, %b
  %r = zext i1 %c to i32
  ret i32 %r
}

; CHECK-LABEL: _ord:
; CHECK-DAG:  DMOV.L R1, DRL[[A:[0-9]+]]
; CHECK-DAG:  DMOV.L R3, DRL[[B:[0-9]+]]
; CHECK:      DCMPUN DR[[B]], DR[[A]]
; CHECK-NEXT: MVFDR
; CHECK-NEXT: SCNE.L R1
define i32 @ord(double %a, double %b) {
  %c = fcmp ord double %a, %b
  %r = zext i1 %c to i32
  ret i32 %r
}

; CHECK-LABEL: _ugt:
; CHECK-DAG:  DMOV.L R1, DRL[[A:[0-9]+]]
; CHECK-DAG:  DMOV.L R3, DRL[[B:[0-9]+]]
; CHECK:      DCMPLE DR[[B]], DR[[A]]
; CHECK-NEXT: MVFDR
; CHECK-NEXT: SCNE.L R1
define i32 @ugt(double %a, double %b) {
  %c = fcmp ugt double %a, %b
  %r = zext i1 %c to i32
  ret i32 %r
}

; CHECK-LABEL: _uge:
; CHECK-DAG:  DMOV.L R1, DRL[[A:[0-9]+]]
; CHECK-DAG:  DMOV.L R3, DRL[[B:[0-9]+]]
; CHECK:      DCMPLT DR[[B]], DR[[A]]
; CHECK-NEXT: MVFDR
; CHECK-NEXT: SCNE.L R1
define i32 @uge(double %a, double %b) {
  %c = fcmp uge double %a, %b
  %r = zext i1 %c to i32
  ret i32 %r
}

; CHECK-LABEL: _ult:
; CHECK-DAG:  DMOV.L R1, DRL[[A:[0-9]+]]
; CHECK-DAG:  DMOV.L R3, DRL[[B:[0-9]+]]
; CHECK:      DCMPLE DR[[A]], DR[[B]]
; CHECK-NEXT: MVFDR
; CHECK-NEXT: SCNE.L R1
define i32 @ult(double %a, double %b) {
  %c = fcmp ult double %a, %b
  %r = zext i1 %c to i32
  ret i32 %r
}

; CHECK-LABEL: _ule:
; CHECK-DAG:  DMOV.L R1, DRL[[A:[0-9]+]]
; CHECK-DAG:  DMOV.L R3, DRL[[B:[0-9]+]]
; CHECK:      DCMPLT DR[[A]], DR[[B]]
; CHECK-NEXT: MVFDR
; CHECK-NEXT: SCNE.L R1
define i32 @ule(double %a, double %b) {
  %c = fcmp ule double %a, %b
  %r = zext i1 %c to i32
  ret i32 %r
}

; CHECK-LABEL: _une:
; CHECK-DAG:  DMOV.L R1, DRL[[A:[0-9]+]]
; CHECK-DAG:  DMOV.L R3, DRL[[B:[0-9]+]]
; CHECK:      DCMPEQ DR[[B]], DR[[A]]
; CHECK-NEXT: MVFDR
; CHECK-NEXT: SCNE.L R1
define i32 @une(double %a, double %b) {
  %c = fcmp une double %a, %b
  %r = zext i1 %c to i32
  ret i32 %r
}

; CHECK-LABEL: _uno:
; CHECK-DAG:  DMOV.L R1, DRL[[A:[0-9]+]]
; CHECK-DAG:  DMOV.L R3, DRL[[B:[0-9]+]]
; CHECK:      DCMPUN DR[[B]], DR[[A]]
; CHECK-NEXT: MVFDR
; CHECK-NEXT: SCEQ.L R1
; SOFT-LABEL: _uno:
; SOFT:       BSR __COM_CMPUOd
define i32 @uno(double %a, double %b) {
  %c = fcmp uno double %a, %b
  %r = zext i1 %c to i32
  ret i32 %r
}

; Equal gives 0; otherwise 1 exactly when ordered.
; CHECK-LABEL: _one:
; CHECK-DAG:  DMOV.L R1, DRL[[A:[0-9]+]]
; CHECK-DAG:  DMOV.L R3, DRL[[B:[0-9]+]]
; CHECK:      DCMPUN DR[[B]], DR[[A]]
; CHECK-NEXT: MVFDR
; CHECK-NEXT: SCNE.L R1
; CHECK-NEXT: DCMPEQ DR[[B]], DR[[A]]
; CHECK-NEXT: MVFDR
; CHECK-NEXT: {{STZ #00H, R1|BEQ}}
define i32 @one(double %a, double %b) {
  %c = fcmp one double %a, %b
  %r = zext i1 %c to i32
  ret i32 %r
}

; Equal gives 1; otherwise 1 exactly when unordered.
; CHECK-LABEL: _ueq:
; CHECK-DAG:  DMOV.L R1, DRL[[A:[0-9]+]]
; CHECK-DAG:  DMOV.L R3, DRL[[B:[0-9]+]]
; CHECK:      DCMPUN DR[[B]], DR[[A]]
; CHECK-NEXT: MVFDR
; CHECK-NEXT: SCEQ.L R1
; CHECK-NEXT: DCMPEQ DR[[B]], DR[[A]]
; CHECK-NEXT: MVFDR
; CHECK-NEXT: {{STZ #01H, R1|BEQ}}
define i32 @ueq(double %a, double %b) {
  %c = fcmp ueq double %a, %b
  %r = zext i1 %c to i32
  ret i32 %r
}

; A branch reads the flags of the compare directly.
; CHECK-LABEL: _branch:
; CHECK:      DCMPLE DR{{[0-9]+}}, DR{{[0-9]+}}
; CHECK-NEXT: MVFDR
; CHECK-NEXT: BEQ
; SOFT-LABEL: _branch:
; SOFT:       BSR __COM_CMPGEd
define i32 @branch(double %a, double %b) {
entry:
  %c = fcmp ugt double %a, %b
  br i1 %c, label %t, label %f
t:
  ret i32 1
f:
  ret i32 2
}

; A select of doubles branches around a copy of one double register.
; CHECK-LABEL: _select:
; CHECK:      CMP #0AH, R1
; CHECK-NEXT: BGT [[T:LBB[0-9_]+]]
; CHECK:      [[T]]:
; CHECK-NEXT: DMOV.D DR{{[0-9]+}}, DR{{[0-9]+}}
; SOFT-LABEL: _select:
; SOFT-NOT:   DMOV
; SOFT:       RTS
define double @select(i32 %x, double %a, double %b) {
  %c = icmp sgt i32 %x, 10
  %r = select i1 %c, double %a, double %b
  ret double %r
}
