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
  %5 = call double @llvm.fmuladd.f64(double %0, double %1, double %4)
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
  %2 = call float @llvm.fabs.f32(float %0)
  ret float %2
}

; Function Attrs: mustprogress nofree nosync nounwind readnone speculatable willreturn
declare float @llvm.fabs.f32(float)

; Function Attrs: mustprogress nofree nosync nounwind readnone uwtable willreturn
define dso_local double @dabsv(double noundef %0) local_unnamed_addr {
  %2 = call double @llvm.fabs.f64(double %0)
  ret double %2
}

; Function Attrs: mustprogress nofree nosync nounwind readnone speculatable willreturn
declare double @llvm.fabs.f64(double)

; Function Attrs: mustprogress nofree nosync nounwind readnone uwtable willreturn
define dso_local float @fcopy(float noundef %0, float noundef %1) local_unnamed_addr {
  %3 = call float @llvm.copysign.f32(float %0, float %1)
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
  %3 = call float @fmodf(float noundef %0, float noundef %1)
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
  %2 = call double @llvm.fmuladd.f64(double %0, double 3.250000e+00, double 1.000000e+00)
  ret double %2
}

; Function Attrs: mustprogress nofree nosync nounwind readnone uwtable willreturn
define dso_local float @fconst(float noundef %0) local_unnamed_addr {
  %2 = call float @llvm.fmuladd.f32(float %0, float 3.250000e+00, float 1.000000e+00)
  ret float %2
}

; Function Attrs: mustprogress nofree nosync nounwind readnone speculatable willreturn
declare float @llvm.fmuladd.f32(float, float, float)

; Function Attrs: nofree nosync nounwind readonly uwtable
define dso_local double @dpoly(double* nocapture noundef readonly %0, i32 noundef %1) local_unnamed_addr {
  %3 = icmp sgt i32 %1, 0
  br i1 %3, label %6, label %4

4:                                                ; preds = %6, %2
  %5 = phi double [ 0.000000e+00, %2 ], [ %11, %6 ]
  ret double %5

6:                                                ; preds = %2, %6
  %7 = phi i32 [ %12, %6 ], [ 0, %2 ]
  %8 = phi double [ %11, %6 ], [ 0.000000e+00, %2 ]
  %9 = getelementptr inbounds double, double* %0, i32 %7
  %10 = load double, double* %9, align 4
  %11 = call double @llvm.fmuladd.f64(double %8, double 5.000000e-01, double %10)
  %12 = add nuw nsw i32 %7, 1
  %13 = icmp eq i32 %12, %1
  br i1 %13, label %4, label %6
}

; Function Attrs: nofree norecurse nosync nounwind readonly uwtable
define dso_local float @fsum(float* nocapture noundef readonly %0, i32 noundef %1) local_unnamed_addr {
  %3 = icmp sgt i32 %1, 0
  br i1 %3, label %6, label %4

4:                                                ; preds = %6, %2
  %5 = phi float [ 0.000000e+00, %2 ], [ %11, %6 ]
  ret float %5

6:                                                ; preds = %2, %6
  %7 = phi i32 [ %12, %6 ], [ 0, %2 ]
  %8 = phi float [ %11, %6 ], [ 0.000000e+00, %2 ]
  %9 = getelementptr inbounds float, float* %0, i32 %7
  %10 = load float, float* %9, align 4
  %11 = fadd float %8, %10
  %12 = add nuw nsw i32 %7, 1
  %13 = icmp eq i32 %12, %1
  br i1 %13, label %4, label %6
}



