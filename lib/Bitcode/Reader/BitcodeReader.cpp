//===- BitcodeReader.cpp - Reader of the bitcode dialect ------------------===//
//
// The stream, the module block and its records, the type table, the
// attribute table and the symbol tables. Constants, metadata and function
// bodies are read by the other files of this directory.
//
//===----------------------------------------------------------------------===//

#include "BitcodeReader.h"
#include "velmor/Bitcode/DialectCodes.h"
#include "velmor/Bitcode/ReaderWriter.h"
#include "velmor/IR/IntrinsicVerifier.h"
#include "velmor/IR/ModuleExtension.h"
#include "velmor/Support/ErrorHandling.h"
#include "velmor/Support/VelmorOptions.h"

#include "llvm/ADT/STLExtras.h"
#include "llvm/IR/BasicBlock.h"
#include "llvm/IR/Constants.h"
#include "llvm/IR/DerivedTypes.h"
#include "llvm/IR/Function.h"
#include "llvm/IR/GlobalAlias.h"
#include "llvm/IR/GlobalVariable.h"
#include "llvm/IR/Intrinsics.h"
#include "llvm/IR/LLVMContext.h"
#include "llvm/IR/Module.h"
#include "llvm/IR/Verifier.h"
#include "llvm/Support/CommandLine.h"
#include "llvm/Support/raw_ostream.h"

using namespace llvm;
using namespace velmor;
using namespace velmor::bitc;

static cl::opt<bool>
    PrintReasonOfBitcodeError("print-reason-of-bitcode-error", cl::Hidden,
                              cl::desc("Print reason of bitcode error"));

/// The text of a string record: the low 8 bits of each operand.
static std::string recordString(ArrayRef<uint64_t> Ops) {
  std::string S;
  S.reserve(Ops.size());
  for (uint64_t Op : Ops)
    S += char(Op & 0xFF);
  return S;
}

/// Decodes an alignment operand: (1 << Op) >> 1, 0 meaning none. Returns
/// false for an alignment beyond LLVM's largest.
static bool decodeAlignment(uint64_t Op, MaybeAlign &Alignment) {
  if (Op > Value::MaxAlignmentExponent + 1)
    return false;
  Alignment = Op ? MaybeAlign(uint64_t(1) << (Op - 1)) : MaybeAlign();
  return true;
}

static void decodeLinkage(uint64_t Code, GlobalValue &GV) {
  switch (Code) {
  case LINKAGE_WEAK:
    GV.setLinkage(GlobalValue::WeakAnyLinkage);
    break;
  case LINKAGE_APPENDING:
    GV.setLinkage(GlobalValue::AppendingLinkage);
    break;
  case LINKAGE_INTERNAL:
    GV.setLinkage(GlobalValue::InternalLinkage);
    break;
  case LINKAGE_LINKONCE:
    GV.setLinkage(GlobalValue::LinkOnceAnyLinkage);
    break;
  case LINKAGE_DLLIMPORT:
    GV.setLinkage(GlobalValue::ExternalLinkage);
    GV.setDLLStorageClass(GlobalValue::DLLImportStorageClass);
    break;
  case LINKAGE_DLLEXPORT:
    GV.setLinkage(GlobalValue::ExternalLinkage);
    GV.setDLLStorageClass(GlobalValue::DLLExportStorageClass);
    break;
  case LINKAGE_EXTERN_WEAK:
    GV.setLinkage(GlobalValue::ExternalWeakLinkage);
    break;
  default:
    GV.setLinkage(GlobalValue::ExternalLinkage);
    break;
  }
}

/// Sets the visibility of code \p Code; false when \p GV has local linkage,
/// which LLVM 14 allows with default visibility only.
static bool setVisibility(GlobalValue &GV, uint64_t Code) {
  GlobalValue::VisibilityTypes Visibility = GlobalValue::DefaultVisibility;
  if (Code == VISIBILITY_HIDDEN)
    Visibility = GlobalValue::HiddenVisibility;
  else if (Code == VISIBILITY_PROTECTED)
    Visibility = GlobalValue::ProtectedVisibility;
  if (Visibility != GlobalValue::DefaultVisibility && GV.hasLocalLinkage())
    return false;
  GV.setVisibility(Visibility);
  return true;
}

BitcodeReader::BitcodeReader(MemoryBufferRef Buffer, LLVMContext &Context,
                             bool PlainPragmaGlobals)
    : Context(Context), Buffer(Buffer), PlainPragmaGlobals(PlainPragmaGlobals) {
}

BitcodeReader::~BitcodeReader() {
  Values.shrinkTo(0);
  MDForwardRefs.clear();
  for (GlobalVariable *GV : PragmaGlobals)
    if (GV)
      GV->dropAllReferences();
  for (GlobalVariable *GV : PragmaGlobals)
    delete GV;
}

bool BitcodeReader::error(const char *Message) {
  ErrorText = Message;
  if (PrintReasonOfBitcodeError)
    errs() << "Reason : " << Message << "\n";
  VelmorOutputErrorMessage("", 0, E33302, "", "");
  return true;
}

bool BitcodeReader::error(llvm::Error Err, const char *Message) {
  consumeError(std::move(Err));
  return error(Message);
}

BitcodeReader::BlockStep
BitcodeReader::nextRecordInBlock(Record &R, unsigned &Code,
                                 const char *EndError) {
  Expected<BitstreamEntry> MaybeEntry = advance(/*SkipSubblocks=*/true);
  if (!MaybeEntry) {
    error(MaybeEntry.takeError(), "Malformed block record");
    return BlockStep::Failed;
  }
  switch (MaybeEntry->Kind) {
  case BitstreamEntry::SubBlock:
  case BitstreamEntry::Error:
    error(EndError);
    return BlockStep::Failed;
  case BitstreamEntry::EndBlock:
    return BlockStep::End;
  case BitstreamEntry::Record:
    break;
  }
  return readRecord(MaybeEntry->ID, R, Code) ? BlockStep::Failed
                                             : BlockStep::Record;
}

/// Reads a VBR field of \p Width bits per chunk at \p Cursor into \p Value.
/// False when it runs past the stream or has more chunks than a value of
/// \p ResultBits bits takes: LLVM 14's cursor shifts past the width of its
/// result on such a field, and takes chunks of at most 32 bits.
static bool readCheckedVBR(BitstreamCursor &Cursor, unsigned Width,
                           unsigned ResultBits, uint64_t &Value) {
  if (Width < 2 || Width > 32)
    return false;
  Value = 0;
  for (unsigned Shift = 0; Shift < ResultBits; Shift += Width - 1) {
    Expected<uint64_t> Piece = Cursor.Read(Width);
    if (!Piece) {
      consumeError(Piece.takeError());
      return false;
    }
    uint64_t High = uint64_t(1) << (Width - 1);
    Value |= (*Piece & (High - 1)) << Shift;
    if (!(*Piece & High))
      return true;
  }
  return false;
}

/// False when the entry at the cursor is the header of a sub-block whose
/// identifier or abbreviation width LLVM 14's cursor cannot read safely
/// (readCheckedVBR). The cursor stays where it is.
static bool isBlockHeaderReadable(BitstreamCursor &Cursor) {
  if (Cursor.AtEndOfStream())
    return true;
  uint64_t Start = Cursor.GetCurrentBitNo();
  bool Readable = true;
  Expected<unsigned> Code = Cursor.ReadCode();
  if (!Code) {
    consumeError(Code.takeError());
  } else if (*Code == llvm::bitc::ENTER_SUBBLOCK) {
    uint64_t Field;
    Readable = readCheckedVBR(Cursor, 8, 32, Field) &&
               readCheckedVBR(Cursor, 4, 32, Field);
  }
  if (llvm::Error Err = Cursor.JumpToBit(Start)) {
    consumeError(std::move(Err));
    return false;
  }
  return Readable;
}

/// True unless the record at the cursor names an abbreviation beyond the
/// \p NumAbbrevs its block may use (LLVM 14's cursor ends the process on
/// one), has a field the cursor cannot read safely (readCheckedVBR), or
/// announces more operands or array elements than the bits left in the
/// stream could hold (the cursor reserves room for all of them before
/// reading one).
static bool isRecordPlausible(const BitstreamCursor &Stream, unsigned AbbrevID,
                              unsigned NumAbbrevs, uint64_t StreamBits) {
  if (AbbrevID >= llvm::bitc::FIRST_APPLICATION_ABBREV + uint64_t(NumAbbrevs))
    return false;
  BitstreamCursor Probe = Stream;
  auto BitsLeft = [&] {
    return StreamBits - std::min(StreamBits, Probe.GetCurrentBitNo());
  };
  uint64_t Value;
  if (AbbrevID == llvm::bitc::UNABBREV_RECORD) {
    uint64_t Count;
    if (!readCheckedVBR(Probe, 6, 32, Value) ||
        !readCheckedVBR(Probe, 6, 32, Count) || Count * 6 > BitsLeft())
      return false;
    for (uint64_t I = 0; I != Count; ++I)
      if (!readCheckedVBR(Probe, 6, 64, Value))
        return false;
    return true;
  }
  if (AbbrevID < llvm::bitc::FIRST_APPLICATION_ABBREV)
    return true;
  auto ReadScalar = [&](const BitCodeAbbrevOp &Op) {
    if (!Op.isEncoding())
      return true;
    switch (Op.getEncoding()) {
    case BitCodeAbbrevOp::Fixed:
    case BitCodeAbbrevOp::Char6: {
      unsigned Width = Op.getEncoding() == BitCodeAbbrevOp::Char6
                           ? 6
                           : unsigned(Op.getEncodingData());
      if (Width > 64)
        return false;
      Expected<uint64_t> V = Probe.Read(Width);
      if (!V)
        consumeError(V.takeError());
      return bool(V);
    }
    case BitCodeAbbrevOp::VBR:
      return readCheckedVBR(Probe, unsigned(Op.getEncodingData()), 64, Value);
    default:
      return false;
    }
  };
  const BitCodeAbbrev *Abbrev = Probe.getAbbrev(AbbrevID);
  for (unsigned I = 0, E = Abbrev->getNumOperandInfos(); I != E; ++I) {
    const BitCodeAbbrevOp &Op = Abbrev->getOperandInfo(I);
    if (Op.isLiteral())
      continue;
    if (Op.getEncoding() == BitCodeAbbrevOp::Array ||
        Op.getEncoding() == BitCodeAbbrevOp::Blob) {
      uint64_t Count;
      if (!readCheckedVBR(Probe, 6, 32, Count) || Count > BitsLeft())
        return false;
      if (Op.getEncoding() == BitCodeAbbrevOp::Blob)
        return true;
      // The cursor ends the process on an array of literals.
      const BitCodeAbbrevOp &Elt = Abbrev->getOperandInfo(I + 1);
      if (!Elt.isEncoding())
        return false;
      for (uint64_t N = 0; N != Count; ++N)
        if (!ReadScalar(Elt))
          return false;
      return true;
    }
    if (!ReadScalar(Op))
      return false;
  }
  return true;
}

/// Reads the abbreviation definition at the cursor, checked as the cursor
/// would use it: VBR fields it can read, widths that fit 64 bits (32 for a
/// VBR chunk), an array followed by exactly its element encoding, a blob
/// last. Null for a malformed definition.
static std::shared_ptr<BitCodeAbbrev> readAbbreviation(BitstreamCursor &Stream,
                                                       uint64_t StreamBits) {
  auto Abbrev = std::make_shared<BitCodeAbbrev>();
  uint64_t NumOps;
  if (!readCheckedVBR(Stream, 5, 32, NumOps) || NumOps == 0 ||
      NumOps > StreamBits)
    return nullptr;
  for (uint64_t I = 0; I != NumOps; ++I) {
    Expected<uint64_t> IsLiteral = Stream.Read(1);
    if (!IsLiteral) {
      consumeError(IsLiteral.takeError());
      return nullptr;
    }
    if (*IsLiteral) {
      uint64_t Value;
      if (!readCheckedVBR(Stream, 8, 64, Value))
        return nullptr;
      Abbrev->Add(BitCodeAbbrevOp(Value));
      continue;
    }
    Expected<uint64_t> Encoding = Stream.Read(3);
    if (!Encoding) {
      consumeError(Encoding.takeError());
      return nullptr;
    }
    if (*Encoding < BitCodeAbbrevOp::Fixed || *Encoding > BitCodeAbbrevOp::Blob)
      return nullptr;
    auto E = BitCodeAbbrevOp::Encoding(*Encoding);
    if (!BitCodeAbbrevOp::hasEncodingData(E)) {
      bool Last = I + 1 == NumOps;
      if ((E == BitCodeAbbrevOp::Blob && !Last) ||
          (E == BitCodeAbbrevOp::Array && I + 2 != NumOps))
        return nullptr;
      Abbrev->Add(BitCodeAbbrevOp(E));
      continue;
    }
    // A VBR chunk holds at most 32 bits, a fixed field 64.
    uint64_t Width;
    if (!readCheckedVBR(Stream, 5, 64, Width) || Width > 64 ||
        (E == BitCodeAbbrevOp::VBR && (Width == 1 || Width > 32)))
      return nullptr;
    if (Width == 0)
      Abbrev->Add(BitCodeAbbrevOp(0));
    else
      Abbrev->Add(BitCodeAbbrevOp(E, Width));
  }
  // An array's element encoding must be a scalar encoding. A field of
  // width 0 reads as the literal 0; as an array's element it is accepted
  // here, as by the cursor, and refused by isRecordPlausible where a record
  // uses it (the writer defines such abbreviations for an empty type table).
  unsigned N = Abbrev->getNumOperandInfos();
  for (unsigned I = 0; I != N; ++I) {
    const BitCodeAbbrevOp &Op = Abbrev->getOperandInfo(I);
    if (Op.isEncoding() && Op.getEncoding() == BitCodeAbbrevOp::Array) {
      const BitCodeAbbrevOp &Elt = Abbrev->getOperandInfo(I + 1);
      if (Elt.isEncoding() && (Elt.getEncoding() == BitCodeAbbrevOp::Array ||
                               Elt.getEncoding() == BitCodeAbbrevOp::Blob))
        return nullptr;
    }
  }
  return Abbrev;
}

/// Reads a BLOCKINFO block (its identifier read) into \p Info: the
/// abbreviations it registers for other blocks. LLVM 14's own reader of
/// this block trusts the operand counts of its records.
static bool readBlockInfoBlock(BitstreamCursor &Stream,
                               BitstreamBlockInfo &Info, uint64_t StreamBits) {
  if (llvm::Error Err = Stream.EnterSubBlock(llvm::bitc::BLOCKINFO_BLOCK_ID)) {
    consumeError(std::move(Err));
    return false;
  }
  BitstreamBlockInfo::BlockInfo *Current = nullptr;
  SmallVector<uint64_t, 8> R;
  while (true) {
    if (!isBlockHeaderReadable(Stream))
      return false;
    Expected<BitstreamEntry> MaybeEntry = Stream.advanceSkippingSubblocks(
        BitstreamCursor::AF_DontAutoprocessAbbrevs);
    if (!MaybeEntry) {
      consumeError(MaybeEntry.takeError());
      return false;
    }
    switch (MaybeEntry->Kind) {
    case BitstreamEntry::SubBlock:
    case BitstreamEntry::Error:
      return false;
    case BitstreamEntry::EndBlock:
      return true;
    case BitstreamEntry::Record:
      break;
    }
    if (MaybeEntry->ID == llvm::bitc::DEFINE_ABBREV) {
      if (!Current)
        return false;
      std::shared_ptr<BitCodeAbbrev> Abbrev =
          readAbbreviation(Stream, StreamBits);
      if (!Abbrev)
        return false;
      Current->Abbrevs.push_back(std::move(Abbrev));
      continue;
    }
    if (!isRecordPlausible(Stream, MaybeEntry->ID, 0, StreamBits))
      return false;
    R.clear();
    Expected<unsigned> Code = Stream.readRecord(MaybeEntry->ID, R);
    if (!Code) {
      consumeError(Code.takeError());
      return false;
    }
    if (*Code == llvm::bitc::BLOCKINFO_CODE_SETBID) {
      if (R.empty() || R[0] > UINT32_MAX)
        return false;
      Current = &Info.getOrCreateBlockInfo(unsigned(R[0]));
    }
  }
}

/// Enters sub-block \p ID at the cursor and starts counting the
/// abbreviations it may use: those BLOCKINFO registered for it.
static llvm::Error enterCountedBlock(BitstreamCursor &Cursor,
                                     const BitstreamBlockInfo &Info,
                                     std::vector<unsigned> &Counts, unsigned ID,
                                     unsigned *NumWords) {
  if (llvm::Error Err = Cursor.EnterSubBlock(ID, NumWords))
    return Err;
  const BitstreamBlockInfo::BlockInfo *Registered = Info.getBlockInfo(ID);
  Counts.push_back(Registered ? Registered->Abbrevs.size() : 0);
  return llvm::Error::success();
}

/// The next entry of the cursor's block, as BitstreamCursor::advance gives
/// it (sub-blocks skipped with \p SkipSubblocks); the abbreviation
/// definitions on the way are checked, taken in and counted.
static Expected<BitstreamEntry>
advanceCounted(BitstreamCursor &Cursor, std::vector<unsigned> &Counts,
               bool SkipSubblocks, uint64_t StreamBits) {
  while (true) {
    if (!isBlockHeaderReadable(Cursor))
      return createStringError(std::errc::invalid_argument,
                               "Malformed block header");
    Expected<BitstreamEntry> Entry =
        Cursor.advance(BitstreamCursor::AF_DontAutoprocessAbbrevs);
    if (!Entry)
      return Entry;
    switch (Entry->Kind) {
    case BitstreamEntry::SubBlock:
      if (!SkipSubblocks)
        return Entry;
      if (llvm::Error Err = Cursor.SkipBlock())
        return Err;
      continue;
    case BitstreamEntry::EndBlock:
      if (!Counts.empty())
        Counts.pop_back();
      return Entry;
    case BitstreamEntry::Record:
      if (Entry->ID != llvm::bitc::DEFINE_ABBREV)
        return Entry;
      // LLVM 14's cursor ends the process on some malformed definitions.
      if (BitstreamCursor Probe = Cursor; !readAbbreviation(Probe, StreamBits))
        return createStringError(std::errc::invalid_argument,
                                 "Malformed abbreviation");
      if (llvm::Error Err = Cursor.ReadAbbrevRecord())
        return Err;
      if (!Counts.empty())
        ++Counts.back();
      continue;
    case BitstreamEntry::Error:
      return Entry;
    }
  }
}

llvm::Error BitcodeReader::enterBlock(unsigned ID, unsigned *NumWords) {
  return enterCountedBlock(Stream, BlockInfo, AbbrevCounts, ID, NumWords);
}

Expected<BitstreamEntry> BitcodeReader::advance(bool SkipSubblocks) {
  return advanceCounted(Stream, AbbrevCounts, SkipSubblocks,
                        Buffer.getBufferSize() * 8);
}

bool BitcodeReader::readRecord(unsigned AbbrevID, Record &R, unsigned &Code) {
  R.clear();
  if (!isRecordPlausible(Stream, AbbrevID,
                         AbbrevCounts.empty() ? 0 : AbbrevCounts.back(),
                         Buffer.getBufferSize() * 8))
    return error("Invalid record");
  Expected<unsigned> MaybeCode = Stream.readRecord(AbbrevID, R);
  if (!MaybeCode)
    return error(MaybeCode.takeError(), "Invalid record");
  Code = *MaybeCode;
  return false;
}

bool BitcodeReader::skipBlock() {
  if (llvm::Error Err = Stream.SkipBlock())
    return error(std::move(Err), "Malformed block record");
  return false;
}

//===----------------------------------------------------------------------===//
// The stream
//===----------------------------------------------------------------------===//

std::unique_ptr<Module> BitcodeReader::parse(std::string *ErrMsg) {
  if (parseStream()) {
    if (ErrMsg)
      *ErrMsg = ErrorText;
    return nullptr;
  }
  return std::move(TheModule);
}

bool BitcodeReader::parseStream() {
  StringRef Bytes = Buffer.getBuffer();
  if (Bytes.size() % 4 != 0)
    return error("Bitcode stream should be a multiple of 4 bytes in length");
  if (Bytes.size() < 4 || uint8_t(Bytes[0]) != SignatureByte0 ||
      uint8_t(Bytes[1]) != SignatureByte1 ||
      uint8_t(Bytes[2]) != SignatureByte2 ||
      uint8_t(Bytes[3]) != SignatureByte3)
    return error("Invalid bitcode signature");
  Stream = BitstreamCursor(ArrayRef<uint8_t>(
      reinterpret_cast<const uint8_t *>(Bytes.data()), Bytes.size()));
  if (llvm::Error Err = Stream.JumpToBit(32))
    return error(std::move(Err), "Invalid bitcode signature");
  Stream.setBlockInfo(&BlockInfo);

  while (!Stream.AtEndOfStream()) {
    Expected<unsigned> MaybeCode = Stream.ReadCode();
    if (!MaybeCode)
      return error(MaybeCode.takeError(), "Invalid record at top-level");
    if (*MaybeCode != llvm::bitc::ENTER_SUBBLOCK)
      return error("Invalid record at top-level");
    uint64_t Header;
    if (BitstreamCursor Probe = Stream;
        !readCheckedVBR(Probe, 8, 32, Header) ||
        !readCheckedVBR(Probe, 4, 32, Header))
      return error("Invalid record at top-level");
    Expected<unsigned> MaybeID = Stream.ReadSubBlockID();
    if (!MaybeID)
      return error(MaybeID.takeError(), "Invalid record at top-level");
    switch (*MaybeID) {
    case BLOCKINFO_BLOCK_ID:
      if (!readBlockInfoBlock(Stream, BlockInfo, Buffer.getBufferSize() * 8))
        return error("Malformed BlockInfoBlock");
      break;
    case MODULE_BLOCK_ID:
      if (SeenModuleBlock)
        return error("Multiple MODULE_BLOCKs in same stream");
      SeenModuleBlock = true;
      if (parseModule())
        return true;
      break;
    default:
      if (skipBlock())
        return true;
      break;
    }
  }
  if (!TheModule)
    return error("No MODULE_BLOCK in the stream");

  for (auto &Body : DeferredBodies) {
    if (llvm::Error Err = Stream.JumpToBit(Body.second))
      return error(std::move(Err), "Malformed block record");
    if (parseFunctionBody(Body.first))
      return true;
  }

  // LLVM's verifier checks LLVM 14's own intrinsics; the types of the
  // catalogue's are checked against the catalogue, since code generation
  // trusts them.
  std::string Problems;
  raw_string_ostream OS(Problems);
  bool BrokenDebugInfo = false;
  if (verifyModule(*TheModule, &OS, &BrokenDebugInfo) ||
      verifyIntrinsicDeclarations(*TheModule, &OS,
                                  IntrinsicCheck::Prototype)) {
    OS.flush();
    std::string Reason = "Invalid module: " + Problems;
    while (!Reason.empty() && Reason.back() == '\n')
      Reason.pop_back();
    return error(Reason.c_str());
  }
  return false;
}

//===----------------------------------------------------------------------===//
// The module block
//===----------------------------------------------------------------------===//

bool BitcodeReader::prescanModule(BitstreamCursor Cursor) {
  // Named structure types must be created as identified types, but their
  // names come in the TYPE_SYMTAB block near the end of the module block,
  // and the data layout that structures with an alignment value need comes
  // after the type table. Collect both first; a malformed stream is left to
  // the real pass.
  BitstreamBlockInfo LocalInfo;
  std::vector<unsigned> LocalCounts{0};
  Record R;
  while (true) {
    Expected<BitstreamEntry> MaybeEntry =
        advanceCounted(Cursor, LocalCounts, false, Buffer.getBufferSize() * 8);
    if (!MaybeEntry) {
      consumeError(MaybeEntry.takeError());
      return false;
    }
    BitstreamEntry Entry = *MaybeEntry;
    switch (Entry.Kind) {
    case BitstreamEntry::Error:
    case BitstreamEntry::EndBlock:
      return false;
    case BitstreamEntry::Record: {
      // The data layout lays out structures with an alignment value.
      if (!isRecordPlausible(Cursor, Entry.ID, LocalCounts.back(),
                             Buffer.getBufferSize() * 8))
        return false;
      R.clear();
      Expected<unsigned> Code = Cursor.readRecord(Entry.ID, R);
      if (!Code) {
        consumeError(Code.takeError());
        return false;
      }
      if (*Code == MODULE_CODE_DATALAYOUT)
        PrescanDataLayout = recordString(R);
      break;
    }
    case BitstreamEntry::SubBlock:
      if (Entry.ID == BLOCKINFO_BLOCK_ID) {
        if (!readBlockInfoBlock(Cursor, LocalInfo, Buffer.getBufferSize() * 8))
          return false;
        Cursor.setBlockInfo(&LocalInfo);
        break;
      }
      if (Entry.ID != TYPE_SYMTAB_BLOCK_ID) {
        if (llvm::Error Err = Cursor.SkipBlock()) {
          consumeError(std::move(Err));
          return false;
        }
        break;
      }
      if (llvm::Error Err = enterCountedBlock(Cursor, LocalInfo, LocalCounts,
                                              TYPE_SYMTAB_BLOCK_ID, nullptr)) {
        consumeError(std::move(Err));
        return false;
      }
      while (true) {
        Expected<BitstreamEntry> MaybeInner =
            advanceCounted(Cursor, LocalCounts, true,
                           Buffer.getBufferSize() * 8);
        if (!MaybeInner) {
          consumeError(MaybeInner.takeError());
          return false;
        }
        if (MaybeInner->Kind == BitstreamEntry::EndBlock)
          break;
        if (MaybeInner->Kind != BitstreamEntry::Record)
          return false;
        if (!isRecordPlausible(Cursor, MaybeInner->ID, LocalCounts.back(),
                               Buffer.getBufferSize() * 8))
          return false;
        R.clear();
        Expected<unsigned> Code = Cursor.readRecord(MaybeInner->ID, R);
        if (!Code) {
          consumeError(Code.takeError());
          return false;
        }
        if (*Code == TST_CODE_ENTRY && !R.empty())
          TypeNames.emplace(R[0], recordString(makeArrayRef(R).drop_front()));
      }
      break;
    }
  }
}

bool BitcodeReader::parseModule() {
  if (llvm::Error Err = enterBlock(MODULE_BLOCK_ID))
    return error(std::move(Err), "Malformed block record");
  prescanModule(Stream);
  TheModule = std::make_unique<Module>(Buffer.getBufferIdentifier(), Context);

  Record R;
  while (true) {
    Expected<BitstreamEntry> MaybeEntry = advance();
    if (!MaybeEntry)
      return error(MaybeEntry.takeError(), "Premature end of bitstream");
    BitstreamEntry Entry = *MaybeEntry;
    switch (Entry.Kind) {
    case BitstreamEntry::Error:
      return error("Premature end of bitstream");
    case BitstreamEntry::EndBlock:
      return finishModule();
    case BitstreamEntry::SubBlock:
      switch (Entry.ID) {
      case BLOCKINFO_BLOCK_ID:
        if (!readBlockInfoBlock(Stream, BlockInfo, Buffer.getBufferSize() * 8))
          return error("Malformed BlockInfoBlock");
        break;
      case PARAMATTR_BLOCK_ID:
        if (parseParamAttrBlock())
          return true;
        break;
      case TYPE_BLOCK_ID:
        if (parseTypeTable())
          return true;
        break;
      case TYPE_SYMTAB_BLOCK_ID:
        if (parseTypeSymbolTable())
          return true;
        break;
      case VALUE_SYMTAB_BLOCK_ID:
        if (parseValueSymbolTable())
          return true;
        break;
      case CONSTANTS_BLOCK_ID:
        if (parseConstants() || resolveGlobalAndAliasInits())
          return true;
        break;
      case METADATA_BLOCK_ID:
        if (parseMetadata())
          return true;
        break;
      case FUNCTION_BLOCK_ID:
        if (rememberFunctionBody())
          return true;
        break;
      default:
        if (skipBlock())
          return true;
        break;
      }
      break;
    case BitstreamEntry::Record: {
      unsigned Code;
      if (readRecord(Entry.ID, R, Code) || parseModuleRecord(Code, R))
        return true;
      break;
    }
    }
  }
}

bool BitcodeReader::parseModuleRecord(unsigned Code, const Record &R) {
  switch (Code) {
  case MODULE_CODE_VERSION:
    if (R.empty())
      return error("Malformed MODULE_CODE_VERSION");
    if (R[0] != 0)
      return error("Unknown bitstream version!");
    return false;
  case MODULE_CODE_TRIPLE:
    TheModule->setTargetTriple(recordString(R));
    return false;
  case MODULE_CODE_DATALAYOUT: {
    std::string Layout = recordString(R);
    Expected<DataLayout> DL = DataLayout::parse(Layout);
    if (!DL)
      return error(DL.takeError(), "Invalid MODULE_CODE_DATALAYOUT record");
    TheModule->setDataLayout(*DL);
    return false;
  }
  case MODULE_CODE_ASM:
    TheModule->setModuleInlineAsm(recordString(R));
    return false;
  case MODULE_CODE_SECTIONNAME:
    SectionTable.push_back(recordString(R));
    return false;
  case MODULE_CODE_DEPLIB:
    Libraries.push_back(recordString(R));
    return false;
  case MODULE_CODE_GCNAME:
    GCTable.push_back(recordString(R));
    return false;
  case MODULE_CODE_GLOBALVAR:
    return parseGlobalVar(R);
  case MODULE_CODE_FUNCTION:
    return parseFunctionRecord(R);
  case MODULE_CODE_ALIAS:
    return parseAlias(R);
  case MODULE_CODE_PURGEVALS:
    if (R.empty() || R[0] > Values.size())
      return error("Invalid MODULE_PURGEVALS record");
    Values.shrinkTo(R[0]);
    return false;
  default:
    return false;
  }
}

bool BitcodeReader::parseGlobalVar(const Record &R) {
  const char *Invalid = "Invalid MODULE_CODE_GLOBALVAR record";
  if (R.size() < GLOBALVAR_SHORT_OPS)
    return error(Invalid);
  auto *PTy = dyn_cast_or_null<PointerType>(getTypeByID(R[0]));
  if (!PTy)
    return error("Global not a pointer type!");
  Type *ValueTy = PTy->getPointerElementType();
  if (ValueTy->isFunctionTy())
    return error(Invalid);
  MaybeAlign Alignment;
  if (!decodeAlignment(R[4], Alignment))
    return error(Invalid);
  std::string Section;
  if (R[5]) {
    if (R[5] > SectionTable.size())
      return error("Invalid section ID");
    Section = SectionTable[R[5] - 1];
  }

  bool Pragma = !PlainPragmaGlobals && Section == PragmaSectionName;
  auto TLS = R.size() > 7 && R[7] ? GlobalValue::GeneralDynamicTLSModel
                                  : GlobalValue::NotThreadLocal;
  GlobalVariable *GV;
  if (Pragma) {
    GV = new GlobalVariable(ValueTy, R[1] != 0, GlobalValue::ExternalLinkage,
                            nullptr, "", TLS, PTy->getAddressSpace());
    PragmaGlobals.push_back(GV);
  } else {
    GV = new GlobalVariable(*TheModule, ValueTy, R[1] != 0,
                            GlobalValue::ExternalLinkage, nullptr, "", nullptr,
                            TLS, PTy->getAddressSpace());
  }
  decodeLinkage(R[3], *GV);
  GV->setAlignment(Alignment);
  if (!Section.empty())
    GV->setSection(Section);
  if (R.size() > 6 && !setVisibility(*GV, R[6]))
    return error(Invalid);
  Values.push_back(GV);
  if (R[2])
    GlobalInits.push_back({GV, R[2] - 1});
  return false;
}

bool BitcodeReader::parseFunctionRecord(const Record &R) {
  const char *Invalid = "Invalid MODULE_CODE_FUNCTION record";
  if (R.size() < 8)
    return error(Invalid);
  auto *PTy = dyn_cast_or_null<PointerType>(getTypeByID(R[0]));
  if (!PTy)
    return error("Function not a pointer type!");
  auto *FTy = dyn_cast<FunctionType>(PTy->getPointerElementType());
  if (!FTy)
    return error("Function not a pointer to function type!");
  if (R[1] > CallingConv::MaxID)
    return error(Invalid);
  MaybeAlign Alignment;
  if (!decodeAlignment(R[5], Alignment))
    return error(Invalid);
  std::string Section;
  if (R[6]) {
    if (R[6] > SectionTable.size())
      return error("Invalid section ID");
    Section = SectionTable[R[6] - 1];
  }
  std::string GC;
  if (R.size() > 8 && R[8]) {
    if (R[8] > GCTable.size())
      return error("Invalid collector ID");
    GC = GCTable[R[8] - 1];
  }

  Function *F = Function::Create(FTy, GlobalValue::ExternalLinkage,
                                 PTy->getAddressSpace(), "", TheModule.get());
  F->setCallingConv(CallingConv::ID(R[1]));
  decodeLinkage(R[3], *F);
  F->setAlignment(Alignment);
  if (!Section.empty())
    F->setSection(Section);
  if (!setVisibility(*F, R[7]))
    return error(Invalid);
  if (!GC.empty())
    F->setGC(GC);
  FunctionAttrNumbers.push_back({F, R[4]});
  Values.push_back(F);
  if (!R[2])
    FunctionsWithBodies.push_back(F);
  return false;
}

bool BitcodeReader::parseAlias(const Record &R) {
  const char *Invalid = "Invalid MODULE_ALIAS record";
  if (R.size() < 3)
    return error(Invalid);
  auto *PTy = dyn_cast_or_null<PointerType>(getTypeByID(R[0]));
  if (!PTy)
    return error(Invalid);
  GlobalAlias *GA =
      GlobalAlias::create(PTy->getPointerElementType(), PTy->getAddressSpace(),
                          GlobalValue::ExternalLinkage, "", TheModule.get());
  decodeLinkage(R[2], *GA);
  if (R.size() > 3 && !setVisibility(*GA, R[3]))
    return error(Invalid);
  Values.push_back(GA);
  AliasInits.push_back({GA, R[1]});
  return false;
}

bool BitcodeReader::rememberFunctionBody() {
  if (NextBodyIndex >= FunctionsWithBodies.size())
    return error("Insufficient function protos");
  Function *F = FunctionsWithBodies[NextBodyIndex++];
  DeferredBodies.push_back({F, Stream.GetCurrentBitNo()});
  return skipBlock();
}

bool BitcodeReader::resolveGlobalAndAliasInits() {
  std::vector<std::pair<GlobalVariable *, uint64_t>> Globals;
  std::vector<std::pair<GlobalAlias *, uint64_t>> Aliases;
  Globals.swap(GlobalInits);
  Aliases.swap(AliasInits);
  for (auto &Init : reverse(Globals)) {
    if (Init.second >= Values.size()) {
      GlobalInits.push_back(Init);
      continue;
    }
    auto *C = dyn_cast_or_null<Constant>(Values.get(Init.second));
    if (!C)
      return error("Global variable initializer is not a constant!");
    if (C->getType() != Init.first->getValueType())
      return error("Invalid MODULE_CODE_GLOBALVAR record");
    Init.first->setInitializer(C);
  }
  for (auto &Init : reverse(Aliases)) {
    if (Init.second >= Values.size()) {
      AliasInits.push_back(Init);
      continue;
    }
    auto *C = dyn_cast_or_null<Constant>(Values.get(Init.second));
    if (!C)
      return error("Alias initializer is not a constant!");
    if (C->getType() != Init.first->getType())
      return error("Invalid MODULE_ALIAS record");
    Init.first->setAliasee(C);
  }
  return false;
}

bool BitcodeReader::finishModule() {
  if (resolveGlobalAndAliasInits())
    return true;
  if (!GlobalInits.empty() || !AliasInits.empty())
    return error("Malformed global initializer set");
  if (NextBodyIndex < FunctionsWithBodies.size())
    return error("Too few function bodies found");

  // Names LLVM 14 claims for intrinsics of another type move aside; the
  // attributes are applied once the names are known, since the debug
  // markers keep theirs in a form LLVM 14 never deletes.
  for (auto &Entry : FunctionAttrNumbers) {
    Function *F = Entry.first;
    std::string DialectName = F->getName().str();
    std::string Name = dialect::getLLVM14FunctionName(
        DialectName, F->getFunctionType(), *TheModule);
    if (Name != DialectName)
      F->setName(Name);
    FunctionType *FTy = F->getFunctionType();
    bool IsDebugMarker = dialect::isDebugMarkerName(DialectName);
    AttributeList Attrs = getAttributes(Entry.second, FTy->getReturnType(),
                                        FTy->params(), IsDebugMarker);
    // LLVM 14's passes read an intrinsic's memory effects and argument
    // properties from its declaration (dead-store elimination crashes on a
    // memset without them), so an LLVM intrinsic gets LLVM's attributes on
    // top of the dialect's. Debug markers keep theirs: they must stay alive.
    Intrinsic::ID ID = F->getIntrinsicID();
    if (ID != Intrinsic::not_intrinsic && !IsDebugMarker)
      Attrs = AttributeList::get(
          Context, {Attrs, Intrinsic::getAttributes(Context, ID)});
    F->setAttributes(Attrs);
  }

  ModuleExtension *Ext = nullptr;
  if (!Libraries.empty() || !PragmaGlobals.empty())
    Ext = &ModuleExtension::get(*TheModule);
  for (const std::string &Lib : Libraries)
    Ext->addLibrary(Lib);
  for (GlobalVariable *GV : PragmaGlobals)
    Ext->addPragmaGlobal(GV);
  if (Ext && !PragmaGlobals.empty())
    Ext->updateReferenceWatch();
  PragmaGlobals.clear();
  SectionTable.clear();
  GCTable.clear();
  return false;
}

//===----------------------------------------------------------------------===//
// Attributes
//===----------------------------------------------------------------------===//

AttributeList BitcodeReader::getAttributes(uint64_t ListNoPlus1, Type *RetTy,
                                           ArrayRef<Type *> ArgTys,
                                           bool KeepAlive) const {
  if (ListNoPlus1 == 0 || ListNoPlus1 > AttrLists.size())
    return AttributeList();
  return dialect::attributesFromDialect(Context, AttrLists[ListNoPlus1 - 1],
                                        RetTy, ArgTys, KeepAlive);
}

bool BitcodeReader::parseParamAttrBlock() {
  if (llvm::Error Err = enterBlock(PARAMATTR_BLOCK_ID))
    return error(std::move(Err), "Malformed block record");
  if (SeenParamAttrEntries)
    return error("Multiple PARAMATTR blocks found!");
  Record R;
  while (true) {
    unsigned Code;
    BlockStep Step =
        nextRecordInBlock(R, Code, "Error at end of PARAMATTR block");
    if (Step == BlockStep::Failed)
      return true;
    if (Step == BlockStep::End)
      return false;
    if (Code != PARAMATTR_CODE_ENTRY)
      continue;
    if (R.size() % 2 != 0)
      return error("Invalid ENTRY record");
    SmallVector<dialect::AttrSlot, 4> Slots;
    for (unsigned I = 0; I != R.size(); I += 2) {
      uint32_t Word = uint32_t(R[I + 1]);
      if (!Word)
        continue;
      // A slot names a parameter; LLVM holds at most 65535 of them.
      if (R[I] > 0xFFFF)
        return error("Invalid ENTRY record");
      Slots.push_back({unsigned(R[I]), Word});
    }
    AttrLists.push_back(std::move(Slots));
    SeenParamAttrEntries = true;
  }
}

//===----------------------------------------------------------------------===//
// Symbol tables
//===----------------------------------------------------------------------===//

bool BitcodeReader::parseTypeSymbolTable() {
  // The names were taken by prescanModule; here the entries are checked.
  if (llvm::Error Err = enterBlock(TYPE_SYMTAB_BLOCK_ID))
    return error(std::move(Err), "Malformed block record");
  Record R;
  while (true) {
    unsigned Code;
    BlockStep Step =
        nextRecordInBlock(R, Code, "Error at end of type symbol table block");
    if (Step == BlockStep::Failed)
      return true;
    if (Step == BlockStep::End)
      return false;
    if (Code != TST_CODE_ENTRY)
      continue;
    if (R.empty())
      return error("Invalid TST_ENTRY record");
    if (R[0] >= TypeList.size())
      return error("Invalid Type ID in TST_ENTRY record");
  }
}

bool BitcodeReader::parseValueSymbolTable() {
  if (llvm::Error Err = enterBlock(VALUE_SYMTAB_BLOCK_ID))
    return error(std::move(Err), "Malformed block record");
  Record R;
  while (true) {
    unsigned Code;
    BlockStep Step =
        nextRecordInBlock(R, Code, "Error at end of value symbol table block");
    if (Step == BlockStep::Failed)
      return true;
    if (Step == BlockStep::End)
      return false;
    if (Code == VST_CODE_ENTRY) {
      Value *V = R.empty() ? nullptr : Values.get(R[0]);
      if (!V)
        return error("Invalid Value ID in VST_ENTRY record");
      V->setName(recordString(makeArrayRef(R).drop_front()));
    } else if (Code == VST_CODE_BBENTRY) {
      if (R.empty())
        return error("Invalid VST_BBENTRY record");
      BasicBlock *BB = getBlock(R[0]);
      if (!BB)
        return error("Invalid BB ID in VST_BBENTRY record");
      BB->setName(recordString(makeArrayRef(R).drop_front()));
    }
  }
}

//===----------------------------------------------------------------------===//
// Entry point
//===----------------------------------------------------------------------===//

std::unique_ptr<Module> velmor::ParseBitcodeFile(MemoryBufferRef Buffer,
                                                 LLVMContext &Context,
                                                 std::string *ErrMsg,
                                                 bool PlainPragmaGlobals) {
  BitcodeReader Reader(Buffer, Context, PlainPragmaGlobals);
  return Reader.parse(ErrMsg);
}
