; A small module for the example command: kgen-as turns it into bitcode of
; the dialect, which kgenvekt compiles.
define i32 @add(i32 %a, i32 %b) {
entry:
  %sum = add i32 %a, %b
  ret i32 %sum
}
