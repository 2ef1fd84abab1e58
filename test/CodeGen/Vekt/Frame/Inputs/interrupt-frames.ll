; An interrupt handler whose frame holds a variable-length array and which
; calls a function with stack arguments and a variadic function.
target datalayout = "e-p:32:32:32-i1:8:8-i8:8:8-i16:16:16-i32:32:32-i64:32:32-f32:32:32-f64:32:32-n32"

%velmor.pragma.function.type = type { i32, i8*, i8*, i8* }

@count = global i32 0, section "B,L,B,4"
@last = global i64 0, section "B,L,B,4"

@.pname.0 = internal constant [9 x i8] c"interrupt", section "velmor.pragma"
@info = internal constant { i32, i32, i32, i32, i32, i32, i32, i32, i32, i32, i32, i32 } zeroinitializer, section "velmor.pragma"
@velmor.pragma.function.0 = internal global %velmor.pragma.function.type { i32 0, i8* getelementptr ([9 x i8], [9 x i8]* @.pname.0, i32 0, i32 0), i8* bitcast (void ()* @handler to i8*), i8* bitcast ({ i32, i32, i32, i32, i32, i32, i32, i32, i32, i32, i32, i32 }* @info to i8*) }, section "velmor.pragma"

declare i64 @many(i32, i32, i32, i32, i32, i64, i32, double)
declare i32 @vsum(i32, ...)

define void @handler() section "P,L,P,1" {
entry:
  %n = load volatile i32, i32* @count
  %k = add i32 %n, 1
  store volatile i32 %k, i32* @count
  %buf = alloca i32, i32 %k, align 4
  %p = getelementptr i32, i32* %buf, i32 %n
  store i32 %n, i32* %p, align 4
  %v = load i32, i32* %buf, align 4
  %s = call i32 (i32, ...) @vsum(i32 3, i32 %v, i32 %n, i32 %k)
  %r = call i64 @many(i32 1, i32 2, i32 3, i32 4, i32 %s, i64 77, i32 %n, double 2.5)
  store volatile i64 %r, i64* @last
  ret void
}
