//===- ImmediateRange.h - Immediate and displacement field tests -*- C++ -*-===//
//
// Whether a value fits an instruction field of a given width whose contents
// are scaled by a power of two. Every target tests its immediate and
// displacement fields through these two functions.
//
//===----------------------------------------------------------------------===//

#ifndef VELMOR_QUORVANE_IMMEDIATERANGE_H
#define VELMOR_QUORVANE_IMMEDIATERANGE_H

#include <cstdint>

namespace velmor {
namespace Quorvane {

/// Whether \p Value is k * 2^Shift with k in a signed field of \p Bits bits.
bool simmN(int64_t Value, int32_t Bits, int32_t Shift);

/// Whether \p Value is k * 2^Shift with k in an unsigned field of \p Bits
/// bits.
bool uimmN(uint64_t Value, int32_t Bits, int32_t Shift);

} // namespace Quorvane
} // namespace velmor

#endif // VELMOR_QUORVANE_IMMEDIATERANGE_H
