; The family presets and the option-driven convention of "adjust-cc".
; RUN: %kgen-run-passes -adjust-cc-march=kesh -adjust-cc %s | FileCheck --check-prefix=KESH %s
; RUN: %kgen-run-passes -adjust-cc-march=orbo -adjust-cc %s | FileCheck --check-prefix=ORBO %s
; RUN: %kgen-run-passes -adjust-cc-march=none -adjust-cc-disable-allocate-registers-for-i64 \
; RUN:   -adjust-cc %s | FileCheck --check-prefix=I64 %s
; A preset ignores -disable-adjust-cc; "none" with it changes nothing.
; RUN: %kgen-run-passes -adjust-cc-march=kesh -disable-adjust-cc -adjust-cc %s \
; RUN:   | FileCheck --check-prefix=KESH %s
; RUN: %kgen-run-passes -adjust-cc-march=none -disable-adjust-cc \
; RUN:   -adjust-cc-disable-allocate-registers-for-i64 -adjust-cc %s \
; RUN:   | FileCheck --check-prefix=OFF %s
; Without a layout split a structure keeps its form instead of vanishing.
; RUN: %kgen-run-passes -adjust-cc-march=kesh -disable-adjust-cc-param-by-data-layout=false \
; RUN:   -adjust-cc %s | FileCheck --check-prefix=NOSPLIT %s

target datalayout = "e-p:32:32-i64:32-p1:32:32"

%struct.C5 = type { i8, i8, i8, i8, i8 }
%struct.FarPair = type { i8 addrspace(1)*, i8 }

; Kesh splits structures of any size: an i32 piece and the remaining byte.
; KESH-LABEL: define i32 @five(i32 %c.0, i32 %c.1) {
; KESH:         %c.mask = bitcast %struct.C5* %c to { i32, i8 }*
; KESH:         %c.1.tr = trunc i32 %c.1 to i8
; KESH:         store i8 %c.1.tr, i8* %{{.*}}, align 4, !velmor.typechanged
; Vekt and Orbo leave the 5-byte structure alone.
; ORBO-LABEL: define i32 @five(%struct.C5* byval(%struct.C5) %c) {
; NOSPLIT-LABEL: define i32 @five(%struct.C5* byval(%struct.C5) %c) {
; OFF-LABEL: define i32 @five(%struct.C5* byval(%struct.C5) %c) {
define i32 @five(%struct.C5* byval(%struct.C5) %c) {
  %a = getelementptr %struct.C5, %struct.C5* %c, i32 0, i32 4
  %v = load i8, i8* %a
  %r = zext i8 %v to i32
  ret i32 %r
}

; Orbo passes the far-pointer pair element by element.
; ORBO-LABEL: define i8 @pair(i8 addrspace(1)* %p.0, i8 %p.1) {
; ORBO-NEXT:    %p = alloca %struct.FarPair, align 4
; ORBO-NEXT:    %[[E0:.*]] = getelementptr %struct.FarPair, %struct.FarPair* %p, i32 0, i32 0
; ORBO-NEXT:    store i8 addrspace(1)* %p.0, i8 addrspace(1)** %[[E0]], align 4{{$}}
; Elsewhere it is an ordinary 8-byte structure.
; KESH-LABEL: define i8 @pair(i32 %p.0, i32 %p.1) {
define i8 @pair(%struct.FarPair* byval(%struct.FarPair) %p) {
  %a = getelementptr %struct.FarPair, %struct.FarPair* %p, i32 0, i32 1
  %v = load i8, i8* %a
  ret i8 %v
}

; An i64 return goes through the hidden pointer "result" on Orbo and with
; -adjust-cc-disable-allocate-registers-for-i64.
; I64-LABEL: define void @wide(i64* sret(i64) %result, i32 %x) {
; I64-NEXT:    %w = zext i32 %x to i64
; I64-NEXT:    store i64 %w, i64* %result, align 4
; I64-NEXT:    ret void
; ORBO-LABEL: define void @wide(i64* sret(i64) %result, i32 %x) {
; KESH-LABEL: define i64 @wide(i32 %x) {
; OFF-LABEL: define i64 @wide(i32 %x) {
define i64 @wide(i32 %x) {
  %w = zext i32 %x to i64
  ret i64 %w
}

; I64-LABEL: define void @use(i64* sret(i64) %result, i32 %x) {
; I64-NEXT:    %retval.acc = alloca i64, align 4
; I64-NEXT:    call void @wide(i64* sret(i64) %retval.acc, i32 %x)
; I64-NEXT:    %r.acc = load i64, i64* %retval.acc, align 4
; I64-NEXT:    %s = add i64 %r.acc, 1
; I64-NEXT:    store i64 %s, i64* %result, align 4
; I64-NEXT:    ret void
; OFF-LABEL: define i64 @use(i32 %x) {
; OFF-NEXT:    %r = call i64 @wide(i32 %x)
define i64 @use(i32 %x) {
  %r = call i64 @wide(i32 %x)
  %s = add i64 %r, 1
  ret i64 %s
}

; A function of another calling convention keeps its form, and so do its
; calls.
; KESH-LABEL: define fastcc i32 @fast(%struct.C5* byval(%struct.C5) %c) {
; KESH:         call fastcc i32 @fast(%struct.C5* byval(%struct.C5) %c)
define fastcc i32 @fast(%struct.C5* byval(%struct.C5) %c) {
  %r = call fastcc i32 @fast(%struct.C5* byval(%struct.C5) %c)
  ret i32 %r
}
