; ModuleID = 'misc.c'
target datalayout = "e-p:32:32:32-i1:8:8-i8:8:8-i16:16:16-i32:32:32-i64:32:32-f32:32:32-f64:32:32-n32"

%struct.P = type { i32, i16, i8 }
%struct.Q = type { i8, i32, i64, double }
%struct.B = type { i32 }

@gp = dso_local global %struct.P { i32 1, i16 2, i8 3 }, section "D,L,D,4", align 4
@tbl = dso_local constant [4 x i32] [i32 1, i32 2, i32 3, i32 4], section "C,L,C,4", align 4
@.str = private unnamed_addr constant [6 x i8] c"hello\00", section "C,L,C,4", align 1
@str = dso_local global i8* getelementptr inbounds ([6 x i8], [6 x i8]* @.str, i32 0, i32 0), section "D,L,D,4", align 4
@gs = dso_local global [10 x i16] zeroinitializer, section "B,L,B,4", align 2
@g = dso_local global i32 0, section "D,L,D,4", align 4
@fp = dso_local global i32 (i32)* @fact, section "D,L,D,4", align 4

; Function Attrs: noinline nounwind optnone uwtable
define dso_local i32 @sum(i32* noundef %0, i32 noundef %1) {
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
  br label %7

21:                                               ; preds = %7
  %22 = load i32, i32* %5, align 4
  ret i32 %22
}

; Function Attrs: noinline nounwind optnone uwtable
define dso_local i32 @fact(i32 noundef %0) {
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

; Function Attrs: noinline nounwind optnone uwtable
define dso_local i32 @fib(i32 noundef %0) {
  %2 = alloca i32, align 4
  store i32 %0, i32* %2, align 4
  %3 = load i32, i32* %2, align 4
  %4 = icmp slt i32 %3, 2
  br i1 %4, label %5, label %7

5:                                                ; preds = %1
  %6 = load i32, i32* %2, align 4
  br label %15

7:                                                ; preds = %1
  %8 = load i32, i32* %2, align 4
  %9 = sub nsw i32 %8, 1
  %10 = call i32 @fib(i32 noundef %9)
  %11 = load i32, i32* %2, align 4
  %12 = sub nsw i32 %11, 2
  %13 = call i32 @fib(i32 noundef %12)
  %14 = add nsw i32 %10, %13
  br label %15

15:                                               ; preds = %7, %5
  %16 = phi i32 [ %6, %5 ], [ %14, %7 ]
  ret i32 %16
}

; Function Attrs: noinline nounwind optnone uwtable
define dso_local i32 @getx(%struct.P* noundef %0) {
  %2 = alloca %struct.P*, align 4
  store %struct.P* %0, %struct.P** %2, align 4
  %3 = load %struct.P*, %struct.P** %2, align 4
  %4 = getelementptr inbounds %struct.P, %struct.P* %3, i32 0, i32 0
  %5 = load i32, i32* %4, align 4
  %6 = load %struct.P*, %struct.P** %2, align 4
  %7 = getelementptr inbounds %struct.P, %struct.P* %6, i32 0, i32 1
  %8 = load i16, i16* %7, align 4
  %9 = sext i16 %8 to i32
  %10 = add nsw i32 %5, %9
  %11 = load %struct.P*, %struct.P** %2, align 4
  %12 = getelementptr inbounds %struct.P, %struct.P* %11, i32 0, i32 2
  %13 = load i8, i8* %12, align 2
  %14 = sext i8 %13 to i32
  %15 = add nsw i32 %10, %14
  ret i32 %15
}

; Function Attrs: noinline nounwind optnone uwtable
define dso_local void @mkp(%struct.P* noalias sret(%struct.P) align 4 %0, i32 noundef %1) {
  %3 = alloca i8*, align 4
  %4 = alloca i32, align 4
  %5 = bitcast %struct.P* %0 to i8*
  store i8* %5, i8** %3, align 4
  store i32 %1, i32* %4, align 4
  %6 = load i32, i32* %4, align 4
  %7 = getelementptr inbounds %struct.P, %struct.P* %0, i32 0, i32 0
  store i32 %6, i32* %7, align 4
  %8 = load i32, i32* %4, align 4
  %9 = trunc i32 %8 to i16
  %10 = getelementptr inbounds %struct.P, %struct.P* %0, i32 0, i32 1
  store i16 %9, i16* %10, align 4
  %11 = load i32, i32* %4, align 4
  %12 = trunc i32 %11 to i8
  %13 = getelementptr inbounds %struct.P, %struct.P* %0, i32 0, i32 2
  store i8 %12, i8* %13, align 2
  ret void
}

; Function Attrs: noinline nounwind optnone uwtable
define dso_local i32 @usep() {
  %1 = alloca %struct.P, align 4
  call void @mkp(%struct.P* sret(%struct.P) align 4 %1, i32 noundef 3)
  %2 = call i32 @getx(%struct.P* noundef %1)
  ret i32 %2
}

; Function Attrs: noinline nounwind optnone uwtable
define dso_local void @setq(%struct.Q* noundef %0, double noundef %1) {
  %3 = alloca %struct.Q*, align 4
  %4 = alloca double, align 8
  store %struct.Q* %0, %struct.Q** %3, align 4
  store double %1, double* %4, align 8
  %5 = load %struct.Q*, %struct.Q** %3, align 4
  %6 = getelementptr inbounds %struct.Q, %struct.Q* %5, i32 0, i32 0
  store i8 1, i8* %6, align 4
  %7 = load %struct.Q*, %struct.Q** %3, align 4
  %8 = getelementptr inbounds %struct.Q, %struct.Q* %7, i32 0, i32 1
  store i32 2, i32* %8, align 4
  %9 = load %struct.Q*, %struct.Q** %3, align 4
  %10 = getelementptr inbounds %struct.Q, %struct.Q* %9, i32 0, i32 2
  store i64 3, i64* %10, align 4
  %11 = load double, double* %4, align 8
  %12 = load %struct.Q*, %struct.Q** %3, align 4
  %13 = getelementptr inbounds %struct.Q, %struct.Q* %12, i32 0, i32 3
  store double %11, double* %13, align 4
  ret void
}

; Function Attrs: noinline nounwind optnone uwtable
define dso_local i64 @getqc(%struct.Q* noundef byval(%struct.Q) align 4 %0) {
  %2 = getelementptr inbounds %struct.Q, %struct.Q* %0, i32 0, i32 2
  %3 = load i64, i64* %2, align 4
  %4 = getelementptr inbounds %struct.Q, %struct.Q* %0, i32 0, i32 1
  %5 = load i32, i32* %4, align 4
  %6 = sext i32 %5 to i64
  %7 = add nsw i64 %3, %6
  ret i64 %7
}

; Function Attrs: noinline nounwind optnone uwtable
define dso_local i32 @getbf(%struct.B* noundef %0) {
  %2 = alloca %struct.B*, align 4
  store %struct.B* %0, %struct.B** %2, align 4
  %3 = load %struct.B*, %struct.B** %2, align 4
  %4 = bitcast %struct.B* %3 to i32*
  %5 = load i32, i32* %4, align 4
  %6 = and i32 %5, 7
  %7 = load %struct.B*, %struct.B** %2, align 4
  %8 = bitcast %struct.B* %7 to i32*
  %9 = load i32, i32* %8, align 4
  %10 = lshr i32 %9, 3
  %11 = and i32 %10, 127
  %12 = add nsw i32 %6, %11
  %13 = load %struct.B*, %struct.B** %2, align 4
  %14 = bitcast %struct.B* %13 to i32*
  %15 = load i32, i32* %14, align 4
  %16 = shl i32 %15, 17
  %17 = ashr i32 %16, 27
  %18 = add nsw i32 %12, %17
  %19 = load %struct.B*, %struct.B** %2, align 4
  %20 = bitcast %struct.B* %19 to i32*
  %21 = load i32, i32* %20, align 4
  %22 = lshr i32 %21, 15
  %23 = add nsw i32 %18, %22
  ret i32 %23
}

; Function Attrs: noinline nounwind optnone uwtable
define dso_local void @setbf(%struct.B* noundef %0, i32 noundef %1) {
  %3 = alloca %struct.B*, align 4
  %4 = alloca i32, align 4
  store %struct.B* %0, %struct.B** %3, align 4
  store i32 %1, i32* %4, align 4
  %5 = load i32, i32* %4, align 4
  %6 = load %struct.B*, %struct.B** %3, align 4
  %7 = bitcast %struct.B* %6 to i32*
  %8 = load i32, i32* %7, align 4
  %9 = and i32 %5, 7
  %10 = and i32 %8, -8
  %11 = or i32 %10, %9
  store i32 %11, i32* %7, align 4
  %12 = load i32, i32* %4, align 4
  %13 = load %struct.B*, %struct.B** %3, align 4
  %14 = bitcast %struct.B* %13 to i32*
  %15 = load i32, i32* %14, align 4
  %16 = and i32 %12, 127
  %17 = shl i32 %16, 3
  %18 = and i32 %15, -1017
  %19 = or i32 %18, %17
  store i32 %19, i32* %14, align 4
  %20 = load i32, i32* %4, align 4
  %21 = load %struct.B*, %struct.B** %3, align 4
  %22 = bitcast %struct.B* %21 to i32*
  %23 = load i32, i32* %22, align 4
  %24 = and i32 %20, 31
  %25 = shl i32 %24, 10
  %26 = and i32 %23, -31745
  %27 = or i32 %26, %25
  store i32 %27, i32* %22, align 4
  %28 = shl i32 %24, 27
  %29 = ashr i32 %28, 27
  %30 = load i32, i32* %4, align 4
  %31 = load %struct.B*, %struct.B** %3, align 4
  %32 = bitcast %struct.B* %31 to i32*
  %33 = load i32, i32* %32, align 4
  %34 = and i32 %30, 131071
  %35 = shl i32 %34, 15
  %36 = and i32 %33, 32767
  %37 = or i32 %36, %35
  store i32 %37, i32* %32, align 4
  ret void
}

; Function Attrs: noinline nounwind optnone uwtable
define dso_local i32 @vsum(i32 noundef %0, ...) {
  %2 = alloca i32, align 4
  %3 = alloca i8*, align 4
  %4 = alloca i32, align 4
  %5 = alloca i32, align 4
  store i32 %0, i32* %2, align 4
  %6 = bitcast i8** %3 to i8*
  call void @llvm.va_start(i8* %6)
  store i32 0, i32* %4, align 4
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
  br label %7

21:                                               ; preds = %7
  %22 = bitcast i8** %3 to i8*
  call void @llvm.va_end(i8* %22)
  %23 = load i32, i32* %4, align 4
  ret i32 %23
}

; Function Attrs: nofree nosync nounwind willreturn
declare void @llvm.va_start(i8*)

; Function Attrs: nofree nosync nounwind willreturn
declare void @llvm.va_end(i8*)

; Function Attrs: noinline nounwind optnone uwtable
define dso_local double @vdsum(i32 noundef %0, ...) {
  %2 = alloca i32, align 4
  %3 = alloca i8*, align 4
  %4 = alloca double, align 8
  %5 = alloca i32, align 4
  store i32 %0, i32* %2, align 4
  %6 = bitcast i8** %3 to i8*
  call void @llvm.va_start(i8* %6)
  store double 0.000000e+00, double* %4, align 8
  store i32 0, i32* %5, align 4
  br label %7

7:                                                ; preds = %18, %1
  %8 = load i32, i32* %5, align 4
  %9 = load i32, i32* %2, align 4
  %10 = icmp slt i32 %8, %9
  br i1 %10, label %11, label %21

11:                                               ; preds = %7
  %12 = load i8*, i8** %3, align 4
  %13 = getelementptr inbounds i8, i8* %12, i32 8
  store i8* %13, i8** %3, align 4
  %14 = bitcast i8* %12 to double*
  %15 = load double, double* %14, align 4
  %16 = load double, double* %4, align 8
  %17 = fadd double %16, %15
  store double %17, double* %4, align 8
  br label %18

18:                                               ; preds = %11
  %19 = load i32, i32* %5, align 4
  %20 = add nsw i32 %19, 1
  store i32 %20, i32* %5, align 4
  br label %7

21:                                               ; preds = %7
  %22 = bitcast i8** %3 to i8*
  call void @llvm.va_end(i8* %22)
  %23 = load double, double* %4, align 8
  ret double %23
}

; Function Attrs: noinline nounwind optnone uwtable
define dso_local i64 @vlsum(i32 noundef %0, ...) {
  %2 = alloca i32, align 4
  %3 = alloca i8*, align 4
  %4 = alloca i64, align 8
  %5 = alloca i32, align 4
  store i32 %0, i32* %2, align 4
  %6 = bitcast i8** %3 to i8*
  call void @llvm.va_start(i8* %6)
  store i64 0, i64* %4, align 8
  store i32 0, i32* %5, align 4
  br label %7

7:                                                ; preds = %18, %1
  %8 = load i32, i32* %5, align 4
  %9 = load i32, i32* %2, align 4
  %10 = icmp slt i32 %8, %9
  br i1 %10, label %11, label %21

11:                                               ; preds = %7
  %12 = load i8*, i8** %3, align 4
  %13 = getelementptr inbounds i8, i8* %12, i32 8
  store i8* %13, i8** %3, align 4
  %14 = bitcast i8* %12 to i64*
  %15 = load i64, i64* %14, align 4
  %16 = load i64, i64* %4, align 8
  %17 = add nsw i64 %16, %15
  store i64 %17, i64* %4, align 8
  br label %18

18:                                               ; preds = %11
  %19 = load i32, i32* %5, align 4
  %20 = add nsw i32 %19, 1
  store i32 %20, i32* %5, align 4
  br label %7

21:                                               ; preds = %7
  %22 = bitcast i8** %3 to i8*
  call void @llvm.va_end(i8* %22)
  %23 = load i64, i64* %4, align 8
  ret i64 %23
}

; Function Attrs: noinline nounwind optnone uwtable
define dso_local i32 @callv() {
  %1 = call i32 (i32, ...) @vsum(i32 noundef 3, i32 noundef 1, i32 noundef 2, i32 noundef 3)
  %2 = call double (i32, ...) @vdsum(i32 noundef 2, double noundef 1.000000e+00, double noundef 2.000000e+00)
  %3 = fptosi double %2 to i32
  %4 = add nsw i32 %1, %3
  %5 = call i64 (i32, ...) @vlsum(i32 noundef 1, i64 noundef 5)
  %6 = trunc i64 %5 to i32
  %7 = add nsw i32 %4, %6
  ret i32 %7
}

; Function Attrs: noinline nounwind optnone uwtable
define dso_local i32 @gsum() {
  %1 = alloca i32, align 4
  %2 = alloca i32, align 4
  store i32 0, i32* %1, align 4
  store i32 0, i32* %2, align 4
  br label %3

3:                                                ; preds = %13, %0
  %4 = load i32, i32* %2, align 4
  %5 = icmp slt i32 %4, 10
  br i1 %5, label %6, label %16

6:                                                ; preds = %3
  %7 = load i32, i32* %2, align 4
  %8 = getelementptr inbounds [10 x i16], [10 x i16]* @gs, i32 0, i32 %7
  %9 = load i16, i16* %8, align 2
  %10 = sext i16 %9 to i32
  %11 = load i32, i32* %1, align 4
  %12 = add nsw i32 %11, %10
  store i32 %12, i32* %1, align 4
  br label %13

13:                                               ; preds = %6
  %14 = load i32, i32* %2, align 4
  %15 = add nsw i32 %14, 1
  store i32 %15, i32* %2, align 4
  br label %3

16:                                               ; preds = %3
  %17 = load i32, i32* %1, align 4
  %18 = load i32, i32* @g, align 4
  %19 = and i32 %18, 3
  %20 = getelementptr inbounds [4 x i32], [4 x i32]* @tbl, i32 0, i32 %19
  %21 = load i32, i32* %20, align 4
  %22 = add nsw i32 %17, %21
  %23 = load i8*, i8** @str, align 4
  %24 = getelementptr inbounds i8, i8* %23, i32 1
  %25 = load i8, i8* %24, align 1
  %26 = sext i8 %25 to i32
  %27 = add nsw i32 %22, %26
  ret i32 %27
}

; Function Attrs: noinline nounwind optnone uwtable
define dso_local void @copyarr(i32* noundef %0, i32* noundef %1, i32 noundef %2) {
  %4 = alloca i32*, align 4
  %5 = alloca i32*, align 4
  %6 = alloca i32, align 4
  store i32* %0, i32** %4, align 4
  store i32* %1, i32** %5, align 4
  store i32 %2, i32* %6, align 4
  br label %7

7:                                                ; preds = %11, %3
  %8 = load i32, i32* %6, align 4
  %9 = add nsw i32 %8, -1
  store i32 %9, i32* %6, align 4
  %10 = icmp ne i32 %8, 0
  br i1 %10, label %11, label %17

11:                                               ; preds = %7
  %12 = load i32*, i32** %5, align 4
  %13 = getelementptr inbounds i32, i32* %12, i32 1
  store i32* %13, i32** %5, align 4
  %14 = load i32, i32* %12, align 4
  %15 = load i32*, i32** %4, align 4
  %16 = getelementptr inbounds i32, i32* %15, i32 1
  store i32* %16, i32** %4, align 4
  store i32 %14, i32* %15, align 4
  br label %7

17:                                               ; preds = %7
  ret void
}

; Function Attrs: noinline nounwind optnone uwtable
define dso_local i32 @strl(i8* noundef %0) {
  %2 = alloca i8*, align 4
  %3 = alloca i32, align 4
  store i8* %0, i8** %2, align 4
  store i32 0, i32* %3, align 4
  br label %4

4:                                                ; preds = %9, %1
  %5 = load i8*, i8** %2, align 4
  %6 = getelementptr inbounds i8, i8* %5, i32 1
  store i8* %6, i8** %2, align 4
  %7 = load i8, i8* %5, align 1
  %8 = icmp ne i8 %7, 0
  br i1 %8, label %9, label %12

9:                                                ; preds = %4
  %10 = load i32, i32* %3, align 4
  %11 = add nsw i32 %10, 1
  store i32 %11, i32* %3, align 4
  br label %4

12:                                               ; preds = %4
  %13 = load i32, i32* %3, align 4
  ret i32 %13
}

; Function Attrs: noinline nounwind optnone uwtable
define dso_local i32 @local_arr(i32 noundef %0) {
  %2 = alloca i32, align 4
  %3 = alloca [16 x i32], align 4
  %4 = alloca i32, align 4
  store i32 %0, i32* %2, align 4
  store i32 0, i32* %4, align 4
  br label %5

5:                                                ; preds = %14, %1
  %6 = load i32, i32* %4, align 4
  %7 = icmp slt i32 %6, 16
  br i1 %7, label %8, label %17

8:                                                ; preds = %5
  %9 = load i32, i32* %4, align 4
  %10 = load i32, i32* %2, align 4
  %11 = mul nsw i32 %9, %10
  %12 = load i32, i32* %4, align 4
  %13 = getelementptr inbounds [16 x i32], [16 x i32]* %3, i32 0, i32 %12
  store i32 %11, i32* %13, align 4
  br label %14

14:                                               ; preds = %8
  %15 = load i32, i32* %4, align 4
  %16 = add nsw i32 %15, 1
  store i32 %16, i32* %4, align 4
  br label %5

17:                                               ; preds = %5
  %18 = load i32, i32* %2, align 4
  %19 = and i32 %18, 15
  %20 = getelementptr inbounds [16 x i32], [16 x i32]* %3, i32 0, i32 %19
  %21 = load i32, i32* %20, align 4
  ret i32 %21
}

; Function Attrs: noinline nounwind optnone uwtable
define dso_local i32 @callfp(i32 noundef %0) {
  %2 = alloca i32, align 4
  store i32 %0, i32* %2, align 4
  %3 = load i32 (i32)*, i32 (i32)** @fp, align 4
  %4 = load i32, i32* %2, align 4
  %5 = call i32 %3(i32 noundef %4)
  %6 = load i32, i32* %2, align 4
  %7 = call i32 @fib(i32 noundef %6)
  %8 = add nsw i32 %5, %7
  ret i32 %8
}

; Function Attrs: noinline nounwind optnone uwtable
define dso_local i64 @calll(i64 noundef %0) {
  %2 = alloca i64, align 8
  %3 = alloca %struct.Q, align 4
  store i64 %0, i64* %2, align 8
  %4 = getelementptr inbounds %struct.Q, %struct.Q* %3, i32 0, i32 0
  store i8 1, i8* %4, align 4
  %5 = getelementptr inbounds %struct.Q, %struct.Q* %3, i32 0, i32 1
  store i32 2, i32* %5, align 4
  %6 = getelementptr inbounds %struct.Q, %struct.Q* %3, i32 0, i32 2
  %7 = load i64, i64* %2, align 8
  store i64 %7, i64* %6, align 4
  %8 = getelementptr inbounds %struct.Q, %struct.Q* %3, i32 0, i32 3
  store double 3.000000e+00, double* %8, align 4
  %9 = call i64 @getqc(%struct.Q* noundef byval(%struct.Q) align 4 %3)
  ret i64 %9
}

; Function Attrs: noinline nounwind optnone uwtable
define dso_local double @calld(double noundef %0) {
  %2 = alloca double, align 8
  store double %0, double* %2, align 8
  %3 = load double, double* %2, align 8
  %4 = call i32 @fact(i32 noundef 3)
  %5 = sitofp i32 %4 to double
  %6 = fadd double %3, %5
  ret double %6
}

; Function Attrs: noinline nounwind optnone uwtable
define dso_local i32 @cond(i32 noundef %0, i32 noundef %1) {
  %3 = alloca i32, align 4
  %4 = alloca i32, align 4
  %5 = alloca i32, align 4
  store i32 %0, i32* %4, align 4
  store i32 %1, i32* %5, align 4
  %6 = load i32, i32* %4, align 4
  %7 = load i32, i32* %5, align 4
  %8 = icmp sgt i32 %6, %7
  br i1 %8, label %9, label %16

9:                                                ; preds = %2
  %10 = load i32, i32* %5, align 4
  %11 = icmp ne i32 %10, 0
  br i1 %11, label %12, label %16

12:                                               ; preds = %9
  %13 = load i32, i32* %4, align 4
  %14 = load i32, i32* %5, align 4
  %15 = sdiv i32 %13, %14
  store i32 %15, i32* %3, align 4
  br label %23

16:                                               ; preds = %9, %2
  %17 = load i32, i32* %4, align 4
  %18 = load i32, i32* %5, align 4
  %19 = icmp eq i32 %17, %18
  br i1 %19, label %20, label %21

20:                                               ; preds = %16
  store i32 1, i32* %3, align 4
  br label %23

21:                                               ; preds = %16
  br label %22

22:                                               ; preds = %21
  store i32 0, i32* %3, align 4
  br label %23

23:                                               ; preds = %22, %20, %12
  %24 = load i32, i32* %3, align 4
  ret i32 %24
}

; Function Attrs: noinline nounwind optnone uwtable
define dso_local zeroext i8 @uc(i8 noundef zeroext %0, i8 noundef zeroext %1) {
  %3 = alloca i8, align 1
  %4 = alloca i8, align 1
  store i8 %0, i8* %3, align 1
  store i8 %1, i8* %4, align 1
  %5 = load i8, i8* %3, align 1
  %6 = zext i8 %5 to i32
  %7 = load i8, i8* %4, align 1
  %8 = zext i8 %7 to i32
  %9 = icmp sgt i32 %6, %8
  br i1 %9, label %10, label %16

10:                                               ; preds = %2
  %11 = load i8, i8* %3, align 1
  %12 = zext i8 %11 to i32
  %13 = load i8, i8* %4, align 1
  %14 = zext i8 %13 to i32
  %15 = sub nsw i32 %12, %14
  br label %22

16:                                               ; preds = %2
  %17 = load i8, i8* %4, align 1
  %18 = zext i8 %17 to i32
  %19 = load i8, i8* %3, align 1
  %20 = zext i8 %19 to i32
  %21 = sub nsw i32 %18, %20
  br label %22

22:                                               ; preds = %16, %10
  %23 = phi i32 [ %15, %10 ], [ %21, %16 ]
  %24 = trunc i32 %23 to i8
  ret i8 %24
}

; Function Attrs: noinline nounwind optnone uwtable
define dso_local signext i16 @ss(i16 noundef signext %0, i16 noundef signext %1) {
  %3 = alloca i16, align 2
  %4 = alloca i16, align 2
  store i16 %0, i16* %3, align 2
  store i16 %1, i16* %4, align 2
  %5 = load i16, i16* %3, align 2
  %6 = sext i16 %5 to i32
  %7 = load i16, i16* %4, align 2
  %8 = sext i16 %7 to i32
  %9 = icmp slt i32 %6, %8
  br i1 %9, label %10, label %13

10:                                               ; preds = %2
  %11 = load i16, i16* %3, align 2
  %12 = sext i16 %11 to i32
  br label %16

13:                                               ; preds = %2
  %14 = load i16, i16* %4, align 2
  %15 = sext i16 %14 to i32
  br label %16

16:                                               ; preds = %13, %10
  %17 = phi i32 [ %12, %10 ], [ %15, %13 ]
  %18 = trunc i32 %17 to i16
  ret i16 %18
}

; Function Attrs: noinline nounwind optnone uwtable
define dso_local i32 @matrix([4 x i32]* noundef %0) {
  %2 = alloca [4 x i32]*, align 4
  %3 = alloca i32, align 4
  %4 = alloca i32, align 4
  %5 = alloca i32, align 4
  store [4 x i32]* %0, [4 x i32]** %2, align 4
  store i32 0, i32* %3, align 4
  store i32 0, i32* %4, align 4
  br label %6

6:                                                ; preds = %33, %1
  %7 = load i32, i32* %4, align 4
  %8 = icmp slt i32 %7, 4
  br i1 %8, label %9, label %36

9:                                                ; preds = %6
  store i32 0, i32* %5, align 4
  br label %10

10:                                               ; preds = %29, %9
  %11 = load i32, i32* %5, align 4
  %12 = icmp slt i32 %11, 4
  br i1 %12, label %13, label %32

13:                                               ; preds = %10
  %14 = load [4 x i32]*, [4 x i32]** %2, align 4
  %15 = load i32, i32* %4, align 4
  %16 = getelementptr inbounds [4 x i32], [4 x i32]* %14, i32 %15
  %17 = load i32, i32* %5, align 4
  %18 = getelementptr inbounds [4 x i32], [4 x i32]* %16, i32 0, i32 %17
  %19 = load i32, i32* %18, align 4
  %20 = load [4 x i32]*, [4 x i32]** %2, align 4
  %21 = load i32, i32* %5, align 4
  %22 = getelementptr inbounds [4 x i32], [4 x i32]* %20, i32 %21
  %23 = load i32, i32* %4, align 4
  %24 = getelementptr inbounds [4 x i32], [4 x i32]* %22, i32 0, i32 %23
  %25 = load i32, i32* %24, align 4
  %26 = mul nsw i32 %19, %25
  %27 = load i32, i32* %3, align 4
  %28 = add nsw i32 %27, %26
  store i32 %28, i32* %3, align 4
  br label %29

29:                                               ; preds = %13
  %30 = load i32, i32* %5, align 4
  %31 = add nsw i32 %30, 1
  store i32 %31, i32* %5, align 4
  br label %10

32:                                               ; preds = %10
  br label %33

33:                                               ; preds = %32
  %34 = load i32, i32* %4, align 4
  %35 = add nsw i32 %34, 1
  store i32 %35, i32* %4, align 4
  br label %6

36:                                               ; preds = %6
  %37 = load i32, i32* %3, align 4
  ret i32 %37
}



