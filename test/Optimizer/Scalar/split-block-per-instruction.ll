; Blocks are cut in front of every stop point that follows another in the
; same block, or, with -enable-split-bpi-by-inst, after every real
; instruction; PHI nodes are first cut off from the rest in both modes.
; RUN: %kgen-run-passes -split-block-per-instruction %s \
; RUN:   | FileCheck --check-prefix=STOP %s
; RUN: %kgen-run-passes -split-block-per-instruction -enable-split-bpi-by-inst %s \
; RUN:   | FileCheck --check-prefix=INST %s

target datalayout = "e-p:32:32-i64:32"

declare void @llvm.dbg.stoppoint(i32, i32, { }*)

; Three stop points give three blocks; the first holds what comes before
; the first stop point as well.
; STOP-LABEL: define i32 @stops(
; STOP-NEXT:  entry:
; STOP-NEXT:    %a = add i32 %x, 1
; STOP-NEXT:    call void @llvm.dbg.stoppoint(i32 1,
; STOP-NEXT:    %b = mul i32 %a, 3
; STOP-NEXT:    br label %entry.split
; STOP:       entry.split:
; STOP-NEXT:    call void @llvm.dbg.stoppoint(i32 2,
; STOP-NEXT:    %c = sub i32 %b, %x
; STOP-NEXT:    br label %entry.split.split
; STOP:       entry.split.split:
; STOP-NEXT:    call void @llvm.dbg.stoppoint(i32 3,
; STOP-NEXT:    ret i32 %c
; One piece per real instruction, the stop points in front of theirs; the
; last piece keeps one with the terminator.
; INST-LABEL: define i32 @stops(
; INST-NEXT:  entry:
; INST-NEXT:    %a = add i32 %x, 1
; INST-NEXT:    br label %entry.split
; INST:       entry.split:
; INST-NEXT:    call void @llvm.dbg.stoppoint(i32 1,
; INST-NEXT:    %b = mul i32 %a, 3
; INST-NEXT:    br label %entry.split.split
; INST:       entry.split.split:
; INST-NEXT:    call void @llvm.dbg.stoppoint(i32 2,
; INST-NEXT:    %c = sub i32 %b, %x
; INST-NEXT:    call void @llvm.dbg.stoppoint(i32 3,
; INST-NEXT:    ret i32 %c
define i32 @stops(i32 %x) {
entry:
  %a = add i32 %x, 1
  call void @llvm.dbg.stoppoint(i32 1, i32 0, { }* null)
  %b = mul i32 %a, 3
  call void @llvm.dbg.stoppoint(i32 2, i32 0, { }* null)
  %c = sub i32 %b, %x
  call void @llvm.dbg.stoppoint(i32 3, i32 0, { }* null)
  ret i32 %c
}

; PHI nodes stay in their block, which branches to the rest; a block of
; PHI nodes and a terminator alone, and a block of one real instruction and
; its terminator, are not cut.
; STOP-LABEL: define i32 @phis(
; STOP:       join:
; STOP-NEXT:    %p = phi i32
; STOP-NEXT:    br label %join.split
; STOP:       join.split:
; STOP-NEXT:    %q = add i32 %p, 1
; STOP-NEXT:    %r = add i32 %q, 2
; STOP-NEXT:    br label %last
; STOP:       last:
; STOP-NEXT:    %s = phi i32 [ %r, %join.split ]
; STOP-NEXT:    ret i32 %s
; INST-LABEL: define i32 @phis(
; INST:       then:
; INST-NEXT:    %t = add i32 %x, 5
; INST-NEXT:    br label %join
; INST:       join.split:
; INST-NEXT:    %q = add i32 %p, 1
; INST-NEXT:    br label %join.split.split
; INST:       join.split.split:
; INST-NEXT:    %r = add i32 %q, 2
; INST-NEXT:    br label %last
; INST:       last:
; INST-NEXT:    %s = phi i32
; INST-NEXT:    ret i32 %s
define i32 @phis(i32 %x, i1 zeroext %c) {
entry:
  br i1 %c, label %then, label %join
then:
  %t = add i32 %x, 5
  br label %join
join:
  %p = phi i32 [ %t, %then ], [ %x, %entry ]
  %q = add i32 %p, 1
  %r = add i32 %q, 2
  br label %last
last:
  %s = phi i32 [ %r, %join ]
  ret i32 %s
}

; STOP-LABEL: define i32 @inline_asm(
; STOP-NEXT:  entry:
; STOP-NEXT:    %a = add i32 %x, 1
; STOP-NEXT:    call void @llvm.dbg.stoppoint(i32 1,
; STOP-NEXT:    call void @llvm.dbg.stoppoint(i32 2,
define i32 @inline_asm(i32 %x) "velmor-inlineasm" {
entry:
  %a = add i32 %x, 1
  call void @llvm.dbg.stoppoint(i32 1, i32 0, { }* null)
  call void @llvm.dbg.stoppoint(i32 2, i32 0, { }* null)
  ret i32 %a
}
