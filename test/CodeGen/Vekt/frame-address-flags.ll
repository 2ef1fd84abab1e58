; REQUIRES: kgen-as
; The address of a frame object becomes an add when the frame is laid out,
; and the add writes the flags. An address that lives on into later blocks
; must therefore not be placed between the compare and the branch that reads
; its flags (found in SQLite's query planner): the machine verifier rejected
; the flags use as undefined.
; RUN: kgen-as %s -o %t.bc
; RUN: kgenvekt -march=vekt -optimize-level=nothing -verify-machineinstrs -o - %t.bc | FileCheck %s
; RUN: kgenvekt -march=vekt -optimize-level=default -verify-machineinstrs -o - %t.bc | FileCheck %s
; RUN: kgenvekt -march=vekt -optimize-level=size -verify-machineinstrs -o - %t.bc | FileCheck %s
; RUN: kgenvekt -march=vekt -optimize-level=speed -verify-machineinstrs -o - %t.bc | FileCheck %s
; RUN: kgenvekt -march=vekt -optimize-level=nothing -print-after=finalize-isel \
; RUN:   -o /dev/null %t.bc 2>&1 | FileCheck --check-prefix=MIR %s

target datalayout = "e-p:32:32:32-i1:8:8-i8:8:8-i16:16:16-i32:32:32-i64:32:32-f32:32:32-f64:32:32-n32"

%struct.builder = type { i32, i32* }

declare void @use(i32**)

; CHECK-LABEL: _address_across_branch:
; CHECK:       ADD #04H, R0, R{{[0-9]+}}
; CHECK-NOT:   ADD
; CHECK:       CMP #00H,
; CHECK-NOT:   ADD
; CHECK:       B{{EQ|NE}}
; MIR: LEA_I_F_R 4, %stack.0.b, implicit-def dead $flags
define void @address_across_branch(i32* %p) {
  %b = alloca %struct.builder, align 4
  %field = getelementptr inbounds %struct.builder, %struct.builder* %b, i32 0, i32 1
  %v = load i32, i32* %p, align 4
  %c = icmp eq i32 %v, 0
  br i1 %c, label %join, label %other

other:
  store i32 0, i32* %p, align 4
  br label %join

join:
  store i32* null, i32** %field, align 4
  br i1 %c, label %done, label %call

call:
  call void @use(i32** %field)
  br label %done

done:
  ret void
}
