target datalayout = "e-p:32:32-i64:32"

define i32 @plain(i32 %x) {
  %y = add i32 %x, 1
  ret i32 %y
}
