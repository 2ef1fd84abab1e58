; REQUIRES: kgen-as
; By default (-vekt-avoid-cross-boundary-prefetch) the string functions keep
; the string instructions' prefetch inside the strings: bytes up to the next
; 4-byte boundary are handled one at a time, or searched with their own
; count, before the string instruction takes over from an aligned address.
; RUN: kgen-as %s -o %t.bc
; RUN: kgenvekt -march=vekt -o - %t.bc | FileCheck %s
; RUN: kgenvekt -march=vekt -vekt-avoid-cross-boundary-prefetch=true \
; RUN:   -o - %t.bc | FileCheck %s

target datalayout = "e-p:32:32:32-i1:8:8-i8:8:8-i16:16:16-i32:32:32-i64:32:32-f32:32:32-f64:32:32-n32"

declare i32 @llvm.strlen(i8*, i32)
declare i32 @llvm.vekt.strlen(i8*, i32)
declare i8* @llvm.memchr.i32(i8*, i32, i32, i32)
declare i32 @llvm.strcmp(i8*, i8*, i32)
declare i32 @llvm.strncmp.i32(i8*, i8*, i32, i32)
declare void @llvm.strcat(i8*, i8*, i32)
declare void @llvm.strncat.i32(i8*, i8*, i32, i32)
declare void @llvm.strncpy.i32(i8*, i8*, i32, i32)
declare i8* @strcpy(i8*, i8*)

; The head up to the boundary is searched with its own count; the rest
; from the aligned address with all ones. The length is the address past
; the terminator minus the start minus one.
; CHECK-LABEL: _length:
; CHECK:      NOT R1, [[NS:R[0-9]+]]
; CHECK-NEXT: MOV.L #00000000H, R2
; CHECK-NEXT: NEG R1, R3
; CHECK-NEXT: AND #03H, R3
; CHECK-NEXT: BEQ [[REST:LBB[0-9_]+]]
; CHECK-NEXT: {{LBB[0-9_]+}}:
; CHECK-NEXT: SUNTIL.B
; CHECK-NEXT: BEQ [[DONE:LBB[0-9_]+]]
; CHECK-NEXT: [[REST]]:
; CHECK-NEXT: NOT R3
; CHECK-NEXT: SUNTIL.B
; CHECK-NEXT: [[DONE]]:
; CHECK-NEXT: ADD [[NS]], R1
; CHECK-NEXT: RTS
; CHECK-LABEL: _vekt_length:
; CHECK:      NEG R1, R3
; CHECK:      NOT R3
; CHECK-NEXT: SUNTIL.B
define i32 @length(i8* %s) {
  %n = call i32 @llvm.strlen(i8* %s, i32 1)
  ret i32 %n
}
define i32 @vekt_length(i8* %s) {
  %n = call i32 @llvm.vekt.strlen(i8* %s, i32 1)
  ret i32 %n
}
; A count within the head, or an aligned start, is one search; otherwise
; the head first, then the rest. Nothing found gives 1 - 1 = 0.
; CHECK-LABEL: _find:
; CHECK:      NEG R1, R15
; CHECK-NEXT: AND #03H, R15
; CHECK-NEXT: BEQ [[ONE:LBB[0-9_]+]]
; CHECK-NEXT: {{LBB[0-9_]+}}:
; CHECK-NEXT: CMP R15, R3
; CHECK-NEXT: BGTU [[HEAD:LBB[0-9_]+]]
; CHECK-NEXT: [[ONE]]:
; CHECK-NEXT: CMP #01H, R3
; CHECK-NEXT: SUNTIL.B
; CHECK-NEXT: BRA [[NONE:LBB[0-9_]+]]
; CHECK-NEXT: [[HEAD]]:
; CHECK-NEXT: XCHG R3, R15
; CHECK-NEXT: SUB R3, R15
; CHECK-NEXT: SUNTIL.B
; CHECK-NEXT: BEQ [[FOUND:LBB[0-9_]+]]
; CHECK-NEXT: {{LBB[0-9_]+}}:
; CHECK-NEXT: MOV.L R15, R3
; CHECK-NEXT: SUNTIL.B
; CHECK-NEXT: [[NONE]]:
; CHECK-NEXT: STNZ #01H, R1
; CHECK-NEXT: [[FOUND]]:
; CHECK-NEXT: SUB #01H, R1
; CHECK-NEXT: RTS
define i8* @find(i8* %s, i32 %c, i32 %n) {
  %p = call i8* @llvm.memchr.i32(i8* %s, i32 %c, i32 %n, i32 1)
  ret i8* %p
}
; A zero count gives 0 at once; addresses that differ modulo 4 are compared
; byte by byte; others byte by byte up to P1's alignment, then by SCMPU.
; CHECK-LABEL: _compare_n:
; CHECK:      CMP #00H, [[N:R[0-9]+]]
; CHECK-NEXT: BEQ [[ZERO:LBB[0-9_]+]]
; CHECK:      XOR
; CHECK-NEXT: AND #03H,
; CHECK:      NEG {{R[0-9]+}}, [[K:R[0-9]+]]
; CHECK-NEXT: AND #03H, [[K]]
; CHECK-NEXT: BNE [[HEAD:LBB[0-9_]+]]
; CHECK:      MOV.L [[N]], R3
; CHECK:      SCMPU
; CHECK-NEXT: SCGEU.L [[A:R[0-9]+]]
; CHECK-NEXT: SCLEU.L [[B:R[0-9]+]]
; CHECK-NEXT: SUB [[B]], [[A]]
; CHECK:      [[ZERO]]:
; CHECK-NEXT: MOV.L #00000000H, R1
; CHECK:      [[HEAD]]:
; CHECK-NEXT: MOVU.B [{{R[0-9]+}}+],
; CHECK-NEXT: MOVU.B [{{R[0-9]+}}+],
; CHECK-NEXT: SUB
; CHECK:      MOVU.B [{{R[0-9]+}}+],
; CHECK-NEXT: MOVU.B [{{R[0-9]+}}+],
; CHECK-NEXT: SUB
; CHECK-NOT:  SCMPU
; CHECK:      RTS
define i32 @compare_n(i8* %a, i8* %b, i32 %n) {
  %r = call i32 @llvm.strncmp.i32(i8* %a, i8* %b, i32 %n, i32 1)
  ret i32 %r
}
; strcmp's count is all ones, never 0: no test of it.
; CHECK-LABEL: _compare:
; CHECK-NOT:  CMP #00H
; CHECK:      XOR
; CHECK:      SCMPU
define i32 @compare(i8* %a, i8* %b) {
  %r = call i32 @llvm.strcmp(i8* %a, i8* %b, i32 1)
  ret i32 %r
}
; The copy from the destination's terminator on: single bytes up to the
; source's alignment, then SMOVU with all ones.
; CHECK-LABEL: _append:
; CHECK:      SUNTIL.B
; CHECK:      SUB #01H, R1
; CHECK-NEXT: MOV.L {{R[0-9]+}}, R2
; CHECK-NEXT: NEG R2, R3
; CHECK-NEXT: AND #03H, R3
; CHECK-NEXT: BEQ [[REST:LBB[0-9_]+]]
; CHECK-NEXT: [[BYTE:LBB[0-9_]+]]:
; CHECK-NEXT: MOV.B [R2+], R15
; CHECK-NEXT: CMP #00H, R15
; CHECK-NEXT: MOV.B R15, [R1+]
; CHECK-NEXT: BEQ [[DONE:LBB[0-9_]+]]
; CHECK-NEXT: {{LBB[0-9_]+}}:
; CHECK-NEXT: SUB #01H, R3
; CHECK-NEXT: BNE [[BYTE]]
; CHECK-NEXT: [[REST]]:
; CHECK-NEXT: NOT R3
; CHECK-NEXT: SMOVU
; CHECK-NEXT: [[DONE]]:
; CHECK-NEXT: RTS
define void @append(i8* %a, i8* %b) {
  call void @llvm.strcat(i8* %a, i8* %b, i32 1)
  ret void
}
; The bounded append: its copy is the bounded avoiding copy, expanded in
; turn; then the terminator when the count ran out.
; CHECK-LABEL: _append_n:
; CHECK:      SUB #02H, R1
; CHECK-NEXT: ADD R1, R3, [[LAST:R[0-9]+]]
; CHECK-NEXT: CMP #00H, R3
; CHECK-NEXT: BEQ [[TERM:LBB[0-9_]+]]
; CHECK-NEXT: {{LBB[0-9_]+}}:
; CHECK-NEXT: ADD #01H, R1
; CHECK-NEXT: NEG R2, R15
; CHECK-NEXT: AND #03H, R15
; CHECK-NEXT: BEQ [[REST:LBB[0-9_]+]]
; CHECK-NEXT: [[BYTE:LBB[0-9_]+]]:
; CHECK-NEXT: MOV.B [R2+], R14
; CHECK-NEXT: SUB #01H, R3
; CHECK-NEXT: MOV.B R14, [R1+]
; CHECK-NEXT: BEQ [[COPIED:LBB[0-9_]+]]
; CHECK-NEXT: {{LBB[0-9_]+}}:
; CHECK-NEXT: CMP #00H, R14
; CHECK-NEXT: BEQ [[COPIED]]
; CHECK-NEXT: {{LBB[0-9_]+}}:
; CHECK-NEXT: SUB #01H, R15
; CHECK-NEXT: BNE [[BYTE]]
; CHECK-NEXT: [[REST]]:
; CHECK-NEXT: SMOVU
; CHECK-NEXT: [[COPIED]]:
; CHECK-NEXT: CMP #00H, R3
; CHECK-NEXT: BNE [[DONE:LBB[0-9_]+]]
; CHECK-NEXT: {{LBB[0-9_]+}}:
; CHECK-NEXT: CMP [[[LAST]]].UB, R3
; CHECK-NEXT: BEQ [[DONE]]
; CHECK-NEXT: [[TERM]]:
; CHECK-NEXT: MOV.B R3, 01H[[[LAST]]]
; CHECK-NEXT: [[DONE]]:
; CHECK-NEXT: RTS
define void @append_n(i8* %a, i8* %b, i32 %n) {
  call void @llvm.strncat.i32(i8* %a, i8* %b, i32 %n, i32 1)
  ret void
}
; A count that may be 0 is tested first; a constant one is not.
; CHECK-LABEL: _copy_n:
; CHECK:      CMP #00H, R3
; CHECK-NEXT: BEQ [[FILL:LBB[0-9_]+]]
; CHECK:      SMOVU
; CHECK-NEXT: [[FILL]]:
; CHECK-NEXT: SUB R3, [[E:R[0-9]+]]
; CHECK-NEXT: MOV.L [[E]], R1
; CHECK-NEXT: MOV.L #00000000H, R2
; CHECK-NEXT: SSTR.B
; CHECK-LABEL: _copy_five:
; CHECK-NOT:  CMP #00H, R3
; CHECK:      NEG R2, R15
; CHECK:      SMOVU
define void @copy_n(i8* %a, i8* %b, i32 %n) {
  call void @llvm.strncpy.i32(i8* %a, i8* %b, i32 %n, i32 1)
  ret void
}
define void @copy_five(i8* %a, i8* %b) {
  call void @llvm.strncpy.i32(i8* %a, i8* %b, i32 5, i32 1)
  ret void
}
; CHECK-LABEL: _copy_any:
; CHECK:      NEG R2, R3
; CHECK:      NOT R3
; CHECK-NEXT: SMOVU
; CHECK-NOT:  BSR
define i8* @copy_any(i8* %a, i8* %b) {
  %r = call i8* @strcpy(i8* %a, i8* %b)
  ret i8* %r
}
