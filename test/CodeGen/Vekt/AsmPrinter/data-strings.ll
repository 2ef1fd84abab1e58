; Strings: quoted runs of at most 254 characters, other bytes as two-digit
; hexadecimal values, 16 to a line.
; REQUIRES: kgen-as
; RUN: kgen-as %s -o %t.bc
; RUN: kgenvekt -march=vekt -o %t.s %t.bc
; RUN: FileCheck %s --strict-whitespace < %t.s

target datalayout = "e-p:32:32-i64:32-f64:32-n32"

@long = global [300 x i8] c"aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa", section "D,L,D,1"
@ctrl = global [20 x i8] c"\01\01\01\01\01\01\01\01\01\01\01\01\01\01\01\01\01\01\01\01", section "D,L,D,1"
@mixed = global [6 x i8] c"\22a\\b\0A\00", section "D,L,D,1"

; CHECK:      {{^}}_long:
; CHECK-NEXT: {{^}}		.byte	"{{a{254}"}}{{$}}
; CHECK-NEXT: {{^}}		.byte	"{{a{46}"}}{{$}}
; CHECK-NEXT: {{^}}_ctrl:
; CHECK-NEXT: {{^}}		.byte	{{(01H,){15}0}}1H{{$}}
; CHECK-NEXT: {{^}}		.byte	01H,01H,01H,01H{{$}}
; CHECK-NEXT: {{^}}_mixed:
; CHECK-NEXT: {{^}}		.byte	22H
; CHECK-NEXT: {{^}}		.byte	"a"
; CHECK-NEXT: {{^}}		.byte	5CH
; CHECK-NEXT: {{^}}		.byte	"b"
; CHECK-NEXT: {{^}}		.byte	0AH,00H
