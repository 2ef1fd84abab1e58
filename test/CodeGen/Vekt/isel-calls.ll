; REQUIRES: kgen-as
; Incoming arguments on the stack, results of calls in R1 and R2, the
; structure-return buffer in R15 and structures passed by value.
; RUN: kgen-as %s -o %t.bc
; RUN: kgenvekt -march=vekt -o - %t.bc | FileCheck %s

target datalayout = "e-p:32:32:32-i1:8:8-i8:8:8-i16:16:16-i32:32:32-i64:32:32-f32:32:32-f64:32:32-n32"

%struct.S = type { i32, i32, i32, i32, i32 }

; The fifth word is the first one on the stack, above the return address.
; CHECK-LABEL: _fifth:
; CHECK:      MOV.L 04H[R0], R1
; CHECK-NEXT: RTS
define i32 @fifth(i32 %a, i32 %b, i32 %c, i32 %d, i32 %e) {
  ret i32 %e
}

; A 64-bit argument that no longer fits the registers goes to the stack
; whole; a short one is loaded with its extension.
; CHECK-LABEL: _low_word_on_stack:
; CHECK:      MOV.L 04H[R0], R1
; CHECK-LABEL: _high_word_on_stack:
; CHECK:      MOV.L 08H[R0], R1
; CHECK-LABEL: _short_on_stack:
; CHECK:      MOV.W 04H[R0], R1
define i32 @low_word_on_stack(i32 %a, i32 %b, i32 %c, i64 %d) {
  %t = trunc i64 %d to i32
  ret i32 %t
}
define i32 @high_word_on_stack(i32 %a, i32 %b, i32 %c, i64 %d) {
  %h = lshr i64 %d, 32
  %t = trunc i64 %h to i32
  ret i32 %t
}
define i32 @short_on_stack(i32 %a, i32 %b, i32 %c, i32 %d, i16 signext %e) {
  %t = sext i16 %e to i32
  ret i32 %t
}

; CHECK-LABEL: _high_result:
; CHECK:      BSR _get64
; CHECK-NOT:  BSR
; CHECK:      MOV.L R2, R1
declare i64 @get64()
define i32 @high_result() {
  %v = call i64 @get64()
  %h = lshr i64 %v, 32
  %t = trunc i64 %h to i32
  ret i32 %t
}

; CHECK-LABEL: _make:
; CHECK:      MOV.L [[BUF:R[0-9]+]], R15
; CHECK-NEXT: BSR _mk
; CHECK-LABEL: _made:
; CHECK:      MOV.L #00000007H, [R15]
declare void @mk(%struct.S* sret(%struct.S))
define i32 @make() {
  %s = alloca %struct.S
  call void @mk(%struct.S* sret(%struct.S) %s)
  %p = getelementptr %struct.S, %struct.S* %s, i32 0, i32 1
  %v = load i32, i32* %p
  ret i32 %v
}
define void @made(%struct.S* noalias sret(%struct.S) %r) {
  %p = getelementptr %struct.S, %struct.S* %r, i32 0, i32 0
  store i32 7, i32* %p
  ret void
}

; A structure passed by value is copied into the outgoing area.
; CHECK-LABEL: _by_value:
; CHECK-DAG:  MOV.L 10H[R1], [[W4:R[0-9]+]]
; CHECK-DAG:  MOV.L [[W4]], 10H[R0]
; CHECK-DAG:  MOV.L [R1], [[W0:R[0-9]+]]
; CHECK-DAG:  MOV.L [[W0]], [R0]
; CHECK:      BSR _byv
declare void @byv(%struct.S* byval(%struct.S))
define void @by_value(%struct.S* %p) {
  call void @byv(%struct.S* byval(%struct.S) %p)
  ret void
}

; On the equal side of a compare with a constant the value is the constant;
; the other constant is stored on not equal.
; CHECK-LABEL: _select_constant:
; CHECK:      CMP #05H, R1
; CHECK-NEXT: STNZ #07H, R1
define i32 @select_constant(i32 %x) {
  %c = icmp eq i32 %x, 5
  %r = select i1 %c, i32 5, i32 7
  ret i32 %r
}

; The last fixed argument and the variadic ones of a variadic call are on the
; stack; va_start yields the word after the fixed arguments. The va_list
; object, read by nothing once its load is forwarded, takes no space.
; CHECK-LABEL: _variadic:
; CHECK-NOT:  SUB
; CHECK:      ADD #08H, R0, R1
; CHECK-NEXT: BSR _take
declare void @llvm.va_start(i8*)
declare void @llvm.va_end(i8*)
declare void @take(i8*)
define void @variadic(i32 %n, ...) {
  %ap = alloca i8*
  %p = bitcast i8** %ap to i8*
  call void @llvm.va_start(i8* %p)
  %l = load i8*, i8** %ap
  call void @take(i8* %l)
  call void @llvm.va_end(i8* %p)
  ret void
}

; CHECK-LABEL: _call_variadic:
; CHECK-DAG:  MOV.L #00000002H, 08H[R0]
; CHECK-DAG:  MOV.L #00000001H, 04H[R0]
; CHECK-DAG:  MOV.L R1, [R0]
; CHECK:      BSR _printf
declare i32 @printf(i8*, ...)
define void @call_variadic(i8* %f) {
  call i32 (i8*, ...) @printf(i8* %f, i32 1, i32 2)
  ret void
}

; The return address is the word at the stack pointer on entry; all uses in
; one function read the same frame object.
; CHECK-LABEL: _return_address:
; CHECK:      MOV.L [R0], R1
; CHECK-NEXT: RTS
; CHECK-LABEL: _return_address_twice:
; CHECK:      SUB #04H, R0
; CHECK-NEXT: MOV.L R1, [R0]
; CHECK-NEXT: MOV.L 04H[R0], R1
; CHECK-NEXT: ADD R1, R1
declare i8* @llvm.returnaddress(i32)
define i8* @return_address() {
  %a = call i8* @llvm.returnaddress(i32 0)
  ret i8* %a
}
define i32 @return_address_twice(i32 %x) {
  %p = alloca i32
  store volatile i32 %x, i32* %p
  %a = call i8* @llvm.returnaddress(i32 0)
  %b = call i8* @llvm.returnaddress(i32 0)
  %ai = ptrtoint i8* %a to i32
  %bi = ptrtoint i8* %b to i32
  %s = add i32 %ai, %bi
  ret i32 %s
}
