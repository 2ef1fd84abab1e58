; REQUIRES: kgen-as
; The C string functions that reach code generation as intrinsics, and
; memmove, on the plain string instructions that
; -vekt-avoid-cross-boundary-prefetch=false allows: R1 is the destination
; or first string, R2 the source, second string or byte, R3 the count.
; RUN: kgen-as %s -o %t.bc
; RUN: kgenvekt -march=vekt -vekt-avoid-cross-boundary-prefetch=false \
; RUN:   -o - %t.bc | FileCheck %s

target datalayout = "e-p:32:32:32-i1:8:8-i8:8:8-i16:16:16-i32:32:32-i64:32:32-f32:32:32-f64:32:32-n32"

declare i32 @llvm.strlen(i8*, i32)
declare i8* @llvm.memchr.i32(i8*, i32, i32, i32)
declare i32 @llvm.strcmp(i8*, i8*, i32)
declare i32 @llvm.strncmp.i32(i8*, i8*, i32, i32)
declare void @llvm.strcat(i8*, i8*, i32)
declare void @llvm.strncpy.i32(i8*, i8*, i32, i32)
declare void @llvm.strncat.i32(i8*, i8*, i32, i32)
declare void @llvm.memmove.p0i8.p0i8.i32(i8*, i8*, i32, i1)
declare i8* @strcpy(i8*, i8*)

; A search from all ones that stops on the terminator has counted the
; length plus one.
; CHECK-LABEL: _length:
; CHECK:      MOV.L #0FFFFFFFEH, [[K:R[0-9]+]]
; CHECK-NEXT: MOV.L #00000000H, R2
; CHECK-NEXT: MOV.L #0FFFFFFFFH, R3
; CHECK-NEXT: SUNTIL.B
; CHECK-NEXT: SUB R3, [[K]]
; CHECK-NEXT: MOV.L [[K]], R1
define i32 @length(i8* %s) {
  %n = call i32 @llvm.strlen(i8* %s, i32 1)
  ret i32 %n
}

; A run-time count: Count - 1 leaves Z clear when nothing is searched, so
; the result is 1 - 1 = 0. A found byte leaves Z set and R1 one past it.
; CHECK-LABEL: _find:
; CHECK:      CMP #01H, R3
; CHECK-NEXT: SUNTIL.B
; CHECK-NEXT: STNZ #01H, R1
; CHECK-NEXT: SUB #01H, R1
; CHECK-NEXT: RTS
define i8* @find(i8* %s, i32 %c, i32 %n) {
  %p = call i8* @llvm.memchr.i32(i8* %s, i32 %c, i32 %n, i32 1)
  ret i8* %p
}

; A constant count needs no compare; a count of 0 searches nothing.
; CHECK-LABEL: _find_ten:
; CHECK-NOT:  CMP
; CHECK:      SUNTIL.B
; CHECK-LABEL: _find_none:
; CHECK-NEXT: .STACK
; CHECK-NEXT: MOV.L #00000000H, R1
; CHECK-NEXT: RTS
define i8* @find_ten(i8* %s, i32 %c) {
  %p = call i8* @llvm.memchr.i32(i8* %s, i32 %c, i32 10, i32 1)
  ret i8* %p
}
define i8* @find_none(i8* %s, i32 %c) {
  %p = call i8* @llvm.memchr.i32(i8* %s, i32 %c, i32 0, i32 1)
  ret i8* %p
}

; The flags of the last compared bytes give -1, 0 or 1. strcmp's count
; cannot be 0; strncmp's may be, and Count - 0 then reads as equal.
; CHECK-LABEL: _compare:
; CHECK:      MOV.L #0FFFFFFFFH, R3
; CHECK-NEXT: SCMPU
; CHECK-NEXT: SCGEU.L [[A:R[0-9]+]]
; CHECK-NEXT: SCLEU.L [[B:R[0-9]+]]
; CHECK-NEXT: SUB [[B]], [[A]]
; CHECK-LABEL: _compare_n:
; CHECK:      CMP #00H, R3
; CHECK-NEXT: SCMPU
; CHECK-NEXT: SCGEU.L
; CHECK-NEXT: SCLEU.L
; CHECK-NEXT: SUB
; CHECK-LABEL: _compare_zero:
; CHECK-NEXT: .STACK
; CHECK-NEXT: MOV.L #00000000H, R1
; CHECK-NEXT: RTS
define i32 @compare(i8* %a, i8* %b) {
  %r = call i32 @llvm.strcmp(i8* %a, i8* %b, i32 1)
  ret i32 %r
}
define i32 @compare_n(i8* %a, i8* %b, i32 %n) {
  %r = call i32 @llvm.strncmp.i32(i8* %a, i8* %b, i32 %n, i32 1)
  ret i32 %r
}
define i32 @compare_zero(i8* %a, i8* %b) {
  %r = call i32 @llvm.strncmp.i32(i8* %a, i8* %b, i32 0, i32 1)
  ret i32 %r
}

; An unused result needs only the compare.
; CHECK-LABEL: _compare_unused:
; CHECK:      SCMPU
; CHECK-NEXT: RTS
define void @compare_unused(i8* %a, i8* %b, i32 %n) {
  %r = call i32 @llvm.strncmp.i32(i8* %a, i8* %b, i32 %n, i32 1)
  ret void
}

; The search leaves the count that bounds the copy after the terminator.
; CHECK-LABEL: _append:
; CHECK:      MOV.L R2, [[S:R[0-9]+]]
; CHECK:      SUNTIL.B
; CHECK-NEXT: SUB #01H, R1
; CHECK-NEXT: MOV.L [[S]], R2
; CHECK-NEXT: SMOVU
define void @append(i8* %a, i8* %b) {
  call void @llvm.strcat(i8* %a, i8* %b, i32 1)
  ret void
}

; The bytes of the N that the copy left are zero-filled from the first byte
; not written: destination + N - remaining count.
; CHECK-LABEL: _copy_n:
; CHECK:      SMOVU
; CHECK-NEXT: ADD [[N:R[0-9]+]], [[E:R[0-9]+]]
; CHECK-NEXT: SUB R3, [[E]]
; CHECK-NEXT: MOV.L [[E]], R1
; CHECK-NEXT: MOV.L #00000000H, R2
; CHECK-NEXT: SSTR.B
define void @copy_n(i8* %a, i8* %b, i32 %n) {
  call void @llvm.strncpy.i32(i8* %a, i8* %b, i32 %n, i32 1)
  ret void
}

; The append copies from the destination's terminator on and ends with a
; zero byte when the count ran out on a byte that was not one.
; CHECK-LABEL: _append_n:
; CHECK:      SUNTIL.B
; CHECK:      SUB #02H, R1
; CHECK-NEXT: ADD R1, R3, [[LAST:R[0-9]+]]
; CHECK-NEXT: CMP #00H, R3
; CHECK-NEXT: BEQ [[TERM:LBB[0-9_]+]]
; CHECK:      ADD #01H, R1
; CHECK-NEXT: SMOVU
; CHECK-NEXT: CMP #00H, R3
; CHECK-NEXT: BNE [[DONE:LBB[0-9_]+]]
; CHECK:      CMP [[[LAST]]].UB, R3
; CHECK-NEXT: BEQ [[DONE]]
; CHECK-NEXT: [[TERM]]:
; CHECK-NEXT: MOV.B R3, 01H[[[LAST]]]
; CHECK-NEXT: [[DONE]]:
; CHECK-NEXT: RTS
define void @append_n(i8* %a, i8* %b, i32 %n) {
  call void @llvm.strncat.i32(i8* %a, i8* %b, i32 %n, i32 1)
  ret void
}

; A destination above the source is copied downward from the last bytes;
; the addresses compare unsigned. A constant size is no different.
; CHECK-LABEL: _move:
; CHECK:      CMP R2, R1
; CHECK-NEXT: BGTU [[DOWN:LBB[0-9_]+]]
; CHECK-NEXT: [[UP:LBB[0-9_]+]]:
; CHECK-NEXT: SMOVF
; CHECK-NEXT: BRA [[JOIN:LBB[0-9_]+]]
; CHECK-NEXT: [[DOWN]]:
; CHECK-NEXT: ADD R3, R1
; CHECK-NEXT: ADD R3, R2
; CHECK-NEXT: SUB #01H, R1
; CHECK-NEXT: SUB #01H, R2
; CHECK-NEXT: SMOVB
; CHECK-NEXT: [[JOIN]]:
; CHECK-NEXT: RTS
; CHECK-LABEL: _move_eight:
; CHECK:      MOV.L #00000008H, R3
; CHECK:      SMOVF
; CHECK:      SMOVB
define void @move(i8* %a, i8* %b, i32 %n) {
  call void @llvm.memmove.p0i8.p0i8.i32(i8* %a, i8* %b, i32 %n, i1 false)
  ret void
}
define void @move_eight(i8* %a, i8* %b) {
  call void @llvm.memmove.p0i8.p0i8.i32(i8* %a, i8* %b, i32 8, i1 false)
  ret void
}

; strcpy from an unknown string: a string move bounded by the address space.
; CHECK-LABEL: _copy_any:
; CHECK:      MOV.L #0FFFFFFFFH, R3
; CHECK-NEXT: SMOVU
; CHECK-NEXT: MOV.L {{R[0-9]+}}, R1
; CHECK-NEXT: RTS
define i8* @copy_any(i8* %a, i8* %b) {
  %r = call i8* @strcpy(i8* %a, i8* %b)
  ret i8* %r
}
