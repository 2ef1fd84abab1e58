; REQUIRES: kgen-as
; At level speed with the DSP instructions on ISA versions 2 and 3, a loop
; summing 16-bit products accumulates them in A1: the preheader loads the
; initial sum into A1, the loop multiplies and accumulates with one MACLO,
; and the exit reads the sum back. ISA version 1, the other levels and a
; missing DSP option keep the multiply and the addition.
; RUN: kgen-as %s -o %t.bc
; RUN: kgenvekt -march=vekt -optimize-level=speed -vekt-use-dsp-instructions \
; RUN:   -vekt-instruction-set-architecture-version=2 -verify-machineinstrs \
; RUN:   -o - %t.bc | FileCheck %s
; RUN: kgenvekt -march=vekt -optimize-level=speed -vekt-use-dsp-instructions \
; RUN:   -vekt-instruction-set-architecture-version=3 -o - %t.bc \
; RUN:   | FileCheck %s
; RUN: kgenvekt -march=vekt -optimize-level=speed -vekt-use-dsp-instructions \
; RUN:   -o - %t.bc | FileCheck %s --check-prefix=KEEP
; RUN: kgenvekt -march=vekt -optimize-level=default -vekt-use-dsp-instructions \
; RUN:   -vekt-instruction-set-architecture-version=3 -o - %t.bc \
; RUN:   | FileCheck %s --check-prefix=KEEP
; RUN: kgenvekt -march=vekt -optimize-level=speed \
; RUN:   -vekt-instruction-set-architecture-version=3 -o - %t.bc \
; RUN:   | FileCheck %s --check-prefix=KEEP

target datalayout = "e-p:32:32:32-i1:8:8-i8:8:8-i16:16:16-i32:32:32-i64:32:32-f32:32:32-f64:32:32-n32"

; CHECK-LABEL: _dot:
; CHECK:       MVTACLO [[Z:R[0-9]+]], A1
; CHECK-NEXT:  MVTACHI [[Z]], A1
; CHECK:       [[LOOP:LBB[0-9_]+]]:
; CHECK-NOT:   MUL
; CHECK:       MACLO {{.*}}A1
; CHECK-NOT:   MUL
; CHECK:       BNE [[LOOP]]
; CHECK:       MVFACMI #00H, A1, R1
; KEEP-LABEL:  _dot:
; KEEP-NOT:    A1
; KEEP:        MUL
; KEEP-NOT:    A1
; KEEP:        RTS
define i32 @dot(i16* %a, i16* %b, i32 %n) {
entry:
  br label %loop

loop:
  %i = phi i32 [ 0, %entry ], [ %next, %loop ]
  %s = phi i32 [ 0, %entry ], [ %sum, %loop ]
  %pa = getelementptr inbounds i16, i16* %a, i32 %i
  %va = load i16, i16* %pa
  %xa = sext i16 %va to i32
  %pb = getelementptr inbounds i16, i16* %b, i32 %i
  %vb = load i16, i16* %pb
  %xb = sext i16 %vb to i32
  %m = mul nsw i32 %xb, %xa
  %sum = add i32 %s, %m
  %next = add nuw nsw i32 %i, 1
  %more = icmp ne i32 %next, %n
  br i1 %more, label %loop, label %exit

exit:
  ret i32 %sum
}
