; ModuleID = 'aggregates.c'
target datalayout = "e-p:32:32:32-i1:8:8-i8:8:8-i16:16:16-i32:32:32-i64:32:32-f32:32:32-f64:32:32-n32"

%struct.pt = type { i32, i32, i8 }
%struct.ops = type { i32 (i32, i32)*, i32 }
%struct.bf = type { i32 }
%struct.pbf = type { i8, [9 x i8] }
%struct.vbf = type { i16, [2 x i8] }
%struct.small = type { i16, i8 }
%struct.mid = type { i32, i32 }
%struct.big = type { [20 x i32], i64, i8 }
%union.u = type { i64 }
%struct.nest = type { %struct.pt, [2 x %struct.mid], %union.u }
%struct.pk = type <{ i8, i32, i16, i64 }>
%struct.flex = type { i32, [0 x i32] }

@pts = dso_local local_unnamed_addr global [10 x %struct.pt] zeroinitializer, section "B,L,B,4", align 4
@cfntab = dso_local local_unnamed_addr constant [3 x i32 (i32)*] [i32 (i32)* @id, i32 (i32)* @dbl, i32 (i32)* @sq], section "C,L,C,4", align 4
@fntab = dso_local local_unnamed_addr global [3 x i32 (i32)*] zeroinitializer, section "B,L,B,4", align 4
@opsv = dso_local local_unnamed_addr global [2 x %struct.ops] zeroinitializer, section "B,L,B,4", align 4

; Function Attrs: mustprogress nofree norecurse nosync nounwind readonly uwtable willreturn
define dso_local i32 @getbf(%struct.bf* nocapture noundef readonly %0) local_unnamed_addr {
  %2 = getelementptr %struct.bf, %struct.bf* %0, i32 0, i32 0
  %3 = load i32, i32* %2, align 4
  %4 = shl i32 %3, 29
  %5 = ashr exact i32 %4, 29
  %6 = lshr i32 %3, 3
  %7 = and i32 %6, 31
  %8 = shl i32 %3, 17
  %9 = ashr i32 %8, 25
  %10 = lshr i32 %3, 15
  %11 = and i32 %10, 1
  %12 = lshr i32 %3, 16
  %13 = add nuw nsw i32 %7, %12
  %14 = add nsw i32 %13, %5
  %15 = add nsw i32 %14, %9
  %16 = add nsw i32 %15, %11
  ret i32 %16
}

; Function Attrs: mustprogress nofree norecurse nosync nounwind uwtable willreturn writeonly
define dso_local void @setbf(%struct.bf* nocapture noundef writeonly %0, i32 noundef %1) local_unnamed_addr {
  %3 = getelementptr %struct.bf, %struct.bf* %0, i32 0, i32 0
  %4 = and i32 %1, 7
  %5 = shl i32 %1, 3
  %6 = and i32 %5, 248
  %7 = shl i32 %1, 15
  %8 = shl i32 %1, 16
  %9 = and i32 %7, 32768
  %10 = shl i32 %1, 8
  %11 = add i32 %10, 768
  %12 = and i32 %11, 32512
  %13 = or i32 %8, %4
  %14 = or i32 %13, %6
  %15 = or i32 %14, %9
  %16 = or i32 %15, %12
  store i32 %16, i32* %3, align 4
  ret void
}

; Function Attrs: mustprogress nofree norecurse nosync nounwind readonly uwtable willreturn
define dso_local i64 @getpbf(%struct.pbf* nocapture noundef readonly %0) local_unnamed_addr {
  %2 = getelementptr inbounds %struct.pbf, %struct.pbf* %0, i32 0, i32 0
  %3 = load i8, i8* %2, align 1
  %4 = zext i8 %3 to i32
  %5 = getelementptr inbounds %struct.pbf, %struct.pbf* %0, i32 0, i32 1
  %6 = bitcast [9 x i8]* %5 to i72*
  %7 = load i72, i72* %6, align 1
  %8 = trunc i72 %7 to i32
  %9 = and i32 %8, 8191
  %10 = add nuw nsw i32 %9, %4
  %11 = shl i72 %7, 40
  %12 = ashr i72 %11, 53
  %13 = trunc i72 %12 to i32
  %14 = add nsw i32 %10, %13
  %15 = sext i32 %14 to i64
  %16 = ashr i72 %7, 32
  %17 = trunc i72 %16 to i64
  %18 = add nsw i64 %15, %17
  ret i64 %18
}

; Function Attrs: mustprogress nofree norecurse nosync nounwind uwtable willreturn writeonly
define dso_local void @setpbf(%struct.pbf* nocapture noundef writeonly %0, i64 noundef %1) local_unnamed_addr {
  %3 = getelementptr inbounds %struct.pbf, %struct.pbf* %0, i32 0, i32 1
  %4 = bitcast [9 x i8]* %3 to i72*
  %5 = and i64 %1, 4294967295
  %6 = zext i64 %5 to i72
  %7 = shl nuw nsw i72 %6, 13
  %8 = and i72 %6, 8191
  %9 = zext i64 %1 to i72
  %10 = shl i72 %9, 32
  %11 = and i72 %7, 4294959104
  %12 = or i72 %8, %11
  %13 = or i72 %12, %10
  store i72 %13, i72* %4, align 1
  ret void
}

; Function Attrs: nofree norecurse nounwind uwtable
define dso_local i32 @getvbf(%struct.vbf* noundef %0) local_unnamed_addr {
  %2 = getelementptr %struct.vbf, %struct.vbf* %0, i32 0, i32 0
  %3 = load volatile i16, i16* %2, align 4
  %4 = and i16 %3, -16
  %5 = or i16 %4, 3
  store volatile i16 %5, i16* %2, align 4
  %6 = load volatile i16, i16* %2, align 4
  %7 = and i16 %6, 15
  %8 = zext i16 %7 to i32
  %9 = load volatile i16, i16* %2, align 4
  %10 = ashr i16 %9, 4
  %11 = sext i16 %10 to i32
  %12 = add nsw i32 %11, %8
  ret i32 %12
}

; Function Attrs: mustprogress nofree norecurse nosync nounwind uwtable willreturn writeonly
define dso_local void @mksmall(%struct.small* noalias nocapture writeonly sret(%struct.small) align 2 %0, i32 noundef %1) local_unnamed_addr {
  %3 = getelementptr inbounds %struct.small, %struct.small* %0, i32 0, i32 0
  %4 = trunc i32 %1 to i16
  store i16 %4, i16* %3, align 2
  %5 = getelementptr inbounds %struct.small, %struct.small* %0, i32 0, i32 1
  %6 = trunc i32 %1 to i8
  %7 = add i8 %6, 1
  store i8 %7, i8* %5, align 2
  ret void
}

; Function Attrs: mustprogress nofree norecurse nosync nounwind uwtable willreturn writeonly
define dso_local void @mkmid(%struct.mid* noalias nocapture writeonly sret(%struct.mid) align 4 %0, i32 noundef %1) local_unnamed_addr {
  %3 = getelementptr inbounds %struct.mid, %struct.mid* %0, i32 0, i32 0
  store i32 %1, i32* %3, align 4
  %4 = getelementptr inbounds %struct.mid, %struct.mid* %0, i32 0, i32 1
  %5 = sub nsw i32 0, %1
  store i32 %5, i32* %4, align 4
  ret void
}

; Function Attrs: mustprogress nofree nosync nounwind uwtable willreturn writeonly
define dso_local void @mkbig(%struct.big* noalias nocapture writeonly sret(%struct.big) align 4 %0, i32 noundef %1) local_unnamed_addr {
  %3 = getelementptr inbounds %struct.big, %struct.big* %0, i32 0, i32 0, i32 1
  %4 = bitcast i32* %3 to i8*
  tail call void @llvm.memset.p0i8.i64(i8* noundef nonnull align 4 dereferenceable(92) %4, i8 0, i64 88, i1 false)
  %5 = getelementptr inbounds %struct.big, %struct.big* %0, i32 0, i32 0, i32 0
  store i32 %1, i32* %5, align 4
  %6 = sext i32 %1 to i64
  %7 = getelementptr inbounds %struct.big, %struct.big* %0, i32 0, i32 1
  store i64 %6, i64* %7, align 4
  %8 = trunc i32 %1 to i8
  %9 = getelementptr inbounds %struct.big, %struct.big* %0, i32 0, i32 2
  store i8 %8, i8* %9, align 4
  %10 = getelementptr inbounds %struct.big, %struct.big* %0, i32 0, i32 0, i32 19
  store i32 %1, i32* %10, align 4
  ret void
}

; Function Attrs: argmemonly mustprogress nofree nounwind willreturn writeonly
declare void @llvm.memset.p0i8.i64(i8* nocapture writeonly, i8, i64, i1 immarg)

; Function Attrs: mustprogress nofree norecurse nosync nounwind readonly uwtable willreturn
define dso_local i32 @usesmall(%struct.small* nocapture noundef readonly byval(%struct.small) align 4 %0, i32 %1, i32 %2, %struct.big* nocapture noundef readonly byval(%struct.big) align 4 %3) local_unnamed_addr {
  %5 = getelementptr inbounds %struct.small, %struct.small* %0, i32 0, i32 0
  %6 = load i16, i16* %5, align 4
  %7 = sext i16 %6 to i32
  %8 = getelementptr inbounds %struct.small, %struct.small* %0, i32 0, i32 1
  %9 = load i8, i8* %8, align 2
  %10 = sext i8 %9 to i32
  %11 = getelementptr inbounds %struct.big, %struct.big* %3, i32 0, i32 0, i32 3
  %12 = load i32, i32* %11, align 4
  %13 = getelementptr inbounds %struct.big, %struct.big* %3, i32 0, i32 2
  %14 = load i8, i8* %13, align 4
  %15 = sext i8 %14 to i32
  %16 = add i32 %2, %1
  %17 = add i32 %16, %7
  %18 = add i32 %17, %10
  %19 = add i32 %18, %12
  %20 = add i32 %19, %15
  ret i32 %20
}

; Function Attrs: mustprogress nofree nosync nounwind uwtable willreturn
define dso_local i32 @callall(i32 noundef %0) local_unnamed_addr {
  %2 = shl i32 %0, 16
  %3 = ashr exact i32 %2, 16
  %4 = shl i32 %0, 24
  %5 = add i32 %4, 16777216
  %6 = ashr exact i32 %5, 24
  %7 = ashr exact i32 %4, 24
  %8 = add nsw i32 %7, %3
  %9 = add nsw i32 %8, %6
  ret i32 %9
}

; Function Attrs: mustprogress nofree nosync nounwind uwtable willreturn
define dso_local void @copybig(%struct.big* nocapture noundef writeonly %0, %struct.big* nocapture noundef readonly %1) local_unnamed_addr {
  %3 = bitcast %struct.big* %0 to i8*
  %4 = bitcast %struct.big* %1 to i8*
  tail call void @llvm.memcpy.p0i8.p0i8.i32(i8* noundef nonnull align 4 dereferenceable(92) %3, i8* noundef nonnull align 4 dereferenceable(92) %4, i32 92, i1 false)
  ret void
}

; Function Attrs: argmemonly mustprogress nofree nounwind willreturn
declare void @llvm.memcpy.p0i8.p0i8.i32(i8* noalias nocapture writeonly, i8* noalias nocapture readonly, i32, i1 immarg)

; Function Attrs: mustprogress nofree norecurse nosync nounwind uwtable willreturn
define dso_local void @copysmall(%struct.small* nocapture noundef writeonly %0, %struct.small* nocapture noundef readonly %1) local_unnamed_addr {
  %3 = bitcast %struct.small* %1 to i32*
  %4 = bitcast %struct.small* %0 to i32*
  %5 = load i32, i32* %3, align 2
  store i32 %5, i32* %4, align 2
  ret void
}

; Function Attrs: mustprogress nofree norecurse nosync nounwind readonly uwtable willreturn
define dso_local i32 @unionpun(%union.u* nocapture noundef readonly byval(%union.u) align 4 %0) local_unnamed_addr {
  %2 = bitcast %union.u* %0 to [4 x i8]*
  %3 = getelementptr inbounds [4 x i8], [4 x i8]* %2, i32 0, i32 1
  %4 = load i8, i8* %3, align 1
  %5 = zext i8 %4 to i32
  %6 = bitcast %union.u* %0 to [2 x i16]*
  %7 = getelementptr inbounds [2 x i16], [2 x i16]* %6, i32 0, i32 1
  %8 = load i16, i16* %7, align 2
  %9 = sext i16 %8 to i32
  %10 = add nsw i32 %9, %5
  %11 = bitcast %union.u* %0 to i32*
  %12 = load i32, i32* %11, align 4
  %13 = add nsw i32 %10, %12
  ret i32 %13
}

; Function Attrs: mustprogress nofree norecurse nosync nounwind uwtable willreturn writeonly
define dso_local void @mkunion(%union.u* noalias nocapture writeonly sret(%union.u) align 4 %0, float noundef %1) local_unnamed_addr {
  %3 = getelementptr inbounds %union.u, %union.u* %0, i32 0, i32 0
  store i64 0, i64* %3, align 4
  %4 = bitcast %union.u* %0 to float*
  store float %1, float* %4, align 4
  ret void
}

; Function Attrs: nofree norecurse nosync nounwind readonly uwtable
define dso_local i32 @sumpts(i32 noundef %0) local_unnamed_addr {
  %2 = icmp sgt i32 %0, 0
  br i1 %2, label %3, label %24

3:                                                ; preds = %1
  %4 = and i32 %0, 1
  %5 = icmp eq i32 %0, 1
  br i1 %5, label %8, label %6

6:                                                ; preds = %3
  %7 = and i32 %0, -2
  br label %26

8:                                                ; preds = %26, %3
  %9 = phi i32 [ undef, %3 ], [ %50, %26 ]
  %10 = phi i32 [ 0, %3 ], [ %51, %26 ]
  %11 = phi i32 [ 0, %3 ], [ %50, %26 ]
  %12 = icmp eq i32 %4, 0
  br i1 %12, label %24, label %13

13:                                               ; preds = %8
  %14 = getelementptr inbounds [10 x %struct.pt], [10 x %struct.pt]* @pts, i32 0, i32 %10, i32 0
  %15 = load i32, i32* %14, align 4
  %16 = getelementptr inbounds [10 x %struct.pt], [10 x %struct.pt]* @pts, i32 0, i32 %10, i32 1
  %17 = load i32, i32* %16, align 4
  %18 = mul nsw i32 %17, %15
  %19 = getelementptr inbounds [10 x %struct.pt], [10 x %struct.pt]* @pts, i32 0, i32 %10, i32 2
  %20 = load i8, i8* %19, align 4
  %21 = sext i8 %20 to i32
  %22 = add i32 %18, %11
  %23 = add i32 %22, %21
  br label %24

24:                                               ; preds = %13, %8, %1
  %25 = phi i32 [ 0, %1 ], [ %9, %8 ], [ %23, %13 ]
  ret i32 %25

26:                                               ; preds = %26, %6
  %27 = phi i32 [ 0, %6 ], [ %51, %26 ]
  %28 = phi i32 [ 0, %6 ], [ %50, %26 ]
  %29 = phi i32 [ 0, %6 ], [ %52, %26 ]
  %30 = getelementptr inbounds [10 x %struct.pt], [10 x %struct.pt]* @pts, i32 0, i32 %27, i32 0
  %31 = load i32, i32* %30, align 4
  %32 = getelementptr inbounds [10 x %struct.pt], [10 x %struct.pt]* @pts, i32 0, i32 %27, i32 1
  %33 = load i32, i32* %32, align 4
  %34 = mul nsw i32 %33, %31
  %35 = getelementptr inbounds [10 x %struct.pt], [10 x %struct.pt]* @pts, i32 0, i32 %27, i32 2
  %36 = load i8, i8* %35, align 4
  %37 = sext i8 %36 to i32
  %38 = add i32 %34, %28
  %39 = add i32 %38, %37
  %40 = or i32 %27, 1
  %41 = getelementptr inbounds [10 x %struct.pt], [10 x %struct.pt]* @pts, i32 0, i32 %40, i32 0
  %42 = load i32, i32* %41, align 4
  %43 = getelementptr inbounds [10 x %struct.pt], [10 x %struct.pt]* @pts, i32 0, i32 %40, i32 1
  %44 = load i32, i32* %43, align 4
  %45 = mul nsw i32 %44, %42
  %46 = getelementptr inbounds [10 x %struct.pt], [10 x %struct.pt]* @pts, i32 0, i32 %40, i32 2
  %47 = load i8, i8* %46, align 4
  %48 = sext i8 %47 to i32
  %49 = add i32 %45, %39
  %50 = add i32 %49, %48
  %51 = add nuw nsw i32 %27, 2
  %52 = add i32 %29, 2
  %53 = icmp eq i32 %52, %7
  br i1 %53, label %8, label %26
}

; Function Attrs: mustprogress nofree norecurse nosync nounwind uwtable willreturn writeonly
define dso_local void @setpt(i32 noundef %0, i32 noundef %1) local_unnamed_addr {
  %3 = getelementptr inbounds [10 x %struct.pt], [10 x %struct.pt]* @pts, i32 0, i32 %0, i32 0
  store i32 %1, i32* %3, align 4
  %4 = trunc i32 %1 to i8
  %5 = getelementptr inbounds [10 x %struct.pt], [10 x %struct.pt]* @pts, i32 0, i32 %0, i32 2
  store i8 %4, i8* %5, align 4
  ret void
}

; Function Attrs: mustprogress nofree norecurse nosync nounwind readnone uwtable willreturn
define dso_local i32 @ptrdiff(%struct.pt* noundef %0, %struct.pt* noundef %1) local_unnamed_addr {
  %3 = ptrtoint %struct.pt* %1 to i32
  %4 = ptrtoint %struct.pt* %0 to i32
  %5 = sub i32 %3, %4
  %6 = sdiv exact i32 %5, 12
  ret i32 %6
}

; Function Attrs: mustprogress nofree norecurse nosync nounwind readnone uwtable willreturn
define dso_local i32 @ptrcmp(i32* noundef readnone %0, i32* noundef readnone %1) local_unnamed_addr {
  %3 = icmp ult i32* %0, %1
  %4 = zext i1 %3 to i32
  %5 = icmp eq i32* %0, %1
  %6 = select i1 %5, i32 2, i32 0
  %7 = or i32 %6, %4
  %8 = select i1 %3, i32 0, i32 4
  %9 = or i32 %7, %8
  ret i32 %9
}

; Function Attrs: mustprogress nofree norecurse nosync nounwind readnone uwtable willreturn
define dso_local nonnull i32* @ptrarith(i32* noundef readnone %0, i32 noundef %1, i32 noundef %2) local_unnamed_addr {
  %4 = getelementptr inbounds i32, i32* %0, i32 %1
  %5 = sub i32 0, %2
  %6 = getelementptr inbounds i32, i32* %4, i32 %5
  %7 = getelementptr inbounds i32, i32* %6, i32 3
  ret i32* %7
}

; Function Attrs: mustprogress nofree norecurse nosync nounwind readnone uwtable willreturn
define dso_local i32 @ptoi(i8* noundef %0) local_unnamed_addr {
  %2 = ptrtoint i8* %0 to i32
  ret i32 %2
}

; Function Attrs: mustprogress nofree norecurse nosync nounwind readnone uwtable willreturn
define dso_local i32 @id(i32 noundef returned %0) {
  ret i32 %0
}

; Function Attrs: mustprogress nofree norecurse nosync nounwind readnone uwtable willreturn
define dso_local i32 @dbl(i32 noundef %0) {
  %2 = shl nsw i32 %0, 1
  ret i32 %2
}

; Function Attrs: mustprogress nofree norecurse nosync nounwind readnone uwtable willreturn
define internal i32 @sq(i32 noundef %0) {
  %2 = mul nsw i32 %0, %0
  ret i32 %2
}

; Function Attrs: nounwind uwtable
define dso_local i32 @calltab(i32 noundef %0, i32 noundef %1) local_unnamed_addr {
  %3 = srem i32 %0, 3
  %4 = getelementptr inbounds [3 x i32 (i32)*], [3 x i32 (i32)*]* @cfntab, i32 0, i32 %3
  %5 = load i32 (i32)*, i32 (i32)** %4, align 4
  %6 = tail call i32 %5(i32 noundef %1)
  %7 = and i32 %0, 1
  %8 = getelementptr inbounds [3 x i32 (i32)*], [3 x i32 (i32)*]* @fntab, i32 0, i32 %7
  %9 = load i32 (i32)*, i32 (i32)** %8, align 4
  %10 = icmp eq i32 (i32)* %9, null
  br i1 %10, label %13, label %11

11:                                               ; preds = %2
  %12 = tail call i32 %9(i32 noundef %1)
  br label %13

13:                                               ; preds = %2, %11
  %14 = phi i32 [ %12, %11 ], [ 0, %2 ]
  %15 = add nsw i32 %14, %6
  ret i32 %15
}

; Function Attrs: nounwind uwtable
define dso_local i32 @apply(i32 (i32, i32)* nocapture noundef readonly %0, i32 noundef %1, i32 noundef %2) local_unnamed_addr {
  %4 = tail call i32 %0(i32 noundef %1, i32 noundef %2)
  ret i32 %4
}

; Function Attrs: nounwind uwtable
define dso_local i32 @applyops(i32 noundef %0, i32 noundef %1) local_unnamed_addr {
  %3 = getelementptr inbounds [2 x %struct.ops], [2 x %struct.ops]* @opsv, i32 0, i32 %0, i32 0
  %4 = load i32 (i32, i32)*, i32 (i32, i32)** %3, align 4
  %5 = getelementptr inbounds [2 x %struct.ops], [2 x %struct.ops]* @opsv, i32 0, i32 %0, i32 1
  %6 = load i32, i32* %5, align 4
  %7 = tail call i32 %4(i32 noundef %1, i32 noundef %6)
  ret i32 %7
}

; Function Attrs: mustprogress nofree nosync nounwind uwtable willreturn
define dso_local void @mknest(%struct.nest* noalias nocapture writeonly sret(%struct.nest) align 4 %0, %struct.nest* nocapture noundef byval(%struct.nest) align 4 %1) local_unnamed_addr {
  %3 = getelementptr inbounds %struct.nest, %struct.nest* %1, i32 0, i32 0, i32 0
  %4 = load i32, i32* %3, align 4
  %5 = add nsw i32 %4, 1
  store i32 %5, i32* %3, align 4
  %6 = getelementptr inbounds %struct.nest, %struct.nest* %1, i32 0, i32 2
  %7 = bitcast %union.u* %6 to i32*
  %8 = load i32, i32* %7, align 4
  %9 = getelementptr inbounds %struct.nest, %struct.nest* %1, i32 0, i32 1, i32 1, i32 1
  store i32 %8, i32* %9, align 4
  %10 = bitcast %struct.nest* %0 to i8*
  %11 = bitcast %struct.nest* %1 to i8*
  call void @llvm.memcpy.p0i8.p0i8.i32(i8* noundef nonnull align 4 dereferenceable(36) %10, i8* noundef nonnull align 4 dereferenceable(36) %11, i32 36, i1 false)
  ret void
}

; Function Attrs: mustprogress nofree norecurse nosync nounwind readonly uwtable willreturn
define dso_local i32 @getpk(%struct.pk* nocapture noundef readonly %0) local_unnamed_addr {
  %2 = getelementptr inbounds %struct.pk, %struct.pk* %0, i32 0, i32 1
  %3 = load i32, i32* %2, align 1
  %4 = getelementptr inbounds %struct.pk, %struct.pk* %0, i32 0, i32 2
  %5 = load i16, i16* %4, align 1
  %6 = sext i16 %5 to i32
  %7 = add nsw i32 %3, %6
  %8 = getelementptr inbounds %struct.pk, %struct.pk* %0, i32 0, i32 3
  %9 = load i64, i64* %8, align 1
  %10 = trunc i64 %9 to i32
  %11 = add nsw i32 %7, %10
  ret i32 %11
}

; Function Attrs: mustprogress nofree norecurse nosync nounwind uwtable willreturn writeonly
define dso_local void @setpk(%struct.pk* nocapture noundef writeonly %0, i32 noundef %1) local_unnamed_addr {
  %3 = getelementptr inbounds %struct.pk, %struct.pk* %0, i32 0, i32 1
  store i32 %1, i32* %3, align 1
  %4 = trunc i32 %1 to i16
  %5 = getelementptr inbounds %struct.pk, %struct.pk* %0, i32 0, i32 2
  store i16 %4, i16* %5, align 1
  %6 = sext i32 %1 to i64
  %7 = getelementptr inbounds %struct.pk, %struct.pk* %0, i32 0, i32 3
  store i64 %6, i64* %7, align 1
  ret void
}

; Function Attrs: nofree norecurse nosync nounwind readonly uwtable
define dso_local i32 @sumflex(%struct.flex* nocapture noundef readonly %0) local_unnamed_addr {
  %2 = getelementptr inbounds %struct.flex, %struct.flex* %0, i32 0, i32 0
  %3 = load i32, i32* %2, align 4
  %4 = icmp sgt i32 %3, 0
  br i1 %4, label %5, label %26

5:                                                ; preds = %1
  %6 = add i32 %3, -1
  %7 = and i32 %3, 7
  %8 = icmp ult i32 %6, 7
  br i1 %8, label %11, label %9

9:                                                ; preds = %5
  %10 = and i32 %3, -8
  br label %28

11:                                               ; preds = %28, %5
  %12 = phi i32 [ undef, %5 ], [ %62, %28 ]
  %13 = phi i32 [ 0, %5 ], [ %63, %28 ]
  %14 = phi i32 [ 0, %5 ], [ %62, %28 ]
  %15 = icmp eq i32 %7, 0
  br i1 %15, label %26, label %16

16:                                               ; preds = %11, %16
  %17 = phi i32 [ %23, %16 ], [ %13, %11 ]
  %18 = phi i32 [ %22, %16 ], [ %14, %11 ]
  %19 = phi i32 [ %24, %16 ], [ 0, %11 ]
  %20 = getelementptr inbounds %struct.flex, %struct.flex* %0, i32 0, i32 1, i32 %17
  %21 = load i32, i32* %20, align 4
  %22 = add nsw i32 %21, %18
  %23 = add nuw nsw i32 %17, 1
  %24 = add i32 %19, 1
  %25 = icmp eq i32 %24, %7
  br i1 %25, label %26, label %16

26:                                               ; preds = %11, %16, %1
  %27 = phi i32 [ 0, %1 ], [ %12, %11 ], [ %22, %16 ]
  ret i32 %27

28:                                               ; preds = %28, %9
  %29 = phi i32 [ 0, %9 ], [ %63, %28 ]
  %30 = phi i32 [ 0, %9 ], [ %62, %28 ]
  %31 = phi i32 [ 0, %9 ], [ %64, %28 ]
  %32 = getelementptr inbounds %struct.flex, %struct.flex* %0, i32 0, i32 1, i32 %29
  %33 = load i32, i32* %32, align 4
  %34 = add nsw i32 %33, %30
  %35 = or i32 %29, 1
  %36 = getelementptr inbounds %struct.flex, %struct.flex* %0, i32 0, i32 1, i32 %35
  %37 = load i32, i32* %36, align 4
  %38 = add nsw i32 %37, %34
  %39 = or i32 %29, 2
  %40 = getelementptr inbounds %struct.flex, %struct.flex* %0, i32 0, i32 1, i32 %39
  %41 = load i32, i32* %40, align 4
  %42 = add nsw i32 %41, %38
  %43 = or i32 %29, 3
  %44 = getelementptr inbounds %struct.flex, %struct.flex* %0, i32 0, i32 1, i32 %43
  %45 = load i32, i32* %44, align 4
  %46 = add nsw i32 %45, %42
  %47 = or i32 %29, 4
  %48 = getelementptr inbounds %struct.flex, %struct.flex* %0, i32 0, i32 1, i32 %47
  %49 = load i32, i32* %48, align 4
  %50 = add nsw i32 %49, %46
  %51 = or i32 %29, 5
  %52 = getelementptr inbounds %struct.flex, %struct.flex* %0, i32 0, i32 1, i32 %51
  %53 = load i32, i32* %52, align 4
  %54 = add nsw i32 %53, %50
  %55 = or i32 %29, 6
  %56 = getelementptr inbounds %struct.flex, %struct.flex* %0, i32 0, i32 1, i32 %55
  %57 = load i32, i32* %56, align 4
  %58 = add nsw i32 %57, %54
  %59 = or i32 %29, 7
  %60 = getelementptr inbounds %struct.flex, %struct.flex* %0, i32 0, i32 1, i32 %59
  %61 = load i32, i32* %60, align 4
  %62 = add nsw i32 %61, %58
  %63 = add nuw nsw i32 %29, 8
  %64 = add i32 %31, 8
  %65 = icmp eq i32 %64, %10
  br i1 %65, label %11, label %28
}



