; Metadata: strings, wrapped constants, tuples (uniqued, distinct, cyclic),
; locations scoped by plain nodes, named metadata, kinds and attachments.
target triple = "i386-unknown-elf"

@g = global i32 0

define i32 @f(i32 %x) {
entry:
  %a = add i32 %x, 1, !dbg !10
  %b = mul i32 %a, 2, !dbg !10
  %c = sub i32 %b, 3, !custom !4
  %d = add i32 %c, 4, !dbg !11, !custom !5, !other !2
  call void @llvm.dbg.stoppoint(i32 3, i32 1, { }* null), !dbg !12
  ret i32 %d, !dbg !13
}

declare void @llvm.dbg.stoppoint(i32, i32, { }*) nounwind readnone
declare void @velmor.llvm.dbg.declare({ }*, { }*) nounwind

!named = !{!0, !1, !4}
!other.named = !{!6}

!0 = !{!"a string", i32 7, i32* @g, null}
!1 = distinct !{null, !0}
!2 = !{!1}
!3 = !{!"scope", !0}
!4 = !{!4, !3}
!5 = distinct !{!5}
!6 = !{!7}
!7 = !{!6, !"cycle"}
!10 = !DILocation(line: 10, column: 3, scope: !3)
!11 = !DILocation(line: 11, column: 0, scope: !3, inlinedAt: !10)
!12 = distinct !DILocation(line: 12, column: 5, scope: !1)
!13 = !DILocation(line: 13, column: 9, scope: !2)
