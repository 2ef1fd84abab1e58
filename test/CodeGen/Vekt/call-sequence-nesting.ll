; A runtime call never lands inside another call's sequence: the conversion
; routine is called before the outer call's frame is set up, not between its
; stack adjustment and its call. The verifier checks the sequences.
; RUN: kgen-as %s -o %t.bc
; RUN: kgenvekt -march=vekt -verify-machineinstrs -o - %t.bc | FileCheck %s
; RUN: kgenvekt -march=vekt -verify-machineinstrs -optimize-level=nothing \
; RUN:   -o - %t.bc | FileCheck %s
; Both schedulers keep every call sequence whole; they may move other
; instructions into a sequence, never a call.
; RUN: kgenvekt -march=vekt -verify-machineinstrs -prera-instruction-scheduling \
; RUN:   -preemit-instruction-scheduling -o - %t.bc \
; RUN:   | FileCheck %s --check-prefix=SCHED
; RUN: kgenvekt -march=vekt -verify-machineinstrs -prera-instruction-scheduling \
; RUN:   -preemit-instruction-scheduling -optimize-level=speed \
; RUN:   -vekt-instruction-set-architecture-version=3 -o - %t.bc \
; RUN:   | FileCheck %s --check-prefix=SCHED

target datalayout = "e-p:32:32:32-i1:8:8-i8:8:8-i16:16:16-i32:32:32-i64:32:32-f32:32:32-f64:32:32-n32"

; CHECK-LABEL: _nest:
; CHECK-NOT:   SUB #08H, R0
; CHECK:       BSR __COM_CONVd32s
; CHECK:       SUB #08H, R0
; CHECK-NEXT:  MOV.L #00000005H, 04H[R0]
; CHECK-NEXT:  MOV.L #00000001H, [R0]
; CHECK-NEXT:  BSR _vsum
; CHECK-NEXT:  ADD #08H, R0
; SCHED-LABEL: _nest:
; SCHED-NOT:   SUB #08H, R0
; SCHED:       BSR __COM_CONVd32s
; SCHED:       SUB #08H, R0
; SCHED-NOT:   BSR
; SCHED:       BSR _vsum
; SCHED-NEXT:  ADD #08H, R0
define i32 @nest(double %d) {
  %a = fptosi double %d to i32
  %b = call i32 (i32, ...) @vsum(i32 1, i32 5)
  %c = add i32 %a, %b
  ret i32 %c
}

; An empty call frame adds no stack adjustment.
; CHECK-LABEL: _empty:
; CHECK-NOT:   R0
; CHECK:       BSR _g
; CHECK-NEXT:  RTS
; SCHED-LABEL: _empty:
; SCHED-NOT:   R0
; SCHED:       BSR _g
; SCHED-NEXT:  RTS
define void @empty() {
  call void @g()
  ret void
}

declare i32 @vsum(i32, ...)
declare void @g()
