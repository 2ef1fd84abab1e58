; Pragma entries and the debug trace of a function follow it when the
; calling-convention adjustment replaces it: the trace records the split
; parameter's pieces and the kept parameter under its new position.
; REQUIRES: kgen-as
; RUN: kgen-as %s -o %t.bc
; RUN: kgenvekt -march=vekt -disable-all-velmor-passes -pragma-info-composer \
; RUN:   -init-dbg-param-trace -adjust-cc -print-dbginfo -pragma-info-decomposer \
; RUN:   -f -opt-postdump -o %t.s %t.bc 2>&1 | FileCheck --check-prefix=TRACE %s
; RUN: kgen-dis %t.bc.opt -o - | FileCheck --check-prefix=IR %s
; RUN: FileCheck --check-prefix=ASM %s < %t.s
; The stack protection of the pragma applies to the new function.
; ASM-LABEL: _f:
; ASM:       MOV.L #0DEADBEEFH,

target datalayout = "e-p:32:32-i64:32"

%struct.S3 = type { i32, i32, i32 }
%velmor.pragma.function.type = type { i32, i8*, i8*, i8* }
%cu.t = type { i32, { }*, i32, i8*, i8* }
%var.t = type { i32, { }*, i8*, { }*, i32, { }* }

@.pname.0 = internal constant [15 x i8] c"stack_protector", section "C,L,C,1"
@guard = internal constant { i32, i32, i32, i8* } { i32 -559038737, i32 0, i32 0, i8* bitcast (void ()* @fail to i8*) }, section "velmor.pragma"
@velmor.pragma.function.0 = internal global %velmor.pragma.function.type { i32 0, i8* getelementptr ([15 x i8], [15 x i8]* @.pname.0, i32 0, i32 0), i8* bitcast (i32 (%struct.S3*, i32*)* @f to i8*), i8* bitcast ({ i32, i32, i32, i8* }* @guard to i8*) }, section "velmor.pragma"

@s.file = internal constant [4 x i8] c"a.c\00", section "llvm.metadata"
@s.dir = internal constant [5 x i8] c"/src\00", section "llvm.metadata"
@s.s = internal constant [2 x i8] c"s\00", section "llvm.metadata"
@s.p = internal constant [2 x i8] c"p\00", section "llvm.metadata"
@cu = internal constant %cu.t { i32 17, { }* null, i32 1, i8* getelementptr ([4 x i8], [4 x i8]* @s.file, i32 0, i32 0), i8* getelementptr ([5 x i8], [5 x i8]* @s.dir, i32 0, i32 0) }, section "llvm.metadata"
@var.s = internal constant %var.t { i32 257, { }* null, i8* getelementptr ([2 x i8], [2 x i8]* @s.s, i32 0, i32 0), { }* bitcast (%cu.t* @cu to { }*), i32 1, { }* null }, section "llvm.metadata"
@var.p = internal constant %var.t { i32 257, { }* null, i8* getelementptr ([2 x i8], [2 x i8]* @s.p, i32 0, i32 0), { }* bitcast (%cu.t* @cu to { }*), i32 1, { }* null }, section "llvm.metadata"

declare void @velmor.llvm.dbg.declare({ }*, { }*)
declare void @carrier(%velmor.pragma.function.type*)
declare void @fail()

; TRACE-LABEL: function f
; TRACE-NEXT: (i32 %s.0, i32 %s.1, i32 %s.2, i32* %p, )
; TRACE-NEXT: ;{{[[:space:]]+}}(s) == (i32 %s.0) (i32 %s.1) (i32 %s.2)
; TRACE-NEXT: ;{{[[:space:]]+}}(p) == (i32* %p)
; IR: @velmor.pragma.function.0 = {{.*}} bitcast (i32 (i32, i32, i32, i32*)* @f to i8*)
; IR: define i32 @f(i32 %s.0, i32 %s.1, i32 %s.2, i32* %p)
define i32 @f(%struct.S3* byval(%struct.S3) %s, i32* %p) {
entry:
  %s.c = bitcast %struct.S3* %s to { }*
  call void @velmor.llvm.dbg.declare({ }* %s.c, { }* bitcast (%var.t* @var.s to { }*))
  %p.c = bitcast i32* %p to { }*
  call void @velmor.llvm.dbg.declare({ }* %p.c, { }* bitcast (%var.t* @var.p to { }*))
  %a = getelementptr %struct.S3, %struct.S3* %s, i32 0, i32 1
  %x = load i32, i32* %a
  store i32 %x, i32* %p
  ret i32 %x
}
