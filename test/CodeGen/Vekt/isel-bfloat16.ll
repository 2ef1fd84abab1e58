; REQUIRES: kgen-as
; Conversions between single precision and bfloat16: widening moves the
; pattern into the upper half of the word, narrowing rounds in the runtime
; routine _COM_CONVfbf. The conversion intrinsics, declared with or without
; attributes, and the IR conversions of the bfloat type all compile, with the
; FPU and with -soft-float.
; RUN: split-file %s %t
; RUN: kgen-as %t/intrinsics.ll -o %t/intrinsics.bc
; RUN: kgenvekt -march=vekt -disable-branch-folding -o - %t/intrinsics.bc | FileCheck %s
; RUN: kgenvekt -march=vekt -disable-branch-folding -soft-float -o - %t/intrinsics.bc | FileCheck %s
; RUN: kgen-as %t/readnone.ll -o %t/readnone.bc
; RUN: kgenvekt -march=vekt -disable-branch-folding -o - %t/readnone.bc | FileCheck %s
; RUN: kgenvekt -march=vekt -disable-branch-folding -o - %t/readnone.bc | FileCheck --check-prefix=ARGS %s
; RUN: kgen-as %t/ir.ll -o %t/ir.bc
; RUN: kgenvekt -march=vekt -disable-branch-folding -o - %t/ir.bc | FileCheck --check-prefixes=IR,IR-FPU %s
; RUN: kgenvekt -march=vekt -disable-branch-folding -soft-float -o - %t/ir.bc \
; RUN:   | FileCheck --check-prefixes=IR,IR-SOFT %s

; A double and an integer of more than 24 bits are narrowed through the
; nearest single-precision value; when that value lies halfway between two
; bfloat16 values, it is moved one unit towards the source first (a source
; exactly on the midpoint keeps it), so that the routine rounds the source
; correctly. Narrower integers are exact in single precision.
; RUN: kgen-as %t/narrow.ll -o %t/narrow.bc
; RUN: kgenvekt -march=vekt -disable-branch-folding -o - %t/narrow.bc \
; RUN:   | FileCheck --check-prefixes=NARROW,NARROW-FPU %s
; RUN: kgenvekt -march=vekt -disable-branch-folding -optimize-level=nothing -o - %t/narrow.bc \
; RUN:   | FileCheck --check-prefixes=NARROW,NARROW-FPU %s
; RUN: kgenvekt -march=vekt -disable-branch-folding -soft-float -o - %t/narrow.bc \
; RUN:   | FileCheck --check-prefixes=NARROW,NARROW-SOFT %s

; A bfloat16 value is its 16-bit pattern in the low half of a register:
; loads, stores, arguments, results, selects, phis, constants and globals
; are the moves of a 16-bit integer.
; RUN: kgen-as %t/storage.ll -o %t/storage.bc
; RUN: kgenvekt -march=vekt -disable-branch-folding -o - %t/storage.bc | FileCheck --check-prefix=STORE %s
; RUN: kgenvekt -march=vekt -disable-branch-folding -optimize-level=nothing -o - %t/storage.bc \
; RUN:   | FileCheck --check-prefix=STORE %s
; RUN: kgenvekt -march=vekt -disable-branch-folding -soft-float -o - %t/storage.bc \
; RUN:   | FileCheck --check-prefix=STORE %s

; Arithmetic widens each operand exactly (a shift, a constant at compile
; time), computes in single precision with the FPU or the runtime routines,
; and rounds once through _COM_CONVfbf. Negation and absolute value change
; bit 15 of the pattern; comparisons compare the widened values.
; RUN: kgen-as %t/arith.ll -o %t/arith.bc
; RUN: kgenvekt -march=vekt -disable-branch-folding -o - %t/arith.bc \
; RUN:   | FileCheck --check-prefixes=ARITH,ARITH-FPU %s
; RUN: kgenvekt -march=vekt -disable-branch-folding -vekt-use-64bit-fpu -o - %t/arith.bc \
; RUN:   | FileCheck --check-prefixes=ARITH,ARITH-FPU %s
; RUN: kgenvekt -march=vekt -disable-branch-folding -optimize-level=nothing -o - %t/arith.bc \
; RUN:   | FileCheck --check-prefixes=ARITH,ARITH-FPU %s
; RUN: kgenvekt -march=vekt -disable-branch-folding -optimize-level=speed -o - %t/arith.bc \
; RUN:   | FileCheck --check-prefixes=ARITH,ARITH-FPU %s
; RUN: kgenvekt -march=vekt -disable-branch-folding -soft-float -o - %t/arith.bc \
; RUN:   | FileCheck --check-prefixes=ARITH,ARITH-SOFT %s
; RUN: kgenvekt -march=vekt -disable-branch-folding -mcpu=vektlo -o - %t/arith.bc \
; RUN:   | FileCheck --check-prefixes=ARITH,ARITH-SOFT %s

; A fused multiply-add adds the exact double-precision product, recovers
; the error of that sum from four subtractions and an addition, makes an
; inexact finite sum odd towards the error, and narrows it once.
; RUN: kgen-as %t/fma.ll -o %t/fma.bc
; RUN: kgenvekt -march=vekt -disable-branch-folding -o - %t/fma.bc \
; RUN:   | FileCheck --check-prefixes=FMA,FMA-CALL %s
; RUN: kgenvekt -march=vekt -disable-branch-folding -soft-float -o - %t/fma.bc \
; RUN:   | FileCheck --check-prefixes=FMA,FMA-CALL %s
; RUN: kgenvekt -march=vekt -disable-branch-folding -vekt-use-64bit-fpu -o - %t/fma.bc \
; RUN:   | FileCheck --check-prefixes=FMA,FMA-DPU %s

; CHECK-LABEL: _from:
; CHECK-NEXT: .STACK
; CHECK-NEXT: SHLL #10H, R1
; CHECK-NEXT: RTS
; CHECK-LABEL: _to:
; CHECK-NEXT: .STACK
; CHECK-NEXT: BSR __COM_CONVfbf
; CHECK-NEXT: MOVU.W R1, R1
; CHECK-NEXT: RTS
; CHECK-LABEL: _round_trip:
; CHECK: BSR __COM_CONVfbf
; CHECK-NEXT: SHLL #10H, R1
; CHECK-NEXT: RTS
; CHECK: .glb __COM_CONVfbf

;--- intrinsics.ll
target datalayout = "e-p:32:32:32-i1:8:8-i8:8:8-i16:16:16-i32:32:32-i64:32:32-f32:32:32-f64:32:32-n32"
declare float @llvm.convert.from.bf16(i16)
declare i16 @llvm.convert.to.bf16(float)
define float @from(i16 zeroext %x) {
  %r = call float @llvm.convert.from.bf16(i16 %x)
  ret float %r
}
define zeroext i16 @to(float %x) {
  %r = call i16 @llvm.convert.to.bf16(float %x)
  ret i16 %r
}
define float @round_trip(float %x) {
  %b = call i16 @llvm.convert.to.bf16(float %x)
  %r = call float @llvm.convert.from.bf16(i16 %b)
  ret float %r
}

;--- readnone.ll
target datalayout = "e-p:32:32:32-i1:8:8-i8:8:8-i16:16:16-i32:32:32-i64:32:32-f32:32:32-f64:32:32-n32"
declare float @llvm.convert.from.bf16(i16) nounwind readnone
declare i16 @llvm.convert.to.bf16(float) nounwind readnone
define float @from(i16 zeroext %x) {
  %r = call float @llvm.convert.from.bf16(i16 %x)
  ret float %r
}
define zeroext i16 @to(float %x) {
  %r = call i16 @llvm.convert.to.bf16(float %x)
  ret i16 %r
}
define float @round_trip(float %x) {
  %b = call i16 @llvm.convert.to.bf16(float %x)
  %r = call float @llvm.convert.from.bf16(i16 %b)
  ret float %r
}

; Routine calls for the arguments of a call come before its sequence.
; ARGS-LABEL: _arguments:
; ARGS: BSR __COM_CONVfbf
; ARGS: BSR __COM_CONVfbf
; ARGS-NOT: BSR
; ARGS: MOVU.W {{R[0-9]+}}, R2
; ARGS-NEXT: MOVU.W R1, R3
; ARGS-NOT: BSR
; ARGS: BSR _g
declare void @g(i32, i16 zeroext, i16 zeroext)
define void @arguments(float %x, float %y, i32 %z) {
  %a = call i16 @llvm.convert.to.bf16(float %x)
  %b = call i16 @llvm.convert.to.bf16(float %y)
  call void @g(i32 %z, i16 zeroext %a, i16 zeroext %b)
  ret void
}

; IR-LABEL: _trunc:
; IR-NEXT: .STACK
; IR-NEXT: BSR __COM_CONVfbf
; IR-NEXT: MOVU.W R1, R1
; IR-NEXT: RTS
; IR-LABEL: _ext:
; IR-NEXT: .STACK
; IR-NEXT: SHLL #10H, R1
; IR-NEXT: RTS
; IR-LABEL: _ext_double:
; IR: SHLL #10H, R1
; IR-NEXT: BSR __COM_CONVfd
; IR-LABEL: _to_int:
; IR: SHLL #10H, R1
; IR-FPU-NEXT: FTOI R1, R1
; IR-SOFT-NEXT: BSR __COM_CONVf32s
; IR-LABEL: _memory:
; IR: MOV.W [R6], R1
; IR-NEXT: SHLL #10H, R1
; IR-NEXT: MOV.L R1, [R2]
; IR-NEXT: BSR __COM_CONVfbf
; IR-NEXT: MOV.W R1, [R6]

;--- ir.ll
target datalayout = "e-p:32:32:32-i1:8:8-i8:8:8-i16:16:16-i32:32:32-i64:32:32-f32:32:32-f64:32:32-n32"
define zeroext i16 @trunc(float %x) {
  %r = fptrunc float %x to bfloat
  %b = bitcast bfloat %r to i16
  ret i16 %b
}
define float @ext(i16 zeroext %x) {
  %b = bitcast i16 %x to bfloat
  %r = fpext bfloat %b to float
  ret float %r
}
define double @ext_double(i16 zeroext %x) {
  %b = bitcast i16 %x to bfloat
  %r = fpext bfloat %b to double
  ret double %r
}
define i32 @to_int(i16 zeroext %x) {
  %b = bitcast i16 %x to bfloat
  %r = fptosi bfloat %b to i32
  ret i32 %r
}
define void @memory(bfloat* %p, float* %q) {
  %v = load bfloat, bfloat* %p
  %e = fpext bfloat %v to float
  store float %e, float* %q
  %f = load float, float* %q
  %t = fptrunc float %f to bfloat
  store bfloat %t, bfloat* %p
  ret void
}

;--- narrow.ll
target datalayout = "e-p:32:32:32-i1:8:8-i8:8:8-i16:16:16-i32:32:32-i64:32:32-f32:32:32-f64:32:32-n32"

; NARROW-LABEL: _from_double:
; NARROW: BSR __COM_CONVdf
; NARROW-NEXT: MOV.L R1, [[Y:R[0-9]+]]
; NARROW-NEXT: MOVU.W [[Y]], R1
; NARROW-NEXT: CMP #8000H, R1
; NARROW-NEXT: SCEQ.L [[MASK:R[0-9]+]]
; NARROW-NEXT: NEG [[MASK]]
; NARROW-NEXT: AND [[MASK]], [[Y]], R1
; NARROW-NEXT: BSR __COM_CONVfd
; NARROW: BSR __COM_CMPGTd
; NARROW: BSR __COM_CMPGTd
; NARROW: AND [[MASK]], [[STEP:R[0-9]+]]
; NARROW-NEXT: ADD [[STEP]], [[Y]]
; NARROW-NEXT: MOV.L [[Y]], R1
; NARROW-NEXT: BSR __COM_CONVfbf
; NARROW-NEXT: MOVU.W R1, R1
define zeroext i16 @from_double(double %x) {
  %r = fptrunc double %x to bfloat
  %b = bitcast bfloat %r to i16
  ret i16 %b
}

; NARROW-LABEL: _from_i8:
; NARROW-NEXT: .STACK
; NARROW-FPU-NEXT: ITOF R1, R1
; NARROW-SOFT-NEXT: BSR __COM_CONV32sf
; NARROW-NEXT: BSR __COM_CONVfbf
; NARROW-NEXT: MOVU.W R1, R1
; NARROW-NEXT: RTS
define zeroext i16 @from_i8(i8 signext %x) {
  %r = sitofp i8 %x to bfloat
  %b = bitcast bfloat %r to i16
  ret i16 %b
}

; NARROW-LABEL: _from_u16:
; NARROW-NEXT: .STACK
; NARROW-FPU-NEXT: ITOF R1, R1
; NARROW-SOFT-NEXT: BSR __COM_CONV32uf
; NARROW-NEXT: BSR __COM_CONVfbf
; NARROW-NEXT: MOVU.W R1, R1
; NARROW-NEXT: RTS
define zeroext i16 @from_u16(i16 zeroext %x) {
  %r = uitofp i16 %x to bfloat
  %b = bitcast bfloat %r to i16
  ret i16 %b
}

; NARROW-LABEL: _from_i32:
; NARROW-FPU: ITOF
; NARROW-SOFT: BSR __COM_CONV32sf
; NARROW: CMP #8000H
; NARROW-FPU: FTOI
; NARROW-SOFT: BSR __COM_CONVf32s
; NARROW: BGT
; NARROW: BGT
; NARROW: BSR __COM_CONVfbf
define zeroext i16 @from_i32(i32 %x) {
  %r = sitofp i32 %x to bfloat
  %b = bitcast bfloat %r to i16
  ret i16 %b
}

; NARROW-LABEL: _from_u32:
; NARROW-SOFT: BSR __COM_CONV32uf
; NARROW: CMP #8000H
; NARROW-SOFT: BSR __COM_CONVf32u
; NARROW: BGTU
; NARROW: BGTU
; NARROW: BSR __COM_CONVfbf
define zeroext i16 @from_u32(i32 %x) {
  %r = uitofp i32 %x to bfloat
  %b = bitcast bfloat %r to i16
  ret i16 %b
}

; NARROW-LABEL: _from_i64:
; NARROW: BSR __COM_CONV64sf
; NARROW: CMP #8000H
; NARROW: BSR __COM_CONVf64s
; NARROW: BLT
; NARROW: BLT
; NARROW: BSR __COM_CONVfbf
define zeroext i16 @from_i64(i64 %x) {
  %r = sitofp i64 %x to bfloat
  %b = bitcast bfloat %r to i16
  ret i16 %b
}

; NARROW-LABEL: _from_u64:
; NARROW: BSR __COM_CONV64uf
; NARROW: CMP #8000H
; NARROW: BSR __COM_CONVf64u
; NARROW: BLTU
; NARROW: BLTU
; NARROW: BSR __COM_CONVfbf
define zeroext i16 @from_u64(i64 %x) {
  %r = uitofp i64 %x to bfloat
  %b = bitcast bfloat %r to i16
  ret i16 %b
}

; Widening is exact: an integer is that of the single-precision value.
; NARROW-LABEL: _to_i8:
; NARROW-NEXT: .STACK
; NARROW-NEXT: SHLL #10H, R1
; NARROW-FPU-NEXT: FTOI R1, R1
; NARROW-SOFT-NEXT: BSR __COM_CONVf32s
; NARROW-NEXT: RTS
define signext i8 @to_i8(i16 zeroext %x) {
  %b = bitcast i16 %x to bfloat
  %r = fptosi bfloat %b to i8
  ret i8 %r
}

; NARROW-LABEL: _to_u32:
; NARROW: SHLL #10H, R1
; NARROW-FPU: FTOI R1, R1
; NARROW-SOFT-NEXT: BSR __COM_CONVf32u
; NARROW-NEXT: RTS
define i32 @to_u32(i16 zeroext %x) {
  %b = bitcast i16 %x to bfloat
  %r = fptoui bfloat %b to i32
  ret i32 %r
}

; NARROW-LABEL: _to_i64:
; NARROW-NEXT: .STACK
; NARROW-NEXT: SHLL #10H, R1
; NARROW-NEXT: BSR __COM_CONVf64s
; NARROW-NEXT: RTS
define i64 @to_i64(i16 zeroext %x) {
  %b = bitcast i16 %x to bfloat
  %r = fptosi bfloat %b to i64
  ret i64 %r
}

;--- storage.ll
target datalayout = "e-p:32:32:32-i1:8:8-i8:8:8-i16:16:16-i32:32:32-i64:32:32-f32:32:32-f64:32:32-n32"

@one = global bfloat 0xR3F80, section "D,L,D,4"
@pair = global [2 x bfloat] [bfloat 0xR4000, bfloat 0xRC000], section "D,L,D,4"
@zero = global bfloat 0xR0000, section "B,L,B,4"

; STORE-LABEL: _copy:
; STORE-NEXT: .STACK
; STORE-NEXT: MOV.W [R1], R1
; STORE-NEXT: MOV.W R1, [R2]
; STORE-NEXT: RTS
define void @copy(bfloat* %p, bfloat* %q) {
  %v = load volatile bfloat, bfloat* %p
  store volatile bfloat %v, bfloat* %q
  ret void
}

; STORE-LABEL: _identity:
; STORE-NEXT: .STACK
; STORE-NEXT: RTS
define bfloat @identity(bfloat %x) {
  ret bfloat %x
}

; STORE-LABEL: _load_global:
; STORE-NEXT: .STACK
; STORE-NEXT: MOV.L #_one, R1
; STORE-NEXT: MOV.W [R1], R1
; STORE-NEXT: RTS
define bfloat @load_global() {
  %v = load bfloat, bfloat* @one
  ret bfloat %v
}

; STORE-LABEL: _constant:
; STORE-NEXT: .STACK
; STORE-NEXT: MOV.L #0000BF80H, R1
; STORE-NEXT: RTS
define bfloat @constant() {
  ret bfloat 0xRBF80
}

; STORE-LABEL: _store_constant:
; STORE-NEXT: .STACK
; STORE-NEXT: MOV.W #3F80H, [R1]
; STORE-NEXT: RTS
define void @store_constant(bfloat* %p) {
  store bfloat 0xR3F80, bfloat* %p
  ret void
}

; STORE-LABEL: _choose:
; STORE: CMP #00H, R1
; STORE-NEXT: BGT [[TRUE:LBB[0-9_]+]]
; STORE: [[TRUE]]:
; STORE-NEXT: MOV.L R2, R3
; STORE: MOV.L R3, R1
; STORE-NEXT: RTS
define bfloat @choose(i32 %c, bfloat %x, bfloat %y) {
  %t = icmp sgt i32 %c, 0
  %r = select i1 %t, bfloat %x, bfloat %y
  ret bfloat %r
}

; STORE-LABEL: _choose_constant:
; STORE: MOV.L #0000C000H, R1
; STORE: MOV.L #00003F80H, R1
define bfloat @choose_constant(i32 %c) {
  %t = icmp sgt i32 %c, 0
  %r = select i1 %t, bfloat 0xR3F80, bfloat 0xRC000
  ret bfloat %r
}

; STORE-LABEL: _merge:
; STORE-NEXT: .STACK
; STORE-NEXT: MOV.W [R2], R2
; STORE: MOV.W [R3], R2
; STORE: MOV.W R2, [R3]
; STORE-NEXT: RTS
define void @merge(i32 %c, bfloat* %p, bfloat* %q) {
entry:
  %a = load bfloat, bfloat* %p
  %t = icmp sgt i32 %c, 0
  br i1 %t, label %then, label %done
then:
  %b = load bfloat, bfloat* %q
  br label %done
done:
  %r = phi bfloat [%a, %entry], [%b, %then]
  store bfloat %r, bfloat* %q
  ret void
}

; STORE-LABEL: _call:
; STORE-NEXT: .STACK
; STORE-NEXT: MOV.L #00000003H, R2
; STORE-NEXT: BSR _callee
; STORE-NEXT: RTS
declare bfloat @callee(bfloat, i32)
define bfloat @call(bfloat %x) {
  %r = call bfloat @callee(bfloat %x, i32 3)
  ret bfloat %r
}

; Past the argument registers a bfloat16 argument takes two bytes.
; STORE-LABEL: _call_memory:
; STORE: MOV.W [R2], R2
; STORE-NEXT: SUB #04H, R0
; STORE-NEXT: MOV.W R2, 02H[R0]
; STORE-NEXT: MOV.W R1, [R0]
; STORE: BSR _many
declare void @many(i32, i32, i32, i32, bfloat, bfloat)
define void @call_memory(bfloat %x, bfloat* %p) {
  %y = load bfloat, bfloat* %p
  call void @many(i32 1, i32 2, i32 3, i32 4, bfloat %x, bfloat %y)
  ret void
}

; STORE-LABEL: _argument_memory:
; STORE-NEXT: .STACK
; STORE-NEXT: MOV.L 08H[R0], R1
; STORE-NEXT: MOVU.W 04H[R0], R2
; STORE-NEXT: MOV.W R2, [R1]
; STORE-NEXT: RTS
define void @argument_memory(i32 %a, i32 %b, i32 %c, i32 %d, bfloat %x,
                             bfloat* %p) {
  store bfloat %x, bfloat* %p
  ret void
}

; STORE-LABEL: _one:
; STORE-NEXT: .word 3F80H ; bfloat16 1
; STORE-NEXT: _pair:
; STORE-NEXT: .word 4000H,0C000H
; STORE-LABEL: _zero:
; STORE-NEXT: .blkw 1

;--- arith.ll
target datalayout = "e-p:32:32:32-i1:8:8-i8:8:8-i16:16:16-i32:32:32-i64:32:32-f32:32:32-f64:32:32-n32"

; ARITH-LABEL: _add:
; ARITH-NEXT: .STACK
; ARITH-NEXT: SHLL #10H, R1
; ARITH-NEXT: SHLL #10H, R2
; ARITH-FPU-NEXT: FADD R2, R1
; ARITH-SOFT-NEXT: BSR __COM_ADDf
; ARITH-NEXT: BSR __COM_CONVfbf
; ARITH-NEXT: RTS
define bfloat @add(bfloat %a, bfloat %b) {
  %r = fadd bfloat %a, %b
  ret bfloat %r
}

; ARITH-LABEL: _sub:
; ARITH: SHLL #10H, R2
; ARITH-FPU-NEXT: FSUB R2, R1
; ARITH-SOFT-NEXT: BSR __COM_SUBf
; ARITH-NEXT: BSR __COM_CONVfbf
; ARITH-NEXT: RTS
define bfloat @sub(bfloat %a, bfloat %b) {
  %r = fsub bfloat %a, %b
  ret bfloat %r
}

; ARITH-LABEL: _mul_constant:
; ARITH-NEXT: .STACK
; ARITH-NEXT: SHLL #10H, R1
; ARITH-NEXT: MOV.L #40400000H, R2
; ARITH-FPU-NEXT: FMUL R2, R1
; ARITH-SOFT-NEXT: BSR __COM_MULf
; ARITH-NEXT: BSR __COM_CONVfbf
; ARITH-NEXT: RTS
define bfloat @mul_constant(bfloat %a) {
  %r = fmul bfloat %a, 0xR4040
  ret bfloat %r
}

; ARITH-LABEL: _div:
; ARITH: SHLL #10H, R2
; ARITH-FPU-NEXT: FDIV R2, R1
; ARITH-SOFT-NEXT: BSR __COM_DIVf
; ARITH-NEXT: BSR __COM_CONVfbf
; ARITH-NEXT: RTS
define bfloat @div(bfloat %a, bfloat %b) {
  %r = fdiv bfloat %a, %b
  ret bfloat %r
}

; ARITH-LABEL: _rem:
; ARITH: SHLL #10H, R2
; ARITH-NEXT: BSR _fmodf
; ARITH-NEXT: BSR __COM_CONVfbf
; ARITH-NEXT: RTS
define bfloat @rem(bfloat %a, bfloat %b) {
  %r = frem bfloat %a, %b
  ret bfloat %r
}

; ARITH-LABEL: _sqrt:
; ARITH-NEXT: .STACK
; ARITH-NEXT: SHLL #10H, R1
; ARITH-NEXT: BSR _sqrtf
; ARITH-NEXT: BSR __COM_CONVfbf
; ARITH-NEXT: RTS
declare bfloat @llvm.sqrt.bf16(bfloat)
define bfloat @sqrt(bfloat %a) {
  %r = call bfloat @llvm.sqrt.bf16(bfloat %a)
  ret bfloat %r
}

; ARITH-LABEL: _max:
; ARITH: SHLL #10H, R2
; ARITH-NEXT: BSR _fmaxf
; ARITH-NEXT: BSR __COM_CONVfbf
; ARITH-NEXT: RTS
declare bfloat @llvm.maxnum.bf16(bfloat, bfloat)
define bfloat @max(bfloat %a, bfloat %b) {
  %r = call bfloat @llvm.maxnum.bf16(bfloat %a, bfloat %b)
  ret bfloat %r
}

; ARITH-LABEL: _neg:
; ARITH-NEXT: .STACK
; ARITH-NEXT: MOV.W [R1], R2
; ARITH-NEXT: XOR #8000H, R2
; ARITH-NEXT: MOV.W R2, [R1]
; ARITH-NEXT: RTS
define void @neg(bfloat* %p) {
  %a = load bfloat, bfloat* %p
  %r = fneg bfloat %a
  store bfloat %r, bfloat* %p
  ret void
}

; ARITH-LABEL: _abs:
; ARITH-NEXT: .STACK
; ARITH-NEXT: AND #7FFFH, R1
; ARITH-NEXT: RTS
declare bfloat @llvm.fabs.bf16(bfloat)
define bfloat @abs(bfloat %a) {
  %r = call bfloat @llvm.fabs.bf16(bfloat %a)
  ret bfloat %r
}

; Without the FPU, less-than is greater-than of the swapped operands.
; ARITH-LABEL: _olt:
; ARITH-FPU-NEXT: .STACK
; ARITH-FPU-NEXT: SHLL #10H, R1
; ARITH-FPU-NEXT: SHLL #10H, R2
; ARITH-FPU-NEXT: FCMP R2, R1
; ARITH-FPU-NEXT: SCN.L R1
; ARITH-SOFT: SHLL #10H, R2, [[B:R[0-9]+]]
; ARITH-SOFT-NEXT: SHLL #10H, R1, R2
; ARITH-SOFT-NEXT: MOV.L [[B]], R1
; ARITH-SOFT-NEXT: BSR __COM_CMPGTf
; ARITH-NOT: __COM_CONVfbf
; ARITH: RTS
define i32 @olt(bfloat %a, bfloat %b) {
  %c = fcmp olt bfloat %a, %b
  %r = zext i1 %c to i32
  ret i32 %r
}

; ARITH-LABEL: _uno:
; ARITH-NEXT: .STACK
; ARITH-NEXT: SHLL #10H, R1
; ARITH-NEXT: SHLL #10H, R2
; ARITH-FPU-NEXT: FCMP R2, R1
; ARITH-FPU-NEXT: SCO.L R1
; ARITH-SOFT-NEXT: BSR __COM_CMPUOf
define i32 @uno(bfloat %a, bfloat %b) {
  %c = fcmp uno bfloat %a, %b
  %r = zext i1 %c to i32
  ret i32 %r
}

; ARITH-LABEL: _ueq:
; ARITH-FPU: FCMP R2, R1
; ARITH-FPU-NEXT: SCO.L R1
; ARITH-FPU-NEXT: STZ #01H, R1
; ARITH-SOFT: BSR __COM_CMPUOf
; ARITH-SOFT: BSR __COM_CMPEQf
; ARITH-SOFT-NEXT: OR
define i32 @ueq(bfloat %a, bfloat %b) {
  %c = fcmp ueq bfloat %a, %b
  %r = zext i1 %c to i32
  ret i32 %r
}

; A constant operand is widened at compile time. Without the FPU the branch
; skips the call when a is unordered with or at most 1.0.
; ARITH-LABEL: _branch:
; ARITH-NEXT: .STACK
; ARITH-NEXT: MOV.W [R1], R1
; ARITH-NEXT: SHLL #10H, R1
; ARITH-NEXT: MOV.L #3F800000H, R2
; ARITH-FPU-NEXT: FCMP R1, R2
; ARITH-FPU-NEXT: BPZ
; ARITH-SOFT-NEXT: BSR __COM_CMPLEf
; ARITH-SOFT-NEXT: CMP #00H, R1
; ARITH-SOFT-NEXT: BNE
; ARITH: BSR _hit
declare void @hit()
define void @branch(bfloat* %p) {
entry:
  %a = load bfloat, bfloat* %p
  %c = fcmp ogt bfloat %a, 0xR3F80
  br i1 %c, label %t, label %f
t:
  call void @hit()
  br label %f
f:
  ret void
}

;--- fma.ll
target datalayout = "e-p:32:32:32-i1:8:8-i8:8:8-i16:16:16-i32:32:32-i64:32:32-f32:32:32-f64:32:32-n32"

; FMA-LABEL: _fma:
; FMA-CALL: BSR __COM_MULd
; FMA-CALL: BSR __COM_ADDd
; FMA-CALL-COUNT-4: BSR __COM_SUBd
; FMA-CALL: BSR __COM_ADDd
; FMA-DPU: DMUL
; FMA-DPU: DADD
; FMA-DPU-COUNT-4: DSUB
; FMA-DPU: DADD
; FMA: BTST #00H
; FMA: AND #7FF00000H
; FMA: ADC
; FMA-CALL: BSR __COM_CONVdf
; FMA-DPU: DTOF
; FMA: BSR __COM_CONVfbf
; FMA-NOT: BSR __COM_CONVfbf
; FMA: .glb __COM_CONVfbf
declare bfloat @llvm.fma.bf16(bfloat, bfloat, bfloat)
define bfloat @fma(bfloat %a, bfloat %b, bfloat %c) {
  %r = call bfloat @llvm.fma.bf16(bfloat %a, bfloat %b, bfloat %c)
  ret bfloat %r
}
