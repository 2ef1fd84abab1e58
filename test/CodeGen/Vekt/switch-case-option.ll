; REQUIRES: kgen-as
; Option -case chooses the expansion of every switch: "auto" the cheapest
; by the cost model, "ifthen" always a chain of compares, "table" a table
; whenever the cost model may consider one (even when it is larger and
; slower), "binary" a binary search, which Vekt does not offer, so a chain.
; -optimize-size compares sizes instead of cycles.
; RUN: kgen-as %s -o %t.bc
; RUN: kgenvekt -march=vekt -verify-machineinstrs -o - %t.bc | FileCheck %s --check-prefixes=CHECK,AUTO
; RUN: kgenvekt -march=vekt -case=auto -o - %t.bc \
; RUN:   | FileCheck %s --check-prefixes=CHECK,AUTO
; RUN: kgenvekt -march=vekt -case=table -o - %t.bc \
; RUN:   | FileCheck %s --check-prefixes=CHECK,TABLE
; RUN: kgenvekt -march=vekt -case=ifthen -o - %t.bc \
; RUN:   | FileCheck %s --check-prefixes=CHECK,CHAIN
; RUN: kgenvekt -march=vekt -case=binary -o - %t.bc \
; RUN:   | FileCheck %s --check-prefixes=CHECK,CHAIN
; RUN: kgenvekt -march=vekt -case=table -case=ifthen -o - %t.bc \
; RUN:   | FileCheck %s --check-prefixes=CHECK,CHAIN
; RUN: kgenvekt -march=vekt -optimize-size -o - %t.bc \
; RUN:   | FileCheck %s --check-prefixes=CHECK,CHAIN

target datalayout = "e-p:32:32:32-i1:8:8-i8:8:8-i16:16:16-i32:32:32-i64:32:32-f32:32:32-f64:32:32-n32"

; Six cases over 0 to 9: the table is faster, the chain smaller.
; CHECK-LABEL: _dense:
; AUTO:        CMP #09H, R1
; AUTO-NEXT:   BGTU
; AUTO:        .swmov
; TABLE:       CMP #09H, R1
; TABLE-NEXT:  BGTU
; TABLE:       .swmov
; CHAIN-NOT:   .swmov
; CHAIN:       CMP #00H, R1
; CHAIN-NEXT:  BEQ
; CHAIN-COUNT-4: CMP #0{{[1-4]}}H, R1
; CHAIN:       CMP #09H, R1
; CHAIN-NEXT:  BNE
define i32 @dense(i32 %x) {
entry:
  switch i32 %x, label %def [
    i32 0, label %a
    i32 1, label %b
    i32 2, label %c
    i32 3, label %d
    i32 4, label %e
    i32 9, label %a
  ]
a:
  ret i32 1
b:
  ret i32 2
c:
  ret i32 3
d:
  ret i32 4
e:
  ret i32 5
def:
  ret i32 0
}

; Three cases: the chain is both faster and smaller, yet "table" makes a
; table.
; CHECK-LABEL: _three:
; AUTO-NOT:    .swmov
; AUTO:        CMP #02H, R1
; AUTO-NEXT:   BEQ
; TABLE:       CMP #02H, R1
; TABLE-NEXT:  BGTU
; TABLE:       .swmov
; CHAIN-NOT:   .swmov
; CHAIN:       CMP #02H, R1
; CHAIN-NEXT:  BEQ
; CHECK-LABEL: _sparse:
define i32 @three(i32 %x) {
entry:
  switch i32 %x, label %def [
    i32 0, label %a
    i32 1, label %b
    i32 2, label %c
  ]
a:
  ret i32 1
b:
  ret i32 2
c:
  ret i32 3
def:
  ret i32 0
}

; Cases too sparse for the target, and a switch on a constant, are chains
; whatever the option.
; CHECK-NOT:   .swmov
; CHECK:       CMP #0C8H, R1
; CHECK-LABEL: _constant:
; CHECK-NOT:   .swmov
; CHECK:       .END
define i32 @sparse(i32 %x) {
entry:
  switch i32 %x, label %def [
    i32 0, label %a
    i32 100, label %b
    i32 200, label %c
  ]
a:
  ret i32 1
b:
  ret i32 2
c:
  ret i32 3
def:
  ret i32 0
}

define i32 @constant() {
entry:
  switch i32 3, label %def [
    i32 0, label %a
    i32 1, label %b
    i32 2, label %c
    i32 3, label %d
  ]
a:
  ret i32 1
b:
  ret i32 2
c:
  ret i32 3
d:
  ret i32 4
def:
  ret i32 0
}
