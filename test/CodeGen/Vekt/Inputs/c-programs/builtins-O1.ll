; ModuleID = 'builtins.c'
target datalayout = "e-p:32:32:32-i1:8:8-i8:8:8-i16:16:16-i32:32:32-i64:32:32-f32:32:32-f64:32:32-n32"

; Function Attrs: mustprogress nofree nosync nounwind readnone uwtable willreturn
define dso_local i32 @clz(i32 noundef %0) local_unnamed_addr {
  %2 = call i32 @llvm.ctlz.i32(i32 %0, i1 true)
  ret i32 %2
}

; Function Attrs: mustprogress nofree nosync nounwind readnone speculatable willreturn
declare i32 @llvm.ctlz.i32(i32, i1 immarg)

; Function Attrs: mustprogress nofree nosync nounwind readnone uwtable willreturn
define dso_local i32 @ctz(i32 noundef %0) local_unnamed_addr {
  %2 = call i32 @llvm.cttz.i32(i32 %0, i1 true)
  ret i32 %2
}

; Function Attrs: mustprogress nofree nosync nounwind readnone speculatable willreturn
declare i32 @llvm.cttz.i32(i32, i1 immarg)

; Function Attrs: mustprogress nofree nosync nounwind readnone uwtable willreturn
define dso_local i32 @pop(i32 noundef %0) local_unnamed_addr {
  %2 = call i32 @llvm.ctpop.i32(i32 %0)
  ret i32 %2
}

; Function Attrs: mustprogress nofree nosync nounwind readnone speculatable willreturn
declare i32 @llvm.ctpop.i32(i32)

; Function Attrs: mustprogress nofree nosync nounwind readnone uwtable willreturn
define dso_local i32 @clzll(i64 noundef %0) local_unnamed_addr {
  %2 = call i64 @llvm.ctlz.i64(i64 %0, i1 true)
  %3 = trunc i64 %2 to i32
  ret i32 %3
}

; Function Attrs: mustprogress nofree nosync nounwind readnone speculatable willreturn
declare i64 @llvm.ctlz.i64(i64, i1 immarg)

; Function Attrs: mustprogress nofree nosync nounwind readnone uwtable willreturn
define dso_local i32 @ctzll(i64 noundef %0) local_unnamed_addr {
  %2 = call i64 @llvm.cttz.i64(i64 %0, i1 true)
  %3 = trunc i64 %2 to i32
  ret i32 %3
}

; Function Attrs: mustprogress nofree nosync nounwind readnone speculatable willreturn
declare i64 @llvm.cttz.i64(i64, i1 immarg)

; Function Attrs: mustprogress nofree nosync nounwind readnone uwtable willreturn
define dso_local i32 @popll(i64 noundef %0) local_unnamed_addr {
  %2 = call i64 @llvm.ctpop.i64(i64 %0)
  %3 = trunc i64 %2 to i32
  ret i32 %3
}

; Function Attrs: mustprogress nofree nosync nounwind readnone speculatable willreturn
declare i64 @llvm.ctpop.i64(i64)

; Function Attrs: mustprogress nofree nosync nounwind readnone uwtable willreturn
define dso_local i32 @parity(i32 noundef %0) local_unnamed_addr {
  %2 = call i32 @llvm.ctpop.i32(i32 %0)
  %3 = and i32 %2, 1
  ret i32 %3
}

; Function Attrs: mustprogress nofree nosync nounwind readnone uwtable willreturn
define dso_local i32 @parityll(i64 noundef %0) local_unnamed_addr {
  %2 = call i64 @llvm.ctpop.i64(i64 %0)
  %3 = trunc i64 %2 to i32
  %4 = and i32 %3, 1
  ret i32 %4
}

; Function Attrs: mustprogress nofree nosync nounwind readnone uwtable willreturn
define dso_local i32 @ffs(i32 noundef %0) local_unnamed_addr {
  %2 = call i32 @llvm.cttz.i32(i32 %0, i1 true)
  %3 = add nuw nsw i32 %2, 1
  %4 = icmp eq i32 %0, 0
  %5 = select i1 %4, i32 0, i32 %3
  ret i32 %5
}

; Function Attrs: mustprogress nofree nosync nounwind readnone uwtable willreturn
define dso_local i32 @clrsb(i32 noundef %0) local_unnamed_addr {
  %2 = ashr i32 %0, 31
  %3 = xor i32 %2, %0
  %4 = call i32 @llvm.ctlz.i32(i32 %3, i1 false)
  %5 = add nsw i32 %4, -1
  ret i32 %5
}

; Function Attrs: mustprogress nofree nosync nounwind readnone uwtable willreturn
define dso_local i32 @bswap(i32 noundef %0) local_unnamed_addr {
  %2 = call i32 @llvm.bswap.i32(i32 %0)
  ret i32 %2
}

; Function Attrs: mustprogress nofree nosync nounwind readnone speculatable willreturn
declare i32 @llvm.bswap.i32(i32)

; Function Attrs: mustprogress nofree nosync nounwind readnone uwtable willreturn
define dso_local zeroext i16 @bswap16(i16 noundef zeroext %0) local_unnamed_addr {
  %2 = call i16 @llvm.bswap.i16(i16 %0)
  ret i16 %2
}

; Function Attrs: mustprogress nofree nosync nounwind readnone speculatable willreturn
declare i16 @llvm.bswap.i16(i16)

; Function Attrs: mustprogress nofree nosync nounwind readnone uwtable willreturn
define dso_local i64 @bswap64(i64 noundef %0) local_unnamed_addr {
  %2 = call i64 @llvm.bswap.i64(i64 %0)
  ret i64 %2
}

; Function Attrs: mustprogress nofree nosync nounwind readnone speculatable willreturn
declare i64 @llvm.bswap.i64(i64)

; Function Attrs: mustprogress nofree nosync nounwind readnone uwtable willreturn
define dso_local i32 @bitrev(i32 noundef %0) local_unnamed_addr {
  %2 = call i32 @llvm.bitreverse.i32(i32 %0)
  ret i32 %2
}

; Function Attrs: mustprogress nofree nosync nounwind readnone speculatable willreturn
declare i32 @llvm.bitreverse.i32(i32)

; Function Attrs: mustprogress nofree nosync nounwind readnone uwtable willreturn
define dso_local zeroext i16 @bitrev16(i16 noundef zeroext %0) local_unnamed_addr {
  %2 = call i16 @llvm.bitreverse.i16(i16 %0)
  ret i16 %2
}

; Function Attrs: mustprogress nofree nosync nounwind readnone speculatable willreturn
declare i16 @llvm.bitreverse.i16(i16)

; Function Attrs: mustprogress nofree norecurse nosync nounwind readnone uwtable willreturn
define dso_local i32 @expect(i32 noundef %0) local_unnamed_addr {
  %2 = icmp sgt i32 %0, 10
  %3 = select i1 %2, i32 1, i32 2
  ret i32 %3
}

; Function Attrs: mustprogress nofree nosync nounwind uwtable willreturn
define dso_local i32 @unreach(i32 noundef %0) local_unnamed_addr {
  %2 = icmp eq i32 %0, 3
  br i1 %2, label %5, label %3

3:                                                ; preds = %1
  %4 = icmp eq i32 %0, 5
  call void @llvm.assume(i1 %4)
  br label %5

5:                                                ; preds = %1, %3
  %6 = phi i32 [ 9, %3 ], [ 4, %1 ]
  ret i32 %6
}

; Function Attrs: nounwind uwtable
define dso_local void @trap(i32 noundef %0) local_unnamed_addr {
  %2 = icmp eq i32 %0, 0
  br i1 %2, label %4, label %3

3:                                                ; preds = %1
  call void @llvm.trap()
  unreachable

4:                                                ; preds = %1
  ret void
}

; Function Attrs: cold noreturn nounwind
declare void @llvm.trap()

; Function Attrs: nounwind uwtable
define dso_local void @dbgtrap(i32 noundef %0) local_unnamed_addr {
  %2 = icmp eq i32 %0, 0
  br i1 %2, label %4, label %3

3:                                                ; preds = %1
  call void @llvm.debugtrap()
  br label %4

4:                                                ; preds = %3, %1
  ret void
}

; Function Attrs: nounwind
declare void @llvm.debugtrap()

; Function Attrs: mustprogress nofree nosync nounwind uwtable willreturn
define dso_local void @mcpy(i8* nocapture noundef writeonly %0, i8* nocapture noundef readonly %1, i32 noundef %2) local_unnamed_addr {
  call void @llvm.memcpy.p0i8.p0i8.i32(i8* align 1 %0, i8* align 1 %1, i32 %2, i1 false)
  ret void
}

; Function Attrs: argmemonly mustprogress nofree nounwind willreturn
declare void @llvm.memcpy.p0i8.p0i8.i32(i8* noalias nocapture writeonly, i8* noalias nocapture readonly, i32, i1 immarg)

; Function Attrs: mustprogress nofree nosync nounwind uwtable willreturn
define dso_local void @mcpyc(i8* nocapture noundef writeonly %0, i8* nocapture noundef readonly %1) local_unnamed_addr {
  call void @llvm.memcpy.p0i8.p0i8.i32(i8* noundef nonnull align 1 dereferenceable(7) %0, i8* noundef nonnull align 1 dereferenceable(7) %1, i32 7, i1 false)
  %3 = getelementptr inbounds i8, i8* %0, i32 8
  call void @llvm.memcpy.p0i8.p0i8.i32(i8* noundef nonnull align 1 dereferenceable(64) %3, i8* noundef nonnull align 1 dereferenceable(64) %1, i32 64, i1 false)
  %4 = getelementptr inbounds i8, i8* %0, i32 100
  call void @llvm.memcpy.p0i8.p0i8.i32(i8* noundef nonnull align 1 dereferenceable(1000) %4, i8* noundef nonnull align 1 dereferenceable(1000) %1, i32 1000, i1 false)
  ret void
}

; Function Attrs: mustprogress nofree nosync nounwind uwtable willreturn writeonly
define dso_local void @mset(i8* nocapture noundef writeonly %0, i32 noundef %1, i32 noundef %2) local_unnamed_addr {
  %4 = trunc i32 %1 to i8
  call void @llvm.memset.p0i8.i32(i8* align 1 %0, i8 %4, i32 %2, i1 false)
  ret void
}

; Function Attrs: argmemonly mustprogress nofree nounwind willreturn writeonly
declare void @llvm.memset.p0i8.i32(i8* nocapture writeonly, i8, i32, i1 immarg)

; Function Attrs: mustprogress nofree nosync nounwind uwtable willreturn writeonly
define dso_local void @msetc(i8* nocapture noundef writeonly %0, i32 noundef %1) local_unnamed_addr {
  call void @llvm.memset.p0i8.i32(i8* noundef nonnull align 1 dereferenceable(13) %0, i8 0, i32 13, i1 false)
  %3 = getelementptr inbounds i8, i8* %0, i32 20
  %4 = trunc i32 %1 to i8
  call void @llvm.memset.p0i8.i32(i8* noundef nonnull align 1 dereferenceable(5) %3, i8 %4, i32 5, i1 false)
  %5 = getelementptr inbounds i8, i8* %0, i32 40
  call void @llvm.memset.p0i8.i32(i8* noundef nonnull align 1 dereferenceable(300) %5, i8 -85, i32 300, i1 false)
  ret void
}

; Function Attrs: mustprogress nofree nosync nounwind uwtable willreturn
define dso_local void @mmove(i8* nocapture noundef writeonly %0, i8* nocapture noundef readonly %1, i32 noundef %2) local_unnamed_addr {
  call void @llvm.memmove.p0i8.p0i8.i32(i8* align 1 %0, i8* align 1 %1, i32 %2, i1 false)
  ret void
}

; Function Attrs: argmemonly mustprogress nofree nounwind willreturn
declare void @llvm.memmove.p0i8.p0i8.i32(i8* nocapture writeonly, i8* nocapture readonly, i32, i1 immarg)

; Function Attrs: mustprogress nofree nosync nounwind uwtable willreturn
define dso_local void @mmovec(i8* nocapture noundef %0) local_unnamed_addr {
  %2 = getelementptr inbounds i8, i8* %0, i32 1
  call void @llvm.memmove.p0i8.p0i8.i32(i8* noundef nonnull align 1 dereferenceable(15) %2, i8* noundef nonnull align 1 dereferenceable(15) %0, i32 15, i1 false)
  ret void
}

; Function Attrs: mustprogress nofree nounwind readonly uwtable willreturn
define dso_local i32 @slen(i8* nocapture noundef readonly %0) local_unnamed_addr {
  %2 = call i32 @strlen(i8* noundef nonnull dereferenceable(1) %0)
  ret i32 %2
}

; Function Attrs: argmemonly mustprogress nofree nounwind readonly willreturn
declare dso_local i32 @strlen(i8* nocapture noundef) local_unnamed_addr

; Function Attrs: mustprogress nofree norecurse nosync nounwind readnone uwtable willreturn
define dso_local i32 @slenc() local_unnamed_addr {
  ret i32 5
}

; Function Attrs: mustprogress nofree nounwind readonly uwtable willreturn
define dso_local i32 @mcmp(i8* nocapture noundef readonly %0, i8* nocapture noundef readonly %1, i32 noundef %2) local_unnamed_addr {
  %4 = call i32 @memcmp(i8* noundef %0, i8* noundef %1, i32 noundef %2)
  ret i32 %4
}

; Function Attrs: argmemonly mustprogress nofree nounwind readonly willreturn
declare dso_local i32 @memcmp(i8* nocapture noundef, i8* nocapture noundef, i32 noundef) local_unnamed_addr

; Function Attrs: mustprogress nofree nounwind readonly uwtable willreturn
define dso_local i32 @mcmpc(i8* nocapture noundef readonly %0, i8* nocapture noundef readonly %1) local_unnamed_addr {
  %3 = call i32 @memcmp(i8* noundef nonnull dereferenceable(4) %0, i8* noundef nonnull dereferenceable(4) %1, i32 noundef 4)
  %4 = icmp eq i32 %3, 0
  %5 = zext i1 %4 to i32
  ret i32 %5
}

; Function Attrs: mustprogress nofree nounwind readonly uwtable willreturn
define dso_local i32 @scmp(i8* nocapture noundef readonly %0, i8* nocapture noundef readonly %1) local_unnamed_addr {
  %3 = call i32 @strcmp(i8* noundef nonnull dereferenceable(1) %0, i8* noundef nonnull dereferenceable(1) %1)
  ret i32 %3
}

; Function Attrs: argmemonly mustprogress nofree nounwind readonly willreturn
declare dso_local i32 @strcmp(i8* nocapture noundef, i8* nocapture noundef) local_unnamed_addr

; Function Attrs: mustprogress nofree nounwind uwtable willreturn
define dso_local i8* @scpy(i8* noundef returned %0, i8* nocapture noundef readonly %1) local_unnamed_addr {
  %3 = call i8* @strcpy(i8* noundef nonnull dereferenceable(1) %0, i8* noundef nonnull dereferenceable(1) %1)
  ret i8* %0
}

; Function Attrs: argmemonly mustprogress nofree nounwind willreturn
declare dso_local i8* @strcpy(i8* noalias noundef returned writeonly, i8* noalias nocapture noundef readonly) local_unnamed_addr

; Function Attrs: mustprogress nofree nosync nounwind readnone uwtable willreturn
define dso_local i32 @abs_(i32 noundef %0) local_unnamed_addr {
  %2 = call i32 @llvm.abs.i32(i32 %0, i1 true)
  ret i32 %2
}

; Function Attrs: mustprogress nofree nosync nounwind readnone uwtable willreturn
define dso_local i64 @llabs_(i64 noundef %0) local_unnamed_addr {
  %2 = call i64 @llvm.abs.i64(i64 %0, i1 true)
  ret i64 %2
}

; Function Attrs: mustprogress nofree nosync nounwind uwtable willreturn writeonly
define dso_local i32 @addo(i32 noundef %0, i32 noundef %1, i32* nocapture noundef writeonly %2) local_unnamed_addr {
  %4 = call { i32, i1 } @llvm.sadd.with.overflow.i32(i32 %0, i32 %1)
  %5 = extractvalue { i32, i1 } %4, 1
  %6 = extractvalue { i32, i1 } %4, 0
  store i32 %6, i32* %2, align 4
  %7 = zext i1 %5 to i32
  ret i32 %7
}

; Function Attrs: mustprogress nofree nosync nounwind readnone speculatable willreturn
declare { i32, i1 } @llvm.sadd.with.overflow.i32(i32, i32)

; Function Attrs: mustprogress nofree nosync nounwind uwtable willreturn writeonly
define dso_local i32 @mulo(i32 noundef %0, i32 noundef %1, i32* nocapture noundef writeonly %2) local_unnamed_addr {
  %4 = call { i32, i1 } @llvm.smul.with.overflow.i32(i32 %0, i32 %1)
  %5 = extractvalue { i32, i1 } %4, 1
  %6 = extractvalue { i32, i1 } %4, 0
  store i32 %6, i32* %2, align 4
  %7 = zext i1 %5 to i32
  ret i32 %7
}

; Function Attrs: mustprogress nofree nosync nounwind readnone speculatable willreturn
declare { i32, i1 } @llvm.smul.with.overflow.i32(i32, i32)

; Function Attrs: mustprogress nofree nosync nounwind uwtable willreturn writeonly
define dso_local i32 @umulo(i32 noundef %0, i32 noundef %1, i32* nocapture noundef writeonly %2) local_unnamed_addr {
  %4 = call { i32, i1 } @llvm.umul.with.overflow.i32(i32 %0, i32 %1)
  %5 = extractvalue { i32, i1 } %4, 1
  %6 = extractvalue { i32, i1 } %4, 0
  store i32 %6, i32* %2, align 4
  %7 = zext i1 %5 to i32
  ret i32 %7
}

; Function Attrs: mustprogress nofree nosync nounwind readnone speculatable willreturn
declare { i32, i1 } @llvm.umul.with.overflow.i32(i32, i32)

; Function Attrs: mustprogress nofree nosync nounwind uwtable willreturn writeonly
define dso_local i32 @subo64(i64 noundef %0, i64 noundef %1, i64* nocapture noundef writeonly %2) local_unnamed_addr {
  %4 = call { i64, i1 } @llvm.ssub.with.overflow.i64(i64 %0, i64 %1)
  %5 = extractvalue { i64, i1 } %4, 1
  %6 = extractvalue { i64, i1 } %4, 0
  store i64 %6, i64* %2, align 4
  %7 = zext i1 %5 to i32
  ret i32 %7
}

; Function Attrs: mustprogress nofree nosync nounwind readnone speculatable willreturn
declare { i64, i1 } @llvm.ssub.with.overflow.i64(i64, i64)

; Function Attrs: mustprogress nofree nosync nounwind uwtable willreturn writeonly
define dso_local i32 @umulo64(i64 noundef %0, i64 noundef %1, i64* nocapture noundef writeonly %2) local_unnamed_addr {
  %4 = call { i64, i1 } @llvm.umul.with.overflow.i64(i64 %0, i64 %1)
  %5 = extractvalue { i64, i1 } %4, 1
  %6 = extractvalue { i64, i1 } %4, 0
  store i64 %6, i64* %2, align 4
  %7 = zext i1 %5 to i32
  ret i32 %7
}

; Function Attrs: mustprogress nofree nosync nounwind readnone speculatable willreturn
declare { i64, i1 } @llvm.umul.with.overflow.i64(i64, i64)

; Function Attrs: mustprogress nofree nosync nounwind readnone uwtable willreturn
define dso_local i8* @frame() local_unnamed_addr {
  %1 = call i8* @llvm.frameaddress.p0i8(i32 0)
  ret i8* %1
}

; Function Attrs: mustprogress nofree nosync nounwind readnone willreturn
declare i8* @llvm.frameaddress.p0i8(i32 immarg)

; Function Attrs: mustprogress nofree nosync nounwind readnone uwtable willreturn
define dso_local i8* @ret() local_unnamed_addr {
  %1 = call i8* @llvm.returnaddress(i32 0)
  ret i8* %1
}

; Function Attrs: mustprogress nofree nosync nounwind readnone willreturn
declare i8* @llvm.returnaddress(i32 immarg)

; Function Attrs: mustprogress nofree nosync nounwind readnone uwtable willreturn
define dso_local i32 @constp(i32 noundef %0) local_unnamed_addr {
  ret i32 0
}

; Function Attrs: mustprogress nofree nosync nounwind uwtable willreturn
define dso_local void @prefetch(i32* nocapture noundef readonly %0) local_unnamed_addr {
  %2 = bitcast i32* %0 to i8*
  call void @llvm.prefetch.p0i8(i8* %2, i32 0, i32 3, i32 1)
  ret void
}

; Function Attrs: inaccessiblemem_or_argmemonly mustprogress nofree nosync nounwind willreturn
declare void @llvm.prefetch.p0i8(i8* nocapture readonly, i32 immarg, i32 immarg, i32)

; Function Attrs: mustprogress nofree nosync nounwind uwtable willreturn
define dso_local i8* @aa(i8* noundef returned %0) local_unnamed_addr {
  call void @llvm.assume(i1 true) [ "align"(i8* %0, i32 16) ]
  ret i8* %0
}

; Function Attrs: inaccessiblememonly mustprogress nofree nosync nounwind willreturn
declare void @llvm.assume(i1 noundef)

; Function Attrs: nofree nosync nounwind readnone speculatable willreturn
declare i32 @llvm.abs.i32(i32, i1 immarg)

; Function Attrs: nofree nosync nounwind readnone speculatable willreturn
declare i64 @llvm.abs.i64(i64, i1 immarg)



