; REQUIRES: kgen-as
; The processor and feature listing and the values of the vekt- options.
; RUN: kgen-as %s -o %t.bc

; RUN: kgenvekt -march=vekt -mcpu=help -o %t.s %t.bc 2>&1 | FileCheck --check-prefix=CPUS %s
; RUN: kgenvekt -march=vekt -mattr=help -o %t.s %t.bc 2>&1 | FileCheck --check-prefix=CPUS %s
; CPUS:      Available CPUs for this target:
; CPUS:        vekthi - Select the vekthi processor.
; CPUS-NEXT:   vektlo - Select the vektlo processor.
; CPUS:      Available features for this target:
; CPUS:        sfpu   - Enable 32bit FPU.
; CPUS-NEXT:   vektlo - VEKTLO.

; Registers outside R8-R13 and unlisted enumeration values are refused by the
; option library.
; RUN: not kgenvekt -vekt-base-rom=R7 -march=vekt -o %t.s %t.bc 2>&1 | FileCheck --check-prefix=ROM %s
; ROM: for the --vekt-base-rom option: Cannot find option named 'R7'!
; RUN: not kgenvekt -vekt-instruction-set-architecture-version=4 -march=vekt -o %t.s %t.bc 2>&1 | FileCheck --check-prefix=ISA %s
; ISA: Cannot find option named '4'!
; RUN: not kgenvekt -vekt-fint_register=5 -march=vekt -o %t.s %t.bc 2>&1 | FileCheck --check-prefix=FINT %s
; FINT: Cannot find option named '5'!

; An address that is not a complete hexadecimal number, or that needs more
; than 32 bits, stops the run.
; RUN: kgenvekt -printerrormessage -vekt-base-addr-value=12G -march=vekt -o %t.s %t.bc 2>%t.err; echo "exit $?" >> %t.err
; RUN: FileCheck --check-prefix=ADDR %s < %t.err
; RUN: kgenvekt -printerrormessage -vekt-angu-regs-base-addr=0x1x -march=vekt -o %t.s %t.bc 2>%t.err; echo "exit $?" >> %t.err
; RUN: FileCheck --check-prefix=ADDR %s < %t.err
; RUN: kgenvekt -printerrormessage -vekt-base-addr-value=100000000 -march=vekt -o %t.s %t.bc 2>%t.err; echo "exit $?" >> %t.err
; RUN: FileCheck --check-prefix=ADDR %s < %t.err
; ADDR: Internal error : Failed to get base address.
; ADDR: exit 6

; Good values are accepted, the last occurrence winning.
; RUN: kgenvekt -vekt-base-addr-value=0x100 -vekt-base-addr-value=FFFF8000 -vekt-base-rom=R13 -vekt-base-rom=R8 -vekt-fint_register=4 -vekt-instruction-set-architecture-version=3 -march=vekt -mcpu=vektlo -mattr=+sfpu -o %t.s %t.bc

define void @f() {
  ret void
}
