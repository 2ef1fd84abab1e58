; Writes into special-function register groups: a read-back and a
; synchronisation after the last write of each run (sync), or one
; information message per write (list, list_all), sorted by file and line.
; RUN: %kgen-run-passes -pragma-info-composer -insert-sync -insert-sync-mode=sync %s | FileCheck --check-prefix=SYNC %s
; RUN: kgen-as %s -o %t.bc
; RUN: kgenvekt -march=vekt -disable-all-velmor-passes -pragma-info-composer -insert-sync -o %t.s %t.bc 2>&1 \
; RUN:   | FileCheck --check-prefix=LIST --match-full-lines --implicit-check-not={{.}} %s
; RUN: kgenvekt -march=vekt -disable-all-velmor-passes -pragma-info-composer -insert-sync -insert-sync-mode=list_all -o %t.s %t.bc 2>&1 \
; RUN:   | FileCheck --check-prefix=ALL --match-full-lines --implicit-check-not={{.}} %s
; RUN: kgenvekt -march=vekt -disable-all-velmor-passes -pragma-info-composer -insert-sync -jpn-message -o %t.s %t.bc 2>&1 \
; RUN:   | FileCheck --check-prefix=JPN %s
; RUN: kgenvekt -march=vekt -disable-all-velmor-passes -pragma-info-composer -insert-sync -insert-sync-mode=ignore -o %t.s %t.bc 2>&1 \
; RUN:   | count 0
; RUN: %kgen-run-passes -pragma-info-composer -insert-sync -insert-sync-mode=ignore %s | FileCheck --check-prefix=NONE %s
; The head of every pipeline lists the writes.
; RUN: kgenvekt -march=vekt -optimize-level=speed -disable-opt -o %t.s %t.bc 2>&1 | FileCheck --check-prefix=LIST %s

; Without register groups nothing happens in any mode.
; RUN: sed -e '/velmor.pragma.module/d' %s > %t.nogroups.ll
; RUN: %kgen-run-passes -pragma-info-composer -insert-sync -insert-sync-mode=sync %t.nogroups.ll | FileCheck --check-prefix=NONE %s
; RUN: kgen-as %t.nogroups.ll -o %t.nogroups.bc
; RUN: kgenvekt -march=vekt -disable-all-velmor-passes -pragma-info-composer -insert-sync -insert-sync-mode=list_all -o %t.s %t.nogroups.bc 2>&1 \
; RUN:   | count 0
; NONE-NOT: syncp

; LIST: a.c(3):M0536001:control register is written. (id=T, 0x00003004)
; LIST-NEXT: t.c(5):M0536001:control register is written. (0x00002000)
; LIST-NEXT: t.c(5):M0536001:control register is written. (0x00002001)
; LIST-NEXT: t.c(12):M0536001:control register is written. (id=SFR, 0x00001234)
; LIST-NEXT: t.c(20):M0536001:control register is written. (id=SFR, 0x00001200)
; LIST-NEXT: t.c(20):M0536001:control register is written. (id=SFR, 0x000012ff)
; LIST-NEXT: t.c(21):M0536001:control register is written. (id=T, 0x00003000)
; LIST-NEXT: t.c(22):M0536001:control register is written. (id=SFR, 0x00001208)

; ALL: a.c(3):M0536001:control register is written. (id=T, 0x00003004)
; ALL-NEXT: t.c(5):M0536001:control register is written. (0x00002000)
; ALL-NEXT: t.c(5):M0536001:control register is written. (0x00002001)
; ALL-NEXT: t.c(11):M0536001:control register is written. (id=SFR, 0x00001230)
; ALL-NEXT: t.c(12):M0536001:control register is written. (id=SFR, 0x00001234)
; ALL-NEXT: t.c(20):M0536001:control register is written. (id=SFR, 0x00001200)
; ALL-NEXT: t.c(20):M0536001:control register is written. (id=SFR, 0x000012ff)
; ALL-NEXT: t.c(21):M0536001:control register is written. (id=T, 0x00003000)
; ALL-NEXT: t.c(22):M0536001:control register is written. (id=SFR, 0x00001208)

; JPN: t.c(12):M0536001:制御レジスタを更新します。(id=SFR, 0x00001234)

target datalayout = "e-p:32:32-i64:32"
%velmor.pragma.module.type = type { i32, i8*, i8* }
%group.t = type { i32, i32, i8* }
%cu.t = type { i32, { }*, i32, i8*, i8* }
%pair = type { i16, i16 }

@.pname = internal constant [14 x i8] c"register_group", section "C,L,C,1"
@.sfr = internal constant [4 x i8] c"SFR\00", section "C,L,C,1"
@.t = internal constant [2 x i8] c"T\00", section "C,L,C,1"
@sfr = internal constant %group.t { i32 4608, i32 4863, i8* getelementptr ([4 x i8], [4 x i8]* @.sfr, i32 0, i32 0) }, section "velmor.pragma"
@unnamed = internal constant %group.t { i32 8192, i32 8447, i8* null }, section "velmor.pragma"
@t = internal constant %group.t { i32 12288, i32 12543, i8* getelementptr ([2 x i8], [2 x i8]* @.t, i32 0, i32 0) }, section "velmor.pragma"
@velmor.pragma.module.0 = internal global %velmor.pragma.module.type { i32 0, i8* getelementptr ([14 x i8], [14 x i8]* @.pname, i32 0, i32 0), i8* bitcast (%group.t* @sfr to i8*) }, section "velmor.pragma"
@velmor.pragma.module.1 = internal global %velmor.pragma.module.type { i32 0, i8* getelementptr ([14 x i8], [14 x i8]* @.pname, i32 0, i32 0), i8* bitcast (%group.t* @unnamed to i8*) }, section "velmor.pragma"
@velmor.pragma.module.2 = internal global %velmor.pragma.module.type { i32 0, i8* getelementptr ([14 x i8], [14 x i8]* @.pname, i32 0, i32 0), i8* bitcast (%group.t* @t to i8*) }, section "velmor.pragma"

@s.t = internal constant [4 x i8] c"t.c\00", section "llvm.metadata"
@s.a = internal constant [4 x i8] c"a.c\00", section "llvm.metadata"
@s.dir = internal constant [5 x i8] c"/src\00", section "llvm.metadata"
@cu.t = internal constant %cu.t { i32 17, { }* null, i32 1, i8* getelementptr ([4 x i8], [4 x i8]* @s.t, i32 0, i32 0), i8* getelementptr ([5 x i8], [5 x i8]* @s.dir, i32 0, i32 0) }, section "llvm.metadata"
@cu.a = internal constant %cu.t { i32 17, { }* null, i32 1, i8* getelementptr ([4 x i8], [4 x i8]* @s.a, i32 0, i32 0), i8* getelementptr ([5 x i8], [5 x i8]* @s.dir, i32 0, i32 0) }, section "llvm.metadata"

@g = global i32 0, section "D,L,D,4"

declare void @llvm.dbg.stoppoint(i32, i32, { }*)
declare void @ext()
; Names the carrier type in the bitcode.
declare void @carrier(%velmor.pragma.module.type*)

; Stack slots, arithmetic and stop points leave the run open: one read-back
; after the second store.
; SYNC-LABEL: define void @run()
; SYNC:      store volatile i8 1, i8* inttoptr (i32 4656 to i8*)
; SYNC-NEXT: store i32 0, i32* %slot
; SYNC-NEXT: %x = load i32, i32* %slot
; SYNC-NEXT: call void @llvm.dbg.stoppoint(i32 12
; SYNC-NEXT: store volatile i8 2, i8* inttoptr (i32 4660 to i8*)
; SYNC-NEXT: %1 = load volatile i8, i8* inttoptr (i32 4660 to i8*), align 1, !velmor.evenaccess
; SYNC-NEXT: call void @llvm.kesh.syncp()
; SYNC-NEXT: ret void
define void @run() {
  %slot = alloca i32
  call void @llvm.dbg.stoppoint(i32 11, i32 0, { }* bitcast (%cu.t* @cu.t to { }*))
  store volatile i8 1, i8* inttoptr (i32 4656 to i8*)
  store i32 0, i32* %slot
  %x = load i32, i32* %slot
  call void @llvm.dbg.stoppoint(i32 12, i32 0, { }* bitcast (%cu.t* @cu.t to { }*))
  store volatile i8 2, i8* inttoptr (i32 4660 to i8*)
  ret void
}

; A global load, a call, another group or an address outside every group end
; the run; group bounds are inclusive; addresses through getelementptr count
; their offsets.
; SYNC-LABEL: define void @breaks()
; SYNC:      store volatile i8 1, i8* inttoptr (i32 4608 to i8*)
; SYNC-NEXT: load volatile i8, i8* inttoptr (i32 4608 to i8*), align 1, !velmor.evenaccess
; SYNC-NEXT: call void @llvm.kesh.syncp()
; SYNC-NEXT: load i32, i32* @g
; SYNC-NEXT: store volatile i8 2, i8* inttoptr (i32 4863 to i8*)
; SYNC-NEXT: load volatile i8, i8* inttoptr (i32 4863 to i8*), align 1, !velmor.evenaccess
; SYNC-NEXT: call void @llvm.kesh.syncp()
; SYNC-NEXT: call void @ext()
; SYNC-NEXT: call void @llvm.dbg.stoppoint(i32 21
; SYNC-NEXT: store volatile i16 3, i16* getelementptr (%pair, %pair* inttoptr (i32 12286 to %pair*), i32 0, i32 1)
; SYNC-NEXT: load volatile i16, i16* getelementptr (%pair, %pair* inttoptr (i32 12286 to %pair*), i32 0, i32 1), align 2, !velmor.evenaccess
; SYNC-NEXT: call void @llvm.kesh.syncp()
; SYNC-NEXT: store volatile i8 4, i8* inttoptr (i32 4864 to i8*)
; SYNC-NEXT: call void @llvm.dbg.stoppoint(i32 22
; SYNC-NEXT: store volatile i16 5, i16* getelementptr (%pair, %pair* null, i32 1154, i32 0)
; SYNC-NEXT: load volatile i16, i16* getelementptr (%pair, %pair* null, i32 1154, i32 0), align 2, !velmor.evenaccess
; SYNC-NEXT: call void @llvm.kesh.syncp()
; SYNC-NEXT: ret void
define void @breaks() {
  call void @llvm.dbg.stoppoint(i32 20, i32 0, { }* bitcast (%cu.t* @cu.t to { }*))
  store volatile i8 1, i8* inttoptr (i32 4608 to i8*)
  %v = load i32, i32* @g
  store volatile i8 2, i8* inttoptr (i32 4863 to i8*)
  call void @ext()
  call void @llvm.dbg.stoppoint(i32 21, i32 0, { }* bitcast (%cu.t* @cu.t to { }*))
  store volatile i16 3, i16* getelementptr (%pair, %pair* inttoptr (i32 12286 to %pair*), i32 0, i32 1)
  store volatile i8 4, i8* inttoptr (i32 4864 to i8*)
  call void @llvm.dbg.stoppoint(i32 22, i32 0, { }* bitcast (%cu.t* @cu.t to { }*))
  store volatile i16 5, i16* getelementptr (%pair, %pair* null, i32 1154, i32 0)
  ret void
}

; Writes into a group without a name are never merged; a store that is not
; volatile is no write, and a write through a computed pointer is not
; handled.
; SYNC-LABEL: define void @nameless(i8* %p)
; SYNC:      store volatile i8 1, i8* inttoptr (i32 8192 to i8*)
; SYNC-NEXT: load volatile i8, {{.*}} !velmor.evenaccess
; SYNC-NEXT: call void @llvm.kesh.syncp()
; SYNC-NEXT: store volatile i8 2, i8* inttoptr (i32 8193 to i8*)
; SYNC-NEXT: load volatile i8, {{.*}} !velmor.evenaccess
; SYNC-NEXT: call void @llvm.kesh.syncp()
; SYNC-NEXT: store i8 3, i8* inttoptr (i32 4660 to i8*)
; SYNC-NEXT: store volatile i8 4, i8* %p
; SYNC-NEXT: ret void
define void @nameless(i8* %p) {
  call void @llvm.dbg.stoppoint(i32 5, i32 0, { }* bitcast (%cu.t* @cu.t to { }*))
  store volatile i8 1, i8* inttoptr (i32 8192 to i8*)
  store volatile i8 2, i8* inttoptr (i32 8193 to i8*)
  store i8 3, i8* inttoptr (i32 4660 to i8*)
  store volatile i8 4, i8* %p
  ret void
}

; Another file, reported first; the stop point comes from the unique
; predecessor. A block without any stop point is not reported.
define void @other() {
entry:
  call void @llvm.dbg.stoppoint(i32 3, i32 0, { }* bitcast (%cu.t* @cu.a to { }*))
  br label %next
next:
  store volatile i8 6, i8* inttoptr (i32 12292 to i8*)
  ret void
}
define void @nowhere() {
  store volatile i8 7, i8* inttoptr (i32 4609 to i8*)
  ret void
}
