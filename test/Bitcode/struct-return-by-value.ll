; A structure returned by value, built field by field from undef or poison in
; any field order (as scalar replacement leaves it), is the dialect's return
; of several values: it is written as one RET record of the fields in field
; order and reads back as that return. A structure that is not built whole
; this way has no record and is refused before anything is written.
; RUN: rm -rf %t.dir && split-file %s %t.dir
; RUN: kgen-as %t.dir/pair.ll -o %t.bc
; RUN: llvm-bcanalyzer -dump %t.bc | FileCheck %s --check-prefix=RECORD
; RUN: kgen-dis %t.bc -o - | FileCheck %s
; RUN: not kgen-as -printerrormessage %t.dir/partial.ll -o %t.partial.bc 2>&1 | FileCheck %s --check-prefix=REFUSED
; RUN: not test -e %t.partial.bc
; RUN: not kgen-as -printerrormessage %t.dir/shared.ll -o %t.shared.bc 2>&1 | FileCheck %s --check-prefix=REFUSED
; RUN: not test -e %t.shared.bc

; Arguments a 1, b 2 (the function is 0): the fields in field order, the
; insertions unnumbered.
; RECORD: <FUNCTION_BLOCK
; RECORD: <INST_RET op0=1 op1=2/>

; CHECK-LABEL: define { i64, i16 } @pair(i64 %a, i16 %b)
; CHECK-NEXT:    insertvalue { i64, i16 } undef, i64 %a, 0
; CHECK-NEXT:    insertvalue { i64, i16 } %{{.*}}, i16 %b, 1
; CHECK-NEXT:    ret { i64, i16 } %{{.*}}, !velmor.mrv

; REFUSED: Internal error : Unknown instruction!

;--- pair.ll
define { i64, i16 } @pair(i64 %a, i16 %b) {
  %hi = insertvalue { i64, i16 } poison, i16 %b, 1
  %both = insertvalue { i64, i16 } %hi, i64 %a, 0
  ret { i64, i16 } %both
}

;--- partial.ll
define { i64, i16 } @partial(i64 %a) {
  %lo = insertvalue { i64, i16 } undef, i64 %a, 0
  ret { i64, i16 } %lo
}

;--- shared.ll
declare void @use({ i64, i16 })

define { i64, i16 } @shared(i64 %a, i16 %b) {
  %lo = insertvalue { i64, i16 } undef, i64 %a, 0
  call void @use({ i64, i16 } %lo)
  %both = insertvalue { i64, i16 } %lo, i16 %b, 1
  ret { i64, i16 } %both
}
