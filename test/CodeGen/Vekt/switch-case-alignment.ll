; REQUIRES: kgen-as
; The blocks a switch branches to, and its default when it can be reached,
; start at the alignment of the function's instalign pragma; functions
; without the pragma align nothing.
; RUN: kgen-as %s -o %t.bc
; RUN: kgenvekt -march=vekt -disable-branch-folding -disable-simplifycfg -o - %t.bc | FileCheck %s

target datalayout = "e-p:32:32:32-i1:8:8-i8:8:8-i16:16:16-i32:32:32-i64:32:32-f32:32:32-f64:32:32-n32"

%velmor.pragma.function.type = type { i32, i8*, i8*, i8* }

@.pname.0 = internal constant [9 x i8] c"instalign", section "velmor.pragma"
@align4 = internal constant { i32 } { i32 1 }, section "velmor.pragma"
@align8 = internal constant { i32 } { i32 4 }, section "velmor.pragma"
@velmor.pragma.function.0 = internal global %velmor.pragma.function.type { i32 0, i8* getelementptr ([9 x i8], [9 x i8]* @.pname.0, i32 0, i32 0), i8* bitcast (i32 (i32)* @chain to i8*), i8* bitcast ({ i32 }* @align4 to i8*) }, section "velmor.pragma"
@velmor.pragma.function.1 = internal global %velmor.pragma.function.type { i32 0, i8* getelementptr ([9 x i8], [9 x i8]* @.pname.0, i32 0, i32 0), i8* bitcast (i32 (i32)* @table to i8*), i8* bitcast ({ i32 }* @align8 to i8*) }, section "velmor.pragma"

; The chain's own blocks and the switch's block are not aligned. The
; combiner sinks the addition into the switch's block.
; CHECK-LABEL: _chain:
; CHECK:       LBB{{.*}}; sw
; CHECK-NEXT:  ADD #01H, R1
; CHECK-NEXT:  CMP #64H, R1
; CHECK-NOT:   .INSTALIGN
; CHECK:       BNE
; CHECK-NEXT:  BRA
; CHECK-NEXT:  .INSTALIGN 4
; CHECK-NEXT:  LBB{{.*}}; a
; CHECK:       RTS
; CHECK-NEXT:  .INSTALIGN 4
; CHECK-NEXT:  LBB{{.*}}; b
; CHECK:       RTS
; CHECK-NEXT:  .INSTALIGN 4
; CHECK-NEXT:  LBB{{.*}}; def
define i32 @chain(i32 %x) {
entry:
  %y = add i32 %x, 1
  br label %sw
sw:
  switch i32 %y, label %def [
    i32 1, label %a
    i32 100, label %b
  ]
a:
  ret i32 1
b:
  ret i32 2
def:
  ret i32 0
}

; Every destination of the table; the default cannot be reached.
; CHECK-LABEL: _table:
; CHECK:       BRA.L
; CHECK-COUNT-5: .INSTALIGN 8
; CHECK-NOT:   .INSTALIGN
; CHECK-LABEL: _plain:
define i32 @table(i32 %x) {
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
  unreachable
}

; CHECK-NOT:   .INSTALIGN
; CHECK:       .END
define i32 @plain(i32 %x) {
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
  ret i32 0
}
