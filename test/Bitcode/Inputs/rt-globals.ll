; Globals, aliases, linkages, sections, types and constants.
target datalayout = "e-p:32:32-i64:64-f80:32-n8:16:32"
target triple = "i386-unknown-elf"
module asm "  .text"

%pair = type { i32, float }
%list = type { i32, %list* }
%opaque = type opaque
%packed = type <{ i8, i32 }>

@i8s = global [6 x i8] c"ab_c9\00"
@i7s = constant [4 x i8] c"a b\00", section ".rodata.x"
@i8raw = global [3 x i8] c"\E9\01\02", align 1
@nonterm = global [3 x i8] c"xyz"
@wide = global i128 18446744073709551616
@neg = global i64 -9223372036854775808
@bf = global bfloat 0xR3F80
@x87 = global x86_fp80 0xK4000C000000000000000
@quad = global fp128 0xL00000000000000004000000000000000
@ppc = global ppc_fp128 0xM3FF00000000000000000000000000000
@fl = global float -0.000000e+00
@vec = global <4 x i32> <i32 1, i32 2, i32 3, i32 4>
@pairs = global [2 x %pair] [%pair { i32 1, float 2.0 }, %pair zeroinitializer]
@node = global %list { i32 7, %list* @node }
@pk = global %packed <{ i8 1, i32 2 }>, align 1
@ext = external global %opaque
@as2 = addrspace(2) global i32 0
@hid = hidden global i32 1, align 8
@prot = protected global i32 2
@tls = thread_local global i32 3
@weak = weak global i32 4
@lo = linkonce global i32 5
@int = internal global i32 6
@ew = extern_weak global i32
@imp = external dllimport global i32
@exp = dllexport global i32 9
@app = appending global [1 x i32*] [i32* @weak]
@ce.gep = global i8* getelementptr inbounds ([6 x i8], [6 x i8]* @i8s, i32 0, i32 2)
@ce.gep2 = global i32* getelementptr (%pair, %pair* getelementptr ([2 x %pair], [2 x %pair]* @pairs, i32 0, i32 1), i32 0, i32 0)
@ce.cast = global i32 ptrtoint (i32* @weak to i32)
@ce.cmp = global i1 icmp ult (i32* @weak, i32* @lo)
@ce.sel = global i32 select (i1 icmp eq (i32* @weak, i32* null), i32 1, i32 2)
@ce.add = global i32 add nsw (i32 ptrtoint (i32* @weak to i32), i32 4)
@ce.ext = global i32 extractelement (<4 x i32> bitcast (<2 x i64> <i64 ptrtoint (i32* @lo to i64), i64 1> to <4 x i32>), i32 1)
@ce.shuf = global <2 x i32> shufflevector (<2 x i32> <i32 ptrtoint (i32* @weak to i32), i32 0>, <2 x i32> undef, <2 x i32> <i32 1, i32 0>)
@fp = global i32 (i32)* @callee, section "funcs"
@undef = global i32 undef

@alias = alias i32, i32* @weak
@alias2 = internal alias %pair, getelementptr ([2 x %pair], [2 x %pair]* @pairs, i32 0, i32 1)

define internal i32 @callee(i32 %x) section "funcs" align 4 gc "shadow-stack" {
  ret i32 %x
}

define hidden fastcc void @vis() {
  ret void
}

declare x86_stdcallcc void @stdcall(i32)
