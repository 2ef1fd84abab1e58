; Options that shape the pipelines, seen in the pass arguments of the
; optimiser's pass manager (its first "Pass Arguments:" line).

; REQUIRES: kgen-as
; RUN: kgen-as %s -o %t.bc

; -disable-opt ends every level after the head: no body, no tail. Bitcast
; elimination, the calling-convention adjustment, the emptying of
; inline-assembly bodies and synchronisation of register writes still run.
; RUN: for l in nothing default size speed; do \
; RUN:   kgenvekt -march=vekt -o %t.s %t.bc -optimize-level=$l -disable-opt -opt-output-pragmainfo-for-llc -debug-pass=Structure 2>&1 >/dev/null; \
; RUN:   echo END; \
; RUN: done | FileCheck --check-prefix=DISOPT --match-full-lines %s
; DISOPT-COUNT-4: Pass Arguments:  -verify -remember-union-ref-function -bitcast-elimination -adjust-cc -dce-inline-asm-function -insert-sync
; DISOPT-NEXT:      ModulePass Manager
; DISOPT-NEXT:        FunctionPass Manager
; DISOPT-NEXT:          Module Verifier
; DISOPT-NEXT:          Remember union ref function
; DISOPT-NEXT:        Compose PragmaInfo into inner format
; DISOPT-NEXT:        FunctionPass Manager
; DISOPT-NEXT:          Eliminate bitcast instruction for call instruction.
; DISOPT-NEXT:        Transform caller/callee to adjust Calling Convention
; DISOPT-NEXT:        Dead Code Elimination Inline ASM Function
; DISOPT-NEXT:        Insert Syncronizing Process Pass
; DISOPT-NEXT:    {{END|Pass Arguments:.*}}
; With debug information the head also records the parameters of the trace.
; RUN: for l in nothing default size speed; do \
; RUN:   kgenvekt -march=vekt -o %t.s %t.bc -optimize-level=$l -disable-opt -enable-debug-info -debug-pass=Arguments 2>&1 >/dev/null | sed -n 1p; \
; RUN: done | FileCheck --check-prefix=DISOPTDBG --match-full-lines %s
; DISOPTDBG-COUNT-4: Pass Arguments:  -verify -remember-union-ref-function -bitcast-elimination -dbg-intrinsic-tracker -init-dbg-param-trace -adjust-cc -dce-inline-asm-function -insert-sync

; -verify-each puts a verifier behind every pass, the first verifier included,
; at every level.
; RUN: kgenvekt -march=vekt -o %t.s %t.bc -optimize-level=nothing -verify-each -debug-pass=Structure 2>&1 >/dev/null \
; RUN:   | FileCheck --check-prefixes=VERIFY,VERIFY0 --match-full-lines %s
; RUN: kgenvekt -march=vekt -o %t.s %t.bc -optimize-level=default -verify-each -debug-pass=Structure 2>&1 >/dev/null \
; RUN:   | FileCheck --check-prefixes=VERIFY --match-full-lines %s
; RUN: kgenvekt -march=vekt -o %t.s %t.bc -optimize-level=size -verify-each -debug-pass=Structure 2>&1 >/dev/null \
; RUN:   | FileCheck --check-prefixes=VERIFY,VERIFY23 --match-full-lines %s
; RUN: kgenvekt -march=vekt -o %t.s %t.bc -optimize-level=speed -verify-each -debug-pass=Structure 2>&1 >/dev/null \
; RUN:   | FileCheck --check-prefixes=VERIFY,VERIFY23 --match-full-lines %s
; VERIFY:      ModulePass Manager
; VERIFY-NEXT:   FunctionPass Manager
; VERIFY-NEXT:     Module Verifier
; VERIFY-NEXT:     Module Verifier
; VERIFY-NEXT:     Remember union ref function
; VERIFY-NEXT:     Module Verifier
; VERIFY-NEXT:   Compose PragmaInfo into inner format
; VERIFY-NEXT:   FunctionPass Manager
; VERIFY-NEXT:     Module Verifier
; VERIFY-NEXT:     Eliminate bitcast instruction for call instruction.
; VERIFY-NEXT:     Module Verifier
; VERIFY-NEXT:   Transform caller/callee to adjust Calling Convention
; VERIFY-NEXT:   FunctionPass Manager
; VERIFY-NEXT:     Module Verifier
; VERIFY-NEXT:   Dead Code Elimination Inline ASM Function
; VERIFY-NEXT:   FunctionPass Manager
; VERIFY-NEXT:     Module Verifier
; VERIFY-NEXT:   Insert Syncronizing Process Pass
; VERIFY-NEXT:   FunctionPass Manager
; VERIFY-NEXT:     Module Verifier
; VERIFY0-NEXT:    Simplify the CFG
; VERIFY0-NEXT:    Module Verifier
; VERIFY0-NEXT:    Dominator Tree Construction
; VERIFY0-NEXT:    Promote Memory to Register
; VERIFY0-NEXT:    Module Verifier
; VERIFY0:         Dead Store Elimination
; VERIFY0-NEXT:    Module Verifier
; VERIFY0-NEXT:    Aggressive Dead Code Elimination
; VERIFY0-NEXT:    Module Verifier
; VERIFY0-NEXT:  Strip Unused Function Prototypes
; VERIFY0-NEXT:  FunctionPass Manager
; VERIFY0-NEXT:    Module Verifier
; VERIFY23:        Linearize Function has BasicBlocks
; VERIFY23-NEXT:     Module Verifier
; VERIFY23-NEXT:   Merge Functions
; VERIFY23-NEXT:   FunctionPass Manager
; VERIFY23-NEXT:     Module Verifier
; VERIFY23-NEXT:     Conversion to SelectInst.
; VERIFY23-NEXT:     Module Verifier
; VERIFY:        Insert CFI Call Instruction
; VERIFY-NEXT:   FunctionPass Manager
; VERIFY-NEXT:     Module Verifier

; The tail: check calls before indirect calls, then -strip-debug-after strips
; debug information, then -opt-output-pragmainfo-for-llc writes the pragma
; information back.
; RUN: kgenvekt -march=vekt -o %t.s %t.bc -optimize-level=nothing -strip-debug-after -opt-output-pragmainfo-for-llc -debug-pass=Structure 2>&1 >/dev/null \
; RUN:   | FileCheck --check-prefix=TAIL %s
; TAIL:      Strip Unused Function Prototypes
; TAIL-NEXT: Insert CFI Call Instruction
; TAIL-NEXT: Strip all symbols from a module
; TAIL-NEXT: Decompose PragmaInfo into outer format

; Debug information: every level records the parameters of the debug trace
; at its head, before the calling-convention adjustment; levels 1 to 3 start
; the debug-value trace at the head of their body and verify it at the
; tail, level 0 does neither. The debug
; dump verifies and prints the trace even without debug information.
; RUN: kgenvekt -march=vekt -o %t.s %t.bc -optimize-level=nothing -enable-debug-info -debug-pass=Arguments 2>&1 >/dev/null \
; RUN:   | FileCheck --check-prefix=DBG0 %s
; RUN: kgenvekt -march=vekt -o %t.s %t.bc -optimize-level=default -enable-debug-info -debug-pass=Arguments 2>&1 >/dev/null \
; RUN:   | FileCheck --check-prefix=DBG1 %s
; RUN: kgenvekt -march=vekt -o %t.s %t.bc -optimize-level=speed -enable-debug-info -debug-pass=Arguments 2>&1 >/dev/null \
; RUN:   | FileCheck --check-prefix=DBG3 %s
; RUN: for l in nothing default size speed; do \
; RUN:   kgenvekt -march=vekt -o %t.s %t.bc -optimize-level=$l -enable-debug-info-dump -debug-pass=Arguments 2>&1 >/dev/null; \
; RUN: done | FileCheck --check-prefix=DUMP %s
; DBG0: Pass Arguments: {{.*}} -verify -remember-union-ref-function -bitcast-elimination -dbg-intrinsic-tracker -init-dbg-param-trace -adjust-cc -dce-inline-asm-function -insert-sync -simplifycfg -domtree {{.*}} -strip-dead-prototypes -cfi-call-inserter-pass{{$}}
; DBG1: Pass Arguments: {{.*}} -verify -remember-union-ref-function -bitcast-elimination -dbg-intrinsic-tracker -init-dbg-param-trace -adjust-cc -dce-inline-asm-function -insert-sync -dbg-intrinsic-tracker -init-dbg-reg-trace -simplifycfg -domtree {{.*}} -strip-dead-prototypes -cfi-call-inserter-pass -dbg-intrinsic-tracker -domtree -verify-dbg-reg-trace{{$}}
; DBG3: Pass Arguments: -tbaa {{.*}} -verify -remember-union-ref-function -bitcast-elimination -dbg-intrinsic-tracker -init-dbg-param-trace -adjust-cc -dce-inline-asm-function -insert-sync -dbg-intrinsic-tracker -init-dbg-reg-trace -simplifycfg -domtree {{.*}} -mergefunc -selectconversion -trans-opt-intrinsics -domtree -loops -trans-phi-to-select -cfi-call-inserter-pass -dbg-intrinsic-tracker -domtree -verify-dbg-reg-trace{{$}}
;
; With debug information, promotion runs inside the trace-keeping wrapper
; (it has no pass argument of its own), after the trace starts and the
; control-flow simplification.
; RUN: kgenvekt -march=vekt -o %t.s %t.bc -optimize-level=default -enable-debug-info -debug-pass=Structure 2>&1 >/dev/null \
; RUN:   | FileCheck --check-prefix=TRACED %s
; TRACED: initialyze debug register trace
; TRACED-NEXT: Simplify the CFG
; TRACED-NEXT: Dominator Tree Construction
; TRACED-NEXT: Promote Memory to Register
; DUMP-COUNT-4: Pass Arguments: {{.*}} -cfi-call-inserter-pass -domtree -loops -linearize-basic-block -dbg-intrinsic-tracker -domtree -verify-dbg-reg-trace -print-dbginfo{{$}}

; Level 1: loop unrolling brings loop simplification and LCSSA along.
; RUN: kgenvekt -march=vekt -o %t.s %t.bc -optimize-level=default -debug-pass=Arguments 2>&1 >/dev/null \
; RUN:   | FileCheck --check-prefix=O1 %s
; RUN: kgenvekt -march=vekt -o %t.s %t.bc -optimize-level=default -optimize-item-loop-unrolling -debug-pass=Arguments 2>&1 >/dev/null \
; RUN:   | FileCheck --check-prefix=O1-UNROLL %s
; O1: Pass Arguments: {{.*}} -globaldce -simplify-edge -switch-simplification -simplifycfg -dummy_module -dummy_module -domtree -basic-aa {{.*}} -dse -adce -simplifycfg
; O1-UNROLL: Pass Arguments: {{.*}} -globaldce -simplify-edge -switch-simplification -simplifycfg -dummy_module {{.*}} -loop-simplify -lcssa-verification -lcssa -dummy_module -domtree -basic-aa {{.*}} -dse -adce -simplifycfg

; Levels 2 and 3: -interprocedural-opts adds constant propagation and
; dead-argument elimination after global DCE, and argument promotion in
; front of the barrier that ends the inliner group.
; RUN: for l in size speed; do \
; RUN:   kgenvekt -march=vekt -o %t.s %t.bc -optimize-level=$l -debug-pass=Arguments 2>&1 >/dev/null; \
; RUN:   kgenvekt -march=vekt -o %t.s %t.bc -optimize-level=$l -interprocedural-opts -debug-pass=Arguments 2>&1 >/dev/null; \
; RUN: done | FileCheck --check-prefix=IPO %s
; IPO:      Pass Arguments: -tbaa {{.*}} -mem2reg -globaldce -domtree -loops -lcssa-verification -lcssa -simplify-edge -trans-switch-to-if -switch-simplification -domtree -loops -lcssa-verification -lcssa -simplifycfg -funcinfo-holder -domtree -loops -function-info-setter -dummy_module -domtree -basic-aa {{.*}} -jump-threading -simplifycfg -domtree -sroa
; IPO:      Pass Arguments: -tbaa {{.*}} -mem2reg -globaldce -ipsccp -deadargelim -domtree -loops -lcssa-verification -lcssa -simplify-edge -trans-switch-to-if -switch-simplification -domtree -loops -lcssa-verification -lcssa -simplifycfg -funcinfo-holder -domtree -loops -function-info-setter -basiccg -argpromotion -dummy_module -domtree {{.*}} -jump-threading -simplifycfg -domtree -sroa
; IPO:      Pass Arguments: -tbaa {{.*}} -mem2reg -globaldce -domtree -loops -lcssa-verification -lcssa -simplify-edge -trans-switch-to-if -switch-simplification -domtree -loops -lcssa-verification -lcssa -simplifycfg -funcinfo-holder -domtree -loops -function-info-setter -dummy_module -domtree -basic-aa {{.*}} -jump-threading -simplifycfg -domtree -sroa
; IPO:      Pass Arguments: -tbaa {{.*}} -mem2reg -globaldce -ipsccp -deadargelim -domtree -loops -lcssa-verification -lcssa -simplify-edge -trans-switch-to-if -switch-simplification -domtree -loops -lcssa-verification -lcssa -simplifycfg -funcinfo-holder -domtree -loops -function-info-setter -basiccg -argpromotion -dummy_module -domtree {{.*}} -jump-threading -simplifycfg -domtree -sroa

; The aggressive dead-code elimination runs twice by default, each behind a
; control-flow simplification and followed by another; once without, then
; the simplification.
; RUN: kgenvekt -march=vekt -o %t.s %t.bc -optimize-level=size -debug-pass=Arguments 2>&1 >/dev/null \
; RUN:   | FileCheck --check-prefix=TWICE %s
; RUN: kgenvekt -march=vekt -o %t.s %t.bc -optimize-level=size -enable-simplifycfg-and-adce-twice=false -debug-pass=Arguments 2>&1 >/dev/null \
; RUN:   | FileCheck --check-prefix=ONCE %s
; TWICE: -dse -simplifycfg -postdomtree -adce -simplifycfg -postdomtree -adce -strip-dead-prototypes
; ONCE: -dse -adce -simplifycfg -strip-dead-prototypes

; The family gates add loop canonicalisation: an LCSSA for the Orbo
; induction-variable narrowing, loop simplification and LCSSA for the Fenn
; loop transformation.
; RUN: kgenvekt -march=vekt -o %t.s %t.bc -optimize-level=size -enable-indvar-truncate-bit-width-opts-for-orb -debug-pass=Arguments 2>&1 >/dev/null \
; RUN:   | FileCheck --check-prefix=ORB %s
; RUN: kgenvekt -march=vekt -o %t.s %t.bc -optimize-level=speed -enable-loop-trans-for-lpslpe-for-fenn -debug-pass=Arguments 2>&1 >/dev/null \
; RUN:   | FileCheck --check-prefix=FENN %s
; ORB: -globaldce -domtree -loops -lcssa-verification -lcssa -simplify-edge -trans-switch-to-if -switch-simplification -domtree -loops -lcssa-verification -lcssa -lcssa -simplifycfg -funcinfo-holder -domtree -loops -function-info-setter -dummy_module -domtree -basic-aa
; FENN: -reassociate -simplifycfg -dummy_module -dummy_module -dummy_module -domtree -loops -loop-simplify -lcssa-verification -lcssa -dummy_module -domtree -basic-aa -aa -loops -scalar-evolution -da -loop-simplify -lcssa-verification -lcssa -dummy_module -simplifycfg -expand-divbyconst -dummy_module -domtree -loops -loop-simplify -simplify-condition -simplifycfg -domtree -basic-aa

; Barriers. Level 0 has one behind the inliner of -optimize-item-inline,
; level 1 one behind the inliner and one behind body suppression, levels 2
; and 3 one behind the inliner group and five more; -disable-inlining-alone
; drops the one behind the inliner.
; RUN: for a in "" -optimize-item-inline "-optimize-item-inline -disable-inlining-alone"; do \
; RUN:   for l in nothing default size speed; do \
; RUN:     echo "$l $a: `kgenvekt -march=vekt -o %t.s %t.bc -optimize-level=$l $a -debug-pass=Arguments 2>&1 >/dev/null | sed -n 1p | grep -o dummy_module | wc -l`"; \
; RUN:   done; \
; RUN: done | FileCheck --check-prefix=BARRIERS --match-full-lines %s
; BARRIERS:      nothing : 0
; BARRIERS-NEXT: default : 2
; BARRIERS-NEXT: size : 6
; BARRIERS-NEXT: speed : 6
; BARRIERS-NEXT: nothing -optimize-item-inline: 1
; BARRIERS-NEXT: default -optimize-item-inline: 2
; BARRIERS-NEXT: size -optimize-item-inline: 6
; BARRIERS-NEXT: speed -optimize-item-inline: 6
; BARRIERS-NEXT: nothing -optimize-item-inline -disable-inlining-alone: 0
; BARRIERS-NEXT: default -optimize-item-inline -disable-inlining-alone: 1
; BARRIERS-NEXT: size -optimize-item-inline -disable-inlining-alone: 5
; BARRIERS-NEXT: speed -optimize-item-inline -disable-inlining-alone: 5

target datalayout = "e-p:32:32-i64:32"

define i32 @sum(i32 %n) {
entry:
  br label %loop

loop:
  %i = phi i32 [ 0, %entry ], [ %next, %loop ]
  %next = add i32 %i, 1
  %more = icmp slt i32 %next, %n
  br i1 %more, label %loop, label %done

done:
  ret i32 %i
}

define internal i32 @callee(i32* %p) {
  %v = load i32, i32* %p
  ret i32 %v
}

define i32 @caller() {
  %x = alloca i32
  store i32 1, i32* %x
  %r = call i32 @callee(i32* %x)
  ret i32 %r
}
