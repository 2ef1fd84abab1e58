; Metadata in post-order with the string and location abbreviations, named
; metadata, dialect kind ids for further kinds (the velmor.* marks are not
; kinds of the dialect), attachments in kind order and debug locations with
; DEBUG_LOC_AGAIN across an instruction without location.
; RUN: kgen-as %s -o - | llvm-bcanalyzer -dump | FileCheck %s

; CHECK:      <METADATA_BLOCK NumWords={{[0-9]+}} BlockCodeSize=3>
; CHECK-NEXT:   <STRING_OLD abbrevid=4 op0=115/>
; CHECK-NEXT:   <NODE op0=1/>
; CHECK-NEXT:   <NODE op0=0 op1=2/>
; CHECK-NEXT:   <DISTINCT_NODE op0=0 op1=2/>
; CHECK-NEXT:   <NODE op0=4/>
; CHECK-NEXT:   <LOCATION abbrevid=5 op0=0 op1=10 op2=3 op3=1 op4=0/>
; CHECK-NEXT:   <VALUE op0={{[0-9]+}} op1=1/>
; CHECK-NEXT:   <NODE op0=7/>
; CHECK-NEXT:   <NAME abbrevid=6 {{.*}}/> record string = 'named.node'
; CHECK-NEXT:   <NAMED_NODE op0=2/>
; CHECK-NEXT: </METADATA_BLOCK>
; CHECK-NEXT: <METADATA_BLOCK
; CHECK:        <KIND op0=18 {{.*}}/>
; CHECK-NEXT:   <KIND op0=19 op1=122 op2=107 op3=105 op4=110 op5=100/>
; CHECK-NEXT:   <KIND op0=20 op1=109 op2=121 op3=107 op4=105 op5=110 op6=100/>
; CHECK-NEXT: </METADATA_BLOCK>
; CHECK:      <FUNCTION_BLOCK
; CHECK:        <UnknownCode24 op0=2 op1=3 op2=3 op3=0/>
; CHECK-NEXT:   <DEBUG_LOC op0=10 op1=3 op2=1 op3=0/>
; CHECK-NEXT:   <UnknownCode24 op0=2 op1=4 op2=3 op3=2/>
; CHECK-NEXT:   <UnknownCode24 op0=2 op1=5 op2=3 op3=0/>
; CHECK-NEXT:   <DEBUG_LOC_AGAIN/>
; CHECK-NEXT:   <UnknownCode24 op0=2 op1=6 op2=3 op3=0/>
; CHECK-NEXT:   <DEBUG_LOC op0=11 op1=4 op2=3 op3=6/>
; CHECK-NEXT:   <INST_RET abbrevid=8/>
; CHECK-NEXT:   <DEBUG_LOC op0=12 op1=0 op2=7 op3=0/>
; CHECK:        <METADATA_ATTACHMENT_BLOCK
; CHECK-NEXT:     <ATTACHMENT op0=2 op1=19 op2=4 op3=20 op4=2/>
; CHECK-NEXT:   </METADATA_ATTACHMENT_BLOCK>

define void @f(i32* %p) {
entry:
  store i32 1, i32* %p, align 4, !dbg !5
  store i32 2, i32* %p, align 4, !velmor.evenaccess !8
  store i32 3, i32* %p, align 4, !dbg !5, !zkind !3, !mykind !2
  store i32 4, i32* %p, align 4, !dbg !6
  ret void, !dbg !7
}

!named.node = !{!2}
!0 = !{!"s"}
!1 = distinct !{null, !0}
!2 = !{null, !0}
!3 = !{!1}
!4 = !{i32 7}
!5 = !DILocation(line: 10, column: 3, scope: !0)
!6 = distinct !DILocation(line: 11, column: 4, scope: !1, inlinedAt: !5)
!7 = !DILocation(line: 12, column: 0, scope: !4)
!8 = !{}
