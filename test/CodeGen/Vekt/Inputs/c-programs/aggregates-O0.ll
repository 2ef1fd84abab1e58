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

@pts = dso_local global [10 x %struct.pt] zeroinitializer, section "B,L,B,4", align 4
@cfntab = dso_local constant [3 x i32 (i32)*] [i32 (i32)* @id, i32 (i32)* @dbl, i32 (i32)* @sq], section "C,L,C,4", align 4
@fntab = dso_local global [3 x i32 (i32)*] zeroinitializer, section "B,L,B,4", align 4
@opsv = dso_local global [2 x %struct.ops] zeroinitializer, section "B,L,B,4", align 4

; Function Attrs: noinline nounwind optnone uwtable
define dso_local i32 @getbf(%struct.bf* noundef %0) {
  %2 = alloca %struct.bf*, align 4
  store %struct.bf* %0, %struct.bf** %2, align 4
  %3 = load %struct.bf*, %struct.bf** %2, align 4
  %4 = bitcast %struct.bf* %3 to i32*
  %5 = load i32, i32* %4, align 4
  %6 = shl i32 %5, 29
  %7 = ashr i32 %6, 29
  %8 = load %struct.bf*, %struct.bf** %2, align 4
  %9 = bitcast %struct.bf* %8 to i32*
  %10 = load i32, i32* %9, align 4
  %11 = lshr i32 %10, 3
  %12 = and i32 %11, 31
  %13 = add nsw i32 %7, %12
  %14 = load %struct.bf*, %struct.bf** %2, align 4
  %15 = bitcast %struct.bf* %14 to i32*
  %16 = load i32, i32* %15, align 4
  %17 = shl i32 %16, 17
  %18 = ashr i32 %17, 25
  %19 = add nsw i32 %13, %18
  %20 = load %struct.bf*, %struct.bf** %2, align 4
  %21 = bitcast %struct.bf* %20 to i32*
  %22 = load i32, i32* %21, align 4
  %23 = lshr i32 %22, 15
  %24 = and i32 %23, 1
  %25 = add nsw i32 %19, %24
  %26 = load %struct.bf*, %struct.bf** %2, align 4
  %27 = bitcast %struct.bf* %26 to i32*
  %28 = load i32, i32* %27, align 4
  %29 = lshr i32 %28, 16
  %30 = add nsw i32 %25, %29
  ret i32 %30
}

; Function Attrs: noinline nounwind optnone uwtable
define dso_local void @setbf(%struct.bf* noundef %0, i32 noundef %1) {
  %3 = alloca %struct.bf*, align 4
  %4 = alloca i32, align 4
  store %struct.bf* %0, %struct.bf** %3, align 4
  store i32 %1, i32* %4, align 4
  %5 = load i32, i32* %4, align 4
  %6 = load %struct.bf*, %struct.bf** %3, align 4
  %7 = bitcast %struct.bf* %6 to i32*
  %8 = load i32, i32* %7, align 4
  %9 = and i32 %5, 7
  %10 = and i32 %8, -8
  %11 = or i32 %10, %9
  store i32 %11, i32* %7, align 4
  %12 = shl i32 %9, 29
  %13 = ashr i32 %12, 29
  %14 = load i32, i32* %4, align 4
  %15 = load %struct.bf*, %struct.bf** %3, align 4
  %16 = bitcast %struct.bf* %15 to i32*
  %17 = load i32, i32* %16, align 4
  %18 = and i32 %14, 31
  %19 = shl i32 %18, 3
  %20 = and i32 %17, -249
  %21 = or i32 %20, %19
  store i32 %21, i32* %16, align 4
  %22 = load i32, i32* %4, align 4
  %23 = load %struct.bf*, %struct.bf** %3, align 4
  %24 = bitcast %struct.bf* %23 to i32*
  %25 = load i32, i32* %24, align 4
  %26 = and i32 %22, 127
  %27 = shl i32 %26, 8
  %28 = and i32 %25, -32513
  %29 = or i32 %28, %27
  store i32 %29, i32* %24, align 4
  %30 = shl i32 %26, 25
  %31 = ashr i32 %30, 25
  %32 = load i32, i32* %4, align 4
  %33 = load %struct.bf*, %struct.bf** %3, align 4
  %34 = bitcast %struct.bf* %33 to i32*
  %35 = load i32, i32* %34, align 4
  %36 = and i32 %32, 1
  %37 = shl i32 %36, 15
  %38 = and i32 %35, -32769
  %39 = or i32 %38, %37
  store i32 %39, i32* %34, align 4
  %40 = load i32, i32* %4, align 4
  %41 = load %struct.bf*, %struct.bf** %3, align 4
  %42 = bitcast %struct.bf* %41 to i32*
  %43 = load i32, i32* %42, align 4
  %44 = and i32 %40, 65535
  %45 = shl i32 %44, 16
  %46 = and i32 %43, 65535
  %47 = or i32 %46, %45
  store i32 %47, i32* %42, align 4
  %48 = load %struct.bf*, %struct.bf** %3, align 4
  %49 = bitcast %struct.bf* %48 to i32*
  %50 = load i32, i32* %49, align 4
  %51 = shl i32 %50, 17
  %52 = ashr i32 %51, 25
  %53 = add nsw i32 %52, 3
  %54 = load i32, i32* %49, align 4
  %55 = and i32 %53, 127
  %56 = shl i32 %55, 8
  %57 = and i32 %54, -32513
  %58 = or i32 %57, %56
  store i32 %58, i32* %49, align 4
  %59 = shl i32 %55, 25
  %60 = ashr i32 %59, 25
  ret void
}

; Function Attrs: noinline nounwind optnone uwtable
define dso_local i64 @getpbf(%struct.pbf* noundef %0) {
  %2 = alloca %struct.pbf*, align 4
  store %struct.pbf* %0, %struct.pbf** %2, align 4
  %3 = load %struct.pbf*, %struct.pbf** %2, align 4
  %4 = getelementptr inbounds %struct.pbf, %struct.pbf* %3, i32 0, i32 0
  %5 = load i8, i8* %4, align 1
  %6 = zext i8 %5 to i32
  %7 = load %struct.pbf*, %struct.pbf** %2, align 4
  %8 = getelementptr inbounds %struct.pbf, %struct.pbf* %7, i32 0, i32 1
  %9 = bitcast [9 x i8]* %8 to i72*
  %10 = load i72, i72* %9, align 1
  %11 = and i72 %10, 8191
  %12 = trunc i72 %11 to i32
  %13 = add nsw i32 %6, %12
  %14 = load %struct.pbf*, %struct.pbf** %2, align 4
  %15 = getelementptr inbounds %struct.pbf, %struct.pbf* %14, i32 0, i32 1
  %16 = bitcast [9 x i8]* %15 to i72*
  %17 = load i72, i72* %16, align 1
  %18 = shl i72 %17, 40
  %19 = ashr i72 %18, 53
  %20 = trunc i72 %19 to i32
  %21 = add nsw i32 %13, %20
  %22 = sext i32 %21 to i64
  %23 = load %struct.pbf*, %struct.pbf** %2, align 4
  %24 = getelementptr inbounds %struct.pbf, %struct.pbf* %23, i32 0, i32 1
  %25 = bitcast [9 x i8]* %24 to i72*
  %26 = load i72, i72* %25, align 1
  %27 = ashr i72 %26, 32
  %28 = trunc i72 %27 to i64
  %29 = add nsw i64 %22, %28
  ret i64 %29
}

; Function Attrs: noinline nounwind optnone uwtable
define dso_local void @setpbf(%struct.pbf* noundef %0, i64 noundef %1) {
  %3 = alloca %struct.pbf*, align 4
  %4 = alloca i64, align 8
  store %struct.pbf* %0, %struct.pbf** %3, align 4
  store i64 %1, i64* %4, align 8
  %5 = load i64, i64* %4, align 8
  %6 = trunc i64 %5 to i32
  %7 = load %struct.pbf*, %struct.pbf** %3, align 4
  %8 = getelementptr inbounds %struct.pbf, %struct.pbf* %7, i32 0, i32 1
  %9 = bitcast [9 x i8]* %8 to i72*
  %10 = zext i32 %6 to i72
  %11 = load i72, i72* %9, align 1
  %12 = and i72 %10, 8191
  %13 = and i72 %11, -8192
  %14 = or i72 %13, %12
  store i72 %14, i72* %9, align 1
  %15 = trunc i72 %12 to i32
  %16 = load i64, i64* %4, align 8
  %17 = trunc i64 %16 to i32
  %18 = load %struct.pbf*, %struct.pbf** %3, align 4
  %19 = getelementptr inbounds %struct.pbf, %struct.pbf* %18, i32 0, i32 1
  %20 = bitcast [9 x i8]* %19 to i72*
  %21 = zext i32 %17 to i72
  %22 = load i72, i72* %20, align 1
  %23 = and i72 %21, 524287
  %24 = shl i72 %23, 13
  %25 = and i72 %22, -4294959105
  %26 = or i72 %25, %24
  store i72 %26, i72* %20, align 1
  %27 = shl i72 %23, 53
  %28 = ashr i72 %27, 53
  %29 = trunc i72 %28 to i32
  %30 = load i64, i64* %4, align 8
  %31 = load %struct.pbf*, %struct.pbf** %3, align 4
  %32 = getelementptr inbounds %struct.pbf, %struct.pbf* %31, i32 0, i32 1
  %33 = bitcast [9 x i8]* %32 to i72*
  %34 = zext i64 %30 to i72
  %35 = load i72, i72* %33, align 1
  %36 = and i72 %34, 1099511627775
  %37 = shl i72 %36, 32
  %38 = and i72 %35, 4294967295
  %39 = or i72 %38, %37
  store i72 %39, i72* %33, align 1
  %40 = shl i72 %36, 32
  %41 = ashr i72 %40, 32
  %42 = trunc i72 %41 to i64
  ret void
}

; Function Attrs: noinline nounwind optnone uwtable
define dso_local i32 @getvbf(%struct.vbf* noundef %0) {
  %2 = alloca %struct.vbf*, align 4
  store %struct.vbf* %0, %struct.vbf** %2, align 4
  %3 = load %struct.vbf*, %struct.vbf** %2, align 4
  %4 = bitcast %struct.vbf* %3 to i16*
  %5 = load volatile i16, i16* %4, align 4
  %6 = and i16 %5, -16
  %7 = or i16 %6, 3
  store volatile i16 %7, i16* %4, align 4
  %8 = load %struct.vbf*, %struct.vbf** %2, align 4
  %9 = bitcast %struct.vbf* %8 to i16*
  %10 = load volatile i16, i16* %9, align 4
  %11 = and i16 %10, 15
  %12 = zext i16 %11 to i32
  %13 = load %struct.vbf*, %struct.vbf** %2, align 4
  %14 = bitcast %struct.vbf* %13 to i16*
  %15 = load volatile i16, i16* %14, align 4
  %16 = ashr i16 %15, 4
  %17 = sext i16 %16 to i32
  %18 = add nsw i32 %12, %17
  ret i32 %18
}

; Function Attrs: noinline nounwind optnone uwtable
define dso_local void @mksmall(%struct.small* noalias sret(%struct.small) align 2 %0, i32 noundef %1) {
  %3 = alloca i8*, align 4
  %4 = alloca i32, align 4
  %5 = bitcast %struct.small* %0 to i8*
  store i8* %5, i8** %3, align 4
  store i32 %1, i32* %4, align 4
  %6 = getelementptr inbounds %struct.small, %struct.small* %0, i32 0, i32 0
  %7 = load i32, i32* %4, align 4
  %8 = trunc i32 %7 to i16
  store i16 %8, i16* %6, align 2
  %9 = getelementptr inbounds %struct.small, %struct.small* %0, i32 0, i32 1
  %10 = load i32, i32* %4, align 4
  %11 = add nsw i32 %10, 1
  %12 = trunc i32 %11 to i8
  store i8 %12, i8* %9, align 2
  ret void
}

; Function Attrs: noinline nounwind optnone uwtable
define dso_local void @mkmid(%struct.mid* noalias sret(%struct.mid) align 4 %0, i32 noundef %1) {
  %3 = alloca i8*, align 4
  %4 = alloca i32, align 4
  %5 = bitcast %struct.mid* %0 to i8*
  store i8* %5, i8** %3, align 4
  store i32 %1, i32* %4, align 4
  %6 = getelementptr inbounds %struct.mid, %struct.mid* %0, i32 0, i32 0
  %7 = load i32, i32* %4, align 4
  store i32 %7, i32* %6, align 4
  %8 = getelementptr inbounds %struct.mid, %struct.mid* %0, i32 0, i32 1
  %9 = load i32, i32* %4, align 4
  %10 = sub nsw i32 0, %9
  store i32 %10, i32* %8, align 4
  ret void
}

; Function Attrs: noinline nounwind optnone uwtable
define dso_local void @mkbig(%struct.big* noalias sret(%struct.big) align 4 %0, i32 noundef %1) {
  %3 = alloca i8*, align 4
  %4 = alloca i32, align 4
  %5 = bitcast %struct.big* %0 to i8*
  store i8* %5, i8** %3, align 4
  store i32 %1, i32* %4, align 4
  %6 = bitcast %struct.big* %0 to i8*
  call void @llvm.memset.p0i8.i64(i8* align 4 %6, i8 0, i64 92, i1 false)
  %7 = getelementptr inbounds %struct.big, %struct.big* %0, i32 0, i32 0
  %8 = getelementptr inbounds [20 x i32], [20 x i32]* %7, i32 0, i32 0
  %9 = load i32, i32* %4, align 4
  store i32 %9, i32* %8, align 4
  %10 = load i32, i32* %4, align 4
  %11 = sext i32 %10 to i64
  %12 = getelementptr inbounds %struct.big, %struct.big* %0, i32 0, i32 1
  store i64 %11, i64* %12, align 4
  %13 = load i32, i32* %4, align 4
  %14 = trunc i32 %13 to i8
  %15 = getelementptr inbounds %struct.big, %struct.big* %0, i32 0, i32 2
  store i8 %14, i8* %15, align 4
  %16 = load i32, i32* %4, align 4
  %17 = getelementptr inbounds %struct.big, %struct.big* %0, i32 0, i32 0
  %18 = getelementptr inbounds [20 x i32], [20 x i32]* %17, i32 0, i32 19
  store i32 %16, i32* %18, align 4
  ret void
}

; Function Attrs: argmemonly nofree nounwind willreturn writeonly
declare void @llvm.memset.p0i8.i64(i8* nocapture writeonly, i8, i64, i1 immarg)

; Function Attrs: noinline nounwind optnone uwtable
define dso_local i32 @usesmall(%struct.small* noundef byval(%struct.small) align 4 %0, i32 %1, i32 %2, %struct.big* noundef byval(%struct.big) align 4 %3) {
  %5 = alloca %struct.mid, align 4
  %6 = getelementptr inbounds %struct.mid, %struct.mid* %5, i32 0, i32 0
  store i32 %1, i32* %6, align 4
  %7 = getelementptr inbounds %struct.mid, %struct.mid* %5, i32 0, i32 1
  store i32 %2, i32* %7, align 4
  %8 = getelementptr inbounds %struct.small, %struct.small* %0, i32 0, i32 0
  %9 = load i16, i16* %8, align 4
  %10 = sext i16 %9 to i32
  %11 = getelementptr inbounds %struct.small, %struct.small* %0, i32 0, i32 1
  %12 = load i8, i8* %11, align 2
  %13 = sext i8 %12 to i32
  %14 = add nsw i32 %10, %13
  %15 = getelementptr inbounds %struct.mid, %struct.mid* %5, i32 0, i32 0
  %16 = load i32, i32* %15, align 4
  %17 = add nsw i32 %14, %16
  %18 = getelementptr inbounds %struct.mid, %struct.mid* %5, i32 0, i32 1
  %19 = load i32, i32* %18, align 4
  %20 = add nsw i32 %17, %19
  %21 = getelementptr inbounds %struct.big, %struct.big* %3, i32 0, i32 0
  %22 = getelementptr inbounds [20 x i32], [20 x i32]* %21, i32 0, i32 3
  %23 = load i32, i32* %22, align 4
  %24 = add nsw i32 %20, %23
  %25 = getelementptr inbounds %struct.big, %struct.big* %3, i32 0, i32 2
  %26 = load i8, i8* %25, align 4
  %27 = sext i8 %26 to i32
  %28 = add nsw i32 %24, %27
  ret i32 %28
}

; Function Attrs: noinline nounwind optnone uwtable
define dso_local i32 @callall(i32 noundef %0) {
  %2 = alloca i32, align 4
  %3 = alloca %struct.small, align 4
  %4 = alloca %struct.mid, align 4
  %5 = alloca %struct.big, align 4
  store i32 %0, i32* %2, align 4
  %6 = load i32, i32* %2, align 4
  call void @mksmall(%struct.small* sret(%struct.small) align 2 %3, i32 noundef %6)
  %7 = load i32, i32* %2, align 4
  call void @mkmid(%struct.mid* sret(%struct.mid) align 4 %4, i32 noundef %7)
  %8 = load i32, i32* %2, align 4
  call void @mkbig(%struct.big* sret(%struct.big) align 4 %5, i32 noundef %8)
  %9 = getelementptr inbounds %struct.mid, %struct.mid* %4, i32 0, i32 0
  %10 = load i32, i32* %9, align 4
  %11 = getelementptr inbounds %struct.mid, %struct.mid* %4, i32 0, i32 1
  %12 = load i32, i32* %11, align 4
  %13 = call i32 @usesmall(%struct.small* noundef byval(%struct.small) align 4 %3, i32 %10, i32 %12, %struct.big* noundef byval(%struct.big) align 4 %5)
  ret i32 %13
}

; Function Attrs: noinline nounwind optnone uwtable
define dso_local void @copybig(%struct.big* noundef %0, %struct.big* noundef %1) {
  %3 = alloca %struct.big*, align 4
  %4 = alloca %struct.big*, align 4
  store %struct.big* %0, %struct.big** %3, align 4
  store %struct.big* %1, %struct.big** %4, align 4
  %5 = load %struct.big*, %struct.big** %3, align 4
  %6 = load %struct.big*, %struct.big** %4, align 4
  %7 = bitcast %struct.big* %5 to i8*
  %8 = bitcast %struct.big* %6 to i8*
  call void @llvm.memcpy.p0i8.p0i8.i32(i8* align 4 %7, i8* align 4 %8, i32 92, i1 false)
  ret void
}

; Function Attrs: argmemonly nofree nounwind willreturn
declare void @llvm.memcpy.p0i8.p0i8.i32(i8* noalias nocapture writeonly, i8* noalias nocapture readonly, i32, i1 immarg)

; Function Attrs: noinline nounwind optnone uwtable
define dso_local void @copysmall(%struct.small* noundef %0, %struct.small* noundef %1) {
  %3 = alloca %struct.small*, align 4
  %4 = alloca %struct.small*, align 4
  store %struct.small* %0, %struct.small** %3, align 4
  store %struct.small* %1, %struct.small** %4, align 4
  %5 = load %struct.small*, %struct.small** %3, align 4
  %6 = load %struct.small*, %struct.small** %4, align 4
  %7 = bitcast %struct.small* %5 to i8*
  %8 = bitcast %struct.small* %6 to i8*
  call void @llvm.memcpy.p0i8.p0i8.i32(i8* align 2 %7, i8* align 2 %8, i32 4, i1 false)
  ret void
}

; Function Attrs: noinline nounwind optnone uwtable
define dso_local i32 @unionpun(%union.u* noundef byval(%union.u) align 4 %0) {
  %2 = bitcast %union.u* %0 to [4 x i8]*
  %3 = getelementptr inbounds [4 x i8], [4 x i8]* %2, i32 0, i32 1
  %4 = load i8, i8* %3, align 1
  %5 = zext i8 %4 to i32
  %6 = bitcast %union.u* %0 to [2 x i16]*
  %7 = getelementptr inbounds [2 x i16], [2 x i16]* %6, i32 0, i32 1
  %8 = load i16, i16* %7, align 2
  %9 = sext i16 %8 to i32
  %10 = add nsw i32 %5, %9
  %11 = bitcast %union.u* %0 to i32*
  %12 = load i32, i32* %11, align 4
  %13 = add nsw i32 %10, %12
  ret i32 %13
}

; Function Attrs: noinline nounwind optnone uwtable
define dso_local void @mkunion(%union.u* noalias sret(%union.u) align 4 %0, float noundef %1) {
  %3 = alloca i8*, align 4
  %4 = alloca float, align 4
  %5 = bitcast %union.u* %0 to i8*
  store i8* %5, i8** %3, align 4
  store float %1, float* %4, align 4
  %6 = bitcast %union.u* %0 to i64*
  store i64 0, i64* %6, align 4
  %7 = load float, float* %4, align 4
  %8 = bitcast %union.u* %0 to float*
  store float %7, float* %8, align 4
  ret void
}

; Function Attrs: noinline nounwind optnone uwtable
define dso_local i32 @sumpts(i32 noundef %0) {
  %2 = alloca i32, align 4
  %3 = alloca i32, align 4
  %4 = alloca i32, align 4
  store i32 %0, i32* %2, align 4
  store i32 0, i32* %3, align 4
  store i32 0, i32* %4, align 4
  br label %5

5:                                                ; preds = %27, %1
  %6 = load i32, i32* %4, align 4
  %7 = load i32, i32* %2, align 4
  %8 = icmp slt i32 %6, %7
  br i1 %8, label %9, label %30

9:                                                ; preds = %5
  %10 = load i32, i32* %4, align 4
  %11 = getelementptr inbounds [10 x %struct.pt], [10 x %struct.pt]* @pts, i32 0, i32 %10
  %12 = getelementptr inbounds %struct.pt, %struct.pt* %11, i32 0, i32 0
  %13 = load i32, i32* %12, align 4
  %14 = load i32, i32* %4, align 4
  %15 = getelementptr inbounds [10 x %struct.pt], [10 x %struct.pt]* @pts, i32 0, i32 %14
  %16 = getelementptr inbounds %struct.pt, %struct.pt* %15, i32 0, i32 1
  %17 = load i32, i32* %16, align 4
  %18 = mul nsw i32 %13, %17
  %19 = load i32, i32* %4, align 4
  %20 = getelementptr inbounds [10 x %struct.pt], [10 x %struct.pt]* @pts, i32 0, i32 %19
  %21 = getelementptr inbounds %struct.pt, %struct.pt* %20, i32 0, i32 2
  %22 = load i8, i8* %21, align 4
  %23 = sext i8 %22 to i32
  %24 = add nsw i32 %18, %23
  %25 = load i32, i32* %3, align 4
  %26 = add nsw i32 %25, %24
  store i32 %26, i32* %3, align 4
  br label %27

27:                                               ; preds = %9
  %28 = load i32, i32* %4, align 4
  %29 = add nsw i32 %28, 1
  store i32 %29, i32* %4, align 4
  br label %5

30:                                               ; preds = %5
  %31 = load i32, i32* %3, align 4
  ret i32 %31
}

; Function Attrs: noinline nounwind optnone uwtable
define dso_local void @setpt(i32 noundef %0, i32 noundef %1) {
  %3 = alloca i32, align 4
  %4 = alloca i32, align 4
  store i32 %0, i32* %3, align 4
  store i32 %1, i32* %4, align 4
  %5 = load i32, i32* %4, align 4
  %6 = load i32, i32* %3, align 4
  %7 = getelementptr inbounds [10 x %struct.pt], [10 x %struct.pt]* @pts, i32 0, i32 %6
  %8 = getelementptr inbounds %struct.pt, %struct.pt* %7, i32 0, i32 0
  store i32 %5, i32* %8, align 4
  %9 = load i32, i32* %4, align 4
  %10 = trunc i32 %9 to i8
  %11 = load i32, i32* %3, align 4
  %12 = getelementptr inbounds [10 x %struct.pt], [10 x %struct.pt]* @pts, i32 0, i32 %11
  %13 = getelementptr inbounds %struct.pt, %struct.pt* %12, i32 0, i32 2
  store i8 %10, i8* %13, align 4
  ret void
}

; Function Attrs: noinline nounwind optnone uwtable
define dso_local i32 @ptrdiff(%struct.pt* noundef %0, %struct.pt* noundef %1) {
  %3 = alloca %struct.pt*, align 4
  %4 = alloca %struct.pt*, align 4
  store %struct.pt* %0, %struct.pt** %3, align 4
  store %struct.pt* %1, %struct.pt** %4, align 4
  %5 = load %struct.pt*, %struct.pt** %4, align 4
  %6 = load %struct.pt*, %struct.pt** %3, align 4
  %7 = ptrtoint %struct.pt* %5 to i32
  %8 = ptrtoint %struct.pt* %6 to i32
  %9 = sub i32 %7, %8
  %10 = sdiv exact i32 %9, 12
  ret i32 %10
}

; Function Attrs: noinline nounwind optnone uwtable
define dso_local i32 @ptrcmp(i32* noundef %0, i32* noundef %1) {
  %3 = alloca i32*, align 4
  %4 = alloca i32*, align 4
  store i32* %0, i32** %3, align 4
  store i32* %1, i32** %4, align 4
  %5 = load i32*, i32** %3, align 4
  %6 = load i32*, i32** %4, align 4
  %7 = icmp ult i32* %5, %6
  %8 = zext i1 %7 to i32
  %9 = load i32*, i32** %3, align 4
  %10 = load i32*, i32** %4, align 4
  %11 = icmp eq i32* %9, %10
  %12 = zext i1 %11 to i32
  %13 = mul nsw i32 %12, 2
  %14 = add nsw i32 %8, %13
  %15 = load i32*, i32** %3, align 4
  %16 = load i32*, i32** %4, align 4
  %17 = icmp uge i32* %15, %16
  %18 = zext i1 %17 to i32
  %19 = mul nsw i32 %18, 4
  %20 = add nsw i32 %14, %19
  ret i32 %20
}

; Function Attrs: noinline nounwind optnone uwtable
define dso_local i32* @ptrarith(i32* noundef %0, i32 noundef %1, i32 noundef %2) {
  %4 = alloca i32*, align 4
  %5 = alloca i32, align 4
  %6 = alloca i32, align 4
  store i32* %0, i32** %4, align 4
  store i32 %1, i32* %5, align 4
  store i32 %2, i32* %6, align 4
  %7 = load i32*, i32** %4, align 4
  %8 = load i32, i32* %5, align 4
  %9 = getelementptr inbounds i32, i32* %7, i32 %8
  %10 = load i32, i32* %6, align 4
  %11 = sub i32 0, %10
  %12 = getelementptr inbounds i32, i32* %9, i32 %11
  %13 = getelementptr inbounds i32, i32* %12, i32 3
  ret i32* %13
}

; Function Attrs: noinline nounwind optnone uwtable
define dso_local i32 @ptoi(i8* noundef %0) {
  %2 = alloca i8*, align 4
  store i8* %0, i8** %2, align 4
  %3 = load i8*, i8** %2, align 4
  %4 = ptrtoint i8* %3 to i32
  ret i32 %4
}

; Function Attrs: noinline nounwind optnone uwtable
define dso_local i32 @id(i32 noundef %0) {
  %2 = alloca i32, align 4
  store i32 %0, i32* %2, align 4
  %3 = load i32, i32* %2, align 4
  ret i32 %3
}

; Function Attrs: noinline nounwind optnone uwtable
define dso_local i32 @dbl(i32 noundef %0) {
  %2 = alloca i32, align 4
  store i32 %0, i32* %2, align 4
  %3 = load i32, i32* %2, align 4
  %4 = mul nsw i32 %3, 2
  ret i32 %4
}

; Function Attrs: noinline nounwind optnone uwtable
define internal i32 @sq(i32 noundef %0) {
  %2 = alloca i32, align 4
  store i32 %0, i32* %2, align 4
  %3 = load i32, i32* %2, align 4
  %4 = load i32, i32* %2, align 4
  %5 = mul nsw i32 %3, %4
  ret i32 %5
}

; Function Attrs: noinline nounwind optnone uwtable
define dso_local i32 @calltab(i32 noundef %0, i32 noundef %1) {
  %3 = alloca i32, align 4
  %4 = alloca i32, align 4
  store i32 %0, i32* %3, align 4
  store i32 %1, i32* %4, align 4
  %5 = load i32, i32* %3, align 4
  %6 = srem i32 %5, 3
  %7 = getelementptr inbounds [3 x i32 (i32)*], [3 x i32 (i32)*]* @cfntab, i32 0, i32 %6
  %8 = load i32 (i32)*, i32 (i32)** %7, align 4
  %9 = load i32, i32* %4, align 4
  %10 = call i32 %8(i32 noundef %9)
  %11 = load i32, i32* %3, align 4
  %12 = and i32 %11, 1
  %13 = getelementptr inbounds [3 x i32 (i32)*], [3 x i32 (i32)*]* @fntab, i32 0, i32 %12
  %14 = load i32 (i32)*, i32 (i32)** %13, align 4
  %15 = icmp ne i32 (i32)* %14, null
  br i1 %15, label %16, label %23

16:                                               ; preds = %2
  %17 = load i32, i32* %3, align 4
  %18 = and i32 %17, 1
  %19 = getelementptr inbounds [3 x i32 (i32)*], [3 x i32 (i32)*]* @fntab, i32 0, i32 %18
  %20 = load i32 (i32)*, i32 (i32)** %19, align 4
  %21 = load i32, i32* %4, align 4
  %22 = call i32 %20(i32 noundef %21)
  br label %24

23:                                               ; preds = %2
  br label %24

24:                                               ; preds = %23, %16
  %25 = phi i32 [ %22, %16 ], [ 0, %23 ]
  %26 = add nsw i32 %10, %25
  ret i32 %26
}

; Function Attrs: noinline nounwind optnone uwtable
define dso_local i32 @apply(i32 (i32, i32)* noundef %0, i32 noundef %1, i32 noundef %2) {
  %4 = alloca i32 (i32, i32)*, align 4
  %5 = alloca i32, align 4
  %6 = alloca i32, align 4
  store i32 (i32, i32)* %0, i32 (i32, i32)** %4, align 4
  store i32 %1, i32* %5, align 4
  store i32 %2, i32* %6, align 4
  %7 = load i32 (i32, i32)*, i32 (i32, i32)** %4, align 4
  %8 = load i32, i32* %5, align 4
  %9 = load i32, i32* %6, align 4
  %10 = call i32 %7(i32 noundef %8, i32 noundef %9)
  ret i32 %10
}

; Function Attrs: noinline nounwind optnone uwtable
define dso_local i32 @applyops(i32 noundef %0, i32 noundef %1) {
  %3 = alloca i32, align 4
  %4 = alloca i32, align 4
  store i32 %0, i32* %3, align 4
  store i32 %1, i32* %4, align 4
  %5 = load i32, i32* %3, align 4
  %6 = getelementptr inbounds [2 x %struct.ops], [2 x %struct.ops]* @opsv, i32 0, i32 %5
  %7 = getelementptr inbounds %struct.ops, %struct.ops* %6, i32 0, i32 0
  %8 = load i32 (i32, i32)*, i32 (i32, i32)** %7, align 4
  %9 = load i32, i32* %4, align 4
  %10 = load i32, i32* %3, align 4
  %11 = getelementptr inbounds [2 x %struct.ops], [2 x %struct.ops]* @opsv, i32 0, i32 %10
  %12 = getelementptr inbounds %struct.ops, %struct.ops* %11, i32 0, i32 1
  %13 = load i32, i32* %12, align 4
  %14 = call i32 %8(i32 noundef %9, i32 noundef %13)
  ret i32 %14
}

; Function Attrs: noinline nounwind optnone uwtable
define dso_local void @mknest(%struct.nest* noalias sret(%struct.nest) align 4 %0, %struct.nest* noundef byval(%struct.nest) align 4 %1) {
  %3 = alloca i8*, align 4
  %4 = bitcast %struct.nest* %0 to i8*
  store i8* %4, i8** %3, align 4
  %5 = getelementptr inbounds %struct.nest, %struct.nest* %1, i32 0, i32 0
  %6 = getelementptr inbounds %struct.pt, %struct.pt* %5, i32 0, i32 0
  %7 = load i32, i32* %6, align 4
  %8 = add nsw i32 %7, 1
  store i32 %8, i32* %6, align 4
  %9 = getelementptr inbounds %struct.nest, %struct.nest* %1, i32 0, i32 2
  %10 = bitcast %union.u* %9 to i32*
  %11 = load i32, i32* %10, align 4
  %12 = getelementptr inbounds %struct.nest, %struct.nest* %1, i32 0, i32 1
  %13 = getelementptr inbounds [2 x %struct.mid], [2 x %struct.mid]* %12, i32 0, i32 1
  %14 = getelementptr inbounds %struct.mid, %struct.mid* %13, i32 0, i32 1
  store i32 %11, i32* %14, align 4
  %15 = bitcast %struct.nest* %0 to i8*
  %16 = bitcast %struct.nest* %1 to i8*
  call void @llvm.memcpy.p0i8.p0i8.i32(i8* align 4 %15, i8* align 4 %16, i32 36, i1 false)
  ret void
}

; Function Attrs: noinline nounwind optnone uwtable
define dso_local i32 @getpk(%struct.pk* noundef %0) {
  %2 = alloca %struct.pk*, align 4
  store %struct.pk* %0, %struct.pk** %2, align 4
  %3 = load %struct.pk*, %struct.pk** %2, align 4
  %4 = getelementptr inbounds %struct.pk, %struct.pk* %3, i32 0, i32 1
  %5 = load i32, i32* %4, align 1
  %6 = load %struct.pk*, %struct.pk** %2, align 4
  %7 = getelementptr inbounds %struct.pk, %struct.pk* %6, i32 0, i32 2
  %8 = load i16, i16* %7, align 1
  %9 = sext i16 %8 to i32
  %10 = add nsw i32 %5, %9
  %11 = load %struct.pk*, %struct.pk** %2, align 4
  %12 = getelementptr inbounds %struct.pk, %struct.pk* %11, i32 0, i32 3
  %13 = load i64, i64* %12, align 1
  %14 = trunc i64 %13 to i32
  %15 = add nsw i32 %10, %14
  ret i32 %15
}

; Function Attrs: noinline nounwind optnone uwtable
define dso_local void @setpk(%struct.pk* noundef %0, i32 noundef %1) {
  %3 = alloca %struct.pk*, align 4
  %4 = alloca i32, align 4
  store %struct.pk* %0, %struct.pk** %3, align 4
  store i32 %1, i32* %4, align 4
  %5 = load i32, i32* %4, align 4
  %6 = load %struct.pk*, %struct.pk** %3, align 4
  %7 = getelementptr inbounds %struct.pk, %struct.pk* %6, i32 0, i32 1
  store i32 %5, i32* %7, align 1
  %8 = load i32, i32* %4, align 4
  %9 = trunc i32 %8 to i16
  %10 = load %struct.pk*, %struct.pk** %3, align 4
  %11 = getelementptr inbounds %struct.pk, %struct.pk* %10, i32 0, i32 2
  store i16 %9, i16* %11, align 1
  %12 = load i32, i32* %4, align 4
  %13 = sext i32 %12 to i64
  %14 = load %struct.pk*, %struct.pk** %3, align 4
  %15 = getelementptr inbounds %struct.pk, %struct.pk* %14, i32 0, i32 3
  store i64 %13, i64* %15, align 1
  ret void
}

; Function Attrs: noinline nounwind optnone uwtable
define dso_local i32 @sumflex(%struct.flex* noundef %0) {
  %2 = alloca %struct.flex*, align 4
  %3 = alloca i32, align 4
  %4 = alloca i32, align 4
  store %struct.flex* %0, %struct.flex** %2, align 4
  store i32 0, i32* %3, align 4
  store i32 0, i32* %4, align 4
  br label %5

5:                                                ; preds = %19, %1
  %6 = load i32, i32* %4, align 4
  %7 = load %struct.flex*, %struct.flex** %2, align 4
  %8 = getelementptr inbounds %struct.flex, %struct.flex* %7, i32 0, i32 0
  %9 = load i32, i32* %8, align 4
  %10 = icmp slt i32 %6, %9
  br i1 %10, label %11, label %22

11:                                               ; preds = %5
  %12 = load %struct.flex*, %struct.flex** %2, align 4
  %13 = getelementptr inbounds %struct.flex, %struct.flex* %12, i32 0, i32 1
  %14 = load i32, i32* %4, align 4
  %15 = getelementptr inbounds [0 x i32], [0 x i32]* %13, i32 0, i32 %14
  %16 = load i32, i32* %15, align 4
  %17 = load i32, i32* %3, align 4
  %18 = add nsw i32 %17, %16
  store i32 %18, i32* %3, align 4
  br label %19

19:                                               ; preds = %11
  %20 = load i32, i32* %4, align 4
  %21 = add nsw i32 %20, 1
  store i32 %21, i32* %4, align 4
  br label %5

22:                                               ; preds = %5
  %23 = load i32, i32* %3, align 4
  ret i32 %23
}



