; ModuleID = 'fcompare.c'
target datalayout = "e-p:32:32:32-i1:8:8-i8:8:8-i16:16:16-i32:32:32-i64:32:32-f32:32:32-f64:32:32-n32"

; Function Attrs: mustprogress nofree norecurse nosync nounwind readnone uwtable willreturn
define dso_local i32 @flt(float noundef %0, float noundef %1) local_unnamed_addr {
  %3 = fcmp olt float %0, %1
  %4 = zext i1 %3 to i32
  ret i32 %4
}

; Function Attrs: mustprogress nofree norecurse nosync nounwind readnone uwtable willreturn
define dso_local i32 @fle(float noundef %0, float noundef %1) local_unnamed_addr {
  %3 = fcmp ole float %0, %1
  %4 = zext i1 %3 to i32
  ret i32 %4
}

; Function Attrs: mustprogress nofree norecurse nosync nounwind readnone uwtable willreturn
define dso_local i32 @fnge(float noundef %0, float noundef %1) local_unnamed_addr {
  %3 = fcmp ult float %0, %1
  %4 = zext i1 %3 to i32
  ret i32 %4
}

; Function Attrs: mustprogress nofree norecurse nosync nounwind readnone uwtable willreturn
define dso_local i32 @fngt(float noundef %0, float noundef %1) local_unnamed_addr {
  %3 = fcmp ule float %0, %1
  %4 = zext i1 %3 to i32
  ret i32 %4
}

; Function Attrs: mustprogress nofree norecurse nosync nounwind readnone uwtable willreturn
define dso_local i32 @dlt(double noundef %0, double noundef %1) local_unnamed_addr {
  %3 = fcmp olt double %0, %1
  %4 = zext i1 %3 to i32
  ret i32 %4
}

; Function Attrs: mustprogress nofree norecurse nosync nounwind readnone uwtable willreturn
define dso_local i32 @dge(double noundef %0, double noundef %1) local_unnamed_addr {
  %3 = fcmp oge double %0, %1
  %4 = zext i1 %3 to i32
  ret i32 %4
}

; Function Attrs: mustprogress nofree norecurse nosync nounwind readnone uwtable willreturn
define dso_local i32 @dnlt(double noundef %0, double noundef %1) local_unnamed_addr {
  %3 = fcmp uge double %0, %1
  %4 = zext i1 %3 to i32
  ret i32 %4
}

; Function Attrs: mustprogress nofree norecurse nosync nounwind readnone uwtable willreturn
define dso_local i32 @dnle(double noundef %0, double noundef %1) local_unnamed_addr {
  %3 = fcmp ugt double %0, %1
  %4 = zext i1 %3 to i32
  ret i32 %4
}

; Function Attrs: mustprogress nofree norecurse nosync nounwind readnone uwtable willreturn
define dso_local i32 @fisnan(float noundef %0) local_unnamed_addr {
  %2 = fcmp uno float %0, 0.000000e+00
  %3 = zext i1 %2 to i32
  ret i32 %3
}

; Function Attrs: mustprogress nofree nosync nounwind readnone uwtable willreturn
define dso_local i32 @disinf(double noundef %0) local_unnamed_addr {
  %2 = tail call double @llvm.fabs.f64(double %0)
  %3 = fcmp oeq double %2, 0x7FF0000000000000
  %4 = zext i1 %3 to i32
  ret i32 %4
}

; Function Attrs: mustprogress nofree nosync nounwind readnone speculatable willreturn
declare double @llvm.fabs.f64(double)

; Function Attrs: mustprogress nofree nosync nounwind readnone uwtable willreturn
define dso_local i32 @fisfinite(float noundef %0) local_unnamed_addr {
  %2 = tail call float @llvm.fabs.f32(float %0)
  %3 = fcmp one float %2, 0x7FF0000000000000
  %4 = zext i1 %3 to i32
  ret i32 %4
}

; Function Attrs: mustprogress nofree nosync nounwind readnone speculatable willreturn
declare float @llvm.fabs.f32(float)

; Function Attrs: mustprogress nofree nosync nounwind readnone uwtable willreturn
define dso_local i32 @disnormal(double noundef %0) local_unnamed_addr {
  %2 = fcmp ord double %0, 0.000000e+00
  %3 = tail call double @llvm.fabs.f64(double %0)
  %4 = fcmp ult double %3, 0x7FF0000000000000
  %5 = fcmp uge double %3, 0x10000000000000
  %6 = and i1 %2, %4
  %7 = and i1 %5, %6
  %8 = zext i1 %7 to i32
  ret i32 %8
}

; Function Attrs: mustprogress nofree norecurse nosync nounwind readnone uwtable willreturn
define dso_local i32 @dsignbit(double noundef %0) local_unnamed_addr {
  %2 = bitcast double %0 to i64
  %3 = lshr i64 %2, 63
  %4 = trunc i64 %3 to i32
  ret i32 %4
}

; Function Attrs: mustprogress nofree nosync nounwind readnone uwtable willreturn
define dso_local i32 @ffpclass(float noundef %0) local_unnamed_addr {
  %2 = fcmp oeq float %0, 0.000000e+00
  br i1 %2, label %3, label %5

3:                                                ; preds = %10, %7, %5, %1
  %4 = phi i32 [ 4, %1 ], [ 0, %5 ], [ 1, %7 ], [ %12, %10 ]
  ret i32 %4

5:                                                ; preds = %1
  %6 = fcmp uno float %0, 0.000000e+00
  br i1 %6, label %3, label %7

7:                                                ; preds = %5
  %8 = tail call float @llvm.fabs.f32(float %0)
  %9 = fcmp oeq float %8, 0x7FF0000000000000
  br i1 %9, label %3, label %10

10:                                               ; preds = %7
  %11 = fcmp uge float %8, 0x3810000000000000
  %12 = select i1 %11, i32 2, i32 3
  br label %3
}

; Function Attrs: mustprogress nofree nosync nounwind readnone uwtable willreturn
define dso_local i32 @dfpclass(double noundef %0) local_unnamed_addr {
  %2 = fcmp oeq double %0, 0.000000e+00
  br i1 %2, label %3, label %5

3:                                                ; preds = %10, %7, %5, %1
  %4 = phi i32 [ 4, %1 ], [ 0, %5 ], [ 1, %7 ], [ %12, %10 ]
  ret i32 %4

5:                                                ; preds = %1
  %6 = fcmp uno double %0, 0.000000e+00
  br i1 %6, label %3, label %7

7:                                                ; preds = %5
  %8 = tail call double @llvm.fabs.f64(double %0)
  %9 = fcmp oeq double %8, 0x7FF0000000000000
  br i1 %9, label %3, label %10

10:                                               ; preds = %7
  %11 = fcmp uge double %8, 0x10000000000000
  %12 = select i1 %11, i32 2, i32 3
  br label %3
}

; Function Attrs: mustprogress nofree norecurse nosync nounwind readnone uwtable willreturn
define dso_local i32 @fislessgreater(float noundef %0, float noundef %1) local_unnamed_addr {
  %3 = fcmp one float %0, %1
  %4 = zext i1 %3 to i32
  ret i32 %4
}

; Function Attrs: mustprogress nofree norecurse nosync nounwind readnone uwtable willreturn
define dso_local i32 @fisunordered(float noundef %0, float noundef %1) local_unnamed_addr {
  %3 = fcmp uno float %0, %1
  %4 = zext i1 %3 to i32
  ret i32 %4
}

; Function Attrs: mustprogress nofree norecurse nosync nounwind readnone uwtable willreturn
define dso_local i32 @disless(double noundef %0, double noundef %1) local_unnamed_addr {
  %3 = fcmp olt double %0, %1
  %4 = zext i1 %3 to i32
  ret i32 %4
}

; Function Attrs: mustprogress nofree norecurse nosync nounwind readnone uwtable willreturn
define dso_local i32 @disgreaterequal(double noundef %0, double noundef %1) local_unnamed_addr {
  %3 = fcmp oge double %0, %1
  %4 = zext i1 %3 to i32
  ret i32 %4
}

; Function Attrs: mustprogress nofree norecurse nosync nounwind readnone uwtable willreturn
define dso_local i32 @dislessgreater(double noundef %0, double noundef %1) local_unnamed_addr {
  %3 = fcmp one double %0, %1
  %4 = zext i1 %3 to i32
  ret i32 %4
}

; Function Attrs: mustprogress nofree norecurse nosync nounwind readnone uwtable willreturn
define dso_local i32 @fbranch(float noundef %0, float noundef %1, i32 noundef %2) local_unnamed_addr {
  %4 = fcmp ult float %0, %1
  %5 = select i1 %4, i32 1, i32 -1
  %6 = add nsw i32 %5, %2
  ret i32 %6
}

; Function Attrs: mustprogress nofree norecurse nosync nounwind readnone uwtable willreturn
define dso_local i32 @dbranch(double noundef %0, double noundef %1, i32 noundef %2) local_unnamed_addr {
  %4 = fcmp uno double %0, 0.000000e+00
  br i1 %4, label %9, label %5

5:                                                ; preds = %3
  %6 = fcmp ult double %0, %1
  br i1 %6, label %9, label %7

7:                                                ; preds = %5
  %8 = mul nsw i32 %2, 3
  br label %9

9:                                                ; preds = %5, %3, %7
  %10 = phi i32 [ %8, %7 ], [ 5, %3 ], [ %2, %5 ]
  ret i32 %10
}

; Function Attrs: mustprogress nofree norecurse nosync nounwind readnone uwtable willreturn
define dso_local i32 @dcmpzero(double noundef %0) local_unnamed_addr {
  %2 = fcmp ogt double %0, 0.000000e+00
  %3 = zext i1 %2 to i32
  %4 = fcmp olt double %0, 0.000000e+00
  %5 = select i1 %4, i32 2, i32 0
  %6 = or i32 %5, %3
  %7 = fcmp oeq double %0, 0.000000e+00
  %8 = select i1 %7, i32 4, i32 0
  %9 = or i32 %6, %8
  ret i32 %9
}

; Function Attrs: mustprogress nofree norecurse nosync nounwind readnone uwtable willreturn
define dso_local i32 @fcmpconst(float noundef %0) local_unnamed_addr {
  %2 = fcmp ogt float %0, 1.500000e+00
  %3 = fcmp olt float %0, 1.000000e+10
  %4 = and i1 %2, %3
  %5 = zext i1 %4 to i32
  ret i32 %5
}

; Function Attrs: mustprogress nofree norecurse nosync nounwind readnone uwtable willreturn
define dso_local i32 @dcmpconst(double noundef %0) local_unnamed_addr {
  %2 = fcmp oge double %0, -2.500000e+00
  %3 = fcmp oeq double %0, 3.000000e+00
  %4 = or i1 %2, %3
  %5 = zext i1 %4 to i32
  ret i32 %5
}

; Function Attrs: mustprogress nofree norecurse nosync nounwind readnone uwtable willreturn
define dso_local float @fclamp(float noundef %0) local_unnamed_addr {
  %2 = fcmp olt float %0, 0.000000e+00
  %3 = fcmp ogt float %0, 1.000000e+00
  %4 = select i1 %3, float 1.000000e+00, float %0
  %5 = select i1 %2, float 0.000000e+00, float %4
  ret float %5
}

; Function Attrs: mustprogress nofree norecurse nosync nounwind readnone uwtable willreturn
define dso_local double @dclamp(double noundef %0, double noundef %1) local_unnamed_addr {
  %3 = fcmp olt double %0, %1
  %4 = fcmp olt double %0, 1.000000e+00
  %5 = select i1 %4, double %0, double 1.000000e+00
  %6 = select i1 %3, double %1, double %5
  ret double %6
}

; Function Attrs: nofree norecurse nosync nounwind readonly uwtable
define dso_local i32 @fcount(float* nocapture noundef readonly %0, i32 noundef %1, float noundef %2) local_unnamed_addr {
  %4 = icmp sgt i32 %1, 0
  br i1 %4, label %5, label %28

5:                                                ; preds = %3
  %6 = add i32 %1, -1
  %7 = and i32 %1, 3
  %8 = icmp ult i32 %6, 3
  br i1 %8, label %11, label %9

9:                                                ; preds = %5
  %10 = and i32 %1, -4
  br label %30

11:                                               ; preds = %30, %5
  %12 = phi i32 [ undef, %5 ], [ %56, %30 ]
  %13 = phi i32 [ 0, %5 ], [ %57, %30 ]
  %14 = phi i32 [ 0, %5 ], [ %56, %30 ]
  %15 = icmp eq i32 %7, 0
  br i1 %15, label %28, label %16

16:                                               ; preds = %11, %16
  %17 = phi i32 [ %25, %16 ], [ %13, %11 ]
  %18 = phi i32 [ %24, %16 ], [ %14, %11 ]
  %19 = phi i32 [ %26, %16 ], [ 0, %11 ]
  %20 = getelementptr inbounds float, float* %0, i32 %17
  %21 = load float, float* %20, align 4
  %22 = fcmp ogt float %21, %2
  %23 = zext i1 %22 to i32
  %24 = add nuw nsw i32 %18, %23
  %25 = add nuw nsw i32 %17, 1
  %26 = add i32 %19, 1
  %27 = icmp eq i32 %26, %7
  br i1 %27, label %28, label %16

28:                                               ; preds = %11, %16, %3
  %29 = phi i32 [ 0, %3 ], [ %12, %11 ], [ %24, %16 ]
  ret i32 %29

30:                                               ; preds = %30, %9
  %31 = phi i32 [ 0, %9 ], [ %57, %30 ]
  %32 = phi i32 [ 0, %9 ], [ %56, %30 ]
  %33 = phi i32 [ 0, %9 ], [ %58, %30 ]
  %34 = getelementptr inbounds float, float* %0, i32 %31
  %35 = load float, float* %34, align 4
  %36 = fcmp ogt float %35, %2
  %37 = zext i1 %36 to i32
  %38 = add nuw nsw i32 %32, %37
  %39 = or i32 %31, 1
  %40 = getelementptr inbounds float, float* %0, i32 %39
  %41 = load float, float* %40, align 4
  %42 = fcmp ogt float %41, %2
  %43 = zext i1 %42 to i32
  %44 = add nuw nsw i32 %38, %43
  %45 = or i32 %31, 2
  %46 = getelementptr inbounds float, float* %0, i32 %45
  %47 = load float, float* %46, align 4
  %48 = fcmp ogt float %47, %2
  %49 = zext i1 %48 to i32
  %50 = add nuw nsw i32 %44, %49
  %51 = or i32 %31, 3
  %52 = getelementptr inbounds float, float* %0, i32 %51
  %53 = load float, float* %52, align 4
  %54 = fcmp ogt float %53, %2
  %55 = zext i1 %54 to i32
  %56 = add nuw nsw i32 %50, %55
  %57 = add nuw nsw i32 %31, 4
  %58 = add i32 %33, 4
  %59 = icmp eq i32 %58, %10
  br i1 %59, label %11, label %30
}

; Function Attrs: nofree norecurse nosync nounwind readonly uwtable
define dso_local double @dmaxarr(double* nocapture noundef readonly %0, i32 noundef %1) local_unnamed_addr {
  %3 = load double, double* %0, align 4
  %4 = icmp sgt i32 %1, 1
  br i1 %4, label %5, label %28

5:                                                ; preds = %2
  %6 = add i32 %1, -1
  %7 = add i32 %1, -2
  %8 = and i32 %6, 3
  %9 = icmp ult i32 %7, 3
  br i1 %9, label %12, label %10

10:                                               ; preds = %5
  %11 = and i32 %6, -4
  br label %30

12:                                               ; preds = %30, %5
  %13 = phi double [ undef, %5 ], [ %52, %30 ]
  %14 = phi i32 [ 1, %5 ], [ %53, %30 ]
  %15 = phi double [ %3, %5 ], [ %52, %30 ]
  %16 = icmp eq i32 %8, 0
  br i1 %16, label %28, label %17

17:                                               ; preds = %12, %17
  %18 = phi i32 [ %25, %17 ], [ %14, %12 ]
  %19 = phi double [ %24, %17 ], [ %15, %12 ]
  %20 = phi i32 [ %26, %17 ], [ 0, %12 ]
  %21 = getelementptr inbounds double, double* %0, i32 %18
  %22 = load double, double* %21, align 4
  %23 = fcmp ogt double %22, %19
  %24 = select i1 %23, double %22, double %19
  %25 = add nuw nsw i32 %18, 1
  %26 = add i32 %20, 1
  %27 = icmp eq i32 %26, %8
  br i1 %27, label %28, label %17

28:                                               ; preds = %12, %17, %2
  %29 = phi double [ %3, %2 ], [ %13, %12 ], [ %24, %17 ]
  ret double %29

30:                                               ; preds = %30, %10
  %31 = phi i32 [ 1, %10 ], [ %53, %30 ]
  %32 = phi double [ %3, %10 ], [ %52, %30 ]
  %33 = phi i32 [ 0, %10 ], [ %54, %30 ]
  %34 = getelementptr inbounds double, double* %0, i32 %31
  %35 = load double, double* %34, align 4
  %36 = fcmp ogt double %35, %32
  %37 = select i1 %36, double %35, double %32
  %38 = add nuw nsw i32 %31, 1
  %39 = getelementptr inbounds double, double* %0, i32 %38
  %40 = load double, double* %39, align 4
  %41 = fcmp ogt double %40, %37
  %42 = select i1 %41, double %40, double %37
  %43 = add nuw nsw i32 %31, 2
  %44 = getelementptr inbounds double, double* %0, i32 %43
  %45 = load double, double* %44, align 4
  %46 = fcmp ogt double %45, %42
  %47 = select i1 %46, double %45, double %42
  %48 = add nuw nsw i32 %31, 3
  %49 = getelementptr inbounds double, double* %0, i32 %48
  %50 = load double, double* %49, align 4
  %51 = fcmp ogt double %50, %47
  %52 = select i1 %51, double %50, double %47
  %53 = add nuw nsw i32 %31, 4
  %54 = add i32 %33, 4
  %55 = icmp eq i32 %54, %11
  br i1 %55, label %12, label %30
}



