; kgen-looptest makes every accepted nest perfect and, with -clone, runs a
; copy of every outermost loop; the program computes what it computed before.
; RUN: kgen-looptest %s -S -o %t.conv.ll 2>&1 | FileCheck --check-prefix=COUNTS %s
; RUN: FileCheck --check-prefix=CONV %s < %t.conv.ll
; RUN: lli %t.conv.ll | FileCheck --check-prefix=OUT %s
; RUN: kgen-looptest -enable-full-convert-perfectly-nested-loop %s -S -o %t.full.ll 2>&1 | FileCheck --check-prefix=COUNTS %s
; RUN: FileCheck --check-prefix=FULL %s < %t.full.ll
; RUN: lli %t.full.ll | FileCheck --check-prefix=OUT %s
; RUN: kgen-looptest -clone %s -S -o %t.clone.ll 2>&1 | FileCheck --check-prefix=CLONED %s
; RUN: FileCheck --check-prefix=CLONE %s < %t.clone.ll
; RUN: lli %t.clone.ll | FileCheck --check-prefix=OUT %s

; COUNTS: nests converted: 1
; COUNTS-NEXT: loops cloned: 0
; CLONED: nests converted: 1
; CLONED-NEXT: loops cloned: 3

; OUT: 2804

; The row offset moves to the top of the inner header; the sum after the
; inner loop gets there only with the option.
; CONV-LABEL: define i32 @sum
; CONV: inner:
; CONV-NEXT: %j = phi
; CONV-NEXT: %row = mul i32 %i, 10
; CONV: iexit:
; CONV: %s.next = add i32 %s, %v.lcssa
; FULL-LABEL: define i32 @sum
; FULL: inner:
; FULL: %s.next = add i32 %s, %v
; FULL-NEXT: br i1 %c

; The preheaders branch to the copies; the exit PHI nodes take the copies'
; values as well.
; CLONE-LABEL: define i32 @sum
; CLONE: entry:
; CLONE-NEXT: br label %outer.nest
; CLONE: {{^}}exit:
; CLONE-NEXT: %s.next.lcssa = phi i32 [ %s.next, %olatch ], [ %s.next.nest, %olatch.nest ]
; CLONE-LABEL: define i32 @main
; CLONE: br label %loop.clone

@a = global [40 x i32] zeroinitializer

define i32 @sum() {
entry:
  br label %outer
outer:
  %i = phi i32 [ 0, %entry ], [ %i.next, %olatch ]
  %s = phi i32 [ 0, %entry ], [ %s.next, %olatch ]
  %row = mul i32 %i, 10
  br label %inner
inner:
  %j = phi i32 [ 0, %outer ], [ %j.next, %inner ]
  %k = add i32 %row, %j
  %p = getelementptr [40 x i32], [40 x i32]* @a, i32 0, i32 %k
  %v = load i32, i32* %p
  %j.next = add i32 %j, 1
  %c = icmp slt i32 %j.next, 10
  br i1 %c, label %inner, label %iexit
iexit:
  %v.lcssa = phi i32 [ %v, %inner ]
  %s.next = add i32 %s, %v.lcssa
  br label %olatch
olatch:
  %i.next = add i32 %i, 1
  %oc = icmp slt i32 %i.next, 4
  br i1 %oc, label %outer, label %exit
exit:
  ret i32 %s.next
}

declare i32 @printf(i8*, ...)
@fmt = private constant [4 x i8] c"%d\0A\00"

define i32 @main() {
entry:
  br label %loop
loop:
  %x = phi i32 [ 0, %entry ], [ %x.next, %loop ]
  %p = getelementptr [40 x i32], [40 x i32]* @a, i32 0, i32 %x
  %sq = mul i32 %x, %x
  store i32 %sq, i32* %p
  %x.next = add i32 %x, 1
  %c = icmp slt i32 %x.next, 40
  br i1 %c, label %loop, label %done
done:
  %r = call i32 @sum()
  call i32 (i8*, ...) @printf(i8* getelementptr ([4 x i8], [4 x i8]* @fmt, i32 0, i32 0), i32 %r)
  ret i32 0
}
