//===- LiveIntervalAnalysis.h - Index-based live intervals ------*- C++ -*-===//
//
// Numbers the instructions of a machine function (base indexes 0, 4, 8, ...
// in layout order, four slots each) and computes one live interval per
// virtual register and per non-reserved physical register. Call clobbers
// are dead definitions. Spilling an interval replaces it by short intervals
// around each of its references, which reload from or store to the
// interval's stack slot.
//
//===----------------------------------------------------------------------===//

#ifndef VELMOR_CODEGEN_REGALLOC_LIVEINTERVALANALYSIS_H
#define VELMOR_CODEGEN_REGALLOC_LIVEINTERVALANALYSIS_H

#include "velmor/CodeGen/RegAlloc/LiveInterval.h"

#include "llvm/ADT/DenseMap.h"
#include "llvm/CodeGen/MachineFunctionPass.h"

#include <map>
#include <vector>

namespace llvm {
class MachineRegisterInfo;
class TargetRegisterInfo;
} // namespace llvm

namespace velmor {

class VirtRegMap;

/// Whether \p MI copies one whole register into another; \p Src and \p Dst
/// receive the two registers.
bool isMoveInstr(const llvm::MachineInstr &MI, unsigned &Src, unsigned &Dst);

class LiveIntervals : public llvm::MachineFunctionPass {
public:
  static char ID;
  using Reg2IntervalMap = std::map<unsigned, std::unique_ptr<LiveInterval>>;
  using iterator = Reg2IntervalMap::iterator;

  LiveIntervals();

  llvm::StringRef getPassName() const override {
    return "Live Interval Analysis";
  }
  void getAnalysisUsage(llvm::AnalysisUsage &AU) const override;
  bool runOnMachineFunction(llvm::MachineFunction &MF) override;
  void releaseMemory() override;
  void print(llvm::raw_ostream &OS, const llvm::Module *M) const override;
  /// Numbers \p MF and computes its intervals.
  void analyze(llvm::MachineFunction &MF);

  iterator begin() { return Intervals.begin(); }
  iterator end() { return Intervals.end(); }
  bool hasInterval(unsigned Reg) const { return Intervals.count(Reg); }
  LiveInterval &getInterval(unsigned Reg);
  /// The interval of \p Reg, created empty when missing.
  LiveInterval &getOrCreateInterval(unsigned Reg);
  /// Forgets the interval of \p Reg.
  void removeInterval(unsigned Reg) { Intervals.erase(Reg); }
  /// Whether every value of \p LI is defined by an instruction that can be
  /// recomputed anywhere; \p IsLoad tells whether one of them loads.
  bool isReMaterializable(const LiveInterval &LI, bool &IsLoad) const;

  /// The base index of \p MI; a debug value has its carrier's index.
  unsigned getInstructionIndex(const llvm::MachineInstr *MI) const;
  /// The instruction at the base of \p Index, or null.
  llvm::MachineInstr *getInstructionFromIndex(unsigned Index) const;
  unsigned getMBBStartIdx(const llvm::MachineBasicBlock *MBB) const;
  unsigned getMBBEndIdx(const llvm::MachineBasicBlock *MBB) const;
  /// The block whose index range holds \p Index.
  llvm::MachineBasicBlock *getMBBFromIndex(unsigned Index) const;
  /// Appends to \p MBBs the blocks that start inside \p R.
  bool findLiveInMBBs(const LiveRange &R,
                      llvm::SmallVectorImpl<llvm::MachineBasicBlock *> &MBBs)
      const;
  /// Whether an instruction inside \p LI writes physical register \p Reg
  /// or a register that overlaps it.
  bool conflictsWithPhysRegDef(const LiveInterval &LI, unsigned Reg) const;
  /// Whether an instruction inside \p LI other than \p Skip names a
  /// register that overlaps physical register \p Reg, virtual registers
  /// standing for the register \p VRM gives them.
  bool conflictsWithPhysRegDef(const LiveInterval &LI, const VirtRegMap &VRM,
                               unsigned Reg,
                               const llvm::MachineInstr *Skip) const;
  /// Forgets \p MI; its index stays empty.
  void RemoveMachineInstrFromMaps(llvm::MachineInstr *MI);

  /// Gives \p LI a stack slot in \p VRM and replaces each instruction's
  /// references by a new register live only around that instruction. The
  /// new intervals cannot be spilled again.
  std::vector<LiveInterval *> addIntervalsForSpills(LiveInterval &LI,
                                                    VirtRegMap &VRM);

private:
  void computeNumbering();
  void computeIntervals();

  llvm::MachineFunction *MF = nullptr;
  llvm::MachineRegisterInfo *MRI = nullptr;
  const llvm::TargetRegisterInfo *TRI = nullptr;
  Reg2IntervalMap Intervals;
  llvm::DenseMap<const llvm::MachineInstr *, unsigned> MI2Idx;
  std::vector<llvm::MachineInstr *> Idx2MI;
  /// Start and end index per block number.
  std::vector<std::pair<unsigned, unsigned>> MBB2Idx;
  /// (start index, block), sorted by start.
  std::vector<std::pair<unsigned, llvm::MachineBasicBlock *>> Idx2MBB;
};

} // namespace velmor

#endif // VELMOR_CODEGEN_REGALLOC_LIVEINTERVALANALYSIS_H
