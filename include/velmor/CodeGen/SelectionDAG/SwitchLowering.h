//===- SwitchLowering.h - Switch lowering by cost model ---------*- C++ -*-===//
//
// Chooses one expansion for each switch of a function, by the code size and
// cycles that the target's cost hooks give, and builds it right before
// instruction selection:
//   - an if-then chain: one test per cluster of consecutive values;
//   - a jump table over the whole case range;
//   - a binary search: splits at the middle cluster down to chains of at
//     most three clusters;
//   - a subtraction chain: the tests subtract the distance from the previous
//     cluster from a running value and compare the difference.
// Chains and searches are built as IR blocks. A jump table stays a switch
// that carries a mark; the target's isSuitableForJumpTable answers through
// isWholeSwitchJumpTable, so that LLVM's switch lowering forms exactly one
// table over the whole range of a marked switch and none anywhere else.
// Targets that do not support the cost model get every switch as one chain.
//
//===----------------------------------------------------------------------===//

#ifndef VELMOR_CODEGEN_SELECTIONDAG_SWITCHLOWERING_H
#define VELMOR_CODEGEN_SELECTIONDAG_SWITCHLOWERING_H

#include "velmor/Target/TargetMachineSettings.h"
#include "velmor/Target/VelmorInstrHooks.h"

#include "llvm/Pass.h"

#include <cstdint>
#include <map>
#include <vector>

namespace llvm {
class BasicBlock;
class SwitchInst;
class Value;
} // namespace llvm

namespace velmor {

class SwitchLoweringHooks;
class VelmorTargetMachine;

namespace SwitchExpandType {
/// The expansion chosen for a switch.
enum Type { IfThen = 0, JumpTable = 1, BinarySearch = 2, Subtraction = 3 };
} // namespace SwitchExpandType

class SwitchLowering : public llvm::FunctionPass {
public:
  /// A run of consecutive case values [Low, High] with one destination.
  struct Case {
    int64_t Low;
    int64_t High;
    llvm::BasicBlock *BB;
  };
  using CaseVector = std::vector<Case>;
  using CostPair = VelmorInstrHooks::CostPair;
  /// Distance in instructions from the switch to each case destination;
  /// negative for a destination placed before the switch.
  using DistanceMap = std::map<const llvm::BasicBlock *, int64_t>;

  static char ID;

  /// Lowers the switches for \p TM, asking the hooks of each function's
  /// subtarget; \p Option is the value of -case.
  SwitchLowering(const VelmorTargetMachine &TM, SwitchOptionType::Type Option);
  /// Lowers with fixed hooks, independent of any target machine;
  /// \p CostModelSupported stands for the target machine's answer.
  SwitchLowering(const SwitchLoweringHooks &TLI, const VelmorInstrHooks &TII,
                 bool CostModelSupported, SwitchOptionType::Type Option);

  llvm::StringRef getPassName() const override {
    return "Switch lowering by cost model";
  }
  bool doInitialization(llvm::Module &M) override;
  bool runOnFunction(llvm::Function &F) override;

  /// The cases of \p SI sorted by signed value, neighbours with consecutive
  /// values and one destination merged.
  static CaseVector Clusterify(llvm::SwitchInst &SI);
  /// Whether the default of \p SI is a real destination: not a block that
  /// holds nothing but `unreachable`.
  static bool isDefaultReachable(const llvm::SwitchInst &SI);
  /// The distance of every case destination of \p SI (the default only when
  /// a case goes there too).
  static DistanceMap buildDistanceMap(const llvm::SwitchInst &SI);

  /// The expansion for \p SI with its \p Clusters.
  SwitchExpandType::Type getSwitchExpandType(const llvm::SwitchInst &SI,
                                             const CaseVector &Clusters,
                                             bool DefaultPresent) const;

  void calculateCostOfIfThenExpand(const llvm::SwitchInst &SI,
                                   const CaseVector &Clusters,
                                   const DistanceMap &Distances,
                                   CostPair &Cost) const;
  /// False when the target offers no table for \p SI.
  bool calculateCostOfJumpTableExpand(const llvm::SwitchInst &SI,
                                      const CaseVector &Clusters,
                                      uint64_t Range, bool DefaultPresent,
                                      CostPair &Cost) const;
  /// False when the target offers no binary search for \p SI.
  bool calculateCostOfBinarySearchExpand(const llvm::SwitchInst &SI,
                                         unsigned NumClusters,
                                         CostPair &Cost) const;
  /// False when the target offers no subtraction chain for \p SI.
  bool calculateCostOfSubtractionExpand(const llvm::SwitchInst &SI,
                                        const CaseVector &Clusters,
                                        const DistanceMap &Distances,
                                        CostPair &Cost) const;

  /// The answer to LLVM's isSuitableForJumpTable for \p SI with \p NumCases
  /// case values: true only for the whole range of a switch that this pass
  /// left as a table.
  static bool isWholeSwitchJumpTable(const llvm::SwitchInst *SI,
                                     uint64_t NumCases);

private:
  const VelmorTargetMachine *TM = nullptr;
  const SwitchLoweringHooks *TLI;
  const VelmorInstrHooks *TII;
  bool CostModelSupported;
  SwitchOptionType::Type Option;
  /// The alignment that each case destination of the current function
  /// asks for.
  std::map<llvm::BasicBlock *, unsigned> CaseAlignments;

  void lowerSwitch(llvm::SwitchInst &SI);
  /// Asks the alignment of \p Clusters' destinations.
  void alignCaseMBBs(const CaseVector &Clusters, unsigned Alignment);
  /// Marks each recorded destination for the alignment pass after
  /// selection.
  void markCaseAlignments();
};

/// The lowering for the target machine \p TM (see the constructor).
llvm::FunctionPass *createSwitchLoweringPass(const VelmorTargetMachine &TM,
                                             SwitchOptionType::Type Option);

} // namespace velmor

#endif // VELMOR_CODEGEN_SELECTIONDAG_SWITCHLOWERING_H
