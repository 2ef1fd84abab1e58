//===- TDTargetResourceReservationTable.h - Forward table -------*- C++ -*-===//
//
// The reservation table of top-down schedulers: time moves forward, and a
// register reserved for n cycles is reserved at offsets 0 to n - 1.
//
//===----------------------------------------------------------------------===//

#ifndef VELMOR_CODEGEN_SCHEDULING_TDTARGETRESOURCERESERVATIONTABLE_H
#define VELMOR_CODEGEN_SCHEDULING_TDTARGETRESOURCERESERVATIONTABLE_H

#include "velmor/CodeGen/Scheduling/TargetResourceReservationTable.h"

namespace velmor {

class TDTargetResourceReservationTable : public TargetResourceReservationTable {
public:
  using TargetResourceReservationTable::TargetResourceReservationTable;

  /// \p N times: clears the current column and moves to the next one, so a
  /// reservation at offset k >= 1 is then found at k - 1.
  void forwardSlot(unsigned N);
  /// Whether \p Reg is reserved at offset \p Offset.
  bool registerReserved(unsigned Reg, unsigned Offset) const override;
  /// Reserves \p Reg at offsets 0 to \p Cycles - 1.
  void reserveRegister(unsigned Reg, unsigned Cycles) override;
};

} // namespace velmor

#endif // VELMOR_CODEGEN_SCHEDULING_TDTARGETRESOURCERESERVATIONTABLE_H
