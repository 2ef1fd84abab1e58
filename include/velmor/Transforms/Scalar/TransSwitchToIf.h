//===- TransSwitchToIf.h - Rules of the switch-to-table rewrite -*- C++ -*-===//
//
// The element-type rule and the branch-cost estimate that the switch-to-if
// rewrite ("trans-switch-to-if") uses to decide on a constant table, and
// the hook through which the driver hands it the family of -march.
//
//===----------------------------------------------------------------------===//

#ifndef VELMOR_TRANSFORMS_SCALAR_TRANSSWITCHTOIF_H
#define VELMOR_TRANSFORMS_SCALAR_TRANSSWITCHTOIF_H

#include "llvm/ADT/StringRef.h"

#include <cstdint>
#include <map>

namespace llvm {
class ConstantInt;
class IntegerType;
class LLVMContext;
} // namespace llvm

namespace velmor {

/// The narrowest of i8, i16, i32 and i64 that holds every constant of \p M,
/// read unsigned when the zero-extended patterns need no more bits than
/// the signed values (a tie goes to unsigned); \p IsSigned tells which.
llvm::IntegerType *getMinimumBitwidthTypeForIncomingValues(
    const std::map<int64_t, llvm::ConstantInt *> &M, bool &IsSigned,
    llvm::LLVMContext &Ctx);

/// The estimated size of the compare-and-branch form of the case map \p M:
/// 3 per distinct constant, 4 per run of consecutive keys selecting one
/// constant, 2 per run of two or more keys other than the last, and the
/// bytes of each distinct constant.
unsigned getSwitchBranchCost(const std::map<int64_t, llvm::ConstantInt *> &M);

/// The family whose tables "trans-switch-to-if" uses when
/// "-trans-switch-to-if-march" is not given: the name of the target chosen
/// with -march ("vekt", "zin", "orb"); any other name selects no family.
void setTransSwitchToIfDefaultFamily(llvm::StringRef MArch);

} // namespace velmor

#endif // VELMOR_TRANSFORMS_SCALAR_TRANSSWITCHTOIF_H
