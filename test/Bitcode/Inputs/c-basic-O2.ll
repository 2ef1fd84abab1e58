; ModuleID = 'c-basic.c'
source_filename = "c-basic.c"
target datalayout = "e-m:e-p:32:32-p270:32:32-p271:32:32-p272:64:64-f64:32:64-f80:32-n8:16:32-S128"
target triple = "i386-unknown-unknown-elf"

@counter = dso_local local_unnamed_addr global i32 3, align 4
@scale = dso_local local_unnamed_addr global double 1.500000e+00, align 8
@big = dso_local local_unnamed_addr global i64 81985529216486895, align 8

; Function Attrs: nofree norecurse nosync nounwind readonly uwtable
define dso_local i32 @sum(i32* nocapture noundef readonly %0, i32 noundef %1) local_unnamed_addr #0 {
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
  %20 = load i32, i32* %19, align 4, !tbaa !5
  %21 = add nsw i32 %20, %17
  %22 = add nuw nsw i32 %16, 1
  %23 = add i32 %18, 1
  %24 = icmp eq i32 %23, %6
  br i1 %24, label %25, label %15, !llvm.loop !9

25:                                               ; preds = %10, %15, %2
  %26 = phi i32 [ 0, %2 ], [ %11, %10 ], [ %21, %15 ]
  ret i32 %26

27:                                               ; preds = %27, %8
  %28 = phi i32 [ 0, %8 ], [ %62, %27 ]
  %29 = phi i32 [ 0, %8 ], [ %61, %27 ]
  %30 = phi i32 [ 0, %8 ], [ %63, %27 ]
  %31 = getelementptr inbounds i32, i32* %0, i32 %28
  %32 = load i32, i32* %31, align 4, !tbaa !5
  %33 = add nsw i32 %32, %29
  %34 = or i32 %28, 1
  %35 = getelementptr inbounds i32, i32* %0, i32 %34
  %36 = load i32, i32* %35, align 4, !tbaa !5
  %37 = add nsw i32 %36, %33
  %38 = or i32 %28, 2
  %39 = getelementptr inbounds i32, i32* %0, i32 %38
  %40 = load i32, i32* %39, align 4, !tbaa !5
  %41 = add nsw i32 %40, %37
  %42 = or i32 %28, 3
  %43 = getelementptr inbounds i32, i32* %0, i32 %42
  %44 = load i32, i32* %43, align 4, !tbaa !5
  %45 = add nsw i32 %44, %41
  %46 = or i32 %28, 4
  %47 = getelementptr inbounds i32, i32* %0, i32 %46
  %48 = load i32, i32* %47, align 4, !tbaa !5
  %49 = add nsw i32 %48, %45
  %50 = or i32 %28, 5
  %51 = getelementptr inbounds i32, i32* %0, i32 %50
  %52 = load i32, i32* %51, align 4, !tbaa !5
  %53 = add nsw i32 %52, %49
  %54 = or i32 %28, 6
  %55 = getelementptr inbounds i32, i32* %0, i32 %54
  %56 = load i32, i32* %55, align 4, !tbaa !5
  %57 = add nsw i32 %56, %53
  %58 = or i32 %28, 7
  %59 = getelementptr inbounds i32, i32* %0, i32 %58
  %60 = load i32, i32* %59, align 4, !tbaa !5
  %61 = add nsw i32 %60, %57
  %62 = add nuw nsw i32 %28, 8
  %63 = add i32 %30, 8
  %64 = icmp eq i32 %63, %9
  br i1 %64, label %10, label %27, !llvm.loop !11
}

; Function Attrs: mustprogress nofree norecurse nosync nounwind readnone uwtable willreturn
define dso_local i32 @classify(i32 noundef %0) local_unnamed_addr #1 {
  switch i32 %0, label %5 [
    i32 0, label %7
    i32 1, label %2
    i32 7, label %3
    i32 -3, label %4
  ]

2:                                                ; preds = %1
  br label %7

3:                                                ; preds = %1
  br label %7

4:                                                ; preds = %1
  br label %7

5:                                                ; preds = %1
  %6 = shl nsw i32 %0, 1
  br label %7

7:                                                ; preds = %1, %5, %4, %3, %2
  %8 = phi i32 [ %6, %5 ], [ -30, %4 ], [ 70, %3 ], [ 20, %2 ], [ 10, %1 ]
  ret i32 %8
}

; Function Attrs: mustprogress nofree nosync nounwind readonly uwtable willreturn
define dso_local double @mix(double noundef %0, float noundef %1) local_unnamed_addr #2 {
  %3 = load double, double* @scale, align 8, !tbaa !13
  %4 = fdiv float %1, 3.000000e+00
  %5 = fpext float %4 to double
  %6 = tail call double @llvm.fmuladd.f64(double %0, double %3, double %5)
  %7 = fpext float %1 to double
  %8 = fcmp olt double %7, %0
  %9 = select i1 %8, double %0, double %7
  %10 = fsub double %6, %9
  ret double %10
}

; Function Attrs: mustprogress nofree nosync nounwind readnone speculatable willreturn
declare double @llvm.fmuladd.f64(double, double, double) #3

; Function Attrs: mustprogress nofree norecurse nosync nounwind readonly uwtable willreturn
define dso_local i64 @shifts(i64 noundef %0, i32 noundef %1) local_unnamed_addr #4 {
  %3 = zext i32 %1 to i64
  %4 = shl i64 %0, %3
  %5 = and i32 %1, 7
  %6 = zext i32 %5 to i64
  %7 = lshr i64 %0, %6
  %8 = xor i64 %7, %4
  %9 = load i64, i64* @big, align 8, !tbaa !15
  %10 = xor i64 %8, %9
  ret i64 %10
}

; Function Attrs: nofree norecurse nosync nounwind readonly uwtable
define dso_local i32 @length() local_unnamed_addr #0 {
  %1 = load i32, i32* @counter, align 4, !tbaa !5
  %2 = add nsw i32 %1, 5
  ret i32 %2
}

attributes #0 = { nofree norecurse nosync nounwind readonly uwtable "frame-pointer"="all" "min-legal-vector-width"="0" "no-trapping-math"="true" "stack-protector-buffer-size"="8" "target-cpu"="i686" "target-features"="+cx8,+x87" "tune-cpu"="generic" }
attributes #1 = { mustprogress nofree norecurse nosync nounwind readnone uwtable willreturn "frame-pointer"="all" "min-legal-vector-width"="0" "no-trapping-math"="true" "stack-protector-buffer-size"="8" "target-cpu"="i686" "target-features"="+cx8,+x87" "tune-cpu"="generic" }
attributes #2 = { mustprogress nofree nosync nounwind readonly uwtable willreturn "frame-pointer"="all" "min-legal-vector-width"="0" "no-trapping-math"="true" "stack-protector-buffer-size"="8" "target-cpu"="i686" "target-features"="+cx8,+x87" "tune-cpu"="generic" }
attributes #3 = { mustprogress nofree nosync nounwind readnone speculatable willreturn }
attributes #4 = { mustprogress nofree norecurse nosync nounwind readonly uwtable willreturn "frame-pointer"="all" "min-legal-vector-width"="0" "no-trapping-math"="true" "stack-protector-buffer-size"="8" "target-cpu"="i686" "target-features"="+cx8,+x87" "tune-cpu"="generic" }

!llvm.module.flags = !{!0, !1, !2, !3}
!llvm.ident = !{!4}

!0 = !{i32 1, !"NumRegisterParameters", i32 0}
!1 = !{i32 1, !"wchar_size", i32 4}
!2 = !{i32 7, !"uwtable", i32 1}
!3 = !{i32 7, !"frame-pointer", i32 2}
!4 = !{!"Debian clang version 14.0.6"}
!5 = !{!6, !6, i64 0}
!6 = !{!"int", !7, i64 0}
!7 = !{!"omnipotent char", !8, i64 0}
!8 = !{!"Simple C/C++ TBAA"}
!9 = distinct !{!9, !10}
!10 = !{!"llvm.loop.unroll.disable"}
!11 = distinct !{!11, !12}
!12 = !{!"llvm.loop.mustprogress"}
!13 = !{!14, !14, i64 0}
!14 = !{!"double", !7, i64 0}
!15 = !{!16, !16, i64 0}
!16 = !{!"long long", !7, i64 0}
