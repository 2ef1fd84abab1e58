; The Vekt preset of the calling-convention adjustment: structures by value
; of up to 16 bytes travel as i32 pieces, larger ones move behind the
; register parameters, sret structures come back as structures of pieces,
; vectors return through a hidden "result" pointer. -march=vekt selects the
; preset when -adjust-cc-march is not given.
; RUN: %kgen-run-passes -march=vekt -adjust-cc %s | FileCheck %s
; RUN: %kgen-run-passes -adjust-cc-march=vekt -adjust-cc %s | FileCheck %s

target datalayout = "e-p:32:32-i64:32"

%struct.S3 = type { i32, i32, i32 }
%struct.S5 = type { i32, i32, i32, i32, i32 }
%struct.P = type { i32, i32 }
%struct.D = type { double, double }

; The address of a changed function is the new function as the old type.
; CHECK: @keep = global i32 (%struct.S3*)* bitcast (i32 (i32, i32, i32)* @sum to i32 (%struct.S3*)*)

; CHECK-LABEL: define i32 @sum(i32 %s.0, i32 %s.1, i32 %s.2) {
; CHECK-NEXT:  entry:
; CHECK-NEXT:    %s = alloca %struct.S3, align 4
; CHECK-NEXT:    %s.mask = bitcast %struct.S3* %s to { i32, i32, i32 }*
; CHECK-NEXT:    %[[A0:.*]] = getelementptr { i32, i32, i32 }, { i32, i32, i32 }* %s.mask, i32 0, i32 0
; CHECK-NEXT:    store i32 %s.0, i32* %[[A0]], align 4, !velmor.typechanged
; CHECK:         store i32 %s.2, i32* %{{.*}}, align 4, !velmor.typechanged
; CHECK-NEXT:    %a = getelementptr %struct.S3, %struct.S3* %s, i32 0, i32 2
define i32 @sum(%struct.S3* byval(%struct.S3) %s) {
entry:
  %a = getelementptr %struct.S3, %struct.S3* %s, i32 0, i32 2
  %x = load i32, i32* %a
  ret i32 %x
}

; A 20-byte structure stays a pointer and moves behind the register
; parameters.
; CHECK-LABEL: define i32 @big(i32 %k, %struct.S5* byval(%struct.S5) %b) {
define i32 @big(%struct.S5* byval(%struct.S5) %b, i32 %k) {
  %a = getelementptr %struct.S5, %struct.S5* %b, i32 0, i32 4
  %x = load i32, i32* %a
  %r = add i32 %x, %k
  ret i32 %r
}

; CHECK-LABEL: define { i32, i32 } @mk(i32 %v) {
; CHECK-NEXT:    %p.acc = alloca %struct.P, align 4
; CHECK-NEXT:    %p.acc.mask = bitcast %struct.P* %p.acc to { i32, i32 }*
; CHECK-NEXT:    %a = getelementptr %struct.P, %struct.P* %p.acc, i32 0, i32 1
; CHECK-NEXT:    store i32 %v, i32* %a
; CHECK-NEXT:    %p.acc.mask.0 = getelementptr { i32, i32 }, { i32, i32 }* %p.acc.mask, i32 0, i32 0
; CHECK-NEXT:    %p.acc.mask.0.val = load i32, i32* %p.acc.mask.0, align 4, !velmor.typechanged
; CHECK-NEXT:    %p.acc.mask.1 = getelementptr { i32, i32 }, { i32, i32 }* %p.acc.mask, i32 0, i32 1
; CHECK-NEXT:    %p.acc.mask.1.val = load i32, i32* %p.acc.mask.1, align 4, !velmor.typechanged
; CHECK-NEXT:    %1 = insertvalue { i32, i32 } undef, i32 %p.acc.mask.0.val, 0
; CHECK-NEXT:    %2 = insertvalue { i32, i32 } %1, i32 %p.acc.mask.1.val, 1
; CHECK-NEXT:    ret { i32, i32 } %2, !velmor.mrv
define void @mk(%struct.P* sret(%struct.P) %p, i32 %v) {
  %a = getelementptr %struct.P, %struct.P* %p, i32 0, i32 1
  store i32 %v, i32* %a
  ret void
}

; A vector returns through the hidden pointer "result".
; CHECK-LABEL: define void @vec(<2 x i16>* sret(<2 x i16>) %result, i32 %x) {
; CHECK-NEXT:    %v = insertelement <2 x i16> zeroinitializer, i16 1, i32 0
; CHECK-NEXT:    store <2 x i16> %v, <2 x i16>* %result, align 4
; CHECK-NEXT:    ret void
define <2 x i16> @vec(i32 %x) {
  %v = insertelement <2 x i16> zeroinitializer, i16 1, i32 0
  ret <2 x i16> %v
}

; Members of 8-byte alignment need a temporary of that alignment.
; CHECK-LABEL: define double @dbl(i32 %d.0, i32 %d.1, i32 %d.2, i32 %d.3) {
; CHECK-NEXT:    %d = alloca %struct.D, align 8
; CHECK:         store i32 %d.1, i32* %{{.*}}, align 4
; CHECK:         store i32 %d.2, i32* %{{.*}}, align 8
define double @dbl(%struct.D* byval(%struct.D) %d) {
  %a = getelementptr %struct.D, %struct.D* %d, i32 0, i32 1
  %x = load double, double* %a
  ret double %x
}

; Nothing to change: the function keeps its form.
; CHECK-LABEL: define i32 @plain(i32 %a, i32* %p) {
define i32 @plain(i32 %a, i32* %p) {
  ret i32 %a
}

; Two fixed parameters, the first split: the variadic arguments follow the
; four fixed pieces.
; CHECK-LABEL: declare i32 @va(i32, i32, i32, i32, ...)
declare i32 @va(%struct.S3* byval(%struct.S3), i32, ...)

@keep = global i32 (%struct.S3*)* @sum

; CHECK-LABEL: define i32 @caller(%struct.S3* %q, i32 (%struct.S3*)* %fp, <2 x i16>* %out) {
define i32 @caller(%struct.S3* %q, i32 (%struct.S3*)* %fp, <2 x i16>* %out) {
; CHECK-NEXT:    %retval.acc = alloca <2 x i16>, align 4
; CHECK-NEXT:    %t = alloca %struct.P
  %t = alloca %struct.P
; CHECK-NEXT:    %q.mask = bitcast %struct.S3* %q to { i32, i32, i32 }*
; CHECK-NEXT:    %q.0 = getelementptr { i32, i32, i32 }, { i32, i32, i32 }* %q.mask, i32 0, i32 0
; CHECK-NEXT:    %q.0.val = load i32, i32* %q.0, align 4, !velmor.typechanged
; CHECK:         %r1 = call i32 @sum(i32 %q.0.val, i32 %q.1.val, i32 %q.2.val)
  %r1 = call i32 @sum(%struct.S3* byval(%struct.S3) %q)
; Through a pointer: a ".mask" bitcast of the pointer.
; CHECK:         %fp.mask = bitcast i32 (%struct.S3*)* %fp to i32 (i32, i32, i32)*
; CHECK-NEXT:    %r2 = call i32 %fp.mask(i32 %{{.*}}, i32 %{{.*}}, i32 %{{.*}})
  %r2 = call i32 %fp(%struct.S3* byval(%struct.S3) %q)
; The returned pair is stored into the caller's sret memory.
; CHECK-NEXT:    %t.acc = call { i32, i32 } @mk(i32 5)
; CHECK-NEXT:    %t.mask = bitcast %struct.P* %t to { i32, i32 }*
; CHECK-NEXT:    %t.acc0 = extractvalue { i32, i32 } %t.acc, 0
; CHECK-NEXT:    %t.mask.0 = getelementptr { i32, i32 }, { i32, i32 }* %t.mask, i32 0, i32 0
; CHECK-NEXT:    store i32 %t.acc0, i32* %t.mask.0, {{.*}}!velmor.typechanged
; CHECK:         store i32 %t.acc1, i32* %t.mask.1
  call void @mk(%struct.P* sret(%struct.P) %t, i32 5)
; A store right after the call becomes the hidden pointer.
; CHECK-NEXT:    call void @vec(<2 x i16>* sret(<2 x i16>) %out, i32 1)
; CHECK:         %v2 = call i32 (i32, i32, i32, i32, ...) @va(i32 %{{.*}}, i32 %{{.*}}, i32 %{{.*}}, i32 7, i32 8, i32 9)
  %v1 = call <2 x i16> @vec(i32 1)
  store <2 x i16> %v1, <2 x i16>* %out
  %v2 = call i32 (%struct.S3*, i32, ...) @va(%struct.S3* byval(%struct.S3) %q, i32 7, i32 8, i32 9)
; A volatile store needs the temporary, and the call through it into the
; frame can no longer be a tail call.
; CHECK-NEXT:    call void @vec(<2 x i16>* sret(<2 x i16>) %retval.acc, i32 2)
; CHECK-NEXT:    %v3.acc = load <2 x i16>, <2 x i16>* %retval.acc, align 4
; CHECK-NEXT:    store volatile <2 x i16> %v3.acc, <2 x i16>* %out
  %v3 = tail call <2 x i16> @vec(i32 2)
  store volatile <2 x i16> %v3, <2 x i16>* %out
  %s = add i32 %r1, %r2
  ret i32 %s
}
