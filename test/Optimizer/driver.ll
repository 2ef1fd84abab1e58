; The optimiser driver: the -opt-postdump file, the three kinds of pass
; list and the passes named on the command line.

; REQUIRES: kgen-as, kgen-dis
; RUN: rm -rf %t.dir && mkdir %t.dir
; RUN: kgen-as %s -o %t.dir/in.bc

; Without -opt-postdump nothing is written, whatever -f says.
; RUN: kgenvekt -march=vekt -o %t.s %t.dir/in.bc -f
; RUN: not ls %t.dir/in.bc.opt

; With it the optimised module goes to "<input>.opt".
; RUN: kgenvekt -march=vekt -o %t.s %t.dir/in.bc -opt-postdump
; RUN: kgen-dis %t.dir/in.bc.opt -o - | FileCheck --check-prefix=DUMP %s
; DUMP-LABEL: define i32 @twice(
; DUMP-NOT: alloca
; DUMP: ret i32
; DUMP-NOT: declare void @unused()

; A second run without -f fails because the file exists, and leaves the file
; alone; -f overwrites it.
; RUN: cp %t.dir/in.bc.opt %t.first
; RUN: kgenvekt -march=vekt -o %t.s %t.dir/in.bc -opt-postdump 2>%t.err; echo "exit $?" >> %t.err
; RUN: FileCheck --check-prefix=EXISTS --match-full-lines --implicit-check-not={{.}} %s < %t.err
; RUN: cmp %t.dir/in.bc.opt %t.first
; RUN: kgenvekt -march=vekt -o %t.s %t.dir/in.bc -opt-postdump -f -disable-all-velmor-passes
; RUN: kgen-dis %t.dir/in.bc.opt -o - | FileCheck --check-prefix=UNOPT %s
; EXISTS: F0533330:Cannot open an intermediate file.
; EXISTS-NEXT: exit 3
; UNOPT: alloca

; A file that cannot be created is the same message.
; RUN: rm -rf %t.dir/in.bc.opt && mkdir %t.dir/in.bc.opt
; RUN: kgenvekt -march=vekt -o %t.s %t.dir/in.bc -opt-postdump -f 2>%t.err; echo "exit $?" >> %t.err
; RUN: FileCheck --check-prefix=EXISTS --match-full-lines --implicit-check-not={{.}} %s < %t.err

; -analyze and -disable-output write nothing, not even an empty file.
; RUN: rm -rf %t.dir/in.bc.opt
; RUN: kgenvekt -march=vekt -o %t.s %t.dir/in.bc -opt-postdump -analyze -globaldce > /dev/null
; RUN: kgenvekt -march=vekt -o %t.s %t.dir/in.bc -opt-postdump -disable-output
; RUN: not ls %t.dir/in.bc.opt

; -disable-all-velmor-passes without named passes runs nothing but the
; writer.
; RUN: kgenvekt -march=vekt -o %t.s %t.dir/in.bc -disable-all-velmor-passes -debug-pass=Structure 2>%t.none
; RUN: kgenvekt -march=vekt -o %t.s %t.dir/in.bc -disable-all-velmor-passes -opt-postdump -f -debug-pass=Structure 2>%t.writer
; RUN: echo END >> %t.none && echo END >> %t.writer
; RUN: FileCheck --check-prefix=NONE --match-full-lines %s < %t.none
; RUN: FileCheck --check-prefix=WRITER --match-full-lines %s < %t.writer
; NONE: Pass Arguments:
; NONE-NEXT: ModulePass Manager
; NONE-NEXT: {{END|Pass Arguments:.*}}
; WRITER: ModulePass Manager
; WRITER-NEXT: {{.+}}
; WRITER-NEXT: {{END|Pass Arguments:.*}}

; The standard compile list, alone, with the stripper, and without
; optimisation. -strip-debug alone replaces the pipeline by the stripper.
; RUN: kgenvekt -march=vekt -o %t.s %t.dir/in.bc -std-compile-opts -debug-pass=Arguments 2>&1 >/dev/null \
; RUN:   | FileCheck --check-prefix=STD --match-full-lines %s
; RUN: kgenvekt -march=vekt -o %t.s %t.dir/in.bc -std-compile-opts -strip-debug -debug-pass=Arguments 2>&1 >/dev/null \
; RUN:   | FileCheck --check-prefix=STD-STRIP %s
; RUN: kgenvekt -march=vekt -o %t.s %t.dir/in.bc -std-compile-opts -disable-opt -debug-pass=Arguments 2>&1 >/dev/null \
; RUN:   | FileCheck --check-prefix=STD-DISOPT --match-full-lines %s
; RUN: kgenvekt -march=vekt -o %t.s %t.dir/in.bc -std-compile-opts -disable-opt -strip-debug -debug-pass=Arguments 2>&1 >/dev/null \
; RUN:   | FileCheck --check-prefix=STD-DISOPT-STRIP --match-full-lines %s
; RUN: kgenvekt -march=vekt -o %t.s %t.dir/in.bc -strip-debug -debug-pass=Arguments 2>&1 >/dev/null \
; RUN:   | FileCheck --check-prefix=STRIP --match-full-lines %s
; RUN: kgenvekt -march=vekt -o %t.s %t.dir/in.bc -strip-debug -verify-each -debug-pass=Arguments 2>&1 >/dev/null \
; RUN:   | FileCheck --check-prefix=STRIP-VERIFY --match-full-lines %s
; STD: Pass Arguments: -assumption-cache-tracker -targetlibinfo -tti -profile-summary-info -verify -simplifycfg -domtree -mem2reg -globaldce -ipsccp -deadargelim -simplifycfg -basiccg -prune-eh -argpromotion -domtree -basic-aa -aa -lazy-value-info -jump-threading -simplifycfg -domtree -sroa -basic-aa -aa -lazy-value-info -jump-threading -basic-aa -aa -loops -lazy-branch-prob -lazy-block-freq -opt-remark-emitter -tailcallelim -simplifycfg -reassociate -domtree -loops -loop-simplify -lcssa-verification -lcssa -basic-aa -aa -scalar-evolution -loop-unroll -aa -memoryssa -memcpyopt -aa -lazy-value-info -jump-threading -basic-aa -aa -postdomtree -memoryssa -loops -dse -adce -simplifycfg -strip-dead-prototypes -constmerge
; STD-STRIP: Pass Arguments: {{.*}} -verify -strip -simplifycfg -domtree -mem2reg -globaldce {{.*}} -constmerge{{$}}
; STD-DISOPT: Pass Arguments:  -verify
; STD-DISOPT-STRIP: Pass Arguments:  -verify -strip
; STRIP: Pass Arguments:  -strip
; STRIP-VERIFY: Pass Arguments:  -strip -verify

; Named passes run after the pipeline in command-line order; -verify-each
; puts a verifier behind each, -p prints the module behind each.
; RUN: kgenvekt -march=vekt -o %t.s %t.dir/in.bc -optimize-level=nothing -dse -globaldce -verify-each -debug-pass=Arguments 2>&1 >/dev/null \
; RUN:   | FileCheck --check-prefix=NAMED %s
; RUN: kgenvekt -march=vekt -o %t.s %t.dir/in.bc -disable-all-velmor-passes -constmerge -strip-dead-prototypes -p 2>&1 >/dev/null \
; RUN:   | FileCheck --check-prefix=PRINT %s
; NAMED: Pass Arguments: {{.*}} -strip-dead-prototypes -verify {{.*}} -dse -verify -globaldce -verify{{$}}
; PRINT: ModuleID
; PRINT: declare void @unused()
; PRINT: ModuleID
; PRINT-NOT: declare void @unused()
; PRINT-NOT: ModuleID

; -analyze puts a printer behind each named pass, chosen by the kind of
; pass; -q silences the module, loop and SCC printers and the function
; printer's heading.
; RUN: kgenvekt -march=vekt -o %t.s %t.dir/in.bc -disable-all-velmor-passes -analyze -mem2reg -loop-unroll -argpromotion -globaldce \
; RUN:   | FileCheck --check-prefix=ANALYZE --match-full-lines %s
; RUN: kgenvekt -march=vekt -o %t.s %t.dir/in.bc -disable-all-velmor-passes -analyze -q -mem2reg -loop-unroll -argpromotion -globaldce \
; RUN:   | FileCheck --check-prefix=QUIET --match-full-lines %s
; Function and loop printers run interleaved, function by function; the SCC
; printer prints a heading per SCC and the analysis once per function in it.
; ANALYZE:      Printing analysis 'Promote Memory to Register' for function 'loop':
; ANALYZE-NEXT: Pass::print not implemented for pass: 'Promote Memory to Register'!
; ANALYZE-NEXT: Printing analysis 'Unroll loops':
; ANALYZE-NEXT: Pass::print not implemented for pass: 'Unroll loops'!
; ANALYZE-NEXT: Printing analysis 'Promote Memory to Register' for function 'twice':
; ANALYZE-NEXT: Pass::print not implemented for pass: 'Promote Memory to Register'!
; ANALYZE-NEXT: Printing analysis 'Promote 'by reference' arguments to scalars':
; ANALYZE-NEXT: Pass::print not implemented for pass: 'Promote 'by reference' arguments to scalars'!
; ANALYZE-NEXT: Printing analysis 'Promote 'by reference' arguments to scalars':
; ANALYZE-NEXT: Pass::print not implemented for pass: 'Promote 'by reference' arguments to scalars'!
; ANALYZE-NEXT: Printing analysis 'Promote 'by reference' arguments to scalars':
; ANALYZE-NEXT: Printing analysis 'Promote 'by reference' arguments to scalars':
; ANALYZE-NEXT: Pass::print not implemented for pass: 'Promote 'by reference' arguments to scalars'!
; ANALYZE-NEXT: Printing analysis 'Promote 'by reference' arguments to scalars':
; ANALYZE-NEXT: Printing analysis 'Dead Global Elimination':
; ANALYZE-NEXT: Pass::print not implemented for pass: 'Dead Global Elimination'!
; ANALYZE-NOT:  {{.}}
; QUIET:      Pass::print not implemented for pass: 'Promote Memory to Register'!
; QUIET-NEXT: Pass::print not implemented for pass: 'Promote Memory to Register'!
; QUIET-NOT:  {{.}}

target datalayout = "e-p:32:32-i64:32"

define i32 @loop(i32 %n) {
entry:
  br label %body

body:
  %i = phi i32 [ 0, %entry ], [ %next, %body ]
  %next = add i32 %i, 1
  %more = icmp slt i32 %next, %n
  br i1 %more, label %body, label %done

done:
  ret i32 %i
}

define i32 @twice(i32 %x) {
  %p = alloca i32
  store i32 %x, i32* %p
  %v = load i32, i32* %p
  %r = add i32 %v, %v
  ret i32 %r
}

declare void @unused()
