; A call of the check function precedes every indirect call, in the common
; and the far form.
; RUN: %kgen-run-passes -cfi-call-inserter-pass -cfi-call-inserter=common %s | FileCheck --check-prefix=COMMON %s
; RUN: sed -n "s/^;far| //p" %s > %t.far.ll
; RUN: %kgen-run-passes -cfi-call-inserter-pass -cfi-call-inserter=far %t.far.ll | FileCheck --check-prefix=FAR %s
; RUN: %kgen-run-passes -cfi-call-inserter-pass %s | FileCheck --check-prefix=NONE %s
; RUN: sed -n "s/^;clash| //p" %s > %t.clash.ll
; RUN: not %kgen-run-passes -cfi-call-inserter-pass -cfi-call-inserter=common -printerrormessage %t.clash.ll 2>&1 \
; RUN:   | FileCheck --check-prefix=CLASH %s

target datalayout = "e-p:32:32-i64:32"

declare void @g()

; COMMON-LABEL: define void @calls(void ()* %fp, i8* %raw, void (i32)* %fp2)
; COMMON-NEXT: call void @g()
; COMMON-NEXT: call void bitcast (void ()* @g to void (i32)*)(i32 1)
; COMMON-NEXT: %cast = bitcast void ()* @g to void (i32)*
; COMMON-NEXT: call void %cast(i32 2)
; COMMON-NEXT: %addr = bitcast void ()* %fp to i8*
; COMMON-NEXT: call void @__control_flow_integrity(i8* align 4 %addr)
; COMMON-NEXT: call void %fp()
; COMMON-NEXT: %addr1 = bitcast void (i32)* %fp2 to i8*
; COMMON-NEXT: call void @__control_flow_integrity(i8* align 4 %addr1)
; COMMON-NEXT: call void %fp2(i32 3)
; COMMON-NEXT: %fr = bitcast i8* %raw to void ()*
; COMMON-NEXT: call void @__control_flow_integrity(i8* align 4 %raw)
; COMMON-NEXT: call void %fr()
; COMMON-NEXT: %addr2 = bitcast void ()* inttoptr (i32 4660 to void ()*) to i8*
; COMMON-NEXT: call void @__control_flow_integrity(i8* align 4 %addr2)
; COMMON-NEXT: call void inttoptr (i32 4660 to void ()*)()
; NONE-NOT: __control_flow_integrity
define void @calls(void ()* %fp, i8* %raw, void (i32)* %fp2) {
  call void @g()
  call void bitcast (void ()* @g to void (i32)*)(i32 1)
  %cast = bitcast void ()* @g to void (i32)*
  call void %cast(i32 2)
  call void %fp()
  call void %fp2(i32 3)
  %fr = bitcast i8* %raw to void ()*
  call void %fr()
  call void inttoptr (i32 4660 to void ()*)()
  ret void
}

; Never checked: inline-assembly bodies and the failure routine.
; COMMON-LABEL: define void @asm(
; COMMON-NEXT: call void %fp()
define void @asm(void ()* %fp) "velmor-inlineasm" {
  call void %fp()
  ret void
}
; COMMON-LABEL: define void @__control_flow_chk_fail(
; COMMON-NEXT: call void %fp()
define void @__control_flow_chk_fail(void ()* %fp) {
  call void %fp()
  ret void
}
; COMMON: declare void @__control_flow_integrity(i8* align 4)

; The far form passes the check function's page, the far address (an
; address-space cast of a near one) and the call's page number, which
; follows a structure-return pointer.
;far| target datalayout = "e-p:32:32-i64:32-p1:32:32"
;far| %struct.S = type { i32 }
;far| define void @far(void (i8)* %near, void (i8) addrspace(1)* %fp, i8 addrspace(1)* %raw, void (%struct.S*, i8) addrspace(1)* %srfp, %struct.S* %s) {
;far|   call void %near(i8 "velmor-pageno" 1)
;far|   call addrspace(1) void %fp(i8 "velmor-pageno" 2)
;far|   %fr = bitcast i8 addrspace(1)* %raw to void (i8) addrspace(1)*
;far|   call addrspace(1) void %fr(i8 "velmor-pageno" 3)
;far|   call addrspace(1) void %srfp(%struct.S* sret(%struct.S) %s, i8 "velmor-pageno" 4)
;far|   ret void
;far| }
; FAR-LABEL: define void @far(
; FAR-NEXT: %addr = addrspacecast void (i8)* %near to i8 addrspace(1)*
; FAR-NEXT: call void @__control_flow_integrity(i8 "velmor-pageno" [[PAGE:trunc \(i32 lshr \(i32 ptrtoint \(void \(i8, i8 addrspace\(1\)\*, i8\) addrspace\(1\)\* addrspacecast \(void \(i8, i8 addrspace\(1\)\*, i8\)\* @__control_flow_integrity to void \(i8, i8 addrspace\(1\)\*, i8\) addrspace\(1\)\*\) to i32\), i32 16\) to i8\)]], i8 addrspace(1)* align 2 %addr, i8 1)
; FAR-NEXT: call void %near(i8 "velmor-pageno" 1)
; FAR-NEXT: %addr1 = bitcast void (i8) addrspace(1)* %fp to i8 addrspace(1)*
; FAR-NEXT: call void @__control_flow_integrity(i8 "velmor-pageno" [[PAGE]], i8 addrspace(1)* align 2 %addr1, i8 2)
; FAR-NEXT: call addrspace(1) void %fp(i8 "velmor-pageno" 2)
; FAR-NEXT: %fr = bitcast
; FAR-NEXT: call void @__control_flow_integrity(i8 "velmor-pageno" [[PAGE]], i8 addrspace(1)* align 2 %raw, i8 3)
; FAR-NEXT: call addrspace(1) void %fr(i8 "velmor-pageno" 3)
; FAR-NEXT: %addr2 = bitcast
; FAR-NEXT: call void @__control_flow_integrity(i8 "velmor-pageno" [[PAGE]], i8 addrspace(1)* align 2 %addr2, i8 4)
; FAR-NEXT: call addrspace(1) void %srfp(%struct.S* sret(%struct.S) %s, i8 "velmor-pageno" 4)
; FAR: declare void @__control_flow_integrity(i8 "velmor-pageno", i8 addrspace(1)* align 2, i8)

; A check function of another type already in the module is an internal
; error, never called with the wrong type.
;clash| declare i32 @__control_flow_integrity(i32)
;clash| define void @f(void ()* %fp) {
;clash|   call void %fp()
;clash|   ret void
;clash| }
; CLASH: Internal error : cast<Ty>() argument of incompatible type!
; CLASH: FILE: lib/Transforms/Scalar/CFICallInserter
