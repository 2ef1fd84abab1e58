; ModuleID = 'more.c'
target datalayout = "e-p:32:32:32-i1:8:8-i8:8:8-i16:16:16-i32:32:32-i64:32:32-f32:32:32-f64:32:32-n32"

%struct.S = type { i64, [3 x i8], i16 }
%struct.L = type { i64 }

@gsa = dso_local global [4 x %struct.S] zeroinitializer, section "B,L,B,4", align 4

; Function Attrs: noinline nounwind optnone uwtable
define dso_local i64 @sel64(i64 noundef %0, i64 noundef %1, i32 noundef %2) {
  %4 = alloca i64, align 8
  %5 = alloca i64, align 8
  %6 = alloca i32, align 4
  store i64 %0, i64* %4, align 8
  store i64 %1, i64* %5, align 8
  store i32 %2, i32* %6, align 4
  %7 = load i32, i32* %6, align 4
  %8 = icmp ne i32 %7, 0
  br i1 %8, label %9, label %11

9:                                                ; preds = %3
  %10 = load i64, i64* %4, align 8
  br label %13

11:                                               ; preds = %3
  %12 = load i64, i64* %5, align 8
  br label %13

13:                                               ; preds = %11, %9
  %14 = phi i64 [ %10, %9 ], [ %12, %11 ]
  ret i64 %14
}

; Function Attrs: noinline nounwind optnone uwtable
define dso_local i32 @br64(i64 noundef %0, i64 noundef %1) {
  %3 = alloca i32, align 4
  %4 = alloca i64, align 8
  %5 = alloca i64, align 8
  store i64 %0, i64* %4, align 8
  store i64 %1, i64* %5, align 8
  %6 = load i64, i64* %4, align 8
  %7 = load i64, i64* %5, align 8
  %8 = icmp eq i64 %6, %7
  br i1 %8, label %9, label %10

9:                                                ; preds = %2
  store i32 1, i32* %3, align 4
  br label %16

10:                                               ; preds = %2
  %11 = load i64, i64* %4, align 8
  %12 = load i64, i64* %5, align 8
  %13 = icmp ugt i64 %11, %12
  br i1 %13, label %14, label %15

14:                                               ; preds = %10
  store i32 2, i32* %3, align 4
  br label %16

15:                                               ; preds = %10
  store i32 3, i32* %3, align 4
  br label %16

16:                                               ; preds = %15, %14, %9
  %17 = load i32, i32* %3, align 4
  ret i32 %17
}

; Function Attrs: noinline nounwind optnone uwtable
define dso_local i64 @sum64(i64* noundef %0, i32 noundef %1) {
  %3 = alloca i64*, align 4
  %4 = alloca i32, align 4
  %5 = alloca i64, align 8
  store i64* %0, i64** %3, align 4
  store i32 %1, i32* %4, align 4
  store i64 0, i64* %5, align 8
  br label %6

6:                                                ; preds = %10, %2
  %7 = load i32, i32* %4, align 4
  %8 = add nsw i32 %7, -1
  store i32 %8, i32* %4, align 4
  %9 = icmp sgt i32 %7, 0
  br i1 %9, label %10, label %17

10:                                               ; preds = %6
  %11 = load i64*, i64** %3, align 4
  %12 = getelementptr inbounds i64, i64* %11, i32 1
  store i64* %12, i64** %3, align 4
  %13 = load i64, i64* %11, align 4
  %14 = mul nsw i64 %13, 3
  %15 = load i64, i64* %5, align 8
  %16 = add nsw i64 %15, %14
  store i64 %16, i64* %5, align 8
  br label %6

17:                                               ; preds = %6
  %18 = load i64, i64* %5, align 8
  ret i64 %18
}

; Function Attrs: noinline nounwind optnone uwtable
define dso_local i64 @fact64(i32 noundef %0) {
  %2 = alloca i32, align 4
  store i32 %0, i32* %2, align 4
  %3 = load i32, i32* %2, align 4
  %4 = icmp ne i32 %3, 0
  br i1 %4, label %5, label %12

5:                                                ; preds = %1
  %6 = load i32, i32* %2, align 4
  %7 = zext i32 %6 to i64
  %8 = load i32, i32* %2, align 4
  %9 = sub i32 %8, 1
  %10 = call i64 @fact64(i32 noundef %9)
  %11 = mul i64 %7, %10
  br label %13

12:                                               ; preds = %1
  br label %13

13:                                               ; preds = %12, %5
  %14 = phi i64 [ %11, %5 ], [ 1, %12 ]
  ret i64 %14
}

; Function Attrs: noinline nounwind optnone uwtable
define dso_local signext i16 @sh16(i16 noundef signext %0, i32 noundef %1) {
  %3 = alloca i16, align 2
  %4 = alloca i32, align 4
  store i16 %0, i16* %3, align 2
  store i32 %1, i32* %4, align 4
  %5 = load i16, i16* %3, align 2
  %6 = sext i16 %5 to i32
  %7 = load i32, i32* %4, align 4
  %8 = shl i32 %6, %7
  %9 = trunc i32 %8 to i16
  %10 = sext i16 %9 to i32
  %11 = ashr i32 %10, 2
  %12 = trunc i32 %11 to i16
  ret i16 %12
}

; Function Attrs: noinline nounwind optnone uwtable
define dso_local zeroext i16 @ush16(i16 noundef zeroext %0, i32 noundef %1) {
  %3 = alloca i16, align 2
  %4 = alloca i32, align 4
  store i16 %0, i16* %3, align 2
  store i32 %1, i32* %4, align 4
  %5 = load i16, i16* %3, align 2
  %6 = zext i16 %5 to i32
  %7 = load i32, i32* %4, align 4
  %8 = ashr i32 %6, %7
  %9 = trunc i32 %8 to i16
  ret i16 %9
}

; Function Attrs: noinline nounwind optnone uwtable
define dso_local signext i8 @sc(i8 noundef signext %0) {
  %2 = alloca i8, align 1
  store i8 %0, i8* %2, align 1
  %3 = load i8, i8* %2, align 1
  %4 = sext i8 %3 to i32
  %5 = mul nsw i32 %4, -3
  %6 = sdiv i32 %5, 7
  %7 = trunc i32 %6 to i8
  ret i8 %7
}

; Function Attrs: noinline nounwind optnone uwtable
define dso_local zeroext i8 @ucmp(i8 noundef zeroext %0, i8 noundef zeroext %1) {
  %3 = alloca i8, align 1
  %4 = alloca i8, align 1
  store i8 %0, i8* %3, align 1
  store i8 %1, i8* %4, align 1
  %5 = load i8, i8* %3, align 1
  %6 = zext i8 %5 to i32
  %7 = load i8, i8* %4, align 1
  %8 = zext i8 %7 to i32
  %9 = icmp slt i32 %6, %8
  %10 = zext i1 %9 to i32
  %11 = trunc i32 %10 to i8
  ret i8 %11
}

; Function Attrs: noinline nounwind optnone uwtable
define dso_local i32 @vla(i32 noundef %0) {
  %2 = alloca i32, align 4
  %3 = alloca i8*, align 4
  %4 = alloca i32, align 4
  %5 = alloca i32, align 4
  store i32 %0, i32* %2, align 4
  %6 = load i32, i32* %2, align 4
  %7 = call i8* @llvm.stacksave()
  store i8* %7, i8** %3, align 4
  %8 = alloca i32, i32 %6, align 4
  store i32 %6, i32* %4, align 4
  store i32 0, i32* %5, align 4
  br label %9

9:                                                ; preds = %17, %1
  %10 = load i32, i32* %5, align 4
  %11 = load i32, i32* %2, align 4
  %12 = icmp slt i32 %10, %11
  br i1 %12, label %13, label %20

13:                                               ; preds = %9
  %14 = load i32, i32* %5, align 4
  %15 = load i32, i32* %5, align 4
  %16 = getelementptr inbounds i32, i32* %8, i32 %15
  store i32 %14, i32* %16, align 4
  br label %17

17:                                               ; preds = %13
  %18 = load i32, i32* %5, align 4
  %19 = add nsw i32 %18, 1
  store i32 %19, i32* %5, align 4
  br label %9

20:                                               ; preds = %9
  %21 = load i32, i32* %2, align 4
  %22 = sdiv i32 %21, 2
  %23 = getelementptr inbounds i32, i32* %8, i32 %22
  %24 = load i32, i32* %23, align 4
  %25 = load i8*, i8** %3, align 4
  call void @llvm.stackrestore(i8* %25)
  ret i32 %24
}

; Function Attrs: nofree nosync nounwind willreturn
declare i8* @llvm.stacksave()

; Function Attrs: nofree nosync nounwind willreturn
declare void @llvm.stackrestore(i8*)

; Function Attrs: noinline nounwind optnone uwtable
define dso_local i64 @getl(%struct.L* noundef %0) {
  %2 = alloca %struct.L*, align 4
  store %struct.L* %0, %struct.L** %2, align 4
  %3 = load %struct.L*, %struct.L** %2, align 4
  %4 = bitcast %struct.L* %3 to i64*
  %5 = load i64, i64* %4, align 4
  %6 = and i64 %5, 1099511627775
  %7 = load %struct.L*, %struct.L** %2, align 4
  %8 = bitcast %struct.L* %7 to i64*
  %9 = load i64, i64* %8, align 4
  %10 = lshr i64 %9, 40
  %11 = and i64 %10, 31
  %12 = trunc i64 %11 to i32
  %13 = zext i32 %12 to i64
  %14 = add i64 %6, %13
  %15 = load %struct.L*, %struct.L** %2, align 4
  %16 = bitcast %struct.L* %15 to i64*
  %17 = load i64, i64* %16, align 4
  %18 = ashr i64 %17, 45
  %19 = add i64 %14, %18
  ret i64 %19
}

; Function Attrs: noinline nounwind optnone uwtable
define dso_local void @setl(%struct.L* noundef %0, i64 noundef %1) {
  %3 = alloca %struct.L*, align 4
  %4 = alloca i64, align 8
  store %struct.L* %0, %struct.L** %3, align 4
  store i64 %1, i64* %4, align 8
  %5 = load i64, i64* %4, align 8
  %6 = load %struct.L*, %struct.L** %3, align 4
  %7 = bitcast %struct.L* %6 to i64*
  %8 = load i64, i64* %7, align 4
  %9 = and i64 %5, 1099511627775
  %10 = and i64 %8, -1099511627776
  %11 = or i64 %10, %9
  store i64 %11, i64* %7, align 4
  %12 = load i64, i64* %4, align 8
  %13 = trunc i64 %12 to i32
  %14 = load %struct.L*, %struct.L** %3, align 4
  %15 = bitcast %struct.L* %14 to i64*
  %16 = zext i32 %13 to i64
  %17 = load i64, i64* %15, align 4
  %18 = and i64 %16, 31
  %19 = shl i64 %18, 40
  %20 = and i64 %17, -34084860461057
  %21 = or i64 %20, %19
  store i64 %21, i64* %15, align 4
  %22 = trunc i64 %18 to i32
  %23 = load i64, i64* %4, align 8
  %24 = load %struct.L*, %struct.L** %3, align 4
  %25 = bitcast %struct.L* %24 to i64*
  %26 = load i64, i64* %25, align 4
  %27 = and i64 %23, 524287
  %28 = shl i64 %27, 45
  %29 = and i64 %26, 35184372088831
  %30 = or i64 %29, %28
  store i64 %30, i64* %25, align 4
  %31 = shl i64 %27, 45
  %32 = ashr i64 %31, 45
  ret void
}

; Function Attrs: noinline nounwind optnone uwtable
define dso_local i32 @gs(i32 noundef %0) {
  %2 = alloca i32, align 4
  store i32 %0, i32* %2, align 4
  %3 = load i32, i32* %2, align 4
  %4 = and i32 %3, 3
  %5 = getelementptr inbounds [4 x %struct.S], [4 x %struct.S]* @gsa, i32 0, i32 %4
  %6 = getelementptr inbounds %struct.S, %struct.S* %5, i32 0, i32 1
  %7 = getelementptr inbounds [3 x i8], [3 x i8]* %6, i32 0, i32 1
  %8 = load i8, i8* %7, align 1
  %9 = zext i8 %8 to i32
  %10 = load i32, i32* %2, align 4
  %11 = and i32 %10, 3
  %12 = getelementptr inbounds [4 x %struct.S], [4 x %struct.S]* @gsa, i32 0, i32 %11
  %13 = getelementptr inbounds %struct.S, %struct.S* %12, i32 0, i32 2
  %14 = load i16, i16* %13, align 4
  %15 = sext i16 %14 to i32
  %16 = add nsw i32 %9, %15
  %17 = load i32, i32* %2, align 4
  %18 = and i32 %17, 3
  %19 = getelementptr inbounds [4 x %struct.S], [4 x %struct.S]* @gsa, i32 0, i32 %18
  %20 = getelementptr inbounds %struct.S, %struct.S* %19, i32 0, i32 0
  %21 = load i64, i64* %20, align 4
  %22 = trunc i64 %21 to i32
  %23 = add nsw i32 %16, %22
  ret i32 %23
}

; Function Attrs: noinline nounwind optnone uwtable
define dso_local i32 @ptrdiff(i32* noundef %0, i32* noundef %1) {
  %3 = alloca i32*, align 4
  %4 = alloca i32*, align 4
  store i32* %0, i32** %3, align 4
  store i32* %1, i32** %4, align 4
  %5 = load i32*, i32** %4, align 4
  %6 = load i32*, i32** %3, align 4
  %7 = ptrtoint i32* %5 to i32
  %8 = ptrtoint i32* %6 to i32
  %9 = sub i32 %7, %8
  %10 = sdiv exact i32 %9, 4
  ret i32 %10
}

; Function Attrs: noinline nounwind optnone uwtable
define dso_local i32 @lt0(i32 noundef %0) {
  %2 = alloca i32, align 4
  store i32 %0, i32* %2, align 4
  %3 = load i32, i32* %2, align 4
  %4 = icmp slt i32 %3, 0
  %5 = zext i1 %4 to i32
  ret i32 %5
}

; Function Attrs: noinline nounwind optnone uwtable
define dso_local i32 @mulc(i32 noundef %0) {
  %2 = alloca i32, align 4
  store i32 %0, i32* %2, align 4
  %3 = load i32, i32* %2, align 4
  %4 = mul i32 %3, 10
  %5 = load i32, i32* %2, align 4
  %6 = lshr i32 %5, 3
  %7 = add i32 %4, %6
  %8 = load i32, i32* %2, align 4
  %9 = and i32 %8, 65280
  %10 = sub i32 %7, %9
  ret i32 %10
}

; Function Attrs: noinline nounwind optnone uwtable
define dso_local i32 @bigconst(i32 noundef %0) {
  %2 = alloca i32, align 4
  store i32 %0, i32* %2, align 4
  %3 = load i32, i32* %2, align 4
  %4 = xor i32 %3, 305419896
  ret i32 %4
}

; Function Attrs: noinline nounwind optnone uwtable
define dso_local i64 @shlc(i64 noundef %0) {
  %2 = alloca i64, align 8
  store i64 %0, i64* %2, align 8
  %3 = load i64, i64* %2, align 8
  %4 = shl i64 %3, 17
  %5 = load i64, i64* %2, align 8
  %6 = lshr i64 %5, 40
  %7 = or i64 %4, %6
  ret i64 %7
}

; Function Attrs: noinline nounwind optnone uwtable
define dso_local i64 @mulc64(i64 noundef %0) {
  %2 = alloca i64, align 8
  store i64 %0, i64* %2, align 8
  %3 = load i64, i64* %2, align 8
  %4 = mul nsw i64 %3, 1000003
  ret i64 %4
}

; Function Attrs: noinline nounwind optnone uwtable
define dso_local i64 @divc64(i64 noundef %0) {
  %2 = alloca i64, align 8
  store i64 %0, i64* %2, align 8
  %3 = load i64, i64* %2, align 8
  %4 = udiv i64 %3, 10
  ret i64 %4
}

; Function Attrs: noinline nounwind optnone uwtable
define dso_local i32 @divc(i32 noundef %0) {
  %2 = alloca i32, align 4
  store i32 %0, i32* %2, align 4
  %3 = load i32, i32* %2, align 4
  %4 = sdiv i32 %3, 7
  %5 = load i32, i32* %2, align 4
  %6 = srem i32 %5, 9
  %7 = add nsw i32 %4, %6
  ret i32 %7
}

; Function Attrs: noinline nounwind optnone uwtable
define dso_local i32 @udivc(i32 noundef %0) {
  %2 = alloca i32, align 4
  store i32 %0, i32* %2, align 4
  %3 = load i32, i32* %2, align 4
  %4 = udiv i32 %3, 10
  ret i32 %4
}

; Function Attrs: noinline nounwind optnone uwtable
define dso_local i32 (i32)* @pick(i32 noundef %0) {
  %2 = alloca i32, align 4
  store i32 %0, i32* %2, align 4
  %3 = load i32, i32* %2, align 4
  %4 = icmp ne i32 %3, 0
  %5 = zext i1 %4 to i64
  %6 = select i1 %4, i32 (i32)* @lt0, i32 (i32)* @divc
  ret i32 (i32)* %6
}

; Function Attrs: noinline nounwind optnone uwtable
define dso_local i32 @callpick(i32 noundef %0, i32 noundef %1) {
  %3 = alloca i32, align 4
  %4 = alloca i32, align 4
  store i32 %0, i32* %3, align 4
  store i32 %1, i32* %4, align 4
  %5 = load i32, i32* %3, align 4
  %6 = call i32 (i32)* @pick(i32 noundef %5)
  %7 = load i32, i32* %4, align 4
  %8 = call i32 %6(i32 noundef %7)
  ret i32 %8
}

; Function Attrs: noinline nounwind optnone uwtable
define dso_local float @fsel(float noundef %0, float noundef %1) {
  %3 = alloca float, align 4
  %4 = alloca float, align 4
  store float %0, float* %3, align 4
  store float %1, float* %4, align 4
  %5 = load float, float* %3, align 4
  %6 = load float, float* %4, align 4
  %7 = fcmp ogt float %5, %6
  br i1 %7, label %8, label %12

8:                                                ; preds = %2
  %9 = load float, float* %3, align 4
  %10 = load float, float* %4, align 4
  %11 = fsub float %9, %10
  br label %15

12:                                               ; preds = %2
  %13 = load float, float* %4, align 4
  %14 = fmul float %13, 5.000000e-01
  br label %15

15:                                               ; preds = %12, %8
  %16 = phi float [ %11, %8 ], [ %14, %12 ]
  ret float %16
}

; Function Attrs: noinline nounwind optnone uwtable
define dso_local i32 @fbranch(float noundef %0) {
  %2 = alloca i32, align 4
  %3 = alloca float, align 4
  store float %0, float* %3, align 4
  %4 = load float, float* %3, align 4
  %5 = load float, float* %3, align 4
  %6 = fcmp une float %4, %5
  br i1 %6, label %7, label %8

7:                                                ; preds = %1
  store i32 -1, i32* %2, align 4
  br label %13

8:                                                ; preds = %1
  %9 = load float, float* %3, align 4
  %10 = fcmp ogt float %9, 1.000000e+10
  br i1 %10, label %11, label %12

11:                                               ; preds = %8
  store i32 1, i32* %2, align 4
  br label %13

12:                                               ; preds = %8
  store i32 0, i32* %2, align 4
  br label %13

13:                                               ; preds = %12, %11, %7
  %14 = load i32, i32* %2, align 4
  ret i32 %14
}

; Function Attrs: noinline nounwind optnone uwtable
define dso_local double @dmix(float noundef %0, i32 noundef %1, double noundef %2) {
  %4 = alloca float, align 4
  %5 = alloca i32, align 4
  %6 = alloca double, align 8
  store float %0, float* %4, align 4
  store i32 %1, i32* %5, align 4
  store double %2, double* %6, align 8
  %7 = load float, float* %4, align 4
  %8 = load i32, i32* %5, align 4
  %9 = sitofp i32 %8 to float
  %10 = fmul float %7, %9
  %11 = fpext float %10 to double
  %12 = load double, double* %6, align 8
  %13 = fadd double %11, %12
  ret double %13
}

; Function Attrs: noinline nounwind optnone uwtable
define dso_local i64 @dtoll(double noundef %0) {
  %2 = alloca double, align 8
  store double %0, double* %2, align 8
  %3 = load double, double* %2, align 8
  %4 = fptosi double %3 to i64
  ret i64 %4
}

; Function Attrs: noinline nounwind optnone uwtable
define dso_local i32 @countbits(i64 noundef %0) {
  %2 = alloca i64, align 8
  %3 = alloca i32, align 4
  store i64 %0, i64* %2, align 8
  store i32 0, i32* %3, align 4
  br label %4

4:                                                ; preds = %7, %1
  %5 = load i64, i64* %2, align 8
  %6 = icmp ne i64 %5, 0
  br i1 %6, label %7, label %16

7:                                                ; preds = %4
  %8 = load i64, i64* %2, align 8
  %9 = and i64 %8, 1
  %10 = load i32, i32* %3, align 4
  %11 = sext i32 %10 to i64
  %12 = add i64 %11, %9
  %13 = trunc i64 %12 to i32
  store i32 %13, i32* %3, align 4
  %14 = load i64, i64* %2, align 8
  %15 = lshr i64 %14, 1
  store i64 %15, i64* %2, align 8
  br label %4

16:                                               ; preds = %4
  %17 = load i32, i32* %3, align 4
  ret i32 %17
}



