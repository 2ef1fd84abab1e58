//===- BUTargetResourceReservationTable.cpp - Table moving backward -------===//

#include "velmor/CodeGen/Scheduling/BUTargetResourceReservationTable.h"

using namespace velmor;

void BUTargetResourceReservationTable::backwardSlot(unsigned N) {
  for (; N; --N) {
    CurrentSlot = CurrentSlot == 0 ? LastSlot : CurrentSlot - 1;
    clearColumn(CurrentSlot);
  }
}

bool BUTargetResourceReservationTable::registerReserved(unsigned Reg,
                                                        unsigned Cycles) const {
  return Cycles && resourceReserved(registerRowIndex(Reg), 0, Cycles - 1, 1, 1);
}

void BUTargetResourceReservationTable::reserveRegister(unsigned Reg,
                                                       unsigned Offset) {
  reserveResource(registerRowIndex(Reg), Offset, Offset, 1, 1);
}
