; A random program's function on which two logical rules undo each other's
; work. Combining must stop within its visit budget and leave a valid
; function, not loop for ever.
; RUN: kgen-run-passes -instcombine %S/Inputs/rules-undoing-each-other.ll \
; RUN:   | FileCheck %s
; CHECK: define {{.*}} @func_28(
