; Blocks that only forward control to their successor are removed by
; -fuse-unconditional-block: kind 1 merges a block of PHI nodes into its
; successor's, kind 2 lets the single predecessor branch past a block of
; debug calls (which move into it), kind 3 does so where the successor's
; PHI nodes already have the same value for that predecessor.
; RUN: kgen-as %s -o %t.bc
; RUN: kgenvekt -march=vekt -disable-all-velmor-passes -fuse-unconditional-block -p -o %t.s %t.bc 2>&1 | FileCheck %s

target datalayout = "e-p:32:32:32-i1:8:8-i8:8:8-i16:16:16-i32:32:32-i64:32:32-f32:32:32-f64:32:32-n32"

%llvm.dbg.anchor.type = type { i32, i32 }
%llvm.dbg.compile_unit.type = type { i32, { }*, i32, i8*, i8*, i8*, i1, i8*, { }*, i32 }
@llvm.dbg.compile_units = linkonce constant %llvm.dbg.anchor.type { i32 393216, i32 17 }, section "llvm.metadata"
@.str.file = internal constant [7 x i8] c"fuse.c\00", section "llvm.metadata"
@.str.dir = internal constant [2 x i8] c".\00", section "llvm.metadata"
@llvm.dbg.compile_unit = internal constant %llvm.dbg.compile_unit.type { i32 393233, { }* bitcast (%llvm.dbg.anchor.type* @llvm.dbg.compile_units to { }*), i32 1, i8* getelementptr ([7 x i8], [7 x i8]* @.str.file, i32 0, i32 0), i8* getelementptr ([2 x i8], [2 x i8]* @.str.dir, i32 0, i32 0), i8* getelementptr ([2 x i8], [2 x i8]* @.str.dir, i32 0, i32 0), i1 true, i8* null, { }* null, i32 1 }, section "llvm.metadata"

declare void @llvm.dbg.stoppoint(i32, i32, { }*)
declare void @g()

; Kind 2: the stop point moves in front of q's branch, and b's entry for p
; names q.
; CHECK-LABEL: define i32 @kind2_debug(
; CHECK:       q:
; CHECK-NEXT:    call void @g()
; CHECK-NEXT:    call void @llvm.dbg.stoppoint(i32 7,
; CHECK-NEXT:    br label %b
; CHECK-NOT:   p:
; CHECK:         %r = phi i32 [ %x, %q ], [ 0, %entry ]
define i32 @kind2_debug(i32 %n, i32 %x) {
entry:
  %c = icmp eq i32 %n, 0
  br i1 %c, label %q, label %b
q:
  call void @g()
  br label %p
p:
  call void @llvm.dbg.stoppoint(i32 7, i32 0, { }* bitcast (%llvm.dbg.compile_unit.type* @llvm.dbg.compile_unit to { }*))
  br label %b
b:
  %r = phi i32 [ %x, %p ], [ 0, %entry ]
  ret i32 %r
}

; Kind 2 behind a conditional branch to p and x.
; CHECK-LABEL: define i32 @kind2_cond(
; CHECK:         br i1 %c, label %b, label %x
; CHECK-NOT:   p:
define i32 @kind2_cond(i32 %n) {
entry:
  %c = icmp eq i32 %n, 0
  br i1 %c, label %p, label %x
p:
  br label %b
x:
  ret i32 1
b:
  ret i32 2
}

; Kind 3: q reaches b along both edges, with an entry for each.
; CHECK-LABEL: define i32 @kind3(
; CHECK:         br i1 %c, label %b, label %b
; CHECK-NOT:   p:
; CHECK:         %r = phi i32 [ %n, %entry ], [ %n, %entry ]
define i32 @kind3(i32 %n) {
entry:
  %c = icmp eq i32 %n, 0
  br i1 %c, label %p, label %b
p:
  br label %b
b:
  %r = phi i32 [ %n, %p ], [ %n, %entry ]
  ret i32 %r
}

; Different values for p and for its predecessor: p stays.
; CHECK-LABEL: define i32 @kind3_differ(
; CHECK:       p:
; CHECK-NEXT:    br label %b
define i32 @kind3_differ(i32 %n) {
entry:
  %c = icmp eq i32 %n, 0
  br i1 %c, label %p, label %b
p:
  br label %b
b:
  %r = phi i32 [ 1, %p ], [ %n, %entry ]
  ret i32 %r
}

; Kind 1: j's entries go into k, and p's predecessors branch to b. Then
; l, now a kind 2 block, goes too.
; CHECK-LABEL: define i32 @kind1(
; CHECK:         br i1 %d, label %b, label %r
; CHECK:       r:
; CHECK-NEXT:    br label %b
; CHECK-NOT:   p:
; CHECK:         %k = phi i32 [ 0, %entry ], [ 1, %split ], [ 2, %r ]
define i32 @kind1(i32 %n, i32 %m) {
entry:
  %c = icmp eq i32 %n, 0
  br i1 %c, label %split, label %b
split:
  %d = icmp eq i32 %m, 0
  br i1 %d, label %l, label %r
l:
  br label %p
r:
  br label %p
p:
  %j = phi i32 [ 1, %l ], [ 2, %r ]
  br label %b
b:
  %k = phi i32 [ 0, %entry ], [ %j, %p ]
  ret i32 %k
}

; A predecessor of p, l, is an incoming block of k already: p stays.
; CHECK-LABEL: define i32 @kind1_blocked(
; CHECK:       p:
; CHECK-NEXT:    %j = phi
define i32 @kind1_blocked(i32 %n, i32 %m) {
entry:
  %c = icmp eq i32 %n, 0
  br i1 %c, label %split, label %b
split:
  %d = icmp eq i32 %m, 0
  br i1 %d, label %l, label %r
l:
  %e = icmp eq i32 %m, %n
  br i1 %e, label %p, label %b
r:
  br label %p
p:
  %j = phi i32 [ 1, %l ], [ 2, %r ]
  br label %b
b:
  %k = phi i32 [ 0, %entry ], [ %j, %p ], [ 5, %l ]
  ret i32 %k
}

; A predecessor of p ending in a switch keeps p.
; CHECK-LABEL: define i32 @switch_pred(
; CHECK:       p:
; CHECK-NEXT:    br label %b
define i32 @switch_pred(i32 %n) {
entry:
  switch i32 %n, label %b [ i32 1, label %p ]
p:
  br label %b
b:
  ret i32 0
}

; A function of inline assembly is left alone.
; CHECK-LABEL: define i32 @inline_asm(
; CHECK:       p:
; CHECK-NEXT:    br label %b
define i32 @inline_asm(i32 %n) #0 {
entry:
  %c = icmp eq i32 %n, 0
  br i1 %c, label %p, label %x
p:
  br label %b
x:
  ret i32 1
b:
  ret i32 2
}

; An unreachable block that branches to itself stays when its debug calls
; could never leave its head, and goes without them.
; CHECK-LABEL: define i32 @self_loop(
; CHECK:       spin:
; CHECK-NEXT:    call void @llvm.dbg.stoppoint(i32 9,
; CHECK-NEXT:    br label %spin
; CHECK-NEXT:  }
define i32 @self_loop() {
entry:
  ret i32 0
spin:
  call void @llvm.dbg.stoppoint(i32 9, i32 0, { }* bitcast (%llvm.dbg.compile_unit.type* @llvm.dbg.compile_unit to { }*))
  br label %spin
bare:
  br label %bare
}

; Phase 2 bypasses p, after which q, a block of PHI nodes, branches straight
; to b: a kind 1 block that this run leaves, since phase 1 is over.
; CHECK-LABEL: define i32 @phase_order(
; CHECK:       q:
; CHECK-NEXT:    %j = phi i32
; CHECK-NEXT:    br label %b
; CHECK-NOT:   p:
; CHECK:         %k = phi i32 [ %j, %q ]
define i32 @phase_order(i32 %n) {
entry:
  %c = icmp eq i32 %n, 0
  br i1 %c, label %q, label %x
x:
  call void @g()
  br label %q
q:
  %j = phi i32 [ 1, %entry ], [ 2, %x ]
  br label %p
p:
  br label %b
b:
  %k = phi i32 [ %j, %p ]
  ret i32 %k
}

attributes #0 = { "velmor-inlineasm" }
