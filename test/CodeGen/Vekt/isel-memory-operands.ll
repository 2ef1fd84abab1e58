; REQUIRES: kgen-as
; Loads folded into two-operand arithmetic as a memory source. A load is
; folded only under -optimize-size, only when nothing else uses its value,
; and only in the address forms of its size: frame object, base plus 8-bit
; or 16-bit displacement in units of the access, or a register that no
; indexed form takes.
; RUN: kgen-as %s -o %t.bc
; RUN: kgenvekt -march=vekt -print-after=finalize-isel \
; RUN:   -optimize-size -o %t.s %t.bc 2>&1 | FileCheck --check-prefix=SIZE %s
; RUN: kgenvekt -march=vekt -print-after=finalize-isel \
; RUN:   -o %t.s %t.bc 2>&1 | FileCheck --check-prefix=SPEED %s

target datalayout = "e-p:32:32:32-i1:8:8-i8:8:8-i16:16:16-i32:32:32-i64:32:32-f32:32:32-f64:32:32-n32"

declare void @use(i32*)

; SIZE-LABEL: function add_l_mr:
; SIZE:       ADD_MrL_R %1:gpregs, %0:gpregs(tied-def 0), {{.*}} :: (load (s32) from %ir.p)
; SPEED-LABEL: function add_l_mr:
; SPEED:      [[V:%[0-9]+]]:gpregs = MOV_L_Mr_R %1:gpregs
; SPEED-NEXT: ADD_R_R %0:gpregs, [[V]]:gpregs(tied-def 0)
define i32 @add_l_mr(i32 %a, i32* %p) {
  %v = load i32, i32* %p
  %r = add i32 %a, %v
  ret i32 %r
}

; The load as the first operand of a commutative node; a signed byte at an
; 8-bit displacement.
; SIZE-LABEL: function add_b_md8r_commuted:
; SIZE:       ADD_Md8rB_R 5, %1:gpregs, %0:gpregs(tied-def 0)
; SPEED-LABEL: function add_b_md8r_commuted:
; SPEED:      MOV_B_Md8r_R 5, %1:gpregs
; SPEED:      ADD_R_R
define i32 @add_b_md8r_commuted(i32 %a, i8* %p) {
  %e = getelementptr i8, i8* %p, i32 5
  %v = load i8, i8* %e
  %s = sext i8 %v to i32
  %r = add i32 %s, %a
  ret i32 %r
}

; 1000 bytes are 500 words: beyond the 8-bit field, inside the 16-bit one.
; SIZE-LABEL: function sub_uw_md16r:
; SIZE:       SUB_Md16rUW_R 1000, %1:gpregs, %0:gpregs(tied-def 0)
define i32 @sub_uw_md16r(i32 %a, i16* %p) {
  %e = getelementptr i16, i16* %p, i32 500
  %v = load i16, i16* %e
  %z = zext i16 %v to i32
  %r = sub i32 %a, %z
  ret i32 %r
}

; A subtraction folds only its second operand.
; SIZE-LABEL: function sub_load_first:
; SIZE:       [[V:%[0-9]+]]:gpregs = MOV_L_Mr_R %1:gpregs
; SIZE-NEXT:  SUB_R_R %0:gpregs, {{(killed )?}}[[V]]:gpregs(tied-def 0)
define i32 @sub_load_first(i32 %a, i32* %p) {
  %v = load i32, i32* %p
  %r = sub i32 %v, %a
  ret i32 %r
}

; A load with a second use stays a load.
; SIZE-LABEL: function two_uses:
; SIZE:       [[V:%[0-9]+]]:gpregs = MOV_L_Mr_R %1:gpregs
; SIZE-NEXT:  [[S:%[0-9]+]]:gpregs = ADD_R_R %0:gpregs, [[V]]:gpregs(tied-def 0)
; SIZE-NEXT:  MUL_R_R [[V]]:gpregs, [[S]]:gpregs(tied-def 0)
define i32 @two_uses(i32 %a, i32* %p) {
  %v = load i32, i32* %p
  %r = add i32 %a, %v
  %m = mul i32 %r, %v
  ret i32 %m
}

; SIZE-LABEL: function frame:
; SIZE:       XOR_MdfL_R 0, %stack.0.x, %0:gpregs(tied-def 0)
; SPEED-LABEL: function frame:
; SPEED:      MOV_L_Mdf_R 0, %stack.0.x
; SPEED:      XOR_R_R
define i32 @frame(i32 %a) {
  %x = alloca i32
  call void @use(i32* %x)
  %v = load i32, i32* %x
  %r = xor i32 %a, %v
  ret i32 %r
}

; Beside an unsigned byte a constant from 128 to 255 is loaded into a
; register and the byte folded; a constant that a short immediate form
; holds keeps that form, and the byte is loaded.
; SIZE-LABEL: function ub_constant:
; SIZE:       [[C:%[0-9]+]]:gpregs = MOV_L_U8_R 200
; SIZE-NEXT:  ADD_MrUB_R %0:gpregs, [[C]]:gpregs(tied-def 0)
; SIZE-NEXT:  [[B:%[0-9]+]]:gpregs = MOVU_B_Mr_R %1:gpregs
; SIZE-NEXT:  ADD_S8_R 100, [[B]]:gpregs(tied-def 0)
define i32 @ub_constant(i8* %p, i8* %q) {
  %v = load i8, i8* %p
  %z = zext i8 %v to i32
  %r = add i32 %z, 200
  %w = load i8, i8* %q
  %y = zext i8 %w to i32
  %t = add i32 %y, 100
  %u = mul i32 %r, %t
  ret i32 %u
}

; An indexed address has no memory-source form: the load takes the indexed
; form.
; SIZE-LABEL: function indexed:
; SIZE:       [[V:%[0-9]+]]:gpregs = MOV_L_Mrr_R %2:gpregs, %1:gpregs
; SIZE-NEXT:  ADD_R_R %0:gpregs, [[V]]:gpregs(tied-def 0)
define i32 @indexed(i32 %a, i32* %p, i32 %i) {
  %e = getelementptr i32, i32* %p, i32 %i
  %v = load i32, i32* %e
  %r = add i32 %a, %v
  ret i32 %r
}

; Each operation with a memory source.
; SIZE-LABEL: function ops:
; SIZE:      AND_MrL_R %1:gpregs, %0:gpregs(tied-def 0)
; SIZE-NEXT: OR_Md8rL_R 4, %1:gpregs
; SIZE-NEXT: MUL_Md8rL_R 8, %1:gpregs
; SIZE-NEXT: MIN_Md8rL_R 12, %1:gpregs
; SIZE-NEXT: MAX_Md8rL_R 16, %1:gpregs
; SIZE-NEXT: DIV_Md8rL_R 20, %1:gpregs
; SIZE-NEXT: DIVU_Md8rL_R 24, %1:gpregs
; SIZE-NEXT: XOR_Md8rL_R 28, %1:gpregs
; SPEED-LABEL: function ops:
; SPEED-NOT: _Md8rL_R
; SPEED-NOT: _MrL_R
; SPEED:     End machine code for function ops.
define i32 @ops(i32 %a, i32* %p) {
  %p1 = getelementptr i32, i32* %p, i32 1
  %p2 = getelementptr i32, i32* %p, i32 2
  %p3 = getelementptr i32, i32* %p, i32 3
  %p4 = getelementptr i32, i32* %p, i32 4
  %p5 = getelementptr i32, i32* %p, i32 5
  %p6 = getelementptr i32, i32* %p, i32 6
  %p7 = getelementptr i32, i32* %p, i32 7
  %v0 = load i32, i32* %p
  %v1 = load i32, i32* %p1
  %v2 = load i32, i32* %p2
  %v3 = load i32, i32* %p3
  %v4 = load i32, i32* %p4
  %v5 = load i32, i32* %p5
  %v6 = load i32, i32* %p6
  %v7 = load i32, i32* %p7
  %r0 = and i32 %a, %v0
  %r1 = or i32 %r0, %v1
  %r2 = mul i32 %r1, %v2
  %c3 = icmp slt i32 %r2, %v3
  %r3 = select i1 %c3, i32 %r2, i32 %v3
  %c4 = icmp sgt i32 %r3, %v4
  %r4 = select i1 %c4, i32 %r3, i32 %v4
  %r5 = sdiv i32 %r4, %v5
  %r6 = udiv i32 %r5, %v6
  %r7 = xor i32 %r6, %v7
  ret i32 %r7
}

; A subtraction from 0 negates the loaded value rather than folding it
; through its register: the load stays on its own. A displacement form still
; folds it, and any other constant folds through the register.
; SIZE-LABEL: function neg_l_mr:
; SIZE:       [[V:%[0-9]+]]:gpregs = MOV_L_Mr_R %0:gpregs
; SIZE-NEXT:  NEG_R [[V]]:gpregs(tied-def 0)
; SIZE-LABEL: function neg_b_mr:
; SIZE:       [[V:%[0-9]+]]:gpregs = MOV_B_Mr_R %0:gpregs
; SIZE-NEXT:  NEG_R [[V]]:gpregs(tied-def 0)
; SIZE-LABEL: function neg_l_md8r:
; SIZE:       [[Z:%[0-9]+]]:gpregs = MOV_L_U4_R 0
; SIZE-NEXT:  SUB_Md8rL_R 8, %0:gpregs, [[Z]]:gpregs(tied-def 0)
; SIZE-LABEL: function sub_one_mr:
; SIZE:       [[K:%[0-9]+]]:gpregs = MOV_L_U4_R 1
; SIZE-NEXT:  SUB_MrL_R %0:gpregs, [[K]]:gpregs(tied-def 0)
define i32 @neg_l_mr(i32* %p) {
  %v = load i32, i32* %p
  %n = sub i32 0, %v
  ret i32 %n
}
define i32 @neg_b_mr(i8* %p) {
  %v = load i8, i8* %p
  %e = sext i8 %v to i32
  %n = sub i32 0, %e
  ret i32 %n
}
define i32 @neg_l_md8r(i32* %p) {
  %q = getelementptr i32, i32* %p, i32 2
  %v = load i32, i32* %q
  %n = sub i32 0, %v
  ret i32 %n
}
define i32 @sub_one_mr(i32* %p) {
  %v = load i32, i32* %p
  %n = sub i32 1, %v
  ret i32 %n
}
