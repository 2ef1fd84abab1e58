; Globals that only pragma information refers to survive every optimisation
; level: the name string of a directive (outside the pragma section), the
; failure routine of a stack protector and a variable named by a directive's
; data. Dead global elimination (levels 1 to 3) still deletes what nothing
; refers to, and leaves nothing of its own behind in the module.

; REQUIRES: kgen-as
; RUN: kgen-as %s -o %t.bc
; RUN: kgenvekt -march=vekt -optimize-level=nothing -f -opt-postdump -o %t.0.s %t.bc
; RUN: kgen-dis %t.bc.opt -o - | FileCheck --check-prefix=IR --implicit-check-not=velmor.pragma.roots %s
; RUN: FileCheck --check-prefix=ASM %s < %t.0.s
; RUN: kgenvekt -march=vekt -optimize-level=default -f -opt-postdump -o %t.1.s %t.bc
; RUN: kgen-dis %t.bc.opt -o - | FileCheck --check-prefix=IR %s --implicit-check-not=velmor.pragma.roots \
; RUN:   --implicit-check-not=@unused --implicit-check-not=@dead
; RUN: FileCheck --check-prefix=ASM %s < %t.1.s
; RUN: kgenvekt -march=vekt -optimize-level=size -f -opt-postdump -o %t.2.s %t.bc
; RUN: kgen-dis %t.bc.opt -o - | FileCheck --check-prefix=IR %s --implicit-check-not=velmor.pragma.roots \
; RUN:   --implicit-check-not=@unused --implicit-check-not=@dead
; RUN: FileCheck --check-prefix=ASM %s < %t.2.s
; RUN: kgenvekt -march=vekt -optimize-level=speed -f -opt-postdump -o %t.3.s %t.bc
; RUN: kgen-dis %t.bc.opt -o - | FileCheck --check-prefix=IR %s --implicit-check-not=velmor.pragma.roots \
; RUN:   --implicit-check-not=@unused --implicit-check-not=@dead
; RUN: FileCheck --check-prefix=ASM %s < %t.3.s

; The same through the standard compile list and by pass name.
; RUN: kgenvekt -march=vekt -std-compile-opts -f -opt-postdump -o %t.s %t.bc
; RUN: kgen-dis %t.bc.opt -o - | FileCheck --check-prefix=IR %s --implicit-check-not=velmor.pragma.roots \
; RUN:   --implicit-check-not=@unused --implicit-check-not=@dead
; RUN: FileCheck --check-prefix=ASM %s < %t.s
; RUN: kgenvekt -march=vekt -disable-all-velmor-passes -pragma-info-composer -globaldce -f -opt-postdump -o %t.s %t.bc
; RUN: kgen-dis %t.bc.opt -o - | FileCheck --check-prefix=IR %s --implicit-check-not=velmor.pragma.roots \
; RUN:   --implicit-check-not=@unused --implicit-check-not=@dead
; RUN: FileCheck --check-prefix=ASM %s < %t.s

target datalayout = "e-p:32:32:32-i1:8:8-i8:8:8-i16:16:16-i32:32:32-i64:32:32-f32:32:32-f64:32:32-n32"
%velmor.pragma.function.type = type { i32, i8*, i8*, i8* }
%velmor.pragma.module.type = type { i32, i8*, i8* }

; IR-DAG: @.pname.0 = internal constant [15 x i8] c"stack_protector"
; IR-DAG: @.pname.1 = internal constant [6 x i8] c"marker"
; IR-DAG: @table = internal global i32 7
; IR-DAG: @guard = {{.*}} bitcast (void ()* @fail to i8*)
; IR-DAG: @markinfo = internal constant { i32* } { i32* @table }
; IR-DAG: declare void @fail()

@.pname.0 = internal constant [15 x i8] c"stack_protector", section "C,L,C,1"
@.pname.1 = internal constant [6 x i8] c"marker", section "C,L,C,1"
@table = internal global i32 7, section "D,L,D,4"
@unused = internal global i32 9, section "D,L,D,4"
@guard = internal constant { i32, i32, i32, i8* } { i32 -559038737, i32 0, i32 0, i8* bitcast (void ()* @fail to i8*) }, section "velmor.pragma"
@markinfo = internal constant { i32* } { i32* @table }, section "velmor.pragma"
@velmor.pragma.function.0 = internal global %velmor.pragma.function.type { i32 0, i8* getelementptr ([15 x i8], [15 x i8]* @.pname.0, i32 0, i32 0), i8* bitcast (i32 (i32)* @f to i8*), i8* bitcast ({ i32, i32, i32, i8* }* @guard to i8*) }, section "velmor.pragma"
@velmor.pragma.module.0 = internal global %velmor.pragma.module.type { i32 0, i8* getelementptr ([6 x i8], [6 x i8]* @.pname.1, i32 0, i32 0), i8* bitcast ({ i32* }* @markinfo to i8*) }, section "velmor.pragma"

declare void @fail()
declare void @use(i8*)

; Names the carrier types in the bitcode.
declare void @carrier(%velmor.pragma.function.type*, %velmor.pragma.module.type*)

define internal void @dead() {
  ret void
}

; The protection needs the directive's name and its failure routine.
; ASM-LABEL: _f:
; ASM:       MOV.L #0DEADBEEFH,
; ASM:       CMP #0DEADBEEFH,
; ASM:       BRA _fail
; ASM:       __2E_pname_2E_0:
; ASM-NEXT:  .byte "stack_protector"
; ASM:       _table:
; ASM-NEXT:  .lword 00000007H
define i32 @f(i32 %i) {
  %buf = alloca [16 x i8]
  %p = getelementptr [16 x i8], [16 x i8]* %buf, i32 0, i32 0
  call void @use(i8* %p)
  %q = getelementptr [16 x i8], [16 x i8]* %buf, i32 0, i32 %i
  %c = load i8, i8* %q
  %r = zext i8 %c to i32
  ret i32 %r
}
