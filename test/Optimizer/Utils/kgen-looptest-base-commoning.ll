; kgen-looptest -base-commoning gives nearby addresses one integer base
; plus constant displacements and merges the casts and sums it makes.
; RUN: kgen-looptest -base-commoning %s -S -o %t.ll 2>&1 | FileCheck --check-prefix=COUNTS %s
; RUN: FileCheck %s < %t.ll
; RUN: kgen-looptest -base-commoning -base-commoning-solver-offset-upper-limit=1 %s -S -o - 2>&1 | FileCheck --check-prefix=SPLIT %s
; RUN: not kgen-looptest -base-commoning -enable-base-commoning-solver-combine-gep-instruction -printerrormessage %s -S -o /dev/null 2>&1 | FileCheck --check-prefix=COMBINE %s

; COUNTS: bases made: 2
; COUNTS-NEXT: addresses replaced: 4
; SPLIT: bases made: 4
; COMBINE: Internal error : NOT IMPLEMENTED

target datalayout = "e-p:32:32-i64:64"

@ga = global [20 x i32] zeroinitializer

; a[i+1] and a[i+3]: one base at byte 4, members at 0 and 8. @ga[2] and
; @ga[5]: the constant conversion comes first in the base sum.
; CHECK-LABEL: define i32 @f
; CHECK: %[[P:.*]] = ptrtoint i32* %a to i32
; CHECK-NEXT: %[[M:.*]] = mul i32 %i, 4
; CHECK-NEXT: %[[O:.*]] = add i32 %[[M]], 4
; CHECK-NEXT: %[[B:.*]] = add i32 %[[O]], %[[P]]
; CHECK-NEXT: %p1 = inttoptr i32 %[[B]] to i32*
; CHECK: %[[B3:.*]] = add i32 %[[B]], 8
; CHECK-NEXT: %p3 = inttoptr i32 %[[B3]] to i32*
; CHECK: %[[G:.*]] = add i32 ptrtoint ([20 x i32]* @ga to i32), 8
; CHECK-NEXT: %g2 = inttoptr i32 %[[G]] to i32*
; CHECK-NEXT: %[[G5:.*]] = add i32 %[[G]], 12
; CHECK-NEXT: %g5 = inttoptr i32 %[[G5]] to i32*
; CHECK-NOT: getelementptr
define i32 @f(i32* %a, i32 %i) {
entry:
  %i1 = add i32 %i, 1
  %p1 = getelementptr i32, i32* %a, i32 %i1
  %v1 = load i32, i32* %p1
  %i3 = add i32 %i, 3
  %p3 = getelementptr i32, i32* %a, i32 %i3
  %v3 = load i32, i32* %p3
  %g2 = getelementptr [20 x i32], [20 x i32]* @ga, i32 0, i32 2
  %g5 = getelementptr [20 x i32], [20 x i32]* @ga, i32 0, i32 5
  %w2 = load i32, i32* %g2
  %w5 = load i32, i32* %g5
  %s = add i32 %v1, %v3
  %t = add i32 %w2, %w5
  %r = add i32 %s, %t
  ret i32 %r
}
