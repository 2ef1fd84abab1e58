; REQUIRES: kgen-as
; Position-independent code (-relocation-model=pic) holds no absolute code
; address. A function's address is the program counter read at an
; instruction label plus the function's distance from the label. Calls and
; tail calls with a displacement are relative already; without a limit on
; the branch distance (-branch=32) they load the callee's distance from a
; label on the BSR.L or BRA.L. Data and switch tables keep their absolute
; addresses, as in static code.
; RUN: kgen-as %s -o %t.bc
; RUN: kgenvekt -march=vekt -tailcallopt -o - %t.bc \
; RUN:   | FileCheck --check-prefixes=CHECK,STATIC,SHORTCALL %s
; RUN: kgenvekt -march=vekt -tailcallopt -relocation-model=static -o - %t.bc \
; RUN:   | FileCheck --check-prefixes=CHECK,STATIC,SHORTCALL %s
; RUN: kgenvekt -march=vekt -tailcallopt -relocation-model=pic -o - %t.bc \
; RUN:   | FileCheck --check-prefixes=CHECK,PIC,SHORTCALL %s
; RUN: kgenvekt -march=vekt -tailcallopt -relocation-model=pic -branch=32 \
; RUN:   -o - %t.bc | FileCheck --check-prefixes=CHECK,PIC,LONGCALL %s
; RUN: kgenvekt -march=vekt -tailcallopt -relocation-model=pic -branch=32 \
; RUN:   -print-after=finalize-isel -o %t.s %t.bc 2>&1 \
; RUN:   | FileCheck --check-prefix=MIR %s

target datalayout = "e-p:32:32:32-i1:8:8-i8:8:8-i16:16:16-i32:32:32-i64:32:32-f32:32:32-f64:32:32-n32"

@d = global i32 5, section "D,L,D,4", align 4
@c = constant [4 x i32] [i32 1, i32 2, i32 3, i32 4], section "C,L,C,4", align 4
@fp = global i32 (i32)* null, section "B,L,B,4", align 4
@fq = global i32 (i32)* null, section "B,L,B,4", align 4

declare i32 @g(i32)
declare i32 @k(i32)

; Position-independent code alone does not make data position-independent.
; CHECK-NOT:   __PID_TOP
; CHECK-LABEL: _store_d:
; CHECK:       MOV.L #_d, R2
; CHECK-NEXT:  MOV.L R1, [R2]
define void @store_d(i32 %v) {
  store i32 %v, i32* @d
  ret void
}

; CHECK-LABEL: _load_c:
; CHECK:       MOV.L #_c, R1
; CHECK-NEXT:  MOV.L 08H[R1], R1
define i32 @load_c() {
  %p = getelementptr [4 x i32], [4 x i32]* @c, i32 0, i32 2
  %v = load i32, i32* %p
  ret i32 %v
}

; Every address of a function has a label of its own.
; CHECK-LABEL: _take:
; STATIC-DAG:  MOV.L #_g, {{R[0-9]+}}
; STATIC-DAG:  MOV.L #_k, {{R[0-9]+}}
; PIC:         [[L1:L[0-9]+_[0-9]+]]:
; PIC-NEXT:    MVFC PC, [[R1:R[0-9]+]]
; PIC-NEXT:    ADD #_k-[[L1]], [[R1]]
; PIC:         [[L2:L[0-9]+_[0-9]+]]:
; PIC-NEXT:    MVFC PC, [[R2:R[0-9]+]]
; PIC-NEXT:    ADD #_g-[[L2]], [[R2]]
; CHECK:       RTS
define void @take() {
  store i32 (i32)* @g, i32 (i32)** @fp
  store i32 (i32)* @k, i32 (i32)** @fq
  ret void
}

; Neither call is in tail position.
; SHORTCALL-LABEL: _direct:
; SHORTCALL:       BSR _g
; SHORTCALL-NEXT:  BSR _g
; LONGCALL-LABEL:  _direct:
; LONGCALL:        MOV.L #_g-[[C1:L[0-9]+_[0-9]+]], [[T1:R[0-9]+]]
; LONGCALL-NEXT:   [[C1]]:
; LONGCALL-NEXT:   BSR.L [[T1]]
; LONGCALL-NEXT:   MOV.L #_g-[[C2:L[0-9]+_[0-9]+]], [[T2:R[0-9]+]]
; LONGCALL-NEXT:   [[C2]]:
; LONGCALL-NEXT:   BSR.L [[T2]]
; MIR-LABEL: function direct:
; MIR:       [[A:%[0-9]+]]:gpregs = MOV_L_PicLbl_R @g, [[N:[0-9]+]]
; MIR:       BSR_L_R killed [[A]]:gpregs, [[N]], $r1
define i32 @direct(i32 %a) {
  %r = call i32 @g(i32 %a)
  %s = call i32 @g(i32 %r)
  %t = add i32 %s, 1
  ret i32 %t
}

; Runtime routines are called by their symbols in the same way.
; SHORTCALL-LABEL: _runtime:
; SHORTCALL:       BSR __COM_DIV64s
; LONGCALL-LABEL:  _runtime:
; LONGCALL:        MOV.L #__COM_DIV64s-[[C:L[0-9]+_[0-9]+]], [[T:R[0-9]+]]
; LONGCALL-NEXT:   [[C]]:
; LONGCALL-NEXT:   BSR.L [[T]]
define i64 @runtime(i64 %a, i64 %b) {
  %r = sdiv i64 %a, %b
  ret i64 %r
}

; A computed callee is a register already.
; CHECK-LABEL: _indirect:
; CHECK:       JSR R3
; CHECK-NEXT:  ADD #01H, R1
define i32 @indirect(i32 (i32)* %f, i32 %a) {
  %r = call i32 %f(i32 %a)
  %s = add i32 %r, 1
  ret i32 %s
}

; A tail call stays a branch; without a distance limit it branches through
; R5 by the callee's distance from the branch's label.
; SHORTCALL-LABEL: _tail:
; SHORTCALL:       ADD R2, R1
; SHORTCALL-NEXT:  BRA _g
; LONGCALL-LABEL:  _tail:
; LONGCALL:        ADD R2, R1
; LONGCALL-NEXT:   MOV.L #_g-[[B:L[0-9]+_[0-9]+]], R5
; LONGCALL-NEXT:   [[B]]:
; LONGCALL-NEXT:   BRA.L R5
; LONGCALL-NOT:    RTS
; MIR-LABEL: function tail:
; MIR:       TAILBRA_PicLbl @g, {{[0-9]+}}, $r1
define i32 @tail(i32 %a, i32 %b) {
  %s = add i32 %a, %b
  %r = tail call i32 @g(i32 %s)
  ret i32 %r
}

; The table entries are distances from the branch's label; the table's
; own address stays absolute.
; CHECK-LABEL: _dense:
; CHECK:       MOV.L #[[TBL:L[0-9]+_[0-9]+]], [[T:R[0-9]+]]
; CHECK-NEXT:  .swmov [[T]], {{R[0-9]+}}, [[TBL]], [[E:R[0-9]+]]
; CHECK-NEXT:  [[SW:L[0-9]+_[0-9]+]]:
; CHECK-NEXT:  BRA.L [[E]]
; CHECK:       [[TBL]]:
; CHECK-NEXT:  .switch {{LBB[0-9_]+}}-[[SW]]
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
