; A register that holds a ROM, RAM or immediate base address must stay
; reserved in every function; fast-interrupt handlers allocate their
; registers freely, so the two may not overlap. Nor may a base register be
; the register of the position-independent data area (R13, or R11 with two
; fast-interrupt registers).
; RUN: kgen-as %s -o %t.bc
; RUN: rm -f %t.s
; RUN: not kgenvekt -vekt-fint_register=1 -vekt-base-rom=R13 -march=vekt -o %t.s %t.bc 2>&1 | FileCheck %s
; RUN: not ls %t.s
; RUN: not kgenvekt -vekt-fint_register=4 -vekt-base-addr-reg=R10 -march=vekt -o %t.s %t.bc 2>&1 | FileCheck %s
; RUN: kgenvekt -vekt-fint_register=2 -vekt-base-ram=R11 -march=vekt -o %t.s %t.bc
; RUN: not kgenvekt -pid=16 -vekt-base-ram=R13 -march=vekt -o %t.s %t.bc 2>&1 | FileCheck %s
; RUN: not kgenvekt -nouse-pid-register -vekt-fint_register=2 -vekt-base-addr-reg=R11 -march=vekt -o %t.s %t.bc 2>&1 | FileCheck %s
; RUN: kgenvekt -pid=16 -vekt-base-ram=R12 -march=vekt -o %t.s %t.bc
; CHECK: C0530001:Internal Error.

define void @f() {
  ret void
}
