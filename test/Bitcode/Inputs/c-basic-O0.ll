; ModuleID = 'c-basic.c'
source_filename = "c-basic.c"
target datalayout = "e-m:e-p:32:32-p270:32:32-p271:32:32-p272:64:64-f64:32:64-f80:32-n8:16:32-S128"
target triple = "i386-unknown-unknown-elf"

@counter = dso_local global i32 3, align 4
@scale = dso_local global double 1.500000e+00, align 8
@big = dso_local global i64 81985529216486895, align 8
@greeting = internal constant [6 x i8] c"hello\00", align 1

; Function Attrs: noinline nounwind optnone uwtable
define dso_local i32 @sum(i32* noundef %0, i32 noundef %1) #0 {
  %3 = alloca i32*, align 4
  %4 = alloca i32, align 4
  %5 = alloca i32, align 4
  %6 = alloca i32, align 4
  store i32* %0, i32** %3, align 4
  store i32 %1, i32* %4, align 4
  store i32 0, i32* %5, align 4
  store i32 0, i32* %6, align 4
  br label %7

7:                                                ; preds = %18, %2
  %8 = load i32, i32* %6, align 4
  %9 = load i32, i32* %4, align 4
  %10 = icmp slt i32 %8, %9
  br i1 %10, label %11, label %21

11:                                               ; preds = %7
  %12 = load i32*, i32** %3, align 4
  %13 = load i32, i32* %6, align 4
  %14 = getelementptr inbounds i32, i32* %12, i32 %13
  %15 = load i32, i32* %14, align 4
  %16 = load i32, i32* %5, align 4
  %17 = add nsw i32 %16, %15
  store i32 %17, i32* %5, align 4
  br label %18

18:                                               ; preds = %11
  %19 = load i32, i32* %6, align 4
  %20 = add nsw i32 %19, 1
  store i32 %20, i32* %6, align 4
  br label %7, !llvm.loop !5

21:                                               ; preds = %7
  %22 = load i32, i32* %5, align 4
  ret i32 %22
}

; Function Attrs: noinline nounwind optnone uwtable
define dso_local i32 @classify(i32 noundef %0) #0 {
  %2 = alloca i32, align 4
  %3 = alloca i32, align 4
  store i32 %0, i32* %3, align 4
  %4 = load i32, i32* %3, align 4
  switch i32 %4, label %9 [
    i32 0, label %5
    i32 1, label %6
    i32 7, label %7
    i32 -3, label %8
  ]

5:                                                ; preds = %1
  store i32 10, i32* %2, align 4
  br label %12

6:                                                ; preds = %1
  store i32 20, i32* %2, align 4
  br label %12

7:                                                ; preds = %1
  store i32 70, i32* %2, align 4
  br label %12

8:                                                ; preds = %1
  store i32 -30, i32* %2, align 4
  br label %12

9:                                                ; preds = %1
  %10 = load i32, i32* %3, align 4
  %11 = mul nsw i32 %10, 2
  store i32 %11, i32* %2, align 4
  br label %12

12:                                               ; preds = %9, %8, %7, %6, %5
  %13 = load i32, i32* %2, align 4
  ret i32 %13
}

; Function Attrs: noinline nounwind optnone uwtable
define dso_local double @mix(double noundef %0, float noundef %1) #0 {
  %3 = alloca double, align 8
  %4 = alloca float, align 4
  store double %0, double* %3, align 8
  store float %1, float* %4, align 4
  %5 = load double, double* %3, align 8
  %6 = load double, double* @scale, align 8
  %7 = load float, float* %4, align 4
  %8 = fdiv float %7, 3.000000e+00
  %9 = fpext float %8 to double
  %10 = call double @llvm.fmuladd.f64(double %5, double %6, double %9)
  %11 = load double, double* %3, align 8
  %12 = load float, float* %4, align 4
  %13 = fpext float %12 to double
  %14 = fcmp ogt double %11, %13
  br i1 %14, label %15, label %17

15:                                               ; preds = %2
  %16 = load double, double* %3, align 8
  br label %20

17:                                               ; preds = %2
  %18 = load float, float* %4, align 4
  %19 = fpext float %18 to double
  br label %20

20:                                               ; preds = %17, %15
  %21 = phi double [ %16, %15 ], [ %19, %17 ]
  %22 = fsub double %10, %21
  ret double %22
}

; Function Attrs: nofree nosync nounwind readnone speculatable willreturn
declare double @llvm.fmuladd.f64(double, double, double) #1

; Function Attrs: noinline nounwind optnone uwtable
define dso_local i64 @shifts(i64 noundef %0, i32 noundef %1) #0 {
  %3 = alloca i64, align 8
  %4 = alloca i32, align 4
  store i64 %0, i64* %3, align 8
  store i32 %1, i32* %4, align 4
  %5 = load i64, i64* %3, align 8
  %6 = load i32, i32* %4, align 4
  %7 = zext i32 %6 to i64
  %8 = shl i64 %5, %7
  %9 = load i64, i64* %3, align 8
  %10 = load i32, i32* %4, align 4
  %11 = and i32 %10, 7
  %12 = zext i32 %11 to i64
  %13 = lshr i64 %9, %12
  %14 = xor i64 %8, %13
  %15 = load i64, i64* @big, align 8
  %16 = xor i64 %14, %15
  ret i64 %16
}

; Function Attrs: noinline nounwind optnone uwtable
define dso_local i32 @length() #0 {
  %1 = alloca i32, align 4
  store i32 0, i32* %1, align 4
  br label %2

2:                                                ; preds = %7, %0
  %3 = load i32, i32* %1, align 4
  %4 = getelementptr inbounds [6 x i8], [6 x i8]* @greeting, i32 0, i32 %3
  %5 = load i8, i8* %4, align 1
  %6 = icmp ne i8 %5, 0
  br i1 %6, label %7, label %10

7:                                                ; preds = %2
  %8 = load i32, i32* %1, align 4
  %9 = add nsw i32 %8, 1
  store i32 %9, i32* %1, align 4
  br label %2, !llvm.loop !7

10:                                               ; preds = %2
  %11 = load i32, i32* %1, align 4
  %12 = load i32, i32* @counter, align 4
  %13 = add nsw i32 %11, %12
  ret i32 %13
}

attributes #0 = { noinline nounwind optnone uwtable "frame-pointer"="all" "min-legal-vector-width"="0" "no-trapping-math"="true" "stack-protector-buffer-size"="8" "target-cpu"="i686" "target-features"="+cx8,+x87" "tune-cpu"="generic" }
attributes #1 = { nofree nosync nounwind readnone speculatable willreturn }

!llvm.module.flags = !{!0, !1, !2, !3}
!llvm.ident = !{!4}

!0 = !{i32 1, !"NumRegisterParameters", i32 0}
!1 = !{i32 1, !"wchar_size", i32 4}
!2 = !{i32 7, !"uwtable", i32 1}
!3 = !{i32 7, !"frame-pointer", i32 2}
!4 = !{!"Debian clang version 14.0.6"}
!5 = distinct !{!5, !6}
!6 = !{!"llvm.loop.mustprogress"}
!7 = distinct !{!7, !6}
