; ModuleID = 'c-struct.c'
source_filename = "c-struct.c"
target datalayout = "e-m:e-p:32:32-p270:32:32-p271:32:32-p272:64:64-f64:32:64-f80:32-n8:16:32-S128"
target triple = "i386-unknown-unknown-elf"

%struct.pair = type { i16, i8, i64 }
%struct.node = type { i32, %struct.node* }

@pairs = dso_local local_unnamed_addr global [2 x %struct.pair] [%struct.pair { i16 1, i8 120, i64 100 }, %struct.pair { i16 -2, i8 121, i64 -200 }], align 4
@tail = internal global %struct.node { i32 2, %struct.node* null }, align 4
@head = dso_local local_unnamed_addr global %struct.node { i32 1, %struct.node* @tail }, align 4
@op = dso_local local_unnamed_addr global i32 (i32, i32)* null, align 4

; Function Attrs: nofree nosync nounwind readonly uwtable
define dso_local i32 @list_sum(%struct.node* noundef readonly %0) local_unnamed_addr #0 {
  %2 = icmp eq %struct.node* %0, null
  br i1 %2, label %12, label %3

3:                                                ; preds = %1, %3
  %4 = phi %struct.node* [ %9, %3 ], [ %0, %1 ]
  %5 = phi i32 [ %10, %3 ], [ 0, %1 ]
  %6 = getelementptr inbounds %struct.node, %struct.node* %4, i32 0, i32 0
  %7 = load i32, i32* %6, align 4, !tbaa !5
  %8 = getelementptr inbounds %struct.node, %struct.node* %4, i32 0, i32 1
  %9 = load %struct.node*, %struct.node** %8, align 4, !tbaa !11
  %10 = add nsw i32 %7, %5
  %11 = icmp eq %struct.node* %9, null
  br i1 %11, label %12, label %3

12:                                               ; preds = %3, %1
  %13 = phi i32 [ 0, %1 ], [ %10, %3 ]
  ret i32 %13
}

; Function Attrs: mustprogress nofree norecurse nosync nounwind readnone uwtable willreturn
define dso_local i32 @add(i32 noundef %0, i32 noundef %1) #1 {
  %3 = add nsw i32 %1, %0
  ret i32 %3
}

; Function Attrs: mustprogress nofree norecurse nosync nounwind uwtable willreturn writeonly
define dso_local i32 @apply(i32 noundef %0, i32 noundef %1) local_unnamed_addr #2 {
  store i32 (i32, i32)* @add, i32 (i32, i32)** @op, align 4, !tbaa !12
  %3 = add nsw i32 %1, %0
  ret i32 %3
}

; Function Attrs: mustprogress nofree norecurse nosync nounwind readnone uwtable willreturn
define dso_local float @bits(i32 noundef %0) local_unnamed_addr #1 {
  %2 = bitcast i32 %0 to float
  %3 = lshr i32 %0, 8
  %4 = and i32 %3, 255
  %5 = sitofp i32 %4 to float
  %6 = fadd float %2, %5
  ret float %6
}

; Function Attrs: argmemonly mustprogress nofree nosync nounwind willreturn
declare void @llvm.lifetime.start.p0i8(i64 immarg, i8* nocapture) #3

; Function Attrs: argmemonly mustprogress nofree nosync nounwind willreturn
declare void @llvm.lifetime.end.p0i8(i64 immarg, i8* nocapture) #3

; Function Attrs: mustprogress nofree norecurse nosync nounwind readonly uwtable willreturn
define dso_local i64 @pick(i32 noundef %0) local_unnamed_addr #4 {
  %2 = and i32 %0, 1
  %3 = getelementptr inbounds [2 x %struct.pair], [2 x %struct.pair]* @pairs, i32 0, i32 %2, i32 2
  %4 = load i64, i64* %3, align 4, !tbaa !13
  %5 = getelementptr inbounds [2 x %struct.pair], [2 x %struct.pair]* @pairs, i32 0, i32 %2, i32 1
  %6 = load i8, i8* %5, align 2, !tbaa !17
  %7 = sext i8 %6 to i64
  %8 = add nsw i64 %4, %7
  ret i64 %8
}

; Function Attrs: nofree nosync nounwind uwtable
define dso_local i32 @total(i32 noundef %0, ...) local_unnamed_addr #5 {
  %2 = alloca i8*, align 4
  %3 = bitcast i8** %2 to i8*
  call void @llvm.lifetime.start.p0i8(i64 4, i8* nonnull %3) #8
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
  br i1 %26, label %27, label %17, !llvm.loop !18

27:                                               ; preds = %12, %17, %1
  %28 = phi i32 [ 0, %1 ], [ %13, %12 ], [ %24, %17 ]
  call void @llvm.va_end(i8* nonnull %3)
  call void @llvm.lifetime.end.p0i8(i64 4, i8* nonnull %3) #8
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
  br i1 %50, label %12, label %29, !llvm.loop !20
}

; Function Attrs: mustprogress nofree nosync nounwind willreturn
declare void @llvm.va_start(i8*) #6

; Function Attrs: mustprogress nofree nosync nounwind willreturn
declare void @llvm.va_end(i8*) #6

; Function Attrs: nofree nosync nounwind readnone uwtable
define dso_local i32 @fact(i32 noundef %0) local_unnamed_addr #7 {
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

attributes #0 = { nofree nosync nounwind readonly uwtable "frame-pointer"="all" "min-legal-vector-width"="0" "no-trapping-math"="true" "stack-protector-buffer-size"="8" "target-cpu"="i686" "target-features"="+cx8,+x87" "tune-cpu"="generic" }
attributes #1 = { mustprogress nofree norecurse nosync nounwind readnone uwtable willreturn "frame-pointer"="all" "min-legal-vector-width"="0" "no-trapping-math"="true" "stack-protector-buffer-size"="8" "target-cpu"="i686" "target-features"="+cx8,+x87" "tune-cpu"="generic" }
attributes #2 = { mustprogress nofree norecurse nosync nounwind uwtable willreturn writeonly "frame-pointer"="all" "min-legal-vector-width"="0" "no-trapping-math"="true" "stack-protector-buffer-size"="8" "target-cpu"="i686" "target-features"="+cx8,+x87" "tune-cpu"="generic" }
attributes #3 = { argmemonly mustprogress nofree nosync nounwind willreturn }
attributes #4 = { mustprogress nofree norecurse nosync nounwind readonly uwtable willreturn "frame-pointer"="all" "min-legal-vector-width"="0" "no-trapping-math"="true" "stack-protector-buffer-size"="8" "target-cpu"="i686" "target-features"="+cx8,+x87" "tune-cpu"="generic" }
attributes #5 = { nofree nosync nounwind uwtable "frame-pointer"="all" "min-legal-vector-width"="0" "no-trapping-math"="true" "stack-protector-buffer-size"="8" "target-cpu"="i686" "target-features"="+cx8,+x87" "tune-cpu"="generic" }
attributes #6 = { mustprogress nofree nosync nounwind willreturn }
attributes #7 = { nofree nosync nounwind readnone uwtable "frame-pointer"="all" "min-legal-vector-width"="0" "no-trapping-math"="true" "stack-protector-buffer-size"="8" "target-cpu"="i686" "target-features"="+cx8,+x87" "tune-cpu"="generic" }
attributes #8 = { nounwind }

!llvm.module.flags = !{!0, !1, !2, !3}
!llvm.ident = !{!4}

!0 = !{i32 1, !"NumRegisterParameters", i32 0}
!1 = !{i32 1, !"wchar_size", i32 4}
!2 = !{i32 7, !"uwtable", i32 1}
!3 = !{i32 7, !"frame-pointer", i32 2}
!4 = !{!"Debian clang version 14.0.6"}
!5 = !{!6, !7, i64 0}
!6 = !{!"node", !7, i64 0, !10, i64 4}
!7 = !{!"int", !8, i64 0}
!8 = !{!"omnipotent char", !9, i64 0}
!9 = !{!"Simple C/C++ TBAA"}
!10 = !{!"any pointer", !8, i64 0}
!11 = !{!6, !10, i64 4}
!12 = !{!10, !10, i64 0}
!13 = !{!14, !16, i64 4}
!14 = !{!"pair", !15, i64 0, !8, i64 2, !16, i64 4}
!15 = !{!"short", !8, i64 0}
!16 = !{!"long long", !8, i64 0}
!17 = !{!14, !8, i64 2}
!18 = distinct !{!18, !19}
!19 = !{!"llvm.loop.unroll.disable"}
!20 = distinct !{!20, !21}
!21 = !{!"llvm.loop.mustprogress"}
