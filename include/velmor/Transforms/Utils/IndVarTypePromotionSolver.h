//===- IndVarTypePromotionSolver.h - Widening narrow loop counters -*- C++ -*-//
//
// Widens an i8 or i16 induction variable that counts 0, 1, 2, ... and the
// integer arithmetic computed from it inside the loop to 32 bits. Users that
// extended the narrow value to i32 take the wide value, comparisons in the
// loop compare wide values and every other use reads a truncation of the
// wide twin. Where a narrow value could wrap during the loop, a run-time
// check guards a duplicate of the loop nest that keeps the narrow code.
//
// A driving pass calls analyze and, when the record it fills is complete,
// transform, for each loop of a nest; finalize once at the end.
//
//===----------------------------------------------------------------------===//

#ifndef VELMOR_TRANSFORMS_UTILS_INDVARTYPEPROMOTIONSOLVER_H
#define VELMOR_TRANSFORMS_UTILS_INDVARTYPEPROMOTIONSOLVER_H

#include "velmor/CodeGen/MachineIR/LoopRecords.h"

#include "llvm/ADT/SmallPtrSet.h"
#include "llvm/ADT/SmallVector.h"
#include "llvm/IR/InstrTypes.h"
#include "llvm/Transforms/Utils/ValueMapper.h"

#include <cstdint>
#include <map>

namespace llvm {
class BasicBlock;
class ICmpInst;
class Instruction;
class LPPassManager;
class Loop;
class LoopInfo;
class Pass;
class PHINode;
class SCEV;
class ScalarEvolution;
class Value;
} // namespace llvm

namespace velmor {

enum Sign { NoSign = 0, Signed = 1, Unsigned = 2 };

/// A boundary use of a value computed from an induction variable.
struct IVUserInfo {
  llvm::Instruction *IVInst = nullptr;
  /// An extension to i32 or an integer comparison.
  llvm::Instruction *UserInst = nullptr;
  /// IVInst's recurrence in the loop; Stride is a constant.
  const llvm::SCEV *Start = nullptr;
  const llvm::SCEV *Stride = nullptr;
};

/// A candidate induction variable.
struct IVInfo {
  llvm::PHINode *PHI = nullptr;
  Sign Signedness = NoSign;
  llvm::SmallVector<IVUserInfo, 8> Users;
};

/// What analyze finds in one loop.
struct IVTypePromotionInfo {
  llvm::Value *IterationCount = nullptr;
  llvm::Value *Precondition = nullptr;
  llvm::PHINode *CanonicalIV = nullptr;
  llvm::ICmpInst *ExitCond = nullptr;
  llvm::Value *UpperBound = nullptr;
  uint32_t NumInsts = 0;
  uint32_t NumSubLoops = 0;
  std::map<llvm::PHINode *, IVInfo> IVs;
  llvm::SmallVector<llvm::PHINode *, 16> PromotionOrder;
};

class IndVarTypePromotionSolver {
public:
  /// Takes loop information and scalar evolution from \p P (required) and
  /// the loop records when \p P has them. \p LPM may be null.
  IndVarTypePromotionSolver(llvm::LPPassManager *LPM, llvm::Pass *P);

  /// Fills \p Info; true when the iteration count was evaluated.
  bool analyze(llvm::Loop *L, IVTypePromotionInfo &Info,
               llvm::LPPassManager *LPM, llvm::Pass *P);
  /// Promotes the variables that analyze kept; true when \p L was promoted.
  bool transform(llvm::Loop *L, IVTypePromotionInfo &Info,
                 llvm::LPPassManager *LPM, llvm::Pass *P);
  /// Forgets the pass and every container; erases nothing.
  void finalize();

  /// Whether \p L was promoted (or copied for a promotion) under the loop
  /// information in force.
  bool isProcessed(llvm::Loop *L);

  // Exit-structure queries.
  bool isContainedCanonicalIV(llvm::Value *V, llvm::Loop *L);
  llvm::ICmpInst *getLoopExitCond(llvm::Loop *L, llvm::BasicBlock *Exiting);
  llvm::BasicBlock *getRotatedLoopExitingBB(llvm::Loop *L);
  llvm::BasicBlock *getPreTestLoopExitingBB(llvm::Loop *L);
  void setLoopExitBlocks(llvm::Loop *L,
                         llvm::SmallVectorImpl<llvm::BasicBlock *> &Exits);

private:
  using VisitedSet = llvm::SmallPtrSet<llvm::Instruction *, 16>;

  llvm::LPPassManager *LPM;
  llvm::Pass *P;
  llvm::LoopInfo *LI = nullptr;
  llvm::ScalarEvolution *SE = nullptr;
  LoopRecords<llvm::Loop> *Records = nullptr;
  std::map<llvm::Value *, llvm::Value *> ValueMap;
  llvm::SmallVector<llvm::Instruction *, 16> ReplacedInsts;
  llvm::SmallPtrSet<llvm::Instruction *, 16> DeadCandidates;

  void checkUsage(llvm::Loop *L, llvm::LPPassManager *LPM, llvm::Pass *P);
  void markProcessed(llvm::Loop *L);

  bool analyzeLoop(llvm::Loop *L, IVTypePromotionInfo &Info);
  void analyzeIndVar(llvm::Loop *L, IVTypePromotionInfo &Info);
  bool addIVUserInfo(llvm::Loop *L, llvm::Instruction *I, IVInfo &Info,
                     VisitedSet &Visited);
  bool isAvailableCR(const llvm::SCEV *Start, const llvm::SCEV *Stride,
                     llvm::PHINode *PN, llvm::Loop *L);
  bool isAvailableUsers(llvm::Instruction *I, llvm::Instruction *User,
                        llvm::PHINode *PN, llvm::Loop *L);
  Sign getSignOfValue(llvm::Value *V);
  void analyzeSignedness(llvm::Loop *L, IVInfo &Info);

  void createIntTypeIndVar(llvm::Loop *L, llvm::PHINode *PN);
  void createIntTypeInstruction(llvm::Loop *L, llvm::Instruction *I,
                                IVInfo *Info, VisitedSet &Visited);
  void createIntTypeBinaryOperator(llvm::Loop *L, llvm::Instruction *I,
                                   IVInfo *Info, VisitedSet &Visited);
  void createIntTypeLoopInvariant(llvm::Loop *L, llvm::Value *V,
                                  IVInfo *Info);
  llvm::Value *castValueToInt(llvm::Instruction::CastOps Op, llvm::Value *V,
                              llvm::Instruction *InsertPt);

  llvm::Instruction *getOverflowCheckInst(llvm::Loop *L,
                                          IVTypePromotionInfo &Info);
  llvm::Value *createOverflowCheckValue(llvm::Value *IterationCount, Sign S,
                                        llvm::Value *Start,
                                        llvm::Value *Stride,
                                        llvm::Instruction *InsertPt);
  llvm::Loop *duplicateLoop(llvm::Loop *L, IVTypePromotionInfo *Info,
                            llvm::Instruction *Check);
  void updateDuplicatedLoopExit(
      const llvm::SmallVectorImpl<llvm::BasicBlock *> &Exits,
      llvm::ValueToValueMapTy &Map);
  void remapInstOperands(llvm::BasicBlock *BB, llvm::ValueToValueMapTy &Map);

  void rewriteSmallIntegerType(llvm::Loop *L, IVTypePromotionInfo *Info);
  void updateUserOfIntTypeInstruction(llvm::Loop *L, IVInfo *Info);
  void replaceOriginalInstWithTruncInst();
  void rewriteLoopUpperBoundIfNecessary(llvm::Loop *L,
                                        IVTypePromotionInfo *Info);
  void eliminateDeadCode();
  llvm::Value *twin(llvm::Value *V) const;
};

} // namespace velmor

#endif // VELMOR_TRANSFORMS_UTILS_INDVARTYPEPROMOTIONSOLVER_H
