//===- TDTargetResourceReservationTable.cpp - Table moving forward --------===//

#include "velmor/CodeGen/Scheduling/TDTargetResourceReservationTable.h"

using namespace velmor;

void TDTargetResourceReservationTable::forwardSlot(unsigned N) {
  // Beyond one turn of the ring every column has been cleared once.
  if (N > LastSlot + 1) {
    unsigned Target = slotIndexAtOffset(N % (LastSlot + 1));
    reset();
    CurrentSlot = Target;
    return;
  }
  for (; N; --N) {
    clearColumn(CurrentSlot);
    CurrentSlot = CurrentSlot == LastSlot ? 0 : CurrentSlot + 1;
  }
}

bool TDTargetResourceReservationTable::registerReserved(unsigned Reg,
                                                        unsigned Offset) const {
  return resourceReserved(registerRowIndex(Reg), Offset, Offset, 1, 1);
}

void TDTargetResourceReservationTable::reserveRegister(unsigned Reg,
                                                       unsigned Cycles) {
  if (Cycles)
    reserveResource(registerRowIndex(Reg), 0, Cycles - 1, 1, 1);
}
