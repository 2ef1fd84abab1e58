; The container: signature, one module block, a length that is a multiple of
; four bytes, and the same bytes on standard output and in a file.
; RUN: rm -rf %t && mkdir -p %t
; RUN: cp %s %t/add.ll
; RUN: kgen-as %t/add.ll
; RUN: od -An -tx1 -N4 %t/add.bc | FileCheck --check-prefix=MAGIC %s
; RUN: test $(( $(wc -c < %t/add.bc) % 4 )) -eq 0
; RUN: kgen-as %t/add.ll -o - > %t/stdout.bc
; RUN: cmp %t/add.bc %t/stdout.bc
; RUN: kgen-as < %t/add.ll > %t/stdin.bc
; RUN: cmp %t/add.bc %t/stdin.bc
; RUN: llvm-bcanalyzer -dump %t/add.bc | FileCheck %s

; MAGIC: 42 43 c0 de

; llvm-bcanalyzer names blocks and records by LLVM 14's numbers; block 10 is
; the type table here, block 13 the type names.
; CHECK:      <MODULE_BLOCK NumWords={{[0-9]+}} BlockCodeSize=3>
; CHECK-NEXT:   <BLOCKINFO_BLOCK/>
; CHECK-NEXT:   <PARAMATTR_GROUP_BLOCK_ID NumWords={{[0-9]+}} BlockCodeSize=4>
; NUMENTRY, then i32, the pointer to the function type, the function type
; [not variadic, 0, result, parameters] and void (the type of the return).
; CHECK-NEXT:     <UnknownCode1 op0=4/>
; CHECK-NEXT:     <UnknownCode7 op0=32/>
; CHECK-NEXT:     <UnknownCode8 abbrevid=4 op0=2 op1=0/>
; CHECK-NEXT:     <UnknownCode9 abbrevid=5 op0=0 op1=0 op2=0 op3=0 op4=0/>
; CHECK-NEXT:     <UnknownCode2/>
; CHECK-NEXT:   </PARAMATTR_GROUP_BLOCK_ID>
; CHECK-NEXT:   <FUNCTION op0=1 op1=0 op2=0 op3=0 op4=0 op5=0 op6=0 op7=0 op8=0/>
; CHECK-NEXT:   <METADATA_BLOCK NumWords={{[0-9]+}} BlockCodeSize=3>
; CHECK-NEXT:     <KIND op0=0 op1=100 op2=98 op3=103/>
; CHECK:          <KIND op0=18 op1=108 op2=108 op3=118 op4=109 op5=46 op6=108 op7=111 op8=111 op9=112/>
; CHECK-NEXT:   </METADATA_BLOCK>
; CHECK-NEXT:   <FUNCTION_BLOCK NumWords={{[0-9]+}} BlockCodeSize=4>
; CHECK-NEXT:     <DECLAREBLOCKS op0=1/>
; CHECK-NEXT:     <INST_BINOP abbrevid=5 op0=1 op1=2 op2=0/>
; CHECK-NEXT:     <INST_RET abbrevid=9 op0=3/>
; CHECK-NEXT:     <VALUE_SYMTAB NumWords={{[0-9]+}} BlockCodeSize=4>
; CHECK-NEXT:       <ENTRY abbrevid=6 op0=1 op1=97/> record string = 'a'
; CHECK-NEXT:       <ENTRY abbrevid=6 op0=2 op1=98/> record string = 'b'
; CHECK-NEXT:       <BBENTRY abbrevid=7 op0=0 {{.*}}/> record string = 'entry'
; CHECK-NEXT:       <ENTRY abbrevid=6 op0=3 {{.*}}/> record string = 'sum'
; CHECK-NEXT:     </VALUE_SYMTAB>
; CHECK-NEXT:   </FUNCTION_BLOCK>
; CHECK-NEXT:   <VALUE_SYMTAB NumWords={{[0-9]+}} BlockCodeSize=4>
; CHECK-NEXT:     <ENTRY abbrevid=6 op0=0 op1=97 op2=100 op3=100/> record string = 'add'
; CHECK-NEXT:   </VALUE_SYMTAB>
; CHECK-NEXT: </MODULE_BLOCK>

define i32 @add(i32 %a, i32 %b) {
entry:
  %sum = add i32 %a, %b
  ret i32 %sum
}
