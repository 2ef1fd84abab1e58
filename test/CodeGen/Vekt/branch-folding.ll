; REQUIRES: kgen-as
; Branch folding at levels 1 to 3: the branch into the next block goes; at
; level 0 and with -fast it stays.
; RUN: kgen-as %s -o %t.bc
; RUN: kgenvekt -march=vekt -optimize-level=nothing -o - %t.bc \
; RUN:   | FileCheck %s --check-prefixes=CHECK,KEEP
; RUN: kgenvekt -march=vekt -optimize-level=default -fast -o - %t.bc \
; RUN:   | FileCheck %s --check-prefixes=CHECK,KEEP
; RUN: kgenvekt -march=vekt -optimize-level=default -o - %t.bc \
; RUN:   | FileCheck %s --check-prefixes=CHECK,FOLD
; RUN: kgenvekt -march=vekt -optimize-level=size -o - %t.bc \
; RUN:   | FileCheck %s --check-prefixes=CHECK,FOLD
; RUN: kgenvekt -march=vekt -optimize-level=speed -o - %t.bc \
; RUN:   | FileCheck %s --check-prefixes=CHECK,FOLD

; CHECK-LABEL: _choose:
; CHECK:         CMP #04H, R1
; CHECK-NEXT:    BLT [[ELSE:LBB[0-9_]+]]
; KEEP-NEXT:     BRA [[THEN:LBB[0-9_]+]]
; KEEP-NEXT:   [[THEN]]:
; FOLD-NEXT:   {{LBB[0-9_]+}}:
; CHECK-NEXT:    MOV.L R2, R1
; CHECK-NEXT:    BSR _g
; CHECK:       [[ELSE]]:
; CHECK-NEXT:    MOV.L R2, R1
; CHECK-NEXT:    BSR _h

target datalayout = "e-p:32:32:32-i1:8:8-i8:8:8-i16:16:16-i32:32:32-i64:32:32-f32:32:32-f64:32:32-n32"

declare i32 @g(i32)
declare i32 @h(i32)

define i32 @choose(i32 %x, i32 %y) {
entry:
  %c = icmp sgt i32 %x, 3
  br i1 %c, label %then, label %else
then:
  %a = call i32 @g(i32 %y)
  br label %join
else:
  %b = call i32 @h(i32 %y)
  br label %join
join:
  %r = phi i32 [ %a, %then ], [ %b, %else ]
  ret i32 %r
}
