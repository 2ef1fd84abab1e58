; ModuleID = 'misc.c'
target datalayout = "e-p:32:32:32-i1:8:8-i8:8:8-i16:16:16-i32:32:32-i64:32:32-f32:32:32-f64:32:32-n32"

%struct.P = type { i32, i16, i8 }
%struct.Q = type { i8, i32, i64, double }
%struct.B = type { i32 }

@gp = dso_local local_unnamed_addr global %struct.P { i32 1, i16 2, i8 3 }, section "D,L,D,4", align 4
@tbl = dso_local local_unnamed_addr constant [4 x i32] [i32 1, i32 2, i32 3, i32 4], section "C,L,C,4", align 4
@.str = private unnamed_addr constant [6 x i8] c"hello\00", section "C,L,C,4", align 1
@str = dso_local local_unnamed_addr global i8* getelementptr inbounds ([6 x i8], [6 x i8]* @.str, i32 0, i32 0), section "D,L,D,4", align 4
@gs = dso_local local_unnamed_addr global [10 x i16] zeroinitializer, section "B,L,B,4", align 2
@g = dso_local local_unnamed_addr global i32 0, section "D,L,D,4", align 4
@fp = dso_local local_unnamed_addr global i32 (i32)* @fact, section "D,L,D,4", align 4

; Function Attrs: nofree norecurse nosync nounwind readonly uwtable
define dso_local i32 @sum(i32* nocapture noundef readonly %0, i32 noundef %1) local_unnamed_addr {
  %3 = icmp sgt i32 %1, 0
  br i1 %3, label %6, label %4

4:                                                ; preds = %6, %2
  %5 = phi i32 [ 0, %2 ], [ %11, %6 ]
  ret i32 %5

6:                                                ; preds = %2, %6
  %7 = phi i32 [ %12, %6 ], [ 0, %2 ]
  %8 = phi i32 [ %11, %6 ], [ 0, %2 ]
  %9 = getelementptr inbounds i32, i32* %0, i32 %7
  %10 = load i32, i32* %9, align 4
  %11 = add nsw i32 %10, %8
  %12 = add nuw nsw i32 %7, 1
  %13 = icmp eq i32 %12, %1
  br i1 %13, label %4, label %6
}

; Function Attrs: argmemonly mustprogress nofree nosync nounwind willreturn
declare void @llvm.lifetime.start.p0i8(i64 immarg, i8* nocapture)

; Function Attrs: argmemonly mustprogress nofree nosync nounwind willreturn
declare void @llvm.lifetime.end.p0i8(i64 immarg, i8* nocapture)

; Function Attrs: nofree nosync nounwind readnone uwtable
define dso_local i32 @fact(i32 noundef %0) {
  %2 = icmp slt i32 %0, 2
  br i1 %2, label %7, label %3

3:                                                ; preds = %1
  %4 = add nsw i32 %0, -1
  %5 = call i32 @fact(i32 noundef %4)
  %6 = mul nsw i32 %5, %0
  br label %7

7:                                                ; preds = %1, %3
  %8 = phi i32 [ %6, %3 ], [ 1, %1 ]
  ret i32 %8
}

; Function Attrs: nofree nosync nounwind readnone uwtable
define dso_local i32 @fib(i32 noundef %0) local_unnamed_addr {
  %2 = icmp slt i32 %0, 2
  br i1 %2, label %9, label %3

3:                                                ; preds = %1
  %4 = add nsw i32 %0, -1
  %5 = call i32 @fib(i32 noundef %4)
  %6 = add nsw i32 %0, -2
  %7 = call i32 @fib(i32 noundef %6)
  %8 = add nsw i32 %7, %5
  br label %9

9:                                                ; preds = %1, %3
  %10 = phi i32 [ %8, %3 ], [ %0, %1 ]
  ret i32 %10
}

; Function Attrs: mustprogress nofree norecurse nosync nounwind readonly uwtable willreturn
define dso_local i32 @getx(%struct.P* nocapture noundef readonly %0) local_unnamed_addr {
  %2 = getelementptr inbounds %struct.P, %struct.P* %0, i32 0, i32 0
  %3 = load i32, i32* %2, align 4
  %4 = getelementptr inbounds %struct.P, %struct.P* %0, i32 0, i32 1
  %5 = load i16, i16* %4, align 4
  %6 = sext i16 %5 to i32
  %7 = add nsw i32 %3, %6
  %8 = getelementptr inbounds %struct.P, %struct.P* %0, i32 0, i32 2
  %9 = load i8, i8* %8, align 2
  %10 = sext i8 %9 to i32
  %11 = add nsw i32 %7, %10
  ret i32 %11
}

; Function Attrs: mustprogress nofree norecurse nosync nounwind uwtable willreturn writeonly
define dso_local void @mkp(%struct.P* noalias nocapture writeonly sret(%struct.P) align 4 %0, i32 noundef %1) local_unnamed_addr {
  %3 = getelementptr inbounds %struct.P, %struct.P* %0, i32 0, i32 0
  store i32 %1, i32* %3, align 4
  %4 = trunc i32 %1 to i16
  %5 = getelementptr inbounds %struct.P, %struct.P* %0, i32 0, i32 1
  store i16 %4, i16* %5, align 4
  %6 = trunc i32 %1 to i8
  %7 = getelementptr inbounds %struct.P, %struct.P* %0, i32 0, i32 2
  store i8 %6, i8* %7, align 2
  ret void
}

; Function Attrs: mustprogress nofree nosync nounwind uwtable willreturn
define dso_local i32 @usep() local_unnamed_addr {
  ret i32 9
}

; Function Attrs: mustprogress nofree norecurse nosync nounwind uwtable willreturn writeonly
define dso_local void @setq(%struct.Q* nocapture noundef writeonly %0, double noundef %1) local_unnamed_addr {
  %3 = getelementptr inbounds %struct.Q, %struct.Q* %0, i32 0, i32 0
  store i8 1, i8* %3, align 4
  %4 = getelementptr inbounds %struct.Q, %struct.Q* %0, i32 0, i32 1
  store i32 2, i32* %4, align 4
  %5 = getelementptr inbounds %struct.Q, %struct.Q* %0, i32 0, i32 2
  store i64 3, i64* %5, align 4
  %6 = getelementptr inbounds %struct.Q, %struct.Q* %0, i32 0, i32 3
  store double %1, double* %6, align 4
  ret void
}

; Function Attrs: mustprogress nofree norecurse nosync nounwind readonly uwtable willreturn
define dso_local i64 @getqc(%struct.Q* nocapture noundef readonly byval(%struct.Q) align 4 %0) local_unnamed_addr {
  %2 = getelementptr inbounds %struct.Q, %struct.Q* %0, i32 0, i32 2
  %3 = load i64, i64* %2, align 4
  %4 = getelementptr inbounds %struct.Q, %struct.Q* %0, i32 0, i32 1
  %5 = load i32, i32* %4, align 4
  %6 = sext i32 %5 to i64
  %7 = add nsw i64 %3, %6
  ret i64 %7
}

; Function Attrs: mustprogress nofree norecurse nosync nounwind readonly uwtable willreturn
define dso_local i32 @getbf(%struct.B* nocapture noundef readonly %0) local_unnamed_addr {
  %2 = getelementptr %struct.B, %struct.B* %0, i32 0, i32 0
  %3 = load i32, i32* %2, align 4
  %4 = and i32 %3, 7
  %5 = lshr i32 %3, 3
  %6 = and i32 %5, 127
  %7 = shl i32 %3, 17
  %8 = ashr i32 %7, 27
  %9 = lshr i32 %3, 15
  %10 = add nuw nsw i32 %9, %4
  %11 = add nuw nsw i32 %10, %6
  %12 = add nsw i32 %11, %8
  ret i32 %12
}

; Function Attrs: mustprogress nofree norecurse nosync nounwind uwtable willreturn writeonly
define dso_local void @setbf(%struct.B* nocapture noundef writeonly %0, i32 noundef %1) local_unnamed_addr {
  %3 = getelementptr %struct.B, %struct.B* %0, i32 0, i32 0
  %4 = and i32 %1, 7
  %5 = shl i32 %1, 3
  %6 = and i32 %5, 1016
  %7 = shl i32 %1, 10
  %8 = shl i32 %1, 15
  %9 = and i32 %7, 31744
  %10 = or i32 %8, %4
  %11 = or i32 %10, %6
  %12 = or i32 %11, %9
  store i32 %12, i32* %3, align 4
  ret void
}

; Function Attrs: nofree nosync nounwind uwtable
define dso_local i32 @vsum(i32 noundef %0, ...) local_unnamed_addr {
  %2 = alloca i8*, align 4
  %3 = bitcast i8** %2 to i8*
  call void @llvm.lifetime.start.p0i8(i64 4, i8* nonnull %3)
  call void @llvm.va_start(i8* nonnull %3)
  %4 = icmp sgt i32 %0, 0
  br i1 %4, label %7, label %5

5:                                                ; preds = %7, %1
  %6 = phi i32 [ 0, %1 ], [ %14, %7 ]
  call void @llvm.va_end(i8* %3)
  call void @llvm.lifetime.end.p0i8(i64 4, i8* nonnull %3)
  ret i32 %6

7:                                                ; preds = %1, %7
  %8 = phi i32 [ %15, %7 ], [ 0, %1 ]
  %9 = phi i32 [ %14, %7 ], [ 0, %1 ]
  %10 = load i8*, i8** %2, align 4
  %11 = getelementptr inbounds i8, i8* %10, i32 4
  store i8* %11, i8** %2, align 4
  %12 = bitcast i8* %10 to i32*
  %13 = load i32, i32* %12, align 4
  %14 = add nsw i32 %13, %9
  %15 = add nuw nsw i32 %8, 1
  %16 = icmp eq i32 %15, %0
  br i1 %16, label %5, label %7
}

; Function Attrs: mustprogress nofree nosync nounwind willreturn
declare void @llvm.va_start(i8*)

; Function Attrs: mustprogress nofree nosync nounwind willreturn
declare void @llvm.va_end(i8*)

; Function Attrs: nofree nosync nounwind uwtable
define dso_local double @vdsum(i32 noundef %0, ...) local_unnamed_addr {
  %2 = alloca i8*, align 4
  %3 = bitcast i8** %2 to i8*
  call void @llvm.lifetime.start.p0i8(i64 4, i8* nonnull %3)
  call void @llvm.va_start(i8* nonnull %3)
  %4 = load i8*, i8** %2, align 4
  %5 = icmp sgt i32 %0, 0
  br i1 %5, label %6, label %10

6:                                                ; preds = %1
  %7 = shl i32 %0, 3
  br label %12

8:                                                ; preds = %12
  %9 = getelementptr i8, i8* %4, i32 %7
  store i8* %9, i8** %2, align 4
  br label %10

10:                                               ; preds = %8, %1
  %11 = phi double [ %19, %8 ], [ 0.000000e+00, %1 ]
  call void @llvm.va_end(i8* %3)
  call void @llvm.lifetime.end.p0i8(i64 4, i8* nonnull %3)
  ret double %11

12:                                               ; preds = %6, %12
  %13 = phi i32 [ %20, %12 ], [ 0, %6 ]
  %14 = phi double [ %19, %12 ], [ 0.000000e+00, %6 ]
  %15 = phi i8* [ %16, %12 ], [ %4, %6 ]
  %16 = getelementptr inbounds i8, i8* %15, i32 8
  %17 = bitcast i8* %15 to double*
  %18 = load double, double* %17, align 4
  %19 = fadd double %14, %18
  %20 = add nuw nsw i32 %13, 1
  %21 = icmp eq i32 %20, %0
  br i1 %21, label %8, label %12
}

; Function Attrs: nofree nosync nounwind uwtable
define dso_local i64 @vlsum(i32 noundef %0, ...) local_unnamed_addr {
  %2 = alloca i8*, align 4
  %3 = bitcast i8** %2 to i8*
  call void @llvm.lifetime.start.p0i8(i64 4, i8* nonnull %3)
  call void @llvm.va_start(i8* nonnull %3)
  %4 = load i8*, i8** %2, align 4
  %5 = icmp sgt i32 %0, 0
  br i1 %5, label %6, label %10

6:                                                ; preds = %1
  %7 = shl i32 %0, 3
  br label %12

8:                                                ; preds = %12
  %9 = getelementptr i8, i8* %4, i32 %7
  store i8* %9, i8** %2, align 4
  br label %10

10:                                               ; preds = %8, %1
  %11 = phi i64 [ %19, %8 ], [ 0, %1 ]
  call void @llvm.va_end(i8* %3)
  call void @llvm.lifetime.end.p0i8(i64 4, i8* nonnull %3)
  ret i64 %11

12:                                               ; preds = %6, %12
  %13 = phi i32 [ %20, %12 ], [ 0, %6 ]
  %14 = phi i64 [ %19, %12 ], [ 0, %6 ]
  %15 = phi i8* [ %16, %12 ], [ %4, %6 ]
  %16 = getelementptr inbounds i8, i8* %15, i32 8
  %17 = bitcast i8* %15 to i64*
  %18 = load i64, i64* %17, align 4
  %19 = add nsw i64 %18, %14
  %20 = add nuw nsw i32 %13, 1
  %21 = icmp eq i32 %20, %0
  br i1 %21, label %8, label %12
}

; Function Attrs: nofree nosync nounwind uwtable
define dso_local i32 @callv() local_unnamed_addr {
  %1 = call i32 (i32, ...) @vsum(i32 noundef 3, i32 noundef 1, i32 noundef 2, i32 noundef 3)
  %2 = call double (i32, ...) @vdsum(i32 noundef 2, double noundef 1.000000e+00, double noundef 2.000000e+00)
  %3 = fptosi double %2 to i32
  %4 = add nsw i32 %1, %3
  %5 = call i64 (i32, ...) @vlsum(i32 noundef 1, i64 noundef 5)
  %6 = trunc i64 %5 to i32
  %7 = add nsw i32 %4, %6
  ret i32 %7
}

; Function Attrs: nofree norecurse nosync nounwind readonly uwtable
define dso_local i32 @gsum() local_unnamed_addr {
  br label %12

1:                                                ; preds = %12
  %2 = load i32, i32* @g, align 4
  %3 = and i32 %2, 3
  %4 = getelementptr inbounds [4 x i32], [4 x i32]* @tbl, i32 0, i32 %3
  %5 = load i32, i32* %4, align 4
  %6 = add nsw i32 %5, %18
  %7 = load i8*, i8** @str, align 4
  %8 = getelementptr inbounds i8, i8* %7, i32 1
  %9 = load i8, i8* %8, align 1
  %10 = sext i8 %9 to i32
  %11 = add nsw i32 %6, %10
  ret i32 %11

12:                                               ; preds = %0, %12
  %13 = phi i32 [ 0, %0 ], [ %19, %12 ]
  %14 = phi i32 [ 0, %0 ], [ %18, %12 ]
  %15 = getelementptr inbounds [10 x i16], [10 x i16]* @gs, i32 0, i32 %13
  %16 = load i16, i16* %15, align 2
  %17 = sext i16 %16 to i32
  %18 = add nsw i32 %14, %17
  %19 = add nuw nsw i32 %13, 1
  %20 = icmp eq i32 %19, 10
  br i1 %20, label %1, label %12
}

; Function Attrs: nofree norecurse nosync nounwind uwtable
define dso_local void @copyarr(i32* nocapture noundef writeonly %0, i32* nocapture noundef readonly %1, i32 noundef %2) local_unnamed_addr {
  %4 = icmp eq i32 %2, 0
  br i1 %4, label %14, label %5

5:                                                ; preds = %3, %5
  %6 = phi i32 [ %9, %5 ], [ %2, %3 ]
  %7 = phi i32* [ %10, %5 ], [ %1, %3 ]
  %8 = phi i32* [ %12, %5 ], [ %0, %3 ]
  %9 = add nsw i32 %6, -1
  %10 = getelementptr inbounds i32, i32* %7, i32 1
  %11 = load i32, i32* %7, align 4
  %12 = getelementptr inbounds i32, i32* %8, i32 1
  store i32 %11, i32* %8, align 4
  %13 = icmp eq i32 %9, 0
  br i1 %13, label %14, label %5

14:                                               ; preds = %5, %3
  ret void
}

; Function Attrs: nofree norecurse nosync nounwind readonly uwtable
define dso_local i32 @strl(i8* nocapture noundef readonly %0) local_unnamed_addr {
  %2 = load i8, i8* %0, align 1
  %3 = icmp eq i8 %2, 0
  br i1 %3, label %11, label %4

4:                                                ; preds = %1, %4
  %5 = phi i32 [ %8, %4 ], [ 0, %1 ]
  %6 = phi i8* [ %7, %4 ], [ %0, %1 ]
  %7 = getelementptr inbounds i8, i8* %6, i32 1
  %8 = add nuw nsw i32 %5, 1
  %9 = load i8, i8* %7, align 1
  %10 = icmp eq i8 %9, 0
  br i1 %10, label %11, label %4

11:                                               ; preds = %4, %1
  %12 = phi i32 [ 0, %1 ], [ %8, %4 ]
  ret i32 %12
}

; Function Attrs: nofree nosync nounwind readnone uwtable
define dso_local i32 @local_arr(i32 noundef %0) local_unnamed_addr {
  %2 = alloca [16 x i32], align 4
  %3 = bitcast [16 x i32]* %2 to i8*
  call void @llvm.lifetime.start.p0i8(i64 64, i8* nonnull %3)
  br label %8

4:                                                ; preds = %8
  %5 = and i32 %0, 15
  %6 = getelementptr inbounds [16 x i32], [16 x i32]* %2, i32 0, i32 %5
  %7 = load i32, i32* %6, align 4
  call void @llvm.lifetime.end.p0i8(i64 64, i8* nonnull %3)
  ret i32 %7

8:                                                ; preds = %1, %8
  %9 = phi i32 [ 0, %1 ], [ %12, %8 ]
  %10 = mul nsw i32 %9, %0
  %11 = getelementptr inbounds [16 x i32], [16 x i32]* %2, i32 0, i32 %9
  store i32 %10, i32* %11, align 4
  %12 = add nuw nsw i32 %9, 1
  %13 = icmp eq i32 %12, 16
  br i1 %13, label %4, label %8
}

; Function Attrs: nounwind uwtable
define dso_local i32 @callfp(i32 noundef %0) local_unnamed_addr {
  %2 = load i32 (i32)*, i32 (i32)** @fp, align 4
  %3 = call i32 %2(i32 noundef %0)
  %4 = call i32 @fib(i32 noundef %0)
  %5 = add nsw i32 %4, %3
  ret i32 %5
}

; Function Attrs: mustprogress nofree norecurse nosync nounwind readnone uwtable willreturn
define dso_local i64 @calll(i64 noundef %0) local_unnamed_addr {
  %2 = add nsw i64 %0, 2
  ret i64 %2
}

; Function Attrs: nofree nosync nounwind readnone uwtable
define dso_local double @calld(double noundef %0) local_unnamed_addr {
  %2 = call i32 @fact(i32 noundef 3)
  %3 = sitofp i32 %2 to double
  %4 = fadd double %3, %0
  ret double %4
}

; Function Attrs: mustprogress nofree norecurse nosync nounwind readnone uwtable willreturn
define dso_local i32 @cond(i32 noundef %0, i32 noundef %1) local_unnamed_addr {
  %3 = icmp sgt i32 %0, %1
  %4 = icmp ne i32 %1, 0
  %5 = and i1 %3, %4
  br i1 %5, label %6, label %8

6:                                                ; preds = %2
  %7 = sdiv i32 %0, %1
  br label %11

8:                                                ; preds = %2
  %9 = icmp eq i32 %0, %1
  %10 = zext i1 %9 to i32
  br label %11

11:                                               ; preds = %8, %6
  %12 = phi i32 [ %7, %6 ], [ %10, %8 ]
  ret i32 %12
}

; Function Attrs: mustprogress nofree norecurse nosync nounwind readnone uwtable willreturn
define dso_local zeroext i8 @uc(i8 noundef zeroext %0, i8 noundef zeroext %1) local_unnamed_addr {
  %3 = icmp ugt i8 %0, %1
  %4 = sub i8 %0, %1
  %5 = sub i8 %1, %0
  %6 = select i1 %3, i8 %4, i8 %5
  ret i8 %6
}

; Function Attrs: mustprogress nofree norecurse nosync nounwind readnone uwtable willreturn
define dso_local signext i16 @ss(i16 noundef signext %0, i16 noundef signext %1) local_unnamed_addr {
  %3 = icmp slt i16 %0, %1
  %4 = select i1 %3, i16 %0, i16 %1
  ret i16 %4
}

; Function Attrs: nofree norecurse nosync nounwind readonly uwtable
define dso_local i32 @matrix([4 x i32]* nocapture noundef readonly %0) local_unnamed_addr {
  br label %2

2:                                                ; preds = %1, %6
  %3 = phi i32 [ 0, %1 ], [ %7, %6 ]
  %4 = phi i32 [ 0, %1 ], [ %17, %6 ]
  br label %9

5:                                                ; preds = %6
  ret i32 %17

6:                                                ; preds = %9
  %7 = add nuw nsw i32 %3, 1
  %8 = icmp eq i32 %7, 4
  br i1 %8, label %5, label %2

9:                                                ; preds = %2, %9
  %10 = phi i32 [ 0, %2 ], [ %18, %9 ]
  %11 = phi i32 [ %4, %2 ], [ %17, %9 ]
  %12 = getelementptr inbounds [4 x i32], [4 x i32]* %0, i32 %3, i32 %10
  %13 = load i32, i32* %12, align 4
  %14 = getelementptr inbounds [4 x i32], [4 x i32]* %0, i32 %10, i32 %3
  %15 = load i32, i32* %14, align 4
  %16 = mul nsw i32 %15, %13
  %17 = add nsw i32 %16, %11
  %18 = add nuw nsw i32 %10, 1
  %19 = icmp eq i32 %18, 4
  br i1 %19, label %6, label %9
}



