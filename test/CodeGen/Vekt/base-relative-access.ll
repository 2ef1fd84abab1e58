; REQUIRES: kgen-as
; Globals relative to the ROM and RAM base registers, and constant addresses
; relative to the base address register, without a map file. Without the
; options every global keeps its absolute address.
; RUN: kgen-as %s -o %t.bc
; RUN: kgenvekt -march=vekt -o - %t.bc | FileCheck --check-prefix=ABS %s
; RUN: kgenvekt -march=vekt -vekt-base-ram=R8 -o - %t.bc \
; RUN:   | FileCheck --check-prefixes=RAM,RAMONLY %s
; RUN: kgenvekt -march=vekt -vekt-base-ram=R8 -vekt-base-rom=R9 -o - %t.bc \
; RUN:   | FileCheck --check-prefixes=RAM,ROM %s
; RUN: kgenvekt -march=vekt -vekt-base-ram=R8 -vekt-base-rom=R9 \
; RUN:   -print-after=finalize-isel -o %t.s %t.bc 2>&1 \
; RUN:   | FileCheck --check-prefix=MIR %s
; RUN: kgenvekt -march=vekt -vekt-base-addr-reg=R10 -vekt-base-addr-value=1000 \
; RUN:   -o - %t.bc | FileCheck --check-prefix=IMM %s
; RUN: kgenvekt -march=vekt -vekt-base-addr-reg=R10 -vekt-base-addr-value=1000 \
; RUN:   -print-after=finalize-isel -o %t.s %t.bc 2>&1 \
; RUN:   | FileCheck --check-prefix=IMMMIR %s

target datalayout = "e-p:32:32:32-i1:8:8-i8:8:8-i16:16:16-i32:32:32-i64:32:32-f32:32:32-f64:32:32-n32"

@d = global i32 5, section "D,L,D,4", align 4
@b = global [2 x i32] zeroinitializer, section "B,L,B,4", align 4
@c = constant [4 x i16] [i16 1, i16 2, i16 3, i16 4], section "C,L,C,4", align 2
@h = global [4 x i16] zeroinitializer, section "D,L,D,4", align 2
@noalign = global i32 0, section "B,L,B,4"

; @port is placed at 1010H by an address pragma.
%velmor.pragma.variable.type = type { i32, i8*, i8*, i8* }
@port = global i32 0, section "B,L,$ADDR_B_1010,1", align 4
@.pname.0 = internal constant [7 x i8] c"address", section "velmor.pragma"
@port.addr = internal constant { i32 } { i32 4112 }, section "velmor.pragma"
@velmor.pragma.variable.0 = internal global %velmor.pragma.variable.type { i32 0, i8* getelementptr ([7 x i8], [7 x i8]* @.pname.0, i32 0, i32 0), i8* bitcast (i32* @port to i8*), i8* bitcast ({ i32 }* @port.addr to i8*) }, section "velmor.pragma"

; ABS-LABEL: _load_d:
; ABS:         MOV.L #_d, R1
; ABS-NEXT:    MOV.L [R1], R1
; RAM-LABEL: _load_d:
; RAM-NEXT:    .STACK
; RAM-NEXT:    MOV.L _d-__RAM_TOP[R8], R1
; RAM-NEXT:    RTS
define i32 @load_d() {
  %v = load i32, i32* @d
  ret i32 %v
}

; Offset 4 of an 8-byte object aligned to 4 lies inside it.
; ABS-LABEL: _store_b:
; ABS:         MOV.L #_b, R2
; ABS-NEXT:    MOV.L R1, 04H[R2]
; RAM-LABEL: _store_b:
; RAM:         MOV.L R1, _b+04H-__RAM_TOP[R8]
; RAM-NEXT:    RTS
define void @store_b(i32 %v) {
  %p = getelementptr [2 x i32], [2 x i32]* @b, i32 0, i32 1
  store i32 %v, i32* %p
  ret void
}

; Constant data is ROM-relative only with the ROM base register.
; ABS-LABEL: _load_c:
; ABS:         MOV.L #_c, R1
; ABS-NEXT:    MOV.W 06H[R1], R1
; RAMONLY-LABEL: _load_c:
; RAMONLY:       MOV.L #_c, R1
; RAMONLY-NEXT:  MOV.W 06H[R1], R1
; ROM-LABEL: _load_c:
; ROM:           MOV.W _c+06H-__ROM_TOP[R9], R1
define i32 @load_c() {
  %p = getelementptr [4 x i16], [4 x i16]* @c, i32 0, i32 3
  %v = load i16, i16* %p
  %e = sext i16 %v to i32
  ret i32 %e
}

; The address as a value: the link-time constant added to the base register.
; ABS-LABEL: _addr_b:
; ABS:         MOV.L #_b, R1
; ABS-NEXT:    ADD #04H, R1
; RAM-LABEL: _addr_b:
; RAM:         ADD #(_b-__RAM_TOP):24, R8, R1
; RAM-NEXT:    ADD #04H, R1
; MIR-LABEL: # Machine code for function addr_b:
; MIR:         [[A:%[0-9]+]]:gpregs = ADD_S24_R_R {{[0-9]+}}, $r8, implicit-def $flags
; MIR-NOT:     TOP_SYMBOL_BASED_ABSOLUTE_ADDRESS
define i32* @addr_b() {
  ret i32* getelementptr ([2 x i32], [2 x i32]* @b, i32 0, i32 1)
}

; Accesses that do not lie inside the object, aligned for their size, have
; no displacement form without a map file: a longword in a halfword-aligned
; array, an offset equal to the object's size, a global of unknown
; alignment. Their address is computed first.
; RAM-LABEL: _misaligned:
; RAM:         ADD #(_h-__RAM_TOP):24, R8, R1
; RAM-NEXT:    MOV.L [R1], R1
define i32 @misaligned() {
  %p = bitcast [4 x i16]* @h to i32*
  %v = load i32, i32* %p
  ret i32 %v
}

; RAM-LABEL: _past_end:
; RAM:         ADD #(_b-__RAM_TOP):24, R8, R1
; RAM-NEXT:    MOV.L 08H[R1], R1
define i32 @past_end() {
  %p = getelementptr [2 x i32], [2 x i32]* @b, i32 1, i32 0
  %v = load i32, i32* %p
  ret i32 %v
}

; RAM-LABEL: _no_alignment:
; RAM:         ADD #(_noalign-__RAM_TOP):24, R8, R1
; RAM-NEXT:    MOV.L [R1], R1
define i32 @no_alignment() {
  %v = load i32, i32* @noalign
  ret i32 %v
}

; Constant addresses from the base address value upwards.
; ABS-LABEL: _load_fixed:
; ABS:         MOV.L #00001008H, R1
; IMM-LABEL: _load_fixed:
; IMM-NEXT:    .STACK
; IMM-NEXT:    MOV.L 08H[R10], R1
; IMM-NEXT:    RTS
; IMMMIR-LABEL: # Machine code for function load_fixed:
; IMMMIR:        MOV_L_Md8r_R 8, $r10
define i32 @load_fixed() {
  %v = load i32, i32* inttoptr (i32 4104 to i32*)
  ret i32 %v
}

; Below the base address value there is no such form; the address is then
; a shorter add of the distance to the base register.
; IMMMIR-LABEL: # Machine code for function load_below:
; IMMMIR:        MOV_L_S16_R 4088
; IMM-LABEL: _load_below:
; IMM:         ADD #0FFFFFFF8H, R10, R1
; IMM-NEXT:    MOV.L [R1], R1
define i32 @load_below() {
  %v = load i32, i32* inttoptr (i32 4088 to i32*)
  ret i32 %v
}

; A variable with an address pragma is its constant address, never relative
; to the RAM base register, and relative to the base address register like
; any constant address.
; ABS-LABEL: _load_port:
; ABS:         MOV.L #00001010H, R1
; ABS-NEXT:    MOV.L [R1], R1
; RAM-LABEL: _load_port:
; RAM:         MOV.L #00001010H, R1
; RAM-NEXT:    MOV.L [R1], R1
; IMM-LABEL: _load_port:
; IMM-NEXT:    .STACK
; IMM-NEXT:    MOV.L 10H[R10], R1
; IMM-NEXT:    RTS
define i32 @load_port() {
  %v = load i32, i32* @port
  ret i32 %v
}

; ABS:         .SECTION $ADDR_B_1010,DATA
; ABS-EMPTY:
; ABS-NEXT:    .ORG 1010H
; ABS-NEXT:    _port:

; The top symbols of the areas in use are declared.
; ABS-NOT:      __RAM_TOP
; ABS-NOT:      __ROM_TOP
; RAMONLY-NOT:  __ROM_TOP
; RAMONLY:      .glb __RAM_TOP
; ROM:          .glb __ROM_TOP
; ROM-NEXT:     .glb __RAM_TOP
