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
  %2 = call double @llvm.fabs.f64(double %0)
  %3 = fcmp oeq double %2, 0x7FF0000000000000
  %4 = zext i1 %3 to i32
  ret i32 %4
}

; Function Attrs: mustprogress nofree nosync nounwind readnone speculatable willreturn
declare double @llvm.fabs.f64(double)

; Function Attrs: mustprogress nofree nosync nounwind readnone uwtable willreturn
define dso_local i32 @fisfinite(float noundef %0) local_unnamed_addr {
  %2 = call float @llvm.fabs.f32(float %0)
  %3 = fcmp one float %2, 0x7FF0000000000000
  %4 = zext i1 %3 to i32
  ret i32 %4
}

; Function Attrs: mustprogress nofree nosync nounwind readnone speculatable willreturn
declare float @llvm.fabs.f32(float)

; Function Attrs: mustprogress nofree nosync nounwind readnone uwtable willreturn
define dso_local i32 @disnormal(double noundef %0) local_unnamed_addr {
  %2 = fcmp ord double %0, 0.000000e+00
  %3 = call double @llvm.fabs.f64(double %0)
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
  %8 = call float @llvm.fabs.f32(float %0)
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
  %8 = call double @llvm.fabs.f64(double %0)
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
  br i1 %4, label %7, label %5

5:                                                ; preds = %7, %3
  %6 = phi i32 [ 0, %3 ], [ %14, %7 ]
  ret i32 %6

7:                                                ; preds = %3, %7
  %8 = phi i32 [ %15, %7 ], [ 0, %3 ]
  %9 = phi i32 [ %14, %7 ], [ 0, %3 ]
  %10 = getelementptr inbounds float, float* %0, i32 %8
  %11 = load float, float* %10, align 4
  %12 = fcmp ogt float %11, %2
  %13 = zext i1 %12 to i32
  %14 = add nuw nsw i32 %9, %13
  %15 = add nuw nsw i32 %8, 1
  %16 = icmp eq i32 %15, %1
  br i1 %16, label %5, label %7
}

; Function Attrs: nofree norecurse nosync nounwind readonly uwtable
define dso_local double @dmaxarr(double* nocapture noundef readonly %0, i32 noundef %1) local_unnamed_addr {
  %3 = load double, double* %0, align 4
  %4 = icmp sgt i32 %1, 1
  br i1 %4, label %7, label %5

5:                                                ; preds = %7, %2
  %6 = phi double [ %3, %2 ], [ %13, %7 ]
  ret double %6

7:                                                ; preds = %2, %7
  %8 = phi i32 [ %14, %7 ], [ 1, %2 ]
  %9 = phi double [ %13, %7 ], [ %3, %2 ]
  %10 = getelementptr inbounds double, double* %0, i32 %8
  %11 = load double, double* %10, align 4
  %12 = fcmp ogt double %11, %9
  %13 = select i1 %12, double %11, double %9
  %14 = add nuw nsw i32 %8, 1
  %15 = icmp eq i32 %14, %1
  br i1 %15, label %5, label %7
}



