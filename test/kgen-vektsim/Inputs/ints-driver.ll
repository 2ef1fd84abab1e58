; Calls the functions of ints.c over edge values and prints a hash of the
; results; made from a C driver by clang-14 --target=i386-unknown-elf -O1 and
; the c-programs preparation script.
; ModuleID = 'driver.c'
target datalayout = "e-p:32:32:32-i1:8:8-i8:8:8-i16:16:16-i32:32:32-i64:32:32-f32:32:32-f64:32:32-n32"

@V = internal unnamed_addr constant [11 x i32] [i32 0, i32 1, i32 -1, i32 7, i32 -7, i32 100, i32 -100, i32 2147483647, i32 -2147483648, i32 12345678, i32 -98765], section "C,L,C,4", align 4
@h = internal unnamed_addr global i32 17, section "D,L,D,4", align 4
@.str = private unnamed_addr constant [17 x i8] c"0123456789abcdef\00", section "C,L,C,4", align 1


define dso_local i32 @main() local_unnamed_addr {
  br label %1

1:                                                ; preds = %0, %31
  %2 = phi i32 [ 0, %0 ], [ %33, %31 ]
  %3 = getelementptr inbounds [11 x i32], [11 x i32]* @V, i32 0, i32 %2
  %4 = load i32, i32* %3, align 4
  %5 = trunc i32 %4 to i8
  %6 = trunc i32 %4 to i16
  %7 = trunc i32 %4 to i16
  %8 = icmp eq i32 %2, 8
  %9 = and i32 %4, 65535
  %10 = sext i32 %4 to i64
  %11 = shl nsw i64 %10, 20
  %12 = icmp eq i32 %2, 8
  %13 = icmp eq i32 %2, 0
  %14 = trunc i32 %4 to i16
  br label %35

15:                                               ; preds = %31
  %16 = call i32 @putchar(i32 noundef 10)
  %17 = load i32, i32* @h, align 4
  %18 = and i32 %17, 127
  ret i32 %18

19:                                               ; preds = %300
  %20 = load i32, i32* @h, align 4
  br label %21

21:                                               ; preds = %21, %19
  %22 = phi i32 [ 28, %19 ], [ %29, %21 ]
  %23 = lshr i32 %20, %22
  %24 = and i32 %23, 15
  %25 = getelementptr inbounds [17 x i8], [17 x i8]* @.str, i32 0, i32 %24
  %26 = load i8, i8* %25, align 1
  %27 = sext i8 %26 to i32
  %28 = call i32 @putchar(i32 noundef %27)
  %29 = add nsw i32 %22, -4
  %30 = icmp eq i32 %22, 0
  br i1 %30, label %31, label %21

31:                                               ; preds = %21
  %32 = call i32 @putchar(i32 noundef 32)
  %33 = add nuw nsw i32 %2, 1
  %34 = icmp eq i32 %33, 11
  br i1 %34, label %15, label %1

35:                                               ; preds = %1, %300
  %36 = phi i32 [ 0, %1 ], [ %307, %300 ]
  %37 = getelementptr inbounds [11 x i32], [11 x i32]* @V, i32 0, i32 %36
  %38 = load i32, i32* %37, align 4
  %39 = and i32 %38, 31
  %40 = trunc i32 %38 to i8
  %41 = call signext i8 @add8(i8 noundef signext %5, i8 noundef signext %40)
  %42 = load i32, i32* @h, align 4
  %43 = mul i32 %42, 31
  %44 = sext i8 %41 to i32
  %45 = add i32 %43, %44
  %46 = mul i32 %45, 31
  %47 = ashr i8 %41, 7
  %48 = sext i8 %47 to i32
  %49 = add i32 %46, %48
  store i32 %49, i32* @h, align 4
  %50 = call zeroext i8 @mul8(i8 noundef zeroext %5, i8 noundef zeroext %40)
  %51 = load i32, i32* @h, align 4
  %52 = mul i32 %51, 31
  %53 = zext i8 %50 to i32
  %54 = add i32 %52, %53
  %55 = mul i32 %54, 31
  store i32 %55, i32* @h, align 4
  %56 = trunc i32 %38 to i16
  %57 = and i32 %36, 2147483639
  %58 = icmp eq i32 %57, 0
  br i1 %58, label %69, label %59

59:                                               ; preds = %35
  %60 = call signext i16 @div16(i16 noundef signext %6, i16 noundef signext %56)
  %61 = load i32, i32* @h, align 4
  %62 = mul i32 %61, 31
  %63 = sext i16 %60 to i32
  %64 = add i32 %62, %63
  %65 = mul i32 %64, 31
  %66 = ashr i16 %60, 15
  %67 = sext i16 %66 to i32
  %68 = add i32 %65, %67
  store i32 %68, i32* @h, align 4
  br label %69

69:                                               ; preds = %59, %35
  %70 = icmp eq i16 %56, 0
  br i1 %70, label %78, label %71

71:                                               ; preds = %69
  %72 = call zeroext i16 @rem16(i16 noundef zeroext %7, i16 noundef zeroext %56)
  %73 = load i32, i32* @h, align 4
  %74 = mul i32 %73, 31
  %75 = zext i16 %72 to i32
  %76 = add i32 %74, %75
  %77 = mul i32 %76, 31
  store i32 %77, i32* @h, align 4
  br label %78

78:                                               ; preds = %71, %69
  %79 = icmp eq i32 %36, 0
  br i1 %79, label %109, label %80

80:                                               ; preds = %78
  %81 = icmp eq i32 %36, 2
  %82 = select i1 %8, i1 %81, i1 false
  br i1 %82, label %98, label %83

83:                                               ; preds = %80
  %84 = call i32 @sdiv(i32 noundef %4, i32 noundef %38)
  %85 = load i32, i32* @h, align 4
  %86 = mul i32 %85, 31
  %87 = add i32 %86, %84
  %88 = mul i32 %87, 31
  %89 = ashr i32 %84, 31
  %90 = add i32 %88, %89
  store i32 %90, i32* @h, align 4
  %91 = call i32 @srem(i32 noundef %4, i32 noundef %38)
  %92 = load i32, i32* @h, align 4
  %93 = mul i32 %92, 31
  %94 = add i32 %93, %91
  %95 = mul i32 %94, 31
  %96 = ashr i32 %91, 31
  %97 = add i32 %95, %96
  store i32 %97, i32* @h, align 4
  br label %98

98:                                               ; preds = %83, %80
  %99 = call i32 @udiv(i32 noundef %4, i32 noundef %38)
  %100 = load i32, i32* @h, align 4
  %101 = mul i32 %100, 31
  %102 = add i32 %101, %99
  %103 = mul i32 %102, 31
  store i32 %103, i32* @h, align 4
  %104 = call i32 @urem(i32 noundef %4, i32 noundef %38)
  %105 = load i32, i32* @h, align 4
  %106 = mul i32 %105, 31
  %107 = add i32 %106, %104
  %108 = mul i32 %107, 31
  store i32 %108, i32* @h, align 4
  br label %109

109:                                              ; preds = %78, %98
  %110 = call i32 @sshr(i32 noundef %4, i32 noundef %39)
  %111 = load i32, i32* @h, align 4
  %112 = mul i32 %111, 31
  %113 = add i32 %112, %110
  %114 = mul i32 %113, 31
  %115 = ashr i32 %110, 31
  %116 = add i32 %114, %115
  store i32 %116, i32* @h, align 4
  %117 = call i32 @ushr(i32 noundef %4, i32 noundef %39)
  %118 = load i32, i32* @h, align 4
  %119 = mul i32 %118, 31
  %120 = add i32 %119, %117
  %121 = mul i32 %120, 31
  store i32 %121, i32* @h, align 4
  %122 = and i32 %38, 15
  %123 = call i32 @shl(i32 noundef %9, i32 noundef %122)
  %124 = load i32, i32* @h, align 4
  %125 = mul i32 %124, 31
  %126 = add i32 %125, %123
  %127 = mul i32 %126, 31
  %128 = ashr i32 %123, 31
  %129 = add i32 %127, %128
  store i32 %129, i32* @h, align 4
  %130 = sext i32 %38 to i64
  %131 = xor i64 %11, %130
  %132 = shl nsw i64 %130, 12
  %133 = add nsw i64 %132, %10
  %134 = call i64 @add64(i64 noundef %131, i64 noundef %133)
  %135 = load i32, i32* @h, align 4
  %136 = mul i32 %135, 31
  %137 = trunc i64 %134 to i32
  %138 = add i32 %136, %137
  %139 = mul i32 %138, 31
  %140 = lshr i64 %134, 32
  %141 = trunc i64 %140 to i32
  %142 = add i32 %139, %141
  store i32 %142, i32* @h, align 4
  %143 = call i64 @sub64(i64 noundef %131, i64 noundef %133)
  %144 = load i32, i32* @h, align 4
  %145 = mul i32 %144, 31
  %146 = trunc i64 %143 to i32
  %147 = add i32 %145, %146
  %148 = mul i32 %147, 31
  %149 = lshr i64 %143, 32
  %150 = trunc i64 %149 to i32
  %151 = add i32 %148, %150
  store i32 %151, i32* @h, align 4
  %152 = call i64 @mul64(i64 noundef %131, i64 noundef %133)
  %153 = load i32, i32* @h, align 4
  %154 = mul i32 %153, 31
  %155 = trunc i64 %152 to i32
  %156 = add i32 %154, %155
  %157 = mul i32 %156, 31
  %158 = lshr i64 %152, 32
  %159 = trunc i64 %158 to i32
  %160 = add i32 %157, %159
  store i32 %160, i32* @h, align 4
  %161 = call i32 @cmp64(i64 noundef %131, i64 noundef %133)
  %162 = load i32, i32* @h, align 4
  %163 = mul i32 %162, 31
  %164 = add i32 %163, %161
  %165 = mul i32 %164, 31
  %166 = ashr i32 %161, 31
  %167 = add i32 %165, %166
  store i32 %167, i32* @h, align 4
  %168 = call i32 @ucmp64(i64 noundef %131, i64 noundef %133)
  %169 = load i32, i32* @h, align 4
  %170 = mul i32 %169, 31
  %171 = add i32 %170, %168
  %172 = mul i32 %171, 31
  %173 = ashr i32 %168, 31
  %174 = add i32 %172, %173
  store i32 %174, i32* @h, align 4
  %175 = call i64 @widen(i32 noundef %4)
  %176 = load i32, i32* @h, align 4
  %177 = mul i32 %176, 31
  %178 = trunc i64 %175 to i32
  %179 = add i32 %177, %178
  %180 = mul i32 %179, 31
  %181 = lshr i64 %175, 32
  %182 = trunc i64 %181 to i32
  %183 = add i32 %180, %182
  store i32 %183, i32* @h, align 4
  %184 = call i64 @uwiden(i32 noundef %4)
  %185 = load i32, i32* @h, align 4
  %186 = mul i32 %185, 31
  %187 = trunc i64 %184 to i32
  %188 = add i32 %186, %187
  %189 = mul i32 %188, 31
  %190 = lshr i64 %184, 32
  %191 = trunc i64 %190 to i32
  %192 = add i32 %189, %191
  store i32 %192, i32* @h, align 4
  %193 = call i32 @narrow(i64 noundef %131)
  %194 = load i32, i32* @h, align 4
  %195 = mul i32 %194, 31
  %196 = add i32 %195, %193
  %197 = mul i32 %196, 31
  %198 = ashr i32 %193, 31
  %199 = add i32 %197, %198
  store i32 %199, i32* @h, align 4
  %200 = call i64 @and64(i64 noundef %131, i64 noundef %133)
  %201 = load i32, i32* @h, align 4
  %202 = mul i32 %201, 31
  %203 = trunc i64 %200 to i32
  %204 = add i32 %202, %203
  %205 = mul i32 %204, 31
  %206 = lshr i64 %200, 32
  %207 = trunc i64 %206 to i32
  %208 = add i32 %205, %207
  store i32 %208, i32* @h, align 4
  %209 = call i32 @bitops(i32 noundef %4, i32 noundef %38)
  %210 = load i32, i32* @h, align 4
  %211 = mul i32 %210, 31
  %212 = add i32 %211, %209
  %213 = mul i32 %212, 31
  %214 = ashr i32 %209, 31
  %215 = add i32 %213, %214
  store i32 %215, i32* @h, align 4
  br i1 %12, label %231, label %216

216:                                              ; preds = %109
  %217 = call i32 @neg(i32 noundef %4)
  %218 = load i32, i32* @h, align 4
  %219 = mul i32 %218, 31
  %220 = add i32 %219, %217
  %221 = mul i32 %220, 31
  %222 = ashr i32 %217, 31
  %223 = add i32 %221, %222
  store i32 %223, i32* @h, align 4
  %224 = call i32 @absv(i32 noundef %4)
  %225 = load i32, i32* @h, align 4
  %226 = mul i32 %225, 31
  %227 = add i32 %226, %224
  %228 = mul i32 %227, 31
  %229 = ashr i32 %224, 31
  %230 = add i32 %228, %229
  store i32 %230, i32* @h, align 4
  br label %231

231:                                              ; preds = %216, %109
  %232 = call i64 @neg64(i64 noundef %131)
  %233 = load i32, i32* @h, align 4
  %234 = mul i32 %233, 31
  %235 = trunc i64 %232 to i32
  %236 = add i32 %234, %235
  %237 = mul i32 %236, 31
  %238 = lshr i64 %232, 32
  %239 = trunc i64 %238 to i32
  %240 = add i32 %237, %239
  store i32 %240, i32* @h, align 4
  %241 = call i32 @minmax(i32 noundef %4, i32 noundef %38)
  %242 = load i32, i32* @h, align 4
  %243 = mul i32 %242, 31
  %244 = add i32 %243, %241
  %245 = mul i32 %244, 31
  %246 = ashr i32 %241, 31
  %247 = add i32 %245, %246
  store i32 %247, i32* @h, align 4
  %248 = call i32 @umax(i32 noundef %4, i32 noundef %38)
  %249 = load i32, i32* @h, align 4
  %250 = mul i32 %249, 31
  %251 = add i32 %250, %248
  %252 = mul i32 %251, 31
  store i32 %252, i32* @h, align 4
  %253 = call i32 @popc(i32 noundef %4)
  %254 = load i32, i32* @h, align 4
  %255 = mul i32 %254, 31
  %256 = add i32 %255, %253
  %257 = mul i32 %256, 31
  %258 = ashr i32 %253, 31
  %259 = add i32 %257, %258
  store i32 %259, i32* @h, align 4
  br i1 %13, label %275, label %260

260:                                              ; preds = %231
  %261 = call i32 @clz(i32 noundef %4)
  %262 = load i32, i32* @h, align 4
  %263 = mul i32 %262, 31
  %264 = add i32 %263, %261
  %265 = mul i32 %264, 31
  %266 = ashr i32 %261, 31
  %267 = add i32 %265, %266
  store i32 %267, i32* @h, align 4
  %268 = call i32 @ctz(i32 noundef %4)
  %269 = load i32, i32* @h, align 4
  %270 = mul i32 %269, 31
  %271 = add i32 %270, %268
  %272 = mul i32 %271, 31
  %273 = ashr i32 %268, 31
  %274 = add i32 %272, %273
  store i32 %274, i32* @h, align 4
  br label %275

275:                                              ; preds = %260, %231
  %276 = call i64 @mulhi(i32 noundef %4, i32 noundef %38)
  %277 = load i32, i32* @h, align 4
  %278 = mul i32 %277, 31
  %279 = trunc i64 %276 to i32
  %280 = add i32 %278, %279
  %281 = mul i32 %280, 31
  %282 = lshr i64 %276, 32
  %283 = trunc i64 %282 to i32
  %284 = add i32 %281, %283
  store i32 %284, i32* @h, align 4
  %285 = call i64 @umulhi(i32 noundef %4, i32 noundef %38)
  %286 = load i32, i32* @h, align 4
  %287 = mul i32 %286, 31
  %288 = trunc i64 %285 to i32
  %289 = add i32 %287, %288
  %290 = mul i32 %289, 31
  %291 = lshr i64 %285, 32
  %292 = trunc i64 %291 to i32
  %293 = add i32 %290, %292
  store i32 %293, i32* @h, align 4
  br i1 %58, label %300, label %294

294:                                              ; preds = %275
  %295 = call i32 @rotl(i32 noundef %4, i32 noundef %39)
  %296 = load i32, i32* @h, align 4
  %297 = mul i32 %296, 31
  %298 = add i32 %297, %295
  %299 = mul i32 %298, 31
  store i32 %299, i32* @h, align 4
  br label %300

300:                                              ; preds = %294, %275
  %301 = call zeroext i16 @bswap16(i16 noundef zeroext %14)
  %302 = load i32, i32* @h, align 4
  %303 = mul i32 %302, 31
  %304 = zext i16 %301 to i32
  %305 = add i32 %303, %304
  %306 = mul i32 %305, 31
  store i32 %306, i32* @h, align 4
  %307 = add nuw nsw i32 %36, 1
  %308 = icmp eq i32 %307, 11
  br i1 %308, label %19, label %35
}

declare dso_local signext i8 @add8(i8 noundef signext, i8 noundef signext) local_unnamed_addr

declare dso_local zeroext i8 @mul8(i8 noundef zeroext, i8 noundef zeroext) local_unnamed_addr

declare dso_local signext i16 @div16(i16 noundef signext, i16 noundef signext) local_unnamed_addr

declare dso_local zeroext i16 @rem16(i16 noundef zeroext, i16 noundef zeroext) local_unnamed_addr

declare dso_local i32 @sdiv(i32 noundef, i32 noundef) local_unnamed_addr

declare dso_local i32 @srem(i32 noundef, i32 noundef) local_unnamed_addr

declare dso_local i32 @udiv(i32 noundef, i32 noundef) local_unnamed_addr

declare dso_local i32 @urem(i32 noundef, i32 noundef) local_unnamed_addr

declare dso_local i32 @sshr(i32 noundef, i32 noundef) local_unnamed_addr

declare dso_local i32 @ushr(i32 noundef, i32 noundef) local_unnamed_addr

declare dso_local i32 @shl(i32 noundef, i32 noundef) local_unnamed_addr

declare dso_local i64 @add64(i64 noundef, i64 noundef) local_unnamed_addr

declare dso_local i64 @sub64(i64 noundef, i64 noundef) local_unnamed_addr

declare dso_local i64 @mul64(i64 noundef, i64 noundef) local_unnamed_addr

declare dso_local i32 @cmp64(i64 noundef, i64 noundef) local_unnamed_addr

declare dso_local i32 @ucmp64(i64 noundef, i64 noundef) local_unnamed_addr

declare dso_local i64 @widen(i32 noundef) local_unnamed_addr

declare dso_local i64 @uwiden(i32 noundef) local_unnamed_addr

declare dso_local i32 @narrow(i64 noundef) local_unnamed_addr

declare dso_local i64 @and64(i64 noundef, i64 noundef) local_unnamed_addr

declare dso_local i32 @bitops(i32 noundef, i32 noundef) local_unnamed_addr

declare dso_local i32 @neg(i32 noundef) local_unnamed_addr

declare dso_local i32 @absv(i32 noundef) local_unnamed_addr

declare dso_local i64 @neg64(i64 noundef) local_unnamed_addr

declare dso_local i32 @minmax(i32 noundef, i32 noundef) local_unnamed_addr

declare dso_local i32 @umax(i32 noundef, i32 noundef) local_unnamed_addr

declare dso_local i32 @popc(i32 noundef) local_unnamed_addr

declare dso_local i32 @clz(i32 noundef) local_unnamed_addr

declare dso_local i32 @ctz(i32 noundef) local_unnamed_addr

declare dso_local i64 @mulhi(i32 noundef, i32 noundef) local_unnamed_addr

declare dso_local i64 @umulhi(i32 noundef, i32 noundef) local_unnamed_addr

declare dso_local i32 @rotl(i32 noundef, i32 noundef) local_unnamed_addr

declare dso_local zeroext i16 @bswap16(i16 noundef zeroext) local_unnamed_addr

; Function Attrs: nofree nounwind
declare dso_local noundef i32 @putchar(i32 noundef) local_unnamed_addr



