; REQUIRES: kgen-as
; A comparison whose flags stay live across other code that sets the flags
; (another compare, an addition, a call sequence) has its compare repeated
; after that code instead of the flags being kept in a register of the
; flags class, which nothing can allocate or spill.
; RUN: kgen-as %s -o %t.bc
; RUN: kgenvekt -march=vekt -disable-branch-folding -optimize-level=nothing -verify-machineinstrs \
; RUN:   -o - %t.bc | FileCheck %s --check-prefixes=CHECK,LEVEL0
; RUN: kgenvekt -march=vekt -disable-branch-folding -optimize-level=default -verify-machineinstrs \
; RUN:   -o - %t.bc | FileCheck %s --check-prefixes=CHECK,LEVELS
; RUN: kgenvekt -march=vekt -disable-branch-folding -optimize-level=size -verify-machineinstrs \
; RUN:   -o - %t.bc | FileCheck %s --check-prefixes=CHECK,LEVELS
; RUN: kgenvekt -march=vekt -disable-branch-folding -optimize-level=speed -verify-machineinstrs \
; RUN:   -o - %t.bc | FileCheck %s --check-prefixes=CHECK,LEVELS

target datalayout = "e-p:32:32:32-i1:8:8-i8:8:8-i16:16:16-i32:32:32-i64:32:32-f32:32:32-f64:32:32-n32"

; Five predicates on one pair, each result added as it comes: the adds set
; the flags, so each set-on-condition reads a compare of its own or one
; that no add separates from it.
; CHECK-LABEL: _five_fcmp:
; CHECK:       FCMP R2, R1
; CHECK:       FCMP R1, R2
; CHECK:       FCMP R2, R1
; CHECK-NOT:   MVFC
; CHECK:       RTS
define i32 @five_fcmp(float %a, float %b) {
  %c1 = fcmp olt float %a, %b
  %z1 = zext i1 %c1 to i32
  %c2 = fcmp ogt float %a, %b
  %z2 = zext i1 %c2 to i32
  %s2 = add i32 %z1, %z2
  %c3 = fcmp oeq float %a, %b
  %z3 = zext i1 %c3 to i32
  %s3 = add i32 %s2, %z3
  %c4 = fcmp ole float %a, %b
  %z4 = zext i1 %c4 to i32
  %s4 = add i32 %s3, %z4
  %c5 = fcmp une float %a, %b
  %z5 = zext i1 %c5 to i32
  %s5 = add i32 %s4, %z5
  ret i32 %s5
}

; The loop's branch condition is x != 0 and ((x == 0) or (y <u 1)); the
; compare of x is repeated for the branch after the OR and the decrement.
; The copy of the back edge's PHI value stands in front of the last branch,
; after the compare it reads the flags of (the copy leaves them alone). From
; level 1 on the loop's exit is the unconditional arm of the first branch.
; CHECK-LABEL: _loop_condition:
; CHECK:       CMP #00H, R1
; CHECK:       OR R3, R4
; CHECK:       CMP #00H, R1
; LEVEL0-NEXT: BEQ [[EXIT:LBB[0-9_]+]]
; LEVELS-NEXT: BNE
; LEVELS-NEXT: BRA [[EXIT:LBB[0-9_]+]]
; CHECK:       CMP #00H, R4
; CHECK-NEXT:  MOV.L R3, R1
; CHECK-NEXT:  BNE
; CHECK-NEXT:  BRA [[EXIT]]
define i32 @loop_condition(i32 %x0, i32 %y) {
entry:
  br label %loop
loop:
  %x = phi i32 [ %x0, %entry ], [ %xn, %loop ]
  %xn = add i32 %x, -1
  %nz = icmp ne i32 %x, 0
  %ez = icmp eq i32 %x, 0
  %yl = icmp ult i32 %y, 1
  %o = or i1 %ez, %yl
  %c = select i1 %nz, i1 %o, i1 false
  br i1 %c, label %loop, label %exit
exit:
  ret i32 %xn
}

; The sign of the low halfword chooses twice, around an arithmetic shift.
; CHECK-LABEL: _sign_of_truncated:
; CHECK:       MOV.W R1, R1
; CHECK-NEXT:  CMP #00H, R1
; CHECK-NEXT:  BN
; CHECK:       SHAR R2, R4
; CHECK-NEXT:  CMP #00H, R1
; CHECK-NEXT:  BN
define i32 @sign_of_truncated(i64 %v, i32 %a, i32 %b, i32 %s) {
  %t = trunc i64 %v to i16
  %n = icmp slt i16 %t, 0
  %x = select i1 %n, i32 %a, i32 %b
  %sh = ashr i32 %x, %s
  %y = select i1 %n, i32 %sh, i32 %a
  ret i32 %y
}

; h((float)(x > 0)); if (x) g(); as promoted but otherwise unoptimised code
; has it: the test of x is made again after the call.
; CHECK-LABEL: _float_of_compare:
; CHECK:       CMP #00H, R6
; CHECK-NEXT:  BGT
; CHECK:       MOV.L #3F800000H, R1
; CHECK:       BSR _h
; CHECK-NEXT:  CMP #00H, R6
; CHECK-NEXT:  BEQ
declare void @h(float)
declare void @g()

define void @float_of_compare(i32 %0) {
  %2 = icmp sgt i32 %0, 0
  %3 = zext i1 %2 to i32
  %4 = sitofp i32 %3 to float
  call void @h(float %4)
  %5 = icmp ne i32 %0, 0
  br i1 %5, label %6, label %7

6:
  call void @g()
  br label %7

7:
  ret void
}

; The flags of one compare feed a store before a call and a branch after
; it; so do those of a 64-bit compare, which is repeated whole.
; CHECK-LABEL: _compare_across_call:
; CHECK:       CMP [[B:R[0-9]+]], [[A:R[0-9]+]]
; CHECK-NEXT:  SCLT.L [R6]
; CHECK-NEXT:  BSR _g
; CHECK-NEXT:  CMP [[B]], [[A]]
; CHECK-NEXT:  BGE
define void @compare_across_call(i32 %a, i32 %b, i32* %q) {
entry:
  %c = icmp slt i32 %a, %b
  %s = zext i1 %c to i32
  store i32 %s, i32* %q
  call void @g()
  br i1 %c, label %then, label %exit
then:
  store i32 7, i32* %q
  br label %exit
exit:
  ret void
}

; CHECK-LABEL: _wide_compare_across_call:
; CHECK:       CMP [[BL:R[0-9]+]], [[AL:R[0-9]+]]
; CHECK:       SBB [[BH:R[0-9]+]], R1
; CHECK-NEXT:  SCLT.L [R10]
; CHECK-NEXT:  BSR _g
; CHECK-NEXT:  CMP [[BL]], [[AL]]
; CHECK-NEXT:  SBB [[BH]], R8
; CHECK-NEXT:  BGE
define void @wide_compare_across_call(i64 %a, i64 %b, i32* %q) {
entry:
  %c = icmp slt i64 %a, %b
  %s = zext i1 %c to i32
  store i32 %s, i32* %q
  call void @g()
  br i1 %c, label %then, label %exit
then:
  store i32 7, i32* %q
  br label %exit
exit:
  ret void
}
