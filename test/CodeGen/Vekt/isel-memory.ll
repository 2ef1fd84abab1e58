; REQUIRES: kgen-as
; Loads and stores of globals, of fields at a displacement and of frame
; objects, with the extension each narrow load needs. Checked on the
; selected machine code.
; RUN: kgen-as %s -o %t.bc
; RUN: kgenvekt -march=vekt -print-after=finalize-isel \
; RUN:   -o %t.s %t.bc 2>&1 | FileCheck %s

target datalayout = "e-p:32:32:32-i1:8:8-i8:8:8-i16:16:16-i32:32:32-i64:32:32-f32:32:32-f64:32:32-n32"

@g = global i32 0, section "B,L,B,4"
@b = global i8 0, section "B,L,B,1"
@h = global i16 0, section "B,L,B,2"

; CHECK-LABEL: function load_global:
; CHECK:      [[A:%[0-9]+]]:gpregs = MOV_L_I32_R @g
; CHECK-NEXT: MOV_L_Mr_R killed [[A]]
define i32 @load_global() {
  %v = load i32, i32* @g
  ret i32 %v
}

; CHECK-LABEL: function store_global:
; CHECK:      [[A:%[0-9]+]]:gpregs = MOV_L_I32_R @g
; CHECK-NEXT: MOV_L_R_Mr %{{[0-9]+}}:gpregs, killed [[A]]
define void @store_global(i32 %v) {
  store i32 %v, i32* @g
  ret void
}

; CHECK-LABEL: function narrow_loads:
; CHECK-DAG:  MOV_B_Mr_R {{.*}} load (s8) from @b
; CHECK-DAG:  MOVU_W_Mr_R {{.*}} load (s16) from @h
define i32 @narrow_loads() {
  %b = load i8, i8* @b
  %h = load i16, i16* @h
  %sb = sext i8 %b to i32
  %zh = zext i16 %h to i32
  %r = add i32 %sb, %zh
  ret i32 %r
}

; CHECK-LABEL: function narrow_stores:
; CHECK-DAG:  MOV_B_R_Mr {{.*}}(store (s8) into @b
; CHECK-DAG:  MOV_W_R_Mr {{.*}}(store (s16) into @h
define void @narrow_stores(i32 %v) {
  %b = trunc i32 %v to i8
  %h = trunc i32 %v to i16
  store i8 %b, i8* @b
  store i16 %h, i16* @h
  ret void
}

; A field at a displacement that the 8-bit field holds in units of the
; access; one that no displacement field holds is added first.
%S = type { i32, i32, [140000 x i8], i16 }
; CHECK-LABEL: function near_field:
; CHECK:      MOV_L_Md8r_R 4, %{{[0-9]+}}
; CHECK-LABEL: function far_field:
; CHECK:      [[A:%[0-9]+]]:gpregs = ADD_S24_R 140008
; CHECK-NEXT: MOVU_W_Mr_R killed [[A]]
define i32 @near_field(%S* %p) {
  %f = getelementptr %S, %S* %p, i32 0, i32 1
  %v = load i32, i32* %f
  ret i32 %v
}
define i32 @far_field(%S* %p) {
  %f = getelementptr %S, %S* %p, i32 0, i32 3
  %v = load i16, i16* %f
  %z = zext i16 %v to i32
  ret i32 %z
}

; Array elements take the indexed forms, the index scaled by the access
; (a byte access adds its two registers as they come).
; CHECK-LABEL: function elements:
; CHECK-DAG:  MOV_L_Mrr_R %[[I:[0-9]+]]:gpregs, %[[P:[0-9]+]]:gpregs :: (load (s32)
; CHECK-DAG:  MOV_B_Mrr_R %[[Q:[0-9]+]]:gpregs, %[[I]]:gpregs :: (load (s8)
; CHECK-DAG:  MOV_W_R_Mrr %{{[0-9]+}}:gpregs, %[[I]]:gpregs, %[[Q]]:gpregs :: (store (s16)
define i32 @elements(i32* %p, i8* %q, i32 %i) {
  %pe = getelementptr i32, i32* %p, i32 %i
  %v = load i32, i32* %pe
  %qe = getelementptr i8, i8* %q, i32 %i
  %b = load i8, i8* %qe
  %s = sext i8 %b to i32
  %we = bitcast i8* %q to i16*
  %wi = getelementptr i16, i16* %we, i32 %i
  %t = trunc i32 %v to i16
  store i16 %t, i16* %wi
  %r = add i32 %s, %v
  ret i32 %r
}

; A longword operand in memory is folded into the arithmetic only when
; optimising for size.
; CHECK-LABEL: function folded:
; CHECK:      [[V:%[0-9]+]]:gpregs = MOV_L_Md16r_R 131072, %{{[0-9]+}}:gpregs
; CHECK-NEXT: ADD_R_R %{{[0-9]+}}:gpregs, {{(killed )?}}[[V]]:gpregs(tied-def 0)
; RUN: kgenvekt -march=vekt -print-after=finalize-isel \
; RUN:   -optimize-size -o %t.s %t.bc 2>&1 | FileCheck --check-prefix=SIZE %s
; SIZE-LABEL: function folded:
; SIZE:       ADD_Md16rL_R 131072, %{{[0-9]+}}:gpregs, %{{[0-9]+}}:gpregs(tied-def 0)
define i32 @folded(i32 %a, i32* %p) {
  %e = getelementptr i32, i32* %p, i32 32768
  %v = load i32, i32* %e
  %r = add i32 %a, %v
  ret i32 %r
}

; With a register holding the immediate base address 8000H, the displacement
; 20000H (the base scaled for a longword) becomes the index register: the
; load is not folded but takes the indexed form through R13.
; RUN: kgenvekt -march=vekt -print-after=finalize-isel \
; RUN:   -vekt-base-addr-reg=R13 -vekt-base-addr-value=8000 -o %t.s %t.bc 2>&1 \
; RUN:   | FileCheck --check-prefix=BASE %s
; BASE-LABEL: function folded:
; BASE:      [[R:%[0-9]+]]:gpregs = COPY $r13
; BASE-NEXT: [[V:%[0-9]+]]:gpregs = MOV_L_Mrr_R [[R]]:gpregs, %{{[0-9]+}}:gpregs
; BASE-NEXT: ADD_R_R %{{[0-9]+}}:gpregs, {{(killed )?}}[[V]]:gpregs(tied-def 0)

; Locals are frame objects, accessed and addressed through them.
; CHECK-LABEL: function locals:
; CHECK:      MOV_B_R_Mdf %{{[0-9]+}}:gpregs, 0, %stack.0.c
; CHECK:      MOV_L_R_Mdf %{{[0-9]+}}:gpregs, 4, %stack.1.a
; CHECK:      LEA_I_F_R 0, %stack.0.c
; CHECK:      BSR_Lbl @use
declare void @use(i8*)
define void @locals(i32 %v) {
  %c = alloca i8
  %a = alloca [2 x i32]
  %t = trunc i32 %v to i8
  store volatile i8 %t, i8* %c
  %e = getelementptr [2 x i32], [2 x i32]* %a, i32 0, i32 1
  store volatile i32 %v, i32* %e
  call void @use(i8* %c)
  ret void
}
