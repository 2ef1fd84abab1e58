//===- BitcodeReaderMetadata.cpp - Metadata blocks of the dialect ---------===//
//
// Module metadata (strings, wrapped constants, tuples, locations, named
// metadata, kinds) and the attachments of a function's instructions.
// Forward references within a metadata block are temporary tuples that the
// definition replaces; nodes left on a cycle are resolved when the block
// ends. A location node becomes a DILocation whose scope is the dialect's
// node as it stands.
//
//===----------------------------------------------------------------------===//

#include "BitcodeReader.h"
#include "velmor/Bitcode/DialectCodes.h"
#include "velmor/Support/ErrorHandling.h"

#include "llvm/IR/Constants.h"
#include "llvm/IR/DebugInfoMetadata.h"
#include "llvm/IR/Instruction.h"
#include "llvm/IR/LLVMContext.h"
#include "llvm/IR/Module.h"

using namespace llvm;
using namespace velmor;
using namespace velmor::bitc;

static std::string mdString(ArrayRef<uint64_t> Ops) {
  std::string S;
  S.reserve(Ops.size());
  for (uint64_t Op : Ops)
    S += char(Op & 0xFF);
  return S;
}

/// True when operand \p I of \p N wraps a constant of class T.
template <typename T>
static bool isConstantOperand(const MDNode *N, unsigned I) {
  auto *CAM = dyn_cast_or_null<ConstantAsMetadata>(N->getOperand(I).get());
  return CAM && isa<T>(CAM->getValue());
}

/// True when \p N is a type node of the type-based alias information: a
/// scalar type (name, parent type, optional constant; a root has only its
/// name) or a structure type (name, then pairs of field type and offset).
static bool isTBAATypeNode(const MDNode *N, unsigned Depth) {
  if (!N || Depth > 64 || N->getNumOperands() == 0 ||
      !isa_and_nonnull<MDString>(N->getOperand(0).get()))
    return false;
  unsigned NumOps = N->getNumOperands();
  if (NumOps == 1)
    return true;
  if (NumOps <= 3 && isa_and_nonnull<MDNode>(N->getOperand(1).get()) &&
      (NumOps == 2 || isConstantOperand<ConstantInt>(N, 2)))
    return isTBAATypeNode(cast<MDNode>(N->getOperand(1)), Depth + 1);
  if (NumOps % 2 != 1)
    return false;
  for (unsigned I = 1; I != NumOps; I += 2)
    if (!isTBAATypeNode(dyn_cast_or_null<MDNode>(N->getOperand(I).get()),
                        Depth + 1) ||
        !isConstantOperand<ConstantInt>(N, I + 1))
      return false;
  return true;
}

/// LLVM 14 reads the attachments of its own kinds by shape, without checks
/// of its own; an attachment of such a kind must have that shape.
static bool isWellFormedAttachment(unsigned Kind, const MDNode *N) {
  for (const MDOperand &Op : N->operands())
    if (!Op)
      return Kind == LLVMContext::MD_invariant_load ||
             Kind == LLVMContext::MD_nonnull ||
             Kind == LLVMContext::MD_make_implicit ||
             Kind == LLVMContext::MD_unpredictable ||
             Kind == LLVMContext::MD_invariant_group ||
             Kind == LLVMContext::MD_nontemporal || Kind > LLVMContext::MD_loop;
  unsigned NumOps = N->getNumOperands();
  switch (Kind) {
  case LLVMContext::MD_tbaa:
    // An access tag (base type, access type, offset, optional constant) or
    // an old-style scalar type node.
    if (isa<MDNode>(N->getOperand(0)))
      return (NumOps == 3 || NumOps == 4) &&
             isTBAATypeNode(cast<MDNode>(N->getOperand(0)), 0) &&
             isTBAATypeNode(dyn_cast<MDNode>(N->getOperand(1)), 0) &&
             isConstantOperand<ConstantInt>(N, 2) &&
             (NumOps == 3 || isConstantOperand<ConstantInt>(N, 3));
    return isTBAATypeNode(N, 0);
  case LLVMContext::MD_tbaa_struct:
    if (NumOps % 3 != 0)
      return false;
    for (unsigned I = 0; I != NumOps; I += 3)
      if (!isConstantOperand<ConstantInt>(N, I) ||
          !isConstantOperand<ConstantInt>(N, I + 1) ||
          !isa<MDNode>(N->getOperand(I + 2)))
        return false;
    return true;
  case LLVMContext::MD_prof:
    if (NumOps == 0 || !isa<MDString>(N->getOperand(0)))
      return false;
    for (unsigned I = 1; I != NumOps; ++I)
      if (!isConstantOperand<ConstantInt>(N, I))
        return false;
    return true;
  case LLVMContext::MD_fpmath:
    return NumOps == 1 && isConstantOperand<ConstantFP>(N, 0);
  case LLVMContext::MD_range:
    if (NumOps == 0 || NumOps % 2 != 0)
      return false;
    for (unsigned I = 0; I != NumOps; ++I)
      if (!isConstantOperand<ConstantInt>(N, I) ||
          mdconst::extract<ConstantInt>(N->getOperand(I))->getType() !=
              mdconst::extract<ConstantInt>(N->getOperand(0))->getType())
        return false;
    return true;
  case LLVMContext::MD_dereferenceable:
  case LLVMContext::MD_dereferenceable_or_null:
  case LLVMContext::MD_align:
    return NumOps == 1 && isConstantOperand<ConstantInt>(N, 0);
  case LLVMContext::MD_alias_scope:
  case LLVMContext::MD_noalias:
    // A list of scopes; a scope names its domain second.
    for (const MDOperand &Op : N->operands()) {
      auto *Scope = dyn_cast<MDNode>(Op);
      if (!Scope || Scope->getNumOperands() < 2 ||
          !isa_and_nonnull<MDNode>(Scope->getOperand(1).get()))
        return false;
    }
    return true;
  case LLVMContext::MD_mem_parallel_loop_access:
    for (const MDOperand &Op : N->operands())
      if (!isa<MDNode>(Op))
        return false;
    return true;
  case LLVMContext::MD_loop:
    // Every property after the first operand is a node led by its name.
    if (NumOps == 0)
      return false;
    for (unsigned I = 1; I != NumOps; ++I) {
      auto *Prop = dyn_cast<MDNode>(N->getOperand(I));
      if (Prop && (Prop->getNumOperands() == 0 || !Prop->getOperand(0)))
        return false;
    }
    return true;
  default:
    return true;
  }
}

Metadata *BitcodeReader::getMDFwdRef(uint64_t No) {
  if (No < MDList.size())
    return MDList[No].get();
  auto It = MDForwardRefs.find(No);
  if (It != MDForwardRefs.end())
    return It->second.get();
  TempMDTuple Temp = MDTuple::getTemporary(Context, None);
  Metadata *MD = Temp.get();
  MDForwardRefs.emplace(No, std::move(Temp));
  return MD;
}

MDNode *BitcodeReader::getMDNode(uint64_t No) {
  return dyn_cast_or_null<MDNode>(getMDFwdRef(No));
}

bool BitcodeReader::assignMD(Metadata *MD) {
  auto It = MDForwardRefs.find(MDList.size());
  if (It != MDForwardRefs.end()) {
    It->second->replaceAllUsesWith(MD);
    MDForwardRefs.erase(It);
  }
  MDList.emplace_back(MD);
  return false;
}

bool BitcodeReader::parseMetadata() {
  if (llvm::Error Err = enterBlock(METADATA_BLOCK_ID))
    return error(std::move(Err), "Invalid record");
  unsigned BlockStart = MDList.size();
  BlockLocations.clear();

  Record R;
  while (true) {
    Expected<BitstreamEntry> MaybeEntry = advance();
    if (!MaybeEntry)
      return error(MaybeEntry.takeError(), "Error at end of metadata block");
    BitstreamEntry Entry = *MaybeEntry;
    if (Entry.Kind == BitstreamEntry::Error)
      return error("Error at end of metadata block");
    if (Entry.Kind == BitstreamEntry::SubBlock) {
      if (skipBlock())
        return true;
      return error("Malformed block");
    }
    if (Entry.Kind == BitstreamEntry::EndBlock)
      break;

    unsigned Code;
    if (readRecord(Entry.ID, R, Code))
      return true;
    switch (Code) {
    case METADATA_STRING:
      assignMD(MDString::get(Context, mdString(R)));
      break;
    case METADATA_VALUE: {
      if (R.size() != 2)
        return error("Invalid record");
      Type *Ty = getTypeByID(R[0]);
      if (!Ty)
        VELMOR_INTERNAL_ERROR("Not supposed");
      if (Ty->isVoidTy() || Ty->isMetadataTy())
        return error("Invalid record");
      // Only module constants can be wrapped: the dialect has no
      // function-local metadata.
      auto *C = dyn_cast_or_null<Constant>(Values.get(R[1]));
      if (!C || C->getType() != Ty)
        return error("Invalid record");
      assignMD(ValueAsMetadata::get(C));
      break;
    }
    case METADATA_NODE:
    case METADATA_DISTINCT_NODE: {
      SmallVector<Metadata *, 8> Elts;
      for (uint64_t Op : R)
        Elts.push_back(Op ? getMDFwdRef(Op - 1) : nullptr);
      assignMD(Code == METADATA_NODE ? MDTuple::get(Context, Elts)
                                     : MDTuple::getDistinct(Context, Elts));
      break;
    }
    case METADATA_NAME: {
      if (R.empty())
        VELMOR_INTERNAL_ERROR("Not supposed");
      std::string Name = mdString(R);
      Expected<BitstreamEntry> MaybeNext = advance();
      if (!MaybeNext)
        return error(MaybeNext.takeError(), "Invalid record");
      if (MaybeNext->Kind != BitstreamEntry::Record)
        VELMOR_INTERNAL_ERROR("Not supposed");
      unsigned NextCode;
      if (readRecord(MaybeNext->ID, R, NextCode))
        return true;
      if (NextCode != METADATA_NAMED_NODE)
        VELMOR_INTERNAL_ERROR("Not supposed");
      NamedMDNode *NMD = TheModule->getOrInsertNamedMetadata(Name);
      for (uint64_t Op : R) {
        MDNode *N = getMDNode(Op);
        if (!N)
          return error("Invalid record");
        NMD->addOperand(N);
      }
      break;
    }
    case METADATA_KIND: {
      if (R.size() < 2)
        return error("Invalid record");
      unsigned Kind =
          Context.getMDKindID(mdString(makeArrayRef(R).drop_front()));
      if (!MDKindMap.insert({R[0], Kind}).second)
        return error("Conflicting METADATA_KIND records");
      break;
    }
    case METADATA_LOCATION: {
      if (R.size() != 5)
        return error("Invalid record");
      Metadata *Scope = getMDFwdRef(R[3]);
      if (!isa<MDNode>(Scope))
        VELMOR_INTERNAL_ERROR("Not supposed");
      Metadata *InlinedAt = R[4] ? getMDFwdRef(R[4] - 1) : nullptr;
      if (InlinedAt && !isa<MDNode>(InlinedAt))
        return error("Invalid record");
      unsigned Line = unsigned(R[1]);
      unsigned Column = unsigned(R[2]);
      DILocation *Loc =
          R[0]
              ? DILocation::getDistinct(Context, Line, Column, Scope, InlinedAt)
              : DILocation::get(Context, Line, Column, Scope, InlinedAt);
      BlockLocations.emplace_back(Loc);
      assignMD(Loc);
      break;
    }
    default:
      VELMOR_INTERNAL_ERROR("Not supposed");
    }
  }

  if (!MDForwardRefs.empty())
    VELMOR_INTERNAL_ERROR("Still forward references... can't resolve cycles.");
  for (unsigned I = BlockStart, E = MDList.size(); I != E; ++I)
    if (auto *N = dyn_cast_or_null<MDNode>(MDList[I].get()))
      if (!N->isResolved())
        N->resolveCycles();
  // Code that follows inlining chains reads an inlined-at operand as a
  // location, and a scope as a node.
  for (TrackingMDRef &Ref : BlockLocations) {
    auto *Loc = dyn_cast_or_null<DILocation>(Ref.get());
    if (!Loc)
      continue;
    if (!isa_and_nonnull<MDNode>(Loc->getRawScope()))
      VELMOR_INTERNAL_ERROR("Not supposed");
    Metadata *InlinedAt = Loc->getRawInlinedAt();
    if (InlinedAt && !isa<DILocation>(InlinedAt))
      return error("Invalid record");
  }
  BlockLocations.clear();
  return false;
}

bool BitcodeReader::parseMetadataAttachment() {
  if (llvm::Error Err = enterBlock(METADATA_ATTACHMENT_ID))
    return error(std::move(Err), "Invalid record");
  Record R;
  while (true) {
    Expected<BitstreamEntry> MaybeEntry = advance();
    if (!MaybeEntry)
      return error(MaybeEntry.takeError(),
                   "Error at end of metadata attachment block");
    BitstreamEntry Entry = *MaybeEntry;
    if (Entry.Kind == BitstreamEntry::Error)
      return error("Error at end of metadata attachment block");
    if (Entry.Kind == BitstreamEntry::SubBlock) {
      if (skipBlock())
        return true;
      return error("Malformed block");
    }
    if (Entry.Kind == BitstreamEntry::EndBlock)
      return false;

    unsigned Code;
    if (readRecord(Entry.ID, R, Code))
      return true;
    if (Code != METADATA_ATTACHMENT)
      VELMOR_INTERNAL_ERROR("Not supposed");
    if (R.empty() || R.size() % 2 == 0)
      return error("Invalid record");
    if (R[0] >= InstructionList.size() || !InstructionList[R[0]])
      VELMOR_INTERNAL_ERROR("Not supposed.");
    Instruction *I = InstructionList[R[0]];
    for (unsigned Op = 1; Op != R.size(); Op += 2) {
      auto Kind = MDKindMap.find(R[Op]);
      if (Kind == MDKindMap.end())
        return error("Invalid ID");
      auto *N = R[Op + 1] < MDList.size()
                    ? dyn_cast_or_null<MDNode>(MDList[R[Op + 1]].get())
                    : nullptr;
      if (!N)
        VELMOR_INTERNAL_ERROR("Not supposed");
      // The location of an instruction is a DEBUG_LOC record, never an
      // attachment; a node of another shape would break every reader of it.
      if (Kind->second == LLVMContext::MD_dbg ||
          !isWellFormedAttachment(Kind->second, N))
        return error("Invalid record");
      I->setMetadata(Kind->second, N);
    }
  }
}
