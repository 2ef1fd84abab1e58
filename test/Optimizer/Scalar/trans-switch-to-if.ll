; Switches that only select constants for one PHI node, or store one
; constant each to one place, become a range check and a load from an
; internal constant table. At the size level the table must not cost more
; than the compare chain; at the speed level it is always built, and a
; condition with known zero high bits gets a table over all its values.
; RUN: %kgen-run-passes -trans-switch-to-if -optimize-level=size %s \
; RUN:   | FileCheck --check-prefixes=CHECK,SIZE %s
; RUN: %kgen-run-passes -trans-switch-to-if -optimize-level=speed %s \
; RUN:   | FileCheck --check-prefixes=CHECK,SPEED %s
; Without a family there are no table names or sections to use; -march
; gives one unless the option names none.
; RUN: kgen-as %s -o %t.bc
; RUN: not kgenvekt -march=vekt -disable-all-velmor-passes -trans-switch-to-if \
; RUN:   -trans-switch-to-if-march=none -printerrormessage -f -o %t.s %t.bc \
; RUN:   2>&1 | FileCheck --check-prefix=NONE %s
; NONE: Internal error : Machine architecture must be specified.
; RUN: %kgen-run-passes -trans-switch-to-if -trans-switch-to-if-march=orb %s \
; RUN:   | FileCheck --check-prefix=ORB %s
; ORB: @"@STI_0" = internal constant [4 x i8] c"\0A\14\1E(", section "C,L,.const,2,CONST", align 1

target datalayout = "e-p:32:32-i64:32"

@g = global i32 0

; Sections and alignments follow the element width; names count up across
; the functions of the run.
; SIZE: @"$STI_0" = internal constant [4 x i8] c"\0A\14\1E(", section "C,L,C_1,1,X", align 1
; SIZE: @"$STI_1" = internal constant [3 x i16] [i16 300, i16 -300, i16 7], section "C,L,C_2,2,X", align 2
; SIZE: @"$STI_2" = internal constant [3 x i32] [i32 70000, i32 70001, i32 70002], section "C,L,C,4,X", align 4
; SPEED: @"$STI_1" = internal constant [9 x i8] c"\0A\00\00\00\00\00\00\00\14"
; SPEED: @"$STI_2" = internal constant [16 x i8] c"\0A\00\00\00\00\00\00\00\14\00\00\00\00\00\00\00"

; CHECK-LABEL: define i32 @four(
; CHECK:      entry:
; CHECK-NEXT:   %cond.rangeCheck = icmp ugt i32 %k, 3
; CHECK-NEXT:   br i1 %cond.rangeCheck, label %join, label %calcAddr
; CHECK:      calcAddr:
; CHECK-NEXT:   %gep.sti = getelementptr [4 x i8], [4 x i8]* @"$STI_0", i32 0, i32 %k
; CHECK-NEXT:   %gep.sti.val = load i8, i8* %gep.sti
; CHECK-NEXT:   %gep.sti.val.ext = zext i8 %gep.sti.val to i32
; CHECK-NEXT:   br label %join
; CHECK:      join:
; CHECK-NEXT:   %r.sti = phi i32 [ 0, %entry ], [ %gep.sti.val.ext, %calcAddr ]
; CHECK-NEXT:   ret i32 %r.sti
define i32 @four(i32 %k) {
entry:
  switch i32 %k, label %d [
    i32 0, label %c0
    i32 1, label %c1
    i32 2, label %c2
    i32 3, label %c3
  ]
c0:
  br label %join
c1:
  br label %join
c2:
  br label %join
c3:
  br label %join
d:
  br label %join
join:
  %r = phi i32 [ 10, %c0 ], [ 20, %c1 ], [ 30, %c2 ], [ 40, %c3 ], [ 0, %d ]
  ret i32 %r
}

; Two far-apart cases pay only at speed.
; CHECK-LABEL: define i32 @sparse(
; SIZE:         switch i32 %k
; SPEED:        %cond.rangeCheck = icmp ugt i32 %k, 8
; SPEED:        getelementptr [9 x i8], [9 x i8]* @"$STI_1"
define i32 @sparse(i32 %k) {
entry:
  switch i32 %k, label %join [
    i32 0, label %c0
    i32 8, label %c8
  ]
c0:
  br label %join
c8:
  br label %join
join:
  %r = phi i32 [ 10, %c0 ], [ 20, %c8 ], [ 0, %entry ]
  ret i32 %r
}

; A zero-extended 4-bit condition: at speed the table covers 0..15.
; CHECK-LABEL: define i32 @nibble(
; SIZE:         switch i32 %k
; SPEED:        %cond.rangeCheck = icmp ugt i32 %k, 15
; SPEED:        getelementptr [16 x i8], [16 x i8]* @"$STI_2"
define i32 @nibble(i4 %n) {
entry:
  %k = zext i4 %n to i32
  switch i32 %k, label %join [
    i32 0, label %c0
    i32 8, label %c8
  ]
c0:
  br label %join
c8:
  br label %join
join:
  %r = phi i32 [ 10, %c0 ], [ 20, %c8 ], [ 0, %entry ]
  ret i32 %r
}

; Keys 10..12 of an i8 condition: an offset, a widening of the index, and a
; signed i16 table.
; SIZE-LABEL: define i32 @signed16(
; SIZE:         %sti.offset = add i8 %k, -10
; SIZE-NEXT:    %cond.rangeCheck = icmp ugt i8 %sti.offset, 2
; SIZE:         %sti.cast = zext i8 %sti.offset to i32
; SIZE:         %gep.sti.val.ext = sext i16 %gep.sti.val to i32
; SIZE:         phi i32 [ undef, %entry ], [ %gep.sti.val.ext, %calcAddr ]
define i32 @signed16(i8 %k) {
entry:
  switch i8 %k, label %join [
    i8 10, label %c0
    i8 11, label %c1
    i8 12, label %c2
  ]
c0:
  br label %join
c1:
  br label %join
c2:
  br label %join
join:
  %r = phi i32 [ 300, %c0 ], [ -300, %c1 ], [ 7, %c2 ], [ undef, %entry ]
  ret i32 %r
}

; The store shape: the stores are drained into one store of a PHI node in
; the join block, which then stores the table value.
; SIZE-LABEL: define void @stores(
; SIZE:       join:
; SIZE-NEXT:    %sti.constant.sti = phi i32 [ 5, %entry ], [ %gep.sti.val, %calcAddr ]
; SIZE-NEXT:    store i32 %sti.constant.sti, i32* @g, align 4
; SIZE-NEXT:    ret void
define void @stores(i32 %k) {
entry:
  switch i32 %k, label %d [
    i32 0, label %c0
    i32 1, label %c1
    i32 2, label %c2
  ]
c0:
  store i32 70000, i32* @g, align 4
  br label %join
c1:
  store i32 70001, i32* @g, align 4
  br label %join
c2:
  store i32 70002, i32* @g, align 4
  br label %join
d:
  store i32 5, i32* @g, align 4
  br label %join
join:
  ret void
}

; Drained, then rejected as one run of one constant: the drained store and
; its PHI node go again and the case stores stay.
; CHECK-LABEL: define void @one_run(
; CHECK-NOT:    sti.
; CHECK:        store i32 7, i32* @g
; CHECK:        store i32 7, i32* @g
; CHECK:        store i32 7, i32* @g
; CHECK:        store i32 0, i32* @g
; CHECK:      join:
; CHECK-NEXT:   ret void
define void @one_run(i32 %k) {
entry:
  switch i32 %k, label %d [
    i32 3, label %c0
    i32 4, label %c1
    i32 5, label %c2
  ]
c0:
  store i32 7, i32* @g, align 4
  br label %join
c1:
  store i32 7, i32* @g, align 4
  br label %join
c2:
  store i32 7, i32* @g, align 4
  br label %join
d:
  store i32 0, i32* @g, align 4
  br label %join
join:
  ret void
}

; Shapes that do not qualify: a case straight to the join block beside
; stores, a second PHI node, a non-constant value, an undef case value, a
; join block reached from outside, a span of 64 keys.
; CHECK-LABEL: define void @direct_edge(
; CHECK:         switch
define void @direct_edge(i32 %k) {
entry:
  switch i32 %k, label %d [
    i32 0, label %c0
    i32 1, label %join
    i32 2, label %c2
  ]
c0:
  store i32 1, i32* @g, align 4
  br label %join
c2:
  store i32 2, i32* @g, align 4
  br label %join
d:
  store i32 5, i32* @g, align 4
  br label %join
join:
  ret void
}

; CHECK-LABEL: define i32 @rejected(
; CHECK-COUNT-5: switch i32
; CHECK-NOT:   sti
define i32 @rejected(i32 %k, i32 %x, i1 %b) {
two_phis:
  switch i32 %k, label %j1 [
    i32 0, label %a1
    i32 1, label %b1
    i32 2, label %c1
  ]
a1:
  br label %j1
b1:
  br label %j1
c1:
  br label %j1
j1:
  %p1 = phi i32 [ 1, %a1 ], [ 2, %b1 ], [ 3, %c1 ], [ 0, %two_phis ]
  %q1 = phi i32 [ 1, %a1 ], [ 2, %b1 ], [ 3, %c1 ], [ 0, %two_phis ]
  switch i32 %k, label %j2 [
    i32 0, label %a2
    i32 1, label %b2
    i32 2, label %c2
  ]
a2:
  br label %j2
b2:
  br label %j2
c2:
  br label %j2
j2:
  %p2 = phi i32 [ 1, %a2 ], [ %x, %b2 ], [ 3, %c2 ], [ 0, %j1 ]
  switch i32 %k, label %j3 [
    i32 0, label %a3
    i32 1, label %b3
    i32 2, label %c3
  ]
a3:
  br label %j3
b3:
  br label %j3
c3:
  br label %j3
j3:
  %p3 = phi i32 [ 1, %a3 ], [ undef, %b3 ], [ 3, %c3 ], [ 0, %j2 ]
  br i1 %b, label %j4, label %s4
s4:
  switch i32 %k, label %j4 [
    i32 0, label %a4
    i32 1, label %b4
    i32 2, label %c4
  ]
a4:
  br label %j4
b4:
  br label %j4
c4:
  br label %j4
j4:
  %p4 = phi i32 [ 1, %a4 ], [ 2, %b4 ], [ 3, %c4 ], [ 0, %s4 ], [ 9, %j3 ]
  switch i32 %k, label %j5 [
    i32 0, label %a5
    i32 64, label %b5
  ]
a5:
  br label %j5
b5:
  br label %j5
j5:
  %p5 = phi i32 [ 1, %a5 ], [ 2, %b5 ], [ 0, %j4 ]
  %t1 = add i32 %p1, %q1
  %t2 = add i32 %t1, %p2
  %t3 = add i32 %t2, %p3
  %t4 = add i32 %t3, %p4
  %t5 = add i32 %t4, %p5
  ret i32 %t5
}
