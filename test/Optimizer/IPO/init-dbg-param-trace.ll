; The debug parameter trace: every function with declarations gets a trace
; that records the arguments holding parameter variables, directly or
; through the one stack slot they are stored to. The pass reports no change.
; REQUIRES: kgen-as
; RUN: kgen-as %s -o %t.bc
; RUN: kgenvekt -march=vekt -disable-all-velmor-passes -init-dbg-param-trace \
; RUN:   -print-dbginfo -o %t.s %t.bc 2>&1 | FileCheck %s
; RUN: kgenvekt -march=vekt -disable-all-velmor-passes -init-dbg-param-trace \
; RUN:   -o %t.s %t.bc -debug-pass=Details 2>&1 | FileCheck --check-prefix=NOCHANGE %s
; NOCHANGE: Executing Pass 'Initialize to generate Arg variable debug info'
; NOCHANGE-NOT: Made Modification 'Initialize to generate Arg variable debug info'

target datalayout = "e-p:32:32-i64:32"

%cu.t = type { i32, { }*, i32, i8*, i8* }
%var.t = type { i32, { }*, i8*, { }*, i32, { }* }
@s.file = internal constant [4 x i8] c"a.c\00", section "llvm.metadata"
@s.dir = internal constant [5 x i8] c"/src\00", section "llvm.metadata"
@s.a = internal constant [2 x i8] c"a\00", section "llvm.metadata"
@s.b = internal constant [2 x i8] c"b\00", section "llvm.metadata"
@s.l = internal constant [2 x i8] c"l\00", section "llvm.metadata"
@cu = internal constant %cu.t { i32 17, { }* null, i32 1, i8* getelementptr ([4 x i8], [4 x i8]* @s.file, i32 0, i32 0), i8* getelementptr ([5 x i8], [5 x i8]* @s.dir, i32 0, i32 0) }, section "llvm.metadata"
@var.a = internal constant %var.t { i32 257, { }* null, i8* getelementptr ([2 x i8], [2 x i8]* @s.a, i32 0, i32 0), { }* bitcast (%cu.t* @cu to { }*), i32 1, { }* null }, section "llvm.metadata"
@var.b = internal constant %var.t { i32 257, { }* null, i8* getelementptr ([2 x i8], [2 x i8]* @s.b, i32 0, i32 0), { }* bitcast (%cu.t* @cu to { }*), i32 1, { }* null }, section "llvm.metadata"
@var.l = internal constant %var.t { i32 256, { }* null, i8* getelementptr ([2 x i8], [2 x i8]* @s.l, i32 0, i32 0), { }* bitcast (%cu.t* @cu to { }*), i32 2, { }* null }, section "llvm.metadata"

declare void @velmor.llvm.dbg.declare({ }*, { }*)

; A pointer argument declared directly, an integer argument through the
; stack slot it is stored to; a null address adds nothing.
; CHECK-LABEL: function f
; CHECK-NEXT: (i32* %a, i32 %b, )
; CHECK-NEXT: ;{{[[:space:]]+}}(a) == (i32* %a)
; CHECK-NEXT: ;{{[[:space:]]+}}(b) == (i32 %b)
; CHECK-NEXT: ### non registed variable dump ###
define i32 @f(i32* %a, i32 %b) {
entry:
  %b.addr = alloca i32
  store i32 %b, i32* %b.addr
  %a.c = bitcast i32* %a to { }*
  call void @velmor.llvm.dbg.declare({ }* %a.c, { }* bitcast (%var.t* @var.a to { }*))
  %b.c = bitcast i32* %b.addr to { }*
  call void @velmor.llvm.dbg.declare({ }* %b.c, { }* bitcast (%var.t* @var.b to { }*))
  call void @velmor.llvm.dbg.declare({ }* null, { }* bitcast (%var.t* @var.a to { }*))
  %v = load i32, i32* %a
  ret i32 %v
}

; Only a local variable: the trace records no parameter.
; CHECK-LABEL: function g
; CHECK-NEXT: (i32 %x, )
; CHECK-NEXT: ### non registed variable dump ###
define i32 @g(i32 %x) {
entry:
  %l = alloca i32
  %l.c = bitcast i32* %l to { }*
  call void @velmor.llvm.dbg.declare({ }* %l.c, { }* bitcast (%var.t* @var.l to { }*))
  ret i32 %x
}
