; A "stack_protector" directive in the module protects its function through
; the whole code generator: the guard value is pushed below the saved
; registers and checked before the return, and a mismatch branches to the
; directive's failure routine, which only the directive names. The
; size-limited form leaves a function without a local of more than 8 bytes
; alone.
; RUN: kgen-as %s -o %t.bc
; RUN: kgenvekt -march=vekt -o - %t.bc | FileCheck %s

target datalayout = "e-p:32:32:32-i1:8:8-i8:8:8-i16:16:16-i32:32:32-i64:32:32-f32:32:32-f64:32:32-n32"
%velmor.pragma.function.type = type { i32, i8*, i8*, i8* }

@.pname.0 = internal constant [15 x i8] c"stack_protector", section "velmor.pragma"
@guard = internal constant { i32, i32, i32, i8* } { i32 -559038737, i32 0, i32 0, i8* bitcast (void ()* @fail to i8*) }, section "velmor.pragma"
@limit = internal constant { i32, i32, i32, i8* } { i32 -559038737, i32 1, i32 0, i8* bitcast (void ()* @fail to i8*) }, section "velmor.pragma"
@velmor.pragma.function.0 = internal global %velmor.pragma.function.type { i32 0, i8* getelementptr ([15 x i8], [15 x i8]* @.pname.0, i32 0, i32 0), i8* bitcast (i32 (i32)* @f to i8*), i8* bitcast ({ i32, i32, i32, i8* }* @guard to i8*) }, section "velmor.pragma"
@velmor.pragma.function.1 = internal global %velmor.pragma.function.type { i32 0, i8* getelementptr ([15 x i8], [15 x i8]* @.pname.0, i32 0, i32 0), i8* bitcast (i32 (i32)* @small to i8*), i8* bitcast ({ i32, i32, i32, i8* }* @limit to i8*) }, section "velmor.pragma"

declare void @fail()
declare void @use(i8*)

; CHECK-LABEL: _f:
; CHECK:       MOV.L #0DEADBEEFH, [[S:R14]]
; CHECK-NEXT:  PUSH.L [[S]]
; CHECK:       BSR _use
; CHECK:       MOV.L {{.*}}[R0], [[S]]
; CHECK-NEXT:  CMP #0DEADBEEFH, [[S]]
; CHECK-NEXT:  BNE [[FAIL:LBB[0-9_]+]]
; CHECK-NEXT:  LBB{{[0-9_]+}}:
; CHECK-NEXT:  RTSD #1CH, R6-R7
; CHECK-NEXT:  [[FAIL]]:
; CHECK-NEXT:  BRA _fail
define i32 @f(i32 %i) {
  %buf = alloca [16 x i8]
  %p = getelementptr [16 x i8], [16 x i8]* %buf, i32 0, i32 0
  call void @use(i8* %p)
  %q = getelementptr [16 x i8], [16 x i8]* %buf, i32 0, i32 %i
  %c = load i8, i8* %q
  %r = zext i8 %c to i32
  ret i32 %r
}

; CHECK-LABEL: _small:
; CHECK-NOT:   0DEADBEEFH
; CHECK:       RTS
define i32 @small(i32 %a) {
  %x = alloca double
  ret i32 %a
}
