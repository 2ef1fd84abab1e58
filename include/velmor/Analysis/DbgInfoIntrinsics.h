//===- DbgInfoIntrinsics.h - The dialect's debug marker calls ---*- C++ -*-===//
//
// The front end marks source positions and variables with calls of five
// debug marker functions: stop points, function start, region start and end,
// and variable declarations. These classes give typed access to such calls
// (casting works with isa<>/dyn_cast<> like LLVM's intrinsic classes). The
// operands are those of the dialect: a declaration takes the variable's
// address and its descriptor global; a stop point takes line, column and the
// compile-unit descriptor.
//
//===----------------------------------------------------------------------===//

#ifndef VELMOR_ANALYSIS_DBGINFOINTRINSICS_H
#define VELMOR_ANALYSIS_DBGINFOINTRINSICS_H

#include "llvm/ADT/StringRef.h"
#include "llvm/IR/Instructions.h"

#include <string>

namespace velmor {

/// The debug markers, in the order of their intrinsic identifiers.
enum class DbgMarkerKind {
  None,
  Declare,
  FuncStart,
  RegionEnd,
  RegionStart,
  StopPoint
};

/// The name of the function that the calls of marker \p K call in the IR.
llvm::StringRef getDbgMarkerName(DbgMarkerKind K);

/// The marker that a call of \p Callee is; None for anything else.
DbgMarkerKind getDbgMarkerKind(const llvm::Function *Callee);

/// The marker a call instruction is; None for other values.
DbgMarkerKind getDbgMarkerKind(const llvm::Value *V);

/// Any call of one of the five debug markers.
class DbgInfoIntrinsic : public llvm::CallInst {
public:
  DbgMarkerKind getMarkerKind() const { return getDbgMarkerKind(this); }

  /// Strips pointer casts (instructions and constant expressions) from \p C.
  static llvm::Value *StripCast(llvm::Value *C);

  static bool classof(const llvm::Value *V) {
    return getDbgMarkerKind(V) != DbgMarkerKind::None;
  }
};

/// A source stop point: line, column and compile-unit descriptor.
class DbgStopPointInst : public DbgInfoIntrinsic {
public:
  llvm::Value *getLineValue() const { return getArgOperand(0); }
  llvm::Value *getColumnValue() const { return getArgOperand(1); }
  llvm::Value *getContext() const { return StripCast(getArgOperand(2)); }

  unsigned getLine() const;
  unsigned getColumn() const;
  /// The file name and directory of the stop point's compile unit.
  std::string getFileName() const;
  std::string getDirectory() const;

  static bool classof(const llvm::Value *V) {
    return getDbgMarkerKind(V) == DbgMarkerKind::StopPoint;
  }
};

/// The stop point in force at \p I: \p I itself when it is one, otherwise
/// the nearest one before it in its block, then from the end of each unique
/// predecessor backwards (each block once). Null when there is none.
const DbgStopPointInst *findStopPoint(const llvm::Instruction *I);

/// A variable declaration: address (a cast of the variable's storage, or a
/// null pointer once unlinked) and variable descriptor.
class DbgDeclareInst : public DbgInfoIntrinsic {
public:
  llvm::Value *getAddress() const { return getArgOperand(0); }
  llvm::Value *getVariable() const { return StripCast(getArgOperand(1)); }

  static bool classof(const llvm::Value *V) {
    return getDbgMarkerKind(V) == DbgMarkerKind::Declare;
  }
};

/// The start of a function: its subprogram descriptor.
class DbgFuncStartInst : public DbgInfoIntrinsic {
public:
  llvm::Value *getSubprogram() const { return StripCast(getArgOperand(0)); }

  static bool classof(const llvm::Value *V) {
    return getDbgMarkerKind(V) == DbgMarkerKind::FuncStart;
  }
};

/// The start of a lexical region.
class DbgRegionStartInst : public DbgInfoIntrinsic {
public:
  llvm::Value *getContext() const { return StripCast(getArgOperand(0)); }

  static bool classof(const llvm::Value *V) {
    return getDbgMarkerKind(V) == DbgMarkerKind::RegionStart;
  }
};

/// The end of a lexical region.
class DbgRegionEndInst : public DbgInfoIntrinsic {
public:
  llvm::Value *getContext() const { return StripCast(getArgOperand(0)); }

  static bool classof(const llvm::Value *V) {
    return getDbgMarkerKind(V) == DbgMarkerKind::RegionEnd;
  }
};

} // namespace velmor

#endif // VELMOR_ANALYSIS_DBGINFOINTRINSICS_H
