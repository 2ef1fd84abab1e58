; The debug-information listing at the end of the level-1 pipeline, with and
; without the debug-value trace.

; REQUIRES: kgen-as
; RUN: kgen-as %s -o %t.bc
; RUN: kgenvekt -march=vekt -disable-simplifycfg -o %t.s %t.bc -optimize-level=default \
; RUN:   -enable-debug-info -enable-debug-info-dump 2>&1 >/dev/null \
; RUN:   | FileCheck --check-prefixes=CHECK,TRACE --match-full-lines --strict-whitespace %s
; RUN: kgenvekt -march=vekt -disable-simplifycfg -o %t.s %t.bc -optimize-level=default \
; RUN:   -enable-debug-info-dump -print-fullpath 2>&1 >/dev/null \
; RUN:   | FileCheck --check-prefixes=CHECK,NOTRACE --match-full-lines --strict-whitespace %s
; At level 0 no trace is kept, so the listing holds no trace entries.
; RUN: kgenvekt -march=vekt -disable-simplifycfg -o %t.s %t.bc -optimize-level=nothing \
; RUN:   -enable-debug-info -enable-debug-info-dump 2>&1 >/dev/null \
; RUN:   | FileCheck --check-prefix=LEVEL0 %s
; LEVEL0: function f
; LEVEL0-NOT: ) == %
; LEVEL0: ret i32 %w

target datalayout = "e-p:32:32-i64:32"

; Debug descriptors, in their section as the front end emits them.
%cu.t = type { i32, { }*, i32, i8*, i8* }
%var.t = type { i32, { }*, i8*, { }*, i32, { }* }
@s.file = internal constant [4 x i8] c"a.c\00", section "llvm.metadata"
@s.dir = internal constant [5 x i8] c"/src\00", section "llvm.metadata"
@s.p = internal constant [2 x i8] c"p\00", section "llvm.metadata"
@cu = internal constant %cu.t { i32 17, { }* null, i32 1, i8* getelementptr ([4 x i8], [4 x i8]* @s.file, i32 0, i32 0), i8* getelementptr ([5 x i8], [5 x i8]* @s.dir, i32 0, i32 0) }, section "llvm.metadata"
@var.p = internal constant %var.t { i32 257, { }* null, i8* getelementptr ([2 x i8], [2 x i8]* @s.p, i32 0, i32 0), { }* bitcast (%cu.t* @cu to { }*), i32 1, { }* null }, section "llvm.metadata"

declare void @llvm.dbg.stoppoint(i32, i32, { }*)
declare void @velmor.llvm.dbg.declare({ }*, { }*)

; The argument holds p everywhere; the trace writes that out at each stop
; point once it is verified. The block %more has no stop point of its own
; and takes its single predecessor's; %dead is not listed.
define i32 @f(i32* %p) {
entry:
  %p.c = bitcast i32* %p to { }*
  call void @velmor.llvm.dbg.declare({ }* %p.c, { }* bitcast (%var.t* @var.p to { }*))
  call void @llvm.dbg.stoppoint(i32 1, i32 0, { }* bitcast (%cu.t* @cu to { }*))
  %v = load i32, i32* %p
  call void @llvm.dbg.stoppoint(i32 2, i32 3, { }* bitcast (%cu.t* @cu to { }*))
  br label %more

more:
  %w = add i32 %v, 1
  ret i32 %w

dead:
  ret i32 0
}

declare i32 @g(i32)

; CHECK-LABEL:function f
; CHECK-NEXT:	(i32* %p, )
; The head of the pipeline records the parameter in the trace.
; TRACE-NEXT:;		(p) == (i32* %p) 
; CHECK-NEXT:### non registed variable dump ###
; CHECK-EMPTY:
; TRACE-NEXT:entry:; (a.c:1)
; NOTRACE-NEXT:entry:; (/src/a.c:1)
; Without the trace the declaration stays linked to the argument.
; NOTRACE-NEXT:  %p.c = bitcast i32* %p to {}*
; NOTRACE-NEXT:; %p.c is variable p of type  declared at /src/a.c:1
; NOTRACE-NEXT:; %p is variable p of type  declared at /src/a.c:1
; CHECK-NEXT:  call void @llvm.dbg.stoppoint(i32 1, i32 0, {}* bitcast (%cu.t* @cu to {}*))
; TRACE-NEXT:;		(p) == %p		;(var.p)
; CHECK-NEXT:  %v = load i32, i32* %p, align 4
; NOTRACE-NEXT:; %p is variable p of type  declared at /src/a.c:1
; CHECK-NEXT:  call void @llvm.dbg.stoppoint(i32 2, i32 3, {}* bitcast (%cu.t* @cu to {}*))
; TRACE-NEXT:;		(p) == %p		;(var.p)
; TRACE-NEXT:; a.c:2:3
; NOTRACE-NEXT:; /src/a.c:2:3
; CHECK-NEXT:  br label %more
; CHECK-EMPTY:
; TRACE-NEXT:more:; (a.c:2:3)
; NOTRACE-NEXT:more:; (/src/a.c:2:3)
; CHECK-NEXT:  %w = add i32 %v, 1
; CHECK-NEXT:  ret i32 %w
; CHECK-NOT:{{.}}
