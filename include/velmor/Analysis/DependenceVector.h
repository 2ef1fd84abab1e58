//===- DependenceVector.h - One dependence in one loop ----------*- C++ -*-===//
//
// A dependence between two memory accesses in one loop: its direction and
// its distance in iterations. The infinities of the distance are the
// extreme 32-bit values.
//
//===----------------------------------------------------------------------===//

#ifndef VELMOR_ANALYSIS_DEPENDENCEVECTOR_H
#define VELMOR_ANALYSIS_DEPENDENCEVECTOR_H

#include "llvm/ADT/StringRef.h"

#include <cstdint>
#include <limits>
#include <string>

namespace llvm {
class raw_ostream;
} // namespace llvm

namespace velmor {

/// Direction bits. All three mean unknown; none (only in a set) means
/// independent.
using DependenceDirection = unsigned;
enum : DependenceDirection {
  POS = 1,  ///< the second access touches the location in a later iteration
  NEG = 2,  ///< the second access touches it in an earlier iteration
  ZERO = 4, ///< both touch it in the same iteration
  UNKNOWN_DIRECTION = POS | NEG | ZERO,
};

constexpr int32_t PositiveInfinityDistance =
    std::numeric_limits<int32_t>::max();
constexpr int32_t NegativeInfinityDistance =
    std::numeric_limits<int32_t>::min();

/// "" for no direction, "*" for unknown, otherwise three characters: "+" or
/// ".", "=" or ".", "-" or ".".
std::string directionToString(DependenceDirection D);

class DependenceVector {
public:
  DependenceDirection direction = UNKNOWN_DIRECTION;
  int32_t distance = 0;

  DependenceVector() = default;
  DependenceVector(const DependenceVector &) = default;
  DependenceVector &operator=(const DependenceVector &) = default;
  /// Checks the vector.
  ~DependenceVector();

  void setDistance(int32_t D);
  void setZeroDistance();
  void setPositiveInfinityDistance();
  void setNegativeInfinityDistance();

  /// The direction matches the sign of the distance, and an unknown vector
  /// carries distance 0; otherwise an internal error.
  void valid() const;

  /// "{dir, distance}".
  void print(llvm::raw_ostream &OS) const;
};

} // namespace velmor

#endif // VELMOR_ANALYSIS_DEPENDENCEVECTOR_H
