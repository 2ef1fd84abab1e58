; A frozen undefined value gives all its uses the same value, at every
; optimisation level: (u + 7) - (u + 5) is 2 whatever u is, with the two
; additions in different blocks and a third use across a call.
; RUN: kgen-as %s -o %t.bc
; RUN: for l in nothing default size speed; do \
; RUN:   kgenvekt -march=vekt -optimize-level=$l -o %t.$l.s %t.bc && \
; RUN:   { kgen-vektsim %t.$l.s; echo "exit $?"; } > %t.$l.out && \
; RUN:   FileCheck %s < %t.$l.out || exit 1; \
; RUN: done
; No freeze is left for selection to see.
; RUN: kgenvekt -march=vekt -optimize-level=nothing -print-isel-input -o /dev/null %t.bc 2>&1 | FileCheck --check-prefix=ISEL %s

; CHECK: 22
; CHECK-NEXT: exit 2
; ISEL: Final LLVM Code input to ISel
; ISEL-NOT: freeze

target datalayout = "e-p:32:32:32-i1:8:8-i8:8:8-i16:16:16-i32:32:32-i64:32:32-f32:32:32-f64:32:32-n32"

declare i32 @putchar(i32)

define internal void @print_digit(i32 %d) noinline {
  %c = add i32 %d, 48
  %r = call i32 @putchar(i32 %c)
  ret void
}

define i32 @main() {
entry:
  %u = freeze i32 undef
  %a = add i32 %u, 5
  br label %next

next:
  %b = add i32 %u, 7
  %d = sub i32 %b, %a
  call void @print_digit(i32 %d)
  %e = sub i32 %u, %a
  %f = add i32 %e, 7
  call void @print_digit(i32 %f)
  %nl = call i32 @putchar(i32 10)
  ret i32 %d
}
