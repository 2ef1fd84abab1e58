; A host program that calls the family intrinsics at edge values and prints
; the results.
target datalayout = "e-m:e-p270:32:32-p271:32:32-p272:64:64-i64:64-f80:128-n8:16:32:64-S128"
target triple = "x86_64-pc-linux-gnu"

@fmt = private constant [28 x i8] c"%d %d %d %d %d %d %d %d %d\0A\00"

declare i32 @printf(i8*, ...)
declare i32 @llvm.velmor.smax.i32(i32, i32)
declare i8 @llvm.velmor.umax.i8(i8, i8)
declare i16 @llvm.velmor.smin.i16(i16, i16)
declare i32 @llvm.velmor.umin.i32(i32, i32)
declare i8 @llvm.velmor.abs.i8(i8)
declare i32 @llvm.velmor.abs.i32(i32)
declare i16 @llvm.velmor.combine_blocker.i16(i16)

define i32 @main() {
  %smax = call i32 @llvm.velmor.smax.i32(i32 5, i32 -3)
  %umax = call i8 @llvm.velmor.umax.i8(i8 -56, i8 100)
  %umax.z = zext i8 %umax to i32
  %smin = call i16 @llvm.velmor.smin.i16(i16 -32768, i16 7)
  %smin.s = sext i16 %smin to i32
  %umin = call i32 @llvm.velmor.umin.i32(i32 -1, i32 3)
  %abs8 = call i8 @llvm.velmor.abs.i8(i8 -128)
  %abs8.s = sext i8 %abs8 to i32
  %abs8b = call i8 @llvm.velmor.abs.i8(i8 -5)
  %abs8b.s = sext i8 %abs8b to i32
  %abs32 = call i32 @llvm.velmor.abs.i32(i32 -2147483647)
  %abs0 = call i32 @llvm.velmor.abs.i32(i32 0)
  %cb = call i16 @llvm.velmor.combine_blocker.i16(i16 -2)
  %cb.s = sext i16 %cb to i32
  %p = getelementptr [28 x i8], [28 x i8]* @fmt, i32 0, i32 0
  call i32 (i8*, ...) @printf(i8* %p, i32 %smax, i32 %umax.z, i32 %smin.s, i32 %umin, i32 %abs8.s, i32 %abs8b.s, i32 %abs32, i32 %abs0, i32 %cb.s)
  ret i32 0
}
