//===- SwitchLoweringHooks.h - Target questions of switch lowering -*- C++ -*-=//
//
// The questions that switch lowering asks a target's lowering before it
// costs the expansions of a switch. A target lowering mixes this interface
// in; every answer has a neutral default, so a target overrides only what it
// offers.
//
//===----------------------------------------------------------------------===//

#ifndef VELMOR_CODEGEN_SELECTIONDAG_SWITCHLOWERINGHOOKS_H
#define VELMOR_CODEGEN_SELECTIONDAG_SWITCHLOWERINGHOOKS_H

#include <cstdint>

namespace llvm {
class Function;
class SwitchInst;
class TargetLowering;
} // namespace llvm

namespace velmor {

class SwitchLoweringHooks {
public:
  virtual ~SwitchLoweringHooks();

  /// The alignment in bytes of the blocks that the switches of \p F branch
  /// to; 0 asks for none.
  virtual unsigned getSwitchCaseAlignment(const llvm::Function &F) const {
    return 0;
  }
  /// True makes \p SI, whose case values span \p Range (largest minus
  /// smallest), a chain of compares without consulting the cost model.
  virtual bool isIfThenExpandPreferred(const llvm::SwitchInst &SI,
                                       uint64_t Range) const {
    return false;
  }
  virtual bool isPossibleBinarySearch(const llvm::SwitchInst &SI) const {
    return false;
  }
  /// A target that offers tables answers LLVM's isSuitableForJumpTable
  /// through SwitchLowering::isWholeSwitchJumpTable, so that the switches
  /// left as tables become exactly one table each.
  virtual bool isPossibleJumpTable(const llvm::SwitchInst &SI,
                                   uint64_t Range) const {
    return false;
  }
  virtual bool isPossibleSubtractionBranch(const llvm::SwitchInst &SI) const {
    return false;
  }

  /// Whether \p SI can be lowered by evaluating its value against the case
  /// range [Low, High]: not for a constant, undefined or constant-expression
  /// value, nor when the cases span all 64-bit values.
  static bool isPossibleToEvaluateSwitchInst(const llvm::SwitchInst &SI,
                                             int64_t Low, int64_t High);

  /// The hooks of \p TLI, or the defaults when it does not offer them.
  static const SwitchLoweringHooks &get(const llvm::TargetLowering *TLI);
};

} // namespace velmor

#endif // VELMOR_CODEGEN_SELECTIONDAG_SWITCHLOWERINGHOOKS_H
