//===- VektSwitchExpansion.h - Switch expansion by cost ---------*- C++ -*-===//
//
// Chooses for each switch, by code size and cycles from the target's cost
// hooks, between a chain of compares and one jump table over the whole case
// range. A chain is built in the IR right before instruction selection; a
// table is left to the selection DAG, which the lowering's
// isSuitableForJumpTable steers to the marked switches only.
//
//===----------------------------------------------------------------------===//

#ifndef VELMOR_TARGET_VEKT_VEKTSWITCHEXPANSION_H
#define VELMOR_TARGET_VEKT_VEKTSWITCHEXPANSION_H

#include "llvm/Pass.h"

#include <cstdint>
#include <utility>
#include <vector>

namespace llvm {
class BasicBlock;
class SwitchInst;
} // namespace llvm

namespace velmor {

class VektTargetMachine;

class VektSwitchExpansion : public llvm::FunctionPass {
public:
  /// The ways a switch is expanded on this target, which offers neither a
  /// binary search nor a subtraction chain.
  enum ExpandType { IfThen = 0, JumpTable = 1 };

  /// A run of consecutive case values with one destination.
  struct Cluster {
    int64_t Low;
    int64_t High;
    llvm::BasicBlock *Dest;
  };
  using Cost = std::pair<uint64_t, uint64_t>;

  static char ID;
  explicit VektSwitchExpansion(const VektTargetMachine &TM);

  llvm::StringRef getPassName() const override {
    return "Vekt switch expansion";
  }
  bool runOnFunction(llvm::Function &F) override;

  /// The cases of \p SI sorted by signed value, neighbours with consecutive
  /// values and one destination merged.
  static std::vector<Cluster> clusterify(llvm::SwitchInst &SI);
  /// Whether the default destination of \p SI can be reached: it is not a
  /// block holding nothing but `unreachable`.
  static bool hasReachableDefault(const llvm::SwitchInst &SI);

  /// The expansion the cost model chooses for \p SI.
  ExpandType getSwitchExpandType(const llvm::SwitchInst &SI,
                                 const std::vector<Cluster> &Clusters,
                                 bool DefaultPresent) const;

private:
  const VektTargetMachine &TM;

  Cost calculateCostOfIfThenExpand(const llvm::SwitchInst &SI,
                                   const std::vector<Cluster> &Clusters) const;
  Cost calculateCostOfJumpTableExpand(const llvm::SwitchInst &SI,
                                      const std::vector<Cluster> &Clusters,
                                      uint64_t Range,
                                      bool DefaultPresent) const;
  /// Gives each value without a case between the lowest and the highest
  /// the destination of the value below it, so that a table without a
  /// reachable default never jumps to the default.
  void fillTableHoles(llvm::SwitchInst &SI,
                      const std::vector<Cluster> &Clusters) const;
  /// Replaces \p SI by one test per cluster in ascending order; the last
  /// test's false edge goes to the default, or without a reachable default
  /// the last cluster is reached unconditionally.
  void expandAsIfThenChain(llvm::SwitchInst &SI,
                           const std::vector<Cluster> &Clusters,
                           bool DefaultPresent) const;
};

llvm::FunctionPass *createVektSwitchExpansionPass(const VektTargetMachine &TM);

} // namespace velmor

#endif // VELMOR_TARGET_VEKT_VEKTSWITCHEXPANSION_H
