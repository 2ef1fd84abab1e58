//===- TargetResourceReservationTable.cpp - Units and registers per slot --===//

#include "velmor/CodeGen/Scheduling/TargetResourceReservationTable.h"
#include "velmor/Support/ErrorHandling.h"

using namespace velmor;

TargetResourceReservationTable::TargetResourceReservationTable(
    unsigned LastSlot, unsigned LastExecutionUnit, unsigned LastRegister)
    : LastSlot(LastSlot), LastExecutionUnit(LastExecutionUnit),
      LastRegister(LastRegister), NumColumns(LastSlot + 1),
      Entries(size_t(LastExecutionUnit + LastRegister + 2) * NumColumns),
      ReservedRows(NumColumns) {}

TargetResourceReservationTable::~TargetResourceReservationTable() = default;

unsigned
TargetResourceReservationTable::executionUnitRowIndex(unsigned Unit) const {
  if (Unit > LastExecutionUnit)
    VELMOR_INTERNAL_ERROR("Invalid execution unit");
  return Unit;
}

unsigned TargetResourceReservationTable::registerRowIndex(unsigned Reg) const {
  if (Reg > LastRegister)
    VELMOR_INTERNAL_ERROR("Invalid register");
  return LastExecutionUnit + 1 + Reg;
}

unsigned
TargetResourceReservationTable::slotIndexAtOffset(unsigned Offset) const {
  return (CurrentSlot + Offset) % NumColumns;
}

void TargetResourceReservationTable::mark(unsigned Row, unsigned Column) {
  uint8_t &E = Entries[Row * NumColumns + Column];
  if (E)
    return;
  E = 1;
  ReservedRows[Column].push_back(Row);
}

void TargetResourceReservationTable::clearColumn(unsigned Column) {
  for (unsigned Row : ReservedRows[Column])
    Entries[Row * NumColumns + Column] = 0;
  ReservedRows[Column].clear();
}

bool TargetResourceReservationTable::rowBusy(unsigned Row, unsigned First,
                                             unsigned Last) const {
  for (unsigned K = First; K <= Last && K >= First; ++K)
    if (isSet(Row, slotIndexAtOffset(K)))
      return true;
  return false;
}

void TargetResourceReservationTable::reserveResource(unsigned Row,
                                                     unsigned First,
                                                     unsigned Last,
                                                     unsigned Units,
                                                     unsigned Needed) {
  if (Last < First || Last > LastSlot || Units == 0 || Needed == 0)
    VELMOR_INTERNAL_ERROR("Invalid execution slot offset");
  for (unsigned R = Row; R < Row + Units && Needed; ++R) {
    if (Units > 1 && rowBusy(R, First, Last))
      continue;
    for (unsigned K = First; K <= Last; ++K)
      mark(R, slotIndexAtOffset(K));
    --Needed;
  }
  if (Needed)
    VELMOR_INTERNAL_ERROR("Not supposed.");
}

bool TargetResourceReservationTable::resourceReserved(unsigned Row,
                                                      unsigned First,
                                                      unsigned Last,
                                                      unsigned Units,
                                                      unsigned Needed) const {
  unsigned Free = 0;
  for (unsigned R = Row; R < Row + Units; ++R)
    if (Last < First || !rowBusy(R, First, Last))
      ++Free;
  return Free < Needed;
}

void TargetResourceReservationTable::reserveRegisters(const unsigned *Regs,
                                                      unsigned N) {
  for (; *Regs; ++Regs)
    reserveRegister(*Regs, N);
}

bool TargetResourceReservationTable::executionUnitsAvailable(
    const TargetExecutionUnitRequests *R) const {
  if (!R)
    return true;
  for (unsigned I = 0; I != R->NumRequests; ++I) {
    const TargetExecutionUnitRequest &Q = R->Requests[I];
    if (resourceReserved(executionUnitRowIndex(Q.Unit), Q.FirstSlot, Q.LastSlot,
                         Q.NumUnits, Q.NumNeeded))
      return false;
  }
  return true;
}

void TargetResourceReservationTable::reserveExecutionUnits(
    const TargetExecutionUnitRequests *R) {
  if (!R)
    return;
  for (unsigned I = 0; I != R->NumRequests; ++I) {
    const TargetExecutionUnitRequest &Q = R->Requests[I];
    reserveResource(executionUnitRowIndex(Q.Unit), Q.FirstSlot, Q.LastSlot,
                    Q.NumUnits, Q.NumNeeded);
  }
}

void TargetResourceReservationTable::
    recycleCurrentSlotReservationTableEntries() {
  clearColumn(CurrentSlot);
}

void TargetResourceReservationTable::reset() {
  for (unsigned C = 0; C != NumColumns; ++C)
    clearColumn(C);
  CurrentSlot = 0;
}
