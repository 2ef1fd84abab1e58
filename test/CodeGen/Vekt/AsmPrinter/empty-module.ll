; A module without data, functions or tables ends with .END alone.
; REQUIRES: kgen-as
; RUN: kgen-as %s -o %t.bc
; RUN: kgenvekt -march=vekt -o %t.s %t.bc
; RUN: FileCheck %s --strict-whitespace < %t.s
; RUN: count 1 < %t.s
; RUN: kgenvekt -march=vekt -vekt-base-rom=R13 -vekt-base-ram=R12 -o %t.top.s %t.bc
; RUN: FileCheck %s --check-prefix=TOP --strict-whitespace < %t.top.s

target datalayout = "e-p:32:32-i64:32-f64:32-n32"

; CHECK: {{^}}		.END{{$}}
; TOP:      {{^}}		.glb	__ROM_TOP
; TOP-NEXT: {{^}}		.glb	__RAM_TOP
; TOP-NEXT: {{^}}		.END
