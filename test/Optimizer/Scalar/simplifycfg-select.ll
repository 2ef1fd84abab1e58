; Merge blocks become selects only for a maximum, minimum or absolute value,
; unless -simplifycfg-select-invalidates-add-condition lifts that; the PHI
; limit counts the merge's PHI nodes; -simplifycfg-disable-select keeps only
; the floating-point negation of -simplifycfg-enable-select-for-fabs. Loads
; move in front of the branch only from stack slots and globals.
; RUN: %kgen-run-passes -simplifycfg %s | FileCheck --check-prefixes=CHECK,DEF %s
; RUN: %kgen-run-passes -simplifycfg -simplifycfg-select-invalidates-add-condition \
; RUN:   -phi-node-number-of-make-selct-inst-threshold=0 %s \
; RUN:   | FileCheck --check-prefixes=CHECK,ANY %s
; RUN: %kgen-run-passes -simplifycfg -simplifycfg-disable-select %s \
; RUN:   | FileCheck --check-prefix=NOSEL %s
; RUN: %kgen-run-passes -simplifycfg -simplifycfg-disable-select \
; RUN:   -simplifycfg-enable-select-for-fabs \
; RUN:   -simplifycfg-select-invalidates-add-condition %s \
; RUN:   | FileCheck --check-prefix=FABS %s

target datalayout = "e-p:32:32-i64:32"

@g = global i32 7

; CHECK-LABEL: define i32 @maxi(
; CHECK-NEXT:  entry:
; CHECK-NEXT:    %c = icmp sgt i32 %a, %b
; CHECK-NEXT:    %r = select i1 %c, i32 %a, i32 %b
; CHECK-NEXT:    ret i32 %r
; Without selects the merge stays; the arms receive its return, and the
; branch to two returns of the compared values becomes a return of a select.
; NOSEL-LABEL: define i32 @maxi(
; NOSEL-NOT:   %r = select
; NOSEL:       %retval = select i1 %c, i32 %a, i32 %b
; FABS-LABEL:  define i32 @maxi(
; FABS-NOT:    %r = select
define i32 @maxi(i32 %a, i32 %b) {
entry:
  %c = icmp sgt i32 %a, %b
  br i1 %c, label %t, label %f
t:
  br label %j
f:
  br label %j
j:
  %r = phi i32 [ %a, %t ], [ %b, %f ]
  ret i32 %r
}

; x+1 / x-1 is no maximum: by default the arms stay, each returning.
; CHECK-LABEL: define i32 @addsub(
; DEF-NOT:     select
; DEF:         ret i32 %a
; DEF:         ret i32 %s
; ANY:         %a = add i32 %x, 1
; ANY-NEXT:    %s = sub i32 %x, 1
; ANY-NEXT:    %p = select i1 %c, i32 %a, i32 %s
define i32 @addsub(i32 %x) {
entry:
  %c = icmp sgt i32 %x, 3
  br i1 %c, label %t, label %f
t:
  %a = add i32 %x, 1
  br label %j
f:
  %s = sub i32 %x, 1
  br label %j
j:
  %p = phi i32 [ %a, %t ], [ %s, %f ]
  ret i32 %p
}

; Two PHI nodes: over the default limit of one.
; CHECK-LABEL: define i32 @twophis(
; DEF-NOT:     select
; ANY:         select i1 %c, i32 %a, i32 %b
; ANY:         select i1 %c, i32 %b, i32 %a
define i32 @twophis(i32 %a, i32 %b) {
entry:
  %c = icmp sgt i32 %a, %b
  br i1 %c, label %t, label %f
t:
  br label %j
f:
  br label %j
j:
  %p = phi i32 [ %a, %t ], [ %b, %f ]
  %q = phi i32 [ %b, %t ], [ %a, %f ]
  %r = sub i32 %p, %q
  ret i32 %r
}

; Loads of a global and of a stack slot may run on both paths; a load
; through a constant address other than an object's may not.
; CHECK-LABEL: define i32 @loadglobal(
; ANY:         load i32, i32* @g
; ANY-NEXT:    select
define i32 @loadglobal(i32 %x) {
entry:
  %c = icmp eq i32 %x, 0
  br i1 %c, label %t, label %j
t:
  %v = load i32, i32* @g
  br label %j
j:
  %p = phi i32 [ %v, %t ], [ %x, %entry ]
  ret i32 %p
}

; CHECK-LABEL: define i32 @loadnull(
; CHECK-NOT:   select
; CHECK:       load i32, i32* null
; CHECK-NOT:   select
; CHECK:       ret
define i32 @loadnull(i32 %x) {
entry:
  %c = icmp eq i32 %x, 0
  br i1 %c, label %t, label %j
t:
  %v = load i32, i32* null
  br label %j
j:
  %p = phi i32 [ %v, %t ], [ %x, %entry ]
  ret i32 %p
}

; CHECK-LABEL: define i32 @loadinttoptr(
; CHECK-NOT:   select
; CHECK:       ret
define i32 @loadinttoptr(i32 %x) {
entry:
  %c = icmp eq i32 %x, 0
  br i1 %c, label %t, label %j
t:
  %v = load i32, i32* inttoptr (i32 4096 to i32*)
  br label %j
j:
  %p = phi i32 [ %v, %t ], [ %x, %entry ]
  ret i32 %p
}

; CHECK-LABEL: define i32 @loadpastglobal(
; CHECK-NOT:   select
; CHECK:       ret
define i32 @loadpastglobal(i32 %x) {
entry:
  %c = icmp eq i32 %x, 0
  br i1 %c, label %t, label %j
t:
  %v = load i32, i32* getelementptr inbounds (i32, i32* @g, i32 1)
  br label %j
j:
  %p = phi i32 [ %v, %t ], [ %x, %entry ]
  ret i32 %p
}

; A floating-point negation (absolute value) is speculated only on request;
; its compare is no integer compare, so the pattern test must be lifted.
; FABS-LABEL: define float @fabs(
; FABS:        %n = fsub float -0.000000e+00, %x
; FABS-NEXT:   select
; NOSEL-LABEL: define float @fabs(
; NOSEL-NOT:   select
; NOSEL:       ret float
define float @fabs(float %x) {
entry:
  %c = fcmp olt float %x, 0.0
  br i1 %c, label %t, label %j
t:
  %n = fsub float -0.0, %x
  br label %j
j:
  %p = phi float [ %n, %t ], [ %x, %entry ]
  ret float %p
}
