; REQUIRES: kgen-as
; Scalar integer code selected to Vekt instructions: arguments in R1-R4,
; results in R1 (and R2), constants by the shortest move, immediates, locals,
; calls with register and stack arguments, compares, branches and selects.
; RUN: kgen-as %s -o %t.bc
; RUN: kgenvekt -march=vekt -disable-branch-folding -disable-simplifycfg -o - %t.bc | FileCheck %s

target datalayout = "e-p:32:32:32-i1:8:8-i8:8:8-i16:16:16-i32:32:32-i64:32:32-f32:32:32-f64:32:32-n32"

; CHECK-LABEL: _add:
; CHECK:      ADD R2, R1
; CHECK-NEXT: RTS
define i32 @add(i32 %a, i32 %b) {
  %c = add i32 %a, %b
  ret i32 %c
}

; Each constant takes the first move form whose field holds it.
; CHECK-LABEL: _constants:
; CHECK-DAG:  MOV.L #0000000FH, R1
; CHECK-DAG:  MOV.L #00000010H, R2
; CHECK-DAG:  MOV.L #0FFFFFFFFH, R3
; CHECK-DAG:  MOV.L #000000C8H, R4
; CHECK-DAG:  MOV.L #0FFFFFF7FH, [R0]
; CHECK-DAG:  MOV.L #00011170H, 04H[R0]
; CHECK-DAG:  MOV.L #12345678H, 08H[R0]
; CHECK:      BSR _seven
declare void @seven(i32, i32, i32, i32, i32, i32, i32)
define void @constants() {
  call void @seven(i32 15, i32 16, i32 -1, i32 200, i32 -129, i32 70000,
                   i32 305419896)
  ret void
}

; Additions of immediates take the shortest form; an addition of -1 to -15
; is the two-byte subtraction.
; CHECK-LABEL: _add_u4:
; CHECK:      ADD #0FH, R1
; CHECK-LABEL: _add_s8:
; CHECK:      ADD #64H, R1
; CHECK-LABEL: _add_s24:
; CHECK:      ADD #00012345H, R1
; CHECK-LABEL: _sub_u4:
; CHECK:      SUB #05H, R1
; CHECK-LABEL: _add_minus_16:
; CHECK:      ADD #0FFFFFFF0H, R1
; CHECK-LABEL: _sub_reg:
; CHECK:      SUB R2, R1
define i32 @add_u4(i32 %a) {
  %r = add i32 %a, 15
  ret i32 %r
}
define i32 @add_s8(i32 %a) {
  %r = add i32 %a, 100
  ret i32 %r
}
define i32 @add_s24(i32 %a) {
  %r = add i32 %a, 74565
  ret i32 %r
}
define i32 @sub_u4(i32 %a) {
  %r = sub i32 %a, 5
  ret i32 %r
}
define i32 @add_minus_16(i32 %a) {
  %r = add i32 %a, -16
  ret i32 %r
}
define i32 @sub_reg(i32 %a, i32 %b) {
  %r = sub i32 %a, %b
  ret i32 %r
}

; A local lives in a frame object addressed from R0.
; CHECK-LABEL: _local:
; CHECK:      MOV.L R1, [R0]
; CHECK-NEXT: MOV.L [R0], R1
define i32 @local(i32 %v) {
  %p = alloca i32
  store volatile i32 %v, i32* %p
  %r = load volatile i32, i32* %p
  ret i32 %r
}

; The 64-bit argument takes R2 (low word) and R3 (high word); the fourth
; argument no longer fits and goes to the stack.
; CHECK-LABEL: _caller:
; CHECK-DAG:  MOV.L #00000004H, [R0]
; CHECK-DAG:  MOV.L #00000007H, R2
; CHECK-DAG:  MOV.L #00000000H, R3
; CHECK-DAG:  MOV.L #00000003H, R4
; CHECK:      BSR _callee
; CHECK-NOT:  R1
; CHECK:      RTS
declare i32 @callee(i32, i64, i32, i32)
define i32 @caller(i32 %a) {
  %r = call i32 @callee(i32 %a, i64 7, i32 3, i32 4)
  ret i32 %r
}

; A 64-bit result: low word in R1, high word in R2, the carry of the low
; words added into the high words by ADC.
; CHECK-LABEL: _ret64:
; CHECK:      ADD #01H, R1
; CHECK-NEXT: ADC #00H, R2
; CHECK-NEXT: RTS
define i64 @ret64(i64 %x) {
  %r = add i64 %x, 1
  ret i64 %r
}

; CHECK-LABEL: _branch:
; CHECK:      CMP R2, R1
; CHECK-NEXT: BGE [[F:LBB[0-9_]+]]
; CHECK:      MOV.L #00000001H, R1
; CHECK-NEXT: RTS
; CHECK:      [[F]]:
; CHECK-NEXT: MOV.L #00000002H, R1
define i32 @branch(i32 %a, i32 %b) {
entry:
  %c = icmp slt i32 %a, %b
  br i1 %c, label %t, label %f
t:
  ret i32 1
f:
  ret i32 2
}

; A branch on a boolean value tests its low bit.
; CHECK-LABEL: _branch_on_value:
; CHECK:      BTST #00H, R1
; CHECK-NEXT: BEQ
define i32 @branch_on_value(i32 %x) {
entry:
  %c = trunc i32 %x to i1
  br i1 %c, label %t, label %f
t:
  ret i32 1
f:
  ret i32 2
}

; A select becomes a branch around a copy.
; CHECK-LABEL: _select:
; CHECK:      CMP R2, R1
; CHECK-NEXT: BGTU [[T:LBB[0-9_]+]]
; CHECK:      BRA [[J:LBB[0-9_]+]]
; CHECK:      [[T]]:
; CHECK-NEXT: MOV.L R3, R4
; CHECK:      [[J]]:
; CHECK-NEXT: MOV.L R4, R1
define i32 @select(i32 %a, i32 %b, i32 %x, i32 %y) {
  %c = icmp ugt i32 %a, %b
  %r = select i1 %c, i32 %x, i32 %y
  ret i32 %r
}

; Comparisons as values; a signed test against zero reads the sign flag.
; CHECK-LABEL: _setcc:
; CHECK:      CMP #012CH, R1
; CHECK-NEXT: SCEQ.L [[EQ:R[0-9]+]]
; CHECK-NEXT: CMP #00H, R2
; CHECK-NEXT: SCN.L R1
; CHECK-NEXT: AND [[EQ]], R1
define i32 @setcc(i32 %a, i32 %b) {
  %c = icmp eq i32 %a, 300
  %d = icmp slt i32 %b, 0
  %e = and i1 %c, %d
  %r = zext i1 %e to i32
  ret i32 %r
}

; A strict compare with a constant may become the non-strict one with the
; constant moved by one, when that gives a shorter immediate.
; CHECK-LABEL: _ugt9:
; CHECK:      CMP #09H, R1
; CHECK-NEXT: SCGTU.L R1
; CHECK-LABEL: _ult16:
; CHECK:      CMP #0FH, R1
; CHECK-NEXT: SCLEU.L R1
; CHECK-LABEL: _sgt0:
; CHECK:      CMP #00H, R1
; CHECK-NEXT: SCGT.L R1
; CHECK-LABEL: _sle0:
; CHECK:      CMP #00H, R1
; CHECK-NEXT: SCLE.L R1
define i32 @ugt9(i32 %x) {
  %c = icmp ugt i32 %x, 9
  %r = zext i1 %c to i32
  ret i32 %r
}
define i32 @ult16(i32 %x) {
  %c = icmp ult i32 %x, 16
  %r = zext i1 %c to i32
  ret i32 %r
}
define i32 @sgt0(i32 %x) {
  %c = icmp sgt i32 %x, 0
  %r = zext i1 %c to i32
  ret i32 %r
}
define i32 @sle0(i32 %x) {
  %c = icmp sle i32 %x, 0
  %r = zext i1 %c to i32
  ret i32 %r
}

; Two selects on one compare: the second reads the flags in the block where
; the first one joins, so the flags stay live into the new blocks.
; RUN: kgenvekt -march=vekt -disable-branch-folding -disable-simplifycfg -print-after=finalize-isel \
; RUN:   -o %t.s %t.bc 2>&1 | FileCheck --check-prefix=MIR %s
; MIR-LABEL: function two_selects:
; MIR:       CMP_R_R
; MIR-NEXT:  BGTU_Lbl
; MIR-COUNT-3: liveins: $flags
; MIR:       PHI
; MIR-NEXT:  BGTU_Lbl
; MIR-NOT:   liveins: $flags
; MIR-LABEL: End machine code for function two_selects.
define i32 @two_selects(i32 %a, i32 %b, i32 %x, i32 %y) {
  %c = icmp ugt i32 %a, %b
  %r = select i1 %c, i32 %x, i32 %y
  %s = select i1 %c, i32 %y, i32 %b
  %t = add i32 %r, %s
  ret i32 %t
}
