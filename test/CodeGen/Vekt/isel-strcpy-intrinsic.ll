; REQUIRES: kgen-as
; The string-copy intrinsic goes to the same expansion as a strcpy call: a
; string of the literal section of one, two or four bytes is one load and
; store, a longer one a string move bounded by its length, any other string
; a string move to the terminator (checked a byte at a time up to the word
; boundary of the source while cross-boundary prefetches are avoided).
; RUN: kgen-as %s -o %t.bc
; RUN: kgenvekt -march=vekt -o - %t.bc | FileCheck %s
; RUN: kgenvekt -march=vekt -vekt-avoid-cross-boundary-prefetch=false -o - %t.bc \
; RUN:   | FileCheck %s --check-prefix=PREFETCH

target datalayout = "e-p:32:32:32-i1:8:8-i8:8:8-i16:16:16-i32:32:32-i64:32:32-f32:32:32-f64:32:32-n32"

@s1 = private constant [2 x i8] c"a\00", section "C,,C,1,L"
@s5 = private constant [6 x i8] c"abcde\00", section "C,,C,1,L"

declare void @llvm.strcpy(i8*, i8*, i32)

; CHECK-LABEL: _short:
; CHECK:      MOV.L #_s1, [[S:R[0-9]+]]
; CHECK-NEXT: MOV.W [[[S]]], [[V:R[0-9]+]]
; CHECK-NEXT: MOV.W [[V]], [R1]
; CHECK-NEXT: RTS
define void @short(i8* %d) {
  call void @llvm.strcpy(i8* %d, i8* getelementptr ([2 x i8], [2 x i8]* @s1, i32 0, i32 0), i32 1)
  ret void
}

; CHECK-LABEL: _bounded:
; CHECK:      MOV.L #_s5, R2
; CHECK-NEXT: MOV.L #00000006H, R3
; CHECK-NEXT: SMOVU
; CHECK-NEXT: RTS
define void @bounded(i8* %d) {
  call void @llvm.strcpy(i8* %d, i8* getelementptr ([6 x i8], [6 x i8]* @s5, i32 0, i32 0), i32 1)
  ret void
}

; CHECK-LABEL: _any:
; CHECK:      NEG R2, R3
; CHECK-NEXT: AND #03H, R3
; CHECK:      MOV.B [R2+], [[B:R[0-9]+]]
; CHECK-NEXT: CMP #00H, [[B]]
; CHECK-NEXT: MOV.B [[B]], [R1+]
; CHECK:      NOT R3
; CHECK-NEXT: SMOVU
; PREFETCH-LABEL: _any:
; PREFETCH:      MOV.L #0FFFFFFFFH, R3
; PREFETCH-NEXT: SMOVU
; PREFETCH-NEXT: RTS
define void @any(i8* %d, i8* %s) {
  call void @llvm.strcpy(i8* %d, i8* %s, i32 1)
  ret void
}
