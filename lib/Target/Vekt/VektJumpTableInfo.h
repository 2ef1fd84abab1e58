//===- VektJumpTableInfo.h - A Vekt switch table ----------------*- C++ -*-===//
//
// A switch lowered to a table jumps with BRA_L_JT. The printer records each
// table while its function is printed and writes all tables at module end,
// each entry the distance from the branch's label to a case block.
//
//===----------------------------------------------------------------------===//

#ifndef VELMOR_TARGET_VEKT_VEKTJUMPTABLEINFO_H
#define VELMOR_TARGET_VEKT_VEKTJUMPTABLEINFO_H

#include <vector>

namespace llvm {
class raw_ostream;
struct MachineJumpTableEntry;
} // namespace llvm

namespace velmor {

class LabelCreator;
class TargetAsmInfo;

class VektJumpTableInfo {
  unsigned FunctionNumber;
  unsigned FirstLabelNumber;
  unsigned TableLabel;
  unsigned SwitchLabel;
  unsigned BlockCount;
  std::vector<unsigned> Destinations;

public:
  VektJumpTableInfo(unsigned FunctionNumber, unsigned FirstLabelNumber,
                    unsigned TableLabel, unsigned SwitchLabel,
                    unsigned BlockCount,
                    const llvm::MachineJumpTableEntry &Table);

  /// Writes the table's label and entries with the label numbering of its
  /// function.
  void printJumpTable(const TargetAsmInfo &TAI, llvm::raw_ostream &O,
                      LabelCreator &LC) const;
};

} // namespace velmor

#endif // VELMOR_TARGET_VEKT_VEKTJUMPTABLEINFO_H
