; REQUIRES: kgen-as
; Stores of immediates, of condition results and of values loaded from
; memory, and the post-increment store.
; RUN: kgen-as %s -o %t.bc
; RUN: kgenvekt -march=vekt -print-after=finalize-isel \
; RUN:   -optimize-size -o %t.s %t.bc 2>&1 | FileCheck --check-prefixes=CHECK,SIZE %s
; RUN: kgenvekt -march=vekt -print-after=finalize-isel \
; RUN:   -o %t.s %t.bc 2>&1 | FileCheck --check-prefixes=CHECK,SPEED %s

target datalayout = "e-p:32:32:32-i1:8:8-i8:8:8-i16:16:16-i32:32:32-i64:32:32-f32:32:32-f64:32:32-n32"

declare void @use(i8*)

; Immediates to a frame object, each in the shortest form that holds it; a
; byte and a word take any value of their width, signed or unsigned.
; CHECK-LABEL: function imm_frame:
; CHECK:      MOV_B_I8_Mdf 255, 1, %stack.0.x
; CHECK-NEXT: MOV_W_I16_Mdf 40000, 2, %stack.0.x
; CHECK-NEXT: MOV_L_S8_Mdf -1, 4, %stack.0.x
; CHECK-NEXT: MOV_L_S16_Mdf 200, 8, %stack.0.x
; CHECK-NEXT: MOV_L_S24_Mdf 1000000, 12, %stack.0.x
; CHECK-NEXT: MOV_L_I32_Mdf 100000000, 16, %stack.0.x
define void @imm_frame() {
  %x = alloca [20 x i8], align 4
  %b = getelementptr [20 x i8], [20 x i8]* %x, i32 0, i32 1
  %wp = getelementptr [20 x i8], [20 x i8]* %x, i32 0, i32 2
  %w = bitcast i8* %wp to i16*
  %l1p = getelementptr [20 x i8], [20 x i8]* %x, i32 0, i32 4
  %l1 = bitcast i8* %l1p to i32*
  %l2p = getelementptr [20 x i8], [20 x i8]* %x, i32 0, i32 8
  %l2 = bitcast i8* %l2p to i32*
  %l3p = getelementptr [20 x i8], [20 x i8]* %x, i32 0, i32 12
  %l3 = bitcast i8* %l3p to i32*
  %l4p = getelementptr [20 x i8], [20 x i8]* %x, i32 0, i32 16
  %l4 = bitcast i8* %l4p to i32*
  store volatile i8 255, i8* %b
  store volatile i16 40000, i16* %w
  store volatile i32 -1, i32* %l1
  store volatile i32 200, i32* %l2
  store volatile i32 1000000, i32* %l3
  store volatile i32 100000000, i32* %l4
  %s = getelementptr [20 x i8], [20 x i8]* %x, i32 0, i32 0
  call void @use(i8* %s)
  ret void
}

; Immediates through a register: 8-bit and 16-bit displacements and the
; register itself.
; CHECK-LABEL: function imm_register:
; CHECK:      MOV_B_I8_Mr 128, %0:gpregs
; CHECK-NEXT: MOV_W_S8_Md8r 100, 2, %1:gpregs
; CHECK-NEXT: MOV_L_S16_Md16r 200, 4000, %2:gpregs
; CHECK-NEXT: MOV_L_I32_Mr 16777216, %2:gpregs
define void @imm_register(i8* %p, i16* %q, i32* %r) {
  store volatile i8 -128, i8* %p
  %q1 = getelementptr i16, i16* %q, i32 1
  store volatile i16 100, i16* %q1
  %r1 = getelementptr i32, i32* %r, i32 1000
  store volatile i32 200, i32* %r1
  store volatile i32 16777216, i32* %r
  ret void
}

; A condition result is set in memory directly.
; CHECK-LABEL: function cond_store:
; CHECK:      CMP_R_R %1:gpregs, %0:gpregs, implicit-def $flags
; CHECK-NEXT: SCLT_B_Mr %2:gpregs, implicit $flags :: (store (s8) into %ir.p)
; CHECK:      SCLTU_L_Md8r 8, %3:gpregs, implicit $flags :: (store (s32) into %ir.q1)
define void @cond_store(i32 %a, i32 %b, i8* %p, i32* %q) {
  %c = icmp slt i32 %a, %b
  %z = zext i1 %c to i8
  store i8 %z, i8* %p
  %d = icmp ult i32 %a, %b
  %y = zext i1 %d to i32
  %q1 = getelementptr i32, i32* %q, i32 2
  store i32 %y, i32* %q1
  ret void
}

; Memory to memory, source first, only when optimising for size; a single
; precision value moves like a longword.
; CHECK-LABEL: function move:
; SIZE:       MOV_L_Mr_Md8r %0:gpregs, 12, %1:gpregs :: (store (s32) into %ir.q1), (load (s32) from %ir.p)
; SIZE-NEXT:  MOV_W_Mr_Mr %2:gpregs, %3:gpregs :: (store (s16) into %ir.t), (load (s16) from %ir.s)
; SIZE-NEXT:  [[G:%[0-9]+]]:gpregs = MOV_L_Mdf_R 0, %fixed-stack.0
; SIZE-NEXT:  [[F:%[0-9]+]]:gpregs = MOV_L_Mdf_R 0, %fixed-stack.1
; SIZE-NEXT:  MOV_L_Mr_Mr killed [[F]]:gpregs, killed [[G]]:gpregs :: (store (s32) into %ir.g), (load (s32) from %ir.f)
; SPEED:      [[V:%[0-9]+]]:gpregs = MOV_L_Mr_R %0:gpregs
; SPEED-NEXT: MOV_L_R_Md8r killed [[V]]:gpregs, 12, %1:gpregs
; SPEED-NOT:  MOV_{{[BWL]}}_M{{[^_]*}}_M
; SPEED:      End machine code for function move.
define void @move(i32* %p, i32* %q, i16* %s, i16* %t, float* %f, float* %g) {
  %v = load i32, i32* %p
  %q1 = getelementptr i32, i32* %q, i32 3
  store i32 %v, i32* %q1
  %w = load i16, i16* %s
  store i16 %w, i16* %t
  %x = load float, float* %f
  store float %x, float* %g
  ret void
}

; A value stored twice is loaded once.
; CHECK-LABEL: function move_two_uses:
; CHECK:      [[V:%[0-9]+]]:gpregs = MOV_L_Mr_R %0:gpregs
; CHECK-NEXT: MOV_L_R_Mr [[V]]:gpregs, %1:gpregs
; CHECK-NEXT: MOV_L_R_Mr [[V]]:gpregs, %2:gpregs
define void @move_two_uses(i32* %p, i32* %q, i32* %r) {
  %v = load i32, i32* %p
  store i32 %v, i32* %q
  store i32 %v, i32* %r
  ret void
}

; A store followed by an increment of its address by the stored size.
; CHECK-LABEL: function post_increment:
; CHECK:      MOV_B_R_Mrp %{{[0-9]+}}:gpregs, %{{[0-9]+}}:gpregs(tied-def 0) :: (store (s8) into %ir.a)
; CHECK-LABEL: function no_post_increment:
; CHECK-NOT:  _Mrp
; CHECK:      End machine code for function no_post_increment.
define void @post_increment(i8* %p, i32 %n, i32 %v) {
entry:
  br label %loop
loop:
  %i = phi i32 [ 0, %entry ], [ %i1, %loop ]
  %a = phi i8* [ %p, %entry ], [ %a1, %loop ]
  %t = trunc i32 %v to i8
  store i8 %t, i8* %a
  %a1 = getelementptr i8, i8* %a, i32 1
  %i1 = add i32 %i, 1
  %c = icmp ult i32 %i1, %n
  br i1 %c, label %loop, label %done
done:
  ret void
}

; An increment of 2 after a byte store is not the post-increment form.
define void @no_post_increment(i8* %p, i32 %n, i32 %v) {
entry:
  br label %loop
loop:
  %i = phi i32 [ 0, %entry ], [ %i1, %loop ]
  %a = phi i8* [ %p, %entry ], [ %a1, %loop ]
  %t = trunc i32 %v to i8
  store i8 %t, i8* %a
  %a1 = getelementptr i8, i8* %a, i32 2
  %i1 = add i32 %i, 1
  %c = icmp ult i32 %i1, %n
  br i1 %c, label %loop, label %done
done:
  ret void
}
