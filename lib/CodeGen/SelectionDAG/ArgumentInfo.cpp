//===- ArgumentInfo.cpp - Where incoming arguments live -------------------===//
//
// A piece is read only as what it is: asking a register piece for its frame
// object, or a memory piece for its register, is a failed internal check.
//
//===----------------------------------------------------------------------===//

#include "velmor/CodeGen/SelectionDAG/ArgumentInfo.h"
#include "velmor/Support/ErrorHandling.h"

using namespace llvm;
using namespace velmor;

unsigned ArgumentInfo::getReg() const {
  if (Kind != Register)
    VELMOR_INTERNAL_ERROR("reg is invalid if this is not register.");
  return unsigned(Index);
}

int ArgumentInfo::getIndex() const {
  if (Kind != FrameIndex)
    VELMOR_INTERNAL_ERROR("index is invalid if this is not frameIdx.");
  return Index;
}

int64_t ArgumentInfo::getOffset() const {
  if (Kind != FrameIndex)
    VELMOR_INTERNAL_ERROR("offset is invalid if this is not frameIdx.");
  return Offset;
}

void ArgumentInfoTable::record(const Argument *Arg, ArgumentInfo Info) {
  Pieces[Arg].push_back(Info);
  First.insert({Arg, Info});
}

void ArgumentInfoTable::recordPiece(const Argument *Arg, ArgumentInfo Info) {
  Pieces[Arg].push_back(Info);
}

ArrayRef<ArgumentInfo>
ArgumentInfoTable::getPieces(const Argument *Arg) const {
  auto It = Pieces.find(Arg);
  if (It == Pieces.end())
    return {};
  return It->second;
}

const ArgumentInfo *ArgumentInfoTable::getFirst(const Argument *Arg) const {
  auto It = First.find(Arg);
  return It == First.end() ? nullptr : &It->second;
}

void ArgumentInfoTable::clear() {
  Pieces.clear();
  First.clear();
}
