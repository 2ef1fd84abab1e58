; REQUIRES: kgen-as
; With -tailcallopt the tail-call flag setter marks the calls right before
; a return in functions free of hazards, and those whose arguments all travel
; in registers become a branch to the callee after the epilogue. LLVM's own
; tail markers of the input count for nothing. Stack arguments, a result that
; is used further, a caller with a stack slot, a caller that calls setjmp,
; and callees of weak linkage or of other return extensions stay calls.
; RUN: kgen-as %s -o %t.bc
; RUN: kgenvekt -march=vekt -tailcallopt -o - %t.bc | FileCheck %s
; RUN: kgenvekt -march=vekt -tailcallopt -branch=24 -o - %t.bc \
; RUN:   | FileCheck %s
; RUN: kgenvekt -march=vekt -tailcallopt -branch=16 -o - %t.bc \
; RUN:   | FileCheck %s --check-prefix=SHORT
; RUN: kgenvekt -march=vekt -o - %t.bc | FileCheck %s --check-prefix=OFF
; RUN: kgenvekt -march=vekt -tailcallopt -print-isel-input -o %t.s %t.bc 2>&1 \
; RUN:   | FileCheck %s --check-prefix=FLAGS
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
declare extern_weak i32 @weak(i32)
declare i8 @byte(i8 zeroext)
declare void @llvm.dbg.stoppoint(i32, i32, { }*)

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

; No marker in the input: the setter's flag decides.
; CHECK-LABEL: _not_marked:
; CHECK-NEXT: .STACK
; CHECK-NEXT: BRA _k
; OFF-LABEL: _not_marked:
; OFF:        BSR _k
; OFF-NEXT:   RTS
define i32 @not_marked(i32 %a) {
  %r = call i32 @k(i32 %a)
  ret i32 %r
}

; A local array keeps every call of its function a call.
; CHECK-LABEL: _local_array:
; CHECK:      BSR _g
; CHECK:      RTS
define i32 @local_array(i32 %a) {
  %buf = alloca [4 x i32]
  %p = getelementptr [4 x i32], [4 x i32]* %buf, i32 0, i32 0
  store i32 %a, i32* %p
  %v = load volatile i32, i32* %p
  %r = call i32 @g(i32 %v, i32 %a)
  ret i32 %r
}

; A returned undefined value does not stop the flag.
; CHECK-LABEL: _undef_result:
; CHECK:      BRA _k
define i32 @undef_result(i32 %a) {
  %r = call i32 @k(i32 %a)
  ret i32 undef
}

; The setter passes over a stop point between the call and the return.
; The flags themselves, in the order of the functions: none where the
; result is used further, in a caller of setjmp or with a local array.
; FLAGS-LABEL: define i32 @used_result(
; FLAGS-NOT:     tail call
; FLAGS-LABEL: define i32 @after_setjmp(
; FLAGS-NOT:     tail call
; FLAGS-LABEL: define i32 @not_marked(
; FLAGS-NEXT:    tail call i32 @k(
; FLAGS-LABEL: define i32 @local_array(
; FLAGS-NOT:     tail call
; FLAGS-LABEL: define i32 @undef_result(
; FLAGS-NEXT:    tail call i32 @k(
; FLAGS-LABEL: define void @stop_point(
; FLAGS-NEXT:    tail call void @v()
define void @stop_point() {
  call void @v()
  call void @llvm.dbg.stoppoint(i32 3, i32 0, { }* null)
  ret void
}

; CHECK-LABEL: _weak_callee:
; CHECK:      BSR _weak
; CHECK-NEXT: RTS
define i32 @weak_callee(i32 %a) {
  %r = call i32 @weak(i32 %a)
  ret i32 %r
}

; The caller extends its 8-bit result, the callee does not.
; CHECK-LABEL: _zext_differs:
; CHECK:      BSR _byte
define zeroext i8 @zext_differs(i8 zeroext %a) {
  %r = call i8 @byte(i8 zeroext %a)
  ret i8 %r
}

; An indirect tail call has no known callee.
; CHECK-LABEL: _through_register:
; CHECK:      JSR R{{[0-9]+}}
; CHECK-NEXT: RTS
define i32 @through_register(i32 (i32)* %f, i32 %a) {
  %r = tail call i32 %f(i32 %a)
  ret i32 %r
}
