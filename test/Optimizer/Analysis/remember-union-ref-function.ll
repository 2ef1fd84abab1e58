; Functions in which no value may refer to a union get nounionref; every
; pointer to a structure counts as a possible union reference.
; RUN: %kgen-run-passes -remember-union-ref-function %s | FileCheck %s
; RUN: %kgen-run-passes -remember-union-ref-function \
; RUN:   -check-argument-operand-at-remembering-union-ref-function=0 %s \
; RUN:   | FileCheck --check-prefix=NOARG %s
; RUN: %kgen-run-passes -remember-union-ref-function \
; RUN:   -disable-remember-union-ref-function %s \
; RUN:   | FileCheck --check-prefix=OFF %s

; CHECK: define i32 @scalar(i32 %x) [[MARK:#[0-9]+]] {
; CHECK: define i32 @field() {
; CHECK: define void @pass(%s* %p) {
; CHECK: define void @asm() [[ASM:#[0-9]+]] {
; CHECK: attributes [[MARK]] = { "velmor-nounionref" }
; CHECK-NOT: attributes [[ASM]] = {{.*}}nounionref
; NOARG: define void @pass(%s* %p) #{{[0-9]+}} {
; OFF-NOT: nounionref

%s = type { i32 }
@g = global i32 0
@gs = global %s zeroinitializer

define i32 @scalar(i32 %x) {
  %v = load i32, i32* @g
  %r = add i32 %v, %x
  ret i32 %r
}

; A field of a global structure, through a constant address.
define i32 @field() {
  %v = load i32, i32* getelementptr (%s, %s* @gs, i32 0, i32 0)
  ret i32 %v
}

; A structure pointer handed on unchanged.
declare void @take(%s*)
define void @pass(%s* %p) {
  call void @take(%s* %p)
  ret void
}

; Functions with inline assembly are never marked.
define void @asm() "velmor-inlineasm" {
  ret void
}
