//===- CCParamAnalysis.h - Parameter analysis of adjust-cc ------*- C++ -*-===//
//
// The decision layer of the calling-convention adjustment: for one function
// type, seen from a function or from a single call, which parameters keep
// their form, which structures passed by value or returned through sret
// become register-sized pieces, which parameters move behind the register
// parameters and how the return travels. The sizes and switches of the
// active convention come from a CCConfig, filled from the options or from a
// family preset.
//
//===----------------------------------------------------------------------===//

#ifndef VELMOR_TRANSFORMS_IPO_CCPARAMANALYSIS_H
#define VELMOR_TRANSFORMS_IPO_CCPARAMANALYSIS_H

#include "llvm/ADT/SmallVector.h"
#include "llvm/IR/Attributes.h"

namespace llvm {
class DataLayout;
class FunctionType;
class Instruction;
class StructType;
class Type;
class Value;
} // namespace llvm

namespace velmor {

/// The families of "-adjust-cc-march", with their option numbers.
enum class MachineArchitectureTy : unsigned char {
  None = 0,
  Vekt = 1,
  Kesh = 2,
  Orbo = 3
};

/// The active calling convention.
struct CCConfig {
  bool allowNonRegNSizedStruct = false;
  bool allowSortParam = false;
  bool allowStackForStructByval = false;
  bool allowLastParamChangeForVAArg = false;
  bool enableChangeStructRet = false;
  bool allowOtherRegForStructRet = false;
  bool allowTransFuncWithoutDeclaring = false;
  bool disableRegistersForI64 = false;
  bool disableRegistersForVec = false;
  bool disableAdjustCC = false;
  bool enablePageNoOfFirstArg = false;
  /// Bytes of one argument register.
  unsigned REGISTER_BYTE = 4;
  /// Bytes of the integer of a structure piece and of a hidden pointer.
  unsigned INT_BYTE = 4;
  /// Bytes of argument registers in total.
  unsigned ARG_MAX_REGISTERS_SIZE = 16;
  /// Largest structure passed by value that is split.
  unsigned ARG_MAX_STRUCT_SIZE = 16;
  /// Largest sret structure that becomes a returned structure.
  unsigned RET_MAX_STRUCT_SIZE = 16;
  /// The family; selects the Orbo pair structure and temporary alignment.
  MachineArchitectureTy Family = MachineArchitectureTy::None;
  /// Structures are split by their layout; when clear they keep their form.
  bool SplitByDataLayout = true;

  /// The preset of \p Family (not None).
  static CCConfig getPreset(MachineArchitectureTy Family);
};

/// One piece of a split parameter or the descriptor of the return.
struct NewParamInfo {
  llvm::Type *OldTy = nullptr;
  llvm::Type *NewTy = nullptr;
  unsigned Size = 0;
  unsigned char Kind = 0;
};

/// One entry of the analysis list: index 0 is the return, i parameter i.
struct TargetParamInfo {
  enum : unsigned char {
    Unchanged = 0,
    SplitByLayout = 1,
    Removed = 2,
    Moved = 4,
    SplitByElement = 9
  };
  unsigned Index = 0;
  unsigned char State = Unchanged;
  llvm::SmallVector<NewParamInfo, 8> Pieces;

  bool isSplit() const { return State & 1; }
};

using ParamInfoList = llvm::SmallVector<TargetParamInfo, 4>;

/// One element of a new parameter or argument list: old parameter OldNo
/// (from 1) whole (Piece -1) or its piece Piece.
struct NewParamSlot {
  unsigned OldNo;
  int Piece;
  bool operator==(const NewParamSlot &O) const {
    return OldNo == O.OldNo && Piece == O.Piece;
  }
};

class CCParamAnalysis {
public:
  CCParamAnalysis(const CCConfig &Config, const llvm::DataLayout &DL)
      : Config(Config), DL(DL) {}

  /// -1 for a fixed-argument function, -2 when no fixed parameter may
  /// change, else the number of the last fixed parameter that may change.
  int getLastEffectiveArgNoInVarArg(llvm::FunctionType *FTy,
                                    const llvm::AttributeList *Attrs) const;
  /// i64, or a double of 8 bytes.
  bool is8ByteScalarType(llvm::Type *Ty) const;
  /// The structure \p Ty points to, or null.
  static llvm::StructType *getConsideredType(llvm::Type *Ty);
  /// 3 for the Orbo pair {far pointer, i8}, else 0.
  unsigned checkTransformableByElementType(llvm::Type *Ty) const;
  /// Splits the structure \p Ty into integer pieces by its layout.
  void calcNewParamsType(llvm::Type *Ty, TargetParamInfo &Entry) const;
  /// Splits the structure \p Ty into one piece per element.
  void calcNewParamsTypeByElementType(llvm::Type *Ty,
                                      TargetParamInfo &Entry) const;
  /// Appends the entry of parameter \p No of type \p Ty to \p List and
  /// returns the register bytes it consumes out of \p Budget.
  unsigned analyzeParameter(bool IsIntrinsic, const llvm::AttributeList &Attrs,
                            llvm::Type *Ty, unsigned No, unsigned Budget,
                            ParamInfoList &List) const;
  /// The return analysis of the driver and of a call: reduces \p Budget
  /// when the value \p RetTy leaves the registers and, unless
  /// \p IsIntrinsic, gives entry 0 its hidden-pointer piece.
  void analyzeReturn(bool IsIntrinsic, llvm::Type *RetTy, unsigned &Budget,
                     ParamInfoList &List) const;

  /// Drops the move marks when every analysed parameter from the second on
  /// is moved.
  static void clearStackStates(ParamInfoList &List);
  /// True when some entry asks for a change.
  static bool needsTransform(const ParamInfoList &List);

  /// The new order of \p NumParams old parameters (types \p Types) under
  /// \p List; \p HiddenPointer tells whether a hidden return pointer leads
  /// the new list. \p L is the last-effective number.
  void getNewParamOrder(llvm::ArrayRef<llvm::Type *> Types,
                        const ParamInfoList &List,
                        const llvm::AttributeList &Attrs, int L,
                        bool HiddenPointer,
                        llvm::SmallVectorImpl<NewParamSlot> &Order) const;

  /// The piece overlay of the structure behind \p NameSource: a bitcast of
  /// \p Base named after \p NameSource with ".mask", before \p InsertBefore.
  llvm::Value *createMaskFor(llvm::Value *Base, llvm::Value *NameSource,
                             llvm::ArrayRef<NewParamInfo> Pieces,
                             llvm::Instruction *InsertBefore) const;
  /// The member types of that overlay.
  void getMaskMembers(llvm::ArrayRef<NewParamInfo> Pieces,
                      llvm::SmallVectorImpl<llvm::Type *> &Members,
                      llvm::LLVMContext &Ctx) const;

  /// The entry of parameter \p No, or null.
  static const TargetParamInfo *findEntry(const ParamInfoList &List,
                                          unsigned No);

  const CCConfig &getConfig() const { return Config; }

private:
  /// The size of \p Ty rounded up to its ABI alignment; 0 when unsized.
  unsigned getRoundedSize(llvm::Type *Ty) const;

  CCConfig Config;
  const llvm::DataLayout &DL;
};

} // namespace velmor

#endif // VELMOR_TRANSFORMS_IPO_CCPARAMANALYSIS_H
