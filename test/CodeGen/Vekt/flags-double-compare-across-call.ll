; RUN: kgen-as %s -o %t.bc && kgenvekt -march=vekt -vekt-use-64bit-fpu -optimize-level=nothing -verify-machineinstrs -o - %t.bc | FileCheck %s
; RUN: kgen-as %s -o %t.bc && kgenvekt -march=vekt -vekt-use-64bit-fpu -optimize-level=default -verify-machineinstrs -o - %t.bc | FileCheck %s
; RUN: kgen-as %s -o %t.bc && kgenvekt -march=vekt -vekt-use-64bit-fpu -optimize-level=size -verify-machineinstrs -o - %t.bc | FileCheck %s
; RUN: kgen-as %s -o %t.bc && kgenvekt -march=vekt -vekt-use-64bit-fpu -optimize-level=speed -verify-machineinstrs -o - %t.bc | FileCheck %s
; A double compare with the 64-bit FPU whose flags are needed after a call
; (reduced from a C program at clang -O1): every level compiles and verifies.
; CHECK: _main:
target datalayout = "e-p:32:32:32-i1:8:8-i8:8:8-i16:16:16-i32:32:32-i64:32:32-f32:32:32-f64:32:32-n32"

@dv = external dso_local local_unnamed_addr global [16 x double], section "D,L,D,4", align 8
@.str = external hidden unnamed_addr constant [35 x i8], section "C,L,C,4", align 1
@.str.1 = external hidden unnamed_addr constant [8 x i8], section "C,L,C,4", align 1
@.str.2 = external hidden unnamed_addr constant [8 x i8], section "C,L,C,4", align 1
@.str.3 = external hidden unnamed_addr constant [44 x i8], section "C,L,C,4", align 1
@.str.4 = external hidden unnamed_addr constant [13 x i8], section "C,L,C,4", align 1
@.str.5 = external hidden unnamed_addr constant [8 x i8], section "C,L,C,4", align 1
@.str.6 = external hidden unnamed_addr constant [8 x i8], section "C,L,C,4", align 1
@.str.7 = external hidden unnamed_addr constant [14 x i8], section "C,L,C,4", align 1
@.str.8 = external hidden unnamed_addr constant [18 x i8], section "C,L,C,4", align 1

declare double @llvm.fabs.f64(double)

declare float @llvm.fabs.f32(float)

declare void @llvm.lifetime.start.p0i8(i64 immarg, i8* nocapture)

declare void @llvm.lifetime.end.p0i8(i64 immarg, i8* nocapture)

define dso_local i32 @main() local_unnamed_addr {
  %1 = getelementptr inbounds [16 x double], [16 x double]* @dv, i32 0, i32 undef
  %2 = load double, double* %1, align 8
  %3 = fcmp ogt double %2, 3.400000e+38
  %4 = fptrunc double %2 to float
  %5 = select i1 %3, float 0x7FF0000000000000, float %4
  %6 = getelementptr inbounds [16 x float], [16 x float]* undef, i32 0, i32 undef
  store float %5, float* %6, align 4
  %7 = fcmp uno float %5, 0.000000e+00
  %8 = zext i1 %7 to i32
  %9 = call double @llvm.fabs.f64(double %2)
  %10 = fcmp oeq double %9, 0x7FF0000000000000
  %11 = zext i1 %10 to i32
  %12 = call float @llvm.fabs.f32(float %5)
  %13 = fcmp one float %12, 0x7FF0000000000000
  %14 = zext i1 %13 to i32
  %15 = fcmp ord double %2, 0.000000e+00
  %16 = fcmp ult double %9, 0x7FF0000000000000
  %17 = fcmp uge double %9, 0x10000000000000
  %18 = and i1 %15, %16
  %19 = and i1 %17, %18
  %20 = zext i1 %19 to i32
  %21 = bitcast double %2 to i64
  %22 = lshr i64 %21, 63
  %23 = trunc i64 %22 to i32
  %24 = fcmp oeq float %5, 0.000000e+00
  %25 = fcmp ueq float %5, 0.000000e+00
  %26 = select i1 %24, i32 4, i32 0
  br label %27

27:                                               ; preds = %0
  %28 = fcmp oeq double %2, 0.000000e+00
  br i1 %28, label %36, label %29

29:                                               ; preds = %27
  %30 = fcmp uno double %2, 0.000000e+00
  %31 = select i1 %30, i1 true, i1 %10
  %32 = xor i1 %30, true
  %33 = zext i1 %32 to i32
  %34 = select i1 %17, i32 2, i32 3
  %35 = select i1 %31, i32 %33, i32 %34
  br label %36

36:                                               ; preds = %29, %27
  %37 = phi i32 [ 0, %29 ], [ 4, %27 ]
  %38 = phi i32 [ %35, %29 ], [ 4, %27 ]
  %39 = fcmp ogt double %2, 0.000000e+00
  %40 = zext i1 %39 to i32
  %41 = fcmp olt double %2, 0.000000e+00
  %42 = select i1 %41, i32 2, i32 0
  %43 = or i32 %42, %40
  %44 = or i32 %43, %37
  %45 = fcmp ogt float %5, 1.500000e+00
  %46 = fcmp olt float %5, 1.000000e+10
  %47 = and i1 %45, %46
  %48 = zext i1 %47 to i32
  %49 = fcmp oge double %2, -2.500000e+00
  %50 = fcmp oeq double %2, 3.000000e+00
  %51 = or i1 %49, %50
  %52 = zext i1 %51 to i32
  %53 = call i32 (i8*, ...) undef(i8* noundef nonnull dereferenceable(1) getelementptr inbounds ([35 x i8], [35 x i8]* @.str, i32 0, i32 0), i32 noundef undef, i32 noundef %8, i32 noundef %11, i32 noundef %14, i32 noundef %20, i32 noundef %23, i32 noundef %26, i32 noundef %38, i32 noundef %44, i32 noundef %48, i32 noundef %52)
  %54 = fcmp olt float %5, 0.000000e+00
  %55 = fcmp ogt float %5, 1.000000e+00
  %56 = select i1 %55, float 1.000000e+00, float %5
  %57 = select i1 %54, float 0.000000e+00, float %56
  %58 = fcmp uno float %57, 0.000000e+00
  ret i32 undef
}

; uselistorder directives

