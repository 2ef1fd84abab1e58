target datalayout = "e-m:e-p270:32:32-p271:32:32-p272:64:64-i64:64-f80:128-n8:16:32:64-S128"
target triple = "x86_64-pc-linux-gnu"

%struct.S0 = type { i32, i32, i64, i32, i32, i32, i32, i32, i64 }

@g_61 = external hidden global i32, align 4
@g_72 = external hidden global %struct.S0, align 8
@g_73 = external hidden global %struct.S0, align 8
@g_75 = external hidden global i8, align 1
@g_90 = external hidden global i8, align 1
@g_95 = external hidden global i16, align 2
@g_121 = external hidden global [7 x i32], align 16
@g_123 = external hidden global [7 x i32], align 16
@g_302 = external hidden global [5 x i16], align 2
@g_456 = external hidden global %struct.S0, align 8
@g_479 = external hidden global i16, align 2
@g_560 = external hidden global [2 x i16], align 2
@g_957 = external hidden global [2 x i16], align 2
@g_1056 = external hidden global i32, align 4
@g_1058 = external hidden global i64, align 8
@g_1093 = external hidden global i32, align 4
@g_1124 = external hidden global %struct.S0, align 8
@g_1282 = external hidden global i16, align 2
@g_1421 = external hidden global [9 x i64], align 16
@g_1589 = external hidden global %struct.S0, align 8
@g_484 = external hidden global i64*, align 8
@g_576 = external hidden global i64*, align 8
@g_1590 = external hidden global i16*, align 8
@g_676 = external hidden global i32*, align 8
@g_758 = external hidden global i32*, align 8
@g_1635 = external hidden global %struct.S0**, align 8
@g_338 = external hidden global i32**, align 8
@g_1573 = external hidden global i64***, align 8
@g_141 = external hidden global i32*, align 8
@g_1574 = external hidden global i64**, align 8
@g_1145 = external hidden global i8*, align 8
@g_1193 = external hidden global i32*, align 8
@g_299 = external hidden global i16*, align 8
@g_1172 = external hidden global i32**, align 8
@g_99 = external hidden global i32*, align 8
@g_989 = external hidden global i64***, align 8
@g_241 = external hidden global i8**, align 8
@g_1514 = external hidden global i32*, align 8
@g_1418 = external hidden global i32*, align 8
@g_1169 = external hidden global i32*****, align 8
@g_1351 = external hidden global i8*, align 8
@g_1097 = external hidden global i32**, align 8
@__const.func_28.l_1467 = external hidden constant [5 x [5 x i32]], align 16
@g_757 = external hidden global i32**, align 8
@__const.func_28.l_1439 = external hidden constant [3 x [3 x [7 x i16]]], align 16
@g_1191 = external hidden global i32***, align 8
@__const.func_28.l_1609 = external hidden constant [8 x i16], align 16
@g_1223 = external hidden global i32***, align 8
@g_1144 = external hidden global i8**, align 8
@g_1537 = external hidden global [8 x [1 x [10 x i32**]]], align 16
@g_1017 = external hidden global i8**, align 8
@g_755 = external hidden global i32**, align 8
@__const.func_28.l_1459 = external hidden constant [8 x [10 x i32*]], align 16
@__const.func_28.l_1501 = external hidden constant [6 x [2 x [8 x i16*]]], align 16
@__const.func_28.l_1555 = external hidden constant [6 x [4 x i8]], align 16
@__const.func_28.l_1634 = external hidden constant [5 x [7 x [2 x i8]]], align 16
@__const.func_28.l_1640 = external hidden constant [3 x [6 x [10 x i32]]], align 16
@__const.func_28.l_1656 = external hidden constant [4 x i64], align 16

; Function Attrs: argmemonly nofree nounwind willreturn
declare void @llvm.memcpy.p0i8.p0i8.i64(i8* noalias nocapture writeonly, i8* noalias nocapture readonly, i64, i1 immarg) #0

; Function Attrs: noinline nounwind
declare hidden i64 @safe_sub_func_int64_t_s_s(i64, i64) #1

; Function Attrs: noinline nounwind
define hidden i64 @func_28(i32 %0, i64 %1, i8 zeroext %2) #1 {
  %4 = alloca i8, align 1
  %5 = alloca i32, align 4
  %6 = alloca [5 x [5 x i32]], align 16
  %7 = alloca [2 x i32], align 4
  %8 = alloca i64*, align 8
  %9 = alloca [3 x [3 x [7 x i16]]], align 16
  %10 = alloca i32, align 4
  %11 = alloca i32, align 4
  %12 = alloca i32, align 4
  %13 = alloca [2 x i32], align 4
  %14 = alloca i32***, align 8
  %15 = alloca i32****, align 8
  %16 = alloca [8 x i16], align 16
  %17 = alloca [4 x i64****], align 16
  %18 = alloca [6 x i32*], align 16
  %19 = alloca i8***, align 8
  %20 = alloca [5 x [8 x [6 x i64**]]], align 16
  %21 = alloca i32, align 4
  %22 = alloca i32, align 4
  %23 = alloca i16*, align 8
  %24 = alloca i32***, align 8
  %25 = alloca %struct.S0, align 8
  %26 = alloca [3 x i32], align 4
  %27 = alloca i32*, align 8
  %28 = alloca i32*, align 8
  %29 = alloca i8***, align 8
  %30 = alloca i32, align 4
  %31 = alloca [8 x [10 x i32*]], align 16
  %32 = alloca [6 x [7 x [6 x i32**]]], align 16
  %33 = alloca [1 x i32*****], align 8
  %34 = alloca [5 x i8*], align 16
  %35 = alloca [6 x [2 x [8 x i16*]]], align 16
  %36 = alloca [3 x [7 x [9 x i32*]]], align 16
  %37 = alloca [6 x [4 x i8]], align 16
  %38 = alloca [5 x [2 x [1 x i8****]]], align 16
  %39 = alloca %struct.S0, align 8
  %40 = alloca [3 x i32], align 4
  %41 = alloca [5 x [7 x [2 x i8]]], align 16
  %42 = alloca [3 x [6 x [10 x i32]]], align 16
  %43 = alloca [7 x [6 x i32*]], align 16
  %44 = alloca [4 x i64], align 16
  %45 = alloca [3 x i32], align 4
  store i8 %2, i8* %4, align 1
  store i32 -2, i32* %5, align 4
  %46 = bitcast [5 x [5 x i32]]* %6 to i8*
  call void @llvm.memcpy.p0i8.p0i8.i64(i8* align 16 %46, i8* align 16 bitcast ([5 x [5 x i32]]* @__const.func_28.l_1467 to i8*), i64 100, i1 false)
  br label %47

47:                                               ; preds = %52, %3
  %.02 = phi i32 [ 0, %3 ], [ %53, %52 ]
  %48 = icmp slt i32 %.02, 2
  br i1 %48, label %49, label %54

49:                                               ; preds = %47
  %50 = sext i32 %.02 to i64
  %51 = getelementptr inbounds [2 x i32], [2 x i32]* %7, i64 0, i64 %50
  store i32 1820651396, i32* %51, align 4
  br label %52

52:                                               ; preds = %49
  %53 = add nsw i32 %.02, 1
  br label %47, !llvm.loop !6

54:                                               ; preds = %47
  store i32 0, i32* getelementptr inbounds (%struct.S0, %struct.S0* @g_73, i32 0, i32 7), align 8
  br label %55

55:                                               ; preds = %1832, %54
  %.01 = phi i64 [ %1, %54 ], [ %.4, %1832 ]
  %56 = load i32, i32* getelementptr inbounds (%struct.S0, %struct.S0* @g_73, i32 0, i32 7), align 8
  %57 = icmp uge i32 %56, 13
  br i1 %57, label %58, label %1835

58:                                               ; preds = %55
  store i64* getelementptr inbounds (%struct.S0, %struct.S0* @g_72, i32 0, i32 2), i64** %8, align 8
  %59 = bitcast [3 x [3 x [7 x i16]]]* %9 to i8*
  call void @llvm.memcpy.p0i8.p0i8.i64(i8* align 16 %59, i8* align 16 bitcast ([3 x [3 x [7 x i16]]]* @__const.func_28.l_1439 to i8*), i64 126, i1 false)
  store i32 4, i32* %10, align 4
  store i32 1, i32* %11, align 4
  store i32 173077418, i32* %12, align 4
  store i32*** @g_338, i32**** %14, align 8
  store i32**** %14, i32***** %15, align 8
  %60 = bitcast [8 x i16]* %16 to i8*
  call void @llvm.memcpy.p0i8.p0i8.i64(i8* align 16 %60, i8* align 16 bitcast ([8 x i16]* @__const.func_28.l_1609 to i8*), i64 16, i1 false)
  %61 = getelementptr inbounds [2 x i32], [2 x i32]* %13, i64 0, i64 0
  br label %62

62:                                               ; preds = %67, %58
  %.03 = phi i32 [ 0, %58 ], [ %68, %67 ]
  %63 = icmp slt i32 %.03, 2
  br i1 %63, label %64, label %69

64:                                               ; preds = %62
  %65 = sext i32 %.03 to i64
  %66 = getelementptr inbounds [2 x i32], [2 x i32]* %13, i64 0, i64 %65
  store i32 -9, i32* %66, align 4
  br label %67

67:                                               ; preds = %64
  %68 = add nsw i32 %.03, 1
  br label %62, !llvm.loop !8

69:                                               ; preds = %62
  br label %70

70:                                               ; preds = %75, %69
  %.14 = phi i32 [ 0, %69 ], [ %76, %75 ]
  %71 = icmp slt i32 %.14, 4
  br i1 %71, label %72, label %77

72:                                               ; preds = %70
  %73 = sext i32 %.14 to i64
  %74 = getelementptr inbounds [4 x i64****], [4 x i64****]* %17, i64 0, i64 %73
  store i64**** null, i64***** %74, align 8
  br label %75

75:                                               ; preds = %72
  %76 = add nsw i32 %.14, 1
  br label %70, !llvm.loop !9

77:                                               ; preds = %70
  br label %78

78:                                               ; preds = %83, %77
  %.25 = phi i32 [ 0, %77 ], [ %84, %83 ]
  %79 = icmp slt i32 %.25, 6
  br i1 %79, label %80, label %85

80:                                               ; preds = %78
  %81 = sext i32 %.25 to i64
  %82 = getelementptr inbounds [6 x i32*], [6 x i32*]* %18, i64 0, i64 %81
  store i32* %12, i32** %82, align 8
  br label %83

83:                                               ; preds = %80
  %84 = add nsw i32 %.25, 1
  br label %78, !llvm.loop !10

85:                                               ; preds = %78
  %86 = zext i8 -42 to i32
  %87 = xor i32 %86, -1
  %88 = trunc i32 %87 to i8
  %89 = load i32, i32* %5, align 4
  %90 = sext i32 %89 to i64
  %91 = xor i64 %90, 108
  %92 = trunc i64 %91 to i32
  store i32 %92, i32* %5, align 4
  %93 = trunc i32 %92 to i8
  %94 = call signext i8 @safe_mul_func_int8_t_s_s(i8 signext %88, i8 signext %93)
  %95 = sext i8 %94 to i32
  %96 = xor i32 %95, 0
  %97 = load volatile i32*, i32** @g_1418, align 8
  store i32 %96, i32* %97, align 4
  %98 = load i32, i32* %5, align 4
  %99 = icmp ne i32 %98, 0
  br i1 %99, label %100, label %1758

100:                                              ; preds = %85
  store i8*** @g_1144, i8**** %19, align 8
  %101 = getelementptr inbounds [5 x [8 x [6 x i64**]]], [5 x [8 x [6 x i64**]]]* %20, i64 0, i64 0
  %102 = getelementptr inbounds [8 x [6 x i64**]], [8 x [6 x i64**]]* %101, i64 0, i64 0
  %103 = getelementptr inbounds [6 x i64**], [6 x i64**]* %102, i64 0, i64 0
  store i64** %8, i64*** %103, align 8
  %104 = getelementptr inbounds i64**, i64*** %103, i64 1
  store i64** %8, i64*** %104, align 8
  %105 = getelementptr inbounds i64**, i64*** %104, i64 1
  store i64** null, i64*** %105, align 8
  %106 = getelementptr inbounds i64**, i64*** %105, i64 1
  store i64** %8, i64*** %106, align 8
  %107 = getelementptr inbounds i64**, i64*** %106, i64 1
  store i64** %8, i64*** %107, align 8
  %108 = getelementptr inbounds i64**, i64*** %107, i64 1
  store i64** %8, i64*** %108, align 8
  %109 = getelementptr inbounds [6 x i64**], [6 x i64**]* %102, i64 1
  %110 = getelementptr inbounds [6 x i64**], [6 x i64**]* %109, i64 0, i64 0
  store i64** null, i64*** %110, align 8
  %111 = getelementptr inbounds i64**, i64*** %110, i64 1
  store i64** %8, i64*** %111, align 8
  %112 = getelementptr inbounds i64**, i64*** %111, i64 1
  store i64** %8, i64*** %112, align 8
  %113 = getelementptr inbounds i64**, i64*** %112, i64 1
  store i64** %8, i64*** %113, align 8
  %114 = getelementptr inbounds i64**, i64*** %113, i64 1
  store i64** %8, i64*** %114, align 8
  %115 = getelementptr inbounds i64**, i64*** %114, i64 1
  store i64** null, i64*** %115, align 8
  %116 = getelementptr inbounds [6 x i64**], [6 x i64**]* %109, i64 1
  %117 = getelementptr inbounds [6 x i64**], [6 x i64**]* %116, i64 0, i64 0
  store i64** %8, i64*** %117, align 8
  %118 = getelementptr inbounds i64**, i64*** %117, i64 1
  store i64** null, i64*** %118, align 8
  %119 = getelementptr inbounds i64**, i64*** %118, i64 1
  store i64** %8, i64*** %119, align 8
  %120 = getelementptr inbounds i64**, i64*** %119, i64 1
  store i64** %8, i64*** %120, align 8
  %121 = getelementptr inbounds i64**, i64*** %120, i64 1
  store i64** %8, i64*** %121, align 8
  %122 = getelementptr inbounds i64**, i64*** %121, i64 1
  store i64** %8, i64*** %122, align 8
  %123 = getelementptr inbounds [6 x i64**], [6 x i64**]* %116, i64 1
  %124 = getelementptr inbounds [6 x i64**], [6 x i64**]* %123, i64 0, i64 0
  store i64** %8, i64*** %124, align 8
  %125 = getelementptr inbounds i64**, i64*** %124, i64 1
  store i64** %8, i64*** %125, align 8
  %126 = getelementptr inbounds i64**, i64*** %125, i64 1
  store i64** null, i64*** %126, align 8
  %127 = getelementptr inbounds i64**, i64*** %126, i64 1
  store i64** null, i64*** %127, align 8
  %128 = getelementptr inbounds i64**, i64*** %127, i64 1
  store i64** %8, i64*** %128, align 8
  %129 = getelementptr inbounds i64**, i64*** %128, i64 1
  store i64** %8, i64*** %129, align 8
  %130 = getelementptr inbounds [6 x i64**], [6 x i64**]* %123, i64 1
  %131 = getelementptr inbounds [6 x i64**], [6 x i64**]* %130, i64 0, i64 0
  store i64** null, i64*** %131, align 8
  %132 = getelementptr inbounds i64**, i64*** %131, i64 1
  store i64** %8, i64*** %132, align 8
  %133 = getelementptr inbounds i64**, i64*** %132, i64 1
  store i64** %8, i64*** %133, align 8
  %134 = getelementptr inbounds i64**, i64*** %133, i64 1
  store i64** %8, i64*** %134, align 8
  %135 = getelementptr inbounds i64**, i64*** %134, i64 1
  store i64** %8, i64*** %135, align 8
  %136 = getelementptr inbounds i64**, i64*** %135, i64 1
  store i64** %8, i64*** %136, align 8
  %137 = getelementptr inbounds [6 x i64**], [6 x i64**]* %130, i64 1
  %138 = getelementptr inbounds [6 x i64**], [6 x i64**]* %137, i64 0, i64 0
  store i64** %8, i64*** %138, align 8
  %139 = getelementptr inbounds i64**, i64*** %138, i64 1
  store i64** %8, i64*** %139, align 8
  %140 = getelementptr inbounds i64**, i64*** %139, i64 1
  store i64** %8, i64*** %140, align 8
  %141 = getelementptr inbounds i64**, i64*** %140, i64 1
  store i64** null, i64*** %141, align 8
  %142 = getelementptr inbounds i64**, i64*** %141, i64 1
  store i64** null, i64*** %142, align 8
  %143 = getelementptr inbounds i64**, i64*** %142, i64 1
  store i64** %8, i64*** %143, align 8
  %144 = getelementptr inbounds [6 x i64**], [6 x i64**]* %137, i64 1
  %145 = getelementptr inbounds [6 x i64**], [6 x i64**]* %144, i64 0, i64 0
  store i64** null, i64*** %145, align 8
  %146 = getelementptr inbounds i64**, i64*** %145, i64 1
  store i64** %8, i64*** %146, align 8
  %147 = getelementptr inbounds i64**, i64*** %146, i64 1
  store i64** %8, i64*** %147, align 8
  %148 = getelementptr inbounds i64**, i64*** %147, i64 1
  store i64** %8, i64*** %148, align 8
  %149 = getelementptr inbounds i64**, i64*** %148, i64 1
  store i64** %8, i64*** %149, align 8
  %150 = getelementptr inbounds i64**, i64*** %149, i64 1
  store i64** null, i64*** %150, align 8
  %151 = getelementptr inbounds [6 x i64**], [6 x i64**]* %144, i64 1
  %152 = getelementptr inbounds [6 x i64**], [6 x i64**]* %151, i64 0, i64 0
  store i64** %8, i64*** %152, align 8
  %153 = getelementptr inbounds i64**, i64*** %152, i64 1
  store i64** %8, i64*** %153, align 8
  %154 = getelementptr inbounds i64**, i64*** %153, i64 1
  store i64** %8, i64*** %154, align 8
  %155 = getelementptr inbounds i64**, i64*** %154, i64 1
  store i64** %8, i64*** %155, align 8
  %156 = getelementptr inbounds i64**, i64*** %155, i64 1
  store i64** %8, i64*** %156, align 8
  %157 = getelementptr inbounds i64**, i64*** %156, i64 1
  store i64** null, i64*** %157, align 8
  %158 = getelementptr inbounds [8 x [6 x i64**]], [8 x [6 x i64**]]* %101, i64 1
  %159 = getelementptr inbounds [8 x [6 x i64**]], [8 x [6 x i64**]]* %158, i64 0, i64 0
  %160 = getelementptr inbounds [6 x i64**], [6 x i64**]* %159, i64 0, i64 0
  store i64** %8, i64*** %160, align 8
  %161 = getelementptr inbounds i64**, i64*** %160, i64 1
  store i64** %8, i64*** %161, align 8
  %162 = getelementptr inbounds i64**, i64*** %161, i64 1
  store i64** %8, i64*** %162, align 8
  %163 = getelementptr inbounds i64**, i64*** %162, i64 1
  store i64** %8, i64*** %163, align 8
  %164 = getelementptr inbounds i64**, i64*** %163, i64 1
  store i64** %8, i64*** %164, align 8
  %165 = getelementptr inbounds i64**, i64*** %164, i64 1
  store i64** %8, i64*** %165, align 8
  %166 = getelementptr inbounds [6 x i64**], [6 x i64**]* %159, i64 1
  %167 = getelementptr inbounds [6 x i64**], [6 x i64**]* %166, i64 0, i64 0
  store i64** null, i64*** %167, align 8
  %168 = getelementptr inbounds i64**, i64*** %167, i64 1
  store i64** %8, i64*** %168, align 8
  %169 = getelementptr inbounds i64**, i64*** %168, i64 1
  store i64** null, i64*** %169, align 8
  %170 = getelementptr inbounds i64**, i64*** %169, i64 1
  store i64** null, i64*** %170, align 8
  %171 = getelementptr inbounds i64**, i64*** %170, i64 1
  store i64** %8, i64*** %171, align 8
  %172 = getelementptr inbounds i64**, i64*** %171, i64 1
  store i64** null, i64*** %172, align 8
  %173 = getelementptr inbounds [6 x i64**], [6 x i64**]* %166, i64 1
  %174 = getelementptr inbounds [6 x i64**], [6 x i64**]* %173, i64 0, i64 0
  store i64** %8, i64*** %174, align 8
  %175 = getelementptr inbounds i64**, i64*** %174, i64 1
  store i64** %8, i64*** %175, align 8
  %176 = getelementptr inbounds i64**, i64*** %175, i64 1
  store i64** %8, i64*** %176, align 8
  %177 = getelementptr inbounds i64**, i64*** %176, i64 1
  store i64** %8, i64*** %177, align 8
  %178 = getelementptr inbounds i64**, i64*** %177, i64 1
  store i64** %8, i64*** %178, align 8
  %179 = getelementptr inbounds i64**, i64*** %178, i64 1
  store i64** null, i64*** %179, align 8
  %180 = getelementptr inbounds [6 x i64**], [6 x i64**]* %173, i64 1
  %181 = getelementptr inbounds [6 x i64**], [6 x i64**]* %180, i64 0, i64 0
  store i64** %8, i64*** %181, align 8
  %182 = getelementptr inbounds i64**, i64*** %181, i64 1
  store i64** %8, i64*** %182, align 8
  %183 = getelementptr inbounds i64**, i64*** %182, i64 1
  store i64** %8, i64*** %183, align 8
  %184 = getelementptr inbounds i64**, i64*** %183, i64 1
  store i64** null, i64*** %184, align 8
  %185 = getelementptr inbounds i64**, i64*** %184, i64 1
  store i64** %8, i64*** %185, align 8
  %186 = getelementptr inbounds i64**, i64*** %185, i64 1
  store i64** null, i64*** %186, align 8
  %187 = getelementptr inbounds [6 x i64**], [6 x i64**]* %180, i64 1
  %188 = getelementptr inbounds [6 x i64**], [6 x i64**]* %187, i64 0, i64 0
  store i64** %8, i64*** %188, align 8
  %189 = getelementptr inbounds i64**, i64*** %188, i64 1
  store i64** %8, i64*** %189, align 8
  %190 = getelementptr inbounds i64**, i64*** %189, i64 1
  store i64** %8, i64*** %190, align 8
  %191 = getelementptr inbounds i64**, i64*** %190, i64 1
  store i64** %8, i64*** %191, align 8
  %192 = getelementptr inbounds i64**, i64*** %191, i64 1
  store i64** %8, i64*** %192, align 8
  %193 = getelementptr inbounds i64**, i64*** %192, i64 1
  store i64** %8, i64*** %193, align 8
  %194 = getelementptr inbounds [6 x i64**], [6 x i64**]* %187, i64 1
  %195 = getelementptr inbounds [6 x i64**], [6 x i64**]* %194, i64 0, i64 0
  store i64** %8, i64*** %195, align 8
  %196 = getelementptr inbounds i64**, i64*** %195, i64 1
  store i64** %8, i64*** %196, align 8
  %197 = getelementptr inbounds i64**, i64*** %196, i64 1
  store i64** %8, i64*** %197, align 8
  %198 = getelementptr inbounds i64**, i64*** %197, i64 1
  store i64** %8, i64*** %198, align 8
  %199 = getelementptr inbounds i64**, i64*** %198, i64 1
  store i64** %8, i64*** %199, align 8
  %200 = getelementptr inbounds i64**, i64*** %199, i64 1
  store i64** %8, i64*** %200, align 8
  %201 = getelementptr inbounds [6 x i64**], [6 x i64**]* %194, i64 1
  %202 = getelementptr inbounds [6 x i64**], [6 x i64**]* %201, i64 0, i64 0
  store i64** %8, i64*** %202, align 8
  %203 = getelementptr inbounds i64**, i64*** %202, i64 1
  store i64** %8, i64*** %203, align 8
  %204 = getelementptr inbounds i64**, i64*** %203, i64 1
  store i64** %8, i64*** %204, align 8
  %205 = getelementptr inbounds i64**, i64*** %204, i64 1
  store i64** %8, i64*** %205, align 8
  %206 = getelementptr inbounds i64**, i64*** %205, i64 1
  store i64** %8, i64*** %206, align 8
  %207 = getelementptr inbounds i64**, i64*** %206, i64 1
  store i64** %8, i64*** %207, align 8
  %208 = getelementptr inbounds [6 x i64**], [6 x i64**]* %201, i64 1
  %209 = getelementptr inbounds [6 x i64**], [6 x i64**]* %208, i64 0, i64 0
  store i64** %8, i64*** %209, align 8
  %210 = getelementptr inbounds i64**, i64*** %209, i64 1
  store i64** %8, i64*** %210, align 8
  %211 = getelementptr inbounds i64**, i64*** %210, i64 1
  store i64** %8, i64*** %211, align 8
  %212 = getelementptr inbounds i64**, i64*** %211, i64 1
  store i64** null, i64*** %212, align 8
  %213 = getelementptr inbounds i64**, i64*** %212, i64 1
  store i64** null, i64*** %213, align 8
  %214 = getelementptr inbounds i64**, i64*** %213, i64 1
  store i64** %8, i64*** %214, align 8
  %215 = getelementptr inbounds [8 x [6 x i64**]], [8 x [6 x i64**]]* %158, i64 1
  %216 = getelementptr inbounds [8 x [6 x i64**]], [8 x [6 x i64**]]* %215, i64 0, i64 0
  %217 = getelementptr inbounds [6 x i64**], [6 x i64**]* %216, i64 0, i64 0
  store i64** %8, i64*** %217, align 8
  %218 = getelementptr inbounds i64**, i64*** %217, i64 1
  store i64** %8, i64*** %218, align 8
  %219 = getelementptr inbounds i64**, i64*** %218, i64 1
  store i64** %8, i64*** %219, align 8
  %220 = getelementptr inbounds i64**, i64*** %219, i64 1
  store i64** %8, i64*** %220, align 8
  %221 = getelementptr inbounds i64**, i64*** %220, i64 1
  store i64** %8, i64*** %221, align 8
  %222 = getelementptr inbounds i64**, i64*** %221, i64 1
  store i64** null, i64*** %222, align 8
  %223 = getelementptr inbounds [6 x i64**], [6 x i64**]* %216, i64 1
  %224 = getelementptr inbounds [6 x i64**], [6 x i64**]* %223, i64 0, i64 0
  store i64** %8, i64*** %224, align 8
  %225 = getelementptr inbounds i64**, i64*** %224, i64 1
  store i64** %8, i64*** %225, align 8
  %226 = getelementptr inbounds i64**, i64*** %225, i64 1
  store i64** %8, i64*** %226, align 8
  %227 = getelementptr inbounds i64**, i64*** %226, i64 1
  store i64** %8, i64*** %227, align 8
  %228 = getelementptr inbounds i64**, i64*** %227, i64 1
  store i64** %8, i64*** %228, align 8
  %229 = getelementptr inbounds i64**, i64*** %228, i64 1
  store i64** %8, i64*** %229, align 8
  %230 = getelementptr inbounds [6 x i64**], [6 x i64**]* %223, i64 1
  %231 = getelementptr inbounds [6 x i64**], [6 x i64**]* %230, i64 0, i64 0
  store i64** %8, i64*** %231, align 8
  %232 = getelementptr inbounds i64**, i64*** %231, i64 1
  store i64** %8, i64*** %232, align 8
  %233 = getelementptr inbounds i64**, i64*** %232, i64 1
  store i64** %8, i64*** %233, align 8
  %234 = getelementptr inbounds i64**, i64*** %233, i64 1
  store i64** %8, i64*** %234, align 8
  %235 = getelementptr inbounds i64**, i64*** %234, i64 1
  store i64** null, i64*** %235, align 8
  %236 = getelementptr inbounds i64**, i64*** %235, i64 1
  store i64** %8, i64*** %236, align 8
  %237 = getelementptr inbounds [6 x i64**], [6 x i64**]* %230, i64 1
  %238 = getelementptr inbounds [6 x i64**], [6 x i64**]* %237, i64 0, i64 0
  store i64** %8, i64*** %238, align 8
  %239 = getelementptr inbounds i64**, i64*** %238, i64 1
  store i64** %8, i64*** %239, align 8
  %240 = getelementptr inbounds i64**, i64*** %239, i64 1
  store i64** %8, i64*** %240, align 8
  %241 = getelementptr inbounds i64**, i64*** %240, i64 1
  store i64** %8, i64*** %241, align 8
  %242 = getelementptr inbounds i64**, i64*** %241, i64 1
  store i64** %8, i64*** %242, align 8
  %243 = getelementptr inbounds i64**, i64*** %242, i64 1
  store i64** %8, i64*** %243, align 8
  %244 = getelementptr inbounds [6 x i64**], [6 x i64**]* %237, i64 1
  %245 = getelementptr inbounds [6 x i64**], [6 x i64**]* %244, i64 0, i64 0
  store i64** %8, i64*** %245, align 8
  %246 = getelementptr inbounds i64**, i64*** %245, i64 1
  store i64** %8, i64*** %246, align 8
  %247 = getelementptr inbounds i64**, i64*** %246, i64 1
  store i64** %8, i64*** %247, align 8
  %248 = getelementptr inbounds i64**, i64*** %247, i64 1
  store i64** %8, i64*** %248, align 8
  %249 = getelementptr inbounds i64**, i64*** %248, i64 1
  store i64** null, i64*** %249, align 8
  %250 = getelementptr inbounds i64**, i64*** %249, i64 1
  store i64** %8, i64*** %250, align 8
  %251 = getelementptr inbounds [6 x i64**], [6 x i64**]* %244, i64 1
  %252 = getelementptr inbounds [6 x i64**], [6 x i64**]* %251, i64 0, i64 0
  store i64** %8, i64*** %252, align 8
  %253 = getelementptr inbounds i64**, i64*** %252, i64 1
  store i64** %8, i64*** %253, align 8
  %254 = getelementptr inbounds i64**, i64*** %253, i64 1
  store i64** %8, i64*** %254, align 8
  %255 = getelementptr inbounds i64**, i64*** %254, i64 1
  store i64** %8, i64*** %255, align 8
  %256 = getelementptr inbounds i64**, i64*** %255, i64 1
  store i64** %8, i64*** %256, align 8
  %257 = getelementptr inbounds i64**, i64*** %256, i64 1
  store i64** null, i64*** %257, align 8
  %258 = getelementptr inbounds [6 x i64**], [6 x i64**]* %251, i64 1
  %259 = getelementptr inbounds [6 x i64**], [6 x i64**]* %258, i64 0, i64 0
  store i64** %8, i64*** %259, align 8
  %260 = getelementptr inbounds i64**, i64*** %259, i64 1
  store i64** %8, i64*** %260, align 8
  %261 = getelementptr inbounds i64**, i64*** %260, i64 1
  store i64** %8, i64*** %261, align 8
  %262 = getelementptr inbounds i64**, i64*** %261, i64 1
  store i64** %8, i64*** %262, align 8
  %263 = getelementptr inbounds i64**, i64*** %262, i64 1
  store i64** %8, i64*** %263, align 8
  %264 = getelementptr inbounds i64**, i64*** %263, i64 1
  store i64** %8, i64*** %264, align 8
  %265 = getelementptr inbounds [6 x i64**], [6 x i64**]* %258, i64 1
  %266 = getelementptr inbounds [6 x i64**], [6 x i64**]* %265, i64 0, i64 0
  store i64** %8, i64*** %266, align 8
  %267 = getelementptr inbounds i64**, i64*** %266, i64 1
  store i64** %8, i64*** %267, align 8
  %268 = getelementptr inbounds i64**, i64*** %267, i64 1
  store i64** %8, i64*** %268, align 8
  %269 = getelementptr inbounds i64**, i64*** %268, i64 1
  store i64** %8, i64*** %269, align 8
  %270 = getelementptr inbounds i64**, i64*** %269, i64 1
  store i64** %8, i64*** %270, align 8
  %271 = getelementptr inbounds i64**, i64*** %270, i64 1
  store i64** %8, i64*** %271, align 8
  %272 = getelementptr inbounds [8 x [6 x i64**]], [8 x [6 x i64**]]* %215, i64 1
  %273 = getelementptr inbounds [8 x [6 x i64**]], [8 x [6 x i64**]]* %272, i64 0, i64 0
  %274 = getelementptr inbounds [6 x i64**], [6 x i64**]* %273, i64 0, i64 0
  store i64** %8, i64*** %274, align 8
  %275 = getelementptr inbounds i64**, i64*** %274, i64 1
  store i64** %8, i64*** %275, align 8
  %276 = getelementptr inbounds i64**, i64*** %275, i64 1
  store i64** %8, i64*** %276, align 8
  %277 = getelementptr inbounds i64**, i64*** %276, i64 1
  store i64** null, i64*** %277, align 8
  %278 = getelementptr inbounds i64**, i64*** %277, i64 1
  store i64** %8, i64*** %278, align 8
  %279 = getelementptr inbounds i64**, i64*** %278, i64 1
  store i64** %8, i64*** %279, align 8
  %280 = getelementptr inbounds [6 x i64**], [6 x i64**]* %273, i64 1
  %281 = getelementptr inbounds [6 x i64**], [6 x i64**]* %280, i64 0, i64 0
  store i64** %8, i64*** %281, align 8
  %282 = getelementptr inbounds i64**, i64*** %281, i64 1
  store i64** %8, i64*** %282, align 8
  %283 = getelementptr inbounds i64**, i64*** %282, i64 1
  store i64** %8, i64*** %283, align 8
  %284 = getelementptr inbounds i64**, i64*** %283, i64 1
  store i64** %8, i64*** %284, align 8
  %285 = getelementptr inbounds i64**, i64*** %284, i64 1
  store i64** %8, i64*** %285, align 8
  %286 = getelementptr inbounds i64**, i64*** %285, i64 1
  store i64** %8, i64*** %286, align 8
  %287 = getelementptr inbounds [6 x i64**], [6 x i64**]* %280, i64 1
  %288 = getelementptr inbounds [6 x i64**], [6 x i64**]* %287, i64 0, i64 0
  store i64** %8, i64*** %288, align 8
  %289 = getelementptr inbounds i64**, i64*** %288, i64 1
  store i64** null, i64*** %289, align 8
  %290 = getelementptr inbounds i64**, i64*** %289, i64 1
  store i64** null, i64*** %290, align 8
  %291 = getelementptr inbounds i64**, i64*** %290, i64 1
  store i64** null, i64*** %291, align 8
  %292 = getelementptr inbounds i64**, i64*** %291, i64 1
  store i64** %8, i64*** %292, align 8
  %293 = getelementptr inbounds i64**, i64*** %292, i64 1
  store i64** %8, i64*** %293, align 8
  %294 = getelementptr inbounds [6 x i64**], [6 x i64**]* %287, i64 1
  %295 = getelementptr inbounds [6 x i64**], [6 x i64**]* %294, i64 0, i64 0
  store i64** %8, i64*** %295, align 8
  %296 = getelementptr inbounds i64**, i64*** %295, i64 1
  store i64** null, i64*** %296, align 8
  %297 = getelementptr inbounds i64**, i64*** %296, i64 1
  store i64** %8, i64*** %297, align 8
  %298 = getelementptr inbounds i64**, i64*** %297, i64 1
  store i64** %8, i64*** %298, align 8
  %299 = getelementptr inbounds i64**, i64*** %298, i64 1
  store i64** %8, i64*** %299, align 8
  %300 = getelementptr inbounds i64**, i64*** %299, i64 1
  store i64** null, i64*** %300, align 8
  %301 = getelementptr inbounds [6 x i64**], [6 x i64**]* %294, i64 1
  %302 = getelementptr inbounds [6 x i64**], [6 x i64**]* %301, i64 0, i64 0
  store i64** null, i64*** %302, align 8
  %303 = getelementptr inbounds i64**, i64*** %302, i64 1
  store i64** null, i64*** %303, align 8
  %304 = getelementptr inbounds i64**, i64*** %303, i64 1
  store i64** %8, i64*** %304, align 8
  %305 = getelementptr inbounds i64**, i64*** %304, i64 1
  store i64** %8, i64*** %305, align 8
  %306 = getelementptr inbounds i64**, i64*** %305, i64 1
  store i64** %8, i64*** %306, align 8
  %307 = getelementptr inbounds i64**, i64*** %306, i64 1
  store i64** null, i64*** %307, align 8
  %308 = getelementptr inbounds [6 x i64**], [6 x i64**]* %301, i64 1
  %309 = getelementptr inbounds [6 x i64**], [6 x i64**]* %308, i64 0, i64 0
  store i64** %8, i64*** %309, align 8
  %310 = getelementptr inbounds i64**, i64*** %309, i64 1
  store i64** %8, i64*** %310, align 8
  %311 = getelementptr inbounds i64**, i64*** %310, i64 1
  store i64** null, i64*** %311, align 8
  %312 = getelementptr inbounds i64**, i64*** %311, i64 1
  store i64** %8, i64*** %312, align 8
  %313 = getelementptr inbounds i64**, i64*** %312, i64 1
  store i64** %8, i64*** %313, align 8
  %314 = getelementptr inbounds i64**, i64*** %313, i64 1
  store i64** %8, i64*** %314, align 8
  %315 = getelementptr inbounds [6 x i64**], [6 x i64**]* %308, i64 1
  %316 = getelementptr inbounds [6 x i64**], [6 x i64**]* %315, i64 0, i64 0
  store i64** %8, i64*** %316, align 8
  %317 = getelementptr inbounds i64**, i64*** %316, i64 1
  store i64** %8, i64*** %317, align 8
  %318 = getelementptr inbounds i64**, i64*** %317, i64 1
  store i64** null, i64*** %318, align 8
  %319 = getelementptr inbounds i64**, i64*** %318, i64 1
  store i64** %8, i64*** %319, align 8
  %320 = getelementptr inbounds i64**, i64*** %319, i64 1
  store i64** null, i64*** %320, align 8
  %321 = getelementptr inbounds i64**, i64*** %320, i64 1
  store i64** null, i64*** %321, align 8
  %322 = getelementptr inbounds [6 x i64**], [6 x i64**]* %315, i64 1
  %323 = getelementptr inbounds [6 x i64**], [6 x i64**]* %322, i64 0, i64 0
  store i64** %8, i64*** %323, align 8
  %324 = getelementptr inbounds i64**, i64*** %323, i64 1
  store i64** null, i64*** %324, align 8
  %325 = getelementptr inbounds i64**, i64*** %324, i64 1
  store i64** %8, i64*** %325, align 8
  %326 = getelementptr inbounds i64**, i64*** %325, i64 1
  store i64** null, i64*** %326, align 8
  %327 = getelementptr inbounds i64**, i64*** %326, i64 1
  store i64** %8, i64*** %327, align 8
  %328 = getelementptr inbounds i64**, i64*** %327, i64 1
  store i64** null, i64*** %328, align 8
  %329 = getelementptr inbounds [8 x [6 x i64**]], [8 x [6 x i64**]]* %272, i64 1
  %330 = getelementptr inbounds [8 x [6 x i64**]], [8 x [6 x i64**]]* %329, i64 0, i64 0
  %331 = getelementptr inbounds [6 x i64**], [6 x i64**]* %330, i64 0, i64 0
  store i64** %8, i64*** %331, align 8
  %332 = getelementptr inbounds i64**, i64*** %331, i64 1
  store i64** %8, i64*** %332, align 8
  %333 = getelementptr inbounds i64**, i64*** %332, i64 1
  store i64** %8, i64*** %333, align 8
  %334 = getelementptr inbounds i64**, i64*** %333, i64 1
  store i64** %8, i64*** %334, align 8
  %335 = getelementptr inbounds i64**, i64*** %334, i64 1
  store i64** null, i64*** %335, align 8
  %336 = getelementptr inbounds i64**, i64*** %335, i64 1
  store i64** %8, i64*** %336, align 8
  %337 = getelementptr inbounds [6 x i64**], [6 x i64**]* %330, i64 1
  %338 = getelementptr inbounds [6 x i64**], [6 x i64**]* %337, i64 0, i64 0
  store i64** %8, i64*** %338, align 8
  %339 = getelementptr inbounds i64**, i64*** %338, i64 1
  store i64** %8, i64*** %339, align 8
  %340 = getelementptr inbounds i64**, i64*** %339, i64 1
  store i64** %8, i64*** %340, align 8
  %341 = getelementptr inbounds i64**, i64*** %340, i64 1
  store i64** %8, i64*** %341, align 8
  %342 = getelementptr inbounds i64**, i64*** %341, i64 1
  store i64** null, i64*** %342, align 8
  %343 = getelementptr inbounds i64**, i64*** %342, i64 1
  store i64** null, i64*** %343, align 8
  %344 = getelementptr inbounds [6 x i64**], [6 x i64**]* %337, i64 1
  %345 = getelementptr inbounds [6 x i64**], [6 x i64**]* %344, i64 0, i64 0
  store i64** null, i64*** %345, align 8
  %346 = getelementptr inbounds i64**, i64*** %345, i64 1
  store i64** %8, i64*** %346, align 8
  %347 = getelementptr inbounds i64**, i64*** %346, i64 1
  store i64** %8, i64*** %347, align 8
  %348 = getelementptr inbounds i64**, i64*** %347, i64 1
  store i64** %8, i64*** %348, align 8
  %349 = getelementptr inbounds i64**, i64*** %348, i64 1
  store i64** %8, i64*** %349, align 8
  %350 = getelementptr inbounds i64**, i64*** %349, i64 1
  store i64** %8, i64*** %350, align 8
  %351 = getelementptr inbounds [6 x i64**], [6 x i64**]* %344, i64 1
  %352 = getelementptr inbounds [6 x i64**], [6 x i64**]* %351, i64 0, i64 0
  store i64** null, i64*** %352, align 8
  %353 = getelementptr inbounds i64**, i64*** %352, i64 1
  store i64** %8, i64*** %353, align 8
  %354 = getelementptr inbounds i64**, i64*** %353, i64 1
  store i64** %8, i64*** %354, align 8
  %355 = getelementptr inbounds i64**, i64*** %354, i64 1
  store i64** %8, i64*** %355, align 8
  %356 = getelementptr inbounds i64**, i64*** %355, i64 1
  store i64** %8, i64*** %356, align 8
  %357 = getelementptr inbounds i64**, i64*** %356, i64 1
  store i64** null, i64*** %357, align 8
  %358 = getelementptr inbounds [6 x i64**], [6 x i64**]* %351, i64 1
  %359 = getelementptr inbounds [6 x i64**], [6 x i64**]* %358, i64 0, i64 0
  store i64** null, i64*** %359, align 8
  %360 = getelementptr inbounds i64**, i64*** %359, i64 1
  store i64** %8, i64*** %360, align 8
  %361 = getelementptr inbounds i64**, i64*** %360, i64 1
  store i64** %8, i64*** %361, align 8
  %362 = getelementptr inbounds i64**, i64*** %361, i64 1
  store i64** null, i64*** %362, align 8
  %363 = getelementptr inbounds i64**, i64*** %362, i64 1
  store i64** %8, i64*** %363, align 8
  %364 = getelementptr inbounds i64**, i64*** %363, i64 1
  store i64** %8, i64*** %364, align 8
  %365 = getelementptr inbounds [6 x i64**], [6 x i64**]* %358, i64 1
  %366 = getelementptr inbounds [6 x i64**], [6 x i64**]* %365, i64 0, i64 0
  store i64** null, i64*** %366, align 8
  %367 = getelementptr inbounds i64**, i64*** %366, i64 1
  store i64** null, i64*** %367, align 8
  %368 = getelementptr inbounds i64**, i64*** %367, i64 1
  store i64** %8, i64*** %368, align 8
  %369 = getelementptr inbounds i64**, i64*** %368, i64 1
  store i64** %8, i64*** %369, align 8
  %370 = getelementptr inbounds i64**, i64*** %369, i64 1
  store i64** %8, i64*** %370, align 8
  %371 = getelementptr inbounds i64**, i64*** %370, i64 1
  store i64** %8, i64*** %371, align 8
  %372 = getelementptr inbounds [6 x i64**], [6 x i64**]* %365, i64 1
  %373 = getelementptr inbounds [6 x i64**], [6 x i64**]* %372, i64 0, i64 0
  store i64** null, i64*** %373, align 8
  %374 = getelementptr inbounds i64**, i64*** %373, i64 1
  store i64** %8, i64*** %374, align 8
  %375 = getelementptr inbounds i64**, i64*** %374, i64 1
  store i64** %8, i64*** %375, align 8
  %376 = getelementptr inbounds i64**, i64*** %375, i64 1
  store i64** null, i64*** %376, align 8
  %377 = getelementptr inbounds i64**, i64*** %376, i64 1
  store i64** null, i64*** %377, align 8
  %378 = getelementptr inbounds i64**, i64*** %377, i64 1
  store i64** %8, i64*** %378, align 8
  %379 = getelementptr inbounds [6 x i64**], [6 x i64**]* %372, i64 1
  %380 = getelementptr inbounds [6 x i64**], [6 x i64**]* %379, i64 0, i64 0
  store i64** null, i64*** %380, align 8
  %381 = getelementptr inbounds i64**, i64*** %380, i64 1
  store i64** %8, i64*** %381, align 8
  %382 = getelementptr inbounds i64**, i64*** %381, i64 1
  store i64** %8, i64*** %382, align 8
  %383 = getelementptr inbounds i64**, i64*** %382, i64 1
  store i64** %8, i64*** %383, align 8
  %384 = getelementptr inbounds i64**, i64*** %383, i64 1
  store i64** %8, i64*** %384, align 8
  %385 = getelementptr inbounds i64**, i64*** %384, i64 1
  store i64** %8, i64*** %385, align 8
  store i32 6, i32* %21, align 4
  store i32 1, i32* %22, align 4
  store i16* @g_95, i16** %23, align 8
  store i32*** getelementptr inbounds ([8 x [1 x [10 x i32**]]], [8 x [1 x [10 x i32**]]]* @g_1537, i64 0, i64 3, i64 0, i64 6), i32**** %24, align 8
  %386 = load i8***, i8**** %19, align 8
  store i8** null, i8*** %386, align 8
  %387 = load volatile i8**, i8*** @g_1017, align 8
  %388 = load volatile i8*, i8** %387, align 8
  %389 = load i8, i8* %388, align 1
  %390 = load volatile i64, i64* getelementptr inbounds ([9 x i64], [9 x i64]* @g_1421, i64 0, i64 1), align 8
  %391 = load i64*, i64** %8, align 8
  store i64* %391, i64** @g_484, align 8
  %392 = icmp eq i64* @g_1058, %391
  %393 = zext i1 %392 to i32
  %394 = sext i32 %393 to i64
  %395 = icmp slt i64 206, %394
  %396 = zext i1 %395 to i32
  %397 = xor i32 %396, -1
  store i32 %397, i32* @g_61, align 4
  %398 = icmp ne i32 %397, 0
  br i1 %398, label %399, label %400

399:                                              ; preds = %100
  br label %1838

400:                                              ; preds = %100
  %401 = load i32*****, i32****** @g_1169, align 8
  %402 = load volatile i32****, i32***** %401, align 8
  %403 = load i32***, i32**** %402, align 8
  %404 = load volatile i32**, i32*** %403, align 8
  store volatile i32* null, i32** %404, align 8
  %405 = load volatile i32*, i32** @g_676, align 8
  %406 = load i32, i32* %405, align 4
  %407 = icmp ne i32 %406, 0
  br i1 %407, label %408, label %409

408:                                              ; preds = %400
  br label %1832

409:                                              ; preds = %400
  br label %410

410:                                              ; preds = %409
  store i32 0, i32* getelementptr inbounds (%struct.S0, %struct.S0* @g_456, i32 0, i32 1), align 4
  br label %411

411:                                              ; preds = %447, %410
  %412 = load i32, i32* getelementptr inbounds (%struct.S0, %struct.S0* @g_456, i32 0, i32 1), align 4
  %413 = icmp ule i32 %412, 8
  br i1 %413, label %414, label %450

414:                                              ; preds = %411
  store i32 5, i32* @g_1093, align 4
  br label %415

415:                                              ; preds = %443, %414
  %416 = load i32, i32* @g_1093, align 4
  %417 = icmp sge i32 %416, 2
  br i1 %417, label %418, label %446

418:                                              ; preds = %415
  store i32 1, i32* %5, align 4
  br label %419

419:                                              ; preds = %439, %418
  %420 = load i32, i32* %5, align 4
  %421 = icmp sle i32 %420, 8
  br i1 %421, label %422, label %442

422:                                              ; preds = %419
  %423 = load i64, i64* %391, align 8
  %424 = add i64 %423, 1
  store i64 %424, i64* %391, align 8
  %425 = load i32, i32* getelementptr inbounds (%struct.S0, %struct.S0* @g_456, i32 0, i32 1), align 4
  %426 = zext i32 %425 to i64
  %427 = getelementptr inbounds [9 x i64], [9 x i64]* @g_1421, i64 0, i64 %426
  %428 = load volatile i64, i64* %427, align 8
  %429 = trunc i64 %428 to i8
  %430 = call signext i8 @safe_unary_minus_func_int8_t_s(i8 signext %429)
  %431 = load i32**, i32*** @g_1097, align 8
  %432 = load i32*, i32** %431, align 8
  %433 = icmp eq i32* bitcast (i8* getelementptr (i8, i8* bitcast (%struct.S0* @g_72 to i8*), i64 4) to i32*), %432
  %434 = zext i1 %433 to i32
  %435 = sext i32 %434 to i64
  %436 = call i64 @safe_mul_func_uint64_t_u_u(i64 %424, i64 %435)
  %437 = trunc i64 %436 to i32
  %438 = load volatile i32*, i32** @g_99, align 8
  store volatile i32 %437, i32* %438, align 4
  br label %439

439:                                              ; preds = %422
  %440 = load i32, i32* %5, align 4
  %441 = add nsw i32 %440, 1
  store i32 %441, i32* %5, align 4
  br label %419, !llvm.loop !11

442:                                              ; preds = %419
  br label %443

443:                                              ; preds = %442
  %444 = load i32, i32* @g_1093, align 4
  %445 = sub nsw i32 %444, 1
  store i32 %445, i32* @g_1093, align 4
  br label %415, !llvm.loop !12

446:                                              ; preds = %415
  br label %447

447:                                              ; preds = %446
  %448 = load i32, i32* getelementptr inbounds (%struct.S0, %struct.S0* @g_456, i32 0, i32 1), align 4
  %449 = add i32 %448, 1
  store i32 %449, i32* getelementptr inbounds (%struct.S0, %struct.S0* @g_456, i32 0, i32 1), align 4
  br label %411, !llvm.loop !13

450:                                              ; preds = %411
  %451 = load i32, i32* %5, align 4
  %452 = sext i32 %451 to i64
  %453 = load i8, i8* %4, align 1
  %454 = zext i8 %453 to i32
  %455 = load i8*, i8** @g_1145, align 8
  %456 = load i8, i8* %455, align 1
  call void @func_57(%struct.S0* sret(%struct.S0) align 8 %25, i8 zeroext %456, i32* null)
  %457 = icmp ne i32*** @g_757, @g_755
  %458 = zext i1 %457 to i32
  %459 = trunc i32 %458 to i16
  %460 = getelementptr inbounds [3 x [3 x [7 x i16]]], [3 x [3 x [7 x i16]]]* %9, i64 0, i64 2
  %461 = getelementptr inbounds [3 x [7 x i16]], [3 x [7 x i16]]* %460, i64 0, i64 2
  %462 = getelementptr inbounds [7 x i16], [7 x i16]* %461, i64 0, i64 5
  store i16 %459, i16* %462, align 2
  %463 = sext i16 %459 to i64
  %464 = call signext i8 @safe_sub_func_int8_t_s_s(i8 signext -1, i8 signext -42)
  %465 = sext i8 %464 to i32
  %466 = load i32*, i32** @g_1193, align 8
  %467 = load i32, i32* %466, align 4
  %468 = call i32 @safe_div_func_int32_t_s_s(i32 %465, i32 %467)
  %469 = sext i32 %468 to i64
  %470 = call i64 @safe_mod_func_uint64_t_u_u(i64 %463, i64 %469)
  %471 = xor i64 %470, 61525
  %472 = trunc i64 %471 to i32
  %473 = call signext i16 @safe_rshift_func_int16_t_s_u(i16 signext 26802, i32 %472)
  %474 = sext i16 %473 to i32
  %475 = icmp sgt i32 %454, %474
  br i1 %475, label %480, label %476

476:                                              ; preds = %450
  %477 = load i8, i8* %4, align 1
  %478 = zext i8 %477 to i32
  %479 = icmp ne i32 %478, 0
  br label %480

480:                                              ; preds = %476, %450
  %481 = phi i1 [ true, %450 ], [ %479, %476 ]
  %482 = zext i1 %481 to i32
  %483 = icmp slt i64 %452, 27
  %484 = zext i1 %483 to i32
  %485 = zext i8 -1 to i32
  %486 = xor i32 %484, %485
  %487 = sext i32 %486 to i64
  %488 = icmp sge i64 %487, 0
  br i1 %488, label %490, label %489

489:                                              ; preds = %480
  br i1 true, label %490, label %1749

490:                                              ; preds = %489, %480
  store i32* getelementptr inbounds ([7 x i32], [7 x i32]* @g_121, i64 0, i64 6), i32** %27, align 8
  store volatile i32* %11, i32** %28, align 8
  store i8*** null, i8**** %29, align 8
  br label %491

491:                                              ; preds = %496, %490
  %.06 = phi i32 [ 0, %490 ], [ %497, %496 ]
  %492 = icmp slt i32 %.06, 3
  br i1 %492, label %493, label %498

493:                                              ; preds = %491
  %494 = sext i32 %.06 to i64
  %495 = getelementptr inbounds [3 x i32], [3 x i32]* %26, i64 0, i64 %494
  store i32 -1, i32* %495, align 4
  br label %496

496:                                              ; preds = %493
  %497 = add nsw i32 %.06, 1
  br label %491, !llvm.loop !14

498:                                              ; preds = %491
  %499 = load i64*, i64** @g_484, align 8
  %500 = load i64, i64* %499, align 8
  %501 = call i64 @safe_mod_func_uint64_t_u_u(i64 %500, i64 -10)
  %502 = icmp ule i64 %501, 0
  %503 = zext i1 %502 to i32
  %504 = icmp uge i32 %0, %503
  %505 = zext i1 %504 to i32
  %506 = icmp ne i32**** @g_1191, null
  %507 = zext i1 %506 to i32
  %508 = xor i32 %505, %507
  %509 = trunc i32 %508 to i16
  %510 = getelementptr inbounds [3 x i32], [3 x i32]* %26, i64 0, i64 1
  %511 = load i32, i32* %510, align 4
  %512 = sext i32 %511 to i64
  %513 = or i64 %512, -5631995237352502184
  %514 = trunc i64 %513 to i32
  store i32 %514, i32* %510, align 4
  %515 = icmp ne i32 %514, 0
  br i1 %515, label %532, label %516

516:                                              ; preds = %498
  %517 = load i8, i8* %4, align 1
  %518 = zext i8 %517 to i16
  %519 = call zeroext i16 @safe_rshift_func_uint16_t_u_s(i16 zeroext %518, i32 9)
  %520 = zext i16 %519 to i64
  %521 = load i32, i32* %5, align 4
  %522 = sext i32 %521 to i64
  %523 = load volatile i64***, i64**** @g_989, align 8
  %524 = load i64**, i64*** %523, align 8
  %525 = load volatile i64*, i64** %524, align 8
  %526 = load volatile i64, i64* %525, align 8
  %527 = or i64 %522, %526
  %528 = icmp sle i64 %520, %527
  %529 = zext i1 %528 to i32
  %530 = sext i32 %529 to i64
  %531 = icmp ne i64 %530, 0
  br label %532

532:                                              ; preds = %516, %498
  %.1 = phi i64 [ %530, %516 ], [ %.01, %498 ]
  %533 = phi i1 [ true, %498 ], [ %531, %516 ]
  %534 = zext i1 %533 to i32
  %535 = load i32*, i32** @g_1193, align 8
  store i32 1894384729, i32* %535, align 4
  %536 = call i32 @safe_div_func_uint32_t_u_u(i32 1894384729, i32 -1)
  %537 = icmp ne i32 %0, 0
  br i1 %537, label %541, label %538

538:                                              ; preds = %532
  %539 = load i32, i32* %5, align 4
  %540 = icmp ne i32 %539, 0
  br label %541

541:                                              ; preds = %538, %532
  %542 = phi i1 [ true, %532 ], [ %540, %538 ]
  %543 = zext i1 %542 to i32
  %544 = load i8, i8* %4, align 1
  %545 = zext i8 %544 to i16
  %546 = call signext i16 @safe_mul_func_int16_t_s_s(i16 signext %509, i16 signext %545)
  %547 = sext i16 %546 to i32
  %548 = icmp ult i32 %547, %0
  %549 = zext i1 %548 to i32
  store i32 %549, i32* @g_61, align 4
  br i1 %548, label %550, label %559

550:                                              ; preds = %541
  store i32 0, i32* %10, align 4
  %551 = load i8, i8* %4, align 1
  %552 = zext i8 %551 to i32
  %553 = load i32, i32* @g_61, align 4
  %554 = xor i32 %553, %552
  store i32 %554, i32* @g_61, align 4
  %555 = load i8, i8* %4, align 1
  %556 = icmp ne i8 %555, 0
  br i1 %556, label %557, label %558

557:                                              ; preds = %550
  br label %1832

558:                                              ; preds = %550
  br label %594

559:                                              ; preds = %541
  store i32 -4, i32* %30, align 4
  %560 = getelementptr inbounds [3 x i32], [3 x i32]* %26, i64 0, i64 1
  %561 = load i32, i32* %560, align 4
  %562 = icmp ne i32 %561, 0
  br i1 %562, label %563, label %574

563:                                              ; preds = %559
  %564 = bitcast [8 x [10 x i32*]]* %31 to i8*
  call void @llvm.memcpy.p0i8.p0i8.i64(i8* align 16 %564, i8* align 16 bitcast ([8 x [10 x i32*]]* @__const.func_28.l_1459 to i8*), i64 640, i1 false)
  %565 = trunc i32 %0 to i16
  %566 = call signext i16 @safe_lshift_func_int16_t_s_u(i16 signext %565, i32 3)
  %567 = sext i16 %566 to i32
  store i32 %567, i32* @g_61, align 4
  %568 = getelementptr inbounds [3 x i32], [3 x i32]* %26, i64 0, i64 0
  store i32 %567, i32* %568, align 4
  %569 = add i32 -1205293284, -1
  %570 = getelementptr inbounds [8 x [10 x i32*]], [8 x [10 x i32*]]* %31, i64 0, i64 4
  %571 = getelementptr inbounds [10 x i32*], [10 x i32*]* %570, i64 0, i64 7
  %572 = load i32*, i32** %571, align 8
  %573 = load i32**, i32*** @g_1172, align 8
  store volatile i32* %572, i32** %573, align 8
  br label %576

574:                                              ; preds = %559
  %575 = load i32**, i32*** @g_338, align 8
  store i32* %30, i32** %575, align 8
  br label %576

576:                                              ; preds = %574, %563
  store i32 136032429, i32* @g_61, align 4
  %577 = load i8, i8* %4, align 1
  %578 = call zeroext i8 @safe_rshift_func_uint8_t_u_u(i8 zeroext %577, i32 2)
  %579 = zext i8 %578 to i64
  %580 = load i64*, i64** @g_484, align 8
  store i64 %579, i64* %580, align 8
  %581 = icmp eq i16** null, %23
  %582 = zext i1 %581 to i32
  %583 = load i32, i32* %11, align 4
  %584 = xor i32 %583, %582
  store i32 %584, i32* %11, align 4
  %585 = getelementptr inbounds [5 x [5 x i32]], [5 x [5 x i32]]* %6, i64 0, i64 2
  %586 = getelementptr inbounds [5 x i32], [5 x i32]* %585, i64 0, i64 1
  store i32 %584, i32* %586, align 4
  %587 = call i32 @safe_add_func_uint32_t_u_u(i32 1619706252, i32 %584)
  %588 = zext i32 %587 to i64
  %589 = icmp sgt i64 %588, 26997
  %590 = zext i1 %589 to i32
  %591 = getelementptr inbounds [2 x i32], [2 x i32]* %13, i64 0, i64 1
  %592 = load i32, i32* %591, align 4
  %593 = and i32 %592, %590
  store i32 %593, i32* %591, align 4
  store i32 1414170127, i32* @g_61, align 4
  br label %594

594:                                              ; preds = %576, %558
  %595 = load i8, i8* %4, align 1
  %596 = zext i8 %595 to i64
  %597 = load i8, i8* %4, align 1
  %598 = zext i8 %597 to i16
  %599 = icmp ne i32**** null, @g_1223
  %600 = zext i1 %599 to i32
  %601 = load i32**, i32*** @g_757, align 8
  %602 = load i32*, i32** %601, align 8
  %603 = icmp ne i32* %5, %602
  %604 = zext i1 %603 to i32
  %605 = trunc i32 %604 to i16
  %606 = call signext i16 @safe_mul_func_int16_t_s_s(i16 signext %598, i16 signext %605)
  %607 = sext i16 %606 to i64
  %608 = zext i32 %0 to i64
  %609 = call i64 @safe_div_func_int64_t_s_s(i64 %607, i64 %608)
  %610 = and i64 %596, %609
  %611 = or i64 209, %610
  %612 = icmp ne i64 %611, 0
  br i1 %612, label %613, label %1342

613:                                              ; preds = %594
  %614 = getelementptr inbounds [6 x [7 x [6 x i32**]]], [6 x [7 x [6 x i32**]]]* %32, i64 0, i64 0
  %615 = getelementptr inbounds [7 x [6 x i32**]], [7 x [6 x i32**]]* %614, i64 0, i64 0
  %616 = getelementptr inbounds [6 x i32**], [6 x i32**]* %615, i64 0, i64 0
  store i32** %27, i32*** %616, align 8
  %617 = getelementptr inbounds i32**, i32*** %616, i64 1
  store i32** null, i32*** %617, align 8
  %618 = getelementptr inbounds i32**, i32*** %617, i64 1
  store i32** @g_758, i32*** %618, align 8
  %619 = getelementptr inbounds i32**, i32*** %618, i64 1
  store i32** @g_758, i32*** %619, align 8
  %620 = getelementptr inbounds i32**, i32*** %619, i64 1
  store i32** @g_758, i32*** %620, align 8
  %621 = getelementptr inbounds i32**, i32*** %620, i64 1
  store i32** @g_758, i32*** %621, align 8
  %622 = getelementptr inbounds [6 x i32**], [6 x i32**]* %615, i64 1
  %623 = getelementptr inbounds [6 x i32**], [6 x i32**]* %622, i64 0, i64 0
  store i32** null, i32*** %623, align 8
  %624 = getelementptr inbounds i32**, i32*** %623, i64 1
  store i32** %27, i32*** %624, align 8
  %625 = getelementptr inbounds i32**, i32*** %624, i64 1
  store i32** @g_758, i32*** %625, align 8
  %626 = getelementptr inbounds i32**, i32*** %625, i64 1
  store i32** @g_758, i32*** %626, align 8
  %627 = getelementptr inbounds i32**, i32*** %626, i64 1
  store i32** @g_758, i32*** %627, align 8
  %628 = getelementptr inbounds i32**, i32*** %627, i64 1
  store i32** @g_758, i32*** %628, align 8
  %629 = getelementptr inbounds [6 x i32**], [6 x i32**]* %622, i64 1
  %630 = getelementptr inbounds [6 x i32**], [6 x i32**]* %629, i64 0, i64 0
  store i32** %27, i32*** %630, align 8
  %631 = getelementptr inbounds i32**, i32*** %630, i64 1
  store i32** %27, i32*** %631, align 8
  %632 = getelementptr inbounds i32**, i32*** %631, i64 1
  store i32** @g_758, i32*** %632, align 8
  %633 = getelementptr inbounds i32**, i32*** %632, i64 1
  store i32** @g_758, i32*** %633, align 8
  %634 = getelementptr inbounds i32**, i32*** %633, i64 1
  store i32** @g_758, i32*** %634, align 8
  %635 = getelementptr inbounds i32**, i32*** %634, i64 1
  store i32** @g_758, i32*** %635, align 8
  %636 = getelementptr inbounds [6 x i32**], [6 x i32**]* %629, i64 1
  %637 = getelementptr inbounds [6 x i32**], [6 x i32**]* %636, i64 0, i64 0
  store i32** @g_758, i32*** %637, align 8
  %638 = getelementptr inbounds i32**, i32*** %637, i64 1
  store i32** @g_758, i32*** %638, align 8
  %639 = getelementptr inbounds i32**, i32*** %638, i64 1
  store i32** @g_758, i32*** %639, align 8
  %640 = getelementptr inbounds i32**, i32*** %639, i64 1
  store i32** null, i32*** %640, align 8
  %641 = getelementptr inbounds i32**, i32*** %640, i64 1
  store i32** %27, i32*** %641, align 8
  %642 = getelementptr inbounds i32**, i32*** %641, i64 1
  store i32** @g_758, i32*** %642, align 8
  %643 = getelementptr inbounds [6 x i32**], [6 x i32**]* %636, i64 1
  %644 = getelementptr inbounds [6 x i32**], [6 x i32**]* %643, i64 0, i64 0
  store i32** @g_758, i32*** %644, align 8
  %645 = getelementptr inbounds i32**, i32*** %644, i64 1
  store i32** @g_758, i32*** %645, align 8
  %646 = getelementptr inbounds i32**, i32*** %645, i64 1
  store i32** @g_758, i32*** %646, align 8
  %647 = getelementptr inbounds i32**, i32*** %646, i64 1
  store i32** %27, i32*** %647, align 8
  %648 = getelementptr inbounds i32**, i32*** %647, i64 1
  store i32** %27, i32*** %648, align 8
  %649 = getelementptr inbounds i32**, i32*** %648, i64 1
  store i32** @g_758, i32*** %649, align 8
  %650 = getelementptr inbounds [6 x i32**], [6 x i32**]* %643, i64 1
  %651 = getelementptr inbounds [6 x i32**], [6 x i32**]* %650, i64 0, i64 0
  store i32** @g_758, i32*** %651, align 8
  %652 = getelementptr inbounds i32**, i32*** %651, i64 1
  store i32** %27, i32*** %652, align 8
  %653 = getelementptr inbounds i32**, i32*** %652, i64 1
  store i32** @g_758, i32*** %653, align 8
  %654 = getelementptr inbounds i32**, i32*** %653, i64 1
  store i32** %27, i32*** %654, align 8
  %655 = getelementptr inbounds i32**, i32*** %654, i64 1
  store i32** @g_758, i32*** %655, align 8
  %656 = getelementptr inbounds i32**, i32*** %655, i64 1
  store i32** @g_758, i32*** %656, align 8
  %657 = getelementptr inbounds [6 x i32**], [6 x i32**]* %650, i64 1
  %658 = getelementptr inbounds [6 x i32**], [6 x i32**]* %657, i64 0, i64 0
  store i32** %27, i32*** %658, align 8
  %659 = getelementptr inbounds i32**, i32*** %658, i64 1
  store i32** @g_758, i32*** %659, align 8
  %660 = getelementptr inbounds i32**, i32*** %659, i64 1
  store i32** @g_758, i32*** %660, align 8
  %661 = getelementptr inbounds i32**, i32*** %660, i64 1
  store i32** @g_758, i32*** %661, align 8
  %662 = getelementptr inbounds i32**, i32*** %661, i64 1
  store i32** %27, i32*** %662, align 8
  %663 = getelementptr inbounds i32**, i32*** %662, i64 1
  store i32** @g_758, i32*** %663, align 8
  %664 = getelementptr inbounds [7 x [6 x i32**]], [7 x [6 x i32**]]* %614, i64 1
  %665 = getelementptr inbounds [7 x [6 x i32**]], [7 x [6 x i32**]]* %664, i64 0, i64 0
  %666 = getelementptr inbounds [6 x i32**], [6 x i32**]* %665, i64 0, i64 0
  store i32** @g_758, i32*** %666, align 8
  %667 = getelementptr inbounds i32**, i32*** %666, i64 1
  store i32** %27, i32*** %667, align 8
  %668 = getelementptr inbounds i32**, i32*** %667, i64 1
  store i32** @g_758, i32*** %668, align 8
  %669 = getelementptr inbounds i32**, i32*** %668, i64 1
  store i32** %27, i32*** %669, align 8
  %670 = getelementptr inbounds i32**, i32*** %669, i64 1
  store i32** %27, i32*** %670, align 8
  %671 = getelementptr inbounds i32**, i32*** %670, i64 1
  store i32** @g_758, i32*** %671, align 8
  %672 = getelementptr inbounds [6 x i32**], [6 x i32**]* %665, i64 1
  %673 = getelementptr inbounds [6 x i32**], [6 x i32**]* %672, i64 0, i64 0
  store i32** %27, i32*** %673, align 8
  %674 = getelementptr inbounds i32**, i32*** %673, i64 1
  store i32** @g_758, i32*** %674, align 8
  %675 = getelementptr inbounds i32**, i32*** %674, i64 1
  store i32** @g_758, i32*** %675, align 8
  %676 = getelementptr inbounds i32**, i32*** %675, i64 1
  store i32** %27, i32*** %676, align 8
  %677 = getelementptr inbounds i32**, i32*** %676, i64 1
  store i32** null, i32*** %677, align 8
  %678 = getelementptr inbounds i32**, i32*** %677, i64 1
  store i32** @g_758, i32*** %678, align 8
  %679 = getelementptr inbounds [6 x i32**], [6 x i32**]* %672, i64 1
  %680 = getelementptr inbounds [6 x i32**], [6 x i32**]* %679, i64 0, i64 0
  store i32** %27, i32*** %680, align 8
  %681 = getelementptr inbounds i32**, i32*** %680, i64 1
  store i32** null, i32*** %681, align 8
  %682 = getelementptr inbounds i32**, i32*** %681, i64 1
  store i32** @g_758, i32*** %682, align 8
  %683 = getelementptr inbounds i32**, i32*** %682, i64 1
  store i32** @g_758, i32*** %683, align 8
  %684 = getelementptr inbounds i32**, i32*** %683, i64 1
  store i32** @g_758, i32*** %684, align 8
  %685 = getelementptr inbounds i32**, i32*** %684, i64 1
  store i32** @g_758, i32*** %685, align 8
  %686 = getelementptr inbounds [6 x i32**], [6 x i32**]* %679, i64 1
  %687 = getelementptr inbounds [6 x i32**], [6 x i32**]* %686, i64 0, i64 0
  store i32** null, i32*** %687, align 8
  %688 = getelementptr inbounds i32**, i32*** %687, i64 1
  store i32** %27, i32*** %688, align 8
  %689 = getelementptr inbounds i32**, i32*** %688, i64 1
  store i32** @g_758, i32*** %689, align 8
  %690 = getelementptr inbounds i32**, i32*** %689, i64 1
  store i32** @g_758, i32*** %690, align 8
  %691 = getelementptr inbounds i32**, i32*** %690, i64 1
  store i32** @g_758, i32*** %691, align 8
  %692 = getelementptr inbounds i32**, i32*** %691, i64 1
  store i32** @g_758, i32*** %692, align 8
  %693 = getelementptr inbounds [6 x i32**], [6 x i32**]* %686, i64 1
  %694 = getelementptr inbounds [6 x i32**], [6 x i32**]* %693, i64 0, i64 0
  store i32** %27, i32*** %694, align 8
  %695 = getelementptr inbounds i32**, i32*** %694, i64 1
  store i32** %27, i32*** %695, align 8
  %696 = getelementptr inbounds i32**, i32*** %695, i64 1
  store i32** @g_758, i32*** %696, align 8
  %697 = getelementptr inbounds i32**, i32*** %696, i64 1
  store i32** @g_758, i32*** %697, align 8
  %698 = getelementptr inbounds i32**, i32*** %697, i64 1
  store i32** @g_758, i32*** %698, align 8
  %699 = getelementptr inbounds i32**, i32*** %698, i64 1
  store i32** @g_758, i32*** %699, align 8
  %700 = getelementptr inbounds [6 x i32**], [6 x i32**]* %693, i64 1
  %701 = getelementptr inbounds [6 x i32**], [6 x i32**]* %700, i64 0, i64 0
  store i32** @g_758, i32*** %701, align 8
  %702 = getelementptr inbounds i32**, i32*** %701, i64 1
  store i32** @g_758, i32*** %702, align 8
  %703 = getelementptr inbounds i32**, i32*** %702, i64 1
  store i32** @g_758, i32*** %703, align 8
  %704 = getelementptr inbounds i32**, i32*** %703, i64 1
  store i32** null, i32*** %704, align 8
  %705 = getelementptr inbounds i32**, i32*** %704, i64 1
  store i32** %27, i32*** %705, align 8
  %706 = getelementptr inbounds i32**, i32*** %705, i64 1
  store i32** @g_758, i32*** %706, align 8
  %707 = getelementptr inbounds [6 x i32**], [6 x i32**]* %700, i64 1
  %708 = getelementptr inbounds [6 x i32**], [6 x i32**]* %707, i64 0, i64 0
  store i32** @g_758, i32*** %708, align 8
  %709 = getelementptr inbounds i32**, i32*** %708, i64 1
  store i32** @g_758, i32*** %709, align 8
  %710 = getelementptr inbounds i32**, i32*** %709, i64 1
  store i32** @g_758, i32*** %710, align 8
  %711 = getelementptr inbounds i32**, i32*** %710, i64 1
  store i32** %27, i32*** %711, align 8
  %712 = getelementptr inbounds i32**, i32*** %711, i64 1
  store i32** %27, i32*** %712, align 8
  %713 = getelementptr inbounds i32**, i32*** %712, i64 1
  store i32** @g_758, i32*** %713, align 8
  %714 = getelementptr inbounds [7 x [6 x i32**]], [7 x [6 x i32**]]* %664, i64 1
  %715 = getelementptr inbounds [7 x [6 x i32**]], [7 x [6 x i32**]]* %714, i64 0, i64 0
  %716 = getelementptr inbounds [6 x i32**], [6 x i32**]* %715, i64 0, i64 0
  store i32** @g_758, i32*** %716, align 8
  %717 = getelementptr inbounds i32**, i32*** %716, i64 1
  store i32** %27, i32*** %717, align 8
  %718 = getelementptr inbounds i32**, i32*** %717, i64 1
  store i32** @g_758, i32*** %718, align 8
  %719 = getelementptr inbounds i32**, i32*** %718, i64 1
  store i32** %27, i32*** %719, align 8
  %720 = getelementptr inbounds i32**, i32*** %719, i64 1
  store i32** @g_758, i32*** %720, align 8
  %721 = getelementptr inbounds i32**, i32*** %720, i64 1
  store i32** @g_758, i32*** %721, align 8
  %722 = getelementptr inbounds [6 x i32**], [6 x i32**]* %715, i64 1
  %723 = getelementptr inbounds [6 x i32**], [6 x i32**]* %722, i64 0, i64 0
  store i32** %27, i32*** %723, align 8
  %724 = getelementptr inbounds i32**, i32*** %723, i64 1
  store i32** @g_758, i32*** %724, align 8
  %725 = getelementptr inbounds i32**, i32*** %724, i64 1
  store i32** @g_758, i32*** %725, align 8
  %726 = getelementptr inbounds i32**, i32*** %725, i64 1
  store i32** @g_758, i32*** %726, align 8
  %727 = getelementptr inbounds i32**, i32*** %726, i64 1
  store i32** %27, i32*** %727, align 8
  %728 = getelementptr inbounds i32**, i32*** %727, i64 1
  store i32** @g_758, i32*** %728, align 8
  %729 = getelementptr inbounds [6 x i32**], [6 x i32**]* %722, i64 1
  %730 = getelementptr inbounds [6 x i32**], [6 x i32**]* %729, i64 0, i64 0
  store i32** @g_758, i32*** %730, align 8
  %731 = getelementptr inbounds i32**, i32*** %730, i64 1
  store i32** %27, i32*** %731, align 8
  %732 = getelementptr inbounds i32**, i32*** %731, i64 1
  store i32** @g_758, i32*** %732, align 8
  %733 = getelementptr inbounds i32**, i32*** %732, i64 1
  store i32** %27, i32*** %733, align 8
  %734 = getelementptr inbounds i32**, i32*** %733, i64 1
  store i32** %27, i32*** %734, align 8
  %735 = getelementptr inbounds i32**, i32*** %734, i64 1
  store i32** @g_758, i32*** %735, align 8
  %736 = getelementptr inbounds [6 x i32**], [6 x i32**]* %729, i64 1
  %737 = getelementptr inbounds [6 x i32**], [6 x i32**]* %736, i64 0, i64 0
  store i32** %27, i32*** %737, align 8
  %738 = getelementptr inbounds i32**, i32*** %737, i64 1
  store i32** @g_758, i32*** %738, align 8
  %739 = getelementptr inbounds i32**, i32*** %738, i64 1
  store i32** @g_758, i32*** %739, align 8
  %740 = getelementptr inbounds i32**, i32*** %739, i64 1
  store i32** %27, i32*** %740, align 8
  %741 = getelementptr inbounds i32**, i32*** %740, i64 1
  store i32** null, i32*** %741, align 8
  %742 = getelementptr inbounds i32**, i32*** %741, i64 1
  store i32** @g_758, i32*** %742, align 8
  %743 = getelementptr inbounds [6 x i32**], [6 x i32**]* %736, i64 1
  %744 = getelementptr inbounds [6 x i32**], [6 x i32**]* %743, i64 0, i64 0
  store i32** %27, i32*** %744, align 8
  %745 = getelementptr inbounds i32**, i32*** %744, i64 1
  store i32** null, i32*** %745, align 8
  %746 = getelementptr inbounds i32**, i32*** %745, i64 1
  store i32** @g_758, i32*** %746, align 8
  %747 = getelementptr inbounds i32**, i32*** %746, i64 1
  store i32** @g_758, i32*** %747, align 8
  %748 = getelementptr inbounds i32**, i32*** %747, i64 1
  store i32** @g_758, i32*** %748, align 8
  %749 = getelementptr inbounds i32**, i32*** %748, i64 1
  store i32** @g_758, i32*** %749, align 8
  %750 = getelementptr inbounds [6 x i32**], [6 x i32**]* %743, i64 1
  %751 = getelementptr inbounds [6 x i32**], [6 x i32**]* %750, i64 0, i64 0
  store i32** null, i32*** %751, align 8
  %752 = getelementptr inbounds i32**, i32*** %751, i64 1
  store i32** %27, i32*** %752, align 8
  %753 = getelementptr inbounds i32**, i32*** %752, i64 1
  store i32** @g_758, i32*** %753, align 8
  %754 = getelementptr inbounds i32**, i32*** %753, i64 1
  store i32** @g_758, i32*** %754, align 8
  %755 = getelementptr inbounds i32**, i32*** %754, i64 1
  store i32** @g_758, i32*** %755, align 8
  %756 = getelementptr inbounds i32**, i32*** %755, i64 1
  store i32** @g_758, i32*** %756, align 8
  %757 = getelementptr inbounds [6 x i32**], [6 x i32**]* %750, i64 1
  %758 = getelementptr inbounds [6 x i32**], [6 x i32**]* %757, i64 0, i64 0
  store i32** %27, i32*** %758, align 8
  %759 = getelementptr inbounds i32**, i32*** %758, i64 1
  store i32** %27, i32*** %759, align 8
  %760 = getelementptr inbounds i32**, i32*** %759, i64 1
  store i32** @g_758, i32*** %760, align 8
  %761 = getelementptr inbounds i32**, i32*** %760, i64 1
  store i32** @g_758, i32*** %761, align 8
  %762 = getelementptr inbounds i32**, i32*** %761, i64 1
  store i32** @g_758, i32*** %762, align 8
  %763 = getelementptr inbounds i32**, i32*** %762, i64 1
  store i32** @g_758, i32*** %763, align 8
  %764 = getelementptr inbounds [7 x [6 x i32**]], [7 x [6 x i32**]]* %714, i64 1
  %765 = getelementptr inbounds [7 x [6 x i32**]], [7 x [6 x i32**]]* %764, i64 0, i64 0
  %766 = getelementptr inbounds [6 x i32**], [6 x i32**]* %765, i64 0, i64 0
  store i32** @g_758, i32*** %766, align 8
  %767 = getelementptr inbounds i32**, i32*** %766, i64 1
  store i32** @g_758, i32*** %767, align 8
  %768 = getelementptr inbounds i32**, i32*** %767, i64 1
  store i32** @g_758, i32*** %768, align 8
  %769 = getelementptr inbounds i32**, i32*** %768, i64 1
  store i32** null, i32*** %769, align 8
  %770 = getelementptr inbounds i32**, i32*** %769, i64 1
  store i32** %27, i32*** %770, align 8
  %771 = getelementptr inbounds i32**, i32*** %770, i64 1
  store i32** @g_758, i32*** %771, align 8
  %772 = getelementptr inbounds [6 x i32**], [6 x i32**]* %765, i64 1
  %773 = getelementptr inbounds [6 x i32**], [6 x i32**]* %772, i64 0, i64 0
  store i32** @g_758, i32*** %773, align 8
  %774 = getelementptr inbounds i32**, i32*** %773, i64 1
  store i32** @g_758, i32*** %774, align 8
  %775 = getelementptr inbounds i32**, i32*** %774, i64 1
  store i32** @g_758, i32*** %775, align 8
  %776 = getelementptr inbounds i32**, i32*** %775, i64 1
  store i32** %27, i32*** %776, align 8
  %777 = getelementptr inbounds i32**, i32*** %776, i64 1
  store i32** %27, i32*** %777, align 8
  %778 = getelementptr inbounds i32**, i32*** %777, i64 1
  store i32** @g_758, i32*** %778, align 8
  %779 = getelementptr inbounds [6 x i32**], [6 x i32**]* %772, i64 1
  %780 = getelementptr inbounds [6 x i32**], [6 x i32**]* %779, i64 0, i64 0
  store i32** @g_758, i32*** %780, align 8
  %781 = getelementptr inbounds i32**, i32*** %780, i64 1
  store i32** %27, i32*** %781, align 8
  %782 = getelementptr inbounds i32**, i32*** %781, i64 1
  store i32** @g_758, i32*** %782, align 8
  %783 = getelementptr inbounds i32**, i32*** %782, i64 1
  store i32** %27, i32*** %783, align 8
  %784 = getelementptr inbounds i32**, i32*** %783, i64 1
  store i32** @g_758, i32*** %784, align 8
  %785 = getelementptr inbounds i32**, i32*** %784, i64 1
  store i32** @g_758, i32*** %785, align 8
  %786 = getelementptr inbounds [6 x i32**], [6 x i32**]* %779, i64 1
  %787 = getelementptr inbounds [6 x i32**], [6 x i32**]* %786, i64 0, i64 0
  store i32** %27, i32*** %787, align 8
  %788 = getelementptr inbounds i32**, i32*** %787, i64 1
  store i32** @g_758, i32*** %788, align 8
  %789 = getelementptr inbounds i32**, i32*** %788, i64 1
  store i32** @g_758, i32*** %789, align 8
  %790 = getelementptr inbounds i32**, i32*** %789, i64 1
  store i32** @g_758, i32*** %790, align 8
  %791 = getelementptr inbounds i32**, i32*** %790, i64 1
  store i32** %27, i32*** %791, align 8
  %792 = getelementptr inbounds i32**, i32*** %791, i64 1
  store i32** @g_758, i32*** %792, align 8
  %793 = getelementptr inbounds [6 x i32**], [6 x i32**]* %786, i64 1
  %794 = getelementptr inbounds [6 x i32**], [6 x i32**]* %793, i64 0, i64 0
  store i32** @g_758, i32*** %794, align 8
  %795 = getelementptr inbounds i32**, i32*** %794, i64 1
  store i32** %27, i32*** %795, align 8
  %796 = getelementptr inbounds i32**, i32*** %795, i64 1
  store i32** @g_758, i32*** %796, align 8
  %797 = getelementptr inbounds i32**, i32*** %796, i64 1
  store i32** %27, i32*** %797, align 8
  %798 = getelementptr inbounds i32**, i32*** %797, i64 1
  store i32** %27, i32*** %798, align 8
  %799 = getelementptr inbounds i32**, i32*** %798, i64 1
  store i32** @g_758, i32*** %799, align 8
  %800 = getelementptr inbounds [6 x i32**], [6 x i32**]* %793, i64 1
  %801 = getelementptr inbounds [6 x i32**], [6 x i32**]* %800, i64 0, i64 0
  store i32** %27, i32*** %801, align 8
  %802 = getelementptr inbounds i32**, i32*** %801, i64 1
  store i32** @g_758, i32*** %802, align 8
  %803 = getelementptr inbounds i32**, i32*** %802, i64 1
  store i32** @g_758, i32*** %803, align 8
  %804 = getelementptr inbounds i32**, i32*** %803, i64 1
  store i32** %27, i32*** %804, align 8
  %805 = getelementptr inbounds i32**, i32*** %804, i64 1
  store i32** null, i32*** %805, align 8
  %806 = getelementptr inbounds i32**, i32*** %805, i64 1
  store i32** @g_758, i32*** %806, align 8
  %807 = getelementptr inbounds [6 x i32**], [6 x i32**]* %800, i64 1
  %808 = getelementptr inbounds [6 x i32**], [6 x i32**]* %807, i64 0, i64 0
  store i32** %27, i32*** %808, align 8
  %809 = getelementptr inbounds i32**, i32*** %808, i64 1
  store i32** null, i32*** %809, align 8
  %810 = getelementptr inbounds i32**, i32*** %809, i64 1
  store i32** @g_758, i32*** %810, align 8
  %811 = getelementptr inbounds i32**, i32*** %810, i64 1
  store i32** @g_758, i32*** %811, align 8
  %812 = getelementptr inbounds i32**, i32*** %811, i64 1
  store i32** @g_758, i32*** %812, align 8
  %813 = getelementptr inbounds i32**, i32*** %812, i64 1
  store i32** @g_758, i32*** %813, align 8
  %814 = getelementptr inbounds [7 x [6 x i32**]], [7 x [6 x i32**]]* %764, i64 1
  %815 = getelementptr inbounds [7 x [6 x i32**]], [7 x [6 x i32**]]* %814, i64 0, i64 0
  %816 = getelementptr inbounds [6 x i32**], [6 x i32**]* %815, i64 0, i64 0
  store i32** null, i32*** %816, align 8
  %817 = getelementptr inbounds i32**, i32*** %816, i64 1
  store i32** %27, i32*** %817, align 8
  %818 = getelementptr inbounds i32**, i32*** %817, i64 1
  store i32** @g_758, i32*** %818, align 8
  %819 = getelementptr inbounds i32**, i32*** %818, i64 1
  store i32** @g_758, i32*** %819, align 8
  %820 = getelementptr inbounds i32**, i32*** %819, i64 1
  store i32** @g_758, i32*** %820, align 8
  %821 = getelementptr inbounds i32**, i32*** %820, i64 1
  store i32** @g_758, i32*** %821, align 8
  %822 = getelementptr inbounds [6 x i32**], [6 x i32**]* %815, i64 1
  %823 = getelementptr inbounds [6 x i32**], [6 x i32**]* %822, i64 0, i64 0
  store i32** %27, i32*** %823, align 8
  %824 = getelementptr inbounds i32**, i32*** %823, i64 1
  store i32** %27, i32*** %824, align 8
  %825 = getelementptr inbounds i32**, i32*** %824, i64 1
  store i32** @g_758, i32*** %825, align 8
  %826 = getelementptr inbounds i32**, i32*** %825, i64 1
  store i32** @g_758, i32*** %826, align 8
  %827 = getelementptr inbounds i32**, i32*** %826, i64 1
  store i32** null, i32*** %827, align 8
  %828 = getelementptr inbounds i32**, i32*** %827, i64 1
  store i32** %27, i32*** %828, align 8
  %829 = getelementptr inbounds [6 x i32**], [6 x i32**]* %822, i64 1
  %830 = getelementptr inbounds [6 x i32**], [6 x i32**]* %829, i64 0, i64 0
  store i32** @g_758, i32*** %830, align 8
  %831 = getelementptr inbounds i32**, i32*** %830, i64 1
  store i32** null, i32*** %831, align 8
  %832 = getelementptr inbounds i32**, i32*** %831, i64 1
  store i32** %27, i32*** %832, align 8
  %833 = getelementptr inbounds i32**, i32*** %832, i64 1
  store i32** @g_758, i32*** %833, align 8
  %834 = getelementptr inbounds i32**, i32*** %833, i64 1
  store i32** @g_758, i32*** %834, align 8
  %835 = getelementptr inbounds i32**, i32*** %834, i64 1
  store i32** @g_758, i32*** %835, align 8
  %836 = getelementptr inbounds [6 x i32**], [6 x i32**]* %829, i64 1
  %837 = getelementptr inbounds [6 x i32**], [6 x i32**]* %836, i64 0, i64 0
  store i32** @g_758, i32*** %837, align 8
  %838 = getelementptr inbounds i32**, i32*** %837, i64 1
  store i32** @g_758, i32*** %838, align 8
  %839 = getelementptr inbounds i32**, i32*** %838, i64 1
  store i32** %27, i32*** %839, align 8
  %840 = getelementptr inbounds i32**, i32*** %839, i64 1
  store i32** %27, i32*** %840, align 8
  %841 = getelementptr inbounds i32**, i32*** %840, i64 1
  store i32** @g_758, i32*** %841, align 8
  %842 = getelementptr inbounds i32**, i32*** %841, i64 1
  store i32** %27, i32*** %842, align 8
  %843 = getelementptr inbounds [6 x i32**], [6 x i32**]* %836, i64 1
  %844 = getelementptr inbounds [6 x i32**], [6 x i32**]* %843, i64 0, i64 0
  store i32** @g_758, i32*** %844, align 8
  %845 = getelementptr inbounds i32**, i32*** %844, i64 1
  store i32** %27, i32*** %845, align 8
  %846 = getelementptr inbounds i32**, i32*** %845, i64 1
  store i32** @g_758, i32*** %846, align 8
  %847 = getelementptr inbounds i32**, i32*** %846, i64 1
  store i32** null, i32*** %847, align 8
  %848 = getelementptr inbounds i32**, i32*** %847, i64 1
  store i32** @g_758, i32*** %848, align 8
  %849 = getelementptr inbounds i32**, i32*** %848, i64 1
  store i32** %27, i32*** %849, align 8
  %850 = getelementptr inbounds [6 x i32**], [6 x i32**]* %843, i64 1
  %851 = getelementptr inbounds [6 x i32**], [6 x i32**]* %850, i64 0, i64 0
  store i32** null, i32*** %851, align 8
  %852 = getelementptr inbounds i32**, i32*** %851, i64 1
  store i32** @g_758, i32*** %852, align 8
  %853 = getelementptr inbounds i32**, i32*** %852, i64 1
  store i32** %27, i32*** %853, align 8
  %854 = getelementptr inbounds i32**, i32*** %853, i64 1
  store i32** @g_758, i32*** %854, align 8
  %855 = getelementptr inbounds i32**, i32*** %854, i64 1
  store i32** null, i32*** %855, align 8
  %856 = getelementptr inbounds i32**, i32*** %855, i64 1
  store i32** @g_758, i32*** %856, align 8
  %857 = getelementptr inbounds [6 x i32**], [6 x i32**]* %850, i64 1
  %858 = getelementptr inbounds [6 x i32**], [6 x i32**]* %857, i64 0, i64 0
  store i32** null, i32*** %858, align 8
  %859 = getelementptr inbounds i32**, i32*** %858, i64 1
  store i32** @g_758, i32*** %859, align 8
  %860 = getelementptr inbounds i32**, i32*** %859, i64 1
  store i32** %27, i32*** %860, align 8
  %861 = getelementptr inbounds i32**, i32*** %860, i64 1
  store i32** @g_758, i32*** %861, align 8
  %862 = getelementptr inbounds i32**, i32*** %861, i64 1
  store i32** %27, i32*** %862, align 8
  %863 = getelementptr inbounds i32**, i32*** %862, i64 1
  store i32** %27, i32*** %863, align 8
  %864 = getelementptr inbounds [7 x [6 x i32**]], [7 x [6 x i32**]]* %814, i64 1
  %865 = getelementptr inbounds [7 x [6 x i32**]], [7 x [6 x i32**]]* %864, i64 0, i64 0
  %866 = getelementptr inbounds [6 x i32**], [6 x i32**]* %865, i64 0, i64 0
  store i32** %27, i32*** %866, align 8
  %867 = getelementptr inbounds i32**, i32*** %866, i64 1
  store i32** @g_758, i32*** %867, align 8
  %868 = getelementptr inbounds i32**, i32*** %867, i64 1
  store i32** @g_758, i32*** %868, align 8
  %869 = getelementptr inbounds i32**, i32*** %868, i64 1
  store i32** @g_758, i32*** %869, align 8
  %870 = getelementptr inbounds i32**, i32*** %869, i64 1
  store i32** @g_758, i32*** %870, align 8
  %871 = getelementptr inbounds i32**, i32*** %870, i64 1
  store i32** %27, i32*** %871, align 8
  %872 = getelementptr inbounds [6 x i32**], [6 x i32**]* %865, i64 1
  %873 = getelementptr inbounds [6 x i32**], [6 x i32**]* %872, i64 0, i64 0
  store i32** @g_758, i32*** %873, align 8
  %874 = getelementptr inbounds i32**, i32*** %873, i64 1
  store i32** @g_758, i32*** %874, align 8
  %875 = getelementptr inbounds i32**, i32*** %874, i64 1
  store i32** %27, i32*** %875, align 8
  %876 = getelementptr inbounds i32**, i32*** %875, i64 1
  store i32** null, i32*** %876, align 8
  %877 = getelementptr inbounds i32**, i32*** %876, i64 1
  store i32** @g_758, i32*** %877, align 8
  %878 = getelementptr inbounds i32**, i32*** %877, i64 1
  store i32** @g_758, i32*** %878, align 8
  %879 = getelementptr inbounds [6 x i32**], [6 x i32**]* %872, i64 1
  %880 = getelementptr inbounds [6 x i32**], [6 x i32**]* %879, i64 0, i64 0
  store i32** @g_758, i32*** %880, align 8
  %881 = getelementptr inbounds i32**, i32*** %880, i64 1
  store i32** null, i32*** %881, align 8
  %882 = getelementptr inbounds i32**, i32*** %881, i64 1
  store i32** %27, i32*** %882, align 8
  %883 = getelementptr inbounds i32**, i32*** %882, i64 1
  store i32** @g_758, i32*** %883, align 8
  %884 = getelementptr inbounds i32**, i32*** %883, i64 1
  store i32** @g_758, i32*** %884, align 8
  %885 = getelementptr inbounds i32**, i32*** %884, i64 1
  store i32** %27, i32*** %885, align 8
  %886 = getelementptr inbounds [6 x i32**], [6 x i32**]* %879, i64 1
  %887 = getelementptr inbounds [6 x i32**], [6 x i32**]* %886, i64 0, i64 0
  store i32** @g_758, i32*** %887, align 8
  %888 = getelementptr inbounds i32**, i32*** %887, i64 1
  store i32** @g_758, i32*** %888, align 8
  %889 = getelementptr inbounds i32**, i32*** %888, i64 1
  store i32** @g_758, i32*** %889, align 8
  %890 = getelementptr inbounds i32**, i32*** %889, i64 1
  store i32** @g_758, i32*** %890, align 8
  %891 = getelementptr inbounds i32**, i32*** %890, i64 1
  store i32** null, i32*** %891, align 8
  %892 = getelementptr inbounds i32**, i32*** %891, i64 1
  store i32** %27, i32*** %892, align 8
  %893 = getelementptr inbounds [6 x i32**], [6 x i32**]* %886, i64 1
  %894 = getelementptr inbounds [6 x i32**], [6 x i32**]* %893, i64 0, i64 0
  store i32** @g_758, i32*** %894, align 8
  %895 = getelementptr inbounds i32**, i32*** %894, i64 1
  store i32** null, i32*** %895, align 8
  %896 = getelementptr inbounds i32**, i32*** %895, i64 1
  store i32** %27, i32*** %896, align 8
  %897 = getelementptr inbounds i32**, i32*** %896, i64 1
  store i32** @g_758, i32*** %897, align 8
  %898 = getelementptr inbounds i32**, i32*** %897, i64 1
  store i32** @g_758, i32*** %898, align 8
  %899 = getelementptr inbounds i32**, i32*** %898, i64 1
  store i32** @g_758, i32*** %899, align 8
  %900 = getelementptr inbounds [6 x i32**], [6 x i32**]* %893, i64 1
  %901 = getelementptr inbounds [6 x i32**], [6 x i32**]* %900, i64 0, i64 0
  store i32** @g_758, i32*** %901, align 8
  %902 = getelementptr inbounds i32**, i32*** %901, i64 1
  store i32** @g_758, i32*** %902, align 8
  %903 = getelementptr inbounds i32**, i32*** %902, i64 1
  store i32** %27, i32*** %903, align 8
  %904 = getelementptr inbounds i32**, i32*** %903, i64 1
  store i32** %27, i32*** %904, align 8
  %905 = getelementptr inbounds i32**, i32*** %904, i64 1
  store i32** @g_758, i32*** %905, align 8
  %906 = getelementptr inbounds i32**, i32*** %905, i64 1
  store i32** %27, i32*** %906, align 8
  %907 = getelementptr inbounds [6 x i32**], [6 x i32**]* %900, i64 1
  %908 = getelementptr inbounds [6 x i32**], [6 x i32**]* %907, i64 0, i64 0
  store i32** @g_758, i32*** %908, align 8
  %909 = getelementptr inbounds i32**, i32*** %908, i64 1
  store i32** %27, i32*** %909, align 8
  %910 = getelementptr inbounds i32**, i32*** %909, i64 1
  store i32** @g_758, i32*** %910, align 8
  %911 = getelementptr inbounds i32**, i32*** %910, i64 1
  store i32** null, i32*** %911, align 8
  %912 = getelementptr inbounds i32**, i32*** %911, i64 1
  store i32** @g_758, i32*** %912, align 8
  %913 = getelementptr inbounds i32**, i32*** %912, i64 1
  store i32** %27, i32*** %913, align 8
  br label %914

914:                                              ; preds = %919, %613
  %.07 = phi i32 [ 0, %613 ], [ %920, %919 ]
  %915 = icmp slt i32 %.07, 1
  br i1 %915, label %916, label %921

916:                                              ; preds = %914
  %917 = sext i32 %.07 to i64
  %918 = getelementptr inbounds [1 x i32*****], [1 x i32*****]* %33, i64 0, i64 %917
  store i32***** %15, i32****** %918, align 8
  br label %919

919:                                              ; preds = %916
  %920 = add nsw i32 %.07, 1
  br label %914, !llvm.loop !15

921:                                              ; preds = %914
  br label %922

922:                                              ; preds = %927, %921
  %.18 = phi i32 [ 0, %921 ], [ %928, %927 ]
  %923 = icmp slt i32 %.18, 5
  br i1 %923, label %924, label %929

924:                                              ; preds = %922
  %925 = sext i32 %.18 to i64
  %926 = getelementptr inbounds [5 x i8*], [5 x i8*]* %34, i64 0, i64 %925
  store i8* null, i8** %926, align 8
  br label %927

927:                                              ; preds = %924
  %928 = add nsw i32 %.18, 1
  br label %922, !llvm.loop !16

929:                                              ; preds = %922
  store i32 0, i32* getelementptr inbounds (%struct.S0, %struct.S0* @g_72, i32 0, i32 4), align 4
  br label %930

930:                                              ; preds = %1024, %929
  %931 = load i32, i32* getelementptr inbounds (%struct.S0, %struct.S0* @g_72, i32 0, i32 4), align 4
  %932 = icmp ne i32 %931, 54
  br i1 %932, label %933, label %1027

933:                                              ; preds = %930
  %934 = bitcast [6 x [2 x [8 x i16*]]]* %35 to i8*
  call void @llvm.memcpy.p0i8.p0i8.i64(i8* align 16 %934, i8* align 16 bitcast ([6 x [2 x [8 x i16*]]]* @__const.func_28.l_1501 to i8*), i64 768, i1 false)
  %935 = trunc i64 5414429570728993587 to i16
  %936 = load i16*, i16** %23, align 8
  store i16 %935, i16* %936, align 2
  store i16 %935, i16* getelementptr inbounds ([2 x i16], [2 x i16]* @g_560, i64 0, i64 0), align 2
  %937 = getelementptr inbounds [3 x i32], [3 x i32]* %26, i64 0, i64 1
  %938 = load i32, i32* %937, align 4
  %939 = trunc i32 %938 to i8
  %940 = call signext i8 @safe_lshift_func_int8_t_s_s(i8 signext %939, i32 6)
  %941 = sext i8 %940 to i32
  %942 = load i32**, i32*** @g_1097, align 8
  %943 = load i32*, i32** %942, align 8
  %944 = icmp ne i32* getelementptr inbounds (%struct.S0, %struct.S0* @g_73, i32 0, i32 1), %943
  %945 = zext i1 %944 to i32
  %946 = load i8, i8* %4, align 1
  %947 = load i16*, i16** %23, align 8
  %948 = icmp eq i16* null, %947
  %949 = zext i1 %948 to i32
  %950 = call signext i8 @safe_mod_func_int8_t_s_s(i8 signext 2, i8 signext -1)
  %951 = sext i8 %950 to i64
  %952 = icmp eq i64 %951, 5414429570728993587
  %953 = zext i1 %952 to i32
  %954 = or i32 %949, %953
  %955 = trunc i32 %954 to i8
  %956 = call zeroext i8 @safe_add_func_uint8_t_u_u(i8 zeroext %946, i8 zeroext %955)
  %957 = zext i8 %956 to i32
  %958 = icmp ne i32 %957, 0
  %959 = zext i1 %958 to i32
  %960 = icmp sgt i32 %945, %959
  %961 = zext i1 %960 to i32
  %962 = sext i32 %961 to i64
  %963 = xor i64 %962, -3
  %964 = trunc i64 %963 to i16
  %965 = trunc i64 %.1 to i32
  %966 = call zeroext i16 @safe_rshift_func_uint16_t_u_u(i16 zeroext %964, i32 %965)
  %967 = zext i16 %966 to i64
  %968 = icmp eq i64 %967, 1
  br i1 %968, label %970, label %969

969:                                              ; preds = %933
  br label %970

970:                                              ; preds = %969, %933
  %971 = phi i1 [ true, %933 ], [ true, %969 ]
  %972 = zext i1 %971 to i32
  %973 = sext i32 %972 to i64
  %974 = icmp uge i64 %973, %.1
  br i1 %974, label %979, label %975

975:                                              ; preds = %970
  %976 = load i64*, i64** @g_484, align 8
  %977 = load i64, i64* %976, align 8
  %978 = icmp ne i64 %977, 0
  br label %979

979:                                              ; preds = %975, %970
  %980 = phi i1 [ true, %970 ], [ %978, %975 ]
  %981 = zext i1 %980 to i32
  %982 = load i8, i8* %4, align 1
  %983 = zext i8 %982 to i32
  %984 = icmp eq i32 -1, %983
  %985 = zext i1 %984 to i32
  %986 = trunc i32 %985 to i8
  %987 = trunc i32 %0 to i8
  %988 = call signext i8 @safe_sub_func_int8_t_s_s(i8 signext %986, i8 signext %987)
  %989 = sext i8 %988 to i64
  %990 = icmp eq i64 %989, 58790
  %991 = zext i1 %990 to i32
  %992 = load i8*, i8** @g_1351, align 8
  %993 = load volatile i8, i8* %992, align 1
  %994 = sext i8 %993 to i32
  %995 = icmp slt i32 %991, %994
  %996 = zext i1 %995 to i32
  %997 = icmp sgt i32 %941, %996
  %998 = zext i1 %997 to i32
  %999 = sext i32 %998 to i64
  %1000 = call i64 @safe_sub_func_uint64_t_u_u(i64 %999, i64 7753335965671539428)
  %1001 = trunc i64 %1000 to i32
  %1002 = sext i32 %1001 to i64
  %1003 = xor i64 %1002, 0
  %1004 = zext i32 %0 to i64
  %1005 = icmp slt i64 %1003, %1004
  %1006 = zext i1 %1005 to i32
  %1007 = call zeroext i16 @safe_rshift_func_uint16_t_u_u(i16 zeroext %935, i32 %1006)
  %1008 = zext i16 %1007 to i32
  %1009 = icmp ne i32 %1008, 0
  br i1 %1009, label %1010, label %1013

1010:                                             ; preds = %979
  %1011 = zext i8 -42 to i32
  %1012 = icmp ne i32 %1011, 0
  br label %1013

1013:                                             ; preds = %1010, %979
  %1014 = phi i1 [ false, %979 ], [ %1012, %1010 ]
  %1015 = zext i1 %1014 to i32
  %1016 = load i32, i32* getelementptr inbounds (%struct.S0, %struct.S0* @g_1124, i32 0, i32 3), align 8
  %1017 = icmp eq i32 %1015, %1016
  %1018 = zext i1 %1017 to i32
  %1019 = load i32, i32* @g_61, align 4
  %1020 = and i32 %1019, %1018
  store i32 %1020, i32* @g_61, align 4
  %1021 = load volatile i32*, i32** @g_676, align 8
  %1022 = load i32, i32* %1021, align 4
  %1023 = xor i32 %1022, %0
  store i32 %1023, i32* %1021, align 4
  br label %1024

1024:                                             ; preds = %1013
  %1025 = load i32, i32* getelementptr inbounds (%struct.S0, %struct.S0* @g_72, i32 0, i32 4), align 4
  %1026 = call i32 @safe_add_func_int32_t_s_s(i32 %1025, i32 6)
  store i32 %1026, i32* getelementptr inbounds (%struct.S0, %struct.S0* @g_72, i32 0, i32 4), align 4
  br label %930, !llvm.loop !17

1027:                                             ; preds = %930
  %1028 = load i32**, i32*** @g_757, align 8
  %1029 = load i32*, i32** %1028, align 8
  %1030 = load i32*, i32** %27, align 8
  store i32* %1030, i32** @g_1514, align 8
  %1031 = icmp ne i32* %1029, %1030
  %1032 = zext i1 %1031 to i32
  %1033 = call i32 @safe_add_func_int32_t_s_s(i32 0, i32 %1032)
  %1034 = icmp ne i32 %1033, 0
  br i1 %1034, label %1035, label %1072

1035:                                             ; preds = %1027
  %1036 = getelementptr inbounds [3 x i32], [3 x i32]* %26, i64 0, i64 1
  store i32 1, i32* %1036, align 4
  %1037 = call i64 @safe_sub_func_int64_t_s_s(i64 1, i64 -5797519342600817780)
  %1038 = trunc i64 %1037 to i32
  %1039 = call i32 @safe_sub_func_uint32_t_u_u(i32 %1038, i32 0)
  %1040 = icmp ne i32 %1039, 0
  br i1 %1040, label %1043, label %1041

1041:                                             ; preds = %1035
  %1042 = icmp ne i32 %0, 0
  br label %1043

1043:                                             ; preds = %1041, %1035
  %1044 = phi i1 [ true, %1035 ], [ %1042, %1041 ]
  %1045 = zext i1 %1044 to i32
  %1046 = sext i32 %1045 to i64
  %1047 = call i64 @safe_add_func_uint64_t_u_u(i64 %1046, i64 1)
  %1048 = trunc i64 %1047 to i8
  %1049 = load i8**, i8*** @g_241, align 8
  %1050 = load volatile i8*, i8** %1049, align 8
  %1051 = load volatile i8, i8* %1050, align 1
  %1052 = call signext i8 @safe_mod_func_int8_t_s_s(i8 signext %1048, i8 signext %1051)
  %1053 = sext i8 %1052 to i32
  %1054 = icmp uge i32 %1053, %0
  %1055 = zext i1 %1054 to i32
  %1056 = trunc i32 %1055 to i16
  %1057 = load i16*, i16** %23, align 8
  store i16 %1056, i16* %1057, align 2
  %1058 = zext i16 %1056 to i32
  %1059 = zext i16 -5 to i32
  %1060 = icmp sle i32 %1058, %1059
  %1061 = zext i1 %1060 to i32
  %1062 = sext i32 %1061 to i64
  %1063 = xor i64 %1062, 143
  %1064 = trunc i64 %1063 to i8
  %1065 = load i32, i32* @g_61, align 4
  %1066 = trunc i32 %1065 to i8
  %1067 = call signext i8 @safe_mul_func_int8_t_s_s(i8 signext %1064, i8 signext %1066)
  %1068 = call zeroext i8 @safe_rshift_func_uint8_t_u_s(i8 zeroext %1067, i32 7)
  %1069 = zext i8 %1068 to i64
  %1070 = call i64 @safe_sub_func_int64_t_s_s(i64 %1069, i64 3124030797418516041)
  %1071 = icmp ne i64 %1070, 0
  br label %1072

1072:                                             ; preds = %1043, %1027
  %1073 = phi i1 [ false, %1027 ], [ %1071, %1043 ]
  %1074 = zext i1 %1073 to i32
  %1075 = sext i32 %1074 to i64
  %1076 = icmp ne i64 %.1, %1075
  %1077 = zext i1 %1076 to i32
  %1078 = sext i32 %1077 to i64
  %1079 = call i64 @safe_sub_func_uint64_t_u_u(i64 5414429570728993587, i64 %1078)
  %1080 = call i64 @safe_div_func_int64_t_s_s(i64 1, i64 %1079)
  %1081 = icmp slt i64 %1080, 17693
  %1082 = zext i1 %1081 to i32
  %1083 = trunc i32 %1082 to i16
  %1084 = load i16, i16* @g_1282, align 2
  %1085 = call signext i16 @safe_add_func_int16_t_s_s(i16 signext %1083, i16 signext %1084)
  %1086 = sext i16 %1085 to i64
  %1087 = xor i64 %1086, 44715
  %1088 = icmp ne i64 %1087, 0
  br i1 %1088, label %1089, label %1312

1089:                                             ; preds = %1072
  %1090 = getelementptr inbounds [3 x [7 x [9 x i32*]]], [3 x [7 x [9 x i32*]]]* %36, i64 0, i64 0
  %1091 = getelementptr inbounds [7 x [9 x i32*]], [7 x [9 x i32*]]* %1090, i64 0, i64 0
  %1092 = getelementptr inbounds [9 x i32*], [9 x i32*]* %1091, i64 0, i64 0
  store i32* %10, i32** %1092, align 8
  %1093 = getelementptr inbounds i32*, i32** %1092, i64 1
  store i32* %10, i32** %1093, align 8
  %1094 = getelementptr inbounds i32*, i32** %1093, i64 1
  store i32* %10, i32** %1094, align 8
  %1095 = getelementptr inbounds i32*, i32** %1094, i64 1
  store i32* null, i32** %1095, align 8
  %1096 = getelementptr inbounds i32*, i32** %1095, i64 1
  store i32* %11, i32** %1096, align 8
  %1097 = getelementptr inbounds i32*, i32** %1096, i64 1
  store i32* null, i32** %1097, align 8
  %1098 = getelementptr inbounds i32*, i32** %1097, i64 1
  store i32* %10, i32** %1098, align 8
  %1099 = getelementptr inbounds i32*, i32** %1098, i64 1
  store i32* %10, i32** %1099, align 8
  %1100 = getelementptr inbounds i32*, i32** %1099, i64 1
  store i32* %10, i32** %1100, align 8
  %1101 = getelementptr inbounds [9 x i32*], [9 x i32*]* %1091, i64 1
  %1102 = getelementptr inbounds [9 x i32*], [9 x i32*]* %1101, i64 0, i64 0
  store i32* @g_61, i32** %1102, align 8
  %1103 = getelementptr inbounds i32*, i32** %1102, i64 1
  store i32* null, i32** %1103, align 8
  %1104 = getelementptr inbounds i32*, i32** %1103, i64 1
  store i32* %10, i32** %1104, align 8
  %1105 = getelementptr inbounds i32*, i32** %1104, i64 1
  store i32* null, i32** %1105, align 8
  %1106 = getelementptr inbounds i32*, i32** %1105, i64 1
  store i32* %10, i32** %1106, align 8
  %1107 = getelementptr inbounds i32*, i32** %1106, i64 1
  store i32* null, i32** %1107, align 8
  %1108 = getelementptr inbounds i32*, i32** %1107, i64 1
  store i32* @g_61, i32** %1108, align 8
  %1109 = getelementptr inbounds i32*, i32** %1108, i64 1
  store i32* @g_61, i32** %1109, align 8
  %1110 = getelementptr inbounds i32*, i32** %1109, i64 1
  store i32* null, i32** %1110, align 8
  %1111 = getelementptr inbounds [9 x i32*], [9 x i32*]* %1101, i64 1
  %1112 = getelementptr inbounds [9 x i32*], [9 x i32*]* %1111, i64 0, i64 0
  store i32* null, i32** %1112, align 8
  %1113 = getelementptr inbounds i32*, i32** %1112, i64 1
  store i32* @g_61, i32** %1113, align 8
  %1114 = getelementptr inbounds i32*, i32** %1113, i64 1
  store i32* %10, i32** %1114, align 8
  %1115 = getelementptr inbounds i32*, i32** %1114, i64 1
  store i32* @g_61, i32** %1115, align 8
  %1116 = getelementptr inbounds i32*, i32** %1115, i64 1
  store i32* getelementptr inbounds ([7 x i32], [7 x i32]* @g_123, i64 0, i64 5), i32** %1116, align 8
  %1117 = getelementptr inbounds i32*, i32** %1116, i64 1
  store i32* %10, i32** %1117, align 8
  %1118 = getelementptr inbounds i32*, i32** %1117, i64 1
  store i32* %10, i32** %1118, align 8
  %1119 = getelementptr inbounds i32*, i32** %1118, i64 1
  store i32* getelementptr inbounds ([7 x i32], [7 x i32]* @g_123, i64 0, i64 5), i32** %1119, align 8
  %1120 = getelementptr inbounds i32*, i32** %1119, i64 1
  store i32* @g_61, i32** %1120, align 8
  %1121 = getelementptr inbounds [9 x i32*], [9 x i32*]* %1111, i64 1
  %1122 = getelementptr inbounds [9 x i32*], [9 x i32*]* %1121, i64 0, i64 0
  store i32* null, i32** %1122, align 8
  %1123 = getelementptr inbounds i32*, i32** %1122, i64 1
  store i32* %11, i32** %1123, align 8
  %1124 = getelementptr inbounds i32*, i32** %1123, i64 1
  store i32* null, i32** %1124, align 8
  %1125 = getelementptr inbounds i32*, i32** %1124, i64 1
  store i32* %10, i32** %1125, align 8
  %1126 = getelementptr inbounds i32*, i32** %1125, i64 1
  store i32* %10, i32** %1126, align 8
  %1127 = getelementptr inbounds i32*, i32** %1126, i64 1
  store i32* %10, i32** %1127, align 8
  %1128 = getelementptr inbounds i32*, i32** %1127, i64 1
  store i32* %10, i32** %1128, align 8
  %1129 = getelementptr inbounds i32*, i32** %1128, i64 1
  store i32* null, i32** %1129, align 8
  %1130 = getelementptr inbounds i32*, i32** %1129, i64 1
  store i32* %11, i32** %1130, align 8
  %1131 = getelementptr inbounds [9 x i32*], [9 x i32*]* %1121, i64 1
  %1132 = getelementptr inbounds [9 x i32*], [9 x i32*]* %1131, i64 0, i64 0
  store i32* %11, i32** %1132, align 8
  %1133 = getelementptr inbounds i32*, i32** %1132, i64 1
  store i32* null, i32** %1133, align 8
  %1134 = getelementptr inbounds i32*, i32** %1133, i64 1
  store i32* %10, i32** %1134, align 8
  %1135 = getelementptr inbounds i32*, i32** %1134, i64 1
  store i32* %10, i32** %1135, align 8
  %1136 = getelementptr inbounds i32*, i32** %1135, i64 1
  store i32* %10, i32** %1136, align 8
  %1137 = getelementptr inbounds i32*, i32** %1136, i64 1
  store i32* %10, i32** %1137, align 8
  %1138 = getelementptr inbounds i32*, i32** %1137, i64 1
  store i32* null, i32** %1138, align 8
  %1139 = getelementptr inbounds i32*, i32** %1138, i64 1
  store i32* %11, i32** %1139, align 8
  %1140 = getelementptr inbounds i32*, i32** %1139, i64 1
  store i32* null, i32** %1140, align 8
  %1141 = getelementptr inbounds [9 x i32*], [9 x i32*]* %1131, i64 1
  %1142 = getelementptr inbounds [9 x i32*], [9 x i32*]* %1141, i64 0, i64 0
  store i32* @g_61, i32** %1142, align 8
  %1143 = getelementptr inbounds i32*, i32** %1142, i64 1
  store i32* getelementptr inbounds ([7 x i32], [7 x i32]* @g_123, i64 0, i64 5), i32** %1143, align 8
  %1144 = getelementptr inbounds i32*, i32** %1143, i64 1
  store i32* %10, i32** %1144, align 8
  %1145 = getelementptr inbounds i32*, i32** %1144, i64 1
  store i32* %10, i32** %1145, align 8
  %1146 = getelementptr inbounds i32*, i32** %1145, i64 1
  store i32* getelementptr inbounds ([7 x i32], [7 x i32]* @g_123, i64 0, i64 5), i32** %1146, align 8
  %1147 = getelementptr inbounds i32*, i32** %1146, i64 1
  store i32* @g_61, i32** %1147, align 8
  %1148 = getelementptr inbounds i32*, i32** %1147, i64 1
  store i32* %10, i32** %1148, align 8
  %1149 = getelementptr inbounds i32*, i32** %1148, i64 1
  store i32* @g_61, i32** %1149, align 8
  %1150 = getelementptr inbounds i32*, i32** %1149, i64 1
  store i32* getelementptr inbounds ([7 x i32], [7 x i32]* @g_123, i64 0, i64 5), i32** %1150, align 8
  %1151 = getelementptr inbounds [9 x i32*], [9 x i32*]* %1141, i64 1
  %1152 = getelementptr inbounds [9 x i32*], [9 x i32*]* %1151, i64 0, i64 0
  store i32* @g_61, i32** %1152, align 8
  %1153 = getelementptr inbounds i32*, i32** %1152, i64 1
  store i32* null, i32** %1153, align 8
  %1154 = getelementptr inbounds i32*, i32** %1153, i64 1
  store i32* null, i32** %1154, align 8
  %1155 = getelementptr inbounds i32*, i32** %1154, i64 1
  store i32* @g_61, i32** %1155, align 8
  %1156 = getelementptr inbounds i32*, i32** %1155, i64 1
  store i32* %11, i32** %1156, align 8
  %1157 = getelementptr inbounds i32*, i32** %1156, i64 1
  store i32* getelementptr inbounds ([7 x i32], [7 x i32]* @g_123, i64 0, i64 5), i32** %1157, align 8
  %1158 = getelementptr inbounds i32*, i32** %1157, i64 1
  store i32* %11, i32** %1158, align 8
  %1159 = getelementptr inbounds i32*, i32** %1158, i64 1
  store i32* @g_61, i32** %1159, align 8
  %1160 = getelementptr inbounds i32*, i32** %1159, i64 1
  store i32* null, i32** %1160, align 8
  %1161 = getelementptr inbounds [7 x [9 x i32*]], [7 x [9 x i32*]]* %1090, i64 1
  %1162 = getelementptr inbounds [7 x [9 x i32*]], [7 x [9 x i32*]]* %1161, i64 0, i64 0
  %1163 = getelementptr inbounds [9 x i32*], [9 x i32*]* %1162, i64 0, i64 0
  store i32* %11, i32** %1163, align 8
  %1164 = getelementptr inbounds i32*, i32** %1163, i64 1
  store i32* %11, i32** %1164, align 8
  %1165 = getelementptr inbounds i32*, i32** %1164, i64 1
  store i32* %10, i32** %1165, align 8
  %1166 = getelementptr inbounds i32*, i32** %1165, i64 1
  store i32* getelementptr inbounds ([7 x i32], [7 x i32]* @g_123, i64 0, i64 5), i32** %1166, align 8
  %1167 = getelementptr inbounds i32*, i32** %1166, i64 1
  store i32* null, i32** %1167, align 8
  %1168 = getelementptr inbounds i32*, i32** %1167, i64 1
  store i32* getelementptr inbounds ([7 x i32], [7 x i32]* @g_123, i64 0, i64 5), i32** %1168, align 8
  %1169 = getelementptr inbounds i32*, i32** %1168, i64 1
  store i32* %10, i32** %1169, align 8
  %1170 = getelementptr inbounds i32*, i32** %1169, i64 1
  store i32* %11, i32** %1170, align 8
  %1171 = getelementptr inbounds i32*, i32** %1170, i64 1
  store i32* %11, i32** %1171, align 8
  %1172 = getelementptr inbounds [9 x i32*], [9 x i32*]* %1162, i64 1
  %1173 = getelementptr inbounds [9 x i32*], [9 x i32*]* %1172, i64 0, i64 0
  store i32* null, i32** %1173, align 8
  %1174 = getelementptr inbounds i32*, i32** %1173, i64 1
  store i32* @g_61, i32** %1174, align 8
  %1175 = getelementptr inbounds i32*, i32** %1174, i64 1
  store i32* %11, i32** %1175, align 8
  %1176 = getelementptr inbounds i32*, i32** %1175, i64 1
  store i32* getelementptr inbounds ([7 x i32], [7 x i32]* @g_123, i64 0, i64 5), i32** %1176, align 8
  %1177 = getelementptr inbounds i32*, i32** %1176, i64 1
  store i32* %11, i32** %1177, align 8
  %1178 = getelementptr inbounds i32*, i32** %1177, i64 1
  store i32* @g_61, i32** %1178, align 8
  %1179 = getelementptr inbounds i32*, i32** %1178, i64 1
  store i32* null, i32** %1179, align 8
  %1180 = getelementptr inbounds i32*, i32** %1179, i64 1
  store i32* null, i32** %1180, align 8
  %1181 = getelementptr inbounds i32*, i32** %1180, i64 1
  store i32* @g_61, i32** %1181, align 8
  %1182 = getelementptr inbounds [9 x i32*], [9 x i32*]* %1172, i64 1
  %1183 = getelementptr inbounds [9 x i32*], [9 x i32*]* %1182, i64 0, i64 0
  store i32* getelementptr inbounds ([7 x i32], [7 x i32]* @g_123, i64 0, i64 5), i32** %1183, align 8
  %1184 = getelementptr inbounds i32*, i32** %1183, i64 1
  store i32* @g_61, i32** %1184, align 8
  %1185 = getelementptr inbounds i32*, i32** %1184, i64 1
  store i32* %10, i32** %1185, align 8
  %1186 = getelementptr inbounds i32*, i32** %1185, i64 1
  store i32* @g_61, i32** %1186, align 8
  %1187 = getelementptr inbounds i32*, i32** %1186, i64 1
  store i32* getelementptr inbounds ([7 x i32], [7 x i32]* @g_123, i64 0, i64 5), i32** %1187, align 8
  %1188 = getelementptr inbounds i32*, i32** %1187, i64 1
  store i32* %10, i32** %1188, align 8
  %1189 = getelementptr inbounds i32*, i32** %1188, i64 1
  store i32* %10, i32** %1189, align 8
  %1190 = getelementptr inbounds i32*, i32** %1189, i64 1
  store i32* getelementptr inbounds ([7 x i32], [7 x i32]* @g_123, i64 0, i64 5), i32** %1190, align 8
  %1191 = getelementptr inbounds i32*, i32** %1190, i64 1
  store i32* @g_61, i32** %1191, align 8
  %1192 = getelementptr inbounds [9 x i32*], [9 x i32*]* %1182, i64 1
  %1193 = getelementptr inbounds [9 x i32*], [9 x i32*]* %1192, i64 0, i64 0
  store i32* null, i32** %1193, align 8
  %1194 = getelementptr inbounds i32*, i32** %1193, i64 1
  store i32* %11, i32** %1194, align 8
  %1195 = getelementptr inbounds i32*, i32** %1194, i64 1
  store i32* null, i32** %1195, align 8
  %1196 = getelementptr inbounds i32*, i32** %1195, i64 1
  store i32* %10, i32** %1196, align 8
  %1197 = getelementptr inbounds i32*, i32** %1196, i64 1
  store i32* %10, i32** %1197, align 8
  %1198 = getelementptr inbounds i32*, i32** %1197, i64 1
  store i32* %10, i32** %1198, align 8
  %1199 = getelementptr inbounds i32*, i32** %1198, i64 1
  store i32* %10, i32** %1199, align 8
  %1200 = getelementptr inbounds i32*, i32** %1199, i64 1
  store i32* null, i32** %1200, align 8
  %1201 = getelementptr inbounds i32*, i32** %1200, i64 1
  store i32* %11, i32** %1201, align 8
  %1202 = getelementptr inbounds [9 x i32*], [9 x i32*]* %1192, i64 1
  %1203 = getelementptr inbounds [9 x i32*], [9 x i32*]* %1202, i64 0, i64 0
  store i32* %11, i32** %1203, align 8
  %1204 = getelementptr inbounds i32*, i32** %1203, i64 1
  store i32* null, i32** %1204, align 8
  %1205 = getelementptr inbounds i32*, i32** %1204, i64 1
  store i32* %10, i32** %1205, align 8
  %1206 = getelementptr inbounds i32*, i32** %1205, i64 1
  store i32* %10, i32** %1206, align 8
  %1207 = getelementptr inbounds i32*, i32** %1206, i64 1
  store i32* %10, i32** %1207, align 8
  %1208 = getelementptr inbounds i32*, i32** %1207, i64 1
  store i32* %10, i32** %1208, align 8
  %1209 = getelementptr inbounds i32*, i32** %1208, i64 1
  store i32* null, i32** %1209, align 8
  %1210 = getelementptr inbounds i32*, i32** %1209, i64 1
  store i32* %11, i32** %1210, align 8
  %1211 = getelementptr inbounds i32*, i32** %1210, i64 1
  store i32* null, i32** %1211, align 8
  %1212 = getelementptr inbounds [9 x i32*], [9 x i32*]* %1202, i64 1
  %1213 = getelementptr inbounds [9 x i32*], [9 x i32*]* %1212, i64 0, i64 0
  store i32* @g_61, i32** %1213, align 8
  %1214 = getelementptr inbounds i32*, i32** %1213, i64 1
  store i32* getelementptr inbounds ([7 x i32], [7 x i32]* @g_123, i64 0, i64 5), i32** %1214, align 8
  %1215 = getelementptr inbounds i32*, i32** %1214, i64 1
  store i32* %10, i32** %1215, align 8
  %1216 = getelementptr inbounds i32*, i32** %1215, i64 1
  store i32* %10, i32** %1216, align 8
  %1217 = getelementptr inbounds i32*, i32** %1216, i64 1
  store i32* getelementptr inbounds ([7 x i32], [7 x i32]* @g_123, i64 0, i64 5), i32** %1217, align 8
  %1218 = getelementptr inbounds i32*, i32** %1217, i64 1
  store i32* @g_61, i32** %1218, align 8
  %1219 = getelementptr inbounds i32*, i32** %1218, i64 1
  store i32* %10, i32** %1219, align 8
  %1220 = getelementptr inbounds i32*, i32** %1219, i64 1
  store i32* @g_61, i32** %1220, align 8
  %1221 = getelementptr inbounds i32*, i32** %1220, i64 1
  store i32* getelementptr inbounds ([7 x i32], [7 x i32]* @g_123, i64 0, i64 5), i32** %1221, align 8
  %1222 = getelementptr inbounds [9 x i32*], [9 x i32*]* %1212, i64 1
  %1223 = getelementptr inbounds [9 x i32*], [9 x i32*]* %1222, i64 0, i64 0
  store i32* @g_61, i32** %1223, align 8
  %1224 = getelementptr inbounds i32*, i32** %1223, i64 1
  store i32* null, i32** %1224, align 8
  %1225 = getelementptr inbounds i32*, i32** %1224, i64 1
  store i32* null, i32** %1225, align 8
  %1226 = getelementptr inbounds i32*, i32** %1225, i64 1
  store i32* @g_61, i32** %1226, align 8
  %1227 = getelementptr inbounds i32*, i32** %1226, i64 1
  store i32* %11, i32** %1227, align 8
  %1228 = getelementptr inbounds i32*, i32** %1227, i64 1
  store i32* getelementptr inbounds ([7 x i32], [7 x i32]* @g_123, i64 0, i64 5), i32** %1228, align 8
  %1229 = getelementptr inbounds i32*, i32** %1228, i64 1
  store i32* %11, i32** %1229, align 8
  %1230 = getelementptr inbounds i32*, i32** %1229, i64 1
  store i32* @g_61, i32** %1230, align 8
  %1231 = getelementptr inbounds i32*, i32** %1230, i64 1
  store i32* null, i32** %1231, align 8
  %1232 = getelementptr inbounds [7 x [9 x i32*]], [7 x [9 x i32*]]* %1161, i64 1
  %1233 = getelementptr inbounds [7 x [9 x i32*]], [7 x [9 x i32*]]* %1232, i64 0, i64 0
  %1234 = getelementptr inbounds [9 x i32*], [9 x i32*]* %1233, i64 0, i64 0
  store i32* %11, i32** %1234, align 8
  %1235 = getelementptr inbounds i32*, i32** %1234, i64 1
  store i32* %11, i32** %1235, align 8
  %1236 = getelementptr inbounds i32*, i32** %1235, i64 1
  store i32* %10, i32** %1236, align 8
  %1237 = getelementptr inbounds i32*, i32** %1236, i64 1
  store i32* getelementptr inbounds ([7 x i32], [7 x i32]* @g_123, i64 0, i64 5), i32** %1237, align 8
  %1238 = getelementptr inbounds i32*, i32** %1237, i64 1
  store i32* null, i32** %1238, align 8
  %1239 = getelementptr inbounds i32*, i32** %1238, i64 1
  store i32* getelementptr inbounds ([7 x i32], [7 x i32]* @g_123, i64 0, i64 5), i32** %1239, align 8
  %1240 = getelementptr inbounds i32*, i32** %1239, i64 1
  store i32* %10, i32** %1240, align 8
  %1241 = getelementptr inbounds i32*, i32** %1240, i64 1
  store i32* %11, i32** %1241, align 8
  %1242 = getelementptr inbounds i32*, i32** %1241, i64 1
  store i32* %11, i32** %1242, align 8
  %1243 = getelementptr inbounds [9 x i32*], [9 x i32*]* %1233, i64 1
  %1244 = getelementptr inbounds [9 x i32*], [9 x i32*]* %1243, i64 0, i64 0
  store i32* null, i32** %1244, align 8
  %1245 = getelementptr inbounds i32*, i32** %1244, i64 1
  store i32* @g_61, i32** %1245, align 8
  %1246 = getelementptr inbounds i32*, i32** %1245, i64 1
  store i32* %11, i32** %1246, align 8
  %1247 = getelementptr inbounds i32*, i32** %1246, i64 1
  store i32* getelementptr inbounds ([7 x i32], [7 x i32]* @g_123, i64 0, i64 5), i32** %1247, align 8
  %1248 = getelementptr inbounds i32*, i32** %1247, i64 1
  store i32* %11, i32** %1248, align 8
  %1249 = getelementptr inbounds i32*, i32** %1248, i64 1
  store i32* @g_61, i32** %1249, align 8
  %1250 = getelementptr inbounds i32*, i32** %1249, i64 1
  store i32* null, i32** %1250, align 8
  %1251 = getelementptr inbounds i32*, i32** %1250, i64 1
  store i32* null, i32** %1251, align 8
  %1252 = getelementptr inbounds i32*, i32** %1251, i64 1
  store i32* @g_61, i32** %1252, align 8
  %1253 = getelementptr inbounds [9 x i32*], [9 x i32*]* %1243, i64 1
  %1254 = getelementptr inbounds [9 x i32*], [9 x i32*]* %1253, i64 0, i64 0
  store i32* getelementptr inbounds ([7 x i32], [7 x i32]* @g_123, i64 0, i64 5), i32** %1254, align 8
  %1255 = getelementptr inbounds i32*, i32** %1254, i64 1
  store i32* @g_61, i32** %1255, align 8
  %1256 = getelementptr inbounds i32*, i32** %1255, i64 1
  store i32* %10, i32** %1256, align 8
  %1257 = getelementptr inbounds i32*, i32** %1256, i64 1
  store i32* @g_61, i32** %1257, align 8
  %1258 = getelementptr inbounds i32*, i32** %1257, i64 1
  store i32* getelementptr inbounds ([7 x i32], [7 x i32]* @g_123, i64 0, i64 5), i32** %1258, align 8
  %1259 = getelementptr inbounds i32*, i32** %1258, i64 1
  store i32* %10, i32** %1259, align 8
  %1260 = getelementptr inbounds i32*, i32** %1259, i64 1
  store i32* %10, i32** %1260, align 8
  %1261 = getelementptr inbounds i32*, i32** %1260, i64 1
  store i32* getelementptr inbounds ([7 x i32], [7 x i32]* @g_123, i64 0, i64 5), i32** %1261, align 8
  %1262 = getelementptr inbounds i32*, i32** %1261, i64 1
  store i32* @g_61, i32** %1262, align 8
  %1263 = getelementptr inbounds [9 x i32*], [9 x i32*]* %1253, i64 1
  %1264 = getelementptr inbounds [9 x i32*], [9 x i32*]* %1263, i64 0, i64 0
  store i32* null, i32** %1264, align 8
  %1265 = getelementptr inbounds i32*, i32** %1264, i64 1
  store i32* %11, i32** %1265, align 8
  %1266 = getelementptr inbounds i32*, i32** %1265, i64 1
  store i32* null, i32** %1266, align 8
  %1267 = getelementptr inbounds i32*, i32** %1266, i64 1
  store i32* %10, i32** %1267, align 8
  %1268 = getelementptr inbounds i32*, i32** %1267, i64 1
  store i32* %10, i32** %1268, align 8
  %1269 = getelementptr inbounds i32*, i32** %1268, i64 1
  store i32* %10, i32** %1269, align 8
  %1270 = getelementptr inbounds i32*, i32** %1269, i64 1
  store i32* %10, i32** %1270, align 8
  %1271 = getelementptr inbounds i32*, i32** %1270, i64 1
  store i32* null, i32** %1271, align 8
  %1272 = getelementptr inbounds i32*, i32** %1271, i64 1
  store i32* %11, i32** %1272, align 8
  %1273 = getelementptr inbounds [9 x i32*], [9 x i32*]* %1263, i64 1
  %1274 = getelementptr inbounds [9 x i32*], [9 x i32*]* %1273, i64 0, i64 0
  store i32* %11, i32** %1274, align 8
  %1275 = getelementptr inbounds i32*, i32** %1274, i64 1
  store i32* null, i32** %1275, align 8
  %1276 = getelementptr inbounds i32*, i32** %1275, i64 1
  store i32* %10, i32** %1276, align 8
  %1277 = getelementptr inbounds i32*, i32** %1276, i64 1
  store i32* %10, i32** %1277, align 8
  %1278 = getelementptr inbounds i32*, i32** %1277, i64 1
  store i32* %10, i32** %1278, align 8
  %1279 = getelementptr inbounds i32*, i32** %1278, i64 1
  store i32* %10, i32** %1279, align 8
  %1280 = getelementptr inbounds i32*, i32** %1279, i64 1
  store i32* null, i32** %1280, align 8
  %1281 = getelementptr inbounds i32*, i32** %1280, i64 1
  store i32* %11, i32** %1281, align 8
  %1282 = getelementptr inbounds i32*, i32** %1281, i64 1
  store i32* null, i32** %1282, align 8
  %1283 = getelementptr inbounds [9 x i32*], [9 x i32*]* %1273, i64 1
  %1284 = getelementptr inbounds [9 x i32*], [9 x i32*]* %1283, i64 0, i64 0
  store i32* @g_61, i32** %1284, align 8
  %1285 = getelementptr inbounds i32*, i32** %1284, i64 1
  store i32* getelementptr inbounds ([7 x i32], [7 x i32]* @g_123, i64 0, i64 5), i32** %1285, align 8
  %1286 = getelementptr inbounds i32*, i32** %1285, i64 1
  store i32* %10, i32** %1286, align 8
  %1287 = getelementptr inbounds i32*, i32** %1286, i64 1
  store i32* %10, i32** %1287, align 8
  %1288 = getelementptr inbounds i32*, i32** %1287, i64 1
  store i32* getelementptr inbounds ([7 x i32], [7 x i32]* @g_123, i64 0, i64 5), i32** %1288, align 8
  %1289 = getelementptr inbounds i32*, i32** %1288, i64 1
  store i32* @g_61, i32** %1289, align 8
  %1290 = getelementptr inbounds i32*, i32** %1289, i64 1
  store i32* %10, i32** %1290, align 8
  %1291 = getelementptr inbounds i32*, i32** %1290, i64 1
  store i32* @g_61, i32** %1291, align 8
  %1292 = getelementptr inbounds i32*, i32** %1291, i64 1
  store i32* getelementptr inbounds ([7 x i32], [7 x i32]* @g_123, i64 0, i64 5), i32** %1292, align 8
  %1293 = getelementptr inbounds [9 x i32*], [9 x i32*]* %1283, i64 1
  %1294 = getelementptr inbounds [9 x i32*], [9 x i32*]* %1293, i64 0, i64 0
  store i32* @g_61, i32** %1294, align 8
  %1295 = getelementptr inbounds i32*, i32** %1294, i64 1
  store i32* null, i32** %1295, align 8
  %1296 = getelementptr inbounds i32*, i32** %1295, i64 1
  store i32* null, i32** %1296, align 8
  %1297 = getelementptr inbounds i32*, i32** %1296, i64 1
  store i32* @g_61, i32** %1297, align 8
  %1298 = getelementptr inbounds i32*, i32** %1297, i64 1
  store i32* %11, i32** %1298, align 8
  %1299 = getelementptr inbounds i32*, i32** %1298, i64 1
  store i32* getelementptr inbounds ([7 x i32], [7 x i32]* @g_123, i64 0, i64 5), i32** %1299, align 8
  %1300 = getelementptr inbounds i32*, i32** %1299, i64 1
  store i32* %11, i32** %1300, align 8
  %1301 = getelementptr inbounds i32*, i32** %1300, i64 1
  store i32* @g_61, i32** %1301, align 8
  %1302 = getelementptr inbounds i32*, i32** %1301, i64 1
  store i32* null, i32** %1302, align 8
  %1303 = add i32 -2, -1
  %1304 = load i32, i32* %5, align 4
  %1305 = icmp ne i32 %1304, 0
  br i1 %1305, label %1306, label %1307

1306:                                             ; preds = %1089
  br label %1835

1307:                                             ; preds = %1089
  %1308 = getelementptr inbounds [3 x [7 x [9 x i32*]]], [3 x [7 x [9 x i32*]]]* %36, i64 0, i64 1
  %1309 = getelementptr inbounds [7 x [9 x i32*]], [7 x [9 x i32*]]* %1308, i64 0, i64 3
  %1310 = getelementptr inbounds [9 x i32*], [9 x i32*]* %1309, i64 0, i64 5
  %1311 = load i32*, i32** %1310, align 8
  store i32* %1311, i32** @g_141, align 8
  br label %1324

1312:                                             ; preds = %1072
  %1313 = zext i32 %0 to i64
  %1314 = or i64 %1313, -1
  %1315 = call i64 @safe_unary_minus_func_int64_t_s(i64 %1314)
  %1316 = trunc i64 %1315 to i16
  %1317 = load i32***, i32**** @g_1191, align 8
  %1318 = load i32**, i32*** %1317, align 8
  %1319 = load i32***, i32**** @g_1191, align 8
  store i32** %1318, i32*** %1319, align 8
  %1320 = icmp ne i32** %1318, @g_1193
  %1321 = zext i1 %1320 to i32
  %1322 = call signext i16 @safe_lshift_func_int16_t_s_s(i16 signext %1316, i32 %1321)
  %1323 = sext i16 %1322 to i32
  store i32 %1323, i32* @g_61, align 4
  br label %1324

1324:                                             ; preds = %1312, %1307
  %1325 = load i16*, i16** %23, align 8
  %1326 = load i16, i16* %1325, align 2
  %1327 = zext i16 %1326 to i64
  %1328 = xor i64 %1327, 53002
  %1329 = trunc i64 %1328 to i16
  store i16 %1329, i16* %1325, align 2
  %1330 = getelementptr inbounds [3 x i32], [3 x i32]* %26, i64 0, i64 1
  %1331 = load i32, i32* %1330, align 4
  %1332 = trunc i32 %1331 to i16
  %1333 = call zeroext i16 @safe_sub_func_uint16_t_u_u(i16 zeroext %1329, i16 zeroext %1332)
  %1334 = load volatile i8**, i8*** @g_1017, align 8
  %1335 = load volatile i8*, i8** %1334, align 8
  %1336 = load i8, i8* %1335, align 1
  %1337 = sext i8 %1336 to i32
  %1338 = icmp ule i32 %1337, %0
  %1339 = zext i1 %1338 to i32
  %1340 = load i32, i32* @g_61, align 4
  %1341 = and i32 %1340, %1339
  store i32 %1341, i32* @g_61, align 4
  store i32 1, i32* @g_61, align 4
  br label %1419

1342:                                             ; preds = %594
  %1343 = load volatile i32*, i32** @g_99, align 8
  %1344 = load volatile i32, i32* %1343, align 4
  %1345 = icmp ne i32 %1344, 0
  br i1 %1345, label %1346, label %1357

1346:                                             ; preds = %1342
  %1347 = load i32*****, i32****** @g_1169, align 8
  %1348 = load volatile i32****, i32***** %1347, align 8
  %1349 = load i32***, i32**** %1348, align 8
  %1350 = load volatile i32**, i32*** %1349, align 8
  %1351 = load volatile i32*, i32** %1350, align 8
  store volatile i32* %1351, i32** %28, align 8
  %1352 = load i8***, i8**** %29, align 8
  store i8*** %1352, i8**** %19, align 8
  %1353 = load i32, i32* @g_61, align 4
  %1354 = sext i32 %1353 to i64
  %1355 = xor i64 %1354, 3639656974
  %1356 = trunc i64 %1355 to i32
  store i32 %1356, i32* @g_61, align 4
  br label %1415

1357:                                             ; preds = %1342
  %1358 = bitcast [6 x [4 x i8]]* %37 to i8*
  call void @llvm.memcpy.p0i8.p0i8.i64(i8* align 16 %1358, i8* align 16 getelementptr inbounds ([6 x [4 x i8]], [6 x [4 x i8]]* @__const.func_28.l_1555, i32 0, i32 0, i32 0), i64 24, i1 true)
  %1359 = load volatile i32*, i32** @g_99, align 8
  %1360 = load volatile i32, i32* %1359, align 4
  %1361 = trunc i32 %1360 to i8
  %1362 = getelementptr inbounds [6 x [4 x i8]], [6 x [4 x i8]]* %37, i64 0, i64 5
  %1363 = getelementptr inbounds [4 x i8], [4 x i8]* %1362, i64 0, i64 1
  store volatile i8 %1361, i8* %1363, align 1
  %1364 = load i8*, i8** @g_1145, align 8
  store i8 1, i8* %1364, align 1
  br i1 false, label %1404, label %1365

1365:                                             ; preds = %1357
  %1366 = load i8, i8* %4, align 1
  %1367 = load i8, i8* %4, align 1
  %1368 = zext i8 %1367 to i64
  %1369 = trunc i64 %.1 to i16
  %1370 = call zeroext i16 @safe_sub_func_uint16_t_u_u(i16 zeroext %1369, i16 zeroext -1)
  %1371 = call zeroext i16 @safe_rshift_func_uint16_t_u_u(i16 zeroext %1370, i32 6)
  %1372 = getelementptr inbounds [5 x [5 x i32]], [5 x [5 x i32]]* %6, i64 0, i64 3
  %1373 = getelementptr inbounds [5 x i32], [5 x i32]* %1372, i64 0, i64 2
  %1374 = load i32, i32* %1373, align 4
  %1375 = trunc i32 %1374 to i16
  %1376 = call zeroext i16 @safe_sub_func_uint16_t_u_u(i16 zeroext -25738, i16 zeroext %1375)
  %1377 = zext i32 %0 to i64
  %1378 = icmp sgt i64 2995547658, %1377
  %1379 = zext i1 %1378 to i32
  %1380 = call signext i16 @safe_rshift_func_int16_t_s_s(i16 signext %1371, i32 %1379)
  %1381 = icmp ne i16 %1380, 0
  %1382 = xor i1 %1381, true
  %1383 = zext i1 %1382 to i32
  %1384 = sext i32 %1383 to i64
  %1385 = icmp ult i64 %1384, -2893563879960539694
  %1386 = zext i1 %1385 to i32
  %1387 = sext i32 %1386 to i64
  %1388 = call i64 @safe_mod_func_int64_t_s_s(i64 %1387, i64 2239120930325613493)
  %1389 = load i8, i8* %4, align 1
  %1390 = zext i8 %1389 to i32
  %1391 = call signext i16 @safe_rshift_func_int16_t_s_s(i16 signext 1, i32 %1390)
  %1392 = sext i16 %1391 to i32
  %1393 = load i8, i8* %4, align 1
  %1394 = zext i8 %1393 to i32
  %1395 = or i32 %1392, %1394
  %1396 = sext i32 %1395 to i64
  %1397 = icmp slt i64 %1396, -6
  %1398 = zext i1 %1397 to i32
  %1399 = sext i32 %1398 to i64
  %1400 = xor i64 %1399, -1
  %1401 = or i64 %1368, %1400
  %1402 = zext i32 %0 to i64
  %1403 = icmp ne i64 %1401, %1402
  br label %1404

1404:                                             ; preds = %1365, %1357
  %1405 = phi i1 [ true, %1357 ], [ %1403, %1365 ]
  %1406 = zext i1 %1405 to i32
  %1407 = trunc i32 %1406 to i8
  %1408 = call signext i8 @safe_mod_func_int8_t_s_s(i8 signext %1407, i8 signext -99)
  %1409 = sext i8 %1408 to i32
  %1410 = sext i32 %1409 to i64
  %1411 = icmp sgt i64 %1410, 0
  %1412 = zext i1 %1411 to i32
  %1413 = load i32, i32* @g_61, align 4
  %1414 = or i32 299327391, %1413
  br label %1415

1415:                                             ; preds = %1404, %1346
  %1416 = load volatile i64***, i64**** @g_1573, align 8
  store i64** %8, i64*** %1416, align 8
  %1417 = load i8, i8* %4, align 1
  %1418 = zext i8 %1417 to i64
  br label %1838

1419:                                             ; preds = %1324
  %1420 = icmp ne i64 5782843449763965266, 0
  br i1 %1420, label %1421, label %1675

1421:                                             ; preds = %1419
  %1422 = getelementptr inbounds [5 x [2 x [1 x i8****]]], [5 x [2 x [1 x i8****]]]* %38, i64 0, i64 0
  %1423 = getelementptr inbounds [2 x [1 x i8****]], [2 x [1 x i8****]]* %1422, i64 0, i64 0
  %1424 = getelementptr inbounds [1 x i8****], [1 x i8****]* %1423, i64 0, i64 0
  store i8**** %19, i8***** %1424, align 8
  %1425 = getelementptr inbounds [1 x i8****], [1 x i8****]* %1423, i64 1
  %1426 = getelementptr inbounds [1 x i8****], [1 x i8****]* %1425, i64 0, i64 0
  store i8**** %29, i8***** %1426, align 8
  %1427 = getelementptr inbounds [2 x [1 x i8****]], [2 x [1 x i8****]]* %1422, i64 1
  %1428 = getelementptr inbounds [2 x [1 x i8****]], [2 x [1 x i8****]]* %1427, i64 0, i64 0
  %1429 = getelementptr inbounds [1 x i8****], [1 x i8****]* %1428, i64 0, i64 0
  store i8**** %19, i8***** %1429, align 8
  %1430 = getelementptr inbounds [1 x i8****], [1 x i8****]* %1428, i64 1
  %1431 = getelementptr inbounds [1 x i8****], [1 x i8****]* %1430, i64 0, i64 0
  store i8**** %29, i8***** %1431, align 8
  %1432 = getelementptr inbounds [2 x [1 x i8****]], [2 x [1 x i8****]]* %1427, i64 1
  %1433 = getelementptr inbounds [2 x [1 x i8****]], [2 x [1 x i8****]]* %1432, i64 0, i64 0
  %1434 = getelementptr inbounds [1 x i8****], [1 x i8****]* %1433, i64 0, i64 0
  store i8**** %19, i8***** %1434, align 8
  %1435 = getelementptr inbounds [1 x i8****], [1 x i8****]* %1433, i64 1
  %1436 = getelementptr inbounds [1 x i8****], [1 x i8****]* %1435, i64 0, i64 0
  store i8**** %19, i8***** %1436, align 8
  %1437 = getelementptr inbounds [2 x [1 x i8****]], [2 x [1 x i8****]]* %1432, i64 1
  %1438 = getelementptr inbounds [2 x [1 x i8****]], [2 x [1 x i8****]]* %1437, i64 0, i64 0
  %1439 = getelementptr inbounds [1 x i8****], [1 x i8****]* %1438, i64 0, i64 0
  store i8**** %29, i8***** %1439, align 8
  %1440 = getelementptr inbounds [1 x i8****], [1 x i8****]* %1438, i64 1
  %1441 = getelementptr inbounds [1 x i8****], [1 x i8****]* %1440, i64 0, i64 0
  store i8**** %19, i8***** %1441, align 8
  %1442 = getelementptr inbounds [2 x [1 x i8****]], [2 x [1 x i8****]]* %1437, i64 1
  %1443 = getelementptr inbounds [2 x [1 x i8****]], [2 x [1 x i8****]]* %1442, i64 0, i64 0
  %1444 = getelementptr inbounds [1 x i8****], [1 x i8****]* %1443, i64 0, i64 0
  store i8**** %29, i8***** %1444, align 8
  %1445 = getelementptr inbounds [1 x i8****], [1 x i8****]* %1443, i64 1
  %1446 = getelementptr inbounds [1 x i8****], [1 x i8****]* %1445, i64 0, i64 0
  store i8**** %19, i8***** %1446, align 8
  %1447 = getelementptr inbounds [3 x i32], [3 x i32]* %26, i64 0, i64 1
  %1448 = load i32****, i32***** %15, align 8
  %1449 = load i32***, i32**** %1448, align 8
  %1450 = load i32**, i32*** %1449, align 8
  store i32* %1447, i32** %1450, align 8
  %1451 = load i8, i8* %4, align 1
  %1452 = xor i32 %0, -1
  %1453 = xor i32 %1452, %0
  %1454 = bitcast %struct.S0* %39 to i8*
  call void @llvm.memcpy.p0i8.p0i8.i64(i8* align 8 %1454, i8* align 8 bitcast (%struct.S0* @g_1589 to i8*), i64 48, i1 true)
  %1455 = load volatile i32*, i32** @g_1418, align 8
  %1456 = load i32, i32* %1455, align 4
  %1457 = load i8, i8* %4, align 1
  %1458 = zext i8 %1457 to i32
  %1459 = getelementptr inbounds [5 x [5 x i32]], [5 x [5 x i32]]* %6, i64 0, i64 3
  %1460 = getelementptr inbounds [5 x i32], [5 x i32]* %1459, i64 0, i64 1
  %1461 = load i32, i32* %1460, align 4
  %1462 = or i32 %1461, %1458
  store i32 %1462, i32* %1460, align 4
  %1463 = icmp sge i32 %1456, %1462
  %1464 = zext i1 %1463 to i32
  %1465 = load i32*, i32** @g_1193, align 8
  store i32 %1464, i32* %1465, align 4
  %1466 = zext i32 %1464 to i64
  store i16* getelementptr inbounds ([5 x i16], [5 x i16]* @g_302, i64 0, i64 4), i16** @g_1590, align 8
  store i16 zext (i1 icmp ne (i16* getelementptr inbounds ([2 x i16], [2 x i16]* @g_957, i64 0, i64 1), i16* getelementptr inbounds ([5 x i16], [5 x i16]* @g_302, i64 0, i64 4)) to i16), i16* @g_479, align 2
  %1467 = icmp ne i32* %22, null
  %1468 = zext i1 %1467 to i32
  %1469 = getelementptr inbounds [5 x [2 x [1 x i8****]]], [5 x [2 x [1 x i8****]]]* %38, i64 0, i64 3
  %1470 = getelementptr inbounds [2 x [1 x i8****]], [2 x [1 x i8****]]* %1469, i64 0, i64 1
  %1471 = getelementptr inbounds [1 x i8****], [1 x i8****]* %1470, i64 0, i64 0
  %1472 = load i8****, i8***** %1471, align 8
  %1473 = icmp ne i8**** %1472, null
  %1474 = zext i1 %1473 to i32
  %1475 = sext i32 %1474 to i64
  %1476 = and i64 %1475, 0
  %1477 = load i8, i8* %4, align 1
  %1478 = zext i8 %1477 to i64
  %1479 = or i64 %1476, %1478
  %1480 = and i64 %1466, %1479
  %1481 = icmp ule i64 %1480, -2658755824185389794
  %1482 = zext i1 %1481 to i32
  %1483 = icmp uge i32 %1482, -351066179
  %1484 = zext i1 %1483 to i32
  %1485 = load i8*, i8** @g_1145, align 8
  %1486 = load i8, i8* %1485, align 1
  %1487 = zext i8 %1486 to i32
  %1488 = icmp eq i32 %1484, %1487
  %1489 = zext i1 %1488 to i32
  %1490 = or i32 %1453, %1489
  %1491 = trunc i32 %1490 to i16
  %1492 = trunc i32 %0 to i16
  %1493 = call signext i16 @safe_mul_func_int16_t_s_s(i16 signext %1491, i16 signext %1492)
  %1494 = sext i16 %1493 to i64
  %1495 = icmp ult i64 -2, %1494
  %1496 = zext i1 %1495 to i32
  %1497 = sext i32 %1496 to i64
  %1498 = xor i64 %1497, -1
  %1499 = and i64 %1498, 1
  %1500 = trunc i64 %1499 to i32
  %1501 = call i32 @safe_div_func_int32_t_s_s(i32 %1500, i32 3)
  %1502 = icmp ne i32 %1501, 0
  br i1 %1502, label %1504, label %1503

1503:                                             ; preds = %1421
  br label %1504

1504:                                             ; preds = %1503, %1421
  %1505 = phi i1 [ true, %1421 ], [ true, %1503 ]
  %1506 = zext i1 %1505 to i32
  %1507 = trunc i32 %1506 to i8
  store i8 %1507, i8* @g_90, align 1
  %1508 = load i32**, i32*** @g_338, align 8
  %1509 = load i32*, i32** %1508, align 8
  %1510 = load i32, i32* %1509, align 4
  %1511 = trunc i32 %1510 to i8
  %1512 = call signext i8 @safe_mul_func_int8_t_s_s(i8 signext %1451, i8 signext %1511)
  %1513 = load i32****, i32***** %15, align 8
  %1514 = load i32***, i32**** %1513, align 8
  %1515 = load i32**, i32*** %1514, align 8
  %1516 = load i32*, i32** %1515, align 8
  %1517 = load i32, i32* %1516, align 4
  %1518 = trunc i32 %1517 to i8
  %1519 = call zeroext i8 @safe_mod_func_uint8_t_u_u(i8 zeroext 0, i8 zeroext %1518)
  %1520 = zext i8 %1519 to i32
  %1521 = xor i32 %1520, -351066179
  %1522 = getelementptr inbounds [2 x i32], [2 x i32]* %7, i64 0, i64 0
  store i32 %1521, i32* %1522, align 4
  %1523 = sext i32 %1521 to i64
  %1524 = load i64**, i64*** @g_1574, align 8
  %1525 = load i64*, i64** %1524, align 8
  %1526 = load i64, i64* %1525, align 8
  %1527 = call i64 @safe_mod_func_uint64_t_u_u(i64 %1523, i64 %1526)
  %1528 = trunc i64 %1527 to i16
  %1529 = load i8, i8* @g_75, align 1
  %1530 = zext i8 %1529 to i16
  %1531 = call zeroext i16 @safe_sub_func_uint16_t_u_u(i16 zeroext %1528, i16 zeroext %1530)
  %1532 = zext i16 %1531 to i32
  %1533 = load i32****, i32***** %15, align 8
  %1534 = load i32***, i32**** %1533, align 8
  %1535 = load i32**, i32*** %1534, align 8
  %1536 = load i32*, i32** %1535, align 8
  store i32 %1532, i32* %1536, align 4
  %1537 = icmp ne i32 %1532, 0
  br i1 %1537, label %1538, label %1669

1538:                                             ; preds = %1504
  %1539 = getelementptr inbounds [5 x [8 x [6 x i64**]]], [5 x [8 x [6 x i64**]]]* %20, i64 0, i64 1
  %1540 = getelementptr inbounds [8 x [6 x i64**]], [8 x [6 x i64**]]* %1539, i64 0, i64 2
  %1541 = getelementptr inbounds [6 x i64**], [6 x i64**]* %1540, i64 0, i64 1
  %1542 = bitcast [5 x [7 x [2 x i8]]]* %41 to i8*
  call void @llvm.memcpy.p0i8.p0i8.i64(i8* align 16 %1542, i8* align 16 getelementptr inbounds ([5 x [7 x [2 x i8]]], [5 x [7 x [2 x i8]]]* @__const.func_28.l_1634, i32 0, i32 0, i32 0, i32 0), i64 70, i1 false)
  br label %1543

1543:                                             ; preds = %1548, %1538
  %.09 = phi i32 [ 0, %1538 ], [ %1549, %1548 ]
  %1544 = icmp slt i32 %.09, 3
  br i1 %1544, label %1545, label %1550

1545:                                             ; preds = %1543
  %1546 = sext i32 %.09 to i64
  %1547 = getelementptr inbounds [3 x i32], [3 x i32]* %40, i64 0, i64 %1546
  store i32 586753967, i32* %1547, align 4
  br label %1548

1548:                                             ; preds = %1545
  %1549 = add nsw i32 %.09, 1
  br label %1543, !llvm.loop !18

1550:                                             ; preds = %1543
  %1551 = load volatile i64***, i64**** @g_989, align 8
  %1552 = load i64**, i64*** %1551, align 8
  %1553 = load volatile i64*, i64** %1552, align 8
  %1554 = load volatile i64, i64* %1553, align 8
  %1555 = getelementptr inbounds [8 x i16], [8 x i16]* %16, i64 0, i64 3
  %1556 = load i16, i16* %1555, align 2
  %1557 = zext i16 %1556 to i32
  %1558 = zext i32 %0 to i64
  %1559 = load i8*, i8** @g_1145, align 8
  %1560 = load i8, i8* %1559, align 1
  %1561 = zext i8 %1560 to i32
  %1562 = load i64*, i64** @g_484, align 8
  %1563 = load i64, i64* %1562, align 8
  %1564 = xor i64 -6399194936104668060, %1563
  %1565 = icmp ult i64 %1564, 1
  %1566 = zext i1 %1565 to i32
  %1567 = icmp ult i64 %.1, 3943901117
  %1568 = zext i1 %1567 to i32
  %1569 = sext i32 %1568 to i64
  %1570 = and i64 449656124, %1569
  %1571 = trunc i64 %1570 to i8
  %1572 = call zeroext i8 @safe_mod_func_uint8_t_u_u(i8 zeroext %1571, i8 zeroext 41)
  %1573 = zext i8 %1572 to i32
  %1574 = or i32 %1561, %1573
  %1575 = getelementptr inbounds [2 x i32], [2 x i32]* %7, i64 0, i64 0
  %1576 = load i32, i32* %1575, align 4
  %1577 = icmp slt i32 %1574, %1576
  %1578 = zext i1 %1577 to i32
  %1579 = load i32****, i32***** %15, align 8
  %1580 = load i32***, i32**** %1579, align 8
  %1581 = load i32**, i32*** %1580, align 8
  %1582 = load i32*, i32** %1581, align 8
  store i32 %1578, i32* %1582, align 4
  %1583 = load i32*, i32** @g_1193, align 8
  %1584 = load i32, i32* %1583, align 4
  %1585 = and i32 %1584, %1578
  store i32 %1585, i32* %1583, align 4
  %1586 = zext i32 %1585 to i64
  %1587 = and i64 %1586, -2
  %1588 = icmp ne i32**** %24, %24
  %1589 = zext i1 %1588 to i32
  %1590 = load i8, i8* %4, align 1
  %1591 = zext i8 %1590 to i32
  %1592 = icmp sgt i32 %1589, %1591
  %1593 = zext i1 %1592 to i32
  %1594 = trunc i32 %1593 to i16
  %1595 = load i16*, i16** @g_1590, align 8
  %1596 = load i16, i16* %1595, align 2
  %1597 = sext i16 %1596 to i32
  %1598 = call signext i16 @safe_rshift_func_int16_t_s_s(i16 signext %1594, i32 %1597)
  %1599 = call zeroext i16 @safe_unary_minus_func_uint16_t_u(i16 zeroext %1598)
  %1600 = zext i16 %1599 to i64
  %1601 = or i64 %1600, 0
  %1602 = or i64 %1558, %1601
  %1603 = trunc i64 %1602 to i32
  %1604 = call i32 @safe_sub_func_int32_t_s_s(i32 %1557, i32 %1603)
  %1605 = or i32 %0, %1604
  %1606 = trunc i32 %1605 to i16
  %1607 = call signext i16 @safe_unary_minus_func_int16_t_s(i16 signext %1606)
  %1608 = sext i16 %1607 to i32
  %1609 = xor i32 %1608, -1
  %1610 = sext i32 %1609 to i64
  %1611 = icmp ne i64 %1554, %1610
  %1612 = zext i1 %1611 to i32
  %1613 = sext i32 %1612 to i64
  %1614 = call i64 @safe_add_func_int64_t_s_s(i64 %.1, i64 %1613)
  %1615 = call i64 @safe_mod_func_uint64_t_u_u(i64 %1614, i64 7783764894556651335)
  %1616 = trunc i64 %1615 to i16
  %1617 = getelementptr inbounds [3 x i32], [3 x i32]* %40, i64 0, i64 0
  %1618 = load i32, i32* %1617, align 4
  %1619 = trunc i32 %1618 to i16
  %1620 = call signext i16 @safe_sub_func_int16_t_s_s(i16 signext %1616, i16 signext %1619)
  %1621 = call signext i16 @safe_lshift_func_int16_t_s_s(i16 signext %1620, i32 8)
  %1622 = sext i16 %1621 to i32
  %1623 = load i32, i32* @g_61, align 4
  %1624 = or i32 %1623, %1622
  store i32 %1624, i32* @g_61, align 4
  %1625 = load volatile i32*, i32** %28, align 8
  %1626 = load i32, i32* %1625, align 4
  %1627 = icmp ne i32 %1626, 0
  br i1 %1627, label %1628, label %1629

1628:                                             ; preds = %1550
  br label %1832

1629:                                             ; preds = %1550
  %1630 = icmp ne i64 %.1, 0
  br i1 %1630, label %1631, label %1632

1631:                                             ; preds = %1629
  br label %1835

1632:                                             ; preds = %1629
  %1633 = icmp eq i32** %27, null
  %1634 = zext i1 %1633 to i32
  %1635 = load i32*, i32** @g_1193, align 8
  %1636 = load i32, i32* %1635, align 4
  %1637 = icmp ne i32 %1636, 0
  %1638 = zext i1 %1637 to i32
  %1639 = load i16*, i16** @g_299, align 8
  %1640 = load volatile i16, i16* %1639, align 2
  %1641 = sext i16 %1640 to i32
  %1642 = getelementptr inbounds [5 x [5 x i32]], [5 x [5 x i32]]* %6, i64 0, i64 1
  %1643 = getelementptr inbounds [5 x i32], [5 x i32]* %1642, i64 0, i64 2
  %1644 = load i32, i32* %1643, align 4
  %1645 = icmp eq i32 %1641, %1644
  %1646 = zext i1 %1645 to i32
  %1647 = sext i32 %1646 to i64
  %1648 = icmp ne i64 %1647, %.1
  br i1 %1648, label %1649, label %1654

1649:                                             ; preds = %1632
  %1650 = load i32**, i32*** @g_338, align 8
  %1651 = load i32*, i32** %1650, align 8
  %1652 = load i32, i32* %1651, align 4
  %1653 = icmp ne i32 %1652, 0
  br label %1654

1654:                                             ; preds = %1649, %1632
  %1655 = phi i1 [ false, %1632 ], [ %1653, %1649 ]
  %1656 = zext i1 %1655 to i32
  %1657 = load i32, i32* getelementptr inbounds (%struct.S0, %struct.S0* @g_73, i32 0, i32 1), align 4
  %1658 = or i32 %1657, %1656
  store i32 %1658, i32* getelementptr inbounds (%struct.S0, %struct.S0* @g_73, i32 0, i32 1), align 4
  %1659 = getelementptr inbounds [5 x [7 x [2 x i8]]], [5 x [7 x [2 x i8]]]* %41, i64 0, i64 1
  %1660 = getelementptr inbounds [7 x [2 x i8]], [7 x [2 x i8]]* %1659, i64 0, i64 3
  %1661 = getelementptr inbounds [2 x i8], [2 x i8]* %1660, i64 0, i64 1
  %1662 = load i8, i8* %1661, align 1
  %1663 = zext i8 %1662 to i64
  %1664 = load i8, i8* %4, align 1
  %1665 = zext i8 %1664 to i64
  %1666 = call i64 @safe_div_func_uint64_t_u_u(i64 %1663, i64 %1665)
  %1667 = trunc i64 %1666 to i32
  %1668 = getelementptr inbounds [3 x i32], [3 x i32]* %40, i64 0, i64 0
  store i32 %1667, i32* %1668, align 4
  br label %1674

1669:                                             ; preds = %1504
  %1670 = load volatile %struct.S0**, %struct.S0*** @g_1635, align 8
  store %struct.S0* @g_456, %struct.S0** %1670, align 8
  %1671 = icmp ne i32 %0, 0
  br i1 %1671, label %1672, label %1673

1672:                                             ; preds = %1669
  br label %1835

1673:                                             ; preds = %1669
  br label %1674

1674:                                             ; preds = %1673, %1654
  br label %1748

1675:                                             ; preds = %1419
  %1676 = bitcast [3 x [6 x [10 x i32]]]* %42 to i8*
  call void @llvm.memcpy.p0i8.p0i8.i64(i8* align 16 %1676, i8* align 16 bitcast ([3 x [6 x [10 x i32]]]* @__const.func_28.l_1640 to i8*), i64 720, i1 false)
  %1677 = getelementptr inbounds [3 x i32], [3 x i32]* %26, i64 0, i64 1
  %1678 = getelementptr inbounds [2 x i32], [2 x i32]* %13, i64 0, i64 0
  %1679 = getelementptr inbounds [7 x [6 x i32*]], [7 x [6 x i32*]]* %43, i64 0, i64 0
  %1680 = getelementptr inbounds [6 x i32*], [6 x i32*]* %1679, i64 0, i64 0
  %1681 = getelementptr inbounds [5 x [5 x i32]], [5 x [5 x i32]]* %6, i64 0, i64 3
  %1682 = getelementptr inbounds [5 x i32], [5 x i32]* %1681, i64 0, i64 2
  store i32* %1682, i32** %1680, align 8
  %1683 = getelementptr inbounds i32*, i32** %1680, i64 1
  store i32* null, i32** %1683, align 8
  %1684 = getelementptr inbounds i32*, i32** %1683, i64 1
  %1685 = getelementptr inbounds [5 x [5 x i32]], [5 x [5 x i32]]* %6, i64 0, i64 3
  %1686 = getelementptr inbounds [5 x i32], [5 x i32]* %1685, i64 0, i64 2
  store i32* %1686, i32** %1684, align 8
  %1687 = getelementptr inbounds i32*, i32** %1684, i64 1
  store i32* %21, i32** %1687, align 8
  %1688 = getelementptr inbounds i32*, i32** %1687, i64 1
  store i32* %21, i32** %1688, align 8
  %1689 = getelementptr inbounds i32*, i32** %1688, i64 1
  %1690 = getelementptr inbounds [5 x [5 x i32]], [5 x [5 x i32]]* %6, i64 0, i64 3
  %1691 = getelementptr inbounds [5 x i32], [5 x i32]* %1690, i64 0, i64 2
  store i32* %1691, i32** %1689, align 8
  %1692 = getelementptr inbounds [6 x i32*], [6 x i32*]* %1679, i64 1
  %1693 = getelementptr inbounds [6 x i32*], [6 x i32*]* %1692, i64 0, i64 0
  store i32* @g_61, i32** %1693, align 8
  %1694 = getelementptr inbounds i32*, i32** %1693, i64 1
  store i32* @g_61, i32** %1694, align 8
  %1695 = getelementptr inbounds i32*, i32** %1694, i64 1
  store i32* %21, i32** %1695, align 8
  %1696 = getelementptr inbounds i32*, i32** %1695, i64 1
  store i32* null, i32** %1696, align 8
  %1697 = getelementptr inbounds i32*, i32** %1696, i64 1
  store i32* %21, i32** %1697, align 8
  %1698 = getelementptr inbounds i32*, i32** %1697, i64 1
  store i32* @g_61, i32** %1698, align 8
  %1699 = getelementptr inbounds [6 x i32*], [6 x i32*]* %1692, i64 1
  %1700 = getelementptr inbounds [6 x i32*], [6 x i32*]* %1699, i64 0, i64 0
  store i32* %21, i32** %1700, align 8
  %1701 = getelementptr inbounds i32*, i32** %1700, i64 1
  store i32* null, i32** %1701, align 8
  %1702 = getelementptr inbounds i32*, i32** %1701, i64 1
  store i32* null, i32** %1702, align 8
  %1703 = getelementptr inbounds i32*, i32** %1702, i64 1
  store i32* null, i32** %1703, align 8
  %1704 = getelementptr inbounds i32*, i32** %1703, i64 1
  store i32* null, i32** %1704, align 8
  %1705 = getelementptr inbounds i32*, i32** %1704, i64 1
  store i32* %21, i32** %1705, align 8
  %1706 = getelementptr inbounds [6 x i32*], [6 x i32*]* %1699, i64 1
  %1707 = getelementptr inbounds [6 x i32*], [6 x i32*]* %1706, i64 0, i64 0
  store i32* @g_61, i32** %1707, align 8
  %1708 = getelementptr inbounds i32*, i32** %1707, i64 1
  store i32* %21, i32** %1708, align 8
  %1709 = getelementptr inbounds i32*, i32** %1708, i64 1
  store i32* null, i32** %1709, align 8
  %1710 = getelementptr inbounds i32*, i32** %1709, i64 1
  store i32* %21, i32** %1710, align 8
  %1711 = getelementptr inbounds i32*, i32** %1710, i64 1
  store i32* @g_61, i32** %1711, align 8
  %1712 = getelementptr inbounds i32*, i32** %1711, i64 1
  store i32* @g_61, i32** %1712, align 8
  %1713 = getelementptr inbounds [6 x i32*], [6 x i32*]* %1706, i64 1
  %1714 = getelementptr inbounds [6 x i32*], [6 x i32*]* %1713, i64 0, i64 0
  %1715 = getelementptr inbounds [5 x [5 x i32]], [5 x [5 x i32]]* %6, i64 0, i64 3
  %1716 = getelementptr inbounds [5 x i32], [5 x i32]* %1715, i64 0, i64 2
  store i32* %1716, i32** %1714, align 8
  %1717 = getelementptr inbounds i32*, i32** %1714, i64 1
  store i32* %21, i32** %1717, align 8
  %1718 = getelementptr inbounds i32*, i32** %1717, i64 1
  store i32* %21, i32** %1718, align 8
  %1719 = getelementptr inbounds i32*, i32** %1718, i64 1
  %1720 = getelementptr inbounds [5 x [5 x i32]], [5 x [5 x i32]]* %6, i64 0, i64 3
  %1721 = getelementptr inbounds [5 x i32], [5 x i32]* %1720, i64 0, i64 2
  store i32* %1721, i32** %1719, align 8
  %1722 = getelementptr inbounds i32*, i32** %1719, i64 1
  store i32* null, i32** %1722, align 8
  %1723 = getelementptr inbounds i32*, i32** %1722, i64 1
  %1724 = getelementptr inbounds [5 x [5 x i32]], [5 x [5 x i32]]* %6, i64 0, i64 3
  %1725 = getelementptr inbounds [5 x i32], [5 x i32]* %1724, i64 0, i64 2
  store i32* %1725, i32** %1723, align 8
  %1726 = getelementptr inbounds [6 x i32*], [6 x i32*]* %1713, i64 1
  %1727 = getelementptr inbounds [6 x i32*], [6 x i32*]* %1726, i64 0, i64 0
  %1728 = getelementptr inbounds [5 x [5 x i32]], [5 x [5 x i32]]* %6, i64 0, i64 3
  %1729 = getelementptr inbounds [5 x i32], [5 x i32]* %1728, i64 0, i64 2
  store i32* %1729, i32** %1727, align 8
  %1730 = getelementptr inbounds i32*, i32** %1727, i64 1
  store i32* null, i32** %1730, align 8
  %1731 = getelementptr inbounds i32*, i32** %1730, i64 1
  %1732 = getelementptr inbounds [5 x [5 x i32]], [5 x [5 x i32]]* %6, i64 0, i64 3
  %1733 = getelementptr inbounds [5 x i32], [5 x i32]* %1732, i64 0, i64 2
  store i32* %1733, i32** %1731, align 8
  %1734 = getelementptr inbounds i32*, i32** %1731, i64 1
  store i32* %21, i32** %1734, align 8
  %1735 = getelementptr inbounds i32*, i32** %1734, i64 1
  store i32* %21, i32** %1735, align 8
  %1736 = getelementptr inbounds i32*, i32** %1735, i64 1
  %1737 = getelementptr inbounds [5 x [5 x i32]], [5 x [5 x i32]]* %6, i64 0, i64 3
  %1738 = getelementptr inbounds [5 x i32], [5 x i32]* %1737, i64 0, i64 2
  store i32* %1738, i32** %1736, align 8
  %1739 = getelementptr inbounds [6 x i32*], [6 x i32*]* %1726, i64 1
  %1740 = getelementptr inbounds [6 x i32*], [6 x i32*]* %1739, i64 0, i64 0
  store i32* @g_61, i32** %1740, align 8
  %1741 = getelementptr inbounds i32*, i32** %1740, i64 1
  store i32* @g_61, i32** %1741, align 8
  %1742 = getelementptr inbounds i32*, i32** %1741, i64 1
  store i32* %21, i32** %1742, align 8
  %1743 = getelementptr inbounds i32*, i32** %1742, i64 1
  store i32* null, i32** %1743, align 8
  %1744 = getelementptr inbounds i32*, i32** %1743, i64 1
  store i32* %21, i32** %1744, align 8
  %1745 = getelementptr inbounds i32*, i32** %1744, i64 1
  store i32* @g_61, i32** %1745, align 8
  %1746 = add i8 3, -1
  %1747 = add i32 -1829985946, 1
  br label %1748

1748:                                             ; preds = %1675, %1674
  br label %1757

1749:                                             ; preds = %489
  %1750 = bitcast [4 x i64]* %44 to i8*
  call void @llvm.memcpy.p0i8.p0i8.i64(i8* align 16 %1750, i8* align 16 bitcast ([4 x i64]* @__const.func_28.l_1656 to i8*), i64 32, i1 false)
  %1751 = load i32**, i32*** @g_1172, align 8
  store volatile i32* %61, i32** %1751, align 8
  %1752 = getelementptr inbounds [5 x [5 x i32]], [5 x [5 x i32]]* %6, i64 0, i64 1
  %1753 = getelementptr inbounds [5 x i32], [5 x i32]* %1752, i64 0, i64 3
  %1754 = load i32, i32* %1753, align 4
  %1755 = sext i32 %1754 to i64
  %1756 = getelementptr inbounds [4 x i64], [4 x i64]* %44, i64 0, i64 3
  store i64 %1755, i64* %1756, align 8
  br label %1757

1757:                                             ; preds = %1749, %1748
  %.2 = phi i64 [ %.01, %1749 ], [ %.1, %1748 ]
  br label %1806

1758:                                             ; preds = %85
  br label %1759

1759:                                             ; preds = %1764, %1758
  %.010 = phi i32 [ 0, %1758 ], [ %1765, %1764 ]
  %1760 = icmp slt i32 %.010, 3
  br i1 %1760, label %1761, label %1766

1761:                                             ; preds = %1759
  %1762 = sext i32 %.010 to i64
  %1763 = getelementptr inbounds [3 x i32], [3 x i32]* %45, i64 0, i64 %1762
  store i32 -754243946, i32* %1763, align 4
  br label %1764

1764:                                             ; preds = %1761
  %1765 = add nsw i32 %.010, 1
  br label %1759, !llvm.loop !19

1766:                                             ; preds = %1759
  %1767 = getelementptr inbounds [4 x i64****], [4 x i64****]* %17, i64 0, i64 2
  %1768 = load i64****, i64***** %1767, align 16
  %1769 = icmp ne i64**** @g_1573, %1768
  br i1 %1769, label %1791, label %1770

1770:                                             ; preds = %1766
  %1771 = icmp eq i8* null, %4
  %1772 = zext i1 %1771 to i32
  %1773 = trunc i32 %1772 to i8
  %1774 = icmp ult i64 %.01, 0
  %1775 = zext i1 %1774 to i32
  %1776 = trunc i32 %1775 to i8
  %1777 = call zeroext i8 @safe_mul_func_uint8_t_u_u(i8 zeroext %1773, i8 zeroext %1776)
  %1778 = zext i8 %1777 to i32
  %1779 = icmp ne i32 %1778, 0
  br i1 %1779, label %1780, label %1789

1780:                                             ; preds = %1770
  store i8** null, i8*** @g_1144, align 8
  %1781 = icmp ne i8** null, null
  %1782 = zext i1 %1781 to i32
  %1783 = trunc i32 %1782 to i16
  %1784 = getelementptr inbounds [3 x i32], [3 x i32]* %45, i64 0, i64 2
  %1785 = load i32, i32* %1784, align 4
  %1786 = call zeroext i16 @safe_rshift_func_uint16_t_u_u(i16 zeroext %1783, i32 %1785)
  %1787 = zext i16 %1786 to i32
  %1788 = icmp ne i32 %1787, 0
  br label %1789

1789:                                             ; preds = %1780, %1770
  %1790 = phi i1 [ false, %1770 ], [ %1788, %1780 ]
  br label %1791

1791:                                             ; preds = %1789, %1766
  %1792 = phi i1 [ true, %1766 ], [ %1790, %1789 ]
  %1793 = zext i1 %1792 to i32
  %1794 = sext i32 %1793 to i64
  %1795 = call i64 @safe_mod_func_uint64_t_u_u(i64 %1794, i64 2041363268058841577)
  %1796 = trunc i64 %1795 to i8
  %1797 = load i8, i8* %4, align 1
  %1798 = call zeroext i8 @safe_mul_func_uint8_t_u_u(i8 zeroext %1796, i8 zeroext %1797)
  %1799 = zext i8 %1798 to i32
  store i32 %1799, i32* %61, align 4
  %1800 = call i32 @safe_sub_func_uint32_t_u_u(i32 2, i32 %1799)
  %1801 = getelementptr inbounds [5 x [5 x i32]], [5 x [5 x i32]]* %6, i64 0, i64 3
  %1802 = getelementptr inbounds [5 x i32], [5 x i32]* %1801, i64 0, i64 2
  %1803 = load i32, i32* %1802, align 4
  %1804 = call i32 @safe_sub_func_int32_t_s_s(i32 %1800, i32 %1803)
  %1805 = getelementptr inbounds [3 x i32], [3 x i32]* %45, i64 0, i64 2
  store i32 %1804, i32* %1805, align 4
  br label %1806

1806:                                             ; preds = %1791, %1757
  %.3 = phi i64 [ %.01, %1791 ], [ %.2, %1757 ]
  %1807 = add i16 0, -1
  store i32 -14, i32* @g_1056, align 4
  br label %1808

1808:                                             ; preds = %1826, %1806
  %1809 = load i32, i32* @g_1056, align 4
  %1810 = icmp ugt i32 %1809, 43
  br i1 %1810, label %1811, label %1831

1811:                                             ; preds = %1808
  store i32 0, i32* getelementptr inbounds (%struct.S0, %struct.S0* @g_1124, i32 0, i32 5), align 8
  br label %1812

1812:                                             ; preds = %1820, %1811
  %1813 = load i32, i32* getelementptr inbounds (%struct.S0, %struct.S0* @g_1124, i32 0, i32 5), align 8
  %1814 = icmp ule i32 %1813, 3
  br i1 %1814, label %1815, label %1823

1815:                                             ; preds = %1812
  %1816 = getelementptr inbounds [5 x [5 x i32]], [5 x [5 x i32]]* %6, i64 0, i64 3
  %1817 = getelementptr inbounds [5 x i32], [5 x i32]* %1816, i64 0, i64 2
  %1818 = getelementptr inbounds [5 x [5 x i32]], [5 x [5 x i32]]* %6, i64 0, i64 2
  %1819 = getelementptr inbounds [5 x i32], [5 x i32]* %1818, i64 0, i64 3
  br label %1820

1820:                                             ; preds = %1815
  %1821 = load i32, i32* getelementptr inbounds (%struct.S0, %struct.S0* @g_1124, i32 0, i32 5), align 8
  %1822 = add i32 %1821, 1
  store i32 %1822, i32* getelementptr inbounds (%struct.S0, %struct.S0* @g_1124, i32 0, i32 5), align 8
  br label %1812, !llvm.loop !20

1823:                                             ; preds = %1812
  %1824 = load i64*, i64** @g_576, align 8
  %1825 = load i64, i64* %1824, align 8
  br label %1838

1826:                                             ; No predecessors!
  %1827 = load i32, i32* @g_1056, align 4
  %1828 = trunc i32 %1827 to i8
  %1829 = call zeroext i8 @safe_add_func_uint8_t_u_u(i8 zeroext %1828, i8 zeroext 8)
  %1830 = zext i8 %1829 to i32
  store i32 %1830, i32* @g_1056, align 4
  br label %1808, !llvm.loop !21

1831:                                             ; preds = %1808
  br label %1832

1832:                                             ; preds = %1831, %1628, %557, %408
  %.4 = phi i64 [ %.3, %1831 ], [ %.1, %1628 ], [ %.1, %557 ], [ %.01, %408 ]
  %1833 = load i32, i32* getelementptr inbounds (%struct.S0, %struct.S0* @g_73, i32 0, i32 7), align 8
  %1834 = call i32 @safe_add_func_uint32_t_u_u(i32 %1833, i32 7)
  store i32 %1834, i32* getelementptr inbounds (%struct.S0, %struct.S0* @g_73, i32 0, i32 7), align 8
  br label %55, !llvm.loop !22

1835:                                             ; preds = %1672, %1631, %1306, %55
  %1836 = load i8, i8* %4, align 1
  %1837 = zext i8 %1836 to i64
  br label %1838

1838:                                             ; preds = %1835, %1823, %1415, %399
  %.0 = phi i64 [ %1837, %1835 ], [ %1825, %1823 ], [ %1418, %1415 ], [ %.01, %399 ]
  ret i64 %.0
}

; Function Attrs: noinline nounwind
declare hidden i64 @safe_add_func_int64_t_s_s(i64, i64) #1

; Function Attrs: noinline nounwind
declare hidden i32 @safe_div_func_uint32_t_u_u(i32, i32) #1

; Function Attrs: noinline nounwind
declare hidden zeroext i8 @safe_mul_func_uint8_t_u_u(i8 zeroext, i8 zeroext) #1

; Function Attrs: noinline nounwind
declare hidden void @func_57(%struct.S0* noalias sret(%struct.S0) align 8, i8 zeroext, i32*) #1

; Function Attrs: noinline nounwind
declare hidden signext i16 @safe_add_func_int16_t_s_s(i16 signext, i16 signext) #1

; Function Attrs: noinline nounwind
declare hidden zeroext i8 @safe_add_func_uint8_t_u_u(i8 zeroext, i8 zeroext) #1

; Function Attrs: noinline nounwind
declare hidden i64 @safe_add_func_uint64_t_u_u(i64, i64) #1

; Function Attrs: noinline nounwind
declare hidden i32 @safe_add_func_uint32_t_u_u(i32, i32) #1

; Function Attrs: noinline nounwind
declare hidden i32 @safe_sub_func_uint32_t_u_u(i32, i32) #1

; Function Attrs: noinline nounwind
declare hidden signext i8 @safe_mod_func_int8_t_s_s(i8 signext, i8 signext) #1

; Function Attrs: noinline nounwind
declare hidden zeroext i8 @safe_rshift_func_uint8_t_u_u(i8 zeroext, i32) #1

; Function Attrs: noinline nounwind
declare hidden signext i8 @safe_mul_func_int8_t_s_s(i8 signext, i8 signext) #1

; Function Attrs: noinline nounwind
declare hidden signext i16 @safe_rshift_func_int16_t_s_s(i16 signext, i32) #1

; Function Attrs: noinline nounwind
declare hidden zeroext i16 @safe_rshift_func_uint16_t_u_s(i16 zeroext, i32) #1

; Function Attrs: noinline nounwind
declare hidden i32 @safe_div_func_int32_t_s_s(i32, i32) #1

; Function Attrs: noinline nounwind
declare hidden signext i16 @safe_lshift_func_int16_t_s_s(i16 signext, i32) #1

; Function Attrs: noinline nounwind
declare hidden i64 @safe_sub_func_uint64_t_u_u(i64, i64) #1

; Function Attrs: noinline nounwind
declare hidden signext i16 @safe_sub_func_int16_t_s_s(i16 signext, i16 signext) #1

; Function Attrs: noinline nounwind
declare hidden signext i16 @safe_unary_minus_func_int16_t_s(i16 signext) #1

; Function Attrs: noinline nounwind
declare hidden i64 @safe_div_func_int64_t_s_s(i64, i64) #1

; Function Attrs: noinline nounwind
declare hidden i64 @safe_mod_func_int64_t_s_s(i64, i64) #1

; Function Attrs: noinline nounwind
declare hidden zeroext i16 @safe_sub_func_uint16_t_u_u(i16 zeroext, i16 zeroext) #1

; Function Attrs: noinline nounwind
declare hidden i32 @safe_add_func_int32_t_s_s(i32, i32) #1

; Function Attrs: noinline nounwind
declare hidden signext i16 @safe_rshift_func_int16_t_s_u(i16 signext, i32) #1

; Function Attrs: noinline nounwind
declare hidden signext i8 @safe_sub_func_int8_t_s_s(i8 signext, i8 signext) #1

; Function Attrs: noinline nounwind
declare hidden zeroext i16 @safe_rshift_func_uint16_t_u_u(i16 zeroext, i32) #1

; Function Attrs: noinline nounwind
declare hidden i32 @safe_sub_func_int32_t_s_s(i32, i32) #1

; Function Attrs: noinline nounwind
declare hidden zeroext i8 @safe_mod_func_uint8_t_u_u(i8 zeroext, i8 zeroext) #1

; Function Attrs: noinline nounwind
declare hidden signext i8 @safe_lshift_func_int8_t_s_s(i8 signext, i32) #1

; Function Attrs: noinline nounwind
declare hidden signext i16 @safe_mul_func_int16_t_s_s(i16 signext, i16 signext) #1

; Function Attrs: noinline nounwind
declare hidden i64 @safe_mul_func_uint64_t_u_u(i64, i64) #1

; Function Attrs: noinline nounwind
declare hidden signext i8 @safe_unary_minus_func_int8_t_s(i8 signext) #1

; Function Attrs: noinline nounwind
declare hidden i64 @safe_mod_func_uint64_t_u_u(i64, i64) #1

; Function Attrs: noinline nounwind
declare hidden signext i16 @safe_lshift_func_int16_t_s_u(i16 signext, i32) #1

; Function Attrs: noinline nounwind
declare hidden zeroext i8 @safe_rshift_func_uint8_t_u_s(i8 zeroext, i32) #1

; Function Attrs: noinline nounwind
declare hidden i64 @safe_unary_minus_func_int64_t_s(i64) #1

; Function Attrs: noinline nounwind
declare hidden zeroext i16 @safe_unary_minus_func_uint16_t_u(i16 zeroext) #1

; Function Attrs: noinline nounwind
declare hidden i64 @safe_div_func_uint64_t_u_u(i64, i64) #1

attributes #0 = { argmemonly nofree nounwind willreturn }
attributes #1 = { noinline nounwind }

!llvm.module.flags = !{!0, !1, !2, !3, !4}
!llvm.ident = !{!5}

!0 = !{i32 1, !"wchar_size", i32 4}
!1 = !{i32 7, !"PIC Level", i32 2}
!2 = !{i32 7, !"PIE Level", i32 2}
!3 = !{i32 7, !"uwtable", i32 1}
!4 = !{i32 7, !"frame-pointer", i32 2}
!5 = !{!"Debian clang version 14.0.6"}
!6 = distinct !{!6, !7}
!7 = !{!"llvm.loop.mustprogress"}
!8 = distinct !{!8, !7}
!9 = distinct !{!9, !7}
!10 = distinct !{!10, !7}
!11 = distinct !{!11, !7}
!12 = distinct !{!12, !7}
!13 = distinct !{!13, !7}
!14 = distinct !{!14, !7}
!15 = distinct !{!15, !7}
!16 = distinct !{!16, !7}
!17 = distinct !{!17, !7}
!18 = distinct !{!18, !7}
!19 = distinct !{!19, !7}
!20 = distinct !{!20, !7}
!21 = distinct !{!21, !7}
!22 = distinct !{!22, !7}
