; The barrier changes nothing, and the function passes in front of it finish
; the whole module before those behind it start.
; RUN: %kgen-run-passes -dummy_module %s | FileCheck --check-prefix=IR %s
; RUN: kgen-as %s -o %t.bc
; RUN: kgenvekt -march=vekt -disable-all-velmor-passes -bitcast-elimination -dummy_module \
; RUN:   -adce -o %t.s %t.bc -debug-pass=Executions 2>&1 \
; RUN:   | FileCheck --check-prefix=BARRIER %s
; RUN: kgenvekt -march=vekt -disable-all-velmor-passes -bitcast-elimination -adce \
; RUN:   -o %t.s %t.bc -debug-pass=Executions 2>&1 \
; RUN:   | FileCheck --check-prefix=GROUP %s

target datalayout = "e-p:32:32-i64:32"

; IR: define i32 @f1(i32 %x)
; IR-NEXT: %y = add i32 %x, 0
define i32 @f1(i32 %x) {
  %y = add i32 %x, 0
  ret i32 %y
}

define i32 @f2(i32 %x) {
  %y = add i32 %x, 0
  ret i32 %y
}

; BARRIER: Executing Pass 'Eliminate bitcast instruction for call instruction.' on Function 'f1'
; BARRIER: Executing Pass 'Eliminate bitcast instruction for call instruction.' on Function 'f2'
; BARRIER: Executing Pass 'Dummy Module' on Module
; BARRIER: Executing Pass 'Aggressive Dead Code Elimination' on Function 'f1'
; BARRIER: Executing Pass 'Aggressive Dead Code Elimination' on Function 'f2'

; GROUP: Executing Pass 'Eliminate bitcast instruction for call instruction.' on Function 'f1'
; GROUP: Executing Pass 'Aggressive Dead Code Elimination' on Function 'f1'
; GROUP: Executing Pass 'Eliminate bitcast instruction for call instruction.' on Function 'f2'
; GROUP: Executing Pass 'Aggressive Dead Code Elimination' on Function 'f2'
