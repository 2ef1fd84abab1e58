; Type records (pointer address space, packed structure with its alignment
; field, variadic function), attribute words, and the abbreviations of the
; symbol tables.
; RUN: kgen-as %s -o - | llvm-bcanalyzer -dump | FileCheck --check-prefixes=CHECK,ALIGN %s
; RUN: kgen-as -use-llvm-gcc %s -o - | llvm-bcanalyzer -dump | FileCheck --check-prefixes=CHECK,GCC %s

; nounwind + zeroext at slot 0; byval + align 4 at slot 2.
; CHECK:      <PARAMATTR_BLOCK
; CHECK-NEXT:   <ENTRY op0=0 op1=33 op2=2 op3=67108992/>
; CHECK-NEXT: </PARAMATTR_BLOCK>
; CHECK:      <PARAMATTR_GROUP_BLOCK_ID
; CHECK:        <UnknownCode8 op0=0 op1=2/>
; ALIGN:        <UnknownCode10 abbrevid=6 op0=0 op1=0 op2=0/>
; ALIGN-NEXT:   <UnknownCode10 abbrevid=6 op0=1 op1=0 op2=0 op3=3/>
; GCC:          <UnknownCode10 abbrevid=6 op0=0 op1=0/>
; GCC-NEXT:     <UnknownCode10 abbrevid=6 op0=1 op1=0 op2=3/>
; CHECK-NEXT:   <UnknownCode9 abbrevid=5 op0=1 op1=0 op2=0 op3=6/>
; CHECK:      </PARAMATTR_GROUP_BLOCK_ID>
; CHECK:      <FUNCTION op0=1 op1=0 op2=1 op3=0 op4=1 op5=0 op6=0 op7=0 op8=0/>
; Blocks: char6 names with abbreviation 7, others with 4.
; CHECK:      <BBENTRY abbrevid=7 op0=0 {{.*}}/> record string = 'entry'
; CHECK-NEXT: <BBENTRY abbrevid=7 op0=1 {{.*}}/> record string = 'bb.1'
; CHECK-NEXT: <BBENTRY abbrevid=4 op0=2 {{.*}}/> record string = 'blk-x'
; Type names in byte order, unabbreviated with a byte of 0x80 or above.
; CHECK:      <IDENTIFICATION_BLOCK_ID
; CHECK-NEXT:   <STRING op0=10 op1=110 op2=97 op3=233 op4=109 op5=101/>
; CHECK-NEXT:   <STRING abbrevid=4 op0=11 op1=112 op2=107/> record string = 'pk'
; CHECK:      <VALUE_SYMTAB
; CHECK:        <ENTRY abbrevid=6 op0=5 {{.*}}/> record string = 'attrs'
; CHECK-NEXT:   <ENTRY abbrevid=5 op0=6 {{.*}}/> record string = 'with-hyphen'
; CHECK-NEXT:   <ENTRY abbrevid=4 op0=7 op1=233/>

%pk = type <{ i32, i8 }>
%"na\E9me" = type { i32 }
@p2 = external addrspace(2) global i32
@p0 = external global i32
@pk = external global %pk
@nm = external global %"na\E9me"
declare i32 @vf(i8*, ...)
declare zeroext i8 @attrs(i32, i32* byval(i32) align 4) nounwind

define void @"with-hyphen"() {
entry:
  ret void
bb.1:
  ret void
"blk-x":
  ret void
}

define void @"\E9"() {
  ret void
}
