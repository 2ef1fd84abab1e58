//===- StripCombineBlocker.h - See through a combine blocker ----*- C++ -*-===//

#ifndef VELMOR_ANALYSIS_STRIPCOMBINEBLOCKER_H
#define VELMOR_ANALYSIS_STRIPCOMBINEBLOCKER_H

namespace llvm {
class Value;
} // namespace llvm

namespace velmor {

/// The operand of \p V when \p V is a call of a combine blocker (which
/// returns its operand unchanged), otherwise \p V. One level is removed.
const llvm::Value *StripCombineBlocker(const llvm::Value *V);

} // namespace velmor

#endif // VELMOR_ANALYSIS_STRIPCOMBINEBLOCKER_H
