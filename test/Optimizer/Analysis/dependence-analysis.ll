; The dependence-analysis self-tests print, for each loop with a parent, the
; parent's nest analysis (one set per level) and whether the nest may be
; permuted; the permutation self-test then interchanges the two loops in the
; analysis and prints the parent's nest again.
; RUN: kgen-as %s -o %t.bc
; RUN: kgenvekt -march=vekt -disable-all-velmor-passes -da -da-unittest001 -o %t.s %t.bc 2>&1 | FileCheck --check-prefix=UNROLL %s
; RUN: kgenvekt -march=vekt -disable-all-velmor-passes -da -da-unittest002 -o %t.s %t.bc 2>&1 | FileCheck --check-prefix=PERMUTE %s
; RUN: kgenvekt -march=vekt -disable-all-velmor-passes -da -analyze -o %t.s %t.bc | FileCheck --check-prefix=ANALYZE %s

; The pass itself prints nothing.
; ANALYZE: Printing analysis 'Dependence Analysis' for function 'shift':
; ANALYZE-NEXT: Printing analysis 'Dependence Analysis' for function 'increment':

; UNROLL:      ### Function :shift
; UNROLL-NEXT: ############################################
; UNROLL-NEXT: ### callee::UnitTestForLoopUnrolling() #####
; UNROLL-NEXT: ### parent loop:Loop Containing: %outer,%inner,%outer.latch
; UNROLL-NEXT:     Loop Containing: %inner
; UNROLL-NEXT: ### child  loop:Loop Containing: %inner
; UNROLL-NEXT: {Unknown}max=2147483647,min=-2147483648
; UNROLL-NEXT: {+..}max=1,min=1
; UNROLL-NEXT: #######################################
; UNROLL:      ### Function :increment
; UNROLL:      {+=.}max=1,min=0
; UNROLL-NEXT: {.=.}max=0,min=0
; UNROLL-NEXT: ### ^^^                             ###
; UNROLL-NEXT: ### LoopUnrolling isFullyPermutable ###
; UNROLL-NEXT: #######################################
; UNROLL:      ### Function :rows
; UNROLL:      {+=.}max=1,min=0
; UNROLL-NEXT: {+=.}max=1,min=0
; UNROLL-NEXT: ### ^^^                             ###
; UNROLL:      ### Function :eleven
; UNROLL:      {Unknown}max=2147483647,min=-2147483648
; UNROLL-NEXT: {Unknown}max=2147483647,min=-2147483648
; UNROLL-NEXT: #######################################

; PERMUTE:      ### Function :shift
; PERMUTE-NEXT: ############################################
; PERMUTE-NEXT: ### callee::UnitTestForLoopPermutation() ###
; PERMUTE:      {Unknown}max=2147483647,min=-2147483648
; PERMUTE-NEXT: {+..}max=1,min=1
; PERMUTE-NEXT: #################################################
; PERMUTE:      ### Function :increment
; PERMUTE:      {+=.}max=1,min=0
; PERMUTE-NEXT: {.=.}max=0,min=0
; PERMUTE-NEXT: ### ^^^                                       ###
; PERMUTE-NEXT: ### Permutation IsNonNegativeAfterPermutation ###
; PERMUTE-NEXT: ### permutationDependenceVector after  dump   ###
; PERMUTE-NEXT: {.=.}max=0,min=0
; PERMUTE-NEXT: {+=.}max=1,min=0
; PERMUTE-NEXT: #################################################

target datalayout = "e-p:32:32:32-i1:8:8-i8:8:8-i16:16:16-i32:32:32-i64:32:32-f32:32:32-f64:32:32-n32"

@a = global [10 x i32] zeroinitializer, section "B,L,B,4", align 4
@m = global [10 x [10 x i32]] zeroinitializer, section "B,L,B,4", align 4

; for (i...) for (j...) a[j+1] = a[j];
define void @shift() {
entry:
  br label %outer
outer:
  %i = phi i32 [ 0, %entry ], [ %i.next, %outer.latch ]
  br label %inner
inner:
  %j = phi i32 [ 0, %outer ], [ %j.next, %inner ]
  %j.next = add i32 %j, 1
  %l = getelementptr [10 x i32], [10 x i32]* @a, i32 0, i32 %j
  %v = load i32, i32* %l
  %s = getelementptr [10 x i32], [10 x i32]* @a, i32 0, i32 %j.next
  store i32 %v, i32* %s
  %cj = icmp slt i32 %j.next, 9
  br i1 %cj, label %inner, label %outer.latch
outer.latch:
  %i.next = add i32 %i, 1
  %ci = icmp slt i32 %i.next, 10
  br i1 %ci, label %outer, label %exit
exit:
  ret void
}

; for (i...) for (j...) a[j] = a[j] + 1;
define void @increment() {
entry:
  br label %outer
outer:
  %i = phi i32 [ 0, %entry ], [ %i.next, %outer.latch ]
  br label %inner
inner:
  %j = phi i32 [ 0, %outer ], [ %j.next, %inner ]
  %j.next = add i32 %j, 1
  %l = getelementptr [10 x i32], [10 x i32]* @a, i32 0, i32 %j
  %v = load i32, i32* %l
  %w = add i32 %v, 1
  store i32 %w, i32* %l
  %cj = icmp slt i32 %j.next, 9
  br i1 %cj, label %inner, label %outer.latch
outer.latch:
  %i.next = add i32 %i, 1
  %ci = icmp slt i32 %i.next, 10
  br i1 %ci, label %outer, label %exit
exit:
  ret void
}

; for (i...) for (j...) m[i][j+1] = m[i][j];
define void @rows() {
entry:
  br label %outer
outer:
  %i = phi i32 [ 0, %entry ], [ %i.next, %outer.latch ]
  br label %inner
inner:
  %j = phi i32 [ 0, %outer ], [ %j.next, %inner ]
  %j.next = add i32 %j, 1
  %l = getelementptr [10 x [10 x i32]], [10 x [10 x i32]]* @m, i32 0, i32 %i, i32 %j
  %v = load i32, i32* %l
  %s = getelementptr [10 x [10 x i32]], [10 x [10 x i32]]* @m, i32 0, i32 %i, i32 %j.next
  store i32 %v, i32* %s
  %cj = icmp slt i32 %j.next, 9
  br i1 %cj, label %inner, label %outer.latch
outer.latch:
  %i.next = add i32 %i, 1
  %ci = icmp slt i32 %i.next, 10
  br i1 %ci, label %outer, label %exit
exit:
  ret void
}

; Eleven memory references: the inner loop's vector is unknown.
define void @eleven() {
entry:
  br label %outer
outer:
  %i = phi i32 [ 0, %entry ], [ %i.next, %outer.latch ]
  br label %inner
inner:
  %j = phi i32 [ 0, %outer ], [ %j.next, %inner ]
  %j.next = add i32 %j, 1
  %l = getelementptr [10 x i32], [10 x i32]* @a, i32 0, i32 %j
  store i32 0, i32* %l
  store i32 1, i32* %l
  store i32 2, i32* %l
  store i32 3, i32* %l
  store i32 4, i32* %l
  store i32 5, i32* %l
  store i32 6, i32* %l
  store i32 7, i32* %l
  store i32 8, i32* %l
  store i32 9, i32* %l
  store i32 10, i32* %l
  %cj = icmp slt i32 %j.next, 9
  br i1 %cj, label %inner, label %outer.latch
outer.latch:
  %i.next = add i32 %i, 1
  %ci = icmp slt i32 %i.next, 10
  br i1 %ci, label %outer, label %exit
exit:
  ret void
}
