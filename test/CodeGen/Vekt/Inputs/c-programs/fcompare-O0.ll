; ModuleID = 'fcompare.c'
target datalayout = "e-p:32:32:32-i1:8:8-i8:8:8-i16:16:16-i32:32:32-i64:32:32-f32:32:32-f64:32:32-n32"

; Function Attrs: noinline nounwind optnone uwtable
define dso_local i32 @flt(float noundef %0, float noundef %1) {
  %3 = alloca float, align 4
  %4 = alloca float, align 4
  store float %0, float* %3, align 4
  store float %1, float* %4, align 4
  %5 = load float, float* %3, align 4
  %6 = load float, float* %4, align 4
  %7 = fcmp olt float %5, %6
  %8 = zext i1 %7 to i32
  ret i32 %8
}

; Function Attrs: noinline nounwind optnone uwtable
define dso_local i32 @fle(float noundef %0, float noundef %1) {
  %3 = alloca float, align 4
  %4 = alloca float, align 4
  store float %0, float* %3, align 4
  store float %1, float* %4, align 4
  %5 = load float, float* %3, align 4
  %6 = load float, float* %4, align 4
  %7 = fcmp ole float %5, %6
  %8 = zext i1 %7 to i32
  ret i32 %8
}

; Function Attrs: noinline nounwind optnone uwtable
define dso_local i32 @fnge(float noundef %0, float noundef %1) {
  %3 = alloca float, align 4
  %4 = alloca float, align 4
  store float %0, float* %3, align 4
  store float %1, float* %4, align 4
  %5 = load float, float* %3, align 4
  %6 = load float, float* %4, align 4
  %7 = fcmp oge float %5, %6
  %8 = xor i1 %7, true
  %9 = zext i1 %8 to i32
  ret i32 %9
}

; Function Attrs: noinline nounwind optnone uwtable
define dso_local i32 @fngt(float noundef %0, float noundef %1) {
  %3 = alloca float, align 4
  %4 = alloca float, align 4
  store float %0, float* %3, align 4
  store float %1, float* %4, align 4
  %5 = load float, float* %3, align 4
  %6 = load float, float* %4, align 4
  %7 = fcmp ogt float %5, %6
  %8 = xor i1 %7, true
  %9 = zext i1 %8 to i32
  ret i32 %9
}

; Function Attrs: noinline nounwind optnone uwtable
define dso_local i32 @dlt(double noundef %0, double noundef %1) {
  %3 = alloca double, align 8
  %4 = alloca double, align 8
  store double %0, double* %3, align 8
  store double %1, double* %4, align 8
  %5 = load double, double* %3, align 8
  %6 = load double, double* %4, align 8
  %7 = fcmp olt double %5, %6
  %8 = zext i1 %7 to i32
  ret i32 %8
}

; Function Attrs: noinline nounwind optnone uwtable
define dso_local i32 @dge(double noundef %0, double noundef %1) {
  %3 = alloca double, align 8
  %4 = alloca double, align 8
  store double %0, double* %3, align 8
  store double %1, double* %4, align 8
  %5 = load double, double* %3, align 8
  %6 = load double, double* %4, align 8
  %7 = fcmp oge double %5, %6
  %8 = zext i1 %7 to i32
  ret i32 %8
}

; Function Attrs: noinline nounwind optnone uwtable
define dso_local i32 @dnlt(double noundef %0, double noundef %1) {
  %3 = alloca double, align 8
  %4 = alloca double, align 8
  store double %0, double* %3, align 8
  store double %1, double* %4, align 8
  %5 = load double, double* %3, align 8
  %6 = load double, double* %4, align 8
  %7 = fcmp olt double %5, %6
  %8 = xor i1 %7, true
  %9 = zext i1 %8 to i32
  ret i32 %9
}

; Function Attrs: noinline nounwind optnone uwtable
define dso_local i32 @dnle(double noundef %0, double noundef %1) {
  %3 = alloca double, align 8
  %4 = alloca double, align 8
  store double %0, double* %3, align 8
  store double %1, double* %4, align 8
  %5 = load double, double* %3, align 8
  %6 = load double, double* %4, align 8
  %7 = fcmp ole double %5, %6
  %8 = xor i1 %7, true
  %9 = zext i1 %8 to i32
  ret i32 %9
}

; Function Attrs: noinline nounwind optnone uwtable
define dso_local i32 @fisnan(float noundef %0) {
  %2 = alloca float, align 4
  store float %0, float* %2, align 4
  %3 = load float, float* %2, align 4
  %4 = fcmp uno float %3, %3
  %5 = zext i1 %4 to i32
  ret i32 %5
}

; Function Attrs: noinline nounwind optnone uwtable
define dso_local i32 @disinf(double noundef %0) {
  %2 = alloca double, align 8
  store double %0, double* %2, align 8
  %3 = load double, double* %2, align 8
  %4 = call double @llvm.fabs.f64(double %3)
  %5 = fcmp oeq double %4, 0x7FF0000000000000
  %6 = zext i1 %5 to i32
  ret i32 %6
}

; Function Attrs: nofree nosync nounwind readnone speculatable willreturn
declare double @llvm.fabs.f64(double)

; Function Attrs: noinline nounwind optnone uwtable
define dso_local i32 @fisfinite(float noundef %0) {
  %2 = alloca float, align 4
  store float %0, float* %2, align 4
  %3 = load float, float* %2, align 4
  %4 = call float @llvm.fabs.f32(float %3)
  %5 = fcmp one float %4, 0x7FF0000000000000
  %6 = zext i1 %5 to i32
  ret i32 %6
}

; Function Attrs: nofree nosync nounwind readnone speculatable willreturn
declare float @llvm.fabs.f32(float)

; Function Attrs: noinline nounwind optnone uwtable
define dso_local i32 @disnormal(double noundef %0) {
  %2 = alloca double, align 8
  store double %0, double* %2, align 8
  %3 = load double, double* %2, align 8
  %4 = fcmp oeq double %3, %3
  %5 = call double @llvm.fabs.f64(double %3)
  %6 = fcmp ult double %5, 0x7FF0000000000000
  %7 = fcmp uge double %5, 0x10000000000000
  %8 = and i1 %4, %6
  %9 = and i1 %8, %7
  %10 = zext i1 %9 to i32
  ret i32 %10
}

; Function Attrs: noinline nounwind optnone uwtable
define dso_local i32 @dsignbit(double noundef %0) {
  %2 = alloca double, align 8
  store double %0, double* %2, align 8
  %3 = load double, double* %2, align 8
  %4 = bitcast double %3 to i64
  %5 = icmp slt i64 %4, 0
  %6 = zext i1 %5 to i32
  ret i32 %6
}

; Function Attrs: noinline nounwind optnone uwtable
define dso_local i32 @ffpclass(float noundef %0) {
  %2 = alloca float, align 4
  store float %0, float* %2, align 4
  %3 = load float, float* %2, align 4
  %4 = fcmp oeq float %3, 0.000000e+00
  br i1 %4, label %5, label %7

5:                                                ; preds = %12, %9, %7, %1
  %6 = phi i32 [ 4, %1 ], [ 0, %7 ], [ 1, %9 ], [ %14, %12 ]
  ret i32 %6

7:                                                ; preds = %1
  %8 = fcmp uno float %3, %3
  br i1 %8, label %5, label %9

9:                                                ; preds = %7
  %10 = call float @llvm.fabs.f32(float %3)
  %11 = fcmp oeq float %10, 0x7FF0000000000000
  br i1 %11, label %5, label %12

12:                                               ; preds = %9
  %13 = fcmp uge float %10, 0x3810000000000000
  %14 = select i1 %13, i32 2, i32 3
  br label %5
}

; Function Attrs: noinline nounwind optnone uwtable
define dso_local i32 @dfpclass(double noundef %0) {
  %2 = alloca double, align 8
  store double %0, double* %2, align 8
  %3 = load double, double* %2, align 8
  %4 = fcmp oeq double %3, 0.000000e+00
  br i1 %4, label %5, label %7

5:                                                ; preds = %12, %9, %7, %1
  %6 = phi i32 [ 4, %1 ], [ 0, %7 ], [ 1, %9 ], [ %14, %12 ]
  ret i32 %6

7:                                                ; preds = %1
  %8 = fcmp uno double %3, %3
  br i1 %8, label %5, label %9

9:                                                ; preds = %7
  %10 = call double @llvm.fabs.f64(double %3)
  %11 = fcmp oeq double %10, 0x7FF0000000000000
  br i1 %11, label %5, label %12

12:                                               ; preds = %9
  %13 = fcmp uge double %10, 0x10000000000000
  %14 = select i1 %13, i32 2, i32 3
  br label %5
}

; Function Attrs: noinline nounwind optnone uwtable
define dso_local i32 @fislessgreater(float noundef %0, float noundef %1) {
  %3 = alloca float, align 4
  %4 = alloca float, align 4
  store float %0, float* %3, align 4
  store float %1, float* %4, align 4
  %5 = load float, float* %3, align 4
  %6 = load float, float* %4, align 4
  %7 = fcmp one float %5, %6
  %8 = zext i1 %7 to i32
  ret i32 %8
}

; Function Attrs: noinline nounwind optnone uwtable
define dso_local i32 @fisunordered(float noundef %0, float noundef %1) {
  %3 = alloca float, align 4
  %4 = alloca float, align 4
  store float %0, float* %3, align 4
  store float %1, float* %4, align 4
  %5 = load float, float* %3, align 4
  %6 = load float, float* %4, align 4
  %7 = fcmp uno float %5, %6
  %8 = zext i1 %7 to i32
  ret i32 %8
}

; Function Attrs: noinline nounwind optnone uwtable
define dso_local i32 @disless(double noundef %0, double noundef %1) {
  %3 = alloca double, align 8
  %4 = alloca double, align 8
  store double %0, double* %3, align 8
  store double %1, double* %4, align 8
  %5 = load double, double* %3, align 8
  %6 = load double, double* %4, align 8
  %7 = fcmp olt double %5, %6
  %8 = zext i1 %7 to i32
  ret i32 %8
}

; Function Attrs: noinline nounwind optnone uwtable
define dso_local i32 @disgreaterequal(double noundef %0, double noundef %1) {
  %3 = alloca double, align 8
  %4 = alloca double, align 8
  store double %0, double* %3, align 8
  store double %1, double* %4, align 8
  %5 = load double, double* %3, align 8
  %6 = load double, double* %4, align 8
  %7 = fcmp oge double %5, %6
  %8 = zext i1 %7 to i32
  ret i32 %8
}

; Function Attrs: noinline nounwind optnone uwtable
define dso_local i32 @dislessgreater(double noundef %0, double noundef %1) {
  %3 = alloca double, align 8
  %4 = alloca double, align 8
  store double %0, double* %3, align 8
  store double %1, double* %4, align 8
  %5 = load double, double* %3, align 8
  %6 = load double, double* %4, align 8
  %7 = fcmp one double %5, %6
  %8 = zext i1 %7 to i32
  ret i32 %8
}

; Function Attrs: noinline nounwind optnone uwtable
define dso_local i32 @fbranch(float noundef %0, float noundef %1, i32 noundef %2) {
  %4 = alloca i32, align 4
  %5 = alloca float, align 4
  %6 = alloca float, align 4
  %7 = alloca i32, align 4
  store float %0, float* %5, align 4
  store float %1, float* %6, align 4
  store i32 %2, i32* %7, align 4
  %8 = load float, float* %5, align 4
  %9 = load float, float* %6, align 4
  %10 = fcmp olt float %8, %9
  br i1 %10, label %15, label %11

11:                                               ; preds = %3
  %12 = load float, float* %5, align 4
  %13 = load float, float* %6, align 4
  %14 = fcmp uno float %12, %13
  br i1 %14, label %15, label %18

15:                                               ; preds = %11, %3
  %16 = load i32, i32* %7, align 4
  %17 = add nsw i32 %16, 1
  store i32 %17, i32* %4, align 4
  br label %21

18:                                               ; preds = %11
  %19 = load i32, i32* %7, align 4
  %20 = sub nsw i32 %19, 1
  store i32 %20, i32* %4, align 4
  br label %21

21:                                               ; preds = %18, %15
  %22 = load i32, i32* %4, align 4
  ret i32 %22
}

; Function Attrs: noinline nounwind optnone uwtable
define dso_local i32 @dbranch(double noundef %0, double noundef %1, i32 noundef %2) {
  %4 = alloca i32, align 4
  %5 = alloca double, align 8
  %6 = alloca double, align 8
  %7 = alloca i32, align 4
  store double %0, double* %5, align 8
  store double %1, double* %6, align 8
  store i32 %2, i32* %7, align 4
  %8 = load double, double* %5, align 8
  %9 = load double, double* %5, align 8
  %10 = fcmp une double %8, %9
  br i1 %10, label %11, label %12

11:                                               ; preds = %3
  store i32 5, i32* %4, align 4
  br label %21

12:                                               ; preds = %3
  %13 = load double, double* %5, align 8
  %14 = load double, double* %6, align 8
  %15 = fcmp oge double %13, %14
  br i1 %15, label %16, label %19

16:                                               ; preds = %12
  %17 = load i32, i32* %7, align 4
  %18 = mul nsw i32 %17, 3
  store i32 %18, i32* %4, align 4
  br label %21

19:                                               ; preds = %12
  %20 = load i32, i32* %7, align 4
  store i32 %20, i32* %4, align 4
  br label %21

21:                                               ; preds = %19, %16, %11
  %22 = load i32, i32* %4, align 4
  ret i32 %22
}

; Function Attrs: noinline nounwind optnone uwtable
define dso_local i32 @dcmpzero(double noundef %0) {
  %2 = alloca double, align 8
  store double %0, double* %2, align 8
  %3 = load double, double* %2, align 8
  %4 = fcmp ogt double %3, 0.000000e+00
  %5 = zext i1 %4 to i32
  %6 = load double, double* %2, align 8
  %7 = fcmp olt double %6, 0.000000e+00
  %8 = zext i1 %7 to i32
  %9 = mul nsw i32 %8, 2
  %10 = add nsw i32 %5, %9
  %11 = load double, double* %2, align 8
  %12 = fcmp oeq double %11, 0.000000e+00
  %13 = zext i1 %12 to i32
  %14 = mul nsw i32 %13, 4
  %15 = add nsw i32 %10, %14
  ret i32 %15
}

; Function Attrs: noinline nounwind optnone uwtable
define dso_local i32 @fcmpconst(float noundef %0) {
  %2 = alloca float, align 4
  store float %0, float* %2, align 4
  %3 = load float, float* %2, align 4
  %4 = fcmp ogt float %3, 1.500000e+00
  br i1 %4, label %5, label %8

5:                                                ; preds = %1
  %6 = load float, float* %2, align 4
  %7 = fcmp olt float %6, 1.000000e+10
  br label %8

8:                                                ; preds = %5, %1
  %9 = phi i1 [ false, %1 ], [ %7, %5 ]
  %10 = zext i1 %9 to i32
  ret i32 %10
}

; Function Attrs: noinline nounwind optnone uwtable
define dso_local i32 @dcmpconst(double noundef %0) {
  %2 = alloca double, align 8
  store double %0, double* %2, align 8
  %3 = load double, double* %2, align 8
  %4 = fcmp oge double %3, -2.500000e+00
  br i1 %4, label %8, label %5

5:                                                ; preds = %1
  %6 = load double, double* %2, align 8
  %7 = fcmp oeq double %6, 3.000000e+00
  br label %8

8:                                                ; preds = %5, %1
  %9 = phi i1 [ true, %1 ], [ %7, %5 ]
  %10 = zext i1 %9 to i32
  ret i32 %10
}

; Function Attrs: noinline nounwind optnone uwtable
define dso_local float @fclamp(float noundef %0) {
  %2 = alloca float, align 4
  store float %0, float* %2, align 4
  %3 = load float, float* %2, align 4
  %4 = fcmp olt float %3, 0.000000e+00
  br i1 %4, label %5, label %6

5:                                                ; preds = %1
  br label %14

6:                                                ; preds = %1
  %7 = load float, float* %2, align 4
  %8 = fcmp ogt float %7, 1.000000e+00
  br i1 %8, label %9, label %10

9:                                                ; preds = %6
  br label %12

10:                                               ; preds = %6
  %11 = load float, float* %2, align 4
  br label %12

12:                                               ; preds = %10, %9
  %13 = phi float [ 1.000000e+00, %9 ], [ %11, %10 ]
  br label %14

14:                                               ; preds = %12, %5
  %15 = phi float [ 0.000000e+00, %5 ], [ %13, %12 ]
  ret float %15
}

; Function Attrs: noinline nounwind optnone uwtable
define dso_local double @dclamp(double noundef %0, double noundef %1) {
  %3 = alloca double, align 8
  %4 = alloca double, align 8
  store double %0, double* %3, align 8
  store double %1, double* %4, align 8
  %5 = load double, double* %3, align 8
  %6 = load double, double* %4, align 8
  %7 = fcmp olt double %5, %6
  br i1 %7, label %8, label %10

8:                                                ; preds = %2
  %9 = load double, double* %4, align 8
  br label %18

10:                                               ; preds = %2
  %11 = load double, double* %3, align 8
  %12 = fcmp olt double %11, 1.000000e+00
  br i1 %12, label %13, label %15

13:                                               ; preds = %10
  %14 = load double, double* %3, align 8
  br label %16

15:                                               ; preds = %10
  br label %16

16:                                               ; preds = %15, %13
  %17 = phi double [ %14, %13 ], [ 1.000000e+00, %15 ]
  br label %18

18:                                               ; preds = %16, %8
  %19 = phi double [ %9, %8 ], [ %17, %16 ]
  ret double %19
}

; Function Attrs: noinline nounwind optnone uwtable
define dso_local i32 @fcount(float* noundef %0, i32 noundef %1, float noundef %2) {
  %4 = alloca float*, align 4
  %5 = alloca i32, align 4
  %6 = alloca float, align 4
  %7 = alloca i32, align 4
  %8 = alloca i32, align 4
  store float* %0, float** %4, align 4
  store i32 %1, i32* %5, align 4
  store float %2, float* %6, align 4
  store i32 0, i32* %7, align 4
  store i32 0, i32* %8, align 4
  br label %9

9:                                                ; preds = %23, %3
  %10 = load i32, i32* %8, align 4
  %11 = load i32, i32* %5, align 4
  %12 = icmp slt i32 %10, %11
  br i1 %12, label %13, label %26

13:                                               ; preds = %9
  %14 = load float*, float** %4, align 4
  %15 = load i32, i32* %8, align 4
  %16 = getelementptr inbounds float, float* %14, i32 %15
  %17 = load float, float* %16, align 4
  %18 = load float, float* %6, align 4
  %19 = fcmp ogt float %17, %18
  %20 = zext i1 %19 to i32
  %21 = load i32, i32* %7, align 4
  %22 = add nsw i32 %21, %20
  store i32 %22, i32* %7, align 4
  br label %23

23:                                               ; preds = %13
  %24 = load i32, i32* %8, align 4
  %25 = add nsw i32 %24, 1
  store i32 %25, i32* %8, align 4
  br label %9

26:                                               ; preds = %9
  %27 = load i32, i32* %7, align 4
  ret i32 %27
}

; Function Attrs: noinline nounwind optnone uwtable
define dso_local double @dmaxarr(double* noundef %0, i32 noundef %1) {
  %3 = alloca double*, align 4
  %4 = alloca i32, align 4
  %5 = alloca double, align 8
  %6 = alloca i32, align 4
  store double* %0, double** %3, align 4
  store i32 %1, i32* %4, align 4
  %7 = load double*, double** %3, align 4
  %8 = getelementptr inbounds double, double* %7, i32 0
  %9 = load double, double* %8, align 4
  store double %9, double* %5, align 8
  store i32 1, i32* %6, align 4
  br label %10

10:                                               ; preds = %27, %2
  %11 = load i32, i32* %6, align 4
  %12 = load i32, i32* %4, align 4
  %13 = icmp slt i32 %11, %12
  br i1 %13, label %14, label %30

14:                                               ; preds = %10
  %15 = load double*, double** %3, align 4
  %16 = load i32, i32* %6, align 4
  %17 = getelementptr inbounds double, double* %15, i32 %16
  %18 = load double, double* %17, align 4
  %19 = load double, double* %5, align 8
  %20 = fcmp ogt double %18, %19
  br i1 %20, label %21, label %26

21:                                               ; preds = %14
  %22 = load double*, double** %3, align 4
  %23 = load i32, i32* %6, align 4
  %24 = getelementptr inbounds double, double* %22, i32 %23
  %25 = load double, double* %24, align 4
  store double %25, double* %5, align 8
  br label %26

26:                                               ; preds = %21, %14
  br label %27

27:                                               ; preds = %26
  %28 = load i32, i32* %6, align 4
  %29 = add nsw i32 %28, 1
  store i32 %29, i32* %6, align 4
  br label %10

30:                                               ; preds = %10
  %31 = load double, double* %5, align 8
  ret double %31
}



