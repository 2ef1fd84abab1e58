//===- TargetResourceReservationTable.h - Slot table ------------*- C++ -*-===//
//
// The cycle-by-slot reservation table of the list schedulers: one row per
// execution unit and per register, one column per cycle slot, used as a
// ring. A scheduler asks whether units and registers are free at slot
// offsets from the present cycle, reserves them, and moves the table in
// time through one of the two variants (top-down or bottom-up).
//
// Each column remembers the rows reserved in it, so that clearing a column
// costs what was reserved there, not the number of rows: the pre-allocation
// scheduler's table has a row for every virtual register of a function.
//
//===----------------------------------------------------------------------===//

#ifndef VELMOR_CODEGEN_SCHEDULING_TARGETRESOURCERESERVATIONTABLE_H
#define VELMOR_CODEGEN_SCHEDULING_TARGETRESOURCERESERVATIONTABLE_H

#include <cstdint>
#include <vector>

namespace velmor {

/// One execution-unit request of an instruction: \p NumNeeded of the
/// \p NumUnits interchangeable units from \p Unit on, over the slot offsets
/// \p FirstSlot to \p LastSlot.
struct TargetExecutionUnitRequest {
  unsigned Unit;
  unsigned FirstSlot;
  unsigned LastSlot;
  unsigned NumUnits;
  unsigned NumNeeded;
};

/// The execution-unit requests of one instruction.
struct TargetExecutionUnitRequests {
  unsigned NumRequests;
  const TargetExecutionUnitRequest *Requests;
};

class TargetResourceReservationTable {
public:
  /// Slot columns 0 to \p LastSlot, unit rows 0 to \p LastExecutionUnit,
  /// register rows 0 to \p LastRegister; nothing reserved, current slot 0.
  TargetResourceReservationTable(unsigned LastSlot, unsigned LastExecutionUnit,
                                 unsigned LastRegister);
  virtual ~TargetResourceReservationTable();

  unsigned getLastSlot() const { return LastSlot; }
  unsigned getCurrentSlot() const { return CurrentSlot; }

  unsigned executionUnitRowIndex(unsigned Unit) const;
  unsigned registerRowIndex(unsigned Reg) const;
  /// The column of slot offset \p Offset from the current slot.
  unsigned slotIndexAtOffset(unsigned Offset) const;

  /// Reserves \p Needed of the \p Units rows from \p Row on over the
  /// offsets \p First to \p Last. One unit is marked whatever it held; of
  /// several, only rows free over the whole range are taken.
  void reserveResource(unsigned Row, unsigned First, unsigned Last,
                       unsigned Units, unsigned Needed);
  /// Whether fewer than \p Needed of the \p Units rows from \p Row on are
  /// free over the offsets \p First to \p Last.
  bool resourceReserved(unsigned Row, unsigned First, unsigned Last,
                        unsigned Units, unsigned Needed) const;

  /// registerReserved with the variant's meaning of \p N.
  virtual bool registerReserved(unsigned Reg, unsigned N) const = 0;
  /// reserveRegister with the variant's meaning of \p N.
  virtual void reserveRegister(unsigned Reg, unsigned N) = 0;
  /// reserveRegister(Reg, N) for each register of the zero-terminated
  /// list \p Regs.
  void reserveRegisters(const unsigned *Regs, unsigned N);

  /// True for no requests, else whether every request finds enough free
  /// units.
  bool executionUnitsAvailable(const TargetExecutionUnitRequests *R) const;
  void reserveExecutionUnits(const TargetExecutionUnitRequests *R);

  /// Clears the current column.
  void recycleCurrentSlotReservationTableEntries();
  /// Clears every column and returns to slot 0.
  void reset();

protected:
  bool isSet(unsigned Row, unsigned Column) const {
    return Entries[Row * NumColumns + Column];
  }
  void mark(unsigned Row, unsigned Column);
  void clearColumn(unsigned Column);
  /// Whether \p Row has an entry reserved at an offset from \p First to
  /// \p Last.
  bool rowBusy(unsigned Row, unsigned First, unsigned Last) const;

  unsigned LastSlot;
  unsigned LastExecutionUnit;
  unsigned LastRegister;
  unsigned CurrentSlot = 0;

private:
  unsigned NumColumns;
  /// Row-major, one byte per entry, 1 meaning reserved.
  std::vector<uint8_t> Entries;
  /// The rows reserved in each column.
  std::vector<std::vector<unsigned>> ReservedRows;
};

} // namespace velmor

#endif // VELMOR_CODEGEN_SCHEDULING_TARGETRESOURCERESERVATIONTABLE_H
