; A pass test runs only the named passes and reads the module as text.
; RUN: %kgen-run-passes -globaldce %s | FileCheck %s
; RUN: not %kgen-run-passes -no-such-pass %s 2>&1 | FileCheck --check-prefix=BAD %s

; CHECK-NOT: @unused
; CHECK: @used = internal global i32 1
; CHECK: define i32 @main()
; BAD: Unknown command line argument '-no-such-pass'

@unused = internal global i32 0
@used = internal global i32 1

define i32 @main() {
  %v = load i32, i32* @used
  ret i32 %v
}
