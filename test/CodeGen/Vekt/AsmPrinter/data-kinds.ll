; Global data of every kind, through the whole back end. Sections with
; the opposite byte order swap the two words of 64-bit values.
; REQUIRES: kgen-as
; RUN: kgen-as %s -o %t.bc
; RUN: kgenvekt -march=vekt -o %t.s %t.bc
; RUN: FileCheck %s --strict-whitespace < %t.s

target datalayout = "e-p:32:32-i64:32-f64:32-n32"

@i8v = global i8 -96, section "D,L,D,1"
@i16v = global i16 10, section "D,L,D,1"
@i32v = global i32 -1, section "D,L,D,1"
@i64v = global i64 4294967298, section "D,L,D,1"
@dbl = global double 1.0, section "D,L,D,1"
@flt = global float 2.5, section "D,L,D,1"
@str = global [4 x i8] c"Hi\0A\00", section "D,L,D,1"
@st = global { i8, i32 } { i8 0, i32 7 }, section "D,L,D,1"
@zst = global { i16, i16, i16 } zeroinitializer, section "D,L,D,1"
@arr = global [10 x i32] [i32 1, i32 2, i32 3, i32 4, i32 5, i32 6, i32 7, i32 8, i32 9, i32 10], section "D,L,D,1"
@darr = global [2 x double] [double 1.0, double 2.0], section "D,L,D,1"
@parr = global [2 x i32*] [i32* @i32v, i32* null], section "D,L,D,1"
@p = global i32* getelementptr (i32, i32* @i32v, i32 2), section "D,L,D,1"
@q = global i32* getelementptr (i32, i32* @i32v, i32 -1), section "D,L,D,1"
@t = global i16 ptrtoint (i32* @i32v to i16), section "D,L,D,1"
@z64 = global i64 0, section "D,L,D,1"
@big64 = global i64 4294967298, section "D,B,DBIG,1"
@bigdbl = global double 1.0, section "D,B,DBIG,1"

; CHECK-LABEL: {{^}}		.SECTION	D,ROMDATA,ALIGN=4
; CHECK-NEXT: {{^}}_i8v:
; CHECK-NEXT: {{^}}		.byte	0A0H
; CHECK-NEXT: {{^}}		.byte	00H
; CHECK-NEXT: {{^}}_i16v:
; CHECK-NEXT: {{^}}		.word	000AH
; CHECK-NEXT: {{^}}_i32v:
; CHECK-NEXT: {{^}}		.lword	0FFFFFFFFH
; CHECK-NEXT: {{^}}_i64v:
; CHECK-NEXT: {{^}}		.lword	00000002H,00000001H
; CHECK-NEXT: {{^}}_dbl:
; CHECK-NEXT: {{^}}		.lword	00000000H	; double least significant word 1
; CHECK-NEXT: {{^}}		.lword	3FF00000H	; double most significant word 1
; CHECK-NEXT: {{^}}_flt:
; CHECK-NEXT: {{^}}		.lword	40200000H	; float 2.5
; CHECK-NEXT: {{^}}_str:
; CHECK-NEXT: {{^}}		.byte	"Hi"
; CHECK-NEXT: {{^}}		.byte	0AH,00H
; CHECK-NEXT: {{^}}_st:
; CHECK-NEXT: {{^}}		.byte	00H
; CHECK-NEXT: {{^}}		.byte	00H,00H,00H
; CHECK-NEXT: {{^}}		.lword	00000007H
; CHECK-NEXT: {{^}}_zst:
; CHECK-NEXT: {{^}}		.byte	00H,00H,00H,00H,00H,00H
; CHECK-NEXT: {{^}}		.word	0000H
; CHECK-NEXT: {{^}}_arr:
; CHECK-NEXT: {{^}}		.lword	00000001H,00000002H,00000003H,00000004H,00000005H,00000006H,00000007H,00000008H
; CHECK-NEXT: {{^}}		.lword	00000009H,0000000AH
; CHECK-NEXT: {{^}}_darr:
; CHECK-NEXT: {{^}}		.lword	00000000H,3FF00000H,00000000H,40000000H	; double 1,2
; CHECK-NEXT: {{^}}_parr:
; CHECK-NEXT: {{^}}		.lword	_i32v
; CHECK-NEXT: {{^}}		.lword	00000000H
; CHECK-NEXT: {{^}}_p:
; CHECK-NEXT: {{^}}		.lword	(_i32v) + 8
; CHECK-NEXT: {{^}}_q:
; CHECK-NEXT: {{^}}		.lword	(_i32v) - 4
; CHECK-NEXT: {{^}}_t:
; CHECK-NEXT: {{^}}		.word	(_i32v) & 0FFFFH
; CHECK-NEXT: {{^}}		.word	0000H
; CHECK-NEXT: {{^}}_z64:
; CHECK-NEXT: {{^}}		.lword	00000000H,00000000H
; CHECK-NEXT: {{^}}		.SECTION	DBIG,ROMDATA,ALIGN=4
; CHECK-NEXT: {{^}}		.ENDIAN		BIG
; CHECK-NEXT: {{^}}_big64:
; CHECK-NEXT: {{^}}		.lword	00000001H,00000002H
; CHECK-NEXT: {{^}}_bigdbl:
; CHECK-NEXT: {{^}}		.lword	3FF00000H	; double most significant word 1
; CHECK-NEXT: {{^}}		.lword	00000000H	; double least significant word 1
; CHECK-NEXT: {{^}}		.END
