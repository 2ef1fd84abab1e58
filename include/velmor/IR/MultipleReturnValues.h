//===- MultipleReturnValues.h - getresult and returns of several values -*- C++ -*-//
//
// The bitcode dialect returns several values with one "ret v0, v1, ..." and
// reads one of them with "getresult v, i". In memory the return is a chain
// of insertvalue instructions into undef of the return structure (one per
// value, in order) and a ret of the last one marked !velmor.mrv; getresult
// is an extractvalue (the dialect has no extractvalue of its own). Dialect
// field numbers and LLVM element numbers differ for structures of the
// alignment side table, which hold padding elements.
//
//===----------------------------------------------------------------------===//

#ifndef VELMOR_IR_MULTIPLERETURNVALUES_H
#define VELMOR_IR_MULTIPLERETURNVALUES_H

#include "llvm/ADT/ArrayRef.h"
#include "llvm/ADT/SmallVector.h"

namespace llvm {
class BasicBlock;
class ExtractValueInst;
class Instruction;
class ReturnInst;
class Twine;
class Value;
} // namespace llvm

namespace velmor {

/// True for a return of several values: one the reader marked, or a return
/// of a structure built whole by a chain of insertions into undef (as scalar
/// replacement leaves a structure returned by value), which means the same.
bool isMultipleValueReturn(const llvm::ReturnInst &RI);

/// The values that \p RI returns, in order: each value of a return of
/// several values (undef for a field no insertion sets), else its one value
/// (none for a void return). A marked return that is not such a chain is an
/// internal error.
void getReturnValues(const llvm::ReturnInst &RI,
                     llvm::SmallVectorImpl<llvm::Value *> &Vals);

/// A return of the values \p Vals (at least two) of the function's return
/// structure, appended to \p BB.
llvm::ReturnInst *createMultipleValueReturn(llvm::ArrayRef<llvm::Value *> Vals,
                                            llvm::BasicBlock *BB);

/// The dialect field that the getresult \p EVI reads.
unsigned getGetResultField(const llvm::ExtractValueInst &EVI);

/// A getresult of dialect field \p Field of the structure value \p Agg,
/// named \p Name and inserted before \p InsertBefore.
llvm::ExtractValueInst *createGetResult(llvm::Value *Agg, unsigned Field,
                                        const llvm::Twine &Name,
                                        llvm::Instruction *InsertBefore);

} // namespace velmor

#endif // VELMOR_IR_MULTIPLERETURNVALUES_H
