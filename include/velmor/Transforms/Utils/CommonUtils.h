//===- CommonUtils.h - Helpers shared by the optimiser's passes -*- C++ -*-===//
//
// Tests of a function's pragma kind, the rule that decides whether an
// unused function may be deleted, the detail-dump option, repeated removal
// of dead instructions from a candidate set, removal of a value and its
// users from the scalar-evolution caches, and recognition of a load from a
// constant table of pointers to constant globals.
//
//===----------------------------------------------------------------------===//

#ifndef VELMOR_TRANSFORMS_UTILS_COMMONUTILS_H
#define VELMOR_TRANSFORMS_UTILS_COMMONUTILS_H

#include "llvm/ADT/SmallPtrSet.h"
#include "llvm/ADT/SmallVector.h"
#include "llvm/ADT/StringRef.h"

#include <set>

namespace llvm {
class Function;
class GlobalVariable;
class Instruction;
class ScalarEvolution;
class Value;
} // namespace llvm

namespace velmor {

/// The values of -transforms-detail-dump, used as bits.
enum TransformsDetailDumpTy : char {
  TDD_None = 0,
  TDD_Input = 1,
  TDD_Analysis = 2,
  TDD_Transform = 4,
  TDD_Both = 6
};

/// Whether \p F carries the pragma directive of the name.
bool isEntryFunction(const llvm::Function &F);
bool isAlmhandlerFunction(const llvm::Function &F);
bool isCychandlerFunction(const llvm::Function &F);
bool isTaskFunction(const llvm::Function &F);
bool isTaskExceptionFunction(const llvm::Function &F);

/// Whether \p F may be deleted once it is no longer used: never under
/// -disable-delete-static-func, never for interrupt, entry, handler and task
/// functions. Whether \p F is unused is the caller's test.
bool isErasableFunction(const llvm::Function &F);

/// Whether -transforms-detail-dump selects the dump \p T ("Both" answers
/// for the analysis and the transform dump).
bool isTransformsDetailDumpMode(TransformsDetailDumpTy T);

/// Deletes the trivially dead instructions of \p Set, again and again until
/// a sweep deletes nothing, and empties \p Set. \p PassName names the
/// caller. Answers whether anything was deleted.
bool tryDCE(llvm::SmallPtrSetImpl<llvm::Instruction *> &Set,
            llvm::StringRef PassName);

/// Drops \p V and everything that uses it, directly or not, from the caches
/// of \p SE. Values in \p Visited are skipped and the visited ones added, so
/// callers can share \p Visited between calls.
void deleteSCEVCash(llvm::Value *V, std::set<llvm::Value *> &Visited,
                    llvm::ScalarEvolution &SE);

/// Whether \p V is a non-volatile load through a GEP (first index zero) of a
/// constant global array whose elements all point to the start of constant
/// globals; \p Globals, which must be empty, receives those globals in array
/// order (also the ones met before an element that does not qualify).
bool foldLoadFromConstantGlobalArray(
    llvm::Value *V, llvm::SmallVectorImpl<llvm::GlobalVariable *> &Globals);

} // namespace velmor

#endif // VELMOR_TRANSFORMS_UTILS_COMMONUTILS_H
