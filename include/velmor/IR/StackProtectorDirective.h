//===- StackProtectorDirective.h - A decoded "stack_protector" --*- C++ -*-===//
//
// The "stack_protector" directive of a function: the guard value stored in
// the frame and checked before returning, the large-local flag (protect only
// functions with an entry-block allocation above 8 bytes), a second flag for
// the targets, and the function called when the check fails.
//
//===----------------------------------------------------------------------===//

#ifndef VELMOR_IR_STACKPROTECTORDIRECTIVE_H
#define VELMOR_IR_STACKPROTECTORDIRECTIVE_H

namespace llvm {
class Function;
class GlobalVariable;
class MachineFunction;
} // namespace llvm

namespace velmor {

class StackProtectorDirective {
public:
  /// Decodes the information global \p Info.
  explicit StackProtectorDirective(const llvm::GlobalVariable &Info);
  /// Decodes the directive of MF's function, which must have one.
  explicit StackProtectorDirective(const llvm::MachineFunction &MF);

  void initialize(const llvm::GlobalVariable &Info);

  unsigned getGuardValue() const { return GuardValue; }
  bool hasLargeLocalFlag() const { return LargeLocal; }
  bool hasSecondFlag() const { return SecondFlag; }
  llvm::Function *getFailureFunction() const { return FailureFunction; }

private:
  unsigned GuardValue = 0;
  bool LargeLocal = false;
  bool SecondFlag = false;
  llvm::Function *FailureFunction = nullptr;
};

} // namespace velmor

#endif // VELMOR_IR_STACKPROTECTORDIRECTIVE_H
