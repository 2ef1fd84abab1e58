//===- LabelCreator.h - Names of local labels -------------------*- C++ -*-===//
//
// Every local label an assembly printer writes for a basic block or for a
// label allocated to an instruction during lowering is named by a label
// creator. The function-number scheme qualifies labels by the function
// number; the serial-number scheme numbers them through the whole module.
//
//===----------------------------------------------------------------------===//

#ifndef VELMOR_CODEGEN_LABELCREATOR_H
#define VELMOR_CODEGEN_LABELCREATOR_H

#include <string>

namespace llvm {
class GlobalValue;
} // namespace llvm

namespace velmor {

class TargetAsmInfo;

class LabelCreator {
protected:
  const TargetAsmInfo *TAI;

public:
  explicit LabelCreator(const TargetAsmInfo *TAI) : TAI(TAI) {}
  virtual ~LabelCreator();

  virtual std::string getAllocatedLabel(unsigned Id) const = 0;
  virtual std::string getBasicBlockLabel(unsigned BlockNumber) const = 0;
  virtual unsigned getFirstLabelID() const { return 0; }
  /// Gives a literal symbol its label name; the default keeps its name.
  virtual void renameLiteralName(llvm::GlobalValue *GV) {}
  /// Restores the numbering of a function printed earlier, so that a table
  /// printed after it names its labels as the function did.
  virtual void SetupForJumpTable(unsigned FirstLabelID, unsigned FunctionNumber,
                                 unsigned NumBlockIDs) = 0;
  /// Starts a function of \p NumBlockIDs block numbers, the
  /// \p FunctionNumber-th printed, which uses \p NumAllocatedLabels labels
  /// allocated to its instructions.
  virtual void SetupMachineFunction(unsigned NumBlockIDs,
                                    unsigned FunctionNumber,
                                    unsigned NumAllocatedLabels) = 0;
};

class FunctionNumberLabelCreator : public LabelCreator {
protected:
  unsigned NumBlockIDs = 0;
  unsigned FunctionNumber = 0;

public:
  explicit FunctionNumberLabelCreator(const TargetAsmInfo *TAI)
      : LabelCreator(TAI) {}

  std::string getAllocatedLabel(unsigned Id) const override;
  std::string getBasicBlockLabel(unsigned BlockNumber) const override;
  void SetupForJumpTable(unsigned FirstLabelID, unsigned FunctionNumber,
                         unsigned NumBlockIDs) override;
  void SetupMachineFunction(unsigned NumBlockIDs, unsigned FunctionNumber,
                            unsigned NumAllocatedLabels) override;
};

class SerialNumberLabelCreator : public LabelCreator {
  unsigned NumBlockIDs = 0;
  unsigned FirstLabelID;
  unsigned NumAllocatedLabels = 0;
  unsigned NumLiterals = 0;

public:
  /// Starts the numbering at the value of option "minimum-label-number".
  explicit SerialNumberLabelCreator(const TargetAsmInfo *TAI);

  std::string getAllocatedLabel(unsigned Id) const override;
  std::string getBasicBlockLabel(unsigned BlockNumber) const override;
  unsigned getFirstLabelID() const override { return FirstLabelID; }
  void renameLiteralName(llvm::GlobalValue *GV) override;
  void SetupForJumpTable(unsigned FirstLabelID, unsigned FunctionNumber,
                         unsigned NumBlockIDs) override;
  void SetupMachineFunction(unsigned NumBlockIDs, unsigned FunctionNumber,
                            unsigned NumAllocatedLabels) override;
};

/// Options of the label schemes.
extern bool OutputLabelSerialNumber;
extern unsigned MinimumLabelNumber;

} // namespace velmor

#endif // VELMOR_CODEGEN_LABELCREATOR_H
