; REQUIRES: kgen-as
; memcmp compares past zero bytes, which no string instruction does: it is a
; call of the C library's memcmp with the two blocks and the length, the
; alignment operand dropped, whatever -vekt-avoid-cross-boundary-prefetch
; says. A constant length 0 compares nothing and gives 0.
; RUN: kgen-as %s -o %t.bc
; RUN: kgenvekt -march=vekt -o - %t.bc | FileCheck %s
; RUN: kgenvekt -march=vekt -vekt-avoid-cross-boundary-prefetch=false \
; RUN:   -o - %t.bc | FileCheck %s

target datalayout = "e-p:32:32:32-i1:8:8-i8:8:8-i16:16:16-i32:32:32-i64:32:32-f32:32:32-f64:32:32-n32"

declare i32 @llvm.memcmp.i32(i8*, i8*, i32, i32)

; The arguments arrive in R1, R2 and R3 already; the result comes back in
; R1.
; CHECK-LABEL: _compare:
; CHECK-NEXT: .STACK
; CHECK-NEXT: BSR _memcmp
; CHECK-NEXT: RTS
define i32 @compare(i8* %a, i8* %b, i32 %n) {
  %r = call i32 @llvm.memcmp.i32(i8* %a, i8* %b, i32 %n, i32 1)
  ret i32 %r
}

; A constant length is passed in R3; the result is used after the call.
; CHECK-LABEL: _equal8:
; CHECK:      MOV.L #00000008H, R3
; CHECK-NEXT: BSR _memcmp
; CHECK-NEXT: CMP #00H, R1
; CHECK-NEXT: SCEQ.L R1
define i32 @equal8(i8* %a, i8* %b) {
  %r = call i32 @llvm.memcmp.i32(i8* %a, i8* %b, i32 8, i32 4)
  %z = icmp eq i32 %r, 0
  %e = zext i1 %z to i32
  ret i32 %e
}

; CHECK-LABEL: _nothing:
; CHECK-NEXT: .STACK
; CHECK-NEXT: MOV.L #00000000H, R1
; CHECK-NEXT: RTS
define i32 @nothing(i8* %a, i8* %b) {
  %r = call i32 @llvm.memcmp.i32(i8* %a, i8* %b, i32 0, i32 1)
  ret i32 %r
}

; The routine is declared for the linker.
; CHECK: .glb _memcmp
