; The code-generation order: the pragma composer first, the multiplication
; expansion after unreachable-block elimination, the selector, machine
; dead-code elimination after the dead stack-object eliminator at every
; level, the debug-value verifier after selection and again before allocation, live
; variables, PHI elimination, the two-address pass and implicit-definition
; processing in this order between the place-holder inserter and remover,
; the allocator, prologue insertion, the printer and the module's machine-code
; deleter last, with the option gates
; adding their passes at their places and -fast leaving out the
; post-allocation scheduler. Branch folding follows prologue insertion and
; the post-allocation scheduler at levels 1 to 3, neither at level 0 nor
; with -fast. The two-way branch scheduler follows the
; target's pre-emission passes at levels 1 to 3, neither at level 0 nor
; with -fast. The Vekt schedulers come with their options: the
; pre-allocation one first among the target's passes before allocation
; (except at level speed on ISA versions 2 and 3, whose superscalar kind is
; not available), the pre-emission one, dual-issue on ISA versions 2 and 3,
; right after the per-opcode selection. The post-indexed load
; creator and the floating compare separator follow the selector's block
; elimination, extension elimination
; opens the target's passes before allocation, the copy combiner and
; loop-head copy motion follow the place-holder remover, the loop aligner
; comes last before the printer unless -align-loops=false, and at level
; size tail-branch elimination runs in the emitter hook. The double-move
; expander follows the selector's block elimination and the ADD shortener
; the compare separator, followed at level speed with the DSP instructions
; on ISA versions 2 and 3 by the ACC1 allocation; the immediate-load selector comes last before the
; slot inserter only with a base-address register, preceded under -smap or
; -map by the base-address selection, and the undef-operand
; reallocation right after the place-holder remover, followed by the
; accumulator motion.
; RUN: kgen-as %s -o %t.bc
; RUN: kgenvekt -march=vekt -o /dev/null -debug-pass=Structure \
; RUN:   -machine-post-indexed-load %t.bc 2>&1 | FileCheck %s --check-prefix=POSTINC
; RUN: kgenvekt -march=vekt -o /dev/null -debug-pass=Structure %t.bc 2>&1 \
; RUN:   | FileCheck %s --check-prefixes=ORDER,PLAIN,BRANCH
; RUN: kgenvekt -march=vekt -o /dev/null -debug-pass=Structure \
; RUN:   -optimize-level=nothing %t.bc 2>&1 | FileCheck %s --check-prefixes=ORDER,PLAIN
; RUN: kgenvekt -march=vekt -o /dev/null -debug-pass=Structure \
; RUN:   -optimize-level=size %t.bc 2>&1 \
; RUN:   | FileCheck %s --check-prefixes=ORDER,PLAIN,BRANCH,TAIL
; RUN: kgenvekt -march=vekt -o /dev/null -debug-pass=Structure \
; RUN:   -align-loops=false %t.bc 2>&1 | FileCheck %s --check-prefix=NOALIGN
; RUN: kgenvekt -march=vekt -o /dev/null -debug-pass=Structure \
; RUN:   -optimize-level=speed %t.bc 2>&1 \
; RUN:   | FileCheck %s --check-prefixes=ORDER,PLAIN,BRANCH
; RUN: kgenvekt -march=vekt -o /dev/null -debug-pass=Structure \
; RUN:   -perform-licm -perform-cse -enable-sinking -enable-exception \
; RUN:   -enable-peephole-opt \
; RUN:   -print-isel-input -disable-post-RA-scheduler=false %t.bc 2>&1 \
; RUN:   | FileCheck %s --check-prefixes=ORDER,GATES,BRANCH
; RUN: kgenvekt -march=vekt -o /dev/null -debug-pass=Structure -fast \
; RUN:   -disable-post-RA-scheduler=false %t.bc 2>&1 \
; RUN:   | FileCheck %s --check-prefixes=ORDER,PLAIN
; RUN: kgenvekt -march=vekt -o /dev/null -debug-pass=Structure \
; RUN:   -prera-instruction-scheduling -preemit-instruction-scheduling %t.bc \
; RUN:   2>&1 | FileCheck %s --check-prefixes=ORDER,SCHED,EMIT,BRANCH
; RUN: kgenvekt -march=vekt -o /dev/null -debug-pass=Structure \
; RUN:   -prera-instruction-scheduling -preemit-instruction-scheduling \
; RUN:   -optimize-level=speed -vekt-instruction-set-architecture-version=2 \
; RUN:   %t.bc 2>&1 | FileCheck %s --check-prefixes=ORDER,PLAIN,EMIT,BRANCH
; Block splitting comes right after unreachable-block elimination, only
; when asked for.
; RUN: kgenvekt -march=vekt -o /dev/null -debug-pass=Structure \
; RUN:   -enable-split-block-per-instruction %t.bc 2>&1 \
; RUN:   | FileCheck %s --check-prefixes=ORDER,PLAIN,BRANCH,SPLIT
; The tail-call flag setter comes with -tailcallopt, in front of selection.
; RUN: kgenvekt -march=vekt -o /dev/null -debug-pass=Structure -tailcallopt \
; RUN:   %t.bc 2>&1 | FileCheck %s --check-prefixes=ORDER,PLAIN,BRANCH,TAILCALL
; RUN: kgenvekt -march=vekt -o /dev/null -debug-pass=Structure \
; RUN:   -vekt-base-addr-reg=R13 %t.bc 2>&1 \
; RUN:   | FileCheck %s --check-prefixes=ORDER,PLAIN,BRANCH,BASEREG
; RUN: kgenvekt -march=vekt -o /dev/null -debug-pass=Structure -smap \
; RUN:   -prera-instruction-scheduling -vekt-base-addr-reg=R13 %t.bc 2>&1 \
; RUN:   | FileCheck %s --check-prefix=MAPSEL
; RUN: kgenvekt -march=vekt -o /dev/null -debug-pass=Structure -smap \
; RUN:   -optimize-level=nothing %t.bc 2>&1 | FileCheck %s --check-prefix=MAPSEL0
; RUN: kgenvekt -march=vekt -o /dev/null -debug-pass=Structure \
; RUN:   -optimize-level=speed -vekt-use-dsp-instructions \
; RUN:   -vekt-instruction-set-architecture-version=3 %t.bc 2>&1 \
; RUN:   | FileCheck %s --check-prefixes=ORDER,PLAIN,BRANCH,ACC1
; RUN: kgenvekt -march=vekt -o /dev/null -debug-pass=Structure \
; RUN:   -optimize-level=default -vekt-use-dsp-instructions \
; RUN:   -vekt-instruction-set-architecture-version=3 %t.bc 2>&1 \
; RUN:   | FileCheck %s --check-prefixes=ORDER,PLAIN,BRANCH

; The code-generation pass manager is the second one.
; ORDER:       Pass Arguments:
; ORDER:       Pass Arguments:
; ORDER:       Compose PragmaInfo into inner format
; GATES:       Lower invoke and unwind
; ORDER:       Remove unreachable blocks from the CFG
; SPLIT-NEXT:  Split block per instruction
; PLAIN-NOT:   Split block per instruction
; ORDER:       Mul-by-const Expansion Pass
; TAILCALL:    Tail-call flag setter
; PLAIN-NOT:   Tail-call flag setter
; GATES:       Print Function IR
; ORDER:       Switch lowering by cost model
; ORDER:       Vekt DAG to DAG Instruction Selection
; ORDER-NEXT:  Finalize ISel and expand pseudo-instructions
; ORDER-NEXT:  Unreachable machine basic block elimination
; ORDER-NEXT:  Vekt Post ISel Instruction Expander
; ORDER-NEXT:  Machine post-indexed load creator
; POSTINC:      Unreachable machine basic block elimination
; POSTINC-NEXT: Vekt Post ISel Instruction Expander
; POSTINC-NEXT: MachineDominator Tree Construction
; POSTINC-NEXT: MachinePostDominator Tree Construction
; POSTINC-NEXT: Machine post-indexed load creator
; ORDER-NEXT:  Sparates float comparison and move from fpu status word.
; ORDER-NEXT:  Vekt ADD_I32/S*_R instruction shortener
; ACC1-NEXT:   MachineDominator Tree Construction
; ACC1-NEXT:   Machine Natural Loop Construction
; ACC1-NEXT:   Vekt register allocation pass for ACC1
; ORDER-NOT:   Vekt register allocation pass for ACC1
; ORDER-NEXT:  Dead stack object eliminator
; ORDER-NEXT:  Machine Dead Code Elimination
; ORDER-NEXT:  Switch case block alignment
; ORDER-NEXT:  MachineDominator Tree Construction
; ORDER-NEXT:  Machine DbgValue Modifier
; PLAIN-NOT:   Peephole Optimizations
; GATES:       Peephole Optimizations
; PLAIN-NOT:   Machine Loop Invariant Code Motion
; GATES:       Machine Loop Invariant Code Motion
; GATES:       Machine Common Subexpression Elimination
; GATES:       Machine code sinking
; ORDER:       Machine Sign/Zero Extension Elimination Pass
; SCHED:       Pre RA Instruction Scheduler for Vekt
; PLAIN-NOT:   Pre RA Instruction Scheduler for Vekt
; BASEREG-NEXT: Vekt immediate load instruction selector
; ORDER-NOT:   Vekt base address selection pass for linearscan
; ORDER-NOT:   Vekt immediate load instruction selector
; MAPSEL:      Machine Sign/Zero Extension Elimination Pass
; MAPSEL:      Pre RA Instruction Scheduler for Vekt
; MAPSEL-NEXT: Vekt base address selection pass for linearscan
; MAPSEL-NEXT: Vekt immediate load instruction selector
; MAPSEL-NEXT: spill restore slot inserter pass.
; MAPSEL0:     Machine Sign/Zero Extension Elimination Pass
; MAPSEL0-NEXT: Vekt base address selection pass for linearscan
; MAPSEL0-NEXT: spill restore slot inserter pass.
; ORDER:       spill restore slot inserter pass.
; ORDER:       Machine DbgValue Modifier
; ORDER:       Live Variable Analysis
; ORDER-NEXT:  Eliminate PHI nodes for register allocation
; ORDER-NEXT:  Two-Address instruction pass
; ORDER-NEXT:  Process Implicit Definitions
; ORDER:       Simple Register Coalescing
; ORDER-NEXT:  Debug Value Dropper
; ORDER:       Greedy Register Allocator
; ORDER:       Post-RA pseudo instruction expansion pass
; ORDER-NEXT:  Place Holder Remover Pass
; ORDER-NEXT:  Vekt reallocate to undefined operand pass
; ORDER-NEXT:  Vekt LICM for ACC0 pass
; ORDER-NEXT:  Copy Combiner
; ORDER:       Loop-Head Copy Motion
; ORDER-NEXT:  Call frame size analysis
; ORDER-NEXT:  Stack Pointer Offset Adjuster
; ORDER-NEXT:  Prolog/Epilog Insertion & Frame Finalization
; PLAIN-NOT:   Post RA top-down list latency scheduler
; GATES:       Post RA top-down list latency scheduler
; BRANCH-NEXT: Control Flow Optimizer
; ORDER-NEXT:  Analyze Machine Code For Garbage Collection
; ORDER-NEXT:  Vekt MachineInstruction Selection
; EMIT-NEXT:   Vekt pre-emit top down instruction scheduler
; BRANCH-NEXT: MachineDominator Tree Construction
; BRANCH-NEXT: Machine Natural Loop Construction
; BRANCH-NEXT: Two-way branch scheduler
; ORDER:       Loop aligner
; TAIL-NEXT:   Machine tail branch elimination pass
; ORDER-NEXT:  Vekt Assembly Printer
; ORDER-NEXT:  Free MachineFunction
; ORDER-NEXT:  Machine Code Deleter for module
; ORDER-EMPTY:
; NOALIGN:     Vekt MachineInstruction Selection
; NOALIGN-NOT: Loop aligner
; NOALIGN:     Vekt Assembly Printer

target datalayout = "e-p:32:32:32-i1:8:8-i8:8:8-i16:16:16-i32:32:32-i64:32:32-f32:32:32-f64:32:32-n32"

define i32 @f(i32 %a) {
  ret i32 %a
}
