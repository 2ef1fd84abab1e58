; The trace of one solve in the dump file: the model, the initial state, each
; iteration with the rule that grew a set and what it gained, the call step
; and the final state.
; RUN: kgen-as %s -o %t.bc
; RUN: rm -rf %t.dir && mkdir %t.dir && cd %t.dir
; RUN: kgenvekt -march=vekt -o /dev/null %t.bc -disable-all-velmor-passes \
; RUN:   -remember-union-ref-function -fsaa -aa-eval -fsaa-dump=2
; RUN: FileCheck --match-full-lines %s < fsaa.dump
; RUN: kgenvekt -march=vekt -o /dev/null %t.bc -disable-all-velmor-passes \
; RUN:   -remember-union-ref-function -fsaa -aa-eval -fsaa-dump=1
; RUN: FileCheck --check-prefix=ONE %s < fsaa.dump

; CHECK:      [Process Function] {
; CHECK-NEXT:   Function: define void @f(i32* %p) {{.*}}{
; CHECK:      [pta run] {
; CHECK-NEXT:   [Target Function] {
; CHECK-NEXT:     [model]
; CHECK-NEXT:       [formals]
; CHECK-NEXT:         0:i32* %p
; CHECK-NEXT:       [locations]
; CHECK-NEXT:         0:(0:inv,top)
; CHECK-NEXT:         1:(1:cnv,top)
; CHECK-NEXT:         2:(2:lcv(%a = alloca i32, align 4),top)
; CHECK-NEXT:         3:(3:glf(use),top)
; CHECK-NEXT:       [constants]
; CHECK-NEXT:         4:use -> 3:(3:glf(use),top)
; CHECK-NEXT:       [entry]
; CHECK-NEXT:         0:(entry,0)
; CHECK-NEXT:       [body]
; CHECK-NEXT:         0:(entry,0)
; CHECK-NEXT:           inst: 1 = alloca(2)
; CHECK-NEXT:             org:   %a = alloca i32, align 4
; CHECK-NEXT:           succs:
; CHECK-NEXT:             1:(entry,1)
; CHECK:        [Flow-Insensitive Analysis] {
; CHECK-NEXT:     [Initialize] {
; CHECK-NEXT:       [init esc] {
; CHECK-NEXT:         [esc] {
; CHECK-NEXT:           0:(0:inv,top)
; CHECK-NEXT:           1:(1:cnv,top)
; CHECK-NEXT:           3:(3:glf(use),top)
; CHECK-NEXT:         }
; CHECK:            [init state] {
; CHECK-NEXT:         [ptr] {
; CHECK-NEXT:           0:i32* %p
; CHECK-NEXT:             [0]
; CHECK:          [Iteration] {
; CHECK-NEXT:       [1] {
; CHECK-NEXT:         [at] {
; CHECK-NEXT:           0:(entry,0)
; CHECK-NEXT:           [eval_inst] {
; CHECK-NEXT:             Inst: 1 = alloca(2)
; CHECK-NEXT:             Instruction: %a = alloca i32, align 4
; CHECK-NEXT:             [changed at const] {
; CHECK-NEXT:               1:%a = alloca i32, align 4
; CHECK-NEXT:               [locset diff] {
; CHECK-NEXT:                 2:(2:lcv(%a = alloca i32, align 4),top)
; CHECK-NEXT:               }
; CHECK-NEXT:             }
; CHECK-NEXT:             change detected
; CHECK-NEXT:           }
; CHECK-NEXT:         }
; CHECK:              [update esc] {
; CHECK-NEXT:           [changed at call: esc] {
; CHECK-NEXT:             esc
; CHECK-NEXT:             [locset diff] {
; CHECK-NEXT:               2:(2:lcv(%a = alloca i32, align 4),top)
; CHECK-NEXT:             }
; CHECK-NEXT:           }
; CHECK-NEXT:         }
; CHECK:              [update ptr] {
; CHECK-NEXT:           [changed at call: retval] {
; CHECK-NEXT:             3:%r = call i32* @use(i32* %a)
; CHECK:            [2] {
; CHECK:          [Finished] {
; CHECK-NEXT:       num_iteration: 2
; CHECK-NEXT:       is_failed: 0
; CHECK-NEXT:       [rs]
; CHECK-NEXT:         [0:]
; CHECK-NEXT:           [pp]:
; CHECK-NEXT:             2:(entry,2)
; CHECK-NEXT:           [ptr]:
; CHECK:              [esc]:
; CHECK-NEXT:           [{{[0-9]+}}]
; CHECK-NEXT:             0:(0:inv,top)
; CHECK-NEXT:             1:(1:cnv,top)
; CHECK-NEXT:             2:(2:lcv(%a = alloca i32, align 4),top)
; CHECK-NEXT:             3:(3:glf(use),top)
; CHECK-NEXT:       }
; CHECK-NEXT:     }
; CHECK-NEXT:     [Result] {
; CHECK-NEXT:       is_failed: 0
; CHECK-NEXT:       num_state: 1

; At level 1 the solver's trace is written, the model and the change marks
; are not.
; ONE-NOT: [model]
; ONE: [changed at const] {
; ONE-NOT: change detected
; ONE: num_iteration: 2

target datalayout = "e-p:32:32:32-i1:8:8-i8:8:8-i16:16:16-i32:32:32-i64:32:32-f32:32:32-f64:32:32-n32"

declare i32* @use(i32*)

define void @f(i32* %p) {
entry:
  %a = alloca i32
  %r = call i32* @use(i32* %a)
  ret void
}
