; The combiner's driver: inline-assembly functions stay, the iteration
; limit, switch narrowing and the folding of family intrinsics.
; RUN: %kgen-run-passes -instcombine %s | FileCheck --check-prefixes=CHECK,DEF %s
; RUN: %kgen-run-passes -instcombine -instcombine-enable-truncate-bit-width-of-switch -instcombine-enable-truncate-bit-width-of-switch-for-signed %s | FileCheck --check-prefixes=CHECK,NARROW %s
; RUN: %kgen-run-passes -instcombine -instcombine-enable-optimize %s | FileCheck --check-prefixes=CHECK,OPT %s
; RUN: %kgen-run-passes -instcombine -instcombine-max-iteration=0 -predump-instcombine -postdump-instcombine %s | FileCheck --check-prefixes=CHECK,ONE %s

target datalayout = "e-p:32:32:32-i1:8:8-i8:8:8-i16:16:16-i32:32:32-i64:32:32-f32:32:32-f64:32:32-n32"

declare void @use(i32)
declare i32 @llvm.velmor.smax.i32(i32, i32)

; CHECK-LABEL: define i32 @asm(
; CHECK: %d = add i32 %x, 0
; CHECK-NEXT: %dead = mul i32 %x, 3
define i32 @asm(i32 %x) "velmor-inlineasm" {
  %d = add i32 %x, 0
  %dead = mul i32 %x, 3
  ret i32 %d
}

; One iteration leaves what the first visit of the chain exposes.
; CHECK-LABEL: define i32 @chain(
; DEF-NEXT: ret i32 %x
; ONE-NEXT: ret i32 %x
define i32 @chain(i32 %x) {
  %a = add i32 %x, 0
  %b = mul i32 %a, 1
  ret i32 %b
}

; CHECK-LABEL: define i32 @fold_family(
; CHECK-NEXT: call void @use(i32 7)
define i32 @fold_family() {
  %m = call i32 @llvm.velmor.smax.i32(i32 3, i32 7)
  call void @use(i32 %m)
  ret i32 0
}

; CHECK-LABEL: define void @switch_zext(
; DEF:    switch i32 %w
; NARROW: switch i8 %x
; NARROW:   i8 -1, label
define void @switch_zext(i8 %x) {
  %w = zext i8 %x to i32
  switch i32 %w, label %out [ i32 0, label %a
                              i32 255, label %b ]
a:
  call void @use(i32 1)
  br label %out
b:
  call void @use(i32 2)
  br label %out
out:
  ret void
}
; CHECK-LABEL: define void @switch_zext_wide(
; CHECK: switch i32 %w
define void @switch_zext_wide(i8 %x) {
  %w = zext i8 %x to i32
  switch i32 %w, label %out [ i32 256, label %a ]
a:
  call void @use(i32 1)
  br label %out
out:
  ret void
}
; CHECK-LABEL: define void @switch_sext(
; DEF:    switch i32 %w
; NARROW: switch i8 %x
define void @switch_sext(i8 %x) {
  %w = sext i8 %x to i32
  switch i32 %w, label %out [ i32 -128, label %a
                              i32 127, label %a ]
a:
  call void @use(i32 1)
  br label %out
out:
  ret void
}
; CHECK-LABEL: define void @switch_add(
; DEF: switch i32 %w
; OPT: switch i32 %x, label %out [
; OPT-NEXT: i32 6, label %a
define void @switch_add(i32 %x) {
  %w = add i32 %x, 4
  switch i32 %w, label %out [ i32 10, label %a ]
a:
  call void @use(i32 1)
  br label %out
out:
  ret void
}

; Unreachable blocks keep only their terminators; a dead instruction goes.
; CHECK-LABEL: define i32 @dead(
; CHECK-NOT: mul
; CHECK: dead:
; CHECK-NEXT: br label %exit
define i32 @dead(i32 %x) {
entry:
  %unused = mul i32 %x, 3
  br label %exit
dead:
  %y = add i32 %x, 1
  call void @use(i32 %y)
  br label %exit
exit:
  ret i32 %x
}
