; Benchmark program of kgen-vektsim: a sieve of Eratosthenes over 20000
; numbers, run 100 times. The exit status is the sum of the prime counts
; modulo 251 (49).

target datalayout = "e-p:32:32:32-i1:8:8-i8:8:8-i16:16:16-i32:32:32-i64:32:32-f32:32:32-f64:32:32-n32"

@flags = internal global [20000 x i8] zeroinitializer, section "B,L,B,1", align 1

define internal i32 @sieve(i32 %n) noinline {
entry:
  br label %clear

clear:
  %i = phi i32 [ 0, %entry ], [ %i.next, %clear ]
  %p = getelementptr [20000 x i8], [20000 x i8]* @flags, i32 0, i32 %i
  store i8 1, i8* %p, align 1
  %i.next = add i32 %i, 1
  %more = icmp slt i32 %i.next, %n
  br i1 %more, label %clear, label %outer

outer:
  %k = phi i32 [ 2, %clear ], [ %k.next, %outer.next ]
  %count = phi i32 [ 0, %clear ], [ %count.next, %outer.next ]
  %pk = getelementptr [20000 x i8], [20000 x i8]* @flags, i32 0, i32 %k
  %f = load i8, i8* %pk, align 1
  %prime = icmp ne i8 %f, 0
  br i1 %prime, label %mark.start, label %outer.next

mark.start:
  %start = shl i32 %k, 1
  br label %mark.cond

mark.cond:
  %j = phi i32 [ %start, %mark.start ], [ %j.next, %mark ]
  %inside = icmp slt i32 %j, %n
  br i1 %inside, label %mark, label %counted

mark:
  %pj = getelementptr [20000 x i8], [20000 x i8]* @flags, i32 0, i32 %j
  store i8 0, i8* %pj, align 1
  %j.next = add i32 %j, %k
  br label %mark.cond

counted:
  %count.inc = add i32 %count, 1
  br label %outer.next

outer.next:
  %count.next = phi i32 [ %count, %outer ], [ %count.inc, %counted ]
  %k.next = add i32 %k, 1
  %again = icmp slt i32 %k.next, %n
  br i1 %again, label %outer, label %done

done:
  ret i32 %count.next
}

define i32 @main() {
entry:
  br label %loop

loop:
  %round = phi i32 [ 0, %entry ], [ %round.next, %loop ]
  %sum = phi i32 [ 0, %entry ], [ %sum.next, %loop ]
  %primes = call i32 @sieve(i32 20000)
  %sum.next = add i32 %sum, %primes
  %round.next = add i32 %round, 1
  %again = icmp slt i32 %round.next, 100
  br i1 %again, label %loop, label %done

done:
  %status = urem i32 %sum.next, 251
  ret i32 %status
}
