//===- BUTargetResourceReservationTable.h - Backward table ------*- C++ -*-===//
//
// The reservation table of bottom-up schedulers: time moves backward, a
// register is reserved at one offset, and asking about n cycles looks at
// offsets 0 to n - 1.
//
//===----------------------------------------------------------------------===//

#ifndef VELMOR_CODEGEN_SCHEDULING_BUTARGETRESOURCERESERVATIONTABLE_H
#define VELMOR_CODEGEN_SCHEDULING_BUTARGETRESOURCERESERVATIONTABLE_H

#include "velmor/CodeGen/Scheduling/TargetResourceReservationTable.h"

namespace velmor {

class BUTargetResourceReservationTable : public TargetResourceReservationTable {
public:
  using TargetResourceReservationTable::TargetResourceReservationTable;

  /// \p N times: moves to the previous column and clears it, so a
  /// reservation at offset k below the last slot is then found at k + 1.
  void backwardSlot(unsigned N);
  /// Whether \p Reg is reserved at any of the offsets 0 to \p Cycles - 1.
  bool registerReserved(unsigned Reg, unsigned Cycles) const override;
  /// Reserves \p Reg at offset \p Offset.
  void reserveRegister(unsigned Reg, unsigned Offset) override;
};

} // namespace velmor

#endif // VELMOR_CODEGEN_SCHEDULING_BUTARGETRESOURCERESERVATIONTABLE_H
