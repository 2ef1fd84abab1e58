//===- IntraMBBLivenessAnalysis.h - Reaching defs in a block ----*- C++ -*-===//
//
// An index of the register definitions of one machine basic block, built
// once by analyze and then asked many times which definition of a physical
// register reaches a point of the block. Position 0 stands for the block
// entry; the i-th instruction (debug values included) has position i.
// Registers are keyed by their dense index (the physical number, or the
// register count plus the virtual register's index).
//
//===----------------------------------------------------------------------===//

#ifndef VELMOR_CODEGEN_MACHINEIR_INTRAMBBLIVENESSANALYSIS_H
#define VELMOR_CODEGEN_MACHINEIR_INTRAMBBLIVENESSANALYSIS_H

#include "llvm/ADT/DenseMap.h"
#include "llvm/ADT/SmallVector.h"
#include "llvm/CodeGen/MachineBasicBlock.h"

#include <vector>

namespace velmor {

class IntraMBBLivenessAnalysis {
  const llvm::MachineBasicBlock *MBB = nullptr;
  std::vector<const llvm::MachineInstr *> Instructions;
  llvm::DenseMap<const llvm::MachineInstr *, unsigned> Positions;
  /// Dense register index -> ascending positions of its definitions.
  llvm::DenseMap<unsigned, llvm::SmallVector<unsigned, 4>> Definitions;

  unsigned denseIndex(unsigned Reg) const;

public:
  /// Indexes \p Block, discarding the previous index.
  void analyze(const llvm::MachineBasicBlock *Block);

  /// The position of the last definition of \p Reg before \p Pos; 0 when
  /// there is none. \p Pos may be the position just after the last
  /// instruction.
  unsigned lookUpDefIndex(unsigned Reg, unsigned Pos) const;

  /// Whether just before \p I physical register \p Reg holds one whole
  /// value: defined by \p Def in the block, or live into it when \p Def is
  /// null. False when no definition reaches \p I or a wider or narrower
  /// register was written after that definition.
  bool lookUpDef(unsigned Reg, llvm::MachineBasicBlock::const_iterator I,
                 const llvm::MachineInstr *&Def) const;
};

} // namespace velmor

#endif // VELMOR_CODEGEN_MACHINEIR_INTRAMBBLIVENESSANALYSIS_H
