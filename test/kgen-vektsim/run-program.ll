; A small C program compiled by kgenvekt and run: output goes through
; putchar, main's return value becomes the exit status, at every
; optimisation level and with the switch as a table.
; RUN: kgen-as %s -o %t.bc
; RUN: kgenvekt -march=vekt -optimize-level=nothing -o %t0.s %t.bc
; RUN: kgen-vektsim %t0.s > %t0.out; echo "exit $?" >> %t0.out
; RUN: FileCheck %s < %t0.out
; RUN: kgenvekt -march=vekt -optimize-level=default -o %t1.s %t.bc
; RUN: kgen-vektsim %t1.s > %t1.out; echo "exit $?" >> %t1.out
; RUN: FileCheck %s < %t1.out
; RUN: kgenvekt -march=vekt -optimize-level=speed -case=table -o %t2.s %t.bc
; RUN: kgen-vektsim %t2.s > %t2.out; echo "exit $?" >> %t2.out
; RUN: FileCheck %s < %t2.out
; RUN: kgenvekt -march=vekt -optimize-level=size -vekt-use-64bit-fpu -o %t3.s %t.bc
; RUN: kgen-vektsim %t3.s > %t3.out; echo "exit $?" >> %t3.out
; RUN: FileCheck %s < %t3.out
; The instruction count and rate go to stderr.
; RUN: kgen-vektsim -stats %t1.s 2>%t.stats >/dev/null; echo "exit $?" >> %t.stats
; RUN: FileCheck %s --check-prefix=STATS < %t.stats
; STATS: kgen-vektsim: {{[0-9]+}} instructions in {{[0-9.]+}} s
; STATS-NEXT: exit 42

; CHECK: Hello, 7 20 e!
; CHECK-NEXT: exit 42

target datalayout = "e-p:32:32:32-i1:8:8-i8:8:8-i16:16:16-i32:32:32-i64:32:32-f32:32:32-f64:32:32-n32"

@msg = internal constant [8 x i8] c"Hello, \00", section "C,L,C,1", align 1

declare i32 @putchar(i32)

define internal void @puts_(i8* %s) {
entry:
  br label %loop
loop:
  %p = phi i8* [ %s, %entry ], [ %next, %body ]
  %c = load i8, i8* %p, align 1
  %z = icmp eq i8 %c, 0
  br i1 %z, label %done, label %body
body:
  %ci = sext i8 %c to i32
  %r = call i32 @putchar(i32 %ci)
  %next = getelementptr i8, i8* %p, i32 1
  br label %loop
done:
  ret void
}

; Prints an unsigned number in decimal.
define internal void @putnum(i32 %n) {
entry:
  %big = icmp uge i32 %n, 10
  br i1 %big, label %rec, label %digit
rec:
  %q = udiv i32 %n, 10
  call void @putnum(i32 %q)
  br label %digit
digit:
  %d = urem i32 %n, 10
  %ch = add i32 %d, 48
  %r = call i32 @putchar(i32 %ch)
  ret void
}

define internal i32 @pick(i32 %k) noinline {
entry:
  switch i32 %k, label %other [
    i32 0, label %a
    i32 1, label %b
    i32 2, label %c
    i32 3, label %d
    i32 4, label %e
    i32 5, label %f
  ]
a:
  ret i32 97
b:
  ret i32 98
c:
  ret i32 99
d:
  ret i32 100
e:
  ret i32 101
f:
  ret i32 102
other:
  ret i32 63
}

define internal i32 @quot(i32 %a, i32 %b) noinline {
  %q = sdiv i32 %a, %b
  ret i32 %q
}

define internal i32 @twice(i64 %x) noinline {
  %d = shl i64 %x, 1
  %h = lshr i64 %d, 32
  %t = trunc i64 %h to i32
  ret i32 %t
}

define i32 @main() {
entry:
  %s = getelementptr [8 x i8], [8 x i8]* @msg, i32 0, i32 0
  call void @puts_(i8* %s)
  %a = call i32 @quot(i32 -15, i32 -2)
  call void @putnum(i32 %a)
  %r1 = call i32 @putchar(i32 32)
  %hi = call i32 @twice(i64 42949672960)
  call void @putnum(i32 %hi)
  %r2 = call i32 @putchar(i32 32)
  %p = call i32 @pick(i32 4)
  %r3 = call i32 @putchar(i32 %p)
  %r4 = call i32 @putchar(i32 33)
  %r5 = call i32 @putchar(i32 10)
  ret i32 42
}
