; Structure types that only the pragma-global list uses keep their names
; through the writer and the reader: the carrier entry types of all three
; kinds, and a type that only a directive information global uses. Without
; the names the carriers are not recognised and their directives would
; silently take no effect.
; REQUIRES: kgen-as, kgen-dis
; RUN: kgen-as %s -o %t.bc
; RUN: kgen-dis %t.bc -o - | FileCheck --check-prefix=DIS %s
; RUN: llvm-bcanalyzer -dump %t.bc | FileCheck --check-prefix=TST %s

; Read with the pragma globals in the module's pragma-global list and
; written again.
; RUN: kgenvekt -march=vekt -disable-all-velmor-passes -opt-postdump -f \
; RUN:   -o %t.s %t.bc
; RUN: kgen-dis %t.bc.opt -o - | FileCheck --check-prefix=DIS %s

; Every directive takes effect in code generation.
; RUN: kgenvekt -march=vekt -o - %t.bc | FileCheck --check-prefix=ASM %s

; DIS-DAG: %stacksize.info = type { i32, i32 }
; DIS-DAG: %velmor.pragma.function.type = type { i32, i8*, i8*, i8* }
; DIS-DAG: %velmor.pragma.module.type = type { i32, i8*, i8* }
; DIS-DAG: %velmor.pragma.variable.type = type { i32, i8*, i8*, i8* }
; DIS-DAG: @sizes = internal constant %stacksize.info { i32 16, i32 32 }
; DIS-DAG: @velmor.pragma.function.0 = internal global %velmor.pragma.function.type {
; DIS-DAG: @velmor.pragma.module.0 = internal global %velmor.pragma.module.type {
; DIS-DAG: @velmor.pragma.variable.0 = internal global %velmor.pragma.variable.type {

; Type names in byte order.
; TST:      <IDENTIFICATION_BLOCK_ID
; TST-NEXT:   <STRING {{.*}}/> record string = 'stacksize.info'
; TST-NEXT:   <STRING {{.*}}/> record string = 'velmor.pragma.function.type'
; TST-NEXT:   <STRING {{.*}}/> record string = 'velmor.pragma.module.type'
; TST-NEXT:   <STRING {{.*}}/> record string = 'velmor.pragma.variable.type'
; TST-NEXT: </IDENTIFICATION_BLOCK_ID>

target datalayout = "e-p:32:32:32-i1:8:8-i8:8:8-i16:16:16-i32:32:32-i64:32:32-f32:32:32-f64:32:32-n32"

%velmor.pragma.module.type = type { i32, i8*, i8* }
%velmor.pragma.function.type = type { i32, i8*, i8*, i8* }
%velmor.pragma.variable.type = type { i32, i8*, i8*, i8* }
%stacksize.info = type { i32, i32 }

@port = global i32 0, section "B,L,$ADDR_B_1010,1", align 4

@.pname.sp = internal constant [15 x i8] c"stack_protector", section "velmor.pragma"
@.pname.addr = internal constant [7 x i8] c"address", section "velmor.pragma"
@.pname.size = internal constant [9 x i8] c"stacksize", section "velmor.pragma"
@guard = internal constant { i32, i32, i32, i8* } { i32 -559038737, i32 0, i32 0, i8* bitcast (void ()* @fail to i8*) }, section "velmor.pragma"
@port.addr = internal constant { i32 } { i32 4112 }, section "velmor.pragma"
@sizes = internal constant %stacksize.info { i32 16, i32 32 }, section "velmor.pragma"
@velmor.pragma.function.0 = internal global %velmor.pragma.function.type { i32 0, i8* getelementptr ([15 x i8], [15 x i8]* @.pname.sp, i32 0, i32 0), i8* bitcast (i32 (i32)* @f to i8*), i8* bitcast ({ i32, i32, i32, i8* }* @guard to i8*) }, section "velmor.pragma"
@velmor.pragma.variable.0 = internal global %velmor.pragma.variable.type { i32 0, i8* getelementptr ([7 x i8], [7 x i8]* @.pname.addr, i32 0, i32 0), i8* bitcast (i32* @port to i8*), i8* bitcast ({ i32 }* @port.addr to i8*) }, section "velmor.pragma"
@velmor.pragma.module.0 = internal global %velmor.pragma.module.type { i32 0, i8* getelementptr ([9 x i8], [9 x i8]* @.pname.size, i32 0, i32 0), i8* bitcast (%stacksize.info* @sizes to i8*) }, section "velmor.pragma"

declare void @fail()
declare void @use(i8*)

; ASM-LABEL: _f:
; ASM:         MOV.L #0DEADBEEFH, [[S:R[0-9]+]]
; ASM-NEXT:    PUSH.L [[S]]
; ASM:         CMP #0DEADBEEFH,
; ASM:         BRA _fail
define i32 @f(i32 %i) {
  %buf = alloca [16 x i8]
  %p = getelementptr [16 x i8], [16 x i8]* %buf, i32 0, i32 0
  call void @use(i8* %p)
  %q = getelementptr [16 x i8], [16 x i8]* %buf, i32 0, i32 %i
  %c = load i8, i8* %q
  %r = zext i8 %c to i32
  ret i32 %r
}

; ASM-LABEL: _load_port:
; ASM:         MOV.L #00001010H, R1
; ASM-NEXT:    MOV.L [R1], R1
define i32 @load_port() {
  %v = load i32, i32* @port
  ret i32 %v
}

; ASM:         .SECTION SI,DATA,ALIGN=4
; ASM-NEXT:    .blkb 16
; ASM:         .SECTION SU,DATA,ALIGN=4
; ASM-NEXT:    .blkb 32
; ASM:         .SECTION $ADDR_B_1010,DATA
; ASM-EMPTY:
; ASM-NEXT:    .ORG 1010H
; ASM-NEXT:    _port:
