; ModuleID = 'c-struct.c'
source_filename = "c-struct.c"
target datalayout = "e-m:e-p:32:32-p270:32:32-p271:32:32-p272:64:64-f64:32:64-f80:32-n8:16:32-S128"
target triple = "i386-unknown-unknown-elf"

%struct.pair = type { i16, i8, i64 }
%struct.node = type { i32, %struct.node* }
%union.u = type { i32 }

@pairs = dso_local global [2 x %struct.pair] [%struct.pair { i16 1, i8 120, i64 100 }, %struct.pair { i16 -2, i8 121, i64 -200 }], align 4
@tail = internal global %struct.node { i32 2, %struct.node* null }, align 4
@head = dso_local global %struct.node { i32 1, %struct.node* @tail }, align 4
@op = dso_local global i32 (i32, i32)* null, align 4

; Function Attrs: noinline nounwind optnone uwtable
define dso_local i32 @list_sum(%struct.node* noundef %0) #0 {
  %2 = alloca %struct.node*, align 4
  store %struct.node* %0, %struct.node** %2, align 4
  %3 = load %struct.node*, %struct.node** %2, align 4
  %4 = icmp ne %struct.node* %3, null
  br i1 %4, label %5, label %14

5:                                                ; preds = %1
  %6 = load %struct.node*, %struct.node** %2, align 4
  %7 = getelementptr inbounds %struct.node, %struct.node* %6, i32 0, i32 0
  %8 = load i32, i32* %7, align 4
  %9 = load %struct.node*, %struct.node** %2, align 4
  %10 = getelementptr inbounds %struct.node, %struct.node* %9, i32 0, i32 1
  %11 = load %struct.node*, %struct.node** %10, align 4
  %12 = call i32 @list_sum(%struct.node* noundef %11)
  %13 = add nsw i32 %8, %12
  br label %15

14:                                               ; preds = %1
  br label %15

15:                                               ; preds = %14, %5
  %16 = phi i32 [ %13, %5 ], [ 0, %14 ]
  ret i32 %16
}

; Function Attrs: noinline nounwind optnone uwtable
define dso_local i32 @add(i32 noundef %0, i32 noundef %1) #0 {
  %3 = alloca i32, align 4
  %4 = alloca i32, align 4
  store i32 %0, i32* %3, align 4
  store i32 %1, i32* %4, align 4
  %5 = load i32, i32* %3, align 4
  %6 = load i32, i32* %4, align 4
  %7 = add nsw i32 %5, %6
  ret i32 %7
}

; Function Attrs: noinline nounwind optnone uwtable
define dso_local i32 @apply(i32 noundef %0, i32 noundef %1) #0 {
  %3 = alloca i32, align 4
  %4 = alloca i32, align 4
  store i32 %0, i32* %3, align 4
  store i32 %1, i32* %4, align 4
  store i32 (i32, i32)* @add, i32 (i32, i32)** @op, align 4
  %5 = load i32 (i32, i32)*, i32 (i32, i32)** @op, align 4
  %6 = load i32, i32* %3, align 4
  %7 = load i32, i32* %4, align 4
  %8 = call i32 %5(i32 noundef %6, i32 noundef %7)
  ret i32 %8
}

; Function Attrs: noinline nounwind optnone uwtable
define dso_local float @bits(i32 noundef %0) #0 {
  %2 = alloca i32, align 4
  %3 = alloca %union.u, align 4
  store i32 %0, i32* %2, align 4
  %4 = load i32, i32* %2, align 4
  %5 = bitcast %union.u* %3 to i32*
  store i32 %4, i32* %5, align 4
  %6 = bitcast %union.u* %3 to float*
  %7 = load float, float* %6, align 4
  %8 = bitcast %union.u* %3 to [4 x i8]*
  %9 = getelementptr inbounds [4 x i8], [4 x i8]* %8, i32 0, i32 1
  %10 = load i8, i8* %9, align 1
  %11 = zext i8 %10 to i32
  %12 = sitofp i32 %11 to float
  %13 = fadd float %7, %12
  ret float %13
}

; Function Attrs: noinline nounwind optnone uwtable
define dso_local i64 @pick(i32 noundef %0) #0 {
  %2 = alloca i32, align 4
  store i32 %0, i32* %2, align 4
  %3 = load i32, i32* %2, align 4
  %4 = and i32 %3, 1
  %5 = getelementptr inbounds [2 x %struct.pair], [2 x %struct.pair]* @pairs, i32 0, i32 %4
  %6 = getelementptr inbounds %struct.pair, %struct.pair* %5, i32 0, i32 2
  %7 = load i64, i64* %6, align 4
  %8 = load i32, i32* %2, align 4
  %9 = and i32 %8, 1
  %10 = getelementptr inbounds [2 x %struct.pair], [2 x %struct.pair]* @pairs, i32 0, i32 %9
  %11 = getelementptr inbounds %struct.pair, %struct.pair* %10, i32 0, i32 1
  %12 = load i8, i8* %11, align 2
  %13 = sext i8 %12 to i64
  %14 = add nsw i64 %7, %13
  ret i64 %14
}

; Function Attrs: noinline nounwind optnone uwtable
define dso_local i32 @total(i32 noundef %0, ...) #0 {
  %2 = alloca i32, align 4
  %3 = alloca i8*, align 4
  %4 = alloca i32, align 4
  %5 = alloca i32, align 4
  store i32 %0, i32* %2, align 4
  store i32 0, i32* %4, align 4
  %6 = bitcast i8** %3 to i8*
  call void @llvm.va_start(i8* %6)
  store i32 0, i32* %5, align 4
  br label %7

7:                                                ; preds = %18, %1
  %8 = load i32, i32* %5, align 4
  %9 = load i32, i32* %2, align 4
  %10 = icmp slt i32 %8, %9
  br i1 %10, label %11, label %21

11:                                               ; preds = %7
  %12 = load i8*, i8** %3, align 4
  %13 = getelementptr inbounds i8, i8* %12, i32 4
  store i8* %13, i8** %3, align 4
  %14 = bitcast i8* %12 to i32*
  %15 = load i32, i32* %14, align 4
  %16 = load i32, i32* %4, align 4
  %17 = add nsw i32 %16, %15
  store i32 %17, i32* %4, align 4
  br label %18

18:                                               ; preds = %11
  %19 = load i32, i32* %5, align 4
  %20 = add nsw i32 %19, 1
  store i32 %20, i32* %5, align 4
  br label %7, !llvm.loop !5

21:                                               ; preds = %7
  %22 = bitcast i8** %3 to i8*
  call void @llvm.va_end(i8* %22)
  %23 = load i32, i32* %4, align 4
  ret i32 %23
}

; Function Attrs: nofree nosync nounwind willreturn
declare void @llvm.va_start(i8*) #1

; Function Attrs: nofree nosync nounwind willreturn
declare void @llvm.va_end(i8*) #1

; Function Attrs: noinline nounwind optnone uwtable
define dso_local i32 @fact(i32 noundef %0) #0 {
  %2 = alloca i32, align 4
  store i32 %0, i32* %2, align 4
  %3 = load i32, i32* %2, align 4
  %4 = icmp sle i32 %3, 1
  br i1 %4, label %5, label %6

5:                                                ; preds = %1
  br label %12

6:                                                ; preds = %1
  %7 = load i32, i32* %2, align 4
  %8 = load i32, i32* %2, align 4
  %9 = sub nsw i32 %8, 1
  %10 = call i32 @fact(i32 noundef %9)
  %11 = mul nsw i32 %7, %10
  br label %12

12:                                               ; preds = %6, %5
  %13 = phi i32 [ 1, %5 ], [ %11, %6 ]
  ret i32 %13
}

attributes #0 = { noinline nounwind optnone uwtable "frame-pointer"="all" "min-legal-vector-width"="0" "no-trapping-math"="true" "stack-protector-buffer-size"="8" "target-cpu"="i686" "target-features"="+cx8,+x87" "tune-cpu"="generic" }
attributes #1 = { nofree nosync nounwind willreturn }

!llvm.module.flags = !{!0, !1, !2, !3}
!llvm.ident = !{!4}

!0 = !{i32 1, !"NumRegisterParameters", i32 0}
!1 = !{i32 1, !"wchar_size", i32 4}
!2 = !{i32 7, !"uwtable", i32 1}
!3 = !{i32 7, !"frame-pointer", i32 2}
!4 = !{!"Debian clang version 14.0.6"}
!5 = distinct !{!5, !6}
!6 = !{!"llvm.loop.mustprogress"}
