; Approximate division: quotients regrouped so that constants meet, only
; under -instcombine-approxdiv; "all" also regroups variables.
; RUN: %kgen-run-passes -instcombine %s | FileCheck --check-prefixes=CHECK,NONE %s
; RUN: %kgen-run-passes -instcombine -instcombine-approxdiv=const_only %s | FileCheck --check-prefixes=CHECK,CONST %s
; RUN: %kgen-run-passes -instcombine -instcombine-approxdiv=all %s | FileCheck --check-prefixes=CHECK,ALL %s

target datalayout = "e-p:32:32:32-i1:8:8-i8:8:8-i16:16:16-i32:32:32-i64:32:32-f32:32:32-f64:32:32-n32"

declare void @use(double)

; CHECK-LABEL: define void @quotients(
; NONE:       %q1 = fdiv double %l1, %r1
; CONST:      %[[M1:.*]] = fmul double %b, %c
; CONST-NEXT: %q1 = fdiv double 1.600000e+01, %[[M1]]
; NONE:       %q2 = fdiv double %l2, %r2
; CONST:      %q2 = fdiv double %l2, %r2
; ALL:        call void @use(double %q1)
; ALL-DAG:    %[[A2:.*]] = fmul double %a, %d
; ALL-DAG:    %[[B2:.*]] = fmul double %b, %c
; ALL:        %q2 = fdiv double %[[A2]], %[[B2]]
; NONE:       %m1 = fmul double %l3, %y
; CONST:      %m1 = fdiv double %y, %b
; NONE:       %m2 = fmul double %l4, %r4
; CONST:      %[[P:.*]] = fmul double %a, %c
; CONST-NEXT: %m2 = fmul double %[[P]], 1.250000e-01
define void @quotients(double %a, double %b, double %c, double %d, double %y) {
  %l1 = fdiv double 2.0, %b
  %r1 = fdiv double %c, 8.0
  %q1 = fdiv double %l1, %r1
  call void @use(double %q1)
  %l2 = fdiv double %a, %b
  %r2 = fdiv double %c, %d
  %q2 = fdiv double %l2, %r2
  call void @use(double %q2)
  %l3 = fdiv double 1.0, %b
  %m1 = fmul double %l3, %y
  call void @use(double %m1)
  %l4 = fdiv double %a, 2.0
  %r4 = fdiv double %c, 4.0
  %m2 = fmul double %l4, %r4
  call void @use(double %m2)
  ret void
}
