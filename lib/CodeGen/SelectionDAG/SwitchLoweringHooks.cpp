//===- SwitchLoweringHooks.cpp - Target questions of switch lowering ------===//

#include "velmor/CodeGen/SelectionDAG/SwitchLoweringHooks.h"

#include "llvm/CodeGen/TargetLowering.h"
#include "llvm/IR/Constants.h"
#include "llvm/IR/Instructions.h"

using namespace llvm;
using namespace velmor;

SwitchLoweringHooks::~SwitchLoweringHooks() = default;

bool SwitchLoweringHooks::isPossibleToEvaluateSwitchInst(const SwitchInst &SI,
                                                         int64_t Low,
                                                         int64_t High) {
  const Value *Cond = SI.getCondition();
  if (isa<UndefValue>(Cond) || isa<ConstantExpr>(Cond) ||
      isa<ConstantInt>(Cond))
    return false;
  // Low == High + 1 only when the cases wrap around all 64-bit values.
  return uint64_t(Low) != uint64_t(High) + 1;
}

const SwitchLoweringHooks &
SwitchLoweringHooks::get(const TargetLowering *TLI) {
  static const SwitchLoweringHooks Defaults;
  const auto *Hooks = dynamic_cast<const SwitchLoweringHooks *>(TLI);
  return Hooks ? *Hooks : Defaults;
}
