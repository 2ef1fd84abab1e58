; Calls the comparison functions of fcompare.c over zeros, infinities, NaN
; and ordinary values and prints a hash of the results; made like
; ints-driver.ll.
; ModuleID = 'fdriver.c'
target datalayout = "e-p:32:32:32-i1:8:8-i8:8:8-i16:16:16-i32:32:32-i64:32:32-f32:32:32-f64:32:32-n32"

@zero = internal global float 0.000000e+00, section "D,L,D,4", align 4
@h = internal unnamed_addr global i32 17, section "D,L,D,4", align 4
@.str = private unnamed_addr constant [17 x i8] c"0123456789abcdef\00", section "C,L,C,4", align 1


define dso_local i32 @main() local_unnamed_addr {
  %1 = alloca [8 x float], align 4
  %2 = alloca [8 x double], align 8
  %3 = bitcast [8 x float]* %1 to i8*
  call void @llvm.lifetime.start.p0i8(i64 32, i8* nonnull %3)
  %4 = bitcast [8 x double]* %2 to i8*
  call void @llvm.lifetime.start.p0i8(i64 64, i8* nonnull %4)
  %5 = getelementptr inbounds [8 x float], [8 x float]* %1, i32 0, i32 0
  store float 0.000000e+00, float* %5, align 4
  %6 = load volatile float, float* @zero, align 4
  %7 = fneg float %6
  %8 = getelementptr inbounds [8 x float], [8 x float]* %1, i32 0, i32 1
  store float %7, float* %8, align 4
  %9 = getelementptr inbounds [8 x float], [8 x float]* %1, i32 0, i32 2
  store float 1.500000e+00, float* %9, align 4
  %10 = getelementptr inbounds [8 x float], [8 x float]* %1, i32 0, i32 3
  store float -2.500000e+00, float* %10, align 4
  %11 = load volatile float, float* @zero, align 4
  %12 = fdiv float 1.000000e+00, %11
  %13 = getelementptr inbounds [8 x float], [8 x float]* %1, i32 0, i32 4
  store float %12, float* %13, align 4
  %14 = load volatile float, float* @zero, align 4
  %15 = fdiv float -1.000000e+00, %14
  %16 = getelementptr inbounds [8 x float], [8 x float]* %1, i32 0, i32 5
  store float %15, float* %16, align 4
  %17 = load volatile float, float* @zero, align 4
  %18 = load volatile float, float* @zero, align 4
  %19 = fdiv float %17, %18
  %20 = getelementptr inbounds [8 x float], [8 x float]* %1, i32 0, i32 6
  store float %19, float* %20, align 4
  %21 = getelementptr inbounds [8 x float], [8 x float]* %1, i32 0, i32 7
  store float 3.000000e+00, float* %21, align 4
  br label %22

22:                                               ; preds = %0, %22
  %23 = phi i32 [ 0, %0 ], [ %28, %22 ]
  %24 = getelementptr inbounds [8 x float], [8 x float]* %1, i32 0, i32 %23
  %25 = load float, float* %24, align 4
  %26 = fpext float %25 to double
  %27 = getelementptr inbounds [8 x double], [8 x double]* %2, i32 0, i32 %23
  store double %26, double* %27, align 8
  %28 = add nuw nsw i32 %23, 1
  %29 = icmp eq i32 %28, 8
  br i1 %29, label %30, label %22

30:                                               ; preds = %22, %71
  %31 = phi i32 [ %73, %71 ], [ 0, %22 ]
  %32 = getelementptr inbounds [8 x float], [8 x float]* %1, i32 0, i32 %31
  %33 = load float, float* %32, align 4
  %34 = getelementptr inbounds [8 x double], [8 x double]* %2, i32 0, i32 %31
  %35 = load double, double* %34, align 8
  br label %75

36:                                               ; preds = %71
  %37 = call i32 @putchar(i32 noundef 10)
  %38 = load i32, i32* @h, align 4
  %39 = and i32 %38, 127
  call void @llvm.lifetime.end.p0i8(i64 64, i8* nonnull %4)
  call void @llvm.lifetime.end.p0i8(i64 32, i8* nonnull %3)
  ret i32 %39

40:                                               ; preds = %75
  %41 = getelementptr inbounds [8 x float], [8 x float]* %1, i32 0, i32 %31
  %42 = load float, float* %41, align 4
  %43 = call i32 @fisnan(float noundef %42)
  %44 = load i32, i32* @h, align 4
  %45 = mul i32 %44, 31
  %46 = add i32 %45, %43
  store i32 %46, i32* @h, align 4
  %47 = getelementptr inbounds [8 x double], [8 x double]* %2, i32 0, i32 %31
  %48 = load double, double* %47, align 8
  %49 = call i32 @dcmpzero(double noundef %48)
  %50 = load i32, i32* @h, align 4
  %51 = mul i32 %50, 31
  %52 = add i32 %51, %49
  store i32 %52, i32* @h, align 4
  %53 = call i32 @fcmpconst(float noundef %42)
  %54 = load i32, i32* @h, align 4
  %55 = mul i32 %54, 31
  %56 = add i32 %55, %53
  store i32 %56, i32* @h, align 4
  %57 = call i32 @dcmpconst(double noundef %48)
  %58 = load i32, i32* @h, align 4
  %59 = mul i32 %58, 31
  %60 = add i32 %59, %57
  store i32 %60, i32* @h, align 4
  br label %61

61:                                               ; preds = %61, %40
  %62 = phi i32 [ 28, %40 ], [ %69, %61 ]
  %63 = lshr i32 %60, %62
  %64 = and i32 %63, 15
  %65 = getelementptr inbounds [17 x i8], [17 x i8]* @.str, i32 0, i32 %64
  %66 = load i8, i8* %65, align 1
  %67 = sext i8 %66 to i32
  %68 = call i32 @putchar(i32 noundef %67)
  %69 = add nsw i32 %62, -4
  %70 = icmp eq i32 %62, 0
  br i1 %70, label %71, label %61

71:                                               ; preds = %61
  %72 = call i32 @putchar(i32 noundef 32)
  %73 = add nuw nsw i32 %31, 1
  %74 = icmp eq i32 %73, 8
  br i1 %74, label %36, label %30

75:                                               ; preds = %30, %75
  %76 = phi i32 [ 0, %30 ], [ %141, %75 ]
  %77 = getelementptr inbounds [8 x float], [8 x float]* %1, i32 0, i32 %76
  %78 = load float, float* %77, align 4
  %79 = getelementptr inbounds [8 x double], [8 x double]* %2, i32 0, i32 %76
  %80 = load double, double* %79, align 8
  %81 = call i32 @flt(float noundef %33, float noundef %78)
  %82 = load i32, i32* @h, align 4
  %83 = mul i32 %82, 31
  %84 = add i32 %83, %81
  store i32 %84, i32* @h, align 4
  %85 = call i32 @fle(float noundef %33, float noundef %78)
  %86 = load i32, i32* @h, align 4
  %87 = mul i32 %86, 31
  %88 = add i32 %87, %85
  store i32 %88, i32* @h, align 4
  %89 = call i32 @fnge(float noundef %33, float noundef %78)
  %90 = load i32, i32* @h, align 4
  %91 = mul i32 %90, 31
  %92 = add i32 %91, %89
  store i32 %92, i32* @h, align 4
  %93 = call i32 @fngt(float noundef %33, float noundef %78)
  %94 = load i32, i32* @h, align 4
  %95 = mul i32 %94, 31
  %96 = add i32 %95, %93
  store i32 %96, i32* @h, align 4
  %97 = call i32 @dlt(double noundef %35, double noundef %80)
  %98 = load i32, i32* @h, align 4
  %99 = mul i32 %98, 31
  %100 = add i32 %99, %97
  store i32 %100, i32* @h, align 4
  %101 = call i32 @dge(double noundef %35, double noundef %80)
  %102 = load i32, i32* @h, align 4
  %103 = mul i32 %102, 31
  %104 = add i32 %103, %101
  store i32 %104, i32* @h, align 4
  %105 = call i32 @dnlt(double noundef %35, double noundef %80)
  %106 = load i32, i32* @h, align 4
  %107 = mul i32 %106, 31
  %108 = add i32 %107, %105
  store i32 %108, i32* @h, align 4
  %109 = call i32 @dnle(double noundef %35, double noundef %80)
  %110 = load i32, i32* @h, align 4
  %111 = mul i32 %110, 31
  %112 = add i32 %111, %109
  store i32 %112, i32* @h, align 4
  %113 = call i32 @fislessgreater(float noundef %33, float noundef %78)
  %114 = load i32, i32* @h, align 4
  %115 = mul i32 %114, 31
  %116 = add i32 %115, %113
  store i32 %116, i32* @h, align 4
  %117 = call i32 @fisunordered(float noundef %33, float noundef %78)
  %118 = load i32, i32* @h, align 4
  %119 = mul i32 %118, 31
  %120 = add i32 %119, %117
  store i32 %120, i32* @h, align 4
  %121 = call i32 @disless(double noundef %35, double noundef %80)
  %122 = load i32, i32* @h, align 4
  %123 = mul i32 %122, 31
  %124 = add i32 %123, %121
  store i32 %124, i32* @h, align 4
  %125 = call i32 @disgreaterequal(double noundef %35, double noundef %80)
  %126 = load i32, i32* @h, align 4
  %127 = mul i32 %126, 31
  %128 = add i32 %127, %125
  store i32 %128, i32* @h, align 4
  %129 = call i32 @dislessgreater(double noundef %35, double noundef %80)
  %130 = load i32, i32* @h, align 4
  %131 = mul i32 %130, 31
  %132 = add i32 %131, %129
  store i32 %132, i32* @h, align 4
  %133 = call i32 @fbranch(float noundef %33, float noundef %78, i32 noundef 10)
  %134 = load i32, i32* @h, align 4
  %135 = mul i32 %134, 31
  %136 = add i32 %135, %133
  store i32 %136, i32* @h, align 4
  %137 = call i32 @dbranch(double noundef %35, double noundef %80, i32 noundef 10)
  %138 = load i32, i32* @h, align 4
  %139 = mul i32 %138, 31
  %140 = add i32 %139, %137
  store i32 %140, i32* @h, align 4
  %141 = add nuw nsw i32 %76, 1
  %142 = icmp eq i32 %141, 8
  br i1 %142, label %40, label %75
}

; Function Attrs: argmemonly mustprogress nofree nosync nounwind willreturn
declare void @llvm.lifetime.start.p0i8(i64 immarg, i8* nocapture)

; Function Attrs: argmemonly mustprogress nofree nosync nounwind willreturn
declare void @llvm.lifetime.end.p0i8(i64 immarg, i8* nocapture)

declare dso_local i32 @flt(float noundef, float noundef) local_unnamed_addr

declare dso_local i32 @fle(float noundef, float noundef) local_unnamed_addr

declare dso_local i32 @fnge(float noundef, float noundef) local_unnamed_addr

declare dso_local i32 @fngt(float noundef, float noundef) local_unnamed_addr

declare dso_local i32 @dlt(double noundef, double noundef) local_unnamed_addr

declare dso_local i32 @dge(double noundef, double noundef) local_unnamed_addr

declare dso_local i32 @dnlt(double noundef, double noundef) local_unnamed_addr

declare dso_local i32 @dnle(double noundef, double noundef) local_unnamed_addr

declare dso_local i32 @fislessgreater(float noundef, float noundef) local_unnamed_addr

declare dso_local i32 @fisunordered(float noundef, float noundef) local_unnamed_addr

declare dso_local i32 @disless(double noundef, double noundef) local_unnamed_addr

declare dso_local i32 @disgreaterequal(double noundef, double noundef) local_unnamed_addr

declare dso_local i32 @dislessgreater(double noundef, double noundef) local_unnamed_addr

declare dso_local i32 @fbranch(float noundef, float noundef, i32 noundef) local_unnamed_addr

declare dso_local i32 @dbranch(double noundef, double noundef, i32 noundef) local_unnamed_addr

declare dso_local i32 @fisnan(float noundef) local_unnamed_addr

declare dso_local i32 @dcmpzero(double noundef) local_unnamed_addr

declare dso_local i32 @fcmpconst(float noundef) local_unnamed_addr

declare dso_local i32 @dcmpconst(double noundef) local_unnamed_addr

; Function Attrs: nofree nounwind
declare dso_local noundef i32 @putchar(i32 noundef) local_unnamed_addr



