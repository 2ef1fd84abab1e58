; A triangle with an empty arm whose compare has a second use is converted
; at size and speed only with -enable-select-conversion-with-prevention.
; The expansion of the intrinsics later in the pipeline is kept off to see
; the calls.
; REQUIRES: kgen-as
; RUN: kgen-as %s -o %t.bc
; RUN: kgenvekt -march=vekt -disable-simplifycfg -disable-trans-opt-intrinsics \
; RUN:   -optimize-level=size -f -opt-postdump -o %t.s %t.bc
; RUN: kgen-dis %t.bc.opt -o - | FileCheck --check-prefix=OFF %s
; RUN: kgenvekt -march=vekt -disable-simplifycfg -disable-trans-opt-intrinsics \
; RUN:   -optimize-level=speed -enable-select-conversion-with-prevention \
; RUN:   -f -opt-postdump -o %t.s %t.bc
; RUN: kgen-dis %t.bc.opt -o - | FileCheck %s

target datalayout = "e-p:32:32-i64:32"

; OFF:        br i1 %c, label %arm, label %j
; CHECK:        store i32 %z, i32* %q
; CHECK-NEXT:   %max = call i32 @llvm.velmor.smax.i32(i32 %a, i32 %b)
; CHECK-NEXT:   br label %j
; CHECK:        ret i32 %max
define i32 @continuous(i32 %a, i32 %b, i32* %q) {
entry:
  %c = icmp slt i32 %a, %b
  %z = zext i1 %c to i32
  store i32 %z, i32* %q
  br i1 %c, label %arm, label %j
arm:
  br label %j
j:
  %p = phi i32 [ %b, %arm ], [ %a, %entry ]
  ret i32 %p
}
