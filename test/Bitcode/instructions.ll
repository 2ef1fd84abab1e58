; Instruction records: abbreviations, typed values for forward references,
; load/store access flags, calls, freeze and the block-local constants.
; RUN: kgen-as %s -o - | llvm-bcanalyzer -dump | FileCheck %s
; Every record reads back, a freeze of a later value included.
; RUN: kgen-as %s -o - | kgen-dis | FileCheck --check-prefix=READ %s
; READ: %ff = freeze i32 %def

; Module values: callee 0, vararg 1, f 2, g 3; arguments 4, 5; constants
; i32 1, 2, 3 and i8 3 are 6 to 9; instructions from 10.
; CHECK:      <FUNCTION_BLOCK
; CHECK-NEXT:   <DECLAREBLOCKS op0=4/>
; CHECK-NEXT:   <CONSTANTS_BLOCK
; CHECK-NEXT:     <SETTYPE abbrevid=4
; CHECK-NEXT:     <INTEGER abbrevid=5 op0=2/>
; CHECK-NEXT:     <INTEGER abbrevid=5 op0=4/>
; CHECK-NEXT:     <INTEGER abbrevid=5 op0=6/>
; CHECK-NEXT:     <SETTYPE abbrevid=4
; CHECK-NEXT:     <INTEGER abbrevid=5 op0=6/>
; CHECK-NEXT:   </CONSTANTS_BLOCK>
; CHECK-NEXT:   <INST_BINOP abbrevid=5 op0=4 op1=6 op2=0/>
; CHECK-NEXT:   <INST_BINOP abbrevid=6 op0=10 op1=7 op2=0 op3=2/>
; CHECK-NEXT:   <INST_LOAD abbrevid=4 op0=5 op1=3 op2=1 op3=0 op4=0/>
; STORE [ptr, value, align, evenaccess + typechanged]
; CHECK-NEXT:   <UnknownCode24 op0=5 op1=11 op2=3 op3=6/>
; CALL [attributes, fastcc * 2 + tail, callee, argument]
; CHECK-NEXT:   <UnknownCode22 op0=0 op1=17 op2=0 op3=12/>
; CHECK-NEXT:   <UnknownCode22 op0=0 op1=0 op2=0 op3=13/>
; CHECK-NEXT:   <UnknownCode22 op0=0 op1=0 op2=1 op3=6 op4=7 op5=9/>
; FREEZE of an argument.
; CHECK-NEXT:   <UnknownCode31 op0=4/>
; CHECK-NEXT:   <INST_CMP op0=16 op1=15 op2=40/>
; CHECK-NEXT:   <INST_BR op0=2 op1=3 op2=17/>
; Forward references (value 22, 23) carry their types.
; CHECK-NEXT:   <INST_BINOP op0=22 op1=0 op2=6 op3=0/>
; CHECK-NEXT:   <INST_LOAD op0=23 op1=1 op2=2 op3=0/>
; CHECK-NEXT:   <UnknownCode31 op0=22 op1=0/>
; CHECK-NEXT:   <INST_CAST op0=22 op1=0 op2=2 op3=2/>
; CHECK-NEXT:   <INST_RET abbrevid=9 op0=18/>
; CHECK-NEXT:   <INST_BINOP abbrevid=5 op0=4 op1=8 op2=2/>
; INBOUNDS_GEP
; CHECK-NEXT:   <INST_INBOUNDS_GEP_OLD op0=5 op1=6/>
; CHECK-NEXT:   <INST_BR op0=1/>
; CHECK-NEXT:   <INST_UNREACHABLE abbrevid=10/>
; CHECK-NEXT:   <VALUE_SYMTAB
; CHECK:      <FUNCTION_BLOCK
; CHECK-NEXT:   <DECLAREBLOCKS op0=1/>
; CHECK-NEXT:   <INST_RET abbrevid=8/>
; CHECK-NEXT: </FUNCTION_BLOCK>

declare fastcc i32 @callee(i32)
declare i32 @vararg(i32, ...)

define i32 @f(i32 %a, i32* %p) {
entry:
  %add = add i32 %a, 1
  %nsw = add nsw i32 %add, 2
  %ld = load volatile i32, i32* %p, align 4
  store i32 %nsw, i32* %p, align 4, !velmor.evenaccess !0, !velmor.typechanged !0
  %t = tail call fastcc i32 @callee(i32 %ld)
  %c = call i32 @callee(i32 %t)
  %v = call i32 (i32, ...) @vararg(i32 1, i32 2, i8 3)
  %fr = freeze i32 %a
  %cmp = icmp slt i32 %fr, %v
  br i1 %cmp, label %later, label %exit

use:
  %fwd = add i32 %def, 1
  %fld = load i32, i32* %q, align 2
  %ff = freeze i32 %def
  %fc = sext i32 %def to i64
  ret i32 %fwd

later:
  %def = mul i32 %a, 3
  %q = getelementptr inbounds i32, i32* %p, i32 1
  br label %use

exit:
  unreachable
}

define void @g() {
  ret void
}

!0 = !{}
