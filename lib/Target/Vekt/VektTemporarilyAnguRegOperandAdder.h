//===- VektTemporarilyAnguRegOperandAdder.h - Angu unit accesses -*- C++ -*-===//
//
// After instruction selection the accesses to the memory-mapped Angu unit
// are ordinary loads and stores at constant addresses. This class finds
// them again by address, so that the frame code of interrupt handlers can
// tell whether a handler touches the unit.
//
//===----------------------------------------------------------------------===//

#ifndef VELMOR_TARGET_VEKT_VEKTTEMPORARILYANGUREGOPERANDADDER_H
#define VELMOR_TARGET_VEKT_VEKTTEMPORARILYANGUREGOPERANDADDER_H

#include "velmor/Quorvane/AnguRegisterInfo.h"

#include <vector>

namespace llvm {
class MachineFunction;
class MachineInstr;
} // namespace llvm

namespace velmor {

class VektTemporarilyAnguRegOperandAdder {
public:
  /// One access of an instruction to a data register of the unit.
  struct AnguAccessEntry {
    llvm::MachineInstr *MI;
    AnguRegisterInfo::AnguRegister Reg;
    bool IsStore;
  };

  /// Appends to \p AnguAccess, which must be empty, every access of \p MF
  /// to a data register of the unit mapped by \p Map, in function order
  /// (blocks in layout order, instructions in block order, memory operands
  /// in operand order). Returns whether \p MF contains a call.
  static bool collectAnguAccess(llvm::MachineFunction &MF,
                                const AnguRegisterInfo &Map,
                                std::vector<AnguAccessEntry> &AnguAccess);
};

} // namespace velmor

#endif // VELMOR_TARGET_VEKT_VEKTTEMPORARILYANGUREGOPERANDADDER_H
