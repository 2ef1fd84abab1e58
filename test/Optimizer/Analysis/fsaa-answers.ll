; Answers of the flow-sensitive analysis through LLVM's alias evaluator,
; after LLVM's basic analysis answered MayAlias.
; RUN: kgen-as %s -o %t.bc
; RUN: kgenvekt -march=vekt -o /dev/null %t.bc -disable-all-velmor-passes \
; RUN:   -remember-union-ref-function -fsaa -aa-eval -print-all-alias-modref-info 2>&1 \
; RUN:   | FileCheck --check-prefixes=CHECK,FSAA %s
; RUN: kgenvekt -march=vekt -o /dev/null %t.bc -disable-all-velmor-passes \
; RUN:   -remember-union-ref-function -fsaa -fsaa-disabled -fsaa-use-type=0 \
; RUN:   -aa-eval -print-all-alias-modref-info 2>&1 \
; RUN:   | FileCheck --check-prefixes=CHECK,OFF %s
; RUN: kgenvekt -march=vekt -o /dev/null %t.bc -disable-all-velmor-passes \
; RUN:   -remember-union-ref-function -fsaa -fsaa-use-type=0 \
; RUN:   -aa-eval -print-all-alias-modref-info 2>&1 \
; RUN:   | FileCheck --check-prefixes=CHECK,NOTYPE %s

target datalayout = "e-p:32:32-i64:32"

; A merge of two merges, which the basic analysis gives up on, of addresses
; into %a only.
; CHECK-LABEL: Function: merge
; FSAA: NoAlias: i32* %c, i32* %p
; OFF: MayAlias: i32* %c, i32* %p
; NOTYPE: NoAlias: i32* %c, i32* %p
define i32 @merge(i32 %n) {
entry:
  %a = alloca [16 x i32]
  %c = alloca i32
  %a0 = getelementptr [16 x i32], [16 x i32]* %a, i32 0, i32 0
  %a1 = getelementptr [16 x i32], [16 x i32]* %a, i32 0, i32 1
  %a2 = getelementptr [16 x i32], [16 x i32]* %a, i32 0, i32 2
  switch i32 %n, label %x [i32 0, label %y
                           i32 1, label %z]
x:
  %px = phi i32* [ %a0, %entry ]
  br label %join
y:
  %py = phi i32* [ %a1, %entry ]
  br label %join
z:
  br label %join
join:
  %p = phi i32* [ %px, %x ], [ %py, %y ], [ %a2, %z ]
  store i32 1, i32* %c
  store i32 2, i32* %p
  %v = load i32, i32* %c
  ret i32 %v
}

; Two parameters of a union-free function: only the type test separates
; them.
; CHECK-LABEL: Function: types
; FSAA: NoAlias: i16* %q, i32* %p
; FSAA: MayAlias: i32* %p, i8* %r
; OFF: MayAlias: i16* %q, i32* %p
; NOTYPE: MayAlias: i16* %q, i32* %p
define void @types(i32* %p, i16* %q, i8* %r) {
  store i32 0, i32* %p
  store i16 0, i16* %q
  store i8 0, i8* %r
  ret void
}

; A struct pointer may be a union: the function is tested at level 1, which
; does not separate two parameters.
; CHECK-LABEL: Function: union
; FSAA: MayAlias: i16* %q, i32* %p
%s = type { i32 }
define void @union(i32* %p, i16* %q, %s* %u) {
  store i32 0, i32* %p
  store i16 0, i16* %q
  %f = getelementptr %s, %s* %u, i32 0, i32 0
  ret void
}

; A pointer stored inside a vector and loaded back still points to %b.
; CHECK-LABEL: Function: vector
; CHECK: MayAlias: i32* %b, i32* %e
declare void @use(<2 x i32*>*)
define i32 @vector() {
  %b = alloca i32
  %slot = alloca <2 x i32*>
  call void @use(<2 x i32*>* %slot)
  %v0 = insertelement <2 x i32*> undef, i32* %b, i32 0
  store <2 x i32*> %v0, <2 x i32*>* %slot
  %v1 = load <2 x i32*>, <2 x i32*>* %slot
  %e = extractelement <2 x i32*> %v1, i32 0
  store i32 1, i32* %e
  %r = load i32, i32* %b
  ret i32 %r
}
