; REQUIRES: kgen-as
; Machine-level passes seen through kgenvekt:
; - under an instalign pragma of site 2 the loop header is aligned, under
;   site 1 only the function is, and -align-loops=false aligns no loop;
; - with the 64-bit FPU the double compare is split into the compare and
;   MVFDR right after selection (the first dump of the machine code).
; RUN: kgen-as %s -o %t.bc
; RUN: kgenvekt -march=vekt -o - %t.bc | FileCheck %s
; RUN: kgenvekt -march=vekt -align-loops=false -o - %t.bc \
; RUN:   | FileCheck %s --check-prefix=NOALIGN
; RUN: kgenvekt -march=vekt -vekt-use-64bit-fpu -print-machineinstrs \
; RUN:   -o /dev/null %t.bc 2>&1 | FileCheck %s --check-prefix=SPLIT

target datalayout = "e-p:32:32:32-i1:8:8-i8:8:8-i16:16:16-i32:32:32-i64:32:32-f32:32:32-f64:32:32-n32"

%velmor.pragma.function.type = type { i32, i8*, i8*, i8* }

@.pname.0 = internal constant [9 x i8] c"instalign", section "velmor.pragma"
@site1 = internal constant { i32 } { i32 1 }, section "velmor.pragma"
@site2 = internal constant { i32 } { i32 2 }, section "velmor.pragma"
@velmor.pragma.function.0 = internal global %velmor.pragma.function.type { i32 0, i8* getelementptr ([9 x i8], [9 x i8]* @.pname.0, i32 0, i32 0), i8* bitcast (i32 (i32)* @loop_site2 to i8*), i8* bitcast ({ i32 }* @site2 to i8*) }, section "velmor.pragma"
@velmor.pragma.function.1 = internal global %velmor.pragma.function.type { i32 0, i8* getelementptr ([9 x i8], [9 x i8]* @.pname.0, i32 0, i32 0), i8* bitcast (i32 (i32)* @loop_site1 to i8*), i8* bitcast ({ i32 }* @site1 to i8*) }, section "velmor.pragma"

; CHECK-LABEL: _loop_site2:
; CHECK-NOT:   LBB
; CHECK:       .INSTALIGN 4
; CHECK-NEXT:  LBB{{[0-9_]+}}: ; h
; CHECK-LABEL: _loop_site1:
; CHECK-NOT:   .INSTALIGN
; CHECK:       RTS
; NOALIGN-LABEL: _loop_site2:
; NOALIGN-NOT:   .INSTALIGN
; NOALIGN:       RTS
define i32 @loop_site2(i32 %n) {
entry:
  br label %h
h:
  %i = phi i32 [ 0, %entry ], [ %i1, %h ]
  %s = phi i32 [ 0, %entry ], [ %s1, %h ]
  %s1 = add i32 %s, %i
  %i1 = add i32 %i, 1
  %c = icmp slt i32 %i1, %n
  br i1 %c, label %h, label %exit
exit:
  ret i32 %s1
}

define i32 @loop_site1(i32 %n) {
entry:
  br label %h
h:
  %i = phi i32 [ 0, %entry ], [ %i1, %h ]
  %s = phi i32 [ 0, %entry ], [ %s1, %h ]
  %s1 = add i32 %s, %i
  %i1 = add i32 %i, 1
  %c = icmp slt i32 %i1, %n
  br i1 %c, label %h, label %exit
exit:
  ret i32 %s1
}

; SPLIT-LABEL: # Machine code for function dcmp: IsSSA
; SPLIT:       DCMPEQ_R_R
; SPLIT-NEXT:  MVFDR implicit-def $flags
; SPLIT-NOT:   _and_MVFDR
define i32 @dcmp(double %a, double %b) {
  %c = fcmp oeq double %a, %b
  %r = zext i1 %c to i32
  ret i32 %r
}
