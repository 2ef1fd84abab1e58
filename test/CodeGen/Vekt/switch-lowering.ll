; REQUIRES: kgen-as
; Switches are a compare chain or one table over the whole case range,
; whichever the cost model finds faster; sparse cases are always compares.
; Vekt offers neither a binary search nor a subtraction chain.
; RUN: kgen-as %s -o %t.bc
; RUN: kgenvekt -march=vekt -disable-branch-folding -disable-simplifycfg -o - %t.bc | FileCheck %s
; RUN: kgenvekt -march=vekt -disable-branch-folding -disable-simplifycfg -fast -o - %t.bc | FileCheck %s
; RUN: kgenvekt -march=vekt -disable-branch-folding -disable-simplifycfg -vekt-switch-expand-weight=70 -o - %t.bc \
; RUN:   | FileCheck %s --check-prefix=WEIGHT

target datalayout = "e-p:32:32:32-i1:8:8-i8:8:8-i16:16:16-i32:32:32-i64:32:32-f32:32:32-f64:32:32-n32"

@g = global i32 0, section "B,L,B,4"

; Five sparse cases: one test each in ascending order, except that the case
; whose block follows is tested last, where it falls through and the other
; values go to the default.
; CHECK-LABEL: _sparse:
; CHECK:      CMP #000186A0H, R1
; CHECK-NEXT: BEQ [[E:LBB[0-9_]+]]
; CHECK:      CMP #64H, R1
; CHECK:      CMP #03E8H, R1
; CHECK:      CMP #2710H, R1
; CHECK:      CMP #01H, R1
; CHECK-NEXT: BNE [[DEF:LBB[0-9_]+]]
; CHECK-NEXT: BRA [[A:LBB[0-9_]+]]
; CHECK-NEXT: [[A]]:{{.*}} a
; CHECK-NOT:  .swmov
; CHECK:      [[E]]:{{.*}} e
; CHECK:      [[DEF]]:{{.*}} def
define void @sparse(i32 %x) {
entry:
  switch i32 %x, label %def [
    i32 1, label %a
    i32 100, label %b
    i32 1000, label %c
    i32 10000, label %d
    i32 100000, label %e
  ]
a:
  store i32 1, i32* @g
  ret void
b:
  store i32 2, i32* @g
  ret void
c:
  store i32 3, i32* @g
  ret void
d:
  store i32 4, i32* @g
  ret void
e:
  store i32 5, i32* @g
  ret void
def:
  ret void
}

; Six cases in 0..9: a range check, the fetch of the entry and the branch;
; the value 5 to 8 holes go to the default. With a weight of 70 percent
; the cases are too few for a table.
; CHECK-LABEL: _dense:
; CHECK:      CMP #09H, [[V:R[0-9]+]]
; CHECK-NEXT: BGTU [[DDEF:LBB[0-9_]+]]
; CHECK:      MOV.L #[[TBL:L[0-9]+_[0-9]+]], [[T:R[0-9]+]]
; CHECK-NEXT: .swmov [[T]], [[V]], [[TBL]], [[E:R[0-9]+]]
; CHECK-NEXT: [[SW:L[0-9]+_[0-9]+]]:
; CHECK-NEXT: BRA.L [[E]]
; CHECK-NEXT: [[DA:LBB[0-9_]+]]:{{.*}} a
; CHECK-NEXT: MOV.L #00000001H
; CHECK-NEXT: RTS
; CHECK-NEXT: [[DB:LBB[0-9_]+]]:{{.*}} b
; CHECK:      [[DC:LBB[0-9_]+]]:{{.*}} c
; CHECK:      [[DD:LBB[0-9_]+]]:{{.*}} d
; CHECK:      [[DE:LBB[0-9_]+]]:{{.*}} e
; WEIGHT-LABEL: _dense:
; WEIGHT-NOT:   .swmov
; WEIGHT:       CMP #09H
; WEIGHT-LABEL: _unreachable_default:
define i32 @dense(i32 %x) {
entry:
  switch i32 %x, label %def [
    i32 0, label %a
    i32 1, label %b
    i32 2, label %c
    i32 3, label %d
    i32 4, label %e
    i32 9, label %a
  ]
a:
  ret i32 1
b:
  ret i32 2
c:
  ret i32 3
d:
  ret i32 4
e:
  ret i32 5
def:
  ret i32 0
}

; Without a reachable default the table has no range check, and the hole
; at 4 repeats the entry below it.
; CHECK-LABEL: _unreachable_default:
; CHECK-NOT:  CMP
; CHECK:      .swmov [[UT:R[0-9]+]], {{R[0-9]+}}, [[UTBL:L[0-9]+_[0-9]+]], [[UE:R[0-9]+]]
; CHECK-NEXT: [[USW:L[0-9]+_[0-9]+]]:
; CHECK-NEXT: BRA.L [[UE]]
; CHECK-NEXT: [[UA:LBB[0-9_]+]]:
; CHECK:      [[UB:LBB[0-9_]+]]:
; CHECK:      [[UC:LBB[0-9_]+]]:
; CHECK:      [[UD:LBB[0-9_]+]]:
; CHECK:      [[UF:LBB[0-9_]+]]:
define i32 @unreachable_default(i32 %x) {
entry:
  switch i32 %x, label %def [
    i32 0, label %a
    i32 1, label %b
    i32 2, label %c
    i32 3, label %d
    i32 5, label %e
    i32 6, label %e
  ]
a:
  ret i32 1
b:
  ret i32 2
c:
  ret i32 3
d:
  ret i32 4
e:
  ret i32 5
def:
  unreachable
}

; A chain without a reachable default reaches its last case unconditionally;
; a default that calls a routine first is a real destination.
; CHECK-LABEL: _chain_unreachable:
; CHECK:      CMP #03E8H, R1
; CHECK-NEXT: BEQ [[C:LBB[0-9_]+]]
; CHECK:      CMP #64H, R1
; CHECK-NEXT: BEQ
; CHECK-NEXT: BRA [[F:LBB[0-9_]+]]
; CHECK-NEXT: [[F]]:
; CHECK-NEXT: [[LAST:LBB[0-9_]+]]:{{.*}} a
; CHECK-NOT:  CMP
; CHECK:      [[C]]:{{.*}} c
; CHECK-LABEL: _abort_default:
; CHECK:      CMP #64H, R1
; CHECK-NEXT: BEQ
; CHECK:      CMP #01H, R1
; CHECK-NEXT: BNE [[ABORT:LBB[0-9_]+]]
; CHECK:      [[ABORT]]:
; CHECK-NEXT: BSR _abort
define i32 @chain_unreachable(i32 %x) {
entry:
  switch i32 %x, label %def [
    i32 1, label %a
    i32 100, label %b
    i32 1000, label %c
  ]
a:
  ret i32 1
b:
  ret i32 2
c:
  ret i32 3
def:
  unreachable
}

declare void @abort()

define i32 @abort_default(i32 %x) {
entry:
  switch i32 %x, label %def [
    i32 1, label %a
    i32 100, label %b
  ]
a:
  ret i32 1
b:
  ret i32 2
def:
  call void @abort()
  unreachable
}

; A run of values is one range test; a run starting at the smallest value
; is one signed compare.
; CHECK-LABEL: _ranges:
; CHECK:      CMP #80000002H, R1
; CHECK-NEXT: BLT
; CHECK:      SUB #0AH, [[D:R[0-9]+]]
; CHECK-NEXT: CMP #02H, [[D]]
; CHECK-NEXT: BGTU [[RDEF:LBB[0-9_]+]]
; CHECK:      [[RDEF]]:{{.*}} def
define i32 @ranges(i32 %x) {
entry:
  switch i32 %x, label %def [
    i32 10, label %a
    i32 11, label %a
    i32 12, label %a
    i32 -2147483648, label %c
    i32 -2147483647, label %c
  ]
a:
  ret i32 1
c:
  ret i32 3
def:
  ret i32 0
}

; A run that most values reach stays inside the one table: LLVM does not
; peel it off and lower the rest its own way.
; CHECK-LABEL: _dominant:
; CHECK-NEXT: .STACK
; CHECK-NEXT: CMP #1EH, R1
; CHECK-NEXT: BGTU
; CHECK-NOT:  CMP
; CHECK:      .swmov
define i32 @dominant(i32 %x) {
entry:
  switch i32 %x, label %def [
    i32 0, label %a
    i32 1, label %a
    i32 2, label %a
    i32 3, label %a
    i32 4, label %a
    i32 5, label %a
    i32 6, label %a
    i32 7, label %a
    i32 8, label %a
    i32 9, label %a
    i32 10, label %a
    i32 11, label %a
    i32 12, label %a
    i32 13, label %a
    i32 14, label %a
    i32 15, label %a
    i32 16, label %a
    i32 17, label %a
    i32 18, label %a
    i32 19, label %a
    i32 20, label %a
    i32 21, label %a
    i32 22, label %b22
    i32 23, label %b23
    i32 24, label %b24
    i32 25, label %b25
    i32 26, label %b26
    i32 27, label %b27
    i32 28, label %b28
    i32 29, label %b29
    i32 30, label %b30
  ]
a:
  ret i32 1
b22:
  ret i32 22
b23:
  ret i32 23
b24:
  ret i32 24
b25:
  ret i32 25
b26:
  ret i32 26
b27:
  ret i32 27
b28:
  ret i32 28
b29:
  ret i32 29
b30:
  ret i32 30
def:
  ret i32 0
}

; The tables come at the end of the module, entries relative to the label
; of the branch, holes of a table with a default going to the default.
; CHECK:      .swsection
; CHECK-NEXT: [[TBL]]:
; CHECK-NEXT: .switch [[DA]]-[[SW]]
; CHECK-NEXT: .switch [[DB]]-[[SW]]
; CHECK-NEXT: .switch [[DC]]-[[SW]]
; CHECK-NEXT: .switch [[DD]]-[[SW]]
; CHECK-NEXT: .switch [[DE]]-[[SW]]
; CHECK-NEXT: .switch [[DDEF]]-[[SW]]
; CHECK-NEXT: .switch [[DDEF]]-[[SW]]
; CHECK-NEXT: .switch [[DDEF]]-[[SW]]
; CHECK-NEXT: .switch [[DDEF]]-[[SW]]
; CHECK-NEXT: .switch [[DA]]-[[SW]]
; CHECK-NEXT: .swsection
; CHECK-NEXT: [[UTBL]]:
; CHECK-NEXT: .switch [[UA]]-[[USW]]
; CHECK-NEXT: .switch [[UB]]-[[USW]]
; CHECK-NEXT: .switch [[UC]]-[[USW]]
; CHECK-NEXT: .switch [[UD]]-[[USW]]
; CHECK-NEXT: .switch [[UD]]-[[USW]]
; CHECK-NEXT: .switch [[UF]]-[[USW]]
; CHECK-NEXT: .switch [[UF]]-[[USW]]
