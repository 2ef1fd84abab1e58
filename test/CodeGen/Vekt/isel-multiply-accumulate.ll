; REQUIRES: kgen-as
; With the DSP instructions at the speed level, sums of 16-bit products go
; through the accumulator where the saving pays for reading it back: one
; unit per product beyond the first, one per sign extension made
; unnecessary.
; RUN: kgen-as %s -o %t.bc
; RUN: kgenvekt -march=vekt -optimize-level=speed -vekt-use-dsp-instructions \
; RUN:   -o - %t.bc | FileCheck %s
; RUN: kgenvekt -march=vekt -optimize-level=size -vekt-use-dsp-instructions \
; RUN:   -o - %t.bc | FileCheck %s --check-prefix=NOMAC
; RUN: kgenvekt -march=vekt -optimize-level=speed -o - %t.bc \
; RUN:   | FileCheck %s --check-prefix=NOMAC

target datalayout = "e-p:32:32:32-i1:8:8-i8:8:8-i16:16:16-i32:32:32-i64:32:32-f32:32:32-f64:32:32-n32"

; a*b + c*d with every factor a sign extension in register: the extensions
; go, the sum is read from the accumulator.
; CHECK-LABEL: _pair_of_extensions:
; CHECK-NOT:  MOV.W
; CHECK:      MULLO
; CHECK-NEXT: MACLO
; CHECK-NEXT: MVFACMI R1
; CHECK-NEXT: RTS
; NOMAC-LABEL: _pair_of_extensions:
; NOMAC-NOT:  MULLO
; NOMAC:      RTS
define i32 @pair_of_extensions(i32 %a, i32 %b, i32 %c, i32 %d) {
  %a0 = trunc i32 %a to i16
  %b0 = trunc i32 %b to i16
  %c0 = trunc i32 %c to i16
  %d0 = trunc i32 %d to i16
  %a1 = sext i16 %a0 to i32
  %b1 = sext i16 %b0 to i32
  %c1 = sext i16 %c0 to i32
  %d1 = sext i16 %d0 to i32
  %m1 = mul i32 %a1, %b1
  %m2 = mul i32 %c1, %d1
  %s = add i32 %m1, %m2
  ret i32 %s
}

; Loaded halves save nothing on the extension: two products are not worth
; it, three are.
; CHECK-LABEL: _pair_of_loads:
; CHECK-NOT:  MULLO
; CHECK:      ADD
; CHECK-LABEL: _three_loads:
; CHECK:      MULLO
; CHECK-NEXT: MACLO
; CHECK-NEXT: MACLO
; CHECK-NEXT: MVFACMI R1
define i32 @pair_of_loads(i16* %p) {
  %p1 = getelementptr i16, i16* %p, i32 1
  %p2 = getelementptr i16, i16* %p, i32 2
  %p3 = getelementptr i16, i16* %p, i32 3
  %v0 = load i16, i16* %p
  %v1 = load i16, i16* %p1
  %v2 = load i16, i16* %p2
  %v3 = load i16, i16* %p3
  %e0 = sext i16 %v0 to i32
  %e1 = sext i16 %v1 to i32
  %e2 = sext i16 %v2 to i32
  %e3 = sext i16 %v3 to i32
  %m1 = mul i32 %e0, %e1
  %m2 = mul i32 %e2, %e3
  %s = add i32 %m1, %m2
  ret i32 %s
}
define i32 @three_loads(i16* %p) {
  %p1 = getelementptr i16, i16* %p, i32 1
  %p2 = getelementptr i16, i16* %p, i32 2
  %p3 = getelementptr i16, i16* %p, i32 3
  %p4 = getelementptr i16, i16* %p, i32 4
  %p5 = getelementptr i16, i16* %p, i32 5
  %v0 = load i16, i16* %p
  %v1 = load i16, i16* %p1
  %v2 = load i16, i16* %p2
  %v3 = load i16, i16* %p3
  %v4 = load i16, i16* %p4
  %v5 = load i16, i16* %p5
  %e0 = sext i16 %v0 to i32
  %e1 = sext i16 %v1 to i32
  %e2 = sext i16 %v2 to i32
  %e3 = sext i16 %v3 to i32
  %e4 = sext i16 %v4 to i32
  %e5 = sext i16 %v5 to i32
  %m1 = mul i32 %e0, %e1
  %m2 = mul i32 %e2, %e3
  %m3 = mul i32 %e4, %e5
  %s1 = add i32 %m1, %m2
  %s2 = add i32 %s1, %m3
  ret i32 %s2
}

; A chain that starts from another value: the accumulated products are
; added to it at the end.
; CHECK-LABEL: _chain_onto_value:
; CHECK:      MULLO
; CHECK-NEXT: MACLO
; CHECK-NEXT: MVFACMI [[R:R[0-9]+]]
; CHECK:      ADD
; CHECK:      RTS
define i32 @chain_onto_value(i32 %x, i32 %a, i32 %b, i32 %c) {
  %a0 = trunc i32 %a to i16
  %b0 = trunc i32 %b to i16
  %c0 = trunc i32 %c to i16
  %x0 = trunc i32 %x to i16
  %a1 = sext i16 %a0 to i32
  %b1 = sext i16 %b0 to i32
  %c1 = sext i16 %c0 to i32
  %x1 = sext i16 %x0 to i32
  %m1 = mul i32 %a1, %b1
  %m2 = mul i32 %c1, %x1
  %s1 = add i32 %m1, %x
  %s2 = add i32 %m2, %s1
  ret i32 %s2
}

; Zero-extended halves are not signed 16-bit factors.
; CHECK-LABEL: _unsigned_halves:
; CHECK-NOT:  MULLO
; CHECK:      RTS
define i32 @unsigned_halves(i32 %a, i32 %b, i32 %c, i32 %d) {
  %a1 = and i32 %a, 65535
  %b1 = and i32 %b, 65535
  %c1 = and i32 %c, 65535
  %d1 = and i32 %d, 65535
  %m1 = mul i32 %a1, %b1
  %m2 = mul i32 %c1, %d1
  %s = add i32 %m1, %m2
  ret i32 %s
}
