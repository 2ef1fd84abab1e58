; With -source-output the C source is interleaved as comment lines: each
; line once, right-aligned line numbers of width 8, the lines between two
; functions before the second one's first traced line, nothing for a line
; already shown, another compile unit or a function without start or end
; location, and the rest of the file after the last function. The compile unit names
; the file relative to the working directory.
; REQUIRES: kgen-as
; RUN: kgen-as %s -o %t.bc
; RUN: cd %S && kgenvekt -march=vekt -source-output -o %t.s %t.bc
; RUN: FileCheck %s --strict-whitespace < %t.s
; RUN: cd %S && kgenvekt -march=vekt -o %t.off.s %t.bc
; RUN: FileCheck %s --check-prefix=OFF < %t.off.s
; A source file that cannot be read is message 40027; no output remains.
; RUN: rm -rf %t.dir && mkdir %t.dir && cd %t.dir && \
; RUN:   not kgenvekt -march=vekt -source-output -o %t.fail.s %t.bc 2>&1 \
; RUN:   | FileCheck %s --check-prefix=MISSING
; RUN: not test -e %t.fail.s
; With -enable-debug-info the same stop points give line directives instead:
; one per change of file or line, the directory joined to the file name.
; RUN: kgenvekt -march=vekt -enable-debug-info -o - %t.bc \
; RUN:   | FileCheck %s --check-prefix=LINE --strict-whitespace

; CHECK:      {{^}};LineNo. C-SOURCE STATEMENT{{$}}
; CHECK-EMPTY:
; CHECK-NEXT: {{.*}}.SECTION{{.*}}{{$}}
; CHECK-NEXT: {{^}}_nodebug:{{$}}
; CHECK-NOT:  {{^}};
; CHECK:      {{^}}_noend:{{$}}
; CHECK-NOT:  {{^}};
; CHECK:      {{^}}_add:{{$}}
; CHECK-NEXT: {{.*}}.STACK{{.*}}{{$}}
; CHECK-NEXT: {{^}};       1 /* Fixture of the source trace. */{{$}}
; CHECK-NEXT: {{^}};       2 int g;{{$}}
; CHECK-NEXT: {{^}};       3 {{$}}
; CHECK-NEXT: {{^}};       4 int add(int a, int b){{$}}
; CHECK-NEXT: {{^}};       5 {{[{]$}}
; CHECK-NEXT: {{^}};       6   return a + b;{{$}}
; CHECK-NEXT: {{.*}}ADD R2, R1{{$}}
; CHECK-NEXT: {{.*}}RTS{{$}}
; CHECK-NEXT: {{^}}_twice:{{$}}
; CHECK-NEXT: {{.*}}.STACK{{.*}}{{$}}
; CHECK-NEXT: {{^}};       7 }{{$}}
; CHECK-NEXT: {{^}};       8 {{$}}
; CHECK-NEXT: {{^}};       9 /* between the functions */{{$}}
; CHECK-NEXT: {{^}};      10 int twice(int x){{$}}
; CHECK-NEXT: {{^}};      11 {{[{]$}}
; CHECK-NEXT: {{^}};      12   int y = x * 2;{{$}}
; CHECK-NEXT: {{.*}}SHLL #01H, R1{{$}}
; CHECK-NEXT: {{^}};      13   g = y;{{$}}
; CHECK-NEXT: {{.*}}MOV.L #_g, R2{{$}}
; CHECK-NEXT: {{.*}}MOV.L R1, [R2]{{$}}
; The store at line 16 of the other unit and the one back at line 12 show
; nothing.
; CHECK-NEXT: {{.*}}MOV.L #00000010H, [R2]{{$}}
; CHECK-NEXT: {{.*}}MOV.L #0000000CH, [R2]{{$}}
; CHECK-NEXT: {{^}};      14   return y;{{$}}
; CHECK-NEXT: {{.*}}RTS{{$}}
; The rest of the file comes at module end, before the data sections.
; CHECK-NEXT: {{^}};      15 }{{$}}
; CHECK-NEXT: {{^}};      16 /* after the last function */{{$}}
; CHECK-NEXT: {{^}};      17 int tail;{{$}}
; CHECK-NEXT: {{.*}}.SECTION{{.*}}B,DATA{{.*}}{{$}}

; OFF-NOT: ;

; LINE-LABEL: {{^}}_twice:
; LINE-NEXT:  {{^}}		.STACK	_twice=0
; LINE-NEXT:  {{^}}		.LINE  "Inputssource-trace.c",12
; LINE-NEXT:  {{^}}		SHLL #01H, R1
; LINE-NEXT:  {{^}}		.LINE  "Inputssource-trace.c",13
; LINE-NEXT:  {{^}}		MOV.L #_g, R2
; LINE-NEXT:  {{^}}		MOV.L R1, [R2]
; LINE-NEXT:  {{^}}		.LINE  "Inputsother.h",16
; LINE-NEXT:  {{^}}		MOV.L #00000010H, [R2]
; LINE-NEXT:  {{^}}		.LINE  "Inputssource-trace.c",12
; LINE-NEXT:  {{^}}		MOV.L #0000000CH, [R2]
; LINE-NEXT:  {{^}}		.LINE  "Inputssource-trace.c",14
; LINE-NEXT:  {{^}}		RTS

; MISSING: F0540027:Cannot read file "Inputs/source-trace.c".

target datalayout = "e-p:32:32:32-i1:8:8-i8:8:8-i16:16:16-i32:32:32-i64:32:32-f32:32:32-f64:32:32-n32"

; Debug descriptors as the front end writes them.
%llvm.dbg.anchor.type = type { i32, i32 }
%llvm.dbg.compile_unit.type = type { i32, { }*, i32, i8*, i8*, i8*, i1, i8*, { }*, i32 }
%llvm.dbg.subprogram.type = type { i32, { }*, { }*, i8*, i8*, i8*, { }*, i32, { }*, i1, i1, { }*, i32 }

@llvm.dbg.compile_units = linkonce constant %llvm.dbg.anchor.type { i32 393216, i32 17 }, section "llvm.metadata"
@llvm.dbg.subprograms = linkonce constant %llvm.dbg.anchor.type { i32 393216, i32 46 }, section "llvm.metadata"
@.str.file = internal constant [15 x i8] c"source-trace.c\00", section "llvm.metadata"
@.str.dir = internal constant [7 x i8] c"Inputs\00", section "llvm.metadata"
@.str.other = internal constant [8 x i8] c"other.h\00", section "llvm.metadata"
@.str.producer = internal constant [3 x i8] c"cc\00", section "llvm.metadata"
@.str.add = internal constant [4 x i8] c"add\00", section "llvm.metadata"
@.str.twice = internal constant [6 x i8] c"twice\00", section "llvm.metadata"
@llvm.dbg.compile_unit = internal constant %llvm.dbg.compile_unit.type { i32 393233, { }* bitcast (%llvm.dbg.anchor.type* @llvm.dbg.compile_units to { }*), i32 1, i8* getelementptr ([15 x i8], [15 x i8]* @.str.file, i32 0, i32 0), i8* getelementptr ([7 x i8], [7 x i8]* @.str.dir, i32 0, i32 0), i8* getelementptr ([3 x i8], [3 x i8]* @.str.producer, i32 0, i32 0), i1 true, i8* null, { }* null, i32 1 }, section "llvm.metadata"
@llvm.dbg.compile_unit.other = internal constant %llvm.dbg.compile_unit.type { i32 393233, { }* bitcast (%llvm.dbg.anchor.type* @llvm.dbg.compile_units to { }*), i32 1, i8* getelementptr ([8 x i8], [8 x i8]* @.str.other, i32 0, i32 0), i8* getelementptr ([7 x i8], [7 x i8]* @.str.dir, i32 0, i32 0), i8* getelementptr ([3 x i8], [3 x i8]* @.str.producer, i32 0, i32 0), i1 false, i8* null, { }* null, i32 2 }, section "llvm.metadata"
@llvm.dbg.subprogram.add = internal constant %llvm.dbg.subprogram.type { i32 393262, { }* bitcast (%llvm.dbg.anchor.type* @llvm.dbg.subprograms to { }*), { }* bitcast (%llvm.dbg.compile_unit.type* @llvm.dbg.compile_unit to { }*), i8* getelementptr ([4 x i8], [4 x i8]* @.str.add, i32 0, i32 0), i8* getelementptr ([4 x i8], [4 x i8]* @.str.add, i32 0, i32 0), i8* null, { }* bitcast (%llvm.dbg.compile_unit.type* @llvm.dbg.compile_unit to { }*), i32 4, { }* null, i1 false, i1 true, { }* bitcast (%llvm.dbg.compile_unit.type* @llvm.dbg.compile_unit to { }*), i32 7 }, section "llvm.metadata"
@llvm.dbg.subprogram.noend = internal constant %llvm.dbg.subprogram.type { i32 393262, { }* bitcast (%llvm.dbg.anchor.type* @llvm.dbg.subprograms to { }*), { }* bitcast (%llvm.dbg.compile_unit.type* @llvm.dbg.compile_unit to { }*), i8* getelementptr ([4 x i8], [4 x i8]* @.str.add, i32 0, i32 0), i8* getelementptr ([4 x i8], [4 x i8]* @.str.add, i32 0, i32 0), i8* null, { }* bitcast (%llvm.dbg.compile_unit.type* @llvm.dbg.compile_unit to { }*), i32 2, { }* null, i1 false, i1 true, { }* null, i32 0 }, section "llvm.metadata"
@llvm.dbg.subprogram.twice = internal constant %llvm.dbg.subprogram.type { i32 393262, { }* bitcast (%llvm.dbg.anchor.type* @llvm.dbg.subprograms to { }*), { }* bitcast (%llvm.dbg.compile_unit.type* @llvm.dbg.compile_unit to { }*), i8* getelementptr ([6 x i8], [6 x i8]* @.str.twice, i32 0, i32 0), i8* getelementptr ([6 x i8], [6 x i8]* @.str.twice, i32 0, i32 0), i8* null, { }* bitcast (%llvm.dbg.compile_unit.type* @llvm.dbg.compile_unit to { }*), i32 10, { }* null, i1 false, i1 true, { }* bitcast (%llvm.dbg.compile_unit.type* @llvm.dbg.compile_unit to { }*), i32 15 }, section "llvm.metadata"

@g = global i32 0, section "B,L,B,4"

declare void @llvm.dbg.func.start({ }*)
declare void @llvm.dbg.stoppoint(i32, i32, { }*)
declare void @llvm.dbg.region.end({ }*)

; No function-start marker: its stop points show nothing.
define void @nodebug() {
entry:
  call void @llvm.dbg.stoppoint(i32 3, i32 1, { }* bitcast (%llvm.dbg.compile_unit.type* @llvm.dbg.compile_unit to { }*))
  store volatile i32 3, i32* @g
  ret void
}

; No end location: nothing is shown, and the file is still read for the
; next function of the unit.
define void @noend() {
entry:
  call void @llvm.dbg.func.start({ }* bitcast (%llvm.dbg.subprogram.type* @llvm.dbg.subprogram.noend to { }*))
  call void @llvm.dbg.stoppoint(i32 2, i32 1, { }* bitcast (%llvm.dbg.compile_unit.type* @llvm.dbg.compile_unit to { }*))
  store volatile i32 2, i32* @g
  ret void
}

define i32 @add(i32 %a, i32 %b) {
entry:
  call void @llvm.dbg.func.start({ }* bitcast (%llvm.dbg.subprogram.type* @llvm.dbg.subprogram.add to { }*))
  call void @llvm.dbg.stoppoint(i32 6, i32 3, { }* bitcast (%llvm.dbg.compile_unit.type* @llvm.dbg.compile_unit to { }*))
  %s = add i32 %a, %b
  call void @llvm.dbg.region.end({ }* bitcast (%llvm.dbg.subprogram.type* @llvm.dbg.subprogram.add to { }*))
  ret i32 %s
}

define i32 @twice(i32 %x) {
entry:
  call void @llvm.dbg.func.start({ }* bitcast (%llvm.dbg.subprogram.type* @llvm.dbg.subprogram.twice to { }*))
  call void @llvm.dbg.stoppoint(i32 12, i32 3, { }* bitcast (%llvm.dbg.compile_unit.type* @llvm.dbg.compile_unit to { }*))
  %y = shl i32 %x, 1
  call void @llvm.dbg.stoppoint(i32 13, i32 3, { }* bitcast (%llvm.dbg.compile_unit.type* @llvm.dbg.compile_unit to { }*))
  store volatile i32 %y, i32* @g
  call void @llvm.dbg.stoppoint(i32 16, i32 1, { }* bitcast (%llvm.dbg.compile_unit.type* @llvm.dbg.compile_unit.other to { }*))
  store volatile i32 16, i32* @g
  call void @llvm.dbg.stoppoint(i32 12, i32 3, { }* bitcast (%llvm.dbg.compile_unit.type* @llvm.dbg.compile_unit to { }*))
  store volatile i32 12, i32* @g
  call void @llvm.dbg.stoppoint(i32 14, i32 3, { }* bitcast (%llvm.dbg.compile_unit.type* @llvm.dbg.compile_unit to { }*))
  call void @llvm.dbg.region.end({ }* bitcast (%llvm.dbg.subprogram.type* @llvm.dbg.subprogram.twice to { }*))
  ret i32 %y
}
