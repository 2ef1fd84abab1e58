//===- VektUtils.h - Vekt code-generation utilities -------------*- C++ -*-===//
//
// Settings of the run as the Vekt code generator interprets them.
//
//===----------------------------------------------------------------------===//

#ifndef VELMOR_TARGET_VEKT_VEKTUTILS_H
#define VELMOR_TARGET_VEKT_VEKTUTILS_H

namespace velmor {
namespace Vekt {

/// The guaranteed branch width class of -branch as Vekt reads it: 1 for
/// 16-bit, 3 for 24-bit (also when -branch is not given), 4 for unlimited.
/// Vekt has no 22-bit class; asking for it is an internal error.
unsigned getMaxBranchOffset();

} // namespace Vekt
} // namespace velmor

#endif // VELMOR_TARGET_VEKT_VEKTUTILS_H
