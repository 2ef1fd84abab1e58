; REQUIRES: kgen-as
; A combine-blocker intrinsic hides its operand from the DAG combines: a
; blocked constant is not folded into the addition that uses it, two
; blockers of one value are one node, a narrow blocked constant is
; sign-extended to the register width, and a blocked register value is the
; value itself.
; RUN: kgen-as %s -o %t.bc
; RUN: kgenvekt -march=vekt -o - %t.bc | FileCheck %s

target datalayout = "e-p:32:32:32-i1:8:8-i8:8:8-i16:16:16-i32:32:32-i64:32:32-f32:32:32-f64:32:32-n32"

declare i32 @llvm.velmor.combine_blocker.i32(i32)
declare i16 @llvm.velmor.combine_blocker.i16(i16) readnone
declare i8 @llvm.velmor.combine_blocker.i8(i8)

; CHECK-LABEL: _not_folded:
; CHECK:      MOV.L #00000005H, R1
; CHECK-NEXT: ADD #03H, R1
; CHECK-NEXT: RTS
define i32 @not_folded() {
  %c = call i32 @llvm.velmor.combine_blocker.i32(i32 5)
  %s = add i32 %c, 3
  ret i32 %s
}

; CHECK-LABEL: _shared:
; CHECK:      MOV.L #000186A0H, [[K:R[0-9]+]]
; CHECK-NEXT: ADD [[K]], R1
; CHECK-NEXT: ADD [[K]], R1
; CHECK-NEXT: RTS
define i32 @shared(i32 %x) {
  %c = call i32 @llvm.velmor.combine_blocker.i32(i32 100000)
  %d = call i32 @llvm.velmor.combine_blocker.i32(i32 100000)
  %s = add i32 %x, %c
  %t = add i32 %s, %d
  ret i32 %t
}

; 200 as a byte is -56; 40000 as a halfword is -25536.
; CHECK-LABEL: _narrow:
; CHECK:      MOV.L #0FFFFFFC8H, [[B:R[0-9]+]]
; CHECK-NEXT: MOV.B [[B]], [R1]
; CHECK-LABEL: _narrow_halfword:
; CHECK:      MOV.L #0FFFF9C40H, [[H:R[0-9]+]]
; CHECK-NEXT: MOV.W [[H]], [R1]
define void @narrow(i8* %p) {
  %c = call i8 @llvm.velmor.combine_blocker.i8(i8 200)
  store i8 %c, i8* %p
  ret void
}
define void @narrow_halfword(i16* %p) {
  %c = call i16 @llvm.velmor.combine_blocker.i16(i16 40000)
  store i16 %c, i16* %p
  ret void
}

; CHECK-LABEL: _register:
; CHECK:      ADD #03H, R1
; CHECK-NEXT: RTS
define i32 @register(i32 %x) {
  %c = call i32 @llvm.velmor.combine_blocker.i32(i32 %x)
  %s = add i32 %c, 3
  ret i32 %s
}
