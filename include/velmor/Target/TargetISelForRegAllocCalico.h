//===- TargetISelForRegAllocCalico.h - Calico's target side -----*- C++ -*-===//
//
// The target-independent Calico allocator reaches a target through three
// interfaces the target machine creates per machine function: this
// selection interface consulted while colouring, a stack-slot allocator and
// a code rewriter. A target used with Calico implements every operation the
// allocator calls; the defaults stop the run naming the missing one.
//
//===----------------------------------------------------------------------===//

#ifndef VELMOR_TARGET_TARGETISELFORREGALLOCCALICO_H
#define VELMOR_TARGET_TARGETISELFORREGALLOCCALICO_H

#include <set>
#include <vector>

namespace llvm {
class MachineDominatorTree;
class MachineInstr;
class MachineLoopInfo;
class MachineOperand;
} // namespace llvm

namespace velmor {

class CallFrameSize;
class GlobalVariableMap;
class LiveInterval;
class StackSlotAllocator;

class TargetISelForRegAllocCalico {
public:
  virtual ~TargetISelForRegAllocCalico();

  virtual LiveInterval *getInterval(unsigned Reg, unsigned Index) const;
  virtual llvm::MachineInstr *getInstructionFromIndex(unsigned Index) const;
  virtual unsigned getInstrIndex(llvm::MachineInstr *MI) const;
  virtual unsigned getRegFromMO(llvm::MachineOperand *MO) const;
  virtual unsigned findTmpRegForAddr(unsigned Reg, unsigned Index) const;
  virtual bool select(const llvm::MachineDominatorTree *DT,
                      const llvm::MachineLoopInfo *Loops,
                      const GlobalVariableMap *GVMap,
                      const std::vector<unsigned> &Regs,
                      StackSlotAllocator &Slots, CallFrameSize &CFS);
  virtual bool convert(std::set<llvm::MachineInstr *> &Instrs);
  virtual bool reduction(StackSlotAllocator &Slots);
};

} // namespace velmor

#endif // VELMOR_TARGET_TARGETISELFORREGALLOCCALICO_H
