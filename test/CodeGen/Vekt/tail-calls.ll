; REQUIRES: kgen-as
; With -tailcallopt a call in tail position whose arguments all travel in
; registers becomes a branch to the callee after the epilogue. Stack
; arguments, a result that is used further, a caller that calls setjmp and
; a call not marked tail stay calls.
; RUN: kgen-as %s -o %t.bc
; RUN: kgenvekt -march=vekt -tailcallopt -o - %t.bc | FileCheck %s
; RUN: kgenvekt -march=vekt -tailcallopt -branch=24 -o - %t.bc \
; RUN:   | FileCheck %s
; RUN: kgenvekt -march=vekt -tailcallopt -branch=16 -o - %t.bc \
; RUN:   | FileCheck %s --check-prefix=SHORT
; RUN: kgenvekt -march=vekt -o - %t.bc | FileCheck %s --check-prefix=OFF
; RUN: kgenvekt -march=vekt -tailcallopt -branch=32 -o - %t.bc \
; RUN:   | FileCheck %s --check-prefix=LONG
; RUN: not kgenvekt -march=vekt -tailcallopt -branch=22 -o - %t.bc 2>&1 \
; RUN:   | FileCheck %s --check-prefix=BAD

target datalayout = "e-p:32:32:32-i1:8:8-i8:8:8-i16:16:16-i32:32:32-i64:32:32-f32:32:32-f64:32:32-n32"

declare i32 @g(i32, i32)
declare i32 @k(i32)
declare i32 @five(i32, i32, i32, i32, i32)
declare i32 @vf(i32, ...)
declare i32 @setjmp(i32*)
declare void @v()

; The arguments are exchanged in place; no RTS follows the branch.
; CHECK-LABEL: _formed:
; CHECK:      MOV.L R2, R1
; CHECK-NEXT: MOV.L R3, R2
; CHECK-NEXT: BRA _g
; CHECK-NOT:  RTS
; SHORT-LABEL: _formed:
; SHORT:      BRA.W _g
; Without a distance limit the jump goes through R5.
; LONG-LABEL: _formed:
; LONG:       MOV.L #_g, R5
; LONG-NEXT:  JMP R5
; LONG-NEXT:  _void:
; OFF-LABEL: _formed:
; OFF:        BSR _g
; OFF-NEXT:   RTS
; BAD: C0530001:Internal Error.
define i32 @formed(i32 %a, i32 %b) {
  %r = tail call i32 @g(i32 %b, i32 %a)
  ret i32 %r
}

; CHECK-LABEL: _void:
; CHECK-NEXT: .STACK
; CHECK-NEXT: BRA _v
; SHORT-LABEL: _void:
; SHORT:      BRA.W _v
define void @void() {
  tail call void @v()
  ret void
}

; The saved registers are popped before the branch.
; CHECK-LABEL: _saved:
; CHECK:      PUSHM R6-R7
; CHECK:      BSR _k
; CHECK:      BSR _k
; CHECK:      POPM R6-R7
; CHECK-NEXT: BRA _g
; CHECK-NOT:  RTS
define i32 @saved(i32 %a, i32 %b) {
  %x = call i32 @k(i32 %a)
  %y = call i32 @k(i32 %b)
  %r = tail call i32 @g(i32 %x, i32 %y)
  ret i32 %r
}

; CHECK-LABEL: _stack_args:
; CHECK:      BSR _five
; CHECK-NEXT: ADD #04H, R0
; CHECK-NEXT: RTS
define i32 @stack_args(i32 %a) {
  %r = tail call i32 @five(i32 %a, i32 %a, i32 %a, i32 %a, i32 %a)
  ret i32 %r
}

; The variadic arguments are on the stack.
; CHECK-LABEL: _variadic:
; CHECK:      BSR _vf
; CHECK:      RTS
define i32 @variadic(i32 %a) {
  %r = tail call i32 (i32, ...) @vf(i32 %a, i32 %a)
  ret i32 %r
}

; CHECK-LABEL: _used_result:
; CHECK:      BSR _g
; CHECK-NEXT: ADD #01H, R1
; CHECK-NEXT: RTS
define i32 @used_result(i32 %a) {
  %r = tail call i32 @g(i32 %a, i32 %a)
  %s = add i32 %r, 1
  ret i32 %s
}

; setjmp may return twice into the frame: every call of its caller stays a
; call.
; CHECK-LABEL: _after_setjmp:
; CHECK:      BSR _setjmp
; CHECK:      BSR _g
; CHECK-NEXT: RTSD
define i32 @after_setjmp(i32* %buf, i32 %a) {
  %j = call i32 @setjmp(i32* %buf)
  %r = tail call i32 @g(i32 %j, i32 %a)
  ret i32 %r
}

; An indirect call may reach setjmp as well.
; CHECK-LABEL: _after_indirect:
; CHECK:      JSR R1
; CHECK:      BSR _k
; CHECK-NEXT: RTSD
define i32 @after_indirect(void ()* %f, i32 %a) {
  call void %f()
  %r = tail call i32 @k(i32 %a)
  ret i32 %r
}

; CHECK-LABEL: _not_marked:
; CHECK:      BSR _k
; CHECK-NEXT: RTS
define i32 @not_marked(i32 %a) {
  %r = call i32 @k(i32 %a)
  ret i32 %r
}

; An indirect tail call has no known callee.
; CHECK-LABEL: _through_register:
; CHECK:      JSR R{{[0-9]+}}
; CHECK-NEXT: RTS
define i32 @through_register(i32 (i32)* %f, i32 %a) {
  %r = tail call i32 %f(i32 %a)
  ret i32 %r
}
