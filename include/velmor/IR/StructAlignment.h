//===- StructAlignment.h - Structure types with an alignment value -*- C++ -*-//
//
// A dialect structure type is identified by its fields, its packing and an
// alignment value; two types that differ only in the alignment value are
// different types, and the value takes part in the layout: a non-packed
// structure is aligned to the larger of the value and its most aligned field,
// every field of a packed one to at most the value.
//
// LLVM 14 structure types carry no alignment value. A structure whose value
// is 0 and whose layout LLVM computes the same way stays a literal LLVM
// structure. Any other becomes an identified structure ("velmor.struct"),
// one per (fields, packing, alignment value) of a context. When LLVM's own
// layout of the fields already agrees with the dialect's, the body is the
// fields themselves; otherwise the body is packed and holds [N x i8] padding
// fields so that every field sits at its dialect offset and the size is the
// dialect size. The side table keeps, for each such type, the dialect
// description and the LLVM element index of every dialect field, which the
// reader uses for element indices and the writer to restore the dialect form.
//
//===----------------------------------------------------------------------===//

#ifndef VELMOR_IR_STRUCTALIGNMENT_H
#define VELMOR_IR_STRUCTALIGNMENT_H

#include "llvm/ADT/ArrayRef.h"
#include <cstdint>
#include <vector>

namespace llvm {
class DataLayout;
class LLVMContext;
class StructType;
class Type;
} // namespace llvm

namespace velmor {

/// The dialect layout of one structure.
struct DialectStructLayout {
  std::vector<uint64_t> Offsets; ///< byte offset of each field
  uint64_t Size = 0;             ///< rounded to Alignment
  unsigned Alignment = 1;        ///< never 0
};

/// What the side table keeps for a structure held as an identified type.
struct AlignedStructInfo {
  std::vector<llvm::Type *> Fields; ///< the dialect fields
  bool Packed = false;
  unsigned AlignmentValue = 0;
  /// LLVM element index of each dialect field (identity without padding).
  std::vector<unsigned> ElementIndex;
  DialectStructLayout Layout;
};

/// The structure type of the dialect description (\p Fields, \p Packed,
/// \p AlignmentValue) laid out for \p DL, created on first request.
llvm::StructType *getAlignedStructType(llvm::LLVMContext &Ctx,
                                       llvm::ArrayRef<llvm::Type *> Fields,
                                       bool Packed, unsigned AlignmentValue,
                                       const llvm::DataLayout &DL);

/// The side-table entry of \p STy, or null for a plain LLVM structure.
const AlignedStructInfo *getAlignedStructInfo(const llvm::StructType *STy);

/// The alignment value of \p STy (0 for a plain LLVM structure).
unsigned getStructAlignmentValue(const llvm::StructType *STy);

/// The LLVM element index of dialect field \p Field of \p STy. An index
/// outside the field list is an internal error.
unsigned getElementIndexOfField(const llvm::StructType *STy, unsigned Field);

/// The dialect field number of LLVM element \p Element of \p STy (the
/// inverse of getElementIndexOfField). A padding element and an index
/// outside the structure are internal errors.
unsigned getFieldOfElementIndex(const llvm::StructType *STy, unsigned Element);

/// The dialect layout of the description. Fields that are structures of the
/// side table use their dialect alignment and size.
DialectStructLayout computeDialectLayout(llvm::ArrayRef<llvm::Type *> Fields,
                                         bool Packed, unsigned AlignmentValue,
                                         const llvm::DataLayout &DL);

/// The ABI alignment of \p Ty in the dialect: a structure of the side table
/// answers its dialect alignment, every other type LLVM's ABI alignment.
unsigned getDialectABIAlignment(llvm::Type *Ty, const llvm::DataLayout &DL);

/// The allocation size of \p Ty in the dialect.
uint64_t getDialectAllocSize(llvm::Type *Ty, const llvm::DataLayout &DL);

/// Forgets every side-table entry of \p Ctx; the owner of a context calls it
/// before destroying the context.
void forgetAlignedStructTypes(llvm::LLVMContext &Ctx);

} // namespace velmor

#endif // VELMOR_IR_STRUCTALIGNMENT_H
