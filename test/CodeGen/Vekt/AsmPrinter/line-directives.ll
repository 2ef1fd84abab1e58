; Line directives under -enable-debug-info: a return without a location of
; its own takes the end line of the function body (written only when it
; differs from the last directive); with -output-unknown-line-number the last
; instruction of a block without a location writes line 0 of the module's
; main source file, once until a located instruction follows.
; REQUIRES: kgen-as
; RUN: kgen-as %s -o %t.bc
; RUN: kgenvekt -march=vekt -disable-branch-folding -disable-simplifycfg -enable-debug-info -o - %t.bc \
; RUN:   | FileCheck %s --strict-whitespace --implicit-check-not='",0'
; RUN: kgenvekt -march=vekt -disable-branch-folding -disable-simplifycfg -enable-debug-info -output-unknown-line-number \
; RUN:   -o - %t.bc \
; RUN:   | FileCheck %s --check-prefixes=CHECK,UNKNOWN --strict-whitespace
; Without debug information the option writes nothing.
; RUN: kgenvekt -march=vekt -disable-branch-folding -disable-simplifycfg -output-unknown-line-number -o - %t.bc \
; RUN:   | FileCheck %s --check-prefix=OFF
;
; Line 0 of the main source file needs a main compile unit; the other
; directives do not.
; RUN: sed 's/i1 true, i8\* null/i1 false, i8* null/' %s > %t.nomain.ll
; RUN: kgen-as %t.nomain.ll -o %t.nomain.bc
; RUN: kgenvekt -march=vekt -disable-branch-folding -disable-simplifycfg -enable-debug-info -o - %t.nomain.bc \
; RUN:   | FileCheck %s --strict-whitespace
; RUN: not kgenvekt -march=vekt -disable-branch-folding -disable-simplifycfg -enable-debug-info -printerrormessage \
; RUN:   -output-unknown-line-number -o %t.nomain.s %t.nomain.bc 2>&1 \
; RUN:   | FileCheck %s --check-prefix=NOMAIN
; RUN: not test -e %t.nomain.s
;
; A source position on line 0 does not exist.
; RUN: sed 's/stoppoint(i32 41,/stoppoint(i32 0,/' %s > %t.zero.ll
; RUN: kgen-as %t.zero.ll -o %t.zero.bc
; RUN: not kgenvekt -march=vekt -disable-branch-folding -disable-simplifycfg -enable-debug-info -printerrormessage \
; RUN:   -o %t.zero.s %t.zero.bc 2>&1 | FileCheck %s --check-prefix=ZERO
; RUN: not test -e %t.zero.s

; CHECK-LABEL: {{^}}_early_ret:
; CHECK-NEXT:  {{^}}		.STACK	_early_ret=0
; CHECK-NEXT:  {{^}}		.LINE  "src/main.c",21
; CHECK:       {{^}}		.LINE  "src/main.c",22
; CHECK-NEXT:  {{^}}		MOV.L #_g, R1
; CHECK-NEXT:  {{^}}		MOV.L #00000001H, [R1]
; CHECK-NEXT:  {{^}}LBB{{[0-9_]+}}:	; exit
; CHECK-NEXT:  {{^}}		.LINE  "src/main.c",27
; CHECK-NEXT:  {{^}}		RTS

; An end line in another unit names that unit's file.
; CHECK-LABEL: {{^}}_header_end:
; CHECK-NEXT:  {{^}}		.STACK	_header_end=0
; CHECK-NEXT:  {{^}}		.LINE  "src/main.c",30
; CHECK:       {{^}}LBB{{[0-9_]+}}:	; exit
; CHECK-NEXT:  {{^}}		.LINE  "src/other.h",9
; CHECK-NEXT:  {{^}}		RTS

; The end line is the line last written: no second directive, and no line 0
; for the unlocated return at the end of its block either.
; CHECK-LABEL: {{^}}_end_same:
; CHECK-NEXT:  {{^}}		.STACK	_end_same=0
; CHECK-NEXT:  {{^}}		.LINE  "src/main.c",33
; CHECK-NOT:   .LINE
; CHECK:       {{^}}		RTS

; Only the last instruction of the unlocated block writes line 0.
; CHECK-LABEL: {{^}}_mixed:
; CHECK-NEXT:  {{^}}		.STACK	_mixed=0
; CHECK-NEXT:  {{^}}		.LINE  "src/main.c",41
; CHECK:       {{^}}LBB{{[0-9_]+}}:	; mid
; CHECK-NEXT:  {{^}}		MOV.L #_g, R1
; UNKNOWN-NEXT:{{^}}		.LINE  "src/main.c",0
; CHECK-NEXT:  {{^}}		MOV.L #00000007H, [R1]
; CHECK-NEXT:  {{^}}LBB{{[0-9_]+}}:	; done
; CHECK-NEXT:  {{^}}		.LINE  "src/main.c",43
; CHECK-NEXT:  {{^}}		MOV.L #_g, R1
; CHECK-NEXT:  {{^}}		MOV.L #00000008H, [R1]
; CHECK-NEXT:  {{^}}		RTS

; Without any location, one line-0 directive stands for every block.
; CHECK-LABEL: {{^}}_unlocated:
; UNKNOWN:      {{^}}		BNE LBB{{[0-9_]+}}
; UNKNOWN-NEXT: {{^}}		.LINE  "src/main.c",0
; UNKNOWN-NEXT: {{^}}		BRA LBB{{[0-9_]+}}
; UNKNOWN-NOT:  .LINE
; CHECK:        {{^}}		RTS

; OFF-NOT: .LINE

; NOMAIN: Internal error : Not supposed.
; NOMAIN: C0530001:Internal Error.
; ZERO: Internal error : 行数が0の行情報は存在しないはず
; ZERO: C0530001:Internal Error.

target datalayout = "e-p:32:32:32-i1:8:8-i8:8:8-i16:16:16-i32:32:32-i64:32:32-f32:32:32-f64:32:32-n32"

%llvm.dbg.anchor.type = type { i32, i32 }
%llvm.dbg.compile_unit.type = type { i32, { }*, i32, i8*, i8*, i8*, i1, i8*, { }*, i32 }
%llvm.dbg.subprogram.type = type { i32, { }*, { }*, i8*, i8*, i8*, { }*, i32, { }*, i1, i1, { }*, i32 }

@llvm.dbg.compile_units = linkonce constant %llvm.dbg.anchor.type { i32 393216, i32 17 }, section "llvm.metadata"
@llvm.dbg.subprograms = linkonce constant %llvm.dbg.anchor.type { i32 393216, i32 46 }, section "llvm.metadata"
@.str.file = internal constant [7 x i8] c"main.c\00", section "llvm.metadata"
@.str.other = internal constant [8 x i8] c"other.h\00", section "llvm.metadata"
@.str.dir = internal constant [5 x i8] c"src/\00", section "llvm.metadata"
@.str.producer = internal constant [3 x i8] c"cc\00", section "llvm.metadata"
@.str.name = internal constant [2 x i8] c"f\00", section "llvm.metadata"
; The header's unit comes first: the main unit is the base unit, not the
; first one.
@llvm.dbg.compile_unit.other = internal constant %llvm.dbg.compile_unit.type { i32 393233, { }* bitcast (%llvm.dbg.anchor.type* @llvm.dbg.compile_units to { }*), i32 1, i8* getelementptr ([8 x i8], [8 x i8]* @.str.other, i32 0, i32 0), i8* getelementptr ([5 x i8], [5 x i8]* @.str.dir, i32 0, i32 0), i8* getelementptr ([3 x i8], [3 x i8]* @.str.producer, i32 0, i32 0), i1 false, i8* null, { }* null, i32 2 }, section "llvm.metadata"
@llvm.dbg.compile_unit = internal constant %llvm.dbg.compile_unit.type { i32 393233, { }* bitcast (%llvm.dbg.anchor.type* @llvm.dbg.compile_units to { }*), i32 1, i8* getelementptr ([7 x i8], [7 x i8]* @.str.file, i32 0, i32 0), i8* getelementptr ([5 x i8], [5 x i8]* @.str.dir, i32 0, i32 0), i8* getelementptr ([3 x i8], [3 x i8]* @.str.producer, i32 0, i32 0), i1 true, i8* null, { }* null, i32 1 }, section "llvm.metadata"
@llvm.dbg.subprogram.early = internal constant %llvm.dbg.subprogram.type { i32 393262, { }* bitcast (%llvm.dbg.anchor.type* @llvm.dbg.subprograms to { }*), { }* bitcast (%llvm.dbg.compile_unit.type* @llvm.dbg.compile_unit to { }*), i8* getelementptr ([2 x i8], [2 x i8]* @.str.name, i32 0, i32 0), i8* getelementptr ([2 x i8], [2 x i8]* @.str.name, i32 0, i32 0), i8* null, { }* bitcast (%llvm.dbg.compile_unit.type* @llvm.dbg.compile_unit to { }*), i32 20, { }* null, i1 false, i1 true, { }* bitcast (%llvm.dbg.compile_unit.type* @llvm.dbg.compile_unit to { }*), i32 27 }, section "llvm.metadata"
@llvm.dbg.subprogram.header = internal constant %llvm.dbg.subprogram.type { i32 393262, { }* bitcast (%llvm.dbg.anchor.type* @llvm.dbg.subprograms to { }*), { }* bitcast (%llvm.dbg.compile_unit.type* @llvm.dbg.compile_unit to { }*), i8* getelementptr ([2 x i8], [2 x i8]* @.str.name, i32 0, i32 0), i8* getelementptr ([2 x i8], [2 x i8]* @.str.name, i32 0, i32 0), i8* null, { }* bitcast (%llvm.dbg.compile_unit.type* @llvm.dbg.compile_unit to { }*), i32 29, { }* null, i1 false, i1 true, { }* bitcast (%llvm.dbg.compile_unit.type* @llvm.dbg.compile_unit.other to { }*), i32 9 }, section "llvm.metadata"
@llvm.dbg.subprogram.same = internal constant %llvm.dbg.subprogram.type { i32 393262, { }* bitcast (%llvm.dbg.anchor.type* @llvm.dbg.subprograms to { }*), { }* bitcast (%llvm.dbg.compile_unit.type* @llvm.dbg.compile_unit to { }*), i8* getelementptr ([2 x i8], [2 x i8]* @.str.name, i32 0, i32 0), i8* getelementptr ([2 x i8], [2 x i8]* @.str.name, i32 0, i32 0), i8* null, { }* bitcast (%llvm.dbg.compile_unit.type* @llvm.dbg.compile_unit to { }*), i32 31, { }* null, i1 false, i1 true, { }* bitcast (%llvm.dbg.compile_unit.type* @llvm.dbg.compile_unit to { }*), i32 33 }, section "llvm.metadata"
; No end line: an unlocated return keeps no location.
@llvm.dbg.subprogram.mixed = internal constant %llvm.dbg.subprogram.type { i32 393262, { }* bitcast (%llvm.dbg.anchor.type* @llvm.dbg.subprograms to { }*), { }* bitcast (%llvm.dbg.compile_unit.type* @llvm.dbg.compile_unit to { }*), i8* getelementptr ([2 x i8], [2 x i8]* @.str.name, i32 0, i32 0), i8* getelementptr ([2 x i8], [2 x i8]* @.str.name, i32 0, i32 0), i8* null, { }* bitcast (%llvm.dbg.compile_unit.type* @llvm.dbg.compile_unit to { }*), i32 40, { }* null, i1 false, i1 true, { }* null, i32 0 }, section "llvm.metadata"

@g = global i32 0, section "B,L,B,4"

declare void @llvm.dbg.func.start({ }*)
declare void @llvm.dbg.stoppoint(i32, i32, { }*)
declare void @llvm.dbg.region.end({ }*)

define void @early_ret(i32 %x) {
entry:
  call void @llvm.dbg.func.start({ }* bitcast (%llvm.dbg.subprogram.type* @llvm.dbg.subprogram.early to { }*))
  call void @llvm.dbg.stoppoint(i32 21, i32 3, { }* bitcast (%llvm.dbg.compile_unit.type* @llvm.dbg.compile_unit to { }*))
  %c = icmp eq i32 %x, 0
  br i1 %c, label %then, label %exit

then:
  call void @llvm.dbg.stoppoint(i32 22, i32 5, { }* bitcast (%llvm.dbg.compile_unit.type* @llvm.dbg.compile_unit to { }*))
  store volatile i32 1, i32* @g
  br label %exit

exit:
  ret void
}

define void @header_end(i32 %x) {
entry:
  call void @llvm.dbg.func.start({ }* bitcast (%llvm.dbg.subprogram.type* @llvm.dbg.subprogram.header to { }*))
  call void @llvm.dbg.stoppoint(i32 30, i32 3, { }* bitcast (%llvm.dbg.compile_unit.type* @llvm.dbg.compile_unit to { }*))
  %c = icmp eq i32 %x, 0
  br i1 %c, label %then, label %exit

then:
  store volatile i32 2, i32* @g
  br label %exit

exit:
  ret void
}

define void @end_same(i32 %x) {
entry:
  call void @llvm.dbg.func.start({ }* bitcast (%llvm.dbg.subprogram.type* @llvm.dbg.subprogram.same to { }*))
  call void @llvm.dbg.stoppoint(i32 33, i32 3, { }* bitcast (%llvm.dbg.compile_unit.type* @llvm.dbg.compile_unit to { }*))
  store volatile i32 3, i32* @g
  br label %exit

exit:
  ret void
}

define void @mixed(i32 %x) {
entry:
  call void @llvm.dbg.func.start({ }* bitcast (%llvm.dbg.subprogram.type* @llvm.dbg.subprogram.mixed to { }*))
  call void @llvm.dbg.stoppoint(i32 41, i32 3, { }* bitcast (%llvm.dbg.compile_unit.type* @llvm.dbg.compile_unit to { }*))
  %c = icmp eq i32 %x, 0
  br i1 %c, label %mid, label %done

mid:
  store volatile i32 7, i32* @g
  br label %done

done:
  call void @llvm.dbg.stoppoint(i32 43, i32 3, { }* bitcast (%llvm.dbg.compile_unit.type* @llvm.dbg.compile_unit to { }*))
  store volatile i32 8, i32* @g
  ret void
}

define void @unlocated(i32 %x) {
entry:
  %c = icmp eq i32 %x, 0
  br i1 %c, label %a, label %b

a:
  store volatile i32 9, i32* @g
  br label %b

b:
  store volatile i32 10, i32* @g
  ret void
}
