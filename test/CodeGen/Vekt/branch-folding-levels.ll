; REQUIRES: kgen-as
; Branch folding runs after prologue insertion when optimising: the branch
; to the next block goes and the move that opens both arms is hoisted above
; the conditional branch. At level nothing and with -fast both stay.
; RUN: kgen-as %s -o %t.bc
; RUN: kgenvekt -march=vekt -verify-machineinstrs -o - %t.bc \
; RUN:   | FileCheck %s --check-prefix=OPT
; RUN: kgenvekt -march=vekt -verify-machineinstrs -optimize-level=nothing \
; RUN:   -o - %t.bc | FileCheck %s --check-prefix=NOOPT
; RUN: kgenvekt -march=vekt -verify-machineinstrs -fast -o - %t.bc \
; RUN:   | FileCheck %s --check-prefix=NOOPT

; OPT-LABEL: _f:
; OPT:         CMP #04H, R1
; OPT-NEXT:    MOV.L R2, R1
; OPT-NEXT:    BLT [[ELSE:LBB[0-9_]+]]
; OPT-NEXT:  LBB{{[0-9_]+}}:
; OPT-NEXT:    BSR _g
; OPT-NEXT:    RTS
; OPT-NEXT:  [[ELSE]]:
; OPT-NEXT:    BSR _h
; OPT-NEXT:    RTS

; NOOPT-LABEL: _f:
; NOOPT:         CMP #04H, R1
; NOOPT-NEXT:    BLT [[ELSE:LBB[0-9_]+]]
; NOOPT-NEXT:    BRA [[THEN:LBB[0-9_]+]]
; NOOPT-NEXT:  [[THEN]]:
; NOOPT-NEXT:    MOV.L R2, R1
; NOOPT-NEXT:    BSR _g
; NOOPT:       [[ELSE]]:
; NOOPT-NEXT:    MOV.L R2, R1
; NOOPT-NEXT:    BSR _h

target datalayout = "e-p:32:32:32-i1:8:8-i8:8:8-i16:16:16-i32:32:32-i64:32:32-f32:32:32-f64:32:32-n32"

declare i32 @g(i32)
declare i32 @h(i32)

define i32 @f(i32 %x, i32 %y) {
entry:
  %c = icmp sgt i32 %x, 3
  br i1 %c, label %then, label %else
then:
  %a = call i32 @g(i32 %y)
  br label %join
else:
  %b = call i32 @h(i32 %y)
  br label %join
join:
  %r = phi i32 [ %a, %then ], [ %b, %else ]
  ret i32 %r
}
