//===- DbgInfoIntrinsics.cpp - The dialect's debug marker calls -----------===//

#include "velmor/Analysis/DbgInfoIntrinsics.h"
#include "velmor/Analysis/DebugDescriptor.h"
#include "velmor/Bitcode/DialectMap.h"

#include "llvm/ADT/SmallPtrSet.h"
#include "llvm/IR/Constants.h"
#include "llvm/IR/Function.h"
#include "llvm/IR/Intrinsics.h"

using namespace llvm;

namespace velmor {

// Field numbers of a compile-unit descriptor.
enum { CompileUnitFileField = 3, CompileUnitDirectoryField = 4 };

StringRef getDbgMarkerName(DbgMarkerKind K) {
  switch (K) {
  case DbgMarkerKind::Declare: {
    // LLVM 14 claims this name for its own declaration intrinsic with
    // metadata operands, so the reader renames the dialect's marker.
    static const std::string Renamed =
        std::string(dialect::RenamedIntrinsicPrefix) + "llvm.dbg.declare";
    return Renamed;
  }
  case DbgMarkerKind::FuncStart:
    return "llvm.dbg.func.start";
  case DbgMarkerKind::RegionEnd:
    return "llvm.dbg.region.end";
  case DbgMarkerKind::RegionStart:
    return "llvm.dbg.region.start";
  case DbgMarkerKind::StopPoint:
    return "llvm.dbg.stoppoint";
  case DbgMarkerKind::None:
    break;
  }
  return StringRef();
}

DbgMarkerKind getDbgMarkerKind(const Function *Callee) {
  // LLVM 14's own intrinsics (its metadata-based declaration among them) are
  // never markers of the dialect.
  if (!Callee || Callee->getIntrinsicID() != Intrinsic::not_intrinsic)
    return DbgMarkerKind::None;
  StringRef Name = Callee->getName();
  for (DbgMarkerKind K :
       {DbgMarkerKind::StopPoint, DbgMarkerKind::Declare,
        DbgMarkerKind::FuncStart, DbgMarkerKind::RegionStart,
        DbgMarkerKind::RegionEnd})
    if (Name == getDbgMarkerName(K))
      return K;
  return DbgMarkerKind::None;
}

DbgMarkerKind getDbgMarkerKind(const Value *V) {
  const auto *CI = dyn_cast<CallInst>(V);
  if (!CI)
    return DbgMarkerKind::None;
  return getDbgMarkerKind(CI->getCalledFunction());
}

Value *DbgInfoIntrinsic::StripCast(Value *C) {
  return C ? C->stripPointerCasts() : nullptr;
}

static unsigned getUnsignedOperand(const Value *V) {
  if (const auto *CI = dyn_cast<ConstantInt>(V))
    return static_cast<unsigned>(CI->getZExtValue());
  return 0;
}

unsigned DbgStopPointInst::getLine() const {
  return getUnsignedOperand(getLineValue());
}

unsigned DbgStopPointInst::getColumn() const {
  return getUnsignedOperand(getColumnValue());
}

std::string DbgStopPointInst::getFileName() const {
  return getDescriptorString(velmor::getDescriptor(getContext()),
                             CompileUnitFileField);
}

std::string DbgStopPointInst::getDirectory() const {
  return getDescriptorString(velmor::getDescriptor(getContext()),
                             CompileUnitDirectoryField);
}

const DbgStopPointInst *findStopPoint(const Instruction *I) {
  if (const auto *S = dyn_cast<DbgStopPointInst>(I))
    return S;
  const BasicBlock *BB = I->getParent();
  BasicBlock::const_reverse_iterator It = I->getReverseIterator();
  SmallPtrSet<const BasicBlock *, 8> Visited;
  Visited.insert(BB);
  while (true) {
    for (auto End = BB->rend(); It != End; ++It)
      if (const auto *S = dyn_cast<DbgStopPointInst>(&*It))
        return S;
    BB = BB->getUniquePredecessor();
    if (!BB || !Visited.insert(BB).second)
      return nullptr;
    It = BB->rbegin();
  }
}

} // namespace velmor
