; A small module whose records the error tests change one by one.
target triple = "i386-unknown-elf"

@g = global i32 7, section "data.g"
@s = global { i32, i32 } { i32 1, i32 2 }

define i32 @f(i32 %x, i32* %p) gc "shadow-stack" {
entry:
  %a = add i32 %x, 3
  %fr = freeze i32 %a
  %l = load volatile i32, i32* %p, align 4
  store i32 %l, i32* @g, align 4, !dbg !3
  %r = add i32 %fr, %l, !custom !1
  ret i32 %r, !dbg !3
}

declare void @h()

!named = !{!0, !1}
!0 = !{!"node"}
!1 = !{!0, i32 5}
!2 = !{!"scope"}
!3 = !DILocation(line: 4, column: 2, scope: !2)
