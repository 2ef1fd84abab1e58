; ModuleID = 'builtins.c'
target datalayout = "e-p:32:32:32-i1:8:8-i8:8:8-i16:16:16-i32:32:32-i64:32:32-f32:32:32-f64:32:32-n32"

; Function Attrs: noinline nounwind optnone uwtable
define dso_local i32 @clz(i32 noundef %0) {
  %2 = alloca i32, align 4
  store i32 %0, i32* %2, align 4
  %3 = load i32, i32* %2, align 4
  %4 = call i32 @llvm.ctlz.i32(i32 %3, i1 true)
  ret i32 %4
}

; Function Attrs: nofree nosync nounwind readnone speculatable willreturn
declare i32 @llvm.ctlz.i32(i32, i1 immarg)

; Function Attrs: noinline nounwind optnone uwtable
define dso_local i32 @ctz(i32 noundef %0) {
  %2 = alloca i32, align 4
  store i32 %0, i32* %2, align 4
  %3 = load i32, i32* %2, align 4
  %4 = call i32 @llvm.cttz.i32(i32 %3, i1 true)
  ret i32 %4
}

; Function Attrs: nofree nosync nounwind readnone speculatable willreturn
declare i32 @llvm.cttz.i32(i32, i1 immarg)

; Function Attrs: noinline nounwind optnone uwtable
define dso_local i32 @pop(i32 noundef %0) {
  %2 = alloca i32, align 4
  store i32 %0, i32* %2, align 4
  %3 = load i32, i32* %2, align 4
  %4 = call i32 @llvm.ctpop.i32(i32 %3)
  ret i32 %4
}

; Function Attrs: nofree nosync nounwind readnone speculatable willreturn
declare i32 @llvm.ctpop.i32(i32)

; Function Attrs: noinline nounwind optnone uwtable
define dso_local i32 @clzll(i64 noundef %0) {
  %2 = alloca i64, align 8
  store i64 %0, i64* %2, align 8
  %3 = load i64, i64* %2, align 8
  %4 = call i64 @llvm.ctlz.i64(i64 %3, i1 true)
  %5 = trunc i64 %4 to i32
  ret i32 %5
}

; Function Attrs: nofree nosync nounwind readnone speculatable willreturn
declare i64 @llvm.ctlz.i64(i64, i1 immarg)

; Function Attrs: noinline nounwind optnone uwtable
define dso_local i32 @ctzll(i64 noundef %0) {
  %2 = alloca i64, align 8
  store i64 %0, i64* %2, align 8
  %3 = load i64, i64* %2, align 8
  %4 = call i64 @llvm.cttz.i64(i64 %3, i1 true)
  %5 = trunc i64 %4 to i32
  ret i32 %5
}

; Function Attrs: nofree nosync nounwind readnone speculatable willreturn
declare i64 @llvm.cttz.i64(i64, i1 immarg)

; Function Attrs: noinline nounwind optnone uwtable
define dso_local i32 @popll(i64 noundef %0) {
  %2 = alloca i64, align 8
  store i64 %0, i64* %2, align 8
  %3 = load i64, i64* %2, align 8
  %4 = call i64 @llvm.ctpop.i64(i64 %3)
  %5 = trunc i64 %4 to i32
  ret i32 %5
}

; Function Attrs: nofree nosync nounwind readnone speculatable willreturn
declare i64 @llvm.ctpop.i64(i64)

; Function Attrs: noinline nounwind optnone uwtable
define dso_local i32 @parity(i32 noundef %0) {
  %2 = alloca i32, align 4
  store i32 %0, i32* %2, align 4
  %3 = load i32, i32* %2, align 4
  %4 = call i32 @llvm.ctpop.i32(i32 %3)
  %5 = and i32 %4, 1
  ret i32 %5
}

; Function Attrs: noinline nounwind optnone uwtable
define dso_local i32 @parityll(i64 noundef %0) {
  %2 = alloca i64, align 8
  store i64 %0, i64* %2, align 8
  %3 = load i64, i64* %2, align 8
  %4 = call i64 @llvm.ctpop.i64(i64 %3)
  %5 = and i64 %4, 1
  %6 = trunc i64 %5 to i32
  ret i32 %6
}

; Function Attrs: noinline nounwind optnone uwtable
define dso_local i32 @ffs(i32 noundef %0) {
  %2 = alloca i32, align 4
  store i32 %0, i32* %2, align 4
  %3 = load i32, i32* %2, align 4
  %4 = call i32 @llvm.cttz.i32(i32 %3, i1 true)
  %5 = add i32 %4, 1
  %6 = icmp eq i32 %3, 0
  %7 = select i1 %6, i32 0, i32 %5
  ret i32 %7
}

; Function Attrs: noinline nounwind optnone uwtable
define dso_local i32 @clrsb(i32 noundef %0) {
  %2 = alloca i32, align 4
  store i32 %0, i32* %2, align 4
  %3 = load i32, i32* %2, align 4
  %4 = icmp slt i32 %3, 0
  %5 = xor i32 %3, -1
  %6 = select i1 %4, i32 %5, i32 %3
  %7 = call i32 @llvm.ctlz.i32(i32 %6, i1 false)
  %8 = sub i32 %7, 1
  ret i32 %8
}

; Function Attrs: noinline nounwind optnone uwtable
define dso_local i32 @bswap(i32 noundef %0) {
  %2 = alloca i32, align 4
  store i32 %0, i32* %2, align 4
  %3 = load i32, i32* %2, align 4
  %4 = call i32 @llvm.bswap.i32(i32 %3)
  ret i32 %4
}

; Function Attrs: nofree nosync nounwind readnone speculatable willreturn
declare i32 @llvm.bswap.i32(i32)

; Function Attrs: noinline nounwind optnone uwtable
define dso_local zeroext i16 @bswap16(i16 noundef zeroext %0) {
  %2 = alloca i16, align 2
  store i16 %0, i16* %2, align 2
  %3 = load i16, i16* %2, align 2
  %4 = call i16 @llvm.bswap.i16(i16 %3)
  ret i16 %4
}

; Function Attrs: nofree nosync nounwind readnone speculatable willreturn
declare i16 @llvm.bswap.i16(i16)

; Function Attrs: noinline nounwind optnone uwtable
define dso_local i64 @bswap64(i64 noundef %0) {
  %2 = alloca i64, align 8
  store i64 %0, i64* %2, align 8
  %3 = load i64, i64* %2, align 8
  %4 = call i64 @llvm.bswap.i64(i64 %3)
  ret i64 %4
}

; Function Attrs: nofree nosync nounwind readnone speculatable willreturn
declare i64 @llvm.bswap.i64(i64)

; Function Attrs: noinline nounwind optnone uwtable
define dso_local i32 @bitrev(i32 noundef %0) {
  %2 = alloca i32, align 4
  store i32 %0, i32* %2, align 4
  %3 = load i32, i32* %2, align 4
  %4 = call i32 @llvm.bitreverse.i32(i32 %3)
  ret i32 %4
}

; Function Attrs: nofree nosync nounwind readnone speculatable willreturn
declare i32 @llvm.bitreverse.i32(i32)

; Function Attrs: noinline nounwind optnone uwtable
define dso_local zeroext i16 @bitrev16(i16 noundef zeroext %0) {
  %2 = alloca i16, align 2
  store i16 %0, i16* %2, align 2
  %3 = load i16, i16* %2, align 2
  %4 = call i16 @llvm.bitreverse.i16(i16 %3)
  ret i16 %4
}

; Function Attrs: nofree nosync nounwind readnone speculatable willreturn
declare i16 @llvm.bitreverse.i16(i16)

; Function Attrs: noinline nounwind optnone uwtable
define dso_local i32 @expect(i32 noundef %0) {
  %2 = alloca i32, align 4
  %3 = alloca i32, align 4
  store i32 %0, i32* %3, align 4
  %4 = load i32, i32* %3, align 4
  %5 = icmp sgt i32 %4, 10
  br i1 %5, label %6, label %7

6:                                                ; preds = %1
  store i32 1, i32* %2, align 4
  br label %8

7:                                                ; preds = %1
  store i32 2, i32* %2, align 4
  br label %8

8:                                                ; preds = %7, %6
  %9 = load i32, i32* %2, align 4
  ret i32 %9
}

; Function Attrs: noinline nounwind optnone uwtable
define dso_local i32 @unreach(i32 noundef %0) {
  %2 = alloca i32, align 4
  %3 = alloca i32, align 4
  store i32 %0, i32* %3, align 4
  %4 = load i32, i32* %3, align 4
  %5 = icmp eq i32 %4, 3
  br i1 %5, label %6, label %7

6:                                                ; preds = %1
  store i32 4, i32* %2, align 4
  br label %12

7:                                                ; preds = %1
  %8 = load i32, i32* %3, align 4
  %9 = icmp eq i32 %8, 5
  br i1 %9, label %10, label %11

10:                                               ; preds = %7
  store i32 9, i32* %2, align 4
  br label %12

11:                                               ; preds = %7
  unreachable

12:                                               ; preds = %10, %6
  %13 = load i32, i32* %2, align 4
  ret i32 %13
}

; Function Attrs: noinline nounwind optnone uwtable
define dso_local void @trap(i32 noundef %0) {
  %2 = alloca i32, align 4
  store i32 %0, i32* %2, align 4
  %3 = load i32, i32* %2, align 4
  %4 = icmp ne i32 %3, 0
  br i1 %4, label %5, label %6

5:                                                ; preds = %1
  call void @llvm.trap()
  br label %6

6:                                                ; preds = %5, %1
  ret void
}

; Function Attrs: cold noreturn nounwind
declare void @llvm.trap()

; Function Attrs: noinline nounwind optnone uwtable
define dso_local void @dbgtrap(i32 noundef %0) {
  %2 = alloca i32, align 4
  store i32 %0, i32* %2, align 4
  %3 = load i32, i32* %2, align 4
  %4 = icmp ne i32 %3, 0
  br i1 %4, label %5, label %6

5:                                                ; preds = %1
  call void @llvm.debugtrap()
  br label %6

6:                                                ; preds = %5, %1
  ret void
}

; Function Attrs: nounwind
declare void @llvm.debugtrap()

; Function Attrs: noinline nounwind optnone uwtable
define dso_local void @mcpy(i8* noundef %0, i8* noundef %1, i32 noundef %2) {
  %4 = alloca i8*, align 4
  %5 = alloca i8*, align 4
  %6 = alloca i32, align 4
  store i8* %0, i8** %4, align 4
  store i8* %1, i8** %5, align 4
  store i32 %2, i32* %6, align 4
  %7 = load i8*, i8** %4, align 4
  %8 = load i8*, i8** %5, align 4
  %9 = load i32, i32* %6, align 4
  call void @llvm.memcpy.p0i8.p0i8.i32(i8* align 1 %7, i8* align 1 %8, i32 %9, i1 false)
  ret void
}

; Function Attrs: argmemonly nofree nounwind willreturn
declare void @llvm.memcpy.p0i8.p0i8.i32(i8* noalias nocapture writeonly, i8* noalias nocapture readonly, i32, i1 immarg)

; Function Attrs: noinline nounwind optnone uwtable
define dso_local void @mcpyc(i8* noundef %0, i8* noundef %1) {
  %3 = alloca i8*, align 4
  %4 = alloca i8*, align 4
  store i8* %0, i8** %3, align 4
  store i8* %1, i8** %4, align 4
  %5 = load i8*, i8** %3, align 4
  %6 = load i8*, i8** %4, align 4
  call void @llvm.memcpy.p0i8.p0i8.i32(i8* align 1 %5, i8* align 1 %6, i32 7, i1 false)
  %7 = load i8*, i8** %3, align 4
  %8 = getelementptr inbounds i8, i8* %7, i32 8
  %9 = load i8*, i8** %4, align 4
  call void @llvm.memcpy.p0i8.p0i8.i32(i8* align 1 %8, i8* align 1 %9, i32 64, i1 false)
  %10 = load i8*, i8** %3, align 4
  %11 = getelementptr inbounds i8, i8* %10, i32 100
  %12 = load i8*, i8** %4, align 4
  call void @llvm.memcpy.p0i8.p0i8.i32(i8* align 1 %11, i8* align 1 %12, i32 1000, i1 false)
  ret void
}

; Function Attrs: noinline nounwind optnone uwtable
define dso_local void @mset(i8* noundef %0, i32 noundef %1, i32 noundef %2) {
  %4 = alloca i8*, align 4
  %5 = alloca i32, align 4
  %6 = alloca i32, align 4
  store i8* %0, i8** %4, align 4
  store i32 %1, i32* %5, align 4
  store i32 %2, i32* %6, align 4
  %7 = load i8*, i8** %4, align 4
  %8 = load i32, i32* %5, align 4
  %9 = trunc i32 %8 to i8
  %10 = load i32, i32* %6, align 4
  call void @llvm.memset.p0i8.i32(i8* align 1 %7, i8 %9, i32 %10, i1 false)
  ret void
}

; Function Attrs: argmemonly nofree nounwind willreturn writeonly
declare void @llvm.memset.p0i8.i32(i8* nocapture writeonly, i8, i32, i1 immarg)

; Function Attrs: noinline nounwind optnone uwtable
define dso_local void @msetc(i8* noundef %0, i32 noundef %1) {
  %3 = alloca i8*, align 4
  %4 = alloca i32, align 4
  store i8* %0, i8** %3, align 4
  store i32 %1, i32* %4, align 4
  %5 = load i8*, i8** %3, align 4
  call void @llvm.memset.p0i8.i32(i8* align 1 %5, i8 0, i32 13, i1 false)
  %6 = load i8*, i8** %3, align 4
  %7 = getelementptr inbounds i8, i8* %6, i32 20
  %8 = load i32, i32* %4, align 4
  %9 = trunc i32 %8 to i8
  call void @llvm.memset.p0i8.i32(i8* align 1 %7, i8 %9, i32 5, i1 false)
  %10 = load i8*, i8** %3, align 4
  %11 = getelementptr inbounds i8, i8* %10, i32 40
  call void @llvm.memset.p0i8.i32(i8* align 1 %11, i8 -85, i32 300, i1 false)
  ret void
}

; Function Attrs: noinline nounwind optnone uwtable
define dso_local void @mmove(i8* noundef %0, i8* noundef %1, i32 noundef %2) {
  %4 = alloca i8*, align 4
  %5 = alloca i8*, align 4
  %6 = alloca i32, align 4
  store i8* %0, i8** %4, align 4
  store i8* %1, i8** %5, align 4
  store i32 %2, i32* %6, align 4
  %7 = load i8*, i8** %4, align 4
  %8 = load i8*, i8** %5, align 4
  %9 = load i32, i32* %6, align 4
  call void @llvm.memmove.p0i8.p0i8.i32(i8* align 1 %7, i8* align 1 %8, i32 %9, i1 false)
  ret void
}

; Function Attrs: argmemonly nofree nounwind willreturn
declare void @llvm.memmove.p0i8.p0i8.i32(i8* nocapture writeonly, i8* nocapture readonly, i32, i1 immarg)

; Function Attrs: noinline nounwind optnone uwtable
define dso_local void @mmovec(i8* noundef %0) {
  %2 = alloca i8*, align 4
  store i8* %0, i8** %2, align 4
  %3 = load i8*, i8** %2, align 4
  %4 = getelementptr inbounds i8, i8* %3, i32 1
  %5 = load i8*, i8** %2, align 4
  call void @llvm.memmove.p0i8.p0i8.i32(i8* align 1 %4, i8* align 1 %5, i32 15, i1 false)
  ret void
}

; Function Attrs: noinline nounwind optnone uwtable
define dso_local i32 @slen(i8* noundef %0) {
  %2 = alloca i8*, align 4
  store i8* %0, i8** %2, align 4
  %3 = load i8*, i8** %2, align 4
  %4 = call i32 @strlen(i8* noundef %3)
  ret i32 %4
}

; Function Attrs: nounwind
declare dso_local i32 @strlen(i8* noundef)

; Function Attrs: noinline nounwind optnone uwtable
define dso_local i32 @slenc() {
  ret i32 5
}

; Function Attrs: noinline nounwind optnone uwtable
define dso_local i32 @mcmp(i8* noundef %0, i8* noundef %1, i32 noundef %2) {
  %4 = alloca i8*, align 4
  %5 = alloca i8*, align 4
  %6 = alloca i32, align 4
  store i8* %0, i8** %4, align 4
  store i8* %1, i8** %5, align 4
  store i32 %2, i32* %6, align 4
  %7 = load i8*, i8** %4, align 4
  %8 = load i8*, i8** %5, align 4
  %9 = load i32, i32* %6, align 4
  %10 = call i32 @memcmp(i8* noundef %7, i8* noundef %8, i32 noundef %9)
  ret i32 %10
}

; Function Attrs: nounwind
declare dso_local i32 @memcmp(i8* noundef, i8* noundef, i32 noundef)

; Function Attrs: noinline nounwind optnone uwtable
define dso_local i32 @mcmpc(i8* noundef %0, i8* noundef %1) {
  %3 = alloca i8*, align 4
  %4 = alloca i8*, align 4
  store i8* %0, i8** %3, align 4
  store i8* %1, i8** %4, align 4
  %5 = load i8*, i8** %3, align 4
  %6 = load i8*, i8** %4, align 4
  %7 = call i32 @memcmp(i8* noundef %5, i8* noundef %6, i32 noundef 4)
  %8 = icmp eq i32 %7, 0
  %9 = zext i1 %8 to i32
  ret i32 %9
}

; Function Attrs: noinline nounwind optnone uwtable
define dso_local i32 @scmp(i8* noundef %0, i8* noundef %1) {
  %3 = alloca i8*, align 4
  %4 = alloca i8*, align 4
  store i8* %0, i8** %3, align 4
  store i8* %1, i8** %4, align 4
  %5 = load i8*, i8** %3, align 4
  %6 = load i8*, i8** %4, align 4
  %7 = call i32 @strcmp(i8* noundef %5, i8* noundef %6)
  ret i32 %7
}

; Function Attrs: nounwind
declare dso_local i32 @strcmp(i8* noundef, i8* noundef)

; Function Attrs: noinline nounwind optnone uwtable
define dso_local i8* @scpy(i8* noundef %0, i8* noundef %1) {
  %3 = alloca i8*, align 4
  %4 = alloca i8*, align 4
  store i8* %0, i8** %3, align 4
  store i8* %1, i8** %4, align 4
  %5 = load i8*, i8** %3, align 4
  %6 = load i8*, i8** %4, align 4
  %7 = call i8* @strcpy(i8* noundef %5, i8* noundef %6)
  ret i8* %7
}

; Function Attrs: nounwind
declare dso_local i8* @strcpy(i8* noundef, i8* noundef)

; Function Attrs: noinline nounwind optnone uwtable
define dso_local i32 @abs_(i32 noundef %0) {
  %2 = alloca i32, align 4
  store i32 %0, i32* %2, align 4
  %3 = load i32, i32* %2, align 4
  %4 = sub nsw i32 0, %3
  %5 = icmp slt i32 %3, 0
  %6 = select i1 %5, i32 %4, i32 %3
  ret i32 %6
}

; Function Attrs: noinline nounwind optnone uwtable
define dso_local i64 @llabs_(i64 noundef %0) {
  %2 = alloca i64, align 8
  store i64 %0, i64* %2, align 8
  %3 = load i64, i64* %2, align 8
  %4 = sub nsw i64 0, %3
  %5 = icmp slt i64 %3, 0
  %6 = select i1 %5, i64 %4, i64 %3
  ret i64 %6
}

; Function Attrs: noinline nounwind optnone uwtable
define dso_local i32 @addo(i32 noundef %0, i32 noundef %1, i32* noundef %2) {
  %4 = alloca i32, align 4
  %5 = alloca i32, align 4
  %6 = alloca i32*, align 4
  store i32 %0, i32* %4, align 4
  store i32 %1, i32* %5, align 4
  store i32* %2, i32** %6, align 4
  %7 = load i32, i32* %4, align 4
  %8 = load i32, i32* %5, align 4
  %9 = load i32*, i32** %6, align 4
  %10 = call { i32, i1 } @llvm.sadd.with.overflow.i32(i32 %7, i32 %8)
  %11 = extractvalue { i32, i1 } %10, 1
  %12 = extractvalue { i32, i1 } %10, 0
  store i32 %12, i32* %9, align 4
  %13 = zext i1 %11 to i32
  ret i32 %13
}

; Function Attrs: nofree nosync nounwind readnone speculatable willreturn
declare { i32, i1 } @llvm.sadd.with.overflow.i32(i32, i32)

; Function Attrs: noinline nounwind optnone uwtable
define dso_local i32 @mulo(i32 noundef %0, i32 noundef %1, i32* noundef %2) {
  %4 = alloca i32, align 4
  %5 = alloca i32, align 4
  %6 = alloca i32*, align 4
  store i32 %0, i32* %4, align 4
  store i32 %1, i32* %5, align 4
  store i32* %2, i32** %6, align 4
  %7 = load i32, i32* %4, align 4
  %8 = load i32, i32* %5, align 4
  %9 = load i32*, i32** %6, align 4
  %10 = call { i32, i1 } @llvm.smul.with.overflow.i32(i32 %7, i32 %8)
  %11 = extractvalue { i32, i1 } %10, 1
  %12 = extractvalue { i32, i1 } %10, 0
  store i32 %12, i32* %9, align 4
  %13 = zext i1 %11 to i32
  ret i32 %13
}

; Function Attrs: nofree nosync nounwind readnone speculatable willreturn
declare { i32, i1 } @llvm.smul.with.overflow.i32(i32, i32)

; Function Attrs: noinline nounwind optnone uwtable
define dso_local i32 @umulo(i32 noundef %0, i32 noundef %1, i32* noundef %2) {
  %4 = alloca i32, align 4
  %5 = alloca i32, align 4
  %6 = alloca i32*, align 4
  store i32 %0, i32* %4, align 4
  store i32 %1, i32* %5, align 4
  store i32* %2, i32** %6, align 4
  %7 = load i32, i32* %4, align 4
  %8 = load i32, i32* %5, align 4
  %9 = load i32*, i32** %6, align 4
  %10 = call { i32, i1 } @llvm.umul.with.overflow.i32(i32 %7, i32 %8)
  %11 = extractvalue { i32, i1 } %10, 1
  %12 = extractvalue { i32, i1 } %10, 0
  store i32 %12, i32* %9, align 4
  %13 = zext i1 %11 to i32
  ret i32 %13
}

; Function Attrs: nofree nosync nounwind readnone speculatable willreturn
declare { i32, i1 } @llvm.umul.with.overflow.i32(i32, i32)

; Function Attrs: noinline nounwind optnone uwtable
define dso_local i32 @subo64(i64 noundef %0, i64 noundef %1, i64* noundef %2) {
  %4 = alloca i64, align 8
  %5 = alloca i64, align 8
  %6 = alloca i64*, align 4
  store i64 %0, i64* %4, align 8
  store i64 %1, i64* %5, align 8
  store i64* %2, i64** %6, align 4
  %7 = load i64, i64* %4, align 8
  %8 = load i64, i64* %5, align 8
  %9 = load i64*, i64** %6, align 4
  %10 = call { i64, i1 } @llvm.ssub.with.overflow.i64(i64 %7, i64 %8)
  %11 = extractvalue { i64, i1 } %10, 1
  %12 = extractvalue { i64, i1 } %10, 0
  store i64 %12, i64* %9, align 4
  %13 = zext i1 %11 to i32
  ret i32 %13
}

; Function Attrs: nofree nosync nounwind readnone speculatable willreturn
declare { i64, i1 } @llvm.ssub.with.overflow.i64(i64, i64)

; Function Attrs: noinline nounwind optnone uwtable
define dso_local i32 @umulo64(i64 noundef %0, i64 noundef %1, i64* noundef %2) {
  %4 = alloca i64, align 8
  %5 = alloca i64, align 8
  %6 = alloca i64*, align 4
  store i64 %0, i64* %4, align 8
  store i64 %1, i64* %5, align 8
  store i64* %2, i64** %6, align 4
  %7 = load i64, i64* %4, align 8
  %8 = load i64, i64* %5, align 8
  %9 = load i64*, i64** %6, align 4
  %10 = call { i64, i1 } @llvm.umul.with.overflow.i64(i64 %7, i64 %8)
  %11 = extractvalue { i64, i1 } %10, 1
  %12 = extractvalue { i64, i1 } %10, 0
  store i64 %12, i64* %9, align 4
  %13 = zext i1 %11 to i32
  ret i32 %13
}

; Function Attrs: nofree nosync nounwind readnone speculatable willreturn
declare { i64, i1 } @llvm.umul.with.overflow.i64(i64, i64)

; Function Attrs: noinline nounwind optnone uwtable
define dso_local i8* @frame() {
  %1 = call i8* @llvm.frameaddress.p0i8(i32 0)
  ret i8* %1
}

; Function Attrs: nofree nosync nounwind readnone willreturn
declare i8* @llvm.frameaddress.p0i8(i32 immarg)

; Function Attrs: noinline nounwind optnone uwtable
define dso_local i8* @ret() {
  %1 = call i8* @llvm.returnaddress(i32 0)
  ret i8* %1
}

; Function Attrs: nofree nosync nounwind readnone willreturn
declare i8* @llvm.returnaddress(i32 immarg)

; Function Attrs: noinline nounwind optnone uwtable
define dso_local i32 @constp(i32 noundef %0) {
  %2 = alloca i32, align 4
  store i32 %0, i32* %2, align 4
  %3 = load i32, i32* %2, align 4
  %4 = call i1 @llvm.is.constant.i32(i32 %3)
  %5 = zext i1 %4 to i32
  ret i32 %5
}

; Function Attrs: convergent nofree nosync nounwind readnone willreturn
declare i1 @llvm.is.constant.i32(i32)

; Function Attrs: noinline nounwind optnone uwtable
define dso_local void @prefetch(i32* noundef %0) {
  %2 = alloca i32*, align 4
  store i32* %0, i32** %2, align 4
  %3 = load i32*, i32** %2, align 4
  %4 = bitcast i32* %3 to i8*
  call void @llvm.prefetch.p0i8(i8* %4, i32 0, i32 3, i32 1)
  ret void
}

; Function Attrs: inaccessiblemem_or_argmemonly nofree nosync nounwind willreturn
declare void @llvm.prefetch.p0i8(i8* nocapture readonly, i32 immarg, i32 immarg, i32)

; Function Attrs: noinline nounwind optnone uwtable
define dso_local i8* @aa(i8* noundef %0) {
  %2 = alloca i8*, align 4
  store i8* %0, i8** %2, align 4
  %3 = load i8*, i8** %2, align 4
  call void @llvm.assume(i1 true) [ "align"(i8* %3, i32 16) ]
  ret i8* %3
}

; Function Attrs: inaccessiblememonly nofree nosync nounwind willreturn
declare void @llvm.assume(i1 noundef)



