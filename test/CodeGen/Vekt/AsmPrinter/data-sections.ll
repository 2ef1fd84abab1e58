; The order of the data sections, their directives, the fill before
; aligned variables and the reservations of uninitialised data.
; REQUIRES: kgen-as
; RUN: kgen-as %s -o %t.bc
; RUN: kgenvekt -march=vekt -o %t.s %t.bc
; RUN: FileCheck %s --strict-whitespace < %t.s

target datalayout = "e-p:32:32-i64:32-f64:32-n32"

@b1 = global i8 0, section "B,L,B,1"
@b4 = global i32 0, section "B,L,B,1"
@bd = global double 0.0, align 8, section "B,L,B,1"
@bs = global [3 x i8] zeroinitializer, section "B,L,B,1"
@bw = global { i16, i16, i16 } zeroinitializer, section "B,L,B,1"
@d1 = global i8 1, section "D,L,D,1"
@d4 = global i32 2, section "D,L,D,1"
@vtbl = constant i32 3, section "C,L,C$VTBL,4"
@init = constant i32 4, section "C,L,C$INIT,4"
@user = constant i32 5, section "C,L,MYCONST,4"
@c1 = constant i8 6, section "C,L,C_1,1S"
@c2 = constant i16 7, section "C,L,C_2,2S"
@c4 = constant i32 8, section "C,L,C,4"

; Declarations come first, in module order.
; CHECK:      {{^}}		.glb	_b1
; CHECK:      {{^}}		.glb	_c4
; CHECK-NEXT: {{^}}		.SECTION	C,ROMDATA,ALIGN=4
; CHECK-NEXT: {{^}}_c4:
; CHECK-NEXT: {{^}}		.lword	00000008H
; CHECK-NEXT: {{^}}		.SECTION	C_2,ROMDATA,ALIGN=2
; CHECK-NEXT: {{^}}_c2:
; CHECK-NEXT: {{^}}		.word	0007H
; CHECK-NEXT: {{^}}		.SECTION	C_1,ROMDATA
; CHECK-NEXT: {{^}}_c1:
; CHECK-NEXT: {{^}}		.byte	06H
; CHECK-NEXT: {{^}}		.SECTION	MYCONST,ROMDATA,ALIGN=4
; CHECK:      {{^}}		.SECTION	C$VTBL,ROMDATA,ALIGN=4
; CHECK:      {{^}}		.SECTION	C$INIT,ROMDATA,ALIGN=4
; CHECK:      {{^}}		.SECTION	D,ROMDATA,ALIGN=4
; CHECK-NEXT: {{^}}_d1:
; CHECK-NEXT: {{^}}		.byte	01H
; CHECK-NEXT: {{^}}		.byte	00H
; CHECK-NEXT: {{^}}		.word	0000H
; CHECK-NEXT: {{^}}_d4:
; CHECK-NEXT: {{^}}		.lword	00000002H
; CHECK-NEXT: {{^}}		.SECTION	B,DATA,ALIGN=8
; CHECK-NEXT: {{^}}_b1:
; CHECK-NEXT: {{^}}		.blkb	1
; CHECK-NEXT: {{^}}		.blkb	1
; CHECK-NEXT: {{^}}		.blkw	1
; CHECK-NEXT: {{^}}_b4:
; CHECK-NEXT: {{^}}		.blkl	1
; CHECK-NEXT: {{^}}_bd:
; CHECK-NEXT: {{^}}		.blkl	2
; CHECK-NEXT: {{^}}_bs:
; CHECK-NEXT: {{^}}		.blkb	3
; CHECK-NEXT: {{^}}		.blkb	1
; CHECK-NEXT: {{^}}_bw:
; CHECK-NEXT: {{^}}		.blkw	3
; CHECK-NEXT: {{^}}		.END
