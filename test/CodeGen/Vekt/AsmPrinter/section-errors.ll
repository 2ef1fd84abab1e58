; Variables that disagree about their section: a kind mismatch is an error
; that leaves no output file; a byte-order mismatch is a warning and the
; variable joins the section as recorded first.
; REQUIRES: kgen-as
; RUN: split-file %s %t
; RUN: kgen-as %t/kind.ll -o %t/kind.bc
; RUN: not kgenvekt -march=vekt -o %t/kind.s %t/kind.bc 2>&1 | FileCheck %s --check-prefix=KIND
; RUN: not test -e %t/kind.s
; RUN: kgen-as %t/endian.ll -o %t/endian.bc
; The warning sets return code 1.
; RUN: not kgenvekt -march=vekt -o %t/endian.s %t/endian.bc 2>&1 | FileCheck %s --check-prefix=ENDIAN
; RUN: FileCheck %s --check-prefix=ENDIAN-ASM < %t/endian.s

; KIND: E0544240:
; KIND-SAME: "S"
; ENDIAN: W0544002:{{.*}}"S"{{.*}}"little"
; ENDIAN-ASM:      .SECTION S,ROMDATA,ALIGN=4
; ENDIAN-ASM-NEXT: _a:
; ENDIAN-ASM-NEXT: .lword 00000001H
; ENDIAN-ASM-NEXT: _b:
; ENDIAN-ASM-NEXT: .lword 00000002H

;--- kind.ll
target datalayout = "e-p:32:32-i64:32-f64:32-n32"
@a = global i32 1, section "D,L,S,4"
@b = global i32 0, section "B,L,S,4"

;--- endian.ll
target datalayout = "e-p:32:32-i64:32-f64:32-n32"
@a = global i32 1, section "D,L,S,4"
@b = global i32 2, section "D,B,S,4"
