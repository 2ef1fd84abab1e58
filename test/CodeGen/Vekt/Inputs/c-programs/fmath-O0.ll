; ModuleID = 'fmath.c'
target datalayout = "e-p:32:32:32-i1:8:8-i8:8:8-i16:16:16-i32:32:32-i64:32:32-f32:32:32-f64:32:32-n32"

@r_consts.t = internal constant [6 x double] [double 0.000000e+00, double -0.000000e+00, double 1.000000e+00, double 4.940660e-324, double 1.000000e+308, double 0x7FF0000000000000], section "C,L,C,4", align 8

; Function Attrs: noinline nounwind optnone uwtable
define dso_local double @r_floor(double noundef %0) {
  %2 = alloca double, align 8
  store double %0, double* %2, align 8
  %3 = load double, double* %2, align 8
  %4 = call double @llvm.floor.f64(double %3)
  %5 = load double, double* %2, align 8
  %6 = call double @llvm.ceil.f64(double %5)
  %7 = fadd double %4, %6
  %8 = load double, double* %2, align 8
  %9 = call double @llvm.trunc.f64(double %8)
  %10 = fadd double %7, %9
  ret double %10
}

; Function Attrs: nofree nosync nounwind readnone speculatable willreturn
declare double @llvm.floor.f64(double)

; Function Attrs: nofree nosync nounwind readnone speculatable willreturn
declare double @llvm.ceil.f64(double)

; Function Attrs: nofree nosync nounwind readnone speculatable willreturn
declare double @llvm.trunc.f64(double)

; Function Attrs: noinline nounwind optnone uwtable
define dso_local float @r_roundf(float noundef %0) {
  %2 = alloca float, align 4
  store float %0, float* %2, align 4
  %3 = load float, float* %2, align 4
  %4 = call float @llvm.round.f32(float %3)
  %5 = load float, float* %2, align 4
  %6 = call float @llvm.rint.f32(float %5)
  %7 = fsub float %4, %6
  %8 = load float, float* %2, align 4
  %9 = call float @llvm.nearbyint.f32(float %8)
  %10 = fadd float %7, %9
  ret float %10
}

; Function Attrs: nofree nosync nounwind readnone speculatable willreturn
declare float @llvm.round.f32(float)

; Function Attrs: nofree nosync nounwind readnone speculatable willreturn
declare float @llvm.rint.f32(float)

; Function Attrs: nofree nosync nounwind readnone speculatable willreturn
declare float @llvm.nearbyint.f32(float)

; Function Attrs: noinline nounwind optnone uwtable
define dso_local double @r_minmax(double noundef %0, double noundef %1) {
  %3 = alloca double, align 8
  %4 = alloca double, align 8
  store double %0, double* %3, align 8
  store double %1, double* %4, align 8
  %5 = load double, double* %3, align 8
  %6 = load double, double* %4, align 8
  %7 = call double @llvm.minnum.f64(double %5, double %6)
  %8 = load double, double* %3, align 8
  %9 = load double, double* %4, align 8
  %10 = call double @llvm.maxnum.f64(double %8, double %9)
  %11 = fmul double %7, %10
  ret double %11
}

; Function Attrs: nofree nosync nounwind readnone speculatable willreturn
declare double @llvm.minnum.f64(double, double)

; Function Attrs: nofree nosync nounwind readnone speculatable willreturn
declare double @llvm.maxnum.f64(double, double)

; Function Attrs: noinline nounwind optnone uwtable
define dso_local float @r_minmaxf(float noundef %0, float noundef %1) {
  %3 = alloca float, align 4
  %4 = alloca float, align 4
  store float %0, float* %3, align 4
  store float %1, float* %4, align 4
  %5 = load float, float* %3, align 4
  %6 = load float, float* %4, align 4
  %7 = call float @llvm.minnum.f32(float %5, float %6)
  %8 = load float, float* %3, align 4
  %9 = load float, float* %4, align 4
  %10 = call float @llvm.maxnum.f32(float %8, float %9)
  %11 = fsub float %7, %10
  ret float %11
}

; Function Attrs: nofree nosync nounwind readnone speculatable willreturn
declare float @llvm.minnum.f32(float, float)

; Function Attrs: nofree nosync nounwind readnone speculatable willreturn
declare float @llvm.maxnum.f32(float, float)

; Function Attrs: noinline nounwind optnone uwtable
define dso_local double @r_fma(double noundef %0, double noundef %1, double noundef %2) {
  %4 = alloca double, align 8
  %5 = alloca double, align 8
  %6 = alloca double, align 8
  store double %0, double* %4, align 8
  store double %1, double* %5, align 8
  store double %2, double* %6, align 8
  %7 = load double, double* %4, align 8
  %8 = load double, double* %5, align 8
  %9 = load double, double* %6, align 8
  %10 = call double @fma(double noundef %7, double noundef %8, double noundef %9)
  ret double %10
}

; Function Attrs: nounwind
declare dso_local double @fma(double noundef, double noundef, double noundef)

; Function Attrs: noinline nounwind optnone uwtable
define dso_local float @r_fmaf(float noundef %0, float noundef %1, float noundef %2) {
  %4 = alloca float, align 4
  %5 = alloca float, align 4
  %6 = alloca float, align 4
  store float %0, float* %4, align 4
  store float %1, float* %5, align 4
  store float %2, float* %6, align 4
  %7 = load float, float* %4, align 4
  %8 = load float, float* %5, align 4
  %9 = load float, float* %6, align 4
  %10 = call float @fmaf(float noundef %7, float noundef %8, float noundef %9)
  ret float %10
}

; Function Attrs: nounwind
declare dso_local float @fmaf(float noundef, float noundef, float noundef)

; Function Attrs: noinline nounwind optnone uwtable
define dso_local double @r_powi(double noundef %0, i32 noundef %1) {
  %3 = alloca double, align 8
  %4 = alloca i32, align 4
  store double %0, double* %3, align 8
  store i32 %1, i32* %4, align 4
  %5 = load double, double* %3, align 8
  %6 = load i32, i32* %4, align 4
  %7 = call double @llvm.powi.f64.i32(double %5, i32 %6)
  ret double %7
}

; Function Attrs: nofree nosync nounwind readnone speculatable willreturn
declare double @llvm.powi.f64.i32(double, i32)

; Function Attrs: noinline nounwind optnone uwtable
define dso_local i32 @r_lround(double noundef %0, float noundef %1) {
  %3 = alloca double, align 8
  %4 = alloca float, align 4
  store double %0, double* %3, align 8
  store float %1, float* %4, align 4
  %5 = load double, double* %3, align 8
  %6 = call i32 @lround(double noundef %5)
  %7 = load float, float* %4, align 4
  %8 = call i32 @lrintf(float noundef %7)
  %9 = add nsw i32 %6, %8
  ret i32 %9
}

; Function Attrs: nounwind
declare dso_local i32 @lround(double noundef)

; Function Attrs: nounwind
declare dso_local i32 @lrintf(float noundef)

; Function Attrs: noinline nounwind optnone uwtable
define dso_local i64 @r_llround(double noundef %0) {
  %2 = alloca double, align 8
  store double %0, double* %2, align 8
  %3 = load double, double* %2, align 8
  %4 = call i64 @llround(double noundef %3)
  ret i64 %4
}

; Function Attrs: nounwind
declare dso_local i64 @llround(double noundef)

; Function Attrs: noinline nounwind optnone uwtable
define dso_local double @r_sqrt(double noundef %0) {
  %2 = alloca double, align 8
  store double %0, double* %2, align 8
  %3 = load double, double* %2, align 8
  %4 = load double, double* %2, align 8
  %5 = call double @llvm.fmuladd.f64(double %3, double %4, double 1.000000e+00)
  %6 = call double @sqrt(double noundef %5)
  ret double %6
}

; Function Attrs: nounwind
declare dso_local double @sqrt(double noundef)

; Function Attrs: nofree nosync nounwind readnone speculatable willreturn
declare double @llvm.fmuladd.f64(double, double, double)

; Function Attrs: noinline nounwind optnone uwtable
define dso_local float @r_frexpf(float noundef %0, i32* noundef %1) {
  %3 = alloca float, align 4
  %4 = alloca i32*, align 4
  store float %0, float* %3, align 4
  store i32* %1, i32** %4, align 4
  %5 = load float, float* %3, align 4
  %6 = load i32*, i32** %4, align 4
  %7 = call float @frexpf(float noundef %5, i32* noundef %6)
  %8 = load float, float* %3, align 4
  %9 = call float @ldexpf(float noundef %8, i32 noundef 3)
  %10 = fadd float %7, %9
  ret float %10
}

; Function Attrs: nounwind
declare dso_local float @frexpf(float noundef, i32* noundef)

; Function Attrs: nounwind
declare dso_local float @ldexpf(float noundef, i32 noundef)

; Function Attrs: noinline nounwind optnone uwtable
define dso_local double @r_trig(double noundef %0) {
  %2 = alloca double, align 8
  store double %0, double* %2, align 8
  %3 = load double, double* %2, align 8
  %4 = call double @sin(double noundef %3)
  %5 = load double, double* %2, align 8
  %6 = call double @cos(double noundef %5)
  %7 = fdiv double %4, %6
  %8 = load double, double* %2, align 8
  %9 = call double @pow(double noundef %8, double noundef 5.000000e-01)
  %10 = fadd double %7, %9
  ret double %10
}

; Function Attrs: nounwind
declare dso_local double @sin(double noundef)

; Function Attrs: nounwind
declare dso_local double @cos(double noundef)

; Function Attrs: nounwind
declare dso_local double @pow(double noundef, double noundef)

; Function Attrs: noinline nounwind optnone uwtable
define dso_local float @r_nan(float noundef %0) {
  %2 = alloca float, align 4
  store float %0, float* %2, align 4
  %3 = load float, float* %2, align 4
  %4 = fadd float %3, 0x7FF8000000000000
  %5 = fsub float %4, 0x7FF0000000000000
  ret float %5
}

; Function Attrs: noinline nounwind optnone uwtable
define dso_local double @r_consts(i32 noundef %0) {
  %2 = alloca i32, align 4
  store i32 %0, i32* %2, align 4
  %3 = load i32, i32* %2, align 4
  %4 = getelementptr inbounds [6 x double], [6 x double]* @r_consts.t, i32 0, i32 %3
  %5 = load double, double* %4, align 8
  ret double %5
}

; Function Attrs: noinline nounwind optnone uwtable
define dso_local void @r_stores(float* noundef %0, double* noundef %1) {
  %3 = alloca float*, align 4
  %4 = alloca double*, align 4
  store float* %0, float** %3, align 4
  store double* %1, double** %4, align 4
  %5 = load float*, float** %3, align 4
  %6 = getelementptr inbounds float, float* %5, i32 0
  store float -0.000000e+00, float* %6, align 4
  %7 = load float*, float** %3, align 4
  %8 = getelementptr inbounds float, float* %7, i32 1
  store float 0x37A16C2000000000, float* %8, align 4
  %9 = load double*, double** %4, align 4
  %10 = getelementptr inbounds double, double* %9, i32 0
  store double -0.000000e+00, double* %10, align 4
  %11 = load double*, double** %4, align 4
  %12 = getelementptr inbounds double, double* %11, i32 1
  store double 4.940660e-324, double* %12, align 4
  %13 = load double*, double** %4, align 4
  %14 = getelementptr inbounds double, double* %13, i32 2
  store double 1.000000e-01, double* %14, align 4
  ret void
}

; Function Attrs: noinline nounwind optnone uwtable
define dso_local signext i8 @r_f2sc(float noundef %0) {
  %2 = alloca float, align 4
  store float %0, float* %2, align 4
  %3 = load float, float* %2, align 4
  %4 = fptosi float %3 to i8
  ret i8 %4
}

; Function Attrs: noinline nounwind optnone uwtable
define dso_local zeroext i16 @r_d2us(double noundef %0) {
  %2 = alloca double, align 8
  store double %0, double* %2, align 8
  %3 = load double, double* %2, align 8
  %4 = fptoui double %3 to i16
  ret i16 %4
}

; Function Attrs: noinline nounwind optnone uwtable
define dso_local i64 @r_f2ull(float noundef %0) {
  %2 = alloca float, align 4
  store float %0, float* %2, align 4
  %3 = load float, float* %2, align 4
  %4 = fptoui float %3 to i64
  ret i64 %4
}

; Function Attrs: noinline nounwind optnone uwtable
define dso_local float @r_ull2f(i64 noundef %0) {
  %2 = alloca i64, align 8
  store i64 %0, i64* %2, align 8
  %3 = load i64, i64* %2, align 8
  %4 = uitofp i64 %3 to float
  ret float %4
}

; Function Attrs: noinline nounwind optnone uwtable
define dso_local double @r_us2d(i16 noundef zeroext %0) {
  %2 = alloca i16, align 2
  store i16 %0, i16* %2, align 2
  %3 = load i16, i16* %2, align 2
  %4 = uitofp i16 %3 to double
  ret double %4
}

; Function Attrs: noinline nounwind optnone uwtable
define dso_local i64 @r_d2ll(double noundef %0) {
  %2 = alloca double, align 8
  store double %0, double* %2, align 8
  %3 = load double, double* %2, align 8
  %4 = fptosi double %3 to i64
  ret i64 %4
}

; Function Attrs: noinline nounwind optnone uwtable
define dso_local i32 @r_f2b(double noundef %0) {
  %2 = alloca double, align 8
  store double %0, double* %2, align 8
  %3 = load double, double* %2, align 8
  %4 = fcmp une double %3, 0.000000e+00
  %5 = zext i1 %4 to i32
  ret i32 %5
}

; Function Attrs: noinline nounwind optnone uwtable
define dso_local i64 @r_cmul({ float, float }* noundef byval({ float, float }) align 4 %0, { float, float }* noundef byval({ float, float }) align 4 %1) {
  %3 = alloca { float, float }, align 4
  %4 = alloca { float, float }, align 4
  %5 = getelementptr inbounds { float, float }, { float, float }* %0, i32 0, i32 0
  %6 = load float, float* %5, align 4
  %7 = getelementptr inbounds { float, float }, { float, float }* %0, i32 0, i32 1
  %8 = load float, float* %7, align 4
  %9 = getelementptr inbounds { float, float }, { float, float }* %1, i32 0, i32 0
  %10 = load float, float* %9, align 4
  %11 = getelementptr inbounds { float, float }, { float, float }* %1, i32 0, i32 1
  %12 = load float, float* %11, align 4
  %13 = fmul float %6, %10
  %14 = fmul float %8, %12
  %15 = fmul float %6, %12
  %16 = fmul float %8, %10
  %17 = fsub float %13, %14
  %18 = fadd float %15, %16
  %19 = fcmp uno float %17, %17
  br i1 %19, label %20, label %29

20:                                               ; preds = %2
  %21 = fcmp uno float %18, %18
  br i1 %21, label %22, label %29

22:                                               ; preds = %20
  %23 = call i64 @__mulsc3(float noundef %6, float noundef %8, float noundef %10, float noundef %12)
  %24 = bitcast { float, float }* %4 to i64*
  store i64 %23, i64* %24, align 4
  %25 = getelementptr inbounds { float, float }, { float, float }* %4, i32 0, i32 0
  %26 = load float, float* %25, align 4
  %27 = getelementptr inbounds { float, float }, { float, float }* %4, i32 0, i32 1
  %28 = load float, float* %27, align 4
  br label %29

29:                                               ; preds = %22, %20, %2
  %30 = phi float [ %17, %2 ], [ %17, %20 ], [ %26, %22 ]
  %31 = phi float [ %18, %2 ], [ %18, %20 ], [ %28, %22 ]
  %32 = getelementptr inbounds { float, float }, { float, float }* %3, i32 0, i32 0
  %33 = getelementptr inbounds { float, float }, { float, float }* %3, i32 0, i32 1
  store float %30, float* %32, align 4
  store float %31, float* %33, align 4
  %34 = bitcast { float, float }* %3 to i64*
  %35 = load i64, i64* %34, align 4
  ret i64 %35
}

declare dso_local i64 @__mulsc3(float, float, float, float)

; Function Attrs: noinline nounwind optnone uwtable
define dso_local void @r_cdiv({ double, double }* noalias sret({ double, double }) align 4 %0, { double, double }* noundef byval({ double, double }) align 4 %1, { double, double }* noundef byval({ double, double }) align 4 %2) {
  %4 = alloca i8*, align 4
  %5 = alloca { double, double }, align 4
  %6 = bitcast { double, double }* %0 to i8*
  store i8* %6, i8** %4, align 4
  %7 = getelementptr inbounds { double, double }, { double, double }* %1, i32 0, i32 0
  %8 = load double, double* %7, align 4
  %9 = getelementptr inbounds { double, double }, { double, double }* %1, i32 0, i32 1
  %10 = load double, double* %9, align 4
  %11 = getelementptr inbounds { double, double }, { double, double }* %2, i32 0, i32 0
  %12 = load double, double* %11, align 4
  %13 = getelementptr inbounds { double, double }, { double, double }* %2, i32 0, i32 1
  %14 = load double, double* %13, align 4
  call void @__divdc3({ double, double }* sret({ double, double }) align 4 %5, double noundef %8, double noundef %10, double noundef %12, double noundef %14)
  %15 = getelementptr inbounds { double, double }, { double, double }* %5, i32 0, i32 0
  %16 = load double, double* %15, align 4
  %17 = getelementptr inbounds { double, double }, { double, double }* %5, i32 0, i32 1
  %18 = load double, double* %17, align 4
  %19 = getelementptr inbounds { double, double }, { double, double }* %0, i32 0, i32 0
  %20 = getelementptr inbounds { double, double }, { double, double }* %0, i32 0, i32 1
  store double %16, double* %19, align 4
  store double %18, double* %20, align 4
  %21 = getelementptr inbounds { double, double }, { double, double }* %0, i32 0, i32 0
  %22 = load double, double* %21, align 4
  %23 = getelementptr inbounds { double, double }, { double, double }* %0, i32 0, i32 1
  %24 = load double, double* %23, align 4
  %25 = getelementptr inbounds { double, double }, { double, double }* %0, i32 0, i32 0
  %26 = getelementptr inbounds { double, double }, { double, double }* %0, i32 0, i32 1
  store double %22, double* %25, align 4
  store double %24, double* %26, align 4
  ret void
}

declare dso_local void @__divdc3({ double, double }*, double, double, double, double)

; Function Attrs: noinline nounwind optnone uwtable
define dso_local double @r_horner(double* noundef %0, i32 noundef %1, double noundef %2) {
  %4 = alloca double*, align 4
  %5 = alloca i32, align 4
  %6 = alloca double, align 8
  %7 = alloca double, align 8
  store double* %0, double** %4, align 4
  store i32 %1, i32* %5, align 4
  store double %2, double* %6, align 8
  store double 0.000000e+00, double* %7, align 8
  br label %8

8:                                                ; preds = %12, %3
  %9 = load i32, i32* %5, align 4
  %10 = add nsw i32 %9, -1
  store i32 %10, i32* %5, align 4
  %11 = icmp ne i32 %9, 0
  br i1 %11, label %12, label %20

12:                                               ; preds = %8
  %13 = load double, double* %7, align 8
  %14 = load double, double* %6, align 8
  %15 = load double*, double** %4, align 4
  %16 = load i32, i32* %5, align 4
  %17 = getelementptr inbounds double, double* %15, i32 %16
  %18 = load double, double* %17, align 4
  %19 = call double @llvm.fmuladd.f64(double %13, double %14, double %18)
  store double %19, double* %7, align 8
  br label %8

20:                                               ; preds = %8
  %21 = load double, double* %7, align 8
  ret double %21
}



