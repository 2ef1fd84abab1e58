//===- BitcodeWriter.cpp - Writer of the bitcode dialect ------------------===//
//
// Builds the whole stream of one module in memory with LLVM's bitstream
// writer and hands it to the output stream with one write.
//
// LLVM 14 IR holds forms the dialect has no record for. They are written by
// these rules (DialectView.h gives the operand-level ones):
//  - poison is written as undef; fneg as the subtraction (-0.0) - x.
//  - Attributes: LLVM attributes with a dialect bit keep it, the system's own
//    attributes come from their "velmor-<name>" string attributes, every
//    other attribute (nofree, willreturn, ...) is dropped; a parameter
//    alignment above 255 bytes, which the word cannot hold, is dropped.
//  - Wrap flags on shl and exact flags on udiv, lshr and ashr, and fast-math
//    flags, are dropped (they only allow optimisations).
//  - Linkage: weak_odr and common are written as weak, linkonce_odr as
//    linkonce, private as internal; external linkage with a dllimport or
//    dllexport storage class as dllimport or dllexport.
//  - Thread-local globals of every TLS model are written as thread-local.
//  - The extra inline-assembly properties (align stack, dialect, may unwind)
//    are dropped.
//  - Metadata attachments of kinds the dialect does not know are dropped.
//  - A function's personality, prefix and prologue data, and the operand
//    bundles of calls, are not written.
// What cannot be expressed without changing the program (atomic operations,
// exception-handling pads, aggregate instructions other than the insertvalue
// chain of a return of several values, a variable alloca count of another
// width than 32 bits, address-space casts, half, token and scalable types,
// opaque pointers, debug-information nodes other than locations,
// available_externally linkage) ends the write with an internal error,
// before anything reaches the output.
//
//===----------------------------------------------------------------------===//

#include "DialectView.h"
#include "ValueEnumerator.h"

#include "velmor/Bitcode/DialectCodes.h"
#include "velmor/Bitcode/DialectMap.h"
#include "velmor/Bitcode/ReaderWriter.h"
#include "velmor/IR/ModuleExtension.h"
#include "velmor/IR/MultipleReturnValues.h"
#include "velmor/IR/StructAlignment.h"
#include "velmor/Support/ErrorHandling.h"
#include "velmor/Support/VelmorOptions.h"

#include "llvm/ADT/StringMap.h"
#include "llvm/Bitstream/BitstreamWriter.h"
#include "llvm/IR/Constants.h"
#include "llvm/IR/DebugInfoMetadata.h"
#include "llvm/IR/DerivedTypes.h"
#include "llvm/IR/InlineAsm.h"
#include "llvm/IR/Instructions.h"
#include "llvm/IR/Metadata.h"
#include "llvm/IR/Module.h"
#include "llvm/IR/Operator.h"
#include "llvm/IR/ValueSymbolTable.h"
#include "llvm/Support/MathExtras.h"
#include "llvm/Support/raw_ostream.h"

using namespace llvm;
using namespace velmor;
using namespace velmor::bitc;

namespace {

using RecordVals = SmallVector<uint64_t, 64>;
using AbbrevPtr = std::shared_ptr<BitCodeAbbrev>;

/// B(n): the number of significant bits of \p N.
unsigned bitCount(uint64_t N) { return N ? 64 - countLeadingZeros(N) : 0; }

/// The encoded alignment: 0 for none, else log2 of the bytes plus 1.
unsigned encodeAlignment(MaybeAlign A) { return A ? Log2(*A) + 1 : 0; }

AbbrevPtr makeAbbrev(std::initializer_list<BitCodeAbbrevOp> Ops) {
  auto Abbv = std::make_shared<BitCodeAbbrev>();
  for (const BitCodeAbbrevOp &Op : Ops)
    Abbv->Add(Op);
  return Abbv;
}

BitCodeAbbrevOp lit(uint64_t V) { return BitCodeAbbrevOp(V); }
BitCodeAbbrevOp fixed(unsigned W) {
  return BitCodeAbbrevOp(BitCodeAbbrevOp::Fixed, W);
}
BitCodeAbbrevOp vbr(unsigned W) {
  return BitCodeAbbrevOp(BitCodeAbbrevOp::VBR, W);
}
BitCodeAbbrevOp array() { return BitCodeAbbrevOp(BitCodeAbbrevOp::Array); }
BitCodeAbbrevOp char6() { return BitCodeAbbrevOp(BitCodeAbbrevOp::Char6); }

/// Checks one value against one abbreviation field. The bitstream writer of
/// LLVM 14 checks nothing in a release build, so a value too wide for its
/// field would be cut silently.
void checkField(const BitCodeAbbrevOp &Op, uint64_t V) {
  switch (Op.getEncoding()) {
  case BitCodeAbbrevOp::Fixed:
    if (Op.getEncodingData() < 64 && (V >> Op.getEncodingData()) != 0)
      VELMOR_INTERNAL_ERROR("High bits set!");
    return;
  case BitCodeAbbrevOp::Char6:
    if (V > 0xFF || !BitCodeAbbrevOp::isChar6(char(V)))
      VELMOR_INTERNAL_ERROR("Not a value Char6 character!");
    return;
  default:
    return;
  }
}

/// The whole record (code first) must match the abbreviation.
void checkAbbreviatedRecord(const BitCodeAbbrev &Abbv, unsigned Code,
                            ArrayRef<uint64_t> Vals) {
  unsigned NumOps = Abbv.getNumOperandInfos();
  size_t Idx = 0;
  auto Value = [&](size_t I) { return I == 0 ? uint64_t(Code) : Vals[I - 1]; };
  size_t Total = Vals.size() + 1;
  for (unsigned I = 0; I != NumOps; ++I) {
    const BitCodeAbbrevOp &Op = Abbv.getOperandInfo(I);
    if (Op.isLiteral()) {
      if (Idx >= Total || Value(Idx) != Op.getLiteralValue())
        VELMOR_INTERNAL_ERROR("Invalid abbrev for record!");
      ++Idx;
      continue;
    }
    if (Op.getEncoding() == BitCodeAbbrevOp::Array) {
      const BitCodeAbbrevOp &Elt = Abbv.getOperandInfo(++I);
      for (; Idx < Total; ++Idx)
        checkField(Elt, Value(Idx));
      continue;
    }
    if (Idx >= Total)
      VELMOR_INTERNAL_ERROR("Invalid abbrev for record!");
    checkField(Op, Value(Idx++));
  }
  if (Idx != Total)
    VELMOR_INTERNAL_ERROR("Invalid abbrev for record!");
}

/// The bitstream writer with the definitions of the abbreviations in use, so
/// that every abbreviated record is checked before it is emitted.
class DialectStream {
public:
  explicit DialectStream(SmallVectorImpl<char> &Buffer) : Stream(Buffer) {}

  BitstreamWriter &get() { return Stream; }

  void enterBlock(unsigned BlockID, unsigned Width) {
    Stream.EnterSubblock(BlockID, Width);
    Scopes.push_back(BlockInfo[BlockID]);
  }
  void exitBlock() {
    Stream.ExitBlock();
    Scopes.pop_back();
  }

  /// Defines \p Abbv in the current block; its number must be \p Expected.
  void defineAbbrev(AbbrevPtr Abbv, unsigned Expected) {
    if (Stream.EmitAbbrev(Abbv) != Expected)
      VELMOR_INTERNAL_ERROR("Unexpected abbrev ordering!");
    Scopes.back().push_back(std::move(Abbv));
  }

  /// Registers \p Abbv in the BLOCKINFO block for \p BlockID.
  void defineBlockInfoAbbrev(unsigned BlockID, AbbrevPtr Abbv,
                             unsigned Expected) {
    if (Stream.EmitBlockInfoAbbrev(BlockID, Abbv) != Expected)
      VELMOR_INTERNAL_ERROR("Unexpected abbrev ordering!");
    BlockInfo[BlockID].push_back(std::move(Abbv));
  }

  void emit(unsigned Code, ArrayRef<uint64_t> Vals, unsigned Abbrev = 0) {
    if (Abbrev) {
      unsigned Index = Abbrev - FIRST_APPLICATION_ABBREV;
      if (Scopes.empty() || Index >= Scopes.back().size())
        VELMOR_INTERNAL_ERROR("Invalid abbrev number");
      checkAbbreviatedRecord(*Scopes.back()[Index], Code, Vals);
    }
    Stream.EmitRecord(Code, Vals, Abbrev);
  }

  /// A string record: one operand per byte, unabbreviated. \p Widen gives
  /// the operand of one byte.
  template <typename WidenFn>
  void emitString(unsigned Code, StringRef Str, WidenFn Widen) {
    RecordVals Vals;
    for (char C : Str)
      Vals.push_back(Widen(C));
    emit(Code, Vals);
  }

private:
  BitstreamWriter Stream;
  std::map<unsigned, std::vector<AbbrevPtr>> BlockInfo;
  std::vector<std::vector<AbbrevPtr>> Scopes;
};

/// Module string bytes are widened to 32 bits with their sign.
uint64_t widen32(char C) { return uint32_t(int32_t(static_cast<signed char>(C))); }
/// Inline-assembly and kind-name bytes are widened to 64 bits with their sign.
uint64_t widen64(char C) { return uint64_t(int64_t(static_cast<signed char>(C))); }
/// Other name bytes are zero-extended.
uint64_t zext8(char C) { return static_cast<unsigned char>(C); }

bool isChar6String(StringRef Str) {
  for (char C : Str)
    if (!BitCodeAbbrevOp::isChar6(C))
      return false;
  return true;
}

bool is7BitString(StringRef Str) {
  for (char C : Str)
    if (static_cast<unsigned char>(C) & 0x80)
      return false;
  return true;
}

/// The signed-value encoding: 2v for v >= 0, 2|v| + 1 for v < 0.
uint64_t encodeSigned(int64_t V) {
  if (V >= 0)
    return uint64_t(V) << 1;
  return (uint64_t(-uint64_t(V)) << 1) | 1;
}

class ModuleWriter {
public:
  ModuleWriter(const Module &M, DialectStream &Stream)
      : M(M), Stream(Stream), VE(&M) {}

  void write();

private:
  void WriteBlockInfo();
  void WriteAttributeTable();
  void WriteTypeTable();
  void WriteModuleInfo();
  void WriteConstants(unsigned FirstVal, unsigned LastVal, bool IsGlobal);
  void WriteModuleMetadata();
  void WriteMetadataKinds();
  void WriteFunction(const Function &F);
  void WriteInstruction(const Instruction &I, unsigned InstID,
                        RecordVals &Vals);
  void WriteDebugLoc(const Instruction &I, const DILocation *&LastLoc);
  void WriteFunctionSymbolTable(const Function &F);
  void WriteModuleSymbolTable();
  void WriteMetadataAttachment(const Function &F);
  void WriteTypeSymbolTable();

  void writeGlobalVar(const GlobalVariable &GV, unsigned SectionID);
  void writeValueName(unsigned ID, StringRef Name, bool IsBlock);
  bool PushValueAndType(const Value *V, unsigned InstID, RecordVals &Vals);
  unsigned getEncodedLinkage(const GlobalValue &GV) const;
  unsigned getEncodedVisibility(const GlobalValue &GV) const;

  const Module &M;
  DialectStream &Stream;
  ValueEnumerator VE;
  StringMap<unsigned> SectionMap;
};

//===----------------------------------------------------------------------===//
// Encoders
//===----------------------------------------------------------------------===//

unsigned ModuleWriter::getEncodedLinkage(const GlobalValue &GV) const {
  // A function whose body has not been read yet.
  if (const auto *F = dyn_cast<Function>(&GV))
    if (F->isMaterializable())
      return LINKAGE_EXTERNAL;
  switch (GV.getLinkage()) {
  case GlobalValue::ExternalLinkage:
    if (GV.hasDLLImportStorageClass())
      return LINKAGE_DLLIMPORT;
    if (GV.hasDLLExportStorageClass())
      return LINKAGE_DLLEXPORT;
    return LINKAGE_EXTERNAL;
  case GlobalValue::WeakAnyLinkage:
  case GlobalValue::WeakODRLinkage:
  case GlobalValue::CommonLinkage:
    return LINKAGE_WEAK;
  case GlobalValue::AppendingLinkage:
    return LINKAGE_APPENDING;
  case GlobalValue::InternalLinkage:
  case GlobalValue::PrivateLinkage:
    return LINKAGE_INTERNAL;
  case GlobalValue::LinkOnceAnyLinkage:
  case GlobalValue::LinkOnceODRLinkage:
    return LINKAGE_LINKONCE;
  case GlobalValue::ExternalWeakLinkage:
    return LINKAGE_EXTERN_WEAK;
  default:
    VELMOR_INTERNAL_ERROR("Invalid linkage!");
  }
}

unsigned ModuleWriter::getEncodedVisibility(const GlobalValue &GV) const {
  switch (GV.getVisibility()) {
  case GlobalValue::DefaultVisibility:
    return VISIBILITY_DEFAULT;
  case GlobalValue::HiddenVisibility:
    return VISIBILITY_HIDDEN;
  case GlobalValue::ProtectedVisibility:
    return VISIBILITY_PROTECTED;
  }
  VELMOR_INTERNAL_ERROR("Invalid visibility!");
}

unsigned GetEncodedBinaryOpcode(unsigned Opcode) {
  switch (Opcode) {
  case Instruction::Add:
  case Instruction::FAdd:
    return BINOP_ADD;
  case Instruction::Sub:
  case Instruction::FSub:
  case Instruction::FNeg:
    return BINOP_SUB;
  case Instruction::Mul:
  case Instruction::FMul:
    return BINOP_MUL;
  case Instruction::UDiv:
    return BINOP_UDIV;
  case Instruction::SDiv:
  case Instruction::FDiv:
    return BINOP_SDIV;
  case Instruction::URem:
    return BINOP_UREM;
  case Instruction::SRem:
  case Instruction::FRem:
    return BINOP_SREM;
  case Instruction::Shl:
    return BINOP_SHL;
  case Instruction::LShr:
    return BINOP_LSHR;
  case Instruction::AShr:
    return BINOP_ASHR;
  case Instruction::And:
    return BINOP_AND;
  case Instruction::Or:
    return BINOP_OR;
  case Instruction::Xor:
    return BINOP_XOR;
  default:
    VELMOR_INTERNAL_ERROR("Unknown binary instruction!");
  }
}

unsigned GetEncodedCastOpcode(unsigned Opcode) {
  switch (Opcode) {
  case Instruction::Trunc: return CAST_TRUNC;
  case Instruction::ZExt: return CAST_ZEXT;
  case Instruction::SExt: return CAST_SEXT;
  case Instruction::FPToUI: return CAST_FPTOUI;
  case Instruction::FPToSI: return CAST_FPTOSI;
  case Instruction::UIToFP: return CAST_UITOFP;
  case Instruction::SIToFP: return CAST_SITOFP;
  case Instruction::FPTrunc: return CAST_FPTRUNC;
  case Instruction::FPExt: return CAST_FPEXT;
  case Instruction::PtrToInt: return CAST_PTRTOINT;
  case Instruction::IntToPtr: return CAST_INTTOPTR;
  case Instruction::BitCast: return CAST_BITCAST;
  case Instruction::AddrSpaceCast: return CAST_BITCAST;
  default:
    VELMOR_INTERNAL_ERROR("Unknown cast instruction!");
  }
}

/// The flags operand: wrap bits of add, sub and mul, the exact bit of sdiv.
uint64_t GetOptimizationFlags(const Value *V) {
  const auto *Op = dyn_cast<Operator>(V);
  if (!Op)
    return 0;
  uint64_t Flags = 0;
  switch (Op->getOpcode()) {
  case Instruction::Add:
  case Instruction::Sub:
  case Instruction::Mul: {
    const auto *OBO = cast<OverflowingBinaryOperator>(Op);
    if (OBO->hasNoUnsignedWrap())
      Flags |= 1u << OBO_NO_UNSIGNED_WRAP;
    if (OBO->hasNoSignedWrap())
      Flags |= 1u << OBO_NO_SIGNED_WRAP;
    break;
  }
  case Instruction::SDiv:
    if (cast<PossiblyExactOperator>(Op)->isExact())
      Flags |= 1u << SDIV_EXACT;
    break;
  default:
    break;
  }
  return Flags;
}

//===----------------------------------------------------------------------===//
// Module-level blocks
//===----------------------------------------------------------------------===//

void ModuleWriter::WriteBlockInfo() {
  unsigned W = bitCount(VE.getTypes().size());
  Stream.get().EnterBlockInfoBlock();

  Stream.defineBlockInfoAbbrev(VALUE_SYMTAB_BLOCK_ID,
                               makeAbbrev({fixed(3), vbr(8), array(), fixed(8)}),
                               VST_ENTRY_8_ABBREV);
  Stream.defineBlockInfoAbbrev(
      VALUE_SYMTAB_BLOCK_ID,
      makeAbbrev({lit(VST_CODE_ENTRY), vbr(8), array(), fixed(7)}),
      VST_ENTRY_7_ABBREV);
  Stream.defineBlockInfoAbbrev(
      VALUE_SYMTAB_BLOCK_ID,
      makeAbbrev({lit(VST_CODE_ENTRY), vbr(8), array(), char6()}),
      VST_ENTRY_6_ABBREV);
  Stream.defineBlockInfoAbbrev(
      VALUE_SYMTAB_BLOCK_ID,
      makeAbbrev({lit(VST_CODE_BBENTRY), vbr(8), array(), char6()}),
      VST_BBENTRY_6_ABBREV);

  Stream.defineBlockInfoAbbrev(CONSTANTS_BLOCK_ID,
                               makeAbbrev({lit(CST_CODE_SETTYPE), fixed(W)}),
                               CONSTANTS_SETTYPE_ABBREV);
  Stream.defineBlockInfoAbbrev(CONSTANTS_BLOCK_ID,
                               makeAbbrev({lit(CST_CODE_INTEGER), vbr(8)}),
                               CONSTANTS_INTEGER_ABBREV);
  Stream.defineBlockInfoAbbrev(
      CONSTANTS_BLOCK_ID,
      makeAbbrev({lit(CST_CODE_CE_CAST), fixed(4), fixed(W), vbr(8)}),
      CONSTANTS_CE_CAST_ABBREV);
  Stream.defineBlockInfoAbbrev(CONSTANTS_BLOCK_ID,
                               makeAbbrev({lit(CST_CODE_NULL)}),
                               CONSTANTS_NULL_ABBREV);

  Stream.defineBlockInfoAbbrev(
      FUNCTION_BLOCK_ID,
      makeAbbrev({lit(FUNC_CODE_INST_LOAD), vbr(6), vbr(4), fixed(1), fixed(1),
                  fixed(1)}),
      FUNCTION_INST_LOAD_ABBREV);
  Stream.defineBlockInfoAbbrev(
      FUNCTION_BLOCK_ID,
      makeAbbrev({lit(FUNC_CODE_INST_BINOP), vbr(6), vbr(6), fixed(4)}),
      FUNCTION_INST_BINOP_ABBREV);
  Stream.defineBlockInfoAbbrev(FUNCTION_BLOCK_ID,
                               makeAbbrev({lit(FUNC_CODE_INST_BINOP), vbr(6),
                                           vbr(6), fixed(4), fixed(7)}),
                               FUNCTION_INST_BINOP_FLAGS_ABBREV);
  Stream.defineBlockInfoAbbrev(
      FUNCTION_BLOCK_ID,
      makeAbbrev({lit(FUNC_CODE_INST_CAST), vbr(6), fixed(W), fixed(4)}),
      FUNCTION_INST_CAST_ABBREV);
  Stream.defineBlockInfoAbbrev(FUNCTION_BLOCK_ID,
                               makeAbbrev({lit(FUNC_CODE_INST_RET)}),
                               FUNCTION_INST_RET_VOID_ABBREV);
  Stream.defineBlockInfoAbbrev(FUNCTION_BLOCK_ID,
                               makeAbbrev({lit(FUNC_CODE_INST_RET), vbr(6)}),
                               FUNCTION_INST_RET_VAL_ABBREV);
  Stream.defineBlockInfoAbbrev(FUNCTION_BLOCK_ID,
                               makeAbbrev({lit(FUNC_CODE_INST_UNREACHABLE)}),
                               FUNCTION_INST_UNREACHABLE_ABBREV);

  Stream.get().ExitBlock();
}

void ModuleWriter::WriteAttributeTable() {
  const std::vector<DialectAttributeList> &Lists = VE.getAttributeLists();
  if (Lists.empty())
    return;
  Stream.enterBlock(PARAMATTR_BLOCK_ID, PARAMATTR_ABBREV_WIDTH);
  RecordVals Vals;
  for (const DialectAttributeList &List : Lists) {
    for (const auto &Slot : List) {
      Vals.push_back(Slot.first);
      Vals.push_back(Slot.second);
    }
    Stream.emit(PARAMATTR_CODE_ENTRY, Vals);
    Vals.clear();
  }
  Stream.exitBlock();
}

void ModuleWriter::WriteTypeTable() {
  const ValueEnumerator::TypeList &Types = VE.getTypes();
  Stream.enterBlock(TYPE_BLOCK_ID, TYPE_ABBREV_WIDTH);

  unsigned W = bitCount(Types.size());
  Stream.defineAbbrev(makeAbbrev({lit(TYPE_CODE_POINTER), fixed(W), lit(0)}),
                      TYPE_POINTER_ABBREV);
  Stream.defineAbbrev(makeAbbrev({lit(TYPE_CODE_FUNCTION), fixed(1), lit(0),
                                  array(), fixed(W)}),
                      TYPE_FUNCTION_ABBREV);
  if (UseLLVMGCC)
    Stream.defineAbbrev(
        makeAbbrev({lit(TYPE_CODE_STRUCT), fixed(1), array(), fixed(W)}),
        TYPE_STRUCT_ABBREV);
  else
    Stream.defineAbbrev(makeAbbrev({lit(TYPE_CODE_STRUCT), fixed(1),
                                    fixed(StructAlignmentBits), array(),
                                    fixed(W)}),
                        TYPE_STRUCT_ABBREV);
  Stream.defineAbbrev(makeAbbrev({lit(TYPE_CODE_ARRAY), vbr(8), fixed(W)}),
                      TYPE_ARRAY_ABBREV);

  RecordVals Vals;
  Vals.push_back(Types.size());
  Stream.emit(TYPE_CODE_NUMENTRY, Vals);
  Vals.clear();

  for (const auto &Entry : Types) {
    const Type *T = Entry.first;
    unsigned Code = 0;
    unsigned Abbrev = 0;
    switch (T->getTypeID()) {
    case Type::VoidTyID: Code = TYPE_CODE_VOID; break;
    case Type::BFloatTyID: Code = TYPE_CODE_BFLOAT; break;
    case Type::FloatTyID: Code = TYPE_CODE_FLOAT; break;
    case Type::DoubleTyID: Code = TYPE_CODE_DOUBLE; break;
    case Type::X86_FP80TyID: Code = TYPE_CODE_X86_FP80; break;
    case Type::FP128TyID: Code = TYPE_CODE_FP128; break;
    case Type::PPC_FP128TyID: Code = TYPE_CODE_PPC_FP128; break;
    case Type::LabelTyID: Code = TYPE_CODE_LABEL; break;
    case Type::IntegerTyID:
      Code = TYPE_CODE_INTEGER;
      Vals.push_back(cast<IntegerType>(T)->getBitWidth());
      break;
    case Type::PointerTyID: {
      const auto *PT = cast<PointerType>(T);
      Code = TYPE_CODE_POINTER;
      Vals.push_back(VE.getTypeID(getPointeeType(PT)));
      Vals.push_back(PT->getAddressSpace());
      if (PT->getAddressSpace() == 0)
        Abbrev = TYPE_POINTER_ABBREV;
      break;
    }
    case Type::FunctionTyID: {
      const auto *FT = cast<FunctionType>(T);
      Code = TYPE_CODE_FUNCTION;
      Vals.push_back(FT->isVarArg());
      Vals.push_back(0);
      Vals.push_back(VE.getTypeID(FT->getReturnType()));
      for (const Type *Param : FT->params())
        Vals.push_back(VE.getTypeID(Param));
      Abbrev = TYPE_FUNCTION_ABBREV;
      break;
    }
    case Type::StructTyID: {
      const auto *ST = cast<StructType>(T);
      if (ST->isOpaque()) {
        Code = TYPE_CODE_OPAQUE;
        break;
      }
      Code = TYPE_CODE_STRUCT;
      if (const AlignedStructInfo *Info = getAlignedStructInfo(ST)) {
        Vals.push_back(Info->Packed);
        if (!UseLLVMGCC)
          Vals.push_back(Info->AlignmentValue);
        for (const Type *Field : Info->Fields)
          Vals.push_back(VE.getTypeID(Field));
      } else {
        Vals.push_back(ST->isPacked());
        if (!UseLLVMGCC)
          Vals.push_back(0);
        for (const Type *Field : ST->elements())
          Vals.push_back(VE.getTypeID(Field));
      }
      Abbrev = TYPE_STRUCT_ABBREV;
      break;
    }
    case Type::ArrayTyID: {
      const auto *AT = cast<ArrayType>(T);
      Code = TYPE_CODE_ARRAY;
      Vals.push_back(AT->getNumElements());
      Vals.push_back(VE.getTypeID(AT->getElementType()));
      Abbrev = TYPE_ARRAY_ABBREV;
      break;
    }
    case Type::FixedVectorTyID: {
      const auto *VT = cast<FixedVectorType>(T);
      Code = TYPE_CODE_VECTOR;
      Vals.push_back(VT->getNumElements());
      Vals.push_back(VE.getTypeID(VT->getElementType()));
      break;
    }
    default:
      VELMOR_INTERNAL_ERROR("Unknown type!");
    }
    Stream.emit(Code, Vals, Abbrev);
    Vals.clear();
  }
  Stream.exitBlock();
}

void ModuleWriter::writeGlobalVar(const GlobalVariable &GV,
                                  unsigned SectionID) {
  RecordVals Vals;
  Vals.push_back(VE.getTypeID(GV.getType()));
  Vals.push_back(GV.isConstant());
  Vals.push_back(GV.hasInitializer() ? VE.getValueID(GV.getInitializer()) + 1
                                     : 0);
  Vals.push_back(getEncodedLinkage(GV));
  Vals.push_back(encodeAlignment(GV.getAlign()));
  Vals.push_back(SectionID);
  unsigned Abbrev = MODULE_GLOBALVAR_ABBREV;
  if (GV.isThreadLocal() ||
      GV.getVisibility() != GlobalValue::DefaultVisibility) {
    Vals.push_back(getEncodedVisibility(GV));
    Vals.push_back(GV.isThreadLocal());
    Abbrev = 0;
  }
  Stream.emit(MODULE_CODE_GLOBALVAR, Vals, Abbrev);
}

void ModuleWriter::WriteModuleInfo() {
  if (const ModuleExtension *Ext = ModuleExtension::lookup(M))
    for (const std::string &Lib : Ext->getLibraries())
      Stream.emitString(MODULE_CODE_DEPLIB, Lib, widen32);

  if (!M.getTargetTriple().empty())
    Stream.emitString(MODULE_CODE_TRIPLE, M.getTargetTriple(), widen32);
  if (!M.getDataLayoutStr().empty())
    Stream.emitString(MODULE_CODE_DATALAYOUT, M.getDataLayoutStr(), widen32);
  if (!M.getModuleInlineAsm().empty())
    Stream.emitString(MODULE_CODE_ASM, M.getModuleInlineAsm(), widen32);

  // Section texts and collector names are numbered in one pass, each from 1,
  // and their records written as they are first met.
  StringMap<unsigned> GCMap;
  unsigned MaxGlobalType = 0;
  unsigned MaxAlignment = 0;
  auto NumberSection = [&](StringRef Section) {
    if (Section.empty() || SectionMap.count(Section))
      return;
    Stream.emitString(MODULE_CODE_SECTIONNAME, Section, widen32);
    unsigned ID = SectionMap.size() + 1;
    SectionMap[Section] = ID;
  };
  for (const GlobalVariable &GV : M.globals()) {
    NumberSection(GV.getSection());
    MaxAlignment = std::max(MaxAlignment, encodeAlignment(GV.getAlign()));
    MaxGlobalType = std::max(MaxGlobalType, VE.getTypeID(GV.getType()));
  }
  ArrayRef<GlobalVariable *> PragmaGlobals = getPragmaGlobalList(M);
  if (!PragmaGlobals.empty()) {
    // The pragma section is used by no ordinary global and no function, so
    // this is its only record; every pragma global refers to it. A member
    // of another section still gets a record of its own.
    StringRef Section = PragmaGlobals.front()->getSection();
    if (!Section.empty()) {
      Stream.emitString(MODULE_CODE_SECTIONNAME, Section, widen32);
      unsigned ID = SectionMap.size() + 1;
      SectionMap[Section] = ID;
    }
    for (const GlobalVariable *GV : PragmaGlobals) {
      NumberSection(GV->getSection());
      MaxAlignment = std::max(MaxAlignment, encodeAlignment(GV->getAlign()));
      MaxGlobalType = std::max(MaxGlobalType, VE.getTypeID(GV->getType()));
    }
  }
  for (const Function &F : M) {
    if (!isWrittenFunction(F))
      continue;
    NumberSection(F.getSection());
    MaxAlignment = std::max(MaxAlignment, encodeAlignment(F.getAlign()));
    if (F.hasGC() && !GCMap.count(F.getGC())) {
      Stream.emitString(MODULE_CODE_GCNAME, F.getGC(), widen32);
      unsigned ID = GCMap.size() + 1;
      GCMap[F.getGC()] = ID;
    }
  }

  bool HasGlobals = !M.global_empty() || !PragmaGlobals.empty();
  if (HasGlobals)
    Stream.defineAbbrev(
        makeAbbrev({lit(MODULE_CODE_GLOBALVAR), fixed(bitCount(MaxGlobalType)),
                    fixed(1), vbr(6), fixed(3),
                    MaxAlignment ? fixed(bitCount(MaxAlignment)) : lit(0),
                    SectionMap.empty() ? lit(0)
                                       : fixed(bitCount(SectionMap.size()))}),
        MODULE_GLOBALVAR_ABBREV);

  auto SectionID = [&](StringRef Section) -> unsigned {
    return Section.empty() ? 0 : SectionMap.lookup(Section);
  };
  for (const GlobalVariable &GV : M.globals())
    writeGlobalVar(GV, SectionID(GV.getSection()));
  for (const GlobalVariable *GV : PragmaGlobals)
    writeGlobalVar(*GV, SectionID(GV->getSection()));

  RecordVals Vals;
  for (const Function &F : M) {
    if (!isWrittenFunction(F))
      continue;
    Vals.push_back(VE.getTypeID(F.getType()));
    Vals.push_back(F.getCallingConv());
    Vals.push_back(F.isDeclaration());
    Vals.push_back(getEncodedLinkage(F));
    Vals.push_back(VE.getParamAttrID(F.getAttributes()));
    Vals.push_back(encodeAlignment(F.getAlign()));
    Vals.push_back(SectionID(F.getSection()));
    Vals.push_back(getEncodedVisibility(F));
    Vals.push_back(F.hasGC() ? GCMap.lookup(F.getGC()) : 0);
    Stream.emit(MODULE_CODE_FUNCTION, Vals);
    Vals.clear();
  }

  for (const GlobalAlias &GA : M.aliases()) {
    Vals.push_back(VE.getTypeID(GA.getType()));
    Vals.push_back(VE.getValueID(GA.getAliasee()));
    Vals.push_back(getEncodedLinkage(GA));
    Vals.push_back(getEncodedVisibility(GA));
    Stream.emit(MODULE_CODE_ALIAS, Vals);
    Vals.clear();
  }
}

void ModuleWriter::WriteConstants(unsigned FirstVal, unsigned LastVal,
                                  bool IsGlobal) {
  if (FirstVal == LastVal)
    return;
  Stream.enterBlock(CONSTANTS_BLOCK_ID, CONSTANTS_ABBREV_WIDTH);

  if (IsGlobal) {
    Stream.defineAbbrev(makeAbbrev({lit(CST_CODE_AGGREGATE), array(),
                                    fixed(bitCount(LastVal))}),
                        CONSTANTS_AGGREGATE_ABBREV);
    Stream.defineAbbrev(makeAbbrev({lit(CST_CODE_STRING), array(), fixed(8)}),
                        CONSTANTS_STRING_ABBREV);
    Stream.defineAbbrev(makeAbbrev({lit(CST_CODE_CSTRING), array(), fixed(7)}),
                        CONSTANTS_CSTRING_7_ABBREV);
    Stream.defineAbbrev(makeAbbrev({lit(CST_CODE_CSTRING), array(), char6()}),
                        CONSTANTS_CSTRING_6_ABBREV);
  }

  const ValueEnumerator::ValueList &Values = VE.getValues();
  const Type *LastTy = nullptr;
  RecordVals Vals;
  SmallVector<const Value *, 8> Ops;
  for (unsigned I = FirstVal; I != LastVal; ++I) {
    const Value *V = Values[I].first;
    if (V->getType() != LastTy) {
      LastTy = V->getType();
      Vals.push_back(VE.getTypeID(LastTy));
      Stream.emit(CST_CODE_SETTYPE, Vals, CONSTANTS_SETTYPE_ABBREV);
      Vals.clear();
    }

    if (const auto *IA = dyn_cast<InlineAsm>(V)) {
      Vals.push_back(IA->hasSideEffects());
      const std::string &Asm = IA->getAsmString();
      Vals.push_back(Asm.size());
      for (char C : Asm)
        Vals.push_back(widen64(C));
      const std::string &Constraints = IA->getConstraintString();
      Vals.push_back(Constraints.size());
      for (char C : Constraints)
        Vals.push_back(widen64(C));
      Stream.emit(CST_CODE_INLINEASM, Vals);
      Vals.clear();
      continue;
    }

    const auto *C = dyn_cast<Constant>(V);
    if (!C)
      VELMOR_INTERNAL_ERROR("Unknown constant!");
    unsigned Code = 0;
    unsigned Abbrev = 0;
    const auto *CDA = dyn_cast<ConstantDataArray>(C);
    if (C->isNullValue()) {
      Code = CST_CODE_NULL;
    } else if (isa<UndefValue>(C)) {
      Code = CST_CODE_UNDEF;
    } else if (const auto *CI = dyn_cast<ConstantInt>(C)) {
      const APInt &Val = CI->getValue();
      if (Val.getBitWidth() <= 64) {
        Code = CST_CODE_INTEGER;
        Vals.push_back(encodeSigned(Val.getSExtValue()));
        Abbrev = CONSTANTS_INTEGER_ABBREV;
      } else {
        Code = CST_CODE_WIDE_INTEGER;
        for (unsigned W = 0, E = Val.getActiveWords(); W != E; ++W)
          Vals.push_back(encodeSigned(int64_t(Val.getRawData()[W])));
      }
    } else if (const auto *CFP = dyn_cast<ConstantFP>(C)) {
      Code = CST_CODE_FLOAT;
      APInt Bits = CFP->getValueAPF().bitcastToAPInt();
      switch (CFP->getType()->getTypeID()) {
      case Type::BFloatTyID:
      case Type::FloatTyID:
      case Type::DoubleTyID:
        Vals.push_back(Bits.getZExtValue());
        break;
      case Type::X86_FP80TyID:
        Vals.push_back(Bits.getRawData()[0]);
        Vals.push_back(Bits.getRawData()[1] & 0xFFFF);
        break;
      case Type::FP128TyID:
      case Type::PPC_FP128TyID:
        Vals.push_back(Bits.getRawData()[0]);
        Vals.push_back(Bits.getRawData()[1]);
        break;
      default:
        VELMOR_INTERNAL_ERROR("Unknown FP type!");
      }
    } else if (CDA && CDA->isString()) {
      StringRef Str = CDA->getAsString();
      bool IsCString = !Str.empty() && Str.back() == '\0';
      if (IsCString)
        Str = Str.drop_back();
      Code = IsCString ? CST_CODE_CSTRING : CST_CODE_STRING;
      for (char Ch : Str)
        Vals.push_back(zext8(Ch));
      if (IsGlobal) {
        if (!IsCString)
          Abbrev = CONSTANTS_STRING_ABBREV;
        else if (isChar6String(Str))
          Abbrev = CONSTANTS_CSTRING_6_ABBREV;
        else if (is7BitString(Str))
          Abbrev = CONSTANTS_CSTRING_7_ABBREV;
      }
    } else if (isa<ConstantArray>(C) || isa<ConstantStruct>(C) ||
               isa<ConstantVector>(C) || isa<ConstantDataSequential>(C)) {
      Code = CST_CODE_AGGREGATE;
      Ops.clear();
      getDialectOperands(C, Ops);
      for (const Value *Op : Ops)
        Vals.push_back(VE.getValueID(Op));
      if (IsGlobal)
        Abbrev = CONSTANTS_AGGREGATE_ABBREV;
    } else if (const auto *CE = dyn_cast<ConstantExpr>(C)) {
      switch (CE->getOpcode()) {
      case Instruction::GetElementPtr:
        Code = cast<GEPOperator>(CE)->isInBounds() ? CST_CODE_CE_INBOUNDS_GEP
                                                   : CST_CODE_CE_GEP;
        Ops.clear();
        getDialectOperands(CE, Ops);
        for (const Value *Op : Ops) {
          Vals.push_back(VE.getTypeID(Op->getType()));
          Vals.push_back(VE.getValueID(Op));
        }
        break;
      case Instruction::ICmp:
      case Instruction::FCmp:
        Code = CST_CODE_CE_CMP;
        Vals.push_back(VE.getTypeID(CE->getOperand(0)->getType()));
        Vals.push_back(VE.getValueID(CE->getOperand(0)));
        Vals.push_back(VE.getValueID(CE->getOperand(1)));
        Vals.push_back(CE->getPredicate());
        break;
      case Instruction::Select:
        Code = CST_CODE_CE_SELECT;
        for (const Use &Op : CE->operands())
          Vals.push_back(VE.getValueID(Op));
        break;
      case Instruction::ExtractElement:
        Code = CST_CODE_CE_EXTRACTELT;
        Vals.push_back(VE.getTypeID(CE->getOperand(0)->getType()));
        Ops.clear();
        getDialectOperands(CE, Ops);
        for (const Value *Op : Ops)
          Vals.push_back(VE.getValueID(Op));
        break;
      case Instruction::InsertElement:
      case Instruction::ShuffleVector:
        Code = CE->getOpcode() == Instruction::InsertElement
                   ? CST_CODE_CE_INSERTELT
                   : CST_CODE_CE_SHUFFLEVEC;
        Ops.clear();
        getDialectOperands(CE, Ops);
        for (const Value *Op : Ops)
          Vals.push_back(VE.getValueID(Op));
        break;
      default:
        if (CE->isCast()) {
          Code = CST_CODE_CE_CAST;
          Vals.push_back(GetEncodedCastOpcode(CE->getOpcode()));
          Vals.push_back(VE.getTypeID(CE->getOperand(0)->getType()));
          Vals.push_back(VE.getValueID(CE->getOperand(0)));
          Abbrev = CONSTANTS_CE_CAST_ABBREV;
          break;
        }
        Ops.clear();
        getDialectOperands(CE, Ops);
        if (Ops.size() != 2)
          VELMOR_INTERNAL_ERROR("Unknown constant expr!");
        Code = CST_CODE_CE_BINOP;
        Vals.push_back(GetEncodedBinaryOpcode(CE->getOpcode()));
        Vals.push_back(VE.getValueID(Ops[0]));
        Vals.push_back(VE.getValueID(Ops[1]));
        if (uint64_t Flags = GetOptimizationFlags(CE))
          Vals.push_back(Flags);
        break;
      }
    } else {
      VELMOR_INTERNAL_ERROR("Unknown constant!");
    }
    Stream.emit(Code, Vals, Abbrev);
    Vals.clear();
  }
  Stream.exitBlock();
}

void ModuleWriter::WriteModuleMetadata() {
  const std::vector<const Metadata *> &MDs = VE.getMDs();
  if (MDs.empty() && M.named_metadata_empty())
    return;
  Stream.enterBlock(METADATA_BLOCK_ID, METADATA_ABBREV_WIDTH);

  unsigned NextAbbrev = METADATA_FIRST_ABBREV;
  unsigned StringAbbrev = 0, LocationAbbrev = 0, NameAbbrev = 0;
  if (VE.hasMDString()) {
    Stream.defineAbbrev(makeAbbrev({lit(METADATA_STRING), array(), fixed(8)}),
                        NextAbbrev);
    StringAbbrev = NextAbbrev++;
  }
  if (VE.hasMDLocation()) {
    Stream.defineAbbrev(makeAbbrev({lit(METADATA_LOCATION), fixed(1), vbr(6),
                                    vbr(8), vbr(6), vbr(6)}),
                        NextAbbrev);
    LocationAbbrev = NextAbbrev++;
  }
  if (!M.named_metadata_empty()) {
    Stream.defineAbbrev(makeAbbrev({lit(METADATA_NAME), array(), fixed(8)}),
                        NextAbbrev);
    NameAbbrev = NextAbbrev++;
  }

  RecordVals Vals;
  for (const Metadata *MD : MDs) {
    if (const auto *S = dyn_cast<MDString>(MD)) {
      for (char C : S->getString())
        Vals.push_back(zext8(C));
      Stream.emit(METADATA_STRING, Vals, StringAbbrev);
    } else if (const auto *VAM = dyn_cast<ConstantAsMetadata>(MD)) {
      Vals.push_back(VE.getTypeID(VAM->getType()));
      Vals.push_back(VE.getValueID(VAM->getValue()));
      Stream.emit(METADATA_VALUE, Vals);
    } else if (const auto *Loc = dyn_cast<DILocation>(MD)) {
      Vals.push_back(Loc->isDistinct());
      Vals.push_back(Loc->getLine());
      Vals.push_back(Loc->getColumn());
      Vals.push_back(VE.getMetadataID(Loc->getRawScope()));
      const Metadata *InlinedAt = Loc->getRawInlinedAt();
      Vals.push_back(InlinedAt ? VE.getMetadataID(InlinedAt) + 1 : 0);
      Stream.emit(METADATA_LOCATION, Vals, LocationAbbrev);
    } else if (const auto *N = dyn_cast<MDTuple>(MD)) {
      for (const MDOperand &Op : N->operands())
        Vals.push_back(Op.get() ? VE.getMetadataID(Op.get()) + 1 : 0);
      // A forward declaration is written like a distinct node.
      Stream.emit(N->isUniqued() ? METADATA_NODE : METADATA_DISTINCT_NODE,
                  Vals);
    } else {
      VELMOR_INTERNAL_ERROR("Not supposed.");
    }
    Vals.clear();
  }

  for (const NamedMDNode &NMD : M.named_metadata()) {
    StringRef Name = NMD.getName();
    if (Name.empty())
      VELMOR_INTERNAL_ERROR("Not supposed");
    for (char C : Name)
      Vals.push_back(zext8(C));
    Stream.emit(METADATA_NAME, Vals, NameAbbrev);
    Vals.clear();
    for (const MDNode *N : NMD.operands())
      Vals.push_back(VE.getMetadataID(N));
    Stream.emit(METADATA_NAMED_NODE, Vals);
    Vals.clear();
  }
  Stream.exitBlock();
}

void ModuleWriter::WriteMetadataKinds() {
  Stream.enterBlock(METADATA_BLOCK_ID, METADATA_ABBREV_WIDTH);
  RecordVals Vals;
  for (const auto &Kind : VE.getKindMap().getKinds()) {
    Vals.push_back(Kind.first);
    for (char C : Kind.second)
      Vals.push_back(widen64(C));
    Stream.emit(METADATA_KIND, Vals);
    Vals.clear();
  }
  Stream.exitBlock();
}

//===----------------------------------------------------------------------===//
// Function blocks
//===----------------------------------------------------------------------===//

/// Writes \p V's value number, and its type number when it refers forward to
/// an instruction not yet written. Returns true when the type was written.
bool ModuleWriter::PushValueAndType(const Value *V, unsigned InstID,
                                    RecordVals &Vals) {
  unsigned ValID = VE.getValueID(V);
  Vals.push_back(ValID);
  if (ValID < InstID)
    return false;
  Vals.push_back(VE.getTypeID(V->getType()));
  return true;
}

void ModuleWriter::WriteInstruction(const Instruction &I, unsigned InstID,
                                    RecordVals &Vals) {
  VE.setInstructionID(&I);
  unsigned Code = 0;
  unsigned Abbrev = 0;

  // Call and invoke arguments: the fixed ones without type, the variadic
  // ones as typed values.
  auto PushArguments = [&](const CallBase &CB) {
    unsigned NumFixed = CB.getFunctionType()->getNumParams();
    for (unsigned A = 0, E = CB.arg_size(); A != E; ++A) {
      if (A < NumFixed)
        Vals.push_back(VE.getValueID(CB.getArgOperand(A)));
      else
        PushValueAndType(CB.getArgOperand(A), InstID, Vals);
    }
  };

  switch (classifyInstruction(I)) {
  case DialectInstKind::Ordinary:
    break;
  case DialectInstKind::MemoryOnly:
    VELMOR_INTERNAL_ERROR("Not supposed");
  case DialectInstKind::Malloc: {
    const auto &CI = cast<CallInst>(I);
    Vals.push_back(VE.getTypeID(CI.getType()));
    Vals.push_back(VE.getValueID(CI.getArgOperand(0)));
    Vals.push_back(encodeAlignment(CI.getRetAlign()));
    Stream.emit(FUNC_CODE_INST_MALLOC, Vals);
    Vals.clear();
    return;
  }
  case DialectInstKind::Free:
    PushValueAndType(I.getOperand(0), InstID, Vals);
    Stream.emit(FUNC_CODE_INST_FREE, Vals);
    Vals.clear();
    return;
  case DialectInstKind::Unwind:
    Stream.emit(FUNC_CODE_INST_UNWIND, Vals);
    return;
  case DialectInstKind::GetResult: {
    const auto &EVI = cast<ExtractValueInst>(I);
    PushValueAndType(EVI.getAggregateOperand(), InstID, Vals);
    Vals.push_back(getGetResultField(EVI));
    Stream.emit(FUNC_CODE_INST_GETRESULT, Vals);
    Vals.clear();
    return;
  }
  case DialectInstKind::MultiRet: {
    SmallVector<Value *, 4> Returned;
    getReturnValues(cast<ReturnInst>(I), Returned);
    for (const Value *V : Returned)
      PushValueAndType(V, InstID, Vals);
    Stream.emit(FUNC_CODE_INST_RET, Vals);
    Vals.clear();
    return;
  }
  }

  switch (I.getOpcode()) {
  default:
    if (const auto *CI = dyn_cast<CastInst>(&I)) {
      Code = FUNC_CODE_INST_CAST;
      if (!PushValueAndType(CI->getOperand(0), InstID, Vals))
        Abbrev = FUNCTION_INST_CAST_ABBREV;
      Vals.push_back(VE.getTypeID(CI->getType()));
      Vals.push_back(GetEncodedCastOpcode(CI->getOpcode()));
      break;
    }
    if (isa<BinaryOperator>(I) || isa<UnaryOperator>(I)) {
      SmallVector<const Value *, 2> Ops;
      getDialectOperands(&I, Ops);
      if (Ops.size() != 2)
        VELMOR_INTERNAL_ERROR("Unknown instruction!");
      Code = FUNC_CODE_INST_BINOP;
      bool Typed = PushValueAndType(Ops[0], InstID, Vals);
      Vals.push_back(VE.getValueID(Ops[1]));
      Vals.push_back(GetEncodedBinaryOpcode(I.getOpcode()));
      uint64_t Flags = GetOptimizationFlags(&I);
      if (Flags)
        Vals.push_back(Flags);
      if (!Typed)
        Abbrev = Flags ? FUNCTION_INST_BINOP_FLAGS_ABBREV
                       : FUNCTION_INST_BINOP_ABBREV;
      break;
    }
    VELMOR_INTERNAL_ERROR("Unknown instruction!");

  case Instruction::GetElementPtr: {
    Code = cast<GetElementPtrInst>(I).isInBounds() ? FUNC_CODE_INST_INBOUNDS_GEP
                                                    : FUNC_CODE_INST_GEP;
    SmallVector<const Value *, 4> Ops;
    getDialectOperands(&I, Ops);
    for (const Value *Op : Ops)
      PushValueAndType(Op, InstID, Vals);
    break;
  }
  case Instruction::Select:
    Code = FUNC_CODE_INST_SELECT;
    PushValueAndType(I.getOperand(1), InstID, Vals);
    Vals.push_back(VE.getValueID(I.getOperand(2)));
    Vals.push_back(VE.getValueID(I.getOperand(0)));
    break;
  case Instruction::ExtractElement:
  case Instruction::InsertElement:
  case Instruction::ShuffleVector: {
    // The first operand is typed; the others, index and mask in their
    // dialect forms, follow without type.
    Code = isa<ExtractElementInst>(I)  ? FUNC_CODE_INST_EXTRACTELT
           : isa<InsertElementInst>(I) ? FUNC_CODE_INST_INSERTELT
                                       : FUNC_CODE_INST_SHUFFLEVEC;
    SmallVector<const Value *, 3> Ops;
    getDialectOperands(&I, Ops);
    PushValueAndType(Ops[0], InstID, Vals);
    for (const Value *Op : makeArrayRef(Ops).drop_front())
      Vals.push_back(VE.getValueID(Op));
    break;
  }
  case Instruction::ICmp:
  case Instruction::FCmp:
    Code = FUNC_CODE_INST_CMP;
    PushValueAndType(I.getOperand(0), InstID, Vals);
    Vals.push_back(VE.getValueID(I.getOperand(1)));
    Vals.push_back(cast<CmpInst>(I).getPredicate());
    break;
  case Instruction::Ret:
    Code = FUNC_CODE_INST_RET;
    if (I.getNumOperands() == 0) {
      Abbrev = FUNCTION_INST_RET_VOID_ABBREV;
    } else if (I.getNumOperands() == 1) {
      if (!PushValueAndType(I.getOperand(0), InstID, Vals))
        Abbrev = FUNCTION_INST_RET_VAL_ABBREV;
    } else {
      for (const Use &Op : I.operands())
        PushValueAndType(Op, InstID, Vals);
    }
    break;
  case Instruction::Br: {
    const auto &BI = cast<BranchInst>(I);
    Code = FUNC_CODE_INST_BR;
    Vals.push_back(VE.getValueID(BI.getSuccessor(0)));
    if (BI.isConditional()) {
      Vals.push_back(VE.getValueID(BI.getSuccessor(1)));
      Vals.push_back(VE.getValueID(BI.getCondition()));
    }
    break;
  }
  case Instruction::Switch: {
    const auto &SI = cast<SwitchInst>(I);
    Code = FUNC_CODE_INST_SWITCH;
    Vals.push_back(VE.getTypeID(SI.getCondition()->getType()));
    Vals.push_back(VE.getValueID(SI.getCondition()));
    Vals.push_back(VE.getValueID(SI.getDefaultDest()));
    for (auto Case : SI.cases()) {
      Vals.push_back(VE.getValueID(Case.getCaseValue()));
      Vals.push_back(VE.getValueID(Case.getCaseSuccessor()));
    }
    break;
  }
  case Instruction::Invoke: {
    const auto &II = cast<InvokeInst>(I);
    Code = FUNC_CODE_INST_INVOKE;
    Vals.push_back(VE.getParamAttrID(II.getAttributes()));
    Vals.push_back(II.getCallingConv());
    Vals.push_back(VE.getValueID(II.getNormalDest()));
    Vals.push_back(VE.getValueID(II.getUnwindDest()));
    PushValueAndType(II.getCalledOperand(), InstID, Vals);
    PushArguments(II);
    break;
  }
  case Instruction::Unreachable:
    Code = FUNC_CODE_INST_UNREACHABLE;
    Abbrev = FUNCTION_INST_UNREACHABLE_ABBREV;
    break;
  case Instruction::PHI: {
    const auto &PN = cast<PHINode>(I);
    Code = FUNC_CODE_INST_PHI;
    Vals.push_back(VE.getTypeID(PN.getType()));
    for (unsigned In = 0, E = PN.getNumIncomingValues(); In != E; ++In) {
      Vals.push_back(VE.getValueID(PN.getIncomingValue(In)));
      Vals.push_back(VE.getValueID(PN.getIncomingBlock(In)));
    }
    break;
  }
  case Instruction::Alloca: {
    const auto &AI = cast<AllocaInst>(I);
    Code = FUNC_CODE_INST_ALLOCA;
    SmallVector<const Value *, 1> Ops;
    getDialectOperands(&I, Ops);
    Vals.push_back(VE.getTypeID(AI.getType()));
    Vals.push_back(VE.getValueID(Ops[0]));
    Vals.push_back(encodeAlignment(AI.getAlign()));
    break;
  }
  case Instruction::Load: {
    const auto &LI = cast<LoadInst>(I);
    if (LI.isAtomic())
      VELMOR_INTERNAL_ERROR("Unknown instruction!");
    Code = FUNC_CODE_INST_LOAD;
    unsigned Flags = dialect::getAccessFlags(I);
    if (!PushValueAndType(LI.getPointerOperand(), InstID, Vals)) {
      Vals.push_back(encodeAlignment(LI.getAlign()));
      Vals.push_back((Flags & ACCESS_VOLATILE) != 0);
      Vals.push_back((Flags & ACCESS_EVENACCESS) != 0);
      Vals.push_back((Flags & ACCESS_TYPECHANGED) != 0);
      Abbrev = FUNCTION_INST_LOAD_ABBREV;
    } else {
      Vals.push_back(encodeAlignment(LI.getAlign()));
      Vals.push_back(Flags);
    }
    break;
  }
  case Instruction::Store: {
    const auto &SI = cast<StoreInst>(I);
    if (SI.isAtomic())
      VELMOR_INTERNAL_ERROR("Unknown instruction!");
    Code = FUNC_CODE_INST_STORE;
    PushValueAndType(SI.getPointerOperand(), InstID, Vals);
    Vals.push_back(VE.getValueID(SI.getValueOperand()));
    Vals.push_back(encodeAlignment(SI.getAlign()));
    Vals.push_back(dialect::getAccessFlags(I));
    break;
  }
  case Instruction::Call: {
    const auto &CI = cast<CallInst>(I);
    Code = FUNC_CODE_INST_CALL;
    Vals.push_back(VE.getParamAttrID(CI.getAttributes()));
    Vals.push_back((uint64_t(CI.getCallingConv()) << 1) | CI.isTailCall());
    PushValueAndType(CI.getCalledOperand(), InstID, Vals);
    PushArguments(CI);
    break;
  }
  case Instruction::VAArg:
    Code = FUNC_CODE_INST_VAARG;
    Vals.push_back(VE.getTypeID(I.getOperand(0)->getType()));
    Vals.push_back(VE.getValueID(I.getOperand(0)));
    Vals.push_back(VE.getTypeID(I.getType()));
    break;
  case Instruction::Freeze:
    Code = FUNC_CODE_INST_FREEZE;
    PushValueAndType(I.getOperand(0), InstID, Vals);
    break;
  }

  Stream.emit(Code, Vals, Abbrev);
  Vals.clear();
}

void ModuleWriter::WriteDebugLoc(const Instruction &I,
                                 const DILocation *&LastLoc) {
  const DILocation *Loc = I.getDebugLoc().get();
  if (!Loc)
    return;
  if (Loc == LastLoc) {
    Stream.emit(FUNC_CODE_DEBUG_LOC_AGAIN, {});
    return;
  }
  const Metadata *Scope = Loc->getRawScope();
  if (!Scope)
    VELMOR_INTERNAL_ERROR("Expected valid scope");
  RecordVals Vals;
  Vals.push_back(Loc->getLine());
  Vals.push_back(Loc->getColumn());
  Vals.push_back(VE.getMetadataID(Scope));
  const Metadata *InlinedAt = Loc->getRawInlinedAt();
  Vals.push_back(InlinedAt ? VE.getMetadataID(InlinedAt) + 1 : 0);
  Stream.emit(FUNC_CODE_DEBUG_LOC, Vals);
  LastLoc = Loc;
}

void ModuleWriter::writeValueName(unsigned ID, StringRef Name, bool IsBlock) {
  RecordVals Vals;
  Vals.push_back(ID);
  for (char C : Name)
    Vals.push_back(zext8(C));
  unsigned Abbrev;
  if (IsBlock)
    Abbrev = isChar6String(Name) ? VST_BBENTRY_6_ABBREV : VST_ENTRY_8_ABBREV;
  else if (!is7BitString(Name))
    Abbrev = VST_ENTRY_8_ABBREV;
  else if (isChar6String(Name))
    Abbrev = VST_ENTRY_6_ABBREV;
  else
    Abbrev = VST_ENTRY_7_ABBREV;
  Stream.emit(IsBlock ? VST_CODE_BBENTRY : VST_CODE_ENTRY, Vals, Abbrev);
}

void ModuleWriter::WriteFunctionSymbolTable(const Function &F) {
  // Entries in argument, block and instruction order; any order is valid,
  // a fixed one makes the output reproducible.
  bool Entered = false;
  auto Enter = [&] {
    if (!Entered)
      Stream.enterBlock(VALUE_SYMTAB_BLOCK_ID, VALUE_SYMTAB_ABBREV_WIDTH);
    Entered = true;
  };
  for (const Argument &A : F.args())
    if (A.hasName()) {
      Enter();
      writeValueName(VE.getValueID(&A), A.getName(), false);
    }
  for (const BasicBlock &BB : F) {
    if (BB.hasName()) {
      Enter();
      writeValueName(VE.getValueID(&BB), BB.getName(), true);
    }
    for (const Instruction &I : BB)
      if (I.hasName() &&
          classifyInstruction(I) != DialectInstKind::MemoryOnly) {
        Enter();
        writeValueName(VE.getValueID(&I), I.getName(), false);
      }
  }
  if (Entered)
    Stream.exitBlock();
}

void ModuleWriter::WriteMetadataAttachment(const Function &F) {
  Stream.enterBlock(METADATA_ATTACHMENT_ID, METADATA_ATTACHMENT_ABBREV_WIDTH);
  const MetadataKindMap &Kinds = VE.getKindMap();
  SmallVector<std::pair<unsigned, MDNode *>, 4> MDs;
  RecordVals Vals;
  for (const BasicBlock &BB : F)
    for (const Instruction &I : BB) {
      if (classifyInstruction(I) == DialectInstKind::MemoryOnly)
        continue;
      MDs.clear();
      Kinds.getWrittenAttachments(I, MDs);
      if (MDs.empty())
        continue;
      Vals.push_back(VE.getInstructionID(&I));
      for (const auto &KindMD : MDs) {
        Vals.push_back(Kinds.getDialectID(KindMD.first));
        Vals.push_back(VE.getMetadataID(KindMD.second));
      }
      Stream.emit(METADATA_ATTACHMENT, Vals);
      Vals.clear();
    }
  Stream.exitBlock();
}

void ModuleWriter::WriteFunction(const Function &F) {
  Stream.enterBlock(FUNCTION_BLOCK_ID, FUNCTION_ABBREV_WIDTH);
  VE.incorporateFunction(F);

  RecordVals Vals;
  Vals.push_back(VE.getBasicBlocks().size());
  Stream.emit(FUNC_CODE_DECLAREBLOCKS, Vals);
  Vals.clear();

  std::pair<unsigned, unsigned> Constants = VE.getFunctionConstantRange();
  WriteConstants(Constants.first, Constants.second, false);

  const DILocation *LastLoc = nullptr;
  bool NeedsAttachments = false;
  unsigned InstID = Constants.second;
  const MetadataKindMap &Kinds = VE.getKindMap();
  SmallVector<std::pair<unsigned, MDNode *>, 4> MDs;
  for (const BasicBlock &BB : F)
    for (const Instruction &I : BB) {
      if (classifyInstruction(I) == DialectInstKind::MemoryOnly)
        continue;
      WriteInstruction(I, InstID, Vals);
      if (!I.getType()->isVoidTy())
        ++InstID;
      MDs.clear();
      Kinds.getWrittenAttachments(I, MDs);
      NeedsAttachments |= !MDs.empty();
      WriteDebugLoc(I, LastLoc);
    }

  WriteFunctionSymbolTable(F);
  if (NeedsAttachments)
    WriteMetadataAttachment(F);

  VE.purgeFunction();
  Stream.exitBlock();
}

void ModuleWriter::WriteTypeSymbolTable() {
  std::vector<StructType *> Named = getNamedTypes(M);
  if (Named.empty())
    return;
  Stream.enterBlock(TYPE_SYMTAB_BLOCK_ID, TYPE_SYMTAB_ABBREV_WIDTH);
  Stream.defineAbbrev(makeAbbrev({lit(TST_CODE_ENTRY),
                                  fixed(bitCount(VE.getTypes().size())),
                                  array(), fixed(7)}),
                      TST_ENTRY_7_ABBREV);
  RecordVals Vals;
  for (const StructType *ST : Named) {
    Vals.push_back(VE.getTypeID(ST));
    for (char C : ST->getName())
      Vals.push_back(zext8(C));
    Stream.emit(TST_CODE_ENTRY, Vals,
                is7BitString(ST->getName()) ? unsigned(TST_ENTRY_7_ABBREV) : 0);
    Vals.clear();
  }
  Stream.exitBlock();
}

void ModuleWriter::WriteModuleSymbolTable() {
  // Named global values by value number. The pragma-list globals are held
  // outside LLVM's symbol table but belong to the module's.
  std::vector<std::pair<unsigned, const GlobalValue *>> Entries;
  for (const GlobalValue &GV : M.global_values()) {
    const auto *F = dyn_cast<Function>(&GV);
    if (GV.hasName() && !isa<GlobalIFunc>(GV) && (!F || isWrittenFunction(*F)))
      Entries.emplace_back(VE.getValueID(&GV), &GV);
  }
  for (const GlobalVariable *GV : getPragmaGlobalList(M))
    if (GV->hasName())
      Entries.emplace_back(VE.getValueID(GV), GV);
  if (Entries.empty())
    return;
  std::sort(Entries.begin(), Entries.end(),
            [](const std::pair<unsigned, const GlobalValue *> &A,
               const std::pair<unsigned, const GlobalValue *> &B) {
              return A.first < B.first;
            });
  Stream.enterBlock(VALUE_SYMTAB_BLOCK_ID, VALUE_SYMTAB_ABBREV_WIDTH);
  for (const auto &Entry : Entries) {
    StringRef Name = Entry.second->getName();
    if (isa<Function>(Entry.second))
      Name = dialect::getDialectFunctionName(Name);
    writeValueName(Entry.first, Name, false);
  }
  Stream.exitBlock();
}

void ModuleWriter::write() {
  WriteBlockInfo();
  WriteAttributeTable();
  WriteTypeTable();
  WriteModuleInfo();

  const ValueEnumerator::ValueList &Values = VE.getValues();
  unsigned FirstConstant = 0;
  while (FirstConstant != Values.size() &&
         isa<GlobalValue>(Values[FirstConstant].first))
    ++FirstConstant;
  WriteConstants(FirstConstant, Values.size(), true);

  WriteModuleMetadata();
  WriteMetadataKinds();

  int Kept = VE.PurgeAggregateValues();
  if (Kept != -1) {
    uint64_t Val = Kept;
    Stream.emit(MODULE_CODE_PURGEVALS, Val);
  }

  for (const Function &F : M)
    if (!F.isDeclaration() && isWrittenFunction(F))
      WriteFunction(F);

  WriteTypeSymbolTable();
  WriteModuleSymbolTable();
}

} // namespace

void velmor::WriteBitcodeToFile(const Module &M, raw_ostream &Out) {
  SmallVector<char, 0> Buffer;
  Buffer.reserve(256 * 1024);
  {
    DialectStream Stream(Buffer);
    BitstreamWriter &BS = Stream.get();
    BS.Emit('B', 8);
    BS.Emit('C', 8);
    BS.Emit(0x0, 4);
    BS.Emit(0xC, 4);
    BS.Emit(0xE, 4);
    BS.Emit(0xD, 4);

    Stream.enterBlock(MODULE_BLOCK_ID, MODULE_ABBREV_WIDTH);
    ModuleWriter(M, Stream).write();
    Stream.exitBlock();
  }

  Out.write(Buffer.data(), Buffer.size());
  Out.flush();
  // A failed or short write must not pass for a complete module.
  if (auto *FDOut = dynamic_cast<raw_fd_ostream *>(&Out))
    if (FDOut->has_error()) {
      FDOut->clear_error();
      VelmorOutputErrorMessage("", 0, E33303, "", "");
    }
}
