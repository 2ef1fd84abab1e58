; ModuleID = 'fmath.c'
target datalayout = "e-p:32:32:32-i1:8:8-i8:8:8-i16:16:16-i32:32:32-i64:32:32-f32:32:32-f64:32:32-n32"

@r_consts.t = internal unnamed_addr constant [6 x double] [double 0.000000e+00, double -0.000000e+00, double 1.000000e+00, double 4.940660e-324, double 1.000000e+308, double 0x7FF0000000000000], section "C,L,C,4", align 8

; Function Attrs: mustprogress nofree nosync nounwind readnone uwtable willreturn
define dso_local double @r_floor(double noundef %0) local_unnamed_addr {
  %2 = call double @llvm.floor.f64(double %0)
  %3 = call double @llvm.ceil.f64(double %0)
  %4 = fadd double %2, %3
  %5 = call double @llvm.trunc.f64(double %0)
  %6 = fadd double %5, %4
  ret double %6
}

; Function Attrs: mustprogress nofree nosync nounwind readnone speculatable willreturn
declare double @llvm.floor.f64(double)

; Function Attrs: mustprogress nofree nosync nounwind readnone speculatable willreturn
declare double @llvm.ceil.f64(double)

; Function Attrs: mustprogress nofree nosync nounwind readnone speculatable willreturn
declare double @llvm.trunc.f64(double)

; Function Attrs: mustprogress nofree nosync nounwind readnone uwtable willreturn
define dso_local float @r_roundf(float noundef %0) local_unnamed_addr {
  %2 = call float @llvm.round.f32(float %0)
  %3 = call float @llvm.rint.f32(float %0)
  %4 = fsub float %2, %3
  %5 = call float @llvm.nearbyint.f32(float %0)
  %6 = fadd float %5, %4
  ret float %6
}

; Function Attrs: mustprogress nofree nosync nounwind readnone speculatable willreturn
declare float @llvm.round.f32(float)

; Function Attrs: mustprogress nofree nosync nounwind readnone speculatable willreturn
declare float @llvm.rint.f32(float)

; Function Attrs: mustprogress nofree nosync nounwind readnone speculatable willreturn
declare float @llvm.nearbyint.f32(float)

; Function Attrs: mustprogress nofree nosync nounwind readnone uwtable willreturn
define dso_local double @r_minmax(double noundef %0, double noundef %1) local_unnamed_addr {
  %3 = call double @llvm.minnum.f64(double %0, double %1)
  %4 = call double @llvm.maxnum.f64(double %0, double %1)
  %5 = fmul double %3, %4
  ret double %5
}

; Function Attrs: mustprogress nofree nosync nounwind readnone speculatable willreturn
declare double @llvm.minnum.f64(double, double)

; Function Attrs: mustprogress nofree nosync nounwind readnone speculatable willreturn
declare double @llvm.maxnum.f64(double, double)

; Function Attrs: mustprogress nofree nosync nounwind readnone uwtable willreturn
define dso_local float @r_minmaxf(float noundef %0, float noundef %1) local_unnamed_addr {
  %3 = call float @llvm.minnum.f32(float %0, float %1)
  %4 = call float @llvm.maxnum.f32(float %0, float %1)
  %5 = fsub float %3, %4
  ret float %5
}

; Function Attrs: mustprogress nofree nosync nounwind readnone speculatable willreturn
declare float @llvm.minnum.f32(float, float)

; Function Attrs: mustprogress nofree nosync nounwind readnone speculatable willreturn
declare float @llvm.maxnum.f32(float, float)

; Function Attrs: nounwind uwtable
define dso_local double @r_fma(double noundef %0, double noundef %1, double noundef %2) local_unnamed_addr {
  %4 = call double @fma(double noundef %0, double noundef %1, double noundef %2)
  ret double %4
}

; Function Attrs: nounwind
declare dso_local double @fma(double noundef, double noundef, double noundef) local_unnamed_addr

; Function Attrs: nounwind uwtable
define dso_local float @r_fmaf(float noundef %0, float noundef %1, float noundef %2) local_unnamed_addr {
  %4 = call float @fmaf(float noundef %0, float noundef %1, float noundef %2)
  ret float %4
}

; Function Attrs: nounwind
declare dso_local float @fmaf(float noundef, float noundef, float noundef) local_unnamed_addr

; Function Attrs: mustprogress nofree nosync nounwind readnone uwtable willreturn
define dso_local double @r_powi(double noundef %0, i32 noundef %1) local_unnamed_addr {
  %3 = call double @llvm.powi.f64.i32(double %0, i32 %1)
  ret double %3
}

; Function Attrs: mustprogress nofree nosync nounwind readnone speculatable willreturn
declare double @llvm.powi.f64.i32(double, i32)

; Function Attrs: nounwind uwtable
define dso_local i32 @r_lround(double noundef %0, float noundef %1) local_unnamed_addr {
  %3 = call i32 @lround(double noundef %0)
  %4 = call i32 @lrintf(float noundef %1)
  %5 = add nsw i32 %4, %3
  ret i32 %5
}

; Function Attrs: nounwind
declare dso_local i32 @lround(double noundef) local_unnamed_addr

; Function Attrs: nounwind
declare dso_local i32 @lrintf(float noundef) local_unnamed_addr

; Function Attrs: nounwind uwtable
define dso_local i64 @r_llround(double noundef %0) local_unnamed_addr {
  %2 = call i64 @llround(double noundef %0)
  ret i64 %2
}

; Function Attrs: nounwind
declare dso_local i64 @llround(double noundef) local_unnamed_addr

; Function Attrs: mustprogress nofree nounwind uwtable willreturn writeonly
define dso_local double @r_sqrt(double noundef %0) local_unnamed_addr {
  %2 = call double @llvm.fmuladd.f64(double %0, double %0, double 1.000000e+00)
  %3 = call double @sqrt(double noundef %2)
  ret double %3
}

; Function Attrs: mustprogress nofree nounwind willreturn writeonly
declare dso_local double @sqrt(double noundef) local_unnamed_addr

; Function Attrs: mustprogress nofree nosync nounwind readnone speculatable willreturn
declare double @llvm.fmuladd.f64(double, double, double)

; Function Attrs: mustprogress nofree nounwind uwtable willreturn
define dso_local float @r_frexpf(float noundef %0, i32* nocapture noundef %1) local_unnamed_addr {
  %3 = call float @frexpf(float noundef %0, i32* noundef %1)
  %4 = call float @ldexpf(float noundef %0, i32 noundef 3)
  %5 = fadd float %3, %4
  ret float %5
}

; Function Attrs: mustprogress nofree nounwind willreturn
declare dso_local float @frexpf(float noundef, i32* nocapture noundef) local_unnamed_addr

; Function Attrs: mustprogress nofree nounwind willreturn
declare dso_local float @ldexpf(float noundef, i32 noundef signext) local_unnamed_addr

; Function Attrs: mustprogress nofree nounwind uwtable willreturn writeonly
define dso_local double @r_trig(double noundef %0) local_unnamed_addr {
  %2 = call double @sin(double noundef %0)
  %3 = call double @cos(double noundef %0)
  %4 = fdiv double %2, %3
  %5 = call double @pow(double noundef %0, double noundef 5.000000e-01)
  %6 = fadd double %4, %5
  ret double %6
}

; Function Attrs: mustprogress nofree nounwind willreturn writeonly
declare dso_local double @sin(double noundef) local_unnamed_addr

; Function Attrs: mustprogress nofree nounwind willreturn writeonly
declare dso_local double @cos(double noundef) local_unnamed_addr

; Function Attrs: mustprogress nofree nounwind willreturn writeonly
declare dso_local double @pow(double noundef, double noundef) local_unnamed_addr

; Function Attrs: mustprogress nofree norecurse nosync nounwind readnone uwtable willreturn
define dso_local float @r_nan(float noundef %0) local_unnamed_addr {
  ret float 0x7FF8000000000000
}

; Function Attrs: mustprogress nofree norecurse nosync nounwind readnone uwtable willreturn
define dso_local double @r_consts(i32 noundef %0) local_unnamed_addr {
  %2 = getelementptr inbounds [6 x double], [6 x double]* @r_consts.t, i32 0, i32 %0
  %3 = load double, double* %2, align 8
  ret double %3
}

; Function Attrs: mustprogress nofree norecurse nosync nounwind uwtable willreturn writeonly
define dso_local void @r_stores(float* nocapture noundef writeonly %0, double* nocapture noundef writeonly %1) local_unnamed_addr {
  store float -0.000000e+00, float* %0, align 4
  %3 = getelementptr inbounds float, float* %0, i32 1
  store float 0x37A16C2000000000, float* %3, align 4
  store double -0.000000e+00, double* %1, align 4
  %4 = getelementptr inbounds double, double* %1, i32 1
  store double 4.940660e-324, double* %4, align 4
  %5 = getelementptr inbounds double, double* %1, i32 2
  store double 1.000000e-01, double* %5, align 4
  ret void
}

; Function Attrs: mustprogress nofree norecurse nosync nounwind readnone uwtable willreturn
define dso_local signext i8 @r_f2sc(float noundef %0) local_unnamed_addr {
  %2 = fptosi float %0 to i8
  ret i8 %2
}

; Function Attrs: mustprogress nofree norecurse nosync nounwind readnone uwtable willreturn
define dso_local zeroext i16 @r_d2us(double noundef %0) local_unnamed_addr {
  %2 = fptoui double %0 to i16
  ret i16 %2
}

; Function Attrs: mustprogress nofree norecurse nosync nounwind readnone uwtable willreturn
define dso_local i64 @r_f2ull(float noundef %0) local_unnamed_addr {
  %2 = fptoui float %0 to i64
  ret i64 %2
}

; Function Attrs: mustprogress nofree norecurse nosync nounwind readnone uwtable willreturn
define dso_local float @r_ull2f(i64 noundef %0) local_unnamed_addr {
  %2 = uitofp i64 %0 to float
  ret float %2
}

; Function Attrs: mustprogress nofree norecurse nosync nounwind readnone uwtable willreturn
define dso_local double @r_us2d(i16 noundef zeroext %0) local_unnamed_addr {
  %2 = uitofp i16 %0 to double
  ret double %2
}

; Function Attrs: mustprogress nofree norecurse nosync nounwind readnone uwtable willreturn
define dso_local i64 @r_d2ll(double noundef %0) local_unnamed_addr {
  %2 = fptosi double %0 to i64
  ret i64 %2
}

; Function Attrs: mustprogress nofree norecurse nosync nounwind readnone uwtable willreturn
define dso_local i32 @r_f2b(double noundef %0) local_unnamed_addr {
  %2 = fcmp une double %0, 0.000000e+00
  %3 = zext i1 %2 to i32
  ret i32 %3
}

; Function Attrs: nounwind uwtable
define dso_local i64 @r_cmul({ float, float }* nocapture noundef readonly byval({ float, float }) align 4 %0, { float, float }* nocapture noundef readonly byval({ float, float }) align 4 %1) local_unnamed_addr {
  %3 = getelementptr inbounds { float, float }, { float, float }* %0, i32 0, i32 0
  %4 = load float, float* %3, align 4
  %5 = getelementptr inbounds { float, float }, { float, float }* %0, i32 0, i32 1
  %6 = load float, float* %5, align 4
  %7 = getelementptr inbounds { float, float }, { float, float }* %1, i32 0, i32 0
  %8 = load float, float* %7, align 4
  %9 = getelementptr inbounds { float, float }, { float, float }* %1, i32 0, i32 1
  %10 = load float, float* %9, align 4
  %11 = fmul float %4, %8
  %12 = fmul float %6, %10
  %13 = fmul float %4, %10
  %14 = fmul float %6, %8
  %15 = fsub float %11, %12
  %16 = fadd float %14, %13
  %17 = fcmp uno float %15, 0.000000e+00
  br i1 %17, label %18, label %27

18:                                               ; preds = %2
  %19 = fcmp uno float %16, 0.000000e+00
  br i1 %19, label %20, label %27

20:                                               ; preds = %18
  %21 = call i64 @__mulsc3(float noundef %4, float noundef %6, float noundef %8, float noundef %10)
  %22 = trunc i64 %21 to i32
  %23 = bitcast i32 %22 to float
  %24 = lshr i64 %21, 32
  %25 = trunc i64 %24 to i32
  %26 = bitcast i32 %25 to float
  br label %27

27:                                               ; preds = %20, %18, %2
  %28 = phi float [ %15, %2 ], [ %15, %18 ], [ %23, %20 ]
  %29 = phi float [ %16, %2 ], [ %16, %18 ], [ %26, %20 ]
  %30 = bitcast float %28 to i32
  %31 = bitcast float %29 to i32
  %32 = zext i32 %31 to i64
  %33 = shl nuw i64 %32, 32
  %34 = zext i32 %30 to i64
  %35 = or i64 %33, %34
  ret i64 %35
}

declare dso_local i64 @__mulsc3(float, float, float, float) local_unnamed_addr

; Function Attrs: nounwind uwtable
define dso_local void @r_cdiv({ double, double }* noalias nocapture writeonly sret({ double, double }) align 4 %0, { double, double }* nocapture noundef readonly byval({ double, double }) align 4 %1, { double, double }* nocapture noundef readonly byval({ double, double }) align 4 %2) local_unnamed_addr {
  %4 = alloca { double, double }, align 8
  %5 = getelementptr inbounds { double, double }, { double, double }* %1, i32 0, i32 0
  %6 = load double, double* %5, align 4
  %7 = getelementptr inbounds { double, double }, { double, double }* %1, i32 0, i32 1
  %8 = load double, double* %7, align 4
  %9 = getelementptr inbounds { double, double }, { double, double }* %2, i32 0, i32 0
  %10 = load double, double* %9, align 4
  %11 = getelementptr inbounds { double, double }, { double, double }* %2, i32 0, i32 1
  %12 = load double, double* %11, align 4
  call void @__divdc3({ double, double }* nonnull sret({ double, double }) align 4 %4, double noundef %6, double noundef %8, double noundef %10, double noundef %12)
  %13 = getelementptr inbounds { double, double }, { double, double }* %4, i32 0, i32 0
  %14 = load double, double* %13, align 8
  %15 = getelementptr inbounds { double, double }, { double, double }* %4, i32 0, i32 1
  %16 = load double, double* %15, align 8
  %17 = getelementptr inbounds { double, double }, { double, double }* %0, i32 0, i32 0
  %18 = getelementptr inbounds { double, double }, { double, double }* %0, i32 0, i32 1
  store double %14, double* %17, align 4
  store double %16, double* %18, align 4
  ret void
}

declare dso_local void @__divdc3({ double, double }*, double, double, double, double) local_unnamed_addr

; Function Attrs: nofree nosync nounwind readonly uwtable
define dso_local double @r_horner(double* nocapture noundef readonly %0, i32 noundef %1, double noundef %2) local_unnamed_addr {
  %4 = icmp eq i32 %1, 0
  br i1 %4, label %13, label %5

5:                                                ; preds = %3, %5
  %6 = phi i32 [ %8, %5 ], [ %1, %3 ]
  %7 = phi double [ %11, %5 ], [ 0.000000e+00, %3 ]
  %8 = add nsw i32 %6, -1
  %9 = getelementptr inbounds double, double* %0, i32 %8
  %10 = load double, double* %9, align 4
  %11 = call double @llvm.fmuladd.f64(double %7, double %2, double %10)
  %12 = icmp eq i32 %8, 0
  br i1 %12, label %13, label %5

13:                                               ; preds = %5, %3
  %14 = phi double [ 0.000000e+00, %3 ], [ %11, %5 ]
  ret double %14
}



