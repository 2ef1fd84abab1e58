; Calls through a bitcast of a defined function to a variadic type become
; direct calls only when arguments, attributes, result and calling
; convention fit exactly.
; RUN: %kgen-run-passes -bitcast-elimination %s | FileCheck --check-prefixes=CHECK,SOME %s
; RUN: %kgen-run-passes -bitcast-elimination -enable-bitcast-elimination-matching-all-arg-parameter-attribute %s \
; RUN:   | FileCheck --check-prefixes=CHECK,ALL %s
; RUN: %kgen-run-passes -bitcast-elimination -disable-bitcast-elimination %s | FileCheck --check-prefix=OFF %s

target datalayout = "e-p:32:32-i64:32"
%struct.S = type { i32, i32 }

define i32 @f(i32 %x) {
  ret i32 %x
}
define void @v(i32 %x) {
  ret void
}
define i16 @h(i16 %x) {
  ret i16 %x
}
define fastcc i32 @fc(i32 %x) {
  ret i32 %x
}
define void @sr(%struct.S* sret(%struct.S) %p) {
  ret void
}
define i32 @va(i32 %a, i32 %b, ...) {
  ret i32 %a
}
define i32 @nv(i32 %a, i32 %b) {
  ret i32 %a
}
define i32 @na(i32* noalias %p) {
  ret i32 0
}
declare i32 @decl(i32)
declare void @velmor.unwind()
declare i32 @velmor.personality(...)

; CHECK-LABEL: define i32 @calls(
; OFF-LABEL: define i32 @calls(
; OFF-NOT: call i32 @
define i32 @calls(%struct.S* %s, i32* %q) {
; The old call's name and uses go over to the direct call.
; CHECK-NEXT: %r1 = call i32 @f(i32 1)
  %r1 = call i32 (...) bitcast (i32 (i32)* @f to i32 (...)*)(i32 1)
; Argument types must be identical; declarations are never targets.
; CHECK-NEXT: %r2 = call i32 (...) bitcast (i32 (i32)* @f to i32 (...)*)(i16 2)
; CHECK-NEXT: %r3 = call i32 (...) bitcast (i32 (i32)* @decl to i32 (...)*)(i32 3)
  %r2 = call i32 (...) bitcast (i32 (i32)* @f to i32 (...)*)(i16 2)
  %r3 = call i32 (...) bitcast (i32 (i32)* @decl to i32 (...)*)(i32 3)
; A void callee: only an unused call is replaced, and it loses the return
; attributes that a void call may not carry.
; CHECK-NEXT: call void @v(i32 4)
; CHECK-NEXT: %r5 = call i32 (...) bitcast (void (i32)* @v to i32 (...)*)(i32 5)
  %r4 = call zeroext i32 (...) bitcast (void (i32)* @v to i32 (...)*)(i32 4)
  %r5 = call i32 (...) bitcast (void (i32)* @v to i32 (...)*)(i32 5)
; An i16 result is never rewritten.
; CHECK-NEXT: %r6 = call i32 (...) bitcast (i16 (i16)* @h to i32 (...)*)(i16 6)
  %r6 = call i32 (...) bitcast (i16 (i16)* @h to i32 (...)*)(i16 6)
; The callee's calling convention is kept; a call of another convention
; stays as it is.
; CHECK-NEXT: %r7 = call i32 (...) bitcast (i32 (i32)* @fc to i32 (...)*)(i32 7)
; CHECK-NEXT: %r8 = call fastcc i32 @fc(i32 8)
  %r7 = call i32 (...) bitcast (i32 (i32)* @fc to i32 (...)*)(i32 7)
  %r8 = call fastcc i32 (...) bitcast (i32 (i32)* @fc to i32 (...)*)(i32 8)
; The structure-return form: the call's argument must be sret as well.
; CHECK-NEXT: call void @sr(%struct.S* sret(%struct.S) %s)
; CHECK-NEXT: call void (%struct.S*, ...) bitcast (void (%struct.S*)* @sr to void (%struct.S*, ...)*)(%struct.S* %s)
  call void (%struct.S*, ...) bitcast (void (%struct.S*)* @sr to void (%struct.S*, ...)*)(%struct.S* sret(%struct.S) %s)
  call void (%struct.S*, ...) bitcast (void (%struct.S*)* @sr to void (%struct.S*, ...)*)(%struct.S* %s)
; A variadic callee needs every fixed parameter; extra arguments are free.
; CHECK-NEXT: %r9 = call i32 (...) bitcast (i32 (i32, i32, ...)* @va to i32 (...)*)(i32 9)
; CHECK-NEXT: %r10 = call i32 (i32, i32, ...) @va(i32 10, i32 11, i16 12)
  %r9 = call i32 (...) bitcast (i32 (i32, i32, ...)* @va to i32 (...)*)(i32 9)
  %r10 = call i32 (...) bitcast (i32 (i32, i32, ...)* @va to i32 (...)*)(i32 10, i32 11, i16 12)
; A non-variadic callee needs the same number of arguments; a bitcast to a
; non-variadic type is no candidate.
; CHECK-NEXT: %r11 = call i32 (...) bitcast (i32 (i32, i32)* @nv to i32 (...)*)(i32 13)
; CHECK-NEXT: %r12 = call i32 bitcast (i32 (i32, i32)* @nv to i32 (i32)*)(i32 14)
  %r11 = call i32 (...) bitcast (i32 (i32, i32)* @nv to i32 (...)*)(i32 13)
  %r12 = call i32 bitcast (i32 (i32, i32)* @nv to i32 (i32)*)(i32 14)
; zeroext may differ unless every attribute must match; noalias never.
; SOME-NEXT: %r13 = call i32 @f(i32 zeroext 15)
; ALL-NEXT: %r13 = call i32 (...) bitcast (i32 (i32)* @f to i32 (...)*)(i32 zeroext 15)
; CHECK-NEXT: %r14 = call i32 (...) bitcast (i32 (i32*)* @na to i32 (...)*)(i32* %q)
  %r13 = call i32 (...) bitcast (i32 (i32)* @f to i32 (...)*)(i32 zeroext 15)
  %r14 = call i32 (...) bitcast (i32 (i32*)* @na to i32 (...)*)(i32* %q)
  %s1 = add i32 %r1, %r2
  %s2 = add i32 %s1, %r3
  %s3 = add i32 %s2, %r5
  %s4 = add i32 %s3, %r6
  %s5 = add i32 %s4, %r7
  %s6 = add i32 %s5, %r8
  %s7 = add i32 %s6, %r9
  %s8 = add i32 %s7, %r10
  %s9 = add i32 %s8, %r11
  %s10 = add i32 %s9, %r12
  %s11 = add i32 %s10, %r13
  %s12 = add i32 %s11, %r14
  ret i32 %s12
}

; Invokes are left alone.
; CHECK-LABEL: define i32 @invokes(
; CHECK: invoke i32 (...) bitcast (i32 (i32)* @f to i32 (...)*)(i32 1)
define i32 @invokes() personality i32 (...)* @velmor.personality {
  %r = invoke i32 (...) bitcast (i32 (i32)* @f to i32 (...)*)(i32 1) to label %ok unwind label %bad
ok:
  ret i32 %r
bad:
  %lp = landingpad { i8*, i32 } cleanup, !velmor.lpad !0
  call void @velmor.unwind()
  unreachable
}

; Functions written in inline assembly are left alone.
; CHECK-LABEL: define i32 @asm(
; CHECK-NEXT: call i32 (...) bitcast
define i32 @asm() "velmor-inlineasm" {
  %r = call i32 (...) bitcast (i32 (i32)* @f to i32 (...)*)(i32 1)
  ret i32 %r
}

!0 = !{}
