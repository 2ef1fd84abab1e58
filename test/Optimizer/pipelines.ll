; The pass structure of each optimisation level, as far as its passes exist.
; Level 3 adds one instruction combining (O3) to level 2.

; REQUIRES: kgen-as
; RUN: kgen-as %s -o %t.bc
; RUN: kgenvekt -march=vekt -o %t.s %t.bc -optimize-level=nothing -debug-pass=Structure 2>%t.0 >/dev/null
; RUN: kgenvekt -march=vekt -o %t.s %t.bc -optimize-level=default -debug-pass=Structure 2>%t.1 >/dev/null
; RUN: kgenvekt -march=vekt -o %t.s %t.bc -optimize-level=size -debug-pass=Structure 2>%t.2 >/dev/null
; RUN: kgenvekt -march=vekt -o %t.s %t.bc -optimize-level=speed -debug-pass=Structure 2>%t.3 >/dev/null

; The default level is "default".
; RUN: kgenvekt -march=vekt -o %t.s %t.bc -debug-pass=Structure 2>&1 >/dev/null | diff - %t.1

; END, or the code generator's listing, follows the optimiser's listing.
; RUN: for f in %t.0 %t.1 %t.2 %t.3; do echo END >> $f; done
; RUN: FileCheck --check-prefix=O0 --match-full-lines %s < %t.0
; RUN: FileCheck --check-prefix=O1 --match-full-lines %s < %t.1
; RUN: FileCheck --check-prefix=O23 --match-full-lines %s < %t.2
; RUN: FileCheck --check-prefixes=O23,O3 --match-full-lines %s < %t.3

target datalayout = "e-p:32:32-i64:32"

define i32 @sum(i32 %n) {
entry:
  %acc = alloca i32
  store i32 0, i32* %acc
  br label %loop

loop:
  %i = phi i32 [ 0, %entry ], [ %next, %loop ]
  %old = load i32, i32* %acc
  %new = add i32 %old, %i
  store i32 %new, i32* %acc
  %next = add i32 %i, 1
  %more = icmp slt i32 %next, %n
  br i1 %more, label %loop, label %done

done:
  %r = load i32, i32* %acc
  ret i32 %r
}

define i32 @main() {
  %r = call i32 @sum(i32 4)
  ret i32 %r
}

; O0: Pass Arguments: {{.*}}
; O0-NEXT: Assumption Cache Tracker
; O0-NEXT: Target Library Information
; O0-NEXT:   ModulePass Manager
; O0-NEXT:     FunctionPass Manager
; O0-NEXT:       Module Verifier
; O0-NEXT:       Remember union ref function
; O0-NEXT:     Compose PragmaInfo into inner format
; O0-NEXT:     FunctionPass Manager
; O0-NEXT:       Eliminate bitcast instruction for call instruction.
; O0-NEXT:     Transform caller/callee to adjust Calling Convention
; O0-NEXT:     Dead Code Elimination Inline ASM Function
; O0-NEXT:     Insert Syncronizing Process Pass
; O0-NEXT:     FunctionPass Manager
; O0-NEXT:       Simplify the CFG
; O0-NEXT:       Dominator Tree Construction
; O0-NEXT:       Promote Memory to Register
; O0-NEXT:       Basic Alias Analysis (stateless AA impl)
; O0-NEXT:       Function Alias Analysis Results
; O0-NEXT:       Post-Dominator Tree Construction
; O0-NEXT:       Memory SSA
; O0-NEXT:       Natural Loop Information
; O0-NEXT:       Dead Store Elimination
; O0-NEXT:       Aggressive Dead Code Elimination
; O0-NEXT:     Strip Unused Function Prototypes
; O0-NEXT:     Insert CFI Call Instruction
; O0-NEXT: {{END|Pass Arguments:.*}}

; O1: Pass Arguments: {{.*}}
; O1-NEXT: External Alias Analysis
; O1-NEXT: Assumption Cache Tracker
; O1-NEXT: Target Library Information
; O1-NEXT:   ModulePass Manager
; O1-NEXT:     FunctionPass Manager
; O1-NEXT:       Module Verifier
; O1-NEXT:       Remember union ref function
; O1-NEXT:     Compose PragmaInfo into inner format
; O1-NEXT:     FunctionPass Manager
; O1-NEXT:       Eliminate bitcast instruction for call instruction.
; O1-NEXT:     Transform caller/callee to adjust Calling Convention
; O1-NEXT:     Dead Code Elimination Inline ASM Function
; O1-NEXT:     Insert Syncronizing Process Pass
; O1-NEXT:     FunctionPass Manager
; O1-NEXT:       Simplify the CFG
; O1-NEXT:       Dominator Tree Construction
; O1-NEXT:       Promote Memory to Register
; O1-NEXT:     Dead Global Elimination
; O1-NEXT:     FunctionPass Manager
; O1-NEXT:       Combine redundant instructions
; O1-NEXT:       Simplify Edge For Switch Simplification
; O1-NEXT:       Simplify the switch
; O1-NEXT:       Simplify the CFG
; O1-NEXT:     Dummy Module
; O1-NEXT:     FunctionPass Manager
; O1-NEXT:       FreezeInst Elimination Pass
; O1-NEXT:       Combine redundant instructions
; O1-NEXT:     Dummy Module
; O1-NEXT:     FunctionPass Manager
; O1-NEXT:       Flow-Sensitive Alias Analysis
; O1-NEXT:       Combine redundant instructions
; O1-NEXT:       Combine redundant instructions
; O1-NEXT:       Dominator Tree Construction
; O1-NEXT:       Basic Alias Analysis (stateless AA impl)
; O1-NEXT:       Function Alias Analysis Results
; O1-NEXT:       Post-Dominator Tree Construction
; O1-NEXT:       Memory SSA
; O1-NEXT:       Natural Loop Information
; O1-NEXT:       Dead Store Elimination
; O1-NEXT:       Aggressive Dead Code Elimination
; O1-NEXT:       Simplify the CFG
; O1-NEXT:     Strip Unused Function Prototypes
; O1-NEXT:     Insert CFI Call Instruction
; O1-NEXT: {{END|Pass Arguments:.*}}

; O23: Pass Arguments: {{.*}}
; O23-NEXT: Type-Based Alias Analysis
; O23-NEXT: Assumption Cache Tracker
; O23-NEXT: Target Library Information
; O23-NEXT: Target Transform Information
; O23-NEXT: Profile summary info
; O23-NEXT: External Alias Analysis
; O23-NEXT:   ModulePass Manager
; O23-NEXT:     FunctionPass Manager
; O23-NEXT:       Module Verifier
; O23-NEXT:       Remember union ref function
; O23-NEXT:     Compose PragmaInfo into inner format
; O23-NEXT:     FunctionPass Manager
; O23-NEXT:       Eliminate bitcast instruction for call instruction.
; O23-NEXT:     Transform caller/callee to adjust Calling Convention
; O23-NEXT:     Dead Code Elimination Inline ASM Function
; O23-NEXT:     Insert Syncronizing Process Pass
; O23-NEXT:     FunctionPass Manager
; O23-NEXT:       Simplify the CFG
; O23-NEXT:       Dominator Tree Construction
; O23-NEXT:       Promote Memory to Register
; O23-NEXT:     Dead Global Elimination
; O23-NEXT:     FunctionPass Manager
; O23-NEXT:       TransShiftToSwitch Pass
; O23-NEXT:       Combine redundant instructions
; O23-NEXT:       Dominator Tree Construction
; O23-NEXT:       Natural Loop Information
; O23-NEXT:       LCSSA Verifier
; O23-NEXT:       Loop-Closed SSA Form Pass
; O23-NEXT:       Simplify Edge For Switch Simplification
; O23-NEXT:       TransSwitchToIf Pass
; O23-NEXT:       Simplify the switch
; O23-NEXT:       Dominator Tree Construction
; O23-NEXT:       Natural Loop Information
; O23-NEXT:       LCSSA Verifier
; O23-NEXT:       Loop-Closed SSA Form Pass
; O23-NEXT:       Simplify the CFG
; O23-NEXT:     Function Info Holder for Inliner
; O23-NEXT:     FunctionPass Manager
; O23-NEXT:       Dominator Tree Construction
; O23-NEXT:       Natural Loop Information
; O23-NEXT:       Function Info Setter
; O23-NEXT:     Dummy Module
; O23-NEXT:     FunctionPass Manager
; O23-NEXT:       Combine redundant instructions
; O23-NEXT:       Dominator Tree Construction
; O23-NEXT:       Basic Alias Analysis (stateless AA impl)
; O23-NEXT:       Function Alias Analysis Results
; O23-NEXT:       Lazy Value Information Analysis
; O23-NEXT:       Jump Threading
; O23-NEXT:       Simplify the CFG
; O23-NEXT:       Dominator Tree Construction
; O23-NEXT:       SROA
; O23-NEXT:       FreezeInst Elimination Pass
; O23-NEXT:       Combine redundant instructions
; O23-NEXT:       Basic Alias Analysis (stateless AA impl)
; O23-NEXT:       Function Alias Analysis Results
; O23-NEXT:       Lazy Value Information Analysis
; O23-NEXT:       Jump Threading
; O23-NEXT:       Basic Alias Analysis (stateless AA impl)
; O23-NEXT:       Function Alias Analysis Results
; O23-NEXT:       Natural Loop Information
; O23-NEXT:       Lazy Branch Probability Analysis
; O23-NEXT:       Lazy Block Frequency Analysis
; O23-NEXT:       Optimization Remark Emitter
; O23-NEXT:       Tail Call Elimination
; O23-NEXT:       Simplify the CFG
; O23-NEXT:       Reassociate expressions
; O23-NEXT:       Simplify the CFG
; O23-NEXT:     Dummy Module
; O23-NEXT:     FunctionPass Manager
; O23-NEXT:       Flow-Sensitive Alias Analysis
; O23-NEXT:     Dummy Module
; O23-NEXT:     FunctionPass Manager
; O23-NEXT:       Combine redundant instructions
; O23-NEXT:     Dummy Module
; O23-NEXT:     FunctionPass Manager
; O23-NEXT:       Dominator Tree Construction
; O23-NEXT:       Basic Alias Analysis (stateless AA impl)
; O23-NEXT:       Function Alias Analysis Results
; O23-NEXT:       Natural Loop Information
; O23-NEXT:       Scalar Evolution Analysis
; O23-NEXT:       Dependence Analysis
; O3-NEXT:       Combine redundant instructions
; O23-NEXT:       Canonicalize natural loops
; O23-NEXT:       LCSSA Verifier
; O23-NEXT:       Loop-Closed SSA Form Pass
; O23-NEXT:     Dummy Module
; O23-NEXT:     FunctionPass Manager
; O23-NEXT:       Simplify the CFG
; O23-NEXT:       Combine redundant instructions
; O23-NEXT:       DivByConstExpansion
; O23-NEXT:     Dummy Module
; O23-NEXT:     FunctionPass Manager
; O23-NEXT:       Flow-Sensitive Alias Analysis
; O23-NEXT:       Dominator Tree Construction
; O23-NEXT:       Natural Loop Information
; O23-NEXT:       Canonicalize natural loops
; O23-NEXT:       SimplifyCondition Function
; O23-NEXT:       Combine redundant instructions
; O23-NEXT:       Simplify the CFG
; O23-NEXT:       Combine redundant instructions
; O23-NEXT:       Dominator Tree Construction
; O23-NEXT:       Basic Alias Analysis (stateless AA impl)
; O23-NEXT:       Function Alias Analysis Results
; O23-NEXT:       Lazy Value Information Analysis
; O23-NEXT:       Jump Threading
; O23-NEXT:       Basic Alias Analysis (stateless AA impl)
; O23-NEXT:       Function Alias Analysis Results
; O23-NEXT:       Post-Dominator Tree Construction
; O23-NEXT:       Memory SSA
; O23-NEXT:       Natural Loop Information
; O23-NEXT:       Dead Store Elimination
; O23-NEXT:       Simplify the CFG
; O23-NEXT:       Post-Dominator Tree Construction
; O23-NEXT:       Aggressive Dead Code Elimination
; O23-NEXT:       Simplify the CFG
; O23-NEXT:       Post-Dominator Tree Construction
; O23-NEXT:       Aggressive Dead Code Elimination
; O23-NEXT:     Strip Unused Function Prototypes
; O23-NEXT:     FunctionPass Manager
; O23-NEXT:       Dominator Tree Construction
; O23-NEXT:       Early CSE
; O23-NEXT:       Simplify nested triangular branches.
; O23-NEXT:       Simplify the CFG
; O23-NEXT:       Dominator Tree Construction
; O23-NEXT:       Natural Loop Information
; O23-NEXT:       Linearize Function has BasicBlocks
; O23-NEXT:     Merge Functions
; O23-NEXT:     FunctionPass Manager
; O23-NEXT:       Conversion to SelectInst.
; O23-NEXT:       TransOptIntrinsics
; O23-NEXT:       Dominator Tree Construction
; O23-NEXT:       Natural Loop Information
; O23-NEXT:       Transform phi to select
; O23-NEXT:     Insert CFI Call Instruction
; O23-NEXT: {{END|Pass Arguments:.*}}
