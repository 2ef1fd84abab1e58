target datalayout = "e-p:32:32-i64:32"

define i32 @two(i1 %c) "velmor-inlineasm" {
entry:
  br i1 %c, label %a, label %b
a:
  ret i32 1
b:
  ret i32 2
}
