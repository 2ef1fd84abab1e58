; REQUIRES: kgen-as
; Reduced cases from compiling C programs at every optimisation level: each
; one used to end in a crash or an internal error.
; RUN: kgen-as %s -o %t.bc
; RUN: kgenvekt -march=vekt -optimize-level=nothing -o - %t.bc | FileCheck %s
; RUN: kgenvekt -march=vekt -optimize-level=speed -o - %t.bc \
; RUN:   | FileCheck --check-prefix=SPEED %s

target datalayout = "e-p:32:32:32-i1:8:8-i8:8:8-i16:16:16-i32:32:32-i64:32:32-f32:32:32-f64:32:32-n32"

; A memset followed by a store (a structure initialised and then filled in):
; the optimiser's dead-store elimination needs the memory effects of the
; memset intrinsic, which its declaration carries after reading. Both stores
; stay, since neither covers the other.
; CHECK-LABEL: _memset_then_store:
; CHECK:       MOV.L R2, [[Q:R[0-9]+]]
; CHECK:       SSTR.B
; CHECK-NEXT:  MOV.L #00000000H, 04H[[[Q]]]
; CHECK-NEXT:  MOV.L #00000007H, [[[Q]]]
; CHECK-NEXT:  RTS
; SPEED-LABEL: _memset_then_store:
; SPEED:       SSTR.B
define void @memset_then_store(i8* %p, i64* %q) {
  call void @llvm.memset.p0i8.i64(i8* align 4 %p, i8 0, i64 92, i1 false)
  store i64 7, i64* %q, align 4
  ret void
}

; The frame address of the current function is its frame register: the
; stack pointer, or R7 when the function keeps a frame pointer. Outer frames
; are not known: zero.
; CHECK-LABEL: _frame_address:
; CHECK:       MOV.L R0, R1
; CHECK-NEXT:  RTS
define i8* @frame_address() {
  %f = call i8* @llvm.frameaddress.p0i8(i32 0)
  ret i8* %f
}

; CHECK-LABEL: _frame_address_with_frame_pointer:
; CHECK:       MOV.L R0, R7
; CHECK:       MOV.L R7, R1
; CHECK-LABEL: _outer_frame_address:
; CHECK:       MOV.L #00000000H, R1
; CHECK-NEXT:  RTS
define i8* @frame_address_with_frame_pointer(i32 %n) {
  %v = alloca i8, i32 %n
  store volatile i8 1, i8* %v
  %f = call i8* @llvm.frameaddress.p0i8(i32 0)
  ret i8* %f
}

define i8* @outer_frame_address() {
  %f = call i8* @llvm.frameaddress.p0i8(i32 1)
  ret i8* %f
}

; __builtin_constant_p without optimisation: a constant is one, anything
; else zero.
; CHECK-LABEL: _is_constant:
; CHECK:       MOV.L #00000000H, R1
; CHECK-NEXT:  RTS
; CHECK-LABEL: _is_constant_literal:
; CHECK:       MOV.L #00000001H, R1
; CHECK-NEXT:  RTS
define i32 @is_constant(i32 %a) {
  %c = call i1 @llvm.is.constant.i32(i32 %a)
  %r = zext i1 %c to i32
  ret i32 %r
}

define i32 @is_constant_literal() {
  %c = call i1 @llvm.is.constant.i32(i32 5)
  %r = zext i1 %c to i32
  ret i32 %r
}

; A _Bool argument and result travel in R1 to R4 like a char.
; CHECK-LABEL: _bool_and_not:
; CHECK:       XOR #01H, R2
; CHECK-NEXT:  AND R2, R1
; CHECK-NEXT:  RTS
; CHECK-LABEL: _bool_caller:
; CHECK:       MOV.L #00000001H, R2
; CHECK-NEXT:  BSR _bool_and_not
define zeroext i1 @bool_and_not(i1 zeroext %a, i1 zeroext %b) {
  %n = xor i1 %b, true
  %r = and i1 %a, %n
  ret i1 %r
}

define i32 @bool_caller(i32 %x) {
  %c = icmp eq i32 %x, 0
  %r = call zeroext i1 @bool_and_not(i1 zeroext %c, i1 zeroext true)
  %z = zext i1 %r to i32
  ret i32 %z
}

declare void @llvm.memset.p0i8.i64(i8* nocapture writeonly, i8, i64, i1 immarg)
declare i8* @llvm.frameaddress.p0i8(i32 immarg)
declare i1 @llvm.is.constant.i32(i32)
