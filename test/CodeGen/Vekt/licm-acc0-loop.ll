; REQUIRES: kgen-as
; A loop summing 16-bit products with the DSP instructions (clang's output
; at -O2 for s += a[i] * b[i] + c[i] * d[i] over global arrays) keeps the sum
; in A0: the preheader clears A0 by multiplying the zero sum with itself,
; the loop only accumulates, and its exit moves the sum out once.
; RUN: kgen-as %s -o %t.bc
; RUN: kgenvekt -march=vekt -optimize-level=speed -vekt-use-dsp-instructions \
; RUN:   -o - %t.bc | FileCheck %s

; CHECK-LABEL: _dot:
; CHECK:       MULLO [[S:R[0-9]+]], [[S]]
; CHECK-NEXT:  [[LOOP:LBB[0-9_]+]]:
; CHECK-NOT:   MVFACMI
; CHECK:       MACLO
; CHECK-NEXT:  MACLO
; CHECK-NEXT:  MACLO
; CHECK-NEXT:  MACLO
; CHECK-NOT:   MVFACMI
; CHECK:       BNE [[LOOP]]
; CHECK-NEXT:  LBB{{[0-9_]+}}:
; CHECK-NEXT:  MVFACMI [[S]]
target datalayout = "e-p:32:32:32-i1:8:8-i8:8:8-i16:16:16-i32:32:32-i64:32:32-f32:32:32-f64:32:32-n32"

@a = dso_local local_unnamed_addr global [64 x i16] zeroinitializer, section "B,L,B,4", align 2
@b = dso_local local_unnamed_addr global [64 x i16] zeroinitializer, section "B,L,B,4", align 2
@c = dso_local local_unnamed_addr global [64 x i16] zeroinitializer, section "B,L,B,4", align 2
@d = dso_local local_unnamed_addr global [64 x i16] zeroinitializer, section "B,L,B,4", align 2

define dso_local i32 @dot(i32 noundef %0) local_unnamed_addr {
  %2 = icmp sgt i32 %0, 0
  br i1 %2, label %3, label %30

3:                                                ; preds = %1
  %4 = and i32 %0, 1
  %5 = icmp eq i32 %0, 1
  br i1 %5, label %8, label %6

6:                                                ; preds = %3
  %7 = and i32 %0, -2
  br label %32

8:                                                ; preds = %32, %3
  %9 = phi i32 [ undef, %3 ], [ %68, %32 ]
  %10 = phi i32 [ 0, %3 ], [ %69, %32 ]
  %11 = phi i32 [ 0, %3 ], [ %68, %32 ]
  %12 = icmp eq i32 %4, 0
  br i1 %12, label %30, label %13

13:                                               ; preds = %8
  %14 = getelementptr inbounds [64 x i16], [64 x i16]* @a, i32 0, i32 %10
  %15 = load i16, i16* %14, align 2
  %16 = sext i16 %15 to i32
  %17 = getelementptr inbounds [64 x i16], [64 x i16]* @b, i32 0, i32 %10
  %18 = load i16, i16* %17, align 2
  %19 = sext i16 %18 to i32
  %20 = mul nsw i32 %19, %16
  %21 = getelementptr inbounds [64 x i16], [64 x i16]* @c, i32 0, i32 %10
  %22 = load i16, i16* %21, align 2
  %23 = sext i16 %22 to i32
  %24 = getelementptr inbounds [64 x i16], [64 x i16]* @d, i32 0, i32 %10
  %25 = load i16, i16* %24, align 2
  %26 = sext i16 %25 to i32
  %27 = mul nsw i32 %26, %23
  %28 = add i32 %20, %11
  %29 = add i32 %28, %27
  br label %30

30:                                               ; preds = %13, %8, %1
  %31 = phi i32 [ 0, %1 ], [ %9, %8 ], [ %29, %13 ]
  ret i32 %31

32:                                               ; preds = %32, %6
  %33 = phi i32 [ 0, %6 ], [ %69, %32 ]
  %34 = phi i32 [ 0, %6 ], [ %68, %32 ]
  %35 = phi i32 [ 0, %6 ], [ %70, %32 ]
  %36 = getelementptr inbounds [64 x i16], [64 x i16]* @a, i32 0, i32 %33
  %37 = load i16, i16* %36, align 2
  %38 = sext i16 %37 to i32
  %39 = getelementptr inbounds [64 x i16], [64 x i16]* @b, i32 0, i32 %33
  %40 = load i16, i16* %39, align 2
  %41 = sext i16 %40 to i32
  %42 = mul nsw i32 %41, %38
  %43 = getelementptr inbounds [64 x i16], [64 x i16]* @c, i32 0, i32 %33
  %44 = load i16, i16* %43, align 2
  %45 = sext i16 %44 to i32
  %46 = getelementptr inbounds [64 x i16], [64 x i16]* @d, i32 0, i32 %33
  %47 = load i16, i16* %46, align 2
  %48 = sext i16 %47 to i32
  %49 = mul nsw i32 %48, %45
  %50 = add i32 %42, %34
  %51 = add i32 %50, %49
  %52 = or i32 %33, 1
  %53 = getelementptr inbounds [64 x i16], [64 x i16]* @a, i32 0, i32 %52
  %54 = load i16, i16* %53, align 2
  %55 = sext i16 %54 to i32
  %56 = getelementptr inbounds [64 x i16], [64 x i16]* @b, i32 0, i32 %52
  %57 = load i16, i16* %56, align 2
  %58 = sext i16 %57 to i32
  %59 = mul nsw i32 %58, %55
  %60 = getelementptr inbounds [64 x i16], [64 x i16]* @c, i32 0, i32 %52
  %61 = load i16, i16* %60, align 2
  %62 = sext i16 %61 to i32
  %63 = getelementptr inbounds [64 x i16], [64 x i16]* @d, i32 0, i32 %52
  %64 = load i16, i16* %63, align 2
  %65 = sext i16 %64 to i32
  %66 = mul nsw i32 %65, %62
  %67 = add i32 %59, %51
  %68 = add i32 %67, %66
  %69 = add nuw nsw i32 %33, 2
  %70 = add i32 %35, 2
  %71 = icmp eq i32 %70, %7
  br i1 %71, label %8, label %32
}



