; ModuleID = 'misc.c'
target datalayout = "e-p:32:32:32-i1:8:8-i8:8:8-i16:16:16-i32:32:32-i64:32:32-f32:32:32-f64:32:32-n32"

%struct.P = type { i32, i16, i8 }
%struct.Q = type { i8, i32, i64, double }
%struct.B = type { i32 }

@gp = dso_local local_unnamed_addr global %struct.P { i32 1, i16 2, i8 3 }, section "D,L,D,4", align 4
@tbl = dso_local local_unnamed_addr constant [4 x i32] [i32 1, i32 2, i32 3, i32 4], section "C,L,C,4", align 4
@.str = private unnamed_addr constant [6 x i8] c"hello\00", section "C,L,C,4", align 1
@str = dso_local local_unnamed_addr global i8* getelementptr inbounds ([6 x i8], [6 x i8]* @.str, i32 0, i32 0), section "D,L,D,4", align 4
@gs = dso_local local_unnamed_addr global [10 x i16] zeroinitializer, section "B,L,B,4", align 2
@g = dso_local local_unnamed_addr global i32 0, section "D,L,D,4", align 4
@fp = dso_local local_unnamed_addr global i32 (i32)* @fact, section "D,L,D,4", align 4

; Function Attrs: nofree norecurse nosync nounwind readonly uwtable
define dso_local i32 @sum(i32* nocapture noundef readonly %0, i32 noundef %1) local_unnamed_addr {
  %3 = icmp sgt i32 %1, 0
  br i1 %3, label %4, label %25

4:                                                ; preds = %2
  %5 = add i32 %1, -1
  %6 = and i32 %1, 7
  %7 = icmp ult i32 %5, 7
  br i1 %7, label %10, label %8

8:                                                ; preds = %4
  %9 = and i32 %1, -8
  br label %27

10:                                               ; preds = %27, %4
  %11 = phi i32 [ undef, %4 ], [ %61, %27 ]
  %12 = phi i32 [ 0, %4 ], [ %62, %27 ]
  %13 = phi i32 [ 0, %4 ], [ %61, %27 ]
  %14 = icmp eq i32 %6, 0
  br i1 %14, label %25, label %15

15:                                               ; preds = %10, %15
  %16 = phi i32 [ %22, %15 ], [ %12, %10 ]
  %17 = phi i32 [ %21, %15 ], [ %13, %10 ]
  %18 = phi i32 [ %23, %15 ], [ 0, %10 ]
  %19 = getelementptr inbounds i32, i32* %0, i32 %16
  %20 = load i32, i32* %19, align 4
  %21 = add nsw i32 %20, %17
  %22 = add nuw nsw i32 %16, 1
  %23 = add i32 %18, 1
  %24 = icmp eq i32 %23, %6
  br i1 %24, label %25, label %15

25:                                               ; preds = %10, %15, %2
  %26 = phi i32 [ 0, %2 ], [ %11, %10 ], [ %21, %15 ]
  ret i32 %26

27:                                               ; preds = %27, %8
  %28 = phi i32 [ 0, %8 ], [ %62, %27 ]
  %29 = phi i32 [ 0, %8 ], [ %61, %27 ]
  %30 = phi i32 [ 0, %8 ], [ %63, %27 ]
  %31 = getelementptr inbounds i32, i32* %0, i32 %28
  %32 = load i32, i32* %31, align 4
  %33 = add nsw i32 %32, %29
  %34 = or i32 %28, 1
  %35 = getelementptr inbounds i32, i32* %0, i32 %34
  %36 = load i32, i32* %35, align 4
  %37 = add nsw i32 %36, %33
  %38 = or i32 %28, 2
  %39 = getelementptr inbounds i32, i32* %0, i32 %38
  %40 = load i32, i32* %39, align 4
  %41 = add nsw i32 %40, %37
  %42 = or i32 %28, 3
  %43 = getelementptr inbounds i32, i32* %0, i32 %42
  %44 = load i32, i32* %43, align 4
  %45 = add nsw i32 %44, %41
  %46 = or i32 %28, 4
  %47 = getelementptr inbounds i32, i32* %0, i32 %46
  %48 = load i32, i32* %47, align 4
  %49 = add nsw i32 %48, %45
  %50 = or i32 %28, 5
  %51 = getelementptr inbounds i32, i32* %0, i32 %50
  %52 = load i32, i32* %51, align 4
  %53 = add nsw i32 %52, %49
  %54 = or i32 %28, 6
  %55 = getelementptr inbounds i32, i32* %0, i32 %54
  %56 = load i32, i32* %55, align 4
  %57 = add nsw i32 %56, %53
  %58 = or i32 %28, 7
  %59 = getelementptr inbounds i32, i32* %0, i32 %58
  %60 = load i32, i32* %59, align 4
  %61 = add nsw i32 %60, %57
  %62 = add nuw nsw i32 %28, 8
  %63 = add i32 %30, 8
  %64 = icmp eq i32 %63, %9
  br i1 %64, label %10, label %27
}

; Function Attrs: argmemonly mustprogress nofree nosync nounwind willreturn
declare void @llvm.lifetime.start.p0i8(i64 immarg, i8* nocapture)

; Function Attrs: argmemonly mustprogress nofree nosync nounwind willreturn
declare void @llvm.lifetime.end.p0i8(i64 immarg, i8* nocapture)

; Function Attrs: nofree nosync nounwind readnone uwtable
define dso_local i32 @fact(i32 noundef %0) {
  %2 = icmp slt i32 %0, 2
  br i1 %2, label %9, label %3

3:                                                ; preds = %1, %3
  %4 = phi i32 [ %6, %3 ], [ %0, %1 ]
  %5 = phi i32 [ %7, %3 ], [ 1, %1 ]
  %6 = add nsw i32 %4, -1
  %7 = mul nsw i32 %4, %5
  %8 = icmp ult i32 %4, 3
  br i1 %8, label %9, label %3

9:                                                ; preds = %3, %1
  %10 = phi i32 [ 1, %1 ], [ %7, %3 ]
  ret i32 %10
}

; Function Attrs: nofree nosync nounwind readnone uwtable
define dso_local i32 @fib(i32 noundef %0) local_unnamed_addr {
  %2 = icmp slt i32 %0, 2
  br i1 %2, label %11, label %3

3:                                                ; preds = %1, %3
  %4 = phi i32 [ %8, %3 ], [ %0, %1 ]
  %5 = phi i32 [ %9, %3 ], [ 0, %1 ]
  %6 = add nsw i32 %4, -1
  %7 = tail call i32 @fib(i32 noundef %6)
  %8 = add nsw i32 %4, -2
  %9 = add nsw i32 %7, %5
  %10 = icmp ult i32 %4, 4
  br i1 %10, label %11, label %3

11:                                               ; preds = %3, %1
  %12 = phi i32 [ 0, %1 ], [ %9, %3 ]
  %13 = phi i32 [ %0, %1 ], [ %8, %3 ]
  %14 = add nsw i32 %13, %12
  ret i32 %14
}

; Function Attrs: mustprogress nofree norecurse nosync nounwind readonly uwtable willreturn
define dso_local i32 @getx(%struct.P* nocapture noundef readonly %0) local_unnamed_addr {
  %2 = getelementptr inbounds %struct.P, %struct.P* %0, i32 0, i32 0
  %3 = load i32, i32* %2, align 4
  %4 = getelementptr inbounds %struct.P, %struct.P* %0, i32 0, i32 1
  %5 = load i16, i16* %4, align 4
  %6 = sext i16 %5 to i32
  %7 = add nsw i32 %3, %6
  %8 = getelementptr inbounds %struct.P, %struct.P* %0, i32 0, i32 2
  %9 = load i8, i8* %8, align 2
  %10 = sext i8 %9 to i32
  %11 = add nsw i32 %7, %10
  ret i32 %11
}

; Function Attrs: mustprogress nofree norecurse nosync nounwind uwtable willreturn writeonly
define dso_local void @mkp(%struct.P* noalias nocapture writeonly sret(%struct.P) align 4 %0, i32 noundef %1) local_unnamed_addr {
  %3 = getelementptr inbounds %struct.P, %struct.P* %0, i32 0, i32 0
  store i32 %1, i32* %3, align 4
  %4 = trunc i32 %1 to i16
  %5 = getelementptr inbounds %struct.P, %struct.P* %0, i32 0, i32 1
  store i16 %4, i16* %5, align 4
  %6 = trunc i32 %1 to i8
  %7 = getelementptr inbounds %struct.P, %struct.P* %0, i32 0, i32 2
  store i8 %6, i8* %7, align 2
  ret void
}

; Function Attrs: mustprogress nofree nosync nounwind uwtable willreturn
define dso_local i32 @usep() local_unnamed_addr {
  ret i32 9
}

; Function Attrs: mustprogress nofree norecurse nosync nounwind uwtable willreturn writeonly
define dso_local void @setq(%struct.Q* nocapture noundef writeonly %0, double noundef %1) local_unnamed_addr {
  %3 = getelementptr inbounds %struct.Q, %struct.Q* %0, i32 0, i32 0
  store i8 1, i8* %3, align 4
  %4 = getelementptr inbounds %struct.Q, %struct.Q* %0, i32 0, i32 1
  store i32 2, i32* %4, align 4
  %5 = getelementptr inbounds %struct.Q, %struct.Q* %0, i32 0, i32 2
  store i64 3, i64* %5, align 4
  %6 = getelementptr inbounds %struct.Q, %struct.Q* %0, i32 0, i32 3
  store double %1, double* %6, align 4
  ret void
}

; Function Attrs: mustprogress nofree norecurse nosync nounwind readonly uwtable willreturn
define dso_local i64 @getqc(%struct.Q* nocapture noundef readonly byval(%struct.Q) align 4 %0) local_unnamed_addr {
  %2 = getelementptr inbounds %struct.Q, %struct.Q* %0, i32 0, i32 2
  %3 = load i64, i64* %2, align 4
  %4 = getelementptr inbounds %struct.Q, %struct.Q* %0, i32 0, i32 1
  %5 = load i32, i32* %4, align 4
  %6 = sext i32 %5 to i64
  %7 = add nsw i64 %3, %6
  ret i64 %7
}

; Function Attrs: mustprogress nofree norecurse nosync nounwind readonly uwtable willreturn
define dso_local i32 @getbf(%struct.B* nocapture noundef readonly %0) local_unnamed_addr {
  %2 = getelementptr %struct.B, %struct.B* %0, i32 0, i32 0
  %3 = load i32, i32* %2, align 4
  %4 = and i32 %3, 7
  %5 = lshr i32 %3, 3
  %6 = and i32 %5, 127
  %7 = shl i32 %3, 17
  %8 = ashr i32 %7, 27
  %9 = lshr i32 %3, 15
  %10 = add nuw nsw i32 %9, %4
  %11 = add nuw nsw i32 %10, %6
  %12 = add nsw i32 %11, %8
  ret i32 %12
}

; Function Attrs: mustprogress nofree norecurse nosync nounwind uwtable willreturn writeonly
define dso_local void @setbf(%struct.B* nocapture noundef writeonly %0, i32 noundef %1) local_unnamed_addr {
  %3 = getelementptr %struct.B, %struct.B* %0, i32 0, i32 0
  %4 = and i32 %1, 7
  %5 = shl i32 %1, 3
  %6 = and i32 %5, 1016
  %7 = shl i32 %1, 10
  %8 = shl i32 %1, 15
  %9 = and i32 %7, 31744
  %10 = or i32 %8, %4
  %11 = or i32 %10, %6
  %12 = or i32 %11, %9
  store i32 %12, i32* %3, align 4
  ret void
}

; Function Attrs: nofree nosync nounwind uwtable
define dso_local i32 @vsum(i32 noundef %0, ...) local_unnamed_addr {
  %2 = alloca i8*, align 4
  %3 = bitcast i8** %2 to i8*
  call void @llvm.lifetime.start.p0i8(i64 4, i8* nonnull %3)
  call void @llvm.va_start(i8* nonnull %3)
  %4 = icmp sgt i32 %0, 0
  br i1 %4, label %5, label %27

5:                                                ; preds = %1
  %6 = load i8*, i8** %2, align 4
  %7 = add i32 %0, -1
  %8 = and i32 %0, 3
  %9 = icmp ult i32 %7, 3
  br i1 %9, label %12, label %10

10:                                               ; preds = %5
  %11 = and i32 %0, -4
  br label %29

12:                                               ; preds = %29, %5
  %13 = phi i32 [ undef, %5 ], [ %48, %29 ]
  %14 = phi i8* [ %6, %5 ], [ %45, %29 ]
  %15 = phi i32 [ 0, %5 ], [ %48, %29 ]
  %16 = icmp eq i32 %8, 0
  br i1 %16, label %27, label %17

17:                                               ; preds = %12, %17
  %18 = phi i8* [ %21, %17 ], [ %14, %12 ]
  %19 = phi i32 [ %24, %17 ], [ %15, %12 ]
  %20 = phi i32 [ %25, %17 ], [ 0, %12 ]
  %21 = getelementptr inbounds i8, i8* %18, i32 4
  store i8* %21, i8** %2, align 4
  %22 = bitcast i8* %18 to i32*
  %23 = load i32, i32* %22, align 4
  %24 = add nsw i32 %23, %19
  %25 = add i32 %20, 1
  %26 = icmp eq i32 %25, %8
  br i1 %26, label %27, label %17

27:                                               ; preds = %12, %17, %1
  %28 = phi i32 [ 0, %1 ], [ %13, %12 ], [ %24, %17 ]
  call void @llvm.va_end(i8* nonnull %3)
  call void @llvm.lifetime.end.p0i8(i64 4, i8* nonnull %3)
  ret i32 %28

29:                                               ; preds = %29, %10
  %30 = phi i8* [ %6, %10 ], [ %45, %29 ]
  %31 = phi i32 [ 0, %10 ], [ %48, %29 ]
  %32 = phi i32 [ 0, %10 ], [ %49, %29 ]
  %33 = getelementptr inbounds i8, i8* %30, i32 4
  store i8* %33, i8** %2, align 4
  %34 = bitcast i8* %30 to i32*
  %35 = load i32, i32* %34, align 4
  %36 = add nsw i32 %35, %31
  %37 = getelementptr inbounds i8, i8* %30, i32 8
  store i8* %37, i8** %2, align 4
  %38 = bitcast i8* %33 to i32*
  %39 = load i32, i32* %38, align 4
  %40 = add nsw i32 %39, %36
  %41 = getelementptr inbounds i8, i8* %30, i32 12
  store i8* %41, i8** %2, align 4
  %42 = bitcast i8* %37 to i32*
  %43 = load i32, i32* %42, align 4
  %44 = add nsw i32 %43, %40
  %45 = getelementptr inbounds i8, i8* %30, i32 16
  store i8* %45, i8** %2, align 4
  %46 = bitcast i8* %41 to i32*
  %47 = load i32, i32* %46, align 4
  %48 = add nsw i32 %47, %44
  %49 = add i32 %32, 4
  %50 = icmp eq i32 %49, %11
  br i1 %50, label %12, label %29
}

; Function Attrs: mustprogress nofree nosync nounwind willreturn
declare void @llvm.va_start(i8*)

; Function Attrs: mustprogress nofree nosync nounwind willreturn
declare void @llvm.va_end(i8*)

; Function Attrs: nofree nosync nounwind uwtable
define dso_local double @vdsum(i32 noundef %0, ...) local_unnamed_addr {
  %2 = alloca i8*, align 4
  %3 = bitcast i8** %2 to i8*
  call void @llvm.lifetime.start.p0i8(i64 4, i8* nonnull %3)
  call void @llvm.va_start(i8* nonnull %3)
  %4 = load i8*, i8** %2, align 4
  %5 = icmp sgt i32 %0, 0
  br i1 %5, label %6, label %31

6:                                                ; preds = %1
  %7 = shl i32 %0, 3
  %8 = add i32 %0, -1
  %9 = and i32 %0, 7
  %10 = icmp ult i32 %8, 7
  br i1 %10, label %13, label %11

11:                                               ; preds = %6
  %12 = and i32 %0, -8
  br label %33

13:                                               ; preds = %33, %6
  %14 = phi double [ undef, %6 ], [ %68, %33 ]
  %15 = phi double [ 0.000000e+00, %6 ], [ %68, %33 ]
  %16 = phi i8* [ %4, %6 ], [ %65, %33 ]
  %17 = icmp eq i32 %9, 0
  br i1 %17, label %28, label %18

18:                                               ; preds = %13, %18
  %19 = phi double [ %25, %18 ], [ %15, %13 ]
  %20 = phi i8* [ %22, %18 ], [ %16, %13 ]
  %21 = phi i32 [ %26, %18 ], [ 0, %13 ]
  %22 = getelementptr inbounds i8, i8* %20, i32 8
  %23 = bitcast i8* %20 to double*
  %24 = load double, double* %23, align 4
  %25 = fadd double %19, %24
  %26 = add i32 %21, 1
  %27 = icmp eq i32 %26, %9
  br i1 %27, label %28, label %18

28:                                               ; preds = %18, %13
  %29 = phi double [ %14, %13 ], [ %25, %18 ]
  %30 = getelementptr i8, i8* %4, i32 %7
  store i8* %30, i8** %2, align 4
  br label %31

31:                                               ; preds = %28, %1
  %32 = phi double [ %29, %28 ], [ 0.000000e+00, %1 ]
  call void @llvm.va_end(i8* nonnull %3)
  call void @llvm.lifetime.end.p0i8(i64 4, i8* nonnull %3)
  ret double %32

33:                                               ; preds = %33, %11
  %34 = phi double [ 0.000000e+00, %11 ], [ %68, %33 ]
  %35 = phi i8* [ %4, %11 ], [ %65, %33 ]
  %36 = phi i32 [ 0, %11 ], [ %69, %33 ]
  %37 = getelementptr inbounds i8, i8* %35, i32 8
  %38 = bitcast i8* %35 to double*
  %39 = load double, double* %38, align 4
  %40 = fadd double %34, %39
  %41 = getelementptr inbounds i8, i8* %35, i32 16
  %42 = bitcast i8* %37 to double*
  %43 = load double, double* %42, align 4
  %44 = fadd double %40, %43
  %45 = getelementptr inbounds i8, i8* %35, i32 24
  %46 = bitcast i8* %41 to double*
  %47 = load double, double* %46, align 4
  %48 = fadd double %44, %47
  %49 = getelementptr inbounds i8, i8* %35, i32 32
  %50 = bitcast i8* %45 to double*
  %51 = load double, double* %50, align 4
  %52 = fadd double %48, %51
  %53 = getelementptr inbounds i8, i8* %35, i32 40
  %54 = bitcast i8* %49 to double*
  %55 = load double, double* %54, align 4
  %56 = fadd double %52, %55
  %57 = getelementptr inbounds i8, i8* %35, i32 48
  %58 = bitcast i8* %53 to double*
  %59 = load double, double* %58, align 4
  %60 = fadd double %56, %59
  %61 = getelementptr inbounds i8, i8* %35, i32 56
  %62 = bitcast i8* %57 to double*
  %63 = load double, double* %62, align 4
  %64 = fadd double %60, %63
  %65 = getelementptr inbounds i8, i8* %35, i32 64
  %66 = bitcast i8* %61 to double*
  %67 = load double, double* %66, align 4
  %68 = fadd double %64, %67
  %69 = add i32 %36, 8
  %70 = icmp eq i32 %69, %12
  br i1 %70, label %13, label %33
}

; Function Attrs: nofree nosync nounwind uwtable
define dso_local i64 @vlsum(i32 noundef %0, ...) local_unnamed_addr {
  %2 = alloca i8*, align 4
  %3 = bitcast i8** %2 to i8*
  call void @llvm.lifetime.start.p0i8(i64 4, i8* nonnull %3)
  call void @llvm.va_start(i8* nonnull %3)
  %4 = load i8*, i8** %2, align 4
  %5 = icmp sgt i32 %0, 0
  br i1 %5, label %6, label %31

6:                                                ; preds = %1
  %7 = shl i32 %0, 3
  %8 = add i32 %0, -1
  %9 = and i32 %0, 7
  %10 = icmp ult i32 %8, 7
  br i1 %10, label %13, label %11

11:                                               ; preds = %6
  %12 = and i32 %0, -8
  br label %33

13:                                               ; preds = %33, %6
  %14 = phi i64 [ undef, %6 ], [ %68, %33 ]
  %15 = phi i64 [ 0, %6 ], [ %68, %33 ]
  %16 = phi i8* [ %4, %6 ], [ %65, %33 ]
  %17 = icmp eq i32 %9, 0
  br i1 %17, label %28, label %18

18:                                               ; preds = %13, %18
  %19 = phi i64 [ %25, %18 ], [ %15, %13 ]
  %20 = phi i8* [ %22, %18 ], [ %16, %13 ]
  %21 = phi i32 [ %26, %18 ], [ 0, %13 ]
  %22 = getelementptr inbounds i8, i8* %20, i32 8
  %23 = bitcast i8* %20 to i64*
  %24 = load i64, i64* %23, align 4
  %25 = add nsw i64 %24, %19
  %26 = add i32 %21, 1
  %27 = icmp eq i32 %26, %9
  br i1 %27, label %28, label %18

28:                                               ; preds = %18, %13
  %29 = phi i64 [ %14, %13 ], [ %25, %18 ]
  %30 = getelementptr i8, i8* %4, i32 %7
  store i8* %30, i8** %2, align 4
  br label %31

31:                                               ; preds = %28, %1
  %32 = phi i64 [ %29, %28 ], [ 0, %1 ]
  call void @llvm.va_end(i8* nonnull %3)
  call void @llvm.lifetime.end.p0i8(i64 4, i8* nonnull %3)
  ret i64 %32

33:                                               ; preds = %33, %11
  %34 = phi i64 [ 0, %11 ], [ %68, %33 ]
  %35 = phi i8* [ %4, %11 ], [ %65, %33 ]
  %36 = phi i32 [ 0, %11 ], [ %69, %33 ]
  %37 = getelementptr inbounds i8, i8* %35, i32 8
  %38 = bitcast i8* %35 to i64*
  %39 = load i64, i64* %38, align 4
  %40 = add nsw i64 %39, %34
  %41 = getelementptr inbounds i8, i8* %35, i32 16
  %42 = bitcast i8* %37 to i64*
  %43 = load i64, i64* %42, align 4
  %44 = add nsw i64 %43, %40
  %45 = getelementptr inbounds i8, i8* %35, i32 24
  %46 = bitcast i8* %41 to i64*
  %47 = load i64, i64* %46, align 4
  %48 = add nsw i64 %47, %44
  %49 = getelementptr inbounds i8, i8* %35, i32 32
  %50 = bitcast i8* %45 to i64*
  %51 = load i64, i64* %50, align 4
  %52 = add nsw i64 %51, %48
  %53 = getelementptr inbounds i8, i8* %35, i32 40
  %54 = bitcast i8* %49 to i64*
  %55 = load i64, i64* %54, align 4
  %56 = add nsw i64 %55, %52
  %57 = getelementptr inbounds i8, i8* %35, i32 48
  %58 = bitcast i8* %53 to i64*
  %59 = load i64, i64* %58, align 4
  %60 = add nsw i64 %59, %56
  %61 = getelementptr inbounds i8, i8* %35, i32 56
  %62 = bitcast i8* %57 to i64*
  %63 = load i64, i64* %62, align 4
  %64 = add nsw i64 %63, %60
  %65 = getelementptr inbounds i8, i8* %35, i32 64
  %66 = bitcast i8* %61 to i64*
  %67 = load i64, i64* %66, align 4
  %68 = add nsw i64 %67, %64
  %69 = add i32 %36, 8
  %70 = icmp eq i32 %69, %12
  br i1 %70, label %13, label %33
}

; Function Attrs: nofree nosync nounwind uwtable
define dso_local i32 @callv() local_unnamed_addr {
  %1 = tail call i32 (i32, ...) @vsum(i32 noundef 3, i32 noundef 1, i32 noundef 2, i32 noundef 3)
  %2 = tail call double (i32, ...) @vdsum(i32 noundef 2, double noundef 1.000000e+00, double noundef 2.000000e+00)
  %3 = fptosi double %2 to i32
  %4 = add nsw i32 %1, %3
  %5 = tail call i64 (i32, ...) @vlsum(i32 noundef 1, i64 noundef 5)
  %6 = trunc i64 %5 to i32
  %7 = add nsw i32 %4, %6
  ret i32 %7
}

; Function Attrs: nofree norecurse nosync nounwind readonly uwtable
define dso_local i32 @gsum() local_unnamed_addr {
  %1 = load i16, i16* getelementptr inbounds ([10 x i16], [10 x i16]* @gs, i32 0, i32 0), align 2
  %2 = sext i16 %1 to i32
  %3 = load i16, i16* getelementptr inbounds ([10 x i16], [10 x i16]* @gs, i32 0, i32 1), align 2
  %4 = sext i16 %3 to i32
  %5 = add nsw i32 %2, %4
  %6 = load i16, i16* getelementptr inbounds ([10 x i16], [10 x i16]* @gs, i32 0, i32 2), align 2
  %7 = sext i16 %6 to i32
  %8 = add nsw i32 %5, %7
  %9 = load i16, i16* getelementptr inbounds ([10 x i16], [10 x i16]* @gs, i32 0, i32 3), align 2
  %10 = sext i16 %9 to i32
  %11 = add nsw i32 %8, %10
  %12 = load i16, i16* getelementptr inbounds ([10 x i16], [10 x i16]* @gs, i32 0, i32 4), align 2
  %13 = sext i16 %12 to i32
  %14 = add nsw i32 %11, %13
  %15 = load i16, i16* getelementptr inbounds ([10 x i16], [10 x i16]* @gs, i32 0, i32 5), align 2
  %16 = sext i16 %15 to i32
  %17 = add nsw i32 %14, %16
  %18 = load i16, i16* getelementptr inbounds ([10 x i16], [10 x i16]* @gs, i32 0, i32 6), align 2
  %19 = sext i16 %18 to i32
  %20 = add nsw i32 %17, %19
  %21 = load i16, i16* getelementptr inbounds ([10 x i16], [10 x i16]* @gs, i32 0, i32 7), align 2
  %22 = sext i16 %21 to i32
  %23 = add nsw i32 %20, %22
  %24 = load i16, i16* getelementptr inbounds ([10 x i16], [10 x i16]* @gs, i32 0, i32 8), align 2
  %25 = sext i16 %24 to i32
  %26 = add nsw i32 %23, %25
  %27 = load i16, i16* getelementptr inbounds ([10 x i16], [10 x i16]* @gs, i32 0, i32 9), align 2
  %28 = sext i16 %27 to i32
  %29 = add nsw i32 %26, %28
  %30 = load i32, i32* @g, align 4
  %31 = and i32 %30, 3
  %32 = getelementptr inbounds [4 x i32], [4 x i32]* @tbl, i32 0, i32 %31
  %33 = load i32, i32* %32, align 4
  %34 = add nsw i32 %33, %29
  %35 = load i8*, i8** @str, align 4
  %36 = getelementptr inbounds i8, i8* %35, i32 1
  %37 = load i8, i8* %36, align 1
  %38 = sext i8 %37 to i32
  %39 = add nsw i32 %34, %38
  ret i32 %39
}

; Function Attrs: nofree norecurse nosync nounwind uwtable
define dso_local void @copyarr(i32* nocapture noundef writeonly %0, i32* nocapture noundef readonly %1, i32 noundef %2) local_unnamed_addr {
  %4 = icmp eq i32 %2, 0
  br i1 %4, label %55, label %5

5:                                                ; preds = %3
  %6 = add i32 %2, -1
  %7 = and i32 %2, 7
  %8 = icmp eq i32 %7, 0
  br i1 %8, label %20, label %9

9:                                                ; preds = %5, %9
  %10 = phi i32 [ %14, %9 ], [ %2, %5 ]
  %11 = phi i32* [ %15, %9 ], [ %1, %5 ]
  %12 = phi i32* [ %17, %9 ], [ %0, %5 ]
  %13 = phi i32 [ %18, %9 ], [ 0, %5 ]
  %14 = add nsw i32 %10, -1
  %15 = getelementptr inbounds i32, i32* %11, i32 1
  %16 = load i32, i32* %11, align 4
  %17 = getelementptr inbounds i32, i32* %12, i32 1
  store i32 %16, i32* %12, align 4
  %18 = add i32 %13, 1
  %19 = icmp eq i32 %18, %7
  br i1 %19, label %20, label %9

20:                                               ; preds = %9, %5
  %21 = phi i32 [ %2, %5 ], [ %14, %9 ]
  %22 = phi i32* [ %1, %5 ], [ %15, %9 ]
  %23 = phi i32* [ %0, %5 ], [ %17, %9 ]
  %24 = icmp ult i32 %6, 7
  br i1 %24, label %55, label %25

25:                                               ; preds = %20, %25
  %26 = phi i32 [ %50, %25 ], [ %21, %20 ]
  %27 = phi i32* [ %51, %25 ], [ %22, %20 ]
  %28 = phi i32* [ %53, %25 ], [ %23, %20 ]
  %29 = getelementptr inbounds i32, i32* %27, i32 1
  %30 = load i32, i32* %27, align 4
  %31 = getelementptr inbounds i32, i32* %28, i32 1
  store i32 %30, i32* %28, align 4
  %32 = getelementptr inbounds i32, i32* %27, i32 2
  %33 = load i32, i32* %29, align 4
  %34 = getelementptr inbounds i32, i32* %28, i32 2
  store i32 %33, i32* %31, align 4
  %35 = getelementptr inbounds i32, i32* %27, i32 3
  %36 = load i32, i32* %32, align 4
  %37 = getelementptr inbounds i32, i32* %28, i32 3
  store i32 %36, i32* %34, align 4
  %38 = getelementptr inbounds i32, i32* %27, i32 4
  %39 = load i32, i32* %35, align 4
  %40 = getelementptr inbounds i32, i32* %28, i32 4
  store i32 %39, i32* %37, align 4
  %41 = getelementptr inbounds i32, i32* %27, i32 5
  %42 = load i32, i32* %38, align 4
  %43 = getelementptr inbounds i32, i32* %28, i32 5
  store i32 %42, i32* %40, align 4
  %44 = getelementptr inbounds i32, i32* %27, i32 6
  %45 = load i32, i32* %41, align 4
  %46 = getelementptr inbounds i32, i32* %28, i32 6
  store i32 %45, i32* %43, align 4
  %47 = getelementptr inbounds i32, i32* %27, i32 7
  %48 = load i32, i32* %44, align 4
  %49 = getelementptr inbounds i32, i32* %28, i32 7
  store i32 %48, i32* %46, align 4
  %50 = add nsw i32 %26, -8
  %51 = getelementptr inbounds i32, i32* %27, i32 8
  %52 = load i32, i32* %47, align 4
  %53 = getelementptr inbounds i32, i32* %28, i32 8
  store i32 %52, i32* %49, align 4
  %54 = icmp eq i32 %50, 0
  br i1 %54, label %55, label %25

55:                                               ; preds = %20, %25, %3
  ret void
}

; Function Attrs: nofree norecurse nosync nounwind readonly uwtable
define dso_local i32 @strl(i8* nocapture noundef readonly %0) local_unnamed_addr {
  %2 = load i8, i8* %0, align 1
  %3 = icmp eq i8 %2, 0
  br i1 %3, label %11, label %4

4:                                                ; preds = %1, %4
  %5 = phi i32 [ %8, %4 ], [ 0, %1 ]
  %6 = phi i8* [ %7, %4 ], [ %0, %1 ]
  %7 = getelementptr inbounds i8, i8* %6, i32 1
  %8 = add nuw nsw i32 %5, 1
  %9 = load i8, i8* %7, align 1
  %10 = icmp eq i8 %9, 0
  br i1 %10, label %11, label %4

11:                                               ; preds = %4, %1
  %12 = phi i32 [ 0, %1 ], [ %8, %4 ]
  ret i32 %12
}

; Function Attrs: nofree nosync nounwind readnone uwtable
define dso_local i32 @local_arr(i32 noundef %0) local_unnamed_addr {
  %2 = alloca [16 x i32], align 4
  %3 = bitcast [16 x i32]* %2 to i8*
  call void @llvm.lifetime.start.p0i8(i64 64, i8* nonnull %3)
  %4 = getelementptr inbounds [16 x i32], [16 x i32]* %2, i32 0, i32 0
  store i32 0, i32* %4, align 4
  %5 = getelementptr inbounds [16 x i32], [16 x i32]* %2, i32 0, i32 1
  store i32 %0, i32* %5, align 4
  %6 = shl nsw i32 %0, 1
  %7 = getelementptr inbounds [16 x i32], [16 x i32]* %2, i32 0, i32 2
  store i32 %6, i32* %7, align 4
  %8 = mul nsw i32 %0, 3
  %9 = getelementptr inbounds [16 x i32], [16 x i32]* %2, i32 0, i32 3
  store i32 %8, i32* %9, align 4
  %10 = shl nsw i32 %0, 2
  %11 = getelementptr inbounds [16 x i32], [16 x i32]* %2, i32 0, i32 4
  store i32 %10, i32* %11, align 4
  %12 = mul nsw i32 %0, 5
  %13 = getelementptr inbounds [16 x i32], [16 x i32]* %2, i32 0, i32 5
  store i32 %12, i32* %13, align 4
  %14 = mul nsw i32 %0, 6
  %15 = getelementptr inbounds [16 x i32], [16 x i32]* %2, i32 0, i32 6
  store i32 %14, i32* %15, align 4
  %16 = mul nsw i32 %0, 7
  %17 = getelementptr inbounds [16 x i32], [16 x i32]* %2, i32 0, i32 7
  store i32 %16, i32* %17, align 4
  %18 = shl nsw i32 %0, 3
  %19 = getelementptr inbounds [16 x i32], [16 x i32]* %2, i32 0, i32 8
  store i32 %18, i32* %19, align 4
  %20 = mul nsw i32 %0, 9
  %21 = getelementptr inbounds [16 x i32], [16 x i32]* %2, i32 0, i32 9
  store i32 %20, i32* %21, align 4
  %22 = mul nsw i32 %0, 10
  %23 = getelementptr inbounds [16 x i32], [16 x i32]* %2, i32 0, i32 10
  store i32 %22, i32* %23, align 4
  %24 = mul nsw i32 %0, 11
  %25 = getelementptr inbounds [16 x i32], [16 x i32]* %2, i32 0, i32 11
  store i32 %24, i32* %25, align 4
  %26 = mul nsw i32 %0, 12
  %27 = getelementptr inbounds [16 x i32], [16 x i32]* %2, i32 0, i32 12
  store i32 %26, i32* %27, align 4
  %28 = mul nsw i32 %0, 13
  %29 = getelementptr inbounds [16 x i32], [16 x i32]* %2, i32 0, i32 13
  store i32 %28, i32* %29, align 4
  %30 = mul nsw i32 %0, 14
  %31 = getelementptr inbounds [16 x i32], [16 x i32]* %2, i32 0, i32 14
  store i32 %30, i32* %31, align 4
  %32 = mul nsw i32 %0, 15
  %33 = getelementptr inbounds [16 x i32], [16 x i32]* %2, i32 0, i32 15
  store i32 %32, i32* %33, align 4
  %34 = and i32 %0, 15
  %35 = getelementptr inbounds [16 x i32], [16 x i32]* %2, i32 0, i32 %34
  %36 = load i32, i32* %35, align 4
  call void @llvm.lifetime.end.p0i8(i64 64, i8* nonnull %3)
  ret i32 %36
}

; Function Attrs: nounwind uwtable
define dso_local i32 @callfp(i32 noundef %0) local_unnamed_addr {
  %2 = load i32 (i32)*, i32 (i32)** @fp, align 4
  %3 = tail call i32 %2(i32 noundef %0)
  %4 = tail call i32 @fib(i32 noundef %0)
  %5 = add nsw i32 %4, %3
  ret i32 %5
}

; Function Attrs: mustprogress nofree norecurse nosync nounwind readnone uwtable willreturn
define dso_local i64 @calll(i64 noundef %0) local_unnamed_addr {
  %2 = add nsw i64 %0, 2
  ret i64 %2
}

; Function Attrs: nofree norecurse nosync nounwind readnone uwtable
define dso_local double @calld(double noundef %0) local_unnamed_addr {
  %2 = fadd double %0, 6.000000e+00
  ret double %2
}

; Function Attrs: mustprogress nofree norecurse nosync nounwind readnone uwtable willreturn
define dso_local i32 @cond(i32 noundef %0, i32 noundef %1) local_unnamed_addr {
  %3 = icmp sgt i32 %0, %1
  %4 = icmp ne i32 %1, 0
  %5 = and i1 %3, %4
  br i1 %5, label %6, label %8

6:                                                ; preds = %2
  %7 = sdiv i32 %0, %1
  br label %11

8:                                                ; preds = %2
  %9 = icmp eq i32 %0, %1
  %10 = zext i1 %9 to i32
  br label %11

11:                                               ; preds = %8, %6
  %12 = phi i32 [ %7, %6 ], [ %10, %8 ]
  ret i32 %12
}

; Function Attrs: mustprogress nofree norecurse nosync nounwind readnone uwtable willreturn
define dso_local zeroext i8 @uc(i8 noundef zeroext %0, i8 noundef zeroext %1) local_unnamed_addr {
  %3 = icmp ugt i8 %0, %1
  %4 = sub i8 %0, %1
  %5 = sub i8 %1, %0
  %6 = select i1 %3, i8 %4, i8 %5
  ret i8 %6
}

; Function Attrs: mustprogress nofree norecurse nosync nounwind readnone uwtable willreturn
define dso_local signext i16 @ss(i16 noundef signext %0, i16 noundef signext %1) local_unnamed_addr {
  %3 = icmp slt i16 %0, %1
  %4 = select i1 %3, i16 %0, i16 %1
  ret i16 %4
}

; Function Attrs: nofree norecurse nosync nounwind readonly uwtable
define dso_local i32 @matrix([4 x i32]* nocapture noundef readonly %0) local_unnamed_addr {
  %2 = getelementptr inbounds [4 x i32], [4 x i32]* %0, i32 0, i32 0
  %3 = load i32, i32* %2, align 4
  %4 = mul nsw i32 %3, %3
  %5 = getelementptr inbounds [4 x i32], [4 x i32]* %0, i32 0, i32 1
  %6 = load i32, i32* %5, align 4
  %7 = getelementptr inbounds [4 x i32], [4 x i32]* %0, i32 1, i32 0
  %8 = load i32, i32* %7, align 4
  %9 = mul nsw i32 %8, %6
  %10 = add nsw i32 %9, %4
  %11 = getelementptr inbounds [4 x i32], [4 x i32]* %0, i32 0, i32 2
  %12 = load i32, i32* %11, align 4
  %13 = getelementptr inbounds [4 x i32], [4 x i32]* %0, i32 2, i32 0
  %14 = load i32, i32* %13, align 4
  %15 = mul nsw i32 %14, %12
  %16 = add nsw i32 %15, %10
  %17 = getelementptr inbounds [4 x i32], [4 x i32]* %0, i32 0, i32 3
  %18 = load i32, i32* %17, align 4
  %19 = getelementptr inbounds [4 x i32], [4 x i32]* %0, i32 3, i32 0
  %20 = load i32, i32* %19, align 4
  %21 = mul nsw i32 %20, %18
  %22 = add nsw i32 %21, %16
  %23 = add nsw i32 %9, %22
  %24 = getelementptr inbounds [4 x i32], [4 x i32]* %0, i32 1, i32 1
  %25 = load i32, i32* %24, align 4
  %26 = mul nsw i32 %25, %25
  %27 = add nsw i32 %26, %23
  %28 = getelementptr inbounds [4 x i32], [4 x i32]* %0, i32 1, i32 2
  %29 = load i32, i32* %28, align 4
  %30 = getelementptr inbounds [4 x i32], [4 x i32]* %0, i32 2, i32 1
  %31 = load i32, i32* %30, align 4
  %32 = mul nsw i32 %31, %29
  %33 = add nsw i32 %32, %27
  %34 = getelementptr inbounds [4 x i32], [4 x i32]* %0, i32 1, i32 3
  %35 = load i32, i32* %34, align 4
  %36 = getelementptr inbounds [4 x i32], [4 x i32]* %0, i32 3, i32 1
  %37 = load i32, i32* %36, align 4
  %38 = mul nsw i32 %37, %35
  %39 = add nsw i32 %38, %33
  %40 = add nsw i32 %15, %39
  %41 = add nsw i32 %32, %40
  %42 = getelementptr inbounds [4 x i32], [4 x i32]* %0, i32 2, i32 2
  %43 = load i32, i32* %42, align 4
  %44 = mul nsw i32 %43, %43
  %45 = add nsw i32 %44, %41
  %46 = getelementptr inbounds [4 x i32], [4 x i32]* %0, i32 2, i32 3
  %47 = load i32, i32* %46, align 4
  %48 = getelementptr inbounds [4 x i32], [4 x i32]* %0, i32 3, i32 2
  %49 = load i32, i32* %48, align 4
  %50 = mul nsw i32 %49, %47
  %51 = add nsw i32 %50, %45
  %52 = add nsw i32 %21, %51
  %53 = add nsw i32 %38, %52
  %54 = add nsw i32 %50, %53
  %55 = getelementptr inbounds [4 x i32], [4 x i32]* %0, i32 3, i32 3
  %56 = load i32, i32* %55, align 4
  %57 = mul nsw i32 %56, %56
  %58 = add nsw i32 %57, %54
  ret i32 %58
}



