; The default level removes freeze instructions: an add of a freeze with
; itself becomes 0 + 0, which the combiner folds; a freeze used once on each
; arm becomes its operand.
; RUN: kgen-as %s -o %t.bc
; RUN: kgenvekt -march=vekt -optimize-level=default -opt-postdump -f -o %t.s %t.bc
; RUN: kgen-dis %t.bc.opt -o - | FileCheck %s

target datalayout = "e-p:32:32:32-i1:8:8-i8:8:8-i16:16:16-i32:32:32-i64:32:32-f32:32:32-f64:32:32-n32"

declare void @use(i32)

; CHECK-LABEL: define i32 @twice(
; CHECK-NEXT:    ret i32 0
define i32 @twice() {
  %f = freeze i32 undef
  %r = add i32 %f, %f
  ret i32 %r
}

; CHECK-LABEL: define void @arms(
; CHECK-NOT:     freeze
; CHECK:         call void @use(i32 undef)
; CHECK:         call void @use(i32 undef)
define void @arms(i32 %n) {
entry:
  %f = freeze i32 undef
  %c = icmp eq i32 %n, 0
  br i1 %c, label %then, label %else
then:
  call void @use(i32 %f)
  ret void
else:
  call void @use(i32 %f)
  ret void
}
