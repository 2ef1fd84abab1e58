//===- BitcodeReader.h - Reader of the bitcode dialect ----------*- C++ -*-===//
//
// Reads one module of the bitcode dialect into LLVM 14 IR (typed pointers).
// The stream is read in one pass over the module block, function bodies
// are remembered by position and read afterwards, in module order. Every
// record is checked before IR is built from it; a malformed stream ends
// the run with message 33302.
//
//===----------------------------------------------------------------------===//

#ifndef VELMOR_LIB_BITCODE_READER_BITCODEREADER_H
#define VELMOR_LIB_BITCODE_READER_BITCODEREADER_H

#include "BitcodeReaderValueList.h"
#include "velmor/Bitcode/DialectMap.h"

#include "llvm/ADT/SmallVector.h"
#include "llvm/Bitstream/BitstreamReader.h"
#include "llvm/IR/DebugLoc.h"
#include "llvm/IR/Metadata.h"
#include "llvm/Support/MemoryBuffer.h"
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace llvm {
class BasicBlock;
class Constant;
class Function;
class FunctionType;
class GlobalAlias;
class GlobalVariable;
class Instruction;
class InvokeInst;
class LLVMContext;
class Module;
class StructType;
class Type;
} // namespace llvm

namespace velmor {

/// Decodes a signed operand of the dialect: even v is v/2, odd v is -(v/2),
/// and 1 is the most negative 64-bit value.
uint64_t decodeSignedOperand(uint64_t V);

/// The LLVM binary operator of a dialect opcode for operands of type \p Ty
/// (the floating-point forms for floating-point types), 0 for none.
unsigned decodeBinaryOpcode(uint64_t Code, llvm::Type *Ty);

/// The optional flags of binary operator \p Opcode from a dialect flags word.
unsigned decodeBinaryFlags(unsigned Opcode, uint64_t Flags);

class BitcodeReader {
public:
  BitcodeReader(llvm::MemoryBufferRef Buffer, llvm::LLVMContext &Context,
                bool PlainPragmaGlobals);
  ~BitcodeReader();

  /// Reads the whole stream. Returns the module, or null after reporting
  /// the reason (also stored in \p ErrMsg when given).
  std::unique_ptr<llvm::Module> parse(std::string *ErrMsg);

private:
  using Record = llvm::SmallVector<uint64_t, 64>;

  /// The reader's one way to fail: reports message 33302. Returns true.
  bool error(const char *Message);
  bool error(llvm::Error Err, const char *Message);

  /// Enters sub-block \p ID of the stream.
  llvm::Error enterBlock(unsigned ID, unsigned *NumWords = nullptr);
  /// The next entry of the current block, as BitstreamCursor::advance gives
  /// it (sub-blocks skipped with \p SkipSubblocks). Every block is entered
  /// and stepped through these two, which count the abbreviations the open
  /// blocks may use: LLVM 14's cursor ends the process on a record that
  /// names an undefined one, so readRecord checks first.
  llvm::Expected<llvm::BitstreamEntry> advance(bool SkipSubblocks = false);

  /// What reading the next entry of a block (sub-blocks skipped) gave.
  enum class BlockStep { Record, End, Failed };
  /// Reads the next record of the current block into \p R and \p Code.
  /// Anything but a record or the block's end is the error \p EndError.
  BlockStep nextRecordInBlock(Record &R, unsigned &Code, const char *EndError);

  // Stream and module block.
  bool parseStream();
  bool parseModule();
  bool prescanModule(llvm::BitstreamCursor Cursor);
  bool parseModuleRecord(unsigned Code, const Record &R);
  bool parseGlobalVar(const Record &R);
  bool parseFunctionRecord(const Record &R);
  bool parseAlias(const Record &R);
  bool rememberFunctionBody();
  bool resolveGlobalAndAliasInits();
  bool finishModule();
  bool readRecord(unsigned AbbrevID, Record &R, unsigned &Code);
  bool skipBlock();

  // Types, attributes and names.
  bool parseTypeTable();
  bool buildTypes();
  bool parseParamAttrBlock();
  bool parseTypeSymbolTable();
  bool parseValueSymbolTable();
  bool mapStructIndices(llvm::Type *SourceTy,
                        llvm::MutableArrayRef<llvm::Value *> Indices);
  llvm::Type *getTypeByID(uint64_t ID) const {
    return ID < TypeList.size() ? TypeList[ID] : nullptr;
  }
  llvm::AttributeList getAttributes(uint64_t ListNoPlus1, llvm::Type *RetTy,
                                    llvm::ArrayRef<llvm::Type *> ArgTys,
                                    bool KeepAlive) const;

  // Constants.
  bool parseConstants();
  llvm::Constant *buildConstant(uint64_t No, llvm::Type *Ty, unsigned Depth);
  llvm::Value *buildConstantRecord(unsigned Index, unsigned Depth);

  // Metadata.
  bool parseMetadata();
  bool parseMetadataAttachment();
  llvm::Metadata *getMDFwdRef(uint64_t No);
  bool assignMD(llvm::Metadata *MD);
  llvm::MDNode *getMDNode(uint64_t No);

  // Function bodies.
  bool parseFunctionBody(llvm::Function *F);
  bool parseInstruction(unsigned Code, const Record &R);
  bool getValueTypePair(const Record &R, unsigned &Slot, llvm::Value *&V);
  llvm::Value *getTypedValue(const Record &R, unsigned Slot, llvm::Type *Ty);
  llvm::BasicBlock *getBlock(uint64_t No) const {
    return No < FunctionBBs.size() ? FunctionBBs[No] : nullptr;
  }
  llvm::Instruction *getDebugLocTarget();
  llvm::Function *getHelperFunction(const char *Name, llvm::FunctionType *FTy);
  llvm::AttributeList getCallAttributes(uint64_t ListNoPlus1,
                                        llvm::FunctionType *FTy,
                                        llvm::ArrayRef<llvm::Value *> Args,
                                        llvm::Value *Callee) const;
  bool finishFunctionBody(llvm::Function *F, unsigned ModuleValues);

  llvm::LLVMContext &Context;
  llvm::MemoryBufferRef Buffer;
  llvm::BitstreamCursor Stream;
  llvm::BitstreamBlockInfo BlockInfo;
  /// Abbreviations each open block of the stream may use, innermost last.
  std::vector<unsigned> AbbrevCounts;
  bool PlainPragmaGlobals;
  std::unique_ptr<llvm::Module> TheModule;
  std::string ErrorText;

  // Types: the raw records of the type table, then the built types.
  struct RawType {
    unsigned Code;
    llvm::SmallVector<uint64_t, 4> Ops;
  };
  std::vector<RawType> RawTypes;
  std::vector<llvm::Type *> TypeList;
  bool SeenTypeTable = false;
  std::map<uint64_t, std::string> TypeNames;
  std::string PrescanDataLayout;

  BitcodeReaderValueList Values;
  std::vector<llvm::SmallVector<dialect::AttrSlot, 4>> AttrLists;
  bool SeenParamAttrEntries = false;

  // Module block.
  std::vector<std::string> SectionTable, GCTable;
  std::vector<std::pair<llvm::GlobalVariable *, uint64_t>> GlobalInits;
  std::vector<std::pair<llvm::GlobalAlias *, uint64_t>> AliasInits;
  std::vector<llvm::Function *> FunctionsWithBodies;
  unsigned NextBodyIndex = 0;
  std::vector<std::pair<llvm::Function *, uint64_t>> DeferredBodies;
  std::vector<std::pair<llvm::Function *, uint64_t>> FunctionAttrNumbers;
  std::vector<std::string> Libraries;
  std::vector<llvm::GlobalVariable *> PragmaGlobals;
  bool SeenModuleBlock = false;

  // Constants block being read.
  struct RawConstant {
    llvm::Type *Ty;
    unsigned Code;
    llvm::SmallVector<uint64_t, 8> Ops;
  };
  std::vector<RawConstant> RawConstants;
  std::vector<llvm::Value *> BuiltConstants;
  std::vector<char> ConstantState;
  unsigned ConstantBase = 0;

  // Metadata.
  std::vector<llvm::TrackingMDRef> MDList;
  std::map<uint64_t, llvm::TempMDTuple> MDForwardRefs;
  std::map<uint64_t, unsigned> MDKindMap;
  std::vector<llvm::TrackingMDRef> BlockLocations;

  // Function body being read.
  std::vector<llvm::BasicBlock *> FunctionBBs;
  std::vector<llvm::Instruction *> InstructionList;
  std::vector<llvm::InvokeInst *> Invokes;
  llvm::BasicBlock *CurBB = nullptr;
  unsigned CurBBNo = 0;
  llvm::Function *CurFunction = nullptr;
  uint64_t CurBlockBits = 0;
  llvm::DebugLoc LastLoc;
  std::map<std::pair<std::string, llvm::FunctionType *>, llvm::Function *>
      HelperFunctions;
};

} // namespace velmor

#endif // VELMOR_LIB_BITCODE_READER_BITCODEREADER_H
