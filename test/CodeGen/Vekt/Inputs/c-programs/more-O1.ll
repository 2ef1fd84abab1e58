; ModuleID = 'more.c'
target datalayout = "e-p:32:32:32-i1:8:8-i8:8:8-i16:16:16-i32:32:32-i64:32:32-f32:32:32-f64:32:32-n32"

%struct.S = type { i64, [3 x i8], i16 }
%struct.L = type { i64 }

@gsa = dso_local local_unnamed_addr global [4 x %struct.S] zeroinitializer, section "B,L,B,4", align 4

; Function Attrs: mustprogress nofree norecurse nosync nounwind readnone uwtable willreturn
define dso_local i64 @sel64(i64 noundef %0, i64 noundef %1, i32 noundef %2) local_unnamed_addr {
  %4 = icmp eq i32 %2, 0
  %5 = select i1 %4, i64 %1, i64 %0
  ret i64 %5
}

; Function Attrs: mustprogress nofree norecurse nosync nounwind readnone uwtable willreturn
define dso_local i32 @br64(i64 noundef %0, i64 noundef %1) local_unnamed_addr {
  %3 = icmp eq i64 %0, %1
  %4 = icmp ugt i64 %0, %1
  %5 = select i1 %4, i32 2, i32 3
  %6 = select i1 %3, i32 1, i32 %5
  ret i32 %6
}

; Function Attrs: nofree norecurse nosync nounwind readonly uwtable
define dso_local i64 @sum64(i64* nocapture noundef readonly %0, i32 noundef %1) local_unnamed_addr {
  %3 = icmp sgt i32 %1, 0
  br i1 %3, label %4, label %14

4:                                                ; preds = %2, %4
  %5 = phi i64 [ %12, %4 ], [ 0, %2 ]
  %6 = phi i32 [ %8, %4 ], [ %1, %2 ]
  %7 = phi i64* [ %9, %4 ], [ %0, %2 ]
  %8 = add nsw i32 %6, -1
  %9 = getelementptr inbounds i64, i64* %7, i32 1
  %10 = load i64, i64* %7, align 4
  %11 = mul nsw i64 %10, 3
  %12 = add nsw i64 %11, %5
  %13 = icmp sgt i32 %6, 1
  br i1 %13, label %4, label %14

14:                                               ; preds = %4, %2
  %15 = phi i64 [ 0, %2 ], [ %12, %4 ]
  ret i64 %15
}

; Function Attrs: nofree nosync nounwind readnone uwtable
define dso_local i64 @fact64(i32 noundef %0) local_unnamed_addr {
  %2 = icmp eq i32 %0, 0
  br i1 %2, label %8, label %3

3:                                                ; preds = %1
  %4 = zext i32 %0 to i64
  %5 = add i32 %0, -1
  %6 = call i64 @fact64(i32 noundef %5)
  %7 = mul i64 %6, %4
  br label %8

8:                                                ; preds = %1, %3
  %9 = phi i64 [ %7, %3 ], [ 1, %1 ]
  ret i64 %9
}

; Function Attrs: mustprogress nofree norecurse nosync nounwind readnone uwtable willreturn
define dso_local signext i16 @sh16(i16 noundef signext %0, i32 noundef %1) local_unnamed_addr {
  %3 = zext i16 %0 to i32
  %4 = shl i32 %3, %1
  %5 = shl i32 %4, 16
  %6 = ashr i32 %5, 18
  %7 = trunc i32 %6 to i16
  ret i16 %7
}

; Function Attrs: mustprogress nofree norecurse nosync nounwind readnone uwtable willreturn
define dso_local zeroext i16 @ush16(i16 noundef zeroext %0, i32 noundef %1) local_unnamed_addr {
  %3 = zext i16 %0 to i32
  %4 = lshr i32 %3, %1
  %5 = trunc i32 %4 to i16
  ret i16 %5
}

; Function Attrs: mustprogress nofree norecurse nosync nounwind readnone uwtable willreturn
define dso_local signext i8 @sc(i8 noundef signext %0) local_unnamed_addr {
  %2 = sext i8 %0 to i32
  %3 = mul nsw i32 %2, -3
  %4 = sdiv i32 %3, 7
  %5 = trunc i32 %4 to i8
  ret i8 %5
}

; Function Attrs: mustprogress nofree norecurse nosync nounwind readnone uwtable willreturn
define dso_local zeroext i8 @ucmp(i8 noundef zeroext %0, i8 noundef zeroext %1) local_unnamed_addr {
  %3 = icmp ult i8 %0, %1
  %4 = zext i1 %3 to i8
  ret i8 %4
}

; Function Attrs: nofree norecurse nosync nounwind readnone uwtable
define dso_local i32 @vla(i32 noundef %0) local_unnamed_addr {
  %2 = alloca i32, i32 %0, align 4
  %3 = icmp sgt i32 %0, 0
  br i1 %3, label %8, label %4

4:                                                ; preds = %8, %1
  %5 = sdiv i32 %0, 2
  %6 = getelementptr inbounds i32, i32* %2, i32 %5
  %7 = load i32, i32* %6, align 4
  ret i32 %7

8:                                                ; preds = %1, %8
  %9 = phi i32 [ %11, %8 ], [ 0, %1 ]
  %10 = getelementptr inbounds i32, i32* %2, i32 %9
  store i32 %9, i32* %10, align 4
  %11 = add nuw nsw i32 %9, 1
  %12 = icmp eq i32 %11, %0
  br i1 %12, label %4, label %8
}

; Function Attrs: mustprogress nofree norecurse nosync nounwind readonly uwtable willreturn
define dso_local i64 @getl(%struct.L* nocapture noundef readonly %0) local_unnamed_addr {
  %2 = getelementptr %struct.L, %struct.L* %0, i32 0, i32 0
  %3 = load i64, i64* %2, align 4
  %4 = and i64 %3, 1099511627775
  %5 = lshr i64 %3, 40
  %6 = and i64 %5, 31
  %7 = ashr i64 %3, 45
  %8 = add nsw i64 %7, %4
  %9 = add nsw i64 %8, %6
  ret i64 %9
}

; Function Attrs: mustprogress nofree norecurse nosync nounwind uwtable willreturn writeonly
define dso_local void @setl(%struct.L* nocapture noundef writeonly %0, i64 noundef %1) local_unnamed_addr {
  %3 = getelementptr %struct.L, %struct.L* %0, i32 0, i32 0
  %4 = and i64 %1, 1099511627775
  %5 = shl i64 %1, 40
  %6 = shl i64 %1, 45
  %7 = and i64 %5, 34084860461056
  %8 = or i64 %4, %7
  %9 = or i64 %8, %6
  store i64 %9, i64* %3, align 4
  ret void
}

; Function Attrs: mustprogress nofree norecurse nosync nounwind readonly uwtable willreturn
define dso_local i32 @gs(i32 noundef %0) local_unnamed_addr {
  %2 = and i32 %0, 3
  %3 = getelementptr inbounds [4 x %struct.S], [4 x %struct.S]* @gsa, i32 0, i32 %2, i32 1, i32 1
  %4 = load i8, i8* %3, align 1
  %5 = zext i8 %4 to i32
  %6 = getelementptr inbounds [4 x %struct.S], [4 x %struct.S]* @gsa, i32 0, i32 %2, i32 2
  %7 = load i16, i16* %6, align 4
  %8 = sext i16 %7 to i32
  %9 = add nsw i32 %8, %5
  %10 = getelementptr inbounds [4 x %struct.S], [4 x %struct.S]* @gsa, i32 0, i32 %2, i32 0
  %11 = load i64, i64* %10, align 4
  %12 = trunc i64 %11 to i32
  %13 = add nsw i32 %9, %12
  ret i32 %13
}

; Function Attrs: mustprogress nofree norecurse nosync nounwind readnone uwtable willreturn
define dso_local i32 @ptrdiff(i32* noundef %0, i32* noundef %1) local_unnamed_addr {
  %3 = ptrtoint i32* %1 to i32
  %4 = ptrtoint i32* %0 to i32
  %5 = sub i32 %3, %4
  %6 = ashr exact i32 %5, 2
  ret i32 %6
}

; Function Attrs: mustprogress nofree norecurse nosync nounwind readnone uwtable willreturn
define dso_local i32 @lt0(i32 noundef %0) {
  %2 = lshr i32 %0, 31
  ret i32 %2
}

; Function Attrs: mustprogress nofree norecurse nosync nounwind readnone uwtable willreturn
define dso_local i32 @mulc(i32 noundef %0) local_unnamed_addr {
  %2 = mul i32 %0, 10
  %3 = lshr i32 %0, 3
  %4 = add i32 %2, %3
  %5 = and i32 %0, 65280
  %6 = sub i32 %4, %5
  ret i32 %6
}

; Function Attrs: mustprogress nofree norecurse nosync nounwind readnone uwtable willreturn
define dso_local i32 @bigconst(i32 noundef %0) local_unnamed_addr {
  %2 = xor i32 %0, 305419896
  ret i32 %2
}

; Function Attrs: mustprogress nofree norecurse nosync nounwind readnone uwtable willreturn
define dso_local i64 @shlc(i64 noundef %0) local_unnamed_addr {
  %2 = shl i64 %0, 17
  %3 = lshr i64 %0, 40
  %4 = or i64 %2, %3
  ret i64 %4
}

; Function Attrs: mustprogress nofree norecurse nosync nounwind readnone uwtable willreturn
define dso_local i64 @mulc64(i64 noundef %0) local_unnamed_addr {
  %2 = mul nsw i64 %0, 1000003
  ret i64 %2
}

; Function Attrs: mustprogress nofree norecurse nosync nounwind readnone uwtable willreturn
define dso_local i64 @divc64(i64 noundef %0) local_unnamed_addr {
  %2 = udiv i64 %0, 10
  ret i64 %2
}

; Function Attrs: mustprogress nofree norecurse nosync nounwind readnone uwtable willreturn
define dso_local i32 @divc(i32 noundef %0) {
  %2 = sdiv i32 %0, 7
  %3 = srem i32 %0, 9
  %4 = add nsw i32 %2, %3
  ret i32 %4
}

; Function Attrs: mustprogress nofree norecurse nosync nounwind readnone uwtable willreturn
define dso_local i32 @udivc(i32 noundef %0) local_unnamed_addr {
  %2 = udiv i32 %0, 10
  ret i32 %2
}

; Function Attrs: mustprogress nofree norecurse nosync nounwind readnone uwtable willreturn
define dso_local nonnull i32 (i32)* @pick(i32 noundef %0) local_unnamed_addr {
  %2 = icmp eq i32 %0, 0
  %3 = select i1 %2, i32 (i32)* @divc, i32 (i32)* @lt0
  ret i32 (i32)* %3
}

; Function Attrs: nounwind uwtable
define dso_local i32 @callpick(i32 noundef %0, i32 noundef %1) local_unnamed_addr {
  %3 = icmp eq i32 %0, 0
  %4 = select i1 %3, i32 (i32)* @divc, i32 (i32)* @lt0
  %5 = call i32 %4(i32 noundef %1)
  ret i32 %5
}

; Function Attrs: mustprogress nofree norecurse nosync nounwind readnone uwtable willreturn
define dso_local float @fsel(float noundef %0, float noundef %1) local_unnamed_addr {
  %3 = fcmp ogt float %0, %1
  %4 = fsub float %0, %1
  %5 = fmul float %1, 5.000000e-01
  %6 = select i1 %3, float %4, float %5
  ret float %6
}

; Function Attrs: mustprogress nofree norecurse nosync nounwind readnone uwtable willreturn
define dso_local i32 @fbranch(float noundef %0) local_unnamed_addr {
  %2 = fcmp uno float %0, 0.000000e+00
  %3 = fcmp ogt float %0, 1.000000e+10
  %4 = zext i1 %3 to i32
  %5 = select i1 %2, i32 -1, i32 %4
  ret i32 %5
}

; Function Attrs: mustprogress nofree norecurse nosync nounwind readnone uwtable willreturn
define dso_local double @dmix(float noundef %0, i32 noundef %1, double noundef %2) local_unnamed_addr {
  %4 = sitofp i32 %1 to float
  %5 = fmul float %4, %0
  %6 = fpext float %5 to double
  %7 = fadd double %6, %2
  ret double %7
}

; Function Attrs: mustprogress nofree norecurse nosync nounwind readnone uwtable willreturn
define dso_local i64 @dtoll(double noundef %0) local_unnamed_addr {
  %2 = fptosi double %0 to i64
  ret i64 %2
}

; Function Attrs: nofree norecurse nosync nounwind readnone uwtable
define dso_local i32 @countbits(i64 noundef %0) local_unnamed_addr {
  %2 = icmp eq i64 %0, 0
  br i1 %2, label %11, label %3

3:                                                ; preds = %1, %3
  %4 = phi i32 [ %8, %3 ], [ 0, %1 ]
  %5 = phi i64 [ %9, %3 ], [ %0, %1 ]
  %6 = trunc i64 %5 to i32
  %7 = and i32 %6, 1
  %8 = add i32 %7, %4
  %9 = lshr i64 %5, 1
  %10 = icmp ult i64 %5, 2
  br i1 %10, label %11, label %3

11:                                               ; preds = %3, %1
  %12 = phi i32 [ 0, %1 ], [ %8, %3 ]
  ret i32 %12
}



