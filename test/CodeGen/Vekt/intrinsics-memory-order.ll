; The bit set, clear and invert of a byte in memory read and write that byte:
; they carry its memory operand and keep their place among the loads and
; stores around them. Set and clear at fixed addresses share a base register
; with the other accesses of the same object.
; RUN: kgen-as %s -o %t.bc
; RUN: kgenvekt -march=vekt -optimize-level=speed -o - %t.bc | FileCheck %s
; RUN: kgenvekt -march=vekt -o - %t.bc | FileCheck %s
; RUN: kgenvekt -march=vekt -optimize-level=speed -print-after=finalize-isel \
; RUN:   -o /dev/null %t.bc 2>&1 | FileCheck %s --check-prefix=MIR

target datalayout = "e-p:32:32:32-i1:8:8-i8:8:8-i16:16:16-i32:32:32-i64:32:32-f32:32:32-f64:32:32-n32"

declare void @llvm.vekt.bset(i8*, i32)
declare void @llvm.vekt.bclr(i8*, i32)
declare void @llvm.vekt.bnot(i8*, i32)

@g = global i8 0, section "B,L,B,4"

; CHECK-LABEL: _store_set_load:
; CHECK:         MOV.B R2, [R1]
; CHECK-NEXT:    BSET #03H, [R1].B
; CHECK-NEXT:    MOVU.B [R1], R1
; MIR-LABEL: Machine code for function store_set_load:
; MIR:           MOV_B_R_Mr {{.*}} :: (store (s8) into %ir.p)
; MIR-NEXT:      BSET_I3_MrB 3, {{.*}} :: (load store (s8) on %ir.p)
; MIR-NEXT:      MOVU_B_Mr_R {{.*}} :: (load (s8) from %ir.p)
define i32 @store_set_load(i8* %p, i8 zeroext %v) {
  store i8 %v, i8* %p
  call void @llvm.vekt.bset(i8* %p, i32 3)
  %r = load i8, i8* %p
  %e = zext i8 %r to i32
  ret i32 %e
}

; The two loads of the byte are not merged across the clear.
; CHECK-LABEL: _load_clear_load:
; CHECK:         MOVU.B [R1], [[A:R[0-9]+]]
; CHECK-NEXT:    BCLR R2, 04H[R1].B
; CHECK-NEXT:    MOVU.B [R1], [[B:R[0-9]+]]
; MIR-LABEL: Machine code for function load_clear_load:
; MIR:           BCLR_R_Md8rB {{.*}} :: (load store (s8) on %ir.q)
define i32 @load_clear_load(i8* %p, i32 %n) {
  %q = getelementptr i8, i8* %p, i32 4
  %a = load i8, i8* %p
  call void @llvm.vekt.bclr(i8* %q, i32 %n)
  %b = load i8, i8* %p
  %ea = zext i8 %a to i32
  %eb = zext i8 %b to i32
  %s = add i32 %ea, %eb
  ret i32 %s
}

; The second store does not make the first one dead.
; CHECK-LABEL: _store_invert_store:
; CHECK:         MOV.B R1, {{\[}}[[G:R[0-9]+]]]
; CHECK-NEXT:    BNOT #02H, {{\[}}[[G]]].B
; CHECK-NEXT:    MOV.B #07H, {{\[}}[[G]]]
; MIR-LABEL: Machine code for function store_invert_store:
; MIR:           BNOT_I3_MrB 2, {{.*}} :: (load store (s8) on @g)
define void @store_invert_store(i8 zeroext %v) {
  store i8 %v, i8* @g
  call void @llvm.vekt.bnot(i8* @g, i32 2)
  store i8 7, i8* @g
  ret void
}

; A load that the set may change stays in the loop, after the set.
; CHECK-LABEL: _loop:
; CHECK:       [[L:LBB[0-9_]+]]:{{.*}}body
; CHECK-NEXT:    BSET R{{[0-9]+}}, [R1].B
; CHECK-NEXT:    MOVU.B [R2], [[X:R[0-9]+]]
; CHECK:         BLT [[L]]
define i32 @loop(i8* %p, i8* %q, i32 %n) {
entry:
  br label %body
body:
  %i = phi i32 [ 0, %entry ], [ %i1, %body ]
  %s = phi i32 [ 0, %entry ], [ %s1, %body ]
  call void @llvm.vekt.bset(i8* %p, i32 %i)
  %v = load i8, i8* %q
  %e = zext i8 %v to i32
  %s1 = add i32 %s, %e
  %i1 = add i32 %i, 1
  %c = icmp slt i32 %i1, %n
  br i1 %c, label %body, label %exit
exit:
  ret i32 %s1
}

; Set and clear of bytes of one fixed-address object reach them from one
; base; the invert keeps its own address.
; CHECK-LABEL: _fixed:
; CHECK:         MOV.L #00100104H, [[B:R[0-9]+]]
; CHECK-NEXT:    BSET #01H, {{\[}}[[B]]].B
; CHECK-NEXT:    BCLR #02H, 01H[[[B]]].B
; CHECK-NEXT:    BSET #03H, 02H[[[B]]].B
; CHECK-NEXT:    MOV.L #00100107H, [[C:R[0-9]+]]
; CHECK-NEXT:    BNOT #03H, {{\[}}[[C]]].B
define void @fixed() {
  call void @llvm.vekt.bset(i8* getelementptr (i8, i8* inttoptr (i32 1048832 to i8*), i32 4), i32 1)
  call void @llvm.vekt.bclr(i8* getelementptr (i8, i8* inttoptr (i32 1048832 to i8*), i32 5), i32 2)
  call void @llvm.vekt.bset(i8* getelementptr (i8, i8* inttoptr (i32 1048832 to i8*), i32 6), i32 3)
  call void @llvm.vekt.bnot(i8* getelementptr (i8, i8* inttoptr (i32 1048832 to i8*), i32 7), i32 3)
  ret void
}
