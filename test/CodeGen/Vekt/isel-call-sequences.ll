; REQUIRES: kgen-as
; Outgoing arguments of mixed widths: words and double words take R1-R4 in
; order (low word first) while two registers are left, the rest goes to the
; stack area that the call sequence opens below R0 and closes after the
; call. A variadic callee takes its last fixed argument and every variadic
; one on the stack. A 64-bit result is returned in R1 (low) and R2 (high).
; RUN: kgen-as %s -o %t.bc
; RUN: kgenvekt -march=vekt -o - %t.bc | FileCheck %s

target datalayout = "e-p:32:32:32-i1:8:8-i8:8:8-i16:16:16-i32:32:32-i64:32:32-f32:32:32-f64:32:32-n32"

; 0x200000003 is low word 3 and high word 2.
; CHECK-LABEL: _call_mixed:
; CHECK:      SUB #0CH, R0
; CHECK-DAG:  MOV.L #00000006H, 08H[R0]
; CHECK-DAG:  MOV.L #00000000H, 04H[R0]
; CHECK-DAG:  MOV.L #00000005H, [R0]
; CHECK-DAG:  MOV.L #00000001H, R1
; CHECK-DAG:  MOV.L #00000003H, R2
; CHECK-DAG:  MOV.L #00000002H, R3
; CHECK-DAG:  MOV.L #00000004H, R4
; CHECK:      BSR _mixed
; CHECK-NEXT: ADD #0CH, R0
; CHECK-NEXT: RTS
declare void @mixed(i32, i64, i32, i64, i32)
define void @call_mixed() {
  call void @mixed(i32 1, i64 8589934595, i32 4, i64 5, i32 6)
  ret void
}

; A double word that no longer fits the two registers left goes whole to
; the stack; the word after it still takes a register.
; CHECK-LABEL: _call_skip:
; CHECK:      SUB #08H, R0
; CHECK-DAG:  MOV.L #00000004H, [R0]
; CHECK-DAG:  MOV.L #00000000H, 04H[R0]
; CHECK-DAG:  MOV.L #00000003H, R3
; CHECK-DAG:  MOV.L #00000005H, R4
; CHECK:      BSR _skip
; CHECK-NEXT: ADD #08H, R0
declare void @skip(i32, i32, i32, i64, i32)
define void @call_skip() {
  call void @skip(i32 1, i32 2, i32 3, i64 4, i32 5)
  ret void
}

; Every argument of a variadic call with one fixed argument is on the
; stack, the double word in two words.
; CHECK-LABEL: _call_variadic:
; CHECK:      ADD #0FFFFFFF0H, R0
; CHECK-DAG:  MOV.L #00000001H, [R0]
; CHECK-DAG:  MOV.L #00000002H, 04H[R0]
; CHECK-DAG:  MOV.L #00000000H, 08H[R0]
; CHECK-DAG:  MOV.L #00000003H, 0CH[R0]
; CHECK-NOT:  R1
; CHECK:      BSR _var
; CHECK-NEXT: ADD #10H, R0
declare void @var(i32, ...)
define void @call_variadic() {
  call void (i32, ...) @var(i32 1, i64 2, i32 3)
  ret void
}

; CHECK-LABEL: _ret64:
; CHECK:      ADD #01H, R1
; CHECK-NEXT: ADC #00H, R2
; CHECK-NEXT: RTS
; CHECK-LABEL: _ret64c:
; CHECK-DAG:  MOV.L #00000001H, R1
; CHECK-DAG:  MOV.L #00000002H, R2
; CHECK:      RTS
define i64 @ret64(i64 %a) {
  %r = add i64 %a, 1
  ret i64 %r
}
define i64 @ret64c() {
  ret i64 8589934593
}
