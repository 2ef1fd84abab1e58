//===- DialectView.h - LLVM 14 IR as the bitcode dialect sees it -*- C++ -*-===//
//
// The bitcode dialect predates several forms of LLVM 14 IR. These helpers give
// the enumerator and the writer one common view of a module in the dialect's
// terms, so that both number and write exactly the same things:
//
//  - The forms the reader builds for dialect features LLVM 14 lacks
//    (DialectMap.h) turn back into their records: helper calls into malloc,
//    free and unwind, extractvalue into getresult, a marked return of an
//    insertvalue chain into a return of several values. A return of a
//    structure built field by field from undef, as scalar replacement leaves
//    it, is the same return of several values. The helper
//    functions, the insertvalue chains and the synthetic landing pads exist
//    only in memory and get neither numbers nor records.
//  - Structures of the alignment side table are written in their dialect
//    form: dialect fields, packing and alignment value; element indices
//    and structure constants skip the padding fields.
//  - Operand lists follow the dialect's operand order: a call's callee comes
//    before its arguments, an invoke's callee and destinations before its
//    arguments, a conditional branch lists its targets before the condition, a
//    PHI interleaves incoming values and blocks, a shuffle carries its mask as
//    a constant operand, and the elements of a constant data array or vector
//    are its operands.
//  - fneg (instruction and constant expression) has no dialect record; it is
//    written as the subtraction (-0.0) - x, which is the same operation, so
//    its operand list is (-0.0, x).
//  - Element indices of extractions and insertions, and the element count of
//    an alloca, are i32 in the dialect; a constant of another width is
//    written as the i32 of its value. A variable index or count of another
//    width, a constant too wide for 32 bits and a shuffle whose result
//    length differs from its inputs' have no record.
//  - A select's condition is one i1; a select with a vector of conditions
//    (instruction or constant expression) has no record.
//  - poison is written as undef (poison only strengthens undef).
//  - Attribute words come from the attribute list through the shared
//    ParamAttr mapping; LLVM 14 attributes without a dialect bit are dropped.
//  - Metadata attachments of the LLVM 14 fixed kinds the dialect does not
//    know, and every "velmor.*" attachment (those are instruction flags the
//    dialect carries in its records, or marks that live in memory only), are
//    not written.
//
//===----------------------------------------------------------------------===//

#ifndef VELMOR_LIB_BITCODE_WRITER_DIALECTVIEW_H
#define VELMOR_LIB_BITCODE_WRITER_DIALECTVIEW_H

#include "llvm/ADT/ArrayRef.h"
#include "llvm/ADT/SmallVector.h"
#include "llvm/IR/Attributes.h"
#include <cstdint>
#include <utility>
#include <vector>

namespace llvm {
class Function;
class GlobalVariable;
class ReturnInst;
class Instruction;
class MDNode;
class Module;
class StructType;
class Type;
class User;
class Value;
} // namespace llvm

namespace velmor {

/// The pointee of the typed pointer type \p PtrTy.
llvm::Type *getPointeeType(const llvm::Type *PtrTy);

/// True for the types the dialect counts as single-value types: the
/// floating-point types, label, integer, pointer and vector.
bool isDialectSingleValueType(const llvm::Type *T);

/// How an instruction of LLVM 14 IR is written.
enum class DialectInstKind {
  Ordinary,   ///< its own record
  MemoryOnly, ///< no record, no number (helper call, insertvalue chain, pad)
  Malloc,     ///< MALLOC from a call of a malloc helper
  Free,       ///< FREE from a call of a free helper
  Unwind,     ///< UNWIND from the unreachable after the unwind helper call
  GetResult,  ///< GETRESULT from an extractvalue
  MultiRet    ///< RET of several values from a marked return
};

DialectInstKind classifyInstruction(const llvm::Instruction &I);

/// True when \p F is written (not a helper that exists only in memory).
bool isWrittenFunction(const llvm::Function &F);

/// Appends the dialect operands of \p U (an instruction or a constant) to
/// \p Ops, in the dialect's order; basic blocks appear where the dialect has
/// them as operands.
void getDialectOperands(const llvm::User *U,
                        llvm::SmallVectorImpl<const llvm::Value *> &Ops);

/// The element index of an element extraction or insertion, or the element
/// count of an alloca, \p Index, in the dialect, where both are i32:
/// \p Index itself when it is an i32; for an integer constant of another
/// width whose value fits in 32 bits without sign, the i32 constant of that
/// value (both count without sign, so the selected element, the poison of an
/// index past the end, or the allocated size stays the same); the i32 undef
/// for an undef; null when the value has no i32 form.
const llvm::Value *getDialectInt32Operand(const llvm::Value *Index);

/// One attribute list in the dialect: (slot index, attribute word) pairs in
/// ascending slot order, slots with an empty word left out.
using DialectAttributeList = std::vector<std::pair<unsigned, uint32_t>>;

/// The dialect form of \p AL.
DialectAttributeList encodeAttributeList(const llvm::AttributeList &AL);

/// The named structure types of \p M in ascending byte order of their names
/// (the module's type symbol table): those the module's own lists use and
/// those its pragma-global list uses; side-table structures have no dialect
/// name.
std::vector<llvm::StructType *> getNamedTypes(const llvm::Module &M);

/// The module's pragma-global list (empty when it has none).
llvm::ArrayRef<llvm::GlobalVariable *>
getPragmaGlobalList(const llvm::Module &M);

/// Maps the metadata kinds of a module's context to the dialect's kind ids.
class MetadataKindMap {
public:
  explicit MetadataKindMap(const llvm::Module &M);

  /// True when attachments of LLVM kind \p Kind are written.
  bool isWritten(unsigned Kind) const;
  /// The dialect id of the written LLVM kind \p Kind.
  unsigned getDialectID(unsigned Kind) const;
  /// The written kinds as (dialect id, name), in dialect-id order.
  const std::vector<std::pair<unsigned, std::string>> &getKinds() const {
    return Kinds;
  }

  /// The attachments of \p I that are written (debug location excluded),
  /// as (LLVM kind, node) pairs in ascending dialect-id order.
  void getWrittenAttachments(
      const llvm::Instruction &I,
      llvm::SmallVectorImpl<std::pair<unsigned, llvm::MDNode *>> &MDs) const;

private:
  /// Dialect id per LLVM kind, ~0u for kinds that are not written.
  std::vector<unsigned> DialectIDs;
  std::vector<std::pair<unsigned, std::string>> Kinds;
};

} // namespace velmor

#endif // VELMOR_LIB_BITCODE_WRITER_DIALECTVIEW_H
