//===- InstructionCommoningSolver.h - Merging identical cheap instructions ===//
//
// Clients register casts and add, sub, mul, and, or, xor instructions; run
// then replaces every instruction identical to a registered one by a copy
// that dominates it, iterating until nothing changes, and collects what
// became dead. ptrtoint of a chain of bitcasts is rebuilt once on the
// underlying pointer; ptrtoint of inttoptr x becomes x.
//
//===----------------------------------------------------------------------===//

#ifndef VELMOR_TRANSFORMS_UTILS_INSTRUCTIONCOMMONINGSOLVER_H
#define VELMOR_TRANSFORMS_UTILS_INSTRUCTIONCOMMONINGSOLVER_H

#include "llvm/ADT/DenseMap.h"
#include "llvm/ADT/SmallPtrSet.h"
#include "llvm/ADT/SmallVector.h"
#include "llvm/ADT/StringRef.h"

#include <set>
#include <tuple>
#include <vector>

namespace llvm {
class DominatorTree;
class Function;
class Instruction;
class Value;
} // namespace llvm

namespace velmor {

struct UnaryCommoningEntry {
  unsigned Opcode;
  llvm::Value *Op;
  bool operator<(const UnaryCommoningEntry &O) const {
    return std::tie(Opcode, Op) < std::tie(O.Opcode, O.Op);
  }
};

struct BinaryCommoningEntry {
  unsigned Opcode;
  llvm::Value *Op0;
  llvm::Value *Op1;
  bool operator<(const BinaryCommoningEntry &O) const {
    return std::tie(Opcode, Op0, Op1) < std::tie(O.Opcode, O.Op0, O.Op1);
  }
};

class InstructionCommoningSolver {
public:
  using ValueMapTy = llvm::DenseMap<llvm::Value *, llvm::Value *>;
  using DeadSetTy = llvm::SmallPtrSet<llvm::Instruction *, 8>;

  InstructionCommoningSolver(llvm::DominatorTree &DT, llvm::StringRef PassName)
      : DT(DT), PassName(PassName) {}

  static bool isAllowableInstruction(unsigned Opcode);

  /// Registers \p V; without \p Force only one instruction per key.
  void add(llvm::Value *V, bool Force = false);
  /// Commons what was registered and deletes what became dead.
  bool run();
  /// Commons with the caller's set and map; deletes nothing.
  bool run(DeadSetTy &PossiblyDead, ValueMapTy &Map);
  /// As above, processing only instructions with opcode \p Filter (0: all).
  bool run(unsigned Filter, DeadSetTy &PossiblyDead, ValueMapTy &Map);

  /// Where a new ptrtoint of \p V in \p F may be inserted.
  static llvm::Instruction *getInsertPointForPtrToInt(llvm::Value *V,
                                                      llvm::Function *F);

  void updateValueMap(llvm::Instruction *I, llvm::Value *V);
  llvm::Instruction *getLatestInstFromValueMap(llvm::Instruction *I);
  void addToPossiblyDeadInsts(llvm::Instruction *I);

private:
  bool Changed = false;
  llvm::DominatorTree &DT;
  std::set<UnaryCommoningEntry> UnaryKeys;
  std::vector<llvm::Instruction *> UnaryList;
  std::set<BinaryCommoningEntry> BinaryKeys;
  std::vector<llvm::Instruction *> BinaryList;
  ValueMapTy *Map = nullptr;
  DeadSetTy *PossiblyDead = nullptr;
  unsigned Filter = 0;
  llvm::StringRef PassName;

  bool doCommoning();
  /// The current representative of a registered entry, unless the filter
  /// excludes it or it is dead (then it is collected).
  llvm::Instruction *getLiveCandidate(llvm::Instruction *Entry);
  bool CommoningUnoEntry();
  bool CommoningBinEntry();
  bool CommoningInstructionAsPossible(
      llvm::SmallVectorImpl<llvm::Instruction *> &Candidates,
      llvm::SmallVectorImpl<llvm::Instruction *> &Survivors);
  bool CommoningInstruction(llvm::Value *R,
                            llvm::SmallVectorImpl<llvm::Instruction *> &Cands,
                            bool Force);
  void getSameInsts(llvm::Instruction *I,
                    llvm::SmallVectorImpl<llvm::Instruction *> &Same);
  bool dominates(llvm::Instruction *A, llvm::Instruction *B);
  bool runAttached();
};

} // namespace velmor

#endif // VELMOR_TRANSFORMS_UTILS_INSTRUCTIONCOMMONINGSOLVER_H
