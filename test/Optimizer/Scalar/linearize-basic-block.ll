; Blocks are laid out along the dominator tree: a join waits for all of its
; predecessors, loop exits come after the loop body, unreachable blocks keep
; their order at the end. Functions above the block limit take a plain
; depth-first walk of the dominator tree.
; RUN: %kgen-run-passes -linearize-basic-block %s | FileCheck --check-prefixes=CHECK,TREE,ROOT %s
; RUN: %kgen-run-passes -linearize-basic-block -linearize-basic-block-root-suc-max-blocks=4 %s \
; RUN:   | FileCheck --check-prefixes=CHECK,TREE %s
; RUN: %kgen-run-passes -linearize-basic-block -linearize-basic-block-root-suc-max-blocks=3 %s \
; RUN:   | FileCheck --check-prefixes=CHECK,DFS %s
; RUN: %kgen-run-passes -linearize-basic-block -linearize-basic-block-depth-first %s \
; RUN:   | FileCheck --check-prefixes=CHECK,DFS %s
; RUN: %kgen-run-passes -linearize-basic-block -disable-linearize-exit-loop-block %s \
; RUN:   | FileCheck --check-prefixes=CHECK,NOEXIT %s
; RUN: %kgen-run-passes -linearize-basic-block -disable-linearize-basic-block %s \
; RUN:   | FileCheck --check-prefix=OFF %s

target datalayout = "e-p:32:32-i64:32"

; Four blocks: the join waits for both arms. The depth-first walk puts the
; join, a child of the entry, right after the first arm.
; CHECK-LABEL: define i32 @diamond(i1 %c)
; CHECK-NEXT: e:
; CHECK: {{^}}b1:
; TREE: {{^}}b2:
; TREE: {{^}}j:
; DFS: {{^}}j:
; DFS: {{^}}b2:
; OFF-LABEL: define i32 @diamond(i1 %c)
; OFF-NEXT: e:
; OFF: {{^}}j:
; OFF: {{^}}b2:
; OFF: {{^}}b1:
define i32 @diamond(i1 %c) {
e:
  br i1 %c, label %b1, label %b2
j:
  %r = phi i32 [ 1, %b1 ], [ 2, %b2 ]
  ret i32 %r
b2:
  br label %j
b1:
  br label %j
}

; The loop exit x is held back behind the body d, even where the dominator
; tree lists it first.
; CHECK-LABEL: define void @loop(i1 %c)
; CHECK-NEXT: e:
; CHECK: {{^}}h:
; TREE: {{^}}d:
; TREE: {{^}}x:
; NOEXIT: {{^}}x:
; NOEXIT: {{^}}d:
define void @loop(i1 %c) {
e:
  br label %h
x:
  ret void
d:
  br label %h
h:
  br i1 %c, label %x, label %d
}

; Blocks the entry does not reach follow in their old order; a reachable
; block with an unreachable predecessor waits until nothing else is ready.
; A self-loop does not keep a block waiting.
; CHECK-LABEL: define void @unreachable(i1 %c)
; CHECK-NEXT: e:
; ROOT-NEXT: br i1 %c, label %r, label %s
; ROOT: {{^}}s:
; ROOT: {{^}}r:
; ROOT: {{^}}u2:
; ROOT: {{^}}u1:
define void @unreachable(i1 %c) {
e:
  br i1 %c, label %r, label %s
u2:
  br label %r
r:
  ret void
u1:
  br label %u2
s:
  br i1 %c, label %s, label %r
}

; Inline-assembly bodies keep their order.
; CHECK-LABEL: define void @asm(i1 %c)
; CHECK-NEXT: e:
; CHECK: {{^}}x:
; CHECK: {{^}}a:
define void @asm(i1 %c) "velmor-inlineasm" {
e:
  br label %a
x:
  ret void
a:
  br label %x
}
