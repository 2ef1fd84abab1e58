; REQUIRES: kgen-as
; Block moves and fills use the string instructions on R1 (destination),
; R2 (source or byte) and R3 (count) instead of library calls; strcpy from a
; string of the literal section is one load and store or a bounded string
; move, from any other string a string move to the terminator.
; RUN: kgen-as %s -o %t.bc
; RUN: kgenvekt -march=vekt -o - %t.bc | FileCheck %s

target datalayout = "e-p:32:32:32-i1:8:8-i8:8:8-i16:16:16-i32:32:32-i64:32:32-f32:32:32-f64:32:32-n32"

@s0 = private constant [1 x i8] zeroinitializer, section "C,,C,1,L"
@s1 = private constant [2 x i8] c"a\00", section "C,,C,1,L"
@s2 = private constant [3 x i8] c"ab\00", section "C,,C,1,L"
@s3 = private constant [4 x i8] c"abc\00", section "C,,C,1,L"
@s4 = private constant [5 x i8] c"abcd\00", section "C,,C,1,L"
@tail = private constant [7 x i8] c"xy\00abc\00", section "C,,C,1,L"
@open = private constant [3 x i8] c"abc", section "C,,C,1,L"
@notlit = constant [4 x i8] c"abc\00", section "C,L,C,1"

declare i8* @strcpy(i8*, i8*)
declare void @llvm.memcpy.p0i8.p0i8.i32(i8*, i8*, i32, i1)
declare void @llvm.memset.p0i8.i32(i8*, i8, i32, i1)

; CHECK-LABEL: _copy_large:
; CHECK:      MOV.L #000000C8H, R3
; CHECK-NEXT: SMOVF
; CHECK-NEXT: RTS
define void @copy_large(i8* %p, i8* %q) {
  call void @llvm.memcpy.p0i8.p0i8.i32(i8* %p, i8* %q, i32 200, i1 false)
  ret void
}

; The operands are passed the other way round and must be exchanged.
; CHECK-LABEL: _copy_variable:
; CHECK:      MOV.L R1, [[N:R[0-9]+]]
; CHECK-NEXT: MOV.L R3, R1
; CHECK-NEXT: MOV.L [[N]], R3
; CHECK-NEXT: SMOVF
; CHECK-NEXT: RTS
define void @copy_variable(i32 %n, i8* %q, i8* %p) {
  call void @llvm.memcpy.p0i8.p0i8.i32(i8* %p, i8* %q, i32 %n, i1 false)
  ret void
}

; A short copy stays loads and stores.
; CHECK-LABEL: _copy_short:
; CHECK-NOT:  SMOVF
; CHECK:      RTS
define void @copy_short(i8* %p, i8* %q) {
  call void @llvm.memcpy.p0i8.p0i8.i32(i8* %p, i8* %q, i32 8, i1 false)
  ret void
}

; CHECK-LABEL: _fill:
; CHECK:      MOV.L #0000012CH, R3
; CHECK-NEXT: SSTR.B
define void @fill(i8* %p, i8 zeroext %v) {
  call void @llvm.memset.p0i8.i32(i8* %p, i8 %v, i32 300, i1 false)
  ret void
}

; One, two and four bytes with the terminator: one load and one store.
; CHECK-LABEL: _str_empty:
; CHECK:      MOV.L #_s0, [[A:R[0-9]+]]
; CHECK-NEXT: MOVU.B [[[A]]], [[V:R[0-9]+]]
; CHECK-NEXT: MOV.B [[V]], [R1]
; CHECK-NEXT: RTS
; CHECK-LABEL: _str_one:
; CHECK:      MOV.W [{{R[0-9]+}}], [[H:R[0-9]+]]
; CHECK-NEXT: MOV.W [[H]], [R1]
; CHECK-LABEL: _str_three:
; CHECK:      MOV.L [{{R[0-9]+}}], [[W:R[0-9]+]]
; CHECK-NEXT: MOV.L [[W]], [R1]
; CHECK-NEXT: RTS
define void @str_empty(i8* %p) {
  %r = call i8* @strcpy(i8* %p, i8* getelementptr ([1 x i8], [1 x i8]* @s0, i32 0, i32 0))
  ret void
}
define void @str_one(i8* %p) {
  %r = call i8* @strcpy(i8* %p, i8* getelementptr ([2 x i8], [2 x i8]* @s1, i32 0, i32 0))
  ret void
}
define void @str_three(i8* %p) {
  %r = call i8* @strcpy(i8* %p, i8* getelementptr ([4 x i8], [4 x i8]* @s3, i32 0, i32 0))
  ret void
}

; Other lengths: a string move bounded by the length with the terminator;
; strcpy's result is the destination. A string read from inside a literal
; ends at its first terminator.
; CHECK-LABEL: _str_two:
; CHECK:      MOV.L #_s2, R2
; CHECK-NEXT: MOV.L #00000003H, R3
; CHECK-NEXT: SMOVU
; CHECK-LABEL: _str_four:
; CHECK:      MOV.L R1, [[D:R[0-9]+]]
; CHECK:      MOV.L #00000005H, R3
; CHECK-NEXT: SMOVU
; CHECK-NEXT: MOV.L [[D]], R1
; CHECK-NEXT: RTS
; CHECK-LABEL: _str_inside:
; CHECK:      MOV.L #_tail+03H, [[A:R[0-9]+]]
; CHECK-NEXT: MOV.L [[[A]]], [[W:R[0-9]+]]
; CHECK-NEXT: MOV.L [[W]], [R1]
define void @str_two(i8* %p) {
  %r = call i8* @strcpy(i8* %p, i8* getelementptr ([3 x i8], [3 x i8]* @s2, i32 0, i32 0))
  ret void
}
define i8* @str_four(i8* %p) {
  %r = call i8* @strcpy(i8* %p, i8* getelementptr ([5 x i8], [5 x i8]* @s4, i32 0, i32 0))
  ret i8* %r
}
define void @str_inside(i8* %p) {
  %r = call i8* @strcpy(i8* %p, i8* getelementptr ([7 x i8], [7 x i8]* @tail, i32 0, i32 3))
  ret void
}

; Strings outside the literal section, without a terminator inside their
; object, and unknown strings are copied to their terminator: single bytes
; up to the source's alignment, then a string move.
; CHECK-LABEL: _str_not_literal:
; CHECK:      NEG R2, R3
; CHECK:      SMOVU
; CHECK-LABEL: _str_open:
; CHECK:      NEG R2, R3
; CHECK:      SMOVU
; CHECK-LABEL: _str_unknown:
; CHECK:      NEG R2, R3
; CHECK:      SMOVU
; CHECK-NOT:  BSR _strcpy
define void @str_not_literal(i8* %p) {
  %r = call i8* @strcpy(i8* %p, i8* getelementptr ([4 x i8], [4 x i8]* @notlit, i32 0, i32 0))
  ret void
}
define void @str_open(i8* %p) {
  %r = call i8* @strcpy(i8* %p, i8* getelementptr ([3 x i8], [3 x i8]* @open, i32 0, i32 0))
  ret void
}
define void @str_unknown(i8* %p, i8* %q) {
  %r = call i8* @strcpy(i8* %p, i8* %q)
  ret void
}
