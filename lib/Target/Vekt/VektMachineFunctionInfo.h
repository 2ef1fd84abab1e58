//===- VektMachineFunctionInfo.h - Per-function Vekt information -*- C++ -*-===//
//
// What the Vekt target records once per machine function: the OS-handler
// pragmas and the decoded interrupt record of the function, read by the
// register sets, the frame code, the lowering and the printer; the return-
// address frame index; and the instructions the pre-emission schedulers
// mark. It also inserts the start-up code of reset entries and the
// interrupt re-enable of handlers ahead of the ordinary prologue.
//
//===----------------------------------------------------------------------===//

#ifndef VELMOR_TARGET_VEKT_VEKTMACHINEFUNCTIONINFO_H
#define VELMOR_TARGET_VEKT_VEKTMACHINEFUNCTIONINFO_H

#include "VektPragmaDirective.h"

#include "llvm/CodeGen/MachineFunction.h"

#include <memory>
#include <set>

namespace llvm {
class MachineInstr;
} // namespace llvm

namespace velmor {

class VektMachineFunctionInfo : public llvm::MachineFunctionInfo {
  std::unique_ptr<VektInterruptDirective> Interrupt;
  std::set<llvm::MachineInstr *> MarkedInstrs;
  bool Almhandler = false;
  bool Cychandler = false;
  bool Entry = false;
  bool Task = false;
  bool Taskexception = false;
  int ReturnAddressFrameIndex = 0;
  unsigned NumInstrLabels = 0;

public:
  explicit VektMachineFunctionInfo(llvm::MachineFunction &MF);
  ~VektMachineFunctionInfo() override;

  /// Reads the pragmas of MF's function.
  void setPragmaInfos(llvm::MachineFunction &MF);

  /// Inserts at the start of MF, ahead of everything: the stack-pointer
  /// and base-register set-up of a reset entry, then SETPSW_I for an
  /// interrupt handler that re-enables interrupts.
  void emitAdditionalPrologue(llvm::MachineFunction &MF) const;

  /// The decoded interrupt record, null when the function has none.
  const VektInterruptDirective *getInterruptDirective() const {
    return Interrupt.get();
  }
  bool hasAlmhandler() const { return Almhandler; }
  bool hasCychandler() const { return Cychandler; }
  bool hasEntry() const { return Entry; }
  bool hasTask() const { return Task; }
  bool hasTaskexception() const { return Taskexception; }
  /// A function that any OS-handler or entry pragma keeps from saving
  /// registers.
  bool isOsHandlerOrEntry() const {
    return Almhandler || Cychandler || Entry || Task || Taskexception;
  }

  /// 0 until the return-address lowering creates its fixed object.
  int getReturnAddressFrameIndex() const { return ReturnAddressFrameIndex; }
  void setReturnAddressFrameIndex(int FI) { ReturnAddressFrameIndex = FI; }

  /// Reserves \p N consecutive instruction-label numbers, numbered from 0
  /// in each function, and returns the first.
  unsigned allocateInstrLabels(unsigned N) {
    unsigned First = NumInstrLabels;
    NumInstrLabels += N;
    return First;
  }

  /// Instructions the pre-emission schedulers keep in place.
  std::set<llvm::MachineInstr *> &getMarkedInstrs() { return MarkedInstrs; }
};

} // namespace velmor

#endif // VELMOR_TARGET_VEKT_VEKTMACHINEFUNCTIONINFO_H
