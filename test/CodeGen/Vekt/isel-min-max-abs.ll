; The catalogue's minimum, maximum and absolute-value intrinsics of every
; width, declared with or without attributes: the byte and word forms are
; extended like LLVM's own nodes (unsigned ones from zero-extended values,
; where the signed instructions give the unsigned answer). The absolute-value
; idiom (x + (x >> 31)) ^ (x >> 31) in any operand order is ABS too, but not
; with another shift count.
; RUN: kgen-as %s -o %t.bc
; RUN: kgenvekt -march=vekt -o - %t.bc | FileCheck %s

target datalayout = "e-p:32:32:32-i1:8:8-i8:8:8-i16:16:16-i32:32:32-i64:32:32-f32:32:32-f64:32:32-n32"
declare i8 @llvm.velmor.abs.i8(i8)
declare i16 @llvm.velmor.smax.i16(i16, i16)
declare i32 @llvm.velmor.smin.i32(i32, i32) readnone
declare i8 @llvm.velmor.umax.i8(i8, i8)
declare i16 @llvm.velmor.umin.i16(i16, i16)
declare i32 @llvm.velmor.abs.i32(i32)
; CHECK-LABEL: _abs8:
; CHECK: ABS R1
; CHECK-NEXT: MOV.B R1, R1
define signext i8 @abs8(i8 signext %a) {
  %r = call i8 @llvm.velmor.abs.i8(i8 %a)
  ret i8 %r
}
; CHECK-LABEL: _smax16:
; CHECK: MAX R2, R1
; CHECK-NEXT: RTS
define signext i16 @smax16(i16 signext %a, i16 signext %b) {
  %r = call i16 @llvm.velmor.smax.i16(i16 %a, i16 %b)
  ret i16 %r
}
; CHECK-LABEL: _smin32:
; CHECK: MIN R2, R1
define i32 @smin32(i32 %a, i32 %b) {
  %r = call i32 @llvm.velmor.smin.i32(i32 %a, i32 %b)
  ret i32 %r
}
; CHECK-LABEL: _umax8:
; CHECK: MAX R2, R1
define zeroext i8 @umax8(i8 zeroext %a, i8 zeroext %b) {
  %r = call i8 @llvm.velmor.umax.i8(i8 %a, i8 %b)
  ret i8 %r
}
; CHECK-LABEL: _umin16:
; CHECK: MIN R2, R1
define zeroext i16 @umin16(i16 zeroext %a, i16 zeroext %b) {
  %r = call i16 @llvm.velmor.umin.i16(i16 %a, i16 %b)
  ret i16 %r
}
; CHECK-LABEL: _abs32:
; CHECK: ABS R1
; CHECK-NEXT: RTS
define i32 @abs32(i32 %a) {
  %r = call i32 @llvm.velmor.abs.i32(i32 %a)
  ret i32 %r
}

; CHECK-LABEL: _idiom:
; CHECK: ABS R1
; CHECK-NEXT: RTS
define i32 @idiom(i32 %x) {
  %s = ashr i32 %x, 31
  %a = add i32 %x, %s
  %r = xor i32 %a, %s
  ret i32 %r
}

; CHECK-LABEL: _idiom2:
; CHECK: ABS R1
; CHECK-NEXT: RTS
define i32 @idiom2(i32 %x) {
  %s = ashr i32 %x, 31
  %a = add i32 %s, %x
  %r = xor i32 %s, %a
  ret i32 %r
}

; CHECK-LABEL: _shift30:
; CHECK: SHAR #1EH, R1, R2
; CHECK-NOT: ABS
; CHECK: RTS
define i32 @shift30(i32 %x) {
  %s = ashr i32 %x, 30
  %a = add i32 %x, %s
  %r = xor i32 %a, %s
  ret i32 %r
}
