; Extracting one element: the scalar is found through insertions, shuffles
; and bit casts, elements nobody reads are dropped from the vector operand,
; and an operation with a cheap operand is done on the element alone.
; RUN: %kgen-run-passes -instcombine %s | FileCheck %s

target datalayout = "e-p:32:32:32-i1:8:8-i8:8:8-i16:16:16-i32:32:32-i64:32:32-f32:32:32-f64:32:32-n32"

; The insertion and the extraction name lane 2 with indices of different
; types.
; CHECK-LABEL: define i32 @inserted_scalar(
; CHECK-NEXT:    ret i32 %b
define i32 @inserted_scalar(<4 x i32> %v, i32 %a, i32 %b) {
  %i0 = insertelement <4 x i32> %v, i32 %a, i32 0
  %i1 = insertelement <4 x i32> %i0, i32 %b, i64 2
  %e = extractelement <4 x i32> %i1, i32 2
  ret i32 %e
}

; An insertion into a lane that is not read goes; with 64 lanes the last
; lane is the one read.
; CHECK-LABEL: define i32 @unread_insert4(
; CHECK-NEXT:    %a = add <4 x i32> %v, %w
; CHECK-NEXT:    %e = extractelement <4 x i32> %a, i32 0
; CHECK-LABEL: define i32 @unread_insert64(
; CHECK-NEXT:    %a = add <64 x i32> %v, %w
; CHECK-NEXT:    %e = extractelement <64 x i32> %a, i32 63
define i32 @unread_insert4(<4 x i32> %v, <4 x i32> %w, i32 %s) {
  %i = insertelement <4 x i32> %v, i32 %s, i32 1
  %a = add <4 x i32> %i, %w
  %e = extractelement <4 x i32> %a, i32 0
  ret i32 %e
}

define i32 @unread_insert64(<64 x i32> %v, <64 x i32> %w, i32 %s) {
  %i = insertelement <64 x i32> %v, i32 %s, i32 1
  %a = add <64 x i32> %i, %w
  %e = extractelement <64 x i32> %a, i32 63
  ret i32 %e
}

; Through a bit cast of the same lane count; more than 64 lanes stay as
; they are.
; CHECK-LABEL: define float @unread_insert_cast4(
; CHECK-NEXT:    %c = bitcast <4 x i32> %v to <4 x float>
; CHECK-NEXT:    %e = extractelement <4 x float> %c, i32 0
; CHECK-LABEL: define float @unread_insert_cast65(
; CHECK-NEXT:    %i = insertelement <65 x i32> %v, i32 %s, i32 1
; CHECK-NEXT:    %c = bitcast <65 x i32> %i to <65 x float>
; CHECK-NEXT:    %e = extractelement <65 x float> %c, i32 0
define float @unread_insert_cast4(<4 x i32> %v, i32 %s) {
  %i = insertelement <4 x i32> %v, i32 %s, i32 1
  %c = bitcast <4 x i32> %i to <4 x float>
  %e = extractelement <4 x float> %c, i32 0
  ret float %e
}

define float @unread_insert_cast65(<65 x i32> %v, i32 %s) {
  %i = insertelement <65 x i32> %v, i32 %s, i32 1
  %c = bitcast <65 x i32> %i to <65 x float>
  %e = extractelement <65 x float> %c, i32 0
  ret float %e
}

; A constant operand is cheap to take apart; two plain vectors are not.
; CHECK-LABEL: define i32 @scalarize(
; CHECK-NEXT:    %e.lhs = extractelement <4 x i32> %v, i32 1
; CHECK-NEXT:    %e = mul i32 %e.lhs, 5
; CHECK-LABEL: define i32 @not_cheap(
; CHECK-NEXT:    %a = add <4 x i32> %v, %w
; CHECK-NEXT:    %e = extractelement <4 x i32> %a, i32 1
define i32 @scalarize(<4 x i32> %v) {
  %a = mul <4 x i32> %v, <i32 3, i32 5, i32 7, i32 9>
  %e = extractelement <4 x i32> %a, i32 1
  ret i32 %e
}

define i32 @not_cheap(<4 x i32> %v, <4 x i32> %w) {
  %a = add <4 x i32> %v, %w
  %e = extractelement <4 x i32> %a, i32 1
  ret i32 %e
}

; CHECK-LABEL: define i32 @shuffle(
; CHECK-NEXT:    %e = extractelement <2 x i32> %b, i32 1
define i32 @shuffle(<2 x i32> %a, <2 x i32> %b) {
  %s = shufflevector <2 x i32> %a, <2 x i32> %b, <2 x i32> <i32 0, i32 3>
  %e = extractelement <2 x i32> %s, i32 1
  ret i32 %e
}

; CHECK-LABEL: define i32 @cast_of_inserted(
; CHECK-NEXT:    %e = bitcast float %f to i32
define i32 @cast_of_inserted(<2 x float> %v, float %f) {
  %i = insertelement <2 x float> %v, float %f, i32 1
  %c = bitcast <2 x float> %i to <2 x i32>
  %e = extractelement <2 x i32> %c, i32 1
  ret i32 %e
}

; A lane beyond the vector is undefined; any lane of a splat is its value.
; CHECK-LABEL: define i32 @out_of_range(
; CHECK-NEXT:    ret i32 undef
; CHECK-LABEL: define i32 @splat_any_lane(
; CHECK-NEXT:    ret i32 4
define i32 @out_of_range(<4 x i32> %v) {
  %e = extractelement <4 x i32> %v, i32 7
  ret i32 %e
}

define i32 @splat_any_lane(i32 %n) {
  %e = extractelement <4 x i32> <i32 4, i32 4, i32 4, i32 4>, i32 %n
  ret i32 %e
}
