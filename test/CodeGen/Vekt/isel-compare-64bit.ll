; REQUIRES: kgen-as
; 64-bit integer compares on word pairs: an ordering is CMP of the low words
; then SBB of the high words, whose flags are those of the 64-bit
; subtraction; greater and less-or-equal exchange the operands so that only
; GEU, GE, LTU and LT are read. Equality combines the differences of the
; words, or ANDs the words for -1. The condition set is already 0 or 1, so no
; mask follows it. The same with the 64-bit FPU.
; RUN: kgen-as %s -o %t.bc
; RUN: kgenvekt -march=vekt -disable-simplifycfg -o - %t.bc | FileCheck %s
; RUN: kgenvekt -march=vekt -disable-simplifycfg -vekt-use-64bit-fpu -o - %t.bc | FileCheck %s

target datalayout = "e-p:32:32:32-i1:8:8-i8:8:8-i16:16:16-i32:32:32-i64:32:32-f32:32:32-f64:32:32-n32"

; a > b is b < a.
; CHECK-LABEL: _sgt:
; CHECK:      CMP R1, R3
; CHECK-NEXT: SBB R2, R4
; CHECK-NEXT: SCLT.L R1
; CHECK-NEXT: RTS
define i32 @sgt(i64 %a, i64 %b) {
  %c = icmp sgt i64 %a, %b
  %r = zext i1 %c to i32
  ret i32 %r
}

; CHECK-LABEL: _uge:
; CHECK:      CMP R3, R1
; CHECK-NEXT: SBB R4, R2
; CHECK-NEXT: SCGEU.L R1
; CHECK-NEXT: RTS
define i32 @uge(i64 %a, i64 %b) {
  %c = icmp uge i64 %a, %b
  %r = zext i1 %c to i32
  ret i32 %r
}

; a <= b is b >= a.
; CHECK-LABEL: _ule:
; CHECK:      CMP R1, R3
; CHECK-NEXT: SBB R2, R4
; CHECK-NEXT: SCGEU.L R1
define i32 @ule(i64 %a, i64 %b) {
  %c = icmp ule i64 %a, %b
  %r = zext i1 %c to i32
  ret i32 %r
}

; CHECK-LABEL: _slt:
; CHECK:      CMP R3, R1
; CHECK-NEXT: SBB R4, R2
; CHECK-NEXT: SCLT.L R1
define i32 @slt(i64 %a, i64 %b) {
  %c = icmp slt i64 %a, %b
  %r = zext i1 %c to i32
  ret i32 %r
}

; CHECK-LABEL: _eq_minus1:
; CHECK:      AND R2, R1
; CHECK-NEXT: CMP #0FFFFFFFFH, R1
; CHECK-NEXT: SCEQ.L R1
define i32 @eq_minus1(i64 %a) {
  %c = icmp eq i64 %a, -1
  %r = zext i1 %c to i32
  ret i32 %r
}

; CHECK-LABEL: _ne:
; CHECK:      SUB R3, R1
; CHECK-NEXT: SUB R4, R2
; CHECK-NEXT: OR R1, R2
; CHECK-NEXT: CMP #00H, R2
; CHECK-NEXT: SCNE.L R1
define i32 @ne(i64 %a, i64 %b) {
  %c = icmp ne i64 %a, %b
  %r = zext i1 %c to i32
  ret i32 %r
}

; The constant moves to the right of the subtraction; its zero high word
; leaves the high word as it is.
; CHECK-LABEL: _eq5:
; CHECK:      SUB #05H, R1
; CHECK-NEXT: OR R2, R1
; CHECK-NEXT: CMP #00H, R1
; CHECK-NEXT: SCEQ.L R1
define i32 @eq5(i64 %a) {
  %c = icmp eq i64 5, %a
  %r = zext i1 %c to i32
  ret i32 %r
}

; A constant low word is the compare's immediate.
; CHECK-LABEL: _imm:
; CHECK:      MOV.L #00000000H, [[ZERO:R[0-9]+]]
; CHECK-NEXT: CMP #0C8H, R1
; CHECK-NEXT: SBB [[ZERO]], R2
; CHECK-NEXT: SCLT.L R1
define i32 @imm(i64 %a) {
  %c = icmp slt i64 %a, 200
  %r = zext i1 %c to i32
  ret i32 %r
}

; A branch reads the flags of the pair compare.
; CHECK-LABEL: _branch:
; CHECK:      CMP R3, R1
; CHECK-NEXT: SBB R4, R2
; CHECK:      RTS
define i32 @branch(i64 %a, i64 %b) {
entry:
  %c = icmp ult i64 %a, %b
  br i1 %c, label %t, label %f
t:
  ret i32 1
f:
  ret i32 2
}
