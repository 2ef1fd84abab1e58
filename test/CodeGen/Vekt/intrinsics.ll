; REQUIRES: kgen-as
; The Vekt scalar intrinsics: processor control, control-register reads and
; writes, the interrupt priority level, rotates, reversals, minimum and
; maximum.
; RUN: split-file %s %t
; RUN: kgen-as %t/select.ll -o %t/select.bc
; RUN: kgenvekt -march=vekt -o - %t/select.bc | FileCheck %s
; RUN: kgen-as %t/ipl.ll -o %t/ipl.bc
; RUN: kgenvekt -march=vekt -o - %t/ipl.bc | FileCheck --check-prefix=IPL %s
; RUN: kgenvekt -march=vekt -vekt-patch=vektq -o - %t/ipl.bc \
; RUN:   | FileCheck --check-prefix=VEKTQ %s

; A constant argument out of range ends the run with message 44802 and
; leaves no output file: level 16, level 8 on a vektq device, vector 256
; and a vector number that is not a constant.
; RUN: kgen-as %t/ipl16.ll -o %t/ipl16.bc
; RUN: kgen-as %t/ipl8.ll -o %t/ipl8.bc
; RUN: kgen-as %t/int256.ll -o %t/int256.bc
; RUN: kgen-as %t/intvar.ll -o %t/intvar.bc
; RUN: not kgenvekt -march=vekt -o %t/out.s %t/ipl16.bc 2>&1 \
; RUN:   | FileCheck --check-prefix=RANGE %s
; RUN: not ls %t/out.s
; RUN: kgenvekt -march=vekt -o - %t/ipl8.bc | FileCheck --check-prefix=IPL8 %s
; RUN: not kgenvekt -march=vekt -vekt-patch=vektq -o %t/out.s %t/ipl8.bc 2>&1 \
; RUN:   | FileCheck --check-prefix=RANGE %s
; RUN: not ls %t/out.s
; RUN: not kgenvekt -march=vekt -o %t/out.s %t/int256.bc 2>&1 \
; RUN:   | FileCheck --check-prefix=RANGE %s
; RUN: not ls %t/out.s
; RUN: not kgenvekt -march=vekt -o %t/out.s %t/intvar.bc 2>&1 \
; RUN:   | FileCheck --check-prefix=RANGE %s
; RUN: not ls %t/out.s
; RANGE: F0544802:The value of the parameter for the in-line function is outside the defined range.
; IPL8: MVTIPL #08H

;--- select.ll
target datalayout = "e-p:32:32:32-i1:8:8-i8:8:8-i16:16:16-i32:32:32-i64:32:32-f32:32:32-f64:32:32-n32"
declare void @llvm.vekt.brk()
declare void @llvm.vekt.nop()
declare void @llvm.vekt.wait()
declare void @llvm.vekt.clrpsw_i()
declare void @llvm.vekt.setpsw_i()
declare void @llvm.vekt.int_exception(i32)
declare void @llvm.vekt.set_psw(i32)
declare void @llvm.vekt.set_fpsw(i32)
declare void @llvm.vekt.set_dpsw(i32)
declare void @llvm.vekt.set_isp(i8*)
declare i32 @llvm.vekt.get_psw()
declare i32 @llvm.vekt.get_fpsw()
declare i32 @llvm.vekt.get_decnt()
declare i8* @llvm.vekt.get_usp()
declare i32 @llvm.vekt.revl(i32)
declare i32 @llvm.vekt.revw(i32) readnone
declare i32 @llvm.vekt.rolc(i32)
declare i32 @llvm.vekt.rorc(i32)
declare i32 @llvm.vekt.rotl(i32, i32)
declare i32 @llvm.vekt.rotr(i32, i32) readnone
declare i32 @llvm.vekt.max(i32, i32)
declare i32 @llvm.vekt.min(i32, i32) readnone
declare void @llvm.vekt.chg_pmusr()

; CHECK-LABEL: _control:
; CHECK-NEXT: .STACK
; CHECK-NEXT: BRK
; CHECK-NEXT: NOP
; CHECK-NEXT: WAIT
; CHECK-NEXT: CLRPSW I
; CHECK-NEXT: SETPSW I
; CHECK-NEXT: INT #0FFH
; CHECK-NEXT: MVTC R1, PSW
; CHECK-NEXT: MVTC R1, FPSW
; CHECK-NEXT: MVTDC R1, DPSW
; CHECK-NEXT: MVTC R2, ISP
; CHECK-NEXT: RTS
define void @control(i32 %x, i8* %p) {
  call void @llvm.vekt.brk()
  call void @llvm.vekt.nop()
  call void @llvm.vekt.wait()
  call void @llvm.vekt.clrpsw_i()
  call void @llvm.vekt.setpsw_i()
  call void @llvm.vekt.int_exception(i32 255)
  call void @llvm.vekt.set_psw(i32 %x)
  call void @llvm.vekt.set_fpsw(i32 %x)
  call void @llvm.vekt.set_dpsw(i32 %x)
  call void @llvm.vekt.set_isp(i8* %p)
  ret void
}

; The reads stay in order with the writes around them.
; CHECK-LABEL: _reads:
; CHECK:      MVFC PSW, [[A:R[0-9]+]]
; CHECK:      MVFC FPSW, [[B:R[0-9]+]]
; CHECK:      MVTC {{R[0-9]+}}, PSW
; CHECK:      MVFDC DECNT,
; CHECK-LABEL: _usp:
; CHECK:      MVFC USP, R1
define i32 @reads(i32 %x) {
  %a = call i32 @llvm.vekt.get_psw()
  %b = call i32 @llvm.vekt.get_fpsw()
  call void @llvm.vekt.set_psw(i32 %x)
  %c = call i32 @llvm.vekt.get_decnt()
  %s = add i32 %a, %b
  %t = add i32 %s, %c
  ret i32 %t
}
define i8* @usp() {
  %a = call i8* @llvm.vekt.get_usp()
  ret i8* %a
}

; A rotate amount of 0 to 31 is an immediate; any other amount, negative
; constants included, is passed in a register.
; CHECK-LABEL: _ops:
; CHECK:      REVL R1, R1
; CHECK-NEXT: REVW R1, R1
; CHECK-NEXT: ROLC R1
; CHECK-NEXT: RORC R1
; CHECK-NEXT: ROTL #1FH, R1
; CHECK-NEXT: MOV.L #00000020H, [[N32:R[0-9]+]]
; CHECK-NEXT: ROTL [[N32]], R1
; CHECK-NEXT: ROTR R2, R1
; CHECK-NEXT: MOV.L #0FFFFFFFFH, [[M1:R[0-9]+]]
; CHECK-NEXT: ROTR [[M1]], R1
; CHECK-NEXT: ROTR #00H, R1
; CHECK-NEXT: RTS
define i32 @ops(i32 %x, i32 %n) {
  %a = call i32 @llvm.vekt.revl(i32 %x)
  %b = call i32 @llvm.vekt.revw(i32 %a)
  %c = call i32 @llvm.vekt.rolc(i32 %b)
  %d = call i32 @llvm.vekt.rorc(i32 %c)
  %e = call i32 @llvm.vekt.rotl(i32 %d, i32 31)
  %f = call i32 @llvm.vekt.rotl(i32 %e, i32 32)
  %g = call i32 @llvm.vekt.rotr(i32 %f, i32 %n)
  %h = call i32 @llvm.vekt.rotr(i32 %g, i32 -1)
  %i = call i32 @llvm.vekt.rotr(i32 %h, i32 0)
  ret i32 %i
}

; CHECK-LABEL: _minmax:
; CHECK:      MAX R2, R1
; CHECK-NEXT: MIN R3, R1
define i32 @minmax(i32 %a, i32 %b, i32 %c) {
  %x = call i32 @llvm.vekt.max(i32 %a, i32 %b)
  %y = call i32 @llvm.vekt.min(i32 %x, i32 %c)
  ret i32 %y
}

; The change to user mode is skipped when PSW's mode bit is already set.
; CHECK-LABEL: _user:
; CHECK:      MVFC PSW, [[P:R[0-9]+]]
; CHECK-NEXT: BTST #14H, [[P]]
; CHECK-NEXT: BNE [[DONE:LBB[0-9_]+]]
; CHECK:      OR #00100000H, [[P]]
; CHECK-NEXT: PUSH.L [[P]]
; CHECK-NEXT: [[HERE:L[0-9_]+]]:
; CHECK-NEXT: MVFC PC, [[T:R[0-9]+]]
; CHECK-NEXT: ADD #[[DONE]]-[[HERE]], [[T]]
; CHECK-NEXT: PUSH.L [[T]]
; CHECK-NEXT: RTE
; CHECK-NEXT: [[DONE]]:
; CHECK-NEXT: NOP
define void @user() {
  call void @llvm.vekt.chg_pmusr()
  call void @llvm.vekt.nop()
  ret void
}

;--- ipl.ll
target datalayout = "e-p:32:32:32-i1:8:8-i8:8:8-i16:16:16-i32:32:32-i64:32:32-f32:32:32-f64:32:32-n32"
declare void @llvm.vekt.set_ipl(i32)
declare i32 @llvm.vekt.get_ipl()

; A constant level is the MVTIPL immediate; on a vektq device only 0 to 7 exist in
; PSW bits 24 to 26, and a constant level is written through the PSW too.
; IPL-LABEL: _set_const:
; IPL:       MVTIPL #07H
; VEKTQ-LABEL: _set_const:
; VEKTQ-NOT: MVTIPL
; VEKTQ:     MVFC PSW, [[P:R[0-9]+]]
; VEKTQ-NEXT: OR #07000000H, [[P]]
; VEKTQ-NEXT: MVTC [[P]], PSW
define void @set_const() {
  call void @llvm.vekt.set_ipl(i32 7)
  ret void
}

; A variable level replaces the PSW's level field with its low bits.
; IPL-LABEL: _set_var:
; IPL:       MVFC PSW, [[P:R[0-9]+]]
; IPL-NEXT:  AND #0F0FFFFFFH, [[P]]
; IPL-NEXT:  SHLL #1CH, R1
; IPL-NEXT:  SHLR #04H, R1
; IPL-NEXT:  OR [[P]], R1
; IPL-NEXT:  MVTC R1, PSW
; VEKTQ-LABEL: _set_var:
; VEKTQ:     AND #0F8FFFFFFH,
; VEKTQ-NEXT: SHLL #1DH, R1
; VEKTQ-NEXT: SHLR #05H, R1
define void @set_var(i32 %x) {
  call void @llvm.vekt.set_ipl(i32 %x)
  ret void
}

; IPL-LABEL: _get:
; IPL:       MVFC PSW, R1
; IPL-NEXT:  REVL R1, R1
; IPL-NEXT:  AND #0FH, R1
; VEKTQ-LABEL: _get:
; VEKTQ:     AND #07H, R1
define i32 @get() {
  %l = call i32 @llvm.vekt.get_ipl()
  ret i32 %l
}

;--- ipl16.ll
target datalayout = "e-p:32:32:32-i1:8:8-i8:8:8-i16:16:16-i32:32:32-i64:32:32-f32:32:32-f64:32:32-n32"
declare void @llvm.vekt.set_ipl(i32)
define void @f() {
  call void @llvm.vekt.set_ipl(i32 16)
  ret void
}

;--- ipl8.ll
target datalayout = "e-p:32:32:32-i1:8:8-i8:8:8-i16:16:16-i32:32:32-i64:32:32-f32:32:32-f64:32:32-n32"
declare void @llvm.vekt.set_ipl(i32)
define void @f() {
  call void @llvm.vekt.set_ipl(i32 8)
  ret void
}

;--- int256.ll
target datalayout = "e-p:32:32:32-i1:8:8-i8:8:8-i16:16:16-i32:32:32-i64:32:32-f32:32:32-f64:32:32-n32"
declare void @llvm.vekt.int_exception(i32)
define void @f() {
  call void @llvm.vekt.int_exception(i32 256)
  ret void
}

;--- intvar.ll
target datalayout = "e-p:32:32:32-i1:8:8-i8:8:8-i16:16:16-i32:32:32-i64:32:32-f32:32:32-f64:32:32-n32"
declare void @llvm.vekt.int_exception(i32)
define void @f(i32 %x) {
  call void @llvm.vekt.int_exception(i32 %x)
  ret void
}
