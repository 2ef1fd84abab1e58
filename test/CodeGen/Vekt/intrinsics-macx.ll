; REQUIRES: kgen-as
; The sums of products of two halfword arrays: A0 is cleared, a loop takes
; a word (two elements) of each array per pass, and an odd last element is
; multiplied by itself. What is known of the count's lowest bit chooses the
; shape: unknown tests for zero and for oddness, even only for zero, odd
; for a single element. MACL reads the middle of A0, MACW1 and MACW2 round
; it first and read the high halfword, which is already sign extended.
; Instruction-set version 3 gives the same code.
; RUN: kgen-as %s -o %t.bc
; RUN: kgenvekt -march=vekt -verify-machineinstrs -o - %t.bc | FileCheck %s
; RUN: kgenvekt -march=vekt -vekt-instruction-set-architecture-version=3 \
; RUN:   -o - %t.bc | FileCheck %s

target datalayout = "e-p:32:32:32-i1:8:8-i8:8:8-i16:16:16-i32:32:32-i64:32:32-f32:32:32-f64:32:32-n32"

declare i32 @llvm.vekt.macl(i8*, i8*, i32)
declare i32 @llvm.vekt.macw1(i8*, i8*, i32)
declare i32 @llvm.vekt.macw2(i8*, i8*, i32)

; A count of unknown parity: zero goes straight to the result, an even
; count to the first loop, an odd one past its last element to the second.
; CHECK-LABEL: _macl:
; CHECK-NEXT:  .STACK _macl=0
; CHECK-NEXT:  MOV.L #00000000H, R4
; CHECK-NEXT:  MULLO R4, R4
; CHECK-NEXT:  CMP #00H, R3
; CHECK-NEXT:  BEQ [[E:LBB[0-9_]+]]
; CHECK-NEXT:  {{^}}[[Q:LBB[0-9_]+]]:
; CHECK-NEXT:  BTST #00H, R3
; CHECK-NEXT:  BGEU [[K:LBB[0-9_]+]]
; CHECK-NEXT:  {{^}}[[W:LBB[0-9_]+]]:
; CHECK-NEXT:  MOV.L [R1+], R4
; CHECK-NEXT:  MOV.L [R2+], R5
; CHECK-NEXT:  SUB #02H, R3
; CHECK-NEXT:  MACLO R4, R5
; CHECK-NEXT:  MACHI R4, R5
; CHECK-NEXT:  BNE [[W]]
; CHECK-NEXT:  BRA [[E]]
; CHECK-NEXT:  {{^}}[[K]]:
; CHECK-NEXT:  SUB #01H, R3
; CHECK-NEXT:  BEQ [[T:LBB[0-9_]+]]
; CHECK-NEXT:  {{^}}[[L2:LBB[0-9_]+]]:
; CHECK-NEXT:  MOV.L [R1+], R4
; CHECK-NEXT:  MOV.L [R2+], R5
; CHECK-NEXT:  SUB #02H, R3
; CHECK-NEXT:  MACLO R4, R5
; CHECK-NEXT:  MACHI R4, R5
; CHECK-NEXT:  BNE [[L2]]
; CHECK-NEXT:  {{^}}[[T]]:
; CHECK-NEXT:  MOV.W [R1], R4
; CHECK-NEXT:  MOV.W [R2], R5
; CHECK-NEXT:  MACLO R4, R5
; CHECK-NEXT:  {{^}}[[E]]:
; CHECK-NEXT:  MVFACMI R1
; CHECK-NEXT:  RTS
define i32 @macl(i8* %p, i8* %q, i32 %n) {
  %r = call i32 @llvm.vekt.macl(i8* %p, i8* %q, i32 %n)
  ret i32 %r
}

; An even count: pairs only.
; CHECK-LABEL: _macw1_even:
; CHECK:       SHLL #01H, R3
; CHECK-NEXT:  MOV.L #00000000H, R4
; CHECK-NEXT:  MULLO R4, R4
; CHECK-NEXT:  CMP #00H, R3
; CHECK-NEXT:  BEQ [[E:LBB[0-9_]+]]
; CHECK-NEXT:  {{^}}[[W:LBB[0-9_]+]]:
; CHECK-NEXT:  MOV.L [R1+], R4
; CHECK-NEXT:  MOV.L [R2+], R5
; CHECK-NEXT:  SUB #02H, R3
; CHECK-NEXT:  MACLO R4, R5
; CHECK-NEXT:  MACHI R4, R5
; CHECK-NEXT:  BNE [[W]]
; CHECK-NEXT:  {{^}}[[E]]:
; CHECK-NEXT:  RACW #01H
; CHECK-NEXT:  MVFACHI R1
; CHECK-NEXT:  RTS
define i32 @macw1_even(i8* %p, i8* %q, i32 %k) {
  %n = shl i32 %k, 1
  %r = call i32 @llvm.vekt.macw1(i8* %p, i8* %q, i32 %n)
  ret i32 %r
}

; An odd count is not zero: one less leaves the pairs before the last
; element, which the result block multiplies.
; CHECK-LABEL: _macw2_odd:
; CHECK:       OR #01H, R3
; CHECK-NEXT:  MOV.L #00000000H, R4
; CHECK-NEXT:  MULLO R4, R4
; CHECK-NEXT:  SUB #01H, R3
; CHECK-NEXT:  BEQ [[E:LBB[0-9_]+]]
; CHECK-NEXT:  {{^}}[[L2:LBB[0-9_]+]]:
; CHECK-NEXT:  MOV.L [R1+], R4
; CHECK-NEXT:  MOV.L [R2+], R5
; CHECK-NEXT:  SUB #02H, R3
; CHECK-NEXT:  MACLO R4, R5
; CHECK-NEXT:  MACHI R4, R5
; CHECK-NEXT:  BNE [[L2]]
; CHECK-NEXT:  {{^}}[[E]]:
; CHECK-NEXT:  MOV.W [R1], R4
; CHECK-NEXT:  MOV.W [R2], R5
; CHECK-NEXT:  MACLO R4, R5
; CHECK-NEXT:  RACW #02H
; CHECK-NEXT:  MVFACHI R1
; CHECK-NEXT:  RTS
define i32 @macw2_odd(i8* %p, i8* %q, i32 %k) {
  %s = shl i32 %k, 1
  %n = or i32 %s, 1
  %r = call i32 @llvm.vekt.macw2(i8* %p, i8* %q, i32 %n)
  ret i32 %r
}

; Inputs used after the call are copied into scratch registers first, and
; the loop advances the copies.
; CHECK-LABEL: _inputs_live:
; CHECK:       MOV.L R1, [[P:R[0-9]+]]
; CHECK-NEXT:  MOV.L R2, [[Q:R[0-9]+]]
; CHECK-NEXT:  MOV.L R3, [[N:R[0-9]+]]
; CHECK-NEXT:  MOV.L #00000000H, [[T1:R[0-9]+]]
; CHECK:       MOV.L [[[P]]+], [[T1]]
; CHECK-NEXT:  MOV.L [[[Q]]+], [[T2:R[0-9]+]]
; CHECK-NEXT:  SUB #02H, [[N]]
; CHECK:       MVFACMI [[R:R[0-9]+]]
; CHECK-NEXT:  ADD [[R]], R1
; CHECK-NEXT:  ADD R2, R1
; CHECK-NEXT:  ADD R3, R1
define i32 @inputs_live(i8* %p, i8* %q, i32 %n) {
  %r = call i32 @llvm.vekt.macl(i8* %p, i8* %q, i32 %n)
  %a = ptrtoint i8* %p to i32
  %b = ptrtoint i8* %q to i32
  %s = add i32 %r, %a
  %t = add i32 %s, %b
  %u = add i32 %t, %n
  ret i32 %u
}

; One array twice: each address is advanced by itself.
; CHECK-LABEL: _same_array:
; CHECK:       MOV.L R1, [[C:R[0-9]+]]
; CHECK:       MOV.L [R1+], R4
; CHECK-NEXT:  MOV.L [[[C]]+], R5
define i32 @same_array(i8* %p, i32 %n) {
  %r = call i32 @llvm.vekt.macl(i8* %p, i8* %p, i32 %n)
  ret i32 %r
}

; The rounded result needs no sign extension of its low halfword.
; CHECK-LABEL: _macw1_halfword:
; CHECK:       MVFACHI R1
; CHECK-NEXT:  RTS
define i32 @macw1_halfword(i8* %p, i8* %q, i32 %n) {
  %r = call i32 @llvm.vekt.macw1(i8* %p, i8* %q, i32 %n)
  %t = trunc i32 %r to i16
  %e = sext i16 %t to i32
  ret i32 %e
}
