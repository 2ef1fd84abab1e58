; ModuleID = 'c-run.c'
source_filename = "c-run.c"
target datalayout = "e-m:e-p270:32:32-p271:32:32-p272:64:64-i64:64-f80:128-n8:16:32:64-S128"
target triple = "x86_64-pc-linux-gnu"

%struct.point = type { i32, i32 }

@pts = internal global [4 x %struct.point] [%struct.point { i32 1, i32 2 }, %struct.point { i32 3, i32 4 }, %struct.point { i32 -5, i32 6 }, %struct.point { i32 7, i32 -8 }], align 16
@names = internal global [3 x i8*] [i8* getelementptr inbounds ([6 x i8], [6 x i8]* @.str.4, i32 0, i32 0), i8* getelementptr inbounds ([5 x i8], [5 x i8]* @.str.5, i32 0, i32 0), i8* getelementptr inbounds ([6 x i8], [6 x i8]* @.str.6, i32 0, i32 0)], align 16
@.str = private unnamed_addr constant [3 x i8] c"-x\00", align 1
@.str.1 = private unnamed_addr constant [20 x i8] c"total=%ld avg=%.3f\0A\00", align 1
@.str.2 = private unnamed_addr constant [7 x i8] c"%s %u\0A\00", align 1
@.str.3 = private unnamed_addr constant [8 x i8] c"%s %zu\0A\00", align 1
@.str.4 = private unnamed_addr constant [6 x i8] c"alpha\00", align 1
@.str.5 = private unnamed_addr constant [5 x i8] c"beta\00", align 1
@.str.6 = private unnamed_addr constant [6 x i8] c"gamma\00", align 1

; Function Attrs: noinline nounwind optnone uwtable
define dso_local i32 @main() #0 {
  %1 = alloca i32, align 4
  %2 = alloca i64, align 8
  %3 = alloca i32, align 4
  %4 = alloca double, align 8
  %5 = alloca [32 x i8], align 16
  %6 = alloca i32, align 4
  store i32 0, i32* %1, align 4
  store i64 0, i64* %2, align 8
  store i32 0, i32* %3, align 4
  br label %7

7:                                                ; preds = %20, %0
  %8 = load i32, i32* %3, align 4
  %9 = icmp slt i32 %8, 4
  br i1 %9, label %10, label %23

10:                                               ; preds = %7
  %11 = load i32, i32* %3, align 4
  %12 = sext i32 %11 to i64
  %13 = getelementptr inbounds [4 x %struct.point], [4 x %struct.point]* @pts, i64 0, i64 %12
  %14 = bitcast %struct.point* %13 to i64*
  %15 = load i64, i64* %14, align 8
  %16 = call i32 @dist2(i64 %15)
  %17 = sext i32 %16 to i64
  %18 = load i64, i64* %2, align 8
  %19 = add nsw i64 %18, %17
  store i64 %19, i64* %2, align 8
  br label %20

20:                                               ; preds = %10
  %21 = load i32, i32* %3, align 4
  %22 = add nsw i32 %21, 1
  store i32 %22, i32* %3, align 4
  br label %7, !llvm.loop !6

23:                                               ; preds = %7
  %24 = load i64, i64* %2, align 8
  %25 = sitofp i64 %24 to double
  %26 = fdiv double %25, 4.000000e+00
  store double %26, double* %4, align 8
  %27 = getelementptr inbounds [32 x i8], [32 x i8]* %5, i64 0, i64 0
  %28 = load i8*, i8** getelementptr inbounds ([3 x i8*], [3 x i8*]* @names, i64 0, i64 1), align 8
  %29 = call i8* @strcpy(i8* noundef %27, i8* noundef %28) #4
  %30 = getelementptr inbounds [32 x i8], [32 x i8]* %5, i64 0, i64 0
  %31 = call i8* @strcat(i8* noundef %30, i8* noundef getelementptr inbounds ([3 x i8], [3 x i8]* @.str, i64 0, i64 0)) #4
  %32 = load i64, i64* %2, align 8
  %33 = load double, double* %4, align 8
  %34 = call i32 (i8*, ...) @printf(i8* noundef getelementptr inbounds ([20 x i8], [20 x i8]* @.str.1, i64 0, i64 0), i64 noundef %32, double noundef %33)
  store i32 0, i32* %6, align 4
  br label %35

35:                                               ; preds = %49, %23
  %36 = load i32, i32* %6, align 4
  %37 = icmp slt i32 %36, 3
  br i1 %37, label %38, label %52

38:                                               ; preds = %35
  %39 = load i32, i32* %6, align 4
  %40 = sext i32 %39 to i64
  %41 = getelementptr inbounds [3 x i8*], [3 x i8*]* @names, i64 0, i64 %40
  %42 = load i8*, i8** %41, align 8
  %43 = load i32, i32* %6, align 4
  %44 = sext i32 %43 to i64
  %45 = getelementptr inbounds [3 x i8*], [3 x i8*]* @names, i64 0, i64 %44
  %46 = load i8*, i8** %45, align 8
  %47 = call i32 @hash(i8* noundef %46)
  %48 = call i32 (i8*, ...) @printf(i8* noundef getelementptr inbounds ([7 x i8], [7 x i8]* @.str.2, i64 0, i64 0), i8* noundef %42, i32 noundef %47)
  br label %49

49:                                               ; preds = %38
  %50 = load i32, i32* %6, align 4
  %51 = add nsw i32 %50, 1
  store i32 %51, i32* %6, align 4
  br label %35, !llvm.loop !8

52:                                               ; preds = %35
  %53 = getelementptr inbounds [32 x i8], [32 x i8]* %5, i64 0, i64 0
  %54 = getelementptr inbounds [32 x i8], [32 x i8]* %5, i64 0, i64 0
  %55 = call i64 @strlen(i8* noundef %54) #5
  %56 = call i32 (i8*, ...) @printf(i8* noundef getelementptr inbounds ([8 x i8], [8 x i8]* @.str.3, i64 0, i64 0), i8* noundef %53, i64 noundef %55)
  %57 = load i64, i64* %2, align 8
  %58 = srem i64 %57, 7
  %59 = trunc i64 %58 to i32
  ret i32 %59
}

; Function Attrs: noinline nounwind optnone uwtable
define internal i32 @dist2(i64 %0) #0 {
  %2 = alloca %struct.point, align 4
  %3 = bitcast %struct.point* %2 to i64*
  store i64 %0, i64* %3, align 4
  %4 = getelementptr inbounds %struct.point, %struct.point* %2, i32 0, i32 0
  %5 = load i32, i32* %4, align 4
  %6 = getelementptr inbounds %struct.point, %struct.point* %2, i32 0, i32 0
  %7 = load i32, i32* %6, align 4
  %8 = mul nsw i32 %5, %7
  %9 = getelementptr inbounds %struct.point, %struct.point* %2, i32 0, i32 1
  %10 = load i32, i32* %9, align 4
  %11 = getelementptr inbounds %struct.point, %struct.point* %2, i32 0, i32 1
  %12 = load i32, i32* %11, align 4
  %13 = mul nsw i32 %10, %12
  %14 = add nsw i32 %8, %13
  ret i32 %14
}

; Function Attrs: nounwind
declare i8* @strcpy(i8* noundef, i8* noundef) #1

; Function Attrs: nounwind
declare i8* @strcat(i8* noundef, i8* noundef) #1

declare i32 @printf(i8* noundef, ...) #2

; Function Attrs: noinline nounwind optnone uwtable
define internal i32 @hash(i8* noundef %0) #0 {
  %2 = alloca i8*, align 8
  %3 = alloca i32, align 4
  store i8* %0, i8** %2, align 8
  store i32 -2128831035, i32* %3, align 4
  br label %4

4:                                                ; preds = %8, %1
  %5 = load i8*, i8** %2, align 8
  %6 = load i8, i8* %5, align 1
  %7 = icmp ne i8 %6, 0
  br i1 %7, label %8, label %16

8:                                                ; preds = %4
  %9 = load i32, i32* %3, align 4
  %10 = load i8*, i8** %2, align 8
  %11 = getelementptr inbounds i8, i8* %10, i32 1
  store i8* %11, i8** %2, align 8
  %12 = load i8, i8* %10, align 1
  %13 = zext i8 %12 to i32
  %14 = xor i32 %9, %13
  %15 = mul i32 %14, 16777619
  store i32 %15, i32* %3, align 4
  br label %4, !llvm.loop !9

16:                                               ; preds = %4
  %17 = load i32, i32* %3, align 4
  ret i32 %17
}

; Function Attrs: nounwind readonly willreturn
declare i64 @strlen(i8* noundef) #3

attributes #0 = { noinline nounwind optnone uwtable "frame-pointer"="all" "min-legal-vector-width"="0" "no-trapping-math"="true" "stack-protector-buffer-size"="8" "target-cpu"="x86-64" "target-features"="+cx8,+fxsr,+mmx,+sse,+sse2,+x87" "tune-cpu"="generic" }
attributes #1 = { nounwind "frame-pointer"="all" "no-trapping-math"="true" "stack-protector-buffer-size"="8" "target-cpu"="x86-64" "target-features"="+cx8,+fxsr,+mmx,+sse,+sse2,+x87" "tune-cpu"="generic" }
attributes #2 = { "frame-pointer"="all" "no-trapping-math"="true" "stack-protector-buffer-size"="8" "target-cpu"="x86-64" "target-features"="+cx8,+fxsr,+mmx,+sse,+sse2,+x87" "tune-cpu"="generic" }
attributes #3 = { nounwind readonly willreturn "frame-pointer"="all" "no-trapping-math"="true" "stack-protector-buffer-size"="8" "target-cpu"="x86-64" "target-features"="+cx8,+fxsr,+mmx,+sse,+sse2,+x87" "tune-cpu"="generic" }
attributes #4 = { nounwind }
attributes #5 = { nounwind readonly willreturn }

!llvm.module.flags = !{!0, !1, !2, !3, !4}
!llvm.ident = !{!5}

!0 = !{i32 1, !"wchar_size", i32 4}
!1 = !{i32 7, !"PIC Level", i32 2}
!2 = !{i32 7, !"PIE Level", i32 2}
!3 = !{i32 7, !"uwtable", i32 1}
!4 = !{i32 7, !"frame-pointer", i32 2}
!5 = !{!"Debian clang version 14.0.6"}
!6 = distinct !{!6, !7}
!7 = !{!"llvm.loop.mustprogress"}
!8 = distinct !{!8, !7}
!9 = distinct !{!9, !7}
