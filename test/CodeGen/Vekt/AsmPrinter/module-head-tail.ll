; The comment-information file is copied to the top of the output (a last
; line without line feed gets one); the initialising .ASSERT line comes
; before .END; a comment file that cannot be opened is message 40300.
; REQUIRES: kgen-as
; RUN: kgen-as %s -o %t.bc
; RUN: printf ';first\n;second' > %t.info
; RUN: kgenvekt -march=vekt -vekt-comment-info=%t.info -vekt-kosmo-preinit-mrc \
; RUN:   -o %t.s %t.bc
; RUN: FileCheck %s --strict-whitespace < %t.s
; RUN: not kgenvekt -march=vekt -vekt-comment-info=%t.missing -o %t.fail.s %t.bc \
; RUN:   2>&1 | FileCheck %s --check-prefix=MISSING
; RUN: not test -e %t.fail.s

target datalayout = "e-p:32:32-i64:32-f64:32-n32"

@v = global i8 1, section "D,L,D,1"

; CHECK:      {{^}};first{{$}}
; CHECK-NEXT: {{^}};second{{$}}
; CHECK-NEXT: {{^}}		.glb	_v
; CHECK:      {{^}}		.ASSERT	'' > ..file@.mrc
; CHECK-NEXT: {{^}}		.END

; MISSING: F0540300:
