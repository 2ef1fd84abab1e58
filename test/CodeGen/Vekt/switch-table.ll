; A switch whose cases only return constants (clang -O0 form: each case
; stores its constant to the return slot) compiles at size and speed to one
; range check and one load from a constant table, with no family option.
; RUN: kgen-as %s -o %t.bc
; RUN: kgenvekt -march=vekt -optimize-level=size -o - %t.bc | FileCheck %s
; RUN: kgenvekt -march=vekt -optimize-level=speed -o - %t.bc | FileCheck %s

; CHECK-LABEL: _pick:
; CHECK-NOT:     CMP
; CHECK:         CMP #04H, R1
; CHECK-NEXT:    BLTU [[CALC:LBB[0-9_]+]]
; CHECK-NOT:     CMP
; CHECK:       [[CALC]]:
; CHECK-NEXT:    MOV.L #_$STI_0, R2
; CHECK-NEXT:    MOVU.B [R1,R2], R1
; CHECK-NEXT:    RTS
; CHECK:         .SECTION C_1,ROMDATA
; CHECK-NEXT:  _$STI_0:
; CHECK-NEXT:    .byte 0AH,14H,1EH

target datalayout = "e-p:32:32:32-i1:8:8-i8:8:8-i16:16:16-i32:32:32-i64:32:32-f32:32:32-f64:32:32-n32"

define i32 @pick(i32 %0) {
  %2 = alloca i32, align 4
  %3 = alloca i32, align 4
  store i32 %0, i32* %3, align 4
  %4 = load i32, i32* %3, align 4
  switch i32 %4, label %9 [
    i32 0, label %5
    i32 1, label %6
    i32 2, label %7
    i32 3, label %8
  ]

5:                                                ; preds = %1
  store i32 10, i32* %2, align 4
  br label %10

6:                                                ; preds = %1
  store i32 20, i32* %2, align 4
  br label %10

7:                                                ; preds = %1
  store i32 30, i32* %2, align 4
  br label %10

8:                                                ; preds = %1
  store i32 40, i32* %2, align 4
  br label %10

9:                                                ; preds = %1
  store i32 0, i32* %2, align 4
  br label %10

10:                                               ; preds = %9, %8, %7, %6, %5
  %11 = load i32, i32* %2, align 4
  ret i32 %11
}
