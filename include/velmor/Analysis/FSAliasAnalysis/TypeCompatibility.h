//===- TypeCompatibility.h - Pointee-type test of alias queries -*- C++ -*-===//
//
// Refines a may-alias answer by the two pointers' pointee types: an access
// through a pointer to T1 cannot touch an object accessed through a pointer
// to an incompatible T2 (C's type rules; 8-bit integers and aggregates are
// compatible with everything). -fsaa-use-type chooses the strictness (0 off,
// 1 only globals against pointers loaded from globals, 2 globals against
// anything, 3 any two pointers); a function that may reference a union is
// tested at level 1 at most.
//
//===----------------------------------------------------------------------===//

#ifndef VELMOR_ANALYSIS_FSALIASANALYSIS_TYPECOMPATIBILITY_H
#define VELMOR_ANALYSIS_FSALIASANALYSIS_TYPECOMPATIBILITY_H

#include "llvm/ADT/SmallPtrSet.h"

namespace llvm {
class Function;
class Instruction;
class Type;
class Value;
} // namespace llvm

namespace velmor {
namespace fsaa {

class Model;

bool type_compatibility_test(Model &M, const llvm::Value *V1,
                             const llvm::Value *V2);
unsigned get_type_compatibility_test_level(Model &M, const llvm::Value *V1,
                                           const llvm::Value *V2);
bool type_compatibility_test_on_specified_level(Model &M,
                                                const llvm::Value *V1,
                                                const llvm::Value *V2,
                                                unsigned Level);
bool accessible_type(const llvm::Type *T1, const llvm::Type *T2);
bool type_character(const llvm::Type *T);
bool type_aggregate(const llvm::Type *T);
bool tests_wrongly_for_union_members(unsigned Level);
const llvm::Function *get_function(const llvm::Value *V);
const llvm::Function *get_function(const llvm::Value *V1,
                                   const llvm::Value *V2);
/// Non-null when \p V is a pointer loaded from a global, possibly through
/// address arithmetic and merges.
const llvm::Value *
global_load(const llvm::Value *V,
            llvm::SmallPtrSetImpl<const llvm::Instruction *> &Visited,
            int Depth);

} // namespace fsaa
} // namespace velmor

#endif // VELMOR_ANALYSIS_FSALIASANALYSIS_TYPECOMPATIBILITY_H
