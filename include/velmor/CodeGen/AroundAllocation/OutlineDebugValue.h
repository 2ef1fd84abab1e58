//===- OutlineDebugValue.h - Entry debug values made late -------*- C++ -*-===//
//
// Instruction selection knows where each parameter arrives and where each
// automatic variable with a stack home lives before the frame is laid out;
// the debug values for them belong at the function entry and need the
// final stack offsets. An outlined debug value carries the variable and its
// places (registers or frame objects) from selection to the pass that
// inserts the entry debug information, which builds one instruction from
// each record.
//
//===----------------------------------------------------------------------===//

#ifndef VELMOR_CODEGEN_AROUNDALLOCATION_OUTLINEDEBUGVALUE_H
#define VELMOR_CODEGEN_AROUNDALLOCATION_OUTLINEDEBUGVALUE_H

#include "llvm/CodeGen/MachineBasicBlock.h"

#include <vector>

namespace llvm {
class DebugLoc;
class GlobalVariable;
class MachineFunction;
class TargetInstrInfo;
} // namespace llvm

namespace velmor {

class OutlineDebugValue {
public:
  /// One place of the variable's bytes.
  struct Place {
    /// A frame object rather than a register.
    bool OnStack;
    /// A physical register or a frame index.
    int RegOrFrameIndex;
    /// Carried with a register; added to a frame object's address.
    long Offset;
  };

  explicit OutlineDebugValue(const llvm::GlobalVariable &Variable)
      : Variable(&Variable) {}

  /// The opcode of the instruction built, in \p TII's table.
  virtual unsigned getOpcode(const llvm::TargetInstrInfo &TII) const = 0;

  /// Appends the physical register \p Reg.
  void addRegisterLocation(unsigned Reg, long Offset);
  /// Appends frame object \p FrameIndex.
  void addStackLocation(int FrameIndex, long Offset);

  /// False when a stack place names a deleted frame object.
  bool isValid(const llvm::MachineFunction &MF) const;

  /// Builds the instruction before \p Before: the variable, then per place
  /// a debug register operand (the stack pointer, indirect, for a frame
  /// object) and an immediate (for a frame object its offset from the
  /// entry stack pointer, moved by \p Adjust).
  void buildMI(llvm::MachineFunction &MF, llvm::MachineBasicBlock &MBB,
               llvm::MachineBasicBlock::iterator Before,
               const llvm::DebugLoc &DL, long Adjust) const;

  const llvm::GlobalVariable &getVariable() const { return *Variable; }
  const std::vector<Place> &getLocations() const { return Locations; }

protected:
  ~OutlineDebugValue() = default;
  OutlineDebugValue(const OutlineDebugValue &) = default;
  OutlineDebugValue &operator=(const OutlineDebugValue &) = default;

private:
  const llvm::GlobalVariable *Variable;
  std::vector<Place> Locations;
};

/// The incoming places of a formal parameter; builds a DBG_VALUE.
class ParameterDbgValue final : public OutlineDebugValue {
public:
  using OutlineDebugValue::OutlineDebugValue;
  unsigned getOpcode(const llvm::TargetInstrInfo &TII) const override;
};

/// The stack object of a declared automatic variable; builds a DECLARE.
class AutoVariableDeclare final : public OutlineDebugValue {
public:
  using OutlineDebugValue::OutlineDebugValue;
  unsigned getOpcode(const llvm::TargetInstrInfo &TII) const override;
};

} // namespace velmor

#endif // VELMOR_CODEGEN_AROUNDALLOCATION_OUTLINEDEBUGVALUE_H
