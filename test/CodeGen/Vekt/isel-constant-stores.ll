; REQUIRES: kgen-as
; Optimising for size, a constant stored often enough is loaded into a
; register once: three 32-bit stores of 1000 cost 12 bytes as immediates
; and 10 through one register; two cost 8 either way and stay immediates.
; RUN: kgen-as %s -o %t.bc
; RUN: kgenvekt -march=vekt -optimize-size -o - %t.bc | FileCheck %s
; RUN: kgenvekt -march=vekt -o - %t.bc | FileCheck %s --check-prefix=SPEED

target datalayout = "e-p:32:32:32-i1:8:8-i8:8:8-i16:16:16-i32:32:32-i64:32:32-f32:32:32-f64:32:32-n32"

; CHECK-LABEL: _three_stores:
; CHECK:      MOV.L #000003E8H, [[R:R[0-9]+]]
; CHECK-NEXT: MOV.L [[R]], [R1]
; CHECK-NEXT: MOV.L [[R]], [R2]
; CHECK-NEXT: MOV.L [[R]], [R3]
; SPEED-LABEL: _three_stores:
; SPEED:      MOV.L #000003E8H, [R1]
; SPEED-NEXT: MOV.L #000003E8H, [R2]
; SPEED-NEXT: MOV.L #000003E8H, [R3]
define void @three_stores(i32* %p, i32* %q, i32* %r) {
  store i32 1000, i32* %p
  store i32 1000, i32* %q
  store i32 1000, i32* %r
  ret void
}

; CHECK-LABEL: _two_stores:
; CHECK:      MOV.L #000003E8H, [R1]
; CHECK-NEXT: MOV.L #000003E8H, [R2]
define void @two_stores(i32* %p, i32* %q) {
  store i32 1000, i32* %p
  store i32 1000, i32* %q
  ret void
}
