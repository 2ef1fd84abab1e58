; REQUIRES: kgen-as
; Failures of selection end the run as internal errors and leave no output
; file behind.
; RUN: split-file %s %t
; RUN: kgen-as %t/no-extension.ll -o %t/no-extension.bc
; RUN: kgen-as %t/vector.ll -o %t/vector.bc
; RUN: kgen-as %t/intrinsic.ll -o %t/intrinsic.bc

; A call of the program passing a byte that says nothing of its extension.
; RUN: not kgenvekt -march=vekt -printerrormessage -o %t/out.s \
; RUN:   %t/no-extension.bc 2>&1 | FileCheck --check-prefix=EXT %s
; RUN: not ls %t/out.s
; EXT: Internal error : レジスタ渡しする際の引数の型が不明
; EXT: FILE: lib/Target/Vekt/VektISelLowering
; EXT: C0530001:Internal Error.

; A node that no pattern selects: vector code for the vector unit.
; RUN: not kgenvekt -march=vekt -vekt-use-vpu -o %t/out.s %t/vector.bc 2>&1 \
; RUN:   | FileCheck --check-prefix=SELECT %s
; RUN: not ls %t/out.s
; SELECT: Cannot yet select: 0x{{[0-9a-f]+}}: ch = store<(store (s128) into %ir.p)>
; SELECT: C0530001:Internal Error.

; Without the vector unit the same vector code is split into words.
; RUN: kgenvekt -march=vekt -o - %t/vector.bc | FileCheck --check-prefix=SPLIT %s
; SPLIT-COUNT-4: ADD {{.*}}, R{{[0-9]+}}

; An intrinsic that nothing selects is named.
; RUN: not kgenvekt -march=vekt -o %t/out.s %t/intrinsic.bc 2>&1 \
; RUN:   | FileCheck --check-prefix=INTRINSIC %s
; RUN: not ls %t/out.s
; INTRINSIC: Cannot yet select: intrinsic %llvm.vekt.angu.init{{$}}
; INTRINSIC: C0530001:Internal Error.

;--- no-extension.ll
target datalayout = "e-p:32:32:32-i1:8:8-i8:8:8-i16:16:16-i32:32:32-i64:32:32-f32:32:32-f64:32:32-n32"
declare void @takes_byte(i8)
define void @f(i32 %x) {
  %b = trunc i32 %x to i8
  call void @takes_byte(i8 %b)
  ret void
}

;--- vector.ll
target datalayout = "e-p:32:32:32-i1:8:8-i8:8:8-i16:16:16-i32:32:32-i64:32:32-f32:32:32-f64:32:32-n32"
define void @vadd(<4 x i32>* %p, <4 x i32>* %q) {
  %a = load <4 x i32>, <4 x i32>* %p
  %b = load <4 x i32>, <4 x i32>* %q
  %c = add <4 x i32> %a, %b
  store <4 x i32> %c, <4 x i32>* %p
  ret void
}
;--- intrinsic.ll
target datalayout = "e-p:32:32:32-i1:8:8-i8:8:8-i16:16:16-i32:32:32-i64:32:32-f32:32:32-f64:32:32-n32"
declare void @llvm.vekt.angu.init()
define void @f() {
  call void @llvm.vekt.angu.init()
  ret void
}
