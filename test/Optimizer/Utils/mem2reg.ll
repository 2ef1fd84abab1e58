; Promotion of stack slots: the level and attribute gates, the unspecified
; value of a variable read before it is stored, and PHI placement.
; RUN: %kgen-run-passes -mem2reg %s | FileCheck %s --check-prefixes=CHECK,PLAIN
; RUN: %kgen-run-passes -mem2reg -use-frozen-value %s | FileCheck %s --check-prefixes=CHECK,FROZEN
; RUN: %kgen-run-passes -mem2reg -optimize-level=nothing %s | FileCheck %s --check-prefix=NOTHING
; RUN: %kgen-run-passes -mem2reg -enable-mem2reg-promote-bitcasted-alloca=false %s | FileCheck %s --check-prefixes=CHECK,PLAIN

; At the minimum level only naked functions are promoted.
; CHECK-LABEL: define i32 @stored_then_loaded(
; CHECK-NOT: alloca
; CHECK: ret i32 %a
; NOTHING-LABEL: define i32 @stored_then_loaded(
; NOTHING: alloca
; NOTHING: store
; NOTHING: load
define i32 @stored_then_loaded(i32 %a) {
  %x = alloca i32
  store i32 %a, i32* %x
  %v = load i32, i32* %x
  ret i32 %v
}

; NOTHING-LABEL: define i32 @naked_stored_then_loaded(
; NOTHING-NOT: alloca
; NOTHING: ret i32 %a
define i32 @naked_stored_then_loaded(i32 %a) naked {
  %x = alloca i32
  store i32 %a, i32* %x
  %v = load i32, i32* %x
  ret i32 %v
}

; Inline-assembly functions keep their slots at every level.
; CHECK-LABEL: define i32 @asm_body(
; CHECK: alloca
; CHECK: store
; CHECK: load
; NOTHING-LABEL: define i32 @asm_body(
; NOTHING: alloca
define i32 @asm_body(i32 %a) "velmor-inlineasm" naked {
  %x = alloca i32
  store i32 %a, i32* %x
  %v = load i32, i32* %x
  ret i32 %v
}

; Read before any store in straight-line code.
; CHECK-LABEL: define i32 @read_first(
; FROZEN-NEXT: %unspecified = freeze i32 undef
; FROZEN-NEXT: ret i32 %unspecified
; PLAIN-NEXT: ret i32 undef
define i32 @read_first() {
  %x = alloca i32
  %v = load i32, i32* %x
  ret i32 %v
}

; Each alloca of the renaming walk gets its own unspecified value, read or
; not.
; CHECK-LABEL: define i32 @two_slots(
; FROZEN: %unspecified{{[0-9]*}} = freeze i32 undef
; FROZEN: %unspecified{{[0-9]*}} = freeze i32 undef
; FROZEN-NOT: freeze
; CHECK: br i1 %c
; CHECK: then:
; CHECK: join:
; CHECK-DAG: %x.0 = phi i32 [ %b, %entry ], [ %a, %then ]
; CHECK-DAG: %y.0 = phi i32 [ %a, %entry ], [ %b, %then ]
; CHECK: %s = add i32 %x.0, %y.0
define i32 @two_slots(i1 %c, i32 %a, i32 %b) {
entry:
  %x = alloca i32
  %y = alloca i32
  store i32 %b, i32* %x
  store i32 %a, i32* %y
  br i1 %c, label %then, label %join
then:
  store i32 %a, i32* %x
  store i32 %b, i32* %y
  br label %join
join:
  %vx = load i32, i32* %x
  %vy = load i32, i32* %y
  %s = add i32 %vx, %vy
  ret i32 %s
}

; Written and read only inside a one-block loop, read before it is written:
; the first iteration reads the unspecified value, later ones the last store.
; CHECK-LABEL: define i32 @loop_carried(
; FROZEN: %unspecified = freeze i32 undef
; FROZEN-NOT: freeze
; CHECK-NOT: alloca
; CHECK: loop:
; FROZEN-NEXT: %x.0 = phi i32 [ %unspecified, %entry ], [ %n, %loop ]
; PLAIN-NEXT: %x.0 = phi i32 [ undef, %entry ], [ %n, %loop ]
; CHECK-NOT: store
; CHECK: ret i32 %x.0
define i32 @loop_carried(i32 %n, i1 %c) {
entry:
  %x = alloca i32
  br label %loop
loop:
  %v = load i32, i32* %x
  store i32 %n, i32* %x
  br i1 %c, label %loop, label %exit
exit:
  ret i32 %v
}

; A switch with two edges to one block gives its PHI one entry per edge, and
; a predecessor the walk never reaches gives undef.
; CHECK-LABEL: define i32 @edges(
; CHECK: join:
; CHECK-NEXT: %x.0 = phi i32 [ 1, %entry ], [ 1, %entry ], [ 0, %other ], [ undef, %dead ]
define i32 @edges(i32 %k) {
entry:
  %x = alloca i32
  store i32 1, i32* %x
  switch i32 %k, label %other [ i32 1, label %join
                                i32 2, label %join ]
dead:
  store i32 2, i32* %x
  br label %join
other:
  store i32 0, i32* %x
  br label %join
join:
  %v = load i32, i32* %x
  ret i32 %v
}

; Lifetime markers do not keep a slot in memory; a volatile access does.
; CHECK-LABEL: define i32 @markers(
; CHECK-NOT: alloca
; CHECK-NOT: lifetime
; CHECK: ret i32 %a
; CHECK-LABEL: define i32 @volatile_slot(
; CHECK: alloca
; CHECK: load volatile
declare void @llvm.lifetime.start.p0i8(i64, i8*)
define i32 @markers(i32 %a) {
  %x = alloca i32
  %p = bitcast i32* %x to i8*
  call void @llvm.lifetime.start.p0i8(i64 4, i8* %p)
  store i32 %a, i32* %x
  %v = load i32, i32* %x
  ret i32 %v
}
define i32 @volatile_slot(i32 %a) {
  %x = alloca i32
  store i32 %a, i32* %x
  %v = load volatile i32, i32* %x
  ret i32 %v
}
