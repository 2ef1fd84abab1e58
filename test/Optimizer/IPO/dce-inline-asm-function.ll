; The placeholder bodies of inline-assembly functions are emptied down to a
; return of undefined values; calls of these functions stay, and so do the
; functions and globals that only the placeholder used.
; RUN: %kgen-run-passes -dce-inline-asm-function %s | FileCheck %s
; RUN: %kgen-run-passes -dce-inline-asm-function %S/Inputs/dce-inline-asm-none.ll \
; RUN:   | FileCheck --check-prefix=NONE %s
; RUN: kgen-as %S/Inputs/dce-inline-asm-two-blocks.ll -o %t.bc
; RUN: not kgenvekt -march=vekt -disable-all-velmor-passes -dce-inline-asm-function \
; RUN:   -printerrormessage -o %t.s %t.bc 2>&1 | FileCheck --check-prefix=ERROR %s

target datalayout = "e-p:32:32-i64:32"

@g = internal global i32 3

declare i32 @helper(i32)

; CHECK-LABEL: define i32 @value(i32 %x) #0 {
; CHECK-NEXT:    ret i32 undef
define i32 @value(i32 %x) "velmor-inlineasm" {
  %v = load i32, i32* @g
  %r = call i32 @helper(i32 %v)
  %s = add i32 %r, %x
  ret i32 %s
}

; CHECK-LABEL: define i32 @constant()
; CHECK-NEXT:    ret i32 undef
define i32 @constant() "velmor-inlineasm" {
  ret i32 7
}

; CHECK-LABEL: define void @empty()
; CHECK-NEXT:    ret void
define void @empty() "velmor-inlineasm" {
  ret void
}

; Two values: a return of two undefined values of the same types.
; CHECK-LABEL: define { i32, i16 } @pair(i32 %a)
; CHECK-NEXT:    %1 = insertvalue { i32, i16 } undef, i32 undef, 0
; CHECK-NEXT:    %2 = insertvalue { i32, i16 } %1, i16 undef, 1
; CHECK-NEXT:    ret { i32, i16 } %2, !velmor.mrv
define { i32, i16 } @pair(i32 %a) "velmor-inlineasm" {
  %t = trunc i32 %a to i16
  %1 = insertvalue { i32, i16 } undef, i32 %a, 0
  %2 = insertvalue { i32, i16 } %1, i16 %t, 1
  ret { i32, i16 } %2, !velmor.mrv !0
}

; A declaration is skipped.
; CHECK: declare i32 @external(i32) #0
declare i32 @external(i32) "velmor-inlineasm"

; Calls of inline-assembly functions and ordinary bodies stay.
; CHECK-LABEL: define i32 @user(i32 %x)
; CHECK-NEXT:    %a = call i32 @value(i32 %x)
; CHECK-NEXT:    %b = call i32 @helper(i32 %a)
define i32 @user(i32 %x) {
  %a = call i32 @value(i32 %x)
  %b = call i32 @helper(i32 %a)
  ret i32 %b
}

!0 = !{}

; NONE: define i32 @plain(i32 %x)
; NONE-NEXT: %y = add i32 %x, 1

; ERROR: Internal error :
; ERROR: FILE: {{.*}}DCEInlineAsmFunction.cpp
; ERROR: C0530001
; CHECK: attributes #0 = { "velmor-inlineasm" }
