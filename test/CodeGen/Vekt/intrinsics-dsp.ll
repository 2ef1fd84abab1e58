; REQUIRES: kgen-as
; The Vekt intrinsics with fixed registers, memory operands or 64-bit
; values: extended multiplies, the exchange of two words, the bit operations
; on a byte in memory, the labelled no-operation, the accumulator moves and
; RMPA. The accumulator is reached through A0 on every instruction-set
; version, so versions 1 and 3 give the same code.
; RUN: split-file %s %t
; RUN: kgen-as %t/select.ll -o %t/select.bc
; RUN: kgenvekt -march=vekt -o - %t/select.bc | FileCheck %s
; RUN: kgenvekt -march=vekt -vekt-instruction-set-architecture-version=3 \
; RUN:   -o - %t/select.bc | FileCheck %s

; A labelled no-operation needs the address of a global: any other operand
; is a selection failure that leaves no output file.
; RUN: kgen-as %t/label.ll -o %t/label.bc
; RUN: not kgenvekt -march=vekt -o %t/out.s %t/label.bc 2>&1 \
; RUN:   | FileCheck --check-prefix=LABEL %s
; RUN: not ls %t/out.s
; LABEL: Cannot yet select: intrinsic %llvm.vekt.nop_with_label{{$}}
; LABEL: C0530001:Internal Error.

;--- select.ll
target datalayout = "e-p:32:32:32-i1:8:8-i8:8:8-i16:16:16-i32:32:32-i64:32:32-f32:32:32-f64:32:32-n32"
@lbl = internal constant [5 x i8] c"here\00", section "C,L,C,4"
declare i64 @llvm.vekt.emul(i32, i32) readnone
declare i64 @llvm.vekt.emulu(i32, i32)
declare void @llvm.vekt.xchg(i8*, i8*)
declare void @llvm.vekt.bset(i8*, i32)
declare void @llvm.vekt.bclr(i8*, i32)
declare void @llvm.vekt.bnot(i8*, i32)
declare void @llvm.vekt.nop_with_label(i8*)
declare void @llvm.vekt.set_acc(i64)
declare i64 @llvm.vekt.get_acc()
declare i64 @llvm.vekt.rmpab(i64, i32, i8*, i8*)
declare i64 @llvm.vekt.rmpaw(i64, i32, i8*, i8*)
declare i64 @llvm.vekt.rmpal(i64, i32, i8*, i8*)

; EMUL multiplies R4 by its operand into R5:R4; the i64 result is returned
; in R2:R1.
; CHECK-LABEL: _emul:
; CHECK-NEXT: .STACK
; CHECK-NEXT: MOV.L R1, R4
; CHECK-NEXT: EMUL R2, R4
; CHECK-NEXT: MOV.L R5, R2
; CHECK-NEXT: MOV.L R4, R1
; CHECK-NEXT: RTS
define i64 @emul(i32 %a, i32 %b) {
  %r = call i64 @llvm.vekt.emul(i32 %a, i32 %b)
  ret i64 %r
}

; A constant factor, first or second, is the shortest signed immediate that
; holds it; the register factor goes to R4. The unsigned multiply has the
; same ladder.
; CHECK-LABEL: _emul_imm:
; CHECK:      EMUL #7FH, R4
; CHECK:      EMUL #0FFFFFF7FH, R4
; CHECK:      EMULU #007FFFFFH, R4
; CHECK:      EMULU #00800000H, R4
define i32 @emul_imm(i32 %a) {
  %p = call i64 @llvm.vekt.emul(i32 %a, i32 127)
  %q = call i64 @llvm.vekt.emul(i32 -129, i32 %a)
  %r = call i64 @llvm.vekt.emulu(i32 %a, i32 8388607)
  %s = call i64 @llvm.vekt.emulu(i32 8388608, i32 %a)
  %p1 = trunc i64 %p to i32
  %q1 = trunc i64 %q to i32
  %r1 = trunc i64 %r to i32
  %s1 = trunc i64 %s to i32
  %x = xor i32 %p1, %q1
  %y = xor i32 %r1, %s1
  %z = xor i32 %x, %y
  ret i32 %z
}

; The first word is read, exchanged with the second and stored back.
; CHECK-LABEL: _xchg:
; CHECK-NEXT: .STACK
; CHECK-NEXT: MOV.L [R1], [[T:R[0-9]+]]
; CHECK-NEXT: XCHG [R2].L, [[T]]
; CHECK-NEXT: MOV.L [[T]], [R1]
; CHECK-NEXT: RTS
define void @xchg(i8* %a, i8* %b) {
  call void @llvm.vekt.xchg(i8* %a, i8* %b)
  ret void
}

; Bit numbers 0 to 7 are immediates, any other number a register; a
; register address plus up to 16 unsigned bits is a displacement.
; CHECK-LABEL: _bits:
; CHECK-NEXT: .STACK
; CHECK-NEXT: BSET #03H, [R1].B
; CHECK-NEXT: BCLR #07H, 0FFH[R1].B
; CHECK-NEXT: BNOT R2, 0FFFFH[R1].B
; CHECK-NEXT: BSET R2, 0AH[R1].B
; CHECK-NEXT: BCLR R2, [R1].B
; CHECK-NEXT: MOV.L #00000008H, [[EIGHT:R[0-9]+]]
; CHECK-NEXT: BNOT [[EIGHT]], 01H[R1].B
; CHECK-NEXT: ADD #00010000H, R1
; CHECK-NEXT: BSET #00H, [R1].B
; CHECK-NEXT: RTS
define void @bits(i8* %p, i32 %n) {
  call void @llvm.vekt.bset(i8* %p, i32 3)
  %d8 = getelementptr i8, i8* %p, i32 255
  call void @llvm.vekt.bclr(i8* %d8, i32 7)
  %d16 = getelementptr i8, i8* %p, i32 65535
  call void @llvm.vekt.bnot(i8* %d16, i32 %n)
  %d10 = getelementptr i8, i8* %p, i32 10
  call void @llvm.vekt.bset(i8* %d10, i32 %n)
  call void @llvm.vekt.bclr(i8* %p, i32 %n)
  %d1 = getelementptr i8, i8* %p, i32 1
  call void @llvm.vekt.bnot(i8* %d1, i32 8)
  %far = getelementptr i8, i8* %p, i32 65536
  call void @llvm.vekt.bset(i8* %far, i32 0)
  ret void
}

; CHECK-LABEL: _label:
; CHECK-NEXT: .STACK
; CHECK-NEXT: ._LINE_TOP inline_asm
; CHECK-NEXT: here$0000:
; CHECK-NEXT: ._LINE_END inline_asm
; CHECK-NEXT: NOP
; CHECK-NEXT: RTS
define void @label() {
  call void @llvm.vekt.nop_with_label(i8* getelementptr ([5 x i8], [5 x i8]* @lbl, i32 0, i32 0))
  ret void
}

; The accumulator is written low word first; it is read as bits 47 to 16,
; shifted into the low word, and bits 63 to 32.
; CHECK-LABEL: _acc:
; CHECK-NEXT: .STACK
; CHECK-NEXT: MVTACLO R1
; CHECK-NEXT: MVTACHI R2
; CHECK-NEXT: MVFACMI R1
; CHECK-NEXT: SHLL #10H, R1
; CHECK-NEXT: MVFACHI R2
; CHECK-NEXT: RTS
define i64 @acc(i64 %v) {
  call void @llvm.vekt.set_acc(i64 %v)
  %r = call i64 @llvm.vekt.get_acc()
  ret i64 %r
}

; RMPA takes the arrays in R1 and R2, the count in R3 and the sum in
; R6:R5:R4, whose top word is the sign of the initial value; the result is
; R5:R4.
; CHECK-LABEL: _rmpa:
; CHECK:      PUSH.L R6
; CHECK:      SHAR #1FH, {{R[0-9]+}}, R6
; CHECK:      RMPA.B
; CHECK-NEXT: MOV.L R4, R1
; CHECK-NEXT: MOV.L R5, R2
; CHECK-NEXT: RTSD #04H, R6-R6
define i64 @rmpa(i64 %v, i32 %n, i8* %p, i8* %q) {
  %r = call i64 @llvm.vekt.rmpab(i64 %v, i32 %n, i8* %p, i8* %q)
  ret i64 %r
}

; The other element sizes; the sum of one RMPA is the initial value of the
; next.
; CHECK-LABEL: _rmpa_sizes:
; CHECK:      MOV.L #00000000H, R4
; CHECK:      MOV.L #00000000H, R5
; CHECK:      MOV.L #00000000H, R6
; CHECK-NEXT: RMPA.W
; CHECK-NEXT: SHAR #1FH, R5, R6
; CHECK:      RMPA.L
define i64 @rmpa_sizes(i32 %n, i8* %p, i8* %q) {
  %a = call i64 @llvm.vekt.rmpaw(i64 0, i32 %n, i8* %p, i8* %q)
  %b = call i64 @llvm.vekt.rmpal(i64 %a, i32 %n, i8* %p, i8* %q)
  ret i64 %b
}

;--- label.ll
target datalayout = "e-p:32:32:32-i1:8:8-i8:8:8-i16:16:16-i32:32:32-i64:32:32-f32:32:32-f64:32:32-n32"
declare void @llvm.vekt.nop_with_label(i8*)
define void @f(i8* %p) {
  call void @llvm.vekt.nop_with_label(i8* %p)
  ret void
}
