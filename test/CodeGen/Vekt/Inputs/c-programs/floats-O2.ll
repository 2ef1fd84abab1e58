; ModuleID = 'floats.c'
target datalayout = "e-p:32:32:32-i1:8:8-i8:8:8-i16:16:16-i32:32:32-i64:32:32-f32:32:32-f64:32:32-n32"

; Function Attrs: mustprogress nofree norecurse nosync nounwind readnone uwtable willreturn
define dso_local float @fadd(float noundef %0, float noundef %1) local_unnamed_addr {
  %3 = fadd float %0, %1
  ret float %3
}

; Function Attrs: mustprogress nofree norecurse nosync nounwind readnone uwtable willreturn
define dso_local double @dadd(double noundef %0, double noundef %1) local_unnamed_addr {
  %3 = fadd double %0, %1
  ret double %3
}

; Function Attrs: mustprogress nofree nosync nounwind readnone uwtable willreturn
define dso_local double @dmul(double noundef %0, double noundef %1) local_unnamed_addr {
  %3 = fneg double %1
  %4 = fdiv double %3, %0
  %5 = tail call double @llvm.fmuladd.f64(double %0, double %1, double %4)
  ret double %5
}

; Function Attrs: mustprogress nofree nosync nounwind readnone speculatable willreturn
declare double @llvm.fmuladd.f64(double, double, double)

; Function Attrs: mustprogress nofree norecurse nosync nounwind readnone uwtable willreturn
define dso_local i32 @dcmp(double noundef %0, double noundef %1) local_unnamed_addr {
  %3 = fcmp olt double %0, %1
  %4 = zext i1 %3 to i32
  ret i32 %4
}

; Function Attrs: mustprogress nofree norecurse nosync nounwind readnone uwtable willreturn
define dso_local i32 @dcmpeq(double noundef %0, double noundef %1) local_unnamed_addr {
  %3 = fcmp oeq double %0, %1
  %4 = zext i1 %3 to i32
  ret i32 %4
}

; Function Attrs: mustprogress nofree norecurse nosync nounwind readnone uwtable willreturn
define dso_local float @fneg(float noundef %0) local_unnamed_addr {
  %2 = fneg float %0
  ret float %2
}

; Function Attrs: mustprogress nofree norecurse nosync nounwind readnone uwtable willreturn
define dso_local double @dneg(double noundef %0) local_unnamed_addr {
  %2 = fneg double %0
  ret double %2
}

; Function Attrs: mustprogress nofree nosync nounwind readnone uwtable willreturn
define dso_local float @fabsv(float noundef %0) local_unnamed_addr {
  %2 = tail call float @llvm.fabs.f32(float %0)
  ret float %2
}

; Function Attrs: mustprogress nofree nosync nounwind readnone speculatable willreturn
declare float @llvm.fabs.f32(float)

; Function Attrs: mustprogress nofree nosync nounwind readnone uwtable willreturn
define dso_local double @dabsv(double noundef %0) local_unnamed_addr {
  %2 = tail call double @llvm.fabs.f64(double %0)
  ret double %2
}

; Function Attrs: mustprogress nofree nosync nounwind readnone speculatable willreturn
declare double @llvm.fabs.f64(double)

; Function Attrs: mustprogress nofree nosync nounwind readnone uwtable willreturn
define dso_local float @fcopy(float noundef %0, float noundef %1) local_unnamed_addr {
  %3 = tail call float @llvm.copysign.f32(float %0, float %1)
  ret float %3
}

; Function Attrs: mustprogress nofree nosync nounwind readnone speculatable willreturn
declare float @llvm.copysign.f32(float, float)

; Function Attrs: mustprogress nofree norecurse nosync nounwind readnone uwtable willreturn
define dso_local i32 @f2i(float noundef %0) local_unnamed_addr {
  %2 = fptosi float %0 to i32
  ret i32 %2
}

; Function Attrs: mustprogress nofree norecurse nosync nounwind readnone uwtable willreturn
define dso_local i32 @f2u(float noundef %0) local_unnamed_addr {
  %2 = fptoui float %0 to i32
  ret i32 %2
}

; Function Attrs: mustprogress nofree norecurse nosync nounwind readnone uwtable willreturn
define dso_local float @i2f(i32 noundef %0) local_unnamed_addr {
  %2 = sitofp i32 %0 to float
  ret float %2
}

; Function Attrs: mustprogress nofree norecurse nosync nounwind readnone uwtable willreturn
define dso_local float @u2f(i32 noundef %0) local_unnamed_addr {
  %2 = uitofp i32 %0 to float
  ret float %2
}

; Function Attrs: mustprogress nofree norecurse nosync nounwind readnone uwtable willreturn
define dso_local float @u8tof(i8 noundef zeroext %0) local_unnamed_addr {
  %2 = uitofp i8 %0 to float
  ret float %2
}

; Function Attrs: mustprogress nofree norecurse nosync nounwind readnone uwtable willreturn
define dso_local double @i2d(i32 noundef %0) local_unnamed_addr {
  %2 = sitofp i32 %0 to double
  ret double %2
}

; Function Attrs: mustprogress nofree norecurse nosync nounwind readnone uwtable willreturn
define dso_local double @u2d(i32 noundef %0) local_unnamed_addr {
  %2 = uitofp i32 %0 to double
  ret double %2
}

; Function Attrs: mustprogress nofree norecurse nosync nounwind readnone uwtable willreturn
define dso_local i32 @d2i(double noundef %0) local_unnamed_addr {
  %2 = fptosi double %0 to i32
  ret i32 %2
}

; Function Attrs: mustprogress nofree norecurse nosync nounwind readnone uwtable willreturn
define dso_local i32 @d2u(double noundef %0) local_unnamed_addr {
  %2 = fptoui double %0 to i32
  ret i32 %2
}

; Function Attrs: mustprogress nofree norecurse nosync nounwind readnone uwtable willreturn
define dso_local double @f2d(float noundef %0) local_unnamed_addr {
  %2 = fpext float %0 to double
  ret double %2
}

; Function Attrs: mustprogress nofree norecurse nosync nounwind readnone uwtable willreturn
define dso_local float @d2f(double noundef %0) local_unnamed_addr {
  %2 = fptrunc double %0 to float
  ret float %2
}

; Function Attrs: mustprogress nofree norecurse nosync nounwind readnone uwtable willreturn
define dso_local i64 @f2l(float noundef %0) local_unnamed_addr {
  %2 = fptosi float %0 to i64
  ret i64 %2
}

; Function Attrs: mustprogress nofree norecurse nosync nounwind readnone uwtable willreturn
define dso_local i64 @f2ul(float noundef %0) local_unnamed_addr {
  %2 = fptoui float %0 to i64
  ret i64 %2
}

; Function Attrs: mustprogress nofree norecurse nosync nounwind readnone uwtable willreturn
define dso_local i64 @d2l(double noundef %0) local_unnamed_addr {
  %2 = fptosi double %0 to i64
  ret i64 %2
}

; Function Attrs: mustprogress nofree norecurse nosync nounwind readnone uwtable willreturn
define dso_local float @l2f(i64 noundef %0) local_unnamed_addr {
  %2 = sitofp i64 %0 to float
  ret float %2
}

; Function Attrs: mustprogress nofree norecurse nosync nounwind readnone uwtable willreturn
define dso_local double @l2d(i64 noundef %0) local_unnamed_addr {
  %2 = sitofp i64 %0 to double
  ret double %2
}

; Function Attrs: mustprogress nofree norecurse nosync nounwind readnone uwtable willreturn
define dso_local double @ul2d(i64 noundef %0) local_unnamed_addr {
  %2 = uitofp i64 %0 to double
  ret double %2
}

; Function Attrs: mustprogress nofree norecurse nosync nounwind readnone uwtable willreturn
define dso_local float @ul2f(i64 noundef %0) local_unnamed_addr {
  %2 = uitofp i64 %0 to float
  ret float %2
}

; Function Attrs: mustprogress nofree norecurse nosync nounwind readnone uwtable willreturn
define dso_local signext i16 @f2s(float noundef %0) local_unnamed_addr {
  %2 = fptosi float %0 to i16
  ret i16 %2
}

; Function Attrs: mustprogress nofree norecurse nosync nounwind readnone uwtable willreturn
define dso_local zeroext i8 @f2uc(float noundef %0) local_unnamed_addr {
  %2 = fptoui float %0 to i8
  ret i8 %2
}

; Function Attrs: mustprogress nofree norecurse nosync nounwind readnone uwtable willreturn
define dso_local float @sc2f(i8 noundef signext %0) local_unnamed_addr {
  %2 = sitofp i8 %0 to float
  ret float %2
}

; Function Attrs: mustprogress nofree nounwind uwtable willreturn writeonly
define dso_local float @frem(float noundef %0, float noundef %1) local_unnamed_addr {
  %3 = tail call float @fmodf(float noundef %0, float noundef %1)
  ret float %3
}

; Function Attrs: mustprogress nofree nounwind willreturn writeonly
declare dso_local float @fmodf(float noundef, float noundef) local_unnamed_addr

; Function Attrs: mustprogress nofree norecurse nosync nounwind readnone uwtable willreturn
define dso_local i32 @fcmpx(float noundef %0, float noundef %1) local_unnamed_addr {
  %3 = fcmp olt float %0, %1
  %4 = zext i1 %3 to i32
  %5 = fcmp oge float %0, %1
  %6 = select i1 %5, i32 2, i32 0
  %7 = or i32 %6, %4
  %8 = fcmp une float %0, %1
  %9 = select i1 %8, i32 4, i32 0
  %10 = or i32 %7, %9
  %11 = fcmp oeq float %0, %1
  %12 = select i1 %11, i32 8, i32 0
  %13 = or i32 %10, %12
  ret i32 %13
}

; Function Attrs: mustprogress nofree norecurse nosync nounwind readnone uwtable willreturn
define dso_local i32 @dsel(double noundef %0, double noundef %1) local_unnamed_addr {
  %3 = fcmp ogt double %0, %1
  %4 = select i1 %3, i32 3, i32 7
  ret i32 %4
}

; Function Attrs: mustprogress nofree norecurse nosync nounwind readnone uwtable willreturn
define dso_local double @dselv(double noundef %0, double noundef %1, i32 noundef %2) local_unnamed_addr {
  %4 = icmp eq i32 %2, 0
  %5 = select i1 %4, double %1, double %0
  ret double %5
}

; Function Attrs: mustprogress nofree nosync nounwind readnone uwtable willreturn
define dso_local double @dconst(double noundef %0) local_unnamed_addr {
  %2 = tail call double @llvm.fmuladd.f64(double %0, double 3.250000e+00, double 1.000000e+00)
  ret double %2
}

; Function Attrs: mustprogress nofree nosync nounwind readnone uwtable willreturn
define dso_local float @fconst(float noundef %0) local_unnamed_addr {
  %2 = tail call float @llvm.fmuladd.f32(float %0, float 3.250000e+00, float 1.000000e+00)
  ret float %2
}

; Function Attrs: mustprogress nofree nosync nounwind readnone speculatable willreturn
declare float @llvm.fmuladd.f32(float, float, float)

; Function Attrs: nofree nosync nounwind readonly uwtable
define dso_local double @dpoly(double* nocapture noundef readonly %0, i32 noundef %1) local_unnamed_addr {
  %3 = icmp sgt i32 %1, 0
  br i1 %3, label %4, label %25

4:                                                ; preds = %2
  %5 = add i32 %1, -1
  %6 = and i32 %1, 3
  %7 = icmp ult i32 %5, 3
  br i1 %7, label %10, label %8

8:                                                ; preds = %4
  %9 = and i32 %1, -4
  br label %27

10:                                               ; preds = %27, %4
  %11 = phi double [ undef, %4 ], [ %45, %27 ]
  %12 = phi i32 [ 0, %4 ], [ %46, %27 ]
  %13 = phi double [ 0.000000e+00, %4 ], [ %45, %27 ]
  %14 = icmp eq i32 %6, 0
  br i1 %14, label %25, label %15

15:                                               ; preds = %10, %15
  %16 = phi i32 [ %22, %15 ], [ %12, %10 ]
  %17 = phi double [ %21, %15 ], [ %13, %10 ]
  %18 = phi i32 [ %23, %15 ], [ 0, %10 ]
  %19 = getelementptr inbounds double, double* %0, i32 %16
  %20 = load double, double* %19, align 4
  %21 = tail call double @llvm.fmuladd.f64(double %17, double 5.000000e-01, double %20)
  %22 = add nuw nsw i32 %16, 1
  %23 = add i32 %18, 1
  %24 = icmp eq i32 %23, %6
  br i1 %24, label %25, label %15

25:                                               ; preds = %10, %15, %2
  %26 = phi double [ 0.000000e+00, %2 ], [ %11, %10 ], [ %21, %15 ]
  ret double %26

27:                                               ; preds = %27, %8
  %28 = phi i32 [ 0, %8 ], [ %46, %27 ]
  %29 = phi double [ 0.000000e+00, %8 ], [ %45, %27 ]
  %30 = phi i32 [ 0, %8 ], [ %47, %27 ]
  %31 = getelementptr inbounds double, double* %0, i32 %28
  %32 = load double, double* %31, align 4
  %33 = tail call double @llvm.fmuladd.f64(double %29, double 5.000000e-01, double %32)
  %34 = or i32 %28, 1
  %35 = getelementptr inbounds double, double* %0, i32 %34
  %36 = load double, double* %35, align 4
  %37 = tail call double @llvm.fmuladd.f64(double %33, double 5.000000e-01, double %36)
  %38 = or i32 %28, 2
  %39 = getelementptr inbounds double, double* %0, i32 %38
  %40 = load double, double* %39, align 4
  %41 = tail call double @llvm.fmuladd.f64(double %37, double 5.000000e-01, double %40)
  %42 = or i32 %28, 3
  %43 = getelementptr inbounds double, double* %0, i32 %42
  %44 = load double, double* %43, align 4
  %45 = tail call double @llvm.fmuladd.f64(double %41, double 5.000000e-01, double %44)
  %46 = add nuw nsw i32 %28, 4
  %47 = add i32 %30, 4
  %48 = icmp eq i32 %47, %9
  br i1 %48, label %10, label %27
}

; Function Attrs: nofree norecurse nosync nounwind readonly uwtable
define dso_local float @fsum(float* nocapture noundef readonly %0, i32 noundef %1) local_unnamed_addr {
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
  %11 = phi float [ undef, %4 ], [ %61, %27 ]
  %12 = phi i32 [ 0, %4 ], [ %62, %27 ]
  %13 = phi float [ 0.000000e+00, %4 ], [ %61, %27 ]
  %14 = icmp eq i32 %6, 0
  br i1 %14, label %25, label %15

15:                                               ; preds = %10, %15
  %16 = phi i32 [ %22, %15 ], [ %12, %10 ]
  %17 = phi float [ %21, %15 ], [ %13, %10 ]
  %18 = phi i32 [ %23, %15 ], [ 0, %10 ]
  %19 = getelementptr inbounds float, float* %0, i32 %16
  %20 = load float, float* %19, align 4
  %21 = fadd float %17, %20
  %22 = add nuw nsw i32 %16, 1
  %23 = add i32 %18, 1
  %24 = icmp eq i32 %23, %6
  br i1 %24, label %25, label %15

25:                                               ; preds = %10, %15, %2
  %26 = phi float [ 0.000000e+00, %2 ], [ %11, %10 ], [ %21, %15 ]
  ret float %26

27:                                               ; preds = %27, %8
  %28 = phi i32 [ 0, %8 ], [ %62, %27 ]
  %29 = phi float [ 0.000000e+00, %8 ], [ %61, %27 ]
  %30 = phi i32 [ 0, %8 ], [ %63, %27 ]
  %31 = getelementptr inbounds float, float* %0, i32 %28
  %32 = load float, float* %31, align 4
  %33 = fadd float %29, %32
  %34 = or i32 %28, 1
  %35 = getelementptr inbounds float, float* %0, i32 %34
  %36 = load float, float* %35, align 4
  %37 = fadd float %33, %36
  %38 = or i32 %28, 2
  %39 = getelementptr inbounds float, float* %0, i32 %38
  %40 = load float, float* %39, align 4
  %41 = fadd float %37, %40
  %42 = or i32 %28, 3
  %43 = getelementptr inbounds float, float* %0, i32 %42
  %44 = load float, float* %43, align 4
  %45 = fadd float %41, %44
  %46 = or i32 %28, 4
  %47 = getelementptr inbounds float, float* %0, i32 %46
  %48 = load float, float* %47, align 4
  %49 = fadd float %45, %48
  %50 = or i32 %28, 5
  %51 = getelementptr inbounds float, float* %0, i32 %50
  %52 = load float, float* %51, align 4
  %53 = fadd float %49, %52
  %54 = or i32 %28, 6
  %55 = getelementptr inbounds float, float* %0, i32 %54
  %56 = load float, float* %55, align 4
  %57 = fadd float %53, %56
  %58 = or i32 %28, 7
  %59 = getelementptr inbounds float, float* %0, i32 %58
  %60 = load float, float* %59, align 4
  %61 = fadd float %57, %60
  %62 = add nuw nsw i32 %28, 8
  %63 = add i32 %30, 8
  %64 = icmp eq i32 %63, %9
  br i1 %64, label %10, label %27
}



