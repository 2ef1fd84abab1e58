//===- ValueEnumerator.h - Numbering for the bitcode dialect ----*- C++ -*-===//
//
// Assigns the type, value, attribute-list, metadata and instruction numbers
// that every record of the bitcode dialect refers to. The whole module is
// numbered at construction; one function body at a time is added with
// incorporateFunction and removed again with purgeFunction.
//
//===----------------------------------------------------------------------===//

#ifndef VELMOR_LIB_BITCODE_WRITER_VALUEENUMERATOR_H
#define VELMOR_LIB_BITCODE_WRITER_VALUEENUMERATOR_H

#include "DialectView.h"

#include "llvm/ADT/DenseMap.h"
#include <map>
#include <utility>
#include <vector>

namespace llvm {
class BasicBlock;
class Function;
class Instruction;
class Metadata;
class Module;
class NamedMDNode;
class Type;
class Value;
} // namespace llvm

namespace velmor {

class ValueEnumerator {
public:
  using TypeList = std::vector<std::pair<const llvm::Type *, unsigned>>;
  using ValueList = std::vector<std::pair<const llvm::Value *, unsigned>>;

  explicit ValueEnumerator(const llvm::Module *M);
  ValueEnumerator(const ValueEnumerator &) = delete;
  ValueEnumerator &operator=(const ValueEnumerator &) = delete;

  unsigned getTypeID(const llvm::Type *T) const;
  unsigned getValueID(const llvm::Value *V) const;
  /// 0 for an attribute list that is empty in the dialect, else its 1-based
  /// number.
  unsigned getParamAttrID(const llvm::AttributeList &AL) const;
  unsigned getMetadataID(const llvm::Metadata *MD) const;

  void setInstructionID(const llvm::Instruction *I);
  unsigned getInstructionID(const llvm::Instruction *I) const;

  void incorporateFunction(const llvm::Function &F);
  void purgeFunction();
  /// Drops the trailing values of aggregate type from the value list; returns
  /// the new length, or -1 when nothing was dropped.
  int PurgeAggregateValues();

  const TypeList &getTypes() const { return Types; }
  const ValueList &getValues() const { return Values; }
  const std::vector<const llvm::Metadata *> &getMDs() const { return MDs; }
  const std::vector<DialectAttributeList> &getAttributeLists() const {
    return AttributeLists;
  }
  const std::vector<const llvm::BasicBlock *> &getBasicBlocks() const {
    return BasicBlocks;
  }
  /// The function's own constants: [first, second) of the value list.
  std::pair<unsigned, unsigned> getFunctionConstantRange() const {
    return {FirstFuncConstantID, FirstInstID};
  }
  /// The metadata kinds written and their dialect ids.
  const MetadataKindMap &getKindMap() const { return KindMap; }
  bool hasMDString() const { return HasMDString; }
  bool hasMDLocation() const { return HasMDLocation; }

  /// Prints the value map and the metadata map to the debug stream.
  void dump() const;

private:
  void EnumerateType(const llvm::Type *T);
  void EnumerateValue(const llvm::Value *V);
  void EnumerateOperandType(const llvm::Value *V);
  void EnumerateParamAttrs(const llvm::AttributeList &AL);
  void EnumerateMetadata(const llvm::Metadata *MD);
  void EnumerateMDNodeOperands(const llvm::MDNode *N);
  void EnumerateNamedMDNode(const llvm::NamedMDNode *NMD);
  void EnumerateNamedMetadata(const llvm::Module *M);
  void EnumerateTypeSymbolTable(const llvm::Module *M);
  void EnumerateValueSymbolTable(const llvm::Module *M);
  void EnumerateFunctionForModule(const llvm::Function &F);
  void EnumerateDebugLoc(const llvm::Instruction &I);
  void OptimizeConstants(unsigned CstStart, unsigned CstEnd);
  void OptimizeTypes();

  MetadataKindMap KindMap;

  llvm::DenseMap<const llvm::Type *, unsigned> TypeMap; // 1-based positions
  TypeList Types;

  llvm::DenseMap<const llvm::Value *, unsigned> ValueMap; // 1-based
  ValueList Values;

  llvm::DenseMap<const llvm::Metadata *, unsigned> MDValueMap; // 1-based
  std::vector<const llvm::Metadata *> MDs;

  std::map<DialectAttributeList, unsigned> AttributeMap; // 1-based
  std::vector<DialectAttributeList> AttributeLists;

  std::vector<const llvm::BasicBlock *> BasicBlocks;

  llvm::DenseMap<const llvm::Instruction *, unsigned> InstructionMap;
  unsigned InstructionCount = 0;

  unsigned NumModuleValues = 0;
  unsigned NumModuleMDs = 0;
  unsigned FirstFuncConstantID = 0;
  unsigned FirstInstID = 0;
  bool HasMDString = false;
  bool HasMDLocation = false;
};

} // namespace velmor

#endif // VELMOR_LIB_BITCODE_WRITER_VALUEENUMERATOR_H
