; An i1 parameter without zeroext or signext. kgen-as, then
;   kgenvekt -march=vekt -printerrormessage
; stops with an internal error (VektISelLowering.cpp) in place of a clear
; message or a defined extension.
target datalayout = "e-p:32:32:32-i1:8:8-i8:8:8-i16:16:16-i32:32:32-i64:32:32-f32:32:32-f64:32:32-n32"

define i32 @f(i1 %b) {
  %r = zext i1 %b to i32
  ret i32 %r
}
