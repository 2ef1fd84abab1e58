; Every instruction the dialect has, in the forms LLVM 14 gives them.
target datalayout = "e-p:32:32-i64:64-n8:16:32"
target triple = "i386-unknown-elf"

%pair = type { i32, i32 }

@g = global i32 0
@asmfn = global void ()* null

declare void @sink(i32, ...) nounwind
declare i32 @may_throw(i32)
declare void @use.ptr(i8*)
declare %pair* @velmor.malloc(i32)
declare void @velmor.free(%pair*)
declare void @velmor.unwind()
declare i32 @velmor.personality(...)
declare %pair @two()

define i32 @arith(i32 %a, i32 %b, double %x, <4 x float> %v) {
entry:
  %add = add nuw nsw i32 %a, %b
  %sub = sub i32 %add, 3
  %mul = mul nsw i32 %sub, %b
  %ud = udiv i32 %mul, 7
  %sd = sdiv exact i32 %ud, 2
  %ur = urem i32 %sd, 5
  %sr = srem i32 %ur, 3
  %shl = shl i32 %sr, 2
  %lshr = lshr i32 %shl, 1
  %ashr = ashr i32 %lshr, 1
  %and = and i32 %ashr, 255
  %or = or i32 %and, 256
  %xor = xor i32 %or, -1
  %fa = fadd double %x, 1.0
  %fs = fsub double %fa, 2.0
  %fm = fmul double %fs, %x
  %fd = fdiv double %fm, 3.0
  %fr = frem double %fd, 5.0
  %fn = fneg double %fr
  %vf = fadd <4 x float> %v, %v
  %e = extractelement <4 x float> %vf, i32 2
  %ins = insertelement <4 x float> %vf, float %e, i32 0
  %sh = shufflevector <4 x float> %ins, <4 x float> %v, <4 x i32> <i32 0, i32 5, i32 2, i32 7>
  %tr = trunc i32 %xor to i8
  %ze = zext i8 %tr to i16
  %se = sext i16 %ze to i64
  %fpt = fptrunc double %fn to float
  %fpe = fpext float %fpt to double
  %fu = fptoui double %fpe to i32
  %fsi = fptosi double %fpe to i32
  %uf = uitofp i32 %fu to float
  %sf = sitofp i32 %fsi to double
  %pi = ptrtoint i32* @g to i32
  %ip = inttoptr i32 %pi to i8*
  %bc = bitcast i8* %ip to i32*
  %c1 = icmp slt i64 %se, 0
  %c2 = fcmp ueq double %sf, %x
  %c3 = and i1 %c1, %c2
  %sel = select i1 %c3, i32 %fsi, i32 %fu
  %fz = freeze i32 %sel
  store i32 %fz, i32* %bc, align 4
  ret i32 %fz
}

define void @control(i32 %n, ...) {
entry:
  %ap = alloca i8*, align 4
  %cnt = alloca i32, i32 %n, align 16
  %apc = bitcast i8** %ap to i8*
  call void @llvm.va_start(i8* %apc)
  %va = va_arg i8** %ap, i32
  switch i32 %va, label %loop [
    i32 0, label %done
    i32 -7, label %loop
  ]
loop:
  %i = phi i32 [ 0, %entry ], [ 0, %entry ], [ %next, %loop ]
  %next = add i32 %i, 1
  store volatile i32 %next, i32* %cnt, align 4, !velmor.evenaccess !0, !velmor.typechanged !0
  %l = load i32, i32* %cnt, align 4, !velmor.typechanged !0
  %more = icmp ult i32 %l, %n
  br i1 %more, label %loop, label %done
done:
  tail call fastcc void @lateuse(i32 %n)
  call void (i32, ...) @sink(i32 1, i32 2, double 3.0)
  call void @llvm.va_end(i8* %apc)
  ret void
}

define internal fastcc void @lateuse(i32 %x) {
entry:
  br label %b2
b1:
  %y = add i32 %z, 1
  ret void
b2:
  %z = add i32 %x, 2
  br label %b1
}

define i32 @eh(i32 %x) personality i32 (...)* @velmor.personality {
entry:
  %r = invoke i32 @may_throw(i32 %x)
          to label %ok unwind label %bad
ok:
  ret i32 %r
bad:
  %lp = landingpad { i8*, i32 } cleanup, !velmor.lpad !0
  call void @velmor.unwind()
  unreachable
}

define %pair @heap(i32 %n) {
  %p = call %pair* @velmor.malloc(i32 %n)
  %q = call align 8 %pair* @velmor.malloc(i32 1)
  call void @velmor.free(%pair* %q)
  %t = call %pair @two()
  %a = extractvalue %pair %t, 0
  %b = extractvalue %pair %t, 1
  %m0 = insertvalue %pair undef, i32 %b, 0
  %m1 = insertvalue %pair %m0, i32 %a, 1
  ret %pair %m1, !velmor.mrv !0
}

define void @asm() {
  call void asm sideeffect "nop", "~{memory}"()
  %v = call i32 asm "mov $0, 1", "=r"()
  unreachable
}

declare void @llvm.va_start(i8*)
declare void @llvm.va_end(i8*)

!0 = !{}
