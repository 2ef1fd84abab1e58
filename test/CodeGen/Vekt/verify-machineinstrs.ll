; REQUIRES: kgen-as
; Machine code passes LLVM's verifier after every pass group. The restores
; of the double-precision registers and of DCMR carry a load and a store
; reference to their slots (the pop releases the slot), so the pops are
; both loads and stores. A branch on a constant, resolved while the DAG is
; combined, leaves its block with the taken destination as only successor,
; and a PHI of the skipped destination forgets the block.
; RUN: kgen-as %s -o %t.bc
; RUN: kgenvekt -march=vekt -disable-simplifycfg -vekt-use-64bit-fpu -verify-machineinstrs \
; RUN:   -o - %t.bc | FileCheck %s --check-prefixes=CHECK,OPT
; RUN: kgenvekt -march=vekt -disable-simplifycfg -vekt-use-64bit-fpu -verify-machineinstrs \
; RUN:   -optimize-level=nothing -o - %t.bc | FileCheck %s --check-prefixes=CHECK,NOOPT

target datalayout = "e-p:32:32:32-i1:8:8-i8:8:8-i16:16:16-i32:32:32-i64:32:32-f32:32:32-f64:32:32-n32"

; CHECK-LABEL: _dlt:
; CHECK:         DPUSHM.D DR0-DR1
; CHECK-NEXT:    DPUSHM.L DCMR-DCMR
; CHECK:         DPOPM.L DCMR-DCMR
; CHECK-NEXT:    DPOPM.D DR0-DR1
; CHECK-NEXT:    RTS
define i32 @dlt(double %a, double %b) {
  %c = fcmp olt double %a, %b
  %r = zext i1 %c to i32
  ret i32 %r
}

; The branch to the next block stays only when nothing is optimised.
; CHECK-LABEL: _taken:
; CHECK-NOT:     CMP
; NOOPT:         BRA [[A:LBB[0-9_]+]]
; OPT-NOT:       BRA
; CHECK:         ADD #05H, R1
define i32 @taken(i32 %x) {
entry:
  br i1 true, label %a, label %j
a:
  %y = add i32 %x, 5
  br label %j
j:
  %r = phi i32 [ %y, %a ], [ %x, %entry ]
  ret i32 %r
}
