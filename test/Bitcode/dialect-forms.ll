; The in-memory forms of the dialect's own instructions are written back as
; their records: malloc, free, getresult, a return of several values, invoke
; with a synthetic landing pad, unwind. Helper functions, the insertvalue
; chain and the pad get neither records nor numbers, and a renamed intrinsic
; gets its dialect name back.
; RUN: kgen-as %s -o - | llvm-bcanalyzer -dump | FileCheck %s

; Only four functions are numbered: two 0, callee 1, memcpy 2, f 3.
; CHECK:      <FUNCTION op0={{[0-9]+}} op1=0 op2=1
; CHECK-NEXT: <FUNCTION op0={{[0-9]+}} op1=0 op2=1
; CHECK-NEXT: <FUNCTION op0={{[0-9]+}} op1=0 op2=1
; CHECK-NEXT: <FUNCTION op0={{[0-9]+}} op1=0 op2=0
; CHECK-NOT:  <FUNCTION op
; Arguments and instructions: n 4, m 5, r 6, x 7.
; CHECK:      <FUNCTION_BLOCK
; CHECK-NEXT:   <DECLAREBLOCKS op0=3/>
; MALLOC [pointer type, count, alignment 8]
; CHECK-NEXT:   <UnknownCode17 op0={{[0-9]+}} op1=4 op2=4/>
; FREE
; CHECK-NEXT:   <UnknownCode18 op0=5/>
; CHECK-NEXT:   <UnknownCode22 op0=0 op1=0 op2=0/>
; GETRESULT
; CHECK-NEXT:   <UnknownCode25 op0=6 op1=1/>
; CHECK-NEXT:   <INST_INVOKE op0=0 op1=0 op2=1 op3=2 op4=1/>
; CHECK-NEXT:   <INST_RET op0=4 op1=7/>
; UNWIND
; CHECK-NEXT:   <UnknownCode14/>
; CHECK-NEXT:   <VALUE_SYMTAB
; CHECK-NOT:      record string = 'a'
; CHECK-NOT:      record string = 'pad'
; CHECK:        </VALUE_SYMTAB>
; CHECK:      <VALUE_SYMTAB
; CHECK-NEXT:   <ENTRY {{.*}} record string = 'two'
; CHECK-NEXT:   <ENTRY {{.*}} record string = 'callee'
; CHECK-NEXT:   <ENTRY {{.*}} record string = 'llvm.memcpy.i32'
; CHECK-NEXT:   <ENTRY {{.*}} record string = 'f'
; CHECK-NEXT: </VALUE_SYMTAB>

declare i32* @velmor.malloc(i32)
declare void @velmor.free(i32*)
declare void @velmor.unwind()
declare i32 @velmor.personality(...)
declare { i32, i32 } @two()
declare void @callee()
declare void @velmor.llvm.memcpy.i32(i8*, i8*, i32, i32)

define { i32, i32 } @f(i32 %n) personality i32 (...)* @velmor.personality {
entry:
  %m = call align 8 i32* @velmor.malloc(i32 %n)
  call void @velmor.free(i32* %m)
  %r = call { i32, i32 } @two()
  %x = extractvalue { i32, i32 } %r, 1
  invoke void @callee() to label %ok unwind label %lp

ok:
  %a = insertvalue { i32, i32 } undef, i32 %n, 0
  %b = insertvalue { i32, i32 } %a, i32 %x, 1
  ret { i32, i32 } %b, !velmor.mrv !0

lp:
  %pad = landingpad { i8*, i32 } cleanup, !velmor.lpad !0
  call void @velmor.unwind()
  unreachable
}

!0 = !{}
