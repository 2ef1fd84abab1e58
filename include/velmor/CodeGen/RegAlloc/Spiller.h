//===- Spiller.h - Rewriting a function after allocation --------*- C++ -*-===//
//
// A spiller turns the decisions of the virtual register map into code:
// every virtual-register operand becomes a physical register, and spilled
// registers get their loads and stores.
//
//===----------------------------------------------------------------------===//

#ifndef VELMOR_CODEGEN_REGALLOC_SPILLER_H
#define VELMOR_CODEGEN_REGALLOC_SPILLER_H

namespace llvm {
class MachineFunction;
} // namespace llvm

namespace velmor {

class LiveIntervals;
class VirtRegMap;

class Spiller {
public:
  virtual ~Spiller();
  virtual bool runOnMachineFunction(llvm::MachineFunction &MF,
                                    VirtRegMap &VRM, LiveIntervals &LIs) = 0;
};

/// The spiller that the "spiller" option names; the caller owns it.
Spiller *createSpiller();

} // namespace velmor

#endif // VELMOR_CODEGEN_REGALLOC_SPILLER_H
