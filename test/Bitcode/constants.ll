; Module constants: NULL, signed INTEGER, WIDE_INTEGER, FLOAT bit patterns
; (bfloat kept exactly), string abbreviations, expressions with flags, undef
; for poison, fneg as a subtraction from -0.0. Integer constants come first;
; SETTYPE is written at every change of type.
; RUN: kgen-as %s -o - | llvm-bcanalyzer -dump | FileCheck %s

; CHECK:      <CONSTANTS_BLOCK
; CHECK-NEXT:   <SETTYPE abbrevid=4 op0=0/>
; ptrtoint i32* @z: value 19.
; CHECK-NEXT:   <CE_CAST abbrevid=6 op0=9 op1=1 op2=0/>
; CHECK-NEXT:   <NULL/>
; CHECK-NEXT:   <INTEGER abbrevid=5 op0=10/>
; CHECK-NEXT:   <INTEGER abbrevid=5 op0=11/>
; CHECK-NEXT:   <INTEGER abbrevid=5 op0=2/>
; CHECK-NEXT:   <CE_BINOP op0=0 op1=19 op2=23 op3=2/>
; CHECK-NEXT:   <INTEGER abbrevid=5 op0=4/>
; CHECK-NEXT:   <CE_BINOP op0=0 op1=19 op2=25/>
; CHECK-NEXT:   <INTEGER abbrevid=5 op0=8/>
; CHECK-NEXT:   <CE_BINOP op0=4 op1=19 op2=27 op3=1/>
; CHECK-NEXT:   <SETTYPE abbrevid=4 op0=8/>
; CHECK-NEXT:   <INTEGER abbrevid=5 op0=1/>
; CHECK-NEXT:   <SETTYPE abbrevid=4 op0=7/>
; CHECK-NEXT:   <UNDEF/>
; CHECK-NEXT:   <UNDEF/>
; CHECK-NEXT:   <SETTYPE abbrevid=4 op0=6/>
; CHECK-NEXT:   <WIDE_INTEGER op0=0 op1=2/>
; CHECK-NEXT:   <WIDE_INTEGER op0=2/>
; CHECK-NEXT:   <SETTYPE abbrevid=4 op0=9/>
; CHECK-NEXT:   <FLOAT op0=16256/>
; CHECK-NEXT:   <SETTYPE abbrevid=4 op0=16/>
; CHECK-NEXT:   <CSTRING abbrevid=11 op0=97 op1=98 op2=99/>
; CHECK-NEXT:   <CSTRING abbrevid=10 op0=97 op1=32 op2=98/>
; CHECK-NEXT:   <SETTYPE abbrevid=4 op0=15/>
; CHECK-NEXT:   <CSTRING op0=233 op1=120/>
; CHECK-NEXT:   <STRING abbrevid=9 op0=97 op1=98 op2=99/>
; CHECK-NEXT:   <SETTYPE abbrevid=4 op0=2/>
; fneg: sub (value 42, -0.0), (value 40, the bitcast).
; CHECK-NEXT:   <CE_BINOP op0=1 op1=42 op2=40/>
; CHECK-NEXT:   <CE_CAST abbrevid=6 op0=11 op1=0 op2=19/>
; CHECK-NEXT:   <NULL/>
; CHECK-NEXT:   <FLOAT op0=2147483648/>
; CHECK-NEXT: </CONSTANTS_BLOCK>

@z = global i32 0
@five = global i32 5
@mfive = global i32 -5
@min = global i64 -9223372036854775808
@nz = global float -0.0
@pz = global float 0.0
@bf = global bfloat 0xR3F80
@s6 = global [4 x i8] c"abc\00"
@s7 = global [4 x i8] c"a b\00"
@s8 = global [3 x i8] c"\E9x\00"
@str = global [3 x i8] c"abc"
@w1 = global i128 1
@w2 = global i128 18446744073709551616
@u = global i16 undef
@p = global i16 poison
@x = global i32 add nsw (i32 ptrtoint (i32* @z to i32), i32 1)
@y = global i32 add (i32 ptrtoint (i32* @z to i32), i32 2)
@e = global i32 sdiv exact (i32 ptrtoint (i32* @z to i32), i32 4)
@fn = global float fneg (float bitcast (i32 ptrtoint (i32* @z to i32) to float))
