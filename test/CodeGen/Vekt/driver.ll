; REQUIRES: kgen-as
; The code-generation driver: target choice, output file and its failures.
; RUN: kgen-as %s -o %t.bc

; Without -o the run is an internal error (exit 6) before any code is made.
; RUN: kgenvekt -march=vekt -printerrormessage %t.bc 2>%t.err; echo "exit $?" >> %t.err
; RUN: FileCheck --check-prefix=NO-O %s < %t.err
; NO-O: Internal error : -oで出力ファイル名が指定されていない
; NO-O: C0530001:Internal Error.
; NO-O: exit 6
; RUN: not kgenvekt -march=vekt %t.bc > %t.out 2>/dev/null
; RUN: count 0 < %t.out

; A Vekt triple alone does not choose the target: -march must name it.
; RUN: kgenvekt -mtriple=vekt -o %t.s -printerrormessage %t.bc 2>%t.err; echo "exit $?" >> %t.err
; RUN: FileCheck --check-prefix=AUTO %s < %t.err
; AUTO: error auto-selecting target for module 'No available targets are compatible with this module'.  Please use the -march option to explicitly pick a target.
; AUTO: exit 6

; An unknown target name is the option library's error.
; RUN: not kgenvekt -march=vektx -o %t.s %t.bc 2>&1 | FileCheck --check-prefix=MARCH %s
; MARCH: for the --march option: Cannot find option named 'vektx'!

; "-" writes to standard output; a named file is written and kept.
; RUN: kgenvekt -march=vekt -o - %t.bc | FileCheck --check-prefix=STDOUT %s
; STDOUT:      {{^}}_f:
; STDOUT-NEXT: .STACK _f=0
; STDOUT:      .END
; RUN: rm -f %t.s
; RUN: kgenvekt -march=vekt -o %t.s %t.bc
; RUN: ls %t.s

; An output file that cannot be created is message 33330.
; RUN: not kgenvekt -march=vekt -o %t.nodir/out.s %t.bc 2>&1 | FileCheck --check-prefix=OPEN %s
; OPEN: F0533330:Cannot open an intermediate file.

; A file type the target cannot write is an internal error; the output file,
; even one that existed before, is gone.
; RUN: echo old > %t.s
; RUN: not kgenvekt -march=vekt -filetype=dynlib -printerrormessage -o %t.s %t.bc 2>&1 \
; RUN:   | FileCheck --check-prefix=TYPE %s
; RUN: not ls %t.s
; TYPE: target does not support generation of this file type!
; TYPE: C0530001:Internal Error.

define i32 @f(i32 %a) {
  ret i32 %a
}
