; A 12-byte structure by value arrives in three argument registers at every
; level (s.0 in R1, s.2 in R3): the calling-convention adjustment at the
; head of each pipeline splits it.
; REQUIRES: kgen-as
; RUN: kgen-as %s -o %t.bc
; RUN: for l in nothing default size speed; do \
; RUN:   kgenvekt -march=vekt -optimize-level=$l -verify-machineinstrs -o - %t.bc; \
; RUN: done | FileCheck %s

target datalayout = "e-p:32:32-i64:32"

%struct.S3 = type { i32, i32, i32 }

; CHECK-LABEL: _sum:
; CHECK:       ADD R3, R1
; CHECK-NEXT:  RTS
; CHECK-LABEL: _sum:
; CHECK:       ADD R3, R1
; CHECK-NEXT:  RTS
; CHECK-LABEL: _sum:
; CHECK:       ADD R3, R1
; CHECK-NEXT:  RTS
; CHECK-LABEL: _sum:
; CHECK:       ADD R3, R1
; CHECK-NEXT:  RTS
define i32 @sum(%struct.S3* byval(%struct.S3) %s) {
entry:
  %a = getelementptr %struct.S3, %struct.S3* %s, i32 0, i32 0
  %x = load i32, i32* %a
  %b = getelementptr %struct.S3, %struct.S3* %s, i32 0, i32 2
  %y = load i32, i32* %b
  %r = add i32 %x, %y
  ret i32 %r
}
