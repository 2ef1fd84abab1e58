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
  br i1 %3, label %4, label %47

4:                                                ; preds = %2
  %5 = add i32 %1, -1
  %6 = and i32 %1, 3
  %7 = icmp ult i32 %5, 3
  br i1 %7, label %32, label %8

8:                                                ; preds = %4
  %9 = and i32 %1, -4
  br label %10

10:                                               ; preds = %10, %8
  %11 = phi i64 [ 0, %8 ], [ %29, %10 ]
  %12 = phi i64* [ %0, %8 ], [ %26, %10 ]
  %13 = phi i32 [ 0, %8 ], [ %30, %10 ]
  %14 = getelementptr inbounds i64, i64* %12, i32 1
  %15 = load i64, i64* %12, align 4
  %16 = mul nsw i64 %15, 3
  %17 = add nsw i64 %16, %11
  %18 = getelementptr inbounds i64, i64* %12, i32 2
  %19 = load i64, i64* %14, align 4
  %20 = mul nsw i64 %19, 3
  %21 = add nsw i64 %20, %17
  %22 = getelementptr inbounds i64, i64* %12, i32 3
  %23 = load i64, i64* %18, align 4
  %24 = mul nsw i64 %23, 3
  %25 = add nsw i64 %24, %21
  %26 = getelementptr inbounds i64, i64* %12, i32 4
  %27 = load i64, i64* %22, align 4
  %28 = mul nsw i64 %27, 3
  %29 = add nsw i64 %28, %25
  %30 = add i32 %13, 4
  %31 = icmp eq i32 %30, %9
  br i1 %31, label %32, label %10

32:                                               ; preds = %10, %4
  %33 = phi i64 [ undef, %4 ], [ %29, %10 ]
  %34 = phi i64 [ 0, %4 ], [ %29, %10 ]
  %35 = phi i64* [ %0, %4 ], [ %26, %10 ]
  %36 = icmp eq i32 %6, 0
  br i1 %36, label %47, label %37

37:                                               ; preds = %32, %37
  %38 = phi i64 [ %44, %37 ], [ %34, %32 ]
  %39 = phi i64* [ %41, %37 ], [ %35, %32 ]
  %40 = phi i32 [ %45, %37 ], [ 0, %32 ]
  %41 = getelementptr inbounds i64, i64* %39, i32 1
  %42 = load i64, i64* %39, align 4
  %43 = mul nsw i64 %42, 3
  %44 = add nsw i64 %43, %38
  %45 = add i32 %40, 1
  %46 = icmp eq i32 %45, %6
  br i1 %46, label %47, label %37

47:                                               ; preds = %32, %37, %2
  %48 = phi i64 [ 0, %2 ], [ %33, %32 ], [ %44, %37 ]
  ret i64 %48
}

; Function Attrs: nofree nosync nounwind readnone uwtable
define dso_local i64 @fact64(i32 noundef %0) local_unnamed_addr {
  %2 = icmp eq i32 %0, 0
  br i1 %2, label %53, label %3

3:                                                ; preds = %1
  %4 = add i32 %0, -1
  %5 = and i32 %0, 7
  %6 = icmp ult i32 %4, 7
  br i1 %6, label %39, label %7

7:                                                ; preds = %3
  %8 = and i32 %0, -8
  br label %9

9:                                                ; preds = %9, %7
  %10 = phi i32 [ %0, %7 ], [ %35, %9 ]
  %11 = phi i64 [ 1, %7 ], [ %36, %9 ]
  %12 = phi i32 [ 0, %7 ], [ %37, %9 ]
  %13 = zext i32 %10 to i64
  %14 = add i32 %10, -1
  %15 = mul i64 %11, %13
  %16 = zext i32 %14 to i64
  %17 = add i32 %10, -2
  %18 = mul i64 %15, %16
  %19 = zext i32 %17 to i64
  %20 = add i32 %10, -3
  %21 = mul i64 %18, %19
  %22 = zext i32 %20 to i64
  %23 = add i32 %10, -4
  %24 = mul i64 %21, %22
  %25 = zext i32 %23 to i64
  %26 = add i32 %10, -5
  %27 = mul i64 %24, %25
  %28 = zext i32 %26 to i64
  %29 = add i32 %10, -6
  %30 = mul i64 %27, %28
  %31 = zext i32 %29 to i64
  %32 = add i32 %10, -7
  %33 = mul i64 %30, %31
  %34 = zext i32 %32 to i64
  %35 = add i32 %10, -8
  %36 = mul i64 %33, %34
  %37 = add i32 %12, 8
  %38 = icmp eq i32 %37, %8
  br i1 %38, label %39, label %9

39:                                               ; preds = %9, %3
  %40 = phi i64 [ undef, %3 ], [ %36, %9 ]
  %41 = phi i32 [ %0, %3 ], [ %35, %9 ]
  %42 = phi i64 [ 1, %3 ], [ %36, %9 ]
  %43 = icmp eq i32 %5, 0
  br i1 %43, label %53, label %44

44:                                               ; preds = %39, %44
  %45 = phi i32 [ %49, %44 ], [ %41, %39 ]
  %46 = phi i64 [ %50, %44 ], [ %42, %39 ]
  %47 = phi i32 [ %51, %44 ], [ 0, %39 ]
  %48 = zext i32 %45 to i64
  %49 = add i32 %45, -1
  %50 = mul i64 %46, %48
  %51 = add i32 %47, 1
  %52 = icmp eq i32 %51, %5
  br i1 %52, label %53, label %44

53:                                               ; preds = %39, %44, %1
  %54 = phi i64 [ 1, %1 ], [ %40, %39 ], [ %50, %44 ]
  ret i64 %54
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
  %2 = sext i8 %0 to i16
  %3 = mul nsw i16 %2, -3
  %4 = sdiv i16 %3, 7
  %5 = trunc i16 %4 to i8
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
  br i1 %3, label %4, label %20

4:                                                ; preds = %1
  %5 = add i32 %0, -1
  %6 = and i32 %0, 7
  %7 = icmp ult i32 %5, 7
  br i1 %7, label %10, label %8

8:                                                ; preds = %4
  %9 = and i32 %0, -8
  br label %24

10:                                               ; preds = %24, %4
  %11 = phi i32 [ 0, %4 ], [ %42, %24 ]
  %12 = icmp eq i32 %6, 0
  br i1 %12, label %20, label %13

13:                                               ; preds = %10, %13
  %14 = phi i32 [ %17, %13 ], [ %11, %10 ]
  %15 = phi i32 [ %18, %13 ], [ 0, %10 ]
  %16 = getelementptr inbounds i32, i32* %2, i32 %14
  store i32 %14, i32* %16, align 4
  %17 = add nuw nsw i32 %14, 1
  %18 = add i32 %15, 1
  %19 = icmp eq i32 %18, %6
  br i1 %19, label %20, label %13

20:                                               ; preds = %10, %13, %1
  %21 = sdiv i32 %0, 2
  %22 = getelementptr inbounds i32, i32* %2, i32 %21
  %23 = load i32, i32* %22, align 4
  ret i32 %23

24:                                               ; preds = %24, %8
  %25 = phi i32 [ 0, %8 ], [ %42, %24 ]
  %26 = phi i32 [ 0, %8 ], [ %43, %24 ]
  %27 = getelementptr inbounds i32, i32* %2, i32 %25
  store i32 %25, i32* %27, align 4
  %28 = or i32 %25, 1
  %29 = getelementptr inbounds i32, i32* %2, i32 %28
  store i32 %28, i32* %29, align 4
  %30 = or i32 %25, 2
  %31 = getelementptr inbounds i32, i32* %2, i32 %30
  store i32 %30, i32* %31, align 4
  %32 = or i32 %25, 3
  %33 = getelementptr inbounds i32, i32* %2, i32 %32
  store i32 %32, i32* %33, align 4
  %34 = or i32 %25, 4
  %35 = getelementptr inbounds i32, i32* %2, i32 %34
  store i32 %34, i32* %35, align 4
  %36 = or i32 %25, 5
  %37 = getelementptr inbounds i32, i32* %2, i32 %36
  store i32 %36, i32* %37, align 4
  %38 = or i32 %25, 6
  %39 = getelementptr inbounds i32, i32* %2, i32 %38
  store i32 %38, i32* %39, align 4
  %40 = or i32 %25, 7
  %41 = getelementptr inbounds i32, i32* %2, i32 %40
  store i32 %40, i32* %41, align 4
  %42 = add nuw nsw i32 %25, 8
  %43 = add i32 %26, 8
  %44 = icmp eq i32 %43, %9
  br i1 %44, label %10, label %24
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
  %5 = tail call i32 %4(i32 noundef %1)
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



