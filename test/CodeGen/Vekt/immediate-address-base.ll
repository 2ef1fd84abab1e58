; REQUIRES: kgen-as
; Accesses to one object at a fixed address, an integer cast to a pointer or
; a variable placed by the address pragma, share one base register loaded
; once per block and reach the object with displacements, when that is
; shorter than loading each address. A lone access keeps its address.
; RUN: kgen-as %s -o %t.bc
; RUN: kgenvekt -march=vekt -disable-simplifycfg -o - %t.bc | FileCheck %s
; RUN: kgenvekt -march=vekt -disable-simplifycfg \
; RUN:   -select-immediate-address-to-optimal-base-and-offset=false -o - %t.bc \
; RUN:   | FileCheck %s --check-prefix=OFF
; RUN: kgenvekt -march=vekt -disable-simplifycfg -print-after=finalize-isel -o /dev/null %t.bc 2>&1 \
; RUN:   | FileCheck %s --check-prefix=MIR
; RUN: kgenvekt -march=vekt -disable-simplifycfg -print-after=finalize-isel \
; RUN:   -select-immediate-address-to-optimal-base-and-offset=false \
; RUN:   -o /dev/null %t.bc 2>&1 | FileCheck %s --check-prefix=MIROFF

target datalayout = "e-p:32:32:32-i1:8:8-i8:8:8-i16:16:16-i32:32:32-i64:32:32-f32:32:32-f64:32:32-n32"

%regs = type { i32, i32, i16, i16, i32 }

; @port is placed at 8000H by an address pragma, @weakport at 9000H.
%velmor.pragma.variable.type = type { i32, i8*, i8*, i8* }
@port = global [4 x i32] zeroinitializer, section "B,L,$ADDR_B_8000,1", align 4
@weakport = weak global [4 x i32] zeroinitializer, section "B,L,$ADDR_B_9000,1", align 4
@.pname.0 = internal constant [7 x i8] c"address", section "velmor.pragma"
@port.addr = internal constant { i32 } { i32 32768 }, section "velmor.pragma"
@weakport.addr = internal constant { i32 } { i32 36864 }, section "velmor.pragma"
@velmor.pragma.variable.0 = internal global %velmor.pragma.variable.type { i32 0, i8* getelementptr ([7 x i8], [7 x i8]* @.pname.0, i32 0, i32 0), i8* bitcast ([4 x i32]* @port to i8*), i8* bitcast ({ i32 }* @port.addr to i8*) }, section "velmor.pragma"
@velmor.pragma.variable.1 = internal global %velmor.pragma.variable.type { i32 0, i8* getelementptr ([7 x i8], [7 x i8]* @.pname.0, i32 0, i32 0), i8* bitcast ([4 x i32]* @weakport to i8*), i8* bitcast ({ i32 }* @weakport.addr to i8*) }, section "velmor.pragma"

; CHECK-LABEL: _fields:
; CHECK-NEXT:    .STACK
; CHECK-NEXT:    MOV.L #00100100H, [[B:R[0-9]+]]
; CHECK-NEXT:    MOV.L R1, {{\[}}[[B]]]
; CHECK-NEXT:    MOV.L R1, 04H[[[B]]]
; CHECK-NEXT:    MOVU.W 08H[[[B]]], [[X:R[0-9]+]]
; CHECK-NEXT:    MOV.L [[X]], 0CH[[[B]]]
; CHECK-NEXT:    RTS
; OFF-LABEL: _fields:
; OFF:           MOV.L #00100100H, [[A:R[0-9]+]]
; OFF-NEXT:      MOV.L R1, {{\[}}[[A]]]
; OFF-NEXT:      MOV.L #00100104H, [[A:R[0-9]+]]
; OFF-NEXT:      MOV.L R1, {{\[}}[[A]]]
; OFF-NEXT:      MOV.L #00100108H,
; OFF:           MOV.L #0010010CH,
define void @fields(i32 %v) {
  store volatile i32 %v, i32* getelementptr (%regs, %regs* inttoptr (i32 1048832 to %regs*), i32 0, i32 0)
  store volatile i32 %v, i32* getelementptr (%regs, %regs* inttoptr (i32 1048832 to %regs*), i32 0, i32 1)
  %x = load volatile i16, i16* getelementptr (%regs, %regs* inttoptr (i32 1048832 to %regs*), i32 0, i32 2)
  %y = zext i16 %x to i32
  store volatile i32 %y, i32* getelementptr (%regs, %regs* inttoptr (i32 1048832 to %regs*), i32 0, i32 4)
  ret void
}

; Each block loads the base itself.
; CHECK-LABEL: _blocks:
; CHECK:         MOV.L #00100100H, [[B:R[0-9]+]]
; CHECK-NEXT:    MOV.L R1, {{\[}}[[B]]]
; CHECK-NEXT:    MOV.L R1, 04H[[[B]]]
; CHECK:       LBB{{.*}}; then
; CHECK-NEXT:    MOV.L #00100100H, [[C:R[0-9]+]]
; CHECK-NEXT:    MOV.L R1, 0CH[[[C]]]
; CHECK-NEXT:    MOV.L #00000000H, 04H[[[C]]]
; CHECK-NEXT:  LBB{{.*}}; done
define void @blocks(i32 %v, i32 %n) {
entry:
  %c = icmp eq i32 %n, 0
  store volatile i32 %v, i32* getelementptr (%regs, %regs* inttoptr (i32 1048832 to %regs*), i32 0, i32 0)
  store volatile i32 %v, i32* getelementptr (%regs, %regs* inttoptr (i32 1048832 to %regs*), i32 0, i32 1)
  br i1 %c, label %then, label %done
then:
  store volatile i32 %v, i32* getelementptr (%regs, %regs* inttoptr (i32 1048832 to %regs*), i32 0, i32 4)
  store volatile i32 0, i32* getelementptr (%regs, %regs* inttoptr (i32 1048832 to %regs*), i32 0, i32 1)
  br label %done
done:
  ret void
}

; The lowest accessed address of the placed variable is the base.
; CHECK-LABEL: _pragma_port:
; CHECK-NEXT:    .STACK
; CHECK-NEXT:    MOV.L #00008000H, [[B:R[0-9]+]]
; CHECK-NEXT:    MOV.L 04H[[[B]]],
; CHECK-NEXT:    MOV.L 0CH[[[B]]],
; CHECK-NEXT:    ADD
; CHECK-NEXT:    MOV.L {{\[}}[[B]]],
; OFF-LABEL: _pragma_port:
; OFF:           MOV.L #00008004H,
; OFF:           MOV.L #0000800CH,
; OFF:           MOV.L #00008000H,
define i32 @pragma_port() {
  %a = load i32, i32* getelementptr ([4 x i32], [4 x i32]* @port, i32 0, i32 1)
  %b = load i32, i32* getelementptr ([4 x i32], [4 x i32]* @port, i32 0, i32 3)
  %s = add i32 %a, %b
  %c = load i32, i32* bitcast ([4 x i32]* @port to i32*)
  %t = add i32 %s, %c
  ret i32 %t
}

; The linker may choose another definition of a weak variable.
; CHECK-LABEL: _weak_port:
; CHECK-NOT:     #00009
; CHECK:         MOV.L #_weakport, [[B:R[0-9]+]]
; CHECK-NEXT:    MOV.L 04H[[[B]]],
; CHECK-NEXT:    MOV.L 0CH[[[B]]],
define i32 @weak_port() {
  %a = load i32, i32* getelementptr ([4 x i32], [4 x i32]* @weakport, i32 0, i32 1)
  %b = load i32, i32* getelementptr ([4 x i32], [4 x i32]* @weakport, i32 0, i32 3)
  %s = add i32 %a, %b
  ret i32 %s
}

; The two words of a 64-bit access lie 0 and 4 bytes from the base.
; CHECK-LABEL: _wide:
; CHECK-NEXT:    .STACK
; CHECK-NEXT:    MOV.L #00100108H, [[B:R[0-9]+]]
; CHECK-NEXT:    MOV.L R2, 04H[[[B]]]
; CHECK-NEXT:    MOV.L R1, {{\[}}[[B]]]
; CHECK-NEXT:    MOV.L 04H[[[B]]], R2
; CHECK-NEXT:    MOV.L {{\[}}[[B]]], R1
; CHECK-NEXT:    RTS
define i64 @wide(i64 %v) {
  store volatile i64 %v, i64* inttoptr (i32 1048840 to i64*)
  %w = load volatile i64, i64* inttoptr (i32 1048840 to i64*)
  ret i64 %w
}

; CHECK-LABEL: _single:
; CHECK-NEXT:    .STACK
; CHECK-NEXT:    MOV.L #00100100H, R1
; CHECK-NEXT:    MOV.L [R1], R1
; CHECK-NEXT:    RTS
define i32 @single() {
  %v = load i32, i32* inttoptr (i32 1048832 to i32*)
  ret i32 %v
}

; An access declared less aligned than its address is gets the address's
; alignment, whether or not the group gets a base.
; MIR-LABEL:    Machine code for function raised_alignment:
; MIR-NOT:      align 1
; MIR:          RTS
; MIROFF-LABEL: Machine code for function raised_alignment:
; MIROFF:       (load (s32) from `i32* getelementptr {{.*}}, align 1)
; MIROFF:       (load (s16) from `i16* getelementptr {{.*}}, align 1)
define i32 @raised_alignment() {
  %a = load i32, i32* getelementptr (%regs, %regs* inttoptr (i32 1048832 to %regs*), i32 0, i32 1), align 1
  %h = load i16, i16* getelementptr (%regs, %regs* inttoptr (i32 1048832 to %regs*), i32 0, i32 3), align 1
  %b = zext i16 %h to i32
  %s = add i32 %a, %b
  ret i32 %s
}
